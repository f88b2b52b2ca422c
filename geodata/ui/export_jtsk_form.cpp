/*
 * Leads the user through four pages and writes the terrain's points to a text file. Dalsi runs
 * when a page is left: it checks that page's controls, copies file name, columns, origin and signs
 * into fields, and shows the next page. On the last page Zapis gathers those fields, the
 * separators and the check boxes into one tVolbyExportuBodu and hands it to ZapisExportBodu.
 * Nastav has to run before the pages are used, because the origin is proposed from the project and
 * Zapis does nothing without a project and a terrain.
 */
#include "geodata/ui/export_jtsk_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "core/ui/number_edits.h"
#include "document/project.h"
#include "document/project_services.h"
#include "geodata/surveyed_points.h"
#include "geodata/ui/step_frame.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "terrain/terrain_model.h"

namespace {
// Writes a number with three decimals in the user's number format. The origin fields are filled
// with it and read back when page 3 is left, so 743012.34567 goes on as 743012.346.
QString Tri(double a) { return FormatFloatValue(QStringLiteral("%.3f"), a, UserNumberFormat()); }

/// The field separators in the order of their choices.
constexpr char16_t kOddelovacePoli[] = {u',', u';', u' ', u'\t'};

/// Whether numbers written with the decimal separator can be read back
/// between the field separators: one character, no digit, sign, exponent,
/// white space or the field separator itself.
bool OddelovacDesetinCitelny(const QString& aDesetiny, QChar aPole) {
    // The length is tested first, because the next line reads character 0 and an empty text has
    // none. Two characters, such as ",,", are refused as well.
    if (aDesetiny.size() != 1) return false;
    const QChar c = aDesetiny[0];
    // White space is refused in general, which already covers a space or a tab between fields. The
    // comparison with aPole therefore decides only for a comma or a semicolon: "," passes with ";"
    // between the fields but not with ",".
    return !c.isDigit() && !c.isSpace() && c != aPole && !QStringLiteral("+-eE").contains(c);
}

}  // namespace

// The pages get their numbers from the order of the NovaStranka calls, and Dalsi and UkazStranku
// use the same numbers from 1 to 4. A page inserted in between shifts the cases in Dalsi.
TExportJtskForm::TExportJtskForm(QWidget* parent) : TPruvodceBoduJtskForm(parent) {
    setObjectName(QStringLiteral("ExportJtskForm"));
    setWindowTitle(QStringLiteral("Export bodů terénu (systém JTSK, formát .TXT)"));
    QWidget* s = Pages;  // the parent of the controls until their page's layout takes them

    // 1. the file
    QVBoxLayout* sl = NovaStranka(
        QStringLiteral("1. Výběr souboru"),
        QStringLiteral("Zadejte soubor, do kterého chcete data uložit. Doporučujeme použít příponu .TXT."), false);
    auto* radek = new QHBoxLayout;
    auto* lSoubor = new QLabel(QStringLiteral("&Exportovat do:"), s);
    eSoubor = new QLineEdit(s);
    lSoubor->setBuddy(eSoubor);
    aVybratSoubor = new QPushButton(QStringLiteral("..."), s);
    aVybratSoubor->setToolTip(QStringLiteral("Vybrat soubor, do kterého se budou data exportovat"));
    radek->addWidget(lSoubor);
    radek->addWidget(eSoubor, 1);
    radek->addWidget(aVybratSoubor);
    sl->addLayout(radek);
    sl->addStretch(1);
    connect(aVybratSoubor, &QPushButton::clicked, this, &TExportJtskForm::VybratSoubor);
    connect(eSoubor, &QLineEdit::textChanged, this, &TExportJtskForm::ObnovPovoleni);

    // 2. the columns
    sl = NovaStranka(QStringLiteral("2. Určení významu jednotlivých položek souboru"),
                     QStringLiteral("U každé položky zadejte, v kolikátém sloupci se nachází; obvykle 1. sloupec bývá "
                                    "číslo bodu, následuje souřadnice Y, X a Z. Pokud určitou položku nechcete "
                                    "exportovat, ponechte políčko prázdné."),
                     false);
    auto* g = new QGridLayout;
    // The presets 1 to 4 make a row of number, Y, X, height. Y stands before X, so swapping these
    // two numbers swaps the axes in the file.
    eJtskCislo = Sloupec(g, 0, QStringLiteral("Číslo bodu je ve sloupci:"), 1, s);
    eJtskSloupecY = Sloupec(g, 1, QStringLiteral("Souřadnice JTSK Y (vodorovná) je ve sloupci:"), 2, s);
    eJtskSloupecX = Sloupec(g, 2, QStringLiteral("Souřadnice JTSK X (svislá) je ve sloupci:"), 3, s);
    eJtskVyska = Sloupec(g, 3, QStringLiteral("Souřadnice Z (výška) je ve sloupci:"), 4, s);
    eOddelovacPoli = new QComboBox(s);
    eOddelovacPoli->addItems({QStringLiteral("čárka (,)"), QStringLiteral("středník (;)"),
                              QStringLiteral("mezera ( )"), QStringLiteral("tabelátor")});
    // Index 3 is the tab, both in this list and in kOddelovacePoli. The two must keep the same
    // order, since only the index links them.
    eOddelovacPoli->setCurrentIndex(3);
    g->addWidget(new QLabel(QStringLiteral("Oddělovač položek:"), s), 4, 0);
    g->addWidget(eOddelovacPoli, 4, 1);
    eOddelovacDesetin = new QComboBox(s);
    eOddelovacDesetin->setEditable(true);
    eOddelovacDesetin->addItems({QStringLiteral(","), QStringLiteral(".")});
    // The box is editable, so a separator of the user's format that is not among the two choices
    // still appears here. It is checked when page 2 is left.
    eOddelovacDesetin->setCurrentText(UserNumberFormat().decimalSeparator);
    g->addWidget(new QLabel(QStringLiteral("Oddělovač desetinných míst:"), s), 5, 0);
    g->addWidget(eOddelovacDesetin, 5, 1);
    g->setColumnStretch(2, 1);
    sl->addLayout(g);
    ePridatPoznamku = new QCheckBox(QStringLiteral("Na konec přidat poznámku"), s);
    ePridatPoznamku->setChecked(true);
    ePouzitCislaBodu = new QCheckBox(QStringLiteral("Pokud jsou ručně zadaná čísla bodů, exportovat je"), s);
    ePouzitCislaBodu->setChecked(true);
    sl->addWidget(ePridatPoznamku);
    sl->addWidget(ePouzitCislaBodu);
    sl->addStretch(1);

    // 3. the origin
    sl = NovaStranka(QStringLiteral("3. Převod souřadnic z projektu"), QStringLiteral("Jaký bod odpovídá počátku?"),
                     false);
    const QString popisky[3] = {QStringLiteral("Y0 (JTSK vodorovně) ="), QStringLiteral("X0 (JTSK svisle) ="),
                                QStringLiteral("Z0 (výška) =")};
    sl->addWidget(SkupinaNuly(s, popisky));
    sl->addStretch(1);
    connect(ePosunAutomaticky, &QRadioButton::toggled, this, &TExportJtskForm::ObnovPovoleni);
    connect(aPocatekPodleProjektu, &QPushButton::clicked, this, &TExportJtskForm::PocatekPodleProjektu);
    // Writes zero into all three origin fields, the height included.
    connect(aPocatekNula, &QPushButton::clicked, this, [this] {
        for (QLineEdit* e : {ePocatekVodorovne, ePocatekSvisle, ePocatekVyska}) e->setText(QStringLiteral("0"));
    });

    // 4. the export
    sl = NovaStranka(QStringLiteral("4. Export bodů"),
                     QStringLiteral("Data jsou nyní připravena k exportu. Klepněte na tlačítko Dokončit, soubor bude "
                                    "vytvořen."),
                     true);
    sl->addStretch(1);
    DokonciPruvodce(700, 460);
}

TExportJtskForm::~TExportJtskForm() = default;

void TExportJtskForm::Nastav(iOknoProjektu* aOkno, tProjekt* aProjekt, tTeren* aTeren) {
    // With a site position the origin is worked out from it; without one, the values typed on page
    // 3 count.
    NastavPruvodce(aOkno, aProjekt, aTeren);
    (JePozice() ? ePosunAutomaticky : ePosunRucne)->setChecked(true);
    // NastavPruvodce has to come before this, as the proposal is taken from the project's
    // position.
    PocatekPodleProjektu();
    UkazStranku(1);
    eSoubor->setFocus();
}

// Proposes the origin from the site position and the project's zero height. Without a project, or
// when the position gives no JTSK point, all three fields keep their text.
void TExportJtskForm::PocatekPodleProjektu() {
    double y = 0, x = 0;
    if (!Projekt || !PocatekPodlePozice(Projekt->Vykres.GpsPoziceSirka, Projekt->Vykres.GpsPoziceDelka, 1, 1, y, x))
        return;
    ePocatekVodorovne->setText(Tri(y));
    ePocatekSvisle->setText(Tri(x));
    ePocatekVyska->setText(Tri(Projekt->Vykres.NadmorskaVyskaNuly));
}

void TExportJtskForm::VybratSoubor() {
    // The dialog's own overwrite question is off because Dalsi asks it when page 1 is left. That
    // one also covers names typed by hand, and it tests the name after the suffix below has been
    // added.
    QString jmeno = QFileDialog::getSaveFileName(this, {}, NastaveniProjektu().SlozkaProjektu(),
                                                 QStringLiteral("Textové soubory (*.txt);;Všechny soubory (*)"),
                                                 nullptr, QFileDialog::DontConfirmOverwrite);
    // An empty name means the dialog was cancelled; the earlier file name stays in the field.
    if (jmeno.isEmpty()) return;
    // The suffix is compared without regard to case and added, not replaced: "body.TXT" stays,
    // "body.csv" becomes "body.csv.txt". A name typed straight into the field is used as it is.
    if (QFileInfo(jmeno).suffix().toUpper() != QLatin1String("TXT")) jmeno += QStringLiteral(".txt");
    eSoubor->setText(jmeno);
}

// aCislo is the page being left. The checks rely on ShowWarningAndAbort not returning: if it did,
// the UkazStranku call below them would still open the next page with the refused values.
void TExportJtskForm::Dalsi(int aCislo) {
    switch (aCislo) {
        case 1:
            Soubor = eSoubor->text().trimmed();
            if (Soubor.isEmpty()) return;
            // Only the answer 1 goes on. Any other leaves the user on page 1 with the name still
            // in the field.
            if (QFileInfo::exists(Soubor) &&
                AskYesNoCancel(QStringLiteral("Soubor %1 již existuje. Chcete jej přepsat novými daty?").arg(Soubor)) !=
                    1)
                return;
            UkazStranku(2);
            break;
        case 2:
            // A blank field gives 0, and a negative number is raised to 0 too, so -2 and blank
            // both mean that the item has no column.
            PoradiJtskCislo = std::max(0, ControlIntOrZero(eJtskCislo));
            PoradiJtskSloupecY = std::max(0, ControlIntOrZero(eJtskSloupecY));
            PoradiJtskSloupecX = std::max(0, ControlIntOrZero(eJtskSloupecX));
            PoradiJtskVyska = std::max(0, ControlIntOrZero(eJtskVyska));
            // The highest column number decides, not how many items are chosen: columns 1, 2, 3
            // and 7 are tested as 7.
            if (std::max({PoradiJtskCislo, PoradiJtskSloupecY, PoradiJtskSloupecX, PoradiJtskVyska}) >
                kMaxPolozekNaRadku)
                ShowWarningAndAbort(
                    QStringLiteral("Exportovaný soubor nemůže obsahovat více než %1 položek na jednom řádku.")
                        .arg(kMaxPolozekNaRadku));
            // Number and height may be left out, but a point without both plane coordinates is
            // refused. After the clamping above, 0 is the one value that stands for a column not
            // given.
            if (PoradiJtskSloupecX == 0 || PoradiJtskSloupecY == 0)
                ShowWarningAndAbort(QStringLiteral("Souřadnice X a Y musí být zadány."));
            // (a decimal comma between fields parted by commas makes a file nobody can read back)
            if (!OddelovacDesetinCitelny(eOddelovacDesetin->currentText(),
                                         kOddelovacePoli[std::clamp(eOddelovacPoli->currentIndex(), 0, 3)]))
                ShowWarningAndAbort(
                    QStringLiteral("Oddělovač desetinných míst musí být jeden znak, který není "
                                   "číslicí, znaménkem, mezerou ani oddělovačem položek."));
            UkazStranku(3);
            break;
        case 3:
            PocatekVodorovne = EditFloat(ePocatekVodorovne, false);
            PocatekSvisle = EditFloat(ePocatekSvisle, false);
            PocatekVyska = EditFloat(ePocatekVyska, false);
            // A ticked flip box turns the sign of its axis to -1; Zapis passes the two signs on
            // separately.
            SigVodorovne = ePreklopitVodorovne->isChecked() ? -1 : 1;
            SigSvisle = ePreklopitSvisle->isChecked() ? -1 : 1;
            UkazStranku(4);
            break;
        case 4: Zapis(); break;
    }
}

// Relies on Dalsi having filled the columns, the origin and the signs on the earlier pages; the
// rest is read from the controls here.
void TExportJtskForm::Zapis() {
    if (!Projekt || !Teren) return;
    tVolbyExportuBodu v;
    v.Cislo = PoradiJtskCislo;
    v.Y = PoradiJtskSloupecY;
    v.X = PoradiJtskSloupecX;
    v.Vyska = PoradiJtskVyska;
    // Uses the same clamp as the check on page 2, so the separator written is the one that was
    // tested. An index of -1, nothing chosen, becomes 0, the comma.
    v.Oddelovac = kOddelovacePoli[std::clamp(eOddelovacPoli->currentIndex(), 0, 3)];
    v.OddelovacDesetin = eOddelovacDesetin->currentText();
    v.PridatPoznamku = ePridatPoznamku->isChecked();
    v.PouzitCislaBodu = ePouzitCislaBodu->isChecked();
    // A disabled radio button can still be checked, so both states are asked. Otherwise the
    // automatic origin could be taken while it is not on offer.
    v.Automaticky = ePosunAutomaticky->isEnabled() && ePosunAutomaticky->isChecked();
    v.Sirka0 = Projekt->Vykres.GpsPoziceSirka;
    v.Delka0 = Projekt->Vykres.GpsPoziceDelka;
    v.PocatekVodorovne = PocatekVodorovne;
    v.PocatekSvisle = PocatekSvisle;
    v.PocatekVyska = PocatekVyska;
    v.SigVodorovne = SigVodorovne;
    v.SigSvisle = SigSvisle;
    int32_t mimo = 0;
    QString chyba;
    bool ok = false;
    {
        // The block ends the wait cursor before a message is shown below.
        tWaitCursor kurzor;
        ok = ZapisExportBodu(*Teren, v, Soubor, mimo, chyba);
    }
    if (!ok) {
        ShowWarning(chyba);  // the dialog stays open: another file can be chosen
        return;
    }
    // Points outside the JTSK area do not make the export fail. Their count is reported and the
    // dialog still closes as accepted.
    if (mimo > 0)
        ShowWarning(QStringLiteral("Počet bodů, které leží mimo oblast systému JTSK a nebyly exportovány: %1")
                        .arg(mimo));
    accept();
}
