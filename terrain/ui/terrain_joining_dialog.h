#pragma once
// The automatic joining of all terrain points in a terrain window: its
// dialog (method, smallest angle, kind of the new edges) and the command
// that runs the triangulation as one undo step.
#include "core/ui/base_dialogs.h"

class QLabel;
class QRadioButton;
class QSpinBox;
class iOknoProjektu;
class tProjekt;

class TPropojeniTerenuForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TPropojeniTerenuForm(QWidget* parent = nullptr);
    /// Shows the numbers and the project's remembered choices.
    void Nastav(tProjekt& aProjekt, int aPocetUsecek, int aPocetBodu);
    QLabel *ePocetUsecek, *ePocetBodu;
    QRadioButton *eMetodaBody, *eMetodaVrstevnice, *eHrany, *eObly;
    QSpinBox* eStupne;
    bool Vrstevnice = false;
    bool Vyhladit = false;
    double MinUhel = 5;

private:
    void Potvrd();
    tProjekt* Projekt = nullptr;
};

/// The command: checks, the dialog, then the joining recorded as one undo step.
void PropojVsechnyBodyVOkne(tProjekt& aProjekt, iOknoProjektu* aOkno, QWidget* aRodic);
