/*
 * GoogleTest finds these overloads by argument-dependent lookup when an assertion prints its
 * operands, so including the header is enough to use them. Text goes out as UTF-8, and the list
 * printer reuses the QString one for its items.
 */
#pragma once
// Readable failure messages for Qt values in GoogleTest assertions.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i) {
        if (i) *os << ", ";
        PrintTo(l[i], os);
    }
    *os << '}';
}
// Hex keeps zero and unprintable bytes visible: the bytes 41 00 print as 0x4100, an empty array as
// a bare 0x.
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << "0x" << b.toHex().toStdString(); }
inline void PrintTo(const QUrl& u, std::ostream* os) { *os << '<' << u.toString().toStdString() << '>'; }
inline void PrintTo(const QDateTime& t, std::ostream* os) { *os << t.toString(Qt::ISODateWithMs).toStdString(); }
