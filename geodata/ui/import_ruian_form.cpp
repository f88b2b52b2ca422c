/*
 * Lets the user open a RÚIAN exchange file, lists the municipalities and cadastral areas it holds,
 * and places its parcels in the project. Nastav supplies the project, OtevritSoubor parses the
 * file into fObsah, and Import reads the parcels from there. Whether fObsah is set decides which
 * buttons work, so the methods that change it finish with ObnovPovoleni. The dialog closes with OK
 * only after an import that reported itself done.
 */
#include "geodata/ui/import_ruian_form.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/project.h"
#include "platform/user_interaction.h"

// The controls go into pHlavni and pDolni, the panels of the base form. ObnovPovoleni comes last
// because it touches buttons and the file edit, which must exist by then. With fObsah still empty
// it leaves finding and opening enabled, closing and importing disabled.
TImportRuianForm::TImportRuianForm(QWidget* parent) : TVzorBezPaneluForm(parent) {
    setObjectName(QStringLiteral("ImportRuianForm"));
    setWindowTitle(QStringLiteral("Import podkladů z RÚIAN / ČÚZK"));
    auto* l = new QGridLayout(pHlavni);
    auto* popis = new QLabel(QStringLiteral("Importovat je možné data z výměnného formátu RÚIAN. Příslušné soubory "
                                            "poskytuje bezplatně Český úřad zeměměřičský a katastrální pomocí "
                                            "veřejného dálkového přístupu."),
                             pHlavni);
    popis->setWordWrap(true);
    l->addWidget(popis, 0, 0, 1, 2);
    auto* radek = new QHBoxLayout;
    eSoubor = new QLineEdit(pHlavni);
    aNajitSoubor = new QPushButton(QStringLiteral("Najít soubor"), pHlavni);
    aOtevritSoubor = new QPushButton(QStringLiteral("Otevřít soubor"), pHlavni);
    // Qt ignores the shortcut of a disabled button, so F3 has no effect while a file is open, just
    // as F9 has none until one is.
    aOtevritSoubor->setShortcut(QKeySequence(Qt::Key_F3));
    aZavritSoubor = new QPushButton(QStringLiteral("Zavřít soubor"), pHlavni);
    radek->addWidget(new QLabel(QStringLiteral("Soubor:"), pHlavni));
    radek->addWidget(eSoubor, 1);
    radek->addWidget(aNajitSoubor);
    radek->addWidget(aOtevritSoubor);
    radek->addWidget(aZavritSoubor);
    l->addLayout(radek, 1, 0, 1, 2);
    eBoxKatastralniUzemi = new QListWidget(pHlavni);
    eBoxObce = new QListWidget(pHlavni);
    l->addWidget(new QLabel(QStringLiteral("Katastrální území:"), pHlavni), 2, 0);
    l->addWidget(new QLabel(QStringLiteral("Obce:"), pHlavni), 2, 1);
    l->addWidget(eBoxKatastralniUzemi, 3, 0);
    l->addWidget(eBoxObce, 3, 1);
    aImport = new QPushButton(QStringLiteral("Provést import"), pDolni);
    aImport->setShortcut(QKeySequence(Qt::Key_F9));
    aStorno = new QPushButton(QStringLiteral("Storno"), pDolni);
    fDolniLayout->addStretch(1);
    fDolniLayout->addWidget(aImport);
    fDolniLayout->addWidget(aStorno);
    connect(aNajitSoubor, &QPushButton::clicked, this, &TImportRuianForm::NajitSoubor);
    connect(aOtevritSoubor, &QPushButton::clicked, this, &TImportRuianForm::OtevritSoubor);
    connect(aZavritSoubor, &QPushButton::clicked, this, &TImportRuianForm::ZavritSoubor);
    connect(aImport, &QPushButton::clicked, this, &TImportRuianForm::Import);
    connect(aStorno, &QPushButton::clicked, this, &QDialog::reject);
    resize(720, 460);
    ObnovPovoleni();
}

void TImportRuianForm::Nastav(tProjekt* aProjekt, iOknoProjektu* aOkno) {
    fProjekt = aProjekt;
    fOkno = aOkno;
}

// Derives the enabled state from fObsah alone. The path is read-only while a file is open, so the
// text shown stays that of the loaded content.
void TImportRuianForm::ObnovPovoleni() {
    const bool otevren = fObsah != nullptr;
    aZavritSoubor->setEnabled(otevren);
    aImport->setEnabled(otevren);
    aOtevritSoubor->setEnabled(!otevren);
    aNajitSoubor->setEnabled(!otevren);
    eSoubor->setReadOnly(otevren);
}

void TImportRuianForm::NajitSoubor() {
    const QString jmeno = QFileDialog::getOpenFileName(this, {}, eSoubor->text().trimmed(),
                                                       QStringLiteral("Soubory XML (*.xml);;Všechny soubory (*)"));
    // A cancelled file dialog returns an empty string; the path typed before is then kept.
    if (!jmeno.isEmpty()) eSoubor->setText(jmeno);
}

void TImportRuianForm::OtevritSoubor() {
    // With no path typed, opening asks for the file first. The text is read again afterwards, and
    // if it is still empty the choice was cancelled and nothing changes.
    if (eSoubor->text().trimmed().isEmpty()) NajitSoubor();
    const QString jmeno = eSoubor->text().trimmed();
    if (jmeno.isEmpty()) return;
    fObsah.reset();
    // The file is parsed into a local object, so fObsah is set only once the content has been
    // accepted.
    auto obsah = std::make_unique<tObsahVfr>();
    QString chyba;
    {
        // The block ends the wait cursor before a message can be shown.
        tWaitCursor kurzor;
        QFile f(jmeno);
        if (!f.open(QIODevice::ReadOnly))
            chyba = QStringLiteral("Soubor %1 nelze otevřít.").arg(jmeno);
        else if (!NactiVfr(f, *obsah, chyba))
            obsah.reset();
        else if (!obsah->JeVfr)  // an XML file of another kind: there is nothing to list or import
            chyba = QStringLiteral(
                        "Soubor %1 není ve výměnném formátu RÚIAN: neobsahuje obce, katastrální "
                        "území ani parcely.")
                        .arg(jmeno);
    }
    if (!chyba.isEmpty()) {
        obsah.reset();
        ShowError(chyba);
        ObnovPovoleni();
        return;
    }
    // The lists are refilled only past the error check; a failed opening leaves their rows alone.
    eBoxObce->clear();
    eBoxKatastralniUzemi->clear();
    eBoxObce->addItems(obsah->Obce);
    eBoxKatastralniUzemi->addItems(obsah->KatastralniUzemi);
    // The move empties obsah, so it has to follow the filling of the lists.
    fObsah = std::move(obsah);
    ObnovPovoleni();
}

void TImportRuianForm::ZavritSoubor() {
    fObsah.reset();
    ObnovPovoleni();
}

void TImportRuianForm::Import() {
    // Import needs both an open file and a project from Nastav; without either it does nothing.
    if (!fObsah || !fProjekt) return;
    tVysledekImportuParcel v;
    {
        tWaitCursor kurzor;
        v = ImportujParcely(*fProjekt, fObsah->Parcely);
    }
    if (!v.Hotovo) {
        ShowWarning(v.Chyba);  // the dialog stays open
        return;
    }
    // Two losses are added up: parcels the import skipped and parcels that were faulty in the
    // file. With 3 skipped and 2 faulty the warning says 5.
    const int32_t vynechano = v.Vynechanych + fObsah->ChybnychParcel;
    // Both conditions matter: a file with no usable parcel but 4 faulty ones goes to the second
    // warning, with the count 4, instead of being reported as having no parcels.
    if (fObsah->Parcely.empty() && fObsah->ChybnychParcel == 0)  // the lists alone: nothing came in
        ShowWarning(QStringLiteral("Soubor neobsahuje žádné parcely, nic nebylo importováno."));
    else if (vynechano > 0)
        ShowWarning(QStringLiteral("Počet parcel, které nebylo možné načíst nebo umístit a nebyly importovány: %1")
                        .arg(vynechano));
    // Reached also after either warning, since the import itself was done.
    accept();
}
