#pragma once
// The fields of an element's property dialog bound to their controls. One
// list of bindings fills every control from the selected elements (an edit
// stays empty, a check box grayed, a choice unchosen, a swatch without
// colour and a working material mixed where the elements differ), reads
// every number before any element is written, and writes into each element
// only what is filled in. The dialogs of fences, walls, paths, areas and the
// small furniture and annotation kinds are built from these lists.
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
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "canvas/material.h"
#include "canvas/ui/material_chooser.h"
#include "core/colour_conversions.h"
#include "core/number_format.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/multi_selection_widgets.h"
#include "core/ui/number_edits.h"
#include "document/area_hatching.h"
#include "document/ui/element_dialog_base.h"
#include "document/ui/hatching_frame.h"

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
/// A material sample with its button caption, across the form.
TfrMaterialUkazkaFrame* PridejMaterialDoFormulare(QFormLayout* aFormular, const char* aTlacitko);
/// A colour swatch with its caption, across the form; palette mode unless aBgra.
tBarva* PridejBarvuDoFormulare(QFormLayout* aFormular, const char* aPopisek, bool aBgra, bool aSmiBezBarvy);
/// A check box across the form.
QCheckBox* PridejZaskrtnutiDoFormulare(QFormLayout* aFormular, const char* aPopisek, const char* aNapoveda = nullptr);
/// A hatching frame with its group caption, across the form.
TfrSrafovaniFrame* PridejSrafovaniDoFormulare(QFormLayout* aFormular, const char* aPopisek);

/// The bindings of the fields of the element kind T.
template <class T>
class tVazbyPoli {
public:
    static constexpr double kBezMeze = std::numeric_limits<double>::infinity();

    /// A real field: written when the edit is filled in, clamped to the range.
    template <class F>
    void Realne(QLineEdit* e, F aPole, double aMin = -kBezMeze, double aMax = kBezMeze) {
        const auto pole = Pristup(aPole);
        auto hodnota = std::make_shared<double>(0);
        Pridej([e, pole](const std::vector<T*>& t) { ZobrazRealne(e, t, pole); },
               [e, hodnota] { *hodnota = EditFloatOrZero(e); },
               [e, pole, hodnota, aMin, aMax](T& x, bool) {
                   if (Vyplneno(e->text())) pole(x) = std::clamp(*hodnota, aMin, aMax);
               });
    }

    /// An integer field: written when filled in, clamped to the range.
    template <class F>
    void Cele(QLineEdit* e, F aPole, int32_t aMin, int32_t aMax) {
        const auto pole = Pristup(aPole);
        auto hodnota = std::make_shared<int32_t>(0);
        Pridej(
            [e, pole](const std::vector<T*>& t) {
                e->setText(Shodne(t, pole) ? QString::number(pole(*t.front())) : QString());
            },
            [e, hodnota] { *hodnota = ControlIntOrZero(e); },
            [e, pole, hodnota, aMin, aMax](T& x, bool) {
                if (Vyplneno(e->text())) pole(x) = std::clamp(*hodnota, aMin, aMax);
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
                if (g->ItemIndex() >= 0) pole(x) = static_cast<std::remove_reference_t<decltype(pole(x))>>(g->ItemIndex() + aPrvni);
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
                std::unique_ptr<tMaterial>& cil = pole(x);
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

/// A property dialog of the element kind T whose fields are bound in
/// fVazby: Nastav fills them from the selection, the confirmation reads them
/// all and then writes each selected element.
template <class T>
class tFormularVazanychPoli : public TVecForm {
public:
    using TVecForm::TVecForm;

    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override {
        TVecForm::Nastav(av, aOkno, aNovy);
        fVazby.Nastav(PrvkyDruhu<T>(v));
        PoNastaveni();
    }

protected:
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

    tVazbyPoli<T> fVazby;
};
