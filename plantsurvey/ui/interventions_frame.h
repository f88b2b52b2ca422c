#pragma once
// "Navrhované zásahy a ošetření:": the care interventions proposed for a
// tree, as a grid of code, urgency, name and note, added, edited and removed
// through the intervention dialog. The frame edits a working copy; the host
// loads it with Nastav and takes it back with DejData, so cancelling the host
// leaves the plant as it was.
#include <QFrame>
#include <memory>

#include "plantdb/care_interventions.h"

class QAction;
class QPushButton;
class QTableWidget;
class TInventarizaceZasahDetForm;

class TfrZasahyFrame : public QFrame {
    Q_OBJECT
public:
    explicit TfrZasahyFrame(QWidget* parent = nullptr);
    ~TfrZasahyFrame() override;

    void Nastav(const tRostlinaInventarizaceZasahy* aZdroj);
    void DejData(tRostlinaInventarizaceZasahy* aCil) const;
    const tRostlinaInventarizaceZasahy& Pracovni() const { return ZasahyPracovni; }
    /// The intervention dialog, made on first use (tests answer it).
    TInventarizaceZasahDetForm* Dialog();

    QTableWidget* grZasahy = nullptr;
    QAction *aPridat = nullptr, *aUpravit = nullptr, *aOdstranit = nullptr;
    QPushButton *bPridat = nullptr, *bUpravit = nullptr, *bOdstranit = nullptr;

private:
    void Zobraz();
    void AktualizujAkce();
    /// The intervention of the grid's current row, -1 for none.
    int VybranyIndex() const;
    void Vyber(int aIndex);
    void Pridej();
    void Uprav();
    void Odstran();

    tRostlinaInventarizaceZasahy ZasahyPracovni;
    std::unique_ptr<TInventarizaceZasahDetForm> fDialog;
};
