#pragma once
// The layouts' dialogs as the program shows them: the properties and print
// dialogs, the PDF export dialog and its file dialog, the picture export.
#include <QDialog>

#include "layout/layout_commands.h"
#include "layout/pdf_export.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

/// "Export do formátu .PDF": margins, resolution and document information.
class TExportPdfForm : public QDialog {
    Q_OBJECT
public:
    explicit TExportPdfForm(QWidget* aRodic = nullptr);
    void Nastav(const tMoznostiExportuPdf& m);
    /// Reads every field; a bad number shows its message and keeps the dialog open.
    void OKClick();
    tMoznostiExportuPdf Moznosti;

    QLineEdit* eOkraj[4] = {};  ///< left, top, right, bottom [mm]
    QComboBox* ePouzitRozliseni = nullptr;
    QLineEdit* eTitul = nullptr;
    QLineEdit* eAutor = nullptr;
    QLineEdit* ePredmet = nullptr;
    QLineEdit* eKlicovaSlova = nullptr;
    QCheckBox* ePdfA = nullptr;
    QCheckBox* ePoExportuOtevrit = nullptr;
};

class tDialogyRozvrzeniUi final : public iDialogyRozvrzeni, public iDialogyExportuPdf {
public:
    explicit tDialogyRozvrzeniUi(QWidget* aRodic) : fRodic(aRodic) {}
    bool VlastnostiRozvrzeni(tRozvrzeniTisku& aRozvrzeni, tProjekt& aProjekt, bool aNovy) const override;
    void TiskRozvrzeni(tRozvrzeniTisku& aRozvrzeni, tProjekt& aProjekt, bool aNahled) const override;
    bool PrizpusobeniRozvrzeni(tRozvrzeniTisku& aRozvrzeni) const override;
    tRozvrzeniTisku* SpravceRozvrzeni(tProjekt& aProjekt) const override;
    bool ObrazekRozvrzeni(tRozvrzeniTisku& aRozvrzeni, tProjekt& aProjekt, QString& aSoubor, int& aSirkaPx,
                          int& aVyskaPx, bool& aBilePozadi) const override;
    bool MoznostiExportu(const std::vector<tRozvrzeniTisku*>& aSeznam, tProjekt& aProjekt,
                         bool aViceRozvrzeniJednotlive, tMoznostiExportuPdf& aMoznosti) const override;
    bool SouborPdf(const QString& aSlozka, const QString& aNazev, QString& aZvoleny) const override;
    void OtevriSoubor(const QString& aSoubor) const override;

private:
    QWidget* fRodic;
};
