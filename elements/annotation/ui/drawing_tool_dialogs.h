#pragma once
// The property dialogs of the drawing tools: line ("Úsečka"), circle
// ("Kružnice"), arc ("Kruhový oblouk") and curve ("Křivka"). Each edits
// one or several elements of its kind: a field the elements share is
// shown, one where they differ stays empty, grayed or unselected and is
// left alone on OK.
#include <functional>
#include <vector>

#include "core/read_values.h"
#include "document/ui/element_dialog_base.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class tBarva;
class TfrSrafovaniFrame;

/// The common pattern of the four dialogs: a table of numeric edits, mark
/// pickers and check boxes, each with the element field it shows.
class TKresleniForm : public TVecForm {
    Q_OBJECT
public:
    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;

    /// The edit of a field by its label (for the tests).
    QLineEdit* Edit(const QString& aPopis) const;
    QComboBox* Znacka(int aKtera) const { return aKtera == 1 ? fZnacka1 : fZnacka2; }
    QCheckBox* eZobrazitVe3D = nullptr;
    QCheckBox* eUzavrit = nullptr;
    tBarva* eBarva3D = nullptr;
    /// The plan hatching of the closed shapes (circle, curve).
    TfrSrafovaniFrame* frSrafovani = nullptr;

protected:
    TKresleniForm(const QString& aTitulek, QWidget* parent);
    using tCti = std::function<double(const tObjektQv&)>;
    using tPis = std::function<void(tObjektQv&, double)>;
    /// A numeric edit of a value the element keeps within aMez of zero (its
    /// reader takes a larger one back as the default, so OK refuses it);
    /// tolerance 0 compares exactly.
    QLineEdit* PridejCislo(const QString& aPopis, tCti aCti, tPis aPis, double aMez = kNejvetsiRozmerPrvku,
                           double aTolerance = 0);
    /// The two mark pickers in a group.
    void PridejZnacky(const QString& aSkupina, std::function<int(const tObjektQv&, int)> aCti,
                      std::function<void(tObjektQv&, int, int)> aPis);
    QCheckBox* PridejPrepinac(const QString& aPopis, std::function<bool(const tObjektQv&)> aCti,
                              std::function<void(tObjektQv&, bool)> aPis);
    /// "Zobrazit ve 3D" and "Barva ve 3D" (no colour allowed; the colour is
    /// written only when the user changed it).
    void PridejZobrazeni3D(std::function<bool&(tObjektQv&)> aZobrazit, std::function<uint32_t&(tObjektQv&)> aBarva);
    /// The hatching frame for the elements' own hatching.
    void PridejSrafovani();

    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;

private:
    struct tCislo {
        QLineEdit* fEdit;
        tCti fCti;
        tPis fPis;
        double fMez;
        double fTolerance;
        double fHodnota = 0;
    };
    struct tPrepinac {
        QCheckBox* fBox;
        std::function<bool(const tObjektQv&)> fCti;
        std::function<void(tObjektQv&, bool)> fPis;
    };
    std::vector<tCislo> fCisla;
    std::vector<tPrepinac> fPrepinace;
    QComboBox* fZnacka1 = nullptr;
    QComboBox* fZnacka2 = nullptr;
    std::function<int(const tObjektQv&, int)> fCtiZnacku;
    std::function<void(tObjektQv&, int, int)> fPisZnacku;
    std::function<uint32_t(const tObjektQv&)> fCtiBarvu;
    std::function<void(tObjektQv&, uint32_t)> fPisBarvu;
    QFormLayout* fFormular = nullptr;
};

/// "Úsečka" (code 56): length (around the midpoint), heights at both ends,
/// the end marks and their size, 3D.
class TKresleniUseckaForm : public TKresleniForm {
    Q_OBJECT
public:
    explicit TKresleniUseckaForm(QWidget* parent = nullptr);
};

/// "Kružnice" (code 57): radius, relative height, 3D, plan hatching.
class TKresleniKruzniceForm : public TKresleniForm {
    Q_OBJECT
public:
    explicit TKresleniKruzniceForm(QWidget* parent = nullptr);
};

/// "Kruhový oblouk" (code 60): radius, start and end angle, relative height, 3D.
class TKresleniKruhovyObloukForm : public TKresleniForm {
    Q_OBJECT
public:
    explicit TKresleniKruhovyObloukForm(QWidget* parent = nullptr);
};

/// "Křivka" (code 58): closed or open, relative height, end marks, 3D,
/// plan hatching.
class TKresleniKrivkaForm : public TKresleniForm {
    Q_OBJECT
public:
    explicit TKresleniKrivkaForm(QWidget* parent = nullptr);
};

/// "Šrafování svahu" (code 62): the spacing of the long hatches, the
/// lengths of long and short hatches and the display of the two curves.
class TSrafovaniSvahuForm : public TKresleniForm {
    Q_OBJECT
public:
    explicit TSrafovaniSvahuForm(QWidget* parent = nullptr);
    QLineEdit* eRozestupDlouhychSraf = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};
