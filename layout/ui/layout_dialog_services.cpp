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

bool tDialogyRozvrzeniUi::ObrazekRozvrzeni(tRozvrzeniTisku& aRozvrzeni, tProjekt& aProjekt, QString& aSoubor,
                                           int& aSirkaPx, int& aVyskaPx, bool& aBilePozadi) const {
    QString dpi = QStringLiteral("150");
    if (!InputQuery(QString::fromUtf8("Exportovat obrázek"), QString::fromUtf8("Rozlišení obrázku [dpi]:"), dpi))
        return false;
    bool ok = false;
    const int r = dpi.trimmed().toInt(&ok);
    if (!ok || r <= 0) {
        ShowWarning(QString::fromUtf8("Hodnota (celé číslo) je chybně zadána."));
        return false;
    }
    QFileDialog d(fRodic, QString::fromUtf8("Exportovat obrázek"), QFileInfo(aProjekt.NazevSouboru).absolutePath());
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(QString::fromUtf8("Obrázky PNG (*.png);;Obrázky JPEG (*.jpg)"));
    d.setDefaultSuffix(QStringLiteral("png"));
    d.selectFile(aRozvrzeni.Nazev + QStringLiteral(".png"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
    aSoubor = d.selectedFiles().front();
    aSirkaPx = int(std::lround(aRozvrzeni.SirkaMm() / 25.4 * r));
    aVyskaPx = int(std::lround(aRozvrzeni.VyskaMm() / 25.4 * r));
    aBilePozadi = !aSoubor.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    return true;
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
