/*
 * Reads values out of XML documents through pugixml and works out which encoding a document is in.
 * LoadXmlDocument fills a document or throws; a path of element names separated by backslashes
 * then leads to a node, whose text or attribute comes back as a QString, with a default for what
 * is missing or empty. Element names are compared without their namespace prefix and without
 * regard to ASCII case. DetectXmlEncoding and DecoderForCodePage share one table, the first going
 * from name to number, the second from number to name, and detection accepts a declared code page
 * only if a decoder for it exists.
 */
#include "core/xml_utils.h"

#include <array>
#include <cstring>
#include <string_view>

#include "core/stream.h"
#include "platform/errors.h"

namespace {

// One row of the table, read in both directions: by name when a declaration is examined, by number
// when a converter is sought.
struct tCodePageName {
    const char* Name;
    int CodePage;
};

// The Windows code-page names, upper case, in the order they are looked up:
// the first equal entry wins (so ISO-2022-JP gives 50220, EUC-JP 20932).
constexpr tCodePageName kCodePageNames[] = {
    {"IBM037", 37}, {"IBM437", 437}, {"IBM500", 500}, {"ASMO-708", 708}, {"DOS-720", 720}, {"IBM737", 737},
    {"IBM775", 775}, {"IBM850", 850}, {"IBM852", 852}, {"IBM855", 855}, {"IBM857", 857}, {"IBM00858", 858},
    {"IBM860", 860}, {"IBM861", 861}, {"DOS-862", 862}, {"IBM863", 863}, {"IBM864", 864}, {"IBM865", 865},
    {"CP866", 866}, {"IBM869", 869}, {"IBM870", 870}, {"WINDOWS-874", 874}, {"CP875", 875},
    {"SHIFT_JIS", 932}, {"GB2312", 936}, {"KS_C_5601-1987", 949}, {"BIG5", 950}, {"IBM1026", 1026},
    {"IBM01047", 1047}, {"IBM01140", 1140}, {"IBM01141", 1141}, {"IBM01142", 1142}, {"IBM01143", 1143},
    {"IBM01144", 1144}, {"IBM01145", 1145}, {"IBM01146", 1146}, {"IBM01147", 1147}, {"IBM01148", 1148},
    {"IBM01149", 1149}, {"UTF-16", 1200}, {"UNICODEFFFE", 1201}, {"WINDOWS-1250", 1250},
    {"WINDOWS-1251", 1251}, {"WINDOWS-1252", 1252}, {"WINDOWS-1253", 1253}, {"WINDOWS-1254", 1254},
    {"WINDOWS-1255", 1255}, {"WINDOWS-1256", 1256}, {"WINDOWS-1257", 1257}, {"WINDOWS-1258", 1258},
    {"JOHAB", 1361}, {"MACINTOSH", 10000}, {"X-MAC-JAPANESE", 10001}, {"X-MAC-CHINESETRAD", 10002},
    {"X-MAC-KOREAN", 10003}, {"X-MAC-ARABIC", 10004}, {"X-MAC-HEBREW", 10005}, {"X-MAC-GREEK", 10006},
    {"X-MAC-CYRILLIC", 10007}, {"X-MAC-CHINESESIMP", 10008}, {"X-MAC-ROMANIAN", 10010},
    {"X-MAC-UKRAINIAN", 10017}, {"X-MAC-THAI", 10021}, {"X-MAC-CE", 10029}, {"X-MAC-ICELANDIC", 10079},
    {"X-MAC-TURKISH", 10081}, {"X-MAC-CROATIAN", 10082}, {"UTF-32", 12000}, {"UTF-32BE", 12001},
    {"X-CHINESE-CNS", 20000}, {"X-CP20001", 20001}, {"X-CHINESE-ETEN", 20002}, {"X-CP20003", 20003},
    {"X-CP20004", 20004}, {"X-CP20005", 20005}, {"X-IA5", 20105}, {"X-IA5-GERMAN", 20106},
    {"X-IA5-SWEDISH", 20107}, {"X-IA5-NORWEGIAN", 20108}, {"US-ASCII", 20127}, {"X-CP20261", 20261},
    {"X-CP20269", 20269}, {"IBM273", 20273}, {"IBM277", 20277}, {"IBM278", 20278}, {"IBM280", 20280},
    {"IBM284", 20284}, {"IBM285", 20285}, {"IBM290", 20290}, {"IBM297", 20297}, {"IBM420", 20420},
    {"IBM423", 20423}, {"IBM424", 20424}, {"X-EBCDIC-KOREANEXTENDED", 20833}, {"IBM-THAI", 20838},
    {"KOI8-R", 20866}, {"IBM871", 20871}, {"IBM880", 20880}, {"IBM905", 20905}, {"IBM00924", 20924},
    {"EUC-JP", 20932}, {"X-CP20936", 20936}, {"X-CP20949", 20949}, {"CP1025", 21025}, {"KOI8-U", 21866},
    {"ISO-8859-1", 28591}, {"ISO-8859-2", 28592}, {"ISO-8859-3", 28593}, {"ISO-8859-4", 28594},
    {"ISO-8859-5", 28595}, {"ISO-8859-6", 28596}, {"ISO-8859-7", 28597}, {"ISO-8859-8", 28598},
    {"ISO-8859-9", 28599}, {"ISO-8859-13", 28603}, {"ISO-8859-15", 28605}, {"X-EUROPA", 29001},
    {"ISO-8859-8-I", 38598}, {"ISO-2022-JP", 50220}, {"CSISO2022JP", 50221}, {"ISO-2022-JP", 50222},
    {"ISO-2022-KR", 50225}, {"X-CP50227", 50227}, {"EUC-JP", 51932}, {"EUC-CN", 51936}, {"EUC-KR", 51949},
    {"HZ-GB-2312", 52936}, {"GB18030", 54936}, {"X-ISCII-DE", 57002}, {"X-ISCII-BE", 57003},
    {"X-ISCII-TA", 57004}, {"X-ISCII-TE", 57005}, {"X-ISCII-AS", 57006}, {"X-ISCII-OR", 57007},
    {"X-ISCII-KA", 57008}, {"X-ISCII-MA", 57009}, {"X-ISCII-GU", 57010}, {"X-ISCII-PA", 57011},
    {"UTF-7", 65000},
};

/// Compares ASCII letters without regard to case, every other byte exactly.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Only a to z are shifted. The bytes of a UTF-8 letter with an accent are left alone, so
        // its upper and lower case forms count as different.
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

// Cuts off a namespace prefix at the last colon, "gml:pos" becoming "pos". The result points into
// the string passed in and is valid only as long as that is.
std::string_view LocalName(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? std::string_view(colon + 1) : std::string_view(name);
}

// Looks at direct children only and returns the first match, or an empty node. The child's name is
// compared without its prefix, so a wanted name that contains a colon matches nothing.
pugi::xml_node FirstChildNamed(pugi::xml_node node, std::string_view name) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && EqualIgnoringAsciiCase(LocalName(child.name()), name)) return child;
    return {};
}

/// The node's value, or a null string when it has none.
QString RawNodeValue(pugi::xml_node node) {
    if (!node) return {};
    // A text, CDATA or similar node carries its value itself; only elements and the document
    // gather it from their children.
    if (node.type() != pugi::node_element && node.type() != pugi::node_document) return QString::fromUtf8(node.value());
    QString text;
    bool hasText = false;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        switch (child.type()) {
        case pugi::node_pcdata:
        case pugi::node_cdata:
            // Pieces are joined in document order, so a text "a" followed by a CDATA section "b"
            // gives "ab". Pieces of white space alone are dropped by the default parsing and do
            // not appear here.
            text += QString::fromUtf8(child.value());
            hasText = true;
            break;
        case pugi::node_element:
            // One child element is enough to refuse the node, even if text was already gathered.
            // The exception passes through XmlNodeValue, XmlValueByPath and XmlChildValuesToList
            // to their callers.
            throw tQuvError(QStringLiteral("Prvek XML \"%1\" nemá textovou hodnotu, obsahuje další prvky.")
                                .arg(QString::fromUtf8(node.name())));
        default:
            break;  // comments and processing instructions carry no value
        }
    }
    return hasText ? text : QString();
}

// Makes no difference between a null and an empty string, so an element that is present but empty
// gives the default just like a missing one.
QString DefaultIfEmpty(const QString& value, const QString& defaultValue) {
    return value.isEmpty() ? defaultValue : value;
}

/// What is wrong with a document the parser refused; its own texts are English.
QString PopisChyby(pugi::xml_parse_status status) {
    switch (status) {
        case pugi::status_out_of_memory: return QString::fromUtf8("nedostatek paměti");
        case pugi::status_unrecognized_tag: return QString::fromUtf8("nerozpoznaná značka");
        case pugi::status_bad_pi: return QString::fromUtf8("chybná instrukce pro zpracování nebo deklarace XML");
        case pugi::status_bad_comment: return QString::fromUtf8("chybný komentář");
        case pugi::status_bad_cdata: return QString::fromUtf8("chybná sekce CDATA");
        case pugi::status_bad_doctype: return QString::fromUtf8("chybná deklarace typu dokumentu");
        case pugi::status_bad_pcdata: return QString::fromUtf8("chybný text");
        case pugi::status_bad_start_element: return QString::fromUtf8("chybná počáteční značka");
        case pugi::status_bad_attribute: return QString::fromUtf8("chybný atribut");
        case pugi::status_bad_end_element: return QString::fromUtf8("chybná koncová značka");
        case pugi::status_end_element_mismatch: return QString::fromUtf8("koncová značka neodpovídá počáteční");
        case pugi::status_no_document_element: return QString::fromUtf8("dokument nemá kořenový prvek");
        default: return QString::fromUtf8("dokument nelze přečíst");
    }
}

void CheckParse(const pugi::xml_parse_result& result) {
    // The result converts to true only for a complete parse; any other status ends in an
    // exception, so callers need no check of their own.
    if (!result)
        throw tQuvError(
            QStringLiteral("Chyba v XML dokumentu na pozici %1: %2").arg(result.offset).arg(PopisChyby(result.status)));
}

}  // namespace

// For raw bytes. The parser's own detection covers the Unicode encodings and Latin-1; bytes in
// another code page have to be decoded first and passed to the QString overload. Loading discards
// the former contents of the document, so nodes taken from it earlier become invalid.
void LoadXmlDocument(pugi::xml_document& document, const QByteArray& bytes) {
    CheckParse(document.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()), pugi::parse_default,
                                    pugi::encoding_auto));
}

void LoadXmlDocument(pugi::xml_document& document, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // The text is already decoded, so the encoding is fixed as UTF-8 and a declaration such as
    // encoding="windows-1250" left in the text has no effect.
    CheckParse(document.load_buffer(utf8.constData(), static_cast<size_t>(utf8.size()), pugi::parse_default,
                                    pugi::encoding_utf8));
}

// Goes down one level for each name in the path and returns an empty node as soon as a name is not
// found. It takes the first match on a level and does not come back: if the first "a" has no "b",
// the path "a\b" fails even when a second "a" has one.
pugi::xml_node FindXmlNodeByPath(pugi::xml_node node, const QString& path) {
    const QByteArray utf8 = path.toUtf8();
    std::string_view rest(utf8.constData(), static_cast<size_t>(utf8.size()));
    while (node) {
        const size_t slash = rest.find('\\');
        // Without a backslash, slash is npos and substr takes the whole rest. For "a\b" the first
        // round looks for "a" and leaves "b" as the rest, the second looks for "b" and returns it.
        node = FirstChildNamed(node, rest.substr(0, slash));
        // The second test lets a path end in a backslash, so "a\" finds the same node as "a".
        if (slash == std::string_view::npos || slash + 1 == rest.size()) return node;
        rest = rest.substr(slash + 1);
    }
    return {};
}

QString XmlNodeValue(pugi::xml_node node, const QString& defaultValue) {
    return DefaultIfEmpty(RawNodeValue(node), defaultValue);
}

// An empty path does not mean the node itself here, as it does in XmlAttributeByPath; for the
// node's own text there is XmlNodeValue.
QString XmlValueByPath(pugi::xml_node node, const QString& path, const QString& defaultValue) {
    return XmlNodeValue(FindXmlNodeByPath(node, path), defaultValue);
}

// Appends to the list without clearing it. Empty values are left out, so positions in the list
// need not match those of the children. If a matching child holds further elements the call
// throws, and the values found before it stay in the list.
void XmlChildValuesToList(pugi::xml_node node, const QString& name, QStringList* list) {
    if (!list || !node) return;
    const QByteArray utf8 = name.toUtf8();
    const std::string_view wanted(utf8.constData(), static_cast<size_t>(utf8.size()));
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || !EqualIgnoringAsciiCase(LocalName(child.name()), wanted)) continue;
        const QString value = RawNodeValue(child);
        if (!value.isEmpty()) list->append(value);
    }
}

QString XmlAttributeByPath(pugi::xml_node node, const QString& path, const QString& attribute,
                           const QString& defaultValue) {
    // FindXmlNodeByPath would take an empty path as a child with an empty name, so the node itself
    // is chosen here.
    const pugi::xml_node target = path.isEmpty() ? node : FindXmlNodeByPath(node, path);
    if (!target) return defaultValue;
    // Attribute names, unlike element names, are compared exactly, with case and prefix.
    const pugi::xml_attribute a = target.attribute(attribute.toUtf8().constData());
    return a ? DefaultIfEmpty(QString::fromUtf8(a.value()), defaultValue) : defaultValue;
}

// Replaces control bytes by spaces one for one. The length stays the same, so the old position
// still points to the same place afterwards.
void BlankControlBytes(tMemoryStream& stream) {
    const int64_t position = stream.Position();
    QByteArray data = stream.Data();
    for (char& c : data) {
        const auto b = static_cast<unsigned char>(c);
        // Line feed (10) and carriage return (13) stay, while a tab (9) becomes a space. The test
        // works on single bytes and therefore suits encodings in which a byte below 32 is a
        // control character, not UTF-16.
        if (b < 32 && b != 10 && b != 13) c = ' ';
    }
    stream.Clear();
    stream.Write(data.constData(), data.size());
    stream.SetPosition(position);
}

// Decides by a byte-order mark first and by the encoding named in the text only if there is none.
// The stream is put back to where it was, so a mark found here is still ahead of the next reader.
tXmlEncoding DetectXmlEncoding(tStream& stream) {
    const int64_t position = stream.Position();
    // Zeroed, since all 100 bytes are searched below although at most 96 are read.
    std::array<unsigned char, 100> buffer{};
    const int64_t got = stream.ReadSome(buffer.data(), 96);
    stream.SetPosition(position);

    tXmlEncoding result;
    if (got >= 3 && buffer[0] == 0xEF && buffer[1] == 0xBB && buffer[2] == 0xBF) {
        result.CodePage = kUtf8CodePage;
        return result;
    }
    if (got >= 2 && buffer[0] == 0xFF && buffer[1] == 0xFE) {
        result.CodePage = kUtf16LeCodePage;
        return result;
    }
    if (got >= 2 && buffer[0] == 0xFE && buffer[1] == 0xFF) {
        result.CodePage = kUtf16BeCodePage;
        return result;
    }

    // The declaration is ASCII in every single-byte code page; the zero bytes
    // of a short read count as text.
    std::string text(reinterpret_cast<const char*>(buffer.data()), buffer.size());
    // Upper case throughout, because the names in the table are compared exactly.
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    // Only the start of the document is searched, so a declaration has to fit into the bytes read;
    // otherwise the result keeps its defaults.
    const size_t at = text.find("ENCODING");
    if (at == std::string::npos) return result;
    // Either kind of quote may enclose the name; after this step one search serves both.
    for (size_t i = at; i < text.size(); ++i) {
        if (text[i] == '\'') text[i] = '"';
    }
    std::string name;
    const size_t open = text.find('"', at);
    if (open != std::string::npos) {
        const size_t close = text.find('"', open + 1);
        // encoding='windows-1250' gives WINDOWS-1250, which the table turns into 1250. If a quote
        // is missing or lies past the bytes read, the name stays empty and matches nothing below.
        if (close != std::string::npos) name = text.substr(open + 1, close - open - 1);
    }
    const QByteArray trimmed = QByteArray::fromStdString(name).trimmed();
    for (const tCodePageName& entry : kCodePageNames) {
        if (trimmed == entry.Name) {
            // A name from the table whose converter the system lacks gives code page 0 and does
            // not count as declared.
            const bool available = DecoderForCodePage(entry.CodePage).isValid();
            result.CodePage = available ? entry.CodePage : 0;
            result.FromDeclaration = available;
            return result;
        }
    }
    // UTF-8 is not in the table and is therefore tested separately.
    if (trimmed == "UTF-8") {
        result.CodePage = kUtf8CodePage;
        result.FromDeclaration = true;
    }
    return result;
}

// Gives the decoder for a code page: Qt's built-in converters first, then the name in the table,
// then common aliases.
QStringDecoder DecoderForCodePage(int codePage) {
    switch (codePage) {
    case kUtf8CodePage: return QStringDecoder(QStringConverter::Utf8);
    case kUtf16LeCodePage: return QStringDecoder(QStringConverter::Utf16LE);
    case kUtf16BeCodePage: return QStringDecoder(QStringConverter::Utf16BE);
    case 12000: return QStringDecoder(QStringConverter::Utf32LE);
    case 12001: return QStringDecoder(QStringConverter::Utf32BE);
    case 28591: return QStringDecoder(QStringConverter::Latin1);
    default: break;
    }
    // Other code pages through the system's converters, under the table's
    // name or the usual aliases of the number.
    for (const tCodePageName& entry : kCodePageNames) {
        if (entry.CodePage != codePage) continue;
        // 50220 and 50222 carry the same name in the table and so get the same converter.
        QStringDecoder decoder(entry.Name);
        if (decoder.isValid()) return decoder;
        // The name was found but is not known to the system, so the aliases get their turn.
        break;
    }
    // For 852 these are windows-852, cp852 and ibm-852, tried in this order. A number that is not
    // in the table comes straight here.
    for (const char* pattern : {"windows-%1", "cp%1", "ibm-%1"}) {
        QStringDecoder decoder(QString::fromLatin1(pattern).arg(codePage).toLatin1().constData());
        if (decoder.isValid()) return decoder;
    }
    // An invalid decoder means that no converter was found; callers have to test isValid, as
    // DetectXmlEncoding does.
    return QStringDecoder();
}
