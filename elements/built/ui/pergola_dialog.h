#pragma once
// The property dialog of pergolas: height, base height and the frame and
// roof colours. Where the selected pergolas differ, the edit stays empty and
// the swatch shows no colour, and confirming leaves those fields as each
// pergola has them.
#include <vector>

#include "document/ui/element_dialog_base.h"

class QLineEdit;
class tBarva;

class TPergolaForm : public TVecForm {
    Q_OBJECT
public:
    explicit TPergolaForm(QWidget* parent = nullptr);

    void Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) override;

    QLineEdit* eVyska = nullptr;
    tBarva* eBarvaKonstrukce = nullptr;
    tBarva* eBarvaStrechy = nullptr;
    QLineEdit* eBase = nullptr;

protected:
    void PrectiOvladace() override;
    void ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) override;

private:
    double fVyska = 0, fBase = 0;
};

void RegisterPergolaDialog();
