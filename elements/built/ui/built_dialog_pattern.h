#pragma once
// The common pattern of the built elements' property dialogs: a dialog
// binds each control to one field of its element kind, and the pattern
// fills every control from all selected elements (a control stays empty,
// grayed, without an item, without colour, without slider or with a mixed
// material where the elements differ), reads and limits every number before
// any element changes, and writes into each element only the controls that
// carry a value. The write-back itself (all or nothing, the change notice)
// is TVecForm's.
//
// A dialog derives from TVestavbaForm<T> with T its element class, builds
// its controls with the Pridej* helpers (each returns the control it
// created, placed as the last row of the given form layout) and overrides
// ZapisDoPrvku only for rules that depend on the element's own values
// (calling the base first).
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "canvas/material.h"
#include "canvas/ui/material_chooser.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/track_bar.h"
#include "document/ui/element_dialog_base.h"
#include "document/ui/hatching_frame.h"

class QButtonGroup;
class QFormLayout;
class QGridLayout;
class tSrafovaniVPudoryseObj;

namespace built_dialog {

inline constexpr double kBezMeze = std::numeric_limits<double>::infinity();

/// How a number edit is read on OK.
enum class tCteni {
    NulaKdyzPrazdne,  ///< EditFloatOrZero / ControlIntOrZero: empty reads 0 and is not written
    Povinne,          ///< EditFloat / EditInteger with the canonical rewrite: empty is an error
};

/// The lower and upper bound a read number is clamped to.
struct tMez {
    double Od = -kBezMeze;
    double Do = kBezMeze;
};
/// Zero or more.
inline constexpr tMez kNezaporne{0, kBezMeze};

/// A field of the element as seen by a control (type-erased over the kind).
struct tVazba {
    enum class tDruh { Realne, Cele, Zaskrtnuti, Seznam, Volba, Barva, BarvaBgra, Posuvnik, Material, Srafovani };
    tDruh Druh = tDruh::Realne;
    QWidget* Ovladac = nullptr;
    QButtonGroup* Volby = nullptr;  ///< the radio buttons of a radio group, by item index
    tCteni Cteni = tCteni::NulaKdyzPrazdne;
    tMez Mez;
    /// Integers: the read value to the stored one (after Mez); nil keeps it.
    std::function<int64_t(int64_t)> Uprava;
    /// Numbers, check boxes, lists, colours and track bars through one value.
    std::function<double(const tObjektQv&)> Cti;
    std::function<void(tObjektQv&, double)> Zapis;
    /// A material field or the hatching of the element.
    std::function<std::unique_ptr<tMaterial>*(tObjektQv&)> MaterialPrvku;
    std::function<tSrafovaniVPudoryseObj*(tObjektQv&)> SrafovaniPrvku;
    /// The working material of a material frame (owned).
    std::unique_ptr<tMaterial> Pracovni;
    /// Track bars: the position shown for a stored value and back.
    bool ObracenaPoloha = false;
    int PolohaZ = 0;  ///< the value a reversed track bar is reversed about
    /// The value read on OK.
    double Precteno = 0;
};

/// The control widgets the helpers create: a labelled edit, a check box, a
/// list with items, a colour swatch with its caption, a material frame with
/// its button caption, a track bar. Hints go on the label and the control.
QLineEdit* NovyEdit(QFormLayout* f, const char* popisek, const char* napoveda);
QCheckBox* NovyCheckBox(QFormLayout* f, const char* popisek, const char* napoveda);
QComboBox* NovySeznam(QFormLayout* f, const char* popisek, const std::vector<const char*>& polozky);
/// A group box of radio buttons, one per item; aVolby gets their group.
QGroupBox* NovaVolba(QFormLayout* f, const char* titulek, const std::vector<const char*>& polozky,
                     QButtonGroup*& aVolby);
tBarva* NovaBarva(QFormLayout* f, const char* popisek);
TfrMaterialUkazkaFrame* NovyMaterial(QFormLayout* f, const char* tlacitko);
/// A group box of the title (nil: no frame) holding a form layout, placed
/// in the grid at the row and column.
QFormLayout* NovaSkupina(QGridLayout* g, const char* titulek, int radek, int sloupec, int radku = 1,
                         int sloupcu = 1);

/// The non-template part of the pattern: fills and reads the bindings.
class TVestavbaFormZaklad : public TVecForm {
    Q_OBJECT
public:
    explicit TVestavbaFormZaklad(QWidget* parent = nullptr);
    ~TVestavbaFormZaklad() override;

    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;

    /// The working material of a material frame created by PridejMaterial
    /// (Typ tmNezadany: mixed, not written).
    tMaterial* PracovniMaterial(const TfrMaterialUkazkaFrame* aFrame) const;
    /// The binding of a control, nil for a control without one.
    const tVazba* Vazba(const QWidget* aOvladac) const;

protected:
    /// Sets the caption and the help topic of the form, and the control
    /// that has the focus when the dialog shows (nil: the first one).
    void NastavFormular(const char* titulek, int napoveda, QWidget* aPrvniOvladac = nullptr);
    /// A grid of groups that fills the dialog above its buttons.
    QGridLayout* NovaMrizka();
    void showEvent(QShowEvent* e) override;
    tVazba& PridejVazbu(tVazba aVazba);
    /// The selected elements the dialog edits (those of its kind).
    virtual std::vector<tObjektQv*> Prvky() const = 0;

    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;
    /// True when the binding's control carries a value to write.
    bool NeseHodnotu(const tVazba& b) const;

    std::vector<std::unique_ptr<tVazba>> fVazby;
    QWidget* fPrvniOvladac = nullptr;
};

/// A dialog for the element kind T.
/// A dialog for the element kind T.
template <class T>
class TVestavbaForm : public TVestavbaFormZaklad {
public:
    using TVestavbaFormZaklad::TVestavbaFormZaklad;

protected:
    std::vector<tObjektQv*> Prvky() const override {
        std::vector<tObjektQv*> t;
        for (T* p : PrvkyDruhu<T>(v)) t.push_back(p);
        return t;
    }

    /// A real number in metres (or as the caption says), shown with FloatToStr.
    template <class B>
    QLineEdit* PridejRealne(QFormLayout* f, const char* popisek, double B::*pole, tMez mez = {},
                            const char* napoveda = nullptr, tCteni cteni = tCteni::NulaKdyzPrazdne) {
        tVazba& b = Pridej(tVazba::tDruh::Realne, NovyEdit(f, popisek, napoveda), pole);
        b.Mez = mez;
        b.Cteni = cteni;
        return static_cast<QLineEdit*>(b.Ovladac);
    }
    /// An integer field of any integer type, shown as a plain decimal
    /// integer; aUprava turns the read and limited value into the stored one.
    template <class B, class I>
    QLineEdit* PridejCele(QFormLayout* f, const char* popisek, I B::*pole, tMez mez = {},
                          const char* napoveda = nullptr, tCteni cteni = tCteni::NulaKdyzPrazdne,
                          std::function<int64_t(int64_t)> aUprava = {}) {
        tVazba& b = Pridej(tVazba::tDruh::Cele, NovyEdit(f, popisek, napoveda), pole);
        b.Mez = mez;
        b.Cteni = cteni;
        b.Uprava = std::move(aUprava);
        return static_cast<QLineEdit*>(b.Ovladac);
    }
    /// A check box; grayed (only with several elements) where they differ.
    template <class B>
    QCheckBox* PridejZaskrtnuti(QFormLayout* f, const char* popisek, bool B::*pole, const char* napoveda = nullptr) {
        QCheckBox* w = NovyCheckBox(f, popisek, napoveda);
        Pridej(tVazba::tDruh::Zaskrtnuti, w, pole);
        return w;
    }
    /// A drop-down list whose item index is the field's value.
    template <class B, class I>
    QComboBox* PridejSeznam(QFormLayout* f, const char* popisek, I B::*pole, const std::vector<const char*>& polozky) {
        QComboBox* w = NovySeznam(f, popisek, polozky);
        Pridej(tVazba::tDruh::Seznam, w, pole);
        return w;
    }
    /// A radio group whose checked item's index is the field's value; no
    /// item is checked where the elements differ, and then nothing is written.
    template <class B, class I>
    QGroupBox* PridejVolbu(QFormLayout* f, const char* titulek, I B::*pole, const std::vector<const char*>& polozky) {
        QButtonGroup* volby = nullptr;
        QGroupBox* w = NovaVolba(f, titulek, polozky, volby);
        Pridej(tVazba::tDruh::Volba, w, pole).Volby = volby;
        return w;
    }
    /// A colour swatch of a palette index (255: no colour, not written), or
    /// with aBgra of a BGRA colour (0: no colour, not written).
    template <class B, class C>
    tBarva* PridejBarvu(QFormLayout* f, const char* popisek, C B::*pole, bool aBgra = false) {
        tBarva* w = NovaBarva(f, popisek);
        Pridej(aBgra ? tVazba::tDruh::BarvaBgra : tVazba::tDruh::Barva, w, pole);
        return w;
    }
    /// A track bar (placed by the dialog) whose position is the value, or
    /// with aObracene the value reversed about aOsa (position = aOsa - value).
    /// Without a common value its slider is hidden until the user presses it.
    template <class B, class I>
    tTrackBar* PridejPosuvnik(tTrackBar* bar, I B::*pole, bool aObracene = false, int aOsa = 0) {
        tVazba& b = Pridej(tVazba::tDruh::Posuvnik, bar, pole);
        b.ObracenaPoloha = aObracene;
        b.PolohaZ = aOsa;
        return bar;
    }
    /// A material frame with its own working material.
    template <class B>
    TfrMaterialUkazkaFrame* PridejMaterial(QFormLayout* f, const char* tlacitko, std::unique_ptr<tMaterial> B::*pole) {
        tVazba b;
        b.Druh = tVazba::tDruh::Material;
        TfrMaterialUkazkaFrame* w = NovyMaterial(f, tlacitko);
        b.Ovladac = w;
        b.MaterialPrvku = [pole](tObjektQv& p) { return &(static_cast<B&>(static_cast<T&>(p)).*pole); };
        PridejVazbu(std::move(b));
        return w;
    }
    /// The hatching frame (placed by the dialog) of the element's hatching.
    template <class B>
    TfrSrafovaniFrame* PridejSrafovani(TfrSrafovaniFrame* frame, std::unique_ptr<tSrafovaniVPudoryseObj> B::*pole) {
        tVazba b;
        b.Druh = tVazba::tDruh::Srafovani;
        b.Ovladac = frame;
        b.SrafovaniPrvku = [pole](tObjektQv& p) { return (static_cast<B&>(static_cast<T&>(p)).*pole).get(); };
        PridejVazbu(std::move(b));
        return frame;
    }

private:
    /// A binding of the control to a field read and written as a double.
    template <class B, class X>
    tVazba& Pridej(tVazba::tDruh aDruh, QWidget* w, X B::*pole) {
        tVazba b;
        b.Druh = aDruh;
        b.Ovladac = w;
        b.Cti = [pole](const tObjektQv& p) { return double(static_cast<const B&>(static_cast<const T&>(p)).*pole); };
        b.Zapis = [pole](tObjektQv& p, double x) { static_cast<B&>(static_cast<T&>(p)).*pole = static_cast<X>(x); };
        return PridejVazbu(std::move(b));
    }
};

}  // namespace built_dialog
