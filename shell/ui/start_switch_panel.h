#pragma once
// The start switch panel: the choice between designing a planting, learning
// to recognise plants and being tested on them. It only returns the choice.
#include <QDialog>

class QPushButton;

class TPrepinaciPanelForm : public QDialog {
    Q_OBJECT
public:
    explicit TPrepinaciPanelForm(QWidget* parent = nullptr);

    /// 1 design, 2 learn, 3 be tested; set when a button closed the panel with OK.
    int vyb_Vysledek = 0;
    QPushButton* btnProjektovat = nullptr;
    QPushButton* btnUcitSe = nullptr;
    QPushButton* btnZkouseni = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
