// Commands that change the geometry or the order of the selected elements
// or of the element holding the active vertex: vertex kinds, vertex
// removal, splitting, reversing, mirroring, the default shape, hatching
// angles, alignment and the drawing order. Each records one undo
// step before its first change. The resize, move, rotate and regular-shape
// dialogs are command units in document/commands/transform_dialogs.cpp.
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "core/stream.h"
#include "document/area_hatching.h"
#include "document/commands/command_support.h"
#include "document/element_types.h"
#include "document/polyline_element.h"
#include "document/project.h"
#include "document/project_command_services.h"
#include "document/project_undo.h"
#include "document/project_view_window.h"
#include "document/undo_step.h"
#include "platform/user_interaction.h"

void tProjekt::ObnovStatus() { OknoPrikazu().ObnovStatus(this); }

// Records the window's state and the whole selection together, so a command over many elements is
// undone as one step. It has to run before the first element is touched, as the callers below do;
// a later call would store geometry that is already changed.
void tProjekt::BackupVyberu(iOknoProjektu* okno) { UndoProjektu().Backup(StavOkna(okno), &Vyber, nullptr, true); }

// Does nothing when no vertex is active. The method itself clears just the element pointer, and
// that pointer is what the commands test to see whether a vertex is active. A caller that still
// needs the element or its vertex afterwards copies them first, as VYMAZBOD does.
void tProjekt::DeaktivujBod(iOknoProjektu* okno) {
    if (!BodPrvek) return;
    BodPrvek->AktivujBod(BodCara, BodBod, okno ? okno->ZaznamOkna() : nullptr, false);
    BodPrvek = nullptr;
}

// ---- vertices ----

void tProjekt::ZmenBod(iOknoProjektu* okno, uint8_t NovyTyp) {
    tObjektQv* p = BodPrvek;
    if (!p) return;
    if (!(p->Param() & tParam::EditovatelneVrcholy)) return;
    const int32_t typ = p->DejTypCary(BodCara);
    // A line's type says which vertex kinds it accepts: kind 1 needs the ObloukoveVrcholy flag,
    // kind 0 the OstreVrcholy flag. A refused kind ends the command here, before the undo step and
    // the change mark.
    if ((NovyTyp == 1 && !(typ & tTypCaryLomenice::ObloukoveVrcholy)) ||
        (NovyTyp == 0 && !(typ & tTypCaryLomenice::OstreVrcholy)))
        return;
    // This is a copy of the vertex, so the new kind takes effect only when ZmenBodCary writes it
    // back below.
    tVrchol v = p->DejBodCary(BodCara, BodBod).v;
    if (v.zp == NovyTyp) return;
    // The step only once the vertex really changes: no empty steps.
    UndoProjektu().Backup1(StavOkna(okno), p);
    v.zp = NovyTyp;
    p->ZmenBodCary(BodCara, BodBod, {}, v);
    p->Changed(tTypZmeny::chZmenaBodu, 0, 0);
    SetZmeneno(true);
    if (okno) okno->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
    ObnovStatus();
}

// Sets the vertex kind for the whole selection. Elements that are not tPrvekPudorysu or have no
// editable vertices are passed over, and so is a line that does not accept the kind, while the
// other lines of the same element are still converted.
void tProjekt::ZmenBody(iOknoProjektu* okno, uint8_t NovyTyp) {
    if (Vyber.Count() == 0) return;
    BackupVyberu(okno);
    for (tObjektQv* o : Vyber) {
        auto* p = dynamic_cast<tPrvekPudorysu*>(o);
        if (!p || !(p->Param() & tParam::EditovatelneVrcholy)) continue;
        for (int16_t c = 0; c < p->DejPocetCar(); ++c) {
            const int32_t typ = p->DejTypCary(c);
            if ((NovyTyp == 1 && !(typ & tTypCaryLomenice::ObloukoveVrcholy)) ||
                (NovyTyp == 0 && !(typ & tTypCaryLomenice::OstreVrcholy)))
                continue;
            for (int32_t i = 0; i < p->DejPocetBodu(c); ++i) {
                tVrchol v = p->DejBodCary(c, i).v;
                if (v.zp == NovyTyp) continue;
                v.zp = NovyTyp;
                p->ZmenBodCary(c, i, {}, v);
            }
        }
        // Sent once per element after its last vertex, not per vertex as a series of ZmenBod calls
        // would do.
        p->Changed(tTypZmeny::chZmenaBodu, 0, 0);
    }
    SetZmeneno(true);
    if (okno) okno->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
    ObnovStatus();
}

// Removes the active vertex and passes the activity on to the vertex that OdstranBod names, so
// that repeated calls can remove one vertex after another.
void tProjekt::VYMAZBOD(iOknoProjektu* AktOkno) {
    tObjektQv* p = BodPrvek;
    if (!p || !(p->Param() & tParam::EditovatelneVrcholy)) return;
    UndoProjektu().Backup1(StavOkna(AktOkno), p);
    // Line and vertex are copied and the vertex is deactivated before the removal, because
    // afterwards the same index may belong to another vertex or to none.
    const int16_t cara = BodCara;
    const int32_t bod = BodBod;
    DeaktivujBod(AktOkno);
    // Preset to -1, which stands for no successor: unless OdstranBod fills in both values, no
    // vertex is activated below.
    int16_t nCara = -1;
    int32_t nBod = -1;
    p->OdstranBod(cara, bod, nCara, nBod);
    p->Changed(tTypZmeny::chPresunBodu, 0, 0);
    if (nCara >= 0 && nBod >= 0) p->AktivujBod(nCara, nBod, AktOkno ? AktOkno->ZaznamOkna() : nullptr, true);
    SetZmeneno(true);
    if (AktOkno) AktOkno->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
    ObnovStatus();
}

// Splits an open polyline at the active vertex into two elements. The existing element keeps the
// vertices before it; a copy made through a memory stream, and so with the same stored properties,
// takes those after it. The active vertex itself goes to neither.
void tProjekt::RozdeleniPrvku(iOknoProjektu* okno) {
    auto* p = dynamic_cast<tLomenice*>(BodPrvek);
    tPrvky* prvky = PrvkyOkna(okno);
    if (!p || !prvky || !(p->Param() & tParam::EditovatelneVrcholy) || p->DejPocetCar() != 1) return;
    // Has to be a copy: OdstranCaru removes the element's line below, and both halves are still
    // built from these vertices.
    const tLomenaCara puvodni = p->Cary()[0];
    const int32_t k = BodBod, n = puvodni.PocetVrcholu();
    // Both halves need at least two vertices. The first gets k of them, the second n - k - 1,
    // hence k >= 2 and n - k >= 3. With n = 5 only k = 2 passes, giving vertices 0, 1 and 3, 4.
    if (puvodni.tCary & tTypCaryLomenice::Uzavrena || k < 2 || n - k < 3) return;

    UndoProjektu().Backup1(StavOkna(okno), p);
    DeaktivujBod(okno);
    p->Changed(tTypZmeny::chZacinaMenit, 0, 0);
    // The element is written while its geometry is still whole, and the stream is wound back to 0
    // so that the new element reads it from the start.
    tMemoryStream m;
    p->Put(m);
    m.SetPosition(0);
    std::unique_ptr<tObjektQv> novy = CreateElementByType(p->WhoAmI(nullptr, this), this);
    novy->Get(m);
    // Replaces whatever id came with the stream by a free one, before the element joins the list.
    // Elements are looked up by id, for example in PrenestZmenitPoradi, so two with the same id
    // would be confused.
    novy->SetIdPrvku(prvky->DejVolneIdPrvku());
    auto* druhy = dynamic_cast<tLomenice*>(novy.get());
    // The list takes over the pointer released here; druhy is the same object seen as a polyline
    // and owns nothing.
    prvky->Add(novy.release(), true);
    UndoProjektu().BACKUP_DOPLNJEDEN(druhy);
    BodPrvek = nullptr;
    BodCara = -1;
    SetZmeneno(true);

    p->OdstranCaru(0, true);
    p->VytvorCaru(k, puvodni.Vrcholy.data(), puvodni.tCary);
    p->Changed(tTypZmeny::chPresunBodu, 0, 0);
    p->OptimalizujStred();
    if (druhy) {
        druhy->Changed(tTypZmeny::chVlozil, 0, 0);
        druhy->OdstranCaru(0, true);
        // The second half starts one past the active vertex. With n = 7 and k = 3 the first half
        // holds vertices 0 to 2 and this one 7 - 3 - 1 = 3 vertices, 4 to 6.
        druhy->VytvorCaru(n - k - 1, puvodni.Vrcholy.data() + k + 1, puvodni.tCary);
        druhy->Changed(tTypZmeny::chPresunBodu, 0, 0);
        druhy->OptimalizujStred();
    }
    if (okno) okno->VyvolejPrekresleni(tCastiObrazu::coPrvkyNevybrane);
    ObnovStatus();
}

void tProjekt::PretoceniPrvku(iOknoProjektu* okno) {
    if (Vyber.Count() == 0) return;
    // Copied before the loop because DeaktivujBod clears BodPrvek; the copies let the loop
    // recognise the element again and reactivate its vertex after the reversal.
    tObjektQv* bodPrvek = BodPrvek;
    const int16_t bodCara = BodCara;
    const int32_t bodBod = BodBod;
    BackupVyberu(okno);
    for (tObjektQv* o : Vyber) {
        auto* p = dynamic_cast<tLomenice*>(o);
        if (!p) continue;
        if (p == bodPrvek) DeaktivujBod(okno);
        bool otocil = false;
        for (int16_t c = 0; c < p->DejPocetCar(); ++c) {
            tLomenaCara* l = p->Cara(c);
            // A line with the DrziSmer flag keeps its vertex order.
            if (l->tCary & tTypCaryLomenice::DrziSmer) continue;
            std::reverse(l->Vrcholy.begin(), l->Vrcholy.end());
            otocil = true;
        }
        if (p == bodPrvek) {
            const int32_t index = otocil ? p->DejPocetBodu(bodCara) - bodBod - 1 : bodBod;
            p->AktivujBod(bodCara, index, okno ? okno->ZaznamOkna() : nullptr, true);
        }
        if (okno) okno->VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
    }
    SetZmeneno(true);
    ObnovStatus();
}

// ---- transforms ----

void tProjekt::Preklopit(iOknoProjektu* okno, bool aSvisle) {
    if (Vyber.Count() == 0) return;
    const auto prekresli = PrekresliNakonec(okno, tCastiObrazu::coPrvkyVybrane);
    BackupVyberu(okno);
    double sx = 0, sy = 0;
    // One centre is found for the whole selection before anything moves, so the elements are
    // mirrored as a group and change places, instead of each flipping about its own middle.
    Vyber.NajdiStredPrvku(sx, sy);
    Vyber.ChangedAll(tTypZmeny::chZacinaMenit, 0, 0);
    if (aSvisle) Vyber.PreklopPrvkySvisle(sx, sy);
    else Vyber.PreklopPrvkyVodorovne(sx, sy);
    Vyber.ChangedAll(tTypZmeny::chPresunBodu, 0, 0);
    SetZmeneno(true);
    ObnovStatus();
}

void tProjekt::PreklopitVodorovne(iOknoProjektu* okno) { Preklopit(okno, false); }
void tProjekt::PreklopitSvisle(iOknoProjektu* okno) { Preklopit(okno, true); }

void tProjekt::VratitVychoziTvar(iOknoProjektu* okno) {
    if (Vyber.Count() == 0) return;
    const auto prekresli = PrekresliNakonec(okno, tCastiObrazu::coPrvkyVybrane);
    BackupVyberu(okno);
    for (tObjektQv* p : Vyber) {
        // Each element is told before its shape is replaced and again afterwards, the same pair of
        // notices that Preklopit sends to the whole selection.
        p->Changed(tTypZmeny::chZacinaMenit, 0, 0);
        p->VratitVychoziTvar();
        p->Changed(tTypZmeny::chPresunBodu, 0, 0);
    }
    SetZmeneno(true);
    ObnovStatus();
}

// Adds an angle in degrees to the hatching of the selected elements; those without hatching are
// skipped. A 3D window or an empty selection ends the command before an undo step is recorded.
void tProjekt::OtocSrafy(iOknoProjektu* okno, double ZmenaUhluSraf) {
    if (Je3D(okno) || Vyber.Count() == 0) return;
    const auto prekresli = PrekresliNakonec(okno, tCastiObrazu::coPrvkyVybrane);
    BackupVyberu(okno);
    const double k = double(1.0f / 360.0f);
    for (tObjektQv* p : Vyber) {
        tSrafovaniVPudoryseObj* s = p->DejSrafovani();
        if (!s) continue;
        double u = s->UhelSrafDeg + ZmenaUhluSraf;
        // Brings the angle back to one turn. 350 + 20 = 370 loses one whole turn and becomes 10.
        // Truncation goes towards zero, so 10 - 30 = -20 stays negative here and the next line
        // makes it 340.
        u = u - std::trunc(u * k) * 360;
        if (u < 0) u += 360;
        s->UhelSrafDeg = u;
    }
    SetZmeneno(true);
    ObnovStatus();
}

// Aligns the selection to its first element, which stays where it is. Modes 0 to 2 shift along x
// (x1 edge, x2 edge, centre), modes 3 to 5 along y (y2 edge, y1 edge, centre). Another value
// leaves d at 0 and moves nothing.
void tProjekt::ZarovnaniPrvkuNavzajem(iOknoProjektu* aOkno, int aZpusobZarovnani) {
    if (!aOkno) return;
    if (Vyber.Count() < 2) return ShowWarning(QStringLiteral("Nejsou vybrané alespoň 2 prvky."));
    const auto prekresli = PrekresliNakonec(aOkno, tCastiObrazu::coPrvkyVybrane);
    const tWaitCursor cekani;
    BackupVyberu(aOkno);
    SetZmeneno(true);
    // The envelopes are prepared for all elements first, because the loop below compares them with
    // that of the first one.
    for (tObjektQv* p : Vyber) p->PripravObalku();
    const tObalka ref = Vyber[0]->Obalka;
    for (int i = 1; i < Vyber.Count(); ++i) {
        tObjektQv* p = Vyber[i];
        const tObalka& o = p->Obalka;
        double d = 0;
        bool vodorovne = true;
        switch (aZpusobZarovnani) {
            // d is how far the element lies beyond the reference, so it is subtracted from the
            // position. With ref.x1 = 2 and o.x1 = 5, d is 3 and the element moves by -3.
            case 0: d = o.x1 - ref.x1; break;
            case 1: d = o.x2 - ref.x2; break;
            case 2: d = (o.x1 + o.x2 - ref.x1 - ref.x2) / 2; break;
            case 3: d = o.y2 - ref.y2, vodorovne = false; break;
            // Difference of the two centres. A reference from 0 to 4 and an element from 10 to 12
            // give (22 - 4) / 2 = 9, which takes the centre from 11 to 2.
            case 4: d = o.y1 - ref.y1, vodorovne = false; break;
            case 5: d = (o.y1 + o.y2 - ref.y1 - ref.y2) / 2, vodorovne = false; break;
            default: break;
        }
        // Elements already aligned to within rounding are not moved.
        if (std::abs(d) <= 1e-6) continue;
        if (vodorovne) p->Move(p->GetX() - d, p->GetY());
        else p->Move(p->GetX(), p->GetY() - d);
    }
    for (int i = 1; i < Vyber.Count(); ++i) Vyber[i]->Changed(tTypZmeny::chPresun, 0, 0);
}

void tProjekt::ZarovnaniPrvkuVRozvrzeni(iOknoProjektu* aOkno) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!aOkno || !aOkno->DejSouradniceRohu(x1, y1, x2, y2)) return;
    if (Vyber.Count() == 0) return ShowWarning(QString::fromUtf8(kZadnyVyber));
    tZarovnaniVRozvrzeniHodnoty h;
    // The dialog comes before the undo step and the change mark, so cancelling it leaves the
    // project as it was.
    if (!DialogyPrikazu().ZarovnaniVRozvrzeni(h)) return;
    const auto prekresli = PrekresliNakonec(aOkno, tCastiObrazu::coPrvkyVybrane);
    BackupVyberu(aOkno);
    SetZmeneno(true);
    // Elements of the kind kKodPripojenaMapa keep their place; the others are aligned against the
    // same window corners x1, y1, x2, y2.
    for (tObjektQv* p : Vyber)
        if (p->WhoAmI(nullptr, this) != kKodPripojenaMapa)
            p->ZarovnejPrvekVRozvrzeni(h.vyb_Doleva, h.vyb_VodorovneNaStred, h.vyb_Doprava, h.vyb_Nahoru,
                                       h.vyb_SvisleNaStred, h.vyb_Dolu, h.vyb_Vodorovne, h.vyb_Svisle, x1, y1,
                                       x2, y2);
    for (tObjektQv* p : Vyber) p->Changed(tTypZmeny::chPresun, 0, 0);
}

// ---- order and the rest ----

void tProjekt::PrenestZmenitPoradi(iOknoProjektu* AktOkno, int NovaPozice) {
    tPrvky* prvky = PrvkyOkna(AktOkno);
    if (!prvky || Vyber.Count() == 0) return;
    const int n = prvky->Count();
    if (NovaPozice <= 0 || NovaPozice >= n - 1) {
        // To the front or the back: moving each element in turn ends with
        // the others in their order and the moved ones at the end in
        // selection order, or at the start in reverse selection order. Built
        // in one pass instead of one search and one shift per element.
        std::unordered_map<int32_t, tObjektQv*> podleId;  // the first element of each id, as the search finds it
        podleId.reserve(size_t(n));
        for (tObjektQv* p : *prvky)
            if (p) podleId.emplace(p->IdPrvku(), p);
        std::vector<tObjektQv*> presunute;
        std::unordered_set<const tObjektQv*> mnozina;
        // The selection is matched to the list by id, and the set keeps an element from being
        // collected twice.
        for (tObjektQv* p : Vyber) {
            auto it = podleId.find(p->IdPrvku());
            if (it != podleId.end() && mnozina.insert(it->second).second) presunute.push_back(it->second);
        }
        std::vector<tObjektQv*> ostatni;
        ostatni.reserve(size_t(n));
        for (tObjektQv* p : *prvky)
            if (!mnozina.count(p)) ostatni.push_back(p);
        std::vector<tObjektQv*> nove;
        nove.reserve(size_t(n));
        // For the list A B C D with B and D selected, position 0 gives D B A C and the last
        // position gives A C B D.
        if (NovaPozice <= 0) {
            nove.assign(presunute.rbegin(), presunute.rend());
            nove.insert(nove.end(), ostatni.begin(), ostatni.end());
        } else {
            nove = std::move(ostatni);
            nove.insert(nove.end(), presunute.begin(), presunute.end());
        }
        // The list is overwritten slot by slot, so this is done only when the new order has
        // exactly as many entries. An element listed twice and selected would be collected once
        // and leave the order short; the old order then stays.
        if (int(nove.size()) == n)
            for (int i = 0; i < n; ++i) prvky->SetItem(i, nove[size_t(i)]);
    } else {
        for (tObjektQv* p : Vyber) {
            // The index is looked up anew for each element, as the moves before it may have
            // shifted the rest of the list.
            const int i = prvky->NajdiPoradiPrvku(p->IdPrvku());
            if (i >= 0) prvky->Move(i, NovaPozice);
        }
    }
    // The drawing order is stored in the file and shown: the project is
    // changed and the window redraws.
    SetZmeneno(true);
    if (AktOkno) AktOkno->VyvolejPrekresleni(tCastiObrazu::coPrvkyNevybrane);
}

void tProjekt::PrenestDoPopredi(iOknoProjektu* AktOkno) {
    // In a list of one element the last position is 0, which takes the branch for the back; the
    // order is the same either way.
    if (tPrvky* prvky = PrvkyOkna(AktOkno)) PrenestZmenitPoradi(AktOkno, prvky->Count() - 1);
}

void tProjekt::PrenestDoPozadi(iOknoProjektu* AktOkno) { PrenestZmenitPoradi(AktOkno, 0); }

void tProjekt::AktualizujVsechnyPrvky(iOknoProjektu* AktOkno) {
    if (tPrvky* prvky = PrvkyOkna(AktOkno))
        for (tObjektQv* p : *prvky)
            if (p) p->Changed(tTypZmeny::chVlastnosti, 0, 0);
}

void tProjekt::VynutTypAkce(iOknoProjektu* Okno, tTypAkce aTypAkce) {
    // Works as a switch: asking for the action type already in force returns to aNic, any other
    // type replaces the current one. The controls are refreshed afterwards so that they show the
    // new state.
    VynutitTypAkce = VynutitTypAkce == aTypAkce ? tTypAkce::aNic : aTypAkce;
    OknoPrikazu().NastavOvladaciPrvky(this);
}
