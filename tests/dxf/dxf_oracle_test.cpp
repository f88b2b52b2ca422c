// Drawings written by an independent DXF library (R12, 2000, 2007, 2018,
// ASCII and binary) are read to the content that library reports, and what
// our writer writes reads back there with the same content. Every kind of
// entity the DXF canvas writes passes that library's audit with nothing to
// fix, and its ellipses and arcs end where the plan's do.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "dxf/dxf_canvas.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_hatch.h"
#include "dxf/dxf_lines.h"
#include "dxf/dxf_polylines.h"
#include "dxf/dxf_splines.h"
#include "dxf/dxf_texts.h"
#include "support/test_environment.h"

namespace {

/// The Python interpreter that has the peer library, or empty.
QString Python() {
    // The static is filled on the first call only, so the interpreters are probed once per test
    // program. An empty result is kept too and makes every later caller skip.
    static const QString p = [] {
        for (const QString& kandidat : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
            QProcess pr;
            pr.start(kandidat, {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
            // A program that can't be started makes `waitForFinished` return false, and one
            // without the module ends with a non-zero exit code. Either way the loop goes on to
            // the next candidate.
            if (pr.waitForFinished(60000) && pr.exitStatus() == QProcess::NormalExit && pr.exitCode() == 0)
                return kandidat;
        }
        return QString();
    }();
    return p;
}

// Runs the helper script with the given arguments and returns its standard output. A non-zero exit
// is recorded as a failure together with the script's error output, but the caller still continues
// with whatever was printed. Callers must have checked that `Python()` is not empty.
QByteArray Oracle(const QStringList& args) {
    QProcess pr;
    pr.start(Python(), QStringList{TestDataPath(QStringLiteral("dxf/oracle.py"))} + args);
    pr.waitForFinished(120000);
    EXPECT_EQ(pr.exitCode(), 0) << pr.readAllStandardError().toStdString();
    return pr.readAllStandardOutput();
}

// Output that is not JSON gives an empty object, in which every key reads as an empty string, zero
// or an empty array. Comparisons against real content then fail instead of crashing.
QJsonObject Dump(const QString& soubor) { return QJsonDocument::fromJson(Oracle({QStringLiteral("dump"), soubor})).object(); }

// Makes the sample drawings once and returns their directory. The static directory object lives
// until the program ends and then removes the files. All parameters of the suite share them, so
// tests must only read here and write to a temporary directory of their own.
const QString& Vzorky() {
    static QTemporaryDir dir;
    static const bool hotovo = [] {
        Oracle({QStringLiteral("make"), dir.path()});
        return true;
    }();
    (void)hotovo;
    static const QString p = dir.path();
    return p;
}

// Gives the DXF type name used in the peer's summary. A kind missing from this list becomes "?",
// which is no DXF type name, so `Porovnej` stops at its type check until the kind is added.
QString Typ(const tDxfEntity* e) {
    switch (e->GetInternalEntityType()) {
        case dxfLine: return QStringLiteral("LINE");
        case dxfCircle: return QStringLiteral("CIRCLE");
        case dxfArc: return QStringLiteral("ARC");
        case dxfEllipse: return QStringLiteral("ELLIPSE");
        case dxfSolid: return QStringLiteral("SOLID");
        case dxfPoint: return QStringLiteral("POINT");
        case dxfLwPolyLine: return QStringLiteral("LWPOLYLINE");
        case dxfText: return QStringLiteral("TEXT");
        case dxfMtext: return QStringLiteral("MTEXT");
        case dxfInsert: return QStringLiteral("INSERT");
        case dxf3DFace: return QStringLiteral("3DFACE");
        case dxfSpline: return QStringLiteral("SPLINE");
        case dxfPolyLine: return QStringLiteral("POLYLINE");
        case dxfHatch: return QStringLiteral("HATCH");
        case dxfMesh: return QStringLiteral("MESH");
        default: return QStringLiteral("?");
    }
}

// Collects the points that define an entity, in the order in which the peer lists them under
// "points". The casts also match derived classes, so a class derived from one tested earlier gives
// the points of that base. Kinds without a branch, such as hatches, give an empty list.
std::vector<tDxfVector> Body(const tDxfEntity* e) {
    if (auto* x = dynamic_cast<const tDxfLine*>(e)) return {x->St, x->En};
    if (auto* x = dynamic_cast<const tDxfCircle*>(e)) return {x->Center};
    if (auto* x = dynamic_cast<const tDxfPoint*>(e)) return {x->Center};
    if (auto* x = dynamic_cast<const tDxfSolid*>(e)) return {x->Points.begin(), x->Points.end()};
    if (auto* x = dynamic_cast<const tDxf3DFace*>(e)) return {x->Corners.begin(), x->Corners.end()};
    if (auto* x = dynamic_cast<const tDxfText*>(e)) return {x->St};
    if (auto* x = dynamic_cast<const tDxfMtext*>(e)) return {x->InsertionPoint};
    // The second item is the major axis as a vector from the centre, not a position in the
    // drawing. The canvas test below relies on this place in the list when it measures the axis
    // length.
    if (auto* x = dynamic_cast<const tDxfEllipse*>(e)) return {x->Center, x->MajorAxis};
    if (auto* x = dynamic_cast<const tDxfSpline*>(e)) return x->ControlPoints;
    if (auto* x = dynamic_cast<const tDxfInsert*>(e)) return {x->Point};
    if (auto* x = dynamic_cast<const tDxfMesh*>(e)) return x->Vertices;
    if (auto* x = dynamic_cast<const tDxfPolyLine*>(e)) {
        std::vector<tDxfVector> v;
        for (int i = 0; i < x->Vertices.Count(); ++i) v.push_back(x->Vertices.GetItem(i)->Point);
        return v;
    }
    if (auto* x = dynamic_cast<const tDxfLwPolyLine*>(e)) {
        std::vector<tDxfVector> v;
        // These vertices are flat; the zero lets them be compared with the peer's three
        // coordinates.
        for (const auto& p : x->Vertices) v.push_back({p.vx, p.vy, 0});
        return v;
    }
    return {};
}

/// Compares one of our entities with the peer's summary of it.
void Porovnej(const tDxfEntity* e, const QJsonObject& o, const QString& kde) {
    // A failed `ASSERT` leaves only this function, so the caller goes on to its next entity. That
    // is why each message carries `kde`, which names the drawing and the index.
    const QString typ = o[QStringLiteral("type")].toString();
    ASSERT_EQ(Typ(e), typ) << kde.toStdString();
    EXPECT_EQ(e->LayerName(), o[QStringLiteral("layer")].toString()) << kde.toStdString() << " " << typ.toStdString();
    if (typ != QLatin1String("HATCH") && typ != QLatin1String("MESH") && typ != QLatin1String("INSERT")) {
        EXPECT_EQ(e->Color, o[QStringLiteral("color")].toInt()) << kde.toStdString() << " " << typ.toStdString();
    }
    const QJsonArray body = o[QStringLiteral("points")].toArray();
    const std::vector<tDxfVector> nase = Body(e);
    // An empty list from the peer means there are no points to compare for this kind. Otherwise
    // the counts must agree first, because the loop indexes our list by the peer's count.
    if (!body.isEmpty()) {
        ASSERT_EQ(int(nase.size()), body.size()) << kde.toStdString() << " " << typ.toStdString();
        for (int i = 0; i < body.size(); ++i) {
            const QJsonArray p = body[i].toArray();
            EXPECT_NEAR(nase[size_t(i)].x, p[0].toDouble(), 1e-6) << kde.toStdString() << " " << typ.toStdString();
            EXPECT_NEAR(nase[size_t(i)].y, p[1].toDouble(), 1e-6) << kde.toStdString() << " " << typ.toStdString();
            EXPECT_NEAR(nase[size_t(i)].z, p[2].toDouble(), 1e-6) << kde.toStdString() << " " << typ.toStdString();
        }
    }
    if (auto* x = dynamic_cast<const tDxfCircle*>(e)) { EXPECT_NEAR(x->Radius, o[QStringLiteral("radius")].toDouble(), 1e-6); }
    // the peer keeps the control codes of a text; the program decodes them on reading
    if (auto* x = dynamic_cast<const tDxfText*>(e)) { EXPECT_EQ(x->Text, DecodeDxfText(o[QStringLiteral("text")].toString())); }
    if (auto* x = dynamic_cast<const tDxfMtext*>(e)) { EXPECT_EQ(x->Text, DecodeDxfText(o[QStringLiteral("text")].toString())); }
    if (auto* x = dynamic_cast<const tDxfSpline*>(e)) {
        EXPECT_EQ(x->Degree, o[QStringLiteral("degree")].toInt());
        // Only the number of knots is compared, not their values.
        EXPECT_EQ(int(x->KnotValues.size()), o[QStringLiteral("knots")].toArray().size());
    }
    if (auto* x = dynamic_cast<const tDxfInsert*>(e)) {
        EXPECT_EQ(x->Name, o[QStringLiteral("name")].toString());
        // An insert names its block, and loading must also have bound it to the block object. A
        // matching name alone would not show that.
        EXPECT_TRUE(x->Block) << x->Name.toStdString();
        // The texts are compared in order, so a swapped pair of attributes fails as well. The cast
        // relies on the list holding nothing but `tDxfAttrib`.
        QStringList a;
        for (tDxfEntity* at : x->Attributes.Items()) a << static_cast<tDxfAttrib*>(at)->Text;
        QStringList b;
        for (const auto& v : o[QStringLiteral("attribs")].toArray()) b << v.toString();
        EXPECT_EQ(a, b);
    }
    if (auto* x = dynamic_cast<const tDxfHatch*>(e)) {
        EXPECT_EQ(x->SolidFill, o[QStringLiteral("solid")].toBool());
        const QJsonArray cesty = o[QStringLiteral("paths")].toArray();
        ASSERT_EQ(int(x->Boundaries.size()), cesty.size());
        for (int i = 0; i < cesty.size(); ++i) {
            ASSERT_TRUE(x->Boundaries[size_t(i)]) << "path " << i;
            // Kind 1 is a boundary given as a polyline; every other path name the peer reports is
            // expected as kind 2.
            EXPECT_EQ(x->Boundaries[size_t(i)]->PathKind(), cesty[i].toString() == QLatin1String("PolylinePath") ? 1 : 2);
        }
        EXPECT_EQ(x->Patterns.Count(), o[QStringLiteral("pattern_lines")].toInt());
    }
    if (auto* x = dynamic_cast<const tDxfMesh*>(e)) {
        // `EdgesData` holds two entries per edge, so a box with 12 edges has 24 of them.
        EXPECT_EQ(int(x->EdgesData.size()) / 2, o[QStringLiteral("edges")].toInt());
        EXPECT_GT(x->FacesData.size(), 0u);
    }
}

// Keeps the order of the array. The callers sort their own names before comparing, so the peer's
// list has to arrive sorted the same way.
QStringList Jmena(const QJsonArray& a) {
    QStringList l;
    for (const auto& v : a) l << v.toString();
    return l;
}

}  // namespace

class DxfOracle : public testing::TestWithParam<const char*> {
protected:
    // A skip in `SetUp` keeps the test body from running, so neither the samples nor the helper
    // script are touched without an interpreter.
    void SetUp() override {
        if (Python().isEmpty()) GTEST_SKIP() << "the peer DXF library (python3-ezdxf) is not installed";
    }
};

TEST_P(DxfOracle, ReadsWhatThePeerReports) {
    const QString soubor = Vzorky() + QStringLiteral("/sample_%1.dxf").arg(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(QFileInfo::exists(soubor));
    const QJsonObject o = Dump(soubor);
    tDxf d;
    QStringList nezname;
    d.LoadFromFile(soubor, &nezname, false);
    EXPECT_TRUE(d.Loaded());
    // attribute definitions of the block are the only kind the program skips
    EXPECT_TRUE(nezname.isEmpty() || nezname == QStringList{QStringLiteral("ATTDEF")})
        << nezname.join(QLatin1Char(',')).toStdString();
    // Both name lists are sorted before the comparison, so the order of the tables in the file
    // doesn't matter here.
    QStringList vrstvy;
    for (int i = 0; i < d.Layers.Count(); ++i) vrstvy << d.Layers.GetItem(i)->Name;
    vrstvy.sort();
    EXPECT_EQ(vrstvy, Jmena(o[QStringLiteral("layers")].toArray()));
    QStringList bloky;
    // Names beginning with an asterisk belong to blocks such as *Model_Space, which the format
    // itself creates. The expected list holds only the named ones.
    for (int i = 0; i < d.Blocks.Count(); ++i)
        if (!d.Blocks.GetItem(i)->Name.startsWith(QLatin1Char('*'))) bloky << d.Blocks.GetItem(i)->Name;
    bloky.sort();
    EXPECT_EQ(bloky, Jmena(o[QStringLiteral("blocks")].toArray()));
    const QJsonArray entity = o[QStringLiteral("entities")].toArray();
    // Entities are paired by index, so the order in the file is part of what is tested. The count
    // is asserted first because `GetItem` is called with the peer's indices.
    ASSERT_EQ(d.Entities.Count(), entity.size());
    for (int i = 0; i < entity.size(); ++i)
        Porovnej(d.Entities.GetItem(i), entity[i].toObject(), QStringLiteral("%1 #%2").arg(soubor).arg(i));
    // the hidden layer is off in the plan, nested blocks count their entities
    EXPECT_FALSE(d.Layers.GetItem(d.Layers.GetLayerNr(QStringLiteral("Hidden")))->Visible2D);
    EXPECT_EQ(d.Layers.GetItem(d.Layers.GetLayerNr(QStringLiteral("0")))->PocetEntit >= 3, true);
    // extents by the drawing's own rules: every kind adds its defining points
    tDxfLimitsWithSum l;
    d.GetLimits(l);
    // The left edge is exact, while the right edge is only bounded from below.
    EXPECT_EQ(l.x1, 0);
    EXPECT_GE(l.x2, 40);
}

TEST_P(DxfOracle, OurWriterReadsBackInThePeer) {
    const QString soubor = Vzorky() + QStringLiteral("/sample_%1.dxf").arg(QString::fromLatin1(GetParam()));
    tDxf d;
    d.LoadFromFile(soubor, nullptr, false);
    for (tDxfVersion v : {tDxfVersion::DxfR12, tDxfVersion::Dxf2000, tDxfVersion::Dxf2018}) {
        QTemporaryDir dir;
        const QString cil = dir.filePath(QStringLiteral("out.dxf"));
        // the written drawing: a fresh read of the sample, saved as it stands
        tDxf kopie;
        // Each version starts from its own fresh read, because setting the standard values and the
        // header version changes the document.
        kopie.LoadFromFile(soubor, nullptr, false);
        kopie.CreateStandardValues();
        kopie.Header.SetDxfVersion(v);
        kopie.SaveToFile(cil, v);
        const QJsonObject o = Dump(cil);
        const QJsonArray entity = o[QStringLiteral("entities")].toArray();
        // `j` runs over the entities in the written file while the loop runs over ours. It must
        // advance only for entities that are expected in the file: with LINE, ARC, TEXT in memory
        // the file holds LINE, TEXT, so the ARC has to leave `j` at 1.
        int j = 0;
        for (tDxfEntity* e : kopie.Entities.Items()) {
            const int k = e->GetInternalEntityType();
            // If the writer learns to write one of these kinds, it has to leave this condition.
            // Otherwise `j` falls behind and the following comparisons pair the wrong entities.
            if (k == dxfArc || k == dxfLwPolyLine || k == dxfInsert || k == dxfMesh) continue;  // read only
            if (v <= tDxfVersion::DxfR12) {
                // kinds these versions lack: no hatch, a paragraph as a line, a spline as a polyline
                if (k == dxfHatch) continue;
                if (k == dxfMtext || k == dxfSpline) {
                    ASSERT_LT(j, entity.size());
                    const QJsonObject eo = entity[j++].toObject();
                    EXPECT_EQ(eo[QStringLiteral("type")].toString(),
                              k == dxfMtext ? QStringLiteral("TEXT") : QStringLiteral("POLYLINE"));
                    // A TEXT entity has a single line, so the expected text is the paragraph
                    // without its formatting codes and with a blank for each line break.
                    if (k == dxfMtext) {
                        EXPECT_EQ(eo[QStringLiteral("text")].toString(),
                                  ParseMtextFormatting(static_cast<tDxfMtext*>(e)->Text).Text.replace(QLatin1Char('\r'),
                                                                                                     QLatin1Char(' ')));
                    }
                    continue;
                }
            }
            ASSERT_LT(j, entity.size()) << soubor.toStdString() << " as " << int(v);
            const QJsonObject eo = entity[j++].toObject();
            // 65 points make 64 segments. The number of points is checked here, not their
            // positions.
            if (k == dxfEllipse && v < tDxfVersion::DxfR13) {
                EXPECT_EQ(eo[QStringLiteral("type")].toString(), QStringLiteral("POLYLINE"));
                EXPECT_EQ(eo[QStringLiteral("points")].toArray().size(), 65);
                continue;
            }
            Porovnej(e, eo, QStringLiteral("%1 written as %2 #%3").arg(soubor).arg(int(v)).arg(j - 1));
        }
        // Catches surplus entities in the file, which the loop alone would leave unread.
        EXPECT_EQ(j, entity.size()) << soubor.toStdString() << " as " << int(v);
    }
}

// Each name selects the file sample_<name>.dxf. A new name therefore needs a sample of that name
// from the script's "make" command, or the existence check stops the test.
INSTANTIATE_TEST_SUITE_P(Versions, DxfOracle,
                         testing::Values("R12_ascii", "R12_binary", "2000_ascii", "2000_binary", "2007_ascii",
                                         "2007_binary", "2018_ascii", "2018_binary"));

TEST(DxfCanvasOracle, EveryKindTheCanvasWritesPassesTheAuditAndKeepsItsGeometry) {
    if (Python().isEmpty()) GTEST_SKIP() << "the peer DXF library (python3-ezdxf) is not installed";
    const double pi = std::numbers::pi;
    // Radii with the start and end angle in radians. The cases cover arcs wider than tall and
    // taller than wide, a negative start, an end at 6.5 that lies past a full turn (about 6.283),
    // and a plain quarter.
    const struct {
        double Rx, Ry, Od, Do;
    } oblouky[] = {{2, 1, 0.3, 2.0}, {1, 2, 0.3, 2.0}, {1, 3, -1.0, 0.5}, {0.5, 4, 5.5, 6.5}, {3, 0.25, pi, 1.5 * pi}};
    for (tDxfVersion verze : {tDxfVersion::DxfR12, tDxfVersion::Dxf2000, tDxfVersion::Dxf2018}) {
        SCOPED_TRACE(int(verze));
        tDxf d;
        d.CreateStandardValues();
        d.Layers.CreateLayer0();
        d.Header.SetDxfVersion(verze);
        // The limits reach far beyond every shape drawn below, whose coordinates stay under 60, so
        // nothing is lost for lying outside the view.
        tPlatno k;
        k.fKX = k.fKY = 1000;
        k.LimX1 = k.LimY1 = -1e6;
        k.LimX2 = k.LimY2 = 1e6;
        tDxfCanvas cv(&d, &k);
        k.UniCanvas = &cv;
        const tVectorD2 obrys[] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
        cv.Line(0, 0, 10, 5);
        cv.Point(1, 2);
        cv.PolyLine(obrys, 4);
        // The same outline goes out once with a solid and once with a clear brush, so both the
        // filled and the unfilled polygon are audited.
        cv.Brush.SetStyle(tUniBrush::bsSolid);
        cv.Polygon(obrys, 4);
        cv.Brush.SetStyle(tUniBrush::bsClear);
        cv.Polygon(obrys, 4);
        cv.Line3D(0, 0, 1, 2, 2, 3);
        cv.Triangle3D(0, 0, 0, 1, 0, 1, 0, 1, 2);
        cv.Ellipse(20, 0, 22, 2);  // a circle
        cv.Ellipse(30, 0, 34, 2);  // wider than tall
        cv.Ellipse(40, 0, 42, 6);  // taller than wide
        auto L = cv.CreateTextLayout(
            TextLayoutAt(5, 10, 0.5, 0, 0, 0, QStringLiteral("Liberation Sans"), QStringLiteral("Lípa\nsrdčitá")));
        ASSERT_NE(L, nullptr);
        cv.DrawTextLayout(*L, 0x000000, 1);
        // Index of the first arc's entity. The checks below find arc `i` at this index plus `i`,
        // which holds only while each `Arc` call adds exactly one entity.
        const int prvniOblouk = d.Entities.Count();
        for (const auto& o : oblouky) cv.Arc(50, 10, o.Rx, o.Ry, o.Od, o.Do);
        QTemporaryDir dir;
        const QString soubor = dir.filePath(QStringLiteral("platno.dxf"));
        d.SaveToFile(soubor, verze);

        const QJsonObject a = QJsonDocument::fromJson(Oracle({QStringLiteral("audit"), soubor})).object();
        // A missing key gives -1 rather than 0, so an audit that printed nothing can't pass as one
        // without findings.
        EXPECT_EQ(a[QStringLiteral("fixes")].toInt(-1), 0) << QJsonDocument(a).toJson().toStdString();
        EXPECT_EQ(a[QStringLiteral("errors")].toInt(-1), 0) << QJsonDocument(a).toJson().toStdString();
        if (verze < tDxfVersion::DxfR13) continue;  // no ELLIPSE there: a polyline of its points

        const QJsonArray entity = Dump(soubor)[QStringLiteral("entities")].toArray();
        // Equal counts make an index taken from our document valid in the peer's list.
        ASSERT_EQ(entity.size(), d.Entities.Count());
        for (int i = 0; i < int(std::size(oblouky)); ++i) {
            const auto& o = oblouky[i];
            const QJsonObject e = entity[prvniOblouk + i].toObject();
            SCOPED_TRACE(i);
            ASSERT_EQ(e[QStringLiteral("type")].toString(), QStringLiteral("ELLIPSE"));
            // An ELLIPSE stores the minor axis as a fraction of the major one. For radii 1 and 2
            // the major axis must therefore run along y, and the arc's angles have to be turned to
            // match.
            EXPECT_LE(e[QStringLiteral("ratio")].toDouble(), 1);
            const QJsonArray osa = e[QStringLiteral("points")].toArray()[1].toArray();
            EXPECT_NEAR(std::hypot(osa[0].toDouble(), osa[1].toDouble()), std::max(o.Rx, o.Ry), 1e-6);
            const QJsonArray konce = e[QStringLiteral("ends")].toArray();
            // The angles are ellipse parameters, not directions seen from the centre. For the
            // first arc the start is at 50 + 2·cos 0.3 = 51.9107 and 10 + 1·sin 0.3 = 10.2955.
            for (int j = 0; j < 2; ++j) {
                const double t = j == 0 ? o.Od : o.Do;
                const QJsonArray b = konce[j].toArray();
                EXPECT_NEAR(b[0].toDouble(), 50 + o.Rx * std::cos(t), 1e-5) << j;
                EXPECT_NEAR(b[1].toDouble(), 10 + o.Ry * std::sin(t), 1e-5) << j;
            }
        }
        int elips = 0;
        for (const auto& e : entity) elips += e.toObject()[QStringLiteral("type")].toString() == QStringLiteral("ELLIPSE");
        // Two plus five arcs makes seven. The round shape drawn first must not be among them, as
        // it is expected to be a circle.
        EXPECT_EQ(elips, 2 + int(std::size(oblouky))) << "the two ellipses and every arc";
    }
}
