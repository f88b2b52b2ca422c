#pragma once
// The translation table of the interface texts: Czech text -> translated
// text. A text the table has as it stands is translated at once; otherwise
// a line of the table with placeholders (%1 ... %9) matches a text with the
// values filled in, a text is translated without its trailing colon or
// "...", and a text of several lines line by line. The table in force is
// program-wide; without one every text stays as it is.
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <memory>
#include <vector>

class tTabulkaPrekladu {
public:
    void Pridej(const QString& aCesky, const QString& aPreklad);
    /// The translation of aText; aText itself when the table has none.
    QString Preloz(const QString& aText) const;
    /// The table's own line for aText (no placeholders or parts), or null.
    QString Presne(const QString& aText) const { return fPresne.value(aText); }
    bool JePreklad(const QString& aText) const { return fPreklady.contains(aText); }
    bool Prazdna() const { return fPresne.isEmpty(); }
    qsizetype Pocet() const { return fPresne.size(); }

private:
    struct tVzor {
        QRegularExpression Vyraz;
        QString Preklad;
        QString Opora;        ///< the longest fixed part: a text without it cannot match
        qsizetype Pevne = 0;  ///< the length of the fixed parts (the longer, the more specific)
        std::vector<int> Cisla;  ///< the placeholder number of each capture
    };
    QString PrelozNove(const QString& aText, int aHloubka) const;
    QString PodleVzoru(const QString& aText) const;
    QHash<QString, QString> fPresne;
    QSet<QString> fPreklady;  ///< the translated texts: never translated again
    std::vector<tVzor> fVzory;
    mutable QHash<QString, QString> fPamet;
    mutable QMutex fZamek;
};

/// Puts aTabulka in force (null or an empty table: none).
void NastavPrekladTextu(std::shared_ptr<const tTabulkaPrekladu> aTabulka);
/// The table in force.
const tTabulkaPrekladu& PrekladTextu();
/// The translation in force of a text (the text itself without one).
QString PrelozenyText(const QString& aText);
