#pragma once
// "Hromadná změna umístění složek s fotografiemi": the old beginning of the
// atlas's folder paths and the new one that replaces it.
#include "core/ui/base_dialogs.h"

class QLineEdit;

/// TAdresareFotekZamenaForm.
class TAdresareFotekZamenaForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TAdresareFotekZamenaForm(QWidget* parent = nullptr);

    QLineEdit* Puvodni = nullptr;
    QLineEdit* Novy = nullptr;
};
