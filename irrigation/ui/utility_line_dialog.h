#pragma once
// The property dialog of utility lines: the kind of network, above or under
// ground, the protective zone (the kind's standard width or an entered one)
// and the scale of the line pattern, for one line or several at once.
#include "document/ui/element_field_bindings.h"
#include "irrigation/utility_line.h"

class TIngSiteForm : public tFormularVazanychPoli<tIngSite> {
    Q_OBJECT
public:
    explicit TIngSiteForm(QWidget* parent = nullptr);

    tSkupinaVoleb* eTyp = nullptr;
    tSkupinaVoleb* eVedeni = nullptr;
    QRadioButton* eStd1 = nullptr;  ///< "standardní"
    QRadioButton* eStd0 = nullptr;  ///< "zadané:"
    QLineEdit* eOchrPasmo = nullptr;
    QComboBox* eMeritkoCar = nullptr;
};

/// Registers the dialog for the utility line's code.
void InstalujDialogSiti();
