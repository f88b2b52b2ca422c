/*
 * Computes the enabled, checked and visible state of the main window's actions from one set of
 * facts, without touching a widget. StavOvladacich first applies the table's simple rules, then
 * overwrites or narrows single actions by name through tZapis, and finally disables commands that
 * the active view kind does not serve. States sit at the same index as their table row, and a
 * name-to-index map shared by the writer and the lookup operator joins the two. An optional left
 * empty means that the property is not to be changed, so leaving a value unwritten differs from
 * writing false.
 */
#include "shell/main_control_state.h"

#include <QHash>
#include <initializer_list>

namespace {

// The map is built on the first call and kept for the life of the program, so the table's order
// must stay fixed afterwards. If a name occurred twice, the later row would win.
const QHash<QString, int>& RadkyPodleJmena() {
    static const QHash<QString, int> radky = [] {
        QHash<QString, int> h;
        const auto& akce = AkceHlavnihoOkna();
        for (int i = 0; i < int(akce.size()); ++i) h.insert(QString::fromUtf8(akce[size_t(i)].Jmeno), i);
        return h;
    }();
    return radky;
}

/// Writes into the per-action states by name; names not in the table are skipped.
class tZapis {
public:
    // Keeps a reference to the caller's vector, which must already have one entry per table row,
    // because the index from the map is used without a bounds check.
    explicit tZapis(std::vector<tStavAkceMenu>& aAkce) : fAkce(aAkce) {}
    tStavAkceMenu* operator()(const char* aJmeno) {
        auto it = RadkyPodleJmena().constFind(QString::fromUtf8(aJmeno));
        return it == RadkyPodleJmena().constEnd() ? nullptr : &fAkce[size_t(*it)];
    }
    // Writing false also fills the optional: the action is then actively disabled, not left as it
    // was.
    void Povol(std::initializer_list<const char*> aJmena, bool aAno) {
        for (const char* j : aJmena)
            if (auto* s = (*this)(j)) s->Povoleno = aAno;
    }
    void Zaskrtni(const char* aJmeno, bool aAno) {
        if (auto* s = (*this)(aJmeno)) s->Zaskrtnuto = aAno;
    }
    void Ukaz(const char* aJmeno, bool aAno) {
        if (auto* s = (*this)(aJmeno)) s->Viditelne = aAno;
    }

private:
    std::vector<tStavAkceMenu>& fAkce;
};

const char* AkceObsluhy(tObsluhaLevehoTlacitka aObsluha) {
    switch (aObsluha) {
    case tObsluhaLevehoTlacitka::MereniVzdalenosti: return "aObsluhaMereniVzdalenosti";
    case tObsluhaLevehoTlacitka::OtaceniAxon: return "aObsluhaOtaceniAxon";
    case tObsluhaLevehoTlacitka::Persp: return "aObsluhaPersp";
    case tObsluhaLevehoTlacitka::ObdelnikovyVyber: return "aObsluhaObdelnikovyVyber";
    case tObsluhaLevehoTlacitka::Zvetseni: return "aObsluhaZvetseni";
    case tObsluhaLevehoTlacitka::PosunVykresu: return "aObsluhaPosunVykresu";
    case tObsluhaLevehoTlacitka::Jina: break;
    }
    return "";
}

// The terrain actions whose enabled state only a terrain-capable view sets.
constexpr std::initializer_list<const char*> kJenVTerenu = {
    "aTerenBod", "aTerenUseckaHrana", "aTerenUseckaOblouk", "aTerenPropojitBody", "aTerenZobrazitBody",
    "aTerenZobrazitPricky"};
constexpr std::initializer_list<const char*> kVTerenuNebo3D = {
    "aTerenZobrazitUsecky", "aTerenZobrazitMrizku", "aTerenZobrazitVrstevnice", "aTerenZobrazitPrechody",
    "aTerenZobrazitVykopy", "aTerenZobrazitPudorys"};

// Runs only for an active terrain or 3D view. Without a terrain the marks and the visibility of
// the actions stay unset and the Ikony4 column is hidden, but the enabled states are still
// written.
void NastavTeren(const tFaktaOvladacich& f, tZapis& z, tStavOvladacich& s) {
    const bool teren = f.Okno.Druh == kTeren;
    bool sloupec = false;
    if (f.MaTeren) {
        const tZobrazeniTerenuMenu& d = f.ZobrazeniTerenu;
        z.Zaskrtni("aTerenZobrazitPudorys", d.PrvkyVykresu);
        z.Zaskrtni("aTerenZobrazitBody", d.Body);
        z.Zaskrtni("aTerenZobrazitUsecky", d.Usecky);
        z.Zaskrtni("aTerenZobrazitPricky", d.Pricky);
        z.Zaskrtni("aTerenZobrazitPrechody", d.Prechody);
        z.Zaskrtni("aTerenZobrazitVrstevnice", d.Vrstevnice);
        z.Zaskrtni("aTerenZobrazitMrizku", d.Mrizka);
        z.Zaskrtni("aTerenZobrazitVykopy", d.Vykopy);
        z.Zaskrtni("aTerenZobrazitVyskuBodu", d.VyskaBodu);
        z.Zaskrtni("aTerenZobrazitPoznamkuBodu", d.PoznamkaBodu);
        z.Zaskrtni("aTerenUkazTeren", f.Teren3D);
        z.Zaskrtni("aTerenBod", f.ZadavaniTerenu == tZadavaniTerenuMenu::Bod);
        z.Zaskrtni("aTerenUseckaHrana", f.ZadavaniTerenu == tZadavaniTerenuMenu::UseckaHrana);
        z.Zaskrtni("aTerenUseckaOblouk", f.ZadavaniTerenu == tZadavaniTerenuMenu::UseckaOblouk);
        z.Ukaz("aTerenUkazTeren", !teren);
        for (const char* j : {"aTerenBod", "aTerenUseckaHrana", "aTerenUseckaOblouk"}) z.Ukaz(j, teren);
        sloupec = true;
    }
    // In a 3D view with Teren3D on, the first group is disabled and the second enabled; in the
    // terrain view both are enabled whatever Teren3D says.
    z.Povol(kJenVTerenu, teren);
    z.Povol(kVTerenuNebo3D, teren || f.Teren3D);
    s.Viditelnost.emplace_back(QStringLiteral("Ikony4"), sloupec);
}

}  // namespace

// The size check covers a result whose Akce was never filled, such as a default-constructed one.
// Unknown names share one static empty state, so the returned reference stays valid.
const tStavAkceMenu& tStavOvladacich::operator[](QStringView aJmeno) const {
    static const tStavAkceMenu prazdny;
    auto it = RadkyPodleJmena().constFind(aJmeno.toString());
    if (it == RadkyPodleJmena().constEnd() || size_t(*it) >= Akce.size()) return prazdny;
    return Akce[size_t(*it)];
}

// Searches in order, so the first entry of a name counts; a second entry added later for the same
// name would have no effect here.
std::optional<bool> tStavOvladacich::Viditelny(QStringView aJmeno) const {
    for (const auto& [jmeno, ano] : Viditelnost)
        if (jmeno == aJmeno) return ano;
    return std::nullopt;
}

// An empty string comes back both for an unknown button and for one that carries no action, so the
// two cannot be told apart.
QString tStavOvladacich::AkceTlacitka(QStringView aTlacitko) const {
    for (const auto& [tlacitko, akce] : AkceTlacitek)
        if (tlacitko == aTlacitko) return akce;
    return {};
}

// The order of the steps matters: later ones read or override what earlier ones wrote. The simple
// rules come first, then the special rules and the undo limits, then the terrain, and the check
// against the view kind comes last so that it can veto any of them.
tStavOvladacich StavOvladacich(const tFaktaOvladacich& f) {
    tStavOvladacich s;
    const auto& radky = AkceHlavnihoOkna();
    s.Akce.resize(radky.size());
    // Without a view window the kind counts as plan.
    tStavOkna okno = f.Okno;
    // Only the local copy changes. Rules that test the kind alone therefore act as in a plan when
    // no window is active, while those that also test V turn off.
    if (!okno.V) okno.Druh = kPudorys;
    const bool V = okno.V, S = okno.S;
    const uint8_t druh = okno.Druh;
    const bool pudorys = druh == kPudorys, rozvrzeni = druh == kRozvrzeni, teren = druh == kTeren;
    const bool prostorovy = druh == kAxonometrie || druh == kPerspektiva;
    // Rows marked kPovolitZvlastni are skipped and stay empty; unless a step below writes them,
    // their present enabled state is kept.
    for (size_t i = 0; i < radky.size(); ++i)
        if (!(radky[i].Povoleni & kPovolitZvlastni)) s.Akce[i].Povoleno = PovolenoPodlePravidla(radky[i], okno);

    tZapis z(s.Akce);
    // Rule F: the floating panels follow their switches and the view kind.
    s.PanelCislovani = f.CislovaniPanelZaskrtnut && pudorys;
    s.PanelGps = f.GpsPanelZaskrtnut && (pudorys || teren);

    // Enabled, the rules of their own.
    const tObsahSchranky& sch = f.Schranka;
    z.Povol({"aVlozit"}, V && (sch.Prvky || sch.Obrazek || sch.Text));
    z.Povol({"aZarovnatPrvek"}, S && V && rozvrzeni && f.ListRozvrzeni);
    z.Povol({"aCislovaniRostlinPanel"}, pudorys);
    // The closing actions follow the panels' computed visibility, so both panel flags must be set
    // before this point.
    z.Povol({"aCislovaniRostlinPanelZavrit"}, s.PanelCislovani);
    z.Povol({"aGpsPanelZavrit"}, s.PanelGps);
    z.Povol({"aGpsPresunoutPrvek"}, S && f.GpsPozice && (pudorys || teren));
    z.Povol({"aGpsMojePozice"}, f.GpsPozice && (pudorys || teren));
    // Undo and redo are offered only when the history holds a step for them.
    if (V) {
        // The history can only take permission away: an undo action that the simple rule disabled
        // stays disabled even with a step to undo. An empty state is left empty.
        if (auto* a = z("aUndo"); a && a->Povoleno) a->Povoleno = *a->Povoleno && f.LzeVratit;
        if (auto* a = z("aRedo"); a && a->Povoleno) a->Povoleno = *a->Povoleno && f.LzeOpakovat;
    }

    // Visible.
    auto ukaz = [&s](const char* aJmeno, bool aAno) { s.Viditelnost.emplace_back(QString::fromUtf8(aJmeno), aAno); };
    // Names of columns and buttons go to Viditelnost through ukaz, while actions such as a3DOn get
    // their visibility in their own entry through z.Ukaz.
    ukaz("Ikony1", V && pudorys);
    ukaz("Ikony3", V && pudorys);
    ukaz("Ikony2", V && (pudorys || rozvrzeni));
    ukaz("Ikony6", V && (pudorys || rozvrzeni));
    ukaz("Ikony7", V && rozvrzeni);
    ukaz("Ikony8", V && rozvrzeni);
    ukaz("IkonyRozvrzeniTiskuVlevo", V && rozvrzeni);
    ukaz("IkonyTerenVlevo", V && teren);
    ukaz("Ikony5", V && !rozvrzeni);
    ukaz("tbEditacePrvku", true);
    // V is not tested here, so with no window the plan fallback shows a3DOn and hides a3DOff.
    z.Ukaz("a3DOn", pudorys || teren);
    ukaz("btnAxon", pudorys || teren);
    ukaz("btnPersp", pudorys || teren);
    z.Ukaz("a3DOff", prostorovy);
    ukaz("btnParam3D", V && prostorovy);
    ukaz("btnPohledy", V);

    // Checked.
    if (V && rozvrzeni && f.ListRozvrzeni) z.Zaskrtni("aRTZobrazitPrvkyPudorysu", f.ListZobrazitPrvkyVykresu);
    // Without a window these marks are cleared, because V is part of the value; the forced-action
    // marks below are instead left untouched, because V guards the whole block.
    z.Zaskrtni("aSouradnySystemLokalni", V && f.FormatSouradnic == tFormatSouradnicMenu::Lokalni);
    z.Zaskrtni("aSouradnySystemJtsk", V && f.FormatSouradnic == tFormatSouradnicMenu::Jtsk);
    z.Zaskrtni("aSouradnySystemWgs84", V && f.FormatSouradnic == tFormatSouradnicMenu::Wgs84);
    z.Zaskrtni("aSouradnySystemUtm", V && f.FormatSouradnic == tFormatSouradnicMenu::Utm);
    z.Zaskrtni("aVodiciCaryPrichytavat", V && f.PrichytavatVodiciCary);
    z.Zaskrtni("aPrichytavaniVrchol", V && f.PrichytavaniVrchol);
    z.Zaskrtni("aPrichytavaniOblouk", V && f.PrichytavaniOblouk);
    z.Zaskrtni("aPrichytavaniBodVlozeni", V && f.PrichytavaniBodVlozeni);
    z.Zaskrtni("aPrichytavaniCara", V && f.PrichytavaniCara);
    if (V) {
        z.Zaskrtni("aVynutitPresun", f.Vynutit == tVynucenaAkceMenu::Presun);
        z.Zaskrtni("aVynutitPresunBodu", f.Vynutit == tVynucenaAkceMenu::BodPresun);
        z.Zaskrtni("aVynutitPridaniBodu", f.Vynutit == tVynucenaAkceMenu::BodNovy);
    }
    z.Zaskrtni("aZobrazeniSrafovani", f.P && f.ZobrazeneSrafovani);
    z.Zaskrtni("aZobrazeniBezpecnostnichZon", f.P && f.BezpecnostniZony);
    z.Zaskrtni("aZobrazeniDxf", f.P && f.PodkladyDxf);
    z.Zaskrtni("aZobrazeniWms", f.P && f.PodkladyWms);
    z.Zaskrtni("aZobrazeniCiselRostlin", f.P && f.CislaRostlin);
    // The empty string stands for no handler action. It matches none of the six names below, so
    // all their marks are cleared, and it also leaves btObsluha without an action or hint.
    const char* obsluha = V ? AkceObsluhy(f.Obsluha) : "";
    if (V)
        for (const char* j : {"aObsluhaMereniVzdalenosti", "aObsluhaOtaceniAxon", "aObsluhaPersp",
                              "aObsluhaObdelnikovyVyber", "aObsluhaZvetseni", "aObsluhaPosunVykresu"})
            z.Zaskrtni(j, qstrcmp(j, obsluha) == 0);

    // Terrain.
    if (V && (teren || prostorovy))
        NastavTeren(f, z, s);
    else {
        // Elsewhere the terrain actions keep their state (their column is hidden).
        for (const char* j : kJenVTerenu)
            if (auto* a = z(j)) a->Povoleno.reset();
        // The simple-rule loop may already have written a value here. Resetting it makes the
        // optional empty again, which also makes the view-kind check below pass over the action.
        for (const char* j : kVTerenuNebo3D)
            if (auto* a = z(j)) a->Povoleno.reset();
        ukaz("Ikony4", false);
    }

    // A code that the active window kind does not serve changes nothing
    // there (a sheet's insertion in a plan, a 3D setting in a plan): its
    // actions are not offered. The terrain tools outside the terrain-capable
    // views keep their state in their hidden column.
    if (V)
        for (size_t i = 0; i < radky.size(); ++i) {
            const tAkceHlavnihoOkna& r = radky[i];
            if (r.Druh == tDruhAkce::Primo || r.Druh == tDruhAkce::Nabidka || r.Kod == 0) continue;
            // This tests whether a value is present, not whether it is true; actions with an empty
            // state must stay empty.
            if (!s.Akce[i].Povoleno) continue;
            const uint8_t okna = OknaPrikazu(uint32_t(r.Kod));
            // A mask of 0 sets no restriction. With a plan active, a mask holding only kRozvrzeni
            // shares no bit with the kind, so the action is disabled; kPudorys together with
            // kRozvrzeni would leave it as it was.
            if (okna && !(okna & druh)) s.Akce[i].Povoleno = false;
        }

    // Buttons whose action follows the view kind.
    auto tlacitko = [&s](const char* aTlacitko, const char* aAkce) {
        s.AkceTlacitek.emplace_back(QString::fromUtf8(aTlacitko), QString::fromUtf8(aAkce));
    };
    tlacitko("btnPohledy", pudorys ? "aPohledyPudorys" : rozvrzeni ? "aPohledyRozvrzeni" : teren ? "aPohledyTeren" : "aPohledy3D");
    // Every kind other than the plan gets the layout action here, terrain and 3D views included;
    // the same holds for btnKotyALegenda.
    tlacitko("btnOblast", pudorys ? "aVlozitOblastDoPudorysu" : "aVlozitOblastDoRozvrzeni");
    tlacitko("btnKotyALegenda", pudorys ? "aVlozitKoty" : "aVlozitMeritkoVRozvrzeni");
    tlacitko("btObsluha", obsluha);
    if (*obsluha) {
        if (const tAkceHlavnihoOkna* a = NajdiAkciHlavnihoOkna(QString::fromUtf8(obsluha)))
            s.NapovedaObsluhy =
                QStringLiteral("Funkce levého tlačítka myši (když není vybraný žádný prvek):\n") + NapovedaAkce(*a);
    }

    // The layer panel's hint and the layer box.
    if (pudorys)
        s.NapovedaVrstvy = QStringLiteral(
            "Název vrstvy, ve které se nachází (poslední) vybraný prvek; kliknutím můžete změnit vrstvu vybraných prvků");
    else if (prostorovy)
        s.NapovedaVrstvy = QStringLiteral(
            "Doba potřebná pro vykreslení posledního 3D zobrazení a statistika načítání textur.\n"
            "Je zobrazeno procento textur, které byly využity opakovaně (čím více, tím lépe), celkový počet textur "
            "(dáno složitostí projektu) a za zavináčem počet přenosů textur do grafické karty (čím méně, tím lépe).");
    // A plan needs a project for the layer box, a layout does not. The hint stays empty in layout
    // and terrain views.
    s.VrstvyPovoleny = (f.P && pudorys) || rozvrzeni;
    return s;
}
