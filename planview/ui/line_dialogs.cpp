/*
 * Edits line styles, either a single one or the table of all 83 categories. A style's width,
 * colour and type each hold a real value or a reserved code such as "by layer", and the radio
 * buttons of the style dialog switch between the two. That dialog changes a working copy, redraws
 * its controls from it after a change and writes to the caller's line on OK. The category dialog
 * does the same one level up: it copies the project's styles, opens the style dialog on a line of
 * that copy and hands the whole set back on its own OK. In both dialogs Nastav has to come before
 * showing.
 */
#include "planview/ui/line_dialogs.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "canvas/line_types.h"
#include "canvas/line_width_text.h"
#include "core/number_format.h"
#include "core/ui/colour_swatch.h"
#include "document/element_types.h"
#include "document/line_scheme_file.h"
#include "elements/annotation/line_end_marks.h"
#include "document/project.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Red is in bits 16 to 23 and blue in the lowest byte, so 0xFFFF0000 gives red. The alpha byte is
// dropped.
QColor Qc(TAlphaColor bgra) { return QColor::fromRgb((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF); }

/// Draws the sample of a line type left of its comment and name.
class tUkazkaTypuCary : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        const bool vybrana = o.state & QStyle::State_Selected;
        const QColor pozadi = vybrana ? o.palette.highlight().color() : o.palette.base().color();
        const QColor text = vybrana ? o.palette.highlightedText().color() : o.palette.text().color();
        p->fillRect(o.rect, pozadi);
        // The sample takes 38.2 % of the width and the texts the rest: a row 500 pixels wide gives
        // 191 and 309, with no gap between them.
        const QRect a(o.rect.left(), o.rect.top(), o.rect.width() * 382 / 1000, o.rect.height());
        const QRect t(a.right() + 1, o.rect.top(), o.rect.right() - a.right(), o.rect.height());
        const int32_t kod = i.data(Qt::UserRole).toInt();
        const TAlphaColor bp = 0xFF000000u | pozadi.rgb(), bc = 0xFF000000u | text.rgb();
        QString komentar = U("Plná čára ___________________"), jmeno = U("Plná čára");
        // Code 0 is the solid line and is not looked up. A code missing from the list is drawn as
        // the solid line too, with the texts set above.
        if (const tDruhyCar_Zaklad* d = kod ? DruhyCarSeznam().NajdiPodleCiselnehoKodu(kod) : nullptr) {
            d->NakresliUkazku(*p, a, bp, bc, 2);
            komentar = d->Komentar();
            jmeno = d->Jmeno();
        } else {
            tDruhyCar_Zaklad::NakresliUkazkuPlneCary(*p, a, bp, bc, 2);
        }
        p->setPen(text);
        QFont f = o.font;
        f.setBold(true);
        p->setFont(f);
        // The bold comment fills the upper half of the row and the name the lower one; in the 40
        // pixels given by sizeHint each has 20.
        p->drawText(t.adjusted(4, 0, 0, -t.height() / 2), Qt::AlignVCenter | Qt::AlignLeft, komentar);
        p->setFont(o.font);
        p->drawText(t.adjusted(4, t.height() / 2, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, jmeno);
    }
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        // The base width counts only the item's text, so room is added for the sample drawn beside
        // it.
        return {QStyledItemDelegate::sizeHint(o, i).width() + 200, 40};
    }
};

}  // namespace

// ---- pickers ----

TfrTypCary::TfrTypCary(QWidget* parent) : QWidget(parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    eTypCary = new QComboBox(this);
    eTypCary->setItemDelegate(new tUkazkaTypuCary(eTypCary));
    eTypCary->setMaxVisibleItems(25);
    eTypCary->setMinimumHeight(40);
    eTypCary->setMinimumWidth(360);
    l->addWidget(eTypCary);
    std::vector<std::pair<QString, int32_t>> polozky;
    // A code that the list cannot resolve is left out, so the other items can be drawn by their
    // own type.
    for (int32_t kod : DruhyCarSeznam().DejCiselneKody())
        if (const tDruhyCar_Zaklad* d = DruhyCarSeznam().NajdiPodleCiselnehoKodu(kod))
            polozky.emplace_back(d->Komentar() + QLatin1Char(' ') + d->Jmeno(), kod);
    // Sorted by the rules of the user's locale, because a plain comparison of character codes
    // would put accented letters after "z".
    std::sort(polozky.begin(), polozky.end(),
              [](const auto& a, const auto& b) { return QString::localeAwareCompare(a.first, b.first) < 0; });
    // Added after the sort, so the solid line stays first whatever its text.
    eTypCary->addItem(U("Plná čára"), 0);
    for (const auto& [text, kod] : polozky) eTypCary->addItem(text, kod);
    eTypCary->setCurrentIndex(-1);
    // The activated signal comes from the user's choice and not from setCurrentIndex, so Nastav
    // does not report a change.
    connect(eTypCary, &QComboBox::activated, this, &TfrTypCary::Zvoleno);
}

// For an unknown code findData returns -1, which leaves the picker empty.
void TfrTypCary::Nastav(int32_t aCiselnyKod) { eTypCary->setCurrentIndex(eTypCary->findData(aCiselnyKod)); }

// -1 means that nothing is chosen. 0 is a valid answer, the solid line, so callers have to test
// for >= 0.
int32_t TfrTypCary::DejHodnotu() const { return eTypCary->currentIndex() < 0 ? -1 : eTypCary->currentData().toInt(); }

TfrZakonceniCary::TfrZakonceniCary(QWidget* parent) : QWidget(parent) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    eZakonceniCary = new QComboBox(this);
    eZakonceniCary->setMaxVisibleItems(25);
    // The items are not sorted: an item's index is also its tSipkaKoty value.
    for (int i = 0; i < kPocetSipekKoty; ++i) eZakonceniCary->addItem(NazevSipkyKoty(tSipkaKoty(i)));
    l->addWidget(eZakonceniCary);
}

// ---- one line style ----

int32_t& TNastaveniCaryForm::PosledniTypCary() {
    // One value shared by all the dialogs while the program runs. It is returned by reference, so
    // the picker's handler can write to it.
    static int32_t posledni = 0;
    return posledni;
}

TNastaveniCaryForm::TNastaveniCaryForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(U("Tloušťka, barva a typ čáry"));
    setObjectName(QStringLiteral("TNastaveniCaryForm"));
    auto* l = new QVBoxLayout(pHlavni);
    l->setContentsMargins(0, 0, 0, 0);
    // Builds one group with its three radio buttons and stores them in the members passed by
    // reference. The grid is returned so that the caller can put the controls of the own value in
    // column 1, beside the buttons.
    auto skupina = [&](const char* aNadpis, QRadioButton*& v, QRadioButton*& k, QRadioButton*& o) {
        auto* g = new QGroupBox(U(aNadpis), pHlavni);
        auto* gl = new QGridLayout(g);
        v = new QRadioButton(U("Podle vrstvy"), g);
        k = new QRadioButton(U("Podle druhu prvku"), g);
        o = new QRadioButton(U("Vlastní"), g);
        gl->addWidget(v, 0, 0);
        gl->addWidget(k, 1, 0);
        gl->addWidget(o, 2, 0);
        gl->setColumnStretch(1, 1);
        l->addWidget(g);
        return gl;
    };
    QGridLayout* t = skupina("Tloušťka čáry:", eTloustkaDleVrstvy, eTloustkaDleKategorie, eTloustkaVlastni);
    tloustky = new QWidget(pHlavni);
    auto* tf = new QFormLayout(tloustky);
    tf->setContentsMargins(0, 0, 0, 0);
    tl50 = new QComboBox(tloustky);
    tl100 = new QComboBox(tloustky);
    tl200 = new QComboBox(tloustky);
    tl500 = new QComboBox(tloustky);
    tf->addRow(U("V měřítku 1 : 50"), tl50);
    tf->addRow(U("V měřítku 1 : 100"), tl100);
    tf->addRow(U("V měřítku 1 : 200"), tl200);
    tf->addRow(U("V měřítku 1 : 500"), tl500);
    t->addWidget(tloustky, 0, 1, 3, 1);
    QGridLayout* b = skupina("Barva čáry:", eBarvaDleVrstvy, eBarvaDleKategorie, eBarvaVlastni);
    bCary = new QPushButton(pHlavni);
    bCary->setMinimumSize(120, 28);
    b->addWidget(bCary, 2, 1);
    QGridLayout* ty = skupina("Typ čáry:", eTypCaryDleVrstvy, eTypCaryDleKategorie, eTypCaryVlastni);
    frTypCary = new TfrTypCary(pHlavni);
    ty->addWidget(frTypCary, 2, 1);
    auto* m = new QHBoxLayout;
    lTypCaryMeritko = new QLabel(U("Měřítko čáry:"), pHlavni);
    eTypCaryMeritko = new QComboBox(pHlavni);
    eTypCaryMeritko->setEditable(true);
    // These are only suggestions, as the field is editable. The smallest of them, 0.01, is also
    // the lower limit applied on OK.
    for (double v :
         {0.01, 0.02, 0.025, 0.05, 0.075, 0.1, 0.2, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 5.0, 10.0})
        eTypCaryMeritko->addItem(FloatToStr(v));
    eTypCaryMeritko->setCurrentText(QStringLiteral("1"));
    m->addWidget(lTypCaryMeritko);
    m->addWidget(eTypCaryMeritko);
    m->addStretch(1);
    ty->addLayout(m, 3, 0, 1, 2);
    lTypCaryMeritkoInfo = new QLabel(
        U("Měřítko je možné nastavit pouze pro prvky výkresu, nikoliv např. pro vrstvu nebo druh prvku."), pHlavni);
    lTypCaryMeritkoInfo->setWordWrap(true);
    ty->addWidget(lTypCaryMeritkoInfo, 4, 0, 1, 2);

    auto* obnovit = new QPushButton(U("O&bnovit"), pDolni);
    obnovit->setToolTip(U("Vzít zpět provedené změny"));
    fDolniLayout->insertWidget(0, obnovit);
    connect(obnovit, &QPushButton::clicked, this, [this] { aObnovitExecute(); });

    // The radio buttons are followed by clicked and not by toggled: setChecked in Napln emits
    // toggled, which would send each redraw back here as a change by the user.
    connect(eTloustkaDleVrstvy, &QRadioButton::clicked, this,
            [this] { Zmena([this] { CaraPracovni.Tloustka = kTloustkaVrstvy; }); });
    connect(eTloustkaDleKategorie, &QRadioButton::clicked, this,
            [this] { Zmena([this] { CaraPracovni.Tloustka = kTloustkaKategorie; }); });
    connect(eTloustkaVlastni, &QRadioButton::clicked, this, [this] {
        Zmena([this] {
            // Own widths are 0 to 12. One of these stays as it is, while a reserved code is
            // replaced by a real width to start from.
            if (CaraPracovni.Tloustka > 12) CaraPracovni.Tloustka = kTloustkaVlasova;
        });
    });
    connect(eBarvaDleVrstvy, &QRadioButton::clicked, this,
            [this] { Zmena([this] { CaraPracovni.BarvaBgra = kBarvaVrstvy; }); });
    connect(eBarvaDleKategorie, &QRadioButton::clicked, this,
            [this] { Zmena([this] { CaraPracovni.BarvaBgra = kBarvaKategorie; }); });
    connect(eBarvaVlastni, &QRadioButton::clicked, this, [this] {
        Zmena([this] {
            // Reserved colours are not greater than kBarvaNevim, so an own colour is kept and any
            // of these becomes black.
            if (CaraPracovni.BarvaBgra <= kBarvaNevim) CaraPracovni.BarvaBgra = kBarvaCerna;
        });
    });
    connect(eTypCaryDleVrstvy, &QRadioButton::clicked, this,
            [this] { Zmena([this] { CaraPracovni.TypCary = kTypCaryVrstvy; }); });
    connect(eTypCaryDleKategorie, &QRadioButton::clicked, this,
            [this] { Zmena([this] { CaraPracovni.TypCary = kTypCaryKategorie; }); });
    connect(eTypCaryVlastni, &QRadioButton::clicked, this, [this] {
        Zmena([this] {
            // For codes 1 to 3 Napln leaves the picker empty, so DejHodnotu gives -1 and the type
            // last picked in any of these dialogs is used.
            const int32_t k = frTypCary->DejHodnotu();
            CaraPracovni.TypCary = k >= 0 ? k : PosledniTypCary();
        });
    });
    connect(frTypCary, &TfrTypCary::Zvoleno, this, [this] {
        Zmena([this] {
            const int32_t k = frTypCary->DejHodnotu();
            if (k < 0) return;
            // Napln then moves the radio button to the own type, so picking a type needs no click
            // on the button first.
            CaraPracovni.TypCary = k;
            PosledniTypCary() = k;
        });
    });
    // The four boxes show one width at four scales, and the index is the width itself. Choosing
    // item 4 in the 1 : 200 box selects item 4 in the other three and stores 4.
    for (QComboBox* c : {tl50, tl100, tl200, tl500})
        connect(c, &QComboBox::activated, this, [this](int i) {
            if (Programove) return;
            Programove = true;
            for (QComboBox* d : {tl50, tl100, tl200, tl500}) d->setCurrentIndex(i);
            Programove = false;
            CaraPracovni.Tloustka = uint8_t(i);
        });
    connect(bCary, &QPushButton::clicked, this, [this] {
        tSwatchColourChooser* v = SwatchColourChooser();
        if (!v) return;
        // A reserved code is no colour to start from, so the chooser then opens with black.
        TAlphaColor c = CaraPracovni.BarvaBgra > kBarvaNevim ? CaraPracovni.BarvaBgra : kBarvaCerna;
        if (v->VyberBarvuBgra(c, false) == kSwatchChooserOk) NastavBarvu(c);
    });
    NastavPotvrzeni(Guarded([this] { aOKExecute(); }));
}

// Changes made by the user pass through here. The controls are redrawn from CaraPracovni, except
// the text of the scale, so a scale typed but not yet confirmed is not overwritten.
void TNastaveniCaryForm::Zmena(std::function<void()> aZmena) {
    if (Programove) return;
    aZmena();
    Napln(false);
}

void TNastaveniCaryForm::NastavBarvu(TAlphaColor aBarva) {
    CaraPracovni.BarvaBgra = aBarva;
    Napln(false);
}

// aCil must not be null and has to live until the dialog closes, because OK writes through it. The
// three flags disable choices but do not alter the line: a style that is already "by layer" still
// shows that button checked.
void TNastaveniCaryForm::Nastav(tCaraBgra* aCil, bool aSmiDleVrstvy, bool aSmiDleKategorie, bool aSmiMeritkoCary) {
    Cil = aCil;
    CaraPracovni = *aCil;
    // The second copy is not edited; aObnovitExecute returns to it.
    CaraKopie = *aCil;
    for (QRadioButton* r : {eTloustkaDleVrstvy, eBarvaDleVrstvy, eTypCaryDleVrstvy}) r->setEnabled(aSmiDleVrstvy);
    for (QRadioButton* r : {eTloustkaDleKategorie, eBarvaDleKategorie, eTypCaryDleKategorie})
        r->setEnabled(aSmiDleKategorie);
    eTypCaryMeritko->setEnabled(aSmiMeritkoCary);
    lTypCaryMeritko->setEnabled(aSmiMeritkoCary);
    lTypCaryMeritkoInfo->setVisible(!aSmiMeritkoCary);
    const int meritka[] = {50, 100, 200, 500};
    QComboBox* seznamy[] = {tl50, tl100, tl200, tl500};
    for (int s = 0; s < 4; ++s) {
        seznamy[s]->clear();
        // Thirteen items, one for each width from 0 to 12, must be in place before Napln selects
        // by index.
        for (int i = 0; i <= 12; ++i) seznamy[s]->addItem(LineWidthText(uint8_t(i), meritka[s]));
    }
    Napln(true);
}

void TNastaveniCaryForm::Napln(bool aMeritko) {
    // The former value is put back at the end instead of false, so a call made while the flag is
    // already set does not clear it too early.
    const bool bylo = std::exchange(Programove, true);
    const tCaraBgra& c = CaraPracovni;
    auto zaskrtni = [](std::initializer_list<QRadioButton*> r, int aKtery) {
        // An exclusive group refuses to uncheck its last button. The exclusivity is therefore
        // lifted for the update, so that -1 can leave all three empty when the value is
        // undetermined.
        for (QRadioButton* b : r) b->setAutoExclusive(false);
        int i = 0;
        for (QRadioButton* b : r) b->setChecked(i++ == aKtery);
        for (QRadioButton* b : r) b->setAutoExclusive(true);
    };
    zaskrtni({eTloustkaDleVrstvy, eTloustkaDleKategorie, eTloustkaVlastni}, c.Tloustka == kTloustkaVrstvy      ? 0
                                                                            : c.Tloustka == kTloustkaKategorie ? 1
                                                                            : c.Tloustka < kTloustkaNevim      ? 2
                                                                                                               : -1);
    zaskrtni({eBarvaDleVrstvy, eBarvaDleKategorie, eBarvaVlastni}, c.BarvaBgra == kBarvaVrstvy      ? 0
                                                                   : c.BarvaBgra == kBarvaKategorie ? 1
                                                                   : c.BarvaBgra > kBarvaNevim      ? 2
                                                                                                    : -1);
    // Unlike the width and the colour, the type has no range test: any code other than the three
    // named ones counts as own, including 0 for the solid line.
    zaskrtni({eTypCaryDleVrstvy, eTypCaryDleKategorie, eTypCaryVlastni}, c.TypCary == kTypCaryVrstvy      ? 0
                                                                         : c.TypCary == kTypCaryKategorie ? 1
                                                                         : c.TypCary == kTypCaryNevim     ? -1
                                                                                                          : 2);
    if (aMeritko)
        eTypCaryMeritko->setCurrentText(
            c.TypCaryMeritko > 0 ? FloatToStr(std::round(double(c.TypCaryMeritko) * 1e6) / 1e6) : QString());
    for (QComboBox* d : {tl50, tl100, tl200, tl500}) d->setCurrentIndex(c.Tloustka <= 12 ? c.Tloustka : -1);
    // The same limit as above: with a reserved code the boxes are empty and disabled until the own
    // width is chosen.
    tloustky->setEnabled(c.Tloustka < 13);
    const QColor barva = c.BarvaBgra <= kBarvaNevim ? QColor(Qt::black) : Qc(c.BarvaBgra);
    bCary->setStyleSheet(QStringLiteral("background-color: %1;").arg(barva.name()));
    // Codes 1 to 3 are no entries of the picker, so it is emptied for them; 0 selects the solid
    // line.
    frTypCary->Nastav(c.TypCary >= 1 && c.TypCary <= 3 ? -1 : c.TypCary);
    Programove = bylo;
}

void TNastaveniCaryForm::aObnovitExecute() {
    // Returns to the state at the last Nastav, this time with the text of the scale. The caller's
    // line needs no repair, as only OK writes to it.
    CaraPracovni = CaraKopie;
    Napln(true);
}

void TNastaveniCaryForm::aOKExecute() {
    // The scale is read only here, not while it is being typed. An empty text keeps the former
    // scale, and a number outside the limits is moved to the nearer one: 0.001 becomes 0.01.
    const QString m = eTypCaryMeritko->currentText().trimmed();
    if (!m.isEmpty())
        CaraPracovni.TypCaryMeritko = float(std::clamp(StrToFloatTrimmed(m), 0.01, double(kNejvetsiMeritkoCary)));
    // Written after the scale has been converted, so if the conversion throws, the caller's line
    // is unchanged and the dialog stays open.
    if (Cil) *Cil = CaraPracovni;
    accept();
}

// ---- the categories ----

TKategorieForm::TKategorieForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(U("Kategorie prvků"));
    setObjectName(QStringLiteral("TKategorieForm"));
    setSizeGripEnabled(true);
    auto* l = new QHBoxLayout(this);
    // One row for each category: row 0 is category 1 and row 82 is category 83. Obnov, Vybrana and
    // Nastav all rely on this shift by one.
    Grid = new QTableWidget(83, 6, this);
    Grid->setHorizontalHeaderLabels({QString(), U("Barva"), U("Kategorie"), U("1:100"), U("1:200"), U("Typ čáry")});
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    const int sirky[] = {45, 50, 232, 64, 64, 150};
    for (int c = 0; c < 6; ++c) Grid->setColumnWidth(c, sirky[c]);
    Grid->setMinimumSize(640, 420);
    l->addWidget(Grid, 1);
    auto* vpravo = new QVBoxLayout;
    l->addLayout(vpravo);
    // Makes one command available in three ways: by shortcut, from the table's context menu and by
    // a button on the right. The button triggers the action, so all three run the same guarded
    // handler.
    auto akce = [&](const char* aText, const char* aNapoveda, QKeySequence k, auto f) {
        auto* a = new QAction(U(aText), this);
        a->setToolTip(U(aNapoveda));
        if (!k.isEmpty()) a->setShortcut(k);
        addAction(a);
        Grid->addAction(a);
        connect(a, &QAction::triggered, this, Guarded(f));
        auto* b = new QPushButton(a->text(), this);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        vpravo->addWidget(b);
        return a;
    };
    auto* ok = new QPushButton(U("&OK"), this);
    ok->setDefault(true);
    auto* storno = new QPushButton(U("Storno"), this);
    vpravo->addWidget(ok);
    vpravo->addWidget(storno);
    vpravo->addSpacing(12);
    connect(ok, &QPushButton::clicked, this, [this] { aOKExecute(); });
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    akce("&Upravit...", "Upravit barvu a tloušťku čáry", QKeySequence(Qt::CTRL | Qt::Key_Return),
         [this] { aUpravitExecute(); });
    akce("&Načíst...", "Načíst nastavení ze samostatného souboru", QKeySequence(Qt::CTRL | Qt::Key_O), [this] {
        // fDialogSouboru is assigned further down, which is early enough because the handlers call
        // it only when triggered. An empty name means that the user cancelled.
        const QString s = fDialogSouboru(true);
        if (!s.isEmpty()) aNacistExecute(s);
    });
    akce("U&ložit...", "Uložit nastavení do samostatného souboru", QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        const QString s = fDialogSouboru(false);
        if (!s.isEmpty()) aUlozitExecute(s);
    });
    akce("&Tovární nastavení...", "Nastavit u všech kategorií barvu a tloušťku na standardní hodnoty",
         QKeySequence(Qt::CTRL | Qt::Key_T), [this] { aTovarniExecute(); });
    akce("Vše černou barvou", "Nastavit u všech kategorií černou barvu", {}, [this] { aCernobileExecute(); });
    vpravo->addStretch(1);
    Grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(Grid, &QTableWidget::cellDoubleClicked, this, Guarded([this] { aUpravitExecute(); }));
    fDialogSouboru = [this](bool aNacist) {
        const QString filtr = U("Schéma čar (*.sch)");
        QString s = aNacist ? QFileDialog::getOpenFileName(this, U("Načtení barev a tlouštěk čar"), QString(), filtr)
                            : QFileDialog::getSaveFileName(this, U("Uložení barev a tlouštěk čar"), QString(), filtr);
        // The extension is added only when saving and only if it is missing: "plan" becomes
        // "plan.sch", while "plan.SCH" stays.
        if (!s.isEmpty() && !aNacist && !s.endsWith(QStringLiteral(".sch"), Qt::CaseInsensitive))
            s += QStringLiteral(".sch");
        return s;
    };
}

void TKategorieForm::Nastav(tProjekt* aPr, int16_t aVychozi) {
    pr = aPr;
    // The commands of this dialog work on this copy, so Storno has nothing to undo in the project.
    Pracovni.Assign(&aPr->CaryObj);
    Obnov();
    // A number outside 1 to 83 selects no row. The selection follows Obnov because scrollToItem
    // needs the cell to exist.
    if (aVychozi >= 1 && aVychozi <= 83) {
        Grid->setCurrentCell(aVychozi - 1, 0);
        Grid->scrollToItem(Grid->item(aVychozi - 1, 0));
    }
}

// Returns the category's number, or 0 when no row is current: row 4 gives 5.
int TKategorieForm::Vybrana() const { return Grid->currentRow() < 0 ? 0 : Grid->currentRow() + 1; }

void TKategorieForm::Obnov() {
    for (int k = 1; k <= 83; ++k) {
        const tCaraBgra& c = Pracovni.Cary[size_t(k)];
        auto bunka = [&](int s, const QString& t) {
            auto* i = new QTableWidgetItem(t);
            // setItem deletes the cell's former item, so Obnov can be repeated, and the current
            // row stays because the rows themselves are not removed.
            Grid->setItem(k - 1, s, i);
            return i;
        };
        bunka(0, QString::number(k))->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QTableWidgetItem* b = bunka(1, QString());
        // A reserved code is no colour that could be painted, so the cell keeps the table's own
        // background.
        if (c.BarvaBgra > kBarvaNevim) b->setBackground(Qc(c.BarvaBgra));
        bunka(2, CategoryDisplayName(int16_t(k)));
        bunka(3, LineWidthText(c.Tloustka, 100));
        bunka(4, LineWidthText(c.Tloustka, 200));
        // Codes below 10 are not looked up and are shown as the solid line, as is a higher code
        // that the list does not know.
        const tDruhyCar_Zaklad* d = c.TypCary >= 10 ? DruhyCarSeznam().NajdiPodleCiselnehoKodu(c.TypCary) : nullptr;
        bunka(5, d ? d->Jmeno() : U("Plná čára"));
    }
}

void TKategorieForm::aUpravitExecute() {
    const int k = Vybrana();
    if (k <= 0) return;
    TNastaveniCaryForm f(this);
    // The dialog gets a pointer straight into the working copy, so its OK has already stored the
    // style and only the table has to be redrawn. With the three flags off, a category can take
    // neither the style of a layer or category nor a scale.
    f.Nastav(&Pracovni.Cary[size_t(k)], false, false, false);
    if (f.exec() == QDialog::Accepted) Obnov();
    Grid->setFocus();
}

void TKategorieForm::aNacistExecute(const QString& aSoubor) {
    // Loads into the working copy; the project gets the scheme only with OK.
    NactiSchemaCar(aSoubor, Pracovni);
    Obnov();
    Grid->setFocus();
}

void TKategorieForm::aUlozitExecute(const QString& aSoubor) {
    // Saves what the table shows, including edits not yet confirmed with OK.
    UlozSchemaCar(aSoubor, Pracovni);
    ShowWarning(U("Nastaveni bylo uloženo do souboru \"%1\".").arg(aSoubor));
}

void TKategorieForm::aTovarniExecute() {
    // Runs without a question, but only on the working copy, so Storno still brings the former
    // styles back.
    Pracovni.Nuluj();
    Obnov();
    Grid->setFocus();
}

void TKategorieForm::aCernobileExecute() {
    // Only the answer 1 goes on; any other leaves the colours alone.
    if (AskYesNoCancel(U("Opravdu chcete změnit barvy u všech kategorií na černou?")) != 1) return;
    // Reserved colour codes are overwritten as well, while widths and line types stay.
    for (tCaraBgra& c : Pracovni.Cary) c.BarvaBgra = kBarvaCerna;
    Obnov();
    Grid->setFocus();
}

void TKategorieForm::aOKExecute() {
    // The one place where the project is changed, with the whole set at once. Before Nastav there
    // is no project and the dialog just closes.
    if (pr) pr->CaryObj.Assign(&Pracovni);
    accept();
}
