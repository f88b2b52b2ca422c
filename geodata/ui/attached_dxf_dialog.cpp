/*
 * Shows and edits one DXF underlay of a project: its file, units, shift, rotation, colours, line
 * width and layers. Nastav2 fills the widgets from the drawing's settings, and the edits stay in
 * the widgets until Potvrd writes them back. Loading is different: Nacti reads straight into the
 * drawing, so fNacitalo remembers it and done() clears the drawing again on Cancel. Each load
 * refreshes AktLimits, from which the statistics and the offered shifts are worked out by dividing
 * by the unit divisor. Nastav2 has to run before the dialog is shown, and it holds Programove true
 * so that its own writes do not set off the handlers meant for the user.
 */
#include "geodata/ui/attached_dxf_dialog.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "canvas/line_width_text.h"
#include "core/number_format.h"
#include "core/text_utils.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/number_edits.h"
#include "document/project.h"
#include "dxf/dxf_document.h"
#include "geodata/ui/jtsk_shift.h"
#include "platform/clipboard.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {

// The layer's index in DXF->Layers. Rows can be sorted, so a row number does not identify a layer.
constexpr int kRoleIndexuHladinyDxf = Qt::UserRole;
constexpr int kRoleBarvyHladinyDxf = Qt::UserRole + 1;
// The bare name; the item's text also carries the count of entities and cannot be compared with a
// layer name.
constexpr int kRoleNazvuHladinyDxf = Qt::UserRole + 2;

QString Cislo2n(double v) { return FormatFloatValue(QStringLiteral("%.2n"), v, UserNumberFormat()); }

// The star stands until ZobrazStatistiku has a value to show.
QLabel* Statistika(QWidget* rodic) {
    auto* l = new QLabel(QStringLiteral("*"), rodic);
    l->setMinimumWidth(96);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The button follows its action's text, tool tip and enabled state, so AktualizujAkce switches
// just the actions.
QToolButton* TlacitkoAkce(QAction* a, QWidget* rodic) {
    auto* b = new QToolButton(rodic);
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// The lowest byte is red and the third is blue: 0xFF8000 gives red 0, green 128, blue 255.
QColor BarvaZTColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

/// The colour square of a layer: its display colour outlined in black.
QIcon CtverecBarvy(TColor c) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(Qt::black);
    g.setBrush(BarvaZTColor(c));
    // With the one-pixel outline the square covers pixels 2 to 13, which leaves a margin of two on
    // each side of the 16.
    g.drawRect(2, 2, 11, 11);
    return QIcon(p);
}

/// The name with diacritics removed and in lower case, as the search compares it.
QString ProHledani(const QString& s) { return RemoveDiacritics(s).toLower(); }

}  // namespace

// The actions are made first because the buttons on the pages wrap them. The handlers that read
// the widgets are connected last, so filling the widgets here runs none of them.
ToPripojeneDXFForm::ToPripojeneDXFForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setObjectName(QStringLiteral("ToPripojeneDXFForm"));
    setWindowTitle(QStringLiteral("Připojený podklad z CADu (formát DXF)"));
    auto akce = [this](const QString& text, const QString& napoveda = {}) {
        auto* a = new QAction(text, this);
        if (!napoveda.isEmpty()) a->setToolTip(napoveda);
        return a;
    };
    aNajitSoubor = akce(QStringLiteral("..."), QStringLiteral("Připojit podklad v souboru..."));
    aNajitSoubor->setShortcut(Qt::Key_F3);
    // The visible button is a plain push button, so the action is added to the dialog itself: Qt
    // fires a shortcut just for an action that belongs to a widget.
    addAction(aNajitSoubor);
    aZnovuOtevrit = akce(QStringLiteral("(Znovu) otevřít podklad"));
    aPosunDleExtremu = akce(QStringLiteral("Nastavit posun"),
                            QStringLiteral("Nastavit posun počátku doprostřed mezi nejmenší a největší souřadnice"));
    aPosunDlePrumeru = akce(QStringLiteral("Nastavit posun"),
                            QStringLiteral("Nastavit posun počátku na průměr souřadnic všech bodů podkladu"));
    aPosunDleMedianu = akce(QStringLiteral("Nastavit posun"),
                            QStringLiteral("Nastavit posun počátku na medián souřadnic (vzdálené osamocené body "
                                           "posun neovlivní)"));
    aPosunPodleGpsPozice = akce(QStringLiteral("Posun dle GPS"), QStringLiteral("Nastavit posun podle GPS pozice pozemku"));
    aZmenitPoziciPozemku = akce(QStringLiteral("Nastavit GPS pozici pozemku podle posunu tohoto podkladu"));
    aPrevzitDoporuceneOtoceni = akce(QStringLiteral("Použít doporučené otočení"));
    aKopirovatNastaveni = akce(QStringLiteral("Zkopírovat nastavení do schránky"));
    aHladinyZapnoutVse = akce(QStringLiteral("Zobrazit všechny"));
    aHladinyVypnoutVse = akce(QStringLiteral("Skrýt všechny"));
    aHladinyZapnoutStejnouBarvu = akce(QStringLiteral("Zobrazit se stejnou barvou"));
    aHladinyVypnoutStejnouBarvu = akce(QStringLiteral("Skrýt se stejnou barvou"));
    aHladinyAbecedne = akce(QStringLiteral("Seřadit"), QStringLiteral("Zobrazit hladiny abecedně seřazené"));
    aHladinyAbecedne->setCheckable(true);
    // Set before the toggled signal is connected; the handler would rebuild a list that does not
    // exist yet.
    aHladinyAbecedne->setChecked(true);
    aHladinaNajitPredchozi = akce(QStringLiteral("Najít předchozí"));
    aHladinaNajitNasledujici = akce(QStringLiteral("Najít následující"));

    auto* hlavni = new QVBoxLayout(pHlavni);
    hlavni->setContentsMargins(0, 0, 0, 0);
    Pages = new QTabWidget(pHlavni);
    Pages->setObjectName(QStringLiteral("Pages"));
    hlavni->addWidget(Pages);

    // --- Základní nastavení
    auto* zakladni = new QWidget;
    auto* gz = new QGridLayout(zakladni);
    auto* soubor = new QFormLayout;
    eSoubor = new QLineEdit(zakladni);
    eSoubor->setMinimumWidth(440);
    auto* radek = new QHBoxLayout;
    radek->addWidget(eSoubor, 1);
    // A push button: an action's "..." would lose its dots on a tool button.
    auto* najit = new QPushButton(QStringLiteral("..."), zakladni);
    najit->setToolTip(aNajitSoubor->toolTip());
    najit->setFixedWidth(34);
    connect(najit, &QPushButton::clicked, aNajitSoubor, &QAction::trigger);
    radek->addWidget(najit);
    radek->addWidget(TlacitkoAkce(aZnovuOtevrit, zakladni));
    auto* lSoubor = new QLabel(QStringLiteral("&Soubor s podkladem:"), zakladni);
    lSoubor->setBuddy(eSoubor);
    soubor->addRow(lSoubor, radek);
    eKomentar = new QLineEdit(zakladni);
    auto* lKomentar = new QLabel(QStringLiteral("&Komentář:"), zakladni);
    lKomentar->setBuddy(eKomentar);
    soubor->addRow(lKomentar, eKomentar);
    gz->addLayout(soubor, 0, 0, 1, 3);

    auto* jednotky = new QGroupBox(QStringLiteral("Měrné jednotky připojeného podkladu:"), zakladni);
    jednotky->setObjectName(QStringLiteral("gJednotky"));
    auto* gj = new QVBoxLayout(jednotky);
    eMetry = new QRadioButton(QStringLiteral("metry (dělitel 1)"), jednotky);
    eCentimetry = new QRadioButton(QStringLiteral("centimetry (dělitel 100)"), jednotky);
    eMilimetry = new QRadioButton(QStringLiteral("milimetry (dělitel 1000)"), jednotky);
    eJine = new QRadioButton(QStringLiteral("jiné"), jednotky);
    auto* skupinaJednotek = new QButtonGroup(this);
    // The button's id is the divisor itself, which the click handler writes into eDelitel. Zero
    // marks the choice where the user types the divisor.
    const std::pair<QRadioButton*, int> tagy[] = {{eMetry, 1}, {eCentimetry, 100}, {eMilimetry, 1000}, {eJine, 0}};
    for (auto [b, tag] : tagy) {
        skupinaJednotek->addButton(b, tag);
        gj->addWidget(b);
    }
    auto* radekDelitele = new QHBoxLayout;
    radekDelitele->addWidget(new QLabel(QStringLiteral("dělitel:"), jednotky));
    eDelitel = new QLineEdit(jednotky);
    radekDelitele->addWidget(eDelitel);
    gj->addLayout(radekDelitele);
    gz->addWidget(jednotky, 1, 0);

    QFormLayout* fp = nullptr;
    // SkupinaPosunu makes the three edits and hands back its layout in fp, which takes the two GPS
    // buttons below.
    auto* posun = SkupinaPosunu(zakladni, ePosunX, ePosunY, ePosunZ, fp);
    fp->addRow(TlacitkoAkce(aPosunPodleGpsPozice, posun));
    fp->addRow(TlacitkoAkce(aZmenitPoziciPozemku, posun));
    gz->addWidget(posun, 1, 1);

    auto* statistika = new QGroupBox(QStringLiteral("Souřadnice podkladu [m]:"), zakladni);
    auto* gs = new QGridLayout(statistika);
    eX1 = Statistika(statistika), eX2 = Statistika(statistika), eY1 = Statistika(statistika);
    eY2 = Statistika(statistika), eZ1 = Statistika(statistika), eZ2 = Statistika(statistika);
    eAvgX = Statistika(statistika), eAvgY = Statistika(statistika), eAvgZ = Statistika(statistika);
    eMedianX = Statistika(statistika), eMedianY = Statistika(statistika), eMedianZ = Statistika(statistika);
    const char* hlavicky[] = {"Minimum", "Maximum", "Průměr", "Medián"};
    for (int i = 0; i < 4; ++i)
        gs->addWidget(new QLabel(QString::fromUtf8(hlavicky[i]), statistika), 0, i == 0 ? 1 : i + 1, Qt::AlignRight);
    // One row for each axis, in the order of the headings. The grid adds one to both indices for
    // the labels: eAvgY, at row 1 and column 2 here, lands in grid row 2 and column 3, above the
    // button that uses the averages.
    QLabel* radky[3][4] = {{eX1, eX2, eAvgX, eMedianX}, {eY1, eY2, eAvgY, eMedianY}, {eZ1, eZ2, eAvgZ, eMedianZ}};
    const char* osy[] = {"X:", "Y:", "Z:"};
    for (int r = 0; r < 3; ++r) {
        gs->addWidget(new QLabel(QString::fromLatin1(osy[r]), statistika), r + 1, 0);
        for (int c = 0; c < 4; ++c) gs->addWidget(radky[r][c], r + 1, c + 1);
    }
    gs->addWidget(TlacitkoAkce(aPosunDleExtremu, statistika), 4, 1, 1, 2, Qt::AlignCenter);
    gs->addWidget(TlacitkoAkce(aPosunDlePrumeru, statistika), 4, 3);
    gs->addWidget(TlacitkoAkce(aPosunDleMedianu, statistika), 4, 4);
    gz->addWidget(statistika, 2, 0, 1, 3);

    auto* otoceni = new QGroupBox(QStringLiteral("Otočení:"), zakladni);
    auto* go = new QGridLayout(otoceni);
    eRotace = new QLineEdit(otoceni);
    eRotace->setToolTip(QStringLiteral("Kladná čísla otočí podklad ve směru hodinových ručiček."));
    eRotaceDoporucena = new QLineEdit(otoceni);
    eRotaceDoporucena->setReadOnly(true);
    go->addWidget(new QLabel(QStringLiteral("Otočení podkladu [°]:"), otoceni), 0, 0);
    go->addWidget(eRotace, 0, 1);
    go->addWidget(new QLabel(QStringLiteral("Doporučené otočení [°]:"), otoceni), 1, 0);
    go->addWidget(eRotaceDoporucena, 1, 1);
    go->addWidget(TlacitkoAkce(aPrevzitDoporuceneOtoceni, otoceni), 1, 2);
    gz->addWidget(otoceni, 3, 0, 1, 2);

    auto* zobrazeni = new QGroupBox(QStringLiteral("Zobrazení:"), zakladni);
    auto* gzo = new QVBoxLayout(zobrazeni);
    eZobrazit2D = new QCheckBox(QStringLiteral("Zobrazit ve 2D"), zobrazeni);
    eZobrazit3D = new QCheckBox(QStringLiteral("Zobrazit ve 3D"), zobrazeni);
    eZobrazitVPoprediVe2D = new QCheckBox(QStringLiteral("Zobrazit v popředí"), zobrazeni);
    for (QCheckBox* c : {eZobrazit2D, eZobrazit3D, eZobrazitVPoprediVe2D}) gzo->addWidget(c);
    gz->addWidget(zobrazeni, 3, 2);
    auto* nezname = new QGroupBox(QStringLiteral("Nenačtené objekty:"), zakladni);
    auto* gn = new QVBoxLayout(nezname);
    xNezname = new QPlainTextEdit(nezname);
    xNezname->setReadOnly(true);
    xNezname->setMaximumHeight(60);
    gn->addWidget(xNezname);
    gz->addWidget(nezname, 4, 0, 1, 3);
    Pages->addTab(zakladni, QStringLiteral("Základní nastavení"));

    // --- Hladiny
    auto* hladiny = new QWidget;
    auto* gh = new QGridLayout(hladiny);
    eHledanyNazevHladiny = new QLineEdit(hladiny);
    eHledanyNazevHladiny->setToolTip(QStringLiteral("Hledaný název hladiny (F4)"));
    eHledanyNazevHladiny->setStyleSheet(QStringLiteral("background: #FFFF80"));
    gh->addWidget(eHledanyNazevHladiny, 0, 0);
    gh->addWidget(TlacitkoAkce(aHladinaNajitPredchozi, hladiny), 0, 1);
    gh->addWidget(TlacitkoAkce(aHladinaNajitNasledujici, hladiny), 0, 2);
    eHladiny = new QListWidget(hladiny);
    eHladiny->setObjectName(QStringLiteral("eHladiny"));
    // The view can measure one row for all, which keeps a drawing with many layers quick to lay
    // out.
    eHladiny->setUniformItemSizes(true);
    gh->addWidget(eHladiny, 1, 0, 1, 3);
    auto* tlacitkaHladin = new QHBoxLayout;
    for (QAction* a : {aHladinyZapnoutVse, aHladinyVypnoutVse, aHladinyZapnoutStejnouBarvu,
                       aHladinyVypnoutStejnouBarvu, aHladinyAbecedne})
        tlacitkaHladin->addWidget(TlacitkoAkce(a, hladiny));
    tlacitkaHladin->addStretch(1);
    gh->addLayout(tlacitkaHladin, 2, 0, 1, 3);
    Pages->addTab(hladiny, QStringLiteral("Hladiny"));

    // --- Barvy
    auto* barvy = new QWidget;
    auto* gb = new QGridLayout(barvy);
    // Makes one colour group and stores its widgets through the references. Radio buttons exclude
    // each other within one parent, so the separate boxes keep the 2D choice independent of the 3D
    // one.
    auto dvojice = [&](const char* nadpis, QRadioButton*& a, QRadioButton*& b, tBarva*& barva, const char* popisek,
                       int sloupec) {
        auto* g = new QGroupBox(QString::fromUtf8(nadpis), barvy);
        auto* l = new QVBoxLayout(g);
        a = new QRadioButton(QStringLiteral("barvy podle podkladu"), g);
        b = new QRadioButton(QStringLiteral("vše zobrazit vybranou barvou"), g);
        l->addWidget(a);
        l->addWidget(b);
        barva = new tBarva(g);
        barva->SetCaption(QString::fromUtf8(popisek));
        barva->setMinimumSize(140, 28);
        l->addWidget(barva);
        l->addStretch(1);
        gb->addWidget(g, 0, sloupec);
    };
    dvojice("Ve 2D:", ePotlacitBarvy2D_0, ePotlacitBarvy2D_1, eBarva2D, "Barva ve 2D", 0);
    dvojice("Ve 3D:", ePotlacitBarvy3D_0, ePotlacitBarvy3D_1, eBarva3D, "Barva ve 3D", 1);
    gb->setRowStretch(1, 1);
    Pages->addTab(barvy, QStringLiteral("Barvy"));

    // --- Tloušťka čar
    auto* tloustka = new QWidget;
    auto* ft = new QFormLayout(tloustka);
    eMinTloustkaCary2D = new QComboBox(tloustka);
    // The index of an item is the stored value, 0 to 12; Nastav2 and Potvrd convert nothing, so
    // the items must stay in this order.
    for (int i = 0; i <= 12; ++i) eMinTloustkaCary2D->addItem(LineWidthText(uint8_t(i), 100));
    ft->addRow(QStringLiteral("Tloušťka čáry v měřítku 1 : 100:"), eMinTloustkaCary2D);
    Pages->addTab(tloustka, QStringLiteral("Tloušťka čar"));
    Pages->setCurrentIndex(0);

    setContextMenuPolicy(Qt::CustomContextMenu);
    // The copy action sits on no button, so this menu is where the user reaches it.
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m(this);
        m.addAction(aKopirovatNastaveni);
        m.exec(mapToGlobal(p));
    });

    connect(aNajitSoubor, &QAction::triggered, this, [this] { aNajitSouborExecute(); });
    connect(aZnovuOtevrit, &QAction::triggered, this, [this] { aZnovuOtevritExecute(); });
    connect(aPosunDleExtremu, &QAction::triggered, this, [this] { PosunZeStatistiky(0); });
    connect(aPosunDlePrumeru, &QAction::triggered, this, [this] { PosunZeStatistiky(1); });
    connect(aPosunDleMedianu, &QAction::triggered, this, [this] { PosunZeStatistiky(2); });
    connect(aPosunPodleGpsPozice, &QAction::triggered, this, [this] { aPosunPodleGpsPoziceExecute(); });
    connect(aZmenitPoziciPozemku, &QAction::triggered, this, [this] {
        if (!aZmenitPoziciPozemku->isEnabled() || !Pr) return;
        // the shift holds the S-JTSK position negated, as the offer takes it
        if (Pr->Vykres.NabidniNastaveniPoziceJtsk(QString(), PosunX, PosunY)) {
            // Reached when the offer returns true. The project is changed at once, not through
            // Potvrd, and a position now present can enable the action that takes the shift from
            // it.
            Pr->SetZmeneno(true);
            AktualizujAkce();
        }
    });
    connect(aPrevzitDoporuceneOtoceni, &QAction::triggered, this, [this] {
        if (aPrevzitDoporuceneOtoceni->isEnabled()) eRotace->setText(eRotaceDoporucena->text());
    });
    connect(aKopirovatNastaveni, &QAction::triggered, this, [this] { aKopirovatNastaveniExecute(); });
    // This and the similar layer actions change just the ticks in the list; the layers get them in
    // Potvrd.
    connect(aHladinyZapnoutVse, &QAction::triggered, this, [this] {
        for (int i = 0; i < eHladiny->count(); ++i) eHladiny->item(i)->setCheckState(Qt::Checked);
    });
    connect(aHladinyVypnoutVse, &QAction::triggered, this, [this] {
        for (int i = 0; i < eHladiny->count(); ++i) eHladiny->item(i)->setCheckState(Qt::Unchecked);
    });
    connect(aHladinyZapnoutStejnouBarvu, &QAction::triggered, this, [this] { HladinyStejnouBarvou(true); });
    connect(aHladinyVypnoutStejnouBarvu, &QAction::triggered, this, [this] { HladinyStejnouBarvou(false); });
    // Rebuilt rather than sorted in place, because switching the order off has to bring back the
    // order of DXF->Layers.
    connect(aHladinyAbecedne, &QAction::toggled, this, [this] { VyplnHladiny(tPlneni::Ponechat); });
    connect(aHladinaNajitPredchozi, &QAction::triggered, this, [this] { NajdiHladinu(-1); });
    connect(aHladinaNajitNasledujici, &QAction::triggered, this, [this] { NajdiHladinu(1); });
    connect(Pages, &QTabWidget::currentChanged, this, [this] {
        if (DXF) VyplnHladiny(tPlneni::Ponechat);
    });
    // Choosing centimetres writes 100 and locks the field; the last choice keeps the number and
    // unlocks it. Writing text from code does not emit editingFinished, so the statistics are
    // refreshed here.
    connect(skupinaJednotek, &QButtonGroup::idClicked, this, [this](int tag) {
        if (Programove) return;
        if (tag != 0) eDelitel->setText(FloatToStr(tag));
        eDelitel->setEnabled(tag == 0);
        ZobrazStatistiku();
    });
    // Waits for the end of editing, since CtiDelitel reports a bad number in a message and would
    // interrupt the typing of a half-written one.
    connect(eDelitel, &QLineEdit::editingFinished, this, [this] {
        if (!Programove) ZobrazStatistiku();
    });
    // Follows every keystroke, so the recommended rotation matches the shift shown. The height
    // shift takes no part in the recognition.
    for (QLineEdit* e : {ePosunX, ePosunY})
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!Programove) RozpoznejJtsk();
        });
    connect(eSoubor, &QLineEdit::textChanged, this, [this] { AktualizujAkce(); });
    connect(eHledanyNazevHladiny, &QLineEdit::textChanged, this, [this] {
        HledanyNazevHladiny = RemoveDiacritics(eHledanyNazevHladiny->text());
        if (!HledanyNazevHladiny.isEmpty()) {
            // Without a current row NajdiHladinu starts at the first one, so each change of the
            // text searches the whole list anew. If nothing matches, no row stays selected.
            eHladiny->setCurrentRow(-1);
            NajdiHladinu(1);
        }
        AktualizujAkce();
    });
    connect(eHladiny, &QListWidget::currentRowChanged, this, [this] { AktualizujAkce(); });
    NastavPotvrzeni([this] { Potvrd(); });
    // Held in a member and called through it by aNajitSouborExecute. It returns false on Cancel
    // and leaves aSoubor as it was; it opens in the folder of the entered file when that folder
    // exists.
    VyberSoubor = [this](QString& aSoubor) {
        const QFileInfo f(eSoubor->text().trimmed());
        QFileDialog d(this, QStringLiteral("Soubor s podkladem"),
                      f.absolutePath().isEmpty() || !QFileInfo(f.absolutePath()).isDir() ? QString() : f.absolutePath(),
                      QStringLiteral("Podklady ve formátu DXF (*.dxf)"));
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setFileMode(QFileDialog::ExistingFile);
        d.setDefaultSuffix(QStringLiteral("DXF"));
        if (!eSoubor->text().trimmed().isEmpty()) d.selectFile(f.fileName());
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
        aSoubor = d.selectedFiles().front();
        return true;
    };
    resize(760, 600);
}

// Takes over a drawing and shows its settings. The guard resets Programove on every way out, so
// the handlers work again even after an exception.
void ToPripojeneDXFForm::Nastav2(tDxf* aPodklad, bool aNovy, tProjekt* aProjekt) {
    Programove = true;
    const auto konec = qScopeGuard([this] { Programove = false; });
    DXF = aPodklad;
    Pr = aProjekt;
    Novy = aNovy;
    const tDxfZobrazeni& z = DXF->pZobrazeni;
    // The user opened the dialog of this drawing: its own file is shown as
    // it would be drawn, with the layers it was saved with.
    if (!Novy && !DXF->Loaded() && !DXF->ErrorLoading() && !DXF->pFile.Soubor.isEmpty()) {
        try {
            const tWaitCursor kurzor;
            DXF->NeedLoadedFile();
        } catch (const std::exception& e) {
            // A failed read is just a warning: the dialog still opens, so that another file can be
            // chosen.
            ShowWarning(ExceptionMessage(e));
        }
    }
    // Taken after the read above and before the user can load anything, because done() gives this
    // state back to the drawing on Cancel.
    fViditelnostPred = DXF->GetVisibilityString();
    // The read above does not count as a load of the dialog: it was the drawing's own file, and
    // Cancel need not undo it.
    fNacitalo = false;
    eSoubor->setText(DXF->pFile.Soubor);
    eKomentar->setText(DXF->pFile.Komentar);
    ePosunX->setText(FloatToStr(z.PosunX));
    ePosunY->setText(FloatToStr(z.PosunY));
    ePosunZ->setText(FloatToStr(z.PosunZ));
    eRotace->setText(FloatToStr(z.Rotace));
    eDelitel->setText(FloatToStr(z.Delitel));
    // The match is exact: 1000 selects millimetres, while 25.4 selects the last choice and leaves
    // its field open for editing.
    QRadioButton* jednotka = z.Delitel == 1 ? eMetry : z.Delitel == 100 ? eCentimetry : z.Delitel == 1000 ? eMilimetry : eJine;
    jednotka->setChecked(true);
    eDelitel->setEnabled(jednotka == eJine);
    eZobrazit2D->setChecked(z.Zobrazovat2D);
    eZobrazit3D->setChecked(z.Zobrazovat3D);
    eZobrazitVPoprediVe2D->setChecked(z.ZobrazitVPoprediVe2D);
    (z.PotlacitBarvy2D ? ePotlacitBarvy2D_1 : ePotlacitBarvy2D_0)->setChecked(true);
    (z.PotlacitBarvy3D ? ePotlacitBarvy3D_1 : ePotlacitBarvy3D_0)->setChecked(true);
    eBarva2D->SetBarvaBgra(z.Barva2DBgra);
    eBarva3D->SetBarvaBgra(z.Barva3DBgra);
    // A stored value above 12 shows no choice, and Potvrd then leaves it unchanged.
    eMinTloustkaCary2D->setCurrentIndex(z.MinTloustkaCary2D <= 12 ? z.MinTloustkaCary2D : -1);
    DXF->GetLimitsWithSum(AktLimits);
    // Called directly because the handler of the shift fields is silent while Programove is true.
    RozpoznejJtsk();
    // Has to be set before ZobrazStatistiku, which prints stars as long as the limits are not
    // known.
    LimitZjisten = true;
    ZobrazStatistiku();
    // The remembered ticks and the list are emptied first; otherwise VyplnHladiny would carry the
    // ticks of the drawing shown before over to layers of the same name in this one.
    fZaskrtnute.clear();
    fNezaskrtnute.clear();
    eHladiny->clear();
    VyplnHladiny(tPlneni::ZVrstev);
}

void ToPripojeneDXFForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluOkForm::showEvent(e);
    eHledanyNazevHladiny->clear();
    HledanyNazevHladiny.clear();
    AktualizujAkce();
    // A new underlay starts with the choice of a file. The zero timer lets the form appear first,
    // and the second test of NeniPrvne skips the choice if it was already opened in the meantime.
    if (Novy && !NeniPrvne)
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && !NeniPrvne) aNajitSouborExecute();
        });
}

void ToPripojeneDXFForm::keyPressEvent(QKeyEvent* e) {
    // Page 1 is the layer page, where the search field is.
    if (e->key() == Qt::Key_F4 && e->modifiers() == Qt::NoModifier && Pages->currentIndex() == 1) {
        eHledanyNazevHladiny->selectAll();
        eHledanyNazevHladiny->setFocus();
        return;
    }
    // Enter in the search field moves to the list and is not passed on to the base dialog.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && eHledanyNazevHladiny->hasFocus()) {
        eHladiny->setFocus();
        return;
    }
    TVzorBezPaneluOkForm::keyPressEvent(e);
}

// Both accept() and reject() end here. Without a load in the dialog there is nothing to take back
// from the drawing, as the other edits have not left the widgets.
void ToPripojeneDXFForm::done(int r) {
    // Cancel: what was loaded in the dialog goes again; the drawing reads its
    // own file, with the layers as they were, the next time it is drawn.
    if (r != QDialog::Accepted && DXF && fNacitalo) {
        DXF->Clear();
        DXF->pLastLayerVisibility = fViditelnostPred;
        fNacitalo = false;
    }
    TVzorBezPaneluOkForm::done(r);
}

// False means the message was already shown and the caller just stops. Zero and negative numbers
// pass, so both callers test for a positive divisor themselves.
bool ToPripojeneDXFForm::CtiDelitel(double& d) {
    try {
        d = EditFloatOrZero(eDelitel);
        return true;
    } catch (const std::exception& e) {
        ShowError(ExceptionMessage(e));
        return false;
    }
}

// The limits are in the units of the drawing: with the divisor 1000, an x1 of 250000 is shown as
// 250 m. The value is repeated in the tool tip for a label too narrow to show it.
void ToPripojeneDXFForm::ZobrazStatistiku() {
    double d = 0;
    if (!CtiDelitel(d)) return;
    const tDxfLimitsWithSum& l = AktLimits;
    auto popisek = [](QLabel* a, const QString& t) {
        a->setText(t);
        a->setToolTip(t);
    };
    auto dvojice = [&](QLabel* a, QLabel* b, double od, double po) {
        // An empty or flat range shows stars for both ends. A drawing with all heights equal
        // therefore has stars for the Z limits but still shows its average and median.
        const bool ok = LimitZjisten && d > 0 && od < po;
        popisek(a, ok ? Cislo2n(od / d) : QStringLiteral("*"));
        popisek(b, ok ? Cislo2n(po / d) : QStringLiteral("*"));
    };
    dvojice(eX1, eX2, l.x1, l.x2);
    dvojice(eY1, eY2, l.y1, l.y2);
    dvojice(eZ1, eZ2, l.z1, l.z2);
    const std::pair<QLabel*, double> dalsi[] = {{eAvgX, l.xx},         {eAvgY, l.yy},         {eAvgZ, l.zz},
                                                {eMedianX, l.MedianX}, {eMedianY, l.MedianY}, {eMedianZ, l.MedianZ}};
    for (auto [a, v] : dalsi) popisek(a, LimitZjisten && d > 0 ? Cislo2n(v / d) : QStringLiteral("*"));
}

// Offers a shift from the limits: 0 takes the middle of the range, 1 the average, any other value
// the median. The result goes into the edits and reaches the drawing in Potvrd.
void ToPripojeneDXFForm::PosunZeStatistiky(int aMetoda) {
    if (!DXF) return;
    if (!LimitZjisten) {
        DXF->GetLimitsWithSum(AktLimits);
        LimitZjisten = true;
    }
    double d = 0;
    if (!CtiDelitel(d)) return;
    // Written as a negation so that a NaN is turned away too.
    if (!(d > 0)) return;
    const tDxfLimitsWithSum& l = AktLimits;
    // Cuts towards zero to whole metres: limits of 100400 and 201100 with the divisor 1000 have
    // their middle at 150.75, written as 150, and the mirrored drawing gives -150. A new text in
    // the X or Y field also runs RozpoznejJtsk.
    auto zapis = [](QLineEdit* e, double v) { e->setText(FloatToStr(std::trunc(v))); };
    // A lowest height of exactly zero keeps the height shift at 0 in all three methods, even if
    // other points lie higher.
    const bool z0 = l.z1 == 0;
    switch (aMetoda) {
        case 0:
            // Limits in reverse order mean an empty range, and the field keeps what it had.
            if (l.x2 >= l.x1) zapis(ePosunX, (l.x1 + l.x2) / 2 / d);
            if (l.y2 >= l.y1) zapis(ePosunY, (l.y1 + l.y2) / 2 / d);
            if (z0) zapis(ePosunZ, 0);
            else if (l.z2 >= l.z1) zapis(ePosunZ, (l.z1 + l.z2) / 2 / d);
            break;
        case 1:
            zapis(ePosunX, l.xx / d);
            zapis(ePosunY, l.yy / d);
            zapis(ePosunZ, z0 ? 0 : l.zz / d);
            break;
        default:
            zapis(ePosunX, l.MedianX / d);
            zapis(ePosunY, l.MedianY / d);
            zapis(ePosunZ, z0 ? 0 : l.MedianZ / d);
            break;
    }
}

// Also refreshes the members PosunX and PosunY, which Potvrd and the action for the site's
// position use instead of the texts. It has to follow every change of the two fields, or those
// would work with an old shift.
void ToPripojeneDXFForm::RozpoznejJtsk() {
    QString doporucena;
    PosunOdhadnutNaJtsk = RozpoznejPosunJtsk(ePosunX->text(), ePosunY->text(), PosunX, PosunY, doporucena);
    eRotaceDoporucena->setText(doporucena);
    AktualizujAkce();
}

void ToPripojeneDXFForm::aPosunPodleGpsPoziceExecute() {
    // The state is tested again here, so a direct call does nothing while the project has no GPS
    // position.
    if (aPosunPodleGpsPozice->isEnabled() && Pr) PosunPodleGpsPozice(*Pr, ePosunX, ePosunY);
}

void ToPripojeneDXFForm::aNajitSouborExecute() {
    const bool prvne = !NeniPrvne;
    // Set before the file dialog opens, so the timer started in showEvent does not open a second
    // one.
    NeniPrvne = true;
    QString soubor;
    if (!VyberSoubor(soubor)) {
        // cancelling the first choice of a new drawing cancels the dialog
        if (prvne && Novy) QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
        return;
    }
    eSoubor->setText(soubor);
    // Fills in a comment just where the user has none: the field is empty or still holds the
    // default of a fresh tDxfFile. The name loses its last extension, so "plan.v2.dxf" gives
    // "plan.v2".
    if (eKomentar->text().isEmpty() || eKomentar->text() == tDxfFile().Komentar)
        eKomentar->setText(QFileInfo(soubor).completeBaseName());
    // A newly chosen file does not ask for the saved layer visibility.
    Nacti(soubor, false);
}

void ToPripojeneDXFForm::aZnovuOtevritExecute() {
    // The saved visibility is asked for just when no drawing was loaded. On a reload the ticks in
    // the list carry the user's state by name.
    const bool bylNacten = DXF && DXF->Loaded();
    Nacti(eSoubor->text().trimmed(), !bylNacten);
}

// Reads a file into the drawing at once, in place of what it held. On failure the user sees the
// message and the dialog stays open with the typed name.
void ToPripojeneDXFForm::Nacti(const QString& aSoubor, bool aObnovitViditelnost) {
    if (!DXF) return;
    QStringList nezname;
    {
        const tWaitCursor kurzor;
        // Runs after success and after a failed read alike, so the list of layers matches what the
        // drawing holds in either case. It is declared after the cursor and so finishes before the
        // cursor is restored.
        const auto konec = qScopeGuard([&] {
            xNezname->setPlainText(nezname.join(QLatin1Char('\n')));
            VyplnHladiny(tPlneni::ZVrstev);
            AktualizujAkce();
        });
        // Both are set before Clear, since the old content is lost from there on: Cancel has to
        // undo a failed load too, and Potvrd compares the typed name with the one tried here.
        fNacitalo = true;
        fNactenySoubor = aSoubor;
        DXF->Clear();
        try {
            DXF->LoadFromFile(aSoubor, &nezname, aObnovitViditelnost);
        } catch (const std::exception& e) {
            // Read again so that the numbers of the previous file do not stay on display.
            DXF->GetLimitsWithSum(AktLimits);
            ZobrazStatistiku();
            ShowError(ExceptionMessage(e));
            return;
        }
        DXF->GetLimitsWithSum(AktLimits);
        LimitZjisten = true;
        ZobrazStatistiku();
    }
}

QStringList ToPripojeneDXFForm::ZaskrtnuteHladiny() const {
    QStringList r;
    for (int i = 0; i < eHladiny->count(); ++i)
        if (eHladiny->item(i)->checkState() == Qt::Checked) r << eHladiny->item(i)->data(kRoleNazvuHladinyDxf).toString();
    return r;
}

// The comparison is exact, including case; a name not in the list changes nothing.
void ToPripojeneDXFForm::ZaskrtniHladinu(const QString& aNazev, bool aAno) {
    for (int i = 0; i < eHladiny->count(); ++i)
        if (eHladiny->item(i)->data(kRoleNazvuHladinyDxf).toString() == aNazev)
            eHladiny->item(i)->setCheckState(aAno ? Qt::Checked : Qt::Unchecked);
}

// Fills the list from the drawing's layers. A tick remembered by name wins; a layer not seen
// before takes its Visible2D with ZVrstev and stays unticked with Ponechat. If OSY was unticked
// and the next file has OSY and KOTY, OSY stays unticked and KOTY follows its layer.
void ToPripojeneDXFForm::VyplnHladiny(tPlneni aRezim) {
    if (!DXF) return;
    // The user's ticks so far, by layer name: a reload of another file ticks
    // the layers of the same names as the user left them, never by position.
    if (eHladiny->count() > 0) {
        // Replaced just when the list has rows. If a failed load left it empty, the next good one
        // still finds the earlier ticks.
        fZaskrtnute.clear();
        fNezaskrtnute.clear();
        for (int i = 0; i < eHladiny->count(); ++i)
            (eHladiny->item(i)->checkState() == Qt::Checked ? fZaskrtnute : fNezaskrtnute)
                << eHladiny->item(i)->data(kRoleNazvuHladinyDxf).toString();
    }
    // Keeps currentRowChanged, and AktualizujAkce behind it, from running on a half-built list.
    const QSignalBlocker b(eHladiny);
    eHladiny->clear();
    eHladiny->setSortingEnabled(false);
    // Goes before the loop, which reads Color2 for the icon and for the search by colour.
    DXF->Layers.PrepareColor2();
    for (int i = 0; i < DXF->Layers.Count(); ++i) {
        tDxfLayer* v = DXF->Layers.GetItem(i);
        auto* it = new QListWidgetItem(CtverecBarvy(v->Color2), v->Name + QStringLiteral("  (%1)").arg(v->PocetEntit));
        it->setData(kRoleIndexuHladinyDxf, i);
        it->setData(kRoleBarvyHladinyDxf, int(v->Color2));
        it->setData(kRoleNazvuHladinyDxf, v->Name);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        bool zaskrtnout = aRezim == tPlneni::ZVrstev ? v->Visible2D : false;
        if (fZaskrtnute.contains(v->Name)) zaskrtnout = true;
        else if (fNezaskrtnute.contains(v->Name)) zaskrtnout = false;
        it->setCheckState(zaskrtnout ? Qt::Checked : Qt::Unchecked);
        eHladiny->addItem(it);
    }
    // Sorted once at the end rather than at each insertion, by the shown text.
    if (aHladinyAbecedne->isChecked()) eHladiny->sortItems();
}

// Compares the display colour, the one in the squares, so layers that look alike to the user are
// switched together, the selected one included.
void ToPripojeneDXFForm::HladinyStejnouBarvou(bool aAno) {
    QListWidgetItem* vybrany = eHladiny->currentItem();
    if (!vybrany) return;
    const int barva = vybrany->data(kRoleBarvyHladinyDxf).toInt();
    for (int i = 0; i < eHladiny->count(); ++i)
        if (eHladiny->item(i)->data(kRoleBarvyHladinyDxf).toInt() == barva)
            eHladiny->item(i)->setCheckState(aAno ? Qt::Checked : Qt::Unchecked);
}

// Looks for the text anywhere in a name, without regard to case or diacritics: "zed" finds "Zeď".
// It does not wrap round, and without a match the selection stays.
void ToPripojeneDXFForm::NajdiHladinu(int aSmer) {
    const QString hledany = HledanyNazevHladiny.toLower();
    if (hledany.isEmpty()) return;
    const int n = eHladiny->count();
    int i = eHladiny->currentRow();
    // Starts beside the current row, so that repeated presses move on: from row 2 of 5 it tries 3
    // and 4 forwards, or 1 and 0 backwards. Without a current row it starts at the end it moves
    // away from.
    i = i < 0 ? (aSmer > 0 ? 0 : n - 1) : i + aSmer;
    for (; i >= 0 && i < n; i += aSmer) {
        if (!ProHledani(eHladiny->item(i)->data(kRoleNazvuHladinyDxf).toString()).contains(hledany)) continue;
        eHladiny->setCurrentRow(i);
        eHladiny->scrollToItem(eHladiny->item(i), QAbstractItemView::PositionAtCenter);
        return;
    }
}

// Sets the state of the actions from scratch, so it can be called after any change without knowing
// what changed.
void ToPripojeneDXFForm::AktualizujAkce() {
    aPrevzitDoporuceneOtoceni->setEnabled(PosunOdhadnutNaJtsk);
    QPalette p = eRotaceDoporucena->palette();
    // The recommended rotation turns green while the shift is recognised as S-JTSK; otherwise it
    // gets the dialog's own background back.
    p.setColor(QPalette::Base, PosunOdhadnutNaJtsk ? QColor(0, 255, 0) : palette().color(QPalette::Base));
    eRotaceDoporucena->setPalette(p);
    aPosunPodleGpsPozice->setEnabled(Pr && Pr->Vykres.JeGpsPoziceZadana());
    aZmenitPoziciPozemku->setEnabled(Pr && PosunOdhadnutNaJtsk);
    const bool vybrana = eHladiny->count() > 0 && eHladiny->currentItem();
    aHladinyZapnoutStejnouBarvu->setEnabled(vybrana);
    aHladinyVypnoutStejnouBarvu->setEnabled(vybrana);
    aHladinaNajitPredchozi->setEnabled(!eHledanyNazevHladiny->text().isEmpty());
    aHladinaNajitNasledujici->setEnabled(!eHledanyNazevHladiny->text().isEmpty());
}

void ToPripojeneDXFForm::aKopirovatNastaveniExecute() {
    QString jednotka = QStringLiteral("?");
    for (QRadioButton* b : {eMetry, eCentimetry, eMilimetry, eJine})
        if (b->isChecked()) jednotka = b->text();
    const QStringList radky = {QStringLiteral("Měrné jednotky připojeného podkladu: ") + jednotka,
                               QString(),
                               QStringLiteral("Posun počátku:"),
                               QStringLiteral("&X = ") + ePosunX->text(),
                               QStringLiteral("&Y = ") + ePosunY->text(),
                               QStringLiteral("&Z = ") + ePosunZ->text(),
                               QString(),
                               QStringLiteral("Otočení podkladu [°]: ") + eRotace->text()};
    QString text;
    for (const QString& r : radky) text += r + QLatin1Char('\n');
    // The mark is removed from the whole text at the end, which also covers one in the caption of
    // the chosen unit: "&X = 150" becomes "X = 150".
    Clipboard().SetText(text.remove(QLatin1Char('&')));
}

// Checks and reads everything before the drawing is changed; any refusal leaves the dialog open
// with the input as it stands.
void ToPripojeneDXFForm::Potvrd() {
    if (!DXF) return;
    // Taking the focus ends the editing of a field, so a divisor just typed is processed before
    // the values are read.
    btnOk->setFocus();
    try {
        // Comes before the rotation is read below, because it is given the eRotace field itself.
        // The shift is the one RozpoznejJtsk stored last.
        if (PosunOdhadnutNaJtsk && !PotvrdPosunJtsk(Pr, PosunX, PosunY, eRotace, eRotaceDoporucena->text())) return;
        tDxfZobrazeni z;
        // Works on a copy: a bad number in a later field throws before the drawing has taken over
        // any of the earlier ones, and settings without a widget here keep their values.
        z.Assign(DXF->pZobrazeni);
        z.Delitel = EditFloat(eDelitel, true);
        // A divisor of practically zero becomes 1, so the coordinates are never divided by it.
        if (std::abs(z.Delitel) < 1e-7) z.Delitel = 1;
        z.PosunX = EditFloat(ePosunX, true);
        z.PosunY = EditFloat(ePosunY, true);
        z.PosunZ = EditFloat(ePosunZ, true);
        z.Rotace = EditFloat(eRotace, true);
        z.Zobrazovat2D = eZobrazit2D->isChecked();
        z.Zobrazovat3D = eZobrazit3D->isChecked();
        z.ZobrazitVPoprediVe2D = eZobrazitVPoprediVe2D->isChecked();
        z.PotlacitBarvy2D = ePotlacitBarvy2D_1->isChecked();
        z.PotlacitBarvy3D = ePotlacitBarvy3D_1->isChecked();
        z.Barva2DBgra = eBarva2D->BarvaBgra();
        z.Barva3DBgra = eBarva3D->BarvaBgra();
        if (eMinTloustkaCary2D->currentIndex() >= 0) z.MinTloustkaCary2D = uint8_t(eMinTloustkaCary2D->currentIndex());
        DXF->pZobrazeni.Assign(z);
    } catch (const tAbort&) {
        // Ends the confirmation without a message of its own.
        return;
    } catch (const std::exception& e) {
        ShowError(ExceptionMessage(e));
        return;
    }
    const QString soubor = eSoubor->text().trimmed();
    // A file named but not the one the drawing holds: the drawing reads it
    // when it is drawn.
    if (soubor != (fNacitalo ? fNactenySoubor : DXF->pFile.Soubor)) DXF->Clear();
    // Stored after the comparison above, which still needs the old name when nothing was loaded in
    // the dialog. If b.dxf was typed after a.dxf had been loaded, the names differ and the content
    // of a.dxf is dropped.
    DXF->pFile.Soubor = soubor;
    DXF->pFile.Komentar = eKomentar->text();
    for (int i = 0; i < eHladiny->count(); ++i) {
        // The stored index leads to the layer whatever the order of the rows. After the Clear
        // above the list can still show layers the drawing no longer has, and the range check
        // passes over those.
        const int v = eHladiny->item(i)->data(kRoleIndexuHladinyDxf).toInt();
        if (v >= 0 && v < DXF->Layers.Count())
            DXF->Layers.GetItem(v)->Visible2D = eHladiny->item(i)->checkState() == Qt::Checked;
    }
    // From here the loaded content belongs to the drawing, so done() has nothing to take back.
    fNacitalo = false;
    accept();
}
