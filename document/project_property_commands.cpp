// Commands that change properties of the selected elements: the property
// dialog of the selection, line style, comment, layer, angle, hatching,
// terrain edges, hatching by flower colour, the move to the GPS position,
// and deleting.
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/expression.h"
#include "core/hsv.h"
#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "document/area_hatching.h"
#include "document/element_types.h"
#include "document/plan_element.h"
#include "document/project.h"
#include "document/project_command_services.h"
#include "document/project_settings.h"
#include "document/project_view_window.h"
#include "document/undo_step.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

void tProjekt::Delete(iOknoProjektu* okno, tPrvky* v) {
    if (!v) return;
    // The list may be the selection itself: work on a copy, and take the
    // elements out of the lists in one pass each rather than one search per
    // element.
    tVyber mazane(this, nullptr, nullptr);
    for (int i = v->Count() - 1; i >= 0; --i)
        if ((*v)[i]) mazane.Add((*v)[i], false);
    for (tObjektQv* p : mazane) {
        p->Changed(tTypZmeny::chMazani, 0, 0);
        if (BodPrvek == p) BodPrvek = nullptr;
    }
    if (tPrvky* prvky = PrvkyOkna(okno)) prvky->RemoveItemsInList(&mazane);
    Vyber.RemoveItemsInList(&mazane);
    if (v != &Vyber) v->RemoveItemsInList(&mazane);
    mazane.FreeObjectsAndClear();
    SetZmeneno(true);
    if (okno) okno->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
    OknoPrikazu().ObnovStatus(this);
    OknoPrikazu().UpravMenu(this);
}

void tProjekt::ZrusPrvky(iOknoProjektu* aOkno, tPrvky* v) {
    if (!v || v->Count() == 0) return;
    Backup(StavOkna(aOkno), v, nullptr, false);
    Delete(aOkno, v);
}

namespace {

constexpr const char* kZadnyVyber = "Nejsou vybrané žádné prvky.";

/// The selection is empty: the warning, and true.
bool BezVyberu(const tVyber& v) {
    if (v.Count() > 0) return false;
    ShowWarning(QString::fromUtf8(kZadnyVyber));
    return true;
}

/// The manual number entry of a plant through the installed dialogs and plant data.
tRucniCisloRostliny RucniCisloRostliny(tProjekt& aProjekt) {
    tRucniCisloRostliny d;
    d.VyberRostlinu = [&aProjekt] { return DialogyPrikazu().VyberRostlinu(aProjekt); };
    d.LatinskyNazev = [&aProjekt](int16_t r) { return RostlinyPrikazu().LatinskyNazevRostliny(aProjekt, r); };
    d.ZadejCislo = [](int32_t aNavrh, QString& aOdpoved) { return DialogyPrikazu().ZadejCisloRostliny(aNavrh, aOdpoved); };
    return d;
}

bool StejneUhly(double a, double b) {
    return std::abs(a - b) <= std::max(std::min(std::abs(a), std::abs(b)) * 1e-12, 1e-12);
}

}  // namespace

void tProjekt::EDIT(iOknoProjektu* aOkno) {
    if (BezVyberu(Vyber)) return;
    tSeznamKategoriiPrvku pocty;
    Vyber.DejSeznamKategoriiPrvku(&pocty, this, false, nullptr, false);
    if (pocty.empty()) return;
    uint16_t kod = uint16_t(pocty.PrvniKategorie());
    if (pocty.size() > 1) {
        QStringList radky;
        std::vector<uint16_t> kody;
        for (const auto& [k, n] : pocty) {
            radky << QStringLiteral("%1 (%2)").arg(ElementKindDisplayName(int16_t(k))).arg(n);
            kody.push_back(k);
        }
        int vybrany = -1;
        if (!DialogyPrikazu().VyberPrvkuProUpravu(radky, vybrany) || vybrany < 0 ||
            vybrany >= int(kody.size()))
            return;
        kod = kody[size_t(vybrany)];
    }
    tVyber upravit(this, nullptr, nullptr);
    for (tObjektQv* p : Vyber)
        if (p->WhoAmI(nullptr, this) == kod) upravit.Add(p, false);
    SpustDialogPrvku(aOkno, kod, upravit);
}

void tProjekt::EditBarvaCara(iOknoProjektu* okno) {
    if (BezVyberu(Vyber)) return;
    auto* prvni = dynamic_cast<tPrvekPudorysu*>(Vyber[0]);
    if (!prvni) return;
    tCaraBgra cara = prvni->CaraBgra;
    for (int i = 1; i < Vyber.Count(); ++i)
        if (auto* p = dynamic_cast<tPrvekPudorysu*>(Vyber[i])) cara.Kombinuj(p->CaraBgra);
    tUndoKrok krok(*this, okno);
    krok.Zaloha(Vyber);
    bool ok = false;
    {
        const tWaitCursor kurzor;
        ok = DialogyPrikazu().DialogCary(*this, cara);
    }
    if (!ok) return;
    krok.Potvrd();
    for (tObjektQv* o : Vyber)
        if (auto* p = dynamic_cast<tPrvekPudorysu*>(o)) {
            p->CaraBgra.NastavPodleVzoru(cara);
            p->Changed(tTypZmeny::chVlastnosti, 0, 0);
        }
    SetZmeneno(true);
    if (okno) okno->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
}

void tProjekt::EditKomentar(iOknoProjektu* aOkno) {
    if (BezVyberu(Vyber)) return;
    const QString prvni = Vyber[0]->KomentarKPrvku;
    const bool stejne = std::all_of(Vyber.begin(), Vyber.end(),
                                    [&](const tObjektQv* p) { return p->KomentarKPrvku == prvni; });
    QString text = stejne ? prvni : QString();
    QString titulek = QStringLiteral("Komentář");
    if (Vyber.Count() >= 2) titulek += QStringLiteral(" [%1]").arg(Vyber.Count());
    if (!InputQuery(titulek, QStringLiteral("Zadejte komentář:"), text)) return;
    if (text == prvni || (Vyber.Count() >= 2 && text.isEmpty())) return;
    BackupVyberu(aOkno);
    for (tObjektQv* p : Vyber) {
        p->KomentarKPrvku = text;
        p->Changed(tTypZmeny::chVlastnosti, 0, 0);
    }
    SetZmeneno(true);
    if (aOkno) aOkno->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
}

void tProjekt::EditVrstva(iOknoProjektu* okno) {
    if (BezVyberu(Vyber)) return;
    int spolecna = -2;
    bool maPudorysny = false;
    for (tObjektQv* p : Vyber) {
        if (!dynamic_cast<tPrvekPudorysu*>(p)) continue;
        maPudorysny = true;
        spolecna = spolecna == -2 || spolecna == p->Vrstva ? p->Vrstva : -1;
    }
    if (!maPudorysny) return;
    int vybrana = -1;
    if (!DialogyPrikazu().VyberVrstvu(*this, spolecna, vybrana) || vybrana < 0) return;
    PresunVyberDoVrstvy(okno, vybrana, true);
}

void tProjekt::VrstvaVybrana(iOknoProjektu* aOkno, int VybranaVrstva) {
    if (Vyber.Count() == 0) {
        if (VybranaVrstva >= 0 && VybranaVrstva < Vrstvy.Count()) fPracovniVrstva = int16_t(VybranaVrstva);
        PrekresliVsechny();
        return;
    }
    if (VybranaVrstva >= 0) PresunVyberDoVrstvy(aOkno, VybranaVrstva, false);
}

void tProjekt::PresunVyberDoVrstvy(iOknoProjektu* aOkno, int aVrstva, bool aPrekreslit) {
    if (aVrstva < 0 || Vyber.Count() == 0) return;
    BackupVyberu(aOkno);
    for (tObjektQv* p : Vyber)
        if (dynamic_cast<tPrvekPudorysu*>(p)) {
            p->Vrstva = int16_t(aVrstva);
            p->Changed(tTypZmeny::chVlastnosti, 0, 0);
        }
    if (!VrstvaViditelna(aVrstva)) {
        const std::vector<tObjektQv*> vybrane(Vyber.begin(), Vyber.end());
        for (tObjektQv* p : vybrane)
            if (dynamic_cast<tPrvekPudorysu*>(p)) Select(p, aOkno, false);
        Deselect(aOkno);
        aPrekreslit = true;
    }
    if (aPrekreslit) PrekresliVsechny();
    ObnovStatus();
    SetZmeneno(true);
}

void tProjekt::EditUhel(iOknoProjektu* aOkno) {
    if (BezVyberu(Vyber)) return;
    const double prvni = Vyber[0]->GetU();
    const bool stejne =
        std::all_of(Vyber.begin(), Vyber.end(), [&](const tObjektQv* p) { return StejneUhly(p->GetU(), prvni); });
    QString text;
    if (stejne) text = FloatToStr(std::round(prvni * 180 / M_PI * 1e10) / 1e10);
    if (!InputQuery(QStringLiteral("Úhel natočení prvků"), QStringLiteral("Zadejte úhel [°]:"), text))
        return;
    double hodnota = 0;
    try {
        hodnota = EvaluateExpression(text);
    } catch (const std::exception&) {
        ShowWarningAndAbort(QStringLiteral("Hodnota (desetinné číslo) je chybně zadána."));
    }
    const double uhel = NormalizeAngleRad(hodnota * M_PI / 180);
    BackupVyberu(aOkno);
    for (tObjektQv* p : Vyber) {
        p->SetU(uhel);
        p->Changed(tTypZmeny::chRotace, 0, 0);
    }
    SetZmeneno(true);
    if (aOkno) aOkno->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
}

void tProjekt::ZmenOtoceniSraf(iOknoProjektu* okno) {
    tObjektQv* p = BodPrvek ? BodPrvek : (Vyber.Count() > 0 ? Vyber[0] : nullptr);
    if (!p) return;
    tSrafovaniVPudoryseObj* s = p->DejSrafovani();
    if (!s) return;
    std::vector<double> kandidati;
    auto pridej = [&](double u) {
        for (double k : kandidati)
            if (std::abs(k - u) < 1e-9) return;
        kandidati.push_back(u);
    };
    if (BodPrvek == p && BodCara >= 0 && BodCara < p->DejPocetCar()) {
        const int32_t n = p->DejPocetBodu(BodCara);
        if (BodBod >= 0 && BodBod < n) {
            const bool uzavrena = p->DejTypCary(BodCara) & tTypCaryBit::Uzavrena;
            const tBod a = p->DejAbsBodCary(BodCara, BodBod);
            const int32_t pred = BodBod > 0 ? BodBod - 1 : (uzavrena ? n - 1 : -1);
            const int32_t za = BodBod + 1 < n ? BodBod + 1 : (uzavrena ? 0 : -1);
            for (int32_t j : {pred, za})
                if (j >= 0) {
                    const tBod b = p->DejAbsBodCary(BodCara, j);
                    pridej(VectorAngle(b.xx - a.xx, b.yy - a.yy));
                }
        }
    }
    pridej(M_PI / 2);
    pridej(0);
    const double aktualni = s->UhelSrafDeg * M_PI / 180;
    size_t nejblizsi = 0;
    for (size_t i = 1; i < kandidati.size(); ++i)
        if (std::abs(kandidati[i] - aktualni) < std::abs(kandidati[nejblizsi] - aktualni)) nejblizsi = i;
    if (std::abs(kandidati[nejblizsi] - aktualni) < 1e-10) nejblizsi = (nejblizsi + 1) % kandidati.size();
    Backup1(StavOkna(okno), p);
    s->UhelSrafDeg = kandidati[nejblizsi] * 180 / M_PI;
    p->Changed(tTypZmeny::chVlastnosti, 0, 0);
    SetZmeneno(true);
    if (okno) okno->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
    ObnovStatus();
}

void tProjekt::SrafovaniPodleBarvyKvetu(iOknoProjektu* aOkno) {
    if (BezVyberu(Vyber)) return;
    TAlphaColor spolecna = 0;
    for (tObjektQv* p : Vyber) {
        const TAlphaColor b = p->DejHlavniBarvuKveteniBgra(this);
        if (b == 0) continue;
        if (spolecna == 0) spolecna = b;
        else if (b != spolecna) {
            spolecna = 0;
            break;
        }
    }
    const tWaitCursor kurzor;
    float kryti = MinuleSrafovaniPodleBarvyKvetuKryti, bile = MinuleSrafovaniPodleBarvyKvetuPomerBile;
    if (!DialogyPrikazu().SrafovaniPodleBarvyKvetu(*this, spolecna, kryti, bile)) return;
    const auto nakonec = qScopeGuard([&] {
        if (aOkno) aOkno->VyvolejPrekresleni(tCastiObrazu::coPrvkyNevybrane);
        SetZmeneno(true);
        EndOp();
    });
    BackupVyberu(aOkno);
    for (tObjektQv* p : Vyber) {
        const TAlphaColor b = p->DejHlavniBarvuKveteniBgra(this);
        if (b == 0) continue;
        if (tSrafovaniVPudoryseObj* s = p->DejSrafovani())
            s->NastavPlnouBarvu(InterpolateArgb(b, 0xFFFFFFFF, bile), kryti);
    }
}

void tProjekt::PresunPrvekDleGps(iOknoProjektu* aOkno) {
    if (Vyber.Count() == 0) return;
    if (Vyber.Count() > 1)
        return ShowWarning(QStringLiteral("Přesun pomocí GPS lze použít, jen když je vybraný právě jeden prvek."));
    if (!aOkno) return;
    double sirka = 0, delka = 0;
    double x = 0, y = 0;
    if (!PolohyPrikazu().DejAktualniGpsLocation(sirka, delka) ||
        !PolohyPrikazu().GpsDifferenceToMetres(Vykres.GpsPoziceSirka, Vykres.GpsPoziceDelka, sirka, delka, x, y))
        return;
    {
        const auto nakonec = qScopeGuard([&] {
            aOkno->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
            SetZmeneno(true);
            EndOp();
        });
        BackupVyberu(aOkno);
        for (tObjektQv* p : Vyber) p->Move(x, y);
    }
    ObnovStatus();
    if (tPlatno* pl = aOkno->Platno(); pl && pl->BodJeMimoLimity(x, y)) {
        pl->PosunX = x;
        pl->PosunY = y;
        aOkno->PrepocitejPlatno();
    }
}

bool tProjekt::OtevriDialogNastaveni(iOknoProjektu* aOkno, int aKodPrikazu) {
    bool aktualizovat = false;
    return OtevriDialogNastaveni(aOkno, aKodPrikazu, aktualizovat);
}

bool tProjekt::OtevriDialogNastaveni(iOknoProjektu* aOkno, int aKodPrikazu, bool& aAktualizovatPrvky) {
    aAktualizovatPrvky = false;
    return DialogyPrikazu().DialogNastaveni(*this, aOkno, aKodPrikazu, aAktualizovatPrvky);
}

void tProjekt::PoDialoguNastaveni(iOknoProjektu* aOkno, int aKodPrikazu) {
    if (!OtevriDialogNastaveni(aOkno, aKodPrikazu)) return;
    PrekresliVsechny();
    SetZmeneno(true);
}

void tProjekt::ZmenPohledy(iOknoProjektu* AktOkno) { PoDialoguNastaveni(AktOkno, 1096); }
void tProjekt::ZmenVrstvy(iOknoProjektu* AktOkno) { PoDialoguNastaveni(AktOkno, 1001); }
void tProjekt::ZmenBarvyCary() { PoDialoguNastaveni(nullptr, 1017); }
void tProjekt::ZmenSadHodnoty() { PoDialoguNastaveni(nullptr, 1019); }
void tProjekt::NastavStdZnacky() { PoDialoguNastaveni(nullptr, 1113); }

void tProjekt::ZmenOchrannaPasma() {
    const tWaitCursor kurzor;
    PoDialoguNastaveni(nullptr, 1122);
}

void tProjekt::ZmenRastr() {
    if (!OtevriDialogNastaveni(nullptr, 1005)) return;
    VyvolejPrekresleniVsech(tCastiObrazu::coRastrPodPrvky);
    SetZmeneno(true);
}

void tProjekt::NastavCislovani() {
    const tWaitCursor kurzor;
    if (!OtevriDialogNastaveni(nullptr, 1028)) return;
    PrekresliVsechny(true);
    SetZmeneno(true);
}

void tProjekt::ZmenNastaveni(int vc, iOknoProjektu* okno) {
    bool aktualizovat = false;
    if (!OtevriDialogNastaveni(okno, vc, aktualizovat)) return;
    if (aktualizovat) AktualizujVsechnyPrvky(okno);
    if (Vykres.OdlisitChybne) ZkontrolujVsechnyPrvky();
    OknoPrikazu().NastavOvladaciPrvky(this);
    PrekresliVsechny(true);
    ObnovStatus();
    SetZmeneno(true);
}

void tProjekt::NastavStiny() {
    if (OtevriDialogNastaveni(nullptr, 1053)) {
        for (iOknoProjektu* o : fOtevrenaOkna)
            if (o->TypOkna() == tTypOkna::toAxonometrie || o->TypOkna() == tTypOkna::toPerspektiva)
                o->VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
        OknoPrikazu().UkazMesic(this);
    }
    OknoPrikazu().UkazCas(this);
}

void tProjekt::NASTAVTEREN(iOknoProjektu* okno) { OtevriDialogNastaveni(okno, 1106); }
void tProjekt::InfoOProjektu() { OtevriDialogNastaveni(nullptr, 1052); }

void tProjekt::EditPodkladyDxf(iOknoProjektu* okno) {
    if (OtevriDialogNastaveni(okno, 1081)) PrekresliVsechny();
}

void tProjekt::EditPodkladyGis(iOknoProjektu* okno) {
    if (OtevriDialogNastaveni(okno, 1164)) PrekresliVsechny();
}

void tProjekt::EditPodkladyWms(iOknoProjektu* okno) {
    OtevriDialogNastaveni(okno, 1124);
    PrekresliVsechny();
}

void tProjekt::ImportovatPodkladyRuian(iOknoProjektu* Okno) {
    if (OtevriDialogNastaveni(Okno, 1152)) PrekresliVsechny();
}

void tProjekt::ZmenUseckuTerenu(iOknoProjektu* okno, bool aOblouk) {
    if (Vyber.Count() == 0) return;
    const auto nakonec = qScopeGuard([&] {
        if (okno) okno->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
        ObnovStatus();
    });
    BackupVyberu(okno);
    SetZmeneno(true);
    for (tObjektQv* p : Vyber)
        if (TerenyPrikazu().NastavVyhlazeniUsecky(p, aOblouk)) p->Changed(tTypZmeny::chVlastnosti, 0, 0);
}

void tProjekt::ZadavaniPrvkuTerenu(iOknoProjektu* aOkno, int aZadavat) {
    tObjektQv* teren = aOkno ? aOkno->TerenOkna() : nullptr;
    if (!teren || TerenyPrikazu().ZadavaniTerenu(teren) == aZadavat) return;
    TerenyPrikazu().NastavZadavaniTerenu(teren, aZadavat);
    Deselect(aOkno);
}

void tProjekt::PrvekRucneZadatCislo(iOknoProjektu* AktOkno) {
    if (!AktOkno || Vyber.Count() == 0) return;
    const int rostlina = Vyber.LastItem()->DejRostlinu();
    if (rostlina < 0) return;
    if (!CislaVlastni.RucniPridaniNovePolozky(RucniCisloRostliny(*this), PoradiCislovani(), rostlina)) return;
    Cislovani.CislovatOd = std::max(Cislovani.CislovatOd, CislaVlastni.DejNejvyssiCislo() + 1);
    Cislovani.VlastniCislovani = true;
    PrepocitejCislaRostlin();
    PrekresliVsechny();
    SetZmeneno(true);
}
