/*
 * Keeps a project's life cycle and the state its windows share: the constructor fills in defaults,
 * and the destructor empties what refers to elements before it frees them. Closing a window or the
 * whole project goes through the same save question, and a refusal or a failed save stops it.
 * Edits raise the change flag through SetZmeneno, and EndOp then tells the open windows whether
 * the finished operation changed anything. The element checks gather their results in a
 * tKontrolaPrvku and mark the project or redraw once, at the end of a run. The services used here
 * come from installed objects reached through accessor functions.
 */
#include "document/project.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <vector>

#include "document/element_kind_interface.h"
#include "document/irrigation_interfaces.h"
#include "document/partial_read_mark.h"
#include "document/project_clipboard.h"
#include "document/project_guide_lines.h"
#include "document/project_view_window.h"
#include "document/project_plant_numbers.h"
#include "document/project_services.h"
#include "document/project_snapping.h"
#include "document/project_undo.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/installed_services.h"
#include "platform/user_interaction.h"

namespace {
// The constructor of tProjekt already asks for the settings and the plant table, and its
// destructor for the main window, so these have to be installed before the first project and
// outlast the last one.
tSluzba<iTabulkaRostlinProjektu> gTabulkaRostlin("tabulka rostlin projektu");
tSluzba<iTexturyProjektu> gTextury("vlastní textury programu");
tSluzba<iHlavniOknoProjektu> gHlavniOkno("hlavní okno pro projekty");
tSluzba<const iNastaveniProjektu, iNastaveniProjektu> gNastaveni("složky a nastavení projektů");
}  // namespace

iTabulkaRostlinProjektu& TabulkaRostlinProjektu() { return gTabulkaRostlin(); }
iTexturyProjektu& TexturyProjektu() { return gTextury(); }
iHlavniOknoProjektu& HlavniOknoProjektu() { return gHlavniOkno(); }
const iNastaveniProjektu& NastaveniProjektu() { return gNastaveni(); }
void InstalujTabulkuRostlinProjektu(iTabulkaRostlinProjektu* aSluzba) { gTabulkaRostlin.Instaluj(aSluzba); }
void InstalujTexturyProjektu(iTexturyProjektu* aSluzba) { gTextury.Instaluj(aSluzba); }
void InstalujHlavniOknoProjektu(iHlavniOknoProjektu* aSluzba) { gHlavniOkno.Instaluj(aSluzba); }
void InstalujNastaveniProjektu(const iNastaveniProjektu* aSluzba) { gNastaveni.Instaluj(aSluzba); }

// The default for a main window without its own naming dialog: the user is told, the name stays
// untouched and false is returned.
bool iHlavniOknoProjektu::DejNazevProUlozeni(const QString&, const QString&, QString&) {
    ShowNotAvailable();
    return false;
}

// The helper objects receive a reference to a project whose constructor body has not run yet: the
// base layer and the default materials are not set at that time.
tProjekt::tProjekt()
    : VsechnyPrvky(this, nullptr, nullptr),
      Rozvrzeni(this, nullptr, nullptr),
      Teren(this, nullptr, nullptr),
      Vyber(this, nullptr, nullptr),
      fUndo(std::make_unique<tUndoProjektu>(*this)),
      fSchranka(std::make_unique<tSchrankaProjektu>(*this)),
      fVodiciCary(std::make_unique<tVodiciCaryProjektu>(*this)),
      fPrichytavani(std::make_unique<tPrichytavaniProjektu>(*this)),
      fCislaRostlin(std::make_unique<tCislaRostlinProjektu>(*this)) {
    const iNastaveniProjektu& nastaveni = NastaveniProjektu();
    SlozkaFotografieKPrvku = nastaveni.SlozkaFotografieKPrvku();
    Slozky.Init();
    // The user's default drawing settings replace the built-in ones; a
    // damaged file is reported by the reader and the defaults stay.
    if (const QString data = nastaveni.SlozkaDat(); !data.isEmpty())
        Vykres.TryToRead(QDir(data).filePath(QStringLiteral("Projekt.dat")));
    Vrstvy.AddNew()->Nazev = QStringLiteral("Základní vrstva");
    DrevinyMale = TabulkaRostlinProjektu().VytvorDrevinyMale();
    Stiny = tStiny::Vychozi();
    Cesta_Material.SetBarva(6, 0, 0);
    Zidka_MaterialZidky.SetTextInt(15);
    Zidka_MaterialVrsku.SetTextInt(15);
    Podezdeny_MaterialZdi.SetBarva(7, 0, 0);
    Podezdeny_VrsekZdi.SetBarva(7, 0, 0);
    Podezdeny_MaterialSloupku.SetBarva(8, 0, 0);
    Podezdeny_VrsekSloupku.SetBarva(8, 0, 0);
    HledatText.Init();
    fAutoSave.NaposledyUlozeno = Now();
}

// The order matters: the main window hears of the end while the elements still exist, then the
// selection, BodPrvek and the undo records are emptied, and only then are the elements freed, so
// none of these is left pointing at a freed one.
tProjekt::~tProjekt() {
    Zaviram_Neukladat = true;
    iHlavniOknoProjektu& okno = HlavniOknoProjektu();
    okno.ProjektZanika(this);
    Vyber.Clear();
    BodPrvek = nullptr;
    fUndo->Zaznamy.Clear();
    VsechnyPrvky.FreeObjectsAndClear();
    Teren.FreeObjectsAndClear();
    Rozvrzeni.FreeObjectsAndClear();
    if (!fAutoSave.Soubor.isEmpty()) SmazKopiiAutoUlozeni(fAutoSave.Soubor);
    // Only a project whose file name was given goes to the recent list; a placeholder name would
    // lead to no file.
    if (ZadalNazevSouboru) okno.PridejDoPoslednich(NazevSouboru);
}

const tCislovaniRostlin* tProjekt::CislovaniProjektu() const { return &fCislaRostlin->Cislovani; }
const tCislaRostlin* tProjekt::CislaProjektu() const { return &fCislaRostlin->Cisla; }

// The pointers lead to members of this project, so they are valid only while it lives.
std::array<tMaterial*, 7> tProjekt::Materialy() {
    return {&Cesta_Material,        &Zidka_MaterialZidky,      &Zidka_MaterialVrsku,   &Podezdeny_MaterialZdi,
            &Podezdeny_VrsekZdi,    &Podezdeny_MaterialSloupku, &Podezdeny_VrsekSloupku};
}

const tMaterial* tProjekt::VychoziMaterial(tVychoziMaterial aKtery) const {
    switch (aKtery) {
        case tVychoziMaterial::ZidkaZidky: return &Zidka_MaterialZidky;
        case tVychoziMaterial::ZidkaVrsku: return &Zidka_MaterialVrsku;
        case tVychoziMaterial::PodezdenyZdi: return &Podezdeny_MaterialZdi;
        case tVychoziMaterial::PodezdenyVrsekZdi: return &Podezdeny_VrsekZdi;
        case tVychoziMaterial::PodezdenySloupku: return &Podezdeny_MaterialSloupku;
        case tVychoziMaterial::PodezdenyVrsekSloupku: return &Podezdeny_VrsekSloupku;
    }
    return nullptr;
}

// An unchanged project, or one already being closed without saving, gives kNeukladat without a
// question. Any answer other than 1 or 0 counts as cancel.
int tProjekt::MamNejprveUlozit() {
    if (!fZmeneno || Zaviram_Neukladat) return kNeukladat;
    switch (AskYesNoCancel(QStringLiteral("Projekt »%1« není uložen. Chcete jej uložit?").arg(NazevSouboru))) {
        case 1: return kUlozit;
        case 0: return kNeukladat;
        default: return kStorno;
    }
}

void tProjekt::Zavri() {
    const int odpoved = MamNejprveUlozit();
    if (odpoved == kStorno) throw tAbort();
    if (odpoved == kUlozit) {
        Uloz(false);
        // A flag still set after saving means the project was not stored, so closing stops here
        // rather than lose the changes.
        if (fZmeneno) throw tAbort();
    }
    // No window asks again; the last one to go frees the project.
    Zaviram_Neukladat = true;
    HlavniOknoProjektu().ZavriOkna(this);
}

bool tProjekt::MOHUZAVRITOKNO() {
    // Records kept for windows that are not shown do not count.
    const auto otevrenych =
        std::count_if(fOkna.Okna.begin(), fOkna.Okna.end(), [](const auto& z) { return !z->BezOkna; });
    // With another shown window left, the project stays open and nothing is asked. Three records,
    // one of them with BezOkna, count as two and pass here.
    if (otevrenych >= 2) return true;
    switch (MamNejprveUlozit()) {
        case kStorno: return false;
        case kUlozit: Uloz(false); return !fZmeneno;
        default: Zaviram_Neukladat = true; return true;
    }
}

void tProjekt::SetZmeneno(bool Value) {
    // Noted before the early return: a project already changed by an earlier operation would
    // otherwise let EndOp report this one as without change.
    if (Value) fZmenaVOperaci = true;
    if (fZmeneno == Value) return;
    fZmeneno = Value;
    HlavniOknoProjektu().ZobrazStav(this);
}

void tProjekt::EndOp() {
    ++CisloPosledniOperace;
    const bool zmena = fZmenaVOperaci;
    // Cleared before the windows are told, so a change made during their handling counts towards
    // the next operation.
    fZmenaVOperaci = false;
    // (a window may close meanwhile: the list is walked as a copy)
    for (iOknoProjektu* o : std::vector<iOknoProjektu*>(fOtevrenaOkna)) o->OperaceSkoncila(zmena);
    HlavniOknoProjektu().KonecOperace(this);
}

void tProjekt::PridejPrvek(tPrvky* prvky, tObjektQv* p, bool NoveID, bool& Ok) {
    Ok = false;
    if (!prvky || !p) return;
    if (NoveID) p->SetIdPrvku(prvky->DejVolneIdPrvku());
    Ok = prvky->Add(p, true) >= 0;
    if (Ok) SetZmeneno(true);
}

void tProjekt::ZMENASEVERU(double NovySever) {
    // The fractional part of NovySever / 360, times 360: the sign is kept.
    const double podil = NovySever / 360.0;
    // For example 450 gives 1.25, leaves 0.25 and becomes 90; -450 becomes -90, and 360 becomes 0.
    Vykres.Sever = (podil - std::trunc(podil)) * 360.0;
    VyvolejPrekresleniVsech(tCastiObrazu::coPrvkyNevybrane);
}

void tProjekt::Select(tObjektQv* p) {
    if (p && Vyber.IndexOf(p) < 0) Vyber.Add(p, false);
}

void tProjekt::Deselect() { Vyber.Clear(); }

tPrvky* tProjekt::VsechnyPrvkyProjektu() { return &VsechnyPrvky; }

void tProjekt::DejNazvySekciZavlah(QStringList& aKam, bool aPridejDefinovaneSekce) const {
    VsechnyPrvky.DejNazvySekciZavlah(aKam);
    if (!aPridejDefinovaneSekce) return;
    for (const QString& s : OznaceniZavlah.DejJmenaSekciSBarvou())
        if (!aKam.contains(s)) aKam.push_back(s);
}

int32_t tProjekt::ZkontrolujVsechnyPrvky() {
    // The utility lines with a protective zone, gathered once for all elements.
    tKontrolaPrvku k(this);
    for (tObjektQv* p : VsechnyPrvky)
        if (PrvekMaRozhrani<IOchrannePasmo>(*p)) k.Site.Add(p, false);
    for (tObjektQv* p : VsechnyPrvky) ZkontrolujPrvek(p, k);
    return DokonciKontrolu(k);
}

void tProjekt::ZkontrolujPrvkyUPasem(std::span<const tBoundingBox> aRamce) {
    tKontrolaPrvku k(this);
    // Makes ZkontrolujPrvek pass null instead of the gathered lines, since k.Site stays empty in
    // this run.
    k.SiteZIndexu = true;
    // A plant looks for lines around its place and outline (which its box
    // holds) as far as the widest standard zone; the metre more covers the
    // rounding of the boxes to single precision.
    const double pasmo = Vykres.OchrannaPasma.DejNejsirsiPasmo() + 0.01;
    std::vector<int32_t> pozice;
    for (tBoundingBox r : aRamce) {
        const double daleko = std::max({std::fabs(r.x1), std::fabs(r.y1), std::fabs(r.x2), std::fabs(r.y2)});
        // The margin grows with the coordinates because float spacing does: at 1000000 the last
        // term adds another metre.
        r.Enlarge(float(pasmo + 1 + 1e-6 * daleko));
        const std::vector<int32_t>& blizko = VsechnyPrvky.NajdiVOblasti(r);
        pozice.insert(pozice.end(), blizko.begin(), blizko.end());
    }
    // Overlapping boxes find the same element more than once; positions 2, 5 and 5, 7 become 2, 5,
    // 7, so a faulty element is counted once.
    std::sort(pozice.begin(), pozice.end());
    pozice.erase(std::unique(pozice.begin(), pozice.end()), pozice.end());
    for (const int32_t i : pozice) ZkontrolujPrvek(VsechnyPrvky[i], k);
    DokonciKontrolu(k);
}

// Returns whether the fault state changed. With aZmenenPredem an earlier check has already flipped
// the stored state: an element that was fine and is now faulty reports faulty twice, and turning
// the old value round restores the change.
bool tProjekt::ZkontrolujPrvek(tObjektQv* p, tKontrolaPrvku& k, bool aZmenenPredem) {
    bool puvodneChyba = false, chyba = false;
    p->Zkontroluj(this, k.SiteZIndexu ? nullptr : &k.Site, puvodneChyba, chyba);
    // the state before the earlier check is the other one
    if (aZmenenPredem) puvodneChyba = !puvodneChyba;
    if (chyba) ++k.Chybnych;
    if (puvodneChyba == chyba) return false;
    k.Zmena = true;
    // One visible changed element is enough for a redraw, so visibility is not asked again once it
    // is found.
    if (!k.ViditelnaZmena && p->JeViditelny(this, nullptr)) k.ViditelnaZmena = true;
    return true;
}

// Joins the counts and flags of two partial checks; the gathered lines in Site are not merged.
void tProjekt::tKontrolaPrvku::Pridej(const tKontrolaPrvku& aJina) {
    Chybnych += aJina.Chybnych;
    Zmena = Zmena || aJina.Zmena;
    ViditelnaZmena = ViditelnaZmena || aJina.ViditelnaZmena;
}

// Changes on hidden elements still mark the project as changed but cause no redraw.
int32_t tProjekt::DokonciKontrolu(const tKontrolaPrvku& k) {
    if (k.Zmena) SetZmeneno(true);
    if (k.ViditelnaZmena) VyvolejPrekresleniVsech(tCastiObrazu::coPrvkyNevybrane);
    return k.Chybnych;
}

// An unknown layer number counts as not visible, and in VrstvaZamcena as not locked.
bool tProjekt::VrstvaViditelna(int aVrstva) const {
    const tVrstvaObj* v = Vrstvy.Vrstva(aVrstva);
    return v && v->Vis;
}

bool tProjekt::VrstvaZamcena(int aVrstva) const {
    const tVrstvaObj* v = Vrstvy.Vrstva(aVrstva);
    return v && v->Zamcena;
}

const tCaraBgra* tProjekt::CaraVrstvy(int aVrstva) const {
    const tVrstvaObj* v = Vrstvy.Vrstva(aVrstva);
    return v ? &v->CaraBgra : nullptr;
}

const tCaraBgra* tProjekt::CaraKategorie(int aKategorie) const {
    if (aKategorie < 0 || aKategorie >= tCaryKategoriiObj::kPocet) return nullptr;
    return &CaryObj.Cary[size_t(aKategorie)];
}

// Without a position entered, both outputs keep their former values.
bool tProjekt::DejGpsPozici(double& aSirka, double& aDelka) const {
    if (!Vykres.JeGpsPoziceZadana()) return false;
    aSirka = Vykres.GpsPoziceSirka;
    aDelka = Vykres.GpsPoziceDelka;
    return true;
}
