#pragma once
// The property dialogs of the connecting elements: the path (a continuous
// path of a width, or stepping stones of three shapes in rows), the path
// junction (its snap distance and height) and the stream (its width). Path
// and stream are given by an axis and a width or by two shaped sides and may
// be kept from joining at either end. A confirmed new path's or junction's
// surface becomes the project's surface for the next new one.
#include <memory>

#include "elements/built/path.h"
#include "elements/built/path_junction.h"
#include "elements/built/stream.h"
#include "document/ui/element_field_bindings.h"

class QWidget;

/// The controls path and stream share: the way of entry and the connection flags.
struct tZadaniKomunikace {
    QRadioButton* eStrany1 = nullptr;  ///< axis and width
    QRadioButton* eStrany2 = nullptr;  ///< two shaped sides
    QCheckBox* eNeprichytavat0 = nullptr;
    QCheckBox* eNeprichytavat1 = nullptr;
};

class TCestaForm : public tFormularVazanychPoli<tCesta> {
    Q_OBJECT
public:
    explicit TCestaForm(QWidget* parent = nullptr);

    /// "souvislá cesta" checked: the stepping-stone kinds unchecked, the width panel enabled.
    void eTyp0Click();
    /// A stepping-stone kind checked: "souvislá cesta" unchecked, the width panel disabled.
    void eTyp1Click();

    QRadioButton* eTyp0 = nullptr;
    QRadioButton* eTyp1 = nullptr;
    QRadioButton* eTyp2 = nullptr;
    QRadioButton* eTyp3 = nullptr;
    QWidget* PanelSouvisla = nullptr;
    QLineEdit* eSirka = nullptr;
    tZadaniKomunikace Zadani;
    QLineEdit* eVyska = nullptr;
    QLineEdit* eSlapSirka = nullptr;
    QLineEdit* eSlapDelka = nullptr;
    QLineEdit* eSlapVyoseni = nullptr;
    QLineEdit* eSlapRoztec = nullptr;
    QLineEdit* eSlapPocetRad = nullptr;
    QLineEdit* eSlapRoztecRad = nullptr;
    TfrMaterialUkazkaFrame* Mat = nullptr;
    TfrSrafovaniFrame* frSrafovani = nullptr;
    std::unique_ptr<tMaterial> Material;

protected:
    void PoNastaveni() override;
    void Zkontroluj() override;
    void PoZapisu() override;
};

class TKrizovatkaForm : public tFormularVazanychPoli<tKrizovatka> {
    Q_OBJECT
public:
    explicit TKrizovatkaForm(QWidget* parent = nullptr);

    QLineEdit* eDosah = nullptr;
    QLineEdit* eVyska = nullptr;
    TfrMaterialUkazkaFrame* Mat = nullptr;
    TfrSrafovaniFrame* frSrafovani = nullptr;
    std::unique_ptr<tMaterial> Material;

protected:
    void PoZapisu() override;
};

class TPotokForm : public tFormularVazanychPoli<tPotok> {
    Q_OBJECT
public:
    explicit TPotokForm(QWidget* parent = nullptr);

    QLineEdit* eSirka = nullptr;
    tZadaniKomunikace Zadani;
    TfrMaterialUkazkaFrame* Mat = nullptr;
    TfrSrafovaniFrame* frSrafovani = nullptr;
    std::unique_ptr<tMaterial> Material;

};

/// Registers the dialogs for the codes of the three kinds.
void InstalujDialogyCest();
