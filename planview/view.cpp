#include "planview/view.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "canvas/canvas_settings.h"
#include "canvas/extent_canvas.h"
#include "canvas/uni_canvas.h"
#include "document/drawing_settings.h"
#include "document/element_list.h"
#include "document/project.h"
#include "document/project_base.h"
#include "core/number_format.h"
#include "document/project_settings.h"
#include "layout/print_layout_sheet.h"
#include "terrain/terrain_model.h"
#include "planview/drag_state.h"
#include "planview/interaction_handlers.h"
#include "planview/view_settings_config.h"
#include "platform/user_interaction.h"

const double kStandardniMeritka[22] = {10,    20,    25,    50,    100,   150,    200,    250,
                                       500,   1000,  1500,  2000,  2500,  2880,   5000,   10000,
                                       20000, 50000, 100000, 200000, 500000, 1000000};

double tNastaveniPohledu::DejSirkuObrazovky() const {
    if (SirkaObrazovkyPx > 0) return SirkaObrazovkyPx;
    if (qGuiApp)
        if (const QScreen* s = QGuiApplication::primaryScreen()) return s->geometry().width();
    return 1920;
}

tNastaveniPohledu& NastaveniPohledu() {
    static tNastaveniPohledu nastaveni;
    return nastaveni;
}

void iOknoPohleduUi::Varovani(const QString& aText) { ShowWarning(aText); }

namespace {
std::vector<tPohled*>& Seznam() {
    static std::vector<tPohled*> okna;
    return okna;
}

iOknoPohleduUi& ZadneUi() {
    static iOknoPohleduUi ui;
    return ui;
}
}  // namespace

tPohled::tPohled(iProjektPohledu* aProjekt, tPrvky* aPrvky) : Projekt(aProjekt), Prvky(aPrvky), Ui(&ZadneUi()) {
    Platno.Projekt = aProjekt ? aProjekt->Zaklad() : nullptr;
    Platno.MatOkno = &Okno;
    Okno.Pohled = this;
    Seznam().push_back(this);
    NovaObsluha = ObsluhaPodleNastaveni(NastaveniPohledu().LevePudorys);
    NastavCasti();
    fPrihlasenyDokument = aProjekt ? aProjekt->Dokument() : nullptr;
    if (fPrihlasenyDokument) fPrihlasenyDokument->PrihlasOkno(this);
}

tPohled::~tPohled() {
    if (fPrihlasenyDokument) fPrihlasenyDokument->OdhlasOkno(this);
    if (Tazeni().Zdroj == this || Tazeni().Cil == this) Tazeni().Reset();
    std::erase(Seznam(), this);
}

tObjektQv* tPohled::TerenOkna() {
    if (TypOkna() != tTypOkna::toTeren || !fPrihlasenyDokument) return nullptr;
    return fPrihlasenyDokument->Teren.NajdiPrvek(int32_t(Okno.Info.fTeren_CisloTerenu));
}

namespace {

/// The sheet a print layout window shows; nullptr in the other kinds.
tRozvrzeniTisku* ListOkna(const tPohled& aOkno) {
    return aOkno.JeRozvrzeni() && aOkno.Prvky ? aOkno.Prvky->RozvrzeniTisku() : nullptr;
}

}  // namespace

const tViditelnostVrstev* tPohled::ViditelneVrstvy() {
    tRozvrzeniTisku* rt = ListOkna(*this);
    return rt ? RozvrzeniKresleni().ViditelneVrstvyRozvrzeni(rt) : nullptr;
}

tVodiciCary* tPohled::VodiciCaryRozvrzeni() {
    tRozvrzeniTisku* rt = ListOkna(*this);
    return rt ? RozvrzeniKresleni().VodiciCaryRozvrzeni(rt) : nullptr;
}

QString tPohled::NazevZobrazeneho() const {
    if (const tRozvrzeniTisku* rt = ListOkna(*this)) return rt->Nazev;
    if (const auto* teren = dynamic_cast<const tTeren*>(const_cast<tPohled*>(this)->TerenOkna())) return teren->Nazev;
    return {};
}

bool tPohled::DejSouradniceRohu(double& X1, double& Y1, double& X2, double& Y2) {
    const tRozvrzeniTisku* rt = ListOkna(*this);
    if (!rt) return false;
    rt->DejSouradniceRohu(X1, Y1, X2, Y2);
    return true;
}

const std::vector<tPohled*>& tPohled::VsechnaOkna() { return Seznam(); }

tPohled* tPohled::PohledOkna(const tOkno* aOkno) {
    for (tPohled* p : Seznam())
        if (&p->Okno == aOkno) return p;
    return nullptr;
}

// ------------------------------------------------------------ coordinates

void tPohled::BodZPixelu(double px, double py, double& x, double& y) const {
    Platno.TransPrjXyDouble(px, py, x, y);
}

void tPohled::PixelZBodu(double x, double y, double& px, double& py) const {
    Platno.TransMonXyDouble(x, y, px, py);
}

tUdalostMysi tPohled::UdalostVBode(double x, double y, Qt::MouseButton aTlacitko, Qt::MouseButtons aTlacitka,
                                   Qt::KeyboardModifiers aMod) const {
    tUdalostMysi e;
    e.X = x;
    e.Y = y;
    PixelZBodu(x, y, e.Px, e.Py);
    e.Tlacitko = aTlacitko;
    e.Tlacitka = aTlacitka;
    e.Modifikatory = aMod;
    return e;
}

tUdalostMysi tPohled::UdalostVPixelu(double px, double py, Qt::MouseButton aTlacitko, Qt::MouseButtons aTlacitka,
                                     Qt::KeyboardModifiers aMod) const {
    tUdalostMysi e = UdalostVBode(0, 0, aTlacitko, aTlacitka, aMod);
    e.Px = px;
    e.Py = py;
    BodZPixelu(px, py, e.X, e.Y);
    return e;
}

// ------------------------------------------------------- target and scale

void tPohled::PrepocitejPlatno(bool aPrekreslit) {
    const tNastaveniPohledu& n = NastaveniPohledu();
    Platno.dpiX = Platno.dpiY = decltype(Platno.dpiX)(Dpi);
    const double s = std::max(Dpi / 96.0, 0.5);
    Platno.Meritko = Okno.Meritko;
    const double g = Okno.Meritko * (JeRozvrzeni() ? 1000 : 1);
    const double sirkaMonitoru = NastaveniKresleni().SirkaMonitoru;
    const double sirkaObrazovky = n.DejSirkuObrazovky();
    Platno.fKX = sirkaObrazovky / (sirkaMonitoru / 1000) / g;
    Platno.fKY = -Platno.fKX;
    Platno.fKoef = sirkaObrazovky / sirkaMonitoru;
    const double px = 1 / Platno.fKX;  // plan length of one pixel
    Platno.BezierNLQ1 = px * px;
    Platno.BezierNLQ0 = (3 * px) * (3 * px);
    auto ctverec = [&](double pixelu) { return (pixelu * s * px) * (pixelu * s * px); };
    LimitVyberu = ctverec(n.VzdalenostProVyberPrvkuPx);
    LimitVyberuBodu = ctverec(n.VzdalenostProVyberBoduPx);
    LimitTazeni = ctverec(n.TazeniLimit);
    Platno.ZakladniVelikostSymbolu = NastaveniKresleni().ZakladniVelikostSymboluPx * s * px;
    Platno.SpocitejTloustkyCar(JeRozvrzeni(), 0);

    // Scroll positions are hundredths of a plan unit: a page is 95 % of the view.
    auto kroky = [](tPosuvnik& b, double velikostPx, double k) {
        const int mez = std::max(1, b.Max / 2);
        b.VelkaZmena = std::clamp(int(std::nearbyint(std::fabs(velikostPx / k * 95))), 1, mez);
        b.MalaZmena = std::clamp(int(std::nearbyint(b.VelkaZmena / 10.0)), 1, mez);
    };
    kroky(Horiz, SirkaPx, Platno.fKX);
    kroky(Vert, VyskaPx, Platno.fKY);

    const int32_t plusX = Platno.PlusX = SirkaPx / 2;
    const int32_t plusY = Platno.PlusY = VyskaPx / 2;
    Platno.LimX1 = -plusX / Platno.fKX + Platno.PosunX;
    Platno.LimX2 = (SirkaPx - plusX - 1) / Platno.fKX + Platno.PosunX;
    Platno.LimY1 = (VyskaPx - plusY - 1) / Platno.fKY + Platno.PosunY;
    Platno.LimY2 = -plusY / Platno.fKY + Platno.PosunY;
    Platno.Projekt = Projekt ? Projekt->Zaklad() : nullptr;
    // Thick lines and the colour modes follow the drawing settings of the
    // project shown; a view with no project keeps the defaults.
    if (const tVykres* vykres = NastaveniVykresu(Platno.Projekt)) {
        Platno.Vykres = vykres->ProPlatno();
        // the switches of hatching and of textures drawn as colours
        Platno.PovoleneSrafovani = vykres->ZobrazeneSrafovaniXXX;
        Platno.TexturyBarvou = vykres->TexturyBarvou;
    }
    Platno.NastavBarvyBgra2(TypOkna(), 0);

    Platno.RastrKrat = 1;
    if (Projekt) {
        const tRastrObj& rastr = Projekt->Rastr();
        // Only for a positive scale: the window of an opened project is
        // shown before it has one, and the step then stayed below four
        // pixels for ever (a project with its grid shown did not open).
        if (rastr.Zobr != 0 && rastr.Velikost > 0 && Platno.fKX > 0)
            while (std::nearbyint(rastr.Velikost * Platno.RastrKrat * Platno.fKX) <= 4 &&
                   std::isfinite(Platno.RastrKrat))
                Platno.RastrKrat *= 10;
    }
    if (aPrekreslit) Prekresli();
}

void tPohled::DejMezeMeritek(double& mMin, double& mMax, double& mStd) const {
    if (JeRozvrzeni()) {
        mMin = 0.01;
        mMax = 100;
        mStd = 1;
    } else {
        mMin = 1;
        mMax = 1000000;
        mStd = 100;
    }
}

void tPohled::NastavMeritko(double x) {
    if (Tazeni().Probiha() || ObsluhaAktivni()) return;
    double mMin, mMax, mStd;
    DejMezeMeritek(mMin, mMax, mStd);
    x = std::clamp(x, mMin, mMax);
    if (x == Okno.Meritko) return;
    Okno.Meritko = x;
    Platno.Meritko = x;
    PrepocitejPlatno(true);
    Ui->UkazStav();
}

void tPohled::ZmensiMeritko() {
    const double k = JeRozvrzeni() ? 1000 : 1;
    const double m = std::nearbyint(Okno.Meritko * k);
    for (double s : kStandardniMeritka)
        if (s > m) return NastavMeritko(s / k);
    NastavMeritko(Okno.Meritko * 2);
}

void tPohled::ZvetsiMeritko() {
    const double k = JeRozvrzeni() ? 1000 : 1;
    const double m = std::nearbyint(Okno.Meritko * k);
    for (int i = 21; i >= 0; --i)
        if (kStandardniMeritka[i] < m) return NastavMeritko(kStandardniMeritka[i] / k);
    NastavMeritko(Okno.Meritko / 2);
}

void tPohled::VyberMeritko() {
    double m = Okno.Meritko;
    if (Ui->VyberMeritko(m)) NastavMeritko(m);
}

void tPohled::UkazVybranePrvky() {
    tPrvky& vyber = Projekt->Vyber();
    if (vyber.Count() == 0) return;
    const tObalka o = vyber.DejObalkuVsech();
    Platno.PosunX = (o.x1 + o.x2) / 2;
    Platno.PosunY = (o.y1 + o.y2) / 2;
    PrepocitejPlatno(false);
    if (o.x1 >= Platno.LimX1 && o.x2 <= Platno.LimX2 && o.y1 >= Platno.LimY1 && o.y2 <= Platno.LimY2) {
        Prekresli();
        return;
    }
    const double pomer = std::max((o.y2 - o.y1) / (Platno.LimY2 - Platno.LimY1),
                                  (o.x2 - o.x1) / (Platno.LimX2 - Platno.LimX1));
    double mMin, mMax, mStd;
    DejMezeMeritek(mMin, mMax, mStd);
    double m = Okno.Meritko * pomer / 0.5;
    if (vyber.Count() == 1) m = std::max(m, mStd);
    m = std::max(m, mStd / 2);
    NastavMeritko(m);
    PrepocitejPlatno(true);
}

void tPohled::Kolecko(int aDelta, double px, double py, Qt::KeyboardModifiers aMod) {
    if (Tazeni().Probiha() || ObsluhaAktivni()) return;
    const bool ctrl = aMod & Qt::ControlModifier;
    if (ctrl != NastaveniPohledu().KoleckoMeritko) {
        double f = std::pow(0.965, std::fabs(aDelta / 40.0));
        if (!std::isfinite(f) || f <= 0) f = 1;
        double x, y;
        BodZPixelu(px, py, x, y);
        if (aDelta > 0) NastavMeritko(Okno.Meritko * f);
        else if (aDelta < 0) NastavMeritko(Okno.Meritko / f);
        // The same plan point stays under the mouse.
        double x2, y2;
        BodZPixelu(px, py, x2, y2);
        Platno.PosunX += x - x2;
        Platno.PosunY += y - y2;
        PrepocitejPlatno(false);
        NastavPosuvnikyPodlePosunuti();
        VyvolejPrekresleni(tCastiObrazu::coPozadi);
        return;
    }
    const int n = std::abs(aDelta / 40);
    const int smer = aDelta > 0 ? -1 : 1;
    for (int i = 0; i < n; ++i) {
        if (aMod & Qt::ShiftModifier) ScrollBy(smer, 0, 3);
        else ScrollBy(0, smer, 3);
    }
}

// -------------------------------------------------------------- scrolling

void tPohled::NastavPosuvnikyPodlePosunuti() {
    const bool byl = PosuvnikyProgramove;
    PosuvnikyProgramove = true;
    auto nastav = [](tPosuvnik& b, double posun, int& last) {
        if (posun < b.Min / 100.0) b.Pozice = b.Min;
        else if (posun > b.Max / 100.0) b.Pozice = b.Max;
        else b.Pozice = int(std::nearbyint(posun * 100));
        if (b.Pozice == b.Min) ++b.Pozice;
        else if (b.Pozice == b.Max) --b.Pozice;
        last = b.Pozice;
    };
    nastav(Horiz, Platno.PosunX, LastHorizScroll);
    nastav(Vert, -Platno.PosunY, LastVertScroll);
    PosuvnikyProgramove = byl;
    Ui->NastavPosuvniky();
}

void tPohled::PosunPosuvnik(tPosuvnik& s, int& aLast, int p, double& d) {
    s.Pozice = p;
    if (p == s.Min && aLast == s.Min + 1) {
        s.Pozice = s.Min + 1;
        d = -s.MalaZmena / 100.0;
    } else if (p == s.Max && aLast == s.Max - 1) {
        s.Pozice = s.Max - 1;
        d = s.MalaZmena / 100.0;
    } else {
        d = (p - aLast) / 100.0;
    }
    if (s.Pozice == s.Min) ++s.Pozice;
    else if (s.Pozice == s.Max) --s.Pozice;
    aLast = s.Pozice;
}

void tPohled::HorizScrollChange(int p) { ZmenaPosuvniku(Horiz, LastHorizScroll, p, false); }
void tPohled::VertScrollChange(int p) { ZmenaPosuvniku(Vert, LastVertScroll, p, true); }

void tPohled::ZmenaPosuvniku(tPosuvnik& s, int& aLast, int p, bool aSvisly) {
    if (PosuvnikyProgramove) return;
    PosuvnikyProgramove = true;
    double d = 0;
    PosunPosuvnik(s, aLast, std::clamp(p, s.Min, s.Max), d);
    PosuvnikyProgramove = false;
    Ui->NastavPosuvniky();
    // The vertical bar grows downwards, the plan's y upwards.
    if (aSvisly) PosunZobrazeni(0, -d);
    else PosunZobrazeni(d, 0);
}

void tPohled::ScrollBy(int dx, int dy, int aDelitel) {
    if (Tazeni().Probiha() || ObsluhaAktivni()) return;
    auto krok = [aDelitel](const tPosuvnik& b, int d) {
        const int z = (d == 1 || d == -1) ? b.MalaZmena : b.VelkaZmena;
        return (d > 0 ? z : -z) / aDelitel;
    };
    if (dx != 0) HorizScrollChange(Horiz.Pozice + krok(Horiz, dx));
    if (dy != 0) VertScrollChange(Vert.Pozice + krok(Vert, dy));
}

void tPohled::PosunZobrazeni(double dx, double dy) {
    Platno.PosunX += dx;
    Platno.PosunY += dy;
    VyvolejPrekresleni(tCastiObrazu::coPozadi);
}

void tPohled::CentrClick() {
    PosuvnikyProgramove = true;
    Horiz.Pozice = Vert.Pozice = 0;
    PosuvnikyProgramove = false;
    Platno.PosunX = Platno.PosunY = 0;
    LastHorizScroll = LastVertScroll = 0;
    Ui->NastavPosuvniky();
    VyvolejPrekresleni(tCastiObrazu::coPozadi);
}

// ----------------------------------------------------------------- redraw

void tPohled::VyvolejPrekresleni(tCastiObrazu aOd) {
    ZaznamenejPrekresleni(aOd);
    Ui->Invalidate();
}

void tPohled::ZaznamenejPrekresleni(tCastiObrazu aOd) {
    auto poradi = [this](tCastiObrazu c) {
        const auto it = std::find(Casti.begin(), Casti.end(), c);
        return it == Casti.end() ? -1 : int(it - Casti.begin());
    };
    const int iAkt = poradi(PrekreslitOdCasti);
    if (iAkt < 0 || poradi(aOd) < iAkt) PrekreslitOdCasti = aOd;
    PrekreslitOblast = QRect();
}

int tPohled::RezimPrekreslovani() const {
    const bool v3D = TypOkna() == tTypOkna::toAxonometrie || TypOkna() == tTypOkna::toPerspektiva;
    return v3D ? NastaveniPohledu().DalsiOkna3D : NastaveniPohledu().DalsiOkna2D;
}

void tPohled::VyvolejPrekresleniZmeny(tCastiObrazu aOd) {
    if (RezimPrekreslovani() != 0 || Ui->JeAktivni()) {
        VyvolejPrekresleni(aOd);
        return;
    }
    // what to draw is kept as for any request; only the drawing waits
    ZaznamenejPrekresleni(aOd);
    CekaNaAktivaci = true;
}

void tPohled::OperaceSkoncila(bool aZmena) {
    // the window the operation ran in drew what it changed
    if (!aZmena || Ui->JeAktivni()) return;
    if (RezimPrekreslovani() != 0) {
        Prekresli();
        return;
    }
    ZaznamenejPrekresleni(tCastiObrazu::coPozadi);
    Dokreslit = true;
    CekaNaAktivaci = true;
}

void tPohled::VyvolejPrekresleniVyberu(tCastiObrazu aOd, const tRozsahVyberu& aPred, const tRozsahVyberu& aPo) {
    // The device rectangle of both, grown by what strokes reach past their
    // outline (mitred corners: five pen widths) and the anti-aliased fringe.
    QRect oblast;
    for (const tRozsahVyberu* r : {&aPred, &aPo}) {
        if (r->Prazdny) continue;
        double x1, y1, x2, y2;
        Platno.TransMonXyDouble(r->Oblast.x1, r->Oblast.y1, x1, y1);
        Platno.TransMonXyDouble(r->Oblast.x2, r->Oblast.y2, x2, y2);
        const double okraj = std::ceil(5 * std::max(0.0f, r->Pero)) + 3;
        const double l = std::min(x1, x2) - okraj, t = std::min(y1, y2) - okraj;
        const double p = std::max(x1, x2) + okraj, b = std::max(y1, y2) + okraj;
        const double mez = 1e6;  // far beyond any window
        oblast |= QRect(QPoint(int(std::floor(std::clamp(l, -mez, mez))), int(std::floor(std::clamp(t, -mez, mez)))),
                        QPoint(int(std::ceil(std::clamp(p, -mez, mez))), int(std::ceil(std::clamp(b, -mez, mez)))));
    }
    oblast &= QRect(0, 0, std::max(SirkaPx, 1), std::max(VyskaPx, 1));
    if (oblast.isEmpty()) return;  // nothing of it in view, before or after
    // Nothing waits, or only pixels of earlier steps: those and these.
    const bool nicNeceka = PrekreslitOdCasti == tCastiObrazu::coPopredi;
    const QRect cekajici = PrekreslitOblast;
    const bool castecne = nicNeceka || !cekajici.isNull();
    VyvolejPrekresleni(aOd);
    if (castecne) PrekreslitOblast = nicNeceka ? oblast : cekajici | oblast;
}

bool tPohled::ZmerVyber(tRozsahVyberu& aRozsah) {
    // Beyond this many elements two measurings a step cost more than the
    // redraw of the whole window they would spare.
    constexpr int kNejvicePrvku = 1000;
    aRozsah = {};
    if (!Projekt) return false;
    const tPrvky& vyber = Projekt->Vyber();
    if (vyber.Count() > kNejvicePrvku) return false;
    tCanvasRozsahu mereni(&Platno);
    tUniCanvas* puvodni = Platno.UniCanvas;
    const qsizetype chyb = Platno.ChybyPriVykreslovani.size();
    bool ok = true;
    Platno.UniCanvas = &mereni;
    try {
        for (tObjektQv* p : vyber)
            if (p) p->Zobraz(Platno, p->GetX(), p->GetY(), 0);
    } catch (...) {
        ok = false;
    }
    Platno.UniCanvas = puvodni;
    // What the measuring reported is for the real drawing to report.
    while (Platno.ChybyPriVykreslovani.size() > chyb) Platno.ChybyPriVykreslovani.removeLast();
    if (!ok) return false;
    aRozsah.Prazdny = !mereni.NecoNakreslil();
    if (!aRozsah.Prazdny) aRozsah.Oblast = mereni.Rozsah();
    aRozsah.Pero = mereni.NejsirsiPero();
    return true;
}

void tPohled::Prekresli() {
    Dokreslit = true;
    VyvolejPrekresleni(tCastiObrazu::coPozadi);
}

void tPohled::PrekresleniHotovo() {
    PrekreslitOdCasti = tCastiObrazu::coPopredi;
    PrekreslitOblast = QRect();
    Dokreslit = false;
    CekaNaAktivaci = false;
    SETSYNC();
}

void tPohled::SETSYNC() { PosledniPrekresleniPri = Projekt ? Projekt->CisloPosledniOperace() : 0; }

bool tPohled::OUTOFSYNC() const { return Projekt && PosledniPrekresleniPri != Projekt->CisloPosledniOperace(); }

void tPohled::OtocAxonometrii(double aUhel) {
    if (tParAxonometrie0Obj* p = Okno.Info.fAxonometrie_ParAxonObj.get()) p->Otoceni = aUhel;
}

// ------------------------------------------------------------- activation

void tPohled::Aktivovano(tPohled* aPredchozi) {
    if (aPredchozi && aPredchozi != this && aPredchozi->Projekt && aPredchozi->Projekt == Projekt &&
        aPredchozi->TypOkna() != TypOkna())
        Projekt->Deselect(aPredchozi);
    if (CekaNaAktivaci) {
        CekaNaAktivaci = false;
        Ui->Invalidate();
    }
    if (NastaveniPohledu().DalsiOkna2D == 2) SETSYNC();
    else if (OUTOFSYNC()) Prekresli();
    Ui->UkazStav();
    Ui->ObnovOvladaciPrvky();
}

void tPohled::Deaktivovano() {
    if (!Dokreslit) SETSYNC();
}

// ------------------------------------------------------------------ texts

QString tPohled::TextMeritka() const {
    if (TypOkna() == tTypOkna::toPerspektiva) return QString();
    const double m = Okno.Meritko;
    const int desetin = std::fabs(m - std::nearbyint(m)) <= 0.01 ? 0 : 2;
    return QStringLiteral("M 1:") + FormatCisla(desetin ? QStringLiteral("%.2f") : QStringLiteral("%.0f"), {m});
}

QString tPohled::TextRastru() const {
    if (!Projekt) return QStringLiteral("Rastr");
    const tRastrObj& rastr = Projekt->Rastr();
    if (rastr.Zobr == 0) return QStringLiteral("Rastr");
    return FormatFloatValue(QStringLiteral("R %f"), rastr.Velikost * Platno.RastrKrat, UserNumberFormat());
}

QString tPohled::TextSouradnic(double x, double y) const {
    const tProjekt* d = Projekt ? Projekt->Dokument() : nullptr;
    if (!d) return QString();
    tObjektQv* teren = nullptr;
    if (TypOkna() == tTypOkna::toTeren) teren = const_cast<tPohled*>(this)->TerenOkna();
    else if (TypOkna() == tTypOkna::toPudorys) teren = d->AktivniTeren();
    return d->TextSouradnicUkazatele(teren, x, y);
}

void tPohled::DejInformace(QString& aInfo1, QString& aInfo2) const {
    aInfo1.clear();
    aInfo2.clear();
    if (!ObsluhaAktivni()) return;
    QString i1, i2;
    Obsluha->DejInformace(i1, i2);
    if (!i1.isEmpty()) aInfo1 = i1;
    if (!i2.isEmpty()) aInfo2 = i2;
}

// ------------------------------------------------------------------ record

void tPohled::UlozDoZaznamu(tOkno& aOkno) const {
    aOkno.CisloOkna = Okno.CisloOkna;
    aOkno.Meritko = Okno.Meritko;
    aOkno.Info = Okno.Info;
    aOkno.PosunX = Platno.PosunX;
    aOkno.PosunY = Platno.PosunY;
}

void tPohled::NactiZeZaznamu(const tOkno& aOkno) {
    Okno.CisloOkna = aOkno.CisloOkna;
    Okno.Info = aOkno.Info;
    Platno.PosunX = aOkno.PosunX;
    Platno.PosunY = aOkno.PosunY;
    NastavCasti();
    // The stored scale is clamped to the limits of the window kind like any other.
    double mMin, mMax, mStd;
    DejMezeMeritek(mMin, mMax, mStd);
    Okno.Meritko = aOkno.Meritko > 0 ? std::clamp(aOkno.Meritko, mMin, mMax) : mStd;
    PrepocitejPlatno(true);
    NastavPosuvnikyPodlePosunuti();
}

// --------------------------------------------------------------- handlers

void tPohled::StartHandler(tObsluhaClass aTrida) {
    Obsluha.reset();
    if (!aTrida) aTrida = NovaObsluha;
    if (aTrida) Obsluha = aTrida(*this);
}

void tPohled::ZobrazObsluhu(tPlatno& Kde) {
    if (ObsluhaAktivni()) Obsluha->Zobraz(Kde);
}

bool tPohled::ObsluhaAktivni() const { return Obsluha && Obsluha->Aktivni; }

void tPohled::PripravCasovacObsuhy(int aCas) {
    Ui->ZastavCasovac();
    Ui->SpustCasovac(aCas);
}

void tPohled::OnTimerObsluhy() {
    Ui->ZastavCasovac();
    if (Obsluha) Obsluha->OnTimer();
}

// ------------------------------------------------------------------ kinds

void tPohled::NastavCasti() {
    tZobrazitCastiObrazu casti;
    switch (TypOkna()) {
        case tTypOkna::toRozvrzeniTisku: casti.NastavProRozvrzeniTisku(); break;
        case tTypOkna::toTeren: casti.NastavProTeren(); break;
        default: casti.NastavProPudorys(); break;
    }
    Casti.assign(casti.begin(), casti.end());
}

void tPohled::NastavOkno_Pudorys() {
    Okno.Info.NastavPudorys();
    NastavCasti();
}

void tPohled::NastavOkno_RT(uint32_t aCisloRozvrzeni, tPrvky* aPrvky) {
    Okno.Info.NastavRozvrzeniTisku(aCisloRozvrzeni);
    Prvky = aPrvky;
    NastavCasti();
}

void tPohled::NastavOkno_Teren(uint32_t aCisloTerenu, tPrvky* aPrvky) {
    Okno.Info.NastavTeren(aCisloTerenu);
    Prvky = aPrvky;
    NastavCasti();
}

QString tPohled::VytvorJmenoOkna(const QString& aNazevZobrazeneho) const {
    QString jmeno = Projekt ? QFileInfo(Projekt->NazevSouboru()).fileName() : QString();
    if (jmeno.toUpper().endsWith(QLatin1String(".PRJ"))) jmeno.chop(4);
    return jmeno + QStringLiteral(" - ") +
           Okno.Info.DejTypOknaSlovne(aNazevZobrazeneho.isEmpty() ? NazevZobrazeneho() : aNazevZobrazeneho);
}
