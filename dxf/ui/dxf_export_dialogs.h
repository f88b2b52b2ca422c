#pragma once
// The option dialogs in front of the DXF exports ("Export do formátu .DXF
// (Drawing Exchange Format)" and "Export terénních modelací"), the DXF save
// dialog with its three versions, and the export's progress window: the
// program's answers to the exports' questions.
#include <QWidget>

#include "core/ui/base_dialogs.h"
#include "dxf/dxf_export.h"
#include "core/jtsk_conversion.h"

class QCheckBox;
class QLabel;
class QRadioButton;

class TExportDxfForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TExportDxfForm(QWidget* parent = nullptr);
    void Nastav(tProjekt* aProjekt, bool aPovolitRozvrzeni);
    /// The results, read when OK confirmed the dialog.
    tMoznostiExportuDxf Vysledek;

    QRadioButton *eSouradniceLokalni = nullptr, *eSouradniceJtsk = nullptr, *eRozvrzeniTisku = nullptr;
    QLabel *lSouradniceJtsk1 = nullptr, *lGpsPozice0 = nullptr, *lGpsPozice1 = nullptr, *lRozvrzeniTisku1 = nullptr;
    QRadioButton *ePrvkyVsechny = nullptr, *ePrvkyViditelne = nullptr, *ePrvkyPracovniVrstva = nullptr;
    QCheckBox *eExportovatVlozeneDxf = nullptr, *eExportovatPrvkyTerenu = nullptr, *eSrafovani = nullptr,
              *eCislovaniRostlin = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ObnovStav();
    void Potvrd();
    tProjekt* fProjekt = nullptr;
    bool fPovolitRozvrzeni = false;
    bool fJtskExistuje = false;
    JtskPoint fJtskStred;
};

class TExportTerenuForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TExportTerenuForm(QWidget* parent = nullptr);
    void Nastav(tProjekt* aProjekt, tTeren* aTeren);
    tExportTerenu_Nastaveni Vysledek;

    QRadioButton *eSouradniceLokalni = nullptr, *eSouradniceJtsk = nullptr;
    QLabel *lSouradniceJtsk1 = nullptr, *lGpsPozice0 = nullptr, *lGpsPozice1 = nullptr;
    QCheckBox *ePouzitNadmorskeVysky = nullptr, *eExportovatBody = nullptr, *eExportovatUsecky = nullptr,
              *eExportovatVrstevnice = nullptr, *eExportovatTrojuhelniky = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ObnovStav();
    void Potvrd();
    tProjekt* fProjekt = nullptr;
    tTeren* fTeren = nullptr;
    bool fJtskExistuje = false;
    JtskPoint fJtskStred;
};

/// The main window's answers to the DXF exports.
class tDialogyExportuDxfUi : public iDialogyExportuDxf {
public:
    explicit tDialogyExportuDxfUi(QWidget* aRodic) : fRodic(aRodic) {}
    bool MoznostiExportu(tProjekt& aProjekt, bool aPovolitRozvrzeni, tMoznostiExportuDxf& aMoznosti) const override;
    bool MoznostiExportuTerenu(tProjekt& aProjekt, tTeren* aTeren, tExportTerenu_Nastaveni& aNastaveni) const override;
    bool SouborDxf(const QString& aSlozka, QString& aSoubor, tDxfVersion& aVerze) const override;
    std::unique_ptr<iPrubehPrace> PrubehExportu(const QString& aText) const override;

private:
    QWidget* fRodic;
};
