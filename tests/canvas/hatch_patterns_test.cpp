// Hatch patterns: a definition line scales origin, offset and dashes by the
// factor but never the angle, flips a negative offset, turns dots-only into
// dot + unit gap; headers give upper-case names and the raw comment; ";" starts
// a remark; a bad line drops only its pattern, the ones before stay, the list
// is sorted and found by name without regard to case; a corrupt file is
// reported once and skipped; writing gives the numbers back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "canvas/hatch_patterns.h"
#include "core/number_format.h"
#include "support/fake_user_interaction.h"

namespace {

// One definition line, the factor it is read with and the result expected. The expected numbers
// are already scaled, so they compare directly with the fields after reading.
struct tRadek {
    const char* text;
    double nasobit;
    double uhel, ox, oy, dx, dy;
    std::vector<double> carky;
};

// Splits at line feeds only and keeps empty strings, so blank lines reach the reader as they would
// from a file.
QStringList Lines(const char* text) { return QString::fromUtf8(text).split(u'\n'); }

}  // namespace

TEST(HatchLine, DefinitionLines) {
    // In the second row the offset (0.5, -0.25) becomes (-0.5, 0.25): both signs turn, which
    // leaves the same family of parallel lines. In the fourth row the factor 0.01 scales the
    // offset to 0.01, but the gap added after a dot stays 1. The last row doubles everything but
    // the angle.
    const tRadek cases[] = {
        {"45, 0, 0, 0, 0.125", 0.1, 45, 0, 0, 0, 0.0125, {}},
        {"0, 0, 0, 0.5, -0.25, 0.2, -0.1", 1, 0, 0, 0, -0.5, 0.25, {0.2, -0.1}},
        {"90, 0, 0, 0, 1, 0", 1, 90, 0, 0, 0, 1, {0, -1}},
        {"90, 0, 0, 0, 1, 0", 0.01, 90, 0, 0, 0, 0.01, {0, -1}},
        {"0,0,0,0,1,", 1, 0, 0, 0, 0, 1, {0, -1}},       // trailing comma: one dot
        {"30, 1 0, , 2,3", 0, 30, 10, 0, 2, 3, {}},       // factor 0 counts as 1, blanks go
        {"  12.5  ", 2, 12.5, 0, 0, 0, 0, {}},            // missing fields stay 0
        {"0, 1, 2, 3, 4, 5, -5", 2, 0, 2, 4, 6, 8, {10, -10}},
    };
    for (const tRadek& c : cases) {
        SCOPED_TRACE(c.text);
        tSrafovaniJednaCara cara;
        cara.NactiDefinici(QString::fromUtf8(c.text), c.nasobit);
        EXPECT_DOUBLE_EQ(cara.UhelStupnu, c.uhel);
        EXPECT_DOUBLE_EQ(cara.OriginX, c.ox);
        EXPECT_DOUBLE_EQ(cara.OriginY, c.oy);
        EXPECT_DOUBLE_EQ(cara.DeltaX, c.dx);
        EXPECT_DOUBLE_EQ(cara.DeltaY, c.dy);
        // Must stop the test on a mismatch, because the loop below indexes both lists with one
        // counter.
        ASSERT_EQ(cara.Carky().size(), c.carky.size());
        double soucet = 0;
        for (size_t i = 0; i < c.carky.size(); ++i) {
            EXPECT_DOUBLE_EQ(cara.Carky()[i], c.carky[i]);
            // Gaps are stored as negative numbers but count with their absolute length: {10, -10}
            // gives 20, and a dot with its gap {0, -1} gives 1.
            soucet += std::fabs(c.carky[i]);
        }
        EXPECT_DOUBLE_EQ(cara.DelkaCarek(), soucet);
    }
}

TEST(HatchLine, FieldThatIsNotANumberThrows) {
    // A number followed by a letter is refused as a whole, not read up to the letter. The
    // semicolon fails here too: remarks are accepted when a whole pattern is read, not by the
    // reader of a single line.
    for (const char* text : {"0, 0, x, 0, 1", "0, 0, 0, 0, 1, 0.5, -0.5a", "45;0"}) {
        tSrafovaniJednaCara cara;
        EXPECT_THROW(cara.NactiDefinici(QString::fromLatin1(text), 1), tConversionError) << text;
    }
}

TEST(HatchLine, WritingShiftsAndScales) {
    tSrafovaniJednaCara cara;
    cara.UhelStupnu = 30;
    cara.OriginX = 2;
    cara.OriginY = 3;
    cara.DeltaY = 0.5;
    cara.PridejCarku(0.25);
    cara.PridejCarku(-0.25);
    QString text;
    // Origin (2, 3) shifted by (-2, -3) becomes (0, 0); the factor 2 turns the offset 0.5 into 1
    // and the dashes 0.25 into 0.5. The angle stays 30.
    cara.ZapisDefinici(text, 2, -2, -3);
    EXPECT_EQ(text, "30, 0, 0, 0, 1, 0.5, -0.5");
    // A factor of 0 writes the numbers unscaled, as in reading. The string is replaced, not
    // appended to, so the earlier result is gone.
    cara.ZapisDefinici(text, 0, 0, 0);
    EXPECT_EQ(text, "30, 2, 3, 0, 0.5, 0.25, -0.25");
    tSrafovaniJednaCara zpet;
    zpet.NactiDefinici(text, 1);
    EXPECT_EQ(zpet.Carky(), cara.Carky());
    EXPECT_DOUBLE_EQ(zpet.OriginY, 3);
}

TEST(HatchPattern, HeadersAndRemarks) {
    tSrafovaniKompletni p;
    p.NactiDefinici(Lines("*sikme31, lité železo\n"
                          "90, 0,0, 0,1 ; remark after the numbers\n"
                          "; a remark line\n"
                          "\n"
                          "45, 0,0, 0,0.125"),
                    3, 1);
    EXPECT_EQ(p.Jmeno(), "SIKME31");
    // The comment starts right after the comma and is not trimmed, hence the leading space.
    EXPECT_EQ(p.Komentar(), " lité železo");
    EXPECT_EQ(p.IdKategorie(), 3);
    ASSERT_EQ(p.Count(), 2);
    EXPECT_EQ(p.GetItem(0)->UhelStupnu, 45);  // sorted by angle
    EXPECT_EQ(p.GetItem(1)->UhelStupnu, 90);

    tSrafovaniKompletni bezCarky;
    bezCarky.NactiDefinici(Lines("*dlazba\n0,0,0,0,1"), 0, 1);
    EXPECT_EQ(bezCarky.Jmeno(), "DLAZBA");
    EXPECT_EQ(bezCarky.Komentar(), "");

    tSrafovaniKompletni jenHlavicka;
    // A header with no line after it leaves the pattern empty, name included. That differs from
    // lines without a header, which are loaded under the name "?".
    jenHlavicka.NactiDefinici(Lines("*SAMA,jen hlavička"), 0, 1);
    EXPECT_EQ(jenHlavicka.Jmeno(), "");
    EXPECT_EQ(jenHlavicka.Count(), 0);

    tSrafovaniKompletni bezHlavicky;
    bezHlavicky.NactiDefinici(Lines("0,0,0,0,1\n90,0,0,0,1"), 0, 1);
    EXPECT_EQ(bezHlavicky.Jmeno(), "?");
    EXPECT_EQ(bezHlavicky.Count(), 2);
}

TEST(HatchPattern, WriteAndReadBack) {
    tSrafovaniKompletni p;
    p.NactiDefinici(Lines("*Mriz,čtvercová mříž\n0, 0,0, 0,0.5, 0.25,-0.25\n90, 0.1,0, 0,0.5"), 0, 1);
    QStringList text;
    p.ZapisDefinici(text, 1);
    // The first writing already differs from the input in letter case and spacing, so the round
    // trip below compares two written texts, not the source.
    EXPECT_EQ(text, QStringList({"*MRIZ,čtvercová mříž", "0, 0, 0, 0, 0.5, 0.25, -0.25",
                                 "90, 0.1, 0, 0, 0.5"}));
    tSrafovaniKompletni zpet;
    zpet.NactiDefinici(text, 0, 1);
    QStringList znovu;
    zpet.ZapisDefinici(znovu, 1);
    EXPECT_EQ(znovu, text);
}

TEST(HatchLineList, WritesRelativeToTheFirstFamily) {
    tSrafovaniSeznamCar seznam;
    QStringList text;
    seznam.ZapisDefinici(text, 1);
    EXPECT_TRUE(text.isEmpty());
    for (const char* radek : {"0, 10, 20, 0, 1", "90, 11, 25, 0, 2"}) {
        auto c = std::make_unique<tSrafovaniJednaCara>();
        c->NactiDefinici(QString::fromLatin1(radek), 1);
        seznam.Pridej(std::move(c));
    }
    // The first origin (10, 20) is subtracted before scaling: the second family gets (11 - 10) *
    // 0.5 = 0.5 and (25 - 20) * 0.5 = 2.5. Scaling first would give -4.5 and -7.5.
    seznam.ZapisDefinici(text, 0.5);
    EXPECT_EQ(text, QStringList({"0, 0, 0, 0, 0.5", "90, 0.5, 2.5, 0, 1"}));
}

TEST(HatchList, BadLineDropsItsPatternOnly) {
    tSrafovaniSeznam s;
    // Text ahead of the first header is passed over without an error. A star counts as a header
    // only in the first column, so the indented one is read as numbers and throws. Reading ends
    // there: Alfa is dropped and beta is not reached, while zeta and its category are kept.
    const QStringList text = Lines("text before the first header\n"
                                   "*zeta\n0,0,0,0,1\n"
                                   "*Alfa,first\n45,0,0,0,1\n"
                                   "  *indented, so an ordinary line of Alfa\n"
                                   "*beta\n0,0,0,0,1");
    EXPECT_THROW(s.NactiDefinice(text, "Cihly", 1, false), tConversionError);
    ASSERT_EQ(s.Count(), 1);
    EXPECT_EQ(s.GetItem(0)->Jmeno(), "ZETA");
    EXPECT_EQ(s.DejKategorii(s.GetItem(0)->IdKategorie()), "Cihly");
}

TEST(HatchList, CategoriesAndLookups) {
    tSrafovaniSeznam s;
    const QStringList a = Lines("*Zeta\n0,0,0,0,1\n*alfa\n0,0,0,0,1\n*Čtverce\n0,0,0,0,1\n*Beta\n0,0,0,0,1");
    s.NactiDefinice(a, "Cihly", 1, false);
    s.NactiDefinice(Lines("*gama\n0,0,0,0,1"), "Kámen", 1, true);
    // Category names match without regard to case, so delta joins category 0 instead of opening a
    // third one.
    s.NactiDefinice(Lines("*delta\n0,0,0,0,1"), "CIHLY", 1, false);
    s.NactiDefinice(Lines("no header at all"), "Prázdná", 1, false);
    EXPECT_EQ(s.DejPocetKategorii(), 2);  // a text without patterns adds no category
    EXPECT_EQ(s.DejIdKategorie("cihly"), 0);
    EXPECT_EQ(s.DejIdKategorie("KÁMEN"), 1);
    EXPECT_EQ(s.DejIdKategorie("Prázdná"), -1);
    EXPECT_EQ(s.DejKategorii(2), "?");
    EXPECT_EQ(s.DejKategorii(-1), "?");
    // The last argument was true only for "Kámen", which makes its index 1 the default.
    EXPECT_EQ(s.IdVychoziKategorie(), 1);

    QStringList jmena;
    for (int i = 0; i < s.Count(); ++i) jmena << s.GetItem(i)->Jmeno();
    // Č sorts between B and D, as in the Czech alphabet; plain code point order would put it after
    // Z.
    EXPECT_EQ(jmena, QStringList({"ALFA", "BETA", "ČTVERCE", "DELTA", "GAMA", "ZETA"}));
    for (int i = 0; i < s.Count(); ++i) EXPECT_EQ(s.NajdiIndexPodleJmena(jmena[i].toLower()), i);
    EXPECT_EQ(s.NajdiPodleJmena("delta")->IdKategorie(), 0);
    EXPECT_EQ(s.NajdiPodleJmena("gama")->IdKategorie(), 1);
    EXPECT_EQ(s.NajdiPodleJmena("epsilon"), nullptr);

    // Duplicates are added, not merged: 6 + 4 = 10. The lookup may return either ZETA, so only the
    // name is checked.
    s.NactiDefinice(a, "Cihly", 1, false);  // the same text again: duplicate names
    EXPECT_EQ(s.Count(), 10);
    EXPECT_EQ(s.NajdiPodleJmena("Zeta")->Jmeno(), "ZETA");
}

// Gives each test its own temporary folder with a "Srafy" subfolder and a warning list that starts
// empty, so the warning counts below are exact.
class HatchFiles : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fDir.isValid());
        QDir(fDir.path()).mkpath("Srafy");
        FakeUser().Reset();
    }
    // Opened without text mode, so line ends and byte-order marks reach the disk exactly as given.
    void Write(const QString& name, const QByteArray& bytes) {
        QFile f(fDir.path() + "/Srafy/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The trailing slash is needed: the loader appends "Srafy/" and the file name to this path, as
    // the expected warning shows.
    QString Folder() const { return fDir.path() + "/"; }
    QTemporaryDir fDir;
};

TEST_F(HatchFiles, MissingCorruptAndEncodedFiles) {
    tSrafovaniSeznam s;
    // A missing file is passed over silently; only a file that exists but cannot be read as
    // patterns gives a warning.
    s.NactiDefiniceZeSouboru(Folder(), "chybi.pat", "Cihly", 1, false);
    EXPECT_EQ(s.Count(), 0);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());

    // The field "1e999x" breaks DRUHY, so TRETI is not loaded although it is valid.
    Write("vadny.pat", "*PRVNI\r\n0,0,0,0,1\r\n*DRUHY\r\n0,0,0,0,1,1e999x\r\n*TRETI\r\n0,0,0,0,1\r\n");
    s.NactiDefiniceZeSouboru(Folder(), "vadny.pat", "Cihly", 1, false);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(
        "Při načítání šraf ze souboru " + Folder() + "Srafy/vadny.pat došlo k chybě: "));
    ASSERT_EQ(s.Count(), 1);
    EXPECT_EQ(s.GetItem(0)->Jmeno(), "PRVNI");

    // Without a byte-order mark the text is Windows-1250, with one UTF-8.
    Write("cp1250.pat", "*\xC8TVERCE,\x9Akrt\n0,0,0,0,1\n");
    // The literals are split because a hex escape swallows every hex digit after it: without the
    // break, the "AC" of "ACHY" would join \xA0.
    Write("utf8.pat", "\xEF\xBB\xBF*\xC5\xA0" "ACHY,\xC5\xA1" "achovnice\n0,0,0,0,1\n90,0,0,0,1\n");
    s.NactiDefiniceZeSouboru(Folder(), "cp1250.pat", "Kámen", 0.5, false);
    s.NactiDefiniceZeSouboru(Folder(), "utf8.pat", "Kámen", 0.5, false);
    EXPECT_EQ(FakeUser().fWarnings.size(), 1);
    ASSERT_NE(s.NajdiPodleJmena("čtverce"), nullptr);
    EXPECT_EQ(s.NajdiPodleJmena("ČTVERCE")->Komentar(), "škrt");
    ASSERT_NE(s.NajdiPodleJmena("ŠACHY"), nullptr);
    EXPECT_EQ(s.NajdiPodleJmena("šachy")->Count(), 2);
    // The offset 1 from the file was halved by the factor 0.5; item 0 is the family at angle 0.
    EXPECT_DOUBLE_EQ(s.NajdiPodleJmena("šachy")->GetItem(0)->DeltaY, 0.5);

    // Binary junk is reported, never a crash.
    QByteArray junk(4096, '\0');
    // A fixed formula instead of random bytes keeps every run the same.
    for (int i = 0; i < junk.size(); ++i) junk[i] = char((i * 131) ^ (i >> 3));
    // Without a star at the start the first bytes would count as text before a header and be
    // skipped.
    junk[0] = '*';
    Write("junk.pat", junk);
    s.NactiDefiniceZeSouboru(Folder(), "junk.pat", "Kámen", 1, false);
    EXPECT_EQ(FakeUser().fWarnings.size(), 2);
}
