#pragma once
// "Nastavení stínů": the date, clock time, time system, summer time and site
// of the project's shadows, shadows on or off and the shadow animation, with
// a day bar of night, twilight and day and the times of sunrise, sunset and
// the twilights.
#include <array>

#include "core/ui/base_dialogs.h"
#include "document/project_sun.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QSpinBox;
class tProjekt;

class TStinyForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TStinyForm(QWidget* aRodic = nullptr);

    /// Stops the project's animation and fills the dialog from the project.
    void Nastav(tProjekt* aProjekt);
    /// Reads the controls and computes the day's events and the sun.
    void Spocitej();
    /// The bar's time from a click at x (quarter hours with the right button).
    void NastavCasZBaru(int x, bool aPravym);
    void aOkExecute();
    void aSpustitAnimaciExecute();

    tProjekt* Projekt = nullptr;
    tStiny Pom;
    bool Spocitano = false;
    double vv = 0, oo = 0, nn = 0, aa = 0;
    bool vych = false, obc = false, nau = false, ast = false;
    double ver = 0, hor = 0, kor = 0;
    int GrafX1 = 0, GrafY1 = 0, GrafX2 = 0, GrafY2 = 0;
    bool ZavritPoDvojkliku = false;
    bool Programove = false;

    QSpinBox *xDen = nullptr, *xMesic = nullptr, *xHodiny = nullptr, *xMinuty = nullptr;
    QSpinBox *xDelkaSt = nullptr, *xDelkaMin = nullptr, *xSirkaSt = nullptr, *xSirkaMin = nullptr;
    QSpinBox *xKrok = nullptr, *xCekani = nullptr;
    QButtonGroup *eLetniCas = nullptr, *eCasovySystem = nullptr;
    QCheckBox* eAkt = nullptr;
    QLabel* lPoloha = nullptr;
    QWidget* Nahled = nullptr;
    /// rAstr, rNau, rObc, rVych, zZap, zObc, zNau, zAstr
    std::array<QLabel*, 8> Casy{};

    /// Paints the day bar.
    void NahledPaint(QWidget* aKam);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Zmena();
    void Zapis();
};
