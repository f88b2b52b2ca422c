#pragma once
// Read-only helpers over the XML document model shared by the readers of
// map-service capabilities, cadastral and GML data, coordinate-system imports
// and the diagnostics report. Documents are parsed without a DTD: no external
// resource is ever fetched and only the predefined and numeric character
// references are expanded; a reference to a declared entity stays as its text.
#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <pugixml.hpp>

class tStream;
class tMemoryStream;

/// Parses XML bytes (UTF-8, UTF-16 or UTF-32, told by a byte-order mark or
/// the declaration; otherwise UTF-8). Throws tQuvError on malformed XML.
void LoadXmlDocument(pugi::xml_document& document, const QByteArray& bytes);
/// Parses text already decoded; the declaration's encoding is not consulted.
void LoadXmlDocument(pugi::xml_document& document, const QString& text);

/// The node below node along a path of child names separated by "\"; each
/// step takes the first child whose local name (without a namespace prefix)
/// matches, ignoring the case of A-Z. A null node when any step fails (later
/// children of the same name are not searched).
pugi::xml_node FindXmlNodeByPath(pugi::xml_node node, const QString& path);

/// The text of a node: for an element its text content, for a text node its
/// text. An element that holds child elements has no value: asking for it
/// raises tQuvError. The default when the node is null or the value empty.
QString XmlNodeValue(pugi::xml_node node, const QString& defaultValue);
/// XmlNodeValue of the node at the path.
QString XmlValueByPath(pugi::xml_node node, const QString& path, const QString& defaultValue);
/// Appends, in document order, the non-empty values of the children of node
/// whose local name is name (ignoring case). Nothing for a null list or node.
void XmlChildValuesToList(pugi::xml_node node, const QString& name, QStringList* list);
/// An attribute of the node at the path (of node itself for an empty path);
/// the default when the node or the attribute is missing or its value empty.
QString XmlAttributeByPath(pugi::xml_node node, const QString& path, const QString& attribute,
                           const QString& defaultValue);

/// Replaces every byte below 32 except LF and CR by a space, so that text
/// with stray control bytes parses; bytes 128-255 stay. The position is kept.
void BlankControlBytes(tMemoryStream& stream);

/// Windows code page of the program's single-byte ("ANSI") texts.
inline constexpr int kAnsiCodePage = 1250;
inline constexpr int kUtf8CodePage = 65001;
inline constexpr int kUtf16LeCodePage = 1200;
inline constexpr int kUtf16BeCodePage = 1201;

/// The text encoding of an XML stream, named by its Windows code page.
struct tXmlEncoding {
    /// 0 when the declaration names a code page this system cannot decode.
    int CodePage = kAnsiCodePage;
    /// The encoding was taken from the declaration rather than a byte-order
    /// mark or the ANSI default.
    bool FromDeclaration = false;
};

/// Looks at up to 96 bytes from the stream's position: a byte-order mark
/// (UTF-8, UTF-16 LE or BE) decides; otherwise the encoding named in the
/// declaration; otherwise the ANSI code page. The position is restored.
tXmlEncoding DetectXmlEncoding(tStream& stream);

/// A decoder for a Windows code page; not valid when there is none.
QStringDecoder DecoderForCodePage(int codePage);
