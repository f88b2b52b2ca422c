// XML helpers: paths take the first child of each name (local name, A-Z case
// ignored) and never search later namesakes; values and attributes fall back
// to the default when missing or empty; an element holding elements has no
// value; documents are parsed without expanding declared entities or
// reading external ones; control bytes are blanked except CR and LF; the
// encoding comes from the byte-order mark, then the declaration, then ANSI,
// with the stream position unchanged.
#include <gtest/gtest.h>


#include "core/stream.h"
#include "core/xml_utils.h"
#include "platform/errors.h"
#include "support/cpu_time.h"

namespace {

const char* const kCapabilities = R"(<?xml version="1.0"?>
<wms:Root xmlns:wms="urn:x">
  <a><c>first a has no b</c></a>
  <A><B version="1.3">deep</B><b>second b</b></A>
  <Layer><Name>one</Name><name></name><NAME>two</NAME><Title>t</Title><name>three</name></Layer>
  <Mixed>text<!-- comment --><![CDATA[ more]]></Mixed>
</wms:Root>)";

pugi::xml_node Root(pugi::xml_document& doc) {
    LoadXmlDocument(doc, QByteArray(kCapabilities));
    return doc.document_element();
}

}  // namespace

TEST(XmlUtils, PathsTakeTheFirstChildOfEachName) {
    pugi::xml_document doc;
    const pugi::xml_node root = Root(doc);
    EXPECT_FALSE(FindXmlNodeByPath(root, QStringLiteral("a\\b")));  // the later A is not searched
    EXPECT_EQ(XmlValueByPath(root, QStringLiteral("a\\c"), QStringLiteral("-")), QStringLiteral("first a has no b"));
    EXPECT_EQ(XmlValueByPath(root, QStringLiteral("a\\x"), QStringLiteral("-")), QStringLiteral("-"));
    EXPECT_FALSE(FindXmlNodeByPath(pugi::xml_node(), QStringLiteral("a")));
    // The namespace prefix is not part of the name.
    EXPECT_TRUE(FindXmlNodeByPath(doc, QStringLiteral("ROOT\\layer\\title")));
}

TEST(XmlUtils, ValuesAndAttributes) {
    pugi::xml_document doc;
    const pugi::xml_node root = Root(doc);
    EXPECT_EQ(XmlNodeValue(pugi::xml_node(), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(XmlValueByPath(root, QStringLiteral("Layer\\name"), QStringLiteral("d")), QStringLiteral("one"));
    EXPECT_EQ(XmlValueByPath(root, QStringLiteral("Mixed"), {}), QStringLiteral("text more"));
    const pugi::xml_node b = FindXmlNodeByPath(root, QStringLiteral("a")).next_sibling().child("B");
    EXPECT_EQ(XmlAttributeByPath(b, QString(), QStringLiteral("version"), {}), QStringLiteral("1.3"));
    EXPECT_EQ(XmlAttributeByPath(b, QString(), QStringLiteral("missing"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(XmlAttributeByPath(root, QStringLiteral("a\\b"), QStringLiteral("version"), QStringLiteral("d")),
              QStringLiteral("d"));
    // An element that holds elements has no value.
    EXPECT_THROW(XmlValueByPath(root, QStringLiteral("Layer"), {}), tQuvError);

    QStringList names{QStringLiteral("kept")};
    XmlChildValuesToList(FindXmlNodeByPath(root, QStringLiteral("Layer")), QStringLiteral("name"), &names);
    EXPECT_EQ(names, (QStringList{"kept", "one", "two", "three"}));
    XmlChildValuesToList(root, QStringLiteral("name"), nullptr);  // ignored
}

TEST(XmlUtils, EntitiesAreNeverExpandedAndExternalOnesNeverRead) {
    QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n<!ENTITY lol \"lol\">\n";
    for (int i = 1; i <= 9; ++i) {
        bomb += "<!ENTITY lol" + QByteArray::number(i) + " \"";
        for (int j = 0; j < 10; ++j) bomb += "&lol" + (i == 1 ? QByteArray() : QByteArray::number(i - 1)) + ";";
        bomb += "\">\n";
    }
    bomb += "<!ENTITY xxe SYSTEM \"file:///etc/passwd\">\n]>\n<lolz>&lol9;&xxe;&amp;&#65;</lolz>";
    const tCasProcesoru t;
    pugi::xml_document doc;
    LoadXmlDocument(doc, bomb);
    EXPECT_LT(t.Ms(), 1000);
    EXPECT_EQ(XmlNodeValue(doc.document_element(), {}), QStringLiteral("&lol9;&xxe;&A"));
}

TEST(XmlUtils, MalformedXmlRaises) {
    pugi::xml_document doc;
    EXPECT_THROW(LoadXmlDocument(doc, QByteArray("<a><b></a>")), tQuvError);
    EXPECT_THROW(LoadXmlDocument(doc, QStringLiteral("<a")), tQuvError);
}

// A refused document (a server's broken answer) named the parser's English
// text ("Start-end tags mismatch").
TEST(XmlUtils, ARefusedDocumentSaysWhatIsWrongInCzech) {
    struct {
        const char* xml;
        const char* zprava;
    } const pripady[] = {
        {"<html><body>Chyba</html>", "Chyba v XML dokumentu na pozici 19: koncová značka neodpovídá počáteční"},
        {"", "Chyba v XML dokumentu na pozici 0: dokument nemá kořenový prvek"},
        {"<a x=1/>", "Chyba v XML dokumentu na pozici 5: chybný atribut"},
        {"<!-- a", "Chyba v XML dokumentu na pozici 5: chybný komentář"},
    };
    for (const auto& p : pripady) {
        pugi::xml_document doc;
        try {
            LoadXmlDocument(doc, QByteArray(p.xml));
            ADD_FAILURE() << p.xml;
        } catch (const tQuvError& e) {
            EXPECT_EQ(e.Message().toStdString(), p.zprava) << p.xml;
        }
    }
}

TEST(XmlUtils, BlankControlBytesKeepsLineEndsAndHighBytes) {
    tMemoryStream s(QByteArray("<a>\t\x01x\r\ny\x1F\xE9</a>", 15));
    s.SetPosition(4);
    BlankControlBytes(s);
    EXPECT_EQ(s.Data(), QByteArray("<a>  x\r\ny \xE9</a>", 15));
    EXPECT_EQ(s.Position(), 4);
}

TEST(XmlUtils, DetectXmlEncoding) {
    struct tCase {
        QByteArray bytes;
        int codePage;
        bool fromDeclaration;
    };
    const tCase cases[] = {
        {QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"windows-1250\"?><a/>"), kUtf8CodePage, false},
        {QByteArray("\xFF\xFE<\0?\0", 6), kUtf16LeCodePage, false},
        {QByteArray("\xFE\xFF\0<\0?", 6), kUtf16BeCodePage, false},
        {QByteArray("<?xml version='1.0' encoding='windows-1250'?><a/>"), 1250, true},
        {QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>"), kUtf8CodePage, true},
        {QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>"), 28592, true},
        {QByteArray("<?xml version=\"1.0\" encoding=\"iso-2022-jp\"?>"), 50220, true},
        {QByteArray("<?xml version=\"1.0\"?><a/>"), kAnsiCodePage, false},
        {QByteArray("<?xml version=\"1.0\" encoding=\"no-such-thing\"?>"), kAnsiCodePage, false},
        {QByteArray("<?xml encoding=\"windows-1250"), kAnsiCodePage, false},  // no closing quote
        {QByteArray(), kAnsiCodePage, false},
    };
    for (const tCase& c : cases) {
        tMemoryStream s(QByteArray("xx") + c.bytes);
        s.SetPosition(2);
        const tXmlEncoding e = DetectXmlEncoding(s);
        EXPECT_EQ(e.CodePage, c.codePage) << c.bytes.constData();
        EXPECT_EQ(e.FromDeclaration, c.fromDeclaration) << c.bytes.constData();
        EXPECT_EQ(s.Position(), 2);
    }
    // A declaration beyond the first 96 bytes is not seen.
    tMemoryStream late(QByteArray(96, ' ') + "encoding=\"windows-1250\"");
    EXPECT_EQ(DetectXmlEncoding(late).CodePage, kAnsiCodePage);
}

TEST(XmlUtils, DecodersForCodePages) {
    EXPECT_EQ(DecoderForCodePage(1250)(QByteArray("\x9E\x9A")), QStringLiteral("žš"));
    EXPECT_EQ(DecoderForCodePage(kUtf8CodePage)(QByteArray("\xC5\xBE")), QStringLiteral("ž"));
    EXPECT_FALSE(DecoderForCodePage(123456).isValid());
}
