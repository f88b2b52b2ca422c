/*
 * Builds the property dialog of solitary perennials, fills it from the selected elements and
 * writes the edited values back. RostlinaPracovni holds the plant chosen in the dialog and is what
 * the name box, the databank swatches and the taxon picker work from. Nastav compares the selected
 * perennials and leaves blank or grey what they don't share. On saving, PrectiOvladace first
 * parses the number fields into optionals, and ZapisDoPrvku then writes them to one element at a
 * time. A blank field, a grey check box or an empty swatch generally means "leave the element as
 * it is", which is what makes editing several at once possible.
 */
#include "elements/plants/ui/perennial_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/ui/form_helpers.h"
#include "core/expression.h"
#include "core/hsv.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/palette.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/multi_selection_widgets.h"
#include "core/ui/number_edits.h"
#include "document/project_view_window.h"
#include "document/area_hatching.h"
#include "document/element_list.h"
#include "document/project_base.h"
#include "document/ui/element_dialog_project.h"
#include "document/ui/hatching_by_flower_colour.h"
#include "document/ui/hatching_frame.h"
#include "elements/plants/perennial.h"
#include "plantdb/plant_services.h"
#include "elements/plants/ui/mulch_frame.h"
#include "elements/plants/ui/plant_data_merge.h"
#include "elements/plants/ui/plant_dialog_support.h"
#include "elements/plants/ui/plant_inventory_pages.h"
#include "plantdb/ui/plant_label_frame.h"
#include "document/ui/plant_numbering_frame.h"
#include "elements/plants/ui/plant_symbol_frame.h"
#include "pricelists/ui/price_frame.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_databank.h"
#include "plantdb/ui/plant_databank_browser.h"

TKvetinaForm::TKvetinaForm(QWidget* parent) : TVecForm(parent), RostlinaPracovni(std::make_unique<tRostlinaObj>()) {
    setWindowTitle(QString::fromUtf8("Solitérní květina"));
    RostlinaPracovni->Rost = -1;
    Pages = new QTabWidget(pHlavni);
    fHlavniLayout->addWidget(Pages);
    const tStrankyRostliny stranky = PridejStrankyRostliny(Pages, "Obecné");
    pgObecne = stranky.Obecne;
    QWidget* pgDalsi = stranky.Dalsi;

    auto* obecne = new QVBoxLayout(pgObecne);
    aTaxon = new QAction(QString::fromUtf8("Změnit ta&xon"), this);
    connect(aTaxon, &QAction::triggered, this, [this] { aTaxonExecute(); });
    fTaxon = VytvorTaxonBox(pgObecne, aTaxon, nullptr);
    eLat = fTaxon.eLat;
    eCes = fTaxon.eCes;
    obecne->addWidget(fTaxon.Box);
    auto* stred = new QHBoxLayout;
    auto* f = new QFormLayout;
    eVyska = new QLineEdit(pgObecne);
    eVyska->setObjectName(QStringLiteral("eVyska"));
    eVyska->setMaximumWidth(80);
    eVyskaInfo = new QLabel(pgObecne);
    eVyskaInfo->setToolTip(QString::fromUtf8("Obvyklé výšky podle databanky rostlin"));
    auto* vyska = new QHBoxLayout;
    vyska->addWidget(eVyska);
    vyska->addWidget(eVyskaInfo);
    f->addRow(LabelFor(QString::fromUtf8("&Výška květiny:"), eVyska), vyska);
    ePrumerRostliny = new QLineEdit(pgObecne);
    ePrumerRostliny->setObjectName(QStringLiteral("ePrumerRostliny"));
    ePrumerRostliny->setMaximumWidth(80);
    ePrumerRostliny->setToolTip(
        QString::fromUtf8("Jestliže zapíšete 0, šířka se dopočítá automaticky podle počtu kusů "
                          "vysazovaných na 1 metr čtvereční."));
    auto* prumer = new QHBoxLayout;
    prumer->addWidget(ePrumerRostliny);
    prumer->addWidget(new QLabel(QString::fromUtf8("(0 = šířka automaticky)"), pgObecne));
    f->addRow(QString::fromUtf8("Šířka květiny:"), prumer);
    stred->addLayout(f);
    auto* boxy = new QVBoxLayout;
    ePlanovana = new QCheckBox(QString::fromUtf8("&Nová výsadba"), pgObecne);
    eKontrolovat = new QCheckBox(QString::fromUtf8("Kontrolov&at"), pgObecne);
    eKontrolovat->setEnabled(false);
    eZahrnDoLeg = new QCheckBox(QString::fromUtf8("Zahrnout do &seznamu rostlin"), pgObecne);
    eStalezeleny = new QCheckBox(QString::fromUtf8("Stálezelené / v zimě zelené rostliny"), pgObecne);
    for (QCheckBox* b : {ePlanovana, eKontrolovat, eZahrnDoLeg, eStalezeleny}) boxy->addWidget(b);
    stred->addLayout(boxy, 1);
    obecne->addLayout(stred);
    const QString napoveda = QString::fromUtf8("Klepnutím barvu použijete");
    auto* gListy = new QGroupBox(QString::fromUtf8("Barva olistění:"), pgObecne);
    auto* ll = new QHBoxLayout(gListy);
    eListy0 = VzorekBarvy(gListy, QString());
    eListy0->setToolTip(napoveda);
    eBarvaListu = VzorekBarvy(gListy, QString::fromUtf8("Barva olistění"));
    eBarvaListu->setMinimumWidth(110);
    ll->addWidget(new QLabel(QString::fromUtf8("Dle db.:"), gListy));
    ll->addWidget(eListy0);
    ll->addStretch(1);
    ll->addWidget(eBarvaListu);
    auto* gKvety = new QGroupBox(QString::fromUtf8("Barva květů:"), pgObecne);
    auto* lk = new QHBoxLayout(gKvety);
    lk->addWidget(new QLabel(QString::fromUtf8("Dle db.:"), gKvety));
    for (auto& k : eKvety) {
        k = VzorekBarvy(gKvety, QString());
        k->setToolTip(napoveda);
        lk->addWidget(k);
    }
    lk->addStretch(1);
    eBarvaKvetu = VzorekBarvy(gKvety, QString::fromUtf8("Barva květů"));
    eBarvaKvetu->setMinimumWidth(110);
    lk->addWidget(eBarvaKvetu);
    obecne->addWidget(gListy);
    obecne->addWidget(gKvety);
    // a databank swatch is picked by a click instead of opening the chooser
    auto pickni = [this](tBarva* zdroj, tBarva* cil) {
        zdroj->installEventFilter(this);
        zdroj->setProperty("cil", QVariant::fromValue(static_cast<QObject*>(cil)));
    };
    pickni(eListy0, eBarvaListu);
    for (tBarva* k : eKvety) pickni(k, eBarvaKvetu);
    auto* komentar = new QHBoxLayout;
    eKomentarKPrvku = new QLineEdit(pgObecne);
    komentar->addWidget(new QLabel(QString::fromUtf8("Komentář:"), pgObecne));
    komentar->addWidget(eKomentarKPrvku, 1);
    obecne->addLayout(komentar);
    obecne->addStretch(1);

    auto* dalsi = new QFormLayout(pgDalsi);
    eNadTerenem = new QLineEdit(pgDalsi);
    eNadTerenem->setMaximumWidth(80);
    dalsi->addRow(QString::fromUtf8("Nad terénem:"), eNadTerenem);
    frZnacka = new TZnackaRostlinyFrame(pgDalsi);
    dalsi->addRow(frZnacka);
    eSpeficikaceNakupovanychRostlin = new QComboBox(pgDalsi);
    eSpeficikaceNakupovanychRostlin->setEditable(true);
    dalsi->addRow(QString::fromUtf8("Nákupní specifikace:"), eSpeficikaceNakupovanychRostlin);
    PostavStrankyVlastnosti(
        *this, Pages, stranky,
        [this](QWidget* aStranka, QVBoxLayout* aCislovani) {
            // This check box belongs to the perennial alone, so it is added to the shared
            // numbering page through the callback. eKotaVzdyDovnitr is null until that callback
            // has run, and Nastav and ZapisDoPrvku both use it.
            eKotaVzdyDovnitr = new QCheckBox(QString::fromUtf8("Kóta vždy uvnitř značky"), aStranka);
            aCislovani->addWidget(eKotaVzdyDovnitr);
        },
        [this] { aSrafovaniPodleBarvyKvetuExecute(); });
    frInventarizace = new TfrInventarizaceRostliny(Pages, true);
    pgInventarizace = frInventarizace->pgInventarizace1;
    // Removes any connection OK's click already has to this dialog, so that a click reaches
    // OKKvetinaClick alone. Its checks have to pass before OKClick is called, and a second handler
    // would go round them.
    disconnect(OK, &QPushButton::clicked, this, nullptr);
    connect(OK, &QPushButton::clicked, this, [this] { OKKvetinaClick(); });
}

TKvetinaForm::~TKvetinaForm() = default;

// Refreshes everything derived from RostlinaPracovni->Rost, so it must run after each change of
// that number. With no databank record the names are still refreshed, but the databank swatches
// keep their colours.
void TKvetinaForm::ZobrazTaxon() {
    const tDrevina* d = DrevinaPrvku(RostlinaPracovni->Rost, Projekt());
    ZobrazTaxonTrvalky(d, RostlinaPracovni->Rost, ProjektDialogu(), fTaxon, frCena->xTaxon, eVyskaInfo,
                       eSpeficikaceNakupovanychRostlin);
    if (!d) return;
    const tCharaktTrvalky& t = d->TrvCha;
    // Palette index 0 means no colour here and gives a swatch value of 0, which eventFilter
    // refuses to copy. The same holds for the five flower colours below.
    eListy0->SetBarvaBgra(t.BarvaOlisteni ? PaletaBgra[t.BarvaOlisteni] : 0);
    for (size_t i = 0; i < 5; ++i) eKvety[i]->SetBarvaBgra(t.KvetyBarvy[i] ? PaletaBgra[t.KvetyBarvy[i]] : 0);
}

// Lets the user pick another plant and takes over its databank defaults. A negative result or a
// missing databank leaves the plant and the fields alone. Otherwise colours, height and the
// evergreen box are overwritten, including values the user has typed.
void TKvetinaForm::aTaxonExecute() {
    const int vybrana = VyberRostlinu(ProjektDialogu(), RostlinaPracovni->Rost, false, true);
    const tDreviny* banka = SluzbyRostlin().Banka();
    if (vybrana >= 0 && banka) {
        RostlinaPracovni->Rost = int16_t(vybrana);
        ZobrazTaxon();
        if (const tDrevina* d = banka->RStrom_P(vybrana, Projekt() ? Projekt()->DrevinyMaleProjektu() : nullptr)) {
            const tCharaktTrvalky& t = d->TrvCha;
            // A palette value of 0 is replaced by opaque black, because a swatch holding 0 counts
            // as empty and ZapisDoPrvku would then skip the leaf colour.
            eBarvaListu->SetBarvaBgra(PaletaBgra[t.BarvaOlisteni] ? PaletaBgra[t.BarvaOlisteni] : 0xFF000000u);
            eBarvaKvetu->SetBarvaBgra(t.KvetyBarvy[0] ? PaletaBgra[t.KvetyBarvy[0]] : 0);
            const double od = t.VyskaOd / 100.0, po = t.VyskaDo / 100.0;
            // Suggests the middle of the usual height range, converted to the field's unit: 40 and
            // 70 give 110 / 200 = 0.55, held between 0.4 and 0.7. The bounds go through min and
            // max because std::clamp needs the lower one first, even if the record has them
            // reversed.
            eVyska->setText(CisloDva(std::clamp((t.VyskaOd + t.VyskaDo) / 200.0, std::min(od, po), std::max(od, po))));
            eStalezeleny->setChecked(t.Stalezel > 1);
        }
    }
    if (eVyska->isEnabled())
        eVyska->setFocus();
    else
        OK->setFocus();
}

void TKvetinaForm::aSrafovaniPodleBarvyKvetuExecute() {
    // One flower colour can't stand for several perennials, so nothing happens then. PovolOvladaci
    // disables the action under the same condition.
    if (VicePrvku()) return;
    SrafujPodleBarvyKvetu(*this, eBarvaKvetu->BarvaBgra(),
                          QString::fromUtf8("Květina nemá zadanou barvu květů, šrafování se proto nezměnilo."));
}

bool TKvetinaForm::event(QEvent* e) {
    if (e->type() == kVyberTaxonuPoOtevreni) {
        // The trigger runs aTaxonExecute to its end before the next line, so Rost already shows
        // the outcome. If it is still negative, no plant was chosen and the dialog closes as
        // cancelled.
        aTaxon->trigger();
        if (RostlinaPracovni->Rost < 0) reject();
        return true;
    }
    return TVecForm::event(e);
}

void TKvetinaForm::showEvent(QShowEvent* e) {
    TVecForm::showEvent(e);
    Pages->setCurrentWidget(pgObecne);
    // The shared pages get the address of Rost and a callback to ZobrazTaxon, so RostlinaPracovni
    // must stay the same object while they are connected. done undoes the connection.
    PripojStrankyVlastnosti(*this, &RostlinaPracovni->Rost, eVyska, false, [this] { ZobrazTaxon(); });
    NaplanujVyberTaxonu(this, NovyAkce);
}

// QDialog sends both accept and reject through done, so the shared pages are disconnected
// whichever way the dialog ends. They are told whether it was accepted, and this comes before the
// base class finishes the dialog.
void TKvetinaForm::done(int r) {
    OdpojStrankyVlastnosti(*this, r == QDialog::Accepted);
    TVecForm::done(r);
}

// Fills the controls from the selection. The base call comes first because v, Okno and VicePrvku
// are relied on below. Without a perennial in the selection the method stops after setting up the
// mulch frame.
void TKvetinaForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    frMulc->Init(ProjektDialogu());
    const std::vector<tKvetina*> t = PrvkyDruhu<tKvetina>(v);
    if (t.empty()) return;
    const bool sedy = VicePrvku();
    const tKvetina& a = *t.front();
    // Fields of the shared plant data are compared through the merged pair r1 and r2, whereas the
    // perennial's own fields are compared directly over t with spolecne.
    const tSloucenaRostlina s(av);
    const tRostlinaObj& r1 = s.Prvni();
    const tRostlinaObj& r2 = s.Kombinovana();
    auto spolecne = [&](auto pole) { return VsechnyShodne(t, pole); };
    if (spolecne([](const tKvetina& k) { return k.NadTerenem; }))
        SetEditFloatOrBlank(eNadTerenem, a.NadTerenem);
    else
        eNadTerenem->clear();
    eKomentarKPrvku->setText(spolecne([](const tKvetina& k) { return k.KomentarKPrvku; }) ? a.KomentarKPrvku
                                                                                          : QString());
    frZnacka->NastavZRostliny(r1, r2);
    // Heights are stored in hundredths of the unit shown, so 55 appears as 0.55. Differing heights
    // leave the field blank, and ZapisDoPrvku then keeps each plant's own.
    eVyska->setText(r1.Vyska == r2.Vyska ? CisloDva(r1.Vyska / 100.0) : QString());
    // The third state is offered only for several perennials. Where they differ, the box starts
    // partially checked, which JeSedy later recognises so that the value isn't written.
    eStalezeleny->setTristate(sedy);
    if (spolecne([](const tKvetina& k) { return k.Stalezeleny; }))
        eStalezeleny->setChecked(a.Stalezeleny);
    else
        eStalezeleny->setCheckState(Qt::PartiallyChecked);
    // Two equal numbers of 12 give 12, while differing ones give -2, and so does a first plant
    // without a taxon (-1). ZapisDoPrvku doesn't write -2, so mixed perennials keep their own taxa
    // unless the user picks one. ZobrazTaxon has to follow this line because it reads Rost.
    RostlinaPracovni->Rost = r1.Rost == r2.Rost && r1.Rost >= 0 ? r1.Rost : int16_t(-2);
    ZobrazTaxon();
    ZobrazPriznakyRostliny(ePlanovana, eKontrolovat, eZahrnDoLeg, eSpeficikaceNakupovanychRostlin, r1, r2, sedy);
    ShowCommonCheckEx(eKotaVzdyDovnitr, r1.KotaVzdyDovnitr, r2.KotaVzdyDovnitr, sedy, false);
    NastavStrankyVlastnosti(r1, r2, sedy);
    if (spolecne([](const tKvetina& k) { return k.PrumerRostliny; }))
        ePrumerRostliny->setText(CisloDva(a.PrumerRostliny));
    else
        ePrumerRostliny->clear();
    // Differing colours show as 0, an empty swatch, which is not written back.
    eBarvaKvetu->SetBarvaBgra(spolecne([](const tKvetina& k) { return k.BarvaKvetuBgra; }) ? a.BarvaKvetuBgra : 0);
    eBarvaListu->SetBarvaBgra(spolecne([](const tKvetina& k) { return k.BarvaListuBgra; }) ? a.BarvaListuBgra : 0);
    std::vector<const tSrafovaniVPudoryseObj*> srafy;
    for (tKvetina* k : t) srafy.push_back(&*k->Srafovani);
    frSrafovani->NastavZVyberu(srafy);
    frInventarizace->NastavDataRostliny(r1, r2, nullptr, v, Okno ? Okno->Prvky() : nullptr, ProjektDialogu());
    PovolOvladaci();
}

void TKvetinaForm::PovolOvladaci() {
    frKoty->PovolAkce();
    aSrafovaniPodleBarvyKvetu->setEnabled(!VicePrvku());
    // frInventarizace stays null until near the end of the constructor, hence the test.
    if (frInventarizace) frInventarizace->PocetDuplicitKodu();
}

bool TKvetinaForm::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) {
        auto* zdroj = qobject_cast<tBarva*>(o);
        auto* cil = zdroj ? qobject_cast<tBarva*>(zdroj->property("cil").value<QObject*>()) : nullptr;
        if (cil) {
            // The colour is copied on release, and an empty swatch copies nothing. Both press and
            // release are swallowed even then, so the swatch's own mouse handling never sees them
            // and no chooser opens. Objects without a "cil" target go on to the base class.
            if (e->type() == QEvent::MouseButtonRelease && zdroj->BarvaBgra() != 0)
                cil->SetBarvaBgra(zdroj->BarvaBgra());
            return true;
        }
    }
    return TVecForm::eventFilter(o, e);
}

void TKvetinaForm::OKKvetinaClick() {
    // A rejected inventory code keeps the dialog open before anything is read or written.
    if (!frInventarizace->KontrolujKodInventarizace()) return;
    if (!VicePrvku()) {
        const double tloustka = EvaluateExpressionOrZero(frMulc->eMulcovaniTloustka->text());
        const double polomer = EvaluateExpressionOrZero(frMulc->eMulcovaniPolomer->text());
        // A mulch thickness without a radius, say 5 and 0, brings up the question whether to
        // correct the data. Only the answer 0 goes on to saving; any other returns to the dialog.
        // With several perennials the check is left out.
        if (tloustka != 0 && polomer == 0 &&
            AskYesNoCancel(QString::fromUtf8("Chcete-li zadat mulčování, vyplňte kromě tloušťky mulčování i poloměr "
                                             "kruhu, který bude mulčováním vyplněn.\r\rChcete údaje opravit?")) != 0)
            return;
    }
    OKClick();
}

void TKvetinaForm::PrectiOvladace() {
    frCislovaniUPrvku->OverVelikostPisma();  // before anything is written
    // The optionals outlive a single save, so they are cleared first. Otherwise a field blanked
    // since the last reading would still write its earlier number.
    fPrumer.reset();
    fNadTerenem.reset();
    fVyska = VyskaVCentimetrech(eVyska);
    // The width is held between 0 and the largest allowed, so -0.2 becomes 0, which the field's
    // hint describes as automatic width. A blank field leaves fPrumer empty instead, so blank and
    // 0 mean different things.
    if (Vyplneno(ePrumerRostliny->text())) fPrumer = std::clamp(EditFloat(ePrumerRostliny, false), 0.0, tKvetina::kNejvetsiPrumer);
    if (Vyplneno(eNadTerenem->text())) fNadTerenem = EditFloat(eNadTerenem, false);
    frMulc->PrectiOvladace();
}

void TKvetinaForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* k = dynamic_cast<tKvetina*>(&aPrvek);
    // Elements that aren't perennials are passed over.
    if (!k) return;
    const bool jediny = !VicePrvku();
    tRostlinaObj& r = *k->r;
    if (RostlinaPracovni->Rost != -2) r.Rost = RostlinaPracovni->Rost;
    frZnacka->ZapisDoRostliny(r);
    if (fNadTerenem) k->NadTerenem = *fNadTerenem;
    // An empty comment is written only for a single perennial, where it means the user deleted it.
    // With several it may just mean that the comments differ, so they are kept.
    if (Vyplneno(eKomentarKPrvku->text()) || jediny) k->KomentarKPrvku = eKomentarKPrvku->text();
    if (fVyska) r.Vyska = *fVyska;
    ZapisPriznakyRostliny(ePlanovana, eKontrolovat, eZahrnDoLeg, eSpeficikaceNakupovanychRostlin, r, jediny);
    ZapisStrankyVlastnosti(r, jediny);
    // The no-leader and no-underline flags only go with a label placed by hand.
    if (!(r.Par & tRostlinaObj::kVynesenaKota) && (r.Kota->par & 3)) r.Kota.ProZapis().par &= uint8_t(~3u);
    if (!JeSedy(eKotaVzdyDovnitr)) r.KotaVzdyDovnitr = eKotaVzdyDovnitr->isChecked();
    frInventarizace->ZapisDataRostliny(r, jediny);
    // A swatch value of 0 stands for differing or missing colours, so the perennial keeps its own.
    if (eBarvaKvetu->BarvaBgra() != 0) k->BarvaKvetuBgra = eBarvaKvetu->BarvaBgra();
    if (eBarvaListu->BarvaBgra() != 0) k->BarvaListuBgra = eBarvaListu->BarvaBgra();
    if (!JeSedy(eStalezeleny)) k->Stalezeleny = eStalezeleny->isChecked();
    if (fPrumer) k->PrumerRostliny = *fPrumer;
    frSrafovani->ZapisNastaveniDoPrvku(k->Srafovani.ProZapis());
}

void TKvetinaForm::PoZapisu() { frMulc->ZapamatujMaterial(); }
