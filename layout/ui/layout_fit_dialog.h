#pragma once
// "Rozvržení tisku - přizpůsobení rozměrů": fits a print layout's sheet to
// the elements placed on it, with a margin, horizontally and/or vertically.
#include "core/ui/base_dialogs.h"

class QCheckBox;
class QLineEdit;
class tRozvrzeniTisku;

class TRozvrzeniPrizpusobitForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TRozvrzeniPrizpusobitForm(QWidget* parent = nullptr);
    void Nastav(tRozvrzeniTisku* aRozvrzeniTisku);
    /// A bad margin keeps the dialog open; an empty layout is reported by
    /// the fitting and closes the dialog with Cancel.
    void aOkExecute();

    QLineEdit* eOkraj = nullptr;
    QCheckBox *ePrizpusobitVodorovne = nullptr, *ePrizpusobitSvisle = nullptr;

private:
    void ObnovOk();
    tRozvrzeniTisku* RozvrzeniTisku = nullptr;
};
