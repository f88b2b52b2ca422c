#pragma once
// The fields of an element's property dialog bound to their controls. One
// list of bindings fills every control from the selected elements (an edit
// stays empty, a check box grayed, a choice or list item unchosen, a swatch
// without colour, a track bar without its slider and a working material
// mixed where the elements differ), reads and limits every number before
// any element is written, and writes into each element only the controls
// that carry a value. The write-back itself (all or nothing, the change
// notice) is TVecForm's.
//
// A dialog derives from tFormularVazanychPoli<T> with T its element class.
// It either binds controls it laid out itself (fVazby.Realne(edit, field)
// ...) or creates and binds a control in one step with a Pridej* helper
// (each returns the control it created, placed as the last row of the given
// form layout). Rules that depend on the element's own values go into
// ZapisNavic, the dialog's own checks into Zkontroluj.
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "canvas/material.h"
#include "canvas/ui/material_chooser.h"
#include "core/colour_conversions.h"
#include "core/number_format.h"
#include "core/read_values.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/multi_selection_widgets.h"
#include "core/ui/number_edits.h"
#include "core/ui/track_bar.h"
#include "document/area_hatching.h"
#include "document/ui/element_dialog_base.h"
#include "document/ui/hatching_frame.h"

class QGridLayout;

namespace vazby_poli {

inline constexpr double kBezMeze = std::numeric_limits<double>::infinity();

/// How a number edit is read on OK.
enum class tCteni {
    NulaKdyzPrazdne,  ///< EditFloatOrZero / ControlIntOrZero: empty reads 0 and is not written
    Povinne,          ///< EditFloat / EditInteger with the canonical rewrite: empty is an error
};

/// The lower and upper bound a read real number is clamped to, and how far
/// from zero it may lie at all: the element's reader takes a value beyond
/// Dosah back as its default, so such a value is refused on OK.
struct tMez {
    double Od = -kBezMeze;
    double Do = kBezMeze;
    double Dosah = kNejvetsiRozmerPrvku;
};
/// Zero or more.
inline constexpr tMez kNezaporne{0, kBezMeze};

/// Refuses x read from the edit when it lies beyond aDosah from zero: the
/// edit focused and its text selected, the range message (within aMin..aMax
/// and the reach) raised.
void OverDosah(QLineEdit* e, double x, double aMin, double aMax, double aDosah);
/// A height of a plan element above its base or the ground, as far as a
/// plan reaches.
inline constexpr tMez kVyskaPrvku{-kBezMeze, kBezMeze, kNejvetsiSouradnice};

}  // namespace vazby_poli

/// A titled group of exclusive radio buttons that may have none chosen (a
/// selection whose elements differ).
class tSkupinaVoleb : public QGroupBox {
public:
    tSkupinaVoleb(const QString& aTitulek, const QStringList& aPolozky, QWidget* aRodic);
    /// The chosen item, -1 for none.
    int ItemIndex() const;
    /// Chooses the item; -1 (or any index outside the items) chooses none.
    void SetItemIndex(int aIndex);

    QButtonGroup* Tlacitka = nullptr;
    QList<QRadioButton*> Volby;
};

/// Unchecks both buttons of a pair that are exclusive by the dialog's own
/// handling (or by their group) without their handlers running.
void ZrusVolbu(const QList<QRadioButton*>& aTlacitka);

/// A form without margins in a widget of its own (its parentWidget) of the parent.
QFormLayout* NovyFormularBezOkraju(QWidget* aRodic);
/// NovyFormularBezOkraju of the dialog's main part, added to its layout.
QFormLayout* PridejFormularDoDialogu(TVecForm& aDialog, QBoxLayout* aLayout);
/// A labelled edit in a form, the hint on the label and the edit.
QLineEdit* PridejEditDoFormulare(QFormLayout* aFormular, const char* aPopisek, const char* aNapoveda = nullptr);
/// What of a material frame keeps its width in a narrow column.
enum class tSirkaMaterialu {
    Ukazka,    ///< the sample never narrower than 120 pixels
    Tlacitko,  ///< the button never narrower than its whole caption
    Volna,     ///< neither
};
/// A material sample with its button caption (and the hint on the button), across the form.
TfrMaterialUkazkaFrame* PridejMaterialDoFormulare(QFormLayout* aFormular, const char* aTlacitko,
                                                  tSirkaMaterialu aSirka = tSirkaMaterialu::Ukazka,
                                                  const char* aNapoveda = nullptr);
/// A colour swatch with its caption, across the form; palette mode unless aBgra.
tBarva* PridejBarvuDoFormulare(QFormLayout* aFormular, const char* aPopisek, bool aBgra, bool aSmiBezBarvy);
/// A check box across the form.
QCheckBox* PridejZaskrtnutiDoFormulare(QFormLayout* aFormular, const char* aPopisek, const char* aNapoveda = nullptr);
/// A hatching frame with its group caption, across the form.
TfrSrafovaniFrame* PridejSrafovaniDoFormulare(QFormLayout* aFormular, const char* aPopisek);
/// A labelled drop-down list with its items.
QComboBox* PridejSeznamDoFormulare(QFormLayout* aFormular, const char* aPopisek,
                                   const std::vector<const char*>& aPolozky);
/// A group of radio buttons, one per item, across the form.
tSkupinaVoleb* PridejVolbyDoFormulare(QFormLayout* aFormular, const char* aTitulek,
                                      const std::vector<const char*>& aPolozky);
/// A group box of the title (nil: no frame) holding a form layout, placed
/// in the grid at the row and column.
QFormLayout* NovaSkupina(QGridLayout* g, const char* titulek, int radek, int sloupec, int radku = 1, int sloupcu = 1);

/// The bindings of the fields of the element kind T.
template <class T>
class tVazbyPoli {
public:
    static constexpr double kBezMeze = vazby_poli::kBezMeze;
    using tCteni = vazby_poli::tCteni;

    /// A real field, clamped to the range: written when the edit is filled
    /// in, or always when it must be (an empty one is then an error). A
    /// value beyond the range's reach from zero, which the element would not
    /// keep, is refused with the range message and the edit focused.
    template <class F>
    void Realne(QLineEdit* e, F aPole, vazby_poli::tMez aMez = {}, tCteni aCteni = tCteni::NulaKdyzPrazdne) {
        const auto pole = Pristup(aPole);
        auto hodnota = std::make_shared<double>(0);
        Pridej([e, pole](const std::vector<T*>& t) { ZobrazRealne(e, t, pole); },
               [e, hodnota, aMez, aCteni] {
                   const double x = aCteni == tCteni::Povinne ? EditFloat(e, true) : EditFloatOrZero(e);
                   vazby_poli::OverDosah(e, x, aMez.Od, aMez.Do, aMez.Dosah);
                   *hodnota = std::clamp(x, aMez.Od, aMez.Do);
               },
               [e, pole, hodnota, aCteni](T& x, bool) {
                   if (aCteni == tCteni::Povinne || Vyplneno(e->text())) pole(x) = *hodnota;
               });
    }

    /// An integer field of any integer type, clamped to the range, written
    /// as Realne; aUprava turns the read and clamped value into the stored one.
    template <class F>
    void Cele(QLineEdit* e, F aPole, double aMin = -kBezMeze, double aMax = kBezMeze,
              tCteni aCteni = tCteni::NulaKdyzPrazdne, std::function<int64_t(int64_t)> aUprava = {}) {
        const auto pole = Pristup(aPole);
        auto hodnota = std::make_shared<int64_t>(0);
        Pridej(
            [e, pole](const std::vector<T*>& t) {
                e->setText(Shodne(t, pole) ? QString::number(qlonglong(pole(*t.front()))) : QString());
            },
            [e, hodnota, aMin, aMax, aCteni, aUprava] {
                const int64_t x = aCteni == tCteni::Povinne ? EditInteger(e, true) : ControlIntOrZero(e);
                *hodnota = int64_t(std::clamp(double(x), aMin, aMax));
                if (aUprava) *hodnota = aUprava(*hodnota);
            },
            [e, pole, hodnota, aCteni](T& x, bool) {
                if (aCteni == tCteni::Povinne || Vyplneno(e->text()))
                    pole(x) = static_cast<std::remove_reference_t<decltype(pole(x))>>(*hodnota);
            });
    }

    /// A Boolean field: the box grayed where the elements differ (grayed
    /// allowed only with several elements); written unless grayed.
    template <class F>
    void Zaskrtnuti(QCheckBox* b, F aPole) {
        const auto pole = Pristup(aPole);
        Pridej(
            [b, pole](const std::vector<T*>& t) {
                const bool a = pole(*t.front());
                ShowCommonCheckEx(b, a, Shodne(t, pole) ? a : !a, t.size() > 1, false);
            },
            [] {},
            [b, pole](T& x, bool) {
                if (b->checkState() != Qt::PartiallyChecked) pole(x) = b->isChecked();
            });
    }

    /// A field chosen from a group: item i is the value aPrvni + i; none
    /// chosen where the elements differ, and then nothing is written.
    template <class F>
    void Volba(tSkupinaVoleb* g, F aPole, int aPrvni = 0) {
        const auto pole = Pristup(aPole);
        Pridej(
            [g, pole, aPrvni](const std::vector<T*>& t) {
                g->SetItemIndex(Shodne(t, pole) ? int(pole(*t.front())) - aPrvni : -1);
            },
            [] {},
            [g, pole, aPrvni](T& x, bool) {
                if (g->ItemIndex() >= 0)
                    pole(x) = static_cast<std::remove_reference_t<decltype(pole(x))>>(g->ItemIndex() + aPrvni);
            });
    }

    /// A list whose item index is the field's value; no item where the
    /// elements differ, and then nothing is written.
    template <class F>
    void Seznam(QComboBox* c, F aPole) {
        const auto pole = Pristup(aPole);
        Pridej(
            [c, pole](const std::vector<T*>& t) { c->setCurrentIndex(Shodne(t, pole) ? int(pole(*t.front())) : -1); },
            [] {},
            [c, pole](T& x, bool) {
                if (c->currentIndex() >= 0)
                    pole(x) = static_cast<std::remove_reference_t<decltype(pole(x))>>(c->currentIndex());
            });
    }

    /// A track bar whose position is the value, or with aObracene the value
    /// reversed about aOsa (position = aOsa - value). Without a common value
    /// its slider is hidden, and nothing is written, until the user presses it.
    template <class F>
    void Posuvnik(tTrackBar* bar, F aPole, bool aObracene = false, int aOsa = 0) {
        const auto pole = Pristup(aPole);
        // the first press on a bar without a common value makes its value the user's
        QObject::connect(bar, &tTrackBar::HiddenSliderPressed, bar, [bar] { ShowTrackBarSlider(bar, bar->value()); });
        Pridej(
            [bar, pole, aObracene, aOsa](const std::vector<T*>& t) {
                const int a = int(pole(*t.front()));
                if (Shodne(t, pole))
                    ShowTrackBarSlider(bar, aObracene ? aOsa - a : a);
                else
                    HideTrackBarSlider(bar);
            },
            [] {},
            [bar, pole, aObracene, aOsa](T& x, bool) {
                if (!bar->SliderVisible()) return;
                const int poloha = bar->value();
                pole(x) = static_cast<std::remove_reference_t<decltype(pole(x))>>(aObracene ? aOsa - poloha : poloha);
            });
    }

    /// A palette colour (255 = no colour): written when the swatch holds one.
    template <class F>
    void Paleta(tBarva* s, F aPole) {
        const auto pole = Pristup(aPole);
        Pridej([s, pole](const std::vector<T*>& t) { s->SetBarva(Shodne(t, pole) ? pole(*t.front()) : 255); }, [] {},
               [s, pole](T& x, bool) {
                   if (s->Barva() != 255) pole(x) = s->Barva();
               });
    }

    /// A BGRA colour (0 = none): written when the swatch holds one.
    template <class F>
    void Bgra(tBarva* s, F aPole) {
        const auto pole = Pristup(aPole);
        Pridej([s, pole](const std::vector<T*>& t) { s->SetBarvaBgra(Shodne(t, pole) ? pole(*t.front()) : 0); }, [] {},
               [s, pole](T& x, bool) {
                   if (s->BarvaBgra() != 0) pole(x) = s->BarvaBgra();
               });
    }

    /// A BGRA colour (0 = none) written only when the user picked one in
    /// this dialog; picking "no colour" writes 0.
    template <class F>
    void BgraZmenena(tBarva* s, F aPole) {
        const auto pole = Pristup(aPole);
        Pridej(
            [s, pole](const std::vector<T*>& t) {
                s->SetBarvaBgra(Shodne(t, pole) ? pole(*t.front()) : 0);
                s->SetZmenil(false);
            },
            [] {},
            [s, pole](T& x, bool) {
                if (s->Zmenil()) pole(x) = s->BarvaBgra();
            });
    }

    /// A text: written when filled in, or also empty when aPrazdnyUJedineho
    /// and one element is edited.
    template <class F>
    void Text(QLineEdit* e, F aPole, bool aPrazdnyUJedineho = false) {
        const auto pole = Pristup(aPole);
        Pridej([e, pole](const std::vector<T*>& t) { e->setText(Shodne(t, pole) ? pole(*t.front()) : QString()); },
               [] {},
               [e, pole, aPrazdnyUJedineho](T& x, bool jediny) {
                   if (Vyplneno(e->text()) || (aPrazdnyUJedineho && jediny)) pole(x) = e->text().trimmed();
               });
    }

    /// A material through its working copy: the first element's, made mixed
    /// (no kind) by any element that differs; a mixed one is not written.
    template <class F>
    void Material(TfrMaterialUkazkaFrame* f, tMaterial* prac, F aPole) {
        const auto pole = Pristup(aPole);
        Pridej(
            [f, prac, pole](const std::vector<T*>& t) {
                const tMaterial prazdny;
                prac->Assign(pole(*t.front()) ? pole(*t.front()).get() : &prazdny);
                for (size_t i = 1; i < t.size(); ++i) {
                    if (pole(*t[i]))
                        prac->Kombinuj(pole(*t[i]).get());
                    else
                        prac->Typ = tTypMaterialu::tmNezadany;
                }
                f->Nastav(prac);
                f->Prekresli();
            },
            [] {},
            [prac, pole](T& x, bool) {
                if (prac->Typ == tTypMaterialu::tmNezadany) return;
                auto& cil = pole(x);
                // a material of its own is made on the first change; one held
                // in the element is always there
                if constexpr (std::is_same_v<std::decay_t<decltype(cil)>, std::unique_ptr<tMaterial>>)
                    if (!cil) cil = std::make_unique<tMaterial>();
                cil->Assign(prac);
            });
    }

    /// A hatching through its frame: each setting the elements agree on.
    template <class F>
    void Srafovani(TfrSrafovaniFrame* f, F aPole) {
        const auto pole = Pristup(aPole);
        Pridej(
            [f, pole](const std::vector<T*>& t) {
                std::vector<const tSrafovaniVPudoryseObj*> s;
                for (T* x : t)
                    if (pole(*x)) s.push_back(pole(*x).get());
                f->NastavZVyberu(s);
            },
            [] {},
            [f, pole](T& x, bool) {
                if (pole(x)) f->ZapisNastaveniDoPrvku(pole(x).get());
            });
    }

    /// A binding of the dialog's own.
    void Pridej(std::function<void(const std::vector<T*>&)> aNastav, std::function<void()> aCti,
                std::function<void(T&, bool)> aZapis) {
        fVazby.push_back({std::move(aNastav), std::move(aCti), std::move(aZapis)});
    }

    /// Fills every control from the elements (nothing for none).
    void Nastav(const std::vector<T*>& t) const {
        if (t.empty()) return;
        for (const tVazba& b : fVazby) b.Nastav(t);
    }
    /// Reads every number; a bad one focuses its edit and throws.
    void Cti() const {
        for (const tVazba& b : fVazby) b.Cti();
    }
    /// Writes what is filled in into one element (aJediny: the only one edited).
    void Zapis(T& x, bool aJediny) const {
        for (const tVazba& b : fVazby) b.Zapis(x, aJediny);
    }

    /// True when every element has the first one's value.
    template <class F>
    static bool Shodne(const std::vector<T*>& t, F aPole) {
        const auto pole = Pristup(aPole);
        for (T* x : t)
            if (!(pole(*x) == pole(*t.front()))) return false;
        return true;
    }
    /// The accessor of a member (also one of a base class), or the accessor itself.
    template <class F>
    static auto Pristup(F pole) {
        if constexpr (std::is_member_object_pointer_v<F>)
            return [pole](T& x) -> auto& { return x.*pole; };
        else
            return pole;
    }

private:
    template <class F>
    static void ZobrazRealne(QLineEdit* e, const std::vector<T*>& t, F pole) {
        e->setText(Shodne(t, pole) ? FloatToStr(pole(*t.front())) : QString());
    }

    struct tVazba {
        std::function<void(const std::vector<T*>&)> Nastav;
        std::function<void()> Cti;
        std::function<void(T&, bool)> Zapis;
    };
    std::vector<tVazba> fVazby;
};

/// What the bound dialogs of every kind share: the caption and the help
/// topic, the control that has the focus when the dialog shows, a grid of
/// groups above the buttons and the working materials of the material
/// frames created by PridejMaterial.
class tFormularVazanychPoliZaklad : public TVecForm {
    Q_OBJECT
public:
    explicit tFormularVazanychPoliZaklad(QWidget* parent = nullptr);
    ~tFormularVazanychPoliZaklad() override;

    /// The working material of a material frame created by PridejMaterial
    /// (Typ tmNezadany: mixed, not written); nil for another frame.
    tMaterial* PracovniMaterial(const TfrMaterialUkazkaFrame* aFrame) const;

protected:
    /// Sets the caption and the help topic of the form, and the control
    /// that has the focus when the dialog shows (nil: the first one).
    void NastavFormular(const char* titulek, int napoveda, QWidget* aPrvniOvladac = nullptr);
    /// A grid of groups that fills the dialog above its buttons.
    QGridLayout* NovaMrizka();
    void showEvent(QShowEvent* e) override;
    /// A new working material shown in the frame, owned by the dialog.
    tMaterial* NovyPracovniMaterial(TfrMaterialUkazkaFrame* aFrame);

    QWidget* fPrvniOvladac = nullptr;

private:
    std::vector<std::pair<const TfrMaterialUkazkaFrame*, std::unique_ptr<tMaterial>>> fPracovni;
};

/// A property dialog of the element kind T whose fields are bound in
/// fVazby: Nastav fills them from the selection, the confirmation reads them
/// all and then writes each selected element.
template <class T>
class tFormularVazanychPoli : public tFormularVazanychPoliZaklad {
public:
    using tFormularVazanychPoliZaklad::tFormularVazanychPoliZaklad;

    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override {
        TVecForm::Nastav(av, aOkno, aNovy);
        fVazby.Nastav(PrvkyDruhu<T>(v));
        PoNastaveni();
    }

protected:
    using tCteni = vazby_poli::tCteni;
    using tMez = vazby_poli::tMez;

    void PrectiOvladace() override {
        fVazby.Cti();
        Zkontroluj();
    }
    void ZapisDoPrvku(tObjektQv& aPrvek, int) override {
        if (auto* x = dynamic_cast<T*>(&aPrvek)) {
            fVazby.Zapis(*x, !VicePrvku());
            ZapisNavic(*x);
        }
    }
    /// After the controls were filled (enabling rules).
    virtual void PoNastaveni() {}
    /// After every number was read, before any write: the dialog's own checks.
    virtual void Zkontroluj() {}
    /// After the bound fields were written into one element.
    virtual void ZapisNavic(T&) {}

    // Controls created and bound in one step, each placed as the last row
    // of the form; hints go on the label and the control.

    /// A real number in metres (or as the caption says), shown with FloatToStr.
    template <class F>
    QLineEdit* PridejRealne(QFormLayout* f, const char* popisek, F pole, tMez mez = {}, const char* napoveda = nullptr,
                            tCteni cteni = tCteni::NulaKdyzPrazdne) {
        QLineEdit* e = NovyEdit(f, popisek, napoveda);
        fVazby.Realne(e, pole, mez, cteni);
        return e;
    }
    /// An integer field of any integer type, shown as a plain decimal
    /// integer; aUprava turns the read and limited value into the stored one.
    template <class F>
    QLineEdit* PridejCele(QFormLayout* f, const char* popisek, F pole, tMez mez = {}, const char* napoveda = nullptr,
                          tCteni cteni = tCteni::NulaKdyzPrazdne, std::function<int64_t(int64_t)> aUprava = {}) {
        QLineEdit* e = NovyEdit(f, popisek, napoveda);
        fVazby.Cele(e, pole, mez.Od, mez.Do, cteni, std::move(aUprava));
        return e;
    }
    /// A check box; grayed (only with several elements) where they differ.
    template <class F>
    QCheckBox* PridejZaskrtnuti(QFormLayout* f, const char* popisek, F pole, const char* napoveda = nullptr) {
        QCheckBox* c = PridejZaskrtnutiDoFormulare(f, popisek, napoveda);
        fVazby.Zaskrtnuti(c, pole);
        return c;
    }
    /// A drop-down list whose item index is the field's value.
    template <class F>
    QComboBox* PridejSeznam(QFormLayout* f, const char* popisek, F pole, const std::vector<const char*>& polozky) {
        QComboBox* c = PridejSeznamDoFormulare(f, popisek, polozky);
        fVazby.Seznam(c, pole);
        return c;
    }
    /// A radio group whose checked item's index is the field's value.
    template <class F>
    tSkupinaVoleb* PridejVolbu(QFormLayout* f, const char* titulek, F pole, const std::vector<const char*>& polozky) {
        tSkupinaVoleb* g = PridejVolbyDoFormulare(f, titulek, polozky);
        fVazby.Volba(g, pole);
        return g;
    }
    /// A colour swatch of a palette index (255: no colour, not written), or
    /// with aBgra of a BGRA colour (0: no colour, not written).
    template <class F>
    tBarva* PridejBarvu(QFormLayout* f, const char* popisek, F pole, bool aBgra = false) {
        tBarva* b = PridejBarvuDoFormulare(f, popisek, false, false);
        if (aBgra)
            fVazby.Bgra(b, pole);
        else
            fVazby.Paleta(b, pole);
        return b;
    }
    /// A track bar (placed by the dialog); see tVazbyPoli::Posuvnik.
    template <class F>
    tTrackBar* PridejPosuvnik(tTrackBar* bar, F pole, bool aObracene = false, int aOsa = 0) {
        fVazby.Posuvnik(bar, pole, aObracene, aOsa);
        return bar;
    }
    /// A material frame with its own working material.
    template <class F>
    TfrMaterialUkazkaFrame* PridejMaterial(QFormLayout* f, const char* tlacitko, F pole) {
        TfrMaterialUkazkaFrame* m = PridejMaterialDoFormulare(f, tlacitko, tSirkaMaterialu::Tlacitko);
        fVazby.Material(m, NovyPracovniMaterial(m), pole);
        return m;
    }
    /// The hatching frame (placed by the dialog) of the element's hatching.
    template <class F>
    TfrSrafovaniFrame* PridejSrafovani(TfrSrafovaniFrame* frame, F pole) {
        fVazby.Srafovani(frame, pole);
        return frame;
    }

    tVazbyPoli<T> fVazby;

private:
    static QLineEdit* NovyEdit(QFormLayout* f, const char* popisek, const char* napoveda) {
        QLineEdit* e = PridejEditDoFormulare(f, popisek, napoveda);
        e->setMinimumWidth(90);
        return e;
    }
};
