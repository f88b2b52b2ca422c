/*
 * Reads survey points from a file and places them in the project's terrain. Page 1 splits the way:
 * GPX data go over pages 6 and 7, all else over pages 2 to 5. On the text route NactiBody fills
 * Body and Spojnice, NavrhniPocatek proposes an origin from their extent, and PrectiNastaveni
 * turns page 4 into the conversion used by both the preview and the import. The GPX route keeps
 * its points in GpxBody and its zero height in PosunVyska. Both routes end in PoImportu.
 * Programove mutes the change handlers of page 4 while code fills its fields.
 */
#include "geodata/ui/import_jtsk_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/number_format.h"
#include "core/ui/number_edits.h"
#include "document/project.h"
#include "document/project_services.h"
#include "geodata/ui/step_frame.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "terrain/terrain_model.h"

namespace {
// Used for the origin fields, which are read back as numbers, and for the labels of the limits.
// Three decimals are kept, so an origin proposed by the program is rounded to them before it is
// used.
QString Tri(double a) { return FormatFloatValue(QStringLiteral("%.3f"), a, UserNumberFormat()); }
// Used for table cells alone, whose text is not read back as a number.
QString TriN(double a) { return FormatFloatValue(QStringLiteral("%.3n"), a, UserNumberFormat()); }

QTableWidget* Tabulka(const QStringList& aHlavicka, QWidget* aRodic) {
    auto* t = new QTableWidget(1, int(aHlavicka.size()), aRodic);
    t->setHorizontalHeaderLabels(aHlavicka);
    t->verticalHeader()->setVisible(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// Puts a new item into the cell; the table takes ownership and deletes the item that was there.
// The default colour is invalid and leaves the table's normal text colour.
void Bunka(QTableWidget* t, int r, int c, const QString& aText, bool aVpravo, const QColor& aBarva = {}) {
    auto* i = new QTableWidgetItem(aText);
    i->setTextAlignment((aVpravo ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (aBarva.isValid()) i->setForeground(aBarva);
    t->setItem(r, c, i);
}

// Creates a value label that starts as "-", the same sign UkazPrevedeneMeze shows when there is no
// result.
QLabel* Hodnota(QGridLayout* l, int r, int c, QWidget* aRodic) {
    auto* h = new QLabel(QStringLiteral("-"), aRodic);
    h->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    h->setMinimumWidth(110);
    l->addWidget(h, r, c);
    return h;
}
}  // namespace

// The pages are numbered by the order in which they are created, and Dalsi, Zpet and UkazStranku
// use those numbers. Pages 6 and 7 carry the titles 2 and 3 because on the GPX route they follow
// page 1 directly.
TImportJtskForm::TImportJtskForm(QWidget* parent) : TPruvodceBoduJtskForm(parent) {
    setObjectName(QStringLiteral("ImportJtskForm"));
    setWindowTitle(QStringLiteral("Import bodů terénu (formát TXT, GPX, PBD + PSP nebo DMB + DMH)"));
    QWidget* s = Pages;  // the parent of the controls until their page's layout takes them

    // 1. the file
    QVBoxLayout* sl = NovaStranka(QStringLiteral("1. Výběr souboru"), {}, false);
    auto* popis = new QPlainTextEdit(s);
    popis->setReadOnly(true);
    popis->setPlainText(QStringLiteral(
        "Vyberte soubor, ze kterého chcete data načíst. Importovat je možné z těchto formátů:\n\n"
        "- TXT: textový soubor, obsahuje seznam bodů (pořadové číslo, souřadnice, výška, případně poznámka)\n\n"
        "- GPX: soubor z GPS přístroje (např. turistické navigace Garmin apod.)\n\n"
        "- PBD + PSP: soubory ve formátu Atlas DMT, obsahují seznam bodů (pořadové číslo, souřadnice, výška, "
        "případně poznámka) a \njejich propojení\n\n"
        "- DMB + DMH: soubory obsahují seznam bodů (pořadové číslo, souřadnice, výška, případně poznámka) a jejich "
        "propojení"));
    sl->addWidget(popis);
    auto* radek = new QHBoxLayout;
    auto* lSoubor = new QLabel(QStringLiteral("&Importovat z:"), s);
    eSoubor = new QLineEdit(s);
    lSoubor->setBuddy(eSoubor);
    aNajitSoubor = new QPushButton(QStringLiteral("Najít soubor"), s);
    aNajitSoubor->setToolTip(QStringLiteral("Vybrat soubor, ze kterého se budou data importovat"));
    aNajitSoubor->setShortcut(QKeySequence(Qt::Key_F3));
    radek->addWidget(lSoubor);
    radek->addWidget(eSoubor, 1);
    radek->addWidget(aNajitSoubor);
    sl->addLayout(radek);
    connect(aNajitSoubor, &QPushButton::clicked, this, &TImportJtskForm::NajitSoubor);
    connect(eSoubor, &QLineEdit::textChanged, this, &TImportJtskForm::ObnovPovoleni);

    // 2. the columns
    sl = NovaStranka(QStringLiteral("2. Určení významu jednotlivých položek souboru"),
                    QStringLiteral("U každé položky zadejte, v kolikátém sloupci se nachází; obvykle 1. sloupec bývá "
                                   "číslo bodu, následuje souřadnice Y, X a Z. Pokud daná položka v souboru není "
                                   "obsažena, ponechte políčko prázdné."),
                    false);
    auto* g = new QGridLayout;
    // With the presets 1 to 5, a row of 12, 743012.5, 1043210.2, 251.3 and a note is read as point
    // 12 with Y 743012.5, X 1043210.2 and height 251.3. Y comes before X.
    eJtskCislo = Sloupec(g, 0, QStringLiteral("Číslo bodu je ve sloupci:"), 1, s);
    eJtskSloupecY = Sloupec(g, 1, QStringLiteral("Vodorovná souřadnice (JTSK Y) je ve sloupci:"), 2, s);
    eJtskSloupecX = Sloupec(g, 2, QStringLiteral("Svislá souřadnice (JTSK X) je ve sloupci:"), 3, s);
    eJtskVyska = Sloupec(g, 3, QStringLiteral("Výška (souřadnice Z) je ve sloupci:"), 4, s);
    eJtskPoznamka = Sloupec(g, 4, QStringLiteral("Poznámka je ve sloupci:"), 5, s);
    g->setColumnStretch(2, 1);
    sl->addLayout(g);
    // Shows the text of the chosen file so that the columns can be counted. Lines are not wrapped,
    // which keeps one row of the file on one line.
    eVstup = new QPlainTextEdit(s);
    eVstup->setReadOnly(true);
    eVstup->setLineWrapMode(QPlainTextEdit::NoWrap);
    sl->addWidget(eVstup, 1);

    // 3. the check
    sl = NovaStranka(QStringLiteral("3. Kontrola, zda jsou položky správně přiřazeny"),
                    QStringLiteral("V tabulce vidíte hodnoty načtené ze souboru. Pokud přiřazení souřadnic souhlasí, "
                                   "klepněte na \"Další\", v opačném případě se vraťte zpět k předchozímu kroku a "
                                   "nastavení změňte."),
                    false);
    Grid = Tabulka({QStringLiteral("Číslo bodu"), QStringLiteral("JTSK-Y"), QStringLiteral("JTSK-X"),
                    QStringLiteral("Výška (Z)"), QStringLiteral("Poznámka")},
                   s);
    sl->addWidget(Grid, 1);
    ePocetOK = new QLabel(s);
    ePocetChybnych = new QLabel(s);
    sl->addWidget(ePocetOK);
    sl->addWidget(ePocetChybnych);

    // 4. the origin
    sl = NovaStranka(QStringLiteral("4. Převod souřadnic do projektu"), QStringLiteral("Jaký bod odpovídá počátku?"),
                    false);
    const QString popisky[3] = {QStringLiteral("Vodorovně (JTSK Y0) ="), QStringLiteral("Svisle (JTSK X0) ="),
                                QStringLiteral("Výška (Z0) =")};
    // The extra button is created inside the group built by SkupinaNuly. Its pointer has to be set
    // before the clicks are connected further down.
    sl->addWidget(SkupinaNuly(s, popisky, [this](QWidget* aRodic) {
        aPocatekPodleImportu = new QPushButton(QStringLiteral("Podle importovaných bodů"), aRodic);
        aPocatekPodleImportu->setToolTip(QStringLiteral("Počátek souřadnic nastavit na střed importovaných bodů"));
        return aPocatekPodleImportu;
    }));
    auto* meze = new QGroupBox(QStringLiteral("Importované hodnoty - původní a po importu:"), s);
    auto* ml = new QGridLayout(meze);
    ml->addWidget(new QLabel(QStringLiteral("Původní hodnoty"), meze), 0, 0);
    ml->addWidget(new QLabel(QStringLiteral("Minimum"), meze), 0, 1, Qt::AlignRight);
    ml->addWidget(new QLabel(QStringLiteral("Maximum"), meze), 0, 2, Qt::AlignRight);
    ml->addWidget(new QLabel(QStringLiteral("Nové hodnoty (lokální)"), meze), 0, 3);
    ml->addWidget(new QLabel(QStringLiteral("Minimum"), meze), 0, 4, Qt::AlignRight);
    ml->addWidget(new QLabel(QStringLiteral("Maximum"), meze), 0, 5, Qt::AlignRight);
    const QString puvodni[] = {QStringLiteral("Vodorovně (JTSK Y):"), QStringLiteral("Svisle (JTSK X):"),
                               QStringLiteral("Výška (Z):")};
    const QString nove[] = {QStringLiteral("Vodorovně (X):"), QStringLiteral("Svisle (Y):"),
                            QStringLiteral("Výška (Z):")};
    // Addresses of the label members, so one loop can create the labels and store them. Each row
    // pairs a JTSK axis with its local one: JTSK Y is horizontal and goes with local X, JTSK X is
    // vertical and goes with local Y.
    QLabel** jtsk[3][2] = {{&eMinJtskY, &eMaxJtskY}, {&eMinJtskX, &eMaxJtskX}, {&eMinJtskZ, &eMaxJtskZ}};
    QLabel** lok[3][2] = {{&nMinX, &nMaxX}, {&nMinY, &nMaxY}, {&nMinZ, &nMaxZ}};
    for (int r = 0; r < 3; ++r) {
        ml->addWidget(new QLabel(puvodni[r], meze), r + 1, 0);
        *jtsk[r][0] = Hodnota(ml, r + 1, 1, meze);
        *jtsk[r][1] = Hodnota(ml, r + 1, 2, meze);
        ml->addWidget(new QLabel(nove[r], meze), r + 1, 3);
        *lok[r][0] = Hodnota(ml, r + 1, 4, meze);
        *lok[r][1] = Hodnota(ml, r + 1, 5, meze);
    }
    sl->addWidget(meze);
    // The preview is computed again after the enabled states, because PrectiNastaveni counts the
    // automatic choice only while its button is enabled.
    connect(ePosunAutomaticky, &QRadioButton::toggled, this, [this] {
        ObnovPovoleni();
        if (!Programove) UkazPrevedeneMeze(true);
    });
    // Runs at each keystroke, hence the quiet mode: a number typed halfway must not bring up a
    // message, it just leaves the labels at "-".
    for (QLineEdit* e : {ePocatekVodorovne, ePocatekSvisle, ePocatekVyska})
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!Programove) UkazPrevedeneMeze(true);
        });
    for (QCheckBox* c : {ePreklopitVodorovne, ePreklopitSvisle})
        connect(c, &QCheckBox::toggled, this, [this] {
            if (!Programove) UkazPrevedeneMeze(true);
        });
    connect(aPocatekPodleProjektu, &QPushButton::clicked, this, [this] { ProvedKrok([this] { PocatekPodleProjektu(); }); });
    connect(aPocatekPodleImportu, &QPushButton::clicked, this, &TImportJtskForm::PocatekPodleImportu);
    connect(aPocatekNula, &QPushButton::clicked, this, [this] {
        ePocatekVodorovne->setText(QStringLiteral("0"));
        ePocatekSvisle->setText(QStringLiteral("0"));
    });

    // 5. the text import
    const QString pripraveno = QStringLiteral(
        "Body jsou nyní připraveny k importu do projektu. Klepněte na tlačítko \"Dokončit\", pokud chcete body "
        "opravdu importovat do modelace terénu. Pokud již máte modelaci terénu v projektu vytvořenou, měli byste "
        "zapnout volbu \"Importovat jen jako pomocné body\".");
    sl = NovaStranka(QStringLiteral("5. Import bodů"), pripraveno, true);
    eVsechnyJenPomocne = new QCheckBox(QStringLiteral("Importovat všechny body jen jako pomocné body (vhodné tehdy, "
                                                      "když nechcete, aby nové body \"rozbily\" Váš model terénu)"),
                                       s);
    eNuloveJenPomocne = new QCheckBox(QStringLiteral("Body s výškou 0 importovat jako pomocné body (hodnota 0 "
                                                     "obvykle znamená, že bod má zaměřenou polohu, ale nemá výšku)"),
                                      s);
    eNuloveJenPomocne->setChecked(true);
    eImportovatUsecky = new QCheckBox(QStringLiteral("Importovat i spojovací úsečky"), s);
    eImportovatUsecky->setChecked(true);
    auto* vyhl = new QGroupBox(QStringLiteral("Spojovací úsečky:"), s);
    auto* vl = new QVBoxLayout(vyhl);
    // The button ids are the loop index: 0 for edges, 1 for rounded terrain. Dokoncit compares
    // with 1, so the order of the two texts matters.
    eVyhladit = new QButtonGroup(this);
    const QString polozky[] = {QStringLiteral("hrany - terénní zlomy budou ve 3D více patrné"),
                               QStringLiteral("oblý terén - terénní zlomy budou ve 3D zaoblené")};
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(polozky[i], vyhl);
        r->setChecked(i == 0);
        eVyhladit->addButton(r, i);
        vl->addWidget(r);
    }
    for (QWidget* w : {static_cast<QWidget*>(eVsechnyJenPomocne), static_cast<QWidget*>(eNuloveJenPomocne),
                       static_cast<QWidget*>(eImportovatUsecky), static_cast<QWidget*>(vyhl)})
        sl->addWidget(w);

    // 6. the waypoints
    sl = NovaStranka(QStringLiteral("2. GPX - přehled bodů"), {}, false);
    auto* z0 = new QHBoxLayout;
    eGpxZ0 = new QLineEdit(s);
    eGpxZ0->setMaximumWidth(120);
    z0->addWidget(new QLabel(QStringLiteral("Z0 ="), s));
    z0->addWidget(eGpxZ0);
    z0->addStretch(1);
    sl->addLayout(z0);
    eGpxImportovatIBezVysky = new QCheckBox(QStringLiteral("Importovat i body, u nichž chybí výška (dosadit 0)"), s);
    sl->addWidget(eGpxImportovatIBezVysky);
    eGpxBody = Tabulka({QStringLiteral("Číslo"), QStringLiteral("Název"), QStringLiteral("Zem. šířka"),
                        QStringLiteral("Zem. délka"), QStringLiteral("Nadm. výška"), QStringLiteral("Popis"),
                        QStringLiteral("Komentář")},
                       s);
    sl->addWidget(eGpxBody, 1);
    eGpxPocetChybnych = new QLabel(s);
    sl->addWidget(eGpxPocetChybnych);

    // 7. the GPX import
    sl = NovaStranka(QStringLiteral("3. GPX - Import bodů"), pripraveno, true);
    eGpxJenPomocne = new QCheckBox(QStringLiteral("Importovat jen jako pomocné body (vhodné tehdy, když nechcete, "
                                                  "aby nové body \"rozbily\" Váš model terénu)"),
                                   s);
    eGpxNastavitPoziciPozemku = new QCheckBox(
        QStringLiteral("Nastavit GPS pozici pozemku podle importovaných bodů (je potřeba, jen když není pozice "
                       "pozemku zadána)"),
        s);
    sl->addWidget(eGpxJenPomocne);
    sl->addWidget(eGpxNastavitPoziciPozemku);
    DokonciPruvodce(780, 560);
}

TImportJtskForm::~TImportJtskForm() = default;

void TImportJtskForm::Nastav(iOknoProjektu* aOkno, tProjekt* aProjekt, tTeren* aTeren) {
    NastavPruvodce(aOkno, aProjekt, aTeren);
    // Follows from the project alone: ticked when no site position is set, clear otherwise. The
    // box is disabled, so it only informs the user, while DokoncitGpx still reads its state.
    eGpxNastavitPoziciPozemku->setChecked(!JePozice());
    eGpxNastavitPoziciPozemku->setEnabled(false);
    UkazStranku(1);
    eSoubor->setFocus();
}

// Page 6 goes back to page 1, since the GPX route skips pages 2 to 5. The others go back by one,
// such as 7 to 6.
void TImportJtskForm::Zpet(int aCislo) {
    if (aCislo == 1) return;
    UkazStranku(aCislo == 6 ? 1 : aCislo - 1);
}

void TImportJtskForm::NajitSoubor() {
    const QString jmeno = QFileDialog::getOpenFileName(
        this, QStringLiteral("Otevření souboru s JTSK"), NastaveniProjektu().SlozkaProjektu(),
        QStringLiteral("Všechny podporované formáty (*.txt *.gpx *.pbd *.dmb);;Textové soubory (*.txt);;"
                       "GPS exchange format (*.gpx);;Atlas DMT (*.pbd);;Obecný DMT (*.dmb);;Všechny soubory (*)"));
    if (jmeno.isEmpty()) return;
    eSoubor->setText(jmeno);
    // Kroky counts from 0, so this is the button of page 1.
    Kroky[0]->Dalsi->setFocus();
}

// aCislo is the page being left. The steps called here show the next page themselves once their
// work has succeeded; on an error the user stays where he is.
void TImportJtskForm::Dalsi(int aCislo) {
    switch (aCislo) {
        case 1: ZvolSoubor(); break;
        case 2: NactiBody(); break;
        case 3: NavrhniPocatek(); break;
        case 4:
            // The loud form: an unreadable origin or points outside the JTSK area raise an error
            // here, so page 5 is not reached with a conversion that cannot work.
            UkazPrevedeneMeze(false);
            UkazStranku(5);
            break;
        case 5: Dokoncit(); break;
        case 6:
            PosunVyska = EditFloat(eGpxZ0, false);
            // With the box clear, points without a height are not wanted, so a file with no height
            // at all leaves nothing to import. An empty list ends here too, as none_of is true for
            // it.
            if (!eGpxImportovatIBezVysky->isChecked() &&
                std::none_of(GpxBody.begin(), GpxBody.end(), [](const tGpxBod& b) { return b.VyskaZadana; })) {
                ShowWarning(QStringLiteral("V souboru nebyl nalezen žádný bod s vyplněnou nadmořskou výškou."));
                return;
            }
            UkazStranku(7);
            break;
        case 7: DokoncitGpx(); break;
    }
}

// Checks the file and chooses the route. A folder, a file that does not exist and one that cannot
// be opened end in the same warning as an empty name.
void TImportJtskForm::ZvolSoubor() {
    Soubor = eSoubor->text().trimmed();
    QFile f(Soubor);
    if (Soubor.isEmpty() || !QFileInfo(Soubor).isFile() || !f.open(QIODevice::ReadOnly)) {
        ShowWarning(QStringLiteral("Nebyl zadán název souboru, který se má importovat."));
        return;
    }
    const QByteArray data = f.readAll();
    // The first five bytes decide, not the suffix, so GPX data in a file named .txt still take the
    // GPX route.
    if (JeSouborGpx(data.left(5))) {
        NactiGpxSoubor(data);
        return;
    }
    // This text is for display only. NactiBody reads the file again by its name, once the columns
    // are known.
    eVstup->setPlainText(DekodujTextSouboru(data));
    UkazStranku(2);
}

// Fills the table of page 6 and proposes the zero height. When the data cannot be read, the user
// stays on page 1.
void TImportJtskForm::NactiGpxSoubor(const QByteArray& aData) {
    int32_t chybnych = 0;
    QString chyba;
    {
        tWaitCursor kurzor;
        if (!NactiGpx(aData, GpxBody, chybnych, chyba)) {
            ShowWarning(chyba);
            return;
        }
    }
    // At least one row is kept. Clearing the contents matters for a file with no points, where row
    // 0 would otherwise still show a point of the file read before.
    eGpxBody->setRowCount(std::max(int(GpxBody.size()), 1));
    eGpxBody->clearContents();
    // A start value above any height expected. If it is still there after the loop, no point had a
    // height.
    double nejnizsi = 1000000;
    for (size_t i = 0; i < GpxBody.size(); ++i) {
        const tGpxBod& b = GpxBody[i];
        const int r = int(i);
        Bunka(eGpxBody, r, 0, QString::number(r + 1), true);
        Bunka(eGpxBody, r, 1, b.Jmeno, false);
        Bunka(eGpxBody, r, 2, FormatFloatValue(QStringLiteral("%.6n"), b.Sirka, UserNumberFormat()), true);
        Bunka(eGpxBody, r, 3, FormatFloatValue(QStringLiteral("%.6n"), b.Delka, UserNumberFormat()), true);
        Bunka(eGpxBody, r, 4, b.VyskaZadana ? TriN(b.Vyska) : QString(), true);
        Bunka(eGpxBody, r, 5, b.Popis, false);
        Bunka(eGpxBody, r, 6, b.Komentar, false);
        if (b.VyskaZadana) nejnizsi = std::min(nejnizsi, b.Vyska);
    }
    eGpxBody->resizeColumnsToContents();
    const double nula = Projekt ? Projekt->Vykres.NadmorskaVyskaNuly : 0;
    // The project's own zero height wins if it is set. Otherwise the lowest height is rounded
    // down, so no point lies below zero: 251.7 and 248.3 give 248, and -2.4 gives -3. With no
    // heights the field stays blank.
    if (nula != 0)
        eGpxZ0->setText(FloatToStr(nula));
    else if (nejnizsi < 1000000)
        eGpxZ0->setText(FloatToStr(std::floor(nejnizsi)));
    else
        eGpxZ0->clear();
    eGpxPocetChybnych->setText(
        chybnych > 0 ? QStringLiteral("Počet bodů bez platné polohy, které nebudou importovány: %1").arg(chybnych)
                     : QString());
    UkazStranku(6);
}

// Takes the columns from page 2, reads the file with them and shows the result on page 3. After
// going back, the same step reads the file anew, so changed columns take effect. The checks rely
// on ShowWarningAndAbort not returning.
void TImportJtskForm::NactiBody() {
    Sloupce.Cislo = ControlIntOrZero(eJtskCislo);
    Sloupce.Y = ControlIntOrZero(eJtskSloupecY);
    Sloupce.X = ControlIntOrZero(eJtskSloupecX);
    Sloupce.Vyska = ControlIntOrZero(eJtskVyska);
    Sloupce.Poznamka = ControlIntOrZero(eJtskPoznamka);
    if (std::max({Sloupce.Cislo, Sloupce.Y, Sloupce.X, Sloupce.Vyska}) > kMaxPolozekNaRadku)
        ShowWarningAndAbort(
            QStringLiteral("Importovaný soubor nemůže obsahovat více než %1 položek na jednom řádku.")
                .arg(kMaxPolozekNaRadku));
    // The numbers are not clamped here, so the test covers 0 from a blank field as well as a
    // negative number.
    if (Sloupce.X <= 0 || Sloupce.Y <= 0) ShowWarningAndAbort(QStringLiteral("Souřadnice X a Y musí být zadány."));
    int32_t chybnych = 0;
    QString chyba;
    {
        tWaitCursor kurzor;
        if (!NactiSouborBodu(Soubor, Sloupce, Body, Spojnice, chybnych, chyba)) ShowWarningAndAbort(chyba);
    }
    ePocetChybnych->setText(
        QStringLiteral("Počet řádků, u kterých došlo k chybě a nebyly tudíž načteny: %1").arg(chybnych));
    ePocetOK->setText(QStringLiteral("Počet úspěšně importovaných řádků: %1").arg(Body.size()));
    // Cells are emptied first, because the table keeps one row even without points and that row
    // may hold old values.
    Grid->clearContents();
    Grid->setRowCount(std::max(int(Body.size()), 1));
    for (size_t i = 0; i < Body.size(); ++i) {
        const tJtskBodObj& b = Body[i];
        const int r = int(i);
        Bunka(Grid, r, 0, FloatToStr(b.n), true);
        Bunka(Grid, r, 1, TriN(b.y), true);
        Bunka(Grid, r, 2, TriN(b.x), true);
        // A height of 0 is shown in grey, as it often stands for a point without a measured
        // height. Page 5 can import such points as auxiliary ones.
        Bunka(Grid, r, 3, TriN(b.z), true, b.z == 0 ? QColor(0xC0, 0xC0, 0xC0) : QColor());
        Bunka(Grid, r, 4, b.Poznamka, false);
    }
    Grid->resizeColumnsToContents();
    UkazStranku(3);
}

// Prepares page 4 from the points read: it estimates whether they are in JTSK, presets the flips,
// chooses the automatic or the manual origin, and fills the fields. Going back to page 3 and on
// again replaces what was typed on page 4.
void TImportJtskForm::NavrhniPocatek() {
    if (Body.empty()) ShowWarningAndAbort(QStringLiteral("Nejsou importovány žádné položky."));
    Meze = RozsahBodu(Body);
    const tOdhadJtsk odhad = OdhadniJtsk(Meze);
    const bool jtsk = odhad != tOdhadJtsk::Ne;
    // Coordinates recognised as JTSK but written as positive numbers need both axes flipped.
    const bool preklopit = odhad == tOdhadJtsk::Kladne;
    // From here on the change handlers stay quiet. Otherwise each field filled below would start a
    // preview from a mix of old and new values.
    Programove = true;
    ePreklopitVodorovne->setChecked(preklopit);
    ePreklopitSvisle->setChecked(preklopit);
    bool automaticky = false;
    // The automatic origin needs both a site position and JTSK data. A position with other data
    // falls back to the centre of the points, JTSK data without a position lead to an offer to set
    // one, and with neither the centre is taken without a message.
    if (JePozice() && jtsk) {
        ShowWarning(QStringLiteral(
            "Podle souřadnic bodů ve vstupním souboru se zdá, že podklad je v souřadném systému JTSK. Protože GPS "
            "pozice pozemku je již vyplněná, bude nyní nastavena jako počátek pro import bodů."));
        automaticky = true;
    } else if (JePozice()) {
        ShowWarning(QStringLiteral(
            "Souřadnice bodů ve vstupním souboru nevypadají jako JTSK. Jako posun bude nabídnut střed importovaných "
            "bodů, body ale nejspíš nebudou odpovídat skutečnosti."));
    } else if (jtsk && Projekt) {
        // The centre is passed with the signs turned when the file has positive values: limits
        // 743000 and 743200 give -1 * 1486200 / 2 = -743100.
        const int sig = preklopit ? -1 : 1;
        automaticky = Projekt->Vykres.NabidniNastaveniPoziceJtsk(
            QStringLiteral("Podle souřadnic bodů ve vstupním souboru se zdá, že podklad je v souřadném systému JTSK. "
                           "GPS pozice pozemku ještě není zadaná. Doporučujeme nastavit GPS pozici pozemku podle "
                           "importovaných bodů."),
            sig * (Meze.MinY + Meze.MaxY) / 2, sig * (Meze.MinX + Meze.MaxX) / 2);
        if (automaticky) Projekt->SetZmeneno(true);
    }
    if (!jtsk) {
        ePreklopitVodorovne->setChecked(false);
        ePreklopitSvisle->setChecked(false);
    }
    // The site position may have been set just above, so the enabled states are refreshed before
    // the choice is made; a disabled automatic button would not count in PrectiNastaveni.
    ObnovPovoleni();
    (automaticky ? ePosunAutomaticky : ePosunRucne)->setChecked(true);
    if (automaticky)
        PocatekPodleProjektu();
    else
        PocatekPodleImportu();
    eMinJtskY->setText(Tri(Meze.MinY));
    eMaxJtskY->setText(Tri(Meze.MaxY));
    eMinJtskX->setText(Tri(Meze.MinX));
    eMaxJtskX->setText(Tri(Meze.MaxX));
    eMinJtskZ->setText(Tri(Meze.MinZ));
    eMaxJtskZ->setText(Tri(Meze.MaxZ));
    const double nula = Projekt ? Projekt->Vykres.NadmorskaVyskaNuly : 0;
    // A zero height above 0 in the project is preferred. Otherwise the lowest height loses its
    // decimals towards zero: 251.7 gives 251, -2.4 gives -2.
    ePocatekVyska->setText(nula > 0 ? FloatToStr(nula) : FloatToStr(std::trunc(Meze.MinZ)));
    Programove = false;
    ObnovPovoleni();
    // Has to be called here, after Programove is cleared, because the muted handlers have not
    // computed anything.
    UkazPrevedeneMeze(true);
    UkazStranku(4);
}

// Fills the two plane fields from the site position, using the flips now set on page 4. When the
// position gives no JTSK point, the fields stay as they are.
void TImportJtskForm::PocatekPodleProjektu() {
    const tPrevodBodu p = PrectiNastaveni();
    double y = 0, x = 0;
    if (!PocatekPodlePozice(p.Sirka0, p.Delka0, p.SigVodorovne, p.SigSvisle, y, x)) return;
    // The former state is kept because NavrhniPocatek calls this with Programove already set, and
    // it must stay set afterwards. On a button click the flag joins the two text changes into one
    // preview.
    const bool byl = Programove;
    Programove = true;
    ePocatekVodorovne->setText(Tri(y));
    ePocatekSvisle->setText(Tri(x));
    Programove = byl;
    if (!Programove) UkazPrevedeneMeze(true);
}

// Takes the middle of the limits found in the file: 743000 and 743200 give 743100. The height
// field is left alone. After a click each of the two changes refreshes the preview through its
// handler.
void TImportJtskForm::PocatekPodleImportu() {
    ePocatekVodorovne->setText(Tri((Meze.MinY + Meze.MaxY) / 2));
    ePocatekSvisle->setText(Tri((Meze.MinX + Meze.MaxX) / 2));
}

// Reads page 4 into one conversion. The preview and Dokoncit both use it, so what is shown and
// what is imported rest on the same values.
tPrevodBodu TImportJtskForm::PrectiNastaveni() {
    tPrevodBodu p;
    // A disabled radio button may still be checked, so both states are needed.
    p.PrevadetZJtsk = ePosunAutomaticky->isEnabled() && ePosunAutomaticky->isChecked();
    p.SigVodorovne = ePreklopitVodorovne->isChecked() ? -1 : 1;
    p.SigSvisle = ePreklopitSvisle->isChecked() ? -1 : 1;
    // The position is passed in the manual mode too, because PocatekPodleProjektu takes it from
    // here whichever mode is chosen.
    if (Projekt) {
        p.Sirka0 = Projekt->Vykres.GpsPoziceSirka;
        p.Delka0 = Projekt->Vykres.GpsPoziceDelka;
    }
    // In the automatic mode the two plane fields are not read, so their text does not matter. The
    // height is read in both modes.
    if (!p.PrevadetZJtsk) {
        p.PosunSvisle = EditFloat(ePocatekSvisle, false);
        p.PosunVodorovne = EditFloat(ePocatekVodorovne, false);
    }
    p.PosunVyska = EditFloat(ePocatekVyska, false);
    return p;
}

// Shows the limits of the points after conversion. With aTise an error is dropped and the labels
// stay at "-"; without it the error goes on to the caller, which keeps Dalsi from leaving page 4.
void TImportJtskForm::UkazPrevedeneMeze(bool aTise) {
    QLabel* const stitky[] = {nMinX, nMaxX, nMinY, nMaxY, nMinZ, nMaxZ};
    // Reset first, so that a failure does not leave the limits of an earlier setting on display.
    for (QLabel* l : stitky) l->setText(QStringLiteral("-"));
    try {
        // every point as the import will place it: with the meridian
        // convergence the corners of the file's box are no guide
        tRozsahImportu r;
        if (!RozsahPrevedenychBodu(PrectiNastaveni(), Body, r))
            RaiseError(QStringLiteral("Body leží mimo oblast systému JTSK."));
        // The labels are in pairs of minimum and maximum by axis, so axis 2, the height, takes
        // labels 4 and 5.
        for (int i = 0; i < 3; ++i) {
            stitky[2 * i]->setText(Tri(r.Min[i]));
            stitky[2 * i + 1]->setText(Tri(r.Max[i]));
        }
    } catch (const tQuvError&) {
        if (!aTise) throw;
    }
}

// Common end of both routes. A failed import leaves the dialog open, so the settings can be
// changed and the import repeated. Points left out are reported, but the import counts as done and
// the dialog is accepted.
void TImportJtskForm::PoImportu(const tVysledekImportu& v) {
    if (!v.Hotovo) {
        ShowWarning(v.Chyba);
        return;
    }
    if (v.Vynechanych > 0)
        ShowWarning(QStringLiteral("Počet bodů, které nebylo možné převést do projektu a nebyly importovány: %1")
                        .arg(v.Vynechanych));
    accept();
}

// Imports the points held in Body, so the file is not read again here. The conversion is taken
// from page 4 once more, before the wait cursor is shown.
void TImportJtskForm::Dokoncit() {
    if (!Projekt || !Teren) return;
    const tPrevodBodu p = PrectiNastaveni();
    tVolbyImportuBodu volby;
    volby.VsechnyJenPomocne = eVsechnyJenPomocne->isChecked();
    volby.NuloveJenPomocne = eNuloveJenPomocne->isChecked();
    volby.ImportovatUsecky = eImportovatUsecky->isChecked();
    volby.Vyhladit = eVyhladit->checkedId() == 1;
    tVysledekImportu v;
    {
        // The block ends the wait cursor before PoImportu shows a message.
        tWaitCursor kurzor;
        v = ImportujBodyJtsk(*Projekt, Okno, *Teren, Body, Spojnice, p, volby);
    }
    PoImportu(v);
}

// The GPX counterpart of Dokoncit. PosunVyska was stored when page 6 was left, while the box for
// points without a height is read from that page now.
void TImportJtskForm::DokoncitGpx() {
    if (!Projekt || !Teren) return;
    tVysledekImportu v;
    {
        tWaitCursor kurzor;
        v = ImportujBodyGpx(*Projekt, Okno, *Teren, GpxBody, eGpxImportovatIBezVysky->isChecked(),
                            eGpxJenPomocne->isChecked(), eGpxNastavitPoziciPozemku->isChecked(), PosunVyska);
    }
    PoImportu(v);
}
