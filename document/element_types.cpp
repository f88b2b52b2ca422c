/*
 * Maps 16-bit element codes to descriptions, factories and a threading mark, and turns style
 * category numbers into names. Descriptions and names are constant tables, while factories and
 * marks sit in three arrays indexed by the code and filled through the Register functions.
 * CreateElementForRead uses a read factory where there is one and otherwise goes on to
 * CreateElementByType, where a code without a factory ends in an error worded from the description
 * table. The arrays have no lock, so registering has to be finished before other threads look
 * codes up.
 */
#include "document/element_types.h"

#include <array>

#include "document/element_root.h"
#include "platform/errors.h"

namespace {

// Rows are found by Kod, not by position: codes run from 1 to 62, then jump to 893 with further
// gaps. Nazev need not be unique, as 51 and 52 share one, and "?" marks a kind that
// CreateElementByType reports as unknown. A row alone does not make a code loadable; that takes a
// registered factory.
constexpr tElementTypeInfo kTypy[] = {
    {1, "tRostlina", "tPrvekPudorysu", "TRostlinaForm", "Rostlina"},
    {2, "tKos", "tPrvekPudorysu", "TKosForm", "Odpadkový koš"},
    {3, "tLampa", "tPrvekPudorysu", "TLampaForm", "Lampa, osvětlení"},
    {4, "tLavicka", "tPrvekPudorysu", "TLavickaForm", "Lavička"},
    {5, "tStavba", "tLomenice", "TStavbaForm", "Stavba"},
    {6, "tPiskoviste", "tLomenice", "TPiskovisteForm", "Pískoviště"},
    {7, "tCesta", "tKomunikace0", "TCestaForm", "Cesta"},
    {8, "tPopisovePole", "tPrvekPudorysu", "TPopisovePoleForm", "Popisové pole"},
    {9, "tJezirko", "tPlocha0", "TJezirkoForm", "Vodní plocha"},
    {10, "tKasna", "tLomenice", "TKasnaForm", "Vodní stavba"},
    {11, "tSeverka", "tPrvekPudorysu", "TSeverkaForm", "Severka"},
    {12, "tKrizovatka", "tLomenice", "TKrizovatkaForm", "Křižovatka"},
    {13, "tKolotoc", "tPrvekPudorysu", "TKolotocForm", "Kolotoč"},
    {14, "tHoupacka", "tPrvekPudorysu", "THoupackaForm", "Houpačka"},
    {15, "tProlezacka", "tPrvekPudorysu", "TProlezackaForm", "Prolézačka"},
    {16, "tSkupina", "tLomenice", "TSkupinaForm", "Skupinová výsadba"},
    {17, "tIngSite", "tLomenice", "TIngSiteForm", "Sítě technického vybavení"},
    {18, "tPotok", "tKomunikace0", "TPotokForm", "Potok"},
    {19, "tRadovaVysadba", "tLomenice", "TRadovaVysadbaForm", "Řadová výsadba"},
    {20, "tPlot", "tLomenice", "TPlotForm", "Oplocení"},
    {21, "tZahon", "tLomenice", "TZahonForm", "Květinový záhon"},
    {22, "tVolnyText", "tPrvekPudorysu", "TTextForm", "Text"},
    {23, "tPohledPerspektiva", "tPohled", "TPohledPerspektivaForm", "Pohled - perspektiva"},
    {24, "tMeritko", "tPrvekPudorysu", "TMeritkoForm", "Měřítko na výkrese"},
    {25, "tAltan", "tLomenice", "TAltanForm", "Zahradní altán"},
    {26, "tPergola", "tLomenice", "TPergolaForm", "Pergola"},
    {27, "tTrelaz", "tLomenice", "TTrelazForm", "Treláž"},
    {28, "tHranice", "tLomenice", "THraniceForm", "Hranice pozemku"},
    {29, "tZpevnenaPlocha", "tPlocha0", "TZpevnenaPlochaForm", "Zpevněná plocha"},
    {30, "tJinaStavba", "tPrvekPudorysu", "TJinaStavbaForm", "Jiná stavba"},
    {31, "tPalisada", "tLomenice", "TPalisadaForm", "Palisáda"},
    {32, "tPodezdenyPlot", "tLomenice", "TPodezdenyPlotForm", "Plot s podezdívkou"},
    {33, "tZidka", "tLomenice", "TZidkaForm", "Zídka"},
    {34, "tBazen", "tLomenice", "TBazenForm", "Bazén"},
    {35, "tKamen", "tLomenice", "TKamenForm", "Kámen"},
    {36, "tPohledAxonometrie", "tPohled", "TPohledAxonometrieForm", "Pohled - axonometrie"},
    {37, "tMustek", "tLomenice", "TMustekForm", "Můstek"},
    {38, "tSchody", "tLomenice", "TSchodyForm", "Schody"},
    {39, "tMerickaPrimka", "tPrvekPudorysu", "TMerickaPrimkaForm", "Měřická přímka"},
    {40, "tSusak", "tPrvekPudorysu", "TSusakForm", "Sušák na prádlo"},
    {41, "tKotaVykresu", "tPrvekPudorysu", "TKotaVykresuForm", "Kóta"},
    {42, "tObrazekVProjektu", "tPrvekPudorysu", "TObrazekVProjektuForm", "Vložený obrázek"},
    {43, "tKvetina", "tPrvekPudorysu", "TKvetinaForm", "Květina"},
    {44, "tSlunecnik", "tPrvekPudorysu", "TSlunecnikForm", "Slunečník"},
    {45, "tZavlahaPostrikovac", "tZavlahaNapojovanyPrvek0", "TZavlahaPostrikovacForm", "Postřikovač"},
    {46, "tZavlahaPotrubi", "tZavlahaPotrubi0", "TZavlahaPotrubiForm", "Závlahové potrubí"},
    {47, "tZavlahaSpojka", "tZavlahaNapojovanyPrvek0", "TZavlahaSpojkaForm", "Spojka potrubí"},
    {48, "tPraporek", "tPrvekPudorysu", "TPraporekForm", "Praporek"},
    {49, "tVlozenyObrazek3D", "tPrvekPudorysu", "TVlozenyObrazek3DForm", "Obrázek ve 3D"},
    {50, "tVlozenaLegenda", "tPrvekPudorysu", "TVlozenaLegendaForm", "Seznam rostlin"},
    {51, "tPrurezTerenem", "tLomenice", "tPrurezTerenemForm", "Průřez terénem"},
    {52, "tPrurezTerenemVTisku", "tLomenice", "tPrurezTerenemVTiskuForm", "Průřez terénem"},
    {53, "tRuianParcela", "tLomenice", nullptr, "Parcela z RÚIAN"},
    {54, "tVlozenyPrvekDxf_Velmaro", "tVlozenyPrvekDxf", "TVlozenyPrvekDxf_VelmaroForm", "Herní prvek - Velmaro"},
    {55, "tVlozenyPodkladShp", "tPrvekPudorysu", "TVlozenyPodkladShpForm", "Vložený podklad SHP"},
    {56, "tKresleniUsecka", "tPrvekPudorysu", "TKresleniUseckaForm", "Úsečka"},
    {57, "tKresleniKruznice", "tPrvekPudorysu", "TKresleniKruzniceForm", "Kružnice"},
    {58, "tKresleniKrivka", "tLomenice", "TKresleniKrivkaForm", "Křivka"},
    {59, "tVlozenyPrvekDxf_Brisko", "tVlozenyPrvekDxf", "TVlozenyPrvekDxf_BriskoForm", "Herní prvek - Brisko"},
    {60, "tKresleniKruhovyOblouk", "tPrvekPudorysu", "TKresleniKruhovyObloukForm", "Kruhový oblouk"},
    {61, "tObloukProRostliny", "tPrvekPudorysu", "TObloukProRostlinyForm", "Oblouk pro rostliny"},
    {62, "tSrafovaniSvahu", "tLomenice", "TSrafovaniSvahuForm", "Šrafování svahu"},
    {893, "tRamecNepravidelny", "tLomenice", "TRamecNepravidelnyForm", "Oblast pro tisk (nepravidelná)"},
    {894, "tPohledVTisku", "tPrvekPudorysu", "TPohledVTiskuForm", "3D pohled"},
    {897, "tTeren", "tObjektQv", nullptr, "?"},
    {898, "tRozvrzeniTisku", "tPrvekPudorysu", nullptr, "?"},
    {899, "tOblastTiskuVTisku", "tPrvekPudorysu", "TOblastTiskuForm", "Oblast pro tisk"},
    {900, "tRamec", "tPrvekPudorysu", "TRamecForm", "Oblast pro tisk (obdélníková)"},
    {902, "tPripojenaMapa", "tObjektQv", nullptr, "Připojený mapový podklad"},
    {904, "tBodTerenu", "tPrvekTerenu", "TBodTerenuForm", "Bod terénu"},
    {905, "tUseckaTerenu", "tPrvekTerenu", "TUseckaTerenuForm", "Spojovací úsečka"},
    {906, "tTrojuhelnikTerenu", "tPrvekTerenu", nullptr, "Trojúhelník terénu"},
};

// The position is the category number, so a new name goes at the end and the size grows with it;
// one inserted in the middle would rename every later category. For instance 26 is "Vodovod" and
// 83, the last, "Šrafování svahu". Entry 0 gives category 0 the same "?" as a number out of range.
constexpr const char* kKategorie[84] = {
    "?",
    "Jehličnan, strom, stávající", "Jehličnan, strom, nový", "Jehličnan, keř, stávající",
    "Jehličnan, keř, nový", "Listnáč, strom, stávající", "Listnáč, strom, nový",
    "Listnáč, keř, stávající", "Listnáč, keř, nový", "Popínavka, stávající", "Popínavka, nová",
    "Odstraněná dřevina", "Chybně umístěná rostlina", "Odpadkový koš", "Lampa, osvětlení", "Lavička",
    "Stavba", "Pískoviště", "Cesta", "Vodní plocha", "Vodní stavba", "Severka", "Křižovatka", "Kolotoč",
    "Houpačka", "Prolézačka",
    "Vodovod", "Kanalizace", "Plynovod", "Elektrické vedení", "Sdělovací vedení", "Teplovod",
    "Potok", "Oplocení", "Květiny, nové", "Pohled na výsadbu", "Měřítko na výkrese", "Zahradní altán",
    "Pergola", "Treláž", "Hranice pozemku", "Zpevněná plocha", "Jiná stavba", "Palisáda",
    "Šlapákový chodník", "Plot s podezdívkou", "Zídka", "Bazén", "Oblast tisku", "Popisové pole",
    "Bod terénu", "Spojovací úsečka", "Trojúhelník v terénu", "Připojený mapový podklad",
    "Čára a šipka u textu", "Kámen", "Pohled v tisku", "Můstek", "Schody", "Měřická přímka",
    "Sušák na prádlo", "Kóta", "Vložený obrázek", "Slunečník", "Postřikovač", "Závlahové potrubí",
    "Spojka potrubí", "Drenážní potrubí", "Praporek", "Obrázek ve 3D", "Seznam rostlin",
    "Průřez terénem", "Průřez terénem v tisku", "Parcela z RÚIAN", "Herní prvky Velmaro",
    "Vložený podklad SHP", "Úsečka", "Kružnice", "Křivka", "Herní prvky Brisko", "Kruhový oblouk",
    "Květiny, stávající", "Oblouk pro rostliny", "Šrafování svahu",
};

// One slot per possible code; filled at start-up, read afterwards.
std::array<tElementFactory, 65536>& Tovarny() {
    // A local static is built on the first call, so registering works even from another file's
    // static initialiser. The empty braces set each slot to nullptr, meaning no factory, and 65536
    // slots make any uint16_t a valid index without a bounds check.
    static std::array<tElementFactory, 65536> t{};
    return t;
}

// The factories of the elements made for a read, where a class has one.
std::array<tElementFactory, 65536>& TovarnyKeCteni() {
    // nullptr here only means that the class has no separate read factory.
    static std::array<tElementFactory, 65536> t{};
    return t;
}

// The codes whose elements a second thread of a read may read.
std::array<bool, 65536>& CteneNaKterkolivVlakne() {
    static std::array<bool, 65536> t{};
    return t;
}

}  // namespace

// Position 0 holds network kind 1. The texts repeat categories 26 to 31 and 67 of kKategorie, so a
// renamed one has to be changed in both places.
const char* const kNetworkKindNames[7] = {"Vodovod", "Kanalizace", "Plynovod", "Elektrické vedení",
                                          "Sdělovací vedení", "Teplovod", "Drenážní potrubí"};

// Searches the rows in turn and returns a pointer into the constant table, valid for the whole run
// and not to be freed. A code in a gap, such as 63 or 901, gives nullptr, which callers have to
// test.
const tElementTypeInfo* ElementTypeInfo(uint16_t code) {
    for (const tElementTypeInfo& t : kTypy)
        if (t.Kod == code) return &t;
    return nullptr;
}

// A second call for the same code replaces the first factory without notice. The code need not
// have a row in kTypy.
void RegisterElementFactory(uint16_t code, tElementFactory factory) {
    Tovarny()[code] = factory;
}

// Takes effect only while the code also has a regular factory; the order of the two registrations
// does not matter.
void RegisterElementReadFactory(uint16_t code, tElementFactory factory) {
    TovarnyKeCteni()[code] = factory;
}

void RegisterElementReadOnAnyThread(uint16_t code, bool aAno) { CteneNaKterkolivVlakne()[code] = aAno; }

bool ElementReadsOnAnyThread(uint16_t code) { return CteneNaKterkolivVlakne()[code]; }

// Looks at the regular factories alone, so a row in kTypy or a read factory by itself still gives
// false.
bool IsElementTypeRegistered(uint16_t code) {
    return Tovarny()[code] != nullptr;
}

std::unique_ptr<tObjektQv> CreateElementByType(uint16_t code, tProjektZaklad* pr) {
    const tElementFactory f = Tovarny()[code];
    if (!f) {
        // A kind the program knows by name but cannot read yet says which it is.
        const tElementTypeInfo* t = ElementTypeInfo(code);
        // Compares the text, not the pointer. Code 1 without a factory is reported as "Rostlina"
        // with its number, whereas 897, whose name is "?", and 63, which has no row, get the
        // general message below.
        if (t && QByteArrayView(t->Nazev) != "?")
            RaiseError(QString::fromUtf8("Prvek druhu „%1“ (kód: %2) tato verze programu zatím neumí načíst")
                           .arg(QString::fromUtf8(t->Nazev))
                           .arg(code));
        RaiseError(QStringLiteral("Neznámý prvek (kód: %1)").arg(code));
    }
    // Relies on RaiseError not returning, since f would be null here.
    return f(pr);
}

std::unique_ptr<tObjektQv> CreateElementForRead(uint16_t code, tProjektZaklad* pr) {
    // (a code whose regular factory is removed reads as unknown, as it does without one)
    const tElementFactory f = TovarnyKeCteni()[code];
    // With both factories set the read one runs. With only the regular one CreateElementByType
    // uses it; with only the read one, or neither, it raises its error.
    return f && Tovarny()[code] ? f(pr) : CreateElementByType(code, pr);
}

QString ElementKindDisplayName(int16_t code) {
    // Has to come before the cast, which would turn -1 into code 65535.
    if (code < 0) return QStringLiteral("?");
    const tElementTypeInfo* t = ElementTypeInfo(uint16_t(code));
    return t ? QString::fromUtf8(t->Nazev) : QStringLiteral("?");
}

QString CategoryDisplayName(int16_t category) {
    if (category == -1) return {};
    // The bound follows the table's size: 83 is the last number looked up, while 84 and -2 give
    // "?".
    if (category < 0 || category >= int16_t(std::size(kKategorie))) return QStringLiteral("?");
    return QString::fromUtf8(kKategorie[category]);
}
