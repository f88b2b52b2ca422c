#pragma once
// The property dialogs of the bench and of the play equipment: seesaw,
// carousel and climbing frame.
#include "elements/built/bench.h"
#include "elements/built/carousel.h"
#include "elements/built/climbing_frame.h"
#include "elements/built/seesaw.h"
#include "elements/built/ui/built_dialog_pattern.h"

class QCheckBox;
class QLineEdit;
class tBarva;

class TLavickaForm : public built_dialog::TVestavbaForm<tLavicka> {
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

class THoupackaForm : public built_dialog::TVestavbaForm<tHoupacka> {
    Q_OBJECT
public:
    explicit THoupackaForm(QWidget* parent = nullptr);

    QLineEdit* eDelka;
    tBarva* eBarva;
};

class TKolotocForm : public built_dialog::TVestavbaForm<tKolotoc> {
    Q_OBJECT
public:
    explicit TKolotocForm(QWidget* parent = nullptr);

    QLineEdit *ePrumer, *eVyska, *ePocetStran;
    tBarva* eBarva;
};

class TProlezackaForm : public built_dialog::TVestavbaForm<tProlezacka> {
    Q_OBJECT
public:
    explicit TProlezackaForm(QWidget* parent = nullptr);

    QLineEdit *eSirka, *eDelka, *eVyska;
    tBarva* eBarva;
};

/// Registers the four dialogs for their type codes.
void RegisterPlaygroundDialogs();
