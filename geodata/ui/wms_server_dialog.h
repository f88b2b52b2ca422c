#pragma once
// "WMS server": the name, address and note of one of the user's own servers.
#include "core/ui/base_dialogs.h"

class QLineEdit;
class QPlainTextEdit;
class QAction;

class TWmsServerDetForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TWmsServerDetForm(QWidget* parent = nullptr);
    /// Fills the dialog for editing a server.
    void Nastav(const QString& aNazev, const QString& aAdresa, const QString& aPoznamka);

    QLineEdit* eNazev = nullptr;
    QLineEdit* eAdresa = nullptr;
    QPlainTextEdit* ePoznamka = nullptr;
    QAction* aOk = nullptr;

    QString fvyb_Nazev, fvyb_Adresa, fvyb_Poznamka;
    bool Programove = false;

private:
    void PoZmene();
    void Potvrd();
};
