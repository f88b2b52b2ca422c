/*
 * Keeps the open projects and their windows in the MDI area, and ties the life of a project to its
 * frames. fProjekty owns the projects, fOkna lists the windows still open, and each window's
 * record lies in its project's fOkna.Okna. A window ends in two steps: an accepted close takes it
 * out of fOkna together with its record, and the later destruction of the frame takes it out of
 * Ramy, where the last one frees the project. While Otevira is set the second step leaves the
 * project alone, so that a failed opening can be undone in one place.
 */
#include "shell/ui/project_window_manager.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QTimer>
#include <algorithm>

#include "document/element_core_state.h"
#include "document/project.h"
#include "layout/print_layout_sheet.h"
#include "planview/project_view_adapter.h"
#include "planview/ui/view_3d_window.h"
#include "planview/ui/view_window.h"
#include "planview/view_3d.h"
#include "terrain/terrain_model.h"
#include "view3d/view_parameters.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/opengl_windows.h"

// The order of the members matters: they are destroyed from the last to the first, so Pohled,
// which is built over *Projekt, goes before the project.
struct tSpravceOkenProjektu::tOtevreny {
    std::unique_ptr<tProjekt> Projekt;
    /// What the project's windows see of it; outlives every window.
    std::unique_ptr<tProjektPohledu> Pohled;
    /// Every frame of the project that still exists, closed ones included.
    std::vector<tRamOkna*> Ramy;
    /// While its windows are being created the project is not freed with them.
    bool Otevira = false;
};

// ------------------------------------------------------------------ frame

tRamOkna::tRamOkna(tSpravceOkenProjektu& aSpravce, TZobrazeniForm* aForm) : fSpravce(aSpravce), fForm(aForm) {
    setWidget(aForm);
    // Closing only posts the deletion. The closed frame, its form and the project therefore live
    // on until the event loop, or DokonciZavirani, delivers it.
    setAttribute(Qt::WA_DeleteOnClose);
}

tRamOkna::~tRamOkna() {
    // The view goes before the project it refers to.
    delete fForm;
    // The form is deleted by hand because Qt would delete it as a child only after this body, when
    // OknoZniceno may already have freed the project.
    fForm = nullptr;
    fSpravce.OknoZniceno(this);
}

void tRamOkna::closeEvent(QCloseEvent* e) {
    if (!fSpravce.MuzeZavrit(this)) {
        e->ignore();  // refused: an orderly stop without a message of its own
        return;
    }
    QMdiSubWindow::closeEvent(e);
    // The base class can still ignore the event, so the window counts as closed only once the
    // event is accepted.
    if (e->isAccepted()) fSpravce.OknoZavreno(this);
}

// Puts off the frame's deletion while the form's task runs, since the task would lose the form
// under its hands. The event is swallowed and deleteLater repeated from a timer, so the next try
// comes in a later turn of the event loop; this goes on until the task has ended.
bool tRamOkna::event(QEvent* e) {
    if (e->type() == QEvent::DeferredDelete && fForm && fForm->Uloha().Bezi()) {
        fForm->Uloha().Preruseni().PoznamenejVstup();  // it stops at its next check
        QTimer::singleShot(0, this, [this] { deleteLater(); });
        return true;
    }
    return QMdiSubWindow::event(e);
}

// ---------------------------------------------------------------- manager

namespace {

/// A stored window that is not a plan window still has what it shows: its
/// print layout or terrain exists; 3D windows need nothing (their records are
/// kept also where no 3D window can open, so that saving loses none).
bool ZaznamPouzitelny(const tProjekt& aProjekt, const tZaznamOkna& aZaznam) {
    const tInfoOknaObj& info = aZaznam.Okno.Info;
    // A type value that none of the cases names also falls through to true, so its record is kept.
    switch (info.fTypOkna) {
    case tTypOkna::toRozvrzeniTisku:
        return aProjekt.Rozvrzeni.NajdiPrvek(int32_t(info.fRozvrzeniTisku_CisloRozvrzeni)) != nullptr;
    case tTypOkna::toTeren: return aProjekt.Teren.NajdiPrvek(int32_t(info.fTeren_CisloTerenu)) != nullptr;
    case tTypOkna::toAxonometrie:
    case tTypOkna::toPerspektiva:  // kept also where no 3D window opens
    case tTypOkna::toPudorys: break;
    }
    return true;
}

}  // namespace

tSpravceOkenProjektu::tSpravceOkenProjektu(QMdiArea* aPlocha) : fPlocha(aPlocha) {}

tSpravceOkenProjektu::~tSpravceOkenProjektu() {
    // Set before the frames are deleted: from here on MuzeZavrit does not ask and PoZavreniOkna is
    // not called.
    fKonci = true;
    // The frames are collected first, because each deletion comes back through OknoZniceno, which
    // changes Ramy and fProjekty.
    std::vector<tRamOkna*> ramy;
    for (const auto& o : fProjekty) ramy.insert(ramy.end(), o->Ramy.begin(), o->Ramy.end());
    for (tRamOkna* r : ramy) delete r;  // the last frame of each project frees it
    fProjekty.clear();
}

tSpravceOkenProjektu::tOtevreny* tSpravceOkenProjektu::Otevreny(const tProjekt& aProjekt) const {
    for (const auto& o : fProjekty)
        if (o->Projekt.get() == &aProjekt) return o.get();
    return nullptr;
}

// Takes the project over with Otevira set. The caller clears it once the windows stand, or calls
// UvolniBezOken when creating them fails.
tSpravceOkenProjektu::tOtevreny& tSpravceOkenProjektu::Prevezmi(std::unique_ptr<tProjekt> aProjekt) {
    auto o = std::make_unique<tOtevreny>();
    // Made before the move, while aProjekt still points to the project; the move changes the owner
    // but not the project's address, so the reference inside Pohled stays valid.
    o->Pohled = std::make_unique<tProjektPohledu>(*aProjekt);
    o->Projekt = std::move(aProjekt);
    o->Otevira = true;
    fProjekty.push_back(std::move(o));
    return *fProjekty.back();
}

// Undoes a failed opening. Otevira is still set, so deleting the last frame does not free the
// project and aProjekt stays valid until the erase below. The frames are deleted directly, without
// a close event and so without a question.
void tSpravceOkenProjektu::UvolniBezOken(tOtevreny* aProjekt) {
    const std::vector<tRamOkna*> ramy = aProjekt->Ramy;
    for (tRamOkna* r : ramy) delete r;
    std::erase_if(fProjekty, [&](const auto& o) { return o.get() == aProjekt; });
}

// Joins the three parts of a window: the form in its frame, the record handed to the project, and
// the entry in fOkna that links them. Without aForm it makes a drawing form over all the project's
// elements. The frame is not shown here; the callers do that after setting the form up.
tSpravceOkenProjektu::tOkno& tSpravceOkenProjektu::VytvorOkno(tOtevreny& aProjekt, std::unique_ptr<tZaznamOkna> aZaznam,
                                                              TZobrazeniForm* aForm) {
    auto* form = aForm ? aForm : new TZobrazeniForm(aProjekt.Pohled.get(), &aProjekt.Projekt->VsechnyPrvky);
    form->VybranaVrstvaBoxu = VybranaVrstva;
    auto* ram = new tRamOkna(*this, form);
    aProjekt.Ramy.push_back(ram);
    // The plain pointer is taken before the record moves into the project, which owns it from then
    // on; the entry in fOkna only refers to it.
    tZaznamOkna* zaznam = aZaznam.get();
    aProjekt.Projekt->fOkna.Okna.push_back(std::move(aZaznam));
    fOkna.push_back({ram, &aProjekt, zaznam});
    form->Pohled().Okno.CisloOkna = zaznam->Okno.CisloOkna;
    fPlocha->addSubWindow(ram);
    return fOkna.back();
}

tProjekt* tSpravceOkenProjektu::PridejNovy(std::unique_ptr<tProjekt> aProjekt) {
    tOtevreny& o = Prevezmi(std::move(aProjekt));
    try {
        VytvorNoveOkno_Pudorys(*o.Projekt);
    } catch (...) {
        UvolniBezOken(&o);
        throw;
    }
    o.Otevira = false;
    // Creating the first window marked the project as changed; a new project starts as unchanged.
    o.Projekt->SetZmeneno(false);
    return o.Projekt.get();
}

// Goes through the stored records in their order. Each one gets a window, is kept without one
// (BezOkna), or is dropped because its layout or terrain no longer exists. VytvorOkno puts the
// records back into the project one by one, which is why the list is emptied first.
tProjekt* tSpravceOkenProjektu::PridejNacteny(std::unique_ptr<tProjekt> aProjekt) {
    tOtevreny& o = Prevezmi(std::move(aProjekt));
    tProjekt& p = *o.Projekt;
    try {
        // The records read become the records of the live windows.
        std::vector<std::unique_ptr<tZaznamOkna>> zaznamy = std::move(p.fOkna.Okna);
        p.fOkna.Okna.clear();
        for (auto& z : zaznamy) {
            const tTypOkna typ = z->Okno.Info.fTypOkna;
            if (typ == tTypOkna::toRozvrzeniTisku && ZaznamPouzitelny(p, *z)) {
                auto* rt = dynamic_cast<tRozvrzeniTisku*>(
                    p.Rozvrzeni.NajdiPrvek(int32_t(z->Okno.Info.fRozvrzeniTisku_CisloRozvrzeni)));
                if (rt) {
                    // From here z is empty, so the record is reached through okno.Zaznam.
                    tOkno& okno = VytvorOkno(o, std::move(z));
                    TZobrazeniForm* form = okno.Ram->Form();
                    form->Get(*okno.Zaznam);
                    // The record holds only the layout's number; the pointer to its elements has
                    // to be found anew at each opening.
                    form->Pohled().NastavOkno_RT(uint32_t(rt->IdPrvku()), &rt->Prvky);
                    form->VytvorJmenoOkna(rt->Nazev);
                    if (okno.Ram->isHidden()) okno.Ram->show();
                    continue;
                }
            }
            // A 3D window opens only where the display can show it and 3D is
            // not suppressed; otherwise its record is kept like the others.
            if ((typ == tTypOkna::toAxonometrie || typ == tTypOkna::toPerspektiva) && !JadroPrvku().Potlacit3D &&
                OknaOpenGLMozna()) {
                auto* form3D = new TZobrazeni3DForm(o.Pohled.get(), &p);
                tOkno& okno = VytvorOkno(o, std::move(z), form3D);
                form3D->Get(*okno.Zaznam);
                form3D->Pohled3D().VytvorPlatno3D();
                form3D->Pohled3D().ZapamatujObnoveny(okno.Zaznam->Okno);
                form3D->NastavVychoziObsluhu();
                form3D->VytvorJmenoOkna();
                if (okno.Ram->isHidden()) okno.Ram->show();
                continue;
            }
            // Other windows have no window of this program yet: their records
            // stay in their place and are written back unchanged, unless the
            // window could not be used anyway.
            const bool teren = z->Okno.Info.fTypOkna == tTypOkna::toTeren;
            // Plan windows and terrain windows whose terrain exists go on below. A 3D record that
            // got no window above is kept here, while a terrain record with an unknown number is
            // dropped.
            if (z->Okno.Info.fTypOkna != tTypOkna::toPudorys && !(teren && ZaznamPouzitelny(p, *z))) {
                if (ZaznamPouzitelny(p, *z)) {
                    z->BezOkna = true;
                    p.fOkna.Okna.push_back(std::move(z));
                }
                continue;
            }
            tOkno& okno = VytvorOkno(o, std::move(z));
            TZobrazeniForm* form = okno.Ram->Form();
            form->Get(*okno.Zaznam);
            if (teren)
                NastavOknoTerenu(p, *form, okno.Zaznam->Okno.Info.fTeren_CisloTerenu);
            else
                form->VytvorJmenoOkna();
            if (okno.Ram->isHidden()) okno.Ram->show();
        }
        // Every project needs a frame, since the last frame is what frees it. A file with nothing
        // but 3D records, opened where 3D is suppressed, gets its plan window here.
        if (o.Ramy.empty()) VytvorNoveOkno_Pudorys(p);
    } catch (...) {
        UvolniBezOken(&o);
        throw;
    }
    o.Otevira = false;
    return &p;
}

TZobrazeniForm* tSpravceOkenProjektu::VytvorNoveOkno_Pudorys(tProjekt& aProjekt) {
    tOtevreny* o = Otevreny(aProjekt);
    if (!o) return nullptr;
    std::vector<int32_t> cisla;
    // The numbers come from the records and not from the open windows, so those of records kept
    // without a window count as taken too.
    for (const auto& z : aProjekt.fOkna.Okna) cisla.push_back(z->Okno.CisloOkna);
    auto zaznam = std::make_unique<tZaznamOkna>();
    zaznam->Okno.CisloOkna = VolneCisloOkna(std::move(cisla));
    tOkno& okno = VytvorOkno(*o, std::move(zaznam));
    tRamOkna* ram = okno.Ram;
    TZobrazeniForm* form = ram->Form();
    tPohled& v = form->Pohled();
    v.NastavOkno_Pudorys();
    form->VytvorJmenoOkna();
    v.NastavMeritko(100);
    // The new window is already in fOkna, so a count of 1 means that it is the project's only one.
    if (OknaProjektu(aProjekt).size() == 1) ram->showMaximized();
    else ram->show();
    aProjekt.SetZmeneno(true);
    return form;
}

// Gives back the window that already shows this layout, without activating it, or makes a new one.
// Returns null for a project that is not open here or for a null layout.
TZobrazeniForm* tSpravceOkenProjektu::VytvorNoveOkno_RT(tProjekt& aProjekt, tRozvrzeniTisku* aRozvrzeni) {
    tOtevreny* o = Otevreny(aProjekt);
    if (!o || !aRozvrzeni) return nullptr;
    for (TZobrazeniForm* f : OknaProjektu(aProjekt))
        if (f->Pohled().JeRozvrzeni() && f->Pohled().Prvky == &aRozvrzeni->Prvky) return f;
    std::vector<int32_t> cisla;
    for (const auto& z : aProjekt.fOkna.Okna) cisla.push_back(z->Okno.CisloOkna);
    auto zaznam = std::make_unique<tZaznamOkna>();
    zaznam->Okno.CisloOkna = VolneCisloOkna(std::move(cisla));
    tOkno& okno = VytvorOkno(*o, std::move(zaznam));
    TZobrazeniForm* form = okno.Ram->Form();
    tPohled& v = form->Pohled();
    v.NastavOkno_RT(uint32_t(aRozvrzeni->IdPrvku()), &aRozvrzeni->Prvky);
    form->VytvorJmenoOkna(aRozvrzeni->Nazev);
    // the whole sheet in view
    okno.Ram->showMaximized();
    // The frame is maximized before this, because the scale below is worked out from the size of
    // the view in pixels.
    v.PrepocitejPlatno(false);
    const double naMm = v.Platno.fKX * v.Okno.Meritko;  // pixels a sheet millimetre at 1:1
    // The smaller ratio wins, so the whole sheet fits with a tenth to spare. A 400 x 200 mm sheet
    // in a view of 1100 x 1100 pixels gives 1100/440 = 2.5 and 1100/220 = 5, so k = 2.5; with naMm
    // = 5 the scale is 2. A view without a size gives k = 0 and the scale 1.
    const double k = std::min(v.SirkaPx / (aRozvrzeni->SirkaMm() * 1.1), v.VyskaPx / (aRozvrzeni->VyskaMm() * 1.1));
    v.NastavMeritko(k > 0 ? std::clamp(naMm / k, 0.01, 100.0) : 1);
    aProjekt.SetZmeneno(true);
    return form;
}

// aIndex is the position in the project's terrain list, while the window's record keeps the
// terrain's own number. An index out of range gives null. An open window of the same terrain is
// not looked for, so a second call makes a second window.
TZobrazeniForm* tSpravceOkenProjektu::VytvorNoveOkno_Teren(tProjekt& aProjekt, int aIndex) {
    tOtevreny* o = Otevreny(aProjekt);
    auto* teren =
        aIndex >= 0 && aIndex < aProjekt.Teren.Count() ? dynamic_cast<tTeren*>(aProjekt.Teren[aIndex]) : nullptr;
    if (!o || !teren) return nullptr;
    std::vector<int32_t> cisla;
    for (const auto& z : aProjekt.fOkna.Okna) cisla.push_back(z->Okno.CisloOkna);
    auto zaznam = std::make_unique<tZaznamOkna>();
    zaznam->Okno.CisloOkna = VolneCisloOkna(std::move(cisla));
    tOkno& okno = VytvorOkno(*o, std::move(zaznam));
    TZobrazeniForm* form = okno.Ram->Form();
    NastavOknoTerenu(aProjekt, *form, uint32_t(teren->IdPrvku()));
    form->Pohled().NastavMeritko(100);
    // The terrain's points, or its middle, in view.
    double sx = 0, sy = 0;
    teren->Prvky.NajdiStredPrvku(sx, sy);
    form->Pohled().Platno.PosunX = sx;
    form->Pohled().Platno.PosunY = sy;
    okno.Ram->showMaximized();
    aProjekt.SetZmeneno(true);
    return form;
}

TZobrazeniForm* tSpravceOkenProjektu::VytvorNoveOkno_3D(tProjekt& aProjekt, bool aPerspektiva) {
    tOtevreny* o = Otevreny(aProjekt);
    if (!o) return nullptr;
    std::vector<int32_t> cisla;
    for (const auto& z : aProjekt.fOkna.Okna) cisla.push_back(z->Okno.CisloOkna);
    auto zaznam = std::make_unique<tZaznamOkna>();
    zaznam->Okno.CisloOkna = VolneCisloOkna(std::move(cisla));
    auto* form = new TZobrazeni3DForm(o->Pohled.get(), &aProjekt);
    tOkno& okno = VytvorOkno(*o, std::move(zaznam), form);
    tPohled3D& v = form->Pohled3D();
    if (aPerspektiva)
        v.NastavOkno_Persp(nullptr);
    else
        v.NastavOkno_Axon(nullptr);
    form->NastavVychoziObsluhu();
    form->VytvorJmenoOkna();
    v.NastavMeritko(aPerspektiva ? 100 : v.Axon()->Meritko());
    okno.Ram->resize(900, 640);
    if (OknaProjektu(aProjekt).size() == 1)
        okno.Ram->showMaximized();
    else
        okno.Ram->show();
    aProjekt.SetZmeneno(true);
    return form;
}

// Used for new and for restored terrain windows. A number that no terrain has leaves the view
// without elements and the name empty.
void tSpravceOkenProjektu::NastavOknoTerenu(tProjekt& aProjekt, TZobrazeniForm& aForm, uint32_t aCisloTerenu) {
    auto* teren = dynamic_cast<tTeren*>(aProjekt.Teren.NajdiPrvek(int32_t(aCisloTerenu)));
    aForm.Pohled().NastavOkno_Teren(aCisloTerenu, teren ? &teren->Prvky : nullptr);
    aForm.VytvorJmenoOkna(teren ? teren->Nazev : QString());
}

// ---------------------------------------------------------------- closing

bool tSpravceOkenProjektu::MuzeZavrit(tRamOkna* aRam) {
    if (aRam->BezDotazu || fKonci) return true;
    const auto it = std::find_if(fOkna.begin(), fOkna.end(), [&](const tOkno& o) { return o.Ram == aRam; });
    if (it == fOkna.end()) return true;
    try {
        return it->Projekt->Projekt->MOHUZAVRITOKNO();
    } catch (const tAbort&) {
        return false;
    } catch (...) {
        HandleCurrentException();
        return false;
    }
}

// Runs twice for a window closed in the usual way, from OknoZavreno and again from OknoZniceno;
// the second run finds nothing. A frame deleted without closing gets here only from OknoZniceno.
void tSpravceOkenProjektu::Odeber(tRamOkna* aRam) {
    const auto it = std::find_if(fOkna.begin(), fOkna.end(), [&](const tOkno& o) { return o.Ram == aRam; });
    if (it == fOkna.end()) return;
    const tZaznamOkna* zaznam = it->Zaznam;
    std::erase_if(it->Projekt->Projekt->fOkna.Okna, [&](const auto& z) { return z.get() == zaznam; });
    fOkna.erase(it);
    if (AktivniOkno == aRam->Form()) AktivniOkno = nullptr;
}

void tSpravceOkenProjektu::OknoZavreno(tRamOkna* aRam) {
    const auto it = std::find_if(fOkna.begin(), fOkna.end(), [&](const tOkno& o) { return o.Ram == aRam; });
    if (it == fOkna.end()) return;
    // Taken before Odeber, which erases the entry that it points to. The project itself still
    // exists, because the closed frame stays in Ramy.
    tOtevreny* o = it->Projekt;
    Odeber(aRam);
    if (!fKonci && aRam->Form()) o->Pohled->Deselect(&aRam->Form()->Pohled());
    if (PoZavreniOkna && !fKonci) PoZavreniOkna();
}

void tSpravceOkenProjektu::OknoZniceno(tRamOkna* aRam) {
    Odeber(aRam);
    for (auto it = fProjekty.begin(); it != fProjekty.end(); ++it) {
        tOtevreny& o = **it;
        if (std::erase(o.Ramy, aRam) == 0) continue;
        // The erase ends the life of o and moves the list under the iterator, so the loop has to
        // be left right after it.
        if (o.Ramy.empty() && !o.Otevira) fProjekty.erase(it);  // a project is freed with its last window
        return;
    }
}

// Closes all the project's windows without asking. The frames are deleted only later, so the
// project still exists when this returns.
void tSpravceOkenProjektu::ZavriOkna(tProjekt& aProjekt) {
    // OknaProjektu returns a list of its own, so the loop is not disturbed when closing removes
    // entries from fOkna.
    for (TZobrazeniForm* f : OknaProjektu(aProjekt)) {
        tRamOkna* ram = static_cast<tRamOkna*>(RamOkna(f));
        ram->BezDotazu = true;
        ram->close();
    }
}

void tSpravceOkenProjektu::DokonciZavirani() {
    // Delivers the pending deletions at once instead of at the next turn of the event loop. A
    // frame whose task still runs puts its own off again, and its project stays with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes project after project, starting with the one whose window is on top. Each round has to
// make fOkna shorter, otherwise the result is false, so the loop cannot run for ever. When a later
// project refuses, the windows closed before it stay closed.
bool tSpravceOkenProjektu::ZavriVsechny() {
    try {
        while (!fOkna.empty()) {
            const size_t pocet = fOkna.size();
            // the topmost window first: the area lists the topmost last
            tOkno* horni = &fOkna.front();
            const QList<QMdiSubWindow*> poradi = fPlocha->subWindowList(QMdiArea::StackingOrder);
            for (auto it = poradi.rbegin(); it != poradi.rend(); ++it) {
                const auto n = std::find_if(fOkna.begin(), fOkna.end(), [&](const tOkno& o) { return o.Ram == *it; });
                if (n != fOkna.end()) {
                    horni = &*n;
                    break;
                }
            }
            // Copied out because horni points into fOkna, which Zavri may change. The frame is
            // used again only when the number of windows has not dropped.
            tRamOkna* ram = horni->Ram;
            horni->Projekt->Projekt->Zavri();  // asks; Cancel is a silent abort
            DokonciZavirani();
            if (fOkna.size() < pocet) continue;
            ram->close();
            DokonciZavirani();
            if (fOkna.size() >= pocet) return false;
        }
    } catch (const tAbort&) {
        return false;
    } catch (...) {
        HandleCurrentException();
        return false;
    }
    return true;
}

// ------------------------------------------------------------- the records

void tSpravceOkenProjektu::AktualizujZaznamy(tProjekt& aProjekt) {
    // Only open windows write their state. Records kept with BezOkna have no entry in fOkna and
    // remain as they were read.
    for (const tOkno& o : fOkna)
        if (o.Projekt->Projekt.get() == &aProjekt) o.Ram->Form()->Put(*o.Zaznam);
}

void tSpravceOkenProjektu::PojmenujOkna(tProjekt& aProjekt) {
    for (TZobrazeniForm* f : OknaProjektu(aProjekt)) f->VytvorJmenoOkna();
}

// ---------------------------------------------------------------- queries

std::vector<TZobrazeniForm*> tSpravceOkenProjektu::SeznamOken() const {
    std::vector<TZobrazeniForm*> v;
    v.reserve(fOkna.size());
    for (const tOkno& o : fOkna) v.push_back(o.Ram->Form());
    return v;
}

std::vector<TZobrazeniForm*> tSpravceOkenProjektu::OknaProjektu(const tProjekt& aProjekt) const {
    std::vector<TZobrazeniForm*> v;
    for (const tOkno& o : fOkna)
        if (o.Projekt->Projekt.get() == &aProjekt) v.push_back(o.Ram->Form());
    return v;
}

// Lists each project once, in the order of its first window in fOkna. A project whose windows are
// all closed but not yet destroyed is missing here, although fProjekty still owns it.
std::vector<tProjekt*> tSpravceOkenProjektu::DejSeznamVsechProjektu() const {
    std::vector<tProjekt*> v;
    for (const tOkno& o : fOkna) {
        tProjekt* p = o.Projekt->Projekt.get();
        if (std::find(v.begin(), v.end(), p) == v.end()) v.push_back(p);
    }
    return v;
}

tProjekt* tSpravceOkenProjektu::ProjektOkna(const TZobrazeniForm* aOkno) const {
    for (const tOkno& o : fOkna)
        if (o.Ram->Form() == aOkno) return o.Projekt->Projekt.get();
    return nullptr;
}

QMdiSubWindow* tSpravceOkenProjektu::RamOkna(const TZobrazeniForm* aOkno) const {
    for (const tOkno& o : fOkna)
        if (o.Ram->Form() == aOkno) return o.Ram;
    return nullptr;
}

// A window that is not in fOkna, such as one closed already, is ignored. A minimized frame is
// restored first, since activating it alone would leave it minimized.
void tSpravceOkenProjektu::Aktivuj(TZobrazeniForm* aOkno) {
    if (QMdiSubWindow* ram = RamOkna(aOkno)) {
        if (ram->isMinimized()) ram->showNormal();
        fPlocha->setActiveSubWindow(ram);
    }
}
