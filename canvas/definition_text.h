#pragma once
// Reading the text definition files of hatch patterns and line types, and the
// name order both catalogues keep.
#include <QString>
#include <QStringList>

/// Splits a decoded text into lines; a line ends at CR LF, LF or a lone CR.
/// A final line end does not make an empty last line.
QStringList SplitTextLines(const QString& text);

/// Reads a whole file as lines: the encoding comes from a byte-order mark
/// (UTF-8, UTF-16 LE/BE), otherwise the bytes are Windows-1250. Throws
/// tQuvError when the file cannot be read.
QStringList LoadTextLinesBomOr1250(const QString& fileName);

/// Reads a whole file as Windows-1250 lines, whatever its first bytes are.
/// Throws tQuvError when the file cannot be read.
QStringList LoadTextLines1250(const QString& fileName);

/// The order of catalogue names: Czech collation without regard to case.
/// Negative, 0 or positive like QString::compare.
int CompareCatalogueNames(const QString& a, const QString& b);
