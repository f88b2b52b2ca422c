/*
 * Shows the stock grade and price list that apply to a plant and looks up the matching price-list
 * item. Priprav fills the two combo boxes from a source, Nastav binds the frame to the dialog's
 * plant index and height edit by raw pointers, and VyhledejVCeniku reads both afresh and fills the
 * lower group. A change in either combo box starts that lookup unless Programove is set, which the
 * code does while it changes the boxes itself. A pick in the price-list window runs the other way:
 * it writes the plant and height back to the dialog, then repeats the lookup.
 */
#include "pricelists/ui/price_frame.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/expression.h"
#include "core/number_format.h"
#include "document/project_base.h"
#include "plantdb/plant_services.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_databank.h"

namespace {

const QString kPomlcka = QStringLiteral("-");

QLabel* Udaj(QWidget* aRodic, const char* aJmeno) {
    auto* l = new QLabel(kPomlcka, aRodic);
    l->setObjectName(QString::fromLatin1(aJmeno));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The caption is made a child of w's parent, so w has to be created inside its group box before
// this call. The buddy link makes the "&" letter of a combo box caption work as its keyboard
// shortcut.
void Radek(QGridLayout* m, int r, const QString& aPopis, QWidget* w) {
    auto* l = new QLabel(aPopis, w->parentWidget());
    m->addWidget(l, r, 0);
    m->addWidget(w, r, 1);
    if (qobject_cast<QComboBox*>(w)) l->setBuddy(w);
}

// Not owned and not deleted here: whoever installs a source keeps it alive, or installs nullptr
// before it goes.
iCenikyRostlin* gCenikyRostlinDialogu = nullptr;

}  // namespace

iCenikyRostlin* CenikyRostlinDialogu() { return gCenikyRostlinDialogu; }
void InstalujCenikyRostlinDialogu(iCenikyRostlin* aCeniky) { gCenikyRostlinDialogu = aCeniky; }

TfrCenaFrame::TfrCenaFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TfrCenaFrame"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);

    auto* hledani = new QGroupBox(QString::fromUtf8("Údaje pro vyhledávání rostliny v ceníku:"), this);
    auto* mh = new QGridLayout(hledani);
    xTaxon = Udaj(hledani, "xTaxon");
    xVelikost = Udaj(hledani, "xVelikost");
    eSpecifikace = new QComboBox(hledani);
    eSpecifikace->setObjectName(QStringLiteral("eSpecifikace"));
    eSpecifikace->setMaxVisibleItems(20);
    eCenik = new QComboBox(hledani);
    eCenik->setObjectName(QStringLiteral("eCenik"));
    eCenik->setMaxVisibleItems(20);
    Radek(mh, 0, QStringLiteral("Taxon:"), xTaxon);
    Radek(mh, 1, QStringLiteral("Velikost [cm]:"), xVelikost);
    Radek(mh, 2, QStringLiteral("&Specifikace:"), eSpecifikace);
    Radek(mh, 3, QString::fromUtf8("&Ceník:"), eCenik);
    mh->setColumnStretch(1, 1);

    aVybratZCeniku = new QAction(QString::fromUtf8("Vybrat z ceníku"), this);
    aVybratZCeniku->setToolTip(QString::fromUtf8(
        "Vybrat rostlinu ze zvoleného ceníku (uvidíte položky pouze toho ceníku, který zvolíte)"));
    aVybratZeVsechCeniku = new QAction(QString::fromUtf8("Vybrat ze všech ceníků"), this);
    aVybratZeVsechCeniku->setToolTip(
        QString::fromUtf8("Vybrat rostlinu ze všech sloučených ceníků (uvidíte položky ze všech ceníků dohromady "
                          "s možností třídění podle velikosti, ceny apod.)") +
        QLatin1Char('\n') + NotAvailableText());
    // It has no behaviour: the button is shown, disabled, and says so.
    aVybratZeVsechCeniku->setEnabled(false);
    auto* tlacitka = new QHBoxLayout();
    // A tool button takes its text, tool tip and enabled state from its default action, so
    // disabling the action above is enough to grey out the button.
    for (QAction* a : {aVybratZCeniku, aVybratZeVsechCeniku}) {
        auto* b = new QToolButton(hledani);
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        tlacitka->addWidget(b);
    }
    tlacitka->addStretch(1);
    mh->addLayout(tlacitka, 4, 0, 1, 2);
    l->addWidget(hledani);

    auto* nalezena = new QGroupBox(QString::fromUtf8("Nalezená položka ceníku:"), this);
    auto* mn = new QGridLayout(nalezena);
    xCenVelikost = Udaj(nalezena, "xCenVelikost");
    xCenCena = Udaj(nalezena, "xCenCena");
    xCenHmostnost = Udaj(nalezena, "xCenHmostnost");
    xCenJama = Udaj(nalezena, "xCenJama");
    Radek(mn, 0, QStringLiteral("Velikost [cm]:"), xCenVelikost);
    Radek(mn, 1, QStringLiteral("Cena:"), xCenCena);
    Radek(mn, 2, QStringLiteral("Hmotnost [kg]:"), xCenHmostnost);
    Radek(mn, 3, QString::fromUtf8("Jáma [m3]:"), xCenJama);
    mn->setColumnStretch(1, 1);
    l->addWidget(nalezena);
    l->addStretch(1);

    connect(aVybratZCeniku, &QAction::triggered, this, [this] { aVybratZCenikuExecute(); });
    for (QComboBox* c : {eSpecifikace, eCenik})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (!Programove) VyhledejVCeniku();
        });
    Priprav(nullptr);
}

// Filling a combo box changes its current index and so emits the signal that starts a lookup;
// Programove holds that back until both boxes are complete.
void TfrCenaFrame::Priprav(iCenikyRostlin* aCeniky) {
    fCeniky = aCeniky;
    Programove = true;
    eSpecifikace->clear();
    eCenik->clear();
    if (aCeniky) {
        const QStringList s = aCeniky->Specifikace();
        for (int i = 0; i < s.size(); ++i) eSpecifikace->addItem(s[i], i);
    }
    // Qt selects the first item added to an empty combo box. Going back to -1 keeps "nothing
    // chosen" apart from the first grade.
    eSpecifikace->setCurrentIndex(-1);
    // Price lists carry their index plus one as item data, and 0 is the empty item: the third list
    // has index 2 and data 3. Readers subtract one, so the empty item turns into -1.
    eCenik->addItem(QString(), 0);
    if (aCeniky) {
        const QStringList c = aCeniky->Ceniky();
        for (int i = 0; i < c.size(); ++i) eCenik->addItem(c[i], i + 1);
    }
    eCenik->setCurrentIndex(-1);
    Programove = false;
}

// Stores the bindings without a lookup, so the caller starts one when its data are ready. The
// plant index and the edit must outlive their use here.
void TfrCenaFrame::Nastav(const tProjektZaklad* aProjekt, int16_t* aRost, QLineEdit* aEdVyska, bool aMenitVysku,
                          std::function<void()> aNajdiRost) {
    Projekt = aProjekt;
    Rost = aRost;
    EdVyska = aEdVyska;
    MenitVysku = aMenitVysku;
    NajdiRost = std::move(aNajdiRost);
}

bool TfrCenaFrame::VyskaCm(int& aVyska) const {
    aVyska = 0;
    if (!EdVyska) return false;
    try {
        // The edit holds metres: 1.25 gives 125. Halves go to the even number in the default
        // rounding mode, so 0.125 gives 12.
        aVyska = int(std::nearbyint(EvaluateExpression(EdVyska->text().trimmed()) * 100));
        return true;
    } catch (const tQuvError&) {
        return false;
    }
}

void TfrCenaFrame::VyhledejVCeniku() {
    int vyska = 0;
    const bool maVysku = VyskaCm(vyska);
    xVelikost->setText(maVysku ? QString::number(vyska) : QString());
    // The old result is wiped before the first return, so an item found for an earlier plant or
    // height does not stay on show.
    for (QLabel* l : {xCenVelikost, xCenCena, xCenHmostnost, xCenJama}) l->setText(kPomlcka);
    if (!Rost) return;

    bool ignorovatVysku = false;
    const tDreviny* banka = SluzbyRostlin().Banka();
    const tDrevina* d = banka ? banka->RStrom_P(*Rost, Projekt ? Projekt->DrevinyMaleProjektu() : nullptr) : nullptr;
    if (d) {
        xTaxon->setText(DrevinaLatinName(*d));
        // For such a plant the size range of the item is not compared with the height.
        ignorovatVysku = d->JeTrvalka();
    }
    const int iCeniku = eCenik->currentIndex() >= 0 ? eCenik->currentData().toInt() - 1 : -1;
    // The height must be filled in and readable even when it is then ignored. The empty price-list
    // item has become -1 above and also stops the search.
    const bool hledat = fCeniky && *Rost >= 0 && maVysku && !EdVyska->text().trimmed().isEmpty() &&
                        eSpecifikace->currentIndex() >= 0 && iCeniku >= 0;
    if (!hledat) return;
    tPolozkaCeniku p;
    if (fCeniky->Vyhledej(iCeniku, *Rost, int16_t(eSpecifikace->currentData().toInt()), vyska, ignorovatVysku, p) < 0)
        return;
    // Items hold scaled integers: price 12550 is 125.50, weight 35 is 3.5 kg and pit 125 is 0.125
    // m3.
    xCenVelikost->setText(QStringLiteral("%1 - %2").arg(p.vOd).arg(p.vDo));
    xCenCena->setText(FormatFloatValue(QStringLiteral("%.2n"), p.Cena / 100.0, UserNumberFormat()));
    xCenHmostnost->setText(FloatToStr(p.Hmotnost / 10.0));
    xCenJama->setText(FloatToStr(p.Jama / 1000.0));
}

void TfrCenaFrame::aVybratZCenikuExecute() {
    if (!Rost) return;
    if (!fCeniky) {
        ShowNotAvailable();
        return;
    }
    // Unlike the lookup, the window opens without a chosen list or grade; both are then passed as
    // -1, and an unreadable height as 0.
    const int iCeniku = eCenik->currentIndex() >= 0 ? eCenik->currentData().toInt() - 1 : -1;
    int vyska = 0;
    if (!VyskaCm(vyska)) vyska = 0;
    const int spec = eSpecifikace->currentIndex() >= 0 ? eSpecifikace->currentData().toInt() : -1;
    int vybCenik = -1;
    tPolozkaCeniku p;
    if (!fCeniky->VyberPolozku(iCeniku, *Rost, spec, vyska, vybCenik, p) || vybCenik < 0) return;
    *Rost = p.Rost;
    // The middle of the size range, turned from centimetres into metres: 100 - 150 gives 250 / 200
    // = 1.25.
    if (MenitVysku && EdVyska) EdVyska->setText(FloatToStr((p.vOd + p.vDo) / 200.0));
    // Runs after the new plant index is written, so the dialog reloads the picked plant. The boxes
    // are set afterwards, so the picked grade and list stand whatever the reload selected.
    if (NajdiRost) NajdiRost();
    Programove = true;
    VyberPolozkuSObjektem(eSpecifikace, p.Spec);
    VyberPolozkuSObjektem(eCenik, vybCenik + 1);
    Programove = false;
    VyhledejVCeniku();
}

void TfrCenaFrame::VyberPolozkuSObjektem(QComboBox* aSeznam, int aObjekt) {
    // findData gives -1 for a value that is not in the list, which clears the selection.
    aSeznam->setCurrentIndex(aSeznam->findData(aObjekt));
}

// Selects without a lookup, since the signals are held back; the caller runs VyhledejVCeniku
// itself.
void TfrCenaFrame::NastavZRostliny(const tRostlinaObj& aPrvni, const tRostlinaObj& aKombinovana) {
    Programove = true;
    VyberPolozkuSObjektem(eSpecifikace, aPrvni.Spec == aKombinovana.Spec ? int(aPrvni.Spec) : -1);
    VyberPolozkuSObjektem(eCenik, aPrvni.Cenik == aKombinovana.Cenik ? int(aPrvni.Cenik) : -1);
    Programove = false;
}

// An unselected box leaves the plant's own value alone, so plants that differ keep their
// differences. The price list is stored as index plus one, and choosing the empty item stores 0.
void TfrCenaFrame::ZapisDoRostliny(tRostlinaObj& aRostlina) const {
    if (eSpecifikace->currentIndex() >= 0) aRostlina.Spec = uint8_t(eSpecifikace->currentData().toInt());
    if (eCenik->currentIndex() >= 0) aRostlina.Cenik = uint8_t(eCenik->currentData().toInt());
}
