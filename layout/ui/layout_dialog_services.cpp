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

#include "document/project.h"
#include "layout/print_layout_sheet.h"
#include "layout/ui/layout_fit_dialog.h"
#include "layout/ui/layout_print_dialog.h"
#include "layout/ui/layout_properties_dialog.h"
#include "platform/shell_open.h"
#include "platform/user_interaction.h"

TExportPdfForm::TExportPdfForm(QWidget* aRodic) : QDialog(aRodic) {
    setWindowTitle(QString::fromUtf8("Export do formátu .PDF"));
    auto* hlavni = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    const char* okraje[4] = {"Okraj v&levo [mm]:", "Okraj na&hoře [mm]:", "Okraj v&pravo [mm]:", "Okraj &dole [mm]:"};
    for (int i = 0; i < 4; ++i) {
        eOkraj[i] = new QLineEdit;
        f->addRow(QString::fromUtf8(okraje[i]), eOkraj[i]);
    }
    ePouzitRozliseni = new QComboBox;
    ePouzitRozliseni->setEditable(true);
    for (const char* r : {"150", "300", "600", "1200"}) ePouzitRozliseni->addItem(QString::fromLatin1(r));
    f->addRow(QString::fromUtf8("&Rozlišení [dpi]:"), ePouzitRozliseni);
    eTitul = new QLineEdit;
    eAutor = new QLineEdit;
    ePredmet = new QLineEdit;
    eKlicovaSlova = new QLineEdit;
    f->addRow(QString::fromUtf8("&Titul:"), eTitul);
    f->addRow(QString::fromUtf8("&Autor:"), eAutor);
    f->addRow(QString::fromUtf8("Pře&dmět:"), ePredmet);
    f->addRow(QString::fromUtf8("&Klíčová slova:"), eKlicovaSlova);
    hlavni->addLayout(f);
    ePdfA = new QCheckBox(QString::fromUtf8("Formát PDF/A-1"));
    ePoExportuOtevrit = new QCheckBox(QString::fromUtf8("Po exportu &otevřít"));
    hlavni->addWidget(ePdfA);
    hlavni->addWidget(ePoExportuOtevrit);
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    tlacitka->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(tlacitka, &QDialogButtonBox::accepted, this, [this] { OKClick(); });
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    hlavni->addWidget(tlacitka);
}

void TExportPdfForm::Nastav(const tMoznostiExportuPdf& m) {
    Moznosti = m;
    const tMm4 o[4] = {m.vyb_OkrajLevyMm, m.vyb_OkrajHorniMm, m.vyb_OkrajPravyMm, m.vyb_OkrajDolniMm};
    for (int i = 0; i < 4; ++i) eOkraj[i]->setText(QLocale().toString(Mm4NaMm(o[i]), 'g', 10));
    ePouzitRozliseni->setCurrentText(QString::number(m.vyb_PouzitRozliseni));
    eTitul->setText(m.vyb_Titul);
    eAutor->setText(m.vyb_Autor);
    ePredmet->setText(m.vyb_Predmet);
    eKlicovaSlova->setText(m.vyb_KlicovaSlova);
    ePdfA->setChecked(m.vyb_PdfA);
    ePoExportuOtevrit->setChecked(m.vyb_PoExportuOtevrit);
}

void TExportPdfForm::OKClick() {
    tMoznostiExportuPdf m = Moznosti;
    tMm4* o[4] = {&m.vyb_OkrajLevyMm, &m.vyb_OkrajHorniMm, &m.vyb_OkrajPravyMm, &m.vyb_OkrajDolniMm};
    for (int i = 0; i < 4; ++i) {
        bool ok = eOkraj[i]->text().trimmed().isEmpty();
        const double v = ok ? 0 : QLocale().toDouble(eOkraj[i]->text().trimmed(), &ok);
        if (!ok || v < 0) {
            ShowWarning(QString::fromUtf8("Hodnota (desetinné číslo) je chybně zadána."));
            eOkraj[i]->setFocus();
            return;
        }
        *o[i] = MmNaMm4(v);
    }
    bool ok = false;
    m.vyb_PouzitRozliseni = ePouzitRozliseni->currentText().trimmed().toInt(&ok);
    QString chyba;
    if (!ok || !OverRozliseniPdf(m.vyb_PouzitRozliseni, chyba)) {
        ShowWarning(ok ? chyba : QString::fromUtf8("Hodnota (celé číslo) je chybně zadána."));
        ePouzitRozliseni->setFocus();
        return;
    }
    m.vyb_Titul = eTitul->text();
    m.vyb_Autor = eAutor->text();
    m.vyb_Predmet = ePredmet->text();
    m.vyb_KlicovaSlova = eKlicovaSlova->text();
    m.vyb_PdfA = ePdfA->isChecked();
    m.vyb_PoExportuOtevrit = ePoExportuOtevrit->isChecked();
    Moznosti = m;
    accept();
}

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

bool tDialogyRozvrzeniUi::MoznostiExportu(const std::vector<tRozvrzeniTisku*>&, tProjekt&, bool,
                                          tMoznostiExportuPdf& aMoznosti) const {
    TExportPdfForm f(fRodic);
    f.Nastav(aMoznosti);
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
