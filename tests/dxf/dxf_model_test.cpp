// The document model: colours and transforms, extents, tables, entities,
// blocks and the guards against hostile files.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "canvas/painter_resources.h"
#include "canvas/point_buffers.h"
#include "core/stream.h"
#include "dxf/dxf_blocks.h"
#include "dxf/dxf_colours.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_hatch.h"
#include "dxf/dxf_lines.h"
#include "dxf/dxf_polylines.h"
#include "dxf/dxf_splines.h"
#include "dxf/dxf_texts.h"
#include "dxf_fuzz_inputs.h"

namespace {

// TColor keeps red in the lowest byte, then green, then blue: Rgb(255, 255, 0) is 0x00FFFF, the
// yellow that tests below write as 0xFFFF.
constexpr TColor Rgb(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }

/// An ASCII DXF from pairs written one per line.
std::string DxfText(std::initializer_list<const char*> radky) {
    std::string s;
    // The strings alternate group code and value, so one left out shifts each pair after it. The
    // last string gets its line break too, which ends the file's final value.
    for (const char* r : radky) s += std::string(r) + "\n";
    return s;
}

void Nacti(tDxf& d, const std::string& s, QStringList* nezname = nullptr) {
    // With nezname the caller also receives the list of what the reader left out, which some tests
    // compare word for word.
    d.LoadFromMemory(s.data(), int64_t(s.size()), nezname);
}

}  // namespace

TEST(DxfColours, IndexTableAndNearestIndex) {
    // Indices 1 and 10 hold the same red, so the search for the nearest index below also settles a
    // tie: the lower index, 1, has to win.
    const std::pair<int, TColor> tabulka[] = {{1, Rgb(255, 0, 0)},   {7, Rgb(0, 0, 0)},      {10, Rgb(255, 0, 0)},
                                              {11, Rgb(255, 128, 128)}, {21, Rgb(255, 159, 128)}, {49, Rgb(38, 34, 19)},
                                              {92, Rgb(0, 167, 0)},  {250, Rgb(84, 84, 84)},  {255, Rgb(255, 255, 255)}};
    for (const auto& [i, c] : tabulka) EXPECT_EQ(DxfAciTable()[size_t(i)], c) << i;
    EXPECT_EQ(NearestAciColor(Rgb(255, 0, 0)), 1);
    EXPECT_EQ(NearestAciColor(Rgb(0, 0, 0)), 7);
    EXPECT_EQ(NearestAciColor(Rgb(255, 255, 255)), 255);
    // A negative index marks a layer that is off, so its absolute value picks the colour. 300 lies
    // beyond the table's last index, 255, and gives the yellow 0xFFFF. A second argument other
    // than -1 is a true colour and wins over the index.
    EXPECT_EQ(AciToColor(-3, -1), DxfAciTable()[3]);
    EXPECT_EQ(AciToColor(300, -1), 0xFFFF);
    EXPECT_EQ(AciToColor(5, 0x00FF00), 0x00FF00);
}

TEST(DxfTransforms, AxesRotationAndNormals) {
    tDxfVector ax, ay;
    DxfArbitraryAxis({0, 0, 1}, ax, ay);
    EXPECT_EQ(ax, (tDxfVector{1, 0, 0}));
    EXPECT_EQ(ay, (tDxfVector{0, 1, 0}));
    // For a normal pointing down, x is the cross product of the world's y axis with the normal:
    // (0, 1, 0) x (0, 0, -1) = (-1, 0, 0). The y axis stays as it was, so an entity drawn on such
    // a plane is mirrored left to right.
    DxfArbitraryAxis({0, 0, -1}, ax, ay);
    EXPECT_EQ(ax, (tDxfVector{-1, 0, 0}));
    EXPECT_EQ(ay, (tDxfVector{0, 1, 0}));
    const tDxfVector p = DxfTransformPoint({1, 0, 0}, DxfRotationZMatrix(std::numbers::pi / 2));
    EXPECT_NEAR(p.x, 0, 1e-12);
    EXPECT_NEAR(p.y, 1, 1e-12);
    tDxfVector nula;
    // A vector of no length has no direction: the function returns the length 0 and leaves the
    // zeros alone, where a division would fill the vector with not-a-number.
    EXPECT_EQ(DxfNormalize(nula), 0);
    EXPECT_EQ(nula, tDxfVector{});
    // The first two vertices coincide, so a normal taken from the first three points alone would
    // be zero. The polygon still has an area, and the normal must come from the other corners. The
    // sign is left open by the fabs.
    const tDxfVector body[4] = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const tDxfVector n = DxfPolygonNormal(body, 4);
    EXPECT_NEAR(std::fabs(n.z), 1, 1e-12);
    // Points on one line span no plane, and the zero vector is how a caller learns that.
    const tDxfVector primka[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    EXPECT_EQ(DxfPolygonNormal(primka, 3), tDxfVector{});
}

TEST(DxfExtents, MeansMediansAndMatrix) {
    tDxfLimits l(true);
    // Empty extents start inside out, the minimum at 1e20 and the maximum at -1e20, so the first
    // point added replaces both.
    EXPECT_EQ(l.x1(), 1e20);
    EXPECT_EQ(l.x2(), -1e20);
    l.PridejSouradnice({0, 0, 0}, nullptr);
    l.PridejSouradnice({2, 4, 6}, nullptr);
    // The sum (2, 4, 6) of two points becomes the mean (1, 2, 3). The second call must change
    // nothing; dividing again would give (0.5, 1, 1.5).
    l.VydelSouradnicePoctem();
    l.VydelSouradnicePoctem();
    EXPECT_EQ(l.SouradniceSoucet, (tDxfVector{1, 2, 3}));
    // Once the mean is made there are no points left to take a median of, and the result is zero.
    // A median that is wanted has to be read before the division.
    EXPECT_EQ(l.DejMedian(), tDxfVector{});
    tDxfLimits m(true);
    const tDxfMatrix posun = DxfTranslationMatrix(10, 0, 0);
    // The matrix moves the points before they are counted, giving 15, 11, 13 and 19. Of an even
    // number of values the median is the lower of the middle two: sorted they are 11, 13, 15, 19,
    // hence 13 and not 14.
    for (double x : {5, 1, 3, 9}) m.PridejSouradnice(x, 0, 0, &posun);
    EXPECT_EQ(m.DejMedian().x, 13);
    EXPECT_EQ(m.x1(), 11);
    tDxf d;
    tDxfLimitsWithSum s;
    d.GetLimitsWithSum(s);
    // A drawing without entities keeps the inside-out extents, which a caller can tell by x1 being
    // greater than x2. Means and medians are plain zeros, with no division by a count of zero.
    EXPECT_EQ(s.x1, 1e20);
    EXPECT_EQ(s.z2, -1e20);
    EXPECT_EQ(s.xx, 0);
    EXPECT_EQ(s.MedianX, 0);
}

TEST(DxfExtents, PointsThatAreNotNumbersBoundNothing) {
    // A file may give "nan" or "inf" for a coordinate or a block's scale:
    // the means and medians the attached drawing's dialog shifts the drawing
    // by were not-a-number, written into the shift fields as such.
    struct tPripad {
        const char* nazev;
        std::string dxf;
    };
    const std::string bloky = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n0\nLINE\n11\n1\n0\nENDBLK\n0\nENDSEC\n";
    // This line alone decides the expected numbers: from (2, 4) to (6, 8) the means are 4 and 6,
    // and the medians are the lower of the two values, 2 and 4.
    const std::string druha = "0\nLINE\n10\n2\n20\n4\n11\n6\n21\n8\n";  // the points that count
    auto entity = [](const std::string& e) { return "0\nSECTION\n2\nENTITIES\n" + e + "0\nENDSEC\n0\nEOF\n"; };
    const tPripad pripady[] = {
        {"a coordinate nan", entity("0\nLINE\n10\nnan\n20\n1\n11\n3\n21\ninf\n" + druha)},
        {"an infinite point", entity("0\nPOINT\n10\ninf\n20\n-inf\n" + druha)},
        {"a block scaled by nan", bloky + entity("0\nINSERT\n2\nB\n41\nnan\n" + druha)},
    };
    for (const tPripad& c : pripady) {
        tDxf d;
        Nacti(d, c.dxf);
        tDxfLimitsWithSum l;
        d.GetLimitsWithSum(l);
        EXPECT_EQ(l.x1, 2) << c.nazev;
        EXPECT_EQ(l.y2, 8) << c.nazev;
        // The means show that a bad point is dropped whole and not coordinate by coordinate. If
        // the finite 3 of the point (3, inf) still counted, the mean of x would be (2 + 6 + 3) /
        // 3, about 3.67.
        EXPECT_EQ(l.xx, 4) << c.nazev;
        EXPECT_EQ(l.yy, 6) << c.nazev;
        EXPECT_EQ(l.MedianX, 2) << c.nazev;
        EXPECT_EQ(l.MedianY, 4) << c.nazev;
    }
}

TEST(DxfTables, LayersNamesAndVisibility) {
    // Each forbidden character becomes one underscore, so the bracket and the colon next to each
    // other give two. Names are cut to 31 characters, so two long names can become the same one.
    EXPECT_EQ(tDxfLayer::NormalizeLayerName(QStringLiteral("a b(c):d/e")), QStringLiteral("a_b_c__d_e"));
    EXPECT_EQ(tDxfLayer::NormalizeLayerName(QString(40, QLatin1Char('x'))).size(), 31);
    tDxf d;
    // Four ways to describe a layer: plain, switched off by a negative colour, frozen by flag 1 in
    // group 70, and one whose line weight is not a number.
    const std::string s = DxfText({"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER", "0", "LAYER", "2", "0", "62",
                               "7", "0", "LAYER", "2", "Off", "62", "-5", "0", "LAYER", "2", "Frozen", "62", "5", "70",
                               "1", "0", "LAYER", "2", "Bad", "62", "7", "370", "x", "0", "ENDTAB", "0", "ENDSEC",
                               "0", "EOF"});
    Nacti(d, s);
    ASSERT_EQ(d.Layers.Count(), 4);
    EXPECT_EQ(d.Layers.GetLayerNr(QStringLiteral("oFF")), 1);
    EXPECT_FALSE(d.Layers.GetItem(1)->Visible2D);
    // The sign of the colour -5 goes into the visibility and the colour itself stays index 5, so
    // the layer has its colour when it is switched on again.
    EXPECT_EQ(d.Layers.GetItem(1)->Color2, DxfAciTable()[5]);
    EXPECT_TRUE(d.Layers.GetItem(2)->IsFrozen);
    EXPECT_FALSE(d.Layers.GetItem(2)->Visible2D);
    // The unreadable weight "x" falls back to -3, the DXF value for the default weight, and the
    // layer is still read.
    EXPECT_EQ(d.Layers.GetItem(3)->LineWeight, -3);
    // Each entry is a digit for visible or hidden followed by the layer's name, with tabs between
    // entries. The first entry "10" is thus the visible layer named "0", not the number ten.
    EXPECT_EQ(d.Layers.GetVisibilityString(), QStringLiteral("10\t0Off\t0Frozen\t1Bad"));
    // Entries are matched by name: "00" hides the layer "0", while the entry that fits no layer
    // and the empty one after the last tab are passed over. Layers not mentioned keep their state,
    // as does the whole table for an empty string below.
    d.Layers.UseVisibilityString(QStringLiteral("00\tNone\t"));
    EXPECT_FALSE(d.Layers.GetItem(0)->Visible2D);
    EXPECT_TRUE(d.Layers.GetItem(3)->Visible2D);
    d.Layers.UseVisibilityString(QString());
    EXPECT_FALSE(d.Layers.GetItem(0)->Visible2D);
}

TEST(DxfTables, ADrawingOfFiftyThousandLayersIsReadAndCachedInLinearTime) {
    // Each line lies on a layer of its own, named in other letter case than
    // the table names it. The reader looked each layer up in the whole list
    // and so did the cache for each entity: half a minute for 50,000 layers.
    const int n = 50000;
    std::string s = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n";
    for (int i = 0; i < n; ++i) s += "0\nLAYER\n2\nL" + std::to_string(i) + "\n";
    s += "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < n; ++i) s += "0\nLINE\n8\nl" + std::to_string(i) + "\n11\n1\n";
    s += "0\nENDSEC\n0\nEOF\n";
    // The clock starts after the text is built, so the limit at the end covers reading the drawing
    // and writing its cache.
    QElapsedTimer t;
    t.start();
    tDxf d;
    Nacti(d, s);
    // An entity naming a layer that is not in the table gets a new one made for it. A count of
    // exactly n therefore shows that each "l123" found its "L123" in spite of the letter case.
    ASSERT_EQ(d.Layers.Count(), n);
    ASSERT_EQ(d.Entities.Count(), n);
    // A step of 997 checks 51 layers spread over the whole range, which is enough to catch a
    // lookup that goes wrong beyond some size.
    for (int i = 0; i < n; i += 997) {
        EXPECT_EQ(d.Entities.GetItem(i)->Layer, d.Layers.GetItem(i)) << i;
        EXPECT_EQ(d.Layers.GetItem(i)->PocetEntit, 1) << i;
    }
    EXPECT_EQ(d.Layers.GetLayerNr(QStringLiteral("l49999")), n - 1);
    tMemoryStream m;
    tSingleDxfInternalWriter w(m, &d);
    d.InternalWrite(w);
    EXPECT_LT(t.elapsed(), 5000);
}

TEST(DxfTables, StylesAndLineTypes) {
    tDxf d;
    // Bold and italic arrive together in the one number of group 1071, so both flags below come
    // from the same value, and the export has to put the same number together again.
    const std::string s = DxfText({"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "STYLE", "0", "STYLE", "2", "Tucne",
                               "1000", "Arial", "1071", "50331648", "0", "ENDTAB", "0", "ENDSEC", "0", "EOF"});
    Nacti(d, s);
    tDxfStyle* st = d.Styles.GetStyle(QStringLiteral("TUCNE"));
    ASSERT_TRUE(st);
    EXPECT_TRUE(st->Bold);
    EXPECT_TRUE(st->Italic);
    d.Styles.CreateStandardStyle();
    // No style has this font yet, so one is added and named by its place, the third after Tucne
    // and the standard style.
    EXPECT_EQ(d.Styles.GetStyleByParameters(QStringLiteral("Liberation Sans"), false, false, true)->Name,
              QStringLiteral("Style_3"));
    d.LTypes.CreateStandardLTypes();
    // The second call must find the line types already there. Preparing a drawing twice would
    // otherwise write the same names twice into the table.
    d.LTypes.CreateStandardLTypes();
    EXPECT_EQ(d.LTypes.Count(), 3);
    const QByteArray b = d.SaveToBytes(tDxfVersion::Dxf2000);
    EXPECT_TRUE(b.contains("1071\r\n50331648\r\n"));
}

// The expected families depend on the machine: the Liberation fonts have to be installed. A usable
// family from group 1000 comes first, then the family the font file leads to, and Arial when
// neither helps.
TEST(DxfTables, StyleFontsBecomeInstalledFamilies) {
    struct tPripad {
        const char* font;  ///< group 1000, nullptr when not given
        const char* soubor;
        const char* rodina;
    };
    const tPripad pripady[] = {
        {nullptr, "txt.shx", "Arial"},  // the stroke fonts of CAD programs: a plain sans-serif
        {nullptr, "TXT", "Arial"},
        {nullptr, "monotxt.shx", "Courier New"},
        {nullptr, "romanc.shx", "Times New Roman"},
        {nullptr, "LiberationSerif-Regular.ttf", "Liberation Serif"},   // an installed file
        {nullptr, "C:\\Windows\\Fonts\\times.ttf", "Times New Roman"},  // a known file, its folder left out
        {nullptr, "nothing.shx", "Arial"},
        {nullptr, "", "Arial"},
        {"Liberation Mono", "", "Liberation Mono"},  // an installed family
        {"Times New Roman", "", "Times New Roman"},  // drawn through the system's stand-in
        {"No Such Family", "LiberationMono-Bold.ttf", "Liberation Mono"},
        {"No Such Family", "", "Arial"},
        {"", "cour.ttf", "Courier New"},  // an empty family name counts as none
    };
    for (const auto& p : pripady) {
        tDxfStyle st(nullptr, nullptr);
        // A null font leaves the flag unset, as when the file has no group 1000. An empty string
        // sets the flag with an empty name, which is a different input but must lead to the font
        // file just the same.
        if (p.font) {
            st.FontName = QString::fromUtf8(p.font);
            st.FontName_Nacteno = true;
        }
        st.FontFile = QString::fromUtf8(p.soubor);
        EXPECT_EQ(st.GetFontName_Pouzit(), QString::fromUtf8(p.rodina)) << (p.font ? p.font : "-") << " " << p.soubor;
    }
    // the written style names the file of the face its family is drawn with
    tDxf d;
    d.Styles.CreateStandardStyle();
    const QByteArray b = d.SaveToBytes(tDxfVersion::Dxf2000);
    // The search starts at the style record because group 3 occurs in other records with another
    // meaning. The match "\r\n3\r\n" is five bytes long, so the value begins at i + 5 and ends
    // before the next carriage return.
    const qsizetype i = b.indexOf("\r\n3\r\n", b.indexOf("AcDbTextStyleTableRecord"));
    ASSERT_GT(i, 0) << b.constData();
    const QByteArray soubor = b.mid(i + 5, b.indexOf('\r', i + 5) - i - 5);
    EXPECT_TRUE(soubor.toLower().endsWith(".ttf")) << soubor.constData();
    // The name written has to lead back to a family, or a reader of the exported file could not
    // find the font by its file.
    EXPECT_FALSE(SharedFontData().FamilyOfFontFile(QString::fromUtf8(soubor)).isEmpty()) << soubor.constData();
}

TEST(DxfDocument, VersionsAndMatrix) {
    // A version that is not known exactly goes to a supported one: "AC1001" is older than the
    // oldest and becomes R12, "AC2000" sorts after the newest and becomes 2018. Both keep their
    // own text as the name. UTF-8 is used from the 2007 version on.
    const std::tuple<const char*, tDxfVersion, bool, const char*> pripady[] = {
        {"AC1021", tDxfVersion::Dxf2007, true, "AutoCAD 2007-2009"},
        {"AC1018", tDxfVersion::Dxf2004, false, "AutoCAD 2004-2006"},
        {"AC1001", tDxfVersion::DxfR12, false, "AC1001"},
        {"AC2000", tDxfVersion::Dxf2018, true, "AC2000"}};
    for (const auto& [text, v, utf8, jmeno] : pripady) {
        tDxfHeader h(nullptr, nullptr);
        h.SetAcadVer(QString::fromLatin1(text));
        EXPECT_EQ(h.DxfVersion(), v) << text;
        EXPECT_EQ(h.UseUtf8(), utf8) << text;
        EXPECT_EQ(h.AcadName(), QString::fromLatin1(jmeno));
    }
    tDxf d;
    d.pZobrazeni.Delitel = 1000;
    d.pZobrazeni.PosunX = 10;
    d.pZobrazeni.PosunY = 20;
    d.pZobrazeni.Rotace = 90;
    // The point is divided first, (11000, 20000) / 1000 = (11, 20), then the shift is subtracted,
    // giving (1, 0), and the rotation by 90 takes that to (0, -1). So the shift is in units after
    // the division, and a positive rotation turns clockwise.
    const tDxfVector p = DxfTransformPoint({11000, 20000, 0}, d.CreateMatrix());
    EXPECT_NEAR(p.x, 0, 1e-9);
    EXPECT_NEAR(p.y, -1, 1e-9);
}

TEST(DxfDocument, NewDocumentHandlesAndUnknownEntities) {
    tDxf d;
    // A new document has already given handles to its own parts, from 1024 (hexadecimal 400) to
    // 1038 (40E). The tests with loaded files use the same numbers on purpose to make them
    // collide.
    EXPECT_EQ(d.Header.Handle, 1024u);
    EXPECT_EQ(d.Dictionaries.Handle, 1038u);
    // Handles in a file are hexadecimal: the line's "5000" is 0x5000, or 20480, and the next free
    // handle has to be counted from that.
    const std::string s = DxfText({"0", "SECTION", "2", "ENTITIES", "0", "VIEWPORT", "8", "0", "0", "VIEWPORT", "0",
                               "LINE", "5", "5000", "8", "A", "10", "1", "11", "2", "0", "ENDSEC", "0", "SECTION",
                               "2", "OBJECTS", "5", "1", "0", "ENDSEC", "0", "EOF"});
    QStringList nezname;
    Nacti(d, s, &nezname);
    // A kind of entity that is not known is reported once however many times it occurs, and the
    // reader goes on to the LINE after it.
    EXPECT_EQ(nezname, QStringList{QStringLiteral("VIEWPORT")});
    ASSERT_EQ(d.Entities.Count(), 1);
    // an entity added to the loaded drawing never takes a handle the file uses
    auto l = std::make_unique<tDxfLine>(&d.Entities, &d);
    EXPECT_GT(l->Handle, 0x5000u);
}

TEST(DxfDocument, AFileWrittenByPiecesIsTheFileWrittenWhole) {
    // The export writes its text to the file a piece at a time: many pieces'
    // worth of lines and a text of characters in two bytes each, whose pieces
    // must join as the whole text does.
    tDxf d;
    // The tables have to be there before the entities are added, and the 2007 version is set so
    // that the text is written in UTF-8, where characters of two bytes can fall across the end of
    // a piece.
    d.CreateStandardValues();
    d.Header.SetDxfVersion(tDxfVersion::Dxf2007);
    for (int i = 0; i < 40000; ++i) {
        auto l = std::make_unique<tDxfLine>(&d.Entities, &d);
        l->En = {i * 0.125, -i / 3.0, 0};
        d.Entities.Add(std::move(l));
    }
    auto m = std::make_unique<tDxfMtext>(&d.Entities, &d);
    // The phrase has 14 characters, six of them accented, so it takes 20 bytes and the whole text
    // two million. An odd number of bytes before it is enough to put a piece's end inside a
    // character.
    m->Text = QString::fromUtf8("Žluťoučký kůň ").repeated(100000);
    d.Entities.Add(std::move(m));
    const QByteArray cele = d.SaveToBytes(tDxfVersion::Dxf2007);
    // Four mebibytes make sure the output is long enough to be written in many pieces; a short
    // file might fit into one and prove nothing.
    ASSERT_GT(cele.size(), 4 << 20);
    tMemoryStream s;
    d.SaveToStream(s, tDxfVersion::Dxf2007);
    // The bytes are compared inside EXPECT_TRUE because EXPECT_EQ would print megabytes of both
    // sides on a mismatch.
    EXPECT_TRUE(s.Data() == cele);
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("v.dxf"));
    d.SaveToFile(soubor, tDxfVersion::Dxf2007);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == cele);
}

TEST(DxfDocument, HandlesStayUniqueWhenALoadedDrawingGrows) {
    // The file uses the handles a new document gives its own parts (400..40E
    // and on); a layer only named by an entity, vertices without handles and
    // a line without one are made while it is read; the SEQEND record names
    // its layer before its handle.
    std::vector<const char*> p = {"0",  "SECTION", "2",  "HEADER",   "9",  "$ACADVER", "1", "AC1015", "0",  "ENDSEC",
                                  "0",  "SECTION", "2",  "TABLES",   "0",  "TABLE",    "2", "LAYER",  "0",  "LAYER",
                                  "5",  "400",     "2",  "A",        "62", "1",        "0", "ENDTAB", "0",  "ENDSEC",
                                  "0",  "SECTION", "2",  "ENTITIES", "0",  "LINE",     "5", "401",    "8",  "B",
                                  "11", "1",       "0",  "POLYLINE", "5",  "402",      "8", "A",      "66", "1",
                                  "0",  "VERTEX",  "8",  "A",        "10", "0",        "0", "VERTEX", "8",  "A",
                                  "10", "1",       "0",  "SEQEND",   "8",  "A",        "5", "403",    "0",  "LINE",
                                  "8",  "C",       "11", "2"};
    // The vector p holds bare pointers, so the strings behind the generated handles must live at
    // least as long as p does.
    static const std::vector<std::string> dalsi = [] {
        std::vector<std::string> v;
        for (int h = 0x404; h <= 0x420; ++h) v.push_back(QString::number(h, 16).toUpper().toStdString());
        return v;
    }();
    for (const std::string& h : dalsi)
        for (const char* x : {"0", "LINE", "5", h.c_str(), "8", "A", "11", "3"}) p.push_back(x);
    for (const char* x : {"0", "ENDSEC", "0", "EOF"}) p.push_back(x);
    std::string s;
    for (const char* r : p) s += std::string(r) + "\n";
    tDxf d;
    Nacti(d, s);
    ASSERT_TRUE(d.Loaded());
    ASSERT_EQ(d.Entities.Count(), 3 + int(dalsi.size()));
    EXPECT_EQ(d.Entities.GetItem(0)->Handle, 0x401u);
    auto* pl = dynamic_cast<tDxfPolyLine*>(d.Entities.GetItem(1));
    ASSERT_TRUE(pl);
    EXPECT_EQ(pl->Handle, 0x402u);
    // The handle 403 comes after the layer in the SEQEND record. It must go to the end mark, and
    // the polyline must keep its own 402.
    EXPECT_EQ(pl->HandleSeqEnd, 0x403u);
    EXPECT_GT(d.Layers.GetItem(d.Layers.GetLayerNr(QStringLiteral("B")))->Handle, 0x420u);
    EXPECT_GT(d.Entities.GetItem(2)->Handle, 0x420u);
    // The layer table is a part of the document and had its handle before the file was read. It
    // has to move out of the way as well, since the file uses 400 and the numbers after it.
    EXPECT_GT(d.Layers.Handle, 0x420u);

    // the export adds its table entries, blocks and a line, then writes it all
    d.CreateStandardValues();
    auto l = std::make_unique<tDxfLine>(&d.Entities, &d);
    EXPECT_GT(l->Handle, 0x420u);
    d.Entities.Add(std::move(l));
    const QByteArray b = d.SaveToBytes(tDxfVersion::Dxf2000);
    const QList<QByteArray> radky = b.split('\n');
    std::map<QByteArray, int> handly;
    bool zaHlavickou = false;
    // The output is code and value on alternate lines, so i goes by two. Trimming takes off the
    // carriage return and the spaces that pad a code.
    for (qsizetype i = 0; i + 1 < radky.size(); i += 2) {
        const QByteArray kod = radky[i].trimmed(), hodnota = radky[i + 1].trimmed();
        // Counting starts at the tables because the header can carry a handle in group 5 that
        // belongs to no object, the next free one.
        if (kod == "2" && hodnota == "TABLES") zaHlavickou = true;
        // Dimension styles keep their handle in group 105, since group 5 has another meaning
        // there.
        if (zaHlavickou && (kod == "5" || kod == "105")) ++handly[hodnota];
    }
    // A lower bound on the count guards the loop below, which would pass for an empty map.
    EXPECT_GT(handly.size(), 40u);
    for (const auto& [h, n] : handly) EXPECT_EQ(n, 1) << h.constData();
    // The handle of the end mark read from the file is written again, once, and not replaced by a
    // new one.
    EXPECT_EQ(handly.count("403"), 1u);
}

TEST(DxfDocument, AFileThatCannotBeReadLeavesHandlesToGiveOut) {
    tDxf d;
    EXPECT_THROW(d.LoadFromFile(QStringLiteral("/nonexistent/drawing.dxf"), nullptr, false), std::exception);
    EXPECT_TRUE(d.ErrorLoading());
    // A load that fails half way must leave the drawing usable: a new line still gets a handle,
    // neither zero nor the one the layer table has.
    tDxfLine l(&d.Entities, &d);
    EXPECT_NE(l.Handle, 0u);
    EXPECT_NE(d.Layers.Handle, 0u);
    EXPECT_NE(l.Handle, d.Layers.Handle);
}

TEST(DxfDocument, EntityWithoutLayerIsWrittenOnLayerZero) {
    tDxf d;
    auto l = std::make_unique<tDxfLine>(&d.Entities, &d);
    l->En = {1, 1, 0};
    d.Entities.Add(std::move(l));
    const QByteArray b = d.SaveToBytes(tDxfVersion::Dxf2000);
    EXPECT_TRUE(b.contains("LINE\r\n5\r\n")) << b.constData();
    // Without a layer the entity is written on "0", with colour 256, which in DXF means the colour
    // of the layer.
    EXPECT_TRUE(b.contains("AcDbEntity\r\n8\r\n0\r\n62\r\n256\r\n"));
    tDxf zpet;
    zpet.LoadFromMemory(b.constData(), b.size());
    ASSERT_EQ(zpet.Entities.Count(), 1);
    // Once read back the entity points to a real layer object, so code that follows the pointer
    // after a load finds one.
    EXPECT_EQ(zpet.Entities.GetItem(0)->Layer->Name, QStringLiteral("0"));
}

TEST(DxfBlocks, BlocksThatInsertThemselvesAreRefused) {
    // A inserts B, B inserts A, C inserts itself; the drawing inserts A and C
    const std::string s = DxfText({"0", "SECTION", "2", "BLOCKS",                                          //
                               "0", "BLOCK", "2", "A", "0", "INSERT", "2", "B", "0", "LINE", "11", "1", "0", "ENDBLK",
                               "0", "BLOCK", "2", "B", "0", "INSERT", "2", "A", "0", "ENDBLK",         //
                               "0", "BLOCK", "2", "C", "0", "INSERT", "2", "C", "0", "ENDBLK",         //
                               "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES",                         //
                               "0", "INSERT", "2", "A", "8", "L", "0", "INSERT", "2", "C", "8", "L",   //
                               "0", "ENDSEC", "0", "EOF"});
    tDxf d;
    QStringList nenactene;
    Nacti(d, s, &nenactene);
    // Only the references that close a circle are refused: A may insert B, but not B insert A
    // again, and C may not insert itself. That makes two, and both of the drawing's own inserts
    // stay.
    EXPECT_EQ(d.Blocks.RefusedReferences(), 2);
    // the dialog lists what was left out
    EXPECT_EQ(nenactene, QStringList{QStringLiteral("INSERT: 2× vynecháno (blok by vkládal sám sebe nebo by bloky "
                                                    "byly vnořeny hlouběji než 100 úrovní)")});
    tDxfLimitsWithSum l;
    d.GetLimits(l);
    // The line in A is still measured, so cutting the circle costs the drawing nothing else. The
    // two entities counted on L are the inserts themselves.
    EXPECT_EQ(l.x2, 1);
    EXPECT_EQ(d.Layers.GetItem(d.Layers.GetLayerNr(QStringLiteral("L")))->PocetEntit, 2);
}

TEST(DxfBlocks, BlocksNestedDeeperThanTheLimitAreCutAndAHostileChainNeitherHangsNorCrashes) {
    // B0 inserts B1 one unit to the right, B1 inserts B2, ...; each block
    // holds a line one unit long, so the drawing's extent counts the blocks
    // reached. A chain of 100,000 blocks took the connecting minutes (each
    // reference looked its block up name by name) and overflowed the stack
    // in the first measuring.
    auto retez = [](int n) {
        // Block i begins at x = i and its line ends at i + 1, so the right edge of the drawing is
        // the number of blocks reached.
        std::string s = "0\nSECTION\n2\nBLOCKS\n";
        for (int i = 0; i < n; ++i) {
            s += "0\nBLOCK\n2\nB" + std::to_string(i) + "\n0\nLINE\n10\n0\n11\n1\n";
            if (i + 1 < n) s += "0\nINSERT\n2\nB" + std::to_string(i + 1) + "\n10\n1\n";
            s += "0\nENDBLK\n";
        }
        return s + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nB0\n0\nENDSEC\n0\nEOF\n";
    };
    struct tPripad {
        int bloku, odmitnuto;
        double x2;
    };
    const int k = tDxfBlocks::kNejviceUrovni;
    // Levels are counted from the innermost block outwards. With a limit of 100, a chain of 101
    // breaks between B0 and B1, so only B0's line is left and x2 is 1. In 100,000 blocks the chain
    // breaks after each hundred from the end: 99,999 / 100 = 999 references refused. The outermost
    // piece is again a full hundred, so x2 is 100.
    for (const tPripad c :
         {tPripad{k, 0, double(k)}, tPripad{k + 1, 1, 1}, tPripad{100000, (100000 - 1) / k, double(k)}}) {
        tDxf d;
        Nacti(d, retez(c.bloku));
        EXPECT_EQ(d.Blocks.RefusedReferences(), c.odmitnuto) << c.bloku;
        tDxfLimitsWithSum l;
        d.GetLimits(l);
        EXPECT_EQ(l.x2, c.x2) << c.bloku;
        DxfFuzzUse(d);  // drawn, written and read back
    }
}

TEST(DxfBlocks, AnInsertKeepsItsHandleAfterItsAttributes) {
    // the SEQEND record after the attributes names its layer before its handle
    const std::string s =
        DxfText({"0", "SECTION", "2", "ENTITIES", "0", "INSERT", "5", "500",    "8", "A",     "2", "X",      "66", "1",
             "0", "ATTRIB",  "5", "501",      "8", "A",      "2", "TAG",    "1", "value", "0", "SEQEND", "8",  "A",
             "5", "502",     "0", "LINE",     "5", "503",    "0", "ENDSEC", "0", "EOF"});
    tDxf d;
    Nacti(d, s);
    // The attribute and the end mark belong to the insert, so the drawing has two entities. The
    // insert is kept even though no block X is defined.
    ASSERT_EQ(d.Entities.Count(), 2);
    auto* ins = dynamic_cast<tDxfInsert*>(d.Entities.GetItem(0));
    ASSERT_TRUE(ins);
    // Handle 502 of the end mark comes last and must not overwrite the insert's 500 or the
    // attribute's 501.
    EXPECT_EQ(ins->Handle, 0x500u);
    ASSERT_EQ(ins->Attributes.Count(), 1);
    EXPECT_EQ(ins->Attributes.GetItem(0)->Handle, 0x501u);
    EXPECT_EQ(d.Entities.GetItem(1)->Handle, 0x503u);
}

TEST(DxfBlocks, InsertPlacementColourAndLayerInheritance) {
    const std::string s = DxfText({"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "B", "10", "1", "20", "1", "0", "LINE",
                               "8", "0", "62", "0", "10", "2", "20", "1", "11", "2", "21", "1", "0", "ENDBLK", "0",
                               "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "INSERT", "2", "B", "8", "A", "62", "3",
                               "10", "10", "20", "0", "41", "2", "42", "2", "50", "90", "0", "ENDSEC", "0", "EOF"});
    tDxf d;
    Nacti(d, s);
    auto* ins = dynamic_cast<tDxfInsert*>(d.Entities.GetItem(0));
    ASSERT_TRUE(ins && ins->Block);
    // The steps are base point, scale, rotation, placement: (2, 1) less the base (1, 1) is (1, 0),
    // doubled (2, 0), turned by 90 degrees (0, 2), moved by (10, 0) it ends at (10, 2). Any other
    // order gives another point.
    const tDxfVector p = DxfTransformPoint({2, 1, 0}, ins->BlockMatrix(tDxfMatrix{}));
    EXPECT_NEAR(p.x, 10, 1e-9);
    EXPECT_NEAR(p.y, 2, 1e-9);
    // The display info hands the insert's layer and colour down to the entities of its block. It
    // has to be filled in from the insert before they are asked for either.
    tDxfDisplayInfo info;
    info.CurrentDxfInsert = ins;
    info.Layer = ins->Layer;
    info.Color = ins->DejSkutecnouBarvu(nullptr);
    const tDxfEntity* cara = ins->Block->Entities.GetItem(0);
    // Colour 0 means the colour of the insert, here index 3. Without an insert around it there is
    // nothing to take it from, and the answer is the yellow 0xFFFF.
    EXPECT_EQ(cara->DejSkutecnouBarvu(&info), DxfAciTable()[3]);
    EXPECT_EQ(cara->DejSkutecnouBarvu(nullptr), 0xFFFF);
    // An entity on layer "0" inside a block goes by the layer of the insert. Hiding A hides the
    // line although "0" itself is still visible.
    ins->Layer->Visible2D = false;
    EXPECT_FALSE(cara->IsVisible2D(&info));
}

TEST(DxfEntities, CountsFromTheFileAreBounded) {
    // counts of billions in a small file neither allocate nor hang
    const std::string s = DxfText({"0", "SECTION", "2", "ENTITIES",                                      //
                               "0", "LWPOLYLINE", "90", "2000000000", "10", "1", "20", "2",          //
                               "0", "SPLINE", "72", "2000000000", "73", "2000000000", "10", "1",     //
                               "0", "MESH", "92", "2000000000", "93", "2000000000", "90", "3", "94", "1000000000",
                               "0", "HATCH", "92", "2", "93", "2000000000", "10", "0",              //
                               "0", "POLYLINE", "70", "16", "71", "2000000000", "72", "2000000000", "0", "VERTEX",
                               "10", "1", "0", "SEQEND", "0", "ENDSEC", "0", "EOF"});
    QElapsedTimer t;
    t.start();
    tDxf d;
    Nacti(d, s);
    // The vertex and the end mark go into the polyline, which makes five entities. Each is kept
    // with the few items it really has.
    ASSERT_EQ(d.Entities.Count(), 5);
    // No file can hold more items than it has bytes, so its size is a generous upper bound for the
    // arrays.
    EXPECT_LT(static_cast<tDxfLwPolyLine*>(d.Entities.GetItem(0))->Vertices.size(), s.size());
    EXPECT_LT(static_cast<tDxfSpline*>(d.Entities.GetItem(1))->KnotValues.size(), s.size());
    tDxfLimitsWithSum l;
    // Measuring is inside the time limit too: the last polyline announces a mesh of two billion by
    // two billion points, which must not be walked through by its counts.
    d.GetLimits(l);
    EXPECT_LT(t.elapsed(), 5000);
}

TEST(DxfEntities, ArraysHoldTheItemsGivenAndAreFilledUpOnlyAsFarAsTheEntityCouldHold) {
    // The arrays of an entity were made at the counts the file announces,
    // which only the bytes left in the file bound: 4,000 entities of each
    // kind, each a few bytes that announce a billion items, wanted tens of
    // gigabytes. A count a little above the items given still fills the
    // array up to it.
    using tDelky = std::vector<size_t>;
    // Returns the lengths for the first path of a hatch: the vertices of a polyline path, or the
    // number of edges and, if the first edge is a spline, its knots, control points and weights.
    const auto hrany = [](const tDxfEntity* e) {
        const auto& b = *static_cast<const tDxfHatch*>(e)->Boundaries.at(0);
        if (const auto* p = dynamic_cast<const tDxfHatchBoundary_Polyline*>(&b)) return tDelky{p->Vertices.size()};
        const auto& h = static_cast<const tDxfHatchBoundary_Edges&>(b).Edges;
        const auto* sp = h.empty() ? nullptr : dynamic_cast<const tDxfHatchBoundary_EdgeSpline*>(h[0].get());
        return sp ? tDelky{h.size(), sp->KnotValues.size(), sp->ControlPoints.size(), sp->Weights.size()}
                  : tDelky{h.size()};
    };
    const auto lw = [](const tDxfEntity* e) { return tDelky{static_cast<const tDxfLwPolyLine*>(e)->Vertices.size()}; };
    const auto spline = [](const tDxfEntity* e) {
        const auto* s = static_cast<const tDxfSpline*>(e);
        return tDelky{s->KnotValues.size(), s->ControlPoints.size(), s->Weights.size(), s->FitPoints.size()};
    };
    // Group 90 serves both lists of a mesh: after the count in 93 its values go to the faces,
    // after the count in 94 to the edges.
    const auto mesh = [](const tDxfEntity* e) {
        const auto* m = static_cast<const tDxfMesh*>(e);
        return tDelky{m->Vertices.size(), m->FacesData.size(), m->EdgesData.size()};
    };
    struct tPripad {
        std::string entita;
        std::function<tDelky(const tDxfEntity*)> delky;
        tDelky ocekavane;
    };
    const std::string mnoho = "999999999";
    // The cases with mnoho announce a billion items and must keep the one given. Those with counts
    // of 3 or 4 are filled up: the second spline gets 4 knots from one and 3 control points from
    // one. Weights are filled up only if at least one is given, which is why the first spline has
    // none.
    const tPripad pripady[] = {
        {"LWPOLYLINE\n90\n" + mnoho + "\n10\n1\n20\n2\n", lw, {1}},
        {"LWPOLYLINE\n90\n3\n10\n1\n20\n2\n10\n3\n20\n4\n", lw, {3}},
        {"SPLINE\n72\n" + mnoho + "\n73\n" + mnoho + "\n74\n" + mnoho + "\n40\n0\n10\n1\n11\n1\n",
         spline,
         {1, 1, 0, 1}},
        {"SPLINE\n72\n4\n73\n3\n40\n0\n10\n1\n41\n2\n", spline, {4, 3, 3, 0}},
        {"MESH\n92\n" + mnoho + "\n10\n1\n93\n" + mnoho + "\n90\n3\n94\n" + mnoho + "\n90\n0\n", mesh, {1, 1, 1}},
        {"HATCH\n92\n2\n93\n" + mnoho + "\n10\n0\n20\n0\n", hrany, {1}},
        {"HATCH\n92\n2\n93\n3\n10\n0\n20\n0\n10\n1\n20\n0\n", hrany, {3}},
        {"HATCH\n92\n1\n93\n" + mnoho + "\n72\n4\n95\n" + mnoho + "\n96\n" + mnoho + "\n40\n0\n10\n1\n",
         hrany,
         {1, 1, 1, 0}},
    };
    const int n = 4000;
    std::string s = "0\nSECTION\n2\nENTITIES\n";
    for (const tPripad& c : pripady)
        for (int i = 0; i < n; ++i) s += "0\n" + c.entita;
    s += "0\nENDSEC\n0\nEOF\n";
    QElapsedTimer t;
    t.start();
    tDxf d;
    Nacti(d, s);
    ASSERT_EQ(d.Entities.Count(), n * int(std::size(pripady)));
    // The entities lie in the file case after case, so number j of case i is at i * 4000 + j. One
    // from the start and one from the middle of each run are compared.
    for (size_t i = 0; i < std::size(pripady); ++i)
        for (int j : {0, n / 2})
            EXPECT_EQ(pripady[i].delky(d.Entities.GetItem(int(i) * n + j)), pripady[i].ocekavane) << pripady[i].entita;
    const auto* sp = static_cast<const tDxfSpline*>(d.Entities.GetItem(3 * n));
    // The single weight given is 2 and the ones added are 1, the neutral weight of a control
    // point. Zeros would take those points out of the curve.
    EXPECT_EQ(sp->Weights, (tDxfNumberArray{2, 1, 1}));
    EXPECT_LT(t.elapsed(), 5000);
}

TEST(DxfEntities, SplinesOfHighDegreeAreEvaluatedExactlyAndQuicklyAndAbsurdOnesNotAtAll) {
    // Uniform knots 0, 1, 2, ... and control points at x = i + (degree + 1) / 2
    // make a curve whose x is its parameter over its one span, from degree
    // to degree + 1. The basis functions were evaluated recursively, each again
    // for every function above it: degree 30 took hours. A degree of 30,000
    // would still take seconds for each drawing of the curve.
    for (const int stupen : {3, 30, tNurbs::kNejvyssiStupen, tNurbs::kNejvyssiStupen + 1, 30000}) {
        // Degree 3 gives 4 control points at x = 2, 3, 4, 5 and 8 knots from 0 to 7. The curve is
        // defined between knots 3 and 4, and there its x equals the parameter. Any degree can be
        // checked this way without a reference implementation.
        const int bodu = stupen + 1, uzlu = bodu + stupen + 1;
        std::string s = "0\nSECTION\n2\nENTITIES\n0\nSPLINE\n71\n" + std::to_string(stupen) + "\n72\n" +
                        std::to_string(uzlu) + "\n73\n" + std::to_string(bodu) + "\n";
        for (int i = 0; i < uzlu; ++i) s += "40\n" + std::to_string(i) + "\n";
        for (int i = 0; i < bodu; ++i) s += "10\n" + std::to_string(i + (stupen + 1) / 2.0) + "\n20\n1\n";
        s += "0\nENDSEC\n0\nEOF\n";
        tDxf d;
        Nacti(d, s);
        // The clock starts after the loading, so the second allowed is for the evaluation alone.
        QElapsedTimer t;
        t.start();
        const std::vector<tDxfVector> body = static_cast<tDxfSpline*>(d.Entities.GetItem(0))->Evaluate(tDxfMatrix{});
        EXPECT_LT(t.elapsed(), 1000) << stupen;
        // The one span is cut into 20 steps, which makes 21 points, j / 20 apart. Above the
        // highest degree the result is empty, so a caller must be ready for a spline without
        // points.
        ASSERT_EQ(body.size(), stupen <= tNurbs::kNejvyssiStupen ? 21u : 0u) << stupen;
        for (size_t j = 0; j < body.size(); ++j) {
            EXPECT_NEAR(body[j].x, stupen + j / 20.0, 1e-6) << stupen << " " << j;
            // All control points have y = 1, and the basis functions add up to 1, so y must stay 1
            // along the curve. An error in their sum would show here first.
            EXPECT_NEAR(body[j].y, 1, 1e-9) << stupen << " " << j;
        }
    }
}

TEST(DxfEntities, LwPolylineKeepsTheAnnouncedVertices) {
    const std::string s = DxfText({"0", "SECTION", "2", "ENTITIES", "0", "LWPOLYLINE", "90", "3", "10", "0", "20", "0",
                               "10", "1", "20", "0", "10", "2", "20", "0", "10", "3", "20", "0", "0", "ENDSEC", "0",
                               "EOF"});
    tDxf d;
    Nacti(d, s);
    // Four vertices follow the announced three. The count wins and the fourth is dropped.
    EXPECT_EQ(static_cast<tDxfLwPolyLine*>(d.Entities.GetItem(0))->Vertices.size(), 3u);
}

TEST(DxfTexts, DecodingAndFormatting) {
    // Known codes are replaced or taken out, and what only looks like a code stays as written: the
    // G in "\U+00G9" is no hexadecimal digit, and the colour code "\C12;" and the doubled
    // backslash are not touched by this function.
    const std::pair<const char*, const char*> pripady[] = {
        {"25%%d", "25°"},       {"a%%%b", "a%b"},     {"%%uword%%u", "word"}, {"\\U+00E9t\\U+00e9", "été"},
        {"\\U+00G9", "\\U+00G9"}, {"\\A1;x", "x"},      {"\\C12;x", "\\C12;x"}, {"a\\\\b", "a\\\\b"}};
    for (const auto& [vstup, vystup] : pripady)
        EXPECT_EQ(DecodeDxfText(QString::fromUtf8(vstup)), QString::fromUtf8(vystup)) << vstup;
    const tDxfMtextFormat f = ParseMtextFormatting(QStringLiteral("{\\fArial|b1|i0;Word}\\PSecond\\W0.5;^I"));
    EXPECT_EQ(f.Text, QStringLiteral("Word\rSecond        "));
    EXPECT_TRUE(f.MaFont);
    EXPECT_TRUE(f.Bold);
    EXPECT_FALSE(f.Italic);
    EXPECT_EQ(f.WidthFactor, 0.5);
    // A width with a decimal comma is not a number, so the flag stays unset and the factor must
    // not be used.
    EXPECT_FALSE(ParseMtextFormatting(QStringLiteral("\\W0,5;x")).MaSirku);
    tDxf d;
    auto m = std::make_unique<tDxfMtext>(&d.Entities, &d);
    m->Text = QString(600, QLatin1Char('x'));
    d.Entities.Add(std::move(m));
    const QByteArray b = d.SaveToBytes(tDxfVersion::Dxf2007);
    // Of 600 characters two pieces of 250 go to group 3 and the remaining 100 to group 1, which
    // ends the text.
    EXPECT_EQ(b.count("\r\n3\r\n"), 2);
    EXPECT_TRUE(b.contains("\r\n1\r\n" + QByteArray(100, 'x') + "\r\n"));
}

TEST(DxfTexts, ATextOfManyCodesIsDecodedInLinearTime) {
    // 200,000 pairs of codes in one line of 2.2 MB: each code was replaced
    // in place, moving the rest of the text every time.
    const int n = 200000;
    std::string s = "0\nSECTION\n2\nENTITIES\n0\nTEXT\n1\n";
    // The first code of each pair disappears and the second becomes the letter A, so 200,000
    // letters must be left in the end.
    for (int i = 0; i < n; ++i) s += "\\A1;\\U+0041";
    s += "\n0\nENDSEC\n0\nEOF\n";
    QElapsedTimer t;
    t.start();
    tDxf d;
    Nacti(d, s);
    ASSERT_EQ(d.Entities.Count(), 1);
    EXPECT_EQ(static_cast<tDxfText*>(d.Entities.GetItem(0))->Text, QString(n, QLatin1Char('A')));
    EXPECT_LT(t.elapsed(), 5000);
}

TEST(DxfTexts, AParagraphTextIsExportedInPiecesThatKeepEveryCharacterWhole) {
    // Pieces of 250 characters: one cut between the two halves of a
    // character outside the basic plane wrote each half as a character of
    // its own, which the encoding cannot hold.
    QString text(1000, QLatin1Char('x'));
    // The character takes two units in a QString, here at 249 and 250, exactly across the first
    // cut at 250. It replaces two letters, so the length stays 1,000.
    text.replace(249, 2, QString::fromUtf8("\xF0\x9F\x8C\xB3"));
    text.replace(text.size() - 300, 2, QString::fromUtf8("\xF0\x9F\x8C\xB3"));
    tDxf d;
    d.Header.SetDxfVersion(tDxfVersion::Dxf2007);
    auto m = std::make_unique<tDxfMtext>(&d.Entities, &d);
    m->Text = text;
    d.Entities.Add(std::move(m));
    const QByteArray b = d.SaveToBytes(tDxfVersion::Dxf2007);
    // The first piece ends one unit early, with 249 letters, and the next one starts with the
    // character in its four bytes.
    EXPECT_TRUE(b.contains("\r\n3\r\n" + QByteArray(249, 'x') + "\r\n3\r\n\xF0\x9F\x8C\xB3"));
    tDxf zpet;
    Nacti(zpet, b.toStdString());
    ASSERT_EQ(zpet.Entities.Count(), 1);
    EXPECT_EQ(static_cast<tDxfMtext*>(zpet.Entities.GetItem(0))->Text, text);
}

TEST(DxfHatch, PathsPatternLinesAndOutlines) {
    const std::string s = DxfText({"0", "SECTION", "2", "ENTITIES", "0", "HATCH", "2", "X", "70", "0", "91", "1", "92", "2",
                               "72", "1", "73", "1", "93", "2", "10", "0", "20", "0", "42", "1", "10", "2", "20", "0",
                               "97", "0", "75", "0", "78", "1", "53", "0", "43", "0", "44", "0", "45", "0", "46",
                               "-0.5", "79", "0", "0", "ENDSEC", "0", "EOF"});
    tDxf d;
    Nacti(d, s);
    auto* h = static_cast<tDxfHatch*>(d.Entities.GetItem(0));
    ASSERT_EQ(h->Boundaries.size(), 1u);
    ASSERT_EQ(h->Patterns.Count(), 1);
    EXPECT_EQ(h->Patterns.GetItem(0)->DeltaX, 0);
    // The file gives the distance of the lines as -0.5. Parallel lines repeat to both sides, so
    // the sign makes no difference here, and the positive distance is kept.
    EXPECT_EQ(h->Patterns.GetItem(0)->DeltaY, 0.5);
    auto* p = static_cast<tDxfHatchBoundary_Polyline*>(h->Boundaries[0].get());
    ASSERT_EQ(p->Vertices.size(), 2u);
    // An open path leaves out the edge from the last vertex back to the first, so the points
    // counted below are those of the one arc.
    p->IsClosed = false;
    tmglDynAxyz_D b;
    p->ZobrazDynAxyz(b);
    // A bulge of 1 is a half circle, run anticlockwise from (0, 0) to (2, 0), so it passes below
    // the line between them. In 20 steps it has 21 points, and the middle one, index 10, is (1,
    // -1).
    ASSERT_EQ(b.PocetBodu(), 21);
    EXPECT_NEAR(b.Body()[10].X, 1, 1e-9);
    EXPECT_NEAR(b.Body()[10].Y, -1, 1e-9);
    tDxfHatchBoundary_EdgeArc a;
    a.Center = {0, 0}, a.Radius = 1, a.StartAngle = 0, a.EndAngle = 90, a.CounterClockwise = true;
    tmglDynAxyz_D ob;
    a.ZobrazDynAxyz(ob);
    ASSERT_EQ(ob.PocetBodu(), 41);
    EXPECT_NEAR(ob.Body()[40].Y, 1, 1e-9);
    a.CounterClockwise = false;
    // The buffer is emptied so that index 40 is the end of the second arc and not of the first.
    ob.Vymaz();
    a.ZobrazDynAxyz(ob);
    // For a clockwise edge the angles are measured the other way round, so 90 degrees ends at (0,
    // -1) instead of (0, 1).
    EXPECT_NEAR(ob.Body()[40].Y, -1, 1e-9);
}

TEST(DxfHatch, PatternsOfEveryHatchAsPatternText) {
    // a pattern at half scale with two lines, a solid fill, and a pattern without a scale of its own
    const std::string s = DxfText(
        {"0",  "SECTION", "2",  "ENTITIES", "0",  "HATCH", "2",  "MRIZ",   "70", "0",    "41", "0.5",   "53", "0",
         "43", "1",       "44", "2",        "45", "0",     "46", "1",      "49", "0.5",  "49", "-0.25", "53", "90",
         "43", "1.5",     "44", "2",        "45", "-1",    "46", "0",      "0",  "LINE", "11", "1",     "0",  "HATCH",
         "2",  "SOLID",   "70", "1",        "0",  "HATCH", "2",  "X",      "70", "0",    "53", "0",     "43", "0",
         "44", "0",       "45", "0",        "46", "2",     "0",  "ENDSEC", "0",  "EOF"});
    tDxf d;
    Nacti(d, s);
    QStringList text;
    d.ExportAllHatches(text);
    // The pattern's lines are divided by the scale 0.5 and moved so that the first starts at (0,
    // 0): the offset 1 becomes 2, the dashes 0.5 and -0.25 become 1 and -0.5. The second line
    // starts 0.5 to the right, which gives 1, and its offset (-1, 0) is turned into the line's own
    // direction: 0 along it and 2 across. A solid fill has a heading without lines, and a hatch
    // without a scale is taken as it is.
    EXPECT_EQ(text, (QStringList{"*MRIZ,MRIZ", "0, 0, 0, 0, 2, 1, -0.5", "90, 1, 0, 0, 2", "", "*SOLID,SOLID", "",
                                 "*X,X", "0, 0, 0, 0, 2", ""}));
}
