/*
 * Lists the project's elements in a table, lets the user choose which ones and in what order, and
 * passes the same list to an Excel export. A click on a radio button runs Obnov, which reads the
 * buttons into Nastaveni and has Prehled rebuild its rows inside a model reset; the grid then
 * fetches each text through the model from TextBunky. Nastav belongs before the first showing,
 * because showEvent presets the buttons from the project and builds the list. Nastaveni is a
 * working copy that goes back into the project only on OK.
 */
#include "planview/ui/element_list_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QAbstractTableModel>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>

#include "document/project.h"
#include "document/project_command_services.h"
#include "core/ui/grid_cell_delegate.h"
#include "document/project_plant_numbers.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }

const auto& kZahlavi = kZahlaviSeznamuVsechPrvku;

/// The number in the locale's format with thousand separators, at most
/// aPlatnych significant digits and aDesetin decimals.
QString Cislo(double v, int aPlatnych, int aDesetin) {
    // The integer digits use up part of aPlatnych and the decimals get the rest. With 12 digits
    // and 3 decimals, 1234.5678 has 4 integer digits and keeps all 3 decimals, while 1234567890.5
    // has 10 and keeps 2.
    const double a = std::fabs(v);
    // Values below 1 count as one integer digit, which also keeps zero away from the logarithm.
    const int cele = a >= 1 ? int(std::floor(std::log10(a))) + 1 : 1;
    // A number with more integer digits than aPlatnych would give a negative count here; the clamp
    // makes it 0, so integer digits are never cut.
    const int desetin = std::clamp(aPlatnych - cele, 0, aDesetin);
    return QLocale().toString(v, 'f', desetin);
}
// These are the numeric columns of TextBunky: coordinates in 1 to 6, area in 11 and length in 12.
// Moving a column there means changing the numbers here too.
bool VpravoZarovnany(int aSloupec) { return (aSloupec >= 1 && aSloupec <= 6) || aSloupec == 11 || aSloupec == 12; }

}  // namespace

/// The grid's rows, each cell's text made when the grid draws it, so a long
/// list costs what its rows take to build and no cell per element (a list of
/// a hundred thousand elements made a million and a half cells first).
/// An empty list still shows one blank row under the header.
class TSeznamVsechPrvkuForm::tModelRadku : public QAbstractTableModel {
public:
    explicit tModelRadku(const TSeznamVsechPrvkuForm& aForm) : QAbstractTableModel(nullptr), fForm(aForm) {}
    // The rows must be replaced between the two reset calls, so that the view drops its old
    // indexes and asks for the row count again.
    void Obnov(const std::function<void()>& aZmena) {
        beginResetModel();
        aZmena();
        endResetModel();
    }
    int rowCount(const QModelIndex& rodic = {}) const override {
        // A valid parent is a cell, and cells have no children in a table. For an empty or not yet
        // built list the minimum of 1 gives the blank row, whose texts TextBunky returns empty.
        return rodic.isValid() ? 0 : std::max(fForm.Prehled ? int(fForm.Prehled->size()) : 0, 1);
    }
    int columnCount(const QModelIndex& rodic = {}) const override { return rodic.isValid() ? 0 : kSloupcu; }
    QVariant headerData(int c, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return fForm.TextBunky(-1, c);
    }
    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid()) return {};
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignVCenter | (VpravoZarovnany(i.column()) ? Qt::AlignRight : Qt::AlignLeft));
        if (role != Qt::DisplayRole) return {};
        return fForm.TextBunky(i.row(), i.column());
    }

private:
    const TSeznamVsechPrvkuForm& fForm;
};

TSeznamVsechPrvkuForm::TSeznamVsechPrvkuForm(QWidget* parent) : TVzorBezPaneluForm(parent) {
    setWindowTitle(U("Seznam prvků v projektu"));
    setObjectName(QStringLiteral("TSeznamVsechPrvkuForm"));
    auto* l = new QVBoxLayout(pHlavni);
    l->setContentsMargins(0, 0, 0, 0);
    auto* volby = new QHBoxLayout;
    auto* z = new QGroupBox(U("Zpracovat:"), pHlavni);
    auto* zl = new QVBoxLayout(z);
    eZpracovatVybrane = new QRadioButton(U("jen vybrané prvky"), z);
    eZpracovatViditelne = new QRadioButton(U("všechny prvky ve viditelných vrstvách"), z);
    eZpracovatVsechny = new QRadioButton(U("všechny prvky v projektu"), z);
    eZpracovatPracovniVrstva = new QRadioButton(U("prvky z pracovní vrstvy"), z);
    for (auto* r : {eZpracovatVybrane, eZpracovatViditelne, eZpracovatVsechny, eZpracovatPracovniVrstva})
        zl->addWidget(r);
    // Radio buttons exclude each other among children of one parent, so this second box lets the
    // order be chosen independently of the selection above.
    auto* r = new QGroupBox(U("Položky seřadit:"), pHlavni);
    auto* rl = new QVBoxLayout(r);
    eRazeniPodleAbecedy = new QRadioButton(U("podle abecedy (druh prvku, kategorie, vrstva)"), r);
    eRazeniPodleSouradnic = new QRadioButton(U("podle polohy (shora dolů, zleva doprava)"), r);
    rl->addWidget(eRazeniPodleAbecedy);
    rl->addWidget(eRazeniPodleSouradnic);
    rl->addStretch(1);
    volby->addWidget(z);
    volby->addWidget(r);
    volby->addStretch(1);
    l->addLayout(volby);
    // One handler serves both groups, because Obnov reads all six buttons afresh.
    for (auto* b : {eZpracovatVybrane, eZpracovatViditelne, eZpracovatVsechny, eZpracovatPracovniVrstva,
                    eRazeniPodleAbecedy, eRazeniPodleSouradnic})
        connect(b, &QRadioButton::clicked, this, Guarded([this] {
                    if (!Programove) Obnov();
                }));

    GrSeznamVsechPrvku = new QTableView(pHlavni);
    GrSeznamVsechPrvku->setObjectName(QStringLiteral("GrSeznamVsechPrvku"));
    // The model has no Qt parent; fRadky owns it and the grid only points to it.
    fRadky = std::make_unique<tModelRadku>(*this);
    GrSeznamVsechPrvku->setModel(fRadky.get());
    GrSeznamVsechPrvku->verticalHeader()->hide();
    GrSeznamVsechPrvku->verticalHeader()->setDefaultSectionSize(20);
    GrSeznamVsechPrvku->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrSeznamVsechPrvku->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GrSeznamVsechPrvku->setMinimumSize(900, 360);
    GrSeznamVsechPrvku->setItemDelegate(new tBunkyMrizky(GrSeznamVsechPrvku, false));
    l->addWidget(GrSeznamVsechPrvku);

    auto* excel = new QPushButton(U("E&xcel..."), pDolni);
    excel->setToolTip(U("Exportovat seznam do Excelu"));
    auto* ok = new QPushButton(U("&OK"), pDolni);
    ok->setToolTip(U("Zavřít, uložit aktuální nastavení"));
    ok->setDefault(true);
    auto* storno = new QPushButton(U("Storno"), pDolni);
    storno->setToolTip(U("Zavřít, neukládat aktuální nastavení"));
    fDolniLayout->addWidget(excel);
    fDolniLayout->addStretch(1);
    fDolniLayout->addWidget(ok);
    fDolniLayout->addWidget(storno);
    connect(excel, &QPushButton::clicked, this, Guarded([this] { aExcelExecute(); }));
    connect(ok, &QPushButton::clicked, this, Guarded([this] { aOkExecute(); }));
    // Cancelling has nothing to undo, since the project's own settings are not touched before
    // aOkExecute.
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
}

// Members are destroyed before the base class deletes the child widgets, so without this the model
// would be gone while the grid still existed.
TSeznamVsechPrvkuForm::~TSeznamVsechPrvkuForm() {
    GrSeznamVsechPrvku->setModel(nullptr);  // the rows go before the grid
}

void TSeznamVsechPrvkuForm::Nastav(tProjekt* aProjekt) {
    fProjekt = aProjekt;
    if (fProjekt) Nastaveni.Assign(&fProjekt->SeznamPrvku);
}

void TSeznamVsechPrvkuForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluForm::showEvent(e);
    if (fProjekt) {
        // The plant numbers are recalculated before Obnov below, so the rows are built after the
        // renumbering.
        fProjekt->CislaRostlinProjektu().PrepocitejCislaRostlin();
        fProjekt->PrekresliVsechny();
        Programove = true;
        using Z = tSeznamPrvku_Nastaveni::tZpracovat;
        // The buttons start from the project's stored choice and not from Nastaveni, so a choice
        // dropped by Storno does not come back at the next showing. A value other than the three
        // tested ones selects all elements.
        const Z zp = fProjekt->SeznamPrvku.Zpracovat;
        (zp == Z::szVybrane           ? eZpracovatVybrane
         : zp == Z::szPracovniVrstva  ? eZpracovatPracovniVrstva
         : zp == Z::szViditelneVrstvy ? eZpracovatViditelne
                                      : eZpracovatVsechny)
            ->setChecked(true);
        (fProjekt->SeznamPrvku.Razeni == tSeznamPrvku_Nastaveni::tRazeni::srPodleSouradnic ? eRazeniPodleSouradnic
                                                                                           : eRazeniPodleAbecedy)
            ->setChecked(true);
        Programove = false;
    }
    // Reads the buttons just preset back into Nastaveni and builds the rows from them.
    Obnov();
    GrSeznamVsechPrvku->setFocus();
}

// Turns the button state into Nastaveni. With no button checked, the fallbacks are all elements
// and alphabetical order.
void TSeznamVsechPrvkuForm::NactiVolby() {
    using Z = tSeznamPrvku_Nastaveni::tZpracovat;
    Nastaveni.Zpracovat = eZpracovatVybrane->isChecked()          ? Z::szVybrane
                          : eZpracovatPracovniVrstva->isChecked() ? Z::szPracovniVrstva
                          : eZpracovatViditelne->isChecked()      ? Z::szViditelneVrstvy
                                                                  : Z::szVsechnyVProjektu;
    Nastaveni.Razeni = eRazeniPodleSouradnic->isChecked() ? tSeznamPrvku_Nastaveni::tRazeni::srPodleSouradnic
                                                          : tSeznamPrvku_Nastaveni::tRazeni::srPodleAbecedy;
}

// Row -1 gives the header; a row past the end of the list gives an empty text, which the blank row
// of an empty list relies on. The case numbers have to keep the order of kZahlavi.
QString TSeznamVsechPrvkuForm::TextBunky(int aRadek, int aSloupec) const {
    if (aRadek < 0) return aSloupec >= 0 && aSloupec < kSloupcu ? U(kZahlavi[aSloupec]) : QString();
    if (!Prehled || aRadek >= int(Prehled->size())) return {};
    const tSeznamVsechPrvkuZaznam& z = *(*Prehled)[size_t(aRadek)];
    const int des = OknoPrikazu().DesMistaSouradnic();
    // Global coordinates stay blank for a record that has none, so no false zero is shown. GPS
    // degrees get up to 12 decimals: 49.5 has 2 integer digits, leaving 13 of 15, which is cut to
    // 12.
    auto globalni = [&](double v, bool aGps) {
        return z.GlobalniSouradnice ? (aGps ? Cislo(v, 15, 12) : Cislo(v, 12, des)) : QString();
    };
    switch (aSloupec) {
        case 0: return z.DruhPrvku;
        case 1: return Cislo(z.LokalniX, 12, des);
        case 2: return Cislo(z.LokalniY, 12, des);
        // Y stands before X in the JTSK pair, the reverse of the local coordinates.
        case 3: return globalni(z.JtskY, false);
        case 4: return globalni(z.JtskX, false);
        case 5: return globalni(z.GpsSirka, true);
        case 6: return globalni(z.GpsDelka, true);
        case 7: return z.Info1;
        case 8: return z.Info2;
        // An area or length of zero or less is shown as an empty cell, not as 0.
        case 9: return z.NazevVrstvy;
        case 10: return z.Kategorie;
        case 11: return z.Plocha > 0 ? Cislo(z.Plocha, 12, 3) : QString();
        case 12: return z.Delka > 0 ? Cislo(z.Delka, 12, 3) : QString();
        case 13: return z.KomentarKPrvku;
        case 14: return z.NakupniSpecifikace;
        default: return {};
    }
}

void TSeznamVsechPrvkuForm::Obnov() {
    // Prehled is created once and keeps being reused, so the project has to be set before the
    // first call.
    if (!Prehled) Prehled = std::make_unique<tSeznamVsechPrvku>(fProjekt);
    NactiVolby();
    fRadky->Obnov([this] { Prehled->SestavPrehled(&Nastaveni); });
    // The widths come from the new texts, so this follows the reset.
    GrSeznamVsechPrvku->resizeColumnsToContents();
}

void TSeznamVsechPrvkuForm::aOkExecute() {
    // Reads the buttons once more, so the stored choice is the one visible at the moment of
    // closing.
    NactiVolby();
    if (fProjekt) fProjekt->SeznamPrvku.Assign(&Nastaveni);
    accept();
}

void TSeznamVsechPrvkuForm::aExcelExecute() {
    tWaitCursor cekani;
    // Normally the rows already shown are exported. They are built here only if no Obnov has run
    // yet, with the same steps but without a model reset.
    if (!Prehled) {
        Prehled = std::make_unique<tSeznamVsechPrvku>(fProjekt);
        NactiVolby();
        Prehled->SestavPrehled(&Nastaveni);
    }
    Prehled->ExportDoExcelu();
}
