// Questions the view windows, the elements and the main window ask of the
// project (terrain heights, 3D colours, GPS positions, grade styles, how a
// perennial is drawn, lists for dialogs), the shadow animation step, and
// the switches of display and snapping options. None records an undo step,
// and the switches change no modified flag although the file stores them.
#include <QScopeGuard>
#include <QSet>
#include <algorithm>

#include "core/colour_conversions.h"
#include "core/palette.h"
#include "core/program_collation.h"
#include "document/project.h"
#include "document/project_command_services.h"
#include "document/project_plant_numbers.h"
#include "document/project_view_window.h"
#include "platform/clock.h"

// Null when the stored index points at no terrain; the height and slope queries below then answer
// 0.
tObjektQv* tProjekt::AktivniTeren() const {
    const int i = Vykres.AktTerenIndex;
    return i >= 0 && i < Teren.Count() ? Teren[i] : nullptr;
}

// Without an active terrain, or where it gives no height, the result is 0 even for an absolute
// height. Otherwise a height of 2.5 with the zero level at 300 gives 302.5 when aAbsolutni is
// asked for.
double tProjekt::ZjistiVysku(double x, double y, bool Absolutni) {
    tObjektQv* t = AktivniTeren();
    double v = 0;
    if (!t || !TerenyPrikazu().ZjistiVyskuTerenu(t, x, y, v)) return 0;
    return Absolutni ? v + Vykres.NadmorskaVyskaNuly : v;
}

// LastTroj is handed on to the terrain service by reference; with no active terrain it keeps the
// caller's value.
double tProjekt::ZjistiSklon(double x, double y, int32_t& LastTroj) {
    tObjektQv* t = AktivniTeren();
    double s = 0;
    if (!t || !TerenyPrikazu().ZjistiSklonTerenu(t, x, y, LastTroj, s)) return 0;
    return s;
}

// Looks at all terrains, not just the active one. The search starts from 0, so the result is never
// positive: lowest points of 3 and -2 give -2, while 3 alone gives 0.
double tProjekt::NejhlubsiTeren() {
    double nejnizsi = 0;
    for (tObjektQv* t : Teren) nejnizsi = std::min(nejnizsi, TerenyPrikazu().NejnizsiVyskaTerenu(t));
    return nejnizsi;
}

// On a white background ground and sky share one palette colour with its top byte cleared.
// Otherwise the ground follows the season of the current month and is taken from the material or
// from the plain colour, by PodkladTyp; the sky has no winter variant.
void tProjekt::DejBarvyZemeANebe(bool BilePozadi, TColor& BarvaZeme, TColor& BarvaNebe) const {
    if (BilePozadi) {
        BarvaZeme = BarvaNebe = Paleta[15] & 0x00FFFFFF;
        return;
    }
    const bool zima = JeZima(Vykres.AktMesic);
    if (Vykres.PodkladTyp == 1)
        BarvaZeme = BgraToColor((zima ? Vykres.PodkladZimaMaterial : Vykres.PodkladLetoMaterial).Barva1Bgra);
    else
        BarvaZeme = BgraToColor(zima ? Vykres.PodkladZimaBarvaBgra : Vykres.PodkladLetoBarvaBgra);
    BarvaNebe = BgraToColor(Vykres.OblohaBarvaBgra);
}

bool tProjekt::DejGpsSouradnice(double x, double y, double& GpsSirka, double& GpsDelka) const {
    GpsSirka = GpsDelka = 0;
    if (!Vykres.JeGpsPoziceZadana()) return false;
    if (PolohyPrikazu().MetresToGpsPosition(Vykres.GpsPoziceSirka, Vykres.GpsPoziceDelka, x, y, GpsSirka, GpsDelka)) return true;
    // The failed conversion may have written to the outputs, so they are zeroed again.
    GpsSirka = GpsDelka = 0;
    return false;
}

bool tProjekt::MaOtevrene3D() const {
    return std::any_of(fOtevrenaOkna.begin(), fOtevrenaOkna.end(), [](iOknoProjektu* o) {
        return o->TypOkna() == tTypOkna::toAxonometrie || o->TypOkna() == tTypOkna::toPerspektiva;
    });
}

// Advances the shadow time by one step if the waiting time has passed. It is meant to be called
// repeatedly: a call that comes too early changes nothing.
void tProjekt::AnimaceStinuDalsiKrok(bool aJeAktivniProjekt) {
    if (!AnimaceStinuAktivni) return;
    // Set after the check for a running animation, so the time is shown on every later way out,
    // including the call that stops the animation.
    const auto cas = qScopeGuard([&] {
        if (aJeAktivniProjekt) OknoPrikazu().UkazCas(this);
    });
    if (Stiny.AnimaceKrok == 0 || !MaOtevrene3D()) {
        AnimaceStinuAktivni = false;
        return;
    }
    const QDateTime ted = Now();
    // The waiting time is in seconds. Before the first step there is no valid previous time, so
    // that step is made at once.
    if (AnimaceStinuMinulyKrok.isValid() && AnimaceStinuMinulyKrok.msecsTo(ted) < int64_t(Stiny.AnimaceCekani) * 1000)
        return;
    // Time is counted in minutes of the day and wraps at midnight: 23:50 plus 20 gives 1450, which
    // becomes 10, or 0:10. A negative step can leave a negative remainder, which the next line
    // corrects: 0:10 minus 15 gives -5, then 1435, or 23:55.
    int t = (Stiny.Cas.Hodiny * 60 + Stiny.Cas.Minuty + Stiny.AnimaceKrok) % 1440;
    if (t < 0) t += 1440;
    Stiny.Cas.Hodiny = int16_t(t / 60);
    Stiny.Cas.Minuty = int16_t(t % 60);
    tSlunce slunce;
    PrepocitejPolohuSlunce(Vykres, Stiny, slunce);
    // When the sun's new position gives no shadows the animation ends, but this last step is still
    // drawn.
    if (!slunce.ZobrazitStiny) AnimaceStinuAktivni = false;
    for (iOknoProjektu* o : fOtevrenaOkna)
        if (o->TypOkna() == tTypOkna::toAxonometrie || o->TypOkna() == tTypOkna::toPerspektiva)
            o->VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
    AnimaceStinuMinulyKrok = ted;
}

TAlphaColor tProjekt::SadHodnotyBarvaBgra(uint8_t aStupen) const {
    return SadHodnotyObj.Zobrazit && aStupen <= 9 ? SadHodnotyObj.BarvyCary[aStupen].BarvaBgra : 0;
}

// Works on a copy, so clearing TypCaryMeritko does not touch the stored style. With the display
// off, or for a grade above 9, the caller gets a default line.
tCaraBgra tProjekt::SadHodnotyCara(uint8_t aStupen) const {
    tCaraBgra c;
    if (!SadHodnotyObj.Zobrazit || aStupen > 9) return c;
    c = SadHodnotyObj.BarvyCary[aStupen];
    c.TypCaryMeritko = 0;
    return c;
}

uint8_t tProjekt::SadHodnotyTloustkaCary(uint8_t aStupen) const {
    return SadHodnotyObj.Zobrazit && aStupen <= 9 ? SadHodnotyObj.BarvyCary[aStupen].Tloustka : 252;
}

// The order of the tests decides. For a plant flowering in May alone, with flowers and fruits
// shown, April gives 2, May 3 and June 4; other months give 1, or 0 in winter unless it is
// evergreen. Without flowering data the result is 0.
uint8_t tProjekt::DejZpusobKresleniTrvalek(const std::array<bool, 12>* aKvete, bool aStalezeleny) const {
    if (!aKvete) return 0;
    const int m = std::clamp<int>(Vykres.AktMesic, 1, 12);
    // Months run from 1 and the array from 0: month 1 reads index 0 and month 12 index 11.
    auto kvete = [&](int mesic) { return (*aKvete)[size_t((mesic + 11) % 12)]; };
    if (Vykres.ZobrazitKvety && kvete(m)) return 3;
    if (Vykres.ZobrazitKvety && kvete(m % 12 + 1)) return 2;
    if (Vykres.ZobrazitPlody && kvete(m == 1 ? 12 : m - 1)) return 4;
    if (!aStalezeleny && JeZima(m)) return 0;
    return 1;
}

void tProjekt::ZkusZobrazitPoznamky() {
    if (!Vykres.PoznamkyZobrazitPoOtevreni || Vykres.Poznamky.trimmed().isEmpty()) return;
    DialogyPrikazu().UkazPoznamky(*this);
}

// Appends to aCil without clearing it, in the order the materials first occur. Duplicates are
// recognised within this call alone, and case matters.
void tProjekt::DejNazvyMulcovacihoMaterialu(QStringList& aCil) {
    QSet<QString> videne;
    for (tObjektQv* p : VsechnyPrvky) {
        QString material;
        double plocha = 0, objem = 0;
        p->DejVlastnostiMulce(material, plocha, objem);
        if (!material.isEmpty() && !videne.contains(material)) {
            videne.insert(material);
            aCil << material;
        }
    }
}

// Replaces the content of aCil. Specifications differing just in case count as one and the
// spelling met first is kept.
void tProjekt::DejPouziteNakupniSpecifikace(int aRostlina, QStringList& aCil, bool aPridatPrazdnou) {
    QStringList seznam;
    QSet<QString> videne;
    for (tObjektQv* p : VsechnyPrvky) {
        tRostlinaObj* r = nullptr;
        int pocet = 0;
        if (p->DejRostlinu(r, pocet) != aRostlina || !r) continue;
        const QString s = p->DejNakupniSpecifikaci();
        if (!videne.contains(s.toLower())) {
            videne.insert(s.toLower());
            seznam << s;
        }
    }
    std::sort(seznam.begin(), seznam.end(),
              [](const QString& a, const QString& b) { return CompareTextProgram(a, b) < 0; });
    // Added after sorting, so that the empty choice stands first.
    if (aPridatPrazdnou) seznam.prepend(QString());
    aCil = seznam;
}

void tProjekt::DejPouziteVlozeneDxf(QStringList* aCil) {
    VsechnyPrvky.DejPouziteVlozeneDxf(aCil);
    Rozvrzeni.DejPouziteVlozeneDxf(aCil);
}

void tProjekt::PouzilMulcovaciMaterial(const QString& aNazev) {
    if (!aNazev.isEmpty()) MinulyMulcovaciMaterial = aNazev;
}

void tProjekt::AktualizovatSeznamRostlin() {
    VsechnyPrvky.AktualizovatSeznamRostlin();
    Rozvrzeni.AktualizovatSeznamRostlin();
    Teren.AktualizovatSeznamRostlin();
}

// The plan window registered first, or null when none is open.
iOknoProjektu* tProjekt::DejOknoSPudorysem() const {
    for (iOknoProjektu* o : fOtevrenaOkna)
        if (o->TypOkna() == tTypOkna::toPudorys) return o;
    return nullptr;
}

// ---- switches ----

void tProjekt::ZobrazeniSrafovaniPrepni() {
    // Any negative value counts as one state and is switched to 0; everything else becomes -1. A
    // value of 3 therefore comes back as 0 after two switches.
    Vykres.ZobrazeneSrafovaniXXX = Vykres.ZobrazeneSrafovaniXXX < 0 ? 0 : -1;
    SetZmeneno(true);  // the file stores the switch
    PrekresliVsechny();
}

void tProjekt::ZobrazeniBezpecnostnichZonPrepni() {
    Vykres.ZobrazitBezpecnostniZony = !Vykres.ZobrazitBezpecnostniZony;
    SetZmeneno(true);
    PrekresliVsechny();
}

void tProjekt::ZobrazeniDxfPrepni() {
    PripojeneDXF.PovolitZobrazeni = !PripojeneDXF.PovolitZobrazeni;
    SetZmeneno(true);
    PrekresliVsechny();
}

void tProjekt::ZobrazeniWmsPrepni() {
    PripojeneWms.ZobrazitPodklady = !PripojeneWms.ZobrazitPodklady;
    SetZmeneno(true);
    // With no map attached the switch changes nothing in the picture, so the redraw is spared.
    if (PripojeneWms.Count() > 0) PrekresliVsechny();
}

void tProjekt::ZobrazeniCiselRostlinPrepni(iOknoProjektu* AktOkno) {
    tCislovaniRostlin& c = CislaRostlinProjektu().Cislovani;
    c.PovolitZobrazeni = !c.PovolitZobrazeni;
    SetZmeneno(true);
    // Switching on recomputes the numbers before the plant lists are refreshed and the windows
    // redrawn. Switching off leaves the computed numbers as they are.
    if (c.PovolitZobrazeni) {
        CislaRostlinProjektu().PrepocitejCislaRostlin();
        AktualizovatSeznamRostlin();
    }
    PrekresliVsechny();
}

