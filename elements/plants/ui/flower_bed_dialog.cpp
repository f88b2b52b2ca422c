/*
 * Builds the dialog that edits one or several flower beds at once. Nastav loads the values,
 * showing those that differ between the beds as blank fields, grey boxes, zero colours or hidden
 * sliders, and ZapisDoPrvku skips what is still in that state, so each bed keeps its own value.
 * PrectiOvladace has to run before ZapisDoPrvku, which takes height, density and terrain offset
 * from the members filled there. The plant being chosen lives in RostlinaPracovni until it is
 * written, and Programove keeps the preview timers quiet while Nastav fills the controls.
 */
#include "elements/plants/ui/flower_bed_dialog.h"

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
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "canvas/mixture_swatches.h"
#include "core/expression.h"
#include "core/hsv.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/palette.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/multi_selection_widgets.h"
#include "core/ui/number_edits.h"
#include "core/ui/track_bar.h"
#include "document/project_view_window.h"
#include "document/area_hatching.h"
#include "document/element_list.h"
#include "document/project_base.h"
#include "document/ui/element_dialog_project.h"
#include "document/ui/hatching_by_flower_colour.h"
#include "document/ui/hatching_frame.h"
#include "elements/plants/flower_bed.h"
#include "plantdb/plant_services.h"
#include "elements/plants/ui/mulch_frame.h"
#include "elements/plants/ui/plant_data_merge.h"
#include "elements/plants/ui/plant_dialog_support.h"
#include "elements/plants/ui/plant_drawing_choice_frames.h"
#include "elements/plants/ui/plant_inventory_pages.h"
#include "plantdb/ui/plant_label_frame.h"
#include "document/ui/plant_numbering_frame.h"
#include "pricelists/ui/price_frame.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_databank.h"
#include "plantdb/record_display.h"
#include "plantdb/ui/plant_databank_browser.h"

namespace {

/// The BGRA colour of a palette code: code 0 is opaque black, as the proposal takes it.
TAlphaColor BarvaKodu(uint8_t kod) { return PaletaBgra[kod] ? PaletaBgra[kod] : 0xFF000000u; }

}  // namespace

TZahonForm::TZahonForm(QWidget* parent) : TVecForm(parent), RostlinaPracovni(std::make_unique<tRostlinaObj>()) {
    setWindowTitle(QString::fromUtf8("Květinový záhon"));
    // A Rost of -1 stands for a bed without a plant; Nastav also uses -2 for "leave each bed's
    // plant as it is".
    RostlinaPracovni->Rost = -1;
    Pages = new QTabWidget(pHlavni);
    fHlavniLayout->addWidget(Pages);
    const tStrankyRostliny stranky = PridejStrankyRostliny(Pages, "Obecné");
    pgObecne = stranky.Obecne;
    pgDalsi = stranky.Dalsi;
    pgCislovani = stranky.Cislovani;
    pgCena = stranky.Cena;
    pgMulcovani = stranky.Mulcovani;
    pgSrafovani = stranky.Srafovani;

    auto* obecne = new QVBoxLayout(pgObecne);
    eVyskaInfo = new QLabel(pgObecne);
    eVyskaInfo->setToolTip(QString::fromUtf8("Obvyklé výšky podle databanky rostlin"));
    aTaxon = new QAction(QString::fromUtf8("Změnit ta&xon"), this);
    aOdstranitTaxon = new QAction(QString::fromUtf8("Bez taxonu"), this);
    aOdstranitTaxon->setToolTip(
        QString::fromUtf8("Odstranit propojení na databanku rostlin (záhon nebude mít přiřazenu konkrétní rostlinu)"));
    connect(aTaxon, &QAction::triggered, this, [this] { aTaxonExecute(); });
    connect(aOdstranitTaxon, &QAction::triggered, this, [this] { aOdstranitTaxonExecute(); });
    fTaxon = VytvorTaxonBox(pgObecne, aTaxon, aOdstranitTaxon);
    eLat = fTaxon.eLat;
    eCes = fTaxon.eCes;
    fTaxon.Mrizka->addWidget(eVyskaInfo, 2, 1);
    obecne->addWidget(fTaxon.Box);

    auto* stred = new QHBoxLayout;
    auto* f = new QFormLayout;
    eVyska = new QLineEdit(pgObecne);
    eVyska->setObjectName(QStringLiteral("eVyska"));
    eVyska->setMaximumWidth(80);
    eKsNaM2 = new QComboBox(pgObecne);
    eKsNaM2->setObjectName(QStringLiteral("eKsNaM2"));
    // The list only offers common densities; being editable, the box takes others too, and
    // PrectiOvladace clamps what was typed.
    eKsNaM2->setEditable(true);
    QStringList ks;
    for (int i = 1; i <= 10; ++i) ks << QString::number(i);
    for (int i : {12, 14, 15, 16, 18, 20, 22, 24, 25, 26, 28, 30}) ks << QString::number(i);
    for (int i = 35; i <= 100; i += 5) ks << QString::number(i);
    eKsNaM2->addItems(ks);
    eKsNaM2->setMaximumWidth(80);
    f->addRow(QString::fromUtf8("&Výška záhonu:"), eVyska);
    f->addRow(QString::fromUtf8("Počet ks/m2:"), eKsNaM2);
    frJednotliveRostliny = new TfrJednotliveRostlinyFrame(pgObecne);
    f->addRow(QString::fromUtf8("Rozmístění:"), frJednotliveRostliny);
    stred->addLayout(f);
    auto* boxy = new QVBoxLayout;
    ePlanovana = VytvorBox(pgObecne, "ePlanovana", "&Nová výsadba");
    eKontrolovat = VytvorBox(pgObecne, "eKontrolovat", "Kontrolov&at");
    eKontrolovat->setEnabled(false);
    eZahrnDoLeg = VytvorBox(pgObecne, "eZahrnDoLeg", "Zahrnout do &seznamu rostlin");
    eStalezeleny = VytvorBox(pgObecne, "eStalezeleny", "Stálezelené / v zimě zelené rostliny");
    eStalezeleny->setToolTip(
        QString::fromUtf8("Zapněte, pokud má být i v zimě použita zadaná barva a výška záhonu; v "
                          "opačném případě bude zobrazen jen záhon bez vegetace"));
    eTrojspon = VytvorBox(pgObecne, "eTrojspon", "Trojspon");
    eTrojspon->setToolTip(QString::fromUtf8(
        "Zapněte, pokud mají být rostliny rozmístěny v trojsponu; vypněte, chcete-li použít čtvercový spon."));
    ePokryv = VytvorBox(pgObecne, "ePokryv", "Půdní pokryv (nezobrazovat jednotlivé rostliny)");
    for (QCheckBox* b : {ePlanovana, eKontrolovat, eZahrnDoLeg, eStalezeleny, eTrojspon, ePokryv}) boxy->addWidget(b);
    stred->addLayout(boxy, 1);
    obecne->addLayout(stred);

    // The timers have to exist before the colour groups are built, because the groups' change
    // handlers capture the pointers by value.
    TimerListy = CasovacNahledu(this);
    TimerKvety = CasovacNahledu(this);
    // A preview is a bare widget with no paint code of its own. The dialog is installed as its
    // event filter and draws it in eventFilter, so a new preview needs a branch there as well.
    auto nahled = [this](QWidget* rodic, const char* jmeno) {
        auto* w = new QWidget(rodic);
        w->setObjectName(QString::fromLatin1(jmeno));
        w->setFixedSize(80, 60);
        w->installEventFilter(this);
        return w;
    };
    // Creates n rows of a colour and its weight, stores them in the caller's arrays and returns
    // the group with its grid, so that the caller can put the previews into column 2. The handler
    // captures the timer by value since it outlives this call.
    auto skupina = [&](const char* titulek, int n, tBarva** barvy, tTrackBar** vahy, QTimer* casovac) {
        auto* g = new QGroupBox(QString::fromUtf8(titulek), pgObecne);
        auto* l = new QGridLayout(g);
        for (int i = 0; i < n; ++i) {
            barvy[i] = VzorekBarvy(g, QString::fromUtf8("Barva &%1").arg(i + 1), 70);
            vahy[i] = VahaBarvy(g);
            tTrackBar* v = vahy[i];
            auto zmena = [this, casovac] {
                // Changes made by Nastav are ignored here. Those made by aTaxonExecute are not, so
                // the proposed colours do refresh the previews.
                if (!Programove) casovac->start();
            };
            connect(barvy[i], &tBarva::OnChange, this, zmena);
            connect(v, &QSlider::valueChanged, this, zmena);
            l->addWidget(barvy[i], i, 0);
            l->addWidget(vahy[i], i, 1);
        }
        return std::make_pair(g, l);
    };
    auto* barvy = new QHBoxLayout;
    auto [gListy, lListy] = skupina("Barva olistění:", 2, eListy.data(), eListyV.data(), TimerListy);
    pxListy = nahled(gListy, "pxListy");
    lListy->addWidget(new QLabel(QString::fromUtf8("Jen olistění:"), gListy), 0, 2);
    lListy->addWidget(pxListy, 1, 2, 2, 1);
    auto [gKvety, lKvety] = skupina("Barva květů:", 5, eKvety.data(), eKvetyV.data(), TimerKvety);
    pxKvety = nahled(gKvety, "pxKvety");
    pxVse = nahled(gKvety, "pxVse");
    lKvety->addWidget(new QLabel(QString::fromUtf8("Jen květy:"), gKvety), 0, 2);
    lKvety->addWidget(pxKvety, 1, 2);
    lKvety->addWidget(new QLabel(QString::fromUtf8("S olistěním:"), gKvety), 2, 2);
    lKvety->addWidget(pxVse, 3, 2, 2, 1);
    barvy->addWidget(gListy, 0, Qt::AlignTop);
    barvy->addWidget(gKvety, 1);
    obecne->addLayout(barvy);
    // A leaf change also repaints pxVse, which mixes leaves with flowers; pxKvety does not depend
    // on the leaves and is left alone.
    connect(TimerListy, &QTimer::timeout, this, [this] {
        pxListy->update();
        pxVse->update();
    });
    connect(TimerKvety, &QTimer::timeout, this, [this] {
        pxKvety->update();
        pxVse->update();
    });
    auto* komentar = new QHBoxLayout;
    eKomentarKPrvku = new QLineEdit(pgObecne);
    eKomentarKPrvku->setObjectName(QStringLiteral("eKomentarKPrvku"));
    komentar->addWidget(new QLabel(QString::fromUtf8("Komentář:"), pgObecne));
    komentar->addWidget(eKomentarKPrvku, 1);
    obecne->addLayout(komentar);

    auto* dalsi = new QFormLayout(pgDalsi);
    eNadTerenem = new QLineEdit(pgDalsi);
    eNadTerenem->setMaximumWidth(80);
    dalsi->addRow(QString::fromUtf8("Nad terénem:"), eNadTerenem);
    eSpeficikaceNakupovanychRostlin = new QComboBox(pgDalsi);
    eSpeficikaceNakupovanychRostlin->setEditable(true);
    dalsi->addRow(QString::fromUtf8("Nákupní specifikace:"), eSpeficikaceNakupovanychRostlin);
    eNeuvadetMnozstvi = new QCheckBox(QString::fromUtf8("Neuvádět množství rostlin"), pgDalsi);
    dalsi->addRow(eNeuvadetMnozstvi);

    PostavStrankyVlastnosti(*this, Pages, stranky, nullptr, [this] { aSrafovaniPodleBarvyKvetuExecute(); });
    // a bed is mulched all over: the mulch has no radius
    frMulc->eMulcovaniPolomer->setEnabled(false);
    if (frMulc->eMulcovaniPolomerSpin) frMulc->eMulcovaniPolomerSpin->setEnabled(false);
    frInventarizace = new TfrInventarizaceRostliny(Pages, true);
    pgInventarizace = frInventarizace->pgInventarizace1;
    // the question about a duplicate inventory code comes before everything else
    disconnect(OK, &QPushButton::clicked, this, nullptr);
    // The handlers this dialog had on the button were dropped just above, otherwise OKClick could
    // run without waiting for the answer. Now it runs only when KontrolujKodInventarizace returns
    // true.
    connect(OK, &QPushButton::clicked, this, [this] {
        if (frInventarizace->KontrolujKodInventarizace()) OKClick();
    });
    Pages->setCurrentWidget(pgObecne);
}

TZahonForm::~TZahonForm() = default;

// Refreshes all the plant's labels from RostlinaPracovni->Rost, so it has to be called after each
// change of that number.
void TZahonForm::ZobrazTaxon() {
    ZobrazTaxonTrvalky(DrevinaPrvku(RostlinaPracovni->Rost, Projekt()), RostlinaPracovni->Rost, ProjektDialogu(), fTaxon,
                       frCena->xTaxon, eVyskaInfo, eSpeficikaceNakupovanychRostlin);
}

// Lets the user choose a plant and proposes colours, weights, height, density and the evergreen
// box from its record. The proposal goes only into the controls, overwriting what they held; the
// beds change when ZapisDoPrvku runs. A negative choice or a missing databank leaves everything as
// it was, and a plant without a record changes just the taxon.
void TZahonForm::aTaxonExecute() {
    const int vybrana = VyberRostlinu(ProjektDialogu(), RostlinaPracovni->Rost, false, true);
    const tDreviny* banka = SluzbyRostlin().Banka();
    if (vybrana >= 0 && banka) {
        RostlinaPracovni->Rost = int16_t(vybrana);
        ZobrazTaxon();
        if (const tDrevina* d = banka->RStrom_P(vybrana, Projekt() ? Projekt()->DrevinyMaleProjektu() : nullptr)) {
            const tCharaktTrvalky& t = d->TrvCha;
            eListy[0]->SetBarvaBgra(BarvaKodu(t.BarvaOlisteni));
            eListy[1]->SetBarvaBgra(BarvaKodu(LighterColourCode(t.BarvaOlisteni)));
            const int i = t.KvetyIntenzita;
            // The stronger the flowering, the smaller the share of leaves. An intensity of 30
            // leaves 30 for the leaves, split 92 to 8 into 28 and 2, while the flowers get 70.
            const int e = std::clamp(60 - i, 0, 100);
            ShowTrackBarSlider(eListyV[0], int(std::nearbyint(e * 0.92)));
            ShowTrackBarSlider(eListyV[1], int(std::nearbyint(e * 0.08)));
            const int fv = std::clamp(i + 40, 0, 100);
            int n = 0;
            // Counts the colours in use, as code 0 marks an empty slot; the total is divided by
            // this count below.
            for (uint8_t k : t.KvetyBarvy) n += k != 0;
            for (size_t j = 0; j < 5; ++j) {
                const uint8_t k = t.KvetyBarvy[j];
                eKvety[j]->SetBarvaBgra(BarvaKodu(k));
                int vaha = 0;
                // Combined colours share the total equally by whole division: 70 over three
                // colours gives 23 each. Otherwise the first colour takes it all and the rest get
                // 0. An empty slot becomes black with weight 0 and not colour 0, because
                // KresliSmes draws no mixture when a colour is 0.
                if (k != 0) vaha = t.KvetyKombinovatBarvy && n > 0 ? fv / n : (j == 0 ? fv : 0);
                ShowTrackBarSlider(eKvetyV[j], vaha);
            }
            const double od = t.VyskaOd / 100.0, po = t.VyskaDo / 100.0;
            // The record holds centimetres and the field metres, so dividing the sum by 200 gives
            // the middle in metres: 30 and 50 give 0.4. Taking min and max keeps the clamp bounds
            // in order even when the record's range is reversed, as std::clamp requires.
            eVyska->setText(CisloDva(std::clamp((t.VyskaOd + t.VyskaDo) / 200.0, std::min(od, po), std::max(od, po))));
            // The middle of the range is rounded to a whole number; in the default rounding mode
            // halves go to the even neighbour, so 5 and 8 give 6.5 and then 6.
            const int ksm = int(std::nearbyint((t.KsMOd + t.KsMDo) / 2.0));
            eKsNaM2->setEditText(
                QString::number(std::clamp<int>(ksm, std::min(t.KsMOd, t.KsMDo), std::max(t.KsMOd, t.KsMDo))));
            eStalezeleny->setChecked(t.Stalezel > 1);
        }
    }
    if (eVyska->isEnabled())
        eVyska->setFocus();
    else
        OK->setFocus();
}

// Only the link to the databank goes; colours, height and density proposed earlier stay in the
// controls.
void TZahonForm::aOdstranitTaxonExecute() {
    RostlinaPracovni->Rost = -1;
    ZobrazTaxon();
}

// Returns the flower colour with the greatest weight, or 0 when no colour is set. The comparison
// is strict, so the first of equals wins: weights 20, 35, 35 pick the second colour. Starting from
// -1 lets a colour of weight 0 win when there is nothing heavier.
TAlphaColor TZahonForm::DominantniBarvaKvetu() const {
    TAlphaColor barva = 0;
    int nejvic = -1;
    for (size_t i = 0; i < 5; ++i) {
        if (eKvety[i]->BarvaBgra() == 0) continue;
        if (eKvetyV[i]->value() > nejvic) {
            nejvic = eKvetyV[i]->value();
            barva = eKvety[i]->BarvaBgra();
        }
    }
    return barva;
}

void TZahonForm::aSrafovaniPodleBarvyKvetuExecute() {
    if (VicePrvku()) return;
    SrafujPodleBarvyKvetu(*this, DominantniBarvaKvetu(),
                          QString::fromUtf8("Záhon nemá zadanou barvu květů, šrafování se proto nezměnilo."));
}

// Paints one preview from the current controls. Colours and weights are collected as two parallel
// lists, and the same index must mean the same row in both.
void TZahonForm::KresliSmes(QWidget* aBox, bool aListy, bool aKvety) {
    QPainter p(aBox);
    std::vector<TAlphaColor> barvy;
    std::vector<uint8_t> vahy;
    bool lze = true;
    auto pridej = [&](tBarva* b, tTrackBar* v) {
        lze = lze && b->BarvaBgra() != 0 && v->SliderVisible();
        barvy.push_back(b->BarvaBgra());
        vahy.push_back(uint8_t(v->value()));
    };
    if (aListy)
        for (size_t i = 0; i < 2; ++i) pridej(eListy[i], eListyV[i]);
    if (aKvety)
        for (size_t i = 0; i < 5; ++i) pridej(eKvety[i], eKvetyV[i]);
    // One colour of 0 or one hidden slider means that the beds differ there, so no single mixture
    // exists and the box is filled with the plain window colour.
    if (!lze) {
        p.fillRect(aBox->rect(), palette().color(QPalette::Window));
        return;
    }
    // DrawMixtureRect is given no colours, so the palette must be built immediately before it; the
    // three previews need different ones.
    BuildMixturePalette(barvy, vahy);
    DrawMixtureRect(&p, aBox->rect());
}

bool TZahonForm::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Paint) {
        if (o == pxListy)
            KresliSmes(pxListy, true, false);
        else if (o == pxKvety)
            KresliSmes(pxKvety, false, true);
        else if (o == pxVse)
            KresliSmes(pxVse, true, true);
        else
            return TVecForm::eventFilter(o, e);
        // Returning true ends the paint event here, so the widget's own handler does not run after
        // the mixture is drawn.
        return true;
    }
    return TVecForm::eventFilter(o, e);
}

// The event type kVyberTaxonuPoOtevreni goes through the aTaxon action, so it takes the same path
// as the user's own choice of a plant.
bool TZahonForm::event(QEvent* e) {
    if (e->type() == kVyberTaxonuPoOtevreni) {
        aTaxon->trigger();
        return true;
    }
    return TVecForm::event(e);
}

void TZahonForm::showEvent(QShowEvent* e) {
    TVecForm::showEvent(e);
    // The address of Rost is handed over, so RostlinaPracovni must not be replaced by another
    // object while the pages are attached; change the number inside it instead.
    PripojStrankyVlastnosti(*this, &RostlinaPracovni->Rost, eVyska, false, [this] { ZobrazTaxon(); });
    NaplanujVyberTaxonu(this, NovyAkce);
}

// Qt brings accepting, rejecting and closing a dialog through here, which makes it the one place
// to detach the pages. They are told whether the dialog was accepted, before the base class
// finishes it.
void TZahonForm::done(int r) {
    OdpojStrankyVlastnosti(*this, r == QDialog::Accepted);
    TVecForm::done(r);
}

void TZahonForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    frMulc->Init(ProjektDialogu());
    const std::vector<tZahon*> t = PrvkyDruhu<tZahon>(v);
    if (t.empty()) return;
    const bool sedy = VicePrvku();
    // The former value is remembered and put back at the end, so that a call made while Programove
    // is already set does not clear it too early.
    const bool bylo = std::exchange(Programove, true);
    const tZahon& a = *t.front();
    // For plant fields, r1 is the first plant and r2 the combined one; a field counts as common
    // when both hold the same value. Fields of the bed itself are compared over all beds by the
    // lambda spolecne.
    const tSloucenaRostlina s(av);
    const tRostlinaObj& r1 = s.Prvni();
    const tRostlinaObj& r2 = s.Kombinovana();
    auto spolecne = [&](auto pole) { return VsechnyShodne(t, pole); };
    if (spolecne([](const tZahon& z) { return z.NadTerenem; }))
        SetEditFloatOrBlank(eNadTerenem, a.NadTerenem);
    else
        eNadTerenem->clear();
    eKomentarKPrvku->setText(spolecne([](const tZahon& z) { return z.KomentarKPrvku; }) ? a.KomentarKPrvku : QString());
    eVyska->setText(r1.Vyska == r2.Vyska ? CisloDva(r1.Vyska / 100.0) : QString());
    eKsNaM2->setEditText(spolecne([](const tZahon& z) { return z.KsNaM2; }) ? FloatToStr(a.KsNaM2) : QString());
    // The third, grey state is allowed only with several elements, where ZapisDoPrvku reads it as
    // "do not change".
    for (QCheckBox* b : {eStalezeleny, eTrojspon, ePokryv, eNeuvadetMnozstvi}) b->setTristate(sedy);
    ZobrazBox(eStalezeleny, spolecne([](const tZahon& z) { return z.Stalezeleny; }), a.Stalezeleny);
    ZobrazBox(eTrojspon, spolecne([](const tZahon& z) { return z.Trojspon; }), a.Trojspon);
    ZobrazBox(ePokryv, spolecne([](const tZahon& z) { return z.Pokryv; }), a.Pokryv);
    ShowCommonCheckEx(eNeuvadetMnozstvi, r1.NeuvadetMnozstvi, r2.NeuvadetMnozstvi, sedy, false);
    frJednotliveRostliny->NastavZPrvku(av);
    // Beds that all lack a plant also end up with -2, not -1. Nothing is lost, as ZapisDoPrvku
    // then leaves their -1 untouched; -1 gets here only through aOdstranitTaxonExecute.
    RostlinaPracovni->Rost = r1.Rost == r2.Rost && r1.Rost >= 0 ? r1.Rost : int16_t(-2);
    ZobrazTaxon();
    ZobrazPriznakyRostliny(ePlanovana, eKontrolovat, eZahrnDoLeg, eSpeficikaceNakupovanychRostlin, r1, r2, sedy);
    NastavStrankyVlastnosti(r1, r2, sedy);
    for (size_t i = 0; i < 2; ++i) {
        // Colour and weight are judged separately: beds with the same colour but different weights
        // show the colour with a hidden slider, and on writing only the colour is shared.
        eListy[i]->SetBarvaBgra(spolecne([i](const tZahon& z) { return z.BarvyListuBgra[i]; }) ? a.BarvyListuBgra[i]
                                                                                               : 0);
        if (spolecne([i](const tZahon& z) { return z.ListyV[i]; }))
            ShowTrackBarSlider(eListyV[i], a.ListyV[i]);
        else
            HideTrackBarSlider(eListyV[i]);
    }
    for (size_t i = 0; i < 5; ++i) {
        eKvety[i]->SetBarvaBgra(spolecne([i](const tZahon& z) { return z.BarvyKvetuBgra[i]; }) ? a.BarvyKvetuBgra[i]
                                                                                               : 0);
        if (spolecne([i](const tZahon& z) { return z.KvetyV[i]; }))
            ShowTrackBarSlider(eKvetyV[i], a.KvetyV[i]);
        else
            HideTrackBarSlider(eKvetyV[i]);
    }
    std::vector<const tSrafovaniVPudoryseObj*> srafy;
    for (tZahon* z : t) srafy.push_back(&*z->Srafovani);
    frSrafovani->NastavZVyberu(srafy);
    frInventarizace->NastavDataRostliny(r1, r2, nullptr, v, Okno ? Okno->Prvky() : nullptr, ProjektDialogu());
    Programove = bylo;
    PovolOvladaci();
}

void TZahonForm::PovolOvladaci() {
    frKoty->PovolAkce();
    aSrafovaniPodleBarvyKvetu->setEnabled(!VicePrvku());
    if (frInventarizace) frInventarizace->PocetDuplicitKodu();
}

// Reads and checks the inputs once, ahead of the writing. The optionals are emptied first;
// otherwise a value from an earlier attempt would be written again after the user has cleared the
// field.
void TZahonForm::PrectiOvladace() {
    frCislovaniUPrvku->OverVelikostPisma();  // before anything is written
    fKsNaM2.reset();
    fNadTerenem.reset();
    fVyska = VyskaVCentimetrech(eVyska);
    // A blank box leaves the density unset and the beds keep theirs; anything else is brought into
    // the permitted range without a message.
    if (Vyplneno(eKsNaM2->currentText())) fKsNaM2 = std::clamp(ComboBoxFloatOrZero(eKsNaM2), tZahon::kNejmensiHustota, tZahon::kNejvetsiHustota);
    if (Vyplneno(eNadTerenem->text())) fNadTerenem = EditFloat(eNadTerenem, false);
    frMulc->PrectiOvladace();
}

// Writes the dialog into one element; an element that is not a tZahon is left untouched.
void TZahonForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* z = dynamic_cast<tZahon*>(&aPrvek);
    if (!z) return;
    const bool jediny = !VicePrvku();
    tRostlinaObj& r = *z->r;
    if (RostlinaPracovni->Rost != -2) r.Rost = RostlinaPracovni->Rost;
    if (fNadTerenem) z->NadTerenem = *fNadTerenem;
    // With a single bed an empty comment is a real value and erases the old one. With several it
    // may just mean that the comments differ, so it is not written.
    if (Vyplneno(eKomentarKPrvku->text()) || jediny) z->KomentarKPrvku = eKomentarKPrvku->text();
    if (fVyska) r.Vyska = *fVyska;
    if (fKsNaM2) z->KsNaM2 = *fKsNaM2;
    frJednotliveRostliny->ZapisDoPrvku(aPrvek);
    // A grey box means that the beds differ and the user has not decided, so each keeps its own
    // setting.
    if (!JeSedy(eTrojspon)) z->Trojspon = eTrojspon->isChecked();
    if (!JeSedy(ePokryv)) z->Pokryv = ePokryv->isChecked();
    if (!JeSedy(eStalezeleny)) z->Stalezeleny = eStalezeleny->isChecked();
    if (!JeSedy(eNeuvadetMnozstvi)) r.NeuvadetMnozstvi = eNeuvadetMnozstvi->isChecked();
    ZapisPriznakyRostliny(ePlanovana, eKontrolovat, eZahrnDoLeg, eSpeficikaceNakupovanychRostlin, r, jediny);
    ZapisStrankyVlastnosti(r, jediny);
    // The no-leader and no-underline flags only go with a label placed by hand.
    if (!(r.Par & tRostlinaObj::kVynesenaKota) && (r.Kota->par & 3)) r.Kota.ProZapis().par &= uint8_t(~3u);
    frInventarizace->ZapisDataRostliny(r, jediny);
    for (size_t i = 0; i < 2; ++i) {
        // A colour of 0 is never stored, so the dialog can replace a bed's colour but not remove
        // it. The weight beside it is written on its own condition, the slider being visible.
        if (eListy[i]->BarvaBgra() != 0) z->BarvyListuBgra[i] = eListy[i]->BarvaBgra();
        if (eListyV[i]->SliderVisible()) z->ListyV[i] = uint8_t(eListyV[i]->value());
    }
    for (size_t i = 0; i < 5; ++i) {
        if (eKvety[i]->BarvaBgra() != 0) z->BarvyKvetuBgra[i] = eKvety[i]->BarvaBgra();
        if (eKvetyV[i]->SliderVisible()) z->KvetyV[i] = uint8_t(eKvetyV[i]->value());
    }
    frSrafovani->ZapisNastaveniDoPrvku(z->Srafovani.ProZapis());
}

void TZahonForm::PoZapisu() { frMulc->ZapamatujMaterial(); }
