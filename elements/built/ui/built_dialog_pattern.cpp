/*
 * Provides builders for form rows and a dialog base that moves values between a selection of
 * elements and its controls through a list of bindings. Nastav shows the value shared by the
 * selected elements, or puts the control into a "mixed" state when they differ. On confirming,
 * PrectiOvladace must run first to parse and limit the number edits; ZapisDoPrvku then writes to
 * one element at a time. NeseHodnotu links the two directions: it recognises the mixed states that
 * Nastav sets, so an untouched mixed control leaves every element's own value alone.
 */
#include "elements/built/ui/built_dialog_pattern.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "canvas/material.h"
#include "core/number_format.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/multi_selection_widgets.h"
#include "core/ui/number_edits.h"
#include "document/area_hatching.h"
#include "document/element_list.h"

namespace built_dialog {

namespace {

void NastavNapovedu(QWidget* w, QLabel* l, const char* napoveda) {
    // A null hint means no tooltip. The label may be null too, as a check box carries its own
    // caption.
    if (!napoveda) return;
    w->setToolTip(QString::fromUtf8(napoveda));
    if (l) l->setToolTip(w->toolTip());
}

double Omez(double x, const tMez& m) { return std::clamp(x, m.Od, m.Do); }

// The result is never null: a missing source gives a default material, so a frame always has an
// object to show.
std::unique_ptr<tMaterial> KopieMaterialu(const tMaterial* m) {
    auto k = std::make_unique<tMaterial>();
    if (m) k->Assign(m);
    return k;
}

}  // namespace

QLineEdit* NovyEdit(QFormLayout* f, const char* popisek, const char* napoveda) {
    // The widgets are created without a parent; adding them to the layout hands them to the widget
    // that the layout belongs to.
    auto* e = new QLineEdit;
    e->setMinimumWidth(90);
    auto* l = new QLabel(QString::fromUtf8(popisek));
    l->setBuddy(e);
    NastavNapovedu(e, l, napoveda);
    f->addRow(l, e);
    return e;
}

QCheckBox* NovyCheckBox(QFormLayout* f, const char* popisek, const char* napoveda) {
    auto* c = new QCheckBox(QString::fromUtf8(popisek));
    NastavNapovedu(c, nullptr, napoveda);
    f->addRow(c);
    return c;
}

QComboBox* NovySeznam(QFormLayout* f, const char* popisek, const std::vector<const char*>& polozky) {
    auto* c = new QComboBox;
    for (const char* p : polozky) c->addItem(QString::fromUtf8(p));
    auto* l = new QLabel(QString::fromUtf8(popisek));
    l->setBuddy(c);
    f->addRow(l, c);
    return c;
}

QGroupBox* NovaVolba(QFormLayout* f, const char* titulek, const std::vector<const char*>& polozky,
                     QButtonGroup*& aVolby) {
    auto* g = new QGroupBox(QString::fromUtf8(titulek));
    auto* l = new QVBoxLayout(g);
    aVolby = new QButtonGroup(g);
    for (size_t i = 0; i < polozky.size(); ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(polozky[i]));
        // The button's id is the item's index, which Nastav compares with the field and
        // ZapisDoPrvku writes into it. Reordering the captions therefore changes what the stored
        // numbers mean.
        aVolby->addButton(r, int(i));
        l->addWidget(r);
    }
    f->addRow(g);
    return g;
}

tBarva* NovaBarva(QFormLayout* f, const char* popisek) {
    auto* b = new tBarva;
    b->SetCaption(QString::fromUtf8(popisek));
    b->setMinimumHeight(24);
    f->addRow(b);
    return b;
}

TfrMaterialUkazkaFrame* NovyMaterial(QFormLayout* f, const char* tlacitko) {
    auto* m = new TfrMaterialUkazkaFrame;
    m->Button1->setText(QString::fromUtf8(tlacitko));
    // The minimum width is taken after the text is set, so a narrow frame cannot cut the caption.
    m->Button1->setMinimumWidth(m->Button1->sizeHint().width());
    f->addRow(m);
    return m;
}

QFormLayout* NovaSkupina(QGridLayout* g, const char* titulek, int radek, int sloupec, int radku, int sloupcu) {
    QWidget* w = titulek ? new QGroupBox(QString::fromUtf8(titulek)) : new QWidget;
    auto* f = new QFormLayout(w);
    // An untitled group is a plain widget; without its margins it lines up with the cells around
    // it.
    if (!titulek) f->setContentsMargins(0, 0, 0, 0);
    g->addWidget(w, radek, sloupec, radku, sloupcu);
    return f;
}

TVestavbaFormZaklad::TVestavbaFormZaklad(QWidget* parent) : TVecForm(parent) {}

TVestavbaFormZaklad::~TVestavbaFormZaklad() = default;

void TVestavbaFormZaklad::NastavFormular(const char* titulek, int napoveda, QWidget* aPrvniOvladac) {
    setWindowTitle(QString::fromUtf8(titulek));
    setProperty("HelpContext", napoveda);
    // The control is just remembered here; the focus is set in showEvent, when the dialog appears.
    fPrvniOvladac = aPrvniOvladac;
}

QGridLayout* TVestavbaFormZaklad::NovaMrizka() {
    auto* g = new QGridLayout;
    fHlavniLayout->addLayout(g);
    return g;
}

void TVestavbaFormZaklad::showEvent(QShowEvent* e) {
    TVecForm::showEvent(e);
    if (fPrvniOvladac) fPrvniOvladac->setFocus(Qt::OtherFocusReason);
}

tVazba& TVestavbaFormZaklad::PridejVazbu(tVazba aVazba) {
    // Bindings are held by pointer, so the returned reference stays valid when later additions
    // make the vector grow. Ovladac must already be set and must match Druh, because the casts
    // below and in the other methods do not check the type.
    fVazby.push_back(std::make_unique<tVazba>(std::move(aVazba)));
    tVazba& b = *fVazby.back();
    if (b.Druh == tVazba::tDruh::Material) {
        b.Pracovni = std::make_unique<tMaterial>();
        static_cast<TfrMaterialUkazkaFrame*>(b.Ovladac)->Nastav(b.Pracovni.get());
    } else if (b.Druh == tVazba::tDruh::Posuvnik) {
        auto* bar = static_cast<tTrackBar*>(b.Ovladac);
        // the first press on a bar without a common value makes its value the user's
        connect(bar, &tTrackBar::HiddenSliderPressed, bar, [bar] { ShowTrackBarSlider(bar, bar->value()); });
    }
    return b;
}

// Nastav replaces the working material with a new copy, so ask for it again after each filling
// instead of keeping the pointer. The result is null for a frame without a binding and for a
// binding of another kind.
tMaterial* TVestavbaFormZaklad::PracovniMaterial(const TfrMaterialUkazkaFrame* aFrame) const {
    const tVazba* b = Vazba(aFrame);
    return b ? b->Pracovni.get() : nullptr;
}

const tVazba* TVestavbaFormZaklad::Vazba(const QWidget* aOvladac) const {
    for (const auto& b : fVazby)
        if (b->Ovladac == aOvladac) return b.get();
    return nullptr;
}

void TVestavbaFormZaklad::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const std::vector<tObjektQv*> t = Prvky();
    QList<QCheckBox*> boxy;
    for (const auto& b : fVazby)
        if (b->Druh == tVazba::tDruh::Zaskrtnuti) boxy << static_cast<QCheckBox*>(b->Ovladac);
    // The third, grayed state is offered just for several elements, where it means that they
    // differ. A single element always has a definite value.
    SetCheckBoxesAllowGrayed(boxy, t.size() > 1);
    for (const auto& pb : fVazby) {
        tVazba& b = *pb;
        // Without elements the controls keep their contents; just the material frames are given
        // their working material again.
        if (t.empty()) {
            if (b.Druh == tVazba::tDruh::Material)
                static_cast<TfrMaterialUkazkaFrame*>(b.Ovladac)->Nastav(b.Pracovni.get());
            continue;
        }
        const tObjektQv& prvni = *t.front();
        bool shodne = true;
        double a = 0;
        // Each element is compared with the first one exactly, with no tolerance, so 2 and
        // 2.0000001 count as different. A binding without Cti keeps shodne true, and materials and
        // hatchings are compared in their own cases below.
        if (b.Cti) {
            a = b.Cti(prvni);
            for (const tObjektQv* p : t)
                if (!(b.Cti(*p) == a)) shodne = false;
        }
        switch (b.Druh) {
            case tVazba::tDruh::Realne:
                // Empty text stands for differing values, and NeseHodnotu skips such an edit
                // unless its reading is Povinne.
                static_cast<QLineEdit*>(b.Ovladac)->setText(shodne ? FloatToStr(a) : QString());
                break;
            case tVazba::tDruh::Cele:
                static_cast<QLineEdit*>(b.Ovladac)->setText(shodne ? QString::number(int64_t(a)) : QString());
                break;
            case tVazba::tDruh::Zaskrtnuti:
                // The second value repeats the first when all elements agree and is its opposite
                // when they differ. A first value of 1 gives (true, true) for agreement and (true,
                // false) for a mix.
                ShowCommonCheck(static_cast<QCheckBox*>(b.Ovladac), a != 0, shodne ? a != 0 : a == 0);
                break;
            case tVazba::tDruh::Seznam:
                static_cast<QComboBox*>(b.Ovladac)->setCurrentIndex(shodne ? int(a) : -1);
                break;
            case tVazba::tDruh::Volba: {
                // an exclusive group cannot uncheck its checked button
                b.Volby->setExclusive(false);
                for (QAbstractButton* r : b.Volby->buttons()) r->setChecked(shodne && b.Volby->id(r) == int(a));
                b.Volby->setExclusive(true);
                break;
            }
            case tVazba::tDruh::Barva:
                // 255 stands for "no common colour". NeseHodnotu tests for the same number, so 255
                // is never written to an element from here.
                static_cast<tBarva*>(b.Ovladac)->SetBarva(shodne ? uint8_t(a) : uint8_t(255));
                break;
            case tVazba::tDruh::BarvaBgra:
                // Here 0 plays the part that 255 has for the indexed colours, and it is likewise
                // never written back.
                static_cast<tBarva*>(b.Ovladac)->SetBarvaBgra(shodne ? TAlphaColor(uint32_t(a)) : TAlphaColor(0));
                break;
            case tVazba::tDruh::Posuvnik: {
                auto* bar = static_cast<tTrackBar*>(b.Ovladac);
                // A reversed bar mirrors the value around PolohaZ: with PolohaZ = 100, a stored 30
                // is shown at 70, and ZapisDoPrvku turns 70 back into 30. A hidden slider marks
                // differing values.
                if (shodne)
                    ShowTrackBarSlider(bar, b.ObracenaPoloha ? b.PolohaZ - int(a) : int(a));
                else
                    HideTrackBarSlider(bar);
                break;
            }
            case tVazba::tDruh::Material: {
                // the first element's material, made mixed by every other that differs
                std::unique_ptr<tMaterial>* m = b.MaterialPrvku(*t.front());
                // The assignment destroys the previous copy, so the frame has to be given the new
                // one below. Working on a copy also keeps the elements' own materials unchanged
                // until the dialog is written.
                b.Pracovni = KopieMaterialu(m->get());
                for (size_t i = 1; i < t.size(); ++i) {
                    const std::unique_ptr<tMaterial>* d = b.MaterialPrvku(*t[i]);
                    // An element without a material cannot be combined, so the type is set to
                    // tmNezadany, the value that NeseHodnotu reads as nothing to write.
                    if (*d)
                        b.Pracovni->Kombinuj(d->get());
                    else
                        b.Pracovni->Typ = tTypMaterialu::tmNezadany;
                }
                static_cast<TfrMaterialUkazkaFrame*>(b.Ovladac)->Nastav(b.Pracovni.get());
                break;
            }
            case tVazba::tDruh::Srafovani: {
                std::vector<const tSrafovaniVPudoryseObj*> s;
                // Elements without hatching are left out, so the list can be shorter than the
                // selection, or even empty.
                for (tObjektQv* p : t)
                    if (const tSrafovaniVPudoryseObj* x = b.SrafovaniPrvku(*p)) s.push_back(x);
                static_cast<TfrSrafovaniFrame*>(b.Ovladac)->NastavZVyberu(s);
                break;
            }
        }
    }
}

// Parses each number edit once, before the writing starts, so that every element gets the same
// limited value from Precteno. The other controls are read directly in ZapisDoPrvku.
void TVestavbaFormZaklad::PrectiOvladace() {
    for (const auto& pb : fVazby) {
        tVazba& b = *pb;
        auto* e = qobject_cast<QLineEdit*>(b.Ovladac);
        if (!e) continue;
        if (b.Druh == tVazba::tDruh::Realne) {
            // An empty optional edit is read as zero and may then be moved to a limit: with limits
            // 1 to 10, Precteno becomes 1. This does no harm, because NeseHodnotu looks at the
            // text and skips the write.
            const double x = b.Cteni == tCteni::Povinne ? EditFloat(e, true) : EditFloatOrZero(e);
            b.Precteno = Omez(x, b.Mez);
        } else if (b.Druh == tVazba::tDruh::Cele) {
            int64_t x = b.Cteni == tCteni::Povinne ? EditInteger(e, true) : ControlIntOrZero(e);
            // The limits are applied before Uprava, so its result is not limited again and must
            // stay acceptable by itself. The way through double is exact for whole numbers up to
            // 2^53.
            x = int64_t(Omez(double(x), b.Mez));
            if (b.Uprava) x = b.Uprava(x);
            b.Precteno = double(x);
        }
    }
}

// Must stay in step with Nastav: whatever state Nastav uses there for differing elements has to
// give false here, or confirming the dialog would overwrite all of them with one value.
bool TVestavbaFormZaklad::NeseHodnotu(const tVazba& b) const {
    switch (b.Druh) {
        case tVazba::tDruh::Realne:
        case tVazba::tDruh::Cele:
            return b.Cteni == tCteni::Povinne || Vyplneno(static_cast<QLineEdit*>(b.Ovladac)->text());
        case tVazba::tDruh::Zaskrtnuti:
            return static_cast<QCheckBox*>(b.Ovladac)->checkState() != Qt::PartiallyChecked;
        case tVazba::tDruh::Seznam:
            return static_cast<QComboBox*>(b.Ovladac)->currentIndex() >= 0;
        case tVazba::tDruh::Volba:
            return b.Volby->checkedId() >= 0;
        case tVazba::tDruh::Barva:
            return static_cast<tBarva*>(b.Ovladac)->Barva() != 255;
        case tVazba::tDruh::BarvaBgra:
            return static_cast<tBarva*>(b.Ovladac)->BarvaBgra() != 0;
        case tVazba::tDruh::Posuvnik:
            return static_cast<tTrackBar*>(b.Ovladac)->SliderVisible();
        case tVazba::tDruh::Material:
            // The type is tmNezadany when the mix was never resolved, and then each element keeps
            // its own material.
            return b.Pracovni && b.Pracovni->Typ != tTypMaterialu::tmNezadany;
        case tVazba::tDruh::Srafovani:
            return true;
    }
    return false;
}

// Relies on PrectiOvladace having filled Precteno; otherwise number fields would get the values of
// an earlier reading. It is meant to be called once for each element and does not use the index it
// receives.
void TVestavbaFormZaklad::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    for (const auto& pb : fVazby) {
        const tVazba& b = *pb;
        if (!NeseHodnotu(b)) continue;
        switch (b.Druh) {
            case tVazba::tDruh::Realne:
            case tVazba::tDruh::Cele:
                b.Zapis(aPrvek, b.Precteno);
                break;
            case tVazba::tDruh::Zaskrtnuti:
                // A grayed box never gets here, as NeseHodnotu has already excluded it, so
                // whatever is not checked is written as 0.
                b.Zapis(aPrvek, static_cast<QCheckBox*>(b.Ovladac)->checkState() == Qt::Checked ? 1 : 0);
                break;
            case tVazba::tDruh::Seznam:
                b.Zapis(aPrvek, static_cast<QComboBox*>(b.Ovladac)->currentIndex());
                break;
            case tVazba::tDruh::Volba:
                b.Zapis(aPrvek, b.Volby->checkedId());
                break;
            case tVazba::tDruh::Barva:
                b.Zapis(aPrvek, static_cast<tBarva*>(b.Ovladac)->Barva());
                break;
            case tVazba::tDruh::BarvaBgra:
                // A double holds every 32-bit whole number exactly, so the colour passes through
                // the common Zapis function without loss.
                b.Zapis(aPrvek, double(uint32_t(static_cast<tBarva*>(b.Ovladac)->BarvaBgra())));
                break;
            case tVazba::tDruh::Posuvnik: {
                const int poloha = static_cast<tTrackBar*>(b.Ovladac)->value();
                b.Zapis(aPrvek, b.ObracenaPoloha ? b.PolohaZ - poloha : poloha);
                break;
            }
            case tVazba::tDruh::Material: {
                std::unique_ptr<tMaterial>* cil = b.MaterialPrvku(aPrvek);
                // An element may have no material yet, so one is created for it. Assign then
                // copies the contents, which leaves each element with its own object instead of
                // sharing the dialog's.
                if (!*cil) *cil = std::make_unique<tMaterial>();
                (*cil)->Assign(b.Pracovni.get());
                break;
            }
            case tVazba::tDruh::Srafovani:
                static_cast<TfrSrafovaniFrame*>(b.Ovladac)->ZapisNastaveniDoPrvku(b.SrafovaniPrvku(aPrvek));
                break;
        }
    }
}

}  // namespace built_dialog
