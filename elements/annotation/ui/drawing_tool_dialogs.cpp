/*
 * Builds the property dialogs from rows: each constructor registers a control together with one
 * function that reads a field of an element and one that writes it. Nastav runs the readers over
 * the selected elements and shows a value where they agree. PrectiOvladace turns the number edits
 * into values kept in the rows, and ZapisDoPrvku hands those to the writers for one element at a
 * time, so it relies on PrectiOvladace having run first. Controls left empty, grayed or unselected
 * skip their writer, which is how several elements keep their differing values.
 */
#include "elements/annotation/ui/drawing_tool_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <cmath>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/multi_selection_widgets.h"
#include "core/ui/number_edits.h"
#include "document/element_list.h"
#include "document/plan_element.h"
#include "document/ui/hatching_frame.h"
#include "elements/annotation/drawn_arc.h"
#include "elements/annotation/drawn_circle.h"
#include "elements/annotation/drawn_curve.h"
#include "elements/annotation/drawn_line.h"
#include "elements/annotation/line_end_marks.h"
#include "elements/annotation/slope_hatching.h"
#include "elements/annotation/ui/line_end_mark_picker.h"
#include "platform/errors.h"

namespace {

template <class T>
const T& Jako(const tObjektQv& p) {
    // The cast to a reference throws std::bad_cast for an element of another kind, so each dialog
    // has to be given elements of the kind its constructor names.
    return dynamic_cast<const T&>(p);
}
template <class T>
T& Jako(tObjektQv& p) {
    return dynamic_cast<T&>(p);
}

}  // namespace

// The Pridej methods append to this one form layout, so the order of the calls in a derived
// constructor is the order of the rows on the screen.
TKresleniForm::TKresleniForm(const QString& aTitulek, QWidget* parent) : TVecForm(parent) {
    setWindowTitle(aTitulek);
    fFormular = new QFormLayout();
    fHlavniLayout->addLayout(fFormular);
}

// The label doubles as the object name by which Edit finds the row, so a label may occur once per
// dialog. The limit is symmetric: PrectiOvladace accepts -aMez to aMez.
QLineEdit* TKresleniForm::PridejCislo(const QString& aPopis, tCti aCti, tPis aPis, double aMez, double aTolerance) {
    auto* e = new QLineEdit(pHlavni);
    e->setObjectName(aPopis);
    fFormular->addRow(aPopis, e);
    fCisla.push_back({e, std::move(aCti), std::move(aPis), aMez, aTolerance});
    return e;
}

// The label must match exactly, with its colon and any "&", as in "&Velikost značek:". An unknown
// label gives null.
QLineEdit* TKresleniForm::Edit(const QString& aPopis) const {
    for (const tCislo& c : fCisla)
        if (c.fEdit->objectName() == aPopis) return c.fEdit;
    return nullptr;
}

// A dialog holds one such group, since a second call would replace the pickers and both functions.
// The functions get the picker number, 1 or 2, and the writer then gets the index chosen in that
// picker.
void TKresleniForm::PridejZnacky(const QString& aSkupina, std::function<int(const tObjektQv&, int)> aCti,
                                 std::function<void(tObjektQv&, int, int)> aPis) {
    auto* g = new QGroupBox(aSkupina, pHlavni);
    auto* f = new QFormLayout(g);
    fZnacka1 = NovyVyberZnacky(g);
    fZnacka2 = NovyVyberZnacky(g);
    f->addRow(QString::fromUtf8("1. značka:"), fZnacka1);
    f->addRow(QString::fromUtf8("2. značka:"), fZnacka2);
    fFormular->addRow(g);
    fCtiZnacku = std::move(aCti);
    fPisZnacku = std::move(aPis);
}

QCheckBox* TKresleniForm::PridejPrepinac(const QString& aPopis, std::function<bool(const tObjektQv&)> aCti,
                                         std::function<void(tObjektQv&, bool)> aPis) {
    auto* b = new QCheckBox(aPopis, pHlavni);
    fFormular->addRow(b);
    fPrepinace.push_back({b, std::move(aCti), std::move(aPis)});
    return b;
}

void TKresleniForm::PridejZobrazeni3D(std::function<bool&(tObjektQv&)> aZobrazit,
                                      std::function<uint32_t&(tObjektQv&)> aBarva) {
    // The accessor returns a reference, so one function serves both reading and writing. The
    // reader needs the const_cast to call it, but only copies the value out. The accessor is
    // captured by value because the row outlives this call.
    eZobrazitVe3D = PridejPrepinac(
        QString::fromUtf8("Zobrazit ve 3D"), [aZobrazit](const tObjektQv& p) { return aZobrazit(const_cast<tObjektQv&>(p)); },
        [aZobrazit](tObjektQv& p, bool v) { aZobrazit(p) = v; });
    eBarva3D = new tBarva(pHlavni);
    eBarva3D->SetSmiBezBarvy(true);
    eBarva3D->SetBarvaBgra(0xFF000000u);
    eBarva3D->SetCaption(QString::fromUtf8("Barva ve 3D"));
    eBarva3D->setMinimumHeight(24);
    fFormular->addRow(eBarva3D);
    fCtiBarvu = [aBarva](const tObjektQv& p) { return aBarva(const_cast<tObjektQv&>(p)); };
    fPisBarvu = [aBarva](tObjektQv& p, uint32_t v) { aBarva(p) = v; };
}

void TKresleniForm::PridejSrafovani() {
    frSrafovani = new TfrSrafovaniFrame(pHlavni);
    fFormular->addRow(frSrafovani);
}

// The first element is the reference that the others are compared with; each control then shows
// either its value or the state meaning "differs".
void TKresleniForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    // An empty list would leave no first element to read, so the controls stay as they were.
    if (av.Count() == 0) return;
    const tObjektQv& a = *av[0];
    for (const tCislo& c : fCisla) {
        const double va = c.fCti(a);
        bool shodne = true;
        for (tObjektQv* p : av) {
            const double vp = c.fCti(*p);
            // A tolerance suits values that are computed and may differ by rounding: with 1e-10,
            // lengths 5 and 5.00000000001 count as equal and 5 is shown. Every element is measured
            // against the first one, not against its neighbour.
            if (c.fTolerance > 0 ? std::abs(vp - va) > c.fTolerance : vp != va) shodne = false;
        }
        c.fEdit->setText(shodne ? FloatToStr(va) : QString());
    }
    QList<QCheckBox*> boxy;
    for (const tPrepinac& b : fPrepinace) {
        boxy << b.fBox;
        const bool va = b.fCti(a);
        bool shodne = true;
        for (tObjektQv* p : av) shodne = shodne && b.fCti(*p) == va;
        SetCheckBoxesAllowGrayed({b.fBox}, av.Count() > 1);
        // The box gets the first value and a second one that contradicts it when the elements
        // differ. For true, true, false the pair is true and false, for true, true it is true and
        // true.
        ShowCommonCheck(b.fBox, va, shodne ? va : !va);
    }
    if (fCtiZnacku) {
        for (int k : {1, 2}) {
            const int va = fCtiZnacku(a, k);
            bool shodne = true;
            for (tObjektQv* p : av) shodne = shodne && fCtiZnacku(*p, k) == va;
            // Index -1 leaves the picker unselected. A mark value beyond the known count is shown
            // the same way, and ZapisDoPrvku then leaves it in the element.
            Znacka(k)->setCurrentIndex(shodne && va < kPocetSipekKoty ? va : -1);
        }
    }
    if (fCtiBarvu) {
        const uint32_t va = fCtiBarvu(a);
        bool shodne = true;
        for (tObjektQv* p : av) shodne = shodne && fCtiBarvu(*p) == va;
        // Where the colours differ the swatch keeps its first colour; only a
        // change by the user is written.
        if (shodne) eBarva3D->SetBarvaBgra(va);
        // The flag is cleared after the swatch is filled, so that loading a colour does not count
        // as a change by the user.
        eBarva3D->SetZmenil(false);
    }
    if (frSrafovani) {
        std::vector<const tSrafovaniVPudoryseObj*> srafovani;
        for (tObjektQv* p : av) srafovani.push_back(p->DejSrafovani());
        frSrafovani->NastavZVyberu(srafovani);
    }
}

// The numbers are read once into the rows, before any writer needs them, and no element is touched
// here. The range check belongs at this point because ZapisDoPrvku passes fHodnota on unchecked.
void TKresleniForm::PrectiOvladace() {
    for (tCislo& c : fCisla) c.fHodnota = EditFloatInRange(c.fEdit, -c.fMez, c.fMez, true);
}

// The edit text is tested again because fHodnota alone cannot tell an empty edit from a typed
// zero. This holds for a single element too: clearing its edit keeps the old value.
void TKresleniForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    for (const tCislo& c : fCisla)
        if (Vyplneno(c.fEdit->text())) c.fPis(aPrvek, c.fHodnota);
    if (fPisZnacku)
        for (int k : {1, 2})
            if (Znacka(k)->currentIndex() >= 0) fPisZnacku(aPrvek, k, Znacka(k)->currentIndex());
    // A grayed box stands for differing values that the user did not settle, so the field is left
    // alone.
    for (const tPrepinac& b : fPrepinace)
        if (b.fBox->checkState() != Qt::PartiallyChecked) b.fPis(aPrvek, b.fBox->checkState() == Qt::Checked);
    if (fPisBarvu && eBarva3D->Zmenil()) fPisBarvu(aPrvek, eBarva3D->BarvaBgra());
    if (frSrafovani) frSrafovani->ZapisNastaveniDoPrvku(aPrvek.DejSrafovani());
}

TKresleniUseckaForm::TKresleniUseckaForm(QWidget* parent) : TKresleniForm(QString::fromUtf8("Úsečka"), parent) {
    using U = tKresleniUsecka;
    // The length is not a stored field: it is computed from the line and set through
    // ZmenDelkuUsecky, hence the tolerance in the comparison. The const_cast lets SpocitejDelku be
    // called on a const element.
    PridejCislo(
        QString::fromUtf8("Délka úsečky:"),
        [](const tObjektQv& p) { return const_cast<U&>(Jako<U>(p)).SpocitejDelku(); },
        [](tObjektQv& p, double v) {
            U& u = Jako<U>(p);
            // The limit on the length does not bound the ends: a line lying far from the origin
            // can get an end out of reach with a length that is allowed. The ends are therefore
            // checked after the change, and the negated comparison also catches NaN, for which
            // every ordering test is false.
            u.ZmenDelkuUsecky(v);
            // the ends the project could no longer read: the dialog puts the line back
            for (double c : {u.ZacatekX, u.ZacatekY, u.KonecX, u.KonecY})
                if (!(std::fabs(c) <= kNejvetsiSouradnice)) RaiseError(CoordinateReachMessage());
        },
        kNejvetsiSouradnice, 1e-10);
    PridejCislo(QString::fromUtf8("Relativní výška na začátku:"),
                [](const tObjektQv& p) { return Jako<U>(p).ZacatekVyska; },
                [](tObjektQv& p, double v) { Jako<U>(p).ZacatekVyska = v; });
    PridejCislo(QString::fromUtf8("Relativní výška na konci:"), [](const tObjektQv& p) { return Jako<U>(p).KonecVyska; },
                [](tObjektQv& p, double v) { Jako<U>(p).KonecVyska = v; });
    // The picker index is cast straight to tSipkaKoty and back, so the items of the picker have to
    // keep the order of that enumeration.
    PridejZnacky(
        QString::fromUtf8("Značky na koncích úsečky:"),
        [](const tObjektQv& p, int k) { return int(k == 1 ? Jako<U>(p).ZnackaNaKonciCary1 : Jako<U>(p).ZnackaNaKonciCary2); },
        [](tObjektQv& p, int k, int v) { (k == 1 ? Jako<U>(p).ZnackaNaKonciCary1 : Jako<U>(p).ZnackaNaKonciCary2) = tSipkaKoty(v); });
    PridejCislo(QString::fromUtf8("&Velikost značek:"), [](const tObjektQv& p) { return Jako<U>(p).ZnackaNaKonciVelikost; },
                [](tObjektQv& p, double v) { Jako<U>(p).ZnackaNaKonciVelikost = v; });
    PridejZobrazeni3D([](tObjektQv& p) -> bool& { return Jako<U>(p).ZobrazitVe3D; },
                      [](tObjektQv& p) -> uint32_t& { return Jako<U>(p).Barva3DBgra; });
}

namespace {
// Base belongs to the common class tPrvekPudorysu, so the circle, the arc and the curve share this
// pair for their relative height.
double ZakladPrvku(const tObjektQv& p) { return Jako<tPrvekPudorysu>(p).Base; }
void NastavZaklad(tObjektQv& p, double v) { Jako<tPrvekPudorysu>(p).Base = v; }
}  // namespace

TKresleniKruzniceForm::TKresleniKruzniceForm(QWidget* parent)
    : TKresleniForm(QString::fromUtf8("Kružnice"), parent) {
    using K = tKresleniKruznice;
    PridejCislo(QString::fromUtf8("Poloměr:"), [](const tObjektQv& p) { return Jako<K>(p).Polomer; },
                [](tObjektQv& p, double v) { Jako<K>(p).Polomer = v; });
    PridejCislo(QString::fromUtf8("Relativní výška:"), ZakladPrvku, NastavZaklad, kNejvetsiSouradnice);
    PridejZobrazeni3D([](tObjektQv& p) -> bool& { return Jako<K>(p).ZobrazitVe3D; },
                      [](tObjektQv& p) -> uint32_t& { return Jako<K>(p).Barva3DBgra; });
    PridejSrafovani();
}

// The angles are kept in degrees in the element and pass through unconverted. There are no marks
// and no hatching here, so the base methods skip those parts on the empty fCtiZnacku and
// fPisZnacku and the null frSrafovani.
TKresleniKruhovyObloukForm::TKresleniKruhovyObloukForm(QWidget* parent)
    : TKresleniForm(QString::fromUtf8("Kruhový oblouk"), parent) {
    using O = tKresleniKruhovyOblouk;
    PridejCislo(QString::fromUtf8("Poloměr:"), [](const tObjektQv& p) { return Jako<O>(p).Polomer; },
                [](tObjektQv& p, double v) { Jako<O>(p).Polomer = v; });
    PridejCislo(
        QString::fromUtf8("Počáteční úhel [°]:"), [](const tObjektQv& p) { return Jako<O>(p).PocatecniUhelDeg; },
        [](tObjektQv& p, double v) { Jako<O>(p).PocatecniUhelDeg = v; }, kNejvetsiUhelOblouku);
    PridejCislo(
        QString::fromUtf8("Koncový úhel [°]:"), [](const tObjektQv& p) { return Jako<O>(p).KoncovyUhelDeg; },
        [](tObjektQv& p, double v) { Jako<O>(p).KoncovyUhelDeg = v; }, kNejvetsiUhelOblouku);
    PridejCislo(QString::fromUtf8("Relativní výška:"), ZakladPrvku, NastavZaklad, kNejvetsiSouradnice);
    PridejZobrazeni3D([](tObjektQv& p) -> bool& { return Jako<O>(p).ZobrazitVe3D; },
                      [](tObjektQv& p) -> uint32_t& { return Jako<O>(p).Barva3DBgra; });
}

TKresleniKrivkaForm::TKresleniKrivkaForm(QWidget* parent) : TKresleniForm(QString::fromUtf8("Křivka"), parent) {
    using C = tKresleniKrivka;
    // The pointer is kept in a public member so that the box can be reached from outside the row
    // table.
    eUzavrit = PridejPrepinac(QString::fromUtf8("Uzavřít (spojit poslední bod s prvním)"),
                              [](const tObjektQv& p) { return Jako<C>(p).Uzavrit; },
                              [](tObjektQv& p, bool v) { Jako<C>(p).Uzavrit = v; });
    PridejCislo(QString::fromUtf8("Relativní výška:"), ZakladPrvku, NastavZaklad, kNejvetsiSouradnice);
    PridejZnacky(
        QString::fromUtf8("Značky na koncích křivky:"),
        [](const tObjektQv& p, int k) { return int(k == 1 ? Jako<C>(p).ZnackaNaKonciCary1 : Jako<C>(p).ZnackaNaKonciCary2); },
        [](tObjektQv& p, int k, int v) { (k == 1 ? Jako<C>(p).ZnackaNaKonciCary1 : Jako<C>(p).ZnackaNaKonciCary2) = tSipkaKoty(v); });
    PridejCislo(QString::fromUtf8("&Velikost značek:"), [](const tObjektQv& p) { return Jako<C>(p).ZnackaNaKonciVelikost; },
                [](tObjektQv& p, double v) { Jako<C>(p).ZnackaNaKonciVelikost = v; });
    PridejZobrazeni3D([](tObjektQv& p) -> bool& { return Jako<C>(p).ZobrazitVe3D; },
                      [](tObjektQv& p) -> uint32_t& { return Jako<C>(p).Barva3DBgra; });
    PridejSrafovani();
}

TSrafovaniSvahuForm::TSrafovaniSvahuForm(QWidget* parent)
    : TKresleniForm(QString::fromUtf8("Šrafování svahu"), parent) {
    using S = tSrafovaniSvahu;
    eRozestupDlouhychSraf = PridejCislo(
        QString::fromUtf8("&Rozestup dlouhých šraf [m]:"),
        [](const tObjektQv& p) { return Jako<S>(p).RozestupDlouhychSraf; },
        [](tObjektQv& p, double v) { Jako<S>(p).RozestupDlouhychSraf = v; }, kNejvetsiSouradnice);
    eRozestupDlouhychSraf->setToolTip(QString::fromUtf8("Rozestup se měří na hlavní (horní) křivce."));
    // One hint serves both percentage rows. PridejCislo returns its edit, which allows the tool
    // tip to be set on the call itself. The percentages are stored as typed, without division by
    // 100.
    const QString kProcenta = QString::fromUtf8("100 % znamená, že šrafy budou nakresleny až k dolní křivce.");
    PridejCislo(
        QString::fromUtf8("Délka dlouhých šraf [%]:"), [](const tObjektQv& p) { return Jako<S>(p).DlouheSrafyProcent; },
        [](tObjektQv& p, double v) { Jako<S>(p).DlouheSrafyProcent = v; }, kNejvetsiProcentoSraf)
        ->setToolTip(kProcenta);
    PridejCislo(
        QString::fromUtf8("Maximální délka dlouhých šraf [m]:"),
        [](const tObjektQv& p) { return Jako<S>(p).DlouheSrafyMaxDelka; },
        [](tObjektQv& p, double v) { Jako<S>(p).DlouheSrafyMaxDelka = v; }, kNejvetsiSouradnice);
    PridejCislo(
        QString::fromUtf8("Délka krátkých šraf [%]:"), [](const tObjektQv& p) { return Jako<S>(p).KratkeSrafyProcent; },
        [](tObjektQv& p, double v) { Jako<S>(p).KratkeSrafyProcent = v; }, kNejvetsiProcentoSraf)
        ->setToolTip(kProcenta);
    PridejCislo(
        QString::fromUtf8("Maximální délka krátkých šraf [m]:"),
        [](const tObjektQv& p) { return Jako<S>(p).KratkeSrafyMaxDelka; },
        [](tObjektQv& p, double v) { Jako<S>(p).KratkeSrafyMaxDelka = v; }, kNejvetsiSouradnice);
    PridejPrepinac(
        QString::fromUtf8("Zobrazit horní křivku"), [](const tObjektQv& p) { return Jako<S>(p).ZobrazitHorniKrivku; },
        [](tObjektQv& p, bool v) { Jako<S>(p).ZobrazitHorniKrivku = v; });
    PridejPrepinac(
        QString::fromUtf8("Zobrazit dolní křivku"), [](const tObjektQv& p) { return Jako<S>(p).ZobrazitDolniKrivku; },
        [](tObjektQv& p, bool v) { Jako<S>(p).ZobrazitDolniKrivku = v; });
}

// The base handler runs first so that the focus set here is the one that stays. Selecting the
// whole text lets the user type a new spacing over the old one at once.
void TSrafovaniSvahuForm::showEvent(QShowEvent* e) {
    TKresleniForm::showEvent(e);
    eRozestupDlouhychSraf->setFocus();
    eRozestupDlouhychSraf->selectAll();
}
