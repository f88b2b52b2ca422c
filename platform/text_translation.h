#pragma once
// The translation table of the interface texts: Czech text -> translated
// text. A text the table has as it stands is translated at once; otherwise
// a line of the table with placeholders (%1 ... %9, or a format's %d, %.2f
// ...) matches a text with the values filled in, and a text is translated
// without its trailing colon or "...", as an action's tip shows it (no
// mnemonic, no "..."), as an item of a numbered list without its number,
// with an appended part the table has (a line beginning with a space),
// line by line, and part by part (parts joined by " - ", brackets, ": ",
// ", ", "; "). The table in force is program-wide; without one every
// text stays as it is.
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
    /// A placeholder of a text: "%1" ... "%9" (its number), a format's
    /// conversion ("%.2f": 10 + its order) or "%%" (0).
    struct tMisto {
        qsizetype Od = 0, Delka = 0;
        int Cislo = 0;
    };
    static std::vector<tMisto> Mista(const QString& aText);
    struct tVzor {
        QRegularExpression Vyraz;
        QString Preklad;
        QString Opora;        ///< the longest fixed part: a text without it cannot match
        qsizetype Pevne = 0;  ///< the length of the fixed parts (the longer, the more specific)
        std::vector<int> Cisla;  ///< the placeholder number of each capture
        bool Printf = false;     ///< the line is a format: its "%%" is a "%"
    };
    QString PrelozNove(const QString& aText, int aHloubka) const;
    QString PodleVzoru(const QString& aText, int aHloubka) const;
    QHash<QString, QString> fPresne;
    QSet<QString> fPreklady;  ///< the translated texts: never translated again
    QHash<QString, QString> fHole;  ///< the texts without mnemonic and "...", as tips show them
    std::vector<QString> fKonce;    ///< the texts beginning with a space: parts appended to others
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
