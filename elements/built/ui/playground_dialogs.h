#pragma once
// The property dialogs of the bench and of the play equipment: seesaw,
// carousel and climbing frame.
#include "elements/built/bench.h"
#include "elements/built/carousel.h"
#include "elements/built/climbing_frame.h"
#include "elements/built/seesaw.h"
#include "document/ui/element_field_bindings.h"

class QCheckBox;
class QLineEdit;
class tBarva;

class TLavickaForm : public tFormularVazanychPoli<tLavicka> {
    Q_OBJECT
public:
    explicit TLavickaForm(QWidget* parent = nullptr);

    QLineEdit *eDelka, *eSirka, *eVyska, *eNadTerenem;
    QCheckBox* eOperatko;
    TfrMaterialUkazkaFrame *matSedatko, *matNozicky;
    QLineEdit *eNozickyDelka, *eNozickySirka, *eOdsazeniNozicekDelka, *eOdsazeniNozicekSirka;
    QLineEdit* eSedatkoTloustka;
    QLineEdit *eOperatkoTloustka, *eOperatkoSpodek, *eOperatkoVrsek;
    TfrSrafovaniFrame* frSrafovani;
};

class THoupackaForm : public tFormularVazanychPoli<tHoupacka> {
    Q_OBJECT
public:
    explicit THoupackaForm(QWidget* parent = nullptr);

    QLineEdit* eDelka;
    tBarva* eBarva;
};

class TKolotocForm : public tFormularVazanychPoli<tKolotoc> {
    Q_OBJECT
public:
    explicit TKolotocForm(QWidget* parent = nullptr);

    QLineEdit *ePrumer, *eVyska, *ePocetStran;
    tBarva* eBarva;
};

class TProlezackaForm : public tFormularVazanychPoli<tProlezacka> {
    Q_OBJECT
public:
    explicit TProlezackaForm(QWidget* parent = nullptr);

    QLineEdit *eSirka, *eDelka, *eVyska;
    tBarva* eBarva;
};

/// Registers the four dialogs for their type codes.
void InstalujDialogyHrist();
