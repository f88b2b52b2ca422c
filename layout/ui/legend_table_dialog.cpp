/*
 * Edits a plant legend placed in the drawing, with general settings on one tab and a title, width
 * and alignment for each column on the other. Nastav takes the first element of the selection and
 * fills the controls from it. Changes go back in two steps: PrectiOvladace reads the controls into
 * fHodnoty and fPocetCasti, then ZapisDoPrvku copies these to the element, so the reading has to
 * come first. Columns are identified by a kind counted from 1, which is kept apart from their row
 * in the list, because the user can reorder the rows.
 */
#include "layout/ui/legend_table_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/number_input.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/number_edits.h"
#include "plantdb/plant_record.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The index is the column kind less one: "Květy" has index 6 and kind 7. Both the sortable list
// and the detail tab use this order, and it has to agree with the legend's arrays for titles,
// widths, alignment and enabled columns.
const char* const kNazvySloupcu[tVlozenaLegenda::kSloupcu] = {"Číslo",
                                                              "Vědecký název rostliny",
                                                              "Národní název rostliny",
                                                              "Nové",
                                                              "Stávající",
                                                              "Celkem",
                                                              "Květy",
                                                              "Květy v měsících",
                                                              "Nákupní specifikace - nové",
                                                              "Nákupní specifikace - stávající",
                                                              "Nákupní specifikace - celkem",
                                                              "Komentář - nové",
                                                              "Komentář - stávající",
                                                              "Komentář - celkem"};

// A narrow field with no validator, so anything can be typed; numbers are checked only when
// PrectiOvladace reads them. The unit abbreviation uses it too, as plain text.
QLineEdit* Cislo(QWidget* rodic) {
    auto* e = new QLineEdit(rodic);
    e->setMaximumWidth(90);
    return e;
}

}  // namespace

// Creates both tabs and their connections but loads no legend values. The column list starts in
// the order of kinds with nothing checked, until NactiSloupce arranges it.
TVlozenaLegendaForm::TVlozenaLegendaForm(QWidget* parent) : TVecForm(parent) {
    setWindowTitle(U("Seznam rostlin použitých v projektu"));
    setObjectName(QStringLiteral("TVlozenaLegendaForm"));
    Pages = new QTabWidget(pHlavni);
    fHlavniLayout->addWidget(Pages);
    auto* zakladni = new QWidget;
    zakladni->setObjectName(QStringLiteral("pgZakladni"));
    Pages->addTab(zakladni, U("Základní nastavení"));
    auto* g = new QGridLayout(zakladni);

    auto* gZahrnout = new QGroupBox(U("Do seznamu zahrnout:"), zakladni);
    auto* lz = new QVBoxLayout(gZahrnout);
    eRostliny = new QComboBox(gZahrnout);
    eRostliny->addItems({U("Všechny rostliny v projektu"), U("Jen rostliny, které jsou nyní zobrazené"),
                         U("Jen rostliny v pracovní vrstvě")});
    lz->addWidget(eRostliny);
    lz->addWidget(eVykacene = new QCheckBox(U("Zapsat i rostliny, které jsou již vykácené"), gZahrnout));
    // The box index is the category number given to PlantCategoryName and also the position in
    // ZahrnoutKategorie.
    for (int i = 0; i < tVlozenaLegenda::kKategorii; ++i)
        lz->addWidget(eKategorie[size_t(i)] = new QCheckBox(PlantCategoryName(i), gZahrnout));
    g->addWidget(gZahrnout, 0, 0, 2, 1);

    auto* gNadpis = new QGroupBox(U("Hlavní nadpis:"), zakladni);
    auto* ln = new QFormLayout(gNadpis);
    ln->addRow(U("N&adpis:"), eHlavniNadpisText = new QLineEdit(gNadpis));
    ln->addRow(U("Mezera pod nadpisem:"), eHlavniNadpisMezeraPod = Cislo(gNadpis));
    ln->addRow(U("Velikost písma:"), eHlavniNadpisVelikostPisma = Cislo(gNadpis));
    ln->addRow(U("&Písmo:"), eHlavniNadpisPismo = new QFontComboBox(gNadpis));
    aOdstranitHlavniNadpis = new QAction(U("Odstranit hlavní nadpis"), this);
    auto* bOdstranit = new QPushButton(aOdstranitHlavniNadpis->text(), gNadpis);
    connect(bOdstranit, &QPushButton::clicked, aOdstranitHlavniNadpis, &QAction::trigger);
    // Clears only the text in the field. Font, size and gap stay, and the legend itself changes no
    // sooner than ZapisDoPrvku.
    connect(aOdstranitHlavniNadpis, &QAction::triggered, this, [this] { eHlavniNadpisText->clear(); });
    ln->addRow(QString(), bOdstranit);
    g->addWidget(gNadpis, 0, 1);

    auto* gPolozky = new QGroupBox(U("Položky:"), zakladni);
    auto* lp = new QFormLayout(gPolozky);
    lp->addRow(U("&Velikost písma:"), ePolozkyVelikostPisma = Cislo(gPolozky));
    lp->addRow(U("Pís&mo:"), ePolozkyPismo = new QFontComboBox(gPolozky));
    lp->addRow(U("Řá&dkování [%]:"), ePolozkyRadkovaniProcent = Cislo(gPolozky));
    g->addWidget(gPolozky, 1, 1);

    auto* gSeznam = new QGroupBox(U("Nastavení seznamu rostlin:"), zakladni);
    auto* ls = new QFormLayout(gSeznam);
    ePocetCasti = new QSpinBox(gSeznam);
    ePocetCasti->setRange(1, tVlozenaLegenda::kMaxCasti);
    ls->addRow(U("Poče&t částí (pro rozdělení seznamu):"), ePocetCasti);
    // Boxes created without a parent get gSeznam as parent when they are added, since the layout
    // belongs to it; that also settles who deletes them.
    ls->addRow(eTisknoutNazvyKategorii = new QCheckBox(U("Tisknout názvy &skupin (listnaté stromy, keře apod.)")));
    ls->addRow(eTisknoutNadpisySloupcu = new QCheckBox(U("Tisknout &nadpisy sloupců")));
    ls->addRow(eTisknoutRamecky = new QCheckBox(U("Tisknout &rámečky")));
    ls->addRow(eTisknoutZkratkyKusu = new QCheckBox(U("U počtu rostlin tisknout zkratku &kusů")));
    ls->addRow(U("Zkratka kusů:"), eZkratkaKusu = Cislo(gSeznam));
    auto* barvy = new QHBoxLayout;
    // Walks over the addresses of the two members, so one body creates, sets up and stores both
    // swatches. The captions differ and are set after the loop.
    for (tBarva** b : {&ePozadiBarva, &eVnejsiOkrajBarva}) {
        *b = new tBarva(gSeznam);
        (*b)->SetSmiBezBarvy(true);
        (*b)->PrepniDoBgra();
        (*b)->setMinimumSize(110, 24);
        barvy->addWidget(*b);
    }
    ePozadiBarva->SetCaption(U("Barva pozadí"));
    eVnejsiOkrajBarva->SetCaption(U("Barva vnějšího okraje"));
    ls->addRow(barvy);
    eVnejsiOkrajSirka = Cislo(gSeznam);
    eVnejsiOkrajSirka->setToolTip(U("Šířka vnějšího okraje (pro optické oddělení od pozadí)"));
    ls->addRow(U("Šířka:"), eVnejsiOkrajSirka);
    g->addWidget(gSeznam, 2, 0);

    auto* gSloupce = new QGroupBox(U("Pořadí a výběr sloupců:"), zakladni);
    auto* lsl = new QHBoxLayout(gSloupce);
    eSloupce = new QListWidget(gSloupce);
    // Rows can be dragged as well as moved by the buttons, so a row number says nothing about
    // which column it holds.
    eSloupce->setDragDropMode(QAbstractItemView::InternalMove);
    for (int i = 0; i < tVlozenaLegenda::kSloupcu; ++i) {
        auto* it = new QListWidgetItem(U(kNazvySloupcu[i]), eSloupce);
        // The kind travels with the item wherever it is moved. NactiSloupce and PrectiOvladace
        // identify columns by this value alone.
        it->setData(Qt::UserRole, i + 1);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // Qt draws the check box only once the item has a check state, so the flag alone would not
        // be enough.
        it->setCheckState(Qt::Unchecked);
    }
    lsl->addWidget(eSloupce);
    auto* tl = new QVBoxLayout;
    aPosunNahoru = new QAction(U("Nahoru"), this);
    aPosunDolu = new QAction(U("Dolů"), this);
    // Each button is tied to its action both ways: a click triggers the action, and a change of
    // the action updates the button. Code elsewhere therefore enables or disables only the action.
    for (QAction* a : {aPosunNahoru, aPosunDolu}) {
        auto* b = new QPushButton(a->text(), gSloupce);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        tl->addWidget(b);
    }
    tl->addStretch();
    lsl->addLayout(tl);
    connect(aPosunNahoru, &QAction::triggered, this, [this] { PosunSloupec(-1); });
    connect(aPosunDolu, &QAction::triggered, this, [this] { PosunSloupec(+1); });
    connect(eSloupce, &QListWidget::currentRowChanged, this, [this] { AktualizujTlacitka(); });
    g->addWidget(gSloupce, 2, 1);

    auto* gNulove = new QGroupBox(U("Nulové položky:"), zakladni);
    auto* lnu = new QFormLayout(gNulove);
    lnu->addRow(ePotlacitNulove = new QCheckBox(U("Skrýt položky s množstvím 0 ks")));
    ePotlacitNulovePodlePole = new QComboBox(gNulove);
    ePotlacitNulovePodlePole->addItems({U("(zobrazeného množství)"), U("nových"), U("stávajících"), U("celkem")});
    lnu->addRow(U("Množství porovnávat podle:"), ePotlacitNulovePodlePole);
    g->addWidget(gNulove, 3, 0, 1, 2);

    auto* podrobne = new QWidget;
    podrobne->setObjectName(QStringLiteral("pgNastaveniSloupcu"));
    Pages->addTab(podrobne, U("Podrobné nastavení sloupců"));
    auto* lg = new QGridLayout(podrobne);
    lg->addWidget(new QLabel(U("Nadpis")), 0, 1);
    lg->addWidget(new QLabel(U("Šířka [mm]")), 0, 2);
    lg->addWidget(new QLabel(U("Zarovnání")), 0, 3);
    for (int i = 0; i < tVlozenaLegenda::kSloupcu; ++i) {
        // Grid row 0 holds the headings, so column index i goes to row i + 1. These rows stay in
        // the order of kinds, however the list on the first tab is sorted.
        lg->addWidget(new QLabel(U(kNazvySloupcu[i]) + QLatin1Char(':')), i + 1, 0);
        lg->addWidget(eNadpisySloupcu[size_t(i)] = new QLineEdit(podrobne), i + 1, 1);
        lg->addWidget(eSirkySloupcu[size_t(i)] = Cislo(podrobne), i + 1, 2);
        auto* z = new QComboBox(podrobne);
        z->addItems({U("vlevo"), U("na střed"), U("vpravo")});
        lg->addWidget(eZarovnaniSloupcu[size_t(i)] = z, i + 1, 3);
        // The suffix is the kind, counted from 1: the title field of "Číslo" is eNadpisySloupcu1.
        eNadpisySloupcu[size_t(i)]->setObjectName(QStringLiteral("eNadpisySloupcu%1").arg(i + 1));
        eSirkySloupcu[size_t(i)]->setObjectName(QStringLiteral("eSirkySloupcu%1").arg(i + 1));
        z->setObjectName(QStringLiteral("eZarovnaniSloupcu%1").arg(i + 1));
    }
    // Comes after the connections above, so the state of the actions reaches the buttons. With no
    // current row both are disabled.
    AktualizujTlacitka();
}

// Only the first element is edited. If the selection is empty or the first element is of another
// type, VlozenaLegenda becomes null, the controls stay unfilled, and both PrectiOvladace and
// ZapisDoPrvku do nothing.
void TVlozenaLegendaForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    RemoveCountFromCaption();
    VlozenaLegenda = av.Count() > 0 ? dynamic_cast<tVlozenaLegenda*>(av[0]) : nullptr;
    if (!VlozenaLegenda) return;
    const tVlozenaLegenda& l = *VlozenaLegenda;
    // A value without an entry leaves the combo box at index -1, which PrectiOvladace recognises
    // and does not store.
    eRostliny->setCurrentIndex(int(l.RostlinyVLegende));
    eVykacene->setChecked(l.ZahrnoutIVykacene);
    for (size_t i = 0; i < eKategorie.size(); ++i) eKategorie[i]->setChecked(l.ZahrnoutKategorie[i]);
    eHlavniNadpisText->setText(l.HlavniNadpisText);
    eHlavniNadpisPismo->setEditText(l.HlavniNadpisPismo);
    eHlavniNadpisMezeraPod->setText(FormatFloatForEdit(l.HlavniNadpisMezeraPod));
    eHlavniNadpisVelikostPisma->setText(FormatFloatForEdit(l.HlavniNadpisVelikostPisma));
    eVnejsiOkrajSirka->setText(FormatFloatForEdit(l.VnejsiOkrajSirka));
    ePolozkyRadkovaniProcent->setText(FormatFloatForEdit(l.PolozkyRadkovaniProcent));
    ePolozkyVelikostPisma->setText(FormatFloatForEdit(l.PolozkyVelikostPisma));
    ePolozkyPismo->setEditText(l.PolozkyPismo);
    ePozadiBarva->SetBarvaBgra(l.PozadiBarvaBgra);
    eVnejsiOkrajBarva->SetBarvaBgra(l.VnejsiOkrajBarvaBgra);
    ePocetCasti->setValue(l.PocetCasti());
    eTisknoutNazvyKategorii->setChecked(l.TisknoutNazvyKategorii);
    eTisknoutNadpisySloupcu->setChecked(l.TisknoutNadpisySloupcu);
    eTisknoutRamecky->setChecked(l.TisknoutRamecky);
    eTisknoutZkratkyKusu->setChecked(l.TisknoutZkratkyKusu);
    eZkratkaKusu->setText(l.ZkratkaKusu);
    ePotlacitNulove->setChecked(l.PotlacitNulove);
    ePotlacitNulovePodlePole->setCurrentIndex(int(l.PotlacitNulovePodlePole));
    for (size_t i = 0; i < size_t(tVlozenaLegenda::kSloupcu); ++i) {
        eNadpisySloupcu[i]->setText(l.NadpisySloupcu[i]);
        eSirkySloupcu[i]->setText(FormatFloatForEdit(l.SirkySloupcu[i]));
        // A value of 3 or more has no entry, so the combo box keeps its current choice, which is
        // "vlevo" in a new dialog.
        if (l.ZarovnaniSloupcu[i] < 3) eZarovnaniSloupcu[i]->setCurrentIndex(l.ZarovnaniSloupcu[i]);
    }
    NactiSloupce();
    AktualizujTlacitka();
}

// Sets the check marks first and the order second. Items are found by kind both times, so it also
// works on a list already rearranged by an earlier call. VlozenaLegenda must not be null.
void TVlozenaLegendaForm::NactiSloupce() {
    const tVlozenaLegenda& l = *VlozenaLegenda;
    for (int i = 0; i < eSloupce->count(); ++i) {
        QListWidgetItem* it = eSloupce->item(i);
        const int druh = it->data(Qt::UserRole).toInt();
        // The range test comes before the array access, because druh - 1 would otherwise index
        // outside PovoleneSloupce.
        it->setCheckState(druh >= 1 && druh <= tVlozenaLegenda::kSloupcu && l.PovoleneSloupce[size_t(druh - 1)]
                              ? Qt::Checked
                              : Qt::Unchecked);
    }
    // For each target row, finds the item of the wanted kind and moves it there. Rows 1, 2, 3 with
    // the stored order 3, 1, 2: kind 3 is taken from row 2 and put in row 0, after which the
    // others already fit. A kind not found moves nothing and a repeated one is only moved again,
    // so no column ever drops out of the list.
    for (int i = 0; i < tVlozenaLegenda::kSloupcu; ++i)
        for (int j = 0; j < eSloupce->count(); ++j)
            if (eSloupce->item(j)->data(Qt::UserRole).toInt() == l.PoradiSloupcu[size_t(i)]) {
                // takeItem hands over the item and insertItem gives it back to the list, so its
                // kind and check mark move with it.
                if (j != i) eSloupce->insertItem(i, eSloupce->takeItem(j));
                break;
            }
}

// Row -1, no selection, disables both. The first row can only go down and the last only up; with
// 14 rows the last is row 13.
void TVlozenaLegendaForm::AktualizujTlacitka() {
    const int i = eSloupce->currentRow();
    aPosunDolu->setEnabled(i >= 0 && i < eSloupce->count() - 1);
    aPosunNahoru->setEnabled(i > 0);
}

void TVlozenaLegendaForm::PosunSloupec(int aKrok) {
    const int i = eSloupce->currentRow();
    if (i < 0) return;
    // Limits the target to the list, so a step past either end comes out as the same row and the
    // next line returns.
    const int cil = std::clamp(i + aKrok, 0, eSloupce->count() - 1);
    if (cil == i) return;
    // The target counts rows after the removal. Moving row 3 by +1 takes it out, the old row 4
    // becomes 3, and inserting at 4 puts the item just behind it.
    eSloupce->insertItem(cil, eSloupce->takeItem(i));
    // Taking out an item shifts the current row, so it is set again; repeated clicks then keep
    // moving the same column.
    eSloupce->setCurrentRow(cil);
    AktualizujTlacitka();
}

// Fills fHodnoty and leaves the element alone. If reading stops at a bad number, the copy is only
// partly updated, but the next attempt starts again from the element.
void TVlozenaLegendaForm::PrectiOvladace() {
    if (!VlozenaLegenda) return;
    // Everything is read into a copy first: a bad number changes nothing.
    tVlozenaLegenda& h = fHodnoty;
    // Starts from the element's present values, so settings without a control, and choices skipped
    // below because nothing is selected, keep what they had.
    h.Assign(VlozenaLegenda);
    if (eRostliny->currentIndex() >= 0 && eRostliny->currentIndex() <= 2)
        h.RostlinyVLegende = tRostlinyVLegende(eRostliny->currentIndex());
    h.ZahrnoutIVykacene = eVykacene->isChecked();
    for (size_t i = 0; i < eKategorie.size(); ++i) h.ZahrnoutKategorie[i] = eKategorie[i]->isChecked();
    h.HlavniNadpisText = eHlavniNadpisText->text();
    h.HlavniNadpisMezeraPod = EditFloat(eHlavniNadpisMezeraPod, false);
    h.HlavniNadpisVelikostPisma = EditFloatInRange(eHlavniNadpisVelikostPisma, tVlozenaLegenda::kNejmensiVelikostPisma,
                                                   tVlozenaLegenda::kNejvetsiVelikostPisma, false);
    h.HlavniNadpisPismo = eHlavniNadpisPismo->currentText();
    h.PozadiBarvaBgra = ePozadiBarva->BarvaBgra();
    h.VnejsiOkrajBarvaBgra = eVnejsiOkrajBarva->BarvaBgra();
    // A negative outline width is raised to 0 instead of being refused: -0.5 is stored as 0.
    h.VnejsiOkrajSirka = std::max(0.0, EditFloat(eVnejsiOkrajSirka, false));
    h.PolozkyRadkovaniProcent = EditFloatInRange(ePolozkyRadkovaniProcent, tVlozenaLegenda::kNejmensiRadkovani,
                                                 tVlozenaLegenda::kNejvetsiRadkovani, false);
    h.PolozkyVelikostPisma = EditFloatInRange(ePolozkyVelikostPisma, tVlozenaLegenda::kNejmensiVelikostPisma,
                                              tVlozenaLegenda::kNejvetsiVelikostPisma, false);
    h.PolozkyPismo = ePolozkyPismo->currentText();
    // Kept beside the copy, because ZapisDoPrvku hands it to the element separately through
    // SetPocetCasti.
    fPocetCasti = ePocetCasti->value();
    h.TisknoutNazvyKategorii = eTisknoutNazvyKategorii->isChecked();
    h.TisknoutNadpisySloupcu = eTisknoutNadpisySloupcu->isChecked();
    h.TisknoutRamecky = eTisknoutRamecky->isChecked();
    h.TisknoutZkratkyKusu = eTisknoutZkratkyKusu->isChecked();
    h.ZkratkaKusu = eZkratkaKusu->text();
    h.PotlacitNulove = ePotlacitNulove->isChecked();
    if (ePotlacitNulovePodlePole->currentIndex() >= 0)
        h.PotlacitNulovePodlePole = tPotlacitNuloveVLegende(ePotlacitNulovePodlePole->currentIndex());
    // Titles, widths and alignments are stored by kind, so reordering the list does not touch
    // them.
    for (size_t i = 0; i < size_t(tVlozenaLegenda::kSloupcu); ++i) {
        h.NadpisySloupcu[i] = eNadpisySloupcu[i]->text();
        h.SirkySloupcu[i] = EditFloat(eSirkySloupcu[i], false);
        if (eZarovnaniSloupcu[i]->currentIndex() >= 0)
            h.ZarovnaniSloupcu[i] = uint8_t(eZarovnaniSloupcu[i]->currentIndex());
    }
    // Cleared first, so a kind that has no row in the list ends up disabled.
    h.PovoleneSloupce.fill(false);
    for (int p = 0; p < eSloupce->count() && p < tVlozenaLegenda::kSloupcu; ++p) {
        const int druh = eSloupce->item(p)->data(Qt::UserRole).toInt();
        // The order is indexed by row and holds kinds, while the enabled flags are indexed by
        // kind. Dragging "Celkem", kind 6, to the top and checking it gives PoradiSloupcu[0] = 6
        // and PovoleneSloupce[5] = true.
        h.PoradiSloupcu[size_t(p)] = druh;
        if (druh >= 1 && druh <= tVlozenaLegenda::kSloupcu)
            h.PovoleneSloupce[size_t(druh - 1)] = eSloupce->item(p)->checkState() == Qt::Checked;
    }
}

// Writes only to the element the controls were filled from: it must come at position 0 and be the
// same object as VlozenaLegenda. Other elements are skipped, even if they are legends. It relies
// on PrectiOvladace having filled fHodnoty.
void TVlozenaLegendaForm::ZapisDoPrvku(tObjektQv& aPrvek, int aPoradi) {
    auto* l = dynamic_cast<tVlozenaLegenda*>(&aPrvek);
    if (aPoradi != 0 || !l || l != VlozenaLegenda) return;
    // The position is saved around Assign, so applying settings never moves the legend, whatever
    // coordinates fHodnoty holds.
    const double x = l->X, y = l->Y;
    l->Assign(&fHodnoty);
    l->X = x, l->Y = y;
    // Has to follow Assign, which could otherwise overwrite the chosen number of parts. The calls
    // after it come last so that they work with the new settings.
    l->SetPocetCasti(fPocetCasti);
    l->PripravObsahSloupcu();
    l->ZrusPripravenouLegendu();
    l->VymazSpocitaneHodnoty();
}
