#pragma once
// "Poznávání rostlin": learning and testing the recognition of plants from
// their photos. The settings page chooses the plants and photos; learning
// shows each chosen plant with its names, a test shows its photos with a
// number of names to choose from under a time limit, and evaluates.
#include <QDateTime>
#include <QDialog>
#include <QStringList>
#include <vector>

#include "plantdb/recognition_test.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QSlider;
class QSplitter;
class QTabWidget;
class QTimer;
class QVBoxLayout;
class TfrFotografieRostlinyFrame;
class tDreviny;
class tVelkeFoto;

/// TZkouseniForm.
class TZkouseniForm : public QDialog {
    Q_OBJECT
public:
    /// aHlavni: the main window the run is placed over.
    TZkouseniForm(const tDreviny* aBanka, QWidget* aHlavni);
    ~TZkouseniForm() override;

    /// Ticks "zkoušení" (true) or "výuka".
    void Nastav(bool aZkouseni);

    /// The settings as the page holds them.
    tNastaveniZkouseni Nastaveni() const;
    /// The chance the run draws from (the program's generator unless set).
    tNahoda Nahoda = NahodneCislo;

    void aStartExecute();
    /// +1 the next item, -1 the previous one.
    void PrejdiNa(int aKrok);
    void aKonecZkouseniExecute();
    /// Evaluates the test (phase 3) and shows the result.
    void Vyhodnot();
    /// The answer of the current item: row r's plant.
    void Odpovez(int aRadek);
    /// Shows the thumbnail's photo large; none empties the view.
    void ZobrazVelkeFoto(const QLabel* aObrazek);
    void UmistiOkno();

    std::vector<int> VybraneRostliny;
    std::vector<std::vector<const tFotka*>> Fotky;
    std::vector<std::vector<int>> Varianty;
    std::vector<int> OdpovediVybrane;
    tTypyFotekSet PovoleneTypyFotek;
    int Faze = 0;
    int AktPolozka = 0;
    int PosledniVyhodnoceny = -1;
    bool AktJizOdpovezena = false;
    bool Programove = false;
    QStringList VybraneTaxony;
    QDateTime KonecZkouseni;
    const tFotka* MinulaFotka = nullptr;

    QTabWidget* Stranky = nullptr;
    QWidget* pgNastaveni = nullptr;
    QWidget* pgVyuka = nullptr;
    QRadioButton* eRezimVyuka = nullptr;
    QRadioButton* eRezimZkouseni = nullptr;
    QCheckBox* eFotoQuv = nullptr;
    QCheckBox* eFotoJehlicnany = nullptr;
    QCheckBox* eTyp[9] = {};
    QRadioButton* eZobrazitVsechny = nullptr;
    QRadioButton* eZobrazitOmezene = nullptr;
    QSpinBox* eMaxFotografii = nullptr;
    QCheckBox* eOptimalizace = nullptr;
    QCheckBox* eListnate = nullptr;
    QCheckBox* eJehlicnate = nullptr;
    QCheckBox* eTrvalky[5] = {};
    QCheckBox* eOstatniRostliny = nullptr;
    QCheckBox* eJenZadaneTaxony = nullptr;
    QGroupBox* gZkouseni = nullptr;
    QSpinBox* ePocet = nullptr;
    QSpinBox* eCas = nullptr;
    QSpinBox* ePocetVariant = nullptr;
    QSlider* eObtiznost = nullptr;
    QLabel* eObtiznostCislo = nullptr;
    QCheckBox* eZobrazitINarodniNazvy = nullptr;
    QCheckBox* eVyhodnotitOkamzite = nullptr;

    tVelkeFoto* imgVelkeFoto = nullptr;
    TfrFotografieRostlinyFrame* frFotky = nullptr;
    QSplitter* Splitter = nullptr;
    QLabel* ePozice = nullptr;
    QLabel* eZbyvajiciCas = nullptr;
    QWidget* pUceni = nullptr;
    QLabel* eVedecky = nullptr;
    QLabel* eNarodni = nullptr;
    QLabel* eLupa = nullptr;
    QWidget* pZkouseni = nullptr;
    QWidget* pHodnoceniMinuleho = nullptr;
    QLabel* eMinuleZadani = nullptr;
    QLabel* eMinuleOdpoved = nullptr;
    QLabel* imgHodnoceni = nullptr;
    QWidget* pProhlizeniVysledku = nullptr;
    QLabel* eProhlizeniZadani = nullptr;
    QLabel* eProhlizeniOdpoved = nullptr;
    QLabel* imgHodnoceniProhlizeni = nullptr;
    QLabel* pHodnoceniProcenta = nullptr;
    QLabel* eObtiznostVysl = nullptr;
    QLabel* ePocetVysl = nullptr;
    QLabel* eCasVysl = nullptr;
    std::vector<QRadioButton*> fOdpovediRadio;
    std::vector<QLabel*> fOdpovediLabel;

    QAction* aStart = nullptr;
    QAction* aStorno = nullptr;
    QAction* aZadatTaxony = nullptr;
    QAction* aDalsiRostlina = nullptr;
    QAction* aPredchoziRostlina = nullptr;
    QAction* aKonecZkouseni = nullptr;
    QAction* aZvetsit = nullptr;
    QAction* aZmensit = nullptr;
    QAction* aLupaAkorat = nullptr;
    QAction* aLupa100 = nullptr;
    QAction* aPosunVlevo = nullptr;
    QAction* aPosunVpravo = nullptr;
    QAction* aPosunNahoru = nullptr;
    QAction* aPosunDolu = nullptr;
    QAction* aDalsiFotka = nullptr;
    QAction* aPredchoziFotka = nullptr;
    QTimer* tmNactiPolozku = nullptr;
    QTimer* tmOdpocetCasu = nullptr;

    void NastavStav();

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* VytvorNastaveni();
    QWidget* VytvorVyuku();
    void ZrusOdpovedi();
    void PridejOdpoved();
    void ZobrazPolozku();
    void OdpocetCasu();
    /// The window may close now (the closing rules of a test and its results).
    bool MuzeZavrit();
    QString NazvyRostliny(int aRostlina, const QString& aFormat) const;
    void ZobrazHodnoceni(QLabel* aOdpoved, QLabel* aZnacka, bool aSpravne) const;

    const tDreviny* fBanka;
    QWidget* fHlavni;
    QVBoxLayout* fOdpovediLayout = nullptr;
    QWidget* fLupaPanel = nullptr;
};

/// Opens the recognition test over the program's databank, in test mode or
/// in learning mode, modally; without a databank the notice that it is not
/// available.
void OtevriPoznavaniRostlin(QWidget* aHlavni, bool aZkouseni);
