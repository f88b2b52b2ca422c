/*
 * Edits how a project labels its irrigation, with one page of basic settings and one of section
 * colours. Nastav copies the project's settings into the controls and its coloured sections into
 * SekceSBarvou. Adding, assigning, editing and removing work on that copy, and ObnovSeznamy then
 * sorts it and refills both lists. The first three go through UpravSekci, which runs the small
 * colour dialog on its own copy of the entry. Potvrd checks the font size, gathers everything into
 * a new settings object and assigns it to the project in one step, so the edits reach the project
 * only there.
 */
#include "pricelists/ui/irrigation_labelling_dialog.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/expression.h"
#include "core/number_input.h"
#include "core/read_values.h"
#include "core/ui/colour_swatch.h"
#include "document/project.h"
#include "document/ui/hatching_frame.h"
#include "platform/user_interaction.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

/// The sprinkler category, whose line style gives a new section its colour.
constexpr int kKategoriePostrikovacu = 64;

// The check box is owned by its parent widget and appended to the layout given. The object name is
// read as Latin-1, while the caption goes through U because it holds Czech letters.
QCheckBox* Zaskrt(QWidget* rodic, QLayout* l, const char* jmeno, const char* text) {
    auto* c = new QCheckBox(U(text), rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    l->addWidget(c);
    return c;
}

/// The colour column: the section's colour as a framed box, a sixth of the height in from every side.
class tBarvaSekceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        // The base class draws first, so the cell's background and selection lie under the box.
        QStyledItemDelegate::paint(p, o, i);
        const QVariant v = i.data(Qt::UserRole);
        // The blank row kept for an empty list has no item and so no value in this role; nothing
        // is drawn there.
        if (!v.isValid()) return;
        const uint32_t c = v.toUInt();
        // In a row 30 pixels high d is 5, which leaves a box 20 pixels high.
        const int d = o.rect.height() / 6;
        const QRect r = o.rect.adjusted(d, d, -d, -d);
        // The painter is shared with the other cells, so its pen and brush are put back
        // afterwards.
        p->save();
        p->setPen(Qt::black);
        // Red sits in bits 16 to 23, green in 8 to 15 and blue in the lowest byte. The top byte is
        // dropped, so the box is painted opaque: 0xFF2040C0 gives red 32, green 64 and blue 192.
        p->setBrush(QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)));
        p->drawRect(r);
        p->restore();
    }
};

}  // namespace

// ---------------------------------------------------------------- the colour of a section

TZavlahyOznaceniDetForm::TZavlahyOznaceniDetForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setObjectName(QStringLiteral("TZavlahyOznaceniDetForm"));
    setWindowTitle(U("Barva sekce závlah"));
    auto* f = new QFormLayout(pHlavni);
    eSekce = new QLineEdit(pHlavni);
    eSekce->setObjectName(QStringLiteral("eSekce"));
    eBarva = new tBarva(pHlavni);
    eBarva->setObjectName(QStringLiteral("eBarva"));
    eBarva->PrepniDoBgra();
    eBarva->setMinimumSize(80, 24);
    f->addRow(U("Název sekce:"), eSekce);
    f->addRow(U("&Barva sekce v půdorysu"), eBarva);
    // Either field can make the entry complete or incomplete, so both recheck the OK button.
    connect(eSekce, &QLineEdit::textChanged, this, [this] { Kontrola(); });
    connect(eBarva, &tBarva::OnChange, this, [this] { Kontrola(); });
    // The entry belongs to the caller and is written only here, so a cancelled dialog leaves it as
    // it was. The name is stored trimmed, the same form that Kontrola tests.
    NastavPotvrzeni([this] {
        OznaceniSekce->Sekce = eSekce->text().trimmed();
        OznaceniSekce->BarvaBgra = eBarva->BarvaBgra();
        accept();
    });
}

// Keeps the pointer for the confirmation, so the entry must live until the dialog has finished.
// The focus goes to what is still to be chosen: the name when it is empty, otherwise the colour.
void TZavlahyOznaceniDetForm::Nastav(tOznaceniZavlahBarvaSekce* aOznaceniSekce) {
    OznaceniSekce = aOznaceniSekce;
    eSekce->setText(aOznaceniSekce->Sekce);
    eBarva->SetBarvaBgra(aOznaceniSekce->BarvaBgra);
    (aOznaceniSekce->Sekce.isEmpty() ? static_cast<QWidget*>(eSekce) : eBarva)->setFocus();
    // Putting an empty name into an empty field emits no textChanged, so the state of the button
    // is also worked out here.
    Kontrola();
}

// OK needs both parts: a name of spaces alone counts as empty, and a colour value of 0 as not
// chosen.
void TZavlahyOznaceniDetForm::Kontrola() {
    btnOk->setEnabled(!eSekce->text().trimmed().isEmpty() && eBarva->BarvaBgra() != 0);
}

// ---------------------------------------------------------------- the dialog

TZavlahyOznaceniForm::TZavlahyOznaceniForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setObjectName(QStringLiteral("TZavlahyOznaceniForm"));
    setWindowTitle(U("Označení závlah"));
    auto* l = new QVBoxLayout(pHlavni);
    Stranky = new QTabWidget(pHlavni);
    l->addWidget(Stranky);

    auto* zakl = new QWidget(Stranky);
    auto* lz = new QVBoxLayout(zakl);
    auto* gp = new QGroupBox(U("Označení postřikovačů:"), zakl);
    auto* lp = new QVBoxLayout(gp);
    lp->addWidget(new QLabel(U("(kružnice nebo obdélníky znázorňující dosah postřikovačů)"), gp));
    ePostrikovacModel = Zaskrt(gp, lp, "ePostrikovacModel", "Zobrazovat označení modelu");
    ePostrikovacUhel = Zaskrt(gp, lp, "ePostrikovacUhel", "Zobrazovat úhel");
    ePostrikovacPrutok = Zaskrt(gp, lp, "ePostrikovacPrutok", "Zobrazovat průtok");
    ePostrikovacSekce = Zaskrt(gp, lp, "ePostrikovacSekce", "Zobrazovat název sekce");
    ePostrikovacDosah = Zaskrt(gp, lp, "ePostrikovacDosah", "Zobrazovat dosah");
    ePostrikovacVysrafovat = Zaskrt(gp, lp, "ePostrikovacVysrafovat", "Vybarvit/vyšrafovat zavlažovanou plochu");
    frPostrikovacSrafovani = new TfrSrafovaniFrame(gp);
    lp->addWidget(frPostrikovacSrafovani);
    lz->addWidget(gp);
    auto* gt = new QGroupBox(U("Označení potrubí:"), zakl);
    auto* lt = new QVBoxLayout(gt);
    ePotrubiPrumer = Zaskrt(gt, lt, "ePotrubiPrumer", "Zobrazovat průměr");
    ePotrubiDelka = Zaskrt(gt, lt, "ePotrubiDelka", "Zobrazovat délku");
    ePotrubiSekce = Zaskrt(gt, lt, "ePotrubiSekce", "Zobrazovat název sekce");
    lz->addWidget(gt);
    auto* gf = new QGroupBox(U("Základní nastavení popisků:"), zakl);
    auto* lf = new QFormLayout(gf);
    eVelikostPisma = new QLineEdit(gf);
    eVelikostPisma->setObjectName(QStringLiteral("eVelikostPisma"));
    ePismo = new QFontComboBox(gf);
    ePismo->setObjectName(QStringLiteral("ePismo"));
    // Editable, so that the box shows the stored name as it is: a font not
    // installed here, or one only aliased ("Arial"), stays the project's font
    // rather than becoming the one it resolves to.
    ePismo->setEditable(true);
    lf->addRow(U("Velikost písma:"), eVelikostPisma);
    lf->addRow(U("Písmo:"), ePismo);
    lz->addWidget(gf);
    Stranky->addTab(zakl, U("Základní nastavení"));

    auto* barvy = new QWidget(Stranky);
    auto* lb = new QVBoxLayout(barvy);
    eZobrazitBarvySekci = new QCheckBox(U("Použít zadané barvy sekcí na výkrese"), barvy);
    eZobrazitBarvySekci->setObjectName(QStringLiteral("eZobrazitBarvySekci"));
    lb->addWidget(eZobrazitBarvySekci);
    auto* gpr = new QGroupBox(U("Přiřazené sekce:"), barvy);
    auto* lpr = new QHBoxLayout(gpr);
    grPrirazene = new QTableWidget(gpr);
    grPrirazene->setObjectName(QStringLiteral("grPrirazene"));
    grPrirazene->setColumnCount(3);
    grPrirazene->setHorizontalHeaderLabels({QString(), U("Barva"), U("Název sekce")});
    grPrirazene->verticalHeader()->hide();
    grPrirazene->setSelectionBehavior(QAbstractItemView::SelectRows);
    grPrirazene->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are never edited in place, which leaves the double click free to open the colour
    // dialog.
    grPrirazene->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grPrirazene->setColumnWidth(0, 40);
    grPrirazene->setColumnWidth(1, 57);
    grPrirazene->horizontalHeader()->setStretchLastSection(true);
    // The view does not take ownership of a column delegate, so the grid is made its parent and
    // frees it.
    grPrirazene->setItemDelegateForColumn(1, new tBarvaSekceDelegate(grPrirazene));
    lpr->addWidget(grPrirazene, 1);
    auto* tl = new QVBoxLayout();
    btnPridat = new QPushButton(U("&Přidat..."), gpr);
    btnUpravit = new QPushButton(U("&Upravit..."), gpr);
    btnOdstranit = new QPushButton(U("&Odstranit"), gpr);
    for (QPushButton* b : {btnPridat, btnUpravit, btnOdstranit}) tl->addWidget(b);
    tl->addStretch(1);
    lpr->addLayout(tl);
    lb->addWidget(gpr, 1);
    auto* gn = new QGroupBox(U("Sekce v projektu, které nemají přiřazenou barvu:"), barvy);
    auto* ln = new QHBoxLayout(gn);
    grNeprirazene = new QListWidget(gn);
    grNeprirazene->setObjectName(QStringLiteral("grNeprirazene"));
    // The list sorts by itself as names are added, so ObnovSeznamy can add them in the order the
    // project gives.
    grNeprirazene->setSortingEnabled(true);
    ln->addWidget(grNeprirazene, 1);
    btnPriradit = new QPushButton(U("Přiřadit"), gn);
    btnPriradit->setToolTip(U("Přiřadit barvu"));
    ln->addWidget(btnPriradit, 0, Qt::AlignTop);
    lb->addWidget(gn, 1);
    Stranky->addTab(barvy, U("Barvy sekcí"));
    Stranky->setCurrentIndex(0);

    connect(btnPridat, &QPushButton::clicked, this, [this] { aPridatExecute(); });
    connect(btnUpravit, &QPushButton::clicked, this, [this] { aUpravitExecute(); });
    connect(btnOdstranit, &QPushButton::clicked, this, [this] { aOdstranitExecute(); });
    connect(btnPriradit, &QPushButton::clicked, this, [this] { aPriraditExecute(); });
    connect(grPrirazene, &QTableWidget::cellDoubleClicked, this, [this] { aUpravitExecute(); });
    connect(grNeprirazene, &QListWidget::itemDoubleClicked, this, [this] { aPriraditExecute(); });
    connect(grNeprirazene, &QListWidget::currentRowChanged, this,
            [this] { btnPriradit->setEnabled(grNeprirazene->currentItem() != nullptr); });
    NastavPotvrzeni([this] {
        if (Potvrd()) accept();
    });
}

// Fills the dialog from the project, which must outlive it because Potvrd writes back through the
// same pointer. fProjekt is set first, as ObnovSeznamy reads the section names from it.
void TZavlahyOznaceniForm::Nastav(tProjekt* aProjekt) {
    fProjekt = aProjekt;
    const tOznaceniZavlah& o = aProjekt->OznaceniZavlah;
    eVelikostPisma->setText(FormatFloatForEdit(o.VelikostPisma));
    ePismo->setEditText(o.Pismo);
    ePostrikovacModel->setChecked(o.PostrikovacModel);
    ePostrikovacUhel->setChecked(o.PostrikovacUhel);
    ePostrikovacPrutok->setChecked(o.PostrikovacPrutok);
    ePostrikovacSekce->setChecked(o.PostrikovacSekce);
    ePostrikovacDosah->setChecked(o.PostrikovacDosah);
    ePostrikovacVysrafovat->setChecked(o.PostrikovacVysrafovat);
    ePotrubiPrumer->setChecked(o.PotrubiPrumer);
    ePotrubiDelka->setChecked(o.PotrubiDelka);
    ePotrubiSekce->setChecked(o.PotrubiSekce);
    eZobrazitBarvySekci->setChecked(o.ZobrazitBarvySekci);
    frPostrikovacSrafovani->Nastav(&o.PostrikovacSrafovani, nullptr);
    // Cleared first, so that a second call replaces the entries rather than doubling them.
    SekceSBarvou.clear();
    for (int i = 0; i < o.PocetBarevSekci(); ++i) SekceSBarvou.push_back(o.BarvaSekce(i));
    ObnovSeznamy();
}

// Sorts the edited entries and rebuilds both lists from them; to be called after each change of
// SekceSBarvou. Afterwards grid row i shows SekceSBarvou[i], and the edit and remove actions rely
// on this when they use the current row as an index.
void TZavlahyOznaceniForm::ObnovSeznamy() {
    std::sort(SekceSBarvou.begin(), SekceSBarvou.end(),
              [](const tOznaceniZavlahBarvaSekce& a, const tOznaceniZavlahBarvaSekce& b) { return a.CompareWith(b) < 0; });
    // Read before the refill, so that the selection can return to the same position.
    const int r = grPrirazene->currentRow();
    grPrirazene->clearContents();
    // An empty list still shows one blank row; the actions therefore check the row against
    // SekceSBarvou and not against the grid.
    grPrirazene->setRowCount(std::max(1, int(SekceSBarvou.size())));
    for (int i = 0; i < int(SekceSBarvou.size()); ++i) {
        auto* c = new QTableWidgetItem(QString::number(i + 1));
        c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grPrirazene->setItem(i, 0, c);
        auto* b = new QTableWidgetItem();
        b->setData(Qt::UserRole, uint(SekceSBarvou[size_t(i)].BarvaBgra));
        grPrirazene->setItem(i, 1, b);
        grPrirazene->setItem(i, 2, new QTableWidgetItem(SekceSBarvou[size_t(i)].Sekce));
    }
    // With three entries and the last one removed, r is 2 and is clamped to 1, the new last row.
    // When no row was current, r is -1 and the first one is selected.
    if (!SekceSBarvou.empty()) grPrirazene->setCurrentCell(std::clamp(r, 0, int(SekceSBarvou.size()) - 1), 2);
    SekceVProjektu.clear();
    if (fProjekt) fProjekt->DejNazvySekciZavlah(SekceVProjektu, false);
    grNeprirazene->clear();
    for (const QString& s : SekceVProjektu) {
        // The same comparison decides in UpravSekci which entries are replaced, so a name leaves
        // this list exactly when an entry matches it. With sections A, B and C in the project and
        // a colour for B, the list holds A and C. Sections without a name are left out.
        const bool ma = std::any_of(SekceSBarvou.begin(), SekceSBarvou.end(),
                                    [&](const tOznaceniZavlahBarvaSekce& b) { return b.CompareWithSekce(s) == 0; });
        if (!ma && !s.isEmpty()) grNeprirazene->addItem(s);
    }
    // Clearing the list drops its current item, so the button stays off until a name is picked
    // again.
    btnPriradit->setEnabled(grNeprirazene->currentItem() != nullptr);
    btnUpravit->setEnabled(!SekceSBarvou.empty());
    btnOdstranit->setEnabled(!SekceSBarvou.empty());
}

// Takes the entry by value, so cancelling leaves the list untouched. A confirmed entry replaces
// the edited row and also any other entry of the same name, which keeps one colour per section.
// Renaming B to C in the list A, B, C removes both B and the old C and leaves A and the new C.
void TZavlahyOznaceniForm::UpravSekci(tOznaceniZavlahBarvaSekce aSekce, int aIndex) {
    TZavlahyOznaceniDetForm d(this);
    d.Nastav(&aSekce);
    if (d.exec() == QDialog::Accepted) {
        // The row is removed by index first, because the removal by name below may shift the
        // positions.
        if (aIndex >= 0 && aIndex < int(SekceSBarvou.size())) SekceSBarvou.erase(SekceSBarvou.begin() + aIndex);
        std::erase_if(SekceSBarvou, [&](const tOznaceniZavlahBarvaSekce& b) { return b.CompareWithSekce(aSekce.Sekce) == 0; });
        SekceSBarvou.push_back(aSekce);
    }
    ObnovSeznamy();
}

namespace {
// The starting colour of a new entry, black while no project is set.
TAlphaColor VychoziBarva(const tProjekt* p) {
    return p ? p->CaryObj.DejBarvuBgra(kKategoriePostrikovacu) : kBarvaCerna;
}
}  // namespace

// The name starts empty, so the colour dialog opens with the focus on it.
void TZavlahyOznaceniForm::aPridatExecute() {
    tOznaceniZavlahBarvaSekce s;
    s.BarvaBgra = VychoziBarva(fProjekt);
    UpravSekci(s, -1);
}

// Starts with the name of the chosen project section, so only the colour remains to be picked. The
// index is -1 because no existing row is being replaced.
void TZavlahyOznaceniForm::aPriraditExecute() {
    QListWidgetItem* it = grNeprirazene->currentItem();
    if (!it) return;
    tOznaceniZavlahBarvaSekce s;
    s.Sekce = it->text();
    s.BarvaBgra = VychoziBarva(fProjekt);
    UpravSekci(s, -1);
}

void TZavlahyOznaceniForm::aUpravitExecute() {
    const int i = grPrirazene->currentRow();
    // A double click on the blank row of an empty list gives row 0 with no entries, and ends here.
    if (i < 0 || i >= int(SekceSBarvou.size())) return;
    UpravSekci(SekceSBarvou[size_t(i)], i);
}

void TZavlahyOznaceniForm::aOdstranitExecute() {
    const int i = grPrirazene->currentRow();
    if (i < 0 || i >= int(SekceSBarvou.size())) return;
    // Only the answer 1 goes on to remove the entry; any other keeps it. The section itself stays
    // in the project, and ObnovSeznamy then offers it among those without a colour.
    if (AskYesNoCancel(U("Opravdu chcete odstranit přiřazení barvy pro sekci \"%1\"?").arg(SekceSBarvou[size_t(i)].Sekce)) !=
        1)
        return;
    SekceSBarvou.erase(SekceSBarvou.begin() + i);
    ObnovSeznamy();
}

// Both checks of the font size come before anything is written, so a refused value leaves the
// project as it was. Each refusal switches to the first page, since the field cannot take the
// focus while its page is hidden.
bool TZavlahyOznaceniForm::Potvrd() {
    double velikost = 0;
    const QString t = eVelikostPisma->text().trimmed();
    // An empty field is no error: the size stays 0 and is raised to the smallest allowed one
    // below.
    if (!t.isEmpty()) {
        try {
            velikost = EvaluateExpression(t);
        } catch (const std::exception&) {
            Stranky->setCurrentIndex(0);
            eVelikostPisma->setFocus();
            ShowWarning(FloatValueMessage());
            return false;
        }
    }
    if (velikost > kNejvetsiRozmerPrvku) {  // the project would read it as the default
        Stranky->setCurrentIndex(0);
        eVelikostPisma->setFocus();
        ShowWarning(FloatRangeMessage(velikost, tOznaceniZavlah::kNejmensiVelikostPisma, kNejvetsiRozmerPrvku));
        return false;
    }
    // a fresh settings object: no section colours but those of the grid
    tOznaceniZavlah n;
    // Only a size above the upper limit is refused; one below the lower limit is raised to it
    // without a message.
    n.VelikostPisma = std::max(velikost, tOznaceniZavlah::kNejmensiVelikostPisma);
    n.Pismo = ePismo->currentText().trimmed();
    n.PostrikovacModel = ePostrikovacModel->isChecked();
    n.PostrikovacUhel = ePostrikovacUhel->isChecked();
    n.PostrikovacPrutok = ePostrikovacPrutok->isChecked();
    n.PostrikovacSekce = ePostrikovacSekce->isChecked();
    n.PostrikovacDosah = ePostrikovacDosah->isChecked();
    n.PostrikovacVysrafovat = ePostrikovacVysrafovat->isChecked();
    n.PotrubiPrumer = ePotrubiPrumer->isChecked();
    n.PotrubiDelka = ePotrubiDelka->isChecked();
    n.PotrubiSekce = ePotrubiSekce->isChecked();
    n.ZobrazitBarvySekci = eZobrazitBarvySekci->isChecked();
    // The project's hatching is copied first and the frame then writes over it, so whatever the
    // frame does not set keeps its present value.
    n.PostrikovacSrafovani.Assign(&fProjekt->OznaceniZavlah.PostrikovacSrafovani);
    frPostrikovacSrafovani->ZapisNastaveniDoPrvku(&n.PostrikovacSrafovani);
    for (const tOznaceniZavlahBarvaSekce& b : SekceSBarvou) n.PridejBarvuSekce(b.Sekce, b.BarvaBgra);
    fProjekt->OznaceniZavlah.Assign(&n);
    return true;
}
