/*
 * Builds the tabbed property dialog for plants, carries values between its controls and the
 * selected elements, and registers the factories of the plant dialogs. Nastav merges the selection
 * into a first and a combined plant record, and NastavDataRostliny compares the two to decide
 * which controls show a value. RostlinaPracovni holds the taxon and crown outline being edited, dr
 * a copy of the taxon's databank record from which the growth links compute, and Nastavuji keeps
 * those links still while code fills the controls. On OK the questions come first, then
 * PrectiOvladace reads the fields into optionals, and ZapisDoPrvku writes only those that hold a
 * value, so the reading must have run before the writing.
 */
#include "elements/plants/ui/plant_dialog.h"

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
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <typeinfo>

#include "core/expression.h"
#include "core/hsv.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/ui/multi_selection_widgets.h"
#include "core/ui/number_edits.h"
#include "document/area_hatching.h"
#include "document/element_list.h"
#include "document/plan_element.h"
#include "document/project_base.h"
#include "document/project_view_window.h"
#include "document/ui/element_dialogs.h"
#include "document/ui/element_dialog_project.h"
#include "document/ui/hatching_by_flower_colour.h"
#include "document/ui/hatching_frame.h"
#include "elements/plants/plant_element_support.h"
#include "elements/plants/flower_bed.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/perennial.h"
#include "plantdb/plant_services.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/single_plant.h"
#include "elements/plants/ui/flower_bed_dialog.h"
#include "elements/plants/ui/mulch_frame.h"
#include "elements/plants/ui/perennial_dialog.h"
#include "elements/plants/ui/plant_data_merge.h"
#include "elements/plants/ui/plant_dialog_support.h"
#include "elements/plants/ui/plant_inventory_pages.h"
#include "elements/plants/ui/plant_drawing_choice_frames.h"
#include "plantdb/ui/plant_label_frame.h"
#include "document/ui/plant_numbering_frame.h"
#include "elements/plants/ui/plant_symbol_frame.h"
#include "elements/plants/ui/planting_dialogs.h"
#include "pricelists/ui/price_frame.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "plantdb/growth_curves.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_data.h"
#include "plantdb/record_display.h"
#include "plantdb/ui/crown_outline_editor.h"
#include "plantdb/ui/plant_databank_browser.h"

namespace {

/// Rounding to the nearest integer with halves to even.
int Zaokrouhli(double v) { return int(std::nearbyint(v)); }

/// The integer of a filled-in edit within the range its field can hold;
/// empty gives nothing. A bad or too large number focuses the edit and raises.
std::optional<int> CeleCislo(QLineEdit* e, int aMin, int aMax) {
    if (!Vyplneno(e->text())) return std::nullopt;
    const int32_t n = EditInteger(e, false);
    // The check is made on the full 32-bit number, so a caller can narrow the result to its field
    // type without a change of value: 300 is refused for a range of 0 to 255 instead of ending up
    // as 44.
    if (n < aMin || n > aMax) {
        e->setFocus();
        e->selectAll();
        RaiseError(QString::fromUtf8("Vámi zadaná hodnota (%1) je mimo povolený rozsah (%2 - %3).")
                       .arg(n)
                       .arg(aMin)
                       .arg(aMax));
    }
    return n;
}

/// Metres in a filled-in edit as whole centimetres of an Int16 field.
std::optional<int16_t> Centimetry(QLineEdit* e) {
    if (!Vyplneno(e->text())) return std::nullopt;
    const double m = EditFloat(e, false);
    // Rounding comes before the range check, and the check before the narrowing. 1.75 m becomes
    // 175, while 400 m becomes 40000, which an Int16 cannot hold, and is refused.
    const int cm = Zaokrouhli(m * 100);
    if (cm < -32768 || cm > 32767) {
        e->setFocus();
        e->selectAll();
        RaiseError(FloatRangeMessage(m, -327.68, 327.67));
    }
    return int16_t(cm);
}

}  // namespace

TRostlinaForm::TRostlinaForm(QWidget* parent) : TVecForm(parent), RostlinaPracovni(std::make_unique<tRostlinaObj>()) {
    setWindowTitle(QStringLiteral("Rostlina"));
    // -1 stands for "no taxon": Propojeno then reports the sizes as unlinked, and
    // ZapisDataRostliny leaves the taxon of the elements alone.
    RostlinaPracovni->Rost = -1;
    Pages = new QTabWidget(pHlavni);
    Pages->setObjectName(QStringLiteral("Pages"));
    fHlavniLayout->addWidget(Pages);
    const tStrankyRostliny stranky = PridejStrankyRostliny(Pages, "Obecné údaje");
    pgObecne = stranky.Obecne;
    pgDalsi = stranky.Dalsi;
    pgCislovani = stranky.Cislovani;
    pgCena = stranky.Cena;
    pgMulcovani = stranky.Mulcovani;
    pgSrafovani = stranky.Srafovani;
    frInventarizace = new TfrInventarizaceRostliny(Pages);

    // ---- general page
    auto* obecne = new QVBoxLayout(pgObecne);
    aTaxon = new QAction(QString::fromUtf8("Změnit ta&xon"), this);
    connect(aTaxon, &QAction::triggered, this, [this] { aTaxonExecute(); });
    const tTaxonBox taxon = VytvorTaxonBox(pgObecne, aTaxon, nullptr);
    eLat = taxon.eLat;
    eCes = taxon.eCes;
    obecne->addWidget(taxon.Box);

    auto* stred = new QHBoxLayout;
    eRozmery = new QGroupBox(QString::fromUtf8("Velikost"), pgObecne);
    eRozmery->setObjectName(QStringLiteral("eRozmery"));
    auto* lr = new QFormLayout(eRozmery);
    eVek = VytvorEdit(eRozmery, "eVek", 80);
    eVyska = VytvorEdit(eRozmery, "eVyska", 80);
    eSirka = VytvorEdit(eRozmery, "eSirka", 80);
    eKoef = VytvorEdit(eRozmery, "eKoef", 80);
    eKoef->setToolTip(
        QString::fromUtf8("Zadejte koeficient menší než 100, pokud má rostlina růst pomaleji a dosáhnout "
                          "menší velikosti, nebo větší než 100, má-li růst rychleji"));
    lr->addRow(QString::fromUtf8("Vě&k:"), eVek);
    lr->addRow(QString::fromUtf8("&Výška:"), eVyska);
    lr->addRow(QString::fromUtf8("&Šířka:"), eSirka);
    lr->addRow(QString::fromUtf8("Ko&eficient růstu (%):"), eKoef);
    eSvazat = VytvorBox(eRozmery, "eSvazat", "&Svázat hodnoty růstovou křivkou");
    eSvazat->setChecked(true);
    lr->addRow(eSvazat);
    stred->addWidget(eRozmery);
    auto* vpravo = new QVBoxLayout;
    ePlanovana = VytvorBox(pgObecne, "ePlanovana", "&Nová výsadba");
    eKontrolovat = VytvorBox(pgObecne, "eKontrolovat", "Kontrolov&at");
    eZahrnDoLeg = VytvorBox(pgObecne, "eZahrnDoLeg", "Zahrnout do &seznamů rostlin");
    eJednoduchyObrys = VytvorBox(pgObecne, "eJednoduchyObrys", "Jednoduchý obrys (v půdoryse)");
    // Nothing in this class shows this box or the placement row hidden further down; they are
    // public members, so a derived dialog can show them.
    eJednoduchyObrys->hide();
    vpravo->addWidget(ePlanovana);
    vpravo->addWidget(eKontrolovat);
    vpravo->addWidget(eZahrnDoLeg);
    vpravo->addWidget(eJednoduchyObrys);
    auto* rozmisteni = new QHBoxLayout;
    lJednotliveRostliny = new QLabel(QString::fromUtf8("Rozmístění:"), pgObecne);
    frJednotliveRostliny = new TfrJednotliveRostlinyFrame(pgObecne);
    rozmisteni->addWidget(lJednotliveRostliny);
    rozmisteni->addWidget(frJednotliveRostliny, 1);
    lJednotliveRostliny->hide();
    frJednotliveRostliny->hide();
    vpravo->addLayout(rozmisteni);
    auto* ve3d = new QHBoxLayout;
    frKreslit = new TfrKreslitVe3dVyberFrame(pgObecne);
    ve3d->addWidget(new QLabel(QStringLiteral("Ve 3D:"), pgObecne));
    ve3d->addWidget(frKreslit, 1);
    vpravo->addLayout(ve3d);
    vpravo->addStretch(1);
    stred->addLayout(vpravo, 1);
    frZnacka = new TZnackaRostlinyFrame(pgObecne);
    stred->addWidget(frZnacka);
    obecne->addLayout(stred);
    auto* komentar = new QHBoxLayout;
    eKomentarKPrvku = new QLineEdit(pgObecne);
    eKomentarKPrvku->setObjectName(QStringLiteral("eKomentarKPrvku"));
    komentar->addWidget(new QLabel(QString::fromUtf8("Komentář:"), pgObecne));
    komentar->addWidget(eKomentarKPrvku, 1);
    obecne->addLayout(komentar);
    obecne->addStretch(1);

    // ---- settings page
    auto* dalsi = new QFormLayout(pgDalsi);
    eKacet = VytvorEdit(pgDalsi, "eKacet", 80);
    eMaxVyska = VytvorEdit(pgDalsi, "eMaxVyska", 80);
    eMaxVyska->setToolTip(
        QString::fromUtf8("Použijte k omezení růstu dřeviny; vhodné u živých plotů, popínavých dřevin "
                          "(jinak přerostou oporu...) apod."));
    dalsi->addRow(QString::fromUtf8("Po kolika &letech bude rostlina odstraněna (-1 - nebude odstraněna):"), eKacet);
    dalsi->addRow(QString::fromUtf8("&Maximální výška rostliny (m) (0 - výška není omezena):"), eMaxVyska);
    eStdVyska = new QLabel(pgDalsi);
    eStdVyska->setObjectName(QStringLiteral("eStdVyska"));
    dalsi->addRow(eStdVyska);
    pTvar = new QGroupBox(QString::fromUtf8("Vlastní tvar:"), pgDalsi);
    auto* ltv = new QHBoxLayout(pTvar);
    eVlastniTvar = VytvorBox(pTvar, "eVlastniTvar", "Vlastní tvar koruny");
    connect(eVlastniTvar, &QCheckBox::clicked, this, [this] { eVlastniTvarClick(); });
    pxTvar = new QWidget(pTvar);
    pxTvar->setObjectName(QStringLiteral("pxTvar"));
    pxTvar->setFixedSize(90, 90);
    // pxTvar is a plain QWidget without a paint handler of its own; its painting and its mouse
    // clicks are handled in eventFilter of this dialog.
    pxTvar->installEventFilter(this);
    aUpravitTvarKoruny = new QAction(QStringLiteral("Upravit tvar"), this);
    connect(aUpravitTvarKoruny, &QAction::triggered, this, [this] { aUpravitTvarKorunyExecute(); });
    auto* bTvar = new QToolButton(pTvar);
    bTvar->setDefaultAction(aUpravitTvarKoruny);
    ltv->addWidget(eVlastniTvar);
    ltv->addWidget(pxTvar);
    ltv->addWidget(bTvar);
    ltv->addStretch(1);
    dalsi->addRow(pTvar);
    eNadTerenem = VytvorEdit(pgDalsi, "eNadTerenem", 80);
    eNadTerenem->setToolTip(
        QString::fromUtf8("Zadejte, jak vysoko nad terénem má být rostlina zobrazena (výjimečné "
                          "použití - rostlina na balkóně apod.)"));
    dalsi->addRow(QString::fromUtf8("Nad terénem:"), eNadTerenem);
    eSpeficikaceNakupovanychRostlin = new QComboBox(pgDalsi);
    eSpeficikaceNakupovanychRostlin->setObjectName(QStringLiteral("eSpeficikaceNakupovanychRostlin"));
    eSpeficikaceNakupovanychRostlin->setEditable(true);
    dalsi->addRow(QString::fromUtf8("Nákupní specifikace:"), eSpeficikaceNakupovanychRostlin);

    // ---- numbering, price, mulch and hatching pages
    PostavStrankyVlastnosti(
        *this, Pages, stranky,
        [this](QWidget* aStranka, QVBoxLayout* aCislovani) {
            eKotaPresKmen = VytvorBox(aStranka, "eKotaPresKmen", "Kóta přes značku kmene");
            eKotaVzdyDovnitr = VytvorBox(aStranka, "eKotaVzdyDovnitr", "Kóta vždy uvnitř značky");
            aCislovani->addWidget(eKotaPresKmen);
            aCislovani->addWidget(eKotaVzdyDovnitr);
        },
        [this] { aSrafovaniPodleBarvyKvetuExecute(); });

    // textEdited is emitted for typing only, not for setText, so a field filled by one handler
    // does not start the next one. The coefficient shares the handler of the height: when it
    // changes, the height stays and the age and width are worked out anew.
    connect(eVek, &QLineEdit::textEdited, this, [this] { eVekChange(); });
    connect(eVyska, &QLineEdit::textEdited, this, [this] { eVyskaChange(); });
    connect(eKoef, &QLineEdit::textEdited, this, [this] { eVyskaChange(); });
    connect(eSirka, &QLineEdit::textEdited, this, [this] { eSirkaChange(); });
    connect(eSvazat, &QCheckBox::clicked, this, [this] { eSvazatClick(); });
    // The questions of the confirmation come before the write of the base.
    disconnect(OK, &QPushButton::clicked, this, nullptr);
    // OKRostlinaClick calls OKClick itself once the questions are settled. A click connection to
    // this dialog left over from the base would reach the write whatever the answers were.
    connect(OK, &QPushButton::clicked, this, [this] { OKRostlinaClick(); });
    resize(720, 480);
}

// Defined here because the header only declares tRostlinaObj by name, and a unique_ptr needs the
// complete type to delete its object.
TRostlinaForm::~TRostlinaForm() = default;

// ---- growth links

bool TRostlinaForm::Propojeno() const {
    // A grey box, as shown when the selected plants differ in this setting, is not Checked and so
    // counts as unlinked. The test of Nastavuji stops a handler from running inside another one or
    // during a fill.
    return eSvazat->checkState() == Qt::Checked && RostlinaPracovni->Rost >= 0 && !Nastavuji;
}

// An empty field counts as 100 %, the unscaled growth. Text that is no integer raises, so callers
// have to be ready for it; the three growth handlers call this inside their try blocks.
int TRostlinaForm::Koeficient() const {
    const QString t = eKoef->text().trimmed();
    if (t.isEmpty()) return 100;
    const std::optional<int32_t> k = ParseInteger(t);
    if (!k) RaiseError(IntegerValueMessage());
    return *k;
}

void TRostlinaForm::VelikostVeVeku(int aVek, int aKoef, float& aVyska, float& aSirka) const {
    DrevinaSizeAtAge(dr, aVek, 0, 0, 0, aKoef, nullptr, aVyska, aSirka);
}

void TRostlinaForm::eVekChange() {
    if (!Propojeno()) return;
    // The old flag value is kept and put back rather than set to false, so a call nested in a
    // longer fill does not switch the links on too early. The catch below swallows every
    // exception, which is why the restoring line at the end is reached in either case.
    const bool bylo = std::exchange(Nastavuji, true);
    try {
        const std::optional<int32_t> vek = ParseInteger(eVek->text().trimmed());
        if (!vek) RaiseError(IntegerValueMessage());
        float h = 0, w = 0;
        VelikostVeVeku(*vek, Koeficient(), h, w);
        eVyska->setText(CisloDva(h));
        eSirka->setText(CisloDva(w));
    } catch (...) {
        // Half-typed text is normal here, as the handler runs at each keystroke. It gives no
        // message, and the dependent fields are emptied so that they do not show sizes belonging
        // to another age.
        eVyska->clear();
        eSirka->clear();
    }
    Nastavuji = bylo;
}

void TRostlinaForm::eVyskaChange() {
    if (!Propojeno()) return;
    const bool bylo = std::exchange(Nastavuji, true);
    try {
        const double h = EvaluateExpression(eVyska->text().trimmed());
        // The coefficient is a divisor in the next step, so 0 or less is raised to 1.
        const int k = std::max(Koeficient(), 1);
        // Turns the typed metres into centimetres and takes the coefficient out again, because the
        // age is looked up for unscaled growth. A height of 3 m at 150 % gives 3 * 10000 / 150 =
        // 200, so the age is that of a 200 cm plant at 100 %. The width is then computed with the
        // coefficient put back.
        const int vek = DrevinaAgeForSize(dr, Zaokrouhli(h * 10000 / k));
        eVek->setText(QString::number(vek));
        float vh = 0, w = 0;
        VelikostVeVeku(vek, k, vh, w);
        eSirka->setText(CisloDva(w));
    } catch (...) {
        eVek->clear();
        eSirka->clear();
    }
    Nastavuji = bylo;
}

void TRostlinaForm::eSirkaChange() {
    if (!Propojeno()) return;
    const bool bylo = std::exchange(Nastavuji, true);
    try {
        const double w = EvaluateExpression(eSirka->text().trimmed());
        const int k = Koeficient();
        // Both values are divisors below. Raising leads straight to the catch of this method,
        // which empties the age and the height.
        if (k == 0 || dr.Cha.Sirka == 0) RaiseError(QStringLiteral("0"));
        // The age is looked up by height, so the width is first converted by the proportions of
        // the databank record. With a record 1000 cm high and 500 cm wide, a width of 2 m at 100 %
        // gives 200 * 1000 / 500 = 400 cm. The multiplication starts with the double w, so no
        // integer division cuts the ratio.
        const int vek = DrevinaAgeForSize(dr, Zaokrouhli(w * 100 * dr.Cha.Vyska / dr.Cha.Sirka * 100 / k));
        eVek->setText(QString::number(vek));
        float h = 0, sw = 0;
        VelikostVeVeku(vek, k, h, sw);
        eVyska->setText(CisloDva(h));
    } catch (...) {
        eVek->clear();
        eVyska->clear();
    }
    Nastavuji = bylo;
}

void TRostlinaForm::eSvazatClick() {
    // Linking again starts from the age: a height and width typed while the link was off are
    // replaced by those of the growth curve.
    if (eSvazat->checkState() == Qt::Checked) eVekChange();
}

// ---- the taxon

void TRostlinaForm::ZobrazTaxon() {
    const tDreviny* banka = SluzbyRostlin().Banka();
    const tDrevina* d = nullptr;
    if (RostlinaPracovni->Rost >= 0 && banka)
        d = banka->RStrom_P(RostlinaPracovni->Rost, Projekt() ? Projekt()->DrevinyMaleProjektu() : nullptr);
    eSpeficikaceNakupovanychRostlin->clear();
    if (!d) {
        eLat->clear();
        eCes->clear();
        eStdVyska->clear();
        frCena->xTaxon->clear();
        return;
    }
    // A copy, so the growth links and the crown functions do not depend on the pointer into the
    // databank. It has to be renewed whenever the working taxon changes, or the sizes would follow
    // the curve of the previous plant.
    dr = *d;
    eLat->setText(DrevinaLatinName(dr));
    eCes->setText(DrevinaNationalName(dr));
    eStdVyska->setText(
        QString::fromUtf8("Maximální výška dle databanky rostlin: %1 m").arg(CisloDva(dr.Cha.Vyska / 100.0)));
    frCena->xTaxon->setText(DrevinaLatinName(dr));
    if (ProjektDialogu()) {
        const QStringList s = ProjektDialogu()->PouziteNakupniSpecifikace(RostlinaPracovni->Rost, true);
        const bool bylo = std::exchange(Nastavuji, true);
        // Adding items to an empty combo box makes the first of them current. The text is
        // therefore saved and put back, or the box would show a specification nobody had chosen
        // for this plant.
        const QString text = eSpeficikaceNakupovanychRostlin->currentText();
        eSpeficikaceNakupovanychRostlin->addItems(s);
        eSpeficikaceNakupovanychRostlin->setCurrentText(text);
        Nastavuji = bylo;
    }
}

void TRostlinaForm::aTaxonExecute() {
    const int vybrana = VyberRostlinu(ProjektDialogu(), RostlinaPracovni->Rost, true, false);
    if (vybrana >= 0) {
        RostlinaPracovni->Rost = int16_t(vybrana);
        // ZobrazTaxon has to come first because it loads the record into dr. eVekChange then keeps
        // the age and fits the height and width to the new taxon, provided the sizes are linked.
        ZobrazTaxon();
        eVekChange();
    }
    // The size group is disabled for a selection of different taxa, and a disabled field cannot
    // take the focus.
    if (eRozmery->isEnabled())
        eVyska->setFocus();
    else
        OK->setFocus();
}

void TRostlinaForm::VyberTaxonNovehoPrvku() {
    aTaxon->trigger();
    // The test is for a missing taxon, not for a cancelled browser: a new plant that already came
    // with a taxon keeps the dialog open after a cancel.
    if (RostlinaPracovni->Rost < 0) reject();
}

bool TRostlinaForm::event(QEvent* e) {
    if (e->type() == kVyberTaxonuPoOtevreni) {
        VyberTaxonNovehoPrvku();
        return true;
    }
    return TVecForm::event(e);
}

void TRostlinaForm::showEvent(QShowEvent* e) {
    TVecForm::showEvent(e);
    Pages->setCurrentWidget(pgObecne);
    // The pages receive the address of the working Rost, so the object behind RostlinaPracovni
    // must not be replaced while the dialog is in use; change its fields instead. done detaches
    // the pages again.
    PripojStrankyVlastnosti(*this, &RostlinaPracovni->Rost, eVyska, true, [this] { ZobrazTaxon(); });
    NaplanujVyberTaxonu(this, NovyAkce);
}

void TRostlinaForm::done(int r) {
    // accept and reject both end in done, so the pages are detached on either way out and learn
    // whether the changes were confirmed.
    OdpojStrankyVlastnosti(*this, r == QDialog::Accepted);
    TVecForm::done(r);
}

// ---- filling

void TRostlinaForm::NastavSpolecne() {
    std::vector<tPrvekPudorysu*> t = PrvkyDruhu<tPrvekPudorysu>(v);
    std::vector<const tSrafovaniVPudoryseObj*> srafy;
    for (tObjektQv* p : *v)
        if (tRostlinneCasti* c = RostlinneCasti(p)) srafy.push_back(&*c->Srafovani);
    // t.front() below needs at least one element. Without one, the frames for 3D drawing and
    // hatching are left unfilled as well.
    if (t.empty()) return;
    if (VsechnyShodne(t, [](const tPrvekPudorysu& p) { return p.NadTerenem; }))
        SetEditFloatOrBlank(eNadTerenem, t.front()->NadTerenem);
    else
        eNadTerenem->clear();
    if (VsechnyShodne(t, [](const tPrvekPudorysu& p) { return p.KomentarKPrvku; }))
        eKomentarKPrvku->setText(t.front()->KomentarKPrvku);
    else
        eKomentarKPrvku->clear();
    frKreslit->NastavZPrvku(*v);
    frSrafovani->NastavZVyberu(srafy);
}

void TRostlinaForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    // The exact type is compared, so a derived dialog leaves here with only the base part done. It
    // has to fill its controls itself after this call.
    if (typeid(*this) != typeid(TRostlinaForm)) return;
    frMulc->Init(ProjektDialogu());
    const bool bylo = std::exchange(Nastavuji, true);
    try {
        const tSloucenaRostlina s(av);
        NastavDataRostliny(s.Prvni(), s.Kombinovana());
        NastavSpolecne();
    } catch (...) {
        Nastavuji = bylo;
        // The controls are brought into a consistent state and the flag is restored before the
        // exception goes on, so that a failed fill does not leave the growth links switched off
        // for good.
        PovolOvladaci();
        throw;
    }
    Nastavuji = bylo;
    PovolOvladaci();
}

void TRostlinaForm::NastavDataRostliny(const tRostlinaObj& aPrvni, const tRostlinaObj& aKombinovana) {
    const bool spolecnyTaxon = aPrvni.Rost == aKombinovana.Rost;
    eRozmery->setEnabled(spolecnyTaxon);
    eRozmery->setVisible(spolecnyTaxon);
    eVlastniTvar->setEnabled(spolecnyTaxon);
    pTvar->setVisible(spolecnyTaxon);
    // With different taxa the working one becomes -1: the names stay empty, the links are off, and
    // each plant keeps its own taxon on OK unless a new one is picked.
    RostlinaPracovni->Rost = spolecnyTaxon && aPrvni.Rost >= 0 ? aPrvni.Rost : int16_t(-1);
    RostlinaPracovni->Tvar = aKombinovana.Tvar;
    // ZobrazTaxon empties the box of purchase specifications, so it must run before
    // ZobrazPriznakyRostliny, which is given the same box together with the plant data.
    ZobrazTaxon();

    auto cele = [](QLineEdit* e, int a, int b) {
        // Plants aged 5, 5 and 8 give 5 in the first record and 8 in the combined one, so the
        // field is cleared. An empty field reads as no value later, and OK leaves the three ages
        // as they are. Plants aged 5 and 5 show "5".
        if (a == b)
            e->setText(QString::number(a));
        else
            e->clear();
    };
    auto metry = [](QLineEdit* e, int a, int b) {
        if (a == b)
            e->setText(CisloDva(a / 100.0));
        else
            e->clear();
    };
    cele(eVek, aPrvni.Vek, aKombinovana.Vek);
    metry(eVyska, aPrvni.Vyska, aKombinovana.Vyska);
    metry(eSirka, aPrvni.Sirka, aKombinovana.Sirka);
    cele(eKoef, aPrvni.KoeficientRustu, aKombinovana.KoeficientRustu);
    cele(eKacet, aPrvni.Kacet, aKombinovana.Kacet);
    metry(eMaxVyska, aPrvni.OmezenaVyska, aKombinovana.OmezenaVyska);
    frZnacka->NastavZRostliny(aPrvni, aKombinovana);

    const bool sedy = VicePrvku();
    const uint32_t p1 = uint32_t(aPrvni.Par), p2 = uint32_t(aKombinovana.Par);
    ShowCommonCheckEx(eSvazat, aPrvni.SvazatHodnoty, aKombinovana.SvazatHodnoty, sedy, false);
    ZobrazPriznakyRostliny(ePlanovana, eKontrolovat, eZahrnDoLeg, eSpeficikaceNakupovanychRostlin, aPrvni, aKombinovana,
                           sedy);
    ShowCommonFlagCheck(eVlastniTvar, tRostlinaObj::kVlastniTvar, p1, p2, sedy, false);
    ShowCommonCheckEx(eKotaPresKmen, aPrvni.KotaPresKmen, aKombinovana.KotaPresKmen, sedy, false);
    ShowCommonCheckEx(eKotaVzdyDovnitr, aPrvni.KotaVzdyDovnitr, aKombinovana.KotaVzdyDovnitr, sedy, false);
    aUpravitTvarKoruny->setEnabled(eVlastniTvar->checkState() == Qt::Checked && RostlinaPracovni->Tvar.Pocet >= 2);
    NastavStrankyVlastnosti(aPrvni, aKombinovana, sedy);
    pxTvar->update();
    // Only a lone element hands its own plant data to the inventory pages; for several elements
    // the pointer is null.
    tRostlinneCasti* jedina = Jediny() && v && v->Count() == 1 ? RostlinneCasti(*v->begin()) : nullptr;
    frInventarizace->NastavDataRostliny(aPrvni, aKombinovana, jedina ? jedina->r.get() : nullptr, v,
                                        Okno ? Okno->Prvky() : nullptr, ProjektDialogu());
}

void TRostlinaForm::PovolOvladaci() {
    frKoty->PovolAkce();
    aSrafovaniPodleBarvyKvetu->setEnabled(Jediny());
    frInventarizace->PovolOvladaci();
}

// ---- own crown shape

void TRostlinaForm::eVlastniTvarClick() {
    // The databank crown is taken only when there is no usable outline of at least two points.
    // Clearing the box leaves the working outline alone, so ticking it again brings an edited
    // shape back.
    if (eVlastniTvar->checkState() == Qt::Checked && RostlinaPracovni->Tvar.Pocet < 2)
        RostlinaPracovni->Tvar = dr.Cha.Koruna;
    aUpravitTvarKoruny->setEnabled(eVlastniTvar->checkState() == Qt::Checked && RostlinaPracovni->Tvar.Pocet >= 2);
    pxTvar->update();
}

void TRostlinaForm::KresliTvar() {
    // A QPainter may be opened on a widget only during that widget's paint event, so this must be
    // called from the Paint branch of eventFilter alone; to redraw, call pxTvar->update().
    QPainter p(pxTvar);
    p.fillRect(pxTvar->rect(), Qt::white);
    if (eVlastniTvar->checkState() != Qt::Checked || RostlinaPracovni->Tvar.Pocet < 2) return;
    DrawCrownOutline(RostlinaPracovni->Tvar, 0, 0, pxTvar->width() - 1, pxTvar->height() - 1, 2, 4, &p);
}

void TRostlinaForm::aUpravitTvarKorunyExecute() {
    if (RostlinaPracovni->Tvar.Pocet < 2) return;
    TDrevinyTvarForm f(this);
    f.NASTAV(&RostlinaPracovni->Tvar, dr.Cha.Koruna0, dr.Cha.Vyska, dr.Cha.Sirka);
    if (f.exec() != QDialog::Accepted) return;
    // A state set by code emits no clicked signal, so eVlastniTvarClick does not run and the
    // repaint is requested here. A grey box becomes ticked too, which makes ZapisDataRostliny
    // write the outline to every selected plant.
    eVlastniTvar->setCheckState(Qt::Checked);
    pxTvar->update();
}

bool TRostlinaForm::eventFilter(QObject* o, QEvent* e) {
    if (o == pxTvar) {
        if (e->type() == QEvent::Paint) {
            KresliTvar();
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress) {
            // trigger does nothing on a disabled action, so a click on the picture obeys the same
            // condition as the button: box ticked and at least two points.
            aUpravitTvarKoruny->trigger();
            return true;
        }
    }
    return TVecForm::eventFilter(o, e);
}

// ---- hatching by flower colour

void TRostlinaForm::aSrafovaniPodleBarvyKvetuExecute() {
    if (!Jediny()) return;
    const tCursorHandle kurzor = BeginWaitCursor();
    // Stays 0 without a databank, a taxon or a record; SrafujPodleBarvyKvetu is called all the
    // same and is given the message for a plant without a flower colour.
    TAlphaColor vzor = 0;
    if (const tDreviny* banka = SluzbyRostlin().Banka(); banka && RostlinaPracovni->Rost >= 0)
        if (const tDrevina* d =
                banka->RStrom_P(RostlinaPracovni->Rost, Projekt() ? Projekt()->DrevinyMaleProjektu() : nullptr))
            vzor = d->Cha.DejHlavniBarvuKveteniBgra();
    RestoreCursor(kurzor);
    SrafujPodleBarvyKvetu(*this, vzor,
                          QString::fromUtf8("Rostlina nemá v databance zadanou barvu kvetení, šrafování se proto "
                                            "nezměnilo."));
}

// ---- confirming

QString TRostlinaForm::OtazkaMulcovani() const {
    return QString::fromUtf8(
        "Chcete-li zadat mulčování, vyplňte kromě tloušťky mulčování i poloměr kruhu, který bude mulčováním "
        "vyplněn.\r\rChcete údaje opravit?");
}

void TRostlinaForm::OKRostlinaClick() {
    if (!frInventarizace->KontrolujKodInventarizace()) return;
    // Asked for a single element only, since in a multiple selection an empty field may just mean
    // that the values differ. A derived dialog turns the question off by returning an empty text.
    if (Jediny() && !OtazkaMulcovani().isEmpty()) {
        const double tloustka = EvaluateExpressionOrZero(frMulc->eMulcovaniTloustka->text());
        const double polomer = EvaluateExpressionOrZero(frMulc->eMulcovaniPolomer->text());
        if (tloustka != 0 && polomer == 0) {
            const int odpoved = AskYesNoCancel(OtazkaMulcovani());
            // Any answer but 0 cancels the confirmation and leads to the radius field; with 0 the
            // values are accepted as entered.
            if (odpoved != 0) {
                Pages->setCurrentWidget(pgMulcovani);
                frMulc->eMulcovaniPolomer->setFocus();
                return;
            }
        }
    }
    OKClick();
}

void TRostlinaForm::NactiDataRostliny() {
    frCislovaniUPrvku->OverVelikostPisma();  // before anything is written
    // These three are assigned below only when their field is filled in. Without the reset, a
    // value from an earlier reading that ended in an error would survive in a field emptied since.
    // The centimetre values need none, as their assignment also takes over "no value".
    fVek.reset();
    fKoef.reset();
    fKacet.reset();
    if (auto n = CeleCislo(eVek, -32768, 32767)) fVek = int16_t(*n);
    fVyska = Centimetry(eVyska);
    fSirka = Centimetry(eSirka);
    // The coefficient is kept in one byte: a larger number would wrap round.
    if (auto n = CeleCislo(eKoef, 0, 255)) fKoef = uint8_t(*n);
    // Negative numbers have to pass: -1 is the entry for a plant that will not be removed.
    if (auto n = CeleCislo(eKacet, -32768, 32767)) fKacet = int16_t(*n);
    fOmezenaVyska = Centimetry(eMaxVyska);
    frMulc->PrectiOvladace();
    frInventarizace->NactiDataRostliny();
}

void TRostlinaForm::PrectiOvladace() {
    fNadTerenem.reset();
    if (Vyplneno(eNadTerenem->text())) fNadTerenem = EditFloat(eNadTerenem, false);
    NactiDataRostliny();
}

void TRostlinaForm::ZapisDataRostliny(tRostlinaObj& aCil) const {
    if (RostlinaPracovni->Rost != -1) aCil.Rost = RostlinaPracovni->Rost;
    // These tests ask whether a value was entered, not whether it is nonzero, so a typed 0 is
    // written. That matters for the maximum height, where 0 lifts the limit.
    if (fVek) aCil.Vek = *fVek;
    if (fVyska) aCil.Vyska = *fVyska;
    if (fSirka) aCil.Sirka = *fSirka;
    if (fKoef) aCil.KoeficientRustu = *fKoef;
    if (fKacet) aCil.Kacet = *fKacet;
    if (fOmezenaVyska) aCil.OmezenaVyska = *fOmezenaVyska;
    if (!JeSedy(eSvazat)) aCil.SvazatHodnoty = eSvazat->isChecked();
    if (!JeSedy(eKotaPresKmen)) aCil.KotaPresKmen = eKotaPresKmen->isChecked();
    if (!JeSedy(eKotaVzdyDovnitr)) aCil.KotaVzdyDovnitr = eKotaVzdyDovnitr->isChecked();
    frZnacka->ZapisDoRostliny(aCil);
    ZapisPriznakyRostliny(ePlanovana, eKontrolovat, eZahrnDoLeg, eSpeficikaceNakupovanychRostlin, aCil, Jediny());
    if (!JeSedy(eVlastniTvar)) {
        // The steps from here on keep the flag and the outline in agreement: the flag is set only
        // with an outline that has points. Ticked with 8 working points, the element gets both.
        // Ticked with none, it keeps its own outline, or loses the flag if that is empty too.
        // Unticked, it loses flag and outline.
        if (RostlinaPracovni->Tvar.Pocet > 0) aCil.Tvar = RostlinaPracovni->Tvar;
        if (eVlastniTvar->isChecked())
            aCil.Par |= tRostlinaObj::kVlastniTvar;
        else
            aCil.Par &= ~tRostlinaObj::kVlastniTvar;
        if (!(aCil.Par & tRostlinaObj::kVlastniTvar)) aCil.Tvar = tTvar{};
        if (aCil.Tvar.Pocet == 0) aCil.Par &= ~tRostlinaObj::kVlastniTvar;
    }
    ZapisStrankyVlastnosti(aCil, Jediny());
    frInventarizace->ZapisDataRostliny(aCil, Jediny());
}

void TRostlinaForm::ZapisSpolecne(tObjektQv& aPrvek) const {
    if (auto* p = dynamic_cast<tPrvekPudorysu*>(&aPrvek)) {
        if (fNadTerenem) p->NadTerenem = *fNadTerenem;
        // In a multiple selection an empty comment may mean that the comments differ, so it is not
        // written. For a single element it is a real entry and clears the old comment.
        if (Vyplneno(eKomentarKPrvku->text()) || Jediny()) p->KomentarKPrvku = eKomentarKPrvku->text();
    }
    frKreslit->ZapisDoPrvku(aPrvek);
    if (tRostlinneCasti* c = RostlinneCasti(&aPrvek)) frSrafovani->ZapisNastaveniDoPrvku(c->Srafovani.ProZapis());
}

void TRostlinaForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    tRostlinneCasti* c = RostlinneCasti(&aPrvek);
    if (!c) return;
    ZapisSpolecne(aPrvek);
    ZapisDataRostliny(*c->r);
    if (Jediny()) frInventarizace->PotvrdFotky(*c->r);
    bool pred = false, po = false;
    // Runs last, because the check needs the element with all its new values in place.
    aPrvek.Zkontroluj(Projekt(), nullptr, pred, po);
}

void TRostlinaForm::PoZapisu() { frMulc->ZapamatujMaterial(); }

void InstalujDialogyRostlin() {
    // Each factory makes a new dialog without a parent, so no parent widget will delete it.
    RegisterElementDialog(kKodRostlina, []() -> QDialog* { return new TRostlinaForm(); });
    RegisterElementDialog(kKodRadovaVysadba, []() -> QDialog* { return new TRadovaVysadbaForm(); });
    RegisterElementDialog(kKodSkupina, []() -> QDialog* { return new TSkupinaForm(); });
    RegisterElementDialog(kKodZahon, []() -> QDialog* { return new TZahonForm(); });
    RegisterElementDialog(kKodKvetina, []() -> QDialog* { return new TKvetinaForm(); });
}
