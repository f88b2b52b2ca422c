/*
 * Leads the user through importing an inventory sheet: opening the workbook, assigning its
 * columns, then importing and showing the protocol. Nastav must be called before the window runs,
 * because the later steps use the project. aOtevritExecute fills the column choosers from the
 * header row, and aImportovatExecute turns their selections back into column numbers for
 * ImportujInventarizaci. AktKrok decides which boxes and actions are usable, and Excel keeps the
 * workbook open between the two steps.
 */
#include "inventory/ui/inventory_import_form.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "document/project.h"
#include "document/project_services.h"
#include "plantdb/plant_services.h"
#include "geodata/spreadsheet_reader.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {

// One column chooser: its object name, label, tint and tooltip. The texts are UTF-8 and go through
// U().
struct tPopisPole {
    const char* Jmeno;
    const char* Popis;
    int Barva;  ///< 0 none, 1 yellow (required), 2 light cyan
    const char* Tip;
};

const char* const kTipRozmer = "Importovat je možné přímo hodnotu (např. 14), nebo rozpětí (např. 10 - 20)";
const char* const kTipXY = "Více souřadnic v tabulce může být odděleno středníkem nebo lomítkem (řadové či skupinové výsadby)";
const char* const kTipGps = "GPS má větší prioritu než souřadnice X,Y. Více souřadnic v tabulce může být odděleno "
                            "středníkem nebo lomítkem (řadové či skupinové výsadby)";

// The rows must follow the order of tPoleInventarizace, since the row number is also the field's
// index in eSloupce. The label of eKmen is empty because another chooser stands in its place.
const tPopisPole kPole[kPocetPoliInventarizace] = {
    {"eInvKod", "Inventarizační kód:", 0, ""},
    {"eLat", "Název taxonu:", 1, ""},
    {"eKmen", "", 0, ""},
    {"eVyska", "Výška / výšková kategorie:", 0, kTipRozmer},
    {"eSirka", "Šířka (průměr koruny):", 0, kTipRozmer},
    {"eNasazeniKoruny", "Nasazení koruny:", 0, kTipRozmer},
    {"eVek", "Věk / věková kategorie:", 0, kTipRozmer},
    {"ePlocha", "Plocha skupiny rostlin:", 2,
     "Údaj se neukládá; je pouze využit pro vytvoření obrysu skupinové výsadby, pokud je skupina zadána méně než 3 body"},
    {"ePocet", "Počet jedinců v řadě / skupině:", 2,
     "Údaj se neukládá, je využit pro vytvoření řadové či skupinové výsadby; u skupinové výsadby se počet rostlin bude od "
     "importované hodnoty pravděpodobně lišit díky způsobu, jakým jsou rostliny ve skupině rozmísťovány"},
    {"eSadHodnota", "Sadovnická hodnota:", 0, ""},
    {"eDidHodnota", "Didaktická hodnota:", 0, ""},
    {"ePrimka", "Označení měřické přímky:", 0, ""},
    {"eSouradniceX", "Souřadnice X, resp. kolmice:", 0, kTipXY},
    {"eSouradniceY", "Souřadnice Y, resp. staničení:", 0, kTipXY},
    {"eGpsSirka", "GPS pozice - šířka (N) [°]:", 0, kTipGps},
    {"eGpsDelka", "GPS pozice - délka (E) [°]:", 0, kTipGps},
    {"eZdravotniStav", "Zdravotní stav:", 0, ""},
    {"eDoporucenyZasah", "Doporučený zásah:", 0, ""},
    {"ePoznamka", "Poznámka:", 0, ""},
};

QString U(const char* s) { return QString::fromUtf8(s); }

// The bold font is meant for the title, but child widgets inherit it; that is why the controls put
// inside pass through NormalniPismo.
QGroupBox* Krok(const char* aTitulek, QWidget* aRodic) {
    auto* g = new QGroupBox(U(aTitulek), aRodic);
    QFont f = g->font();
    f.setBold(true);
    g->setFont(f);
    return g;
}

/// The controls inside a step's box keep the normal weight.
void NormalniPismo(QWidget* w) {
    QFont f = w->font();
    f.setBold(false);
    w->setFont(f);
}

}  // namespace

// Builds and connects all the controls and ends at step 1. The project is not known yet, so layers
// and GPS choosers wait for Nastav.
TImportInventarizaceForm::TImportInventarizaceForm(QWidget* parent) : TVzorBezPaneluForm(parent) {
    setObjectName(QStringLiteral("ImportInventarizaceForm"));
    setWindowTitle(U("Import podkladů z inventarizace"));
    auto* l = new QVBoxLayout(pHlavni);
    pcStranky = new QTabWidget(pHlavni);
    l->addWidget(pcStranky);
    auto* stranka = new QWidget(pcStranky);
    pcStranky->addTab(stranka, QStringLiteral("Import"));
    eProtokol = new QPlainTextEdit(pcStranky);
    eProtokol->setReadOnly(true);
    eProtokol->setLineWrapMode(QPlainTextEdit::NoWrap);
    eProtokol->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));  // the row numbers line up
    pcStranky->addTab(eProtokol, QStringLiteral("Protokol"));
    auto* ls = new QVBoxLayout(stranka);
    auto* uvod = new QLabel(U("Pro import je možné použít soubor MS Excel, ve kterém jsou uloženy názvy taxonů, rozměry a "
                              "čísla měřických přímek, ke kterým jsou rostliny zaměřeny. Nejprve otevřete Excelový soubor, "
                              "poté přiřaďte sloupce, nakonec proveďte import a prohlédněte si protokol."),
                            stranka);
    uvod->setWordWrap(true);
    ls->addWidget(uvod);

    // The commands live in actions owned by the form; the buttons made below only mirror them.
    auto akce = [this](const char* text, const char* tip) {
        auto* a = new QAction(U(text), this);
        a->setToolTip(U(tip));
        addAction(a);
        return a;
    };
    aProchazet = akce("Najít soubor...", "Najít soubor s podklady");
    aOtevrit = akce("Otevřít", "Otevřít podklad a přejít do 2. kroku");
    aImportovat = akce("Importovat data", "");
    aStorno = akce("Storno", "");
    auto tlacitko = [](QAction* a, QWidget* rodic) {
        auto* b = new QPushButton(a->text(), rodic);
        b->setToolTip(a->toolTip());
        QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
        // Enabling or renaming an action reaches its button through this signal, so PovolAkce and
        // the later change of aStorno to "Zavřít" touch only the action. The tooltip is copied
        // just once, when the button is made.
        QObject::connect(a, &QAction::changed, b, [a, b] {
            b->setEnabled(a->isEnabled());
            b->setText(a->text());
        });
        NormalniPismo(b);
        return b;
    };

    fKrok1 = Krok("1. krok - otevření souboru MS Excel", stranka);
    auto* l1 = new QHBoxLayout(fKrok1);
    eSoubor = new QLineEdit(fKrok1);
    eSoubor->setObjectName(QStringLiteral("eSoubor"));
    NormalniPismo(eSoubor);
    l1->addWidget(eSoubor, 1);
    bProchazet = tlacitko(aProchazet, fKrok1);
    bOtevrit = tlacitko(aOtevrit, fKrok1);
    l1->addWidget(bProchazet);
    l1->addWidget(bOtevrit);
    ls->addWidget(fKrok1);

    fKrok2 = Krok("2. krok - přiřazení sloupců", stranka);
    auto* l2 = new QVBoxLayout(fKrok2);
    auto* pokyn = new QLabel(U("U každé položky zvolte, v jakém sloupci se nachází. Žlutě odlišené položky jsou povinné."),
                             fKrok2);
    NormalniPismo(pokyn);
    l2->addWidget(pokyn);
    auto* mrizka = new QGridLayout;
    l2->addLayout(mrizka);
    for (int i = 0; i < kPocetPoliInventarizace; ++i) {
        const tPopisPole& p = kPole[i];
        auto* c = new QComboBox(fKrok2);
        c->setObjectName(QString::fromLatin1(p.Jmeno));
        c->setToolTip(U(p.Tip));
        NormalniPismo(c);
        if (p.Barva) {
            QPalette pal = c->palette();
            pal.setColor(QPalette::Button, p.Barva == 1 ? QColor(255, 255, 160) : QColor(200, 255, 255));
            // Base gets the same tint as Button, since styles differ in which of the two they
            // paint a combo box with.
            pal.setColor(QPalette::Base, pal.color(QPalette::Button));
            c->setPalette(pal);
            c->setAutoFillBackground(true);
        }
        // The index is the field's enum value; Nastav, aOtevritExecute and aImportovatExecute rely
        // on it.
        eSloupce[size_t(i)] = c;
        QWidget* popis = nullptr;
        // The trunk field has a chooser of measure and unit where the others have a label.
        if (i == int(tPoleInventarizace::Kmen)) {
            eObvodCiPrumer = new QComboBox(fKrok2);
            eObvodCiPrumer->setObjectName(QStringLiteral("eObvodCiPrumer"));
            // The order is fixed by tVolbyImportuInventarizace::Kmen, which receives the index
            // directly: 0 circumference in cm, 1 diameter in m, 2 diameter in mm.
            eObvodCiPrumer->addItems({U("obvod kmene [cm]"), U("průměr kmene [m]"), U("průměr kmene [mm]")});
            eObvodCiPrumer->setCurrentIndex(0);
            eObvodCiPrumer->setToolTip(
                U("Zvolte, zda je v inventarizaci zadán obvod či průměr kmene; prosím pozor na jednotky"));
            NormalniPismo(eObvodCiPrumer);
            popis = eObvodCiPrumer;
        } else {
            auto* lb = new QLabel(U(p.Popis), fKrok2);
            lb->setBuddy(c);
            NormalniPismo(lb);
            popis = lb;
        }
        // two columns of choosers
        const int r = i % 10, s = (i / 10) * 2;
        // Ten fields go under each other before the next pair of columns begins: field 12 lands in
        // row 2, its label in column 2 and its chooser in column 3.
        mrizka->addWidget(popis, r, s);
        mrizka->addWidget(c, r, s + 1);
    }
    eGpsVarovani = new QLabel(U("Import podle GPS nelze využít, protože v nastavení projektu není vyplněna GPS pozice pozemku."),
                              fKrok2);
    eGpsVarovani->setWordWrap(true);
    eGpsVarovani->hide();
    l2->addWidget(eGpsVarovani);
    ls->addWidget(fKrok2);

    fKrok3 = Krok("3. krok - import", stranka);
    auto* l3 = new QFormLayout(fKrok3);
    auto popis3 = [this, l3](const char* text, QWidget* w) {
        auto* lb = new QLabel(U(text), fKrok3);
        NormalniPismo(lb);
        NormalniPismo(w);
        lb->setWordWrap(lb->text().size() > 40);  // the long questions wrap, the short labels stay whole
        l3->addRow(lb, w);
    };
    ePocetRadku = new QLabel(fKrok3);
    popis3("Počet řádků k importu:", ePocetRadku);
    eVrstva = new QComboBox(fKrok3);
    eVrstva->setObjectName(QStringLiteral("eVrstva"));
    eVrstva->setToolTip(U("Zvolte, do které vrstvy se mají nové prvky přidat"));
    popis3("Vrstva:", eVrstva);
    eKladnaX = new QComboBox(fKrok3);
    eKladnaX->setObjectName(QStringLiteral("eKladnaX"));
    // The order matters: the import takes index 1 as left and any other as right.
    eKladnaX->addItems({U("vpravo"), U("vlevo")});
    popis3("Při pohledu od počátku měřické přímky míří kladná část osy X (kolmice):", eKladnaX);
    eObdelniky = new QComboBox(fKrok3);
    eObdelniky->setObjectName(QStringLiteral("eObdelniky"));
    // Index 1 selects the centres of opposite sides, any other the parallel rectangle.
    eObdelniky->addItems({U("obdélník rovnoběžný s měřickou přímkou"), U("obdélník zadaný středy protilehlých stran")});
    eObdelniky->setToolTip(U("Pokud zvolíte první metodu a plocha tohoto obdélníka by nespadala do intervalu 10 % - 1000 % "
                             "zadané plochy, použije se automaticky druhá metoda"));
    popis3("Jak importovat skupiny zadané jen dvěma body a plochou:", eObdelniky);
    ePrubeh = new QProgressBar(fKrok3);
    ePrubeh->setValue(0);
    bImportovat = tlacitko(aImportovat, fKrok3);
    popis3("", ePrubeh);
    l3->addRow(bImportovat);
    ls->addWidget(fKrok3);
    ls->addStretch(1);

    bStorno = tlacitko(aStorno, pDolni);
    fDolniLayout->addStretch(1);
    fDolniLayout->addWidget(bStorno);

    connect(aProchazet, &QAction::triggered, this, [this] {
        // Choosing a file only fills in its name; the workbook is read when aOtevrit is triggered.
        const QString jmeno = QFileDialog::getOpenFileName(this, U("Otevření inventarizace z Excelu"),
                                                           NastaveniProjektu().SlozkaProjektu(),
                                                           U("Sešity tabulkových procesorů (*.xlsx *.xls *.ods)"));
        if (jmeno.isEmpty()) return;
        eSoubor->setText(jmeno);
        PovolAkce();
        // A disabled button does not take the focus, so PovolAkce has to come first.
        bOtevrit->setFocus();
    });
    connect(aOtevrit, &QAction::triggered, this, [this] { aOtevritExecute(); });
    connect(aImportovat, &QAction::triggered, this, [this] { aImportovatExecute(); });
    connect(aStorno, &QAction::triggered, this, [this] { reject(); });
    connect(eSoubor, &QLineEdit::textChanged, this, [this] { PovolAkce(); });
    // Must stay after the boxes and actions are created, because it enables and disables them.
    NastavKrok(1);
    resize(860, 720);
}

TImportInventarizaceForm::~TImportInventarizaceForm() = default;

void TImportInventarizaceForm::Nastav(tProjekt* aProjekt, iOknoProjektu* aOkno) {
    pProjekt = aProjekt;
    pOkno = aOkno;
    eVrstva->clear();
    // Layers are added in their own order without gaps, so the chooser's index is the layer number
    // used for the import.
    for (int i = 0; i < pProjekt->Vrstvy.Count(); ++i) eVrstva->addItem(pProjekt->Vrstvy.NazevVrstvy(i));
    const int pracovni = pProjekt->PracovniVrstva();
    // A working layer outside the list falls back to the first one.
    eVrstva->setCurrentIndex(pracovni >= 0 && pracovni < eVrstva->count() ? pracovni : 0);
    const bool gps = pProjekt->Vykres.JeGpsPoziceZadana();
    // Without a GPS position of the plot these two stay disabled, and aImportovatExecute reads a
    // disabled chooser as "not imported".
    eSloupce[size_t(tPoleInventarizace::GpsSirka)]->setEnabled(gps);
    eSloupce[size_t(tPoleInventarizace::GpsDelka)]->setEnabled(gps);
    eGpsVarovani->setVisible(!gps);
    if (!gps) {
        QFont f = eGpsVarovani->font();
        f.setBold(true);
        eGpsVarovani->setFont(f);
    }
}

// Once data has been imported, closing the window counts as acceptance, so that
// ImportInventarizace redraws the project and returns true. Esc and the window's close button come
// here too, as QDialog calls reject for them.
void TImportInventarizaceForm::reject() {
    if (Nacetl)
        accept();
    else
        QDialog::reject();
}

// Steps 2 and 3 are opened together by the value 2. After the import the value is 4, which
// disables all three boxes, so one window imports one sheet once.
void TImportInventarizaceForm::NastavKrok(int aKrok) {
    AktKrok = aKrok;
    fKrok1->setEnabled(aKrok == 1);
    fKrok2->setEnabled(aKrok == 2);
    fKrok3->setEnabled(aKrok == 2);
    PovolAkce();
}

void TImportInventarizaceForm::PovolAkce() {
    aProchazet->setEnabled(AktKrok == 1);
    // Runs again at every edit of the file name; a name of spaces alone keeps the command off.
    aOtevrit->setEnabled(AktKrok == 1 && !eSoubor->text().trimmed().isEmpty());
    aImportovat->setEnabled(AktKrok == 2);
}

void TImportInventarizaceForm::aOtevritExecute() {
    if (!aOtevrit->isEnabled()) return;
    tWaitCursor kurzor;
    const QString soubor = eSoubor->text().trimmed();
    // A folder fails this test as well as a missing path.
    if (!QFileInfo(soubor).isFile()) {
        ShowWarning(U("Soubor \"%1\" nenalezen.").arg(soubor));
        return;
    }
    // The earlier workbook is let go before another is opened. The new one is kept in Excel only
    // after Pripoj has succeeded; after an error the form stays at step 1 with Excel empty.
    Excel.reset();
    auto excel = std::make_unique<tExcelImport>(soubor, this);
    try {
        excel->Pripoj();
    } catch (const std::exception& e) {
        ShowError(ExceptionMessage(e));
        return;
    }
    Excel = std::move(excel);
    // The header row is not counted: 120 rows give 119 to import, and an empty sheet gives 0
    // instead of -1.
    const int radku = std::max(Excel->PocetRadku() - 1, 0);
    ePocetRadku->setText(QString::number(radku));
    // A QProgressBar whose minimum and maximum are both 0 shows a running busy indicator, hence at
    // least 1.
    ePrubeh->setMaximum(std::max(radku, 1));
    ePrubeh->setValue(0);
    QStringList hlavicky;
    Excel->NactiHodnoty(1, Excel->PocetSloupcu(), &hlavicky);
    for (QComboBox* c : eSloupce) {
        c->clear();
        // The choosers are filled with the header texts in column order, so that item index plus 1
        // is the column number.
        c->addItems(hlavicky);
        c->setCurrentIndex(-1);
    }
    const tSloupceInventarizace s = RozpoznejSloupce(hlavicky, pProjekt->Vykres.JeGpsPoziceZadana());
    // A column not recognised is 0 and becomes index -1, no selection; column 3 becomes index 2.
    for (int i = 0; i < kPocetPoliInventarizace; ++i) eSloupce[size_t(i)]->setCurrentIndex(s[size_t(i)] - 1);
    NastavKrok(2);
}

void TImportInventarizaceForm::aImportovatExecute() {
    if (!aImportovat->isEnabled() || !Excel) return;
    tSloupceInventarizace s{};
    // The reverse of the step above: index 2 becomes column 3, and no selection (-1) or a disabled
    // chooser becomes 0.
    for (int i = 0; i < kPocetPoliInventarizace; ++i)
        s[size_t(i)] = eSloupce[size_t(i)]->isEnabled() ? eSloupce[size_t(i)]->currentIndex() + 1 : 0;
    // Checked before anything is imported; on a refusal the form stays at step 2 and the columns
    // can be corrected.
    if (!ImportInventarizaceLzeProvest(s, pProjekt->Vykres.JeGpsPoziceZadana())) {
        ShowWarning(U("Název taxonu a souřadnice a/nebo GPS pozici musíte nastavit, bez nich není možné import provést."));
        return;
    }
    tDreviny* banka = const_cast<tDreviny*>(SluzbyRostlin().Banka());  // the program's bank is its own, not const
    if (!banka) {
        ShowNotAvailable();
        return;
    }
    tVolbyImportuInventarizace v;
    v.Kmen = eObvodCiPrumer->currentIndex();
    v.KladnaXVpravo = eKladnaX->currentIndex() != 1;
    v.ObdelnikRovnobezny = eObdelniky->currentIndex() != 1;
    v.Vrstva = eVrstva->currentIndex();
    QStringList protokol;
    {
        // The block ends the wait cursor before the protocol is shown.
        tWaitCursor kurzor;
        // the bar is repainted a few times a second, not for each of a sheet's rows
        QElapsedTimer odPrekresleni;
        odPrekresleni.start();
        const int radku = Excel->PocetRadku() - 1;
        protokol = ImportujInventarizaci(*pProjekt, pOkno, *Excel, s, v, *banka, [&](int n) {
            ePrubeh->setValue(n);
            // The last row is always painted, so the bar ends full even if the previous repaint
            // was under 40 ms ago.
            if (n >= radku || odPrekresleni.elapsed() >= 40) {
                // Painted directly, because the import runs inside this call and the event loop
                // gets no turn to do it.
                repaint();
                odPrekresleni.restart();
            }
        });
    }
    eProtokol->setPlainText(protokol.join(QLatin1Char('\n')));
    // Disables the import, so a second click cannot add the same plants again.
    NastavKrok(4);
    pcStranky->setCurrentIndex(1);
    aStorno->setText(U("Zavřít"));
    bStorno->setFocus();
    // Set only once the import has returned; from here on reject() accepts the dialog.
    Nacetl = true;
}
