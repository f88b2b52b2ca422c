/*
 * Shows a dialog with a month-by-month table of when a project's plants flower, and prints or
 * exports it. Nastav takes the settings from the project into Nastaveni, showEvent puts them into
 * the widgets, and Sestav reads the widgets back, builds Prehled and fills the table from it. The
 * month cells hold no data of their own: a delegate paints them from Prehled and Nastaveni at each
 * repaint, so table row i must stay record i. Changes live in Nastaveni until OK assigns them to
 * the project; Storno leaves the project's settings as they were.
 */
#include "pricelists/ui/flowering_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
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

#include "core/ui/colour_swatch.h"
#include "document/project.h"
#include "document/project_plant_numbers.h"
#include "plantdb/plant_services.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "plantdb/plant_databank.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Blue sits in the lowest byte and red in bits 16 to 23, so 0x00FF8000 gives red 255, green 128,
// blue 0. The top byte is dropped and the result is opaque.
QColor Barva(uint32_t bgra) { return QColor(int((bgra >> 16) & 0xFF), int((bgra >> 8) & 0xFF), int(bgra & 0xFF)); }

/// A month column: a flowering month framed, coloured and marked.
class tMesiceDelegate : public QStyledItemDelegate {
public:
    // The form is both the Qt parent and the data source, so the delegate is freed with the form
    // and fOkno stays valid for as long as it paints.
    explicit tMesiceDelegate(TPrehledKveteniForm* f) : QStyledItemDelegate(f), fOkno(f) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        // The empty index makes the base class draw just the cell's background and selection
        // state, with no text; everything about flowering is drawn on top of it.
        QStyledItemDelegate::paint(p, o, QModelIndex());
        const tPrehledKveteni_Nastaveni& n = fOkno->Nastaveni;
        // Months start in column 4, after the four descriptive columns 0 to 3: column 4 gives
        // month 1 and column 15 gives month 12.
        const int m = i.column() - 3;
        const int radek = i.row();
        // A row can lack a record: Sestav keeps one row even for an empty result. Such a row gets
        // z null and falls through to the plain grid line.
        const tPrehledKveteniZaznam* z =
            fOkno->Prehled && radek < fOkno->Prehled->Count() ? &(*fOkno->Prehled)[radek] : nullptr;
        const QRect c = o.rect;
        // The view paints its cells with one shared painter, so the pen set here must not leak
        // into the next cell.
        p->save();
        if (z && KveteVMesiciZaznamu(*z, m)) {
            // Colour 0 means no colour: the month then gets its frame but neither fill nor mark.
            if (const uint32_t b = z->HlavniBarvaKvetuBgra(m)) {
                const QColor bc = Barva(b);
                p->fillRect(c, bc);
                // Picks a readable mark by weighted brightness, the threshold being 127.5 times
                // 1000. Pure red gives 299 * 255 = 76245, below it, so the mark is white; yellow
                // gives 886 * 255 = 225930, so it is black.
                p->setPen(299 * bc.red() + 587 * bc.green() + 114 * bc.blue() < 127500 ? Qt::white : Qt::black);
                p->drawText(c, Qt::AlignCenter, n.ZnakKveteni);
            }
            p->setPen(Barva(n.BarvaOhraniceniBgra));
            // drawRect paints its right and bottom lines one pixel beyond the rectangle's size;
            // the -1 keeps the frame inside the cell.
            p->drawRect(c.adjusted(0, 0, -1, -1));
        } else {
            p->setPen(Barva(n.BarvaTabulkyBgra));
            p->drawLine(c.topRight(), c.bottomRight());
        }
        p->restore();
    }

private:
    TPrehledKveteniForm* fOkno;
};

}  // namespace

TPrehledKveteniForm::TPrehledKveteniForm(QWidget* parent) : TVzorBezPaneluForm(parent) {
    setObjectName(QStringLiteral("TPrehledKveteniForm"));
    setWindowTitle(U("Přehled kvetení"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1000, 600);
    auto* l = new QVBoxLayout(pHlavni);
    auto* nahore = new QHBoxLayout();
    // Makes one titled box in the top row and returns it with its layout, so that the caller can
    // use the box as parent and the layout for placing.
    auto skupina = [&](const char* titul) {
        auto* g = new QGroupBox(U(titul), pHlavni);
        auto* v = new QVBoxLayout(g);
        nahore->addWidget(g);
        return std::make_pair(g, v);
    };
    auto [gz, lz] = skupina("Zpracovat:");
    eZpracovat = new QButtonGroup(this);
    // The position in this list becomes the button id, which is cast to and from tZpracovat. The
    // order of the texts must therefore match the enum values; the same holds for razeni and
    // tRazeni below.
    const char* zpracovat[] = {"jen vybrané rostliny", "rostliny z pracovní vrstvy",
                               "všechny rostliny ve viditelných vrstvách", "všechny rostliny v projektu"};
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(U(zpracovat[i]), gz);
        eZpracovat->addButton(r, i);
        lz->addWidget(r);
    }
    auto [gd, ld] = skupina("Do přehledu zahrnout:");
    eZahrnoutDreviny = new QCheckBox(U("Dřeviny"), gd);
    eZahrnoutKvetiny = new QCheckBox(U("Květiny (trvalky, traviny...)"), gd);
    ld->addWidget(eZahrnoutDreviny);
    ld->addWidget(eZahrnoutKvetiny);
    auto [gr, lr] = skupina("Položky seřadit:");
    eRazeni = new QButtonGroup(this);
    const char* razeni[] = {"podle abecedy", "podle čísla rostliny", "podle začátku kvetení"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(U(razeni[i]), gr);
        eRazeni->addButton(r, i);
        lr->addWidget(r);
    }
    auto [gu, lu] = skupina("V přehledu uvádět také:");
    eUvadetCislo = new QCheckBox(U("Číslo/zkratku rostliny"), gu);
    eUvadetVysku = new QCheckBox(U("Výšku (květiny v [cm], dřeviny v [m])"), gu);
    eUvadetStanovistniOkruhy = new QCheckBox(U("Stanovištní okruhy"), gu);
    for (QCheckBox* c : {eUvadetCislo, eUvadetVysku, eUvadetStanovistniOkruhy}) lu->addWidget(c);
    auto* gdn = new QGroupBox(U("Další nastavení:"), pHlavni);
    auto* ldn = new QFormLayout(gdn);
    eZnakKveteni = new QComboBox(gdn);
    // Has to come before lineEdit(), which returns null for a combo box that is not editable.
    eZnakKveteni->setEditable(true);
    eZnakKveteni->lineEdit()->setMaxLength(10);
    eZnakKveteni->setToolTip(U("Znak pomáhá odlišit měsíce kvetení u rostlin, které mají bílou barvu květů"));
    for (const char* z : {"X", "o", "✿", "❀", "❁", "✾", "✽", "✻", "✺", "✹", "✸", "✷", "✶", "✵", "✴", "❃"})
        eZnakKveteni->addItem(U(z));
    eBarvaTabulky = new tBarva(gdn);
    eBarvaOhraniceni = new tBarva(gdn);
    for (tBarva* b : {eBarvaTabulky, eBarvaOhraniceni}) {
        b->PrepniDoBgra();
        b->setMinimumSize(60, 20);
    }
    ldn->addRow(U("Znak kvetení:"), eZnakKveteni);
    ldn->addRow(U("Barva tabulky"), eBarvaTabulky);
    ldn->addRow(U("Ohraničení barev kvetení"), eBarvaOhraniceni);
    nahore->addWidget(gdn);
    l->addLayout(nahore);

    GrPrehledKveteni = new QTableWidget(pHlavni);
    GrPrehledKveteni->setObjectName(QStringLiteral("GrPrehledKveteni"));
    GrPrehledKveteni->setColumnCount(4 + 12);
    GrPrehledKveteni->verticalHeader()->hide();
    GrPrehledKveteni->verticalHeader()->setDefaultSectionSize(20);
    GrPrehledKveteni->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrPrehledKveteni->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrPrehledKveteni->setContextMenuPolicy(Qt::ActionsContextMenu);
    const int sirky[] = {72, 246, 82, 120};
    for (int i = 0; i < 4; ++i) GrPrehledKveteni->setColumnWidth(i, sirky[i]);
    GrPrehledKveteni->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // One delegate serves all twelve month columns. The table does not take ownership of it.
    auto* mesice = new tMesiceDelegate(this);
    for (int m = 1; m <= 12; ++m) {
        GrPrehledKveteni->setItemDelegateForColumn(3 + m, mesice);
        GrPrehledKveteni->setColumnWidth(3 + m, 32);
    }
    l->addWidget(GrPrehledKveteni, 1);

    auto tlacitko = [&](const char* text, const char* napoveda) {
        auto* b = new QPushButton(U(text), pDolni);
        b->setToolTip(U(napoveda));
        return b;
    };
    QPushButton* tisk = tlacitko("&Tisk", "Tisk");
    QPushButton* excel = tlacitko("E&xcel...", "Exportovat přehled do Excelu");
    QPushButton* ok = tlacitko("&OK", "Zavřít, uložit aktuální nastavení");
    QPushButton* storno = tlacitko("Storno", "Zavřít, neukládat aktuální nastavení");
    fDolniLayout->addWidget(tisk);
    fDolniLayout->addWidget(excel);
    fDolniLayout->addStretch(1);
    fDolniLayout->addWidget(ok);
    fDolniLayout->addWidget(storno);
    connect(tisk, &QPushButton::clicked, this, [this] { aTiskExecute(); });
    connect(excel, &QPushButton::clicked, this, [this] {
        try {
            aExcelExecute();
        } catch (const tQuvError& e) {
            ShowError(e.Message());
        }
    });
    connect(ok, &QPushButton::clicked, this, [this] { aOkExecute(); });
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);

    // what decides the rows builds again; what decides the look repaints
    auto sestav = [this] {
        // Sestav reads the widgets by itself, so nothing needs to be collected first.
        if (!Programove) Sestav();
    };
    auto prekresli = [this] {
        if (Programove) return;
        ZiskejNastaveni();
        GrPrehledKveteni->viewport()->update();
        Sestav();
    };
    connect(eZpracovat, &QButtonGroup::idClicked, this, sestav);
    connect(eRazeni, &QButtonGroup::idClicked, this, sestav);
    for (QCheckBox* c : {eZahrnoutDreviny, eZahrnoutKvetiny}) connect(c, &QCheckBox::clicked, this, sestav);
    for (QCheckBox* c : {eUvadetCislo, eUvadetVysku, eUvadetStanovistniOkruhy})
        connect(c, &QCheckBox::clicked, this, prekresli);
    connect(eZnakKveteni, &QComboBox::currentTextChanged, this, prekresli);
    for (tBarva* b : {eBarvaTabulky, eBarvaOhraniceni}) connect(b, &tBarva::OnChange, this, prekresli);
}

TPrehledKveteniForm::~TPrehledKveteniForm() = default;

// Gives the dialog its own working settings. With a null project the earlier Nastaveni stay and
// Sestav does nothing.
void TPrehledKveteniForm::Nastav(tProjekt* aProjekt) {
    fProjekt = aProjekt;
    if (!aProjekt) return;
    Nastaveni.Assign(&aProjekt->PrehledKveteni);
    ZobrazitZkratky = aProjekt->CislaRostlinProjektu().Cislovani.PouzivatZkratky;
}

void TPrehledKveteniForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluForm::showEvent(e);
    // Must precede Sestav below, so that the rows are built after the plant numbers have been
    // recalculated.
    if (fProjekt) fProjekt->CislaRostlinProjektu().PrepocitejCislaRostlin();
    // Filling the widgets emits change signals. Without this flag setEditText would run prekresli
    // halfway through, and ZiskejNastaveni would overwrite the colours in Nastaveni with those of
    // swatches not yet filled.
    Programove = true;
    // The stored value must be one of the ids 0 to 3, since button() returns null for an unknown
    // id.
    eZpracovat->button(int(Nastaveni.Zpracovat))->setChecked(true);
    eZahrnoutDreviny->setChecked(Nastaveni.ZahrnoutDreviny);
    eZahrnoutKvetiny->setChecked(Nastaveni.ZahrnoutKvetiny);
    eRazeni->button(int(Nastaveni.Razeni))->setChecked(true);
    eUvadetCislo->setChecked(Nastaveni.UvadetCislo);
    eUvadetVysku->setChecked(Nastaveni.UvadetVysku);
    eUvadetStanovistniOkruhy->setChecked(Nastaveni.UvadetStanovistniOkruhy);
    eZnakKveteni->setEditText(Nastaveni.ZnakKveteni);
    eBarvaTabulky->SetBarvaBgra(Nastaveni.BarvaTabulkyBgra);
    eBarvaOhraniceni->SetBarvaBgra(Nastaveni.BarvaOhraniceniBgra);
    Programove = false;
    Sestav();
    GrPrehledKveteni->setFocus();
}

// Overwrites all the listed settings from the widgets, so they must have been filled by showEvent
// before. With no radio button checked checkedId() is -1, which max turns into 0, the first
// choice.
void TPrehledKveteniForm::ZiskejNastaveni() {
    using N = tPrehledKveteni_Nastaveni;
    Nastaveni.Zpracovat = N::tZpracovat(std::max(0, eZpracovat->checkedId()));
    Nastaveni.ZahrnoutDreviny = eZahrnoutDreviny->isChecked();
    Nastaveni.ZahrnoutKvetiny = eZahrnoutKvetiny->isChecked();
    Nastaveni.Razeni = N::tRazeni(std::max(0, eRazeni->checkedId()));
    Nastaveni.UvadetCislo = eUvadetCislo->isChecked();
    Nastaveni.UvadetVysku = eUvadetVysku->isChecked();
    Nastaveni.UvadetStanovistniOkruhy = eUvadetStanovistniOkruhy->isChecked();
    Nastaveni.ZnakKveteni = eZnakKveteni->currentText();
    Nastaveni.BarvaTabulkyBgra = eBarvaTabulky->BarvaBgra();
    Nastaveni.BarvaOhraniceniBgra = eBarvaOhraniceni->BarvaBgra();
}

void TPrehledKveteniForm::Sestav() {
    if (!fProjekt) return;
    const tWaitCursor kurzor;
    // The overview and its source are created at the first build and reused afterwards. The source
    // comes first because the overview is handed a raw pointer to it; fZdroj keeps ownership.
    if (!Prehled) {
        fZdroj = std::make_unique<tPrehledKveteniProjektu>(*fProjekt);
        Prehled = std::make_unique<tPrehledKveteni>(const_cast<tDreviny*>(SluzbyRostlin().Banka()), fZdroj.get());
    }
    ZiskejNastaveni();
    Prehled->SestavPrehled(&Nastaveni);
    QStringList hlavicky{ZobrazitZkratky ? U("Zkratka") : U("Číslo"), U("Název"), U("Výška"), U("Stanovištní okruhy")};
    for (int m = 1; m <= 12; ++m) hlavicky << QStringLiteral("%1.").arg(m);
    GrPrehledKveteni->setHorizontalHeaderLabels(hlavicky);
    // Removes the old cells but keeps the headers just set.
    GrPrehledKveteni->clearContents();
    GrPrehledKveteni->setRowCount(std::max(1, Prehled->Count()));
    const QColor seda(192, 192, 192);
    for (int i = 0; i < Prehled->Count(); ++i) {
        const tPrehledKveteniZaznam& z = (*Prehled)[i];
        // Columns whose option is off are still filled, only in grey. With UvadetVysku off, for
        // example, the heights stay readable in grey.
        auto bunka = [&](int c, const QString& t, Qt::Alignment a, bool sede) {
            auto* it = new QTableWidgetItem(t);
            it->setTextAlignment(a | Qt::AlignVCenter);
            if (sede) it->setForeground(seda);
            GrPrehledKveteni->setItem(i, c, it);
        };
        // Shows the abbreviation or the number, matching the header chosen above. A number of 0 or
        // less leaves the cell blank.
        bunka(0, ZobrazitZkratky ? z.Zkratka : z.Cislo > 0 ? QString::number(z.Cislo) : QString(),
              ZobrazitZkratky ? Qt::AlignLeft : Qt::AlignRight, !Nastaveni.UvadetCislo);
        bunka(1, z.Lat, Qt::AlignLeft, false);
        bunka(2, z.VyskaProExport(), Qt::AlignHCenter, !Nastaveni.UvadetVysku);
        // Only records for which JeTrvalka() holds have habitat circles here; the others get an
        // empty cell.
        bunka(3, z.JeTrvalka() ? z.TrvalkaStanoviste.OkruhyZkratkami() : QString(), Qt::AlignHCenter,
              !Nastaveni.UvadetStanovistniOkruhy);
        for (int m = 1; m <= 12; ++m) GrPrehledKveteni->setItem(i, 3 + m, new QTableWidgetItem());
    }
    // The month items are empty, so a new flowering colour or mark changes nothing the table could
    // notice by itself; the repaint is asked for explicitly.
    GrPrehledKveteni->viewport()->update();
}

// Does nothing until a first build has created Prehled. The settings are read again so that the
// report follows the current widgets, while the rows are those of the last Sestav.
void TPrehledKveteniForm::aTiskExecute() {
    if (!Prehled) return;
    ZiskejNastaveni();
    NahledSestav().Zobraz(SestavaPrehleduKveteni(*Prehled, Nastaveni, fProjekt));
}

// Passes aSoubor on unchanged and lets export errors through to the caller.
void TPrehledKveteniForm::aExcelExecute(const QString& aSoubor) {
    if (!Prehled) return;
    const tWaitCursor kurzor;
    ZiskejNastaveni();
    ExportPrehleduKveteni(*Prehled, Nastaveni, aSoubor);
}

// The one place where the dialog's settings go back to the project. Without a project it just
// closes as accepted.
void TPrehledKveteniForm::aOkExecute() {
    if (fProjekt) {
        ZiskejNastaveni();
        fProjekt->PrehledKveteni.Assign(&Nastaveni);
    }
    accept();
}
