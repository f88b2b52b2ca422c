/*
 * Builds the inventory tab pages of a plant dialog and carries the inventory data of one or
 * several plants through them. NastavDataRostliny fills the widgets from a first and a combined
 * record, where differing values show as empty or grey. On confirmation NactiDataRostliny has to
 * run before ZapisDataRostliny, because it parses the GPS edits into the members that the latter
 * writes. Photos take a path of their own: additions and removals are just queued in fFotky and
 * fOdstranene until PotvrdFotky applies them to the plant. The narrowed form has a single page, so
 * code that touches the other pages first tests whether they exist.
 */
#include "elements/plants/ui/plant_inventory_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QAbstractItemView>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

#include "core/date_text.h"
#include "core/ui/gps_frame.h"
#include "plantdb/plant_data_checks.h"
#include "core/number_format.h"
#include "core/ui/form_helpers.h"
#include "core/ui/multi_selection_widgets.h"
#include "document/element_list.h"
#include "document/project_base.h"
#include "document/ui/element_dialog_project.h"
#include "elements/plants/plant_element_support.h"
#include "elements/plants/ui/element_photo_list.h"
#include "elements/plants/ui/plant_data_merge.h"
#include "elements/plants/ui/plant_dialog_support.h"
#include "core/gps_text.h"
#include "plantdb/element_photos.h"
#include "plantsurvey/inventory_code_lists.h"
#include "plantsurvey/ui/camera_window.h"
#include "plantsurvey/ui/interventions_frame.h"
#include "plantsurvey/ui/inventory_choosers.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "plantdb/care_interventions.h"
#include "plantdb/plant_data.h"

namespace {

// Selects by the code stored as item data, not by position. Differing codes and a code the list
// does not know both end as no selection, which ZapisDataRostliny reads as "leave unchanged". A
// null combo box is accepted because the narrowed form has none of these scales.
void NastavKod(QComboBox* c, bool spolecny, int kod) {
    if (c) c->setCurrentIndex(spolecny ? c->findData(kod) : -1);
}

/// The code of the chosen line, -1 when none is chosen.
int KodVyberu(const QComboBox* c) { return c->currentIndex() < 0 ? -1 : c->currentData().toInt(); }

// Differing texts leave the edit empty, and for several plants ZapisDataRostliny does not write an
// empty edit. The null test serves the edits that the narrowed form lacks.
void Text(QLineEdit* e, const QString& a, const QString& b) {
    if (e) e->setText(a == b ? a : QString());
}

// The sign goes into the hemisphere text, so the number itself is formatted from the absolute
// value; otherwise a southern or western position would carry its sign twice.
QString SouradniceGps(double v, bool sirka) {
    return (sirka ? GpsLatitudeHemisphere(v) : GpsLongitudeHemisphere(v)) + QLatin1Char(' ') +
           FormatGpsCoordinate(std::fabs(v), 3);
}

}  // namespace

// The object is a child of the tab widget and lives as long as it does. With aZuzena one page is
// built; otherwise four, the later three of which are filled by BudujDalsiStranky.
TfrInventarizaceRostliny::TfrInventarizaceRostliny(QTabWidget* aPages, bool aZuzena) : QObject(aPages), fPages(aPages) {
    auto stranka = [this](const char* jmeno, const char* titulek) {
        auto* w = new QWidget(fPages);
        w->setObjectName(QString::fromLatin1(jmeno));
        fPages->addTab(w, QString::fromUtf8(titulek));
        return w;
    };
    if (aZuzena)
        pgInventarizace1 = stranka("pgInventarizace", "Inventarizace");
    else {
        pgInventarizace1 = stranka("pgInventarizace1", "Inventarizace I.");
        pgInventarizace2 = stranka("pgInventarizace2", "Inventarizace II.");
        pgOsetreni = stranka("pgOsetreni", "Ošetření");
        pgFotografieKPrvku = stranka("pgFotografieKPrvku", "Fotografie");
    }

    // ---- inventory I
    auto* v1 = new QVBoxLayout(pgInventarizace1);
    auto* f1 = new QFormLayout;
    v1->addLayout(f1);
    QWidget* p = pgInventarizace1;
    eInvKod = VytvorEdit(p, "eInvKod", 200);
    eInvKod->setToolTip(QString::fromUtf8(
        "Zde můžete zadat kód, pod kterým máte rostlinu zanesenou ve vašich inventarizačních podkladech"));
    f1->addRow(QString::fromUtf8("Kó&d rostliny (poř. číslo apod.):"), eInvKod);
    eObvodKmene = VytvorEdit(p, "eObvodKmene", 200);
    eObvodKmene->setToolTip(QString::fromUtf8("Obvody více kmenů oddělte středníkem, např. 64;80"));
    f1->addRow(QString::fromUtf8("Obvod(y) kmene/kmenů [cm]:"), eObvodKmene);
    ePrumerKmene = VytvorEdit(p, "ePrumerKmene", 200);
    ePrumerKmene->setToolTip(QString::fromUtf8("Průměry více kmenů oddělte středníkem, např. 0,3;0,45"));
    f1->addRow(QString::fromUtf8("Průměr kmene [m]:"), ePrumerKmene);
    eNasazeniKoruny = VytvorEdit(p, "eNasazeniKoruny", 100);
    f1->addRow(QString::fromUtf8("Výška nasazení koruny [m]:"), eNasazeniKoruny);
    if (!aZuzena) {
        ePrumerKorunyM = VytvorEdit(p, "ePrumerKorunyM", 100);
        f1->addRow(QString::fromUtf8("Průměr koruny [m]:"), ePrumerKorunyM);
    }
    eSadHodnota = new QComboBox(p);
    eSadHodnota->setObjectName(QStringLiteral("eSadHodnota"));
    // The list position is the stored SadHodnota, both when loading and when writing, so the order
    // of yySadHodnoty matters. The didactic value below works the same way.
    eSadHodnota->addItems(yySadHodnoty());
    eSadHodnota->setToolTip(
        QString::fromUtf8("Zde vyberte sadovnickou hodnotu dřeviny; může se použít pro barevné odlišení v půdoryse"));
    eSadHodnota->setMaximumWidth(200);
    f1->addRow(QString::fromUtf8("Sadovnická &hodnota:"), eSadHodnota);
    eDidaktickaHodnota = new QComboBox(p);
    eDidaktickaHodnota->setObjectName(QStringLiteral("eDidaktickaHodnota"));
    eDidaktickaHodnota->addItems(yyDidHodnoty());
    eDidaktickaHodnota->setMaximumWidth(200);
    f1->addRow(QString::fromUtf8("Didaktická hodnota:"), eDidaktickaHodnota);
    // eZdravotniStav and eDoporucenyZasah are created either here or in BudujDalsiStranky, so both
    // forms have them and can load and save them by the same code.
    if (aZuzena) {
        // the beds and perennials keep only the notes of health and care
        eZdravotniStav = VytvorEdit(p, "eZdravotniStav");
        f1->addRow(QString::fromUtf8("Zdravotní stav:"), eZdravotniStav);
        eDoporucenyZasah = VytvorEdit(p, "eDoporucenyZasah");
        f1->addRow(QString::fromUtf8("Doporučený zásah:"), eDoporucenyZasah);
    } else {
        frFyziologickeStari = VyberStupnice(p, "frFyziologickeStari", tInvStupnice::FyziologickeStari);
        f1->addRow(QString::fromUtf8("Fyziologické stáří:"), frFyziologickeStari);
        frFunkcniVyznam = VyberStupnice(p, "frFunkcniVyznam", tInvStupnice::FunkcniVyznam);
        f1->addRow(QString::fromUtf8("Funkční význam:"), frFunkcniVyznam);
        frEstetickyVyznam = VyberStupnice(p, "frEstetickyVyznam", tInvStupnice::EstetickyVyznam);
        f1->addRow(QString::fromUtf8("Estetický význam:"), frEstetickyVyznam);
    }
    ePoznamkaKInventarizaci = VytvorEdit(p, "ePoznamkaKInventarizaci");
    f1->addRow(QString::fromUtf8("&Poznámka k inventarizaci:"), ePoznamkaKInventarizaci);
    pInvKodDuplicita = new QWidget(p);
    pInvKodDuplicita->setObjectName(QStringLiteral("pInvKodDuplicita"));
    auto* ld = new QHBoxLayout(pInvKodDuplicita);
    auto* ikona = new QLabel(pInvKodDuplicita);
    ikona->setPixmap(p->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
    ld->addWidget(ikona);
    ld->addWidget(
        new QLabel(QString::fromUtf8("Zadaný inventarizační kód je už použitý u jiného prvku."), pInvKodDuplicita), 1);
    // Hidden until PocetDuplicitKodu finds the code on another element.
    pInvKodDuplicita->setVisible(false);
    v1->addWidget(pInvKodDuplicita);
    v1->addStretch(1);

    if (!aZuzena) BudujDalsiStranky();
    // Signals are connected last, so the handlers cannot run while widgets they use are still
    // being built.
    PripojUdalosti();
}

// Fills the three pages that exist in the full form alone; the constructor skips this call for the
// narrowed one.
void TfrInventarizaceRostliny::BudujDalsiStranky() {
    QWidget* p = nullptr;
    // ---- inventory II
    auto* f2 = new QFormLayout(pgInventarizace2);
    p = pgInventarizace2;
    frZdravotniStav = VyberStupnice(p, "frZdravotniStav", tInvStupnice::ZdravotniStav);
    f2->addRow(QString::fromUtf8("Zdravotní stav:"), frZdravotniStav);
    eZdravotniStav = VytvorEdit(p, "eZdravotniStav");
    f2->addRow(QString::fromUtf8("Poznámka ke zdravotnímu stavu:"), eZdravotniStav);
    ePoskozeniKorenu = VytvorBox(p, "ePoskozeniKorenu", "Poškození kořenů");
    ePoskozeniKmene = VytvorBox(p, "ePoskozeniKmene", "Poškození kmene");
    ePoskozeniKoruny = VytvorBox(p, "ePoskozeniKoruny", "Poškození koruny");
    for (QCheckBox* b : {ePoskozeniKorenu, ePoskozeniKmene, ePoskozeniKoruny}) f2->addRow(b);
    eProvozniBezpecnost = VytvorEdit(p, "eProvozniBezpecnost");
    f2->addRow(QString::fromUtf8("Provozní bezpečnost:"), eProvozniBezpecnost);
    auto* gps = new QGroupBox(QString::fromUtf8("GPS souřadnice:"), p);
    gps->setObjectName(QStringLiteral("frGpsSouradnice"));
    auto* lg = new QVBoxLayout(gps);
    frGps = new TfrGpsFrame(gps);
    lg->addWidget(frGps);
    // the dialog works with the frame's two edits directly
    eGpsSirka = frGps->eGpsSirka;
    eGpsDelka = frGps->eGpsDelka;
    f2->addRow(gps);
    eGpsPoziceAutomaticky =
        VytvorBox(p, "eGpsPoziceAutomaticky", "Nejsou-li GPS souřadnice zadané, určit je automaticky");
    eGpsPoziceAutomaticky->setToolTip(QString::fromUtf8(
        "Pokud volbu zapnete a nevyplníte GPS souřadnice, program je dopočítá podle umístění rostliny "
        "(dopočítané hodnoty se projeví např. v inventarizačních seznamech)."));
    f2->addRow(eGpsPoziceAutomaticky);

    // ---- care
    auto* v3 = new QVBoxLayout(pgOsetreni);
    frZasahy = new TfrZasahyFrame(pgOsetreni);
    v3->addWidget(frZasahy, 1);
    auto* f3 = new QFormLayout;
    eDoporucenyZasah = VytvorEdit(pgOsetreni, "eDoporucenyZasah");
    f3->addRow(QString::fromUtf8("Poznámka k zásahu:"), eDoporucenyZasah);
    v3->addLayout(f3);

    // ---- photos
    auto* v4 = new QVBoxLayout(pgFotografieKPrvku);
    frFotografieKPrvku = new tSeznamFotekPrvku(pgFotografieKPrvku);
    frFotografieKPrvku->setObjectName(QStringLiteral("frFotografieKPrvku"));
    v4->addWidget(frFotografieKPrvku, 1);
    auto* tf = new QHBoxLayout;
    bPridatFotku = new QPushButton(QString::fromUtf8("Připojit fotografie ze souboru..."), pgFotografieKPrvku);
    bOdstranitFotku = new QPushButton(QString::fromUtf8("Odstranit fotografii"), pgFotografieKPrvku);
    bVyfotit = new QPushButton(QString::fromUtf8("Vyfotit..."), pgFotografieKPrvku);
    bVyfotit->setToolTip(QString::fromUtf8("Vyfotit (máte-li v počítači k dispozici kameru / fotoaparát)"));
    // The order in this list is the order on the page. Auto-default is turned off so that Enter in
    // the dialog does not open the camera or a file choice.
    for (QPushButton* b : {bVyfotit, bPridatFotku, bOdstranitFotku}) {
        b->setAutoDefault(false);
        tf->addWidget(b);
    }
    tf->addStretch(1);
    v4->addLayout(tf);
    // The click handler calls the camera through this member, so the source of the picture can be
    // replaced without touching the handler. A cancelled window yields a null image, which the
    // handler ignores.
    Vyfotit = [this] {
        TFotoaparatForm okno(fPages, QStringLiteral("SOFTWARE\\QUV\\Camera"));
        return okno.exec() == QDialog::Accepted ? okno.PorizenaFotografie : QImage();
    };
    connect(bVyfotit, &QPushButton::clicked, this, [this] {
        try {
            // Called for its check: it raises an error when the inventory code is empty, so the
            // user learns this before the camera opens rather than after taking the picture. The
            // handler for files does the same before its file choice.
            DejPrefixFotografii(true);
            if (!ProjektUlozen()) return;
            const QImage f = Vyfotit();
            if (!f.isNull()) PridejFotkuZKamery(f);
        } catch (const std::exception& e) {
            ShowWarning(ExceptionMessage(e));
        }
    });
    VyberSoubory = [this] {
        return QFileDialog::getOpenFileNames(fPages, QString::fromUtf8("Připojit fotografie"), QString(),
                                             QString::fromUtf8("Fotografie (*.jpg *.jpeg)"));
    };
    connect(bPridatFotku, &QPushButton::clicked, this, [this] {
        // Exceptions are turned into a warning here because Qt does not support letting them pass
        // out of a slot through the event loop.
        try {
            DejPrefixFotografii(true);
            if (!ProjektUlozen()) return;
            // A cancelled choice returns an empty list and adds nothing. A file without a picture
            // just warns and the loop goes on, whereas a raised error ends it for the remaining
            // files.
            for (const QString& s : VyberSoubory()) PridejFotkuZeSouboru(s);
        } catch (const std::exception& e) {
            ShowWarning(ExceptionMessage(e));
        }
    });
    // With no row selected currentRow() is -1, which OdstranFotku ignores.
    connect(bOdstranitFotku, &QPushButton::clicked, this, [this] { OdstranFotku(frFotografieKPrvku->currentRow()); });
}

void TfrInventarizaceRostliny::PripojUdalosti() {
    // textChanged also fires when the code is set by the program, so the duplicate warning follows
    // a newly loaded plant. The two trunk edits use textEdited instead, which reports typing by
    // the user and not setText().
    connect(eInvKod, &QLineEdit::textChanged, this, [this] {
        PocetDuplicitKodu();
        PovolOvladaci();
    });
    connect(eInvKod, &QLineEdit::editingFinished, this, [this] { PocetDuplicitKodu(); });
    connect(eObvodKmene, &QLineEdit::textEdited, this, [this] { eObvodKmeneChange(); });
    connect(ePrumerKmene, &QLineEdit::textEdited, this, [this] { ePrumerKmeneChange(); });
}

TfrInventarizaceRostliny::~TfrInventarizaceRostliny() = default;

// Converts the text of one trunk edit into the other. Programove blocks a nested call, so that a
// conversion cannot start the reverse one and alter what the user is typing. It is reset after the
// catch block, hence also when the conversion fails.
void TfrInventarizaceRostliny::PrevedKmen(QLineEdit* aZ, QLineEdit* aDo, QString (*aPrevod)(const QString&)) {
    if (Programove) return;
    Programove = true;
    try {
        aDo->setText(aPrevod(aZ->text()));
    } catch (...) {
        // a failing conversion leaves the other edit as it was
    }
    Programove = false;
}

void TfrInventarizaceRostliny::eObvodKmeneChange() {
    PrevedKmen(eObvodKmene, ePrumerKmene, TrunkCircumferencesToDiameters);
}

void TfrInventarizaceRostliny::ePrumerKmeneChange() {
    PrevedKmen(ePrumerKmene, eObvodKmene, [](const QString& t) { return TrunkDiametersToCircumferences(t); });
}

// Texts, codes and flags come from comparing a with k. Interventions and the photo list are taken
// from aJedina, which is null for several plants. The passed element lists and the project are
// kept as plain pointers for the later checks, so they have to outlive their use by this object.
void TfrInventarizaceRostliny::NastavDataRostliny(const tRostlinaObj& a, const tRostlinaObj& k,
                                                  const tRostlinaObj* aJedina, tPrvky* aVyber, tPrvky* aVsechny,
                                                  iProjektDialoguPrvku* aProjekt) {
    fJediny = aJedina != nullptr;
    // These members have to be set before the code edit is filled, because its textChanged handler
    // already counts duplicates with them.
    fVyber = aVyber;
    fVsechny = aVsechny;
    fProjekt = aProjekt;
    const bool sedy = !fJediny;
    const tInventarizaceRostliny& ai = a.DejInventarizaci();
    const tInventarizaceRostliny& ki = k.DejInventarizaci();
    Text(eInvKod, ai.InvKod, ki.InvKod);
    Text(eObvodKmene, ai.ObvodKmene, ki.ObvodKmene);
    // The diameter is not loaded from the record but derived from the circumference just shown;
    // ZapisDataRostliny likewise writes the circumference alone. The call is explicit because
    // setText() does not emit textEdited.
    eObvodKmeneChange();
    Text(eNasazeniKoruny, ai.NasazeniKoruny, ki.NasazeniKoruny);
    Text(ePrumerKorunyM, ai.PrumerKorunyM, ki.PrumerKorunyM);
    Text(ePoznamkaKInventarizaci, ai.PoznamkaKInventarizaci, ki.PoznamkaKInventarizaci);
    Text(eProvozniBezpecnost, ai.ProvozniBezpecnost, ki.ProvozniBezpecnost);
    Text(eZdravotniStav, ai.ZdravotniStavPoznamka, ki.ZdravotniStavPoznamka);
    Text(eDoporucenyZasah, ai.DoporucenyZasah, ki.DoporucenyZasah);
    NastavKod(frFyziologickeStari, ai.FyziologickeStariKod == ki.FyziologickeStariKod, ai.FyziologickeStariKod);
    NastavKod(frFunkcniVyznam, ai.FunkcniVyznamKod == ki.FunkcniVyznamKod, ai.FunkcniVyznamKod);
    NastavKod(frEstetickyVyznam, ai.EstetickyVyznamKod == ki.EstetickyVyznamKod, ai.EstetickyVyznamKod);
    NastavKod(frZdravotniStav, ai.ZdravotniStavKod == ki.ZdravotniStavKod, ai.ZdravotniStavKod);
    // A stored value beyond the end of the list selects nothing, and writing then keeps it. The
    // same holds for the didactic value.
    eSadHodnota->setCurrentIndex(ai.SadHodnota == ki.SadHodnota && ai.SadHodnota < eSadHodnota->count() ? ai.SadHodnota
                                                                                                        : -1);
    eDidaktickaHodnota->setCurrentIndex(ai.DidaktickaHodnota == ki.DidaktickaHodnota &&
                                                ai.DidaktickaHodnota < eDidaktickaHodnota->count()
                                            ? ai.DidaktickaHodnota
                                            : -1);
    // The widgets used from here on do not exist in the narrowed form, but the duplicate warning
    // does and still has to be updated.
    if (!pgInventarizace2) {
        PocetDuplicitKodu();
        return;
    }
    ShowCommonCheckEx(ePoskozeniKorenu, ai.PoskozeniKorenu, ki.PoskozeniKorenu, sedy, false);
    ShowCommonCheckEx(ePoskozeniKmene, ai.PoskozeniKmene, ki.PoskozeniKmene, sedy, false);
    ShowCommonCheckEx(ePoskozeniKoruny, ai.PoskozeniKoruny, ki.PoskozeniKoruny, sedy, false);
    ShowCommonCheckEx(eGpsPoziceAutomaticky, ai.GpsPoziceAutomaticky, ki.GpsPoziceAutomaticky, sedy, false);
    const auto gps = [](QLineEdit* e, double x, double y, bool sirka) {
        // Zero stands for "not entered", so it is shown as an empty edit. 50.1 in both records is
        // displayed, 50.1 against 49.9 is not.
        if (x == y && x != 0)
            e->setText(SouradniceGps(x, sirka));
        else
            e->clear();
    };
    gps(eGpsSirka, ai.GpsPoziceSirkaRucne, ki.GpsPoziceSirkaRucne, true);
    gps(eGpsDelka, ai.GpsPoziceDelkaRucne, ki.GpsPoziceDelkaRucne, false);
    NastavZasahy(aJedina ? aJedina->DejInventarizaci().Zasahy.get() : nullptr);
    fPuvodniFotky.reset();
    fFotky.clear();
    fOdstranene.clear();
    fMaFotografie = false;
    if (const tFotografieKPrvkuSeznam* f =
            aJedina ? aJedina->DejInventarizaci().FotografieKPrvkuSeznam.get() : nullptr) {
        // The page works on a copy of the photo list, so nothing done here reaches the plant
        // before PotvrdFotky.
        fPuvodniFotky = std::make_unique<tFotografieKPrvkuSeznam>();
        fPuvodniFotky->Assign(f);
        // The first member is the photo's index in the original list; photos added later carry -1
        // there. That number tells the two kinds apart throughout the class.
        for (int i = 0; i < fPuvodniFotky->Count(); ++i)
            fFotky.push_back({i, QString(), fPuvodniFotky->GetItem(i)->NazevSouboru});
    }
    // For several plants fFotky stays empty, so their photos are looked up here. The result keeps
    // the inventory code locked if at least one of the selected elements has a photo.
    if (aVyber)
        for (tObjektQv* o : *aVyber)
            if (tRostlinneCasti* c = RostlinneCasti(o)) {
                const tFotografieKPrvkuSeznam* f = c->r->DejInventarizaci().FotografieKPrvkuSeznam.get();
                fMaFotografie = fMaFotografie || (f && f->Count());
            }
    // Filling the code edit above ran the handlers while the photo data was still that of the
    // previous plant; these calls bring the page into its final state.
    ZobrazFotky();
    PocetDuplicitKodu();
    PovolOvladaci();
}

void TfrInventarizaceRostliny::NastavZasahy(const tRostlinaInventarizaceZasahy* aZasahy) { frZasahy->Nastav(aZasahy); }

void TfrInventarizaceRostliny::DejZasahy(tRostlinaInventarizaceZasahy& aCil) const { frZasahy->DejData(&aCil); }

// Counts the elements outside the selection that have the typed code, and shows or hides the
// warning to match. The typed text is trimmed and case is ignored: "a12 " matches a stored "A12".
// An empty code or a missing element list counts as zero.
int TfrInventarizaceRostliny::PocetDuplicitKodu() {
    const QString kod = eInvKod->text().trimmed();
    int n = 0;
    if (!kod.isEmpty() && fVsechny)
        for (tObjektQv* o : *fVsechny) {
            tRostlinneCasti* c = RostlinneCasti(o);
            if (!c || c->r->DejInventarizaci().InvKod.compare(kod, Qt::CaseInsensitive) != 0) continue;
            // The edited elements are left out, otherwise an unchanged code would be reported as a
            // duplicate of itself.
            if (fVyber && std::find(fVyber->begin(), fVyber->end(), o) != fVyber->end()) continue;
            ++n;
        }
    pInvKodDuplicita->setVisible(n > 0);
    return n;
}

// Returns true when the dialog may go on. The question asks whether to correct the code, so it is
// the answer 0 that accepts the duplicate; 1, which OdstranFotku takes as consent, and the
// remaining answer return false.
bool TfrInventarizaceRostliny::KontrolujKodInventarizace() {
    const int n = PocetDuplicitKodu();
    if (n <= 0) return true;
    return AskYesNoCancel(QString::fromUtf8("V projektu jsou další prvky (celkem %1), u kterých je zadaný "
                                            "inventarizační kód \"%2\". Chcete inventarizační kód opravit?")
                              .arg(n)
                              .arg(eInvKod->text().trimmed())) == 0;
}

// fMaFotografie is set when the data is loaded and not when a photo is removed from the page, so
// the code of a plant that came with photos stays locked even after its list is emptied here.
bool TfrInventarizaceRostliny::MaFotografie() const { return fMaFotografie || !fFotky.empty(); }

// The trimmed inventory code serves as the prefix of photo file names. With aPovinny an empty code
// raises an error; without it the empty text is returned.
QString TfrInventarizaceRostliny::DejPrefixFotografii(bool aPovinny) const {
    const QString t = eInvKod->text().trimmed();
    if (aPovinny && t.isEmpty())
        RaiseError(
            QString::fromUtf8("Před připojením fotografií je nutné vyplnit inventarizační kód - ten je pak "
                              "použit jako prefix u názvů souborů."));
    return t;
}

// Brings tab visibility and enabled states in line with the selection and the photo list, so it is
// called after each change of fFotky by adding or removing. The narrowed form has none of these
// controls and returns at once.
void TfrInventarizaceRostliny::PovolOvladaci() {
    if (!pgFotografieKPrvku) return;
    const int i = fPages->indexOf(pgFotografieKPrvku);
    fPages->setTabVisible(i, fJediny);
    // The code becomes read-only as soon as photos exist, because their file names are built with
    // it as prefix.
    SetEditsReadOnly({eInvKod}, MaFotografie());
    frZasahy->setEnabled(fJediny);
    bPridatFotku->setEnabled(fJediny && fProjekt);
    bOdstranitFotku->setEnabled(fJediny && !fFotky.empty());
    bVyfotit->setEnabled(fJediny && fProjekt);
}

// Parses both coordinates once, ahead of writing, so a bad entry raises its error before
// ZapisDataRostliny uses the values. An empty edit leaves the optional without a value.
void TfrInventarizaceRostliny::NactiDataRostliny() {
    if (!eGpsSirka) return;
    // A degree the next opening of the project would not take (off the
    // globe) is refused here rather than dropped there.
    const auto cti = [](QLineEdit* e, std::optional<double>& cil, double aMez) {
        // Resetting first keeps a coordinate from an earlier reading from surviving an emptied or
        // refused edit.
        cil.reset();
        const QString t = e->text().trimmed();
        if (t.isEmpty()) return;
        const double x = ParseGpsCoordinate(t);
        const auto odmitni = [e](const QString& aZprava) {
            e->setFocus();
            e->selectAll();
            RaiseError(aZprava);
        };
        // Zero is refused because the record uses it for "not entered": a saved 0° would come back
        // as an empty edit.
        if (x == 0)
            odmitni(QString::fromUtf8("Souřadnici \"%1\" nelze uložit: hodnota 0° znamená, že GPS souřadnice "
                                      "nejsou zadané. Opravte ji, nebo pole vymažte.")
                        .arg(t));
        // The negated comparison also refuses a result that is not a number, which x > aMez would
        // let through.
        if (!(std::abs(x) <= aMez))
            odmitni(QString::fromUtf8("Souřadnici \"%1\" nelze uložit: leží mimo zeměkouli (šířka nejvýše 90°, "
                                      "délka nejvýše 180°).")
                        .arg(t));
        cil = x;
    };
    cti(eGpsSirka, fSirka, kNejvetsiSirkaGps);
    cti(eGpsDelka, fDelka, kNejvetsiDelkaGps);
}

// Writes the page into one plant, so for a selection it is called per plant. For several plants,
// empty texts, unselected lists and grey boxes leave the plant's value alone; for a single plant
// an empty text is written and so erases the old one.
void TfrInventarizaceRostliny::ZapisDataRostliny(tRostlinaObj& c, bool aJediny) const {
    using I = tInventarizaceRostliny;
    // (a value left at its default makes no assessment for a plant without one)
    const auto text = [&c, aJediny](QLineEdit* e, tRidkyText I::*cil) {
        if (!e) return;
        const QString t = e->text().trimmed();
        if (aJediny || !t.isEmpty()) c.NastavInventarizaci(cil, t);
    };
    text(eInvKod, &I::InvKod);
    text(eObvodKmene, &I::ObvodKmene);
    text(eNasazeniKoruny, &I::NasazeniKoruny);
    text(ePrumerKorunyM, &I::PrumerKorunyM);
    text(ePoznamkaKInventarizaci, &I::PoznamkaKInventarizaci);
    text(eProvozniBezpecnost, &I::ProvozniBezpecnost);
    text(eZdravotniStav, &I::ZdravotniStavPoznamka);
    text(eDoporucenyZasah, &I::DoporucenyZasah);
    const auto kod = [&c](const QComboBox* b, uint8_t I::*cil) {
        // -1 means that no line is chosen and must not be cast: as uint8_t it would be stored as
        // 255.
        if (b && KodVyberu(b) >= 0) c.NastavInventarizaci(cil, uint8_t(KodVyberu(b)));
    };
    kod(frFyziologickeStari, &I::FyziologickeStariKod);
    kod(frFunkcniVyznam, &I::FunkcniVyznamKod);
    kod(frEstetickyVyznam, &I::EstetickyVyznamKod);
    kod(frZdravotniStav, &I::ZdravotniStavKod);
    if (eSadHodnota->currentIndex() >= 0) c.NastavInventarizaci(&I::SadHodnota, uint8_t(eSadHodnota->currentIndex()));
    if (eDidaktickaHodnota->currentIndex() >= 0)
        c.NastavInventarizaci(&I::DidaktickaHodnota, uint8_t(eDidaktickaHodnota->currentIndex()));
    const auto box = [&c](const QCheckBox* b, bool I::*cil) {
        // A grey box stands for differing plants, so their own values stay.
        if (b->checkState() != Qt::PartiallyChecked) c.NastavInventarizaci(cil, b->isChecked());
    };
    if (!pgInventarizace2) return;
    box(ePoskozeniKorenu, &I::PoskozeniKorenu);
    box(ePoskozeniKmene, &I::PoskozeniKmene);
    box(ePoskozeniKoruny, &I::PoskozeniKoruny);
    box(eGpsPoziceAutomaticky, &I::GpsPoziceAutomaticky);
    if (aJediny) {
        tRostlinaInventarizaceZasahy zasahy;
        DejZasahy(zasahy);
        // An empty list is written just when the plant already has an inventory record, which
        // clears its old interventions. A plant without a record does not get one created for
        // nothing.
        if (zasahy.Count() > 0 || c.Inventarizace) c.ZasahyProZapis().Assign(&zasahy);
    }
    // Without a parsed value a single plant gets 0, meaning "not entered", while several plants
    // keep their own coordinates. With 50.1 typed, both cases store 50.1.
    if (aJediny || fSirka) c.NastavInventarizaci(&I::GpsPoziceSirkaRucne, fSirka.value_or(0));
    if (aJediny || fDelka) c.NastavInventarizaci(&I::GpsPoziceDelkaRucne, fDelka.value_or(0));
}

QString TfrInventarizaceRostliny::SlozkaFotografii() const {
    return fProjekt ? fProjekt->SlozkaFotografii() : QString();
}

bool TfrInventarizaceRostliny::ProjektUlozen() const {
    // The photos go into a folder beside the project file. A new project has
    // only its bare name ("Projekt 1") until it is saved; a recovered one
    // keeps the full name of the file it came from.
    if (fProjekt && fProjekt->MaSoubor()) return true;
    ShowWarning(QString::fromUtf8("Než budete tuto funkci používat, projekt prosím uložte (aby byla k dispozici "
                                  "informace o složce, ve které je projekt uložený)."));
    return false;
}

// Queues the file for the plant without copying it; PotvrdFotky reads it later from the path kept
// here, so the file has to stay in place until then. An empty inventory code raises an error.
void TfrInventarizaceRostliny::PridejFotkuZeSouboru(const QString& aSoubor) {
    if (!fJediny || !fProjekt) return;
    DejPrefixFotografii(true);
    // A file that holds no picture is refused now, with its name, not by the
    // dialog's OK, which could only fail then; the other files chosen with it
    // are still added.
    if (!QImageReader(aSoubor).canRead()) {
        ShowWarning(QString::fromUtf8(kFotografieNeniObrazek).arg(QDir::toNativeSeparators(aSoubor)));
        return;
    }
    fFotky.push_back({-1, aSoubor, QFileInfo(aSoubor).fileName()});
    ZobrazFotky();
    PovolOvladaci();
}

void TfrInventarizaceRostliny::PridejFotkuZKamery(const QImage& aFotka) {
    if (!fJediny || !fProjekt) return;
    if (aFotka.width() < 1 || aFotka.height() < 1)
        RaiseError(QString::fromUtf8("Ukládání fotografie se nepodařilo - fotografie je prázdná."));
    // The temporary folder is made with the first picture and kept in a member, because the queued
    // photo refers to a file inside it. QTemporaryDir deletes its contents when destroyed, so
    // PotvrdFotky has to run while this object still exists.
    if (!fFotkyZKamery) fFotkyZKamery = std::make_unique<QTemporaryDir>();
    // The milliseconds in the name keep pictures taken within the same second from overwriting one
    // another.
    const QString soubor = fFotkyZKamery->filePath(
        QStringLiteral("Fotografie %1.jpg").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss-zzz"))));
    // RGB888 drops an alpha channel, which JPEG cannot store.
    if (!aFotka.convertToFormat(QImage::Format_RGB888).save(soubor, "JPG", 85))
        RaiseError(QString::fromUtf8("Fotografii nelze uložit do dočasné složky."));
    // From here a camera picture takes the same way as a chosen file, including the check that it
    // can be read.
    PridejFotkuZeSouboru(soubor);
}

void TfrInventarizaceRostliny::OdstranFotku(int aIndex) {
    if (aIndex < 0 || aIndex >= int(fFotky.size())) return;
    const tFotkaStranky& f = fFotky[size_t(aIndex)];
    // Just the plant's own photos need a question; a queued one has not been attached yet and is
    // dropped without asking.
    if (f.Puvodni >= 0 && fProjekt) {
        // the element's own photo: the file goes with it unless other elements name it too
        const QString relativni = fProjekt->NazevSlozkyFotografii() + QLatin1Char('/') + f.Nazev;
        tPrvky* vsechny = fProjekt->Zaklad().VsechnyPrvkyProjektu();
        // The count includes the link from this plant: 3 means that two others use the file, hence
        // the odkazu - 1 in the text. Without an element list this plant is taken as the sole
        // user.
        const int odkazu = vsechny ? vsechny->DejPocetOdkazuNaFotografiiKPrvku(f.Nazev, true) : 1;
        const QString otazka =
            odkazu > 1 ? QString::fromUtf8("Opravdu chcete odstranit fotografii \"%1\" od vybraného prvku?\n\nSoubor "
                                           "nebude odstraněn z disku, protože na něj odkazují další prvky (celkem %2).")
                             .arg(relativni)
                             .arg(odkazu - 1)
                       : QString::fromUtf8("Opravdu chcete odstranit fotografii od vybraného prvku a zároveň smazat "
                                           "soubor \"%1\", ve kterém je fotografie uložena?\n\nSmazání souboru s "
                                           "fotografií z disku není možné vrátit funkcí Zpět.")
                             .arg(relativni);
        if (AskYesNoCancel(otazka) != 1) return;
    }
    // Indexes of the original list are recorded, not rows. With originals 0, 1, 2, removing the
    // top row twice records 0 and then 1. This has to come before the erase, which invalidates the
    // reference f.
    if (f.Puvodni >= 0) fOdstranene.push_back(f.Puvodni);
    fFotky.erase(fFotky.begin() + aIndex);
    ZobrazFotky();
    PovolOvladaci();
}

// Rebuilds the whole list in the order of fFotky, so that a row number is also an index into it;
// OdstranFotku depends on that.
void TfrInventarizaceRostliny::ZobrazFotky() {
    frFotografieKPrvku->clear();
    const QString slozka = SlozkaFotografii();
    for (const tFotkaStranky& f : fFotky) {
        const QString text = f.Puvodni >= 0 ? f.Nazev : QString::fromUtf8("%1 (připojí se po OK)").arg(f.Nazev);
        QStringList vlastnosti{text};
        QString nadpis;
        if (f.Puvodni >= 0 && fPuvodniFotky && f.Puvodni < fPuvodniFotky->Count()) {
            const tFotografieKPrvku& z = *fPuvodniFotky->GetItem(f.Puvodni);
            const QString datum = TextDataACasu(DnyNaDatumACas(z.Datum));
            vlastnosti << datum;
            if (!z.Popis.isEmpty()) vlastnosti << z.Popis;
            nadpis = datum + QLatin1Char(' ') + z.Popis;
        } else {
            nadpis = f.Nazev;
        }
        // An attached photo lies in the project's photo folder under its name, while a queued one
        // is still shown from where it was picked.
        const QString soubor = f.Puvodni >= 0 ? QDir(slozka).filePath(f.Nazev) : f.Zdroj;
        frFotografieKPrvku->PridejFotku(text, soubor, nadpis, vlastnosti);
    }
}

// Applies the queued photo changes to the plant: removals first, then additions. With several
// plants, or when nothing was removed or added, it returns before FotografieProZapis is asked for
// a list to write to.
void TfrInventarizaceRostliny::PotvrdFotky(tRostlinaObj& aCil) {
    if (!frFotografieKPrvku) return;
    if (!fJediny || (fOdstranene.empty() &&
                     std::none_of(fFotky.begin(), fFotky.end(), [](const tFotkaStranky& f) { return f.Puvodni < 0; })))
        return;
    if (!fProjekt) return;  // the photo page adds nothing without a project
    if (SlozkaFotografii().isEmpty()) return;  // nor into a project that has no folder yet
    tFotografieKPrvkuSeznam& s = aCil.FotografieProZapis();
    const QString slozka = SlozkaFotografii();
    // removals from the highest index down, so the lower indexes stay valid
    std::vector<int> odstranit = fOdstranene;
    std::sort(odstranit.rbegin(), odstranit.rend());
    for (int i : odstranit) {
        // The indexes come from the copy made on loading, so one beyond the end of the plant's
        // present list is skipped.
        if (i >= s.Count()) continue;
        // the file goes when the project is saved without it: Cancel and Undo still find it
        const QString nazev = s.GetItem(i)->NazevSouboru;
        // Just a plain file name is scheduled for deletion, which keeps it to the photo folder
        // itself: for "a/b.jpg" fileName() gives "b.jpg", the two differ, and the entry leaves the
        // list while the file stays.
        if (QFileInfo(nazev).fileName() == nazev && nazev != QLatin1String("..") && !nazev.contains(QLatin1Char('\\')))
            fProjekt->OdstranFotkuPriUlozeni(QDir(slozka).filePath(nazev));
        s.OdstranAVymazFotku(i, QString(), false);
    }
    // The prefix has to be set before the additions below, since the new photos are saved under
    // names that use it.
    s.PrefixNazvu = tFotografieKPrvkuSeznam::ProcistiPrefix(DejPrefixFotografii(false));
    const QDateTime d = QDateTime::currentDateTime();
    // Converts local time to days counted from 30 December 1899, where 1 January 1970 is day
    // 25569; the offset in seconds is scaled to milliseconds first. Noon on that day gives
    // 25569.5. Photos added together share this one time.
    const double ted = (d.toMSecsSinceEpoch() + d.offsetFromUtc() * 1000.0) / 86400000.0 + 25569.0;
    for (const tFotkaStranky& f : fFotky)
        if (f.Puvodni < 0) s.PridejAUlozFotku(slozka, f.Zdroj, ted, QString());
    // The recorded indexes belong to the list as it was before the removals and would hit other
    // photos if applied again.
    fOdstranene.clear();
}
