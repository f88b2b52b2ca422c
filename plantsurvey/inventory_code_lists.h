#pragma once
// The fixed scales of a tree inventory (physiological age, vitality,
// perspective, health state, stability, urgency of care, functional and
// aesthetic importance) and the catalogue of care interventions. A plant
// stores the 1-based row of its scale (0 = not set) or the catalogue number
// of an intervention; the texts always come from these lists. The garden
// and didactic value lists are indexed from 0 ("- ? -" = not assessed).
#include <QString>
#include <QStringList>

/// The scales, in the order of the inventory data module.
enum class tInvStupnice {
    FyziologickeStari,
    Vitalita,
    PerspektivaStromu,
    ZdravotniStav,
    Stabilita,
    NalehavostZasahu,
    FunkcniVyznam,
    EstetickyVyznam,
};

/// One row of the intervention catalogue; a group header has Cislo -1.
struct tInvZasahKatalogu {
    int Cislo = -1;
    QString Zkratka, Nazev, Poznamka;
};

class TdmInventarizace {
public:
    /// The display lines of a scale, "code - description"; with
    /// aPrazdneNaZacatku a "-" line first, so that a line's index is the
    /// stored value it means. Nothing for nullptr.
    static void DejSeznam(tInvStupnice aStupnice, QStringList* aCil, bool aPrazdneNaZacatku);
    /// The short code of a stored value; empty outside the scale.
    static QString DejZkratku(tInvStupnice aStupnice, int aKod);
    /// The number of rows of a scale.
    static int PocetRadku(tInvStupnice aStupnice);

    /// Abbreviation, name and note of an intervention; all empty for an unknown number.
    static void PodrobnostiOZasahu(int aCislo, QString& aZkratka, QString& aNazev, QString& aPoznamka);
    /// The catalogue rows in list order, group headers included.
    static QList<tInvZasahKatalogu> Katalog();
};

/// The garden value list (stored value = index; 0 not assessed).
const QStringList& yySadHodnoty();
/// The didactic value list (stored value = index; 0 not assessed).
const QStringList& yyDidHodnoty();
