#pragma once
// "Přidání položky do databanky rostlin": before the record editor opens,
// asks whether the new record is a copy of the plant selected in the
// browser, a new woody plant or a new perennial.
#include <QDialog>
#include <QString>

class QAction;
class QPushButton;

/// TDrevinyVyberTypuPolozkyForm.
class TDrevinyVyberTypuPolozkyForm : public QDialog {
    Q_OBJECT
public:
    explicit TDrevinyVyberTypuPolozkyForm(QWidget* parent = nullptr);

    /// The Latin name of the selected plant; empty when none is selected.
    void Nastav(const QString& aPuvodniPolozka) { PuvodniPolozka = aPuvodniPolozka; }

    QString PuvodniPolozka;
    /// 0 a copy of the selected plant, 1 a new woody plant, 2 a new perennial.
    int Vysledek = -1;

    QAction* aKopie = nullptr;
    QAction* aNovaDrevina = nullptr;
    QAction* aNovaTrvalka = nullptr;
    QAction* aStorno = nullptr;
    QPushButton* btnKopie = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};
