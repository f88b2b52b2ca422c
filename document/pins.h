#pragma once
// Pins: small toggles beside controls of an element dialog. A pin that is on
// when the dialog of a new element is confirmed remembers the control's
// value, and the next new element's dialog starts with it. This is the part
// the project keeps and stores; connecting a pin to a dialog's toggle action
// and control is the dialogs' business.
#include <cstdint>

class tStream;

/// One pin: whether it is on. Stream form: one byte.
class tSpendlik {
public:
    explicit tSpendlik(bool aZapnuty = false) : fZapnuty(aZapnuty) {}
    virtual ~tSpendlik() = default;

    bool Zapnuty() const { return fZapnuty; }
    void SetZapnuty(bool a) { fZapnuty = a; }

    virtual void Put(tStream& s) const;
    virtual void Get(tStream& s);

protected:
    bool fZapnuty;
};

/// A pin of a check box; remembers its state (unchecked 0, checked 1, grayed 2).
class tSpendlikCheckbox : public tSpendlik {
public:
    using tSpendlik::tSpendlik;
    uint8_t fMinulaHodnota = 0;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
};

/// A pin of a drop-down list; remembers its item index.
class tSpendlikCombobox : public tSpendlik {
public:
    using tSpendlik::tSpendlik;
    int32_t fMinulaHodnotaItemIndex = 0;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
};

/// The project's pins, those of the plant number label; all start off.
class tSpendlikyProjektu {
public:
    tSpendlikCheckbox KotaVynesena;
    tSpendlikCheckbox KotaBezVynaseci;
    tSpendlikCheckbox KotaBezPodtrzeni;
    tSpendlikCombobox KotaZarovnani;

    /// The four pins in this order.
    void Put(tStream& s) const;
    /// The list pin only from files above 6191.
    void Get(tStream& s);
};
