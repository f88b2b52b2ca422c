#pragma once
// "Vlastní fotografie" of the record editor: the list of the user's own
// photos of one plant (links to files, never copies), with adding, editing
// and removing; and "Vlastní fotografie rostliny", the dialog of one link.
// Changes go to the user's photo collection at once.
#include <QDialog>
#include <QWidget>

struct tFotka;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class ToVlastniFotkaForm : public QDialog {
    Q_OBJECT
public:
    explicit ToVlastniFotkaForm(QWidget* parent = nullptr);
    /// Shows the photo's file, description and kind and the plant's names.
    void Nastav2(const tFotka& aVlastniFotka, bool aNovy, const QString& aLat, const QString& aCes);
    void OkClick();
    void NajitSoubor();
    void ObnovNahled();

    QString Soubor, Popis;
    int Typ = 0;
    bool Novy = false;
    bool ProvedenoNacteni = false, NacteniOK = false;

    QLineEdit *eSoubor, *ePopis;
    QComboBox* eTyp;
    QLabel *eLat, *eCes, *imgNahled;
    QPushButton *btnOk, *btnStorno;

private:
    bool Programove = false;
};

class TfrVlastniFotkaFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrVlastniFotkaFrame(QWidget* parent = nullptr);
    void NASTAV(uint8_t aSkupina, int16_t aCislo, int16_t aZadal, const QString& aLat, const QString& aCes);
    void NaplnSeznam();
    void Pridat();
    void Upravit();
    void Odstranit();
    /// The photo of the current row, nil when none.
    const tFotka* AktFotka() const;

    QTableWidget* Grid;
    QPushButton *aPridat, *aUpravit, *aOdstranit;

private:
    void ObnovAkce();
    uint8_t Skupina = 0;
    int16_t Cislo = 0, Zadal = 0;
    QString Lat, Ces;
};
