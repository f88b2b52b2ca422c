/*
 * Shows the plant bank as a searchable, filterable grid and serves both for browsing and editing
 * and for choosing one plant for a project. The bank holds the sort order and the filters; the
 * model only caches the number of listed rows, so a change of the bank is followed by NastavGrid
 * and, where the same plant should stay selected, by NajdiTaxon. A row is a position in the
 * current list, while a plant is identified by its bank index, which survives sorting and
 * filtering. Row changes start a short timer that loads the note and the photos. One program-wide
 * window is created by InstalujDatabankuRostlin and reused by VyberRostlinu.
 */
#include "plantdb/ui/plant_databank_browser.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "core/dos_date.h"
#include "core/number_format.h"
#include "core/ui/form_helpers.h"
#include "core/ui/program_icons.h"
#include "document/ui/element_dialog_project.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_index_list.h"
#include "plantdb/record_editor_fields.h"
#include "plantdb/small_bank.h"
#include "plantdb/user_notes.h"
#include "plantdb/ui/databank_filter_dialog.h"
#include "plantdb/ui/image_viewer_form.h"
#include "plantdb/ui/plant_photo_strip_window.h"
#include "plantdb/ui/plant_photo_strip.h"
#include "plantdb/ui/plant_record_editor.h"
#include "plantdb/ui/record_kind_choice.h"
#include "platform/user_interaction.h"

namespace {

// Widths in the column order of the model: record number, sorted name, other name, notes, width,
// height, type. The order must match the switches in headerData and data.
constexpr int kSirkySloupcu[7] = {42, 236, 238, 88, 40, 40, 25};
// Used both for the height of the grid rows and for counting the visible rows in NajdiTaxon, so
// the two stay in step.
constexpr int kVyskaRadku = 18;

QString Cislo(const char* format, double v) {
    return FormatFloatValue(QString::fromLatin1(format), v, UserNumberFormat());
}

}  // namespace

/// The listed plants of the bank as the grid shows them: one row per
/// position of the index list (one empty row when nothing is listed).
class tModelSeznamuDrevin : public QAbstractTableModel {
public:
    // The bank and the notes are borrowed, not owned, and must outlive the model. The notes may be
    // null; MaPoznamku then reports no note.
    tModelSeznamuDrevin(tDreviny& aBanka, const tVlastniUdajeORostlinach* aPoznamky, QObject* parent)
        : QAbstractTableModel(parent), fBanka(aBanka), fPoznamky(aPoznamky) {}

    // Must follow every change of the bank's list, because rowCount works from the count stored
    // here. The reset also makes the view drop its current row, which is why NastavGrid remembers
    // the row beforehand.
    void Obnov() {
        beginResetModel();
        fPocet = fBanka.PocetPolozekAkt();
        endResetModel();
    }
    int Pocet() const { return fPocet; }
    /// The bank index at a row, -1 for a row without a plant.
    int Rostlina(int aRadek) const {
        if (aRadek < 0 || aRadek >= fPocet) return -1;
        const tRazeniDrevin& klic = fBanka.UseKey();
        // The count is cached but the key list is read live, so the position is checked against
        // the list's present size too. A list that has become shorter since the last Obnov then
        // yields -1 instead of a read past its end.
        return aRadek < int(klic.size()) ? klic[size_t(aRadek)] : -1;
    }
    const tDrevina* Zaznam(int aRadek) const {
        const int i = Rostlina(aRadek);
        // The small bank of the project is passed along because a listed index can lie past the
        // end of the main bank and belong to a plant of the project.
        return i < 0 ? nullptr : fBanka.RStrom_P(i, fMala);
    }
    /// The icons of the notes column side by side: photos, the user's note.
    QVariant IkonyPoznamek(const tDrevina& d) const {
        QStringList ikony;
        const uint8_t g = PlantRecordGroup(d);
        // Photos and notes are looked up by the number and user without their top bit, so 0x8005
        // and 0x0005 find the same entries. MaPoznamku uses the same masks.
        const uint16_t cislo = d.Cislo & 0x7FFF, zadal = d.Zadal & 0x7FFF;
        const tZdrojeFotek& z = ZdrojeFotek();
        // The user's own photos count always, the two other collections only while their
        // connection is switched on. One photo in any of them is enough for the camera icon.
        if (z.Vlastni.DejPocetFotografii(g, cislo, zadal) > 0 ||
            (z.PropojeniFotkyQuv && z.Quv.DejPocetFotografii(g, cislo, zadal) > 0) ||
            (z.PropojeniJehlicnany && z.Jehlicnany.DejPocetFotografii(g, cislo, zadal) > 0))
            ikony << QStringLiteral("camera");
        if (MaPoznamku(d)) ikony << QStringLiteral("note");
        if (ikony.isEmpty()) return {};
        if (ikony.size() == 1) return IkonaAkce(ikony.front());
        // Each icon is 16 pixels wide with a gap of 3 after it except the last: two icons give 2 *
        // 19 - 3 = 35 pixels, drawn at 0 and 19.
        QPixmap pm(ikony.size() * 19 - 3, 16);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        for (int i = 0; i < ikony.size(); ++i) IkonaAkce(ikony[i]).paint(&p, i * 19, 0, 16, 16);
        return pm;
    }
    bool MaPoznamku(const tDrevina& d) const {
        return fPoznamky &&
               fPoznamky->GetItem(PlantRecordGroup(d), int16_t(d.Cislo & 0x7FFF), int16_t(d.Zadal & 0x7FFF));
    }
    // Borrowed from the open project. NastavGrid sets it and done clears it, so the model does not
    // keep a pointer into a project after the window has closed.
    void NastavMalou(const tDrevinyMale* m) { fMala = m; }

    // The minimum of one row keeps the grid selectable when nothing is listed. Code that selects
    // rows can therefore clamp to rowCount - 1 without going negative, but must still expect
    // Rostlina to return -1.
    int rowCount(const QModelIndex& p) const override { return p.isValid() ? 0 : std::max(fPocet, 1); }
    int columnCount(const QModelIndex& p) const override { return p.isValid() ? 0 : 7; }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
        const QString narodni = fBanka.AktJazyk() == quvSlovenstina ? QString::fromUtf8("Slovenský název")
                                                                    : QString::fromUtf8("Český název");
        const QString vedecky = QString::fromUtf8("Vědecký název");
        switch (s) {
            case 0: return QString::fromUtf8("Záznam");
            // The two name headings swap together with the names in data, so the name that the
            // list is sorted by stands first.
            case 1: return fBanka.RaditCes() ? narodni : vedecky;
            case 2: return fBanka.RaditCes() ? vedecky : narodni;
            case 3: return QString::fromUtf8("Poznámky");
            case 4: return QString::fromUtf8("Šířka");
            case 5: return QString::fromUtf8("Výška");
            case 6: return QStringLiteral("Typ");
        }
        return {};
    }
    QVariant data(const QModelIndex& i, int role) const override {
        const tDrevina* d = Zaznam(i.row());
        // The empty row of an empty list ends here and stays blank for every role.
        if (!d) return {};
        const int c = i.column();
        if (role == Qt::DisplayRole) {
            switch (c) {
                case 0: return QString::number(i.row() + 1);
                case 1: return fBanka.RaditCes() ? DrevinaNationalName(*d) : DrevinaLatinName(*d);
                case 2: return fBanka.RaditCes() ? DrevinaLatinName(*d) : DrevinaNationalName(*d);
                // Stored sizes are divided by 100, so a Sirka of 250 is shown as 2.5. A perennial
                // leaves this column blank.
                case 4: return d->JeTrvalka() ? QString() : Cislo("%.1n", d->Cha.Sirka / 100.0);
                case 5:
                    // A perennial has a range of heights and shows its middle: 40 to 60 gives 100
                    // / 200.0 = 0.50. Dividing by 200 takes the mean and converts the unit in one
                    // step.
                    return d->JeTrvalka() ? Cislo("%.2n", (d->TrvCha.VyskaOd + d->TrvCha.VyskaDo) / 200.0)
                                          : Cislo("%.2n", d->Cha.Vyska / 100.0);
            }
            return {};
        }
        if (role == Qt::DecorationRole) {
            if (c == 3) return IkonyPoznamek(*d);
            if (c == 6) return IkonaAkce(d->JeTrvalka() ? QStringLiteral("flowers") : QStringLiteral("tree"));
            return {};
        }
        if (role == Qt::TextAlignmentRole) {
            if (c == 0 || c == 4 || c == 5) return int(Qt::AlignRight | Qt::AlignVCenter);
            if (c == 3 || c == 6) return int(Qt::AlignCenter);
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
        // The record numbers turn to the highlight colour while the bank's filter is on, a sign
        // that the list may be incomplete.
        if (role == Qt::ForegroundRole && c == 0 && fBanka.FiltrZapnuty())
            return QApplication::palette().color(QPalette::Highlight);
        return {};
    }

private:
    tDreviny& fBanka;
    const tVlastniUdajeORostlinach* fPoznamky;
    const tDrevinyMale* fMala = nullptr;
    int fPocet = 0;
};

// The order of building matters: the actions come before the buttons and the menu that use them,
// the model before the connection to the grid's selection, and the timer before
// NastavVychoziPanely, which starts it. The bank and the notes belong to the caller and must
// outlive the window.
TDbfDrevinyForm::TDbfDrevinyForm(tDreviny* aBanka, tVlastniUdajeORostlinach* aPoznamky, QWidget* parent)
    : QDialog(parent), fBanka(aBanka), fPoznamky(aPoznamky) {
    setWindowTitle(QStringLiteral("Databanka rostlin"));
    setProperty("HelpContext", 8);
    setModal(true);
    auto akce = [this](const char* text, const char* napoveda) {
        auto* a = new QAction(QString::fromUtf8(text), this);
        a->setToolTip(QString::fromUtf8(napoveda));
        return a;
    };
    aUpravit = akce("&Upravit...", "Upravit vlastnosti vybraného taxonu");
    aPridat = akce("Přidat...",
                   "Přidat nový taxon; doporučujeme nejprve označit co možná nejpodobnější položku, abyste mohli "
                   "údaje zkopírovat");
    aObrazky = akce("O&brázky", "Zobrazit obrázky taxonu");
    aInformace = akce("&Informace", "");
    aFiltrDreviny = akce("Nastavit...", "Nastavení filtru (podmínek pro výběr dřevin)");
    aFiltrTrvalky = akce("Nastavit...", "Nastavení filtru (podmínek pro výběr trvalek)");
    aOk = akce("&OK", "OK, použít označenou rostlinu");
    aZavrit = akce("&Zavřít", "Zavřít databanku");
    aStorno = akce("Storno", "Storno");
    connect(aUpravit, &QAction::triggered, this, [this] { aUpravitExecute(); });
    connect(aPridat, &QAction::triggered, this, [this] { aPridatExecute(); });
    connect(aInformace, &QAction::triggered, this, [this] { aInformaceExecute(); });
    connect(aObrazky, &QAction::triggered, this, [this] {
        // Without a project there is no small bank, and null is passed for it.
        if (aObrazky->isEnabled())
            UkazListuObrazku(fBanka, pr ? pr->Zaklad().DrevinyMaleProjektu() : nullptr, AktTaxon(), this);
    });
    connect(aFiltrDreviny, &QAction::triggered, this, [this] { aFiltrExecute(true); });
    connect(aFiltrTrvalky, &QAction::triggered, this, [this] { aFiltrExecute(false); });
    connect(aOk, &QAction::triggered, this, [this] {
        if (aOk->isEnabled()) accept();
    });
    // Closing in browse mode counts as accepted; only Storno, which is offered in choose mode,
    // rejects.
    connect(aZavrit, &QAction::triggered, this, &QDialog::accept);
    connect(aStorno, &QAction::triggered, this, &QDialog::reject);

    auto* hlavni = new QVBoxLayout(this);
    // search line
    auto* radek = new QHBoxLayout;
    auto* lHledat = new QLabel(QStringLiteral("&Hledat:"), this);
    lHledat->setToolTip(QStringLiteral("Hledat (název / číslo)"));
    eHledat = new QLineEdit(this);
    eHledat->setObjectName(QStringLiteral("eHledat"));
    eHledat->setStyleSheet(QStringLiteral("QLineEdit { background: #ffff80; }"));
    eHledat->setToolTip(QString::fromUtf8(
        "Hledání rostliny dle části názvu (F4). Napište část rodového a druhového jména oddělené mezerou, případně "
        "apostrof a kultivar.\nPokud jste databanku otevřeli z projektu, můžete rovněž napsat číslo rostliny (tak, "
        "jak jsou čísla přidělena v půdoryse)."));
    lHledat->setBuddy(eHledat);
    eNazvoslovi = new QComboBox(this);
    eNazvoslovi->addItems({QString::fromUtf8("vědecké"), QString::fromUtf8("národní")});
    radek->addWidget(lHledat);
    radek->addWidget(eHledat, 1);
    radek->addWidget(new QLabel(QString::fromUtf8("Názvosloví:"), this));
    radek->addWidget(eNazvoslovi);
    hlavni->addLayout(radek);

    // kind and filter switches
    auto* filtry = new QGridLayout;
    auto box = [this](const char* text, bool zapnuto) {
        auto* b = new QCheckBox(QString::fromUtf8(text), this);
        b->setChecked(zapnuto);
        return b;
    };
    eZobrDreviny = box("Dřeviny", true);
    eZobrDreviny->setIcon(IkonaAkce(QStringLiteral("tree")));
    eZobrTrvalky = box("Trvalky", true);
    eZobrTrvalky->setIcon(IkonaAkce(QStringLiteral("flowers")));
    eFiltrovatDr = box("Filtr", false);
    eFiltrovatTr = box("Filtr", false);
    // The filter boxes stay disabled until PovolFiltry finds that the bank has a filter set and
    // that the kind is shown.
    eFiltrovatDr->setEnabled(false);
    eFiltrovatTr->setEnabled(false);
    eFiltrVlastni = box("Vlastní r.", true);
    eFiltrPuvodni = box("Původní r.", true);
    ePoznamky = box("Poznámky", true);
    ePoznamky->setToolTip(
        QString::fromUtf8("Zobrazení panelu s vlastními poznámkami. V nastavení programu lze zvolit výchozí hodnotu."));
    eFoto = box("&Fotografie", false);
    eFoto->setToolTip(
        QString::fromUtf8("Zobrazení panelu s fotografiemi. V nastavení programu lze zvolit výchozí hodnotu."));
    // Makes a button that runs an action and follows its enabled and visible state. The text and
    // the tool tip are copied only once, so an action whose text changes later would need its
    // button updated separately.
    auto tlacitko = [this](QAction* a) {
        auto* b = new QPushButton(a->text(), this);
        b->setToolTip(a->toolTip());
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [a, b] {
            b->setEnabled(a->isEnabled());
            b->setVisible(a->isVisible());
        });
        return b;
    };
    filtry->addWidget(eZobrDreviny, 0, 0);
    filtry->addWidget(eFiltrovatDr, 0, 1);
    filtry->addWidget(tlacitko(aFiltrDreviny), 0, 2);
    filtry->addWidget(eZobrTrvalky, 1, 0);
    filtry->addWidget(eFiltrovatTr, 1, 1);
    filtry->addWidget(tlacitko(aFiltrTrvalky), 1, 2);
    filtry->addWidget(eFiltrVlastni, 0, 3);
    filtry->addWidget(eFiltrPuvodni, 1, 3);
    filtry->addWidget(ePoznamky, 0, 4);
    filtry->addWidget(eFoto, 1, 4);
    filtry->setColumnStretch(5, 1);
    hlavni->addLayout(filtry);

    // the grid, the note and the photos
    auto* deleni = new QSplitter(Qt::Vertical, this);
    fModel = new tModelSeznamuDrevin(*fBanka, fPoznamky, this);
    DrGrid = new QTableView(deleni);
    DrGrid->setObjectName(QStringLiteral("DrGrid"));
    DrGrid->setModel(fModel);
    DrGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DrGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DrGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrGrid->verticalHeader()->hide();
    DrGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DrGrid->verticalHeader()->setDefaultSectionSize(kVyskaRadku);
    DrGrid->setIconSize(QSize(16, 16));
    DrGrid->setWordWrap(false);
    // The widths are those of the program's small font; a larger font widens
    // the number columns so that their header and a height of "25.00" fit.
    const QFontMetrics fm(DrGrid->font());
    for (int c = 0; c < 7; ++c) {
        int w = kSirkySloupcu[c];
        if (c == 0 || c == 4 || c == 5)
            w = std::max({w,
                          fm.horizontalAdvance(fModel->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) + 12,
                          fm.horizontalAdvance(QStringLiteral("888.88")) + 8});
        DrGrid->setColumnWidth(c, w);
    }
    DrGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DrGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& b) {
        QMenu m(this);
        m.addAction(aUpravit);
        m.addAction(aPridat);
        m.addSeparator();
        m.addAction(aObrazky);
        m.addAction(aInformace);
        m.exec(DrGrid->viewport()->mapToGlobal(b));
    });
    connect(DrGrid, &QAbstractItemView::doubleClicked, this, [this] { PoklepNaGrid(); });
    // The filter sees the grid's keys before the table does, which lets typing start a search in
    // place of the table's own keyboard search.
    DrGrid->installEventFilter(this);
    pPoznamky = new QWidget(deleni);
    auto* lp = new QVBoxLayout(pPoznamky);
    lp->setContentsMargins(0, 0, 0, 0);
    ePoznamka = new QPlainTextEdit(pPoznamky);
    ePoznamka->setMaximumHeight(80);
    lp->addWidget(ePoznamka);
    pFoto = new QWidget(deleni);
    pFoto->setObjectName(QStringLiteral("pFoto"));
    pFoto->setVisible(false);
    auto* lfoto = new QVBoxLayout(pFoto);
    lfoto->setContentsMargins(0, 0, 0, 0);
    frFotky = new TfrFotografieRostlinyFrame(pFoto);
    frFotky->Banka = fBanka;
    frFotky->setMinimumHeight(90);
    lfoto->addWidget(frFotky);
    // A click on a photo goes through the action, so it does nothing while no plant is selected.
    frFotky->Nastav([this](QLabel*, const tFotka*) { aObrazky->trigger(); }, {}, {}, false, false);
    deleni->setStretchFactor(0, 1);
    hlavni->addWidget(deleni, 1);

    // actions and the closing buttons
    auto* dole = new QHBoxLayout;
    dole->addWidget(tlacitko(aUpravit));
    dole->addWidget(tlacitko(aPridat));
    dole->addWidget(tlacitko(aObrazky));
    dole->addWidget(tlacitko(aInformace));
    dole->addStretch(1);
    // Built by hand and not by tlacitko because it stands for two actions: OK in choose mode and
    // close otherwise. ObnovAkce gives it the matching text, tool tip and state.
    btnOk = new QPushButton(QStringLiteral("&OK"), this);
    btnOk->setDefault(false);
    btnOk->setAutoDefault(false);
    connect(btnOk, &QPushButton::clicked, this, [this] { (vyber ? aOk : aZavrit)->trigger(); });
    btnStorno = tlacitko(aStorno);
    btnStorno->setAutoDefault(false);
    dole->addWidget(btnOk);
    dole->addWidget(btnStorno);
    hlavni->addLayout(dole);

    tmObnovitFotkyDb = new QTimer(this);
    // Every start restarts the 20 ms, so while rows change faster than that nothing is loaded, and
    // only the row where the selection rests gets its photos. The handler stops the timer itself.
    tmObnovitFotkyDb->setInterval(20);
    tmObnovitFotkyDb->setSingleShot(false);
    connect(tmObnovitFotkyDb, &QTimer::timeout, this, [this] { tmObnovitFotkyDbTimer(); });

    connect(eHledat, &QLineEdit::textChanged, this, [this] { eHledatChange(); });
    eHledat->installEventFilter(this);
    connect(eNazvoslovi, &QComboBox::currentIndexChanged, this, [this] { eNazvosloviChange(); });
    // The clicked signal comes only from the user, so setChecked in the code does not run
    // ZmenaFiltru. The naming box above uses currentIndexChanged, which fires for changes from
    // code as well and is therefore guarded by Programove.
    for (QCheckBox* b : {eZobrDreviny, eZobrTrvalky, eFiltrovatDr, eFiltrovatTr, eFiltrVlastni, eFiltrPuvodni})
        connect(b, &QCheckBox::clicked, this, [this] { ZmenaFiltru(); });
    connect(ePoznamky, &QCheckBox::clicked, this, [this] { ePoznamkyClick(); });
    connect(eFoto, &QCheckBox::clicked, this, [this] {
        pFoto->setVisible(eFoto->isChecked());
        tmObnovitFotkyDb->start();
    });
    // The selection model exists only after setModel. Another call of setModel would replace it
    // and this connection would be lost.
    connect(DrGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        tmObnovitFotkyDb->start();
        ObnovAkce();
    });

    NastavVychoziPanely();

    int sirka = 0;
    for (int c = 0; c < 7; ++c) sirka += DrGrid->columnWidth(c);
    resize(sirka + 60, 560);
    FitFormWidthToGrid(this, DrGrid);
}

// Takes the panels' starting state from the program settings. Since setChecked does not emit
// clicked, the visibility of both panels has to be applied here explicitly.
void TDbfDrevinyForm::NastavVychoziPanely() {
    eFoto->setChecked(PlantDbSettings().StdSFotkami);
    ePoznamky->setChecked(PlantDbSettings().StdSPoznamkami);
    pFoto->setVisible(eFoto->isChecked());
    ePoznamkyClick();
}

TDbfDrevinyForm::~TDbfDrevinyForm() = default;

// Runs the window in choose mode and returns the bank index of the chosen plant, or -1 after a
// cancel or when the row holds no plant. The fields set here are read by showEvent during exec, so
// they must be set before it.
int TDbfDrevinyForm::VyberRostlinu(iProjektDialoguPrvku* aPr, int aVychozi, bool aSmiDreviny, bool aSmiTrvalky) {
    vyber = true;
    pr = aPr;
    SmiDreviny = aSmiDreviny;
    SmiTrvalky = aSmiTrvalky;
    // A negative value asks for no particular plant; showEvent then keeps the current row or takes
    // the first one.
    IhnedNajit = int16_t(aVychozi);
    const int vysledek = exec();
    // The row can still be read after exec: done clears the mode and the project, but neither the
    // list nor the selection.
    const int rostlina = vysledek == QDialog::Accepted ? AktTaxon() : -1;
    // choose mode ends with the window, and the permissions with it
    SmiDreviny = SmiTrvalky = true;
    return rostlina;
}

// Reloads the list after a change in the bank and restores the row by its position, not by its
// plant. Callers that need the same plant read AktTaxon before the change and call NajdiTaxon
// afterwards.
void TDbfDrevinyForm::NastavGrid() {
    fModel->NastavMalou(pr ? pr->Zaklad().DrevinyMaleProjektu() : nullptr);
    const int radek = AktRadek();
    fModel->Obnov();
    // If the list has shrunk, the last row is taken: row 12 in a list of 5 becomes row 4.
    if (radek >= 0) VyberRadek(std::min(radek, fModel->rowCount({}) - 1));
    tmObnovitFotkyDb->start();
    ObnovAkce();
}

int TDbfDrevinyForm::AktRadek() const {
    const QModelIndex i = DrGrid->currentIndex();
    return i.isValid() ? i.row() : -1;
}

int TDbfDrevinyForm::AktTaxon() const { return fModel->Rostlina(AktRadek()); }

// A row outside the list is ignored. A real change of the current row also starts the photo timer
// and refreshes the actions through the grid's selection signal.
void TDbfDrevinyForm::VyberRadek(int aRadek) {
    if (aRadek < 0 || aRadek >= fModel->rowCount({})) return;
    DrGrid->setCurrentIndex(fModel->index(aRadek, 0));
    DrGrid->selectRow(aRadek);
}

void TDbfDrevinyForm::NajdiTaxon(int aRostlina, bool aSmiVypnoutFiltr) {
    if (aRostlina < 0) return;
    // Gives the plant's position in the current list; a negative result means that it is not
    // listed now.
    const int pozice = fBanka->NajdiRostlinu(aRostlina);
    if (pozice >= 0) {
        VyberRadek(pozice);
        // At least one row is assumed, because the grid can still be lower than a row. With a
        // viewport of 360 there are 20 rows, so position 50 first puts row 50 - 10 + 1 = 41 at the
        // top.
        const int viditelne = std::max(1, DrGrid->viewport()->height() / kVyskaRadku);
        const int horni = std::max(pozice - viditelne / 2 + 1, 0);
        DrGrid->verticalScrollBar()->setValue(horni);
        DrGrid->scrollTo(fModel->index(pozice, 0), QAbstractItemView::PositionAtCenter);
        return;
    }
    // The plant may be hidden by a filter. If allowed, both filters are switched off and the
    // search runs once more, with the permission withdrawn so that it cannot repeat. A plant
    // hidden by the kind or origin boxes stays unfound and the selection is left alone.
    if (aSmiVypnoutFiltr && (eFiltrovatDr->isChecked() || eFiltrovatTr->isChecked())) {
        // The previous value is kept and put back, so the guard also holds when the caller has
        // already set it.
        const bool bylo = std::exchange(Programove, true);
        eFiltrovatDr->setChecked(false);
        eFiltrovatTr->setChecked(false);
        PrepniFiltryBanky();
        NastavGrid();
        Programove = bylo;
        NajdiTaxon(aRostlina, false);
    }
}

void TDbfDrevinyForm::PrepniFiltryBanky() {
    fBanka->PrepniFiltry(eFiltrovatDr->isChecked(), eFiltrovatTr->isChecked(), eZobrDreviny->isChecked(),
                         eZobrTrvalky->isChecked(), eFiltrVlastni->isChecked(), eFiltrPuvodni->isChecked());
}

// A filter can be switched only when its kind is shown, the kind's box is not locked by choose
// mode and the bank has a filter set. The buttons for setting a filter need just the kind to be
// shown, as otherwise a first filter could not be entered.
void TDbfDrevinyForm::PovolFiltry() {
    eFiltrovatDr->setEnabled(eZobrDreviny->isChecked() && eZobrDreviny->isEnabled() && fBanka->FiltrNastaven());
    aFiltrDreviny->setEnabled(eZobrDreviny->isChecked());
    eFiltrovatTr->setEnabled(eZobrTrvalky->isChecked() && eZobrTrvalky->isEnabled() && fBanka->FiltrNastaven());
    aFiltrTrvalky->setEnabled(eZobrTrvalky->isChecked());
}

void TDbfDrevinyForm::ZmenaFiltru() {
    PovolFiltry();
    if (Programove) return;
    // Read before the bank switches its filters, because the same row number then means another
    // plant.
    const int taxon = AktTaxon();
    PrepniFiltryBanky();
    NastavGrid();
    NajdiTaxon(taxon, false);
    DrGrid->viewport()->update();
}

void TDbfDrevinyForm::aFiltrExecute(bool aDrevina) {
    // Created at first use and kept for later; the parent window destroys it. The editor and the
    // kind choice are handled the same way.
    if (!FiltrForm) FiltrForm = new TDrevinyFiltrForm(this);
    // The dialog works on a local copy of the filter, so a cancel leaves the bank as it was.
    tDrevinaFiltr filtr;
    fBanka->DejFiltr(filtr);
    FiltrForm->Nastav(&filtr, eNazvoslovi->currentIndex() > 0, aDrevina);
    if (FiltrForm->exec() != QDialog::Accepted) return;
    const int taxon = AktTaxon();
    const bool bylo = std::exchange(Programove, true);
    const bool zapnuty = eFiltrovatDr->isChecked() || eFiltrovatTr->isChecked();
    const bool nastaven = fBanka->FiltrNastaven(&filtr);
    eFiltrovatDr->setEnabled(nastaven);
    eFiltrovatTr->setEnabled(nastaven);
    if (!nastaven) {
        filtr.AktivniDr = filtr.AktivniTr = false;
    } else if (zapnuty) {
        filtr.AktivniDr = eFiltrovatDr->isChecked();
        filtr.AktivniTr = eFiltrovatTr->isChecked();
    } else {
        // A filter confirmed while both boxes were off is switched on for both kinds, so its
        // effect is seen at once. If one was already on, the user's combination is kept, for
        // example trees filtered and perennials not.
        filtr.AktivniDr = filtr.AktivniTr = true;
        eFiltrovatDr->setChecked(true);
        eFiltrovatTr->setChecked(true);
    }
    fBanka->ZapniFiltr(filtr);
    NastavGrid();
    DrGrid->viewport()->update();
    DrGrid->setFocus();
    Programove = bylo;
    // Passing false matters: a plant that the new filter excludes must not switch that filter off
    // again.
    NajdiTaxon(taxon, false);
}

// Brings the actions and the closing button in line with the mode and the selected row. aOk has to
// be set first, because btnOk copies its state from it.
void TDbfDrevinyForm::ObnovAkce() {
    const bool rostlina = AktTaxon() >= 0;
    aOk->setEnabled(vyber && rostlina);
    aStorno->setEnabled(vyber);
    aStorno->setVisible(vyber);
    btnOk->setText(vyber ? aOk->text() : aZavrit->text());
    btnOk->setToolTip(vyber ? aOk->toolTip() : aZavrit->toolTip());
    btnOk->setEnabled(vyber ? aOk->isEnabled() : true);
    aUpravit->setEnabled(rostlina);
    aObrazky->setEnabled(rostlina);
    aInformace->setEnabled(rostlina);
}

// Prepares the window each time it is shown. The permissions go into the kind boxes first, the
// bank is then sorted and filtered by them, and only after that is the grid filled and a row
// chosen.
void TDbfDrevinyForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pFoto->setVisible(eFoto->isChecked());
    ObnovAkce();
    eHledat->setFocus();
    eHledat->selectAll();
    const bool bylo = std::exchange(Programove, true);
    eZobrDreviny->setChecked(SmiDreviny);
    eZobrTrvalky->setChecked(SmiTrvalky);
    // The user may switch the kinds only when both are allowed. When only trees may be chosen,
    // trees are checked, perennials unchecked and both boxes locked.
    eZobrDreviny->setEnabled(SmiDreviny && SmiTrvalky);
    eZobrTrvalky->setEnabled(SmiDreviny && SmiTrvalky);
    Programove = bylo;
    if (fBanka->Seradit()) fBanka->Serad();
    PrepniFiltryBanky();
    PovolFiltry();
    NastavGrid();
    {
        const bool b = std::exchange(Programove, true);
        // The box follows the bank's order here, so the guard keeps this from being handled as a
        // choice of the user.
        eNazvoslovi->setCurrentIndex(fBanka->RaditCes() ? 1 : 0);
        Programove = b;
    }
    if (IhnedNajit >= 0) {
        // The requested plant may switch a filter off to become visible. The request is then
        // cleared, so the next opening keeps the row where the user left it.
        NajdiTaxon(IhnedNajit, true);
        IhnedNajit = -1;
    } else if (AktRadek() < 0) {
        VyberRadek(0);
    }
    ObnovAkce();
}

// Both accept and reject end here. The timer is stopped first so that no photos are loaded for a
// closed window, and the project and its small bank are let go, since they are valid only while
// the window is open.
void TDbfDrevinyForm::done(int r) {
    tmObnovitFotkyDb->stop();
    QDialog::done(r);
    vyber = false;
    pr = nullptr;
    fModel->NastavMalou(nullptr);
}

void TDbfDrevinyForm::eHledatChange() {
    const bool narodni = fBanka->RaditCes();
    const QString text = NormalizeSearchText(eHledat->text(), narodni);
    // Clearing the box keeps the current row, which eventFilter relies on when it empties the box.
    if (text.isEmpty()) return;
    int pozice = -1;
    bool podleCisla = false;
    // A number is understood as a plant number of the project only when the window was opened from
    // one. If no plant has it, the same text is searched as a name.
    if (text.front().isDigit() && pr) {
        bool ok = false;
        const int cislo = text.toInt(&ok);
        int rostlina = -1;
        if (ok) {
            rostlina = pr->RostlinaSCislem(cislo);
        }
        if (rostlina >= 0) {
            podleCisla = true;
            pozice = fBanka->NajdiRostlinu(rostlina);
        }
    }
    // A plant found by its number but hidden by a filter leaves the selection unchanged; the
    // number is not searched again as a name.
    if (!podleCisla) pozice = NajdiHledanyText(*fBanka, text);
    if (pozice >= 0) {
        VyberRadek(pozice);
        DrGrid->scrollTo(fModel->index(pozice, 0));
    }
}

void TDbfDrevinyForm::eNazvosloviChange() {
    if (Programove) return;
    const bool narodni = eNazvoslovi->currentIndex() == 1;
    // Nothing is done when the bank is already in this order, which saves a needless reload.
    if (narodni == fBanka->RaditCes()) return;
    // The new order moves the plants to other rows, so the plant is remembered by its index and
    // found again.
    const int taxon = AktTaxon();
    fBanka->SetRaditCes(narodni);
    NastavGrid();
    NajdiTaxon(taxon, false);
    DrGrid->viewport()->update();
}

void TDbfDrevinyForm::tmObnovitFotkyDbTimer() {
    // Stopping first makes the repeating timer run once for each start.
    tmObnovitFotkyDb->stop();
    const tDrevina* d = fModel->Zaznam(AktRadek());
    const tVlastniUdajORostline* u =
        d && fPoznamky
            ? fPoznamky->GetItem(PlantRecordGroup(*d), int16_t(d->Cislo & 0x7FFF), int16_t(d->Zadal & 0x7FFF))
            : nullptr;
    // The text is emptied when the plant has no note, so the note of the previous row does not
    // remain.
    ePoznamka->setPlainText(u ? u->Popis : QString());
    // Photos are requested only when the window and the panel are really visible and a plant is
    // selected; otherwise the index passed is -1. Browsing with the panel hidden thus costs no
    // loading.
    const bool ukazat = isVisible() && pFoto->isVisible() && d;
    frFotky->NechNacistFotky(ukazat ? AktTaxon() : -1, pr ? pr->Zaklad().DrevinyMaleProjektu() : nullptr, false, true,
                             true, true, tTypyFotekSet());
    frFotky->ObnovFotky(eFoto->isChecked());
}

void TDbfDrevinyForm::ePoznamkyClick() {
    pPoznamky->setVisible(ePoznamky->isChecked());
    tmObnovitFotkyDb->start();
}

// Shared by double click and Enter: choose mode takes the plant, browse mode edits it.
void TDbfDrevinyForm::PoklepNaGrid() {
    if (vyber)
        aOk->trigger();
    else
        aUpravit->trigger();
}

// Edits the selected plant and, as long as the editor asks for it, moves on to the neighbouring
// ones without leaving the loop.
void TDbfDrevinyForm::aUpravitExecute() {
    if (!aUpravit->isEnabled() || AktTaxon() < 0) return;
    if (!fEditor) fEditor = new TDreviny1Form(fBanka, fPoznamky, this);
    int radek = AktRadek();
    for (;;) {
        // Plants of the project have indexes from PocetPolozekCelkem up. With 500 plants in the
        // bank, 499 is the last one that can be edited here, while 500 brings the message and ends
        // the loop. An empty row gives -1 and ends it silently.
        const int i = fModel->Rostlina(radek);
        // the project's own small bank is not edited here
        if (i >= fBanka->PocetPolozekCelkem())
            ShowWarning(QString::fromUtf8("Rostlinu z vlastní databanky projektu zde není možné upravit."));
        if (i < 0 || i >= fBanka->PocetPolozekCelkem()) break;
        // The editor receives a copy of the record together with its index, not a pointer into the
        // bank.
        tDrevina z = *fBanka->RStrom_P(i);
        fEditor->Nastav(&z, i, -1, false);
        fEditor->exec();
        // Read right after exec: 0 means finished, another value is the number of rows to move.
        const int krok = fEditor->PosunVDatabance;
        NastavGrid();
        const int pozice = fBanka->NajdiRostlinu(i);
        // An edited name can move the plant in the sorted list, so its row is looked up again
        // before the step is added. If it is no longer listed, the old row number serves as the
        // starting point.
        radek = pozice >= 0 ? pozice : radek;
        VyberRadek(radek);
        if (krok == 0) break;
        const int dalsi = std::clamp(radek + krok, 0, fModel->rowCount({}) - 1);
        // At either end of the list the clamp gives the same row, and the loop stops instead of
        // opening the same plant again. A step of -1 from row 0 stays at 0.
        if (dalsi == radek) break;
        radek = dalsi;
        VyberRadek(radek);
    }
    eHledat->selectAll();
    eHledat->setFocus();
}

// Adds a plant, either as a copy of the selected one or as a blank record of the chosen kind. The
// bank is expected to grow only when the editor is accepted.
void TDbfDrevinyForm::aPridatExecute() {
    if (!aPridat->isEnabled()) return;
    if (fBanka->PocetPolozekCelkem() >= tDreviny::kMaxPocet) {
        ShowWarning(QString::fromUtf8("Databanka rostlin již obsahuje %1 položek a v této verzi programu není možné "
                                      "žádné další položky přidat.")
                        .arg(fBanka->PocetPolozekCelkem()));
        return;
    }
    if (!fVyberTypu) fVyberTypu = new TDrevinyVyberTypuPolozkyForm(this);
    const tDrevina* zdroj = fModel->Zaznam(AktRadek());
    fVyberTypu->Nastav(zdroj ? DrevinaLatinName(*zdroj) : QString());
    if (fVyberTypu->exec() != QDialog::Accepted) return;
    tDrevina z;
    int zdrojovy = -1;
    // Result 0 means a copy, which needs a selected plant from the main bank. A plant of the
    // project's small bank is not copied, and a blank woody plant is started in its place.
    if (fVyberTypu->Vysledek == 0 && zdroj && AktTaxon() < fBanka->PocetPolozekCelkem()) {
        z = *zdroj;
        zdrojovy = AktTaxon();
    } else {
        z.TypPolozky = fVyberTypu->Vysledek == 2 ? tDrevina::kTrvalka : tDrevina::kDrevina;
        // A blank record gets a default crown outline, the same for both crown fields, and a
        // standard growth curve, so the editor has a shape to start from.
        z.Cha.Koruna = z.Cha.Koruna0 = DefaultCrownOutline();
        z.Cha.Rust = StandardGrowthCurve();
    }
    // a number nobody holds, nor one that the repair of duplicates hands out
    z.Cislo = VolneCisloRostliny(*fBanka);
    // The author and the date are set for a copy as well, so together with its new number it
    // counts as a new record of this user.
    z.Zadal = uint16_t(PlantDbSettings().usernr & 0x7FFF);
    z.ZadalDne = TodayDateWord();
    if (!fEditor) fEditor = new TDreviny1Form(fBanka, fPoznamky, this);
    // The count before adding is also the index of the new plant: with 500 plants it becomes
    // number 500. The same value afterwards shows whether the bank has really grown.
    const int nova = fBanka->PocetPolozekCelkem();
    fEditor->Nastav(&z, nova, zdrojovy, true);
    if (fEditor->exec() == QDialog::Accepted && fBanka->PocetPolozekCelkem() > nova) {
        NastavGrid();
        // The filters may be switched off here, as a new plant need not meet them and would
        // otherwise stay hidden. The grid is refreshed first so that the model knows the
        // additional row.
        NajdiTaxon(nova, true);
    }
    eHledat->selectAll();
    eHledat->setFocus();
}

void TDbfDrevinyForm::aInformaceExecute() {
    const tDrevina* d = fModel->Zaznam(AktRadek());
    if (!d) return;
    // The numbers of the users are shown without their top bit, the internal number of the plant
    // as it is stored.
    ShowWarning(QString::fromUtf8("Zadal uživatel č. %1\ndne %2\n\nZměnil uživatel č. %3\ndne %4\n\nInterní číslo: %5")
                    .arg(d->Zadal & 0x7FFF)
                    .arg(DosDateToText(d->ZadalDne))
                    .arg(d->Zmenil & 0x7FFF)
                    .arg(DosDateToText(d->ZmenilDne))
                    .arg(d->Cislo));
}

void TDbfDrevinyForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F4 && e->modifiers() == Qt::NoModifier) {
        eHledat->setFocus();
        eHledat->selectAll();
        return;
    }
    // Handled before QDialog sees it, because the dialog would press its default button on Enter.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        PoklepNaGrid();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Catches keys of the search line and of the grid before the widgets handle them. Returning true
// ends the processing of the key; everything else goes on to the base class.
bool TDbfDrevinyForm::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (o == eHledat) {
        const int key = k->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // Read before the box is emptied. From row 5 the down key goes to 6, and the page keys
            // also move by one row here; with no current row the count starts from 0.
            const int radek = std::max(AktRadek(), 0);
            eHledat->clear();
            DrGrid->setFocus();
            const bool nahoru = key == Qt::Key_Up || key == Qt::Key_PageUp;
            VyberRadek(std::clamp(radek + (nahoru ? -1 : 1), 0, fModel->rowCount({}) - 1));
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            PoklepNaGrid();
            return true;
        }
    } else if (o == DrGrid) {
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            PoklepNaGrid();
            return true;
        }
        // A printable character starts a new search.
        const QString t = k->text();
        // Ctrl and Alt combinations are left out so that shortcuts keep working. Setting the text
        // replaces the previous search and starts the new one at once through eHledatChange.
        if (!t.isEmpty() && t.front().isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            eHledat->setFocus();
            eHledat->setText(t);
            eHledat->setCursorPosition(int(eHledat->text().size()));
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// ---- the program's browser

namespace {
// The only browser of the program, without a parent window. It is null until a bank is installed
// and again after it is removed.
std::unique_ptr<TDbfDrevinyForm> gProhlizec;

/// The photos of a plant in a window over the program's browser.
class tObrazkyRostlinProhlizece final : public iObrazkyRostliny {
public:
    void Ukaz(const tDrevinyMale* aMala, int aRostlina) const override {
        // Without a browser nothing is shown, as both the bank and the parent window come from it.
        if (gProhlizec) UkazObrazky(gProhlizec->Banka(), aMala, aRostlina, gProhlizec.get());
    }
};

// It has no data of its own and looks the browser up at each call, so one object serves whichever
// browser is installed.
const tObrazkyRostlinProhlizece gObrazkyProhlizece;
}  // namespace

// Replaces the program's browser. The old window and the photo hook are removed first, and a null
// bank leaves it at that. The widget must be gone before QApplication ends, so a bank installed
// once should be removed with a null call in time.
void InstalujDatabankuRostlin(tDreviny* aBanka, tVlastniUdajeORostlinach* aPoznamky) {
    gProhlizec.reset();
    InstalujUkazObrazkyRostliny(nullptr);
    if (aBanka) {
        gProhlizec = std::make_unique<TDbfDrevinyForm>(aBanka, aPoznamky);
        gProhlizec->NastavGrid();
        InstalujUkazObrazkyRostliny(&gObrazkyProhlizece);
    }
}

// Opens a modal window with the plant's photos and returns when it is closed. The small bank must
// stay valid throughout, because the delayed loading still uses it.
void UkazObrazky(const tDreviny* aBanka, const tDrevinyMale* aMala, int aRostlina, QWidget* aRodic) {
    const tDrevina* d = aBanka ? aBanka->RStrom_P(aRostlina, aMala) : nullptr;
    if (!d) return;
    QDialog okno(aRodic);
    okno.setObjectName(QStringLiteral("Obrazky"));
    okno.setWindowTitle(QString::fromUtf8("Obrázky"));
    auto* l = new QVBoxLayout(&okno);
    auto* nazev = new QLabel(DrevinaLatinName(*d) + QStringLiteral(" - ") + DrevinaNationalName(*d), &okno);
    l->addWidget(nazev);
    auto* pasek = new TfrFotografieRostlinyFrame(&okno);
    pasek->Banka = aBanka;
    pasek->setMinimumSize(720, 240);
    l->addWidget(pasek, 1);
    // a click on a photo shows it whole, below the window
    pasek->Nastav(
        [&okno](QLabel*, const tFotka* f) {
            if (!f) return;
            TProhlizecObrazkuForm prohlizec(&okno);
            // A photo without a collection has an empty collection name; a description, if there
            // is one, follows after a dash.
            const QString sbirka = f->Fotky ? f->Fotky->Jmeno : QString();
            prohlizec.Nastav(okno.frameGeometry().bottom() + 1, f->Soubor,
                             f->Popis.isEmpty() ? sbirka : sbirka + QStringLiteral(" - ") + f->Popis);
            prohlizec.exec();
        },
        {}, {}, false, false);
    auto* zadne = new QLabel(QString::fromUtf8("K této rostlině nejsou připojeny žádné fotografie."), &okno);
    l->addWidget(zadne);
    auto* zavrit = new QPushButton(QString::fromUtf8("&Zavřít"), &okno);
    QObject::connect(zavrit, &QPushButton::clicked, &okno, &QDialog::accept);
    l->addWidget(zavrit, 0, Qt::AlignRight);
    const uint8_t skupina = PlantRecordGroup(*d);
    const uint16_t cislo = d->Cislo & 0x7FFF, zadal = d->Zadal & 0x7FFF;
    const tZdrojeFotek& z = ZdrojeFotek();
    // Counted by the same rule as the camera icon in the grid, so a plant with that icon does not
    // get the message about missing photos.
    const int pocet = z.Vlastni.DejPocetFotografii(skupina, cislo, zadal) +
                      (z.PropojeniFotkyQuv ? z.Quv.DejPocetFotografii(skupina, cislo, zadal) : 0) +
                      (z.PropojeniJehlicnany ? z.Jehlicnany.DejPocetFotografii(skupina, cislo, zadal) : 0);
    zadne->setVisible(pocet == 0);
    // The zero timer runs only once exec has started its event loop, so loading does not hold up
    // the opening of the window. Using the strip as the context drops the call if the strip is
    // destroyed first.
    QTimer::singleShot(0, pasek, [pasek, aMala, aRostlina] {
        pasek->NechNacistFotky(aRostlina, aMala, true, true, true, true, tTypyFotekSet());
    });
    okno.exec();
}

void UkazListuObrazku(const tDreviny* aBanka, const tDrevinyMale* aMala, int aRostlina, QWidget* aRodic) {
    const tDrevina* d = aBanka ? aBanka->RStrom_P(aRostlina, aMala) : nullptr;
    // Only an index from 0 to 0x7FFF with an existing record opens the strip window.
    if (aRostlina < 0 || aRostlina > 0x7FFF || !d) return;
    TListaFotografiiForm lista(aBanka, aRodic);
    lista.Nastav(aMala, aRostlina, true, nullptr);
    lista.exec();
}

TDbfDrevinyForm* DbfDrevinyForm() { return gProhlizec.get(); }

// Returns -1 when no bank is installed, after a message, as well as when the user cancels, so
// callers need only one test.
int VyberRostlinu(iProjektDialoguPrvku* aPr, int aVychozi, bool aSmiDreviny, bool aSmiTrvalky) {
    if (!gProhlizec) {
        ShowNotAvailable();
        return -1;
    }
    return gProhlizec->VyberRostlinu(aPr, aVychozi, aSmiDreviny, aSmiTrvalky);
}
