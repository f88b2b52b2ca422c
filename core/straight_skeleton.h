#pragma once
// Straight skeleton of a polygon in the plan: the arcs traced by the corners
// while every edge moves inward, parallel to itself, at the same speed. Hip
// roofs take one sloped face per outline edge from it, bounded by the edge
// and the arcs that leave its two ends.
//
// The solver propagates the wavefront by events: circular lists of active
// vertices, a queue of edge events (two neighbours meet) and split events (a
// reflex corner runs into an edge), nearest first, and the list of arcs whose
// ends are linked to their neighbouring arcs so that a caller can walk round
// each face (tAbnSkeleton::WalkFace).
//
// Input: one tAbnLAV per ring, points in order with the interior on the left
// of each edge (y up): the outline counter-clockwise, holes clockwise. Split
// events are sought in every ring, so a hole is treated as a hole: where the
// wavefront of the outline reaches a hole the two rings join.
//
// Degenerate input: consecutive repeated points (and a last point equal to
// the first) are left out of the ring, rings of fewer than three points and
// rings with a coordinate that is not a finite number are skipped; every walk
// and the event loop are bounded, so any input ends, at worst with a partial
// or empty skeleton. Main thread or not: a computation keeps no state outside
// the objects it is given.
#include <cstdint>
#include <memory>
#include <vector>

struct tAbnEdge;
struct tAbnSkeletonLine;

struct tAbnPoint {
    double x = 0;
    double y = 0;
};

/// A line through (ax, ay) with the direction (qx, qy), not normalised;
/// parameters along it are multiples of the direction and may be negative.
struct tAbnRay {
    double ax = 0, ay = 0;
    double qx = 0, qy = 0;
};

/// A polygon vertex, a queued event or a skeleton node.
struct tAbnVertex {
    tAbnPoint Point;
    tAbnRay Axis;                       ///< bisector: from Point between the two edges
    tAbnEdge* LeftEdge = nullptr;       ///< input edge on the incoming side
    tAbnEdge* RightEdge = nullptr;      ///< input edge on the outgoing side
    tAbnVertex* LeftVertex = nullptr;   ///< previous vertex; of an edge event the first that meets
    tAbnVertex* RightVertex = nullptr;  ///< next vertex; of an edge event the second that meets
    tAbnVertex* OrigVertex = nullptr;   ///< of a split and its nodes: the reflex vertex that splits
    tAbnVertex* NextVertex = nullptr;   ///< successor among the active vertices
    tAbnVertex* PrevVertex = nullptr;   ///< predecessor among the active vertices
    bool Done = false;                  ///< no longer active
    bool Node = false;                  ///< an event or a vertex created by one
    double NodeDistance = 0;            ///< wavefront time (height above the base); -1 not yet known
    uint8_t Typ = 0;                    ///< 0 edge event (and polygon vertex), 1 split event
    int32_t ID = 0;                     ///< index in the ring, or the event's running number
};
using tAbnVertexp = tAbnVertex*;

/// An input edge from Vertex to NextVertex.
struct tAbnEdge {
    tAbnVertex* Vertex = nullptr;
    tAbnVertex* NextVertex = nullptr;
    tAbnRay Ray;  ///< from the start point, direction end minus start
};
using tAbnEdgep = tAbnEdge*;

/// One end of an arc with the neighbouring arcs at that end.
struct tAbnSkeletonPoint {
    tAbnVertex* Vertex = nullptr;
    tAbnSkeletonLine* Left = nullptr;
    tAbnSkeletonLine* Right = nullptr;
};

/// One arc from the older vertex (Lower) into the node it runs into (Higher).
struct tAbnSkeletonLine {
    bool pom = false;  ///< auxiliary: the first arc of a split, lying on the second
    tAbnSkeletonPoint Lower;
    tAbnSkeletonPoint Higher;
    int32_t ID = 0;  ///< index in the skeleton list
};
using tAbnSkeletonLinep = tAbnSkeletonLine*;

/// The vertex records of one ring; owns them.
class tAbnLAV {
public:
    virtual ~tAbnLAV() = default;
    int32_t Count() const { return int32_t(fItems.size()); }
    /// A copy of the record inserted at Index, appended when Index is negative
    /// (or past the end); returns the new record.
    tAbnVertex* AddVertex(int32_t Index, const tAbnVertex& Vertex);
    /// Appends a vertex at (xx, yy) whose ID is its index.
    tAbnVertex* AddPoint(double xx, double yy);
    tAbnVertex* GetVertex(int32_t Index) const { return fItems.at(size_t(Index)).get(); }
    /// Frees every record.
    virtual void Clear() { fItems.clear(); }

protected:
    std::vector<std::unique_ptr<tAbnVertex>> fItems;
};

/// Queued events, farthest first, so the last one is the nearest.
class tAbnFronta : public tAbnLAV {
public:
    /// Gives the event the next running number, works out its distance when
    /// it is not known yet, and files it in order (after the equal ones).
    void InsertVertexInOrder(const tAbnVertex& Event);
    /// Removes the nearest event and returns it.
    tAbnVertex TakeNearest();
    int32_t EventCounter = 100;
};

/// The input edges; owns them.
class tAbnEdges {
public:
    int32_t Count() const { return int32_t(fItems.size()); }
    tAbnEdge* AddEdge(int32_t Index, const tAbnEdge& Edge);
    tAbnEdge* GetEdge(int32_t Index) const { return fItems.at(size_t(Index)).get(); }

private:
    std::vector<std::unique_ptr<tAbnEdge>> fItems;
};

/// The arcs; owns them.
class tAbnSkeleton {
public:
    int32_t Count() const { return int32_t(fItems.size()); }
    tAbnSkeletonLine* AddLine(const tAbnSkeletonLine& Line);
    /// An arc with pom false and the given ends and neighbours; its ID is id,
    /// or its index when id is negative.
    tAbnSkeletonLine* AddLinePar(tAbnVertex* LowVertex, tAbnSkeletonLine* LowLeftSkel, tAbnSkeletonLine* LowRightSkel,
                                 tAbnVertex* HighVertex, tAbnSkeletonLine* HighLeftSkel,
                                 tAbnSkeletonLine* HighRightSkel, int32_t id);
    /// Links the missing neighbours at the lower end with the first free arcs
    /// that meet there.
    void DoplnDolni(tAbnSkeletonLine* L);
    /// The same at the higher end.
    void DoplnHorni(tAbnSkeletonLine* L);
    tAbnSkeletonLine* GetLine(int32_t Index) const { return fItems.at(size_t(Index)).get(); }
    void Clear() { fItems.clear(); }

    /// The vertices round the face that starts at the polygon vertex V: V, the
    /// nodes, and the polygon vertex where it ends (the end of V's edge).
    /// The walk ends at a polygon vertex or where no arc follows; empty when
    /// no arc leaves V, false when it took more than 100 steps.
    bool WalkFace(const tAbnVertex* V, std::vector<const tAbnVertex*>& Face) const;

private:
    std::vector<std::unique_ptr<tAbnSkeletonLine>> fItems;
};

/// The rings of one polygon; owns them.
class tAbnSLAV {
public:
    virtual ~tAbnSLAV() = default;
    int32_t Count() const { return int32_t(fItems.size()); }
    /// Takes ownership of the ring.
    tAbnLAV* AddLAV(std::unique_ptr<tAbnLAV> aLav);
    tAbnLAV* GetLAV(int32_t Index) const { return fItems.at(size_t(Index)).get(); }
    virtual void Clear() { fItems.clear(); }

    /// Computes the skeleton of every ring and appends its arcs. The input
    /// vertices keep the links the computation wrote; one more ring is
    /// appended first, the node store, which owns every node created.
    void ComputeSkeleton(tAbnSkeleton& Skeleton);

private:
    std::vector<std::unique_ptr<tAbnLAV>> fItems;
};

/// A direction along the bisector of the vectors u and w; for opposite
/// vectors u turned by -90 degrees.
void AbnBisectorDirection(double ux, double uy, double wx, double wy, double& dx, double& dy);
