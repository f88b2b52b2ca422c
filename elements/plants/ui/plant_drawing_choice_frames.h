#pragma once
// Two small list frames of the plant dialogs: how the individual plants
// inside a planting are marked in plan (TfrJednotliveRostlinyFrame), and how
// a plant is drawn in the 3D views (TfrKreslitVe3dVyberFrame, also used by
// the drawing settings without the choice that defers to those settings).
// No item selected means that the selected elements differ; such a frame
// writes nothing.
#include <QWidget>
#include <array>

#include "core/shared_types.h"

class QComboBox;
class tObjektQv;
class tPrvky;

/// TfrJednotliveRostlinyFrame.
class TfrJednotliveRostlinyFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrJednotliveRostlinyFrame(QWidget* parent = nullptr);

    /// The selected item index, -1 for none.
    int Hodnota() const;
    /// Selects item i (none outside 0..6).
    void SetHodnota(int i);

    /// The common choice of the selection's plantings, none where they differ.
    void NastavZPrvku(const tPrvky& aVyber);
    /// Writes the choice into a planting when an item is selected.
    void ZapisDoPrvku(tObjektQv& aPrvek) const;

    QComboBox* eZnacka = nullptr;
};

/// TfrKreslitVe3dVyberFrame.
class TfrKreslitVe3dVyberFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrKreslitVe3dVyberFrame(QWidget* parent = nullptr);

    /// kr_Nezadano when no item is selected, else the item's mode.
    tKresleniRostlin Hodnota() const;
    /// Selects the item of the mode; none when the list has no such item.
    void SetHodnota(tKresleniRostlin v);
    bool JeNastaveno() const { return Hodnota() != tKresleniRostlin::kr_Nezadano; }
    void ZrusitNastaveni() { SetHodnota(tKresleniRostlin::kr_Nezadano); }

    /// Whether "- dle nastavení -" is offered (true at creation); a change
    /// rebuilds the list and keeps the mode where the new list has it.
    bool SmiDleNastaveni() const { return fSmiDleNastaveni; }
    void SetSmiDleNastaveni(bool b);

    /// The common mode of the selection's single plants, row plantings and
    /// groups, none where they differ.
    void NastavZPrvku(const tPrvky& aVyber);
    /// Writes the mode into such an element when one is selected.
    void ZapisDoPrvku(tObjektQv& aPrvek) const;

    QComboBox* eKreslit = nullptr;

private:
    void NaplnSeznam();

    std::array<tKresleniRostlin, 5> fSeznamHodnot{};
    int fPocetHodnot = 0;
    bool fSmiDleNastaveni = true;
};

/// The 3D drawing mode of a single plant, row planting or group; nullptr for other elements.
tKresleniRostlin* KreslitPrvku(tObjektQv* aPrvek);
