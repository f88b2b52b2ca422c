#pragma once
// The property dialog of pergolas: height, base height and the frame and
// roof colours. Where the selected pergolas differ, the edit stays empty and
// the swatch shows no colour, and confirming leaves those fields as each
// pergola has them.
#include "document/ui/element_field_bindings.h"
#include "elements/built/pergola.h"

class QLineEdit;
class tBarva;

class TPergolaForm : public tFormularVazanychPoli<tPergola> {
    Q_OBJECT
public:
    explicit TPergolaForm(QWidget* parent = nullptr);

    QLineEdit* eVyska = nullptr;
    tBarva* eBarvaKonstrukce = nullptr;
    tBarva* eBarvaStrechy = nullptr;
    QLineEdit* eBase = nullptr;
};

void InstalujDialogPergoly();
