#pragma once
// Query strings built parameter by parameter: every name and value is
// percent-encoded (everything but the unreserved characters of RFC 3986), so
// a layer name, a style or a format taken from a server list or a project
// can never add a parameter or end the query.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

/// The UTF-8 bytes of the text with every byte outside A-Z a-z 0-9 - . _ ~
/// written as %XX (upper-case hex).
QString PercentEncode(const QString& aText);

class tUrlQuery {
public:
    /// Adds name=value at the end (both encoded); a name may repeat.
    tUrlQuery& Add(const QString& aName, const QString& aValue);
    /// "name=value&name=value" in the order added; empty without parameters.
    QString Text() const;
    bool IsEmpty() const { return fItems.isEmpty(); }

private:
    QList<QPair<QString, QString>> fItems;
};

/// The server address ready for a query to follow directly: "?" appended when
/// it has no query yet, "&" when it has one that does not end in "?" or "&",
/// nothing otherwise (a fragment is dropped).
QString AddressBeforeQuery(const QString& aServerUrl);
