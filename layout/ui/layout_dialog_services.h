#pragma once
// The layouts' dialogs as the program shows them: the properties and print
// dialogs, the PDF export dialog and its file dialog, the picture export.
#include <QDialog>

#include "canvas/ui/picture_export.h"
#include "layout/layout_commands.h"
#include "layout/pdf_export.h"
#include "layout/ui/pdf_export_form.h"

class QWidget;

class tDialogyRozvrzeniUi final : public iDialogyRozvrzeni, public iDialogyExportuPdf {
public:
    explicit tDialogyRozvrzeniUi(QWidget* aRodic) : fRodic(aRodic) {}
    bool VlastnostiRozvrzeni(tRozvrzeniTisku& aRozvrzeni, tProjekt& aProjekt, bool aNovy) const override;
    void TiskRozvrzeni(tRozvrzeniTisku& aRozvrzeni, tProjekt& aProjekt, bool aNahled) const override;
    bool PrizpusobeniRozvrzeni(tRozvrzeniTisku& aRozvrzeni) const override;
    tRozvrzeniTisku* SpravceRozvrzeni(tProjekt& aProjekt) const override;
    bool ObrazekRozvrzeni(tRozvrzeniTisku& aRozvrzeni, tProjekt& aProjekt, QString& aSoubor,
                          tExportovanyObrazekInfo& aInfo) const override;
    /// What the tests answer in place of the picture export's save and size dialogs.
    static tDialogyExportuObrazku& OdpovediObrazku();
    std::unique_ptr<iPrubehPrace> PrubehObrazku(const QString& aText) const override;
    bool MoznostiExportu(const std::vector<tRozvrzeniTisku*>& aSeznam, tProjekt& aProjekt,
                         bool aViceRozvrzeniJednotlive, tMoznostiExportuPdf& aMoznosti) const override;
    bool SouborPdf(const QString& aSlozka, const QString& aNazev, QString& aZvoleny) const override;
    void OtevriSoubor(const QString& aSoubor) const override;
    std::unique_ptr<iPrubehPrace> PrubehExportu(const QString& aText) const override;

private:
    QWidget* fRodic;
};
