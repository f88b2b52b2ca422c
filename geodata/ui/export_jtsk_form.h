#pragma once
// "Export bodů terénu": the points of a terrain written as an S-JTSK point
// list for surveyors, one page at a time.
#include <cstdint>
#include <vector>

#include "core/ui/base_dialogs.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;
class TfrKrokyFrame;
class iOknoProjektu;
class tProjekt;
class tTeren;
struct tVolbyExportuBodu;

class TExportJtskForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TExportJtskForm(QWidget* parent = nullptr);
    ~TExportJtskForm() override;
    void Nastav(iOknoProjektu* aOkno, tProjekt* aProjekt, tTeren* aTeren);
    /// The page shown, 1 to 4.
    int Stranka() const;

    QStackedWidget* Pages = nullptr;
    std::vector<TfrKrokyFrame*> Kroky;
    QLineEdit* eSoubor = nullptr;
    QPushButton* aVybratSoubor = nullptr;
    QLineEdit *eJtskCislo = nullptr, *eJtskSloupecY = nullptr, *eJtskSloupecX = nullptr, *eJtskVyska = nullptr;
    QComboBox* eOddelovacPoli = nullptr;
    QComboBox* eOddelovacDesetin = nullptr;
    QCheckBox *ePridatPoznamku = nullptr, *ePouzitCislaBodu = nullptr;
    QRadioButton *ePosunAutomaticky = nullptr, *ePosunRucne = nullptr;
    QLineEdit *ePocatekVodorovne = nullptr, *ePocatekSvisle = nullptr, *ePocatekVyska = nullptr;
    QCheckBox *ePreklopitVodorovne = nullptr, *ePreklopitSvisle = nullptr;
    QPushButton *aPocatekPodleProjektu = nullptr, *aPocatekNula = nullptr;
    QPushButton* aStorno = nullptr;

private:
    QVBoxLayout* NovaStranka(const QString& aNazev, const QString& aText, bool aPosledni);
    void UkazStranku(int aCislo);
    void Dalsi(int aCislo);
    void VybratSoubor();
    void PocatekPodleProjektu();
    void ObnovPovoleni();
    void Zapis();
    bool JePozice() const;

    iOknoProjektu* Okno = nullptr;
    tProjekt* Projekt = nullptr;
    tTeren* Teren = nullptr;
    QString Soubor;
    int32_t PoradiJtskCislo = 1, PoradiJtskSloupecX = 3, PoradiJtskSloupecY = 2, PoradiJtskVyska = 4;
    double PocatekVodorovne = 0, PocatekSvisle = 0, PocatekVyska = 0;
    int SigVodorovne = 1, SigSvisle = 1;
};
