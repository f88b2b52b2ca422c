/*
 * Collects and checks the settings for exporting print layouts to PDF; it writes no file itself
 * but leaves the result in Moznosti and accepts. Nastav takes the layouts and proposes margins,
 * subject and author, using the free functions above the class methods. After that two refreshers
 * keep the dialog consistent: PrepocitejPamet follows the margins and the resolution, NastavStavy
 * decides what is enabled or visible. The layouts are borrowed pointers, so editing the parameters
 * of one changes the project's own object at once, whether or not an export follows.
 */
#include "layout/ui/pdf_export_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <cmath>
#include <pwd.h>
#include <unistd.h>

#include "core/number_input.h"
#include "core/raster_memory_limit.h"
#include "core/ui/number_edits.h"
#include "document/project.h"
#include "document/project_services.h"
#include "layout/layout_commands.h"
#include "layout/print_layout_sheet.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {

// The fourfold memory agrees with PametExportuPdf, where the resolution multiplies both the width
// and the height.
const char* const kTipRozliseni =
    "Rozlišení má vliv na kvalitu tisku (větší rozlišení - kvalitnější výstup), avšak dvojnásobné rozlišení "
    "potřebuje čtyřnásobné množství paměti pro přípravu. Rozlišení větší než 600 dpi zpravidla již další vizuální "
    "zlepšení výstupů nepřináší.";

// A decimal gigabyte, matching the decimal megabytes on the label: the number turns red once it
// passes 1000.0 MB.
constexpr int64_t kCervenaPametBajtu = 1000 * 1000 * 1000;

/// The author proposed for the document: the full name of the user's
/// account, else its login name.
QString VychoziAutor() {
    if (const passwd* p = getpwuid(getuid())) {
        // The account's comment field may hold several parts separated by commas, with the full
        // name first: "Full Name,12,555" gives "Full Name". Without an account record the USER
        // variable is used instead.
        const QString plne = QString::fromLocal8Bit(p->pw_gecos).section(QLatin1Char(','), 0, 0).trimmed();
        if (!plne.isEmpty()) return plne;
        if (p->pw_name) return QString::fromLocal8Bit(p->pw_name);
    }
    return qEnvironmentVariable("USER");
}

// One decimal with the locale's separator, so 210 reads "210,0" under Czech settings. Meant for
// display; the margin edits get their text from TextOkraje.
QString Cislo1(double v) { return QLocale().toString(v, 'f', 1); }

/// The shortest text of a margin rounded to four decimals.
QString TextOkraje(tMm4 aHodnota) { return FormatFloatForEdit(Mm4NaMm(aHodnota)); }

// Object names are plain Latin-1 identifiers while visible texts are Czech in UTF-8, which is why
// these helpers convert them differently.
QLineEdit* Edit(QWidget* aRodic, const char* aJmeno) {
    auto* e = new QLineEdit(aRodic);
    e->setObjectName(QString::fromLatin1(aJmeno));
    return e;
}

QCheckBox* Box(QWidget* aRodic, const char* aJmeno, const char* aText, bool aZaskrtnuto) {
    auto* b = new QCheckBox(QString::fromUtf8(aText), aRodic);
    b->setObjectName(QString::fromLatin1(aJmeno));
    b->setChecked(aZaskrtnuto);
    return b;
}

}  // namespace

// Joins the layout names with commas, passing over null and unnamed entries. Names are added whole
// or not at all, and the joined part stays within 248 characters; the closing ", ..." can bring it
// to 253.
QString PredmetZNazvuRozvrzeni(const std::vector<tRozvrzeniTisku*>& aSeznam) {
    QString t;
    bool vynechano = false;
    for (const tRozvrzeniTisku* rt : aSeznam) {
        if (!rt || rt->Nazev.isEmpty()) continue;
        const QString pridat = t.isEmpty() ? rt->Nazev : QStringLiteral(", ") + rt->Nazev;
        // The separator counts too. With 240 characters so far, a 10 letter name needs 12 and is
        // left out (252), yet a later 5 letter name needs 7 and still fits (247).
        if (pridat.size() + t.size() < 249)
            t += pridat;
        else
            vynechano = true;
    }
    if (vynechano) t += QStringLiteral(", ...");
    return t;
}

// Takes the largest minimum for each side separately, so the result may combine several layouts:
// left 5 and top 8 with left 10 and top 3 give left 10 and top 8. An empty list gives zeros.
void VychoziOkrajeExportu(const std::vector<tRozvrzeniTisku*>& aSeznam, tMm4& aLevy, tMm4& aHorni, tMm4& aPravy,
                          tMm4& aDolni) {
    aLevy = aHorni = aPravy = aDolni = 0;
    for (const tRozvrzeniTisku* rt : aSeznam) {
        // A layout printed up to the paper edge asks for no margin, whatever its stored minimums
        // say.
        if (!rt || rt->AzKeKrajum) continue;
        aLevy = std::max(aLevy, rt->MinLevy);
        aPravy = std::max(aPravy, rt->MinPravy);
        aHorni = std::max(aHorni, rt->MinHorni);
        aDolni = std::max(aDolni, rt->MinDolni);
    }
}

// Returns the need of the largest single layout, not the sum over all of them, at 4 bytes per
// pixel. Margins are in millimetres and enlarge the sheet on both sides. An empty list gives 0.
int64_t PametExportuPdf(const std::vector<tRozvrzeniTisku*>& aSeznam, double aLevy, double aHorni, double aPravy,
                        double aDolni, int aDpi) {
    int64_t nejvic = 0;
    for (const tRozvrzeniTisku* rt : aSeznam) {
        if (!rt) continue;
        // For 210 x 297 mm at 300 dpi without margins this gives 2480 x 3508 pixels, or 34,799,360
        // bytes. The 64-bit type matters: the same sheet at 10000 dpi needs about 39 billion
        // bytes.
        const int64_t w = std::llround((Mm4NaMm(rt->Sirka) + aLevy + aPravy) / 25.4 * aDpi);
        const int64_t h = std::llround((Mm4NaMm(rt->Vyska) + aHorni + aDolni) / 25.4 * aDpi);
        nejvic = std::max(nejvic, w * h * 4);
    }
    return nejvic;
}

// Creates the controls first and connects them afterwards, so filling the lists does not start any
// recalculation. Layouts arrive later through Nastav. The base class supplies the two panels and
// the bottom button row used here.
TExportPdfForm::TExportPdfForm(QWidget* aRodic) : TVzorBezPaneluForm(aRodic) {
    setObjectName(QStringLiteral("ExportPdfForm"));
    setWindowTitle(QString::fromUtf8("Export do formátu .PDF"));
    auto* hlavni = new QHBoxLayout(pHlavni);
    auto* vlevo = new QVBoxLayout;
    auto* vpravo = new QVBoxLayout;
    hlavni->addLayout(vlevo, 1);
    hlavni->addLayout(vpravo, 1);

    // the layout shown
    gVybraneRozvrzeni = new QGroupBox(QString::fromUtf8("Vybrané rozvržení tisku:"), pHlavni);
    gVybraneRozvrzeni->setObjectName(QStringLiteral("gVybraneRozvrzeni"));
    // Nastav replaces the title by one with a count when there are several layouts, and needs this
    // text to return to the singular form.
    gVybraneRozvrzeni_OrgCaption = gVybraneRozvrzeni->title();
    auto* fr = new QFormLayout(gVybraneRozvrzeni);
    // These labels are created empty; UkazRozvrzeni writes the values of the layout shown into
    // them.
    const auto popis = [this](const char* aJmeno) {
        auto* l = new QLabel(gVybraneRozvrzeni);
        l->setObjectName(QString::fromLatin1(aJmeno));
        return l;
    };
    eRozvrzeni = popis("eRozvrzeni");
    eVelikost = popis("eVelikost");
    eMinOkrajeX = popis("eMinOkrajeX");
    eMinOkrajeY = popis("eMinOkrajeY");
    ePoradi = popis("ePoradi");
    fr->addRow(QString::fromUtf8("Název:"), eRozvrzeni);
    fr->addRow(QString::fromUtf8("Velikost čistého formátu:"), eVelikost);
    fr->addRow(QString::fromUtf8("Minimální okraje:"), eMinOkrajeX);
    fr->addRow(QString(), eMinOkrajeY);
    auto* radekPoradi = new QHBoxLayout;
    bPoradiPredchozi = new QPushButton(QStringLiteral("<"), gVybraneRozvrzeni);
    bPoradiPredchozi->setObjectName(QStringLiteral("aPoradiPredchozi"));
    bPoradiPredchozi->setToolTip(QString::fromUtf8("Předchozí rozvržení tisku"));
    bPoradiNasledujici = new QPushButton(QStringLiteral(">"), gVybraneRozvrzeni);
    bPoradiNasledujici->setObjectName(QStringLiteral("aPoradiNasledujici"));
    bPoradiNasledujici->setToolTip(QString::fromUtf8("Následující rozvržení tisku"));
    for (QPushButton* b : {bPoradiPredchozi, bPoradiNasledujici}) b->setFixedWidth(32);
    radekPoradi->addWidget(ePoradi);
    radekPoradi->addWidget(bPoradiPredchozi);
    radekPoradi->addWidget(bPoradiNasledujici);
    radekPoradi->addStretch(1);
    fr->addRow(QString::fromUtf8("Pořadí:"), radekPoradi);
    bParametryRozvrzeni = new QPushButton(QString::fromUtf8("Upravit &parametry..."), gVybraneRozvrzeni);
    bParametryRozvrzeni->setObjectName(QStringLiteral("aParametryRozvrzeni"));
    bParametryRozvrzeni->setToolTip(QString::fromUtf8("Upravit parametry (rozměry atd.)"));
    fr->addRow(QString(), bParametryRozvrzeni);
    vlevo->addWidget(gVybraneRozvrzeni);

    // the margins
    auto* gOkraje = new QGroupBox(QString::fromUtf8("Okraje použité pro export [mm]:"), pHlavni);
    auto* go = new QGridLayout(gOkraje);
    eOkrajHorni = Edit(gOkraje, "eOkrajHorni");
    eOkrajLevy = Edit(gOkraje, "eOkrajLevy");
    eOkrajPravy = Edit(gOkraje, "eOkrajPravy");
    eOkrajDolni = Edit(gOkraje, "eOkrajDolni");
    // Places a label in column c and its edit in c + 1. Left takes columns 0 and 1, top and bottom
    // 2 and 3, right 4 and 5, so the edits lie around the centre like the sides of a sheet.
    const auto okraj = [&](const char* aPopis, QLineEdit* e, int r, int c) {
        auto* l = new QLabel(QString::fromUtf8(aPopis), gOkraje);
        l->setBuddy(e);
        e->setMaximumWidth(80);
        go->addWidget(l, r, c, Qt::AlignRight);
        go->addWidget(e, r, c + 1);
    };
    okraj("Na&hoře:", eOkrajHorni, 0, 2);
    okraj("V&levo:", eOkrajLevy, 1, 0);
    okraj("V&pravo:", eOkrajPravy, 1, 4);
    okraj("&Dole:", eOkrajDolni, 2, 2);
    vlevo->addWidget(gOkraje);

    // the resolution
    auto* gRozliseni = new QGroupBox(QString::fromUtf8("Rozlišení výstupu:"), pHlavni);
    auto* gr = new QFormLayout(gRozliseni);
    ePouzitRozliseni = new QComboBox(gRozliseni);
    ePouzitRozliseni->setObjectName(QStringLiteral("ePouzitRozliseni"));
    // The listed values are suggestions; any number can be typed, and CtiRozliseni brings it into
    // the range shown beside the box.
    ePouzitRozliseni->setEditable(true);
    ePouzitRozliseni->addItems({"50", "72", "96", "100", "150", "200", "300", "400", "600", "900", "1200", "2400"});
    ePouzitRozliseni->setToolTip(QString::fromUtf8(kTipRozliseni));
    auto* radekDpi = new QHBoxLayout;
    radekDpi->addWidget(ePouzitRozliseni);
    radekDpi->addWidget(new QLabel(QStringLiteral("10 - 10000 dpi"), gRozliseni));
    radekDpi->addStretch(1);
    gr->addRow(QString::fromUtf8("Použít rozlišení [dpi]:"), radekDpi);
    ePametMB = new QLabel(gRozliseni);
    ePametMB->setObjectName(QStringLiteral("ePametMB"));
    gr->addRow(QString::fromUtf8("Paměť potřebná pro přípravu PDF [MB]:"), ePametMB);
    vlevo->addWidget(gRozliseni);
    vlevo->addStretch(1);

    // the export settings
    auto* gNastaveni = new QGroupBox(QString::fromUtf8("Nastavení exportu:"), pHlavni);
    auto* gn = new QVBoxLayout(gNastaveni);
    eVlozitPisma = Box(gNastaveni, "eVlozitPisma",
                       "Vložit písma (zajistí, že se vždy použijí stejná písma jako na tomto počítači)", true);
    eVlozitPisma->setToolTip(QString::fromUtf8("Vložením písem (fontů) se zvětší velikost PDF souboru, ale je lépe "
                                               "zajištěna jeho přenositelnost na jiná zařízení"));
    eVlozitPismaJenPouzite = Box(gNastaveni, "eVlozitPismaJenPouzite", "Vložit jen použité znaky", true);
    eVlozitPismaJenPouzite->setToolTip(QString::fromUtf8(
        "Zapněte, pokud se mají do PDF vložit jen ty znaky z písma, které jsou použité; necháte-li volbu vypnutou, "
        "vloží se celé písmo se všemi znaky (někdy se tím vyřeší problémy u písem, která neobsahují všechny běžné "
        "znaky)."));
    // The PDF writer embeds every font that allows it, always only the characters used.
    eVlozitPisma->setEnabled(false);
    eVlozitPisma->setToolTip(QString::fromUtf8(
        "Písma se do PDF vkládají vždy: zapisovač PDF programu neumí soubor bez vložených písem. Písmo, jehož "
        "licence vložení nedovoluje, se do PDF zapíše jako křivky."));
    // Both font boxes are disabled but remain checked, and NastavStavy does not touch them, so
    // aExportExecute reads true from both.
    eVlozitPismaJenPouzite->setEnabled(false);
    eVlozitPismaJenPouzite->setToolTip(QString::fromUtf8(
        "Vkládají se vždy jen použité znaky: zapisovač PDF programu neumí vložit celé písmo."));
    gn->addWidget(eVlozitPisma);
    auto* odsazeni = new QHBoxLayout;
    odsazeni->addSpacing(20);
    odsazeni->addWidget(eVlozitPismaJenPouzite);
    gn->addLayout(odsazeni);
    ePdfA = Box(gNastaveni, "ePdfA", "Vytvořit dokument PDF/A", true);
    gn->addWidget(ePdfA);
    auto* fi = new QFormLayout;
    eTitul = Edit(gNastaveni, "eTitul");
    eAutor = Edit(gNastaveni, "eAutor");
    ePredmet = Edit(gNastaveni, "ePredmet");
    eKlicovaSlova = new QPlainTextEdit(gNastaveni);
    eKlicovaSlova->setObjectName(QStringLiteral("eKlicovaSlova"));
    eKlicovaSlova->setFixedHeight(54);
    // Returns the label because the subject's label has to be hidden together with its edit; the
    // other rows ignore it.
    const auto radek = [&](const char* aPopis, QWidget* w) {
        auto* l = new QLabel(QString::fromUtf8(aPopis), gNastaveni);
        l->setBuddy(w);
        fi->addRow(l, w);
        return l;
    };
    radek("&Titul:", eTitul);
    radek("&Autor:", eAutor);
    lPredmet = radek("Př&edmět:", ePredmet);
    lPredmet->setObjectName(QStringLiteral("lPredmet"));
    radek("&Klíčová slova:", eKlicovaSlova);
    gn->addLayout(fi);
    eJpgPouzit = Box(gNastaveni, "eJpgPouzit", "Použít JPG kompresi", false);
    eJpgPouzit->setToolTip(QString::fromUtf8("U složitějších výstupů může JPG komprese snížit velikost souboru, dojde "
                                             "ale k rozmazání ostrých barevných přechodů"));
    gn->addWidget(eJpgPouzit);
    auto* fj = new QFormLayout;
    eJpgKvalita = Edit(gNastaveni, "eJpgKvalita");
    // The PDF writer compresses JPEG pictures at its own fixed quality.
    eJpgKvalita->setText(QString::number(kKvalitaJpgPdf));
    // The edit is locked on the writer's own constant, so aExportExecute reads this same number
    // back from it.
    eJpgKvalita->setEnabled(false);
    eJpgKvalita->setToolTip(QString::fromUtf8("Zapisovač PDF programu ukládá obrázky ve formátu JPG vždy s kvalitou "
                                              "%1; jinou kvalitu nastavit neumí.")
                                .arg(kKvalitaJpgPdf));
    eJpgKvalita->setMaximumWidth(60);
    auto* lKvalita = new QLabel(
        QString::fromUtf8("Kvalita JPG (1 - 100; vyšší hodnota = kvalitnější výstup, větší soubor):"), gNastaveni);
    lKvalita->setWordWrap(true);
    fj->addRow(lKvalita, eJpgKvalita);
    gn->addLayout(fj);
    ePoExportuOtevrit = Box(gNastaveni, "ePoExportuOtevrit", "Exportovaný soubor otevřít v příslušné aplikaci", true);
    gn->addWidget(ePoExportuOtevrit);
    gn->addStretch(1);
    vpravo->addWidget(gNastaveni);

    bExport = new QPushButton(QString::fromUtf8("E&xport..."), pDolni);
    bExport->setObjectName(QStringLiteral("aExport"));
    bExport->setToolTip(QString::fromUtf8("Provést export do PDF"));
    bStorno = new QPushButton(QString::fromUtf8("Storno"), pDolni);
    bStorno->setObjectName(QStringLiteral("aStorno"));
    fDolniLayout->addStretch(1);
    fDolniLayout->addWidget(bExport);
    fDolniLayout->addWidget(bStorno);
    // In a dialog push buttons are auto-default, so a focused one would take over Enter. With this
    // off, Enter on the cancel button still goes to the default button, the export.
    for (QPushButton* b : {bExport, bStorno}) b->setAutoDefault(false);
    bExport->setDefault(true);

    connect(bExport, &QPushButton::clicked, this, &TExportPdfForm::aExportExecute);
    connect(new QShortcut(QKeySequence(Qt::Key_F9), this), &QShortcut::activated, this, [this] {
        // The shortcut does not pass through the button, so it has to test the enabled state
        // itself; otherwise F9 would accept the dialog with no layouts.
        if (bExport->isEnabled()) aExportExecute();
    });
    connect(bStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(bPoradiPredchozi, &QPushButton::clicked, this, &TExportPdfForm::aPoradiPredchoziExecute);
    connect(bPoradiNasledujici, &QPushButton::clicked, this, &TExportPdfForm::aPoradiNasledujiciExecute);
    connect(bParametryRozvrzeni, &QPushButton::clicked, this, &TExportPdfForm::aParametryRozvrzeniExecute);
    // The clicked signal comes from the user alone, so setChecked in Nastav does not trigger
    // NastavStavy; Nastav calls it itself at the end.
    for (QCheckBox* b : {eVlozitPisma, eVlozitPismaJenPouzite, ePdfA, ePoExportuOtevrit, eJpgPouzit})
        connect(b, &QCheckBox::clicked, this, [this] { NastavStavy(); });
    for (QLineEdit* e : {eOkrajHorni, eOkrajLevy, eOkrajPravy, eOkrajDolni, eJpgKvalita})
        connect(e, &QLineEdit::textEdited, this, [this] { PrepocitejPamet(); });
    connect(ePouzitRozliseni, &QComboBox::currentTextChanged, this, [this] { PrepocitejPamet(); });

    // the program settings' resolution
    ePouzitRozliseni->setCurrentText(QString::number(NastaveniProjektu().PdfRozliseni()));
}

// Can be called again with another list: it replaces the margins, texts and title. The vector is
// copied but the layouts are not, so they must outlive the dialog's use of them. The project may
// be null; the title then stays empty and the parameters cannot be edited.
void TExportPdfForm::Nastav(const std::vector<tRozvrzeniTisku*>& aSeznamRozvrzeni, tProjekt* aProjekt,
                            bool aViceRozvrzeniJednotlive) {
    // While this is set PrepocitejPamet returns at once, so no estimate is made from half-filled
    // margins.
    fPlneni = true;
    SeznamRozvrzeni = aSeznamRozvrzeni;
    Projekt = aProjekt;
    ViceRozvrzeniJednotlive = aViceRozvrzeniJednotlive;
    AktualniRozvrzeni = 0;
    UkazRozvrzeni();
    tMm4 l = 0, h = 0, p = 0, d = 0;
    // The order is left, top, right, bottom, the same as in CtiOkraje and PametExportuPdf; a swap
    // would compile without complaint.
    VychoziOkrajeExportu(SeznamRozvrzeni, l, h, p, d);
    eOkrajLevy->setText(TextOkraje(l));
    eOkrajPravy->setText(TextOkraje(p));
    eOkrajHorni->setText(TextOkraje(h));
    eOkrajDolni->setText(TextOkraje(d));
    // Just the last extension is cut off: "garden.v2.abc" gives "garden.v2".
    eTitul->setText(aProjekt ? QFileInfo(aProjekt->NazevSouboru).completeBaseName() : QString());
    eAutor->setText(VychoziAutor());
    eKlicovaSlova->clear();
    ePoExportuOtevrit->setChecked(!aViceRozvrzeniJednotlive);
    if (SeznamRozvrzeni.size() > 1)
        gVybraneRozvrzeni->setTitle(
            QString::fromUtf8("Vybraná rozvržení tisku - celkem %1:").arg(int(SeznamRozvrzeni.size())));
    else
        gVybraneRozvrzeni->setTitle(gVybraneRozvrzeni_OrgCaption);
    ePredmet->setText(PredmetZNazvuRozvrzeni(SeznamRozvrzeni));
    fPlneni = false;
    // Has to follow the clearing of fPlneni, or the label would keep its former number.
    PrepocitejPamet();
    NastavStavy();
}

void TExportPdfForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluForm::showEvent(e);
    // Showing the dialog starts again from the first layout, even if the user had paged on before
    // it was closed.
    AktualniRozvrzeni = 0;
    UkazRozvrzeni();
    NastavStavy();
    // The subject is the field most likely to differ, but it is hidden or disabled in some modes,
    // and focus then goes to the export button. isVisibleTo asks about the edit relative to this
    // dialog.
    if (ePredmet->isEnabled() && ePredmet->isVisibleTo(this))
        ePredmet->setFocus();
    else
        bExport->setFocus();
}

void TExportPdfForm::UkazRozvrzeni() {
    const int pocet = int(SeznamRozvrzeni.size());
    // An index outside the list and a null entry are handled alike: the description is cleared and
    // no layout is touched.
    const tRozvrzeniTisku* rt =
        AktualniRozvrzeni >= 0 && AktualniRozvrzeni < pocet ? SeznamRozvrzeni[size_t(AktualniRozvrzeni)] : nullptr;
    // The index counts from 0 and the text from 1, so index 0 of three layouts reads "1 / 3".
    ePoradi->setText(QStringLiteral("%1 / %2").arg(AktualniRozvrzeni + 1).arg(pocet));
    if (!rt) {
        for (QLabel* l : {eRozvrzeni, eVelikost, eMinOkrajeX, eMinOkrajeY}) l->clear();
        return;
    }
    eRozvrzeni->setText(rt->Nazev);
    eVelikost->setText(QStringLiteral("%1 x %2 mm").arg(Cislo1(Mm4NaMm(rt->Sirka)), Cislo1(Mm4NaMm(rt->Vyska))));
    // The stored minimums have no effect on such a layout, as in VychoziOkrajeExportu, so a note
    // replaces them.
    if (rt->AzKeKrajum) {
        eMinOkrajeX->setText(QString::fromUtf8("tisk až k hraně papíru"));
        eMinOkrajeY->clear();
    } else {
        eMinOkrajeX->setText(QString::fromUtf8("levý = %1 mm; pravý = %2 mm")
                                 .arg(Cislo1(Mm4NaMm(rt->MinLevy)), Cislo1(Mm4NaMm(rt->MinPravy))));
        eMinOkrajeY->setText(QString::fromUtf8("horní = %1 mm; dolní = %2 mm")
                                 .arg(Cislo1(Mm4NaMm(rt->MinHorni)), Cislo1(Mm4NaMm(rt->MinDolni))));
    }
}

// Derives the states afresh from the check box, the list and the current index, and so can be
// called at any time. It must run after a change to one of these, otherwise the paging buttons
// could point past the list.
void TExportPdfForm::NastavStavy() {
    const bool pdfA = ePdfA->isChecked();
    // The element type is spelled out because the controls are of different classes and a plain
    // braced list would not compile. Disabled fields keep their text, so switching PDF/A off and
    // on loses nothing.
    for (QWidget* w : std::initializer_list<QWidget*>{eTitul, eAutor, eKlicovaSlova}) w->setEnabled(pdfA);
    ePredmet->setEnabled(pdfA && !ViceRozvrzeniJednotlive);
    ePredmet->setVisible(!ViceRozvrzeniJednotlive);
    lPredmet->setVisible(!ViceRozvrzeniJednotlive);
    bExport->setEnabled(!SeznamRozvrzeni.empty());
    bPoradiPredchozi->setEnabled(AktualniRozvrzeni > 0);
    // The size is converted to int before the subtraction: for an empty list this gives -1 and
    // disables the button, whereas an unsigned 0 - 1 would wrap to a huge number.
    bPoradiNasledujici->setEnabled(AktualniRozvrzeni < int(SeznamRozvrzeni.size()) - 1);
    bParametryRozvrzeni->setEnabled(Projekt && !SeznamRozvrzeni.empty());
}

void TExportPdfForm::aPoradiPredchoziExecute() {
    // Stops at the first layout without wrapping round, even if called with the button disabled.
    if (AktualniRozvrzeni > 0) --AktualniRozvrzeni;
    UkazRozvrzeni();
    NastavStavy();
}

void TExportPdfForm::aPoradiNasledujiciExecute() {
    // Stops at the last layout; on an empty list the index stays 0, as 0 < -1 is false.
    if (AktualniRozvrzeni < int(SeznamRozvrzeni.size()) - 1) ++AktualniRozvrzeni;
    UkazRozvrzeni();
    NastavStavy();
}

void TExportPdfForm::aParametryRozvrzeniExecute() {
    if (!Projekt || AktualniRozvrzeni < 0 || AktualniRozvrzeni >= int(SeznamRozvrzeni.size())) return;
    tRozvrzeniTisku& rt = *SeznamRozvrzeni[size_t(AktualniRozvrzeni)];
    // A false result ends here, before the project is marked as changed or redrawn.
    if (!DialogyRozvrzeni().VlastnostiRozvrzeni(rt, *Projekt, false)) return;
    Projekt->SetZmeneno(true);
    Projekt->EndOp();
    Projekt->PrekresliVsechny(true);
    // The parameters are already in the project and leaving the dialog does not take them back, so
    // the button now offers closing instead of cancelling. Its object name changes along with the
    // text.
    bStorno->setText(QString::fromUtf8("Zavřít"));
    bStorno->setObjectName(QStringLiteral("aZavrit"));
    UkazRozvrzeni();
    NastavStavy();
    // A new sheet size changes the memory needed. The margin edits are left as they are, so values
    // typed by the user survive, and new minimums of the layout are not carried into them.
    PrepocitejPamet();
}

// Reads the margins in millimetres in the order left, top, right, bottom, which the callers rely
// on by index. It stops at the first unreadable edit and returns false; the remaining entries are
// then not written.
bool TExportPdfForm::CtiOkraje(double aOkraje[4], bool aZprava) {
    QLineEdit* const edity[4] = {eOkrajLevy, eOkrajHorni, eOkrajPravy, eOkrajDolni};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* e = edity[i];
        if (e->text().trimmed().isEmpty()) {
            aOkraje[i] = 0;  // an edit not filled yet
            continue;
        }
        try {
            // Values are limited to 0 to 1000 mm, so -5 counts as 0 and 1200 as 1000. Unreadable
            // text arrives as an exception and ends the reading.
            aOkraje[i] = std::clamp(EditFloat(e, !e->hasFocus()), 0.0, 1000.0);
        } catch (const std::exception& chyba) {
            if (aZprava) ShowWarning(ExceptionMessage(chyba));
            return false;
        }
    }
    return true;
}

// Does not fail: text that is no whole number counts as 600 dpi, and others are limited, so 5
// becomes 10 and 20000 becomes 10000.
int TExportPdfForm::CtiRozliseni() const {
    const std::optional<int32_t> dpi = ParseInteger(ePouzitRozliseni->currentText().trimmed());
    return std::clamp(dpi.value_or(600), 10, 10000);
}

void TExportPdfForm::PrepocitejPamet() {
    if (fPlneni) return;
    double o[4] = {};
    // With an unreadable margin the label keeps the last valid estimate.
    if (!CtiOkraje(o, true)) return;
    PouzitRozliseni = CtiRozliseni();
    const int64_t bajty = PametExportuPdf(SeznamRozvrzeni, o[0], o[1], o[2], o[3], PouzitRozliseni);
    // Rounds to tenths of a decimal megabyte: 34,799,360 bytes become 348 tenths, shown as 34.8.
    ePametMB->setText(Cislo1(std::round(double(bajty) / 1e5) / 10));
    QPalette p = ePametMB->palette();
    // red above a gigabyte, and above what this computer has available now
    const bool moc = bajty > kCervenaPametBajtu || bajty > NejvetsiPametRastru();
    // The normal colour is taken from the dialog's palette, not the label's, because the label's
    // own may still be red from the previous estimate.
    p.setColor(QPalette::WindowText, moc ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    ePametMB->setPalette(p);
}

// Gathers the options in a local object, so a failed margin leaves both the dialog open and the
// earlier Moznosti untouched.
void TExportPdfForm::aExportExecute() {
    double o[4] = {};
    if (!CtiOkraje(o, true)) return;
    tMoznostiExportuPdf m;
    m.vyb_OkrajLevyMm = MmNaMm4(o[0]);
    m.vyb_OkrajHorniMm = MmNaMm4(o[1]);
    m.vyb_OkrajPravyMm = MmNaMm4(o[2]);
    m.vyb_OkrajDolniMm = MmNaMm4(o[3]);
    PouzitRozliseni = CtiRozliseni();
    m.vyb_JpgPouzit = eJpgPouzit->isChecked();
    // Unreadable text would give 85, and any number is limited to 1 to 100.
    m.vyb_JpgKvalita = std::clamp(ParseInteger(eJpgKvalita->text().trimmed()).value_or(85), 1, 100);
    m.vyb_VlozitPisma = eVlozitPisma->isChecked();
    // Restricting fonts to the characters used has a meaning just when fonts are embedded, so both
    // boxes must be checked.
    m.vyb_VlozitPismaJenPouzite = eVlozitPismaJenPouzite->isChecked() && eVlozitPisma->isChecked();
    m.vyb_PdfA = ePdfA->isChecked();
    m.vyb_Titul = eTitul->text().trimmed();
    m.vyb_Autor = eAutor->text().trimmed();
    m.vyb_Predmet = ePredmet->text().trimmed();
    m.vyb_KlicovaSlova = eKlicovaSlova->toPlainText().trimmed();
    m.vyb_PoExportuOtevrit = ePoExportuOtevrit->isChecked();
    m.vyb_PouzitRozliseni = PouzitRozliseni;
    // Stored before accept, because accept emits the dialog's closing signals and whoever reacts
    // to them must find the new options.
    Moznosti = m;
    accept();
}
