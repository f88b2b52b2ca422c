#pragma once
// The plant symbol frame of the plant dialogs: the user plan symbol a plant
// is drawn with, chosen from the symbol library, or the standard symbol.
// A preview shows the chosen symbol; a click on it chooses another.
#include <QWidget>
#include <cstdint>

class QAction;
class tRostlinaObj;

/// TZnackaRostlinyFrame.
class TZnackaRostlinyFrame : public QWidget {
    Q_OBJECT
public:
    explicit TZnackaRostlinyFrame(QWidget* parent = nullptr);

    /// The chosen user symbol; 0 the standard symbol, -1 none in common.
    int16_t AktZnacka = 0;
    void SetAktZnacka(int16_t aZnacka);

    /// The common symbol of the first and the combined plant data, else -1.
    void NastavZRostliny(const tRostlinaObj& aPrvni, const tRostlinaObj& aKombinovana);
    /// Writes the symbol into a plant's data when one is chosen (0 and up).
    void ZapisDoRostliny(tRostlinaObj& aRostlina) const;

    QWidget* pxZnacka = nullptr;
    QAction* aVybrat = nullptr;
    QAction* aStandardni = nullptr;

    /// Paints the preview of AktZnacka into the paint box.
    void KresliNahled(QPainter& aPainter, const QRect& aRect, qreal aDpr);

private:
    void aVybratExecute();
};
