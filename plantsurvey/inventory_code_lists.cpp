/*
 * Serves the texts of the inventory scales and the care catalogue from constant tab-separated rows
 * compiled into the program. Scale requests go through one lookup that picks the row table, and
 * the row's position, not its printed code, ties a stored value to its text. Catalogue requests
 * split rows into fields on each call and find an intervention by the number written in its row.
 * Nothing is cached there, and no call has to come before another. The two value lists at the end
 * are separate: each is built on first use and then shared by reference.
 */
#include "plantsurvey/inventory_code_lists.h"

#include <span>

namespace {

// Each row: the short code, a TAB, the description.
const char* const kFyziologickeStari[] = {"1\tmladý jedinec ve stádiu aklimatizace", "2\taklimatizovaný mladý jedinec",
                                          "3\tdospívající jedinec", "4\tdospělý jedinec", "5\tsenescentní jedinec"};
// Row order is data here: a stored 3 means the third row. Inserting or reordering rows would
// change what already stored values mean, while a row added at the end leaves them alone. This
// holds for each scale table.
const char* const kVitalita[] = {"1\tvýborná až mírně snížená", "2\tzřetelně snížená", "3\tvýrazně snížená",
                                 "4\tzbytková", "5\tsuchý strom"};
// The codes are letters, so the stored number is never the printed code: 1 gives "a" and 3 gives
// "c".
const char* const kPerspektiva[] = {"a\tdlouhodobě perspektivní", "b\tkrátkodobě perspektivní", "c\tneperspektivní"};
const char* const kZdravotniStav[] = {"1\tvýborný až dobrý", "2\tzhoršený", "3\tvýrazně zhoršený", "4\tsilně narušený",
                                      "5\thavarijní/rozpadlý strom"};
const char* const kStabilita[] = {"1\tvýborná až dobrá", "2\tzhoršená", "3\tvýrazně zhoršená", "4\tsilně narušená",
                                  "5\thavarijní strom"};
// The printed codes start at 0 but stored values still start at 1, so a stored 1 shows "0" and a
// stored 4 shows "3". A stored 0 remains "not set" and must not be read as the code "0".
const char* const kNalehavost[] = {"0\tzásahy s nutností okamžitého provedení - riziko z prodlení",
                                   "1\trealizovat v první etapě prací", "2\trealizovat ve druhé etapě prací",
                                   "3\trealizovat ve třetí etapě prací"};
const char* const kFunkcniVyznam[] = {"1\tvelmi vysoký", "2\tvysoký", "3\tstřední", "4\tnízký", "5\ttéměř žádný"};
const char* const kEstetickyVyznam[] = {"1\tvelmi vysoký, významná krajinná dominanta", "2\tvysoký, krajinná dominanta",
                                        "3\tstřední", "4\tnízký", "5\tnegativní, esteticky nefunkční"};

// The span points into the constant tables above, so it owns nothing and stays valid for the whole
// run. A new scale needs its own case here, because list, code and count all take their rows from
// this switch.
std::span<const char* const> Radky(tInvStupnice s) {
    switch (s) {
        case tInvStupnice::FyziologickeStari: return kFyziologickeStari;
        case tInvStupnice::Vitalita: return kVitalita;
        case tInvStupnice::PerspektivaStromu: return kPerspektiva;
        case tInvStupnice::ZdravotniStav: return kZdravotniStav;
        case tInvStupnice::Stabilita: return kStabilita;
        case tInvStupnice::NalehavostZasahu: return kNalehavost;
        case tInvStupnice::FunkcniVyznam: return kFunkcniVyznam;
        case tInvStupnice::EstetickyVyznam: return kEstetickyVyznam;
    }
    // Reached only by a value with no case. The empty span then gives a count of 0, an empty code
    // for any stored value and no scale lines.
    return {};
}

// The catalogue: number, abbreviation, name, note and an empty field, TAB
// separated; a header has no number and no abbreviation.
const char* const kZasahy[] = {
    "\t\tŘez stromů\t\t",
    "1\tS-RZK\tŘez zapěstování koruny\t\t",
    "2\tS-RK\tŘez komparativní (srovnávací)\t\t",
    "3\tS-RV\tŘez výchovný\t\t",
    "4\tS-RZ\tŘez zdravotní\t\t",
    "5\tS-RB\tŘez bezpečnostní\t\t",
    "6\tS-RLSP\tLokální redukce směrem k překážce\tPovinné uvedení záměru řezu\t",
    "7\tS-RLLR\tLokální redukce z důvodu stabilizace\tPovinné uvedení záměru řezu\t",
    "8\tS-RLPV\tÚprava průjezdného či průchozího profilu\t\t",
    "9\tS-OV\tOdstranění výmladků\t\t",
    "10\tS-RO\tRedukce obvodová\tPovinné uvedení rozsahu navrhované redukce\t",
    "11\tS-SSK\tStabilizace sekundární koruny\tVhodné uvedení rozsahu navrhované redukce\t",
    "12\tS-RS\tŘez sesazovací\tVhodné uvedení rozsahu navrhované redukce\t",
    "13\tS-RTHL\tŘez na hlavu\t\t",
    "14\tS-RTPP\tŘez popouštěcí\t\t",
    "15\tS-RTZP\tŘez živých plotů a stěn\t\t",
    "\t\tŘez ovocných stromů\t\t",
    "41\tO-RK\tŘez na korunku ovocných stromů\t\t",
    "42\tO-RV\tŘez výchovný ovocných dřevin\t\t",
    "43\tO-RP\tŘez ovocných dřevin prosvětlovací - průklest\t\t",
    "44\tO-RO\tŘez opravný ovocných dřevin\t\t",
    "45\tO-RA\tŘez ovocných dřevin zdravotní – asanační\t\t",
    "46\tO-OV\tOdstranění vlků a výmladků ovocných dřevin\t\t",
    "47\tO-RZM\tŘez ovocných dřevin zmlazovací mírný\t\t",
    "48\tO-RZS\tŘez ovocných dřevin zmlazovací střední\t\t",
    "49\tO-RZH\tŘez ovocných dřevin zmlazovací hluboký\t\t",
    "\t\tKácení stromů\t\t",
    "81\tS-KS\tKácení stromů volné\tPovinné uvedení typu manipulace zbytků po kácení (vyklízení mechanizací či "
    "ručně).\t",
    "82\tS-KSP\tKácení stromů s přetažením\tPovinné uvedení typu manipulace zbytků po kácení (vyklízení mechanizací či "
    "ručně).\t",
    "83\tS-KPV\tPostupné kácení s volnou dopadovou plochou\tPovinné uvedení typu manipulace zbytků po kácení "
    "(vyklízení mechanizací či ručně).\t",
    "84\tS-KPP\tPostupné kácení s překážkou v dopadové ploše\tPovinné uvedení typu manipulace zbytků po kácení "
    "(vyklízení mechanizací či ručně).\t",
    "85\tS-OS\tOdstranění pařezu seříznutím\t\t",
    "86\tS-OR\tOdstranění pařezu ruční (klučením)\t\t",
    "87\tS-OK\tOdstranění pařezu klučením těžkou mechanizací\t\t",
    "88\tS-OF\tOdstranění pařezu frézováním\t\t",
    "\t\tOstatní typy zásahů\t\t",
    "121\tS-HRI\tInstalace hromosvodu\tPovinná příloha zpracované projektové dokumentace\t",
    "122\tS-HRK\tRevizní kontrola již instalovaného hromosvodu\t\t",
    "123\tS-STR\tInstalace/oprava zastřešení dutiny\tPovinné uvedení počtu instalací\t",
    "124\tS-OKT\tOdstranění/oprava kotvení mladého stromu\t\t",
    "125\tS-OUV\tOdstranění/oprava úvazku mladého stromu\t\t",
    "126\tS-TP\tPřístrojový test stromu\tPovinné uvedení zaměření testu, případně konkrétní přístrojové metody\t",
    "127\tS-TVV\tSpecializovaný průzkum stromu detailní ze země\tPovinné uvedení zaměření průzkumu\t",
    "128\tS-TVL\tSpecializovaný průzkum stromu detailní s využitím lezecké techniky\tPovinné uvedení zaměření "
    "průzkumu\t",
    "129\tS-VDD\tInstalace dynamické vazby v dolní úrovni\tPovinné uvedení počtu lan a dimenzování systému\t",
    "130\tS-VDH\tInstalace dynamické vazby v horní úrovni\tPovinné uvedení počtu lan a dimenzování systému\t",
    "131\tS-VSD\tInstalace statické vazby v dolní úrovni\tPovinné uvedení počtu lan, typu vazby a dimenzování "
    "systému\t",
    "132\tS-VSH\tInstalace statické vazby v horní úrovni\tPovinné uvedení počtu lan, typu vazby a dimenzování "
    "systému\t",
    "133\tS-VP\tInstalace podpěry koruny či kosterních větví\tPovinné uvedení počtu podpěr\t",
    "134\tS-VK\tDetailní revize již instalované vazby s využitím lezecké techniky\t\t",
    "\t\tŘez keřů\t\t",
    "161\tK-RK\tŘez komparativní (srovnávací)\t\t",
    "162\tK-RV\tŘez výchovný\t\t",
    "163\tK-RP\tPrůklest (prosvětlování)\t\t",
    "164\tK-RZ\tZmlazování (řez sesazovací)\t\t",
    "165\tK-RT\tŘez tvarovací\t\t",
    "166\tK-R\tRegulace růstu\t\t",
    "167\tK-Z\tZpětný řez\t\t",
    "\t\tZásahy ve skupinách stromů\t\t",
    "201\tSK-RV\tVýchovný řez na stromech ve skupině\tPovinné uvedení počtu a dimenzí stromů pro výchovný řez (není "
    "součástí dendrologického průzkumu)\t",
    "202\tSK-RB\tBezpečnostní řez na stromech s cílem pádu\tPovinné uvedení počtu stromů pro bezpečnostní řez (není "
    "součástí dendrologického průzkumu)\t",
    "203\tSK-RLPV\tLokální redukce pro zajištění podchodné/podjezdné výšky stromů ve skupině\tPovinné uvedení počtu "
    "stromů pro lokální redukci (není součástí dendrologického průzkumu)\t",
    "204\tSK-KK\tKompletní vykácení skupiny stromů\tPovinné uvedení počtu stromů (není součástí dendrologického "
    "průzkumu)\t",
    "205\tSK-KS\tVykácení pouze suchých a silně poškozených stromů\tPovinné uvedení počtu stromů pro kácení (není "
    "součástí dendrologického průzkumu)\t",
    "206\tSK-PN\tProbírka/prořezávka s negativním výběrem\tPovinné uvedení počtu stromů pro kácení (není součástí "
    "dendrologického průzkumu)\t",
    "207\tSK-PP\tProbírka/prořezávka s pozitivním výběrem\tPovinné uvedení počtu stromů pro kácení (není součástí "
    "dendrologického průzkumu)\t",
};

/// A catalogue row split into its trimmed fields; an empty number is -1.
tInvZasahKatalogu Rozeber(const char* aRadek) {
    // Empty fields are kept by the split, so positions stay fixed: a header such as "\t\tŘez
    // stromů\t\t" gives five fields with its name still at index 2.
    const QStringList pole = QString::fromUtf8(aRadek).split(QLatin1Char('\t'));
    // A row with fewer fields yields empty texts instead of an index past the end.
    const auto dej = [&pole](int i) { return i < pole.size() ? pole[i].trimmed() : QString(); };
    tInvZasahKatalogu z;
    bool ok = false;
    const int n = dej(0).toInt(&ok);
    // An empty number marks a header and becomes -1, a text that is no number becomes 0, and "41"
    // becomes 41. Real interventions are therefore the rows with a number of 1 or more.
    z.Cislo = dej(0).isEmpty() ? -1 : (ok ? n : 0);
    z.Zkratka = dej(1);
    z.Nazev = dej(2);
    z.Poznamka = dej(3);
    return z;
}

}  // namespace

void TdmInventarizace::DejSeznam(tInvStupnice aStupnice, QStringList* aCil, bool aPrazdneNaZacatku) {
    if (!aCil) return;
    aCil->clear();
    // With this line Vitalita gives six lines and index 5 is "5 - suchý strom". Without it each
    // index is one less than the stored value.
    if (aPrazdneNaZacatku) aCil->append(QStringLiteral("-"));
    for (const char* r : Radky(aStupnice))
        aCil->append(QString::fromUtf8(r).replace(QLatin1Char('\t'), QStringLiteral(" - ")));
}

QString TdmInventarizace::DejZkratku(tInvStupnice aStupnice, int aKod) {
    const auto r = Radky(aStupnice);
    // Rejects 0 (not set), negative values and values past the last row before the index is
    // formed. The size is cast to int so that the comparison stays signed.
    if (aKod < 1 || aKod > int(r.size())) return {};
    // Stored values count from 1 and the span from 0: for PerspektivaStromu, 2 reads row 1 and
    // returns "b".
    const QString radek = QString::fromUtf8(r[size_t(aKod - 1)]);
    return radek.section(QLatin1Char('\t'), 0, 0);
}

// Counts table rows only, so a list filled with the leading "-" line has one more.
int TdmInventarizace::PocetRadku(tInvStupnice aStupnice) { return int(Radky(aStupnice).size()); }

void TdmInventarizace::PodrobnostiOZasahu(int aCislo, QString& aZkratka, QString& aNazev, QString& aPoznamka) {
    // Cleared before the search, so an unknown number cannot leave the caller's earlier texts in
    // place.
    aZkratka.clear();
    aNazev.clear();
    aPoznamka.clear();
    for (const char* r : kZasahy) {
        const tInvZasahKatalogu z = Rozeber(r);
        // The catalogue numbers have gaps (15 is followed by 41), hence a search rather than an
        // index. The test for values below 1 keeps a request for -1 from matching the first group
        // header.
        if (aCislo < 1 || z.Cislo != aCislo) continue;
        aZkratka = z.Zkratka;
        aNazev = z.Nazev;
        aPoznamka = z.Poznamka;
        return;
    }
}

// A list index is not an intervention number, since headers take up places: number 1 is at index
// 1, but number 41 is at index 17. Callers tell headers by Cislo -1.
QList<tInvZasahKatalogu> TdmInventarizace::Katalog() {
    QList<tInvZasahKatalogu> k;
    for (const char* r : kZasahy) k.append(Rozeber(r));
    return k;
}

// The values fall by halves as the index rises, so text and stored value differ: index 1 is "5",
// index 3 is "4" and index 9 is "1". The order must stay as it is for stored values to keep their
// meaning.
const QStringList& yySadHodnoty() {
    static const QStringList s = {QStringLiteral("- ? -"), QStringLiteral("5"),   QStringLiteral("4,5"),
                                  QStringLiteral("4"),     QStringLiteral("3,5"), QStringLiteral("3"),
                                  QStringLiteral("2,5"),   QStringLiteral("2"),   QStringLiteral("1,5"),
                                  QStringLiteral("1")};
    return s;
}

// Here the values rise, and from index 1 on the text equals the stored value, unlike in the garden
// list.
const QStringList& yyDidHodnoty() {
    static const QStringList s = {QStringLiteral("- ? -"), QStringLiteral("1"), QStringLiteral("2"),
                                  QStringLiteral("3"),     QStringLiteral("4"), QStringLiteral("5")};
    return s;
}
