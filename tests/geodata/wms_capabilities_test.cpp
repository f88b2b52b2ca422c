// The WMS version record, the layer tree read from a capabilities document
// (switching layers, the names sent, the inherited coordinate systems), the
// preview of an answer for the messages, and the reading of an underlay's
// capabilities with its failures: a server that cannot be reached is tried
// again after a pause, an answer that is no document is not kept in the cache.
#include <gtest/gtest.h>

#include "core/stream.h"
#include "core/xml_utils.h"
#include "geodata/wms_capabilities.h"
#include "platform/errors.h"
#include "support/cpu_time.h"
#include "support/fake_clock.h"
#include "support/fake_wms_downloads.h"


namespace {

// The document holds values that the reading has to cope with: a MaxHeight that is no number, a
// format with blanks around it, a root layer without a Name, a scale whose max is no number, and a
// named layer that has a layer of its own below it.
const char* const kSchopnosti130 = R"(<?xml version="1.0" encoding="UTF-8"?>
<WMS_Capabilities version="1.3.0" xmlns="http://www.opengis.net/wms" xmlns:xlink="http://www.w3.org/1999/xlink">
 <Service><Name>WMS</Name><Title>Zkušební mapy</Title><MaxWidth>2048</MaxWidth><MaxHeight>x</MaxHeight></Service>
 <Capability>
  <Request><GetMap><Format>image/png</Format><Format> image/jpeg </Format><Format>image/gif</Format>
   <DCPType><HTTP><Get><OnlineResource xlink:href="http://mapy.example/wms?"/></Get></HTTP></DCPType></GetMap></Request>
  <Exception><Format>XML</Format><Format>INIMAGE</Format></Exception>
  <Layer><Title>Kořen</Title><CRS>EPSG:5514</CRS><CRS>EPSG:4326</CRS>
   <Layer><Name>parcely</Name><Title>Parcely</Title><Abstract>Hranice</Abstract>
     <ScaleHint min="1" max="x"/><LatLonBoundingBox minx="12" miny="48" maxx="19" maxy="51"/></Layer>
   <Layer><Name>a b</Name><Title>Česta</Title><CRS>EPSG:32633</CRS>
     <Layer><Name>dite</Name><Title>Dítě</Title></Layer></Layer>
  </Layer>
 </Capability>
</WMS_Capabilities>)";

// Starts the reading at the Capability node, so the layers directly in it become the top items.
// The XML document is gone when this returns, while the callers go on reading the tree; the tree
// may therefore hold nothing that points into the document.
tWmsVrstvy Strom(const char* xml, const tWmsVersion& v) {
    pugi::xml_document d;
    LoadXmlDocument(d, QByteArray(xml));
    tWmsVrstvy s;
    s.NactiZXml(FindXmlNodeByPath(d.document_element(), QStringLiteral("Capability")), v, nullptr);
    return s;
}

}  // namespace

// A part that is absent counts as 0, so "1.3" equals "1.3.0" and "2" compares as a version above
// 1.3.0; blanks around the text do not matter.
TEST(WmsVerze, ParsingComparingAndText) {
    const tWmsVersion v130(QStringLiteral("1.3.0")), v111(QStringLiteral(" 1.1.1 "));
    EXPECT_TRUE(v130.IsVersion130Up());
    EXPECT_TRUE(v130.IsVersion130());
    EXPECT_FALSE(v111.IsVersion130Up());
    EXPECT_FALSE(v111.IsVersion130());
    EXPECT_TRUE(v111.IsVersion111());
    EXPECT_TRUE(tWmsVersion(QStringLiteral("2")).IsVersion130Up());
    EXPECT_GT(v130, v111);
    EXPECT_EQ(v130, tWmsVersion(QStringLiteral("1.3")));
    // The part that is no number becomes 0 and the fourth part is dropped: "x.3.1.9" is read as 0,
    // 3, 1.
    EXPECT_EQ(tWmsVersion(QStringLiteral("x.3.1.9")), tWmsVersion(0, 3, 1));
    EXPECT_EQ(tWmsVersion().AsString(), QString());
    EXPECT_EQ(v130.AsString(), QStringLiteral("1.3.0"));
}

TEST(WmsVrstvy, TreeSwitchingNamesAndSystems) {
    tWmsVrstvy s = Strom(kSchopnosti130, tWmsVersion(1, 3, 0));
    ASSERT_EQ(s.Count(), 1);
    tWmsVrstva* koren = s.Items(0);
    // An index past the end gives a null pointer, not an exception.
    EXPECT_EQ(s.Items(1), nullptr);
    // The root layer has a Title but no Name; there is nothing to send for it in a request, so it
    // cannot be switched on.
    EXPECT_FALSE(koren->SmiZapnout());
    ASSERT_EQ(koren->PocetPodrizenychVrstev(), 2);
    tWmsVrstva* parcely = koren->PodrizeneVrstvy()->Items(0);
    tWmsVrstva* ab = koren->PodrizeneVrstvy()->Items(1);
    EXPECT_EQ(parcely->Popis(), QStringLiteral("Hranice"));
    EXPECT_EQ(parcely->ScaleMin(), 0);  // one attribute no number: both 0
    EXPECT_TRUE(parcely->LatLonBoundingBoxZadan());
    EXPECT_EQ(parcely->LatLonBoundingBox().LatMax, 51);
    // inherited from the root, which lists them
    EXPECT_FALSE(parcely->VyplnenoSrs());
    EXPECT_TRUE(parcely->Podpora_EPSG_5514());
    EXPECT_FALSE(parcely->Podpora_EPSG_32633());
    // This layer lists EPSG:32633 itself, while its neighbour has just the two systems of the
    // root.
    EXPECT_TRUE(ab->Podpora_EPSG_32633());

    // Names are compared without regard to case and an unknown one ("x") is passed over. What is
    // sent afterwards is the server's own spelling, "a b", not the "A B" of the list.
    s.ZapniVrstvy(QStringLiteral("x,A B"));
    EXPECT_TRUE(ab->Zapnuto());
    EXPECT_FALSE(parcely->Zapnuto());
    EXPECT_EQ(s.DejNazvyZapnutychVrstev(), QStringLiteral("a b"));
    // The new list replaces the previous one, so the layer goes off again. "a" is no match for "a
    // b": the whole name has to agree.
    s.ZapniVrstvy(QStringLiteral("x,a"));
    EXPECT_FALSE(ab->Zapnuto());
    // a named parent switched on sends its own name only
    s.ZapniVrstvy(QStringLiteral("*"));
    // "*" switches on every layer that can be. The unnamed root passes the question on to its
    // layers, and "a b" answers for "dite" below it, which is why "dite" is not in the text.
    EXPECT_EQ(s.DejNazvyZapnutychVrstev(), QStringLiteral("parcely,a b"));
    EXPECT_FALSE(s.ZapnuteVrstvyPodporujiEpsg32633());  // parcely lacks it
    // The names come out in the order of the tree, not of the list. "dite" is sent here because
    // its parent is off.
    s.ZapniVrstvy(QStringLiteral("dite,parcely"));
    EXPECT_EQ(s.DejNazvyZapnutychVrstev(), QStringLiteral("parcely,dite"));
    s.ZapniVrstvy(QStringLiteral("dite"));
    // "dite" lists no system; EPSG:32633 comes to it from its parent "a b", even though that
    // parent is switched off.
    EXPECT_TRUE(s.ZapnuteVrstvyPodporujiEpsg32633());
    s.ZapniVrstvy(QStringLiteral("nic"));
    EXPECT_TRUE(s.ZapnuteVrstvyPodporujiEpsg102067());  // nothing switched on
}

// One element may list several codes, divided by blanks or by commas. The version decides which
// element is read: SRS for 1.1.1, CRS for 1.3.0.
TEST(WmsVrstvy, SrsListsAndVersions) {
    const char* xml = R"(<WMT_MS_Capabilities version="1.1.1"><Capability>
      <Layer><Name>a</Name><SRS>EPSG:4326 EPSG:5514</SRS><CRS>EPSG:32633</CRS></Layer>
      <Layer><Name>b</Name><SRS>EPSG:4326,EPSG:5514</SRS></Layer>
      <Layer><Name>c</Name><SRS>EPSG:43260</SRS></Layer></Capability></WMT_MS_Capabilities>)";
    tWmsVrstvy s = Strom(xml, tWmsVersion(1, 1, 1));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(s.Items(i)->Podpora_EPSG_4326()) << i;
        EXPECT_TRUE(s.Items(i)->Podpora_EPSG_5514()) << i;
    }
    EXPECT_FALSE(s.Items(0)->Podpora_EPSG_32633());  // CRS is not read for 1.1.1
    EXPECT_TRUE(s.Items(2)->VyplnenoSrs());
    // EPSG:43260 begins with the text EPSG:4326. Codes must be compared whole; a plain search for
    // the text would find a system the layer does not have.
    EXPECT_FALSE(s.Items(2)->Podpora_EPSG_4326());
    tWmsVrstvy s130 = Strom(xml, tWmsVersion(1, 3, 0));
    EXPECT_TRUE(s130.Items(0)->Podpora_EPSG_32633());
    // The layer has an SRS element only, so under 1.3.0 it counts as listing no systems.
    EXPECT_FALSE(s130.Items(1)->VyplnenoSrs());
}

TEST(WmsNahled, FirstBytesCutLettersAndEllipsis) {
    // The letter takes bytes 499 and 500 counted from zero, so a cut after 500 bytes leaves its
    // first half. That half becomes a blank: 499 letters, one blank and three dots, the 500 + 3
    // characters expected below.
    QByteArray a(499, 'a');
    a += QByteArray("\xC4\x8D") + QByteArray(499, 'b');  // "č" across byte 500
    const QString n = NahledOdpovedi(a);
    EXPECT_TRUE(n.startsWith(QStringLiteral("Odpověd WMS serveru:\r")));
    EXPECT_TRUE(n.endsWith(QStringLiteral("a ...")));
    EXPECT_EQ(n.size(), QStringLiteral("Odpověd WMS serveru:\r").size() + 500 + 3);
    // The first 500 bytes are 497 letters, one whole "č" and half of another. The last three bytes
    // all become blanks, hence the three blanks before the dots.
    QByteArray b = QByteArray(497, 'a') + "\xC4\x8D\xC4\x8D";  // 501 bytes: the cut letter and the whole one before
    EXPECT_TRUE(NahledOdpovedi(b).endsWith(QString(497, QLatin1Char('a')) + QStringLiteral("   ...")));
    // An answer that fits whole gets no dots, and an empty one gives an empty text without the
    // heading.
    EXPECT_EQ(NahledOdpovedi(QByteArray("kratka")), QStringLiteral("Odpověd WMS serveru:\rkratka"));
    EXPECT_EQ(NahledOdpovedi(QByteArray()), QString());
}

class CteniSchopnosti : public ::testing::Test {
protected:
    CteniSchopnosti() { InstalujCteniWms(); }
    // The installed reader is not tied to the fixture object, so it has to be taken out here or it
    // would outlast the test.
    ~CteniSchopnosti() override {
        InstalujCteniWmsPodkladu(nullptr);
    }
    const QString kServer = QStringLiteral("http://mapy.example/wms?");
    // The query asks for 1.3.0 whatever the server speaks; the version used later comes from the
    // answer. The fake network looks an answer up by the whole address, so the tests must join the
    // server and this query exactly as the program does.
    const QString kPozadavek = QStringLiteral("SERVICE=WMS&VERSION=1.3.0&REQUEST=GetCapabilities");
    tFakeStahovaniWms fSit;

    /// The message of the reading of the server's capabilities.
    static QString Chyba(tWmsPodklad& p) {
        try {
            p.Inicializuj();
        } catch (const tQuvError& e) {
            return e.Message();
        }
        // ASSERT macros cannot be used in a function that returns a value, so the missing
        // exception is recorded as a failure and an empty text goes back to the caller.
        ADD_FAILURE() << "the reading did not fail";
        return {};
    }
};

TEST_F(CteniSchopnosti, ReadsTitleAddressVersionSizesFormatsAndLayers) {
    fSit.fOdpovedi[kServer + kPozadavek] = kSchopnosti130;
    tWmsPodklad p;
    p.SetServer(QStringLiteral(" http://mapy.example/wms "));
    // The list is set before there is any tree. The underlay keeps it and applies it once the
    // layers have been read, as the names checked below show.
    p.SetZapnuteVrstvy(QStringLiteral("dite"));
    pugi::xml_document d;
    InicializujWms(p, &d);
    EXPECT_TRUE(p.Inicializovan && p.Pripraven);
    EXPECT_EQ(p.Nazev, QStringLiteral("Zkušební mapy"));
    EXPECT_EQ(p.fUrl, QStringLiteral("http://mapy.example/wms?"));
    EXPECT_TRUE(p.Version.IsVersion130());
    EXPECT_EQ(p.MaxWidth, 2048);
    // The "x" of the document is no number, so the default of 512 stays.
    EXPECT_EQ(p.MaxHeight, 512);
    EXPECT_TRUE(p.PodporaPng && p.PodporaJpeg && p.PodporaExceptionInImage);
    EXPECT_EQ(VrstvyWms(p)->DejNazvyZapnutychVrstev(), QStringLiteral("dite"));
    EXPECT_STREQ(d.document_element().name(), "WMS_Capabilities");
    // read once: the next use asks nobody
    p.Vrstvy();
    EXPECT_EQ(fSit.fStazene.size(), 1);
    // the address joins its query with "&"
    p.SetServer(QStringLiteral("http://mapy.example/wms?map=x"));
    // A changed address makes the underlay unread again, so the server is asked anew. The fake has
    // no answer for this address and the reading throws, but the request is recorded all the same.
    EXPECT_THROW(p.Inicializuj(), tQuvError);
    EXPECT_EQ(fSit.fStazene.last(), QStringLiteral("http://mapy.example/wms?map=x&") + kPozadavek);
}

TEST_F(CteniSchopnosti, AnEmptyAddressIsReadWithoutTheNetworkAndAForeignSchemeIsRefused) {
    tWmsPodklad p;
    p.SetServer(QStringLiteral("   "));
    p.Inicializuj();
    EXPECT_TRUE(p.Inicializovan);
    // The two flags differ: Inicializovan says that the reading was attempted and need not be
    // repeated, Pripraven that there are layers to draw.
    EXPECT_FALSE(p.Pripraven);
    p.SetServer(QStringLiteral("file:///etc/passwd"));
    EXPECT_THROW(p.Inicializuj(), tQuvError);
    // The scheme is refused before anything is fetched, so a local file is never opened through
    // the address.
    EXPECT_TRUE(fSit.fStazene.isEmpty());
    EXPECT_TRUE(p.Inicializovan);
    EXPECT_FALSE(p.Pripraven);
}

TEST_F(CteniSchopnosti, AServerThatCannotBeReachedIsTriedAgainAfterAPause) {
    tWmsPodklad p;
    p.SetServer(QStringLiteral("http://mapy.example/wms"));
    EXPECT_EQ(Chyba(p), QStringLiteral("Nepodařilo se připojit k WMS serveru a získat informace o poskytovaných "
                                       "mapách (požadavek: ") + kServer + kPozadavek + QStringLiteral(")."));
    // A failed attempt counts as read too; without that each use of the underlay would wait for
    // the dead server again.
    EXPECT_TRUE(p.Inicializovan);
    EXPECT_FALSE(p.Pripraven);
    p.Inicializuj();  // within the pause: nothing
    EXPECT_EQ(fSit.fStazene.size(), 1);
    fSit.fOdpovedi[kServer + kPozadavek] = kSchopnosti130;
    // The clock moves by exactly the length of the pause, which is already enough for a new
    // attempt.
    FakeClock().Advance(tWmsPodklad::kOpakovaniCteniMs);
    p.Inicializuj();
    EXPECT_EQ(fSit.fStazene.size(), 2);
    EXPECT_TRUE(p.Pripraven);
}

TEST_F(CteniSchopnosti, AnAnswerThatIsNoDocumentShowsItsBeginningAndIsNotKept) {
    fSit.fOdpovedi[kServer + kPozadavek] = "<html><body>Chyba 500</body>";
    tWmsPodklad p;
    p.SetServer(QStringLiteral("http://mapy.example/wms"));
    const QString chyba = Chyba(p);
    // The parser's own words stand between the quotes, so only the beginning and the end are
    // compared.
    EXPECT_TRUE(chyba.startsWith(QStringLiteral("Chyba \""))) << chyba.toStdString();
    EXPECT_TRUE(chyba.endsWith(QStringLiteral("\" při zpracování informací o mapách.\r\rOdpověd WMS "
                                              "serveru:\r<html><body>Chyba 500</body>")))
        << chyba.toStdString();
    // The answer is removed from the cache under its full request; if it stayed, a later reading
    // would get the same useless text again.
    EXPECT_EQ(fSit.fOdstranene, QStringList{kServer + kPozadavek});
    EXPECT_TRUE(p.Inicializovan);
    EXPECT_FALSE(p.Pripraven);
    // not a connection failure: not asked again by itself
    FakeClock().Advance(tWmsPodklad::kOpakovaniCteniMs);
    p.Inicializuj();
    EXPECT_EQ(fSit.fStazene.size(), 1);
}

TEST_F(CteniSchopnosti, ALegacyEncodedDocumentAndAMissingVersion) {
    // The literal is divided after \xE8 on purpose: a hexadecimal escape takes all the hex digits
    // that follow, so the "e" of the next word would become part of it.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"windows-1250\"?><WMT_MS_Capabilities><Service><Title>Mapy \xE8"
                     "esk\xE9</Title></Service><Capability><Layer><Name>a</Name><SRS>EPSG:4326</SRS></Layer></Capability>"
                     "</WMT_MS_Capabilities>";
    fSit.fOdpovedi[kServer + kPozadavek] = xml;
    tWmsPodklad p;
    p.SetServer(QStringLiteral("http://mapy.example/wms"));
    p.Inicializuj();
    EXPECT_EQ(p.Nazev, QStringLiteral("Mapy české"));
    // A document without a version attribute is taken as 1.1.1, so its SRS elements are the ones
    // read.
    EXPECT_TRUE(p.Version.IsVersion111());
    EXPECT_EQ(p.MaxWidth, 512);
    EXPECT_FALSE(p.PodporaPng);
    EXPECT_TRUE(p.Pripraven);
}

TEST_F(CteniSchopnosti, LayersNestedDeeperThanAnyServerNestsThemAreRefusedWithoutACrash) {
    // every walk of the tree (reading, switching, the names sent, the
    // dialog's tree) recurses: a hostile answer nested 200,000 deep
    // overflowed the stack
    struct tPripad {
        int urovni;
        bool precteno;
    };
    // The limit itself must still be read and one level more must be refused; the third case is
    // the depth that would exhaust the stack.
    for (const tPripad c : {tPripad{tWmsVrstvy::kNejviceUrovni, true}, tPripad{tWmsVrstvy::kNejviceUrovni + 1, false},
                            tPripad{200000, false}}) {
        QByteArray xml("<WMS_Capabilities version=\"1.3.0\"><Capability>");
        // The names count from 1, so the layer "v" with the depth as its number is the innermost
        // one. Finding it switched on proves that the walk reached the bottom.
        for (int i = 1; i <= c.urovni; ++i) xml += "<Layer><Name>v" + QByteArray::number(i) + "</Name>";
        for (int i = 0; i < c.urovni; ++i) xml += "</Layer>";
        xml += "</Capability></WMS_Capabilities>";
        fSit.fOdpovedi[kServer + kPozadavek] = xml;
        tWmsPodklad p;
        p.SetServer(QStringLiteral("http://mapy.example/wms"));
        p.SetZapnuteVrstvy(QStringLiteral("v%1").arg(c.urovni));
        if (c.precteno) {
            p.Inicializuj();
            EXPECT_TRUE(p.Pripraven);
            EXPECT_EQ(VrstvyWms(p)->DejNazvyZapnutychVrstev(), QStringLiteral("v%1").arg(c.urovni));
            continue;
        }
        const QString chyba = Chyba(p);
        EXPECT_TRUE(
            chyba.startsWith(QStringLiteral("Chyba \"Vrstvy map jsou vnořeny do více než 64 úrovní.\" při "
                                            "zpracování informací o mapách.\r\rOdpověd WMS serveru:\r")))
            << c.urovni << ' ' << chyba.left(200).toStdString();
        EXPECT_FALSE(p.Pripraven) << c.urovni;
        EXPECT_EQ(fSit.fOdstranene.last(), kServer + kPozadavek) << c.urovni;
        // The refused document leaves an empty tree, not the levels read up to the limit.
        EXPECT_EQ(p.Vrstvy()->DejNazvyZapnutychVrstev(), QString()) << c.urovni;
    }
}

TEST_F(CteniSchopnosti, ManyLayersAreSwitchedOnFromALongListInOnePass) {
    // the list of the switched-on layers is kept with the underlay: a
    // server of 100,000 layers gives a list of all of them
    constexpr int kVrstev = 100000;
    QByteArray xml("<WMS_Capabilities version=\"1.3.0\"><Capability><Layer><Title>koren</Title>");
    QStringList zapnute;
    for (int i = 0; i < kVrstev; ++i) {
        xml += "<Layer><Name>Vrstva " + QByteArray::number(i) + "</Name></Layer>";
        // Every second layer goes into the list, written with a small "v", so the quick lookup has
        // to ignore case as well.
        if (i % 2 == 0) zapnute << QStringLiteral("vrstva %1").arg(i);
    }
    xml += "</Layer></Capability></WMS_Capabilities>";
    fSit.fOdpovedi[kServer + kPozadavek] = xml;
    tWmsPodklad p;
    p.SetServer(QStringLiteral("http://mapy.example/wms"));
    p.SetZapnuteVrstvy(zapnute.join(QLatin1Char(',')));
    // The measuring starts after the document and the list are built. Searching the list anew for
    // each layer would mean up to 100,000 x 50,000, or 5 billion, comparisons, which the limit
    // below does not allow.
    const tCasProcesoru cas;
    p.Inicializuj();
    const QString nazvy = VrstvyWms(p)->DejNazvyZapnutychVrstev();
    EXPECT_LT(cas.Ms(), kCasVelkehoPripaduMs) << "ms to read and switch on the layers";
    ASSERT_TRUE(p.Pripraven);
    const QStringList poslane = nazvy.split(QLatin1Char(','));
    ASSERT_EQ(poslane.size(), kVrstev / 2);
    EXPECT_EQ(poslane.front(), QStringLiteral("Vrstva 0"));
    EXPECT_EQ(poslane.back(), QStringLiteral("Vrstva %1").arg(kVrstev - 2));

    // a name with a comma in it is found across the items of the list
    fSit.fOdpovedi[kServer + kPozadavek] =
        QStringLiteral(
            "<WMS_Capabilities version=\"1.3.0\"><Capability><Layer><Name>Dvě,Části</Name></Layer></Capability>"
            "</WMS_Capabilities>")
            .toUtf8();
    // The list is divided at commas, so "Dvě,Části" has to be put together from neighbouring items
    // in the right order. One part alone or both in reverse order do not switch the layer on; case
    // is ignored for accented letters too.
    for (const auto& [seznam, zapnuto] :
         {std::pair{"x,DVĚ,části,y", true}, std::pair{"dvě", false}, std::pair{"části,dvě", false}}) {
        tWmsPodklad q;
        q.SetServer(QStringLiteral("http://mapy.example/wms"));
        q.SetZapnuteVrstvy(QString::fromUtf8(seznam));
        q.Inicializuj();
        EXPECT_EQ(VrstvyWms(q)->Items(0)->Zapnuto(), zapnuto) << seznam;
    }
}
