/*
 * Lets the user browse, filter, edit and choose from the sprinkler catalogue, through a grid
 * window and a dialog for one entry. Typing in the filter boxes restarts a short timer, after
 * which the window fetches the matching entries and swaps them in during a model reset. Grid and
 * catalogue share the same entry objects through plain pointers, so an entry leaves the list
 * before it is deleted. The entry dialog checks a copy and writes it back when all is valid; the
 * window then saves, lists again and reselects. A negative number means "not entered".
 */
#include "irrigation/ui/sprinkler_catalogue_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QAbstractTableModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "core/expression.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/ui/grid_cell_delegate.h"
#include "core/ui/grid_cells.h"
#include "irrigation/sprinkler_catalogue.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {

/// The grid's column widths (pixels); the price column may widen.
constexpr std::array<int, 10> kSirkySloupcuKatalogu = {32, 130, 130, 22, 76, 76, 50, 76, 50, 200};
// Index of the "Cena" column. The widths, the headers, the switch in data() and Zarovnani() all
// count columns the same way, and the picture column is the literal 3, so moving a column means
// changing all of these together.
constexpr size_t kSloupecCeny = 8;

/// A number of the grid in the program's number format ("%.2n": two
/// decimals and thousands separated).
QString Cislo(const char* format, double v) {
    return FormatFloatValue(QString::fromLatin1(format), v, UserNumberFormat());
}

/// A range as the grid shows it: empty, one bound, or "od-do".
QString Rozsah(double od, double dokud, const char* format) {
    // A negative bound counts as not entered. With "%.1n", bounds -1 and 9 show the 9 alone, 4 and
    // 4 show a single 4, and 4 and 9 show both joined by a hyphen.
    if (od < 0 && dokud < 0) return {};
    if (od < 0) return Cislo(format, dokud);
    if (dokud < 0 || dokud == od) return Cislo(format, od);
    return Cislo(format, od) + QLatin1Char('-') + Cislo(format, dokud);
}

/// The pictures of the two spray patterns in the grid's "Typ" column: a
/// circle and a rectangle, drawn for the cell's height.
const QList<QPixmap>& ObrazkyTypu(int aVelikost) {
    // The pictures are kept between calls for one size at a time. Asking for another size draws
    // both again in the same list, so a reference returned earlier then shows the new ones.
    static QList<QPixmap> obrazky;
    static int velikost = 0;
    if (velikost != aVelikost || obrazky.isEmpty()) {
        velikost = aVelikost;
        obrazky.clear();
        for (int typ = 0; typ < 2; ++typ) {
            QPixmap pm(aVelikost, aVelikost);
            // A new pixmap has undefined content until it is filled.
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(0, 90, 170), 1.5));
            p.setBrush(QColor(150, 200, 240));
            // The inset leaves room for the pen and its smoothed edge. At size 16 the circle is 11
            // pixels across, and the rectangle loses a fifth of that at the top and at the bottom,
            // which leaves it 11 by 6.6.
            const QRectF r(2.5, 2.5, aVelikost - 5, aVelikost - 5);
            if (typ == 0)
                p.drawEllipse(r);
            else
                p.drawRect(r.adjusted(0, r.height() * 0.2, 0, -r.height() * 0.2));
            obrazky << pm;
        }
    }
    return obrazky;
}

// The counterpart of CtiCisloNeboNezadano: a value not entered becomes an empty box, and an empty
// box is read back as -1.
void NastavCislo(QLineEdit* e, double v) { e->setText(v < 0 ? QString() : FloatToStr(v)); }

QLineEdit* Edit(QWidget* rodic, int sirka = 70) {
    auto* e = new QLineEdit(rodic);
    e->setMaximumWidth(sirka);
    return e;
}

}  // namespace

/// The grid's rows: the entries that pass the filter, each cell's text made
/// when the grid draws it, so listing many entries costs nothing per row.
/// An empty selection still shows one empty row under the header.
class tModelPostrikovacu : public QAbstractTableModel {
public:
    // Keeps a reference to the window's list, not a copy, so the list must exist as long as the
    // model is used.
    tModelPostrikovacu(const std::vector<tZavlahyDbPostrikovac*>& aVyber, QObject* parent)
        : QAbstractTableModel(parent), fVyber(aVyber) {}
    // Runs the change between the two reset calls, because the views must not ask for rows while
    // the list is being replaced. Every change of the list has to go through here; the reset also
    // drops the grid's selection, which the caller restores if it wants it.
    void Obnov(const std::function<void()>& aZmena) {
        beginResetModel();
        aZmena();
        endResetModel();
    }
    int rowCount(const QModelIndex& rodic = {}) const override {
        // The table is flat, so a valid parent has no rows. For an empty list the count is 1
        // although there is no entry behind that row, so code that maps a row to an entry must
        // check against the list's size.
        return rodic.isValid() ? 0 : std::max(int(fVyber.size()), 1);
    }
    int columnCount(const QModelIndex& rodic = {}) const override { return rodic.isValid() ? 0 : 10; }
    QVariant headerData(int c, Qt::Orientation o, int role) const override {
        static const char* const hlavicky[10] = {"Číslo",    "Výrobce",    "Model",         "Typ",  "Dosah [m]",
                                                 "Úhel [°]", "Tlak [bar]", "Průtok (m3/h)", "Cena", "Popis"};
        if (o != Qt::Horizontal || c < 0 || c >= 10) return {};
        if (role == Qt::DisplayRole) return QString::fromUtf8(hlavicky[c]);
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignVCenter | Zarovnani(c));
        return {};
    }
    QVariant data(const QModelIndex& i, int role) const override {
        // Also catches the placeholder row of an empty list, whose index is valid but has no entry
        // to read.
        if (!i.isValid() || i.row() >= int(fVyber.size())) return {};
        const tZavlahyDbPostrikovac& p = *fVyber[size_t(i.row())];
        const bool kruh = p.fTyp == tpPostrikovacKruh;
        // The index of the picture in ObrazkyTypu: 0 for the circle, 1 for the rectangle. The
        // delegate reads it through this role, as the column has no text.
        if (role == Qt::UserRole) return i.column() == 3 ? QVariant(kruh ? 0 : 1) : QVariant();
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignVCenter | Zarovnani(i.column()));
        if (role != Qt::DisplayRole) return {};
        switch (i.column()) {
            case 0: return QString::number(i.row() + 1);
            case 1: return p.fVyrobce;
            case 2: return p.fModel;
            case 4:
                // A circle shows its radius as a range, a rectangle its width and length joined by
                // "x".
                return kruh ? Rozsah(p.fPolomerOd, p.fPolomerDo, "%.1n")
                            : Cislo("%.1n", p.fSirka) + QLatin1Char('x') + Cislo("%.1n", p.fDelka);
            case 5: return kruh ? Rozsah(p.fUhelOd, p.fUhelDo, "%n") : QString();
            case 6: return Rozsah(p.fTlakOd, p.fTlakDo, "%n");
            case 7: return Rozsah(p.fPrutokOd, p.fPrutokDo, "%.2n");
            case 8: return p.fCena < 0 ? QString() : Cislo("%.2n", p.fCena);
            // The description may have several lines, but a grid row has room for one, so the
            // first line is shown.
            case 9: return p.fPopis.section(QLatin1Char('\n'), 0, 0);
            default: return QString();
        }
    }

private:
    /// The numbers right-aligned, the type's picture centred, the rest left-aligned.
    static Qt::Alignment Zarovnani(int c) {
        return c == 0 || c == 7 || c == 8 ? Qt::AlignRight : c == 3 ? Qt::AlignHCenter : Qt::AlignLeft;
    }
    // Filled by the window; the pointers in it belong to the catalogue.
    const std::vector<tZavlahyDbPostrikovac*>& fVyber;
};

// Reads a box as an arithmetic expression and returns -1 when it is blank. The limit applies on
// both sides: with a limit of 100, -100 passes and 100.5 raises an error. On failure the box gets
// the focus with its text selected, and the same error goes on to the caller, which has to show
// it.
double CtiCisloNeboNezadano(QLineEdit* e, double aMez) {
    const QString t = e->text().trimmed();
    if (t.isEmpty()) return -1;
    try {
        const double v = EvaluateExpression(t);
        if (std::fabs(v) > aMez) RaiseError(FloatRangeMessage(v, -aMez, aMez));
        return v;
    } catch (const tQuvError&) {
        e->setFocus();
        e->selectAll();
        throw;
    }
}

// Creates the two boxes of a "from - to" row and hands them back through the reference parameters,
// so the caller's pointers are set after the call and not before.
void RadekRozsahu(QFormLayout* f, QWidget* rodic, const char* popisek, QLineEdit*& od, QLineEdit*& dokud) {
    auto* w = new QWidget(rodic);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    od = Edit(w);
    dokud = Edit(w);
    h->addWidget(od);
    h->addWidget(new QLabel(QStringLiteral("-"), w));
    h->addWidget(dokud);
    h->addStretch(1);
    f->addRow(QString::fromUtf8(popisek), w);
}

// ------------------------------------------------------------ the entry dialog

TDbfZavlahyPostrikovacForm::TDbfZavlahyPostrikovacForm(const tZavlahyDbPostrikovace& aKatalog, QWidget* parent)
    : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QString::fromUtf8("Postřikovač"));
    auto* l = new QVBoxLayout(pHlavni);
    auto* f = new QFormLayout;
    eVyrobce = new QComboBox(pHlavni);
    eVyrobce->setEditable(true);
    // The makers already in the catalogue are offered, and the box is editable so that a new one
    // can be typed.
    eVyrobce->addItems(aKatalog.DejVyrobce());
    eVyrobce->setObjectName(QStringLiteral("eVyrobce"));
    f->addRow(QString::fromUtf8("Výrobce:"), eVyrobce);
    eModel = new QLineEdit(pHlavni);
    eModel->setObjectName(QStringLiteral("eModel"));
    f->addRow(QString::fromUtf8("Model:"), eModel);
    ePopis = new QPlainTextEdit(pHlavni);
    ePopis->setMaximumHeight(60);
    f->addRow(QString::fromUtf8("Popis:"), ePopis);
    auto* typ = new QGroupBox(QString::fromUtf8("Typ postřikovače:"), pHlavni);
    auto* th = new QHBoxLayout(typ);
    eTypKruh = new QRadioButton(QString::fromUtf8("kruhový nebo kruhová výseč"), typ);
    eTypObdelnik = new QRadioButton(QString::fromUtf8("obdélník"), typ);
    th->addWidget(eTypKruh);
    th->addWidget(eTypObdelnik);
    l->addLayout(f);
    l->addWidget(typ);
    pgKruh = new QGroupBox(QString::fromUtf8("Vlastnosti kruhového postřikovače"), pHlavni);
    auto* fk = new QFormLayout(pgKruh);
    RadekRozsahu(fk, pgKruh, "Poloměr [m]:", ePolomerOd, ePolomerDo);
    RadekRozsahu(fk, pgKruh, "Úhel [°]:", eUhelOd, eUhelDo);
    pgObdelnik = new QGroupBox(QString::fromUtf8("Vlastnosti obdélníkového postřikovače"), pHlavni);
    auto* fo = new QFormLayout(pgObdelnik);
    eSirka = Edit(pgObdelnik);
    eDelka = Edit(pgObdelnik);
    fo->addRow(QString::fromUtf8("Šířka [m]:"), eSirka);
    fo->addRow(QString::fromUtf8("Délka [m]:"), eDelka);
    l->addWidget(pgKruh);
    l->addWidget(pgObdelnik);
    auto* fd = new QFormLayout;
    RadekRozsahu(fd, pHlavni, "Pracovní tlak [bar]:", eTlakOd, eTlakDo);
    RadekRozsahu(fd, pHlavni, "Průtok [m3/hod.]:", ePrutokOd, ePrutokDo);
    RadekRozsahu(fd, pHlavni, "Výsuv [m]:", eVysuvOd, eVysuvDo);
    ePrumerPotrubi = Edit(pHlavni);
    fd->addRow(QString::fromUtf8("Průměr potrubí [\"]:"), ePrumerPotrubi);
    eZavit = new QComboBox(pHlavni);
    // The order of these items must follow the values of tZavlahyTypZavitu, because Nastav and
    // OKClick convert between the index and the enum by a plain cast.
    eZavit->addItems({QString::fromUtf8("- nezadáno -"), QString::fromUtf8("vnitřní"), QString::fromUtf8("vnější")});
    fd->addRow(QString::fromUtf8("Závit:"), eZavit);
    eCena = Edit(pHlavni);
    fd->addRow(QString::fromUtf8("Cena:"), eCena);
    l->addLayout(fd);
    // Both buttons are watched, so a switch of type runs UkazStranky twice; it just reads the
    // current state, so the repeat does no harm.
    connect(eTypKruh, &QRadioButton::toggled, this, [this] { UkazStranky(); });
    connect(eTypObdelnik, &QRadioButton::toggled, this, [this] { UkazStranky(); });
    NastavPotvrzeni([this] { OKClick(); });
    // Neither type is checked yet, so this hides both groups until Nastav or the user picks one.
    UkazStranky();
}

void TDbfZavlahyPostrikovacForm::UkazStranky() {
    pgKruh->setVisible(eTypKruh->isChecked());
    pgObdelnik->setVisible(eTypObdelnik->isChecked());
}

// Keeps the pointer without taking ownership: OKClick writes the result into this same object, so
// it must outlive the dialog. With null the boxes stay as they are and OKClick does nothing.
void TDbfZavlahyPostrikovacForm::Nastav(tZavlahyDbPostrikovac* aPostrikovac) {
    Postrikovac = aPostrikovac;
    if (!aPostrikovac) return;
    const tZavlahyDbPostrikovac& p = *aPostrikovac;
    eVyrobce->setCurrentText(p.fVyrobce);
    eModel->setText(p.fModel);
    ePopis->setPlainText(p.fPopis);
    (p.fTyp == tpPostrikovacObdelnik ? eTypObdelnik : eTypKruh)->setChecked(true);
    const std::pair<QLineEdit*, double> pole[] = {{ePolomerOd, p.fPolomerOd},
                                                  {ePolomerDo, p.fPolomerDo},
                                                  {eUhelOd, p.fUhelOd},
                                                  {eUhelDo, p.fUhelDo},
                                                  {eSirka, p.fSirka},
                                                  {eDelka, p.fDelka},
                                                  {eTlakOd, p.fTlakOd},
                                                  {eTlakDo, p.fTlakDo},
                                                  {ePrutokOd, p.fPrutokOd},
                                                  {ePrutokDo, p.fPrutokDo},
                                                  {eVysuvOd, p.fVysuvOd},
                                                  {eVysuvDo, p.fVysuvDo},
                                                  {ePrumerPotrubi, p.fPrumerPotrubi},
                                                  {eCena, p.fCena}};
    for (const auto& [e, h] : pole) NastavCislo(e, h);
    // A value past the last item falls back to the first one, "- nezadáno -".
    eZavit->setCurrentIndex(int(p.fZavit) <= 2 ? int(p.fZavit) : 0);
    UkazStranky();
}

// Everything is read into a copy and checked there. Any error shows its message and returns with
// the dialog still open and the caller's entry unchanged; the entry is written once, after the
// last check.
void TDbfZavlahyPostrikovacForm::OKClick() {
    if (!Postrikovac) return;
    tZavlahyDbPostrikovac k;
    k.Assign(Postrikovac);
    try {
        k.fVyrobce = eVyrobce->currentText().trimmed();
        k.fModel = eModel->text().trimmed();
        k.fPopis = ePopis->toPlainText().trimmed();
        if (!eTypKruh->isChecked() && !eTypObdelnik->isChecked())
            RaiseError(QString::fromUtf8("Musíte vybrat typ postřikovače."));
        k.fTyp = eTypKruh->isChecked() ? tpPostrikovacKruh : tpPostrikovacObdelnik;
        // Reads just the boxes of the chosen type, so bad text in a hidden group cannot block the
        // OK. The other type's numbers keep the values that the copy took from the entry.
        if (k.fTyp == tpPostrikovacObdelnik) {
            k.fSirka = CtiCisloNeboNezadano(eSirka);
            k.fDelka = CtiCisloNeboNezadano(eDelka);
        } else {
            k.fPolomerOd = CtiCisloNeboNezadano(ePolomerOd);
            k.fPolomerDo = CtiCisloNeboNezadano(ePolomerDo);
            k.SetUhelOd(CtiCisloNeboNezadano(eUhelOd));
            k.SetUhelDo(CtiCisloNeboNezadano(eUhelDo));
        }
        k.fTlakOd = CtiCisloNeboNezadano(eTlakOd), k.fTlakDo = CtiCisloNeboNezadano(eTlakDo);
        k.fPrutokOd = CtiCisloNeboNezadano(ePrutokOd), k.fPrutokDo = CtiCisloNeboNezadano(ePrutokDo);
        k.fVysuvOd = CtiCisloNeboNezadano(eVysuvOd), k.fVysuvDo = CtiCisloNeboNezadano(eVysuvDo);
        k.fPrumerPotrubi = CtiCisloNeboNezadano(ePrumerPotrubi);
        // The price has a limit of its own in place of the default one used for the other numbers.
        k.fCena = CtiCisloNeboNezadano(eCena, kNejvetsiCenaPostrikovace);
        // A combo box with nothing selected reports -1, which is raised to 0, the "not entered"
        // item.
        k.fZavit = tZavlahyTypZavitu(std::max(eZavit->currentIndex(), 0));
        if (k.fVyrobce.isEmpty()) {
            eVyrobce->setFocus();
            RaiseError(QString::fromUtf8("Výrobce musí být vyplněn."));
        }
        if (k.fTyp == tpPostrikovacKruh) {
            if (k.Polomer() <= 0) RaiseError(QString::fromUtf8("U kruhového postřikovače musíte vyplnit poloměr."));
            // Refuses an angle with both bounds missing or both zero. A range of 0 to 180 passes,
            // and so does a blank lower bound with 360.
            if ((k.fUhelOd < 0 && k.fUhelDo < 0) || (k.fUhelOd == 0 && k.fUhelDo == 0))
                RaiseError(QString::fromUtf8(
                    "U kruhového postřikovače musíte vyplnit úhel pokrytí (zadejte 360 pro celý kruh)."));
        } else if (k.fSirka <= 0 || k.fDelka <= 0) {
            RaiseError(QString::fromUtf8("U obdélníkového postřikovače musíte vyplnit šířku i délku."));
        }
    } catch (const tQuvError& e) {
        ShowError(e.Message());
        return;
    }
    // Copies into the existing object instead of replacing it, so pointers held by the catalogue
    // and the grid's list stay valid.
    Postrikovac->Assign(&k);
    accept();
}

// ------------------------------------------------------------ the catalogue window

TDbfZavlahyForm::TDbfZavlahyForm(tZavlahyDbPostrikovace& aKatalog, QWidget* parent)
    : TVzorBezPaneluForm(parent), fKatalog(aKatalog) {
    setWindowTitle(QString::fromUtf8("Zavlažovací systémy"));
    OldCaption = windowTitle();
    auto* l = new QVBoxLayout(pHlavni);
    auto* filtr = new QHBoxLayout;
    eVyrobce = new QComboBox(pHlavni);
    eVyrobce->setEditable(true);
    eVyrobce->setMinimumWidth(160);
    eVyrobce->setObjectName(QStringLiteral("eVyrobce"));
    eVyrobce->setToolTip(QString::fromUtf8("Zadejte nebo vyberte hledaného výrobce (F5)"));
    eHledat = new QLineEdit(pHlavni);
    eHledat->setObjectName(QStringLiteral("eHledat"));
    eHledat->setToolTip(QString::fromUtf8("Zadejte hledaný text (hledá se v modelu a popisu) (F4)"));
    bZrusitFiltr = new QPushButton(QString::fromUtf8("Zrušit filtr"), pHlavni);
    filtr->addWidget(new QLabel(QString::fromUtf8("Výrobce:"), pHlavni));
    filtr->addWidget(eVyrobce);
    filtr->addWidget(new QLabel(QString::fromUtf8("Hledat:"), pHlavni));
    filtr->addWidget(eHledat, 1);
    filtr->addWidget(bZrusitFiltr);
    l->addLayout(filtr);
    grPostrikovace = new QTableView(pHlavni);
    grPostrikovace->setObjectName(QStringLiteral("grPostrikovace"));
    // The model reads VybranePostrikovace directly; Obnov fills that list later.
    fModel = new tModelPostrikovacu(VybranePostrikovace, this);
    grPostrikovace->setModel(fModel);
    // the type's picture column is narrower than a header's usual least width
    grPostrikovace->horizontalHeader()->setMinimumSectionSize(
        *std::min_element(kSirkySloupcuKatalogu.begin(), kSirkySloupcuKatalogu.end()));
    for (int i = 0; i < 10; ++i) grPostrikovace->setColumnWidth(i, kSirkySloupcuKatalogu[size_t(i)]);
    grPostrikovace->verticalHeader()->hide();
    grPostrikovace->verticalHeader()->setDefaultSectionSize(20);
    grPostrikovace->setSelectionBehavior(QAbstractItemView::SelectRows);
    grPostrikovace->setSelectionMode(QAbstractItemView::SingleSelection);
    grPostrikovace->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The program's grid colours by state; the type as its picture, the
    // numbers right-aligned, the rest left-aligned.
    grPostrikovace->setItemDelegate(
        new tBunkyMrizky(grPostrikovace, false, [](QPainter& p, const QRect& r, const QModelIndex& i) {
            if (i.column() == 3) {
                // The placeholder row of an empty list has no value for this role, so -1 is passed
                // in place of a picture index.
                const QVariant typ = i.data(Qt::UserRole);
                DrawCellImage(p, r, &ObrazkyTypu(std::max(8, r.height() - 4)), typ.isValid() ? typ.toInt() : -1, true,
                              0);
                return;
            }
            const bool vpravo = i.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight;
            DrawCellTextAligned(p, r, vpravo ? 1 : 0, i.data().toString());
        }));
    l->addWidget(grPostrikovace, 1);
    auto* upravy = new QHBoxLayout;
    bPridat = new QPushButton(QString::fromUtf8("Přidat..."), pHlavni);
    bPridatKopii = new QPushButton(QString::fromUtf8("Přidat kopii..."), pHlavni);
    bUpravit = new QPushButton(QString::fromUtf8("Upravit..."), pHlavni);
    bOdstranit = new QPushButton(QString::fromUtf8("Odstranit"), pHlavni);
    for (QPushButton* b : {bPridat, bPridatKopii, bUpravit, bOdstranit}) upravy->addWidget(b);
    upravy->addStretch(1);
    l->addLayout(upravy);
    bOk = new QPushButton(QStringLiteral("&OK"), pDolni);
    bStorno = new QPushButton(QString::fromUtf8("Zavřít"), pDolni);
    fDolniLayout->addStretch(1);
    fDolniLayout->addWidget(bOk);
    fDolniLayout->addWidget(bStorno);
    tmObnovit = new QTimer(this);
    // Each edit starts the timer anew, so the list is rebuilt once, 200 ms after the last
    // keystroke, and not for every letter.
    tmObnovit->setSingleShot(true);
    tmObnovit->setInterval(200);
    connect(tmObnovit, &QTimer::timeout, this, [this] {
        // The entry is remembered by its address, since its row number may change and the reset
        // clears the selection. If it no longer passes the filter, nothing is selected afterwards.
        const tZavlahyDbPostrikovac* p = Vybrany();
        Obnov();
        VyberPolozku(p);
    });
    auto zmena = [this] {
        // Done at once, so that the action clearing the filter follows the text without waiting
        // for the timer.
        UpravAkce();
        tmObnovit->start();
    };
    connect(eVyrobce, &QComboBox::editTextChanged, this, zmena);
    connect(eHledat, &QLineEdit::textChanged, this, zmena);
    // Enter would otherwise go on to move the focus past the grid (and the
    // maker box would add the typed text to its list).
    eHledat->installEventFilter(this);
    // Keys typed in an editable combo box arrive at its inner line edit, so the filter has to be
    // installed there and not on the combo box.
    eVyrobce->lineEdit()->installEventFilter(this);
    // The buttons and the grid's pop-up menu run the same actions, which the
    // window holds so that their shortcuts work anywhere in it.
    const auto akce = [this](QPushButton* b, const QKeySequence& klavesa, auto&& provedeni) {
        auto* a = new QAction(b->text(), this);
        a->setShortcut(klavesa);
        addAction(a);
        connect(a, &QAction::triggered, this, provedeni);
        // The click goes through the action and the action's enabled state is copied back to the
        // button. UpravAkce therefore sets the actions alone, and button, menu and shortcut stay
        // in step.
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        return a;
    };
    // An empty key sequence means that the action has no shortcut.
    aPridat = akce(bPridat, {}, [this] { PridejPolozku(false); });
    aPridatKopii = akce(bPridatKopii, {}, [this] { PridejPolozku(true); });
    aUpravit = akce(bUpravit, {}, [this] { Upravit(); });
    aOdstranit = akce(bOdstranit, QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { Odstranit(); });
    aFiltrZrusit = akce(bZrusitFiltr, QKeySequence(Qt::Key_F3), [this] { ZrusitFiltr(); });
    pmPostrikovace = new QMenu(this);
    pmPostrikovace->addActions({aPridat, aPridatKopii, aUpravit, aOdstranit});
    pmPostrikovace->addSeparator();
    pmPostrikovace->addAction(aFiltrZrusit);
    grPostrikovace->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grPostrikovace, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmPostrikovace->popup(grPostrikovace->viewport()->mapToGlobal(p)); });
    connect(bOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(bStorno, &QPushButton::clicked, this, &QDialog::reject);
    // Must come after setModel, which gives the view a new selection model; a connection made
    // earlier would listen to the old one.
    connect(grPostrikovace->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpravAkce(); });
    connect(grPostrikovace, &QTableView::doubleClicked, this, [this] {
        // A double click confirms the choice when the window is open for choosing, and otherwise
        // edits the entry.
        if (Vybira) {
            if (bOk->isEnabled()) Ok();
        } else if (bUpravit->isEnabled()) {
            Upravit();
        }
    });
    auto* f4 = new QShortcut(QKeySequence(Qt::Key_F4), this);
    connect(f4, &QShortcut::activated, this, [this] {
        eHledat->selectAll();
        eHledat->setFocus();
    });
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, [this] { eVyrobce->setFocus(); });
    resize(1020, 520);
    // Has to stay last: it uses the timer, the model, the filter boxes and, through UpravAkce, all
    // the actions.
    Obnov();
}

// One window object can serve for browsing and for choosing, so title and buttons are set at every
// showing. The title is built from OldCaption, which keeps the suffix from piling up.
void TDbfZavlahyForm::showEvent(QShowEvent* e) {
    setWindowTitle(Vybira ? OldCaption + QStringLiteral(" - ") + QString::fromUtf8("výběr postřikovače") : OldCaption);
    bOk->setVisible(Vybira);
    bStorno->setText(Vybira ? QStringLiteral("Storno") : QString::fromUtf8("Zavřít"));
    // Forces the maker list to be made again, as the catalogue may have changed since the window
    // was last shown.
    fVyrobciPlatni = false;
    Obnov();
    TVzorBezPaneluForm::showEvent(e);
}

bool TDbfZavlahyForm::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return TVzorBezPaneluForm::eventFilter(o, e);
    const int klavesa = static_cast<QKeyEvent*>(e)->key();
    if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
        // Enter applies the filter without waiting for the timer, which Obnov stops, and moves to
        // the grid with the same entry selected if it is still listed. Returning true keeps the
        // key from the box and from the dialog's default button.
        const tZavlahyDbPostrikovac* p = Vybrany();
        Obnov();
        VyberPolozku(p);
        grPostrikovace->setFocus();
        return true;
    }
    const int krok = klavesa == Qt::Key_Up || klavesa == Qt::Key_PageUp       ? -1
                     : klavesa == Qt::Key_Down || klavesa == Qt::Key_PageDown ? 1
                                                                              : 0;
    // Just the search box passes these keys on to the grid; in the maker box they keep their usual
    // use of stepping through its list.
    if (o != eHledat || krok == 0) return TVzorBezPaneluForm::eventFilter(o, e);
    const int n = int(VybranePostrikovace.size());
    if (n > 0) {
        const int r = grPostrikovace->currentIndex().row();
        // Moves by one row, Page keys included, and stops at the ends: with 5 rows, Down on row 4
        // stays on row 4. Without a current row the first one is taken.
        grPostrikovace->selectRow(r < 0 ? 0 : std::clamp(r + krok, 0, n - 1));
    }
    grPostrikovace->setFocus();
    return true;
}

void TDbfZavlahyForm::done(int r) {
    TVzorBezPaneluForm::done(r);
    // Both accept and reject end here, so the choosing mode lasts for one opening and the next
    // plain exec() is for browsing again.
    Vybira = false;
}

// Returns the dialog's result code; the chosen entry is in vyb_PostrikovacIndex, which stays -1
// unless Ok fills it. The mode must be set before exec(), because showEvent reads it.
int TDbfZavlahyForm::Vyber() {
    Vybira = true;
    vyb_PostrikovacIndex = -1;
    return exec();
}

void TDbfZavlahyForm::Obnov() {
    // This call already covers a pending refresh, so the timer must not trigger a second one.
    tmObnovit->stop();
    // The selection is lost here; callers that want to keep it take Vybrany() before and call
    // VyberPolozku after.
    fModel->Obnov([this] { VybranePostrikovace = fKatalog.VyberSerazene(eVyrobce->currentText(), eHledat->text()); });
    // The price column widens for the highest price listed (a price of
    // millions is wider than its usual room); the highest price has the
    // most digits, so one text is measured, not every row's.
    double nejvyssi = -1;
    // Stays at -1 when no listed entry has a price, and the column then keeps its basic 50 pixels.
    // It also shrinks back to that when a later list has lower prices.
    for (const tZavlahyDbPostrikovac* p : VybranePostrikovace) nejvyssi = std::max(nejvyssi, p->fCena);
    grPostrikovace->setColumnWidth(
        int(kSloupecCeny), std::max(kSirkySloupcuKatalogu[kSloupecCeny],
                                    nejvyssi < 0 ? 0 : SirkaCislaVBunce(*grPostrikovace, Cislo("%.2n", nejvyssi))));
    // The maker list, keeping what the user typed; made again only after a
    // change, since only this window changes the catalogue while it is open.
    if (!fVyrobciPlatni) {
        const QString text = eVyrobce->currentText();
        // Clearing and refilling the box changes its text. Unblocked, those signals would start
        // the timer and cause a needless second refresh.
        const QSignalBlocker b(eVyrobce);
        eVyrobce->clear();
        eVyrobce->addItems(fKatalog.DejVyrobce());
        eVyrobce->setCurrentText(text);
        fVyrobciPlatni = true;
    }
    UpravAkce();
}

tZavlahyDbPostrikovac* TDbfZavlahyForm::Vybrany() const {
    const int r = grPostrikovace->currentIndex().row();
    // A current row can remain without being selected, and the placeholder row of an empty list is
    // row 0 with no entry; both give null. The result belongs to the catalogue.
    if (r < 0 || !grPostrikovace->selectionModel()->hasSelection() || r >= int(VybranePostrikovace.size()))
        return nullptr;
    return VybranePostrikovace[size_t(r)];
}

// Compares addresses and never reads the entry, so null or an entry missing from the list simply
// leaves the selection alone.
void TDbfZavlahyForm::VyberPolozku(const tZavlahyDbPostrikovac* p) {
    for (int r = 0; r < int(VybranePostrikovace.size()); ++r)
        if (VybranePostrikovace[size_t(r)] == p) {
            grPostrikovace->selectRow(r);
            grPostrikovace->scrollTo(fModel->index(r, 0), QAbstractItemView::PositionAtCenter);
            return;
        }
}

void TDbfZavlahyForm::UpravAkce() {
    const bool je = Vybrany() != nullptr;
    aUpravit->setEnabled(je);
    aOdstranit->setEnabled(je);
    aPridatKopii->setEnabled(je);
    // OK needs both the choosing mode and a selected entry. It has no action behind it, so it is
    // set directly.
    bOk->setEnabled(Vybira && je);
    aFiltrZrusit->setEnabled(!eVyrobce->currentText().isEmpty() || !eHledat->text().isEmpty());
}

void TDbfZavlahyForm::ZrusitFiltr() {
    {
        // Both boxes change silently, so the timer is not started and the list is rebuilt once, by
        // the call below the block.
        const QSignalBlocker a(eVyrobce), b(eHledat);
        eVyrobce->setCurrentText(QString());
        eHledat->clear();
    }
    Obnov();
    eHledat->setFocus();
}

// A failed save shows its message and the change stays in memory; the callers go on and list it as
// usual.
void TDbfZavlahyForm::Uloz() {
    fVyrobciPlatni = false;  // every change is saved here
    try {
        fKatalog.Uloz(QString::fromLatin1(tZavlahyDbPostrikovace::kSoubor));
    } catch (const tQuvError& e) {
        ShowError(e.Message());
    }
}

void TDbfZavlahyForm::PoZmene(const tZavlahyDbPostrikovac* p) {
    {
        const QSignalBlocker a(eVyrobce), b(eHledat);
        // Makes sure that the changed entry will be listed, giving up as little of the filter as
        // possible. The search text goes first and the maker only if the entry still fails: an
        // entry of the filtered maker whose model lacks the searched text keeps the maker filter.
        if (p && !p->SplnujePodminku(eVyrobce->currentText(), eHledat->text())) eHledat->clear();
        if (p && !p->SplnujePodminku(eVyrobce->currentText(), eHledat->text())) eVyrobce->setCurrentText(QString());
    }
    // Comes before Obnov because it marks the maker list as outdated, and Obnov then makes it
    // again with any new maker.
    Uloz();
    Obnov();
    VyberPolozku(p);
}

void TDbfZavlahyForm::PridejPolozku(bool aKopie) {
    const tZavlahyDbPostrikovac* vzor = Vybrany();
    if (aKopie && !vzor) return;
    tWaitCursor kurzor;
    // Owned here until the dialog is accepted, so cancelling frees the new entry and leaves the
    // catalogue as it was.
    auto nova = std::make_unique<tZavlahyDbPostrikovac>();
    if (aKopie) nova->Assign(vzor);
    TDbfZavlahyPostrikovacForm f(fKatalog, this);
    f.Nastav(nova.get());
    if (f.exec() != QDialog::Accepted) return;
    // Taken before the move, which leaves the smart pointer empty; PoZmene needs the address to
    // select the new row.
    tZavlahyDbPostrikovac* p = nova.get();
    fKatalog.Pridej(std::move(nova));
    PoZmene(p);
}

void TDbfZavlahyForm::Upravit() {
    tZavlahyDbPostrikovac* p = Vybrany();
    if (!p) return;
    TDbfZavlahyPostrikovacForm f(fKatalog, this);
    // The dialog works on the catalogue's own entry but writes to it on OK alone, so cancelling
    // needs no undo. The address stays the same, so PoZmene can find the entry even if its row
    // moves.
    f.Nastav(p);
    if (f.exec() != QDialog::Accepted) return;
    PoZmene(p);
}

void TDbfZavlahyForm::Odstranit() {
    tZavlahyDbPostrikovac* p = Vybrany();
    if (!p) return;
    // The two-argument arg() fills both places in one pass, so a "%2" inside a maker's name is
    // kept as plain text.
    const QString otazka = QString::fromUtf8(
                               "Opravdu chcete označený postřikovač (výrobce \"%1\", model \"%2\") "
                               "odstranit z databáze? Projekty, ve kterých jste jej již použili, "
                               "zůstanou nedotčeny.")
                               .arg(p->fVyrobce, p->fModel);
    // Any answer other than 1, yes, leaves the entry in place.
    if (AskYesNoCancel(otazka) != 1) return;
    // the grid shows the entries themselves: it lets go of this one before
    // it is freed, and before a failed save's message lets it draw
    fModel->Obnov([&] { std::erase(VybranePostrikovace, p); });
    // The pointer must not be used after this, so nothing is reselected below.
    fKatalog.Odstran(p);
    Uloz();
    Obnov();
}

void TDbfZavlahyForm::Ok() {
    if (!Vybira) {
        accept();
        return;
    }
    const tZavlahyDbPostrikovac* p = Vybrany();
    if (!p) return;
    // The index is the position in the whole catalogue and not the grid row: with a filter on, the
    // first row may be an entry far down the catalogue.
    vyb_PostrikovacIndex = fKatalog.IndexOf(p);
    accept();
}

// Opens the shared catalogue for browsing and returns when the window closes. Vyber is not called,
// so OK is hidden and a double click edits.
void OtevriKatalogPostrikovacu(QWidget* aRodic) {
    TDbfZavlahyForm f(ZavlahyDb(), aRodic);
    f.exec();
}
