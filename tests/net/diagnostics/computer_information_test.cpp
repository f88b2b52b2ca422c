// The diagnostics report: the facts of a computer as XML elements in the
// format's order (integers in decimal, Booleans "True"/"False", one element
// per screen and per shading-language version with its index), read back
// into the same facts; the reader's rules (a report of version -1 changes
// nothing, screens are read by index up to their count, a missing text
// element empties the text, control bytes do not stop it); the facts this
// computer gives; and the 2D test, whose frames move the graph one pixel on.
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "core/random_generator.h"
#include "core/stream.h"
#include "net/diagnostics/computer_information.h"

namespace {

// Facts for the tests that need no real computer. The two screens differ in every field, so a
// mix-up of indexes shows, and both memory sizes are beyond 32 bits, so a reader or writer that
// narrows them fails. Tests that need another state change the returned copy before they pass it
// to Podvrhni.
tInformaceOPocitaci::tPodvrh DvaMonitory() {
    tInformaceOPocitaci::tPodvrh p;
    p.CpuArchitektura = 9;
    p.CpuUroven = 6;
    p.CpuRevize = 40461;
    p.CpuSse = 0x1FF;
    p.CpuPocet = 8;
    p.CpuJmeno = QString::fromUtf8("Zkušební procesor @ 3.6GHz");
    p.CpuIdentifikator = "Intel64 Family 6 Model 158 Stepping 13";
    p.PametFyzickaCelkem = 17071980544;
    p.PametVirtualniCelkem = 140737488351232;
    p.Monitory = {{true, 96, 1920, 1080}, {false, 144, 2560, 1440}};
    p.WindowsPlatform = kPlatformaLinux;
    p.WindowsMajorVersion = 6;
    p.WindowsMinorVersion = 1;
    p.WindowsBuildNumber = 0;
    p.WindowsIs64bit = true;
    p.WindowsJmeno = "Debian GNU/Linux 12 (bookworm)";
    p.OpenGlVersion = "4.5 (Compatibility Profile) Mesa 22.3.6";
    p.OpenGlVendor = "Mesa";
    p.OpenGlRenderer = "llvmpipe (LLVM 15.0.6, 256 bits)";
    p.OpenGlShadingLanguageVersion = "4.50";
    p.OpenGlMajorVersion = 4;
    p.OpenGlMinorVersion = 5;
    p.OpenGlShadingLanguageVersions = {"450 core", "100"};
    p.PainterPodporovano = true;
    p.PainterVerze = "Qt 6.4.2 raster";
    return p;
}

// Writes the report into a memory stream and returns its bytes, so a test can parse them, edit
// them or feed them to another object through Nacti.
QByteArray Zprava(const tInformaceOPocitaci& i) {
    tMemoryStream s;
    i.DejHodnotyXml(&s);
    return s.Data();
}

/// Every element of the document with text content as "path=text", in document order.
void Zplosti(pugi::xml_node n, const QString& aCesta, QStringList& aVystup) {
    // Walks the siblings depth first, which keeps the document order that the order test compares.
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        const QString cesta = aCesta + "/" + QString::fromUtf8(c.name());
        // The first child alone decides: an element there makes this a group to descend into,
        // anything else makes it a leaf. An element with no child at all is also a leaf and comes
        // out as "path=", which is how an empty text can be told from a missing element.
        if (c.first_child() && c.first_child().type() == pugi::node_element)
            Zplosti(c, cesta, aVystup);
        else
            aVystup << cesta + "=" + QString::fromUtf8(c.text().get());
    }
}

// The paths begin with "/" because the walk starts from an empty path. A parse failure is only
// recorded by EXPECT_TRUE and the walk goes on over whatever was parsed, so the list comparison in
// the caller may fail as well.
QStringList Prvky(const QByteArray& aXml) {
    pugi::xml_document d;
    EXPECT_TRUE(d.load_buffer(aXml.constData(), size_t(aXml.size())));
    QStringList v;
    Zplosti(d, {}, v);
    return v;
}

// Reads into the object as it stands, without resetting it first. The tests rely on this to see
// which earlier facts a read replaces and which it leaves alone.
void Nacti(tInformaceOPocitaci& i, const QByteArray& aXml) {
    tMemoryStream s(aXml);
    i.NactiHodnotyZXml(&s);
}

TEST(ZpravaOPocitaci, TheElementsComeInTheFormatsOrder) {
    tInformaceOPocitaci i;
    i.Podvrhni(DvaMonitory());
    i.NastavProdukt("6.28");
    const QByteArray xml = Zprava(i);
    // The declaration is checked on the raw bytes because pugixml drops it from the tree by
    // default, and the flattening skips everything but elements anyway.
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << xml.left(60).toStdString();
    const QStringList ocekavane = {
        "/Export/Verze=1",
        "/Export/Cpu/CpuArchitektura=9",
        "/Export/Cpu/CpuArchitekturaText=x64",
        "/Export/Cpu/CpuUroven=6",
        "/Export/Cpu/CpuRevize=40461",
        "/Export/Cpu/CpuSse=511",
        "/Export/Cpu/CpuPocet=8",
        QString::fromUtf8("/Export/Cpu/CpuJmeno=Zkušební procesor @ 3.6GHz"),
        "/Export/Cpu/CpuIdentifikator=Intel64 Family 6 Model 158 Stepping 13",
        "/Export/Pamet/PametFyzickaCelkem=17071980544",
        "/Export/Pamet/PametVirtualniCelkem=140737488351232",
        "/Export/Monitor/Pocet=2",
        "/Export/Monitor/Monitor0/Primarni=True",
        "/Export/Monitor/Monitor0/Ppi=96",
        "/Export/Monitor/Monitor0/Sirka=1920",
        "/Export/Monitor/Monitor0/Vyska=1080",
        "/Export/Monitor/Monitor1/Primarni=False",
        "/Export/Monitor/Monitor1/Ppi=144",
        "/Export/Monitor/Monitor1/Sirka=2560",
        "/Export/Monitor/Monitor1/Vyska=1440",
        "/Export/Windows/WindowsPlatform=10",
        "/Export/Windows/WindowsMajorVersion=6",
        "/Export/Windows/WindowsMinorVersion=1",
        "/Export/Windows/WindowsBuildNumber=0",
        "/Export/Windows/WindowsIs64bit=True",
        "/Export/Windows/WindowsJmeno=Debian GNU/Linux 12 (bookworm)",
        "/Export/OpenGl/OpenGlVersion=4.5 (Compatibility Profile) Mesa 22.3.6",
        "/Export/OpenGl/OpenGlVendor=Mesa",
        "/Export/OpenGl/OpenGlRenderer=llvmpipe (LLVM 15.0.6, 256 bits)",
        "/Export/OpenGl/OpenGlShadingLanguageVersion=4.50",
        "/Export/OpenGl/OpenGlMajorVersion=4",
        "/Export/OpenGl/OpenGlMinorVersion=5",
        "/Export/OpenGl/OpenGlShadingLanguageVersions/Pocet=2",
        "/Export/OpenGl/OpenGlShadingLanguageVersions/OpenGlShadingLanguageVersions0=450 core",
        "/Export/OpenGl/OpenGlShadingLanguageVersions/OpenGlShadingLanguageVersions1=100",
        "/Export/Direct2D/Direct2DPodporovano=True",
        "/Export/Direct2D/DirectXVerze=Qt 6.4.2 raster",
        "/Export/Direct2D/Direct2DDeviceContext=False",
        "/Export/Produkt/ProduktVerze=6.28",
        QString("/Export/Produkt/ProduktBits=") + (sizeof(void*) == 8 ? "64" : "32"),
    };
    // Comparing whole lists catches a wrong order, a missing element and an extra one alike. The
    // numbers are expected in decimal, so the CpuSse value 0x1FF must come out as 511.
    EXPECT_EQ(Prvky(xml), ocekavane);
}

TEST(ZpravaOPocitaci, WithoutOpenGlAndTwoDimensionalDrawingTheGroupsSaySo) {
    tInformaceOPocitaci::tPodvrh p = DvaMonitory();
    // With no versions the group must still carry its count, as Pocet=0.
    p.OpenGlShadingLanguageVersions.clear();
    p.PainterPodporovano = false;
    p.PainterVerze.clear();
    tInformaceOPocitaci i;
    i.Podvrhni(p);
    // QStringList::contains matches whole entries, so the last check below, ending in "=", holds
    // only if DirectXVerze is written and its text is empty.
    const QStringList v = Prvky(Zprava(i));
    EXPECT_TRUE(v.contains("/Export/OpenGl/OpenGlShadingLanguageVersions/Pocet=0"));
    EXPECT_TRUE(v.contains("/Export/Direct2D/Direct2DPodporovano=False"));
    EXPECT_TRUE(v.contains("/Export/Direct2D/DirectXVerze="));
}

TEST(ZpravaOPocitaci, AReportReadsBackIntoTheSameFacts) {
    tInformaceOPocitaci a;
    a.Podvrhni(DvaMonitory());
    a.NastavProdukt("6.28");
    // This object starts without any facts, so the values checked below can only have come through
    // the XML.
    tInformaceOPocitaci b;
    Nacti(b, Zprava(a));
    EXPECT_EQ(b.CpuArchitektura(), 9);
    EXPECT_EQ(b.CpuArchitekturaText(), "x64");
    EXPECT_EQ(b.CpuRevize(), 40461);
    EXPECT_EQ(b.CpuSse(), 0x1FFu);
    EXPECT_EQ(b.CpuJmeno(), a.CpuJmeno());
    EXPECT_EQ(b.PametVirtualniCelkem(), a.PametVirtualniCelkem());
    EXPECT_EQ(b.Monitory(), a.Monitory());
    EXPECT_EQ(b.WindowsJmeno(), a.WindowsJmeno());
    EXPECT_TRUE(b.WindowsIs64bit());
    EXPECT_EQ(b.OpenGlRenderer(), a.OpenGlRenderer());
    EXPECT_EQ(b.OpenGlMinorVersion(), 5);
    EXPECT_TRUE(b.OpenGlShadingLanguageVersions().isEmpty());  // the list is not read
    EXPECT_TRUE(b.PainterPodporovano());
    EXPECT_EQ(b.ProduktVerze(), "6.28");
    // written again, the report is the same byte for byte except the unread list and device text
    tInformaceOPocitaci c;
    // The same facts are put in first because the read does not fill the shading-language list;
    // without them the second report would announce 0 versions instead of 2 and the bytes would
    // differ.
    c.Podvrhni(DvaMonitory());
    c.NastavProdukt("6.28");
    Nacti(c, Zprava(a));
    EXPECT_EQ(Zprava(c), Zprava(a));
}

TEST(ZpravaOPocitaci, TheReadersRules) {
    // Built once and kept constant; the block that alters the report works on its own copy.
    const QByteArray zakladni = [] {
        tInformaceOPocitaci a;
        a.Podvrhni(DvaMonitory());
        return Zprava(a);
    }();
    {
        // version -1: nothing changes
        QByteArray x = zakladni;
        // The replacement needs these exact bytes. If the writer ever put white space inside the
        // element, nothing would be replaced, the report would be read as version 1 and the checks
        // below would fail.
        x.replace("<Verze>1</Verze>", "<Verze>-1</Verze>");
        tInformaceOPocitaci i;
        Nacti(i, x);
        EXPECT_EQ(i.CpuPocet(), 0u);
        EXPECT_TRUE(i.Monitory().empty());
    }
    {
        // five announced, the indexes 0 and 3 present: two screens
        const QByteArray x = "<Export><Verze>1</Verze><Monitor><Pocet>5</Pocet>"
                             "<Monitor0><Sirka>800</Sirka></Monitor0><Monitor3><Primarni>True</Primarni></Monitor3>"
                             "</Monitor></Export>";
        tInformaceOPocitaci i;
        Nacti(i, x);
        // The list is packed: Monitor3 lands at position 1, not 3. The size is asserted first
        // because the next lines index into it.
        ASSERT_EQ(i.Monitory().size(), 2u);
        // What a screen element leaves out gets a default: not primary, 96 for Ppi and 0 for the
        // sizes.
        EXPECT_EQ(i.Monitory()[0], (tMonitorData{false, 96, 800, 0}));
        EXPECT_EQ(i.Monitory()[1], (tMonitorData{true, 96, 0, 0}));
    }
    {
        // a missing text element empties the text, a missing number stays
        tInformaceOPocitaci i;
        i.Podvrhni(DvaMonitory());
        // There is no Verze here and the groups are still read, so only an explicit -1 stops the
        // reader. CpuPocet is present but not a number and keeps its 8, just as the absent
        // WindowsMajorVersion keeps its 6. Texts are emptied only within a group that is present.
        Nacti(i, "<Export><Cpu><CpuPocet>x</CpuPocet></Cpu><Windows/></Export>");
        EXPECT_TRUE(i.CpuJmeno().isEmpty());
        EXPECT_EQ(i.CpuPocet(), 8u);
        EXPECT_TRUE(i.WindowsJmeno().isEmpty());
        EXPECT_EQ(i.WindowsMajorVersion(), 6u);
        EXPECT_EQ(i.OpenGlRenderer(), "llvmpipe (LLVM 15.0.6, 256 bits)");  // no OpenGl group: unchanged
    }
    {
        // control bytes are blanked; a huge count is bounded
        tInformaceOPocitaci i;
        // The hex escape ends at "<", which is no hex digit, so exactly one control byte stands
        // before Verze. The count announces screens but no Monitor element follows, so the list
        // must stay empty.
        Nacti(i, QByteArray("<Export>\x01<Verze>1</Verze><Monitor><Pocet>999999999</Pocet></Monitor></Export>"));
        EXPECT_TRUE(i.Monitory().empty());
    }
    {
        tInformaceOPocitaci i;
        tMemoryStream s(QByteArray("<Export><Cpu>"));
        EXPECT_THROW(i.NactiHodnotyZXml(&s), std::exception);  // broken XML reaches the caller
        // No assertion is needed for the two null calls: an exception leaving the test body would
        // fail the test.
        i.NactiHodnotyZXml(nullptr);                            // no stream: nothing
        i.DejHodnotyXml(nullptr);
    }
}

TEST(ZpravaOPocitaci, ArchitectureNames) {
    struct tPripad {
        uint16_t Kod;
        const char* Text;
        bool Bitu64;
    };
    // The name does not decide the width: code 10 is called IA32 and still counts as 64-bit. Code
    // 12 stands for the unlisted ones, which give an empty text and false.
    for (const tPripad& p : {tPripad{0, "Intel", false}, tPripad{5, "ARM", false}, tPripad{6, "IA64", true},
                             tPripad{7, "Alpha 64", true}, tPripad{9, "x64", true}, tPripad{10, "IA32", true},
                             tPripad{12, "", false}}) {
        EXPECT_EQ(CpuArchitekturaText(p.Kod), QString::fromLatin1(p.Text)) << p.Kod;
        EXPECT_EQ(CpuArchitektura64bit(p.Kod), p.Bitu64) << p.Kod;
    }
}

TEST(ZpravaOPocitaci, ThisComputersFacts) {
    tInformaceOPocitaci i;
    // Reads the real machine, so the checks are mostly lower bounds: more than 64 MiB of physical
    // memory and more than 1 GiB of virtual. The platform is compared exactly, so this test passes
    // only on Linux.
    i.ZjistiInformace();
    EXPECT_GE(i.CpuPocet(), 1u);
    EXPECT_GT(i.PametFyzickaCelkem(), int64_t(64) << 20);
    EXPECT_GT(i.PametVirtualniCelkem(), int64_t(1) << 30);
    EXPECT_FALSE(i.WindowsJmeno().isEmpty());
    EXPECT_EQ(i.WindowsPlatform(), kPlatformaLinux);
    EXPECT_GT(i.WindowsMajorVersion(), 2u);
    // Asks Qt for the screens, so a QGuiApplication must exist when this test runs. The primary
    // screen is expected at position 0.
    ASSERT_EQ(i.Monitory().size(), size_t(QGuiApplication::screens().size()));
    EXPECT_TRUE(i.Monitory()[0].Primarni);
    EXPECT_GT(i.Monitory()[0].Sirka, 0);
#if defined(__x86_64__)
    EXPECT_EQ(i.CpuArchitektura(), kCpuArchitekturaX64);
    EXPECT_TRUE(i.Cpu64bit());
    EXPECT_TRUE(i.CpuSse() & 0x02);  // every x86-64 has SSE2
    EXPECT_TRUE(i.CpuIdentifikator().contains("Family")) << i.CpuIdentifikator().toStdString();
#endif
}

TEST(ZpravaOPocitaci, EachTwoDimensionalFrameMovesTheGraphOnePixel) {
    tInformaceOPocitaci i;
    i.PainterInicializace(QRect(0, 0, 200, 200));
    ASSERT_TRUE(i.PainterPodporovano());
    EXPECT_TRUE(i.PainterVerze().startsWith("Qt ")) << i.PainterVerze().toStdString();
    // A known seed is set so that the check after the step can tell whether drawing the frame left
    // the program's generator changed.
    SetRandomSeed(4242);
    i.PainterKrok();
    EXPECT_EQ(RandomSeed(), 4242u);  // the program's generator is put back
    const QImage prvni = i.PainterObraz();
    ASSERT_EQ(prvni.size(), QSize(200, 200));
    i.PainterKrok();
    const QImage druhy = i.PainterObraz();
    // Rules out a frozen picture, since a plain black frame would pass the shift check too. That
    // check compares columns 2 to 191 of the second frame with 3 to 192 of the first, leaving out
    // both edges, where the graph enters and leaves.
    EXPECT_NE(prvni, druhy);
    // the second frame is the first one moved left by a pixel (the new step at its right end)
    EXPECT_EQ(druhy.copy(2, 0, 190, 200), prvni.copy(3, 0, 190, 200));
    // green on black
    int zelenych = 0;
    // A pixel counts only with green above 200 and red above 100, so a pure green one does not.
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 200; ++y)
            if (qGreen(prvni.pixel(x, y)) > 200 && qRed(prvni.pixel(x, y)) > 100) ++zelenych;
    // More than 200 such pixels over 200 columns means more than one per column on average.
    EXPECT_GT(zelenych, 200);
    // The mask drops the alpha byte, so only the colour of the corner has to be black.
    EXPECT_EQ(prvni.pixel(0, 0) & 0xFFFFFF, 0u);

    // a restart (a screen of another density) goes on from the stored graph
    tInformaceOPocitaci bezRestartu;
    // Three frames without a break are the reference for two frames, a restart and a third. The
    // images can match only if the stored graph outlives PainterDeinicializace, which drops the
    // picture, and if the graph does not depend on the state of the program's generator, which is
    // not reseeded for this object.
    bezRestartu.PainterInicializace(QRect(0, 0, 200, 200));
    for (int k = 0; k < 3; ++k) bezRestartu.PainterKrok();
    i.PainterDeinicializace();
    EXPECT_TRUE(i.PainterObraz().isNull());
    i.PainterInicializace(QRect(0, 0, 200, 200));
    i.PainterKrok();
    EXPECT_EQ(i.PainterObraz(), bezRestartu.PainterObraz());
}

}  // namespace
