#pragma once
// "Pravidelný tvar prvku": the pages of the regular shapes (polygon,
// rectangle, circle, ellipse, spiral), the element's new angle and the kind
// of the vertices. OK computes the outlines; values that give no shape keep
// the dialog open with the refusal. The values are remembered for the next
// opening within the program run.
#include <QDialog>

#include "document/project_command_services.h"

class QAction;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

class TMnohoUhelnikForm : public QDialog {
    Q_OBJECT
public:
    explicit TMnohoUhelnikForm(QWidget* parent = nullptr);
    ~TMnohoUhelnikForm() override;

    void FormShow();
    void eSpiralaDruhChange();
    void PagesChange();
    void aZlatyRezExecute();
    /// Computes the shapes; a refusal raises its message and keeps the dialog.
    void aOKExecute();
    /// Forgets the remembered values (the start of a program run).
    static void Zapomen();

    int32_t UzavrenyPocetVrcholu = 0;
    int32_t OtevrenyPocetVrcholu = 0;
    /// The outlines and the angle (degrees, -1 keeps the element's).
    tPravidelnyTvarHodnoty Vysledek;
    double Otoceni = -1;

    QTabWidget* Pages = nullptr;
    QLineEdit *eMnPocetVrcholu = nullptr, *eMnPolomer = nullptr;
    QComboBox* eMnKruznice = nullptr;
    QLineEdit *eObSirka = nullptr, *eObDelka = nullptr;
    QLineEdit *eKrPocetVrcholu = nullptr, *eKrPolomer = nullptr;
    QLineEdit *eElPocetVrcholu = nullptr, *eElPolomer1 = nullptr, *eElPolomer2 = nullptr;
    QComboBox* eSpiralaDruh = nullptr;
    QLineEdit *eSpiralaPocetVrcholu = nullptr, *eSpiralaPolomer = nullptr, *eSpiralaPrirustekPolomeru = nullptr;
    QLineEdit *eSpiralaVzdalenostOdPolu = nullptr, *eSpiralaKoeficientStoupani = nullptr;
    QLineEdit* eOtoceni = nullptr;
    QRadioButton* eTypRovne = nullptr;
    QRadioButton* eTypOblouky = nullptr;
    QAction *aOK = nullptr, *aStorno = nullptr, *aZlatyRez = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Zapamatuj();
    void Obnov();
};
