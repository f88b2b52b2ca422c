#include "layout/ui/layout_dialog_services.h"

#include "layout/ui/layout_manager_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/ui/progress_message_form.h"
#include "document/project.h"
#include "layout/print_layout_sheet.h"
#include "layout/ui/layout_fit_dialog.h"
#include "layout/ui/layout_print_dialog.h"
#include "layout/ui/layout_properties_dialog.h"
#include "platform/shell_open.h"
#include "platform/user_interaction.h"

bool tDialogyRozvrzeniUi::VlastnostiRozvrzeni(tRozvrzeniTisku& aRozvrzeni, tProjekt& aProjekt, bool aNovy) const {
    TRozvrzeniTiskuForm f(fRodic);
    f.Nastav2(&aRozvrzeni, &aProjekt, aNovy);
    return f.exec() == QDialog::Accepted;
}

bool tDialogyRozvrzeniUi::PrizpusobeniRozvrzeni(tRozvrzeniTisku& aRozvrzeni) const {
    TRozvrzeniPrizpusobitForm f(fRodic);
    f.Nastav(&aRozvrzeni);
    return f.exec() == QDialog::Accepted;
}

void tDialogyRozvrzeniUi::TiskRozvrzeni(tRozvrzeniTisku& aRozvrzeni, tProjekt& aProjekt, bool aNahled) const {
    if (aRozvrzeni.Prvky.Count() == 0) {
        ShowWarning(QString::fromUtf8("Rozvržení tisku je prázdné."));
        return;
    }
    TTiskPudorysuForm f(fRodic);
    f.Nastav(&aRozvrzeni, &aProjekt, aNahled);
    f.exec();
}

tDialogyExportuObrazku& tDialogyRozvrzeniUi::OdpovediObrazku() {
    static tDialogyExportuObrazku d;
    return d;
}

bool tDialogyRozvrzeniUi::ObrazekRozvrzeni(tRozvrzeniTisku& aRozvrzeni, tProjekt& aProjekt, QString& aSoubor,
                                           tExportovanyObrazekInfo& aInfo) const {
    tZadaniExportuObrazku z;
    const QString slozka = aProjekt.NazevSouboru.isEmpty()
                               ? QString()
                               : QFileInfo(aProjekt.NazevSouboru).absolutePath() + QLatin1Char('/');
    z.Soubor = slozka + aRozvrzeni.Nazev;
    z.Popis = QString::fromUtf8("- rozvržení tisku -");
    // the sheet at 200 dpi (its sides in 1/10000 mm)
    z.Sirka = int(std::lround(double(aRozvrzeni.Sirka) * 200 / 254000));
    z.Vyska = int(std::lround(double(aRozvrzeni.Vyska) * 200 / 254000));
    z.PtatPrepsani = true;
    z.Rozvrzeni = true;
    return ZeptejSeNaObrazek(fRodic, z, aInfo, aSoubor, OdpovediObrazku()) == tVysledekExportuObrazku::Ulozeno;
}

bool tDialogyRozvrzeniUi::MoznostiExportu(const std::vector<tRozvrzeniTisku*>& aSeznam, tProjekt& aProjekt,
                                          bool aViceRozvrzeniJednotlive, tMoznostiExportuPdf& aMoznosti) const {
    TExportPdfForm f(fRodic);
    f.Nastav(aSeznam, &aProjekt, aViceRozvrzeniJednotlive);
    if (f.exec() != QDialog::Accepted) return false;
    aMoznosti = f.Moznosti;
    return true;
}

bool tDialogyRozvrzeniUi::SouborPdf(const QString& aSlozka, const QString& aNazev, QString& aZvoleny) const {
    QFileDialog d(fRodic, QString::fromUtf8("Export do formátu PDF"), aSlozka);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setOption(QFileDialog::DontConfirmOverwrite);  // the export asks itself
    d.setNameFilter(QString::fromUtf8("Soubory Adobe PDF (*.PDF *.pdf)"));
    d.setDefaultSuffix(QStringLiteral("pdf"));
    d.selectFile(aNazev);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
    aZvoleny = d.selectedFiles().front();
    return true;
}

tRozvrzeniTisku* tDialogyRozvrzeniUi::SpravceRozvrzeni(tProjekt& aProjekt) const {
    return OtevriSpravceRozvrzeni(fRodic, aProjekt);
}

void tDialogyRozvrzeniUi::OtevriSoubor(const QString& aSoubor) const { ShellOpen(aSoubor); }

std::unique_ptr<iPrubehPrace> tDialogyRozvrzeniUi::PrubehExportu(const QString& aText) const {
    return THlaseniOPrubehuForm::ZobrazSPrerusenim(aText);
}

std::unique_ptr<iPrubehPrace> tDialogyRozvrzeniUi::PrubehObrazku(const QString& aText) const {
    return std::make_unique<tPrubehSOknemPozdeji>(aText);
}
