#pragma once
// "Úprava fraktální značky pro dřeviny": the nine parameters of a fractal
// plant symbol on sliders with a live preview, a random proposal and
// another random variant of the same parameters. The editor works on a copy
// and writes the symbol only on OK; it asks before throwing changes away.
#include <QDialog>
#include <array>
#include <memory>

#include "elements/plants/fractal_symbol.h"

class QAction;
class QCheckBox;
class QPainter;
class QPushButton;
class QSlider;
class tBarva;

/// TZnackaFraktForm.
class TZnackaFraktForm : public QDialog {
    Q_OBJECT
public:
    explicit TZnackaFraktForm(QWidget* parent = nullptr);
    ~TZnackaFraktForm() override;

    void Nastav(tFraktalniZnacka* aZn);
    void aNavrhnoutExecute();
    void aJinaExecute();
    void aOKExecute();
    /// Sliders and the check box into the working copy.
    void PrevezmiOvladace();
    /// The working copy with the controls in it writes other bytes than the symbol.
    bool Zmeneno();
    void Kresli(QPainter& p);
    void reject() override;

    std::unique_ptr<tFraktalniZnacka> ZnackaPracovni;
    tFraktalniZnacka* ZnackaVysledek = nullptr;
    double AktKoef = 1;
    uint32_t AktRand = 0;
    bool Programove = false;
    bool SmiZavrit = false;

    QSlider *ePlochost = nullptr, *eZtenceni = nullptr, *eTloustka = nullptr, *eVetve = nullptr,
            *eUrovne = nullptr, *eVidlice = nullptr, *eVidlice2 = nullptr, *eRozvetveni = nullptr,
            *eNahoda = nullptr;
    QCheckBox* eOtaceni = nullptr;
    tBarva* eBarvaZnacky = nullptr;
    tBarva* eBarvaPozadi = nullptr;
    QWidget* Nahled = nullptr;
    QAction *aNavrhnout = nullptr, *aJina = nullptr, *aOK = nullptr, *aStorno = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnStorno = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void NastavOvladace();
    void ZmenaPosuvniku(QSlider* s);
    std::array<QSlider*, 9> Posuvniky() const;
};
