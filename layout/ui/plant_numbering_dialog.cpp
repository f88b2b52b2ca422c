/*
 * Edits a project's plant numbering settings in a tabbed dialog and writes them back when the user
 * confirms or fixes the numbers. The project's values are loaded into the widgets and its two
 * number lists into the working copies aVl (own numbers) and aCi (current assignment), so commands
 * on the lists change the copies first. Storing reads every format frame into temporaries before
 * the project is touched, then copies the lists back and renumbers if labels are shown. The format
 * frames are reused for the two basic formats and for twelve plant categories, and exchange
 * formats with each other through the clipboard. Nastav must supply the project before the dialog
 * is of use, because without one loading and storing return at once.
 */
#include "layout/ui/plant_numbering_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/clipboard_streams.h"
#include "core/number_input.h"
#include "core/stream.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/number_edits.h"
#include "document/element_core_state.h"
#include "document/element_types.h"
#include "document/plant_numbering_settings.h"
#include "document/project.h"
#include "document/project_command_services.h"
#include "document/project_plant_numbers.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Copying, pasting and the enabling of "Vložit" all take the format from here, so they cannot
// disagree on what the clipboard has to hold.
tClipboardFormat FormatCislovani() { return ClipboardFormat(QString::fromUtf8(kFormatSchrankyCislovaniRostlin)); }

// One category frame of the detailed page: the category it edits and whether that category stands
// for existing plants, which decides the basic format it falls back to and how its description is
// corrected.
struct tRamecKategorie {
    int16_t Kategorie;
    bool Stavajici;
};
// The order matters twice. Neighbours form a row with existing plants on the left and new ones on
// the right, and entry n belongs to Ramce[n + 2]. The last pair, 81 and 34, does not continue the
// sequence, so a category has to be read from here and cannot be computed from its position.
const tRamecKategorie kKategorie[12] = {{1, true}, {2, false}, {3, true}, {4, false},  {5, true},  {6, false},
                                        {7, true}, {8, false}, {9, true}, {10, false}, {81, true}, {34, false}};

// Callers keep only the returned action: its checked state is the value of the style, and the
// button in l follows it. Both are children of w and are deleted with it.
QAction* Prepinac(QWidget* w, QLayout* l, const char* text, const char* popis) {
    auto* a = new QAction(U(popis), w);
    a->setCheckable(true);
    a->setToolTip(U(popis));
    auto* b = new QToolButton(w);
    b->setDefaultAction(a);
    b->setText(U(text));
    l->addWidget(b);
    return a;
}

}  // namespace

// Builds the fields only. What the frame may do is set by Nastav and what it shows by NastavData,
// so both have to follow before the frame is used.
TfrCislovaniFrame::TfrCislovaniFrame(const QString& aNadpis, QWidget* parent) : QGroupBox(aNadpis, parent) {
    auto* l = new QGridLayout(this);
    eZapnuto = new QCheckBox(U("Povolit"), this);
    eZapnuto->setToolTip(U("Zapněte, chcete-li toto nastavení používat"));
    l->addWidget(eZapnuto, 0, 0, 1, 2);
    auto* lPopis = new QLabel(U("Popis:"), this);
    eOznaceni = new QLineEdit(this);
    eOznaceni->setToolTip(
        U("Uveďte popis rostlin. Znakem * (hvězdička) vložíte číslo rostliny na výkrese. "
          "Standardně *'s pro stávající, * pro nové rostliny."));
    l->addWidget(lPopis, 1, 0);
    l->addWidget(eOznaceni, 1, 1);
    auto* barvy = new QHBoxLayout;
    eBarvaPisma = new tBarva(this);
    eBarvaCary = new tBarva(this);
    eBarvaPisma->SetCaption(U("Písmo"));
    eBarvaPisma->setToolTip(U("Barva písma"));
    eBarvaCary->SetCaption(U("Čára"));
    eBarvaCary->setToolTip(U("Barva čáry"));
    for (tBarva* b : {eBarvaPisma, eBarvaCary}) {
        // The frame passes colours in and out through SetBarvaBgra and BarvaBgra, so both swatches
        // are switched to that form before any data arrives.
        b->PrepniDoBgra();
        // small swatches: the frames stand in pairs and must not grow with the dialog
        b->setMinimumSize(60, 22);
        b->setMaximumHeight(26);
        barvy->addWidget(b);
    }
    l->addLayout(barvy, 2, 0, 1, 2);
    auto* lVelikost = new QLabel(U("Velikost písma:"), this);
    eVelikostPisma = new QLineEdit(this);
    eVelikostPisma->setMaximumWidth(70);
    l->addWidget(lVelikost, 3, 0);
    l->addWidget(eVelikostPisma, 3, 1);
    auto* lPismo = new QLabel(U("Písmo:"), this);
    ePismo = new QFontComboBox(this);
    ePismo->setEditable(true);
    ePismo->setMaxVisibleItems(20);
    l->addWidget(lPismo, 4, 0);
    l->addWidget(ePismo, 4, 1);
    auto* styly = new QHBoxLayout;
    aTucne = Prepinac(this, styly, "B", "Tučné písmo");
    aKurziva = Prepinac(this, styly, "I", "Kurzíva");
    aPodtrzene = Prepinac(this, styly, "U", "Podtržené písmo");
    aSkrtnute = Prepinac(this, styly, "S", "Přeškrtnuté písmo");
    styly->addStretch();
    // The action is taken by reference to the pointer, so the call fills the member itself. The
    // members must be filled before the connect calls below use them.
    auto tlacitko = [&](QAction*& a, const char* text, const char* hint) {
        a = new QAction(U(text), this);
        a->setToolTip(U(hint));
        auto* b = new QToolButton(this);
        b->setDefaultAction(a);
        styly->addWidget(b);
    };
    tlacitko(aKopirovat, "Kopírovat", "Kopírovat do schránky");
    tlacitko(aVlozit, "Vložit", "Vložit ze schránky");
    tlacitko(aOpravaOznaceni, "*", "Oprava popisu (podle toho, zda se jedná o nové nebo stávající rostliny)");
    l->addLayout(styly, 5, 0, 1, 2);
    // The widgets PovolAkce greys out while the format is off, labels included. The style actions
    // are not widgets, so PovolAkce lists them separately; a new field that depends on the switch
    // has to be added to one of the two lists.
    fZavisle = {eOznaceni, lPopis, eBarvaPisma, eBarvaCary, eVelikostPisma, lVelikost, ePismo, lPismo};
    connect(eZapnuto, &QCheckBox::toggled, this, [this] { PovolAkce(); });
    // Copying reads the size field and pasting decodes clipboard data, so both run inside Guarded,
    // which keeps an exception from travelling through Qt's signal code.
    connect(aKopirovat, &QAction::triggered, this, Guarded([this] { Kopirovat(); }));
    connect(aVlozit, &QAction::triggered, this, Guarded([this] { Vlozit(); }));
    connect(aOpravaOznaceni, &QAction::triggered, this, [this] { OpravaOznaceni(); });
    // "Vložit" follows the clipboard.
    fPosluchac = Clipboard().AddChangeListener([this] { PovolAkce(); });
}

// The listener captures this, so it has to be removed here; otherwise the next clipboard change
// would call PovolAkce on a destroyed frame.
TfrCislovaniFrame::~TfrCislovaniFrame() { Clipboard().RemoveChangeListener(fPosluchac); }

// Two combinations are used: the basic formats are always on and hide the switch (true, false),
// the category formats can be switched (false, true). A negative aKategorie means no category and
// keeps the title given to the constructor.
void TfrCislovaniFrame::Nastav(bool aVzdyZapnuto, bool aSmiMenitZapnuti, bool aStavajici, int16_t aKategorie) {
    fVzdyZapnuto = aVzdyZapnuto;
    fSmiMenitZapnuti = aSmiMenitZapnuti;
    fStavajici = aStavajici;
    fKategorie = aKategorie;
    if (aKategorie >= 0) setTitle(CategoryDisplayName(aKategorie) + QLatin1Char(':'));
    PovolAkce();
}

// Shows aZdroj without keeping the pointer. Null shows the defaults with the switch off. With
// aPovolitZapnuti false the switch stays off even if the source is enabled, which lets a category
// frame display a basic format as a mere starting point.
void TfrCislovaniFrame::NastavData(const tCislovaniRostlinUpresneni0* aZdroj, bool aPovolitZapnuti) {
    tCislovaniRostlinUpresneni0 vychozi;
    if (!aZdroj) {
        aZdroj = &vychozi;
        aPovolitZapnuti = false;
    }
    // An always-on frame gets its hidden switch checked here, so ZiskejData later reports its
    // format as enabled.
    eZapnuto->setChecked(aPovolitZapnuti && (aZdroj->fZapnuto || fVzdyZapnuto));
    eOznaceni->setText(aZdroj->fOznaceni);
    eBarvaPisma->SetBarvaBgra(aZdroj->fBarvaPismaBgra);
    eBarvaCary->SetBarvaBgra(aZdroj->fBarvaCaryBgra);
    ePismo->setEditText(aZdroj->fPismo);
    aTucne->setChecked(aZdroj->fTucne);
    aKurziva->setChecked(aZdroj->fKurziva);
    aPodtrzene->setChecked(aZdroj->fPodtrzene);
    aSkrtnute->setChecked(aZdroj->fSkrtnute);
    eVelikostPisma->setText(FormatFloatForEdit(aZdroj->fVelikostPisma));
    // Needed although the switch's toggled signal also leads to PovolAkce: setChecked with an
    // unchanged value emits nothing.
    PovolAkce();
}

// The size is read before the first write to aCil, so if EditFloat throws on a bad entry the
// target is left as it was.
void TfrCislovaniFrame::ZiskejData(tCislovaniRostlinUpresneni0& aCil) const {
    const double velikost = EditFloat(eVelikostPisma, true);
    aCil.fZapnuto = eZapnuto->isChecked();
    aCil.fOznaceni = eOznaceni->text();
    aCil.fBarvaPismaBgra = eBarvaPisma->BarvaBgra();
    aCil.fBarvaCaryBgra = eBarvaCary->BarvaBgra();
    aCil.fPismo = ePismo->currentText();
    aCil.fTucne = aTucne->isChecked();
    aCil.fKurziva = aKurziva->isChecked();
    aCil.fPodtrzene = aPodtrzene->isChecked();
    aCil.fSkrtnute = aSkrtnute->isChecked();
    aCil.fVelikostPisma = velikost;
}

// Works everything out again from the switch, the two flags and the clipboard, so it can be called
// at any time and in any order.
void TfrCislovaniFrame::PovolAkce() {
    eZapnuto->setEnabled(fSmiMenitZapnuti);
    eZapnuto->setVisible(fSmiMenitZapnuti);
    const bool aktivni = eZapnuto->isChecked() || fVzdyZapnuto;
    // A switched-off category frame can still take a paste, because Vlozit turns it on. A frame
    // that is neither active nor switchable cannot.
    aVlozit->setEnabled((aktivni || fSmiMenitZapnuti) && Clipboard().Holds(FormatCislovani()));
    for (QWidget* w : fZavisle) w->setEnabled(aktivni);
    for (QAction* a : {aTucne, aKurziva, aPodtrzene, aSkrtnute, aOpravaOznaceni}) a->setEnabled(aktivni);
    // Copying stays possible while the frame is off, so the basic format shown in an unused
    // category can serve as a source for others.
    aKopirovat->setEnabled(true);
}

// Copies what the fields show now, including edits that have not been stored in the project.
void TfrCislovaniFrame::Kopirovat() {
    tCislovaniRostlinUpresneni0 styl;
    ZiskejData(styl);
    tMemoryStream s;
    styl.Put(s);
    CopyStreamToClipboard(FormatCislovani(), s);
    PovolAkce();
}

void TfrCislovaniFrame::Vlozit() {
    // Repeats the rule of the action's enabling: a category frame passes through fSmiMenitZapnuti
    // even when unchecked, a basic frame through its hidden checked switch.
    if (!(eZapnuto->isChecked() || fSmiMenitZapnuti)) return;
    tMemoryStream s;
    if (!PasteStreamFromClipboard(FormatCislovani(), s)) return;
    tCislovaniRostlinUpresneni0 styl;
    // Decoding goes into a local format first, so if Get throws, the fields keep their values.
    styl.Get(s);
    NastavData(&styl, true);
    // The copied format may come from a switched-off frame and carry fZapnuto false, which
    // NastavData has just applied. Pasting is meant to put the format to use, so the switch is
    // turned on afterwards; before NastavData it would be overwritten.
    eZapnuto->setChecked(true);
    PovolAkce();
}

// Adds a missing * in front, then fits the ending to the kind of plant. For existing plants "*"
// becomes "*'s" and a text that already has an apostrophe is kept; for new plants everything from
// the first apostrophe is cut, so "*'s" becomes "*". An empty text gives "*'s" or "*".
QString TfrCislovaniFrame::OpravenyPopis(const QString& aPopis, bool aStavajici) {
    QString t = aPopis.trimmed();
    if (!t.contains(QLatin1Char('*'))) t.prepend(QLatin1Char('*'));
    // Searched only after the * may have been added, since that shifts the text. For new plants
    // "'s" first becomes "*'s" with the apostrophe at 1 and is cut to "*"; the earlier position 0
    // would cut away the * too.
    const qsizetype apostrof = t.indexOf(QLatin1Char('\''));
    if (aStavajici) {
        if (apostrof < 0) t += QStringLiteral("'s");
    } else if (apostrof >= 0) {
        t.truncate(apostrof);
    }
    return t;
}

void TfrCislovaniFrame::OpravaOznaceni() { eOznaceni->setText(OpravenyPopis(eOznaceni->text(), fStavajici)); }

// ---- the dialog ----

TCislovaniRostlinForm::TCislovaniRostlinForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(U("Číslování rostlin"));
    setObjectName(QStringLiteral("TCislovaniRostlinForm"));
    auto* hl = new QVBoxLayout(pHlavni);
    hl->setContentsMargins(0, 0, 0, 0);
    Pages = new QTabWidget(pHlavni);
    hl->addWidget(Pages);

    // Základní nastavení
    auto* p1 = new QWidget;
    Pages->addTab(p1, U("Základní nastavení"));
    auto* l1 = new QGridLayout(p1);
    auto* gZobr = new QGroupBox(U("Zobrazení čísel/zkratek na výkrese:"), p1);
    auto* lz = new QVBoxLayout(gZobr);
    ePovolitZobrazeni = new QCheckBox(U("Zobrazovat čísla/zkratky"), gZobr);
    QFont tucne = ePovolitZobrazeni->font();
    tucne.setBold(true);
    ePovolitZobrazeni->setFont(tucne);
    lz->addWidget(ePovolitZobrazeni);
    lz->addWidget(new QLabel(U("Zobrazovat:"), gZobr));
    const char* druhy[] = {"čísla/zkratky taxonů", "inventarizační kódy", "čísla/zkratky, za nimi inventarizační kódy",
                           "inventarizační kódy, za nimi čísla/zkratky"};
    // Radio buttons exclude each other within one parent. This separate parent keeps the four
    // kinds apart from the number/abbreviation pair below, so that each set has its own choice.
    auto* skupinaDruhu = new QWidget(gZobr);
    auto* ld = new QVBoxLayout(skupinaDruhu);
    // Button i stands for the stored DruhCislovani value i + 1, on loading as well as on storing,
    // so the order of the texts must not change.
    for (size_t i = 0; i < 4; ++i) ld->addWidget(eZobrazeniDruh[i] = new QRadioButton(U(druhy[i]), skupinaDruhu));
    lz->addWidget(skupinaDruhu);
    lz->addWidget(eNeuvadetMnozstvi = new QCheckBox(U("Neuvádět množství rostlin ve skupině či řadě"), gZobr));
    auto* skupinaPopisku = new QGroupBox(U("Používaný druh popisků:"), gZobr);
    auto* lpo = new QVBoxLayout(skupinaPopisku);
    lpo->addWidget(ePouzivatZkratky[0] = new QRadioButton(U("čísla taxonů"), skupinaPopisku));
    lpo->addWidget(ePouzivatZkratky[1] = new QRadioButton(U("zkratky názvů taxonů"), skupinaPopisku));
    lz->addWidget(skupinaPopisku);
    lz->addStretch();
    l1->addWidget(gZobr, 0, 0, 2, 1);
    auto* frSt = new TfrCislovaniFrame(U("Stávající rostliny - formát popisků, písmo, čáry:"), p1);
    auto* frNo = new TfrCislovaniFrame(U("Nové rostliny - formát popisků, písmo, čáry:"), p1);
    frSt->setObjectName(QStringLiteral("frCislovaniStavajici"));
    frNo->setObjectName(QStringLiteral("frCislovaniNove"));
    frSt->Nastav(true, false, true, -1);
    frNo->Nastav(true, false, false, -1);
    l1->addWidget(frSt, 0, 1);
    l1->addWidget(frNo, 1, 1);
    // Fixes the layout the rest of the dialog indexes by: 0 is the existing plants' basic format,
    // 1 the new plants', and 2 to 13 are the categories in the order of kKategorie.
    Ramce = {frSt, frNo};

    // Podrobné nastavení formátu
    auto* posuv = new QScrollArea;
    posuv->setWidgetResizable(true);
    auto* p2 = new QWidget;
    posuv->setWidget(p2);
    Pages->addTab(posuv, U("Podrobné nastavení formátu"));
    auto* l2 = new QGridLayout(p2);
    auto* poznamka = new QLabel(U("Formát popisků pro skupinu rostlin se použije jen tehdy, je-li zapnut (Povolit). "
                                  "Formáty lze kopírovat. Skupiny bez zapnutého formátu používají základní formát."),
                                p2);
    poznamka->setWordWrap(true);
    l2->addWidget(poznamka, 0, 0, 1, 2);
    const char* nadpisy[] = {
        "Jehličnaté rostliny:", "Listnaté rostliny:", "Popínavé rostliny:", "Trvalky, trávy apod.:"};
    int radek = 1;
    for (int i = 0; i < 12; i += 2) {
        // Twelve entries, two a row, under four headings: i = 0 and 2 fall in the first group, 4
        // and 6 in the second, 8 in the third, 10 in the fourth. The heading is placed when a
        // group starts and takes a grid row of its own, so the first frames stand in row 2 and the
        // last in row 10.
        const int skupina = i < 4 ? 0 : i < 8 ? 1 : i < 10 ? 2 : 3;
        if (i == 0 || i == 4 || i == 8 || i == 10) l2->addWidget(new QLabel(U(nadpisy[skupina]), p2), radek++, 0);
        for (int j = 0; j < 2; ++j) {
            const tRamecKategorie& k = kKategorie[i + j];
            auto* f = new TfrCislovaniFrame(QString(), p2);
            f->Nastav(false, true, k.Stavajici, k.Kategorie);
            l2->addWidget(f, radek, j);
            Ramce.push_back(f);
        }
        ++radek;
    }

    // Číslování
    auto* p3 = new QWidget;
    // This page must stay at index 2: PovolOvladaciPrvky compares the current tab with that number
    // to enable the commands on own numbers.
    Pages->addTab(p3, U("Číslování"));
    auto* l3 = new QVBoxLayout(p3);
    auto* gPostup = new QGroupBox(U("Postup při číslování:"), p3);
    auto* lpp = new QVBoxLayout(gPostup);
    lpp->addWidget(eNejprveViditelne[0] = new QRadioButton(U("číslovat všechny rostliny dohromady"), gPostup));
    lpp->addWidget(eNejprveViditelne[1] =
                       new QRadioButton(U("číslovat nejprve viditelné rostliny, pak ostatní"), gPostup));
    l3->addWidget(gPostup);
    auto* gUpr = new QGroupBox(U("Upřesnění:"), p3);
    auto* lu = new QFormLayout(gUpr);
    lu->addRow(ePoSkupinach = new QCheckBox(U("Samostatně různé skupiny (jehličnany, listnáče...)"), gUpr));
    auto* od = new QHBoxLayout;
    od->addWidget(eCislovatOd = new QLineEdit(gUpr));
    eCislovatOd->setMaximumWidth(80);
    od->addWidget(MinAuto = new QLabel(gUpr));
    MinAuto->setEnabled(false);
    od->addStretch();
    lu->addRow(U("Automatické číslování od:"), od);
    l3->addWidget(gUpr);
    auto* gVl = new QGroupBox(U("Vlastní číslování:"), p3);
    auto* lv = new QVBoxLayout(gVl);
    lv->addWidget(eVlastniCislovani = new QCheckBox(U("Používat vlastní číslování"), gVl));
    lv->addWidget(new QLabel(U("Tabulka s vlastním číslováním:"), gVl));
    // Both tables are read-only and select a single whole row, because the commands act on the
    // current row and change the list, never the cells.
    auto tabulka = [](QWidget* rodic) {
        auto* t = new QTableWidget(1, 4, rodic);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->verticalHeader()->hide();
        t->verticalHeader()->setDefaultSectionSize(17);
        t->setColumnWidth(1, 260);
        return t;
    };
    GridVlastni = tabulka(gVl);
    lv->addWidget(GridVlastni);
    auto* tl = new QHBoxLayout;
    // Each command is one action reached three ways: its shortcut through the dialog, the table's
    // context menu, and a button. The button triggers the action and copies its enabled state, so
    // only the action ever needs enabling or disabling.
    auto akce = [&](QAction*& a, const char* text, const char* zkratka) {
        a = new QAction(U(text), this);
        if (zkratka) a->setShortcut(QKeySequence(QString::fromLatin1(zkratka)));
        addAction(a);
        GridVlastni->addAction(a);
        auto* b = new QPushButton(a->text(), gVl);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        // Capturing a by value copies the pointer, not the reference parameter, so the lambda
        // stays valid after this helper has returned.
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        tl->addWidget(b);
    };
    akce(aVlastniCislaPridat, "&Přidat", "Ctrl+Ins");
    akce(aVlastniCislaUpravit, "&Upravit", "Ctrl+Return");
    akce(aVlastniCislaOdstranit, "&Odstranit", "Ctrl+Del");
    akce(aVlastniCislaOdstranitVse, "Odstranit vše", nullptr);
    akce(aZafixovatCisla, "Zafixovat čísla", nullptr);
    aZafixovatCisla->setToolTip(
        U("Zafixovat čísla - aktuální přiřazení čísel rostlin se zkopíruje do vlastního "
          "číslování, takže se čísla nezmění, ani když přidáte do projektu nové rostliny nebo "
          "některé z výkresu odstraníte"));
    GridVlastni->setContextMenuPolicy(Qt::ActionsContextMenu);
    tl->addStretch();
    lv->addLayout(tl);
    l3->addWidget(gVl);

    // Zkratky názvů
    auto* p4 = new QWidget;
    Pages->addTab(p4, U("Zkratky názvů"));
    auto* l4 = new QVBoxLayout(p4);
    auto* gNaz = new QGroupBox(U("Názvosloví:"), p4);
    auto* ln = new QVBoxLayout(gNaz);
    ln->addWidget(eNazvosloviVedecke = new QRadioButton(U("Vědecké názvosloví"), gNaz));
    ln->addWidget(eNazvosloviNarodni = new QRadioButton(U("Národní názvosloví"), gNaz));
    ln->addWidget(eZkratkyNarodniDoplnitOKultivary = new QCheckBox(U("K národnímu názvu přidat kultivar"), gNaz));
    l4->addWidget(gNaz);
    auto* gPr = new QGroupBox(U("Pravidla pro vytváření zkratek názvů:"), p4);
    auto* lpr = new QFormLayout(gPr);
    lpr->addRow(eZkratkyNezkracovat = new QCheckBox(U("Použít celý název (nezkracovat)"), gPr));
    const char* delky[] = {
        "Počet znaků, které se použijí z prvního slova:", "Počet znaků, které se použijí z druhého slova:",
        "Počet znaků, které se použijí z dalších slov:", "Povolené prodloužení stejně začínajících slov:"};
    for (size_t i = 0; i < 4; ++i) {
        eZkratkyDelky[i] = new QSpinBox(gPr);
        // The first word has to give at least one character, while the other lengths may be 0. The
        // upper limit of 50 keeps the values within the uint8_t they are stored in.
        eZkratkyDelky[i]->setRange(i == 0 ? 1 : 0, 50);
        lpr->addRow(U(delky[i]), eZkratkyDelky[i]);
    }
    lpr->addRow(ePotlacitDruhoveNazvy =
                    new QCheckBox(U("Potlačit druhové názvy (vše mezi prvním slovem a kultivarem)"), gPr));
    lpr->addRow(ePotlacitNazvyKultivaru = new QCheckBox(U("Potlačit názvy kultivarů"), gPr));
    lpr->addRow(eZkratkyPotlacitApostrofy = new QCheckBox(U("U zkratek potlačit apostrofy kolem kultivarů"), gPr));
    lpr->addRow(eZkratkyPotlacitMezery =
                    new QCheckBox(U("U zkratek potlačit mezery, slova začít velkým písmenem (PiOmo)"), gPr));
    l4->addWidget(gPr);
    l4->addStretch();

    // Aktuální přiřazení
    auto* p5 = new QWidget;
    Pages->addTab(p5, U("Aktuální přiřazení čísel a zkratek"));
    auto* l5 = new QVBoxLayout(p5);
    GridVsechna = tabulka(p5);
    l5->addWidget(GridVsechna);

    // Connected only after all pages exist. Adding the first tab already makes it current and
    // emits the signal, and PovolOvladaciPrvky reaches for widgets and actions of several pages.
    connect(Pages, &QTabWidget::currentChanged, this, [this] { PovolOvladaciPrvky(); });
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{ePouzivatZkratky[0], ePouzivatZkratky[1], eNazvosloviVedecke,
                                                 eNazvosloviNarodni, ePovolitZobrazeni, eZkratkyNezkracovat})
        connect(b, &QAbstractButton::toggled, this, [this] { PovolOvladaciPrvky(); });
    connect(eVlastniCislovani, &QCheckBox::toggled, this, [this] { UpravCislovatOd(); });
    // Only the working list is sorted again. The new state is passed on explicitly, because the
    // project's setting keeps the old value until the dialog is stored.
    connect(ePoSkupinach, &QCheckBox::toggled, this, [this](bool z) {
        if (!Pr) return;
        aVl.SeradProCislovani(Poradi(z));
        Aktualizuj();
    });
    connect(aVlastniCislaPridat, &QAction::triggered, this, Guarded([this] { VlastniCislaPridat(); }));
    connect(aVlastniCislaUpravit, &QAction::triggered, this, Guarded([this] { VlastniCislaUpravit(); }));
    connect(GridVlastni, &QTableWidget::cellDoubleClicked, this, Guarded([this] { VlastniCislaUpravit(); }));
    connect(aVlastniCislaOdstranit, &QAction::triggered, this, Guarded([this] { VlastniCislaOdstranit(); }));
    connect(aVlastniCislaOdstranitVse, &QAction::triggered, this, Guarded([this] { VlastniCislaOdstranitVse(); }));
    connect(aZafixovatCisla, &QAction::triggered, this, Guarded([this] { ZafixovatCisla(); }));
    // If UlozNastaveni throws on a bad field, accept() is not reached and the dialog stays open
    // with the user's entries.
    NastavPotvrzeni(Guarded([this] {
        UlozNastaveni();
        accept();
    }));
    resize(900, 640);
}

TCislovaniRostlinForm::~TCislovaniRostlinForm() = default;

// The project is borrowed, not owned, and must outlive the dialog's use of it.
void TCislovaniRostlinForm::Nastav(tProjekt* aProjekt) {
    Pr = aProjekt;
    NactiNastaveni();
}

// The project's own order with the grouping replaced by the one asked for, so the working list can
// be sorted by a choice not yet stored. Pr must not be null; callers check it first.
tPoradiCislovaniRostlin TCislovaniRostlinForm::Poradi(bool aPoSkupinach) const {
    tPoradiCislovaniRostlin p = Pr->CislaRostlinProjektu().PoradiCislovani();
    p.PoSkupinach = aPoSkupinach;
    return p;
}

// Refreshes the whole dialog from the project and so discards unsaved edits. It runs at the start
// and again after the numbers have been fixed.
void TCislovaniRostlinForm::NactiNastaveni() {
    if (!Pr) return;
    const tCislovaniRostlin& c = Pr->CislaRostlinProjektu().Cislovani;
    ePovolitZobrazeni->setChecked(c.PovolitZobrazeni);
    // The stored kinds 1 to 4 map to buttons 0 to 3. The clamp keeps an unexpected value inside
    // the array: 0 selects the first button, 9 the last.
    eZobrazeniDruh[size_t(std::clamp<int>(c.DruhCislovani, 1, 4) - 1)]->setChecked(true);
    eNeuvadetMnozstvi->setChecked(c.NeuvadetMnozstvi);
    ePouzivatZkratky[c.PouzivatZkratky ? 1 : 0]->setChecked(true);
    eNejprveViditelne[c.NejprveViditelne ? 1 : 0]->setChecked(true);
    {
        // The toggled handler would sort aVl and refill the tables, but the lists are copied from
        // the project only further down.
        const QSignalBlocker b(ePoSkupinach);
        ePoSkupinach->setChecked(c.PoSkupinach);
    }
    eCislovatOd->setText(QString::number(c.CislovatOd));
    {
        // Unblocked, this would run UpravCislovatOd against the previous contents of aVl and could
        // raise the start number just loaded. The check is made below, once the list is in place.
        const QSignalBlocker b(eVlastniCislovani);
        eVlastniCislovani->setChecked(c.VlastniCislovani);
    }
    (c.ZkratkyNarodniNazvy ? eNazvosloviNarodni : eNazvosloviVedecke)->setChecked(true);
    eZkratkyNarodniDoplnitOKultivary->setChecked(c.ZkratkyNarodniDoplnitOKultivary);
    eZkratkyNezkracovat->setChecked(c.ZkratkyNezkracovat);
    eZkratkyDelky[0]->setValue(c.ZkratkyDelka1);
    eZkratkyDelky[1]->setValue(c.ZkratkyDelka2);
    eZkratkyDelky[2]->setValue(c.ZkratkyDelkaDalsi);
    eZkratkyDelky[3]->setValue(c.ZkratkyPridatZnaku);
    ePotlacitDruhoveNazvy->setChecked(c.PotlacitDruhoveNazvy);
    ePotlacitNazvyKultivaru->setChecked(c.PotlacitNazvyKultivaru);
    eZkratkyPotlacitApostrofy->setChecked(c.ZkratkyPotlacitApostrofy);
    eZkratkyPotlacitMezery->setChecked(c.ZkratkyPotlacitMezery);
    Ramce[0]->NastavData(&c.CislovaniStavajici, true);
    Ramce[1]->NastavData(&c.CislovaniNove, true);
    // A category with no format of its own shows the matching basic format, switched off: the user
    // sees what applies now and has something to start from.
    for (size_t i = 2; i < Ramce.size(); ++i) {
        TfrCislovaniFrame* f = Ramce[i];
        if (const tCislovaniRostlinUpresneni0* s = c.CislovaniUpresneni.DejCislovaniProKategorii(f->Kategorie()))
            f->NastavData(s, true);
        else
            f->NastavData(kKategorie[i - 2].Stavajici ? &c.CislovaniStavajici : &c.CislovaniNove, false);
    }
    aVl.CopyFrom(Pr->CislaRostlinProjektu().CislaVlastni);
    aCi.CopyFrom(Pr->CislaRostlinProjektu().Cisla);
    // Has to follow the copying of aVl, whose highest number sets the lower limit.
    UpravCislovatOd();
    Aktualizuj();
}

// Keeps automatic numbers above the own ones. With own numbering on and 12 as the highest own
// number the minimum is 13: "5" or an unreadable text becomes "13", while "20" stays. With own
// numbering off the minimum is 1. The field is only ever raised, never lowered when the minimum
// drops.
void TCislovaniRostlinForm::UpravCislovatOd() {
    mAuto = eVlastniCislovani->isChecked() ? aVl.DejNejvyssiCislo() + 1 : 1;
    MinAuto->setText(QStringLiteral("(min. %1)").arg(mAuto));
    const std::optional<int32_t> od = ParseInteger(eCislovatOd->text().trimmed());
    if (!od || *od < mAuto) eCislovatOd->setText(QString::number(mAuto));
}

void TCislovaniRostlinForm::UlozNastaveni() {
    if (!Pr) return;
    // Refreshes mAuto and replaces an unreadable or too low start number, so the value read next
    // respects the current own numbers.
    UpravCislovatOd();
    // Every value is read and checked before the project changes.
    const int32_t od = std::max(EditInteger(eCislovatOd, true), mAuto);
    tCislovaniRostlinUpresneni0 stavajici, nove;
    Ramce[0]->ZiskejData(stavajici);
    Ramce[1]->ZiskejData(nove);
    std::vector<std::unique_ptr<tCislovaniRostlinUpresneni0>> kategorie;
    for (size_t i = 2; i < Ramce.size(); ++i) {
        auto s = std::make_unique<tCislovaniRostlinUpresneni0>();
        Ramce[i]->ZiskejData(*s);
        kategorie.push_back(std::move(s));
    }
    // From here on the project is being changed, so a new field that can fail validation has to be
    // read above this line.
    tCislovaniRostlin& c = Pr->CislaRostlinProjektu().Cislovani;
    c.PouzivatZkratky = ePouzivatZkratky[1]->isChecked();
    c.NejprveViditelne = eNejprveViditelne[1]->isChecked();
    c.PoSkupinach = ePoSkupinach->isChecked();
    c.CislovatOd = od;
    c.CislovaniStavajici.Assign(&stavajici);
    c.CislovaniNove.Assign(&nove);
    // All twelve categories are written, switched-off ones included. Each temporary is handed over
    // to the settings, so kategorie must not be used afterwards.
    for (size_t i = 2; i < Ramce.size(); ++i)
        c.CislovaniUpresneni.ZapisPolozku(Ramce[i]->Kategorie(), std::move(kategorie[i - 2]));
    c.VlastniCislovani = eVlastniCislovani->isChecked();
    c.PovolitZobrazeni = ePovolitZobrazeni->isChecked();
    for (size_t i = 0; i < 4; ++i)
        if (eZobrazeniDruh[i]->isChecked()) c.DruhCislovani = uint8_t(i + 1);
    c.NeuvadetMnozstvi = eNeuvadetMnozstvi->isChecked();
    c.ZkratkyNezkracovat = eZkratkyNezkracovat->isChecked();
    c.ZkratkyDelka1 = uint8_t(eZkratkyDelky[0]->value());
    c.ZkratkyDelka2 = uint8_t(eZkratkyDelky[1]->value());
    c.ZkratkyDelkaDalsi = uint8_t(eZkratkyDelky[2]->value());
    c.ZkratkyPridatZnaku = uint8_t(eZkratkyDelky[3]->value());
    c.PotlacitDruhoveNazvy = ePotlacitDruhoveNazvy->isChecked();
    c.PotlacitNazvyKultivaru = ePotlacitNazvyKultivaru->isChecked();
    c.ZkratkyPotlacitApostrofy = eZkratkyPotlacitApostrofy->isChecked();
    c.ZkratkyPotlacitMezery = eZkratkyPotlacitMezery->isChecked();
    c.ZkratkyNarodniNazvy = eNazvosloviNarodni->isChecked();
    c.ZkratkyNarodniDoplnitOKultivary = eZkratkyNarodniDoplnitOKultivary->isChecked();
    // The project's lists are put in order by plant, while aVl and aCi keep the order the tables
    // show.
    Pr->CislaRostlinProjektu().CislaVlastni.CopyFrom(aVl);
    Pr->CislaRostlinProjektu().Cisla.CopyFrom(aCi);
    Pr->CislaRostlinProjektu().CislaVlastni.SeradPodleRostliny();
    Pr->CislaRostlinProjektu().Cisla.SeradPodleRostliny();
    // With labels hidden, neither the renumbering nor the redraw is done here, so Cisla may not
    // yet reflect the new settings. ZafixovatCisla therefore renumbers for itself.
    if (c.PovolitZobrazeni) {
        Pr->CislaRostlinProjektu().PrepocitejCislaRostlin();
        Pr->PrekresliVsechny();
    }
}

void TCislovaniRostlinForm::NaplnTabulku(QTableWidget* t, const tCislaRostlin& aSeznam, bool aVlastni) {
    // The tables show the labels the plan shows: those of the project's
    // settings, which the switch changes only when the dialog is stored (on
    // OK or when fixing). Read from the switch, a refill after it was
    // clicked (a re-sort, an own number added) named the new kind in one
    // table and left the other, and the plan, with the old.
    const bool zkratky = Pr && Pr->CislaRostlinProjektu().Cislovani.PouzivatZkratky;
    t->setHorizontalHeaderLabels(
        {zkratky ? U("Zkratka") : U("Číslo"), U("Název rostliny"), U("Viditelné"), U("Celkem")});
    // An empty list still shows one blank row, so a current row can exist without an entry behind
    // it; the commands compare the row with the list's count for that reason.
    t->setRowCount(std::max(1, aSeznam.Count()));
    // Changing the row count keeps the cells of the remaining rows, so the old texts are cleared
    // before the new ones are set.
    t->clearContents();
    for (int i = 0; i < aSeznam.Count(); ++i) {
        const tCisloRostlinyObj& e = *aSeznam.GetItem(i);
        // Own numbers take their counts from the current assignment aCi when the plant is found
        // there; otherwise the counts held in the own entry are shown.
        const tCisloRostlinyObj* pocty = &e;
        if (aVlastni)
            if (const int32_t j = aCi.NajdiPoradi_Nesetrideno(e.Rost); j >= 0) pocty = aCi.GetItem(j);
        auto bunka = [&](int c, const QString& text, bool vpravo) {
            auto* it = new QTableWidgetItem(text);
            it->setTextAlignment((vpravo ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            t->setItem(i, c, it);
        };
        bunka(0, zkratky ? e.Zkratka : QString::number(e.Cislo), !zkratky);
        bunka(1, Pr ? RostlinyPrikazu().LatinskyNazevRostliny(*Pr, e.Rost) : QString(), false);
        bunka(2, QString::number(pocty->PocetViditelnych), true);
        bunka(3, QString::number(pocty->PocetCelkem), true);
    }
}

// Row i of each table shows item i of its list, and the commands rely on that. Any change to the
// contents or order of aVl must be followed by this call, or the selected row would stand for
// another plant.
void TCislovaniRostlinForm::Aktualizuj() {
    NaplnTabulku(GridVlastni, aVl, true);
    NaplnTabulku(GridVsechna, aCi, false);
    PovolOvladaciPrvky();
}

void TCislovaniRostlinForm::PovolOvladaciPrvky() {
    const bool zkracovat = !eZkratkyNezkracovat->isChecked();
    for (QSpinBox* s : eZkratkyDelky) s->setEnabled(zkracovat);
    eZkratkyPotlacitApostrofy->setEnabled(zkracovat);
    eZkratkyPotlacitMezery->setEnabled(zkracovat);
    // A disabled action also ignores its shortcut, so Ctrl+Del and the others cannot change the
    // own numbers while another page is open.
    const bool cislovani = Pages->currentIndex() == 2;
    aVlastniCislaPridat->setEnabled(cislovani);
    for (QAction* a : {aVlastniCislaUpravit, aVlastniCislaOdstranit, aVlastniCislaOdstranitVse})
        a->setEnabled(cislovani && aVl.Count() > 0);
    eZkratkyNarodniDoplnitOKultivary->setEnabled(eNazvosloviNarodni->isChecked());
    Ramce[0]->PovolAkce();
    Ramce[1]->PovolAkce();
}

void TCislovaniRostlinForm::VlastniCislaPridat() {
    if (!Pr) return;
    // The list runs the adding itself and asks for the plant, its name and the number through
    // these callbacks. They refer to p, which is fine because d is gone when this method ends.
    tRucniCisloRostliny d;
    tProjekt& p = *Pr;
    d.VyberRostlinu = [&p] { return DialogyPrikazu().VyberRostlinu(p); };
    d.LatinskyNazev = [&p](int16_t r) { return RostlinyPrikazu().LatinskyNazevRostliny(p, r); };
    d.ZadejCislo = [](int32_t aNavrh, QString& aOdpoved) {
        return DialogyPrikazu().ZadejCisloRostliny(aNavrh, aOdpoved);
    };
    if (!aVl.RucniPridaniNovePolozky(d, Poradi(ePoSkupinach->isChecked()), -1)) return;
    UpravCislovatOd();
    Aktualizuj();
    GridVlastni->selectRow(aVl.Count() - 1);
}

void TCislovaniRostlinForm::VlastniCislaUpravit() {
    const int i = GridVlastni->currentRow();
    if (!Pr || i < 0 || i >= aVl.Count()) return;
    // A reference into the working list, valid only until the list is sorted below, so the number
    // is written first.
    tCisloRostlinyObj& e = *aVl.GetItem(i);
    QString odpoved = QString::number(e.Cislo);
    if (!DialogyPrikazu().ZadejCisloRostliny(e.Cislo, odpoved)) return;
    const std::optional<int32_t> cislo = ParseInteger(odpoved.trimmed());
    // RaiseError must not return: the next statement dereferences cislo.
    if (!cislo) RaiseError(U("'%1' není platné celé číslo.").arg(odpoved));
    // The result is the plant that already has this number, or negative when it is free. If plant
    // A has 7, entering 7 for A ends without a change, while entering 7 for B stops at the
    // warning. The assignment below relies on ShowWarningAndAbort leaving the method, which is
    // what keeps own numbers unique here.
    const int16_t jina = aVl.DejRostlinuCislo(*cislo);
    if (jina == e.Rost) return;
    if (jina >= 0)
        ShowWarningAndAbort(U("Číslo %1 je již použito pro rostlinu %2.")
                                .arg(*cislo)
                                .arg(RostlinyPrikazu().LatinskyNazevRostliny(*Pr, jina)));
    e.Cislo = *cislo;
    aVl.SeradProCislovani(Poradi(ePoSkupinach->isChecked()));
    UpravCislovatOd();
    Aktualizuj();
}

void TCislovaniRostlinForm::VlastniCislaOdstranit() {
    const int i = GridVlastni->currentRow();
    if (i < 0 || i >= aVl.Count()) return;
    aVl.Delete(i);
    // UpravCislovatOd never lowers the field, so with the last own number gone the start is put
    // back to 1 by hand. While other own numbers remain, the start is left as it is.
    if (aVl.Count() == 0) eCislovatOd->setText(QStringLiteral("1"));
    UpravCislovatOd();
    Aktualizuj();
}

void TCislovaniRostlinForm::VlastniCislaOdstranitVse() {
    // Only the answer 1 goes on; every other answer leaves the list alone.
    if (AskYesNoCancel(U("Opravdu chcete odstranit všechna vlastní čísla rostlin?")) != 1) return;
    aVl.Clear();
    eCislovatOd->setText(QStringLiteral("1"));
    UpravCislovatOd();
    Aktualizuj();
}

// Turns the current assignment into own numbers. Unlike the other commands it writes to the
// project at once, so cancelling the dialog later does not undo it.
void TCislovaniRostlinForm::ZafixovatCisla() {
    if (!Pr) return;
    if (AskYesNoCancel(U("Opravdu chcete zafixovat aktuální přiřazení čísel rostlin? Zafixováním se aktuální "
                         "přiřazení čísel zkopíruje do vlastního číslování, takže máte jistotu, že se čísla "
                         "přiřazená rostlinám nezmění, ani když později do projektu přidáte nové rostliny nebo "
                         "některé odstraníte.")) != 1)
        return;
    // The settings come first, as the numbers to be fixed must be those they produce. If a field
    // is invalid, the exception ends the command before any number is fixed.
    UlozNastaveni();
    Pr->CislaRostlinProjektu().PrepocitejCislaRostlin();
    aVl.CopyFrom(Pr->CislaRostlinProjektu().CislaVlastni);
    // Each numbered plant has its old own entry replaced by a copy of the current one, while own
    // numbers of plants outside the assignment survive. Own A 3 and B 5 with current A 3 and C 6
    // give B 5, A 3, C 6.
    for (int i = 0; i < Pr->CislaRostlinProjektu().Cisla.Count(); ++i) {
        aVl.OdstranRostlinu(Pr->CislaRostlinProjektu().Cisla.GetItem(i)->Rost);
        aVl.PridejKopii(Pr->CislaRostlinProjektu().Cisla.GetItem(i));
    }
    Pr->CislaRostlinProjektu().CislaVlastni.CopyFrom(aVl);
    Pr->CislaRostlinProjektu().CislaVlastni.SeradPodleRostliny();
    // Set in the project even if the checkbox was off, since the fixed numbers would otherwise
    // have no effect. The renumbering after it then works from the own list.
    Pr->CislaRostlinProjektu().Cislovani.VlastniCislovani = true;
    Pr->CislaRostlinProjektu().PrepocitejCislaRostlin();
    Pr->PrekresliVsechny();
    // The project has changed already, whatever the dialog ends with.
    Pr->SetZmeneno(true);
    // Brings the switched-on own numbering, both lists and the new lowest start number back into
    // the dialog.
    NactiNastaveni();
}

// Runs the dialog modally and returns true only for OK. After Cancel the project may still have
// changed if the numbers were fixed, which is why ZafixovatCisla marks the project as changed
// itself.
bool OtevriCislovaniRostlin(QWidget* aRodic, tProjekt& aProjekt) {
    TCislovaniRostlinForm d(aRodic);
    d.Nastav(&aProjekt);
    return d.exec() == QDialog::Accepted;
}
