/*
 * Declares three Qt forms, each built on a field-binding template instantiated for the element
 * type it edits, with the edits, material frames and other input widgets as public members. The
 * pointers have no initial value here, so each constructor has to assign them before anything
 * reads them. The dialogs can be found by type code only after the registering function at the end
 * has run.
 */
#pragma once
// The property dialogs of the garden equipment: clothes dryer, parasol and
// flag.
#include "elements/built/clothes_dryer.h"
#include "elements/built/flag.h"
#include "elements/built/parasol.h"
#include "document/ui/element_field_bindings.h"

class TSusakForm : public tFormularVazanychPoli<tSusak> {
    Q_OBJECT
public:
    explicit TSusakForm(QWidget* parent = nullptr);

    QLineEdit *eVyskaSloupku, *eVyska, *eVyskaVzper, *eSirka, *eDelka, *ePrumerSloupku, *ePocetDratu;
    TfrMaterialUkazkaFrame* Mat;
    tBarva* eBarvaDratu;
};

class TSlunecnikForm : public tFormularVazanychPoli<tSlunecnik> {
    Q_OBJECT
public:
    explicit TSlunecnikForm(QWidget* parent = nullptr);

    QLineEdit *eVyska, *ePrumer, *ePocetStran, *eSklonStrechy, *eVyskaVolanu;
    TfrMaterialUkazkaFrame* MatSlunecniku;
    QLineEdit* ePrumerSloupku;
    TfrMaterialUkazkaFrame* MatSloupku;
    QLineEdit *eVyskaPodstavce, *ePrumerPodstavce;
    QCheckBox* eKulatyPodstavec;
    TfrMaterialUkazkaFrame* MatPodstavce;
};

class TPraporekForm : public tFormularVazanychPoli<tPraporek> {
    Q_OBJECT
public:
    explicit TPraporekForm(QWidget* parent = nullptr);

    QLineEdit *eVyskaTyce, *ePrumerTyce;
    TfrMaterialUkazkaFrame* MatTyce;
    QLineEdit *eVyskaPraporku, *eSirkaPraporku;
    TfrMaterialUkazkaFrame* MatPraporku;
    QLineEdit* eNadZemi;
};

/// Registers the three dialogs for their type codes.
void InstalujDialogyZahradnihoVybaveni();
