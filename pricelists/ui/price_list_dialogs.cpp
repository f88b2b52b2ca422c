/*
 * Lets the user edit the program's price lists and stock grades in modal windows, and answers the
 * plant dialogs' price queries from the same lists. The windows work directly on the shared
 * Ceniky() and SeznamSpecifikaci(), and a grid row stands for the item with the same index, so the
 * rows are filled again after a change. The small detail dialogs get a pointer to a record, and
 * their Potvrd writes to it after all fields have passed. Choosing an item goes from
 * TDbfCenikyForm into TCenikForm, and the two indices travel back through the VyberPolozku
 * methods. Amounts are stored as scaled integers and converted when shown and on OK. The two list
 * windows save changed data in done(), however they are closed.
 */
#include "pricelists/ui/price_list_dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/ui/form_helpers.h"
#include "core/excel_export.h"
#include "core/expression.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/text_utils.h"
#include "plantdb/plant_services.h"
#include "platform/clipboard.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_record.h"
#include "plantdb/ui/plant_databank_browser.h"
#include "pricelists/budget_base.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// the longest texts the user types into the properties of a price list and a
// delivery form (the files hold longer ones)
constexpr int kZkratkaCeniku = 5, kZkratkaSpecifikace = 8, kPopis = 100;

// Gives "-" when there is no databank or it does not know the plant, so a price-list row can still
// be shown and exported.
QString LatinskyNazev(int16_t aRost) {
    const tDreviny* b = SluzbyRostlin().Banka();
    const tDrevina* d = b ? b->RStrom_P(aRost) : nullptr;
    return d ? DrevinaLatinName(*d) : QStringLiteral("-");
}

// Percentages are stored in hundredths: 1250 is shown as 12.50.
QString Procenta(int16_t v) { return FormatFloatValue(QStringLiteral("%.2n %%"), v / 100.0, UserNumberFormat()); }

/// A read-only grid with a header row, row selection and the column widths.
QTableWidget* Mrizka(QWidget* aRodic, const QStringList& aHlavicky, const std::vector<int>& aSirky, int aNazev) {
    auto* g = new QTableWidget(aRodic);
    g->setObjectName(QStringLiteral("Grid"));
    g->setColumnCount(int(aHlavicky.size()));
    g->setHorizontalHeaderLabels(aHlavicky);
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The context menu is made of the actions added to the grid itself, which is why the windows
    // add theirs to it as well as to the form.
    g->setContextMenuPolicy(Qt::ActionsContextMenu);
    g->verticalHeader()->setDefaultSectionSize(20);
    for (size_t i = 0; i < aSirky.size(); ++i) {
        g->setColumnWidth(int(i), aSirky[i]);
        // Remembers the starting width under the column's number, because the real width changes
        // later and PrizpusobSloupce needs the original as its lower limit.
        g->setProperty(QByteArray("sirka") + QByteArray::number(qulonglong(i)), aSirky[i]);
    }
    // the name column takes the room the window gives
    g->horizontalHeader()->setSectionResizeMode(aNazev, QHeaderView::Stretch);
    return g;
}

/// The columns as wide as their texts and headers, never below the widths they were made with.
void PrizpusobSloupce(QTableWidget* g) {
    // The limits are collected before the columns are resized, since a column without a remembered
    // width falls back to its current one.
    std::vector<int> sirky;
    for (int c = 0; c < g->columnCount(); ++c) {
        const QVariant v = g->property(QByteArray("sirka") + QByteArray::number(c));
        sirky.push_back(v.isValid() ? v.toInt() : g->columnWidth(c));
    }
    g->resizeColumnsToContents();
    // Six pixels are added to the fitted width: with a limit of 60, a fitted 40 becomes 46 and is
    // raised to 60, while a fitted 70 becomes 76. The stretched column keeps the size the header
    // gives it.
    for (int c = 0; c < g->columnCount(); ++c) g->setColumnWidth(c, std::max(g->columnWidth(c) + 6, sirky[size_t(c)]));
}

void Bunka(QTableWidget* g, int r, int c, const QString& t, bool vpravo = false) {
    auto* it = new QTableWidgetItem(t);
    it->setTextAlignment(Qt::AlignVCenter | (vpravo ? Qt::AlignRight : Qt::AlignLeft));
    // The table takes ownership of the new item and deletes the one it replaces, so a grid can be
    // refilled without clearing it.
    g->setItem(r, c, it);
}

QAction* Akce(QWidget* w, const char* caption, const char* key, const char* hint) {
    auto* a = new QAction(U(caption), w);
    if (key && *key) {
        a->setShortcut(QKeySequence(QString::fromLatin1(key)));
        // The shortcut works while the focus is inside w. Several windows use Ins and Ctrl+Return,
        // and this scope keeps a key with the window the user is in.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    if (hint && *hint) a->setToolTip(U(hint));
    // A shortcut takes effect only once its action is added to a widget; the button alone would
    // not activate it.
    w->addAction(a);
    return a;
}

// A plain push button does not follow an action, so later changes of enabled state, visibility and
// text are copied over by signal. The tool tip is taken once, here. With b as the context object,
// the connection ends when the button is deleted.
QPushButton* Tlacitko(QWidget* aRodic, QAction* a) {
    auto* b = new QPushButton(a->text(), aRodic);
    b->setToolTip(a->toolTip());
    QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
    QObject::connect(a, &QAction::changed, b, [b, a] {
        b->setEnabled(a->isEnabled());
        b->setVisible(a->isVisible());
        b->setText(a->text());
    });
    return b;
}

/// A decimal field as an expression (empty = 0); nullopt with the message shown.
std::optional<double> Cislo(QLineEdit* e) {
    const QString t = e->text().trimmed();
    if (t.isEmpty()) return 0.0;
    try {
        return EvaluateExpression(t);
    } catch (const std::exception&) {
        // The user is led back to the faulty field and has been told why, so callers just stop
        // when they get no value.
        e->setFocus();
        e->selectAll();
        ShowWarning(FloatValueMessage());
        return std::nullopt;
    }
}

/// aHodnota in the stored units (times aNasobek, rounded) when they lie
/// within aMin..aMax; else nothing, with the range message in the units the
/// user typed and the focus in the box (a value the item cannot hold is
/// refused rather than cut or wrapped round).
std::optional<int64_t> VJednotkach(double aHodnota, double aNasobek, int64_t aMin, int64_t aMax, QWidget* aBox) {
    // Rounds first and tests after, so the limit applies to what would be stored. A weight of 3.26
    // kg with factor 10 becomes 33, and 3276.74 kg still fits 16 bits as 32767. A NaN fails both
    // comparisons and is refused too.
    const double v = std::round(aHodnota * aNasobek);
    if (v >= double(aMin) && v <= double(aMax)) return int64_t(v);
    aBox->setFocus();
    ShowWarning(FloatRangeMessage(aHodnota, double(aMin) / aNasobek, double(aMax) / aNasobek));
    return std::nullopt;
}

/// Shows a stored text whole: the box takes at most aNejvice characters as
/// typed, but a longer text read from the file is not cut when it is shown.
void ZobrazCely(QLineEdit* aBox, const QString& aUlozeny, int aNejvice) {
    // The limit has to be raised before the text is set, because the box cuts a text that exceeds
    // it. A stored abbreviation of nine characters with a limit of five gets room for nine.
    aBox->setMaxLength(std::max(aNejvice, int(aUlozeny.size())));
    aBox->setText(aUlozeny);
}

/// What OK writes back from a box filled by ZobrazCely: the stored text as it
/// was while the box still shows it (so a change of another field never cuts
/// or trims it), else what the user typed, trimmed.
QString Upraveny(const QLineEdit* aBox, const QString& aUlozeny) {
    return aBox->text() == aUlozeny.left(aBox->maxLength()) ? aUlozeny : aBox->text().trimmed();
}

// The grids keep one blank row when their list is empty, so a current row alone does not prove
// there is an item. With aPocet 0, row 0 gives -1.
int AktualniRadek(const QTableWidget* g, int aPocet) {
    const int r = g->currentRow();
    return r >= 0 && r < aPocet ? r : -1;
}

}  // namespace

// ---------------------------------------------------------------- TCenikDetForm

TCenikDetForm::TCenikDetForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setObjectName(QStringLiteral("TCenikDetForm"));
    setWindowTitle(U("Vlastnosti ceníku"));
    auto* f = new QFormLayout(pHlavni);
    eZkratka = new QLineEdit(pHlavni);
    eZkratka->setObjectName(QStringLiteral("eZkratka"));
    eZkratka->setMaxLength(kZkratkaCeniku);
    eJmeno = new QLineEdit(pHlavni);
    eJmeno->setObjectName(QStringLiteral("eJmeno"));
    eJmeno->setMaxLength(kPopis);
    eJmeno->setMinimumWidth(300);
    ePorizNaklady = new QLineEdit(pHlavni);
    ePorizNaklady->setObjectName(QStringLiteral("ePorizNaklady"));
    eMinOdber = new QLineEdit(pHlavni);
    eMinOdber->setObjectName(QStringLiteral("eMinOdber"));
    // Affects the caption only; no amount is converted. A locale without a currency symbol, or
    // with the dollar sign, gets the Czech one.
    QString mena = QLocale().currencySymbol();
    if (mena.isEmpty() || mena == QStringLiteral("$")) mena = U("Kč");
    f->addRow(U("&Zkratka:"), eZkratka);
    f->addRow(U("&Popis ceníku:"), eJmeno);
    f->addRow(U("&Pořizovací náklady (%):"), ePorizNaklady);
    f->addRow(U("&Minimální odběr (%1):").arg(mena), eMinOdber);
    // The dialog closes only when Potvrd succeeds; after a refused value it stays open with the
    // input as typed.
    NastavPotvrzeni([this] {
        if (Potvrd()) accept();
    });
}

// Keeps the pointer until OK, so the price list must outlive the dialog. Overhead is stored in
// hundredths of a percent (1250 is 12.5) and the minimum order in ten-thousandths (5000000 is
// 500).
void TCenikDetForm::Nastav(tCenik* aCenik) {
    Cenik = aCenik;
    ZobrazCely(eZkratka, aCenik->Zkratka, kZkratkaCeniku);
    ZobrazCely(eJmeno, aCenik->Jmeno, kPopis);
    ePorizNaklady->setText(FormatFloatForEdit(aCenik->PorizNaklady / 100.0));
    eMinOdber->setText(FormatFloatForEdit(aCenik->MinOdber / 10000.0));
}

// The fields are all read and checked before the first write, because Cenik may be the live price
// list and a refused OK must not leave it half changed. Overhead outside its limits is quietly
// moved to the nearest limit, while a minimum order that is too large is refused with a message.
bool TCenikDetForm::Potvrd() {
    const auto naklady = Cislo(ePorizNaklady);
    if (!naklady) return false;
    const auto odber = Cislo(eMinOdber);
    if (!odber) return false;
    // (a negative minimum order is none)
    const auto minOdber = VJednotkach(std::max(*odber, 0.0), 10000, 0, tCenik::kNejvetsiMinOdber, eMinOdber);
    if (!minOdber) return false;
    // Only the emptiness test trims the texts. An untouched stored text is written back with its
    // spaces, but one made of spaces alone is refused.
    const QString zkratka = Upraveny(eZkratka, Cenik->Zkratka), jmeno = Upraveny(eJmeno, Cenik->Jmeno);
    if (zkratka.trimmed().isEmpty() || jmeno.trimmed().isEmpty()) {
        ShowWarning(U("Zkratka i jméno musí být vyplněny."));
        return false;
    }
    Cenik->Zkratka = zkratka;
    Cenik->Jmeno = jmeno;
    // limited before rounding: a number beyond 64 bits has no rounded value
    Cenik->PorizNaklady = int16_t(
        std::llround(std::clamp(*naklady * 100, double(tCenik::kNejmensiNaklady), double(tCenik::kNejvetsiNaklady))));
    Cenik->MinOdber = *minOdber;
    return true;
}

// ---------------------------------------------------------------- TCenikPolozkaForm

TCenikPolozkaForm::TCenikPolozkaForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setObjectName(QStringLiteral("TCenikPolozkaForm"));
    setWindowTitle(U("Položka ceníku"));
    auto* l = new QVBoxLayout(pHlavni);
    auto* g1 = new QGroupBox(U("Údaje, které položku ceníku jednoznačně identifikují:"), pHlavni);
    auto* f1 = new QFormLayout(g1);
    eTaxon = new QLineEdit(g1);
    eTaxon->setObjectName(QStringLiteral("eTaxon"));
    eTaxon->setReadOnly(true);
    eTaxon->setMinimumWidth(260);
    eOd = new QLineEdit(g1);
    eOd->setObjectName(QStringLiteral("eOd"));
    eDo = new QLineEdit(g1);
    eDo->setObjectName(QStringLiteral("eDo"));
    for (QLineEdit* e : {eOd, eDo}) e->setToolTip(U("Zadejte výšku rostliny v centimetrech"));
    auto* velikost = new QHBoxLayout();
    velikost->addWidget(eOd);
    velikost->addWidget(new QLabel(QStringLiteral("-"), g1));
    velikost->addWidget(eDo);
    eSpecifikace = new QComboBox(g1);
    eSpecifikace->setObjectName(QStringLiteral("eSpecifikace"));
    eSpecifikace->setMaxVisibleItems(20);
    // The item data is the grade's index in the shared list, the same number a price-list item
    // stores as Spec.
    const tSpecifikaceList& s = SeznamSpecifikaci();
    for (int i = 0; i < s.Count(); ++i) eSpecifikace->addItem(s.Dej(i).Zkratka + U(" - ") + s.Dej(i).Nazev, i);
    f1->addRow(U("&Taxon:"), eTaxon);
    f1->addRow(LabelFor(U("&Velikost [cm]:"), eOd), velikost);
    f1->addRow(U("&Specifikace:"), eSpecifikace);
    l->addWidget(g1);

    QString mena = QLocale().currencySymbol();
    if (mena.isEmpty() || mena == QStringLiteral("$")) mena = U("Kč");
    auto* g2 = new QGroupBox(U("Údaje o položce:"), pHlavni);
    auto* f2 = new QFormLayout(g2);
    eCena = new QLineEdit(g2);
    eCena->setObjectName(QStringLiteral("eCena"));
    eHmotnost = new QLineEdit(g2);
    eHmotnost->setObjectName(QStringLiteral("eHmotnost"));
    ePocetKulu = new QSpinBox(g2);
    ePocetKulu->setObjectName(QStringLiteral("ePocetKulu"));
    ePocetKulu->setRange(0, tPolozkaCeniku::kNejvicKulu);
    eDelkaKulu = new QComboBox(g2);
    eDelkaKulu->setObjectName(QStringLiteral("eDelkaKulu"));
    // The position in this box is the stored length code, so the order of DelkyKulu() must agree
    // with the saved items.
    for (const QString& k : DelkyKulu()) eDelkaKulu->addItem(k);
    eJama = new QComboBox(g2);
    eJama->setObjectName(QStringLiteral("eJama"));
    // The entries are just suggestions: Potvrd evaluates the text in the box and ignores the
    // selected index.
    eJama->setEditable(true);
    for (const char* j : {"0,000", "0,010", "0,020", "0,050", "0,125", "0,400", "1,000", "2,000", "3,000", "4,000",
                          "5,000", "6,000"})
        eJama->addItem(QString::fromLatin1(j));
    eJama->setToolTip(U("Velikost jámy můžete vybrat ze seznamu nebo napsat libovolnou hodnotu ručně"));
    f2->addRow(U("&Cena [%1]:").arg(mena), eCena);
    f2->addRow(U("&Hmotnost [kg]:"), eHmotnost);
    f2->addRow(U("Počet &kůlů pro výsadbu:"), ePocetKulu);
    f2->addRow(U("&Délka kůlů:"), eDelkaKulu);
    f2->addRow(U("Velikost &jámy [m3]:"), eJama);
    l->addWidget(g2);
    NastavPotvrzeni([this] {
        if (Potvrd()) accept();
    });
}

// Fills the dialog from aData and keeps the pointer for Potvrd, so it must be called before exec.
// Price is shown from hundredths, weight from tenths and pit volume from thousandths.
void TCenikPolozkaForm::NASTAV(tPolozkaCeniku* aData, bool aRovnouCena) {
    Data = aData;
    RovnouCena = aRovnouCena;
    eTaxon->setText(LatinskyNazev(aData->Rost));
    // A grade that is not in the list leaves the box unselected, and Potvrd then asks for one
    // instead of keeping the unknown index.
    eSpecifikace->setCurrentIndex(eSpecifikace->findData(int(aData->Spec)));
    eOd->setText(QString::number(aData->vOd));
    eDo->setText(QString::number(aData->vDo));
    eCena->setText(FormatFloatForEdit(aData->Cena / 100.0));
    eHmotnost->setText(FormatFloatForEdit(aData->Hmotnost / 10.0));
    eJama->setEditText(FormatFloatValue(QStringLiteral("%.3f"), aData->Jama / 1000.0, UserNumberFormat()));
    ePocetKulu->setValue(aData->PocetKulu);
    // A length code outside 0 to 7 is shown as the first entry.
    eDelkaKulu->setCurrentIndex(aData->DelkaKulu < 8 ? aData->DelkaKulu : 0);
}

// An item that came prefilled puts the cursor straight in the price, others start at the lower
// size. The flag is cleared at once, so it holds for one showing and NASTAV has to set it again.
void TCenikPolozkaForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluOkForm::showEvent(e);
    QLineEdit* cil = RovnouCena ? eCena : eOd;
    RovnouCena = false;
    cil->setFocus();
    cil->selectAll();
}

// Validates from top to bottom and stops at the first bad field with its own message. Data is
// written after the last check, so a refused OK changes nothing.
bool TCenikPolozkaForm::Potvrd() {
    if (eSpecifikace->currentIndex() < 0) {
        eSpecifikace->setFocus();
        ShowWarning(U("Vyberte specifikaci."));
        return false;
    }
    const auto od = ParseInteger(eOd->text().trimmed()), doo = ParseInteger(eDo->text().trimmed());
    // Sizes are whole centimetres stored in 16 bits; a larger number would wrap round in the casts
    // below.
    if (!od || !doo || *od < -32768 || *od > 32767 || *doo < -32768 || *doo > 32767) {
        (od ? eDo : eOd)->setFocus();
        ShowWarning(IntegerValueMessage());
        return false;
    }
    const auto cena = Cislo(eCena);
    if (!cena) return false;
    const auto hmotnost = Cislo(eHmotnost);
    if (!hmotnost) return false;
    // The pit is a combo box, so Cislo cannot read it; the same rules are repeated here, with an
    // empty text meaning 0.
    double jama = 0;
    try {
        const QString t = eJama->currentText().trimmed();
        jama = t.isEmpty() ? 0 : EvaluateExpression(t);
    } catch (const std::exception&) {
        eJama->setFocus();
        ShowWarning(FloatValueMessage());
        return false;
    }
    // The limits come from the stored types: price in hundredths fits 32 bits, up to 21474836.47,
    // weight in tenths goes up to 3276.7 kg and pit volume in thousandths up to 32.767 m3.
    const auto vCena = VJednotkach(*cena, 100, INT32_MIN, INT32_MAX, eCena);
    if (!vCena) return false;
    const auto vHmotnost = VJednotkach(*hmotnost, 10, INT16_MIN, INT16_MAX, eHmotnost);
    if (!vHmotnost) return false;
    const auto vJama = VJednotkach(jama, 1000, INT16_MIN, INT16_MAX, eJama);
    if (!vJama) return false;
    // Sizes typed in reverse are put in order: 150 and 100 are stored as 100 and 150. The search
    // by height relies on the lower bound coming first.
    Data->vOd = int16_t(std::min(*od, *doo));
    Data->vDo = int16_t(std::max(*od, *doo));
    Data->Spec = int16_t(eSpecifikace->currentData().toInt());
    Data->Cena = int32_t(*vCena);
    Data->Hmotnost = int16_t(*vHmotnost);
    Data->Jama = int16_t(*vJama);
    int pocet = ePocetKulu->value(), delka = eDelkaKulu->currentIndex();
    // Stake count and length are kept together or not at all: three stakes with the first length
    // entry are stored as 0 and 0, and so is a length without stakes.
    if (pocet == 0 || delka <= 0) pocet = 0, delka = 0;
    Data->PocetKulu = uint8_t(pocet);
    Data->DelkaKulu = uint8_t(delka);
    return true;
}

// ---------------------------------------------------------------- TCenikForm

TCenikForm::TCenikForm(QWidget* parent) : TVzorBezPaneluForm(parent) {
    setObjectName(QStringLiteral("TCenikForm"));
    setMinimumSize(540, 200);
    resize(1100, 520);
    auto* l = new QVBoxLayout(pHlavni);
    // Obnov addresses these columns by number, so headers, widths and its cells have to stay in
    // the same order. Column 1, the plant name, is the one that stretches.
    Grid = Mrizka(pHlavni,
                  {QString(), U("Název"), U("Velikost"), U("Specifikace"), U("Cena"), U("Jáma"), U("Hmotnost"),
                   U("Počet kůlů"), U("Délka kůlů")},
                  {45, 277, 51, 60, 60, 60, 60, 60, 60}, 1);
    l->addWidget(Grid);
    aPridat = Akce(this, "&Přidat", "Ins", "Vytvořit novou položku");
    aPridatKopii = Akce(this, "Přidat &kopii", "Ctrl+Ins", "Vytvořit novou položku okopírováním položky aktuální");
    aUpravit = Akce(this, "&Upravit", "Ctrl+Return", "Upravit označenou položku");
    aOdstranit = Akce(this, "O&dstranit", "Del", "Odstranit označenou položku z ceníku");
    aOdstranitVse = Akce(this, "Odstranit vše", "", "Odstranit všechny položky ceníku");
    aKopirovat = Akce(this, "Kopírovat do schránky", "", "Kopírovat všechny položky ceníku do schránky");
    aExportExcel = Akce(this, "Exportovat do Excelu", "", "Exportovat všechny položky ceníku do Excelu");
    aOK = Akce(this, "&OK", "", "");
    aZavrit = Akce(this, "Zavřít", "", "");
    // Added to the form the actions get their shortcuts; added to the grid they form its context
    // menu, in this order.
    for (QAction* a : {aPridat, aPridatKopii, aUpravit, aOdstranit}) Grid->addAction(a);
    auto* sep = new QAction(Grid);
    sep->setSeparator(true);
    Grid->addAction(sep);
    Grid->addAction(aKopirovat);
    Grid->addAction(aExportExcel);
    for (QAction* a : {aPridat, aPridatKopii, aUpravit, aOdstranit, aOdstranitVse, aKopirovat, aExportExcel})
        fDolniLayout->addWidget(Tlacitko(pDolni, a));
    fDolniLayout->addStretch(1);
    fDolniLayout->addWidget(Tlacitko(pDolni, aOK));
    fDolniLayout->addWidget(Tlacitko(pDolni, aZavrit));

    connect(aPridat, &QAction::triggered, this, [this] { aPridatExecute(); });
    connect(aPridatKopii, &QAction::triggered, this, [this] { aPridatKopiiExecute(); });
    connect(aUpravit, &QAction::triggered, this, [this] { aUpravitExecute(); });
    connect(aOdstranit, &QAction::triggered, this, [this] { aOdstranitExecute(); });
    connect(aOdstranitVse, &QAction::triggered, this, [this] { aOdstranitVseExecute(); });
    connect(aKopirovat, &QAction::triggered, this, [this] {
        const tWaitCursor kurzor;
        Clipboard().SetText(TextPolozek());
    });
    connect(aExportExcel, &QAction::triggered, this, [this] {
        // The error is caught here because an exception must not leave a slot and pass through
        // Qt's event loop.
        try {
            aExportExcelExecute();
        } catch (const tQuvError& e) {
            ShowError(e.Message());
        }
    });
    connect(aOK, &QAction::triggered, this, [this] {
        // The index is stored before the window closes, because VyberPolozku reads it after exec
        // returns. Without a valid row the window stays open.
        vyb_Index = Vybrany();
        if (vyb_Index >= 0) accept();
    });
    connect(aZavrit, &QAction::triggered, this, &QDialog::reject);
    // Double click picks the item when choosing and edits it otherwise. It goes through the
    // action, so it does nothing while that action is disabled.
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] { (Vybira ? aOK : aUpravit)->trigger(); });
}

// Has to run before the window is shown or VyberPolozku is called. Neither pointer is owned;
// aOldNovaPolozka, when given, prefills the first item the user adds.
void TCenikForm::NASTAV(tCenik* aCenik, tPolozkaCeniku* aOldNovaPolozka, bool aSmiUpravit) {
    Data = aCenik;
    OldNovaPolozka = aOldNovaPolozka;
    SmiUpravit = aSmiUpravit;
    setWindowTitle(U("Ceník (%1, %2)").arg(aCenik->Jmeno, aCenik->Zkratka));
    Obnov();
}

int TCenikForm::Vybrany() const { return Data ? AktualniRadek(Grid, Data->Count()) : -1; }

void TCenikForm::VyberRadek(int aIndex) {
    // Callers may pass the -1 of a failed search; the selection then stays as it is.
    if (aIndex < 0 || aIndex >= Grid->rowCount()) return;
    Grid->setCurrentCell(aIndex, 1);
    Grid->scrollToItem(Grid->item(aIndex, 1), QAbstractItemView::PositionAtCenter);
}

// Depends on Vybira, SmiUpravit and the number of items, so it has to be called after a change of
// any of them. Adding stays possible in an empty price list, while the other editing actions need
// an item.
void TCenikForm::Povol() {
    const bool polozky = Data && Data->Count() > 0;
    aPridat->setEnabled(SmiUpravit);
    for (QAction* a : {aPridatKopii, aUpravit, aOdstranit, aOdstranitVse}) a->setEnabled(SmiUpravit && polozky);
    aOK->setEnabled(polozky);
    aOK->setVisible(Vybira);
    aZavrit->setText(Vybira ? U("Storno") : U("Zavřít"));
}

void TCenikForm::Obnov() {
    // The selection is restored by row number, not by item. After sorting, the same number may
    // mean another item, so callers that insert or change one select it again themselves.
    const int r = Grid->currentRow();
    const int n = Data ? Data->Count() : 0;
    Grid->setRowCount(std::max(1, n));
    const tSpecifikaceList& spec = SeznamSpecifikaci();
    for (int i = 0; i < n; ++i) {
        const tPolozkaCeniku p = Data->Dej(i);
        Bunka(Grid, i, 0, QString::number(i + 1), true);
        Bunka(Grid, i, 1, LatinskyNazev(p.Rost));
        Bunka(Grid, i, 2, QStringLiteral("%1-%2").arg(p.vOd).arg(p.vDo));
        // The stored grade is an index and may lie outside the current list, so it is checked
        // before use.
        Bunka(Grid, i, 3, p.Spec >= 0 && p.Spec < spec.Count() ? spec.Dej(p.Spec).Zkratka : QStringLiteral("-"));
        Bunka(Grid, i, 4, MenaText(p.Cena / 100.0), true);
        Bunka(Grid, i, 5, FormatFloatValue(QStringLiteral("%.3n"), p.Jama / 1000.0, UserNumberFormat()), true);
        Bunka(Grid, i, 6, FormatFloatValue(QStringLiteral("%.2n"), p.Hmotnost / 10.0, UserNumberFormat()), true);
        Bunka(Grid, i, 7, QString::number(p.PocetKulu), true);
        Bunka(Grid, i, 8, p.DelkaKulu < 8 ? DelkaKuluText(p.DelkaKulu) : QString(), true);
    }
    // Overwrites the blank row that is kept for an empty list; without it the texts of the last
    // removed item would stay visible.
    if (n == 0)
        for (int c = 0; c < Grid->columnCount(); ++c) Grid->setItem(0, c, new QTableWidgetItem());
    if (r >= 0 && r < n) Grid->setCurrentCell(r, 1);
    PrizpusobSloupce(Grid);
    // Comes last because the number of items may have changed, and with it what the user may do.
    Povol();
}

// Repeats the grid without its number column, one tab-separated line per item under a header line.
// Lines end in CR LF, the last one too. Numbers go out through FloatToStr, not in the grid's
// display format.
QString TCenikForm::TextPolozek() const {
    QStringList radky{TabSeparatedLine({U("Název"), U("Velikost"), U("Specifikace"), U("Cena"), U("Jáma"),
                                        U("Hmotnost"), U("Počet kůlů"), U("Délka kůlů")})};
    const tSpecifikaceList& spec = SeznamSpecifikaci();
    for (int i = 0; Data && i < Data->Count(); ++i) {
        const tPolozkaCeniku p = Data->Dej(i);
        radky << TabSeparatedLine(
            {LatinskyNazev(p.Rost), QStringLiteral("%1-%2").arg(p.vOd).arg(p.vDo),
             p.Spec >= 0 && p.Spec < spec.Count() ? spec.Dej(p.Spec).Zkratka : QStringLiteral("-"),
             FloatToStr(p.Cena / 100.0), FloatToStr(p.Jama / 1000.0), FloatToStr(p.Hmotnost / 10.0),
             QString::number(p.PocetKulu), DelkaKuluText(p.DelkaKulu)});
    }
    return radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void TCenikForm::aExportExcelExecute(const QString& aSoubor) {
    const tWaitCursor kurzor;
    // The type string has one letter per column, T where a text is written and N where a number
    // is. It, the headers and the values in ZapisRadek must keep the same order and count of
    // eight.
    tExcelExport e(aSoubor, nullptr, 8, QStringLiteral("TTTNNNNT"),
                   {U("Název"), U("Velikost"), U("Specifikace"), U("Cena"), U("Jáma"), U("Hmotnost"), U("Počet kůlů"),
                    U("Délka kůlů")});
    e.NastavNazev(windowTitle());
    e.Pripoj();
    const tSpecifikaceList& spec = SeznamSpecifikaci();
    for (int i = 0; Data && i < Data->Count(); ++i) {
        const tPolozkaCeniku p = Data->Dej(i);
        e.ZapisRadek({LatinskyNazev(p.Rost), QStringLiteral("%1-%2").arg(p.vOd).arg(p.vDo),
                      p.Spec >= 0 && p.Spec < spec.Count() ? spec.Dej(p.Spec).Zkratka : QStringLiteral("-"),
                      p.Cena / 100.0, p.Jama / 1000.0, p.Hmotnost / 10.0, int(p.PocetKulu),
                      DelkaKuluText(p.DelkaKulu)});
    }
    e.Odpoj();
}

bool TCenikForm::UpravPolozku(tPolozkaCeniku& aPolozka, bool aRovnouCena) {
    // The item dialog is created on first use and then kept as a child of this window.
    if (!fPo) fPo = new TCenikPolozkaForm(this);
    // The dialog works on a copy, so the caller's item changes only after OK.
    tPolozkaCeniku kopie = aPolozka;
    fPo->NASTAV(&kopie, aRovnouCena);
    if (fPo->exec() != QDialog::Accepted) return false;
    aPolozka = kopie;
    return true;
}

bool TCenikForm::VlozNovou(const tPolozkaCeniku& p) {
    // An item is identified by plant, grade and both size bounds. Price, weight, pit and stakes do
    // not count, so two items that differ only in price are duplicates.
    const int jiz = Data->Najdi(p.Rost, p.Spec, p.vOd, p.vDo);
    if (jiz >= 0) {
        Grid->setFocus();
        VyberRadek(jiz);
        ShowWarning(U("Tato položka již v ceníku existuje - není možné ji přidat podruhé."));
        return false;
    }
    Data->Pridej(p);
    // Sorting moves items, so the index of the new one is unknown afterwards; it is searched again
    // by its key to select it.
    Data->Serad(SluzbyRostlin().Banka());
    Obnov();
    VyberRadek(Data->Najdi(p.Rost, p.Spec, p.vOd, p.vDo));
    return true;
}

void TCenikForm::aPridatExecute() {
    if (!SmiUpravit || !Data) return;
    tPolozkaCeniku p;
    bool cena = false;
    if (OldNovaPolozka) {
        p = *OldNovaPolozka;
        // The prefilled item is offered once, even if the user then cancels; the next addition
        // asks for a plant. The caller reads this pointer back to learn that it has been used.
        OldNovaPolozka = nullptr;
        cena = true;
    } else {
        const int rost = VyberRostlinu(nullptr, OldRost, true, true);
        if (rost < 0) return;
        p.Rost = int16_t(rost);
        // Suggests the 20 cm step that holds the wanted height: 137 / 20 is 6 in whole numbers, so
        // the range is 120 to 140.
        p.vOd = int16_t((OldVyska / 20) * 20);
        p.vDo = int16_t(p.vOd + 20);
        p.Spec = OldSpecifikace;
    }
    if (UpravPolozku(p, cena)) VlozNovou(p);
}

// The copy starts with the same key as its source, so the user has to change the size or the
// grade; otherwise VlozNovou refuses it as a duplicate.
void TCenikForm::aPridatKopiiExecute() {
    const int i = Vybrany();
    if (!SmiUpravit || i < 0) return;
    tPolozkaCeniku p = Data->Dej(i);
    if (UpravPolozku(p, false)) VlozNovou(p);
}

void TCenikForm::aUpravitExecute() {
    const int i = Vybrany();
    if (!SmiUpravit || i < 0) return;
    tPolozkaCeniku p = Data->Dej(i);
    if (!UpravPolozku(p, false)) return;
    const int jiz = Data->Najdi(p.Rost, p.Spec, p.vOd, p.vDo);
    // Finding the item itself is fine: that is an edit which left the key alone, such as a new
    // price. Only a match at another index is refused, and the edit is then dropped.
    if (jiz >= 0 && jiz != i) {
        VyberRadek(jiz);
        ShowWarning(U("Tato položka již v ceníku existuje - není možné ji přidat podruhé."));
        return;
    }
    Data->Nahrad(i, p);
    Data->Serad(SluzbyRostlin().Banka());
    Obnov();
    VyberRadek(Data->Najdi(p.Rost, p.Spec, p.vOd, p.vDo));
}

void TCenikForm::aOdstranitExecute() {
    const int i = Vybrany();
    if (!SmiUpravit || i < 0) return;
    // 1 is the answer that goes ahead; with any other the item stays.
    if (AskYesNoCancel(U("Opravdu chcete položku odstranit?")) != 1) return;
    Data->Odstran(i);
    // The row number is kept, so the item that followed the removed one becomes the selected one.
    Obnov();
}

void TCenikForm::aOdstranitVseExecute() {
    if (!SmiUpravit || !Data || Data->Count() == 0) return;
    ErrorBeep();
    if (AskYesNoCancel(U("Pozor!\r\rOpravdu chcete nenávratně odstranit všechny položky tohoto ceníku? (Počet "
                         "položek: %1.)")
                           .arg(Data->Count())) != 1)
        return;
    Data->Clear();
    // Marks the owning collection for saving, if this price list belongs to one; done() of the
    // price-lists window then writes it.
    if (Data->Rodic) Data->Rodic->Ulozit = true;
    Obnov();
}

// Expects NASTAV to have run. The arguments are also kept as the suggestion for an item the user
// adds while choosing.
int TCenikForm::VyberPolozku(int16_t aRost, int16_t aSpecifikace, int16_t aVyska, int& VybIndex) {
    OldRost = aRost, OldSpecifikace = aSpecifikace, OldVyska = aVyska;
    Vybira = true;
    // One pass looks for two candidates: the first item that fits plant, grade and height, and the
    // first of the plant at all. For height 130 among 100-125 and 125-150 the second fits; if
    // neither has the wanted grade, the plant's first item is selected. Both bounds belong to the
    // range.
    int nalez = -1, prvni = -1;
    for (int i = 0; Data && i < Data->Count(); ++i) {
        const tPolozkaCeniku p = Data->Dej(i);
        if (p.Rost != aRost) continue;
        if (prvni < 0) prvni = i;
        if (nalez < 0 && p.Spec == aSpecifikace && p.vOd <= aVyska && aVyska <= p.vDo) nalez = i;
    }
    // Vybira has just been set, so the buttons must be refreshed to show OK and turn the closing
    // button into Storno.
    Povol();
    VyberRadek(nalez >= 0 ? nalez : prvni);
    const int r = exec();
    VybIndex = vyb_Index;
    return r;
}

// ---------------------------------------------------------------- TDbfCenikyForm

TDbfCenikyForm::TDbfCenikyForm(QWidget* parent) : TVzorBezPaneluForm(parent) {
    setObjectName(QStringLiteral("TDbfCenikyForm"));
    setWindowTitle(U("Ceníky rostlin"));
    setMinimumSize(490, 300);
    resize(720, 380);
    auto* l = new QVBoxLayout(pHlavni);
    auto* upozorneni = new QLabel(
        U("Upozornění: ceníky, které vytvoříte, není již možné odstranit (můžete však změnit jejich obsah)."), pHlavni);
    upozorneni->setWordWrap(true);
    l->addWidget(upozorneni);
    Grid = Mrizka(pHlavni, {QString(), U("Zkratka"), U("Popis ceníku (jméno dodavatele apod.)"), U("Pořiz. n."),
                            U("Min. odběr")},
                  {35, 47, 244, 66, 65}, 2);
    l->addWidget(Grid);
    aPridat = Akce(this, "&Přidat ceník", "Ins", "Přidat další ceník");
    aUpravit = Akce(this, "&Upravit položky", "Ctrl+Return", "Upravit položky ceníku");
    aUpravitPopis = Akce(this, "Upravit pop&is", "Alt+Return", "Upravit popis ceníku (jméno, zkratku, pořizovací náklady...)");
    aOK = Akce(this, "&OK", "", "Potvrdit výběr označeného ceníku");
    aZavrit = Akce(this, "Zavřít", "", "");
    for (QAction* a : {aPridat, aUpravitPopis, aUpravit}) Grid->addAction(a);
    for (QAction* a : {aPridat, aUpravit, aUpravitPopis}) fDolniLayout->addWidget(Tlacitko(pDolni, a));
    fDolniLayout->addStretch(1);
    fDolniLayout->addWidget(Tlacitko(pDolni, aOK));
    fDolniLayout->addWidget(Tlacitko(pDolni, aZavrit));
    connect(aPridat, &QAction::triggered, this, [this] { aPridatExecute(); });
    connect(aUpravit, &QAction::triggered, this, [this] { aUpravitExecute(); });
    connect(aUpravitPopis, &QAction::triggered, this, [this] { aUpravitPopisExecute(); });
    connect(aOK, &QAction::triggered, this, [this] { aOKExecute(); });
    connect(aZavrit, &QAction::triggered, this, &QDialog::reject);
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] { (Vybira ? aOK : aUpravit)->trigger(); });
    Obnov();
}

// Row numbers are indices into the shared price lists, which stay in the order they are displayed
// in.
int TDbfCenikyForm::Vybrany() const { return AktualniRadek(Grid, Ceniky().Count()); }

void TDbfCenikyForm::Povol() {
    const bool ceniky = Ceniky().Count() > 0;
    aOK->setVisible(Vybira);
    // Besides being hidden, OK is disabled outside choosing, so triggering the action has no
    // effect then.
    aOK->setEnabled(Vybira && ceniky);
    aUpravit->setEnabled(ceniky);
    aUpravitPopis->setEnabled(ceniky);
    aZavrit->setText(Vybira ? U("Storno") : U("Zavřít"));
}

void TDbfCenikyForm::Obnov() {
    const tCeniky& c = Ceniky();
    const int r = Grid->currentRow();
    Grid->setRowCount(std::max(1, c.Count()));
    for (int i = 0; i < c.Count(); ++i) {
        const tCenik* k = c.Dej(i);
        Bunka(Grid, i, 0, QString::number(i + 1), true);
        Bunka(Grid, i, 1, k->Zkratka);
        Bunka(Grid, i, 2, k->Jmeno);
        Bunka(Grid, i, 3, Procenta(k->PorizNaklady), true);
        Bunka(Grid, i, 4, MenaText(k->MinOdber / 10000.0), true);
    }
    if (c.Count() == 0)
        for (int k = 0; k < Grid->columnCount(); ++k) Grid->setItem(0, k, new QTableWidgetItem());
    // Keeps the selected row if it still exists, else takes the first one, so the edit actions
    // have a price list to work on whenever there is one.
    if (r >= 0 && r < c.Count())
        Grid->setCurrentCell(r, 1);
    else if (c.Count() > 0)
        Grid->setCurrentCell(0, 1);
    PrizpusobSloupce(Grid);
    Povol();
}

void TDbfCenikyForm::aPridatExecute() {
    // The new price list belongs to this method until OK; cancelling the dialog destroys it, and
    // accepting moves ownership to the collection.
    auto novy = std::make_unique<tCenik>();
    TCenikDetForm d(this);
    d.Nastav(novy.get());
    if (d.exec() != QDialog::Accepted) return;
    Ceniky().Pridej(std::move(novy));
    Obnov();
    Grid->setCurrentCell(Ceniky().Count() - 1, 1);
}

void TDbfCenikyForm::aUpravitExecute() {
    // Without a valid row Dej is asked for -1, and a null result ends the method.
    tCenik* c = Ceniky().Dej(Vybrany());
    if (!c) return;
    TCenikForm f(this);
    f.NASTAV(c, OldNovaPolozka, true);
    if (f.exec() == QDialog::Accepted) Ceniky().Ulozit = true;
    // Takes the pointer back from the item window: it is null there once the prefilled item has
    // been used, so it is not offered again for another price list.
    OldNovaPolozka = f.OldNovaPolozka;
}

void TDbfCenikyForm::aUpravitPopisExecute() {
    tCenik* c = Ceniky().Dej(Vybrany());
    if (!c) return;
    TCenikDetForm d(this);
    d.Nastav(c);
    if (d.exec() != QDialog::Accepted) return;
    // The dialog has written straight into the shared price list, so the change must be flagged
    // here for done() to save it.
    Ceniky().Ulozit = true;
    Obnov();
}

// Choosing takes two steps. OK on a price list opens its items, and this window is accepted only
// when an item was picked there. Cancelling the item window returns here, where another price list
// can be tried.
void TDbfCenikyForm::aOKExecute() {
    if (!Vybira) return;
    const int i = Vybrany();
    tCenik* c = Ceniky().Dej(i);
    if (!c) return;
    TCenikForm f(this);
    f.NASTAV(c, OldNovaPolozka, true);
    int index = -1;
    const int r = f.VyberPolozku(OldRost, OldSpecifikace, OldVyska, index);
    OldNovaPolozka = f.OldNovaPolozka;
    if (r != QDialog::Accepted || index < 0) return;
    vyb_Cenik = i;
    vyb_Index = index;
    accept();
}

// Chooses a price list and then an item in it; both indices are -1 when the user gives up. An
// aCenik out of range leaves the row that Obnov selected.
int TDbfCenikyForm::VyberPolozku(int aCenik, int16_t aRost, int16_t aSpecifikace, int16_t aVyska,
                                 tPolozkaCeniku* aNovaPolozka, int& VybCenik, int& VybIndex) {
    OldCenik = aCenik, OldRost = aRost, OldSpecifikace = aSpecifikace, OldVyska = aVyska;
    OldNovaPolozka = aNovaPolozka;
    Obnov();
    if (aCenik >= 0 && aCenik < Ceniky().Count()) Grid->setCurrentCell(aCenik, 1);
    Vybira = true;
    // Cleared before exec, so a cancelled choice cannot hand back the result of an earlier one.
    vyb_Cenik = vyb_Index = -1;
    Povol();
    const int r = exec();
    VybCenik = vyb_Cenik;
    VybIndex = vyb_Index;
    return r;
}

// accept, reject and closing the window all end here, so edits are saved even after Storno, which
// gives up the choice but not the changes made to the lists. A failed save is reported and the
// window closes all the same.
void TDbfCenikyForm::done(int r) {
    try {
        UlozCenikyPokudZmeneno();
    } catch (const tQuvError& e) {
        ShowError(e.Message());
    }
    // Returns the window to plain editing for its next use. The chosen indices are left alone,
    // because VyberPolozku reads them after this has run.
    Vybira = false;
    OldNovaPolozka = nullptr;
    TVzorBezPaneluForm::done(r);
}

// ---------------------------------------------------------------- delivery forms

TSpecifikaceDetForm::TSpecifikaceDetForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setObjectName(QStringLiteral("TSpecifikaceDetForm"));
    setWindowTitle(U("Specifikace rostliny"));
    auto* f = new QFormLayout(pHlavni);
    eZkratka = new QLineEdit(pHlavni);
    eZkratka->setObjectName(QStringLiteral("eZkratka"));
    eZkratka->setMaxLength(kZkratkaSpecifikace);
    eNazev = new QLineEdit(pHlavni);
    eNazev->setObjectName(QStringLiteral("eNazev"));
    eNazev->setMaxLength(kPopis);
    eNazev->setMinimumWidth(300);
    eZtratne = new QLineEdit(pHlavni);
    eZtratne->setObjectName(QStringLiteral("eZtratne"));
    f->addRow(U("&Specifikace:"), eZkratka);
    f->addRow(U("&Popis:"), eNazev);
    f->addRow(U("&Ztratné (%):"), eZtratne);
    NastavPotvrzeni([this] {
        if (Potvrd()) accept();
    });
}

// Keeps the pointer for Potvrd, so the record must outlive the dialog. The loss is stored in
// hundredths of a percent: 350 is shown as 3.5.
void TSpecifikaceDetForm::Nastav(tSpecifikaceObj* aData) {
    Data = aData;
    ZobrazCely(eZkratka, aData->Zkratka, kZkratkaSpecifikace);
    ZobrazCely(eNazev, aData->Nazev, kPopis);
    eZtratne->setText(FormatFloatForEdit(aData->Ztratne / 100.0));
    eZkratka->setFocus();
}

// Writes the record after all three fields have passed. A loss below zero becomes 0 and one above
// the limit becomes the limit, both without a message; 3.5 is stored as 350.
bool TSpecifikaceDetForm::Potvrd() {
    const QString z = Upraveny(eZkratka, Data->Zkratka), n = Upraveny(eNazev, Data->Nazev);
    if (z.trimmed().isEmpty() || n.trimmed().isEmpty()) {
        ShowWarning(U("Specifikace i popis musí být vyplněny."));
        return false;
    }
    const auto ztratne = Cislo(eZtratne);
    if (!ztratne) return false;
    Data->Zkratka = z;
    Data->Nazev = n;
    Data->Ztratne = int16_t(std::llround(std::clamp(*ztratne * 100, 0.0, double(tSpecifikaceObj::kNejvetsiZtratne))));
    return true;
}

TDbfSpecifikaceForm::TDbfSpecifikaceForm(QWidget* parent) : TVzorBezPaneluForm(parent) {
    setObjectName(QStringLiteral("TDbfSpecifikaceForm"));
    setWindowTitle(U("Specifikace rostlin"));
    resize(560, 360);
    auto* l = new QVBoxLayout(pHlavni);
    auto* pozn = new QLabel(
        U("Zadejte specifikace rostlin (např. PK, ZB, K1, K2 apod.).\nVytvořené specifikace již není možné odstranit!"),
        pHlavni);
    l->addWidget(pozn);
    // The description in column 2 stretches; Obnov fills the four columns by number.
    Grid = Mrizka(pHlavni, {QString(), U("Specifikace"), U("Popis specifikace"), U("Ztratné")}, {35, 69, 260, 56}, 2);
    l->addWidget(Grid);
    aPridat = Akce(this, "&Přidat...", "Ins", "");
    aUpravit = Akce(this, "&Upravit...", "Ctrl+Return", "");
    aZavrit = Akce(this, "&Zavřít", "", "");
    Grid->addAction(aPridat);
    Grid->addAction(aUpravit);
    fDolniLayout->addWidget(Tlacitko(pDolni, aPridat));
    fDolniLayout->addWidget(Tlacitko(pDolni, aUpravit));
    fDolniLayout->addStretch(1);
    fDolniLayout->addWidget(Tlacitko(pDolni, aZavrit));
    connect(aPridat, &QAction::triggered, this, [this] { aPridatExecute(); });
    connect(aUpravit, &QAction::triggered, this, [this] { aUpravitExecute(); });
    connect(aZavrit, &QAction::triggered, this, &QDialog::reject);
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] { aUpravitExecute(); });
    Obnov();
}

void TDbfSpecifikaceForm::Obnov() {
    const tSpecifikaceList& s = SeznamSpecifikaci();
    const int r = Grid->currentRow();
    Grid->setRowCount(std::max(1, s.Count()));
    for (int i = 0; i < s.Count(); ++i) {
        Bunka(Grid, i, 0, QString::number(i + 1), true);
        Bunka(Grid, i, 1, s.Dej(i).Zkratka);
        Bunka(Grid, i, 2, s.Dej(i).Nazev);
        Bunka(Grid, i, 3, Procenta(s.Dej(i).Ztratne), true);
    }
    // Falls back to row 0, which is the blank row when there are no grades. aUpravitExecute checks
    // the row against the count, so nothing is opened for it.
    Grid->setCurrentCell(r >= 0 && r < s.Count() ? r : 0, 1);
    PrizpusobSloupce(Grid);
}

void TDbfSpecifikaceForm::aPridatExecute() {
    tSpecifikaceList& s = SeznamSpecifikaci();
    // Tested before the dialog opens, so the user does not fill in a grade that could not be
    // added.
    if (s.Count() >= tSpecifikaceList::kMaxPocet) {
        ShowWarning(U("Seznam specifikací je plný (nejvýše %1 položek).").arg(tSpecifikaceList::kMaxPocet));
        return;
    }
    // A local record is edited and handed to the list on OK, so cancelling leaves no trace.
    tSpecifikaceObj nova;
    TSpecifikaceDetForm d(this);
    d.Nastav(&nova);
    if (d.exec() != QDialog::Accepted) return;
    s.Pridej(nova);
    Obnov();
    Grid->setCurrentCell(s.Count() - 1, 1);
}

void TDbfSpecifikaceForm::aUpravitExecute() {
    tSpecifikaceList& s = SeznamSpecifikaci();
    const int i = AktualniRadek(Grid, s.Count());
    if (i < 0) return;
    TSpecifikaceDetForm d(this);
    // Edits the grade in place inside the shared list. Potvrd changes it only on OK, and the flag
    // for saving is set here afterwards.
    d.Nastav(&s.Dej(i));
    if (d.exec() != QDialog::Accepted) return;
    s.Ulozit = true;
    Obnov();
}

// Runs for any way of closing, so changed grades are written then. An error is shown and does not
// keep the window open.
void TDbfSpecifikaceForm::done(int r) {
    try {
        UlozSpecifikacePokudZmeneno();
    } catch (const tQuvError& e) {
        ShowError(e.Message());
    }
    TVzorBezPaneluForm::done(r);
}

// ---------------------------------------------------------------- the plant dialogs' source

QStringList tCenikyRostlinProgramu::Specifikace() const {
    QStringList v;
    const tSpecifikaceList& s = SeznamSpecifikaci();
    // The position of a text is the grade's index; the price frame uses it as item data and sends
    // it back as aSpec.
    for (int i = 0; i < s.Count(); ++i) v << s.Dej(i).Zkratka + U(" - ") + s.Dej(i).Nazev;
    return v;
}

QStringList tCenikyRostlinProgramu::Ceniky() const {
    QStringList v;
    // The leading "::" is needed because this method has the same name as the global function and
    // hides it.
    const tCeniky& c = ::Ceniky();
    for (int i = 0; i < c.Count(); ++i) v << c.Dej(i)->Zkratka + U(" - ") + c.Dej(i)->Jmeno;
    return v;
}

int tCenikyRostlinProgramu::Vyhledej(int aCenik, int16_t aRost, int16_t aSpec, int aVyska, bool aIgnorovatVysku,
                                     tPolozkaCeniku& aPolozka) const {
    const tCenik* c = ::Ceniky().Dej(aCenik);
    // The height is limited before it is narrowed to 16 bits, so 40000 is searched as 32767
    // instead of wrapping to a negative number. An unknown price list gives -1, the same as no
    // match.
    return c ? c->Vyhledej(aRost, aSpec, int16_t(std::clamp(aVyska, -32768, 32767)), aIgnorovatVysku, aPolozka) : -1;
}

bool tCenikyRostlinProgramu::VyberPolozku(int aCenik, int16_t aRost, int aSpecifikace, int aVyska, int& aVybCenik,
                                          tPolozkaCeniku& aPolozka) {
    // A fresh window is made for each choice. Its done() has already saved any edits by the time
    // the result is read below.
    TDbfCenikyForm f;
    int cenik = -1, index = -1;
    // A missing grade, -1, becomes 0, the first grade, and a negative height becomes 0. No
    // prefilled item is passed, so adding one starts with the choice of a plant.
    if (f.VyberPolozku(aCenik, aRost, int16_t(std::max(0, aSpecifikace)), int16_t(std::clamp(aVyska, 0, 32767)),
                       nullptr, cenik, index) != QDialog::Accepted)
        return false;
    const tCenik* c = ::Ceniky().Dej(cenik);
    // Both indices are checked again before use. The output arguments are written only after that,
    // so a false result leaves the caller's values as they were.
    if (!c || index < 0 || index >= c->Count()) return false;
    aVybCenik = cenik;
    aPolozka = c->Dej(index);
    return true;
}

// Opens the window for editing only: Vybira is not set, so it has no OK button, and changes are
// saved when it closes.
void OtevriCenikyRostlin(QWidget* aRodic) {
    TDbfCenikyForm f(aRodic);
    f.exec();
}

void OtevriSpecifikaceRostlin(QWidget* aRodic) {
    TDbfSpecifikaceForm f(aRodic);
    f.exec();
}
