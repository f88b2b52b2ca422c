/*
 * Computes a straight skeleton by simulating the inward-moving edges as a sequence of events. The
 * rings are cleaned and linked into circular lists, corners get a bisector axis, and their nearest
 * event goes into a queue ordered by distance from the edges. The main loop takes the nearest
 * event, rewires the lists, writes arcs, and queues the follow-up events of the nodes it created.
 * Queued events are not withdrawn when their vertices are used up, so the handlers check an event
 * against the current lists before acting. Arcs are linked to their neighbours as they are added,
 * which lets a caller walk round a face afterwards.
 */
#include "core/straight_skeleton.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/plane_geometry.h"

namespace {

// An absolute threshold, compared with cross products, axis parameters and distances alike. A
// cross product grows with the length of the edge, so the same value is a stricter distance on a
// short edge than on a long one.
constexpr double kEps = 1e-10;
// A finite "no distance": it starts the search for the smallest parameter, and an event that gets
// it sorts behind the real ones.
constexpr double kFar = 1e20;

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

tAbnPoint RayPointAt(const tAbnRay& R, double t) { return {R.ax + R.qx * t, R.ay + R.qy * t}; }

/// The point where the line R1 meets the line R2, with its parameter t along
/// R1; false for parallel lines (and for a meeting too far to be a number).
bool RayIntersection(const tAbnRay& R1, const tAbnRay& R2, tAbnPoint& P, double& t) {
    // The cross product of the directions, zero when they are parallel. With R1 from (0, 0) along
    // (1, 0) and R2 from (3, 1) along (0, 1), det is 1 and t is 3, so P is (3, 0). The position
    // along R2 is not checked, so the meeting may lie behind its start.
    const double det = R1.qx * R2.qy - R2.qx * R1.qy;
    if (det == 0) return false;
    t = (R2.qx * (R1.ay - R2.ay) - R2.qy * (R1.ax - R2.ax)) / det;
    P = RayPointAt(R1, t);
    return std::isfinite(t) && Finite(P.x, P.y);
}

double RayDistanceToPoint(const tAbnRay& R, const tAbnPoint& P) {
    // The direction turned by 90 degrees gives a determinant of minus the squared length of R's
    // direction. It vanishes for a direction of zero length, and kFar is returned then.
    const tAbnRay perpendicular{P.x, P.y, R.qy, -R.qx};
    tAbnPoint foot;
    double t;
    if (!RayIntersection(R, perpendicular, foot, t)) return kFar;
    return std::hypot(P.x - foot.x, P.y - foot.y);
}

/// Positive when P lies to the left of the edge (inside).
double Side(const tAbnEdge* e, const tAbnPoint& P) {
    // The result is the distance times the edge length. For the edge (0, 0) to (4, 0) and P = (1,
    // 2) it is 8, although P is 2 away.
    return e->Ray.qx * (P.y - e->Ray.ay) - e->Ray.qy * (P.x - e->Ray.ax);
}

/// The side of P relative to a ray, as the split search compares it.
bool BelowRay(const tAbnRay& R, const tAbnPoint& P) { return R.qx * (P.y - R.ay) - R.qy * (P.x - R.ax) < kEps; }

// Needs Point and both edges with their rays filled in. The incoming direction is reversed so that
// both vectors leave the corner. At a reflex corner their bisector can point out of the polygon,
// and the inward way then has negative parameters, which is why events are compared by the
// absolute value of t.
void ComputeAxis(tAbnVertex* X) {
    const tAbnRay& l = X->LeftEdge->Ray;
    const tAbnRay& r = X->RightEdge->Ray;
    X->Axis.ax = X->Point.x;
    X->Axis.ay = X->Point.y;
    AbnBisectorDirection(-l.qx, -l.qy, r.qx, r.qy, X->Axis.qx, X->Axis.qy);
}

struct tSplitEdge {
    tAbnVertex* S = nullptr;  ///< start vertex of the edge reached
    // Comparable with the parameters of edge events of the same vertex, because they are measured
    // along the same axis. Between different vertices only distances such as d can be compared.
    double t = 0;             ///< parameter along the axis of the splitting vertex
    double d = 0;             ///< distance of the split point from that edge
};

/// An active ring with its signed area (positive: an outline of a region,
/// negative: a hole in one).
struct tActiveRing {
    std::vector<tAbnVertex*> Vertices;
    double Area = 0;
    bool Has(const tAbnVertex* v) const { return std::find(Vertices.begin(), Vertices.end(), v) != Vertices.end(); }
    // Even-odd test with a horizontal line through p. The half-open comparison of y counts a
    // corner at exactly p.y once, and it lets no horizontal edge through, so the division never
    // has a zero divisor.
    bool Contains(const tAbnPoint& p) const {
        bool inside = false;
        for (size_t i = 0, j = Vertices.size() - 1; i < Vertices.size(); j = i++) {
            const tAbnPoint& a = Vertices[i]->Point;
            const tAbnPoint& b = Vertices[j]->Point;
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    }
};

/// Whether the wavefronts of two rings can meet: a hole and the outline
/// round it, or two holes of one outline.
bool SameRegion(const tActiveRing& a, const tActiveRing& b, const std::vector<tActiveRing>& rings) {
    // One vertex stands for the whole ring, which holds as long as rings do not cross. Two
    // outlines, or a ring of zero area, fall through to false.
    if (a.Area > 0 && b.Area < 0) return a.Contains(b.Vertices[0]->Point);
    if (a.Area < 0 && b.Area > 0) return b.Contains(a.Vertices[0]->Point);
    if (a.Area < 0 && b.Area < 0)
        for (const tActiveRing& o : rings)
            if (o.Area > 0 && o.Contains(a.Vertices[0]->Point) && o.Contains(b.Vertices[0]->Point)) return true;
    return false;
}

/// One computation: the rings, the node store, the edges, the queue and the
/// arcs it writes to.
class tSkeletonRun {
public:
    tSkeletonRun(std::vector<tAbnLAV*> rings, tAbnLAV& nodes, tAbnSkeleton& skeleton)
        : fRings(std::move(rings)), fNodes(nodes), fSkeleton(skeleton) {}

    void Run();

private:
    bool PrepareRing(tAbnLAV& ring);
    bool FindSplitEdge(tAbnVertex* V, bool wide, tSplitEdge& result) const;
    std::vector<tActiveRing> ActiveRings() const;
    void ConsiderSplitCandidate(tAbnVertex* V, tAbnVertex* X, tAbnPoint& best, double& bestT, tSplitEdge& result) const;
    bool ComputeVertexEvent(tAbnVertex* V, bool reflexTest, bool wide, tAbnVertex& event) const;
    void QueueEventOf(tAbnVertex* V, bool reflexTest, bool wide);
    void HandleEdgeEvent(const tAbnVertex& event);
    void HandleSplitEvent(const tAbnVertex& event);
    void CloseTwoRing(tAbnVertex* V);
    tAbnVertex* NewNode(const tAbnVertex& event) { return fNodes.AddVertex(-1, event); }
    tAbnSkeletonLine* Arc(tAbnVertex* low, tAbnVertex* high) {
        return fSkeleton.AddLinePar(low, nullptr, nullptr, high, nullptr, nullptr, -1);
    }

    // Borrowed from the caller, like the node store and the skeleton, which must outlive the run
    // because arcs point into them.
    std::vector<tAbnLAV*> fRings;
    tAbnLAV& fNodes;
    tAbnSkeleton& fSkeleton;
    // Owned by the run: the LeftEdge and RightEdge pointers in vertices and nodes are valid only
    // until it ends.
    tAbnEdges fEdges;
    tAbnFronta fQueue;
    int32_t fVertexCount = 0;  ///< polygon vertices taken into rings
};

/// Leaves out repeated points and rings that cannot be computed; links the
/// kept vertices into a circular list with their edges.
bool tSkeletonRun::PrepareRing(tAbnLAV& ring) {
    std::vector<tAbnVertex*> kept;
    double scale = 1;
    for (int32_t j = 0; j < ring.Count(); ++j) {
        tAbnVertex* v = ring.GetVertex(j);
        // A point dropped as a repeat keeps this mark, so Run and ActiveRings pass over it.
        v->Done = true;  // until it is taken into the ring
        if (!Finite(v->Point.x, v->Point.y)) return false;
        scale = std::max({scale, std::fabs(v->Point.x), std::fabs(v->Point.y)});
    }
    // Relative to the largest coordinate, with 1 as the least scale: coordinates up to 1000 give a
    // tolerance of 1e-9.
    const double same = scale * 1e-12;
    auto close = [same](const tAbnVertex* a, const tAbnVertex* b) {
        return std::fabs(a->Point.x - b->Point.x) <= same && std::fabs(a->Point.y - b->Point.y) <= same;
    };
    for (int32_t j = 0; j < ring.Count(); ++j) {
        tAbnVertex* v = ring.GetVertex(j);
        // Compared with the last point kept, not with the last one read, so a chain of tiny steps
        // cannot vanish as a whole: once it has moved far enough, a point is kept.
        if (kept.empty() || !close(kept.back(), v)) kept.push_back(v);
    }
    while (kept.size() > 1 && close(kept.back(), kept.front())) kept.pop_back();
    const size_t n = kept.size();
    if (n < 3) return false;
    for (size_t j = 0; j < n; ++j) {
        tAbnVertex* v = kept[j];
        v->Done = false;
        v->NextVertex = kept[(j + 1) % n];
        v->PrevVertex = kept[(j + n - 1) % n];
        v->LeftVertex = v->PrevVertex;
        v->RightVertex = v->NextVertex;
        // The ray stays empty here and is filled in by Run. The edge becomes the outgoing one of v
        // and the incoming one of its successor, so the last pass also completes the first vertex.
        tAbnEdge* e = fEdges.AddEdge(-1, {v, v->NextVertex, {}});
        v->RightEdge = e;
        v->NextVertex->LeftEdge = e;
    }
    fVertexCount += int32_t(n);
    return true;
}

void tSkeletonRun::Run() {
    std::vector<tAbnVertex*> vertices;
    for (tAbnLAV* ring : fRings) {
        if (!PrepareRing(*ring)) continue;
        for (int32_t j = 0; j < ring->Count(); ++j)
            if (!ring->GetVertex(j)->Done) vertices.push_back(ring->GetVertex(j));
    }
    for (int32_t i = 0; i < fEdges.Count(); ++i) {
        tAbnEdge* e = fEdges.GetEdge(i);
        e->Ray = {e->Vertex->Point.x, e->Vertex->Point.y, e->NextVertex->Point.x - e->Vertex->Point.x,
                  e->NextVertex->Point.y - e->Vertex->Point.y};
    }
    // The order of the loops matters. An axis needs the rays of both edges, and an event search
    // reads the axes of neighbours and of distant vertices, so the axes must be complete before
    // the first event is sought.
    for (tAbnVertex* v : vertices) ComputeAxis(v);
    for (tAbnVertex* v : vertices) QueueEventOf(v, true, false);

    // Every valid event takes one or two vertices out and puts at most two
    // in; stale and rechecked events are bounded by the same measure, so the
    // loop ends on any input.
    // A skeleton of n corners has fewer than 2 n nodes (a split makes two);
    // more means the events went round in circles at one place.
    const int64_t limit = 200 * int64_t(fVertexCount) + 1000;
    // A square has 4 corners: at most 1800 steps, and no further event once there are 32 nodes.
    const int32_t nodeLimit = 4 * fVertexCount + 16;
    for (int64_t step = 0; fQueue.Count() > 0 && step < limit && fNodes.Count() < nodeLimit; ++step) {
        // A copy, because the queue frees its record. The handlers copy it once more into the node
        // store, whose records stay at their address.
        const tAbnVertex event = fQueue.TakeNearest();
        if (event.Typ == 0)
            HandleEdgeEvent(event);
        else
            HandleSplitEvent(event);
    }
}

void tSkeletonRun::QueueEventOf(tAbnVertex* V, bool reflexTest, bool wide) {
    tAbnVertex event;
    // Without a candidate nothing is queued; the vertex stays in its ring and can still take part
    // in events of its neighbours.
    if (ComputeVertexEvent(V, reflexTest, wide, event)) fQueue.InsertVertexInOrder(event);
}

void tSkeletonRun::CloseTwoRing(tAbnVertex* V) {
    // The arc runs from the older of the two into the other: a polygon
    // vertex stays a lower end.
    tAbnVertex* W = V->NextVertex;
    // Polygon vertices have NodeDistance 0 and nodes carry the time of their event, so the smaller
    // value is the older one. On a tie V is the lower end.
    tAbnSkeletonLine* L = W->NodeDistance < V->NodeDistance ? Arc(W, V) : Arc(V, W);
    fSkeleton.DoplnDolni(L);
    fSkeleton.DoplnHorni(L);
    V->Done = true;
    V->NextVertex->Done = true;
}

void tSkeletonRun::HandleEdgeEvent(const tAbnVertex& event) {
    tAbnVertex* A = event.LeftVertex;
    tAbnVertex* B = event.RightVertex;
    // An earlier event may have used up either vertex. Nothing is queued in its place: the node
    // that replaced it sought an event with both of its new neighbours.
    if (!A || !B || A->Done || B->Done) return;
    // Two vertices that are no longer neighbours (a split came between them)
    // meet nowhere: splicing them would cut the ring apart.
    if (A->NextVertex != B) return;
    if (A->PrevVertex == B) {
        CloseTwoRing(A);
        return;
    }
    // Three vertices are left: their bisectors meet in one point, so the ring ends in a single
    // node. That node needs no axis and no event.
    if (A->PrevVertex->PrevVertex == B) {
        tAbnVertex* C = A->PrevVertex;
        if (C->Done) return;
        tAbnVertex* N = NewNode(event);
        A->Done = B->Done = C->Done = true;
        tAbnSkeletonLine* L1 = Arc(A, N);
        tAbnSkeletonLine* L2 = Arc(B, N);
        tAbnSkeletonLine* L3 = Arc(C, N);
        // Going round N, Right leads from A's arc to B's, to C's and back, and Left goes the other
        // way. WalkFace relies on it: from A up to N, over Higher.Right to B's arc, and down to B.
        L1->Higher.Right = L2;
        L2->Higher.Right = L3;
        L3->Higher.Right = L1;
        L1->Higher.Left = L3;
        L3->Higher.Left = L2;
        L2->Higher.Left = L1;
        fSkeleton.DoplnDolni(L1);
        fSkeleton.DoplnDolni(L2);
        fSkeleton.DoplnDolni(L3);
        return;
    }
    A->Done = B->Done = true;
    tAbnVertex* N = NewNode(event);
    // A and B leave the ring and N takes their place. N already holds the left edge of A and the
    // right edge of B from the event, so its axis bisects the two edges that became neighbours
    // when the one between them shrank to nothing.
    A->PrevVertex->NextVertex = N;
    B->NextVertex->PrevVertex = N;
    N->PrevVertex = A->PrevVertex;
    N->NextVertex = B->NextVertex;
    tAbnSkeletonLine* L1 = Arc(A, N);
    tAbnSkeletonLine* L2 = Arc(B, N);
    // The outer sides, L1's Left and L2's Right, stay free on purpose. The arc that later leaves N
    // fills them through DoplnDolni.
    L1->Higher.Right = L2;
    L2->Higher.Left = L1;
    fSkeleton.DoplnDolni(L1);
    fSkeleton.DoplnDolni(L2);
    ComputeAxis(N);
    QueueEventOf(N, false, false);
}

void tSkeletonRun::HandleSplitEvent(const tAbnVertex& event) {
    tAbnVertex* V = event.OrigVertex;
    if (!V || V->Done) return;
    tSplitEdge split;
    // The rings may have changed since the event was queued, so the edge is sought again. If none
    // is found or its distance differs, V is queued anew with what the present rings give, which
    // may also be an edge event.
    if (!FindSplitEdge(V, true, split) || std::fabs(split.d - event.NodeDistance) > kEps) {
        QueueEventOf(V, false, true);
        return;
    }
    V->Done = true;
    tAbnVertex* V1 = NewNode(event);
    tAbnVertex* V2 = NewNode(event);
    tAbnVertex* S = split.S;
    // Must be read before S->NextVertex is overwritten below.
    tAbnVertex* E = S->NextVertex;
    // V1 takes V's predecessor and the end of the edge, V2 the start of the edge and V's
    // successor. When S lies in V's own ring, this divides it in two; when S lies in another ring,
    // the same links join both into one: V1, E, ... S, V2, V's old successor, ... V's old
    // predecessor.
    V1->PrevVertex = V->PrevVertex;
    V->PrevVertex->NextVertex = V1;
    V1->NextVertex = E;
    E->PrevVertex = V1;
    V2->PrevVertex = S;
    S->NextVertex = V2;
    V2->NextVertex = V->NextVertex;
    V->NextVertex->PrevVertex = V2;
    for (tAbnVertex* X : {V1, V2}) {
        X->LeftVertex = X->PrevVertex;
        X->RightVertex = X->NextVertex;
    }
    V1->LeftEdge = V->LeftEdge;
    // The edge that was hit borders both nodes: its end part belongs to V1 and its start part to
    // V2.
    V1->RightEdge = S->RightEdge;
    V2->LeftEdge = S->RightEdge;
    V2->RightEdge = V->RightEdge;
    // Both nodes copy the running number of one event, so the sign tells them apart, for example
    // 105 and -105.
    V2->ID = -V2->ID;

    tAbnSkeletonLine* L1 = Arc(V, V1);
    // V1 and V2 lie at the same point, so L1 covers L2, and L3 between them has no length.
    // WalkFace does not start on a marked arc and leaves V by L2.
    L1->pom = true;
    tAbnSkeletonLine* L2 = Arc(V, V2);
    tAbnSkeletonLine* L3 = Arc(V1, V2);
    L1->Higher.Right = L3;
    L1->Lower.Right = L2;
    L2->Higher.Left = L3;
    L2->Lower.Left = L1;
    L3->Lower.Right = L1;
    L3->Higher.Right = L2;
    fSkeleton.DoplnDolni(L1);
    fSkeleton.DoplnDolni(L2);

    // When the edge hit is next to a neighbour of V, a part keeps two vertices and encloses
    // nothing. It is closed by one arc before events are sought for the parts that remain.
    for (tAbnVertex* X : {V1, V2})
        if (!X->Done && X->NextVertex->NextVertex == X) CloseTwoRing(X);
    for (tAbnVertex* X : {V1, V2}) {
        if (X->Done) continue;
        ComputeAxis(X);
        QueueEventOf(X, false, false);
    }
}

bool tSkeletonRun::ComputeVertexEvent(tAbnVertex* V, bool reflexTest, bool wide, tAbnVertex& event) const {
    // The meeting point counts only if it lies inside the four edges of both vertices by at least
    // kEps. This drops meetings on the outward part of an axis and those at the place where a
    // vertex already stands.
    auto edgeCandidate = [V](tAbnVertex* W, tAbnPoint& P, double& t) {
        if (!RayIntersection(V->Axis, W->Axis, P, t)) return false;
        for (const tAbnEdge* e : {V->LeftEdge, V->RightEdge, W->LeftEdge, W->RightEdge})
            if (Side(e, P) < kEps) return false;
        return true;
    };
    tAbnPoint P1, P2;
    double t1 = 0, t2 = 0;
    bool has1 = edgeCandidate(V->PrevVertex, P1, t1);
    bool has2 = edgeCandidate(V->NextVertex, P2, t2);
    tSplitEdge split;
    bool has3 = false;
    const tAbnRay& l = V->LeftEdge->Ray;
    const tAbnRay& r = V->RightEdge->Ray;
    // With the interior on the left, a convex corner turns left: directions (4, 0) and (0, 4) give
    // 16 and no search. Directions (4, 0) and (0, -4) give -16, a reflex corner that may hit an
    // edge. Nodes are searched whatever their angle, as their callers pass reflexTest as false.
    if (!reflexTest || l.qx * r.qy - l.qy * r.qx < kEps) has3 = FindSplitEdge(V, wide, split);
    if (!has1 && !has2 && !has3) return false;
    // One event per vertex is kept. On a tie the predecessor wins.
    if (has1 && has2) {
        if (std::fabs(t1) <= std::fabs(t2))
            has2 = false;
        else
            has1 = false;
    }
    if (has3 && (has1 || has2)) {
        const double t = has1 ? t1 : t2;
        // A split wins a tie: the edge event stays only when the split is later by more than kEps.
        // A split at t = -2 beats an edge event at t = 3.
        if (std::fabs(split.t) - std::fabs(t) > kEps)
            has3 = false;
        else
            has1 = has2 = false;
    }
    event = tAbnVertex{};
    // Tells InsertVertexInOrder to work out the distance; a split replaces it with its own below.
    event.NodeDistance = -1;
    if (has1) {
        event.Point = P1;
        event.LeftVertex = V->PrevVertex;
        event.RightVertex = V;
    } else if (has2) {
        event.Point = P2;
        event.LeftVertex = V;
        event.RightVertex = V->NextVertex;
    } else {
        event.Point = RayPointAt(V->Axis, split.t);
        event.OrigVertex = V;
        event.Typ = 1;
        event.NodeDistance = split.d;
    }
    // The outer edges of the pair, which a node made from this event inherits. A split leaves them
    // null, and HandleSplitEvent sets them for its two nodes.
    if (event.LeftVertex) event.LeftEdge = event.LeftVertex->LeftEdge;
    if (event.RightVertex) event.RightEdge = event.RightVertex->RightEdge;
    event.Node = true;
    return true;
}

void tSkeletonRun::ConsiderSplitCandidate(tAbnVertex* V, tAbnVertex* X, tAbnPoint& best, double& bestT,
                                          tSplitEdge& result) const {
    const tAbnEdge* F = X->RightEdge;
    const tAbnVertex* Y = X->NextVertex;
    tAbnPoint P;
    double t;
    // Only a test: an axis parallel to the edge is passed over, and P and t are not used further.
    if (!RayIntersection(V->Axis, F->Ray, P, t)) return;
    const tAbnRay& left = V->LeftEdge->Ray;
    tAbnPoint C;
    double tc;
    // C is a point equally far from V's left edge and from F: the crossing of their lines or, when
    // they are parallel or cross too far away, the middle between their starts. For lines y = 6
    // and y = 0 that is a point at y = 3.
    if (!RayIntersection(left, F->Ray, C, tc) || std::fabs(tc) >= 1e8)
        C = {(left.ax + F->Ray.ax) / 2, (left.ay + F->Ray.ay) / 2};
    tAbnRay between{C.x, C.y, 0, 0};
    AbnBisectorDirection(-left.qx, -left.qy, F->Ray.qx, F->Ray.qy, between.qx, between.qy);
    tAbnPoint Bi;
    double u;
    // Points on V's axis are equally far from V's own edges, and points on this bisector from V's
    // left edge and F. At the crossing the corner and the moving edge therefore arrive together. A
    // candidate that is not strictly nearer is dropped, so the first of equals stays.
    if (!RayIntersection(V->Axis, between, Bi, u) || !(std::fabs(u) < std::fabs(bestT))) return;
    const tAbnPoint B = RayPointAt(V->Axis, u);
    // The point must lie within V's edges, and between the axes of X and Y, the strip that F
    // sweeps as it moves. Without the strip test V could hit the extension of an edge beyond its
    // ends.
    if (Side(V->LeftEdge, B) > -kEps && Side(V->RightEdge, B) > -kEps &&
        BelowRay(X->Axis, B) == BelowRay(X->Axis, Y->Point) && BelowRay(Y->Axis, B) == BelowRay(Y->Axis, X->Point)) {
        best = B;
        bestT = u;
        result.S = X;
    }
}

// Rebuilt on each call, because events divide and join rings. The walks start from input vertices
// and from nodes, since a ring can consist of either or both.
std::vector<tActiveRing> tSkeletonRun::ActiveRings() const {
    std::vector<tActiveRing> rings;
    std::unordered_set<const tAbnVertex*> seen;
    const int32_t bound = fVertexCount * 4 + fNodes.Count() + 8;
    auto collect = [&](const tAbnLAV& lav) {
        for (int32_t i = 0; i < lav.Count(); ++i) {
            tAbnVertex* start = lav.GetVertex(i);
            // A null successor marks points of a ring that PrepareRing refused: it returns at the
            // first coordinate that is not finite, before the later points are marked Done.
            if (start->Done || !start->NextVertex || seen.count(start)) continue;
            tActiveRing ring;
            tAbnVertex* X = start;
            for (int32_t k = 0; k < bound && seen.insert(X).second; ++k) {
                ring.Vertices.push_back(X);
                const tAbnPoint& a = X->Point;
                const tAbnPoint& b = X->NextVertex->Point;
                // Shoelace sum over the points where the vertices were created, not where the
                // wavefront has carried them. Its sign is what SameRegion uses: a 4 by 4 outline
                // gives 16, the same square as a hole -16.
                ring.Area += (a.x * b.y - b.x * a.y) / 2;
                X = X->NextVertex;
            }
            rings.push_back(std::move(ring));
        }
    };
    for (const tAbnLAV* lav : fRings) collect(*lav);
    collect(fNodes);
    return rings;
}

bool tSkeletonRun::FindSplitEdge(tAbnVertex* V, bool wide, tSplitEdge& result) const {
    if (V->NextVertex == V) return false;
    tAbnPoint best;
    double bestT = kFar;
    result.S = nullptr;
    // V's own ring: never its own two edges; without the wide search neither
    // the edge after its successor nor the one before its predecessor.
    const int32_t bound = fVertexCount * 4 + fNodes.Count() + 8;
    // In a ring of two or three the narrow walk would step past V before its end test could hold.
    const bool shortRing = V->NextVertex->NextVertex == V || V->NextVertex->NextVertex->NextVertex == V;
    if (wide || !shortRing) {
        tAbnVertex* X = wide ? V->NextVertex : V->NextVertex->NextVertex;
        // In a ring of six numbered from V = 0, the wide search tries the edges starting at 1 to
        // 4, the narrow one those starting at 2 and 3.
        auto goesOn = [&](const tAbnVertex* X) { return wide ? X->NextVertex != V : X->NextVertex->NextVertex != V; };
        const tAbnVertex* mark = nullptr;
        for (int32_t examined = 0; examined < bound && goesOn(X); ++examined) {
            ConsiderSplitCandidate(V, X, best, bestT, result);
            X = X->NextVertex;
            // The walk came back to a vertex it had passed without meeting V, so V is not on this
            // circle and no split can be named.
            if (X == mark) {
                result.S = nullptr;
                return false;
            }
            if (examined == 100) mark = X;
        }
    }
    // The rings of the same region: a hole met by the outline round it, the
    // outline met by a hole, or two holes of one outline. Only a split ahead
    // of V and later than V's own time counts: the rings of an earlier split
    // touch V where it stands.
    std::vector<tActiveRing> rings = ActiveRings();
    const tActiveRing* own = nullptr;
    for (const tActiveRing& r : rings)
        if (r.Has(V)) own = &r;
    for (const tActiveRing& r : rings) {
        if (!own || &r == own || !SameRegion(*own, r, rings)) continue;
        // The search goes on from the best so far, in copies, so another ring must offer something
        // nearer, and a candidate refused below leaves the earlier result intact.
        tAbnPoint b = best;
        double t = bestT;
        tSplitEdge candidate = result;
        for (tAbnVertex* X : r.Vertices) ConsiderSplitCandidate(V, X, b, t, candidate);
        if (candidate.S == result.S) continue;
        const double d = RayDistanceToPoint(candidate.S->RightEdge->Ray, b);
        // For a V created at distance 3, d must exceed about 3.000000003.
        if (d > V->NodeDistance + 1e-9 * std::max(1.0, d)) {
            best = b;
            bestT = t;
            result = candidate;
        }
    }
    if (!result.S) return false;
    result.t = bestT;
    result.d = RayDistanceToPoint(result.S->RightEdge->Ray, best);
    return true;
}

}  // namespace

void AbnBisectorDirection(double ux, double uy, double wx, double wy, double& dx, double& dy) {
    BisectorDirection(ux, uy, wx, wy, dx, dy, kEps);
}

// ---------------------------------------------------------------------------
// Lists

tAbnVertex* tAbnLAV::AddVertex(int32_t Index, const tAbnVertex& Vertex) {
    // The list holds pointers to separate records, so later insertions move the pointers but not
    // the records, and the returned address stays valid until the record is removed.
    auto v = std::make_unique<tAbnVertex>(Vertex);
    tAbnVertex* p = v.get();
    if (Index < 0 || Index >= Count())
        fItems.push_back(std::move(v));
    else
        fItems.insert(fItems.begin() + Index, std::move(v));
    return p;
}

tAbnVertex* tAbnLAV::AddPoint(double xx, double yy) {
    tAbnVertex v;
    v.Point = {xx, yy};
    v.ID = Count();
    return AddVertex(-1, v);
}

void tAbnFronta::InsertVertexInOrder(const tAbnVertex& Event) {
    tAbnVertex e = Event;
    e.ID = EventCounter++;
    if (e.NodeDistance < 0) {
        // The distance from the edge line of the polygon vertex the event
        // comes from.
        const tAbnVertex* X = e.Typ == 1 ? e.OrigVertex : e.LeftVertex;
        // Goes back from a node to a polygon vertex. A node of an edge event has the RightEdge of
        // its second vertex, so following RightVertex keeps the same edge; a split leads to the
        // vertex that split.
        for (int32_t i = 0; X && X->Node && i < 1000000; ++i) X = X->Typ == 1 ? X->OrigVertex : X->RightVertex;
        e.NodeDistance = X && X->RightEdge ? RayDistanceToPoint(X->RightEdge->Ray, e.Point) : kFar;
    }
    int32_t lo = 0, hi = Count() - 1;
    while (lo <= hi) {
        const int32_t mid = (lo + hi) / 2;
        const double d = fItems[size_t(mid)]->NodeDistance;
        if (d > e.NodeDistance)
            lo = mid + 1;
        else if (d < e.NodeDistance)
            hi = mid - 1;
        else {
            // The new event goes in front of an equal one, which is then taken first. Adding 5 to
            // 9, 5, 2 finds the middle entry and gives 9, new 5, 5, 2.
            lo = mid;
            hi = mid - 1;
        }
    }
    if (hi < 0)
        AddVertex(0, e);
    else
        AddVertex(lo, e);  // appends when lo is past the end
}

tAbnVertex tAbnFronta::TakeNearest() {
    // Needs a queue that is not empty. The copy comes before pop_back, which frees the record.
    tAbnVertex e = *fItems.back();
    fItems.pop_back();
    return e;
}

tAbnEdge* tAbnEdges::AddEdge(int32_t Index, const tAbnEdge& Edge) {
    auto e = std::make_unique<tAbnEdge>(Edge);
    tAbnEdge* p = e.get();
    if (Index < 0 || Index >= Count())
        fItems.push_back(std::move(e));
    else
        fItems.insert(fItems.begin() + Index, std::move(e));
    return p;
}

tAbnSkeletonLine* tAbnSkeleton::AddLine(const tAbnSkeletonLine& Line) {
    fItems.push_back(std::make_unique<tAbnSkeletonLine>(Line));
    return fItems.back().get();
}

tAbnSkeletonLine* tAbnSkeleton::AddLinePar(tAbnVertex* LowVertex, tAbnSkeletonLine* LowLeftSkel,
                                           tAbnSkeletonLine* LowRightSkel, tAbnVertex* HighVertex,
                                           tAbnSkeletonLine* HighLeftSkel, tAbnSkeletonLine* HighRightSkel,
                                           int32_t id) {
    tAbnSkeletonLine L;
    L.Lower = {LowVertex, LowLeftSkel, LowRightSkel};
    L.Higher = {HighVertex, HighLeftSkel, HighRightSkel};
    // Count is read before the arc is appended, so it equals the arc's index.
    L.ID = id < 0 ? Count() : id;
    return AddLine(L);
}

namespace {

/// Fills the empty neighbour slot `mine` of L at its end P with the first
/// other arc that has a free slot at P: `atHigher` when P is its higher end,
/// `atLower` when P is its lower end; that slot gets L.
void LinkFirstFree(const std::vector<std::unique_ptr<tAbnSkeletonLine>>& items, tAbnSkeletonLine* L,
                   const tAbnVertex* P, tAbnSkeletonLine*& mine, tAbnSkeletonLine* tAbnSkeletonPoint::*atHigher,
                   tAbnSkeletonLine* tAbnSkeletonPoint::*atLower) {
    if (mine) return;
    // Arcs are tried in the order they were created, so those that ran into P earlier come before
    // those that leave it now. Both slots are filled together, which keeps the link mutual.
    for (const auto& item : items) {
        tAbnSkeletonLine* X = item.get();
        if (X == L) continue;
        if (X->Higher.Vertex == P && !(X->Higher.*atHigher))
            X->Higher.*atHigher = L;
        else if (X->Lower.Vertex == P && !(X->Lower.*atLower))
            X->Lower.*atLower = L;
        else
            continue;
        mine = X;
        return;
    }
}

}  // namespace

void tAbnSkeleton::DoplnDolni(tAbnSkeletonLine* L) {
    // An arc that ends here runs on in the same direction as L, so its left side continues L's
    // left side. Another arc that starts here runs away from P as L does, so its right side faces
    // L's left. At the higher end the pairing is reversed.
    LinkFirstFree(fItems, L, L->Lower.Vertex, L->Lower.Left, &tAbnSkeletonPoint::Left, &tAbnSkeletonPoint::Right);
    LinkFirstFree(fItems, L, L->Lower.Vertex, L->Lower.Right, &tAbnSkeletonPoint::Right, &tAbnSkeletonPoint::Left);
}

void tAbnSkeleton::DoplnHorni(tAbnSkeletonLine* L) {
    LinkFirstFree(fItems, L, L->Higher.Vertex, L->Higher.Left, &tAbnSkeletonPoint::Right, &tAbnSkeletonPoint::Left);
    LinkFirstFree(fItems, L, L->Higher.Vertex, L->Higher.Right, &tAbnSkeletonPoint::Left, &tAbnSkeletonPoint::Right);
}

bool tAbnSkeleton::WalkFace(const tAbnVertex* V, std::vector<const tAbnVertex*>& Face) const {
    Face.clear();
    const tAbnSkeletonLine* L = nullptr;
    for (const auto& item : fItems)
        if (!item->pom && (item->Lower.Vertex == V || item->Higher.Vertex == V)) {
            L = item.get();
            break;
        }
    if (!L) return false;
    Face.push_back(V);
    const tAbnVertex* current = V;
    // Going up an arc, the walk continues at Higher.Right, going down at Lower.Left, which keeps
    // it on one face. The step count stops a walk whose links never lead to a polygon vertex; Face
    // then holds the part walked so far.
    for (int step = 0; step < 100; ++step) {
        if (current == L->Lower.Vertex) {
            current = L->Higher.Vertex;
            L = L->Higher.Right;
        } else {
            current = L->Lower.Vertex;
            L = L->Lower.Left;
        }
        Face.push_back(current);
        if (!current->Node || !L) return true;
    }
    return false;
}

void tAbnSLAV::ComputeSkeleton(tAbnSkeleton& Skeleton) {
    std::vector<tAbnLAV*> rings;
    // Collected before the node store is appended, so that the store is not taken for an input
    // ring.
    for (auto& ring : fItems) rings.push_back(ring.get());
    tAbnLAV* nodes = AddLAV(std::make_unique<tAbnLAV>());
    tSkeletonRun(std::move(rings), *nodes, Skeleton).Run();
}

tAbnLAV* tAbnSLAV::AddLAV(std::unique_ptr<tAbnLAV> aLav) {
    fItems.push_back(std::move(aLav));
    return fItems.back().get();
}
