/*
 * Runs two plant dialogs, one for rows and one for groups, that share a spacing edit and a density
 * box kept in step as either is typed in. Filling goes from the plant dialog's Nastav through
 * NastavVysadbu to the derived form's own fields; a value the selected elements don't share is
 * shown blank, unchosen or half-checked. Saving goes the other way: PrectiOvladace parses the
 * edits into optionals, then ZapisDoPrvku copies them into an element and skips what is blank or
 * half-checked. Programove stops the two linked fields from answering each other, and Nastavuji is
 * raised while code fills the controls.
 */
#include "elements/plants/ui/planting_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/ui/form_helpers.h"
#include "core/expression.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/ui/multi_selection_widgets.h"
#include "core/ui/number_edits.h"
#include "document/element_list.h"
#include "document/project_base.h"
#include "document/ui/element_dialogs.h"
#include "elements/plants/group_planting.h"
#include "plantdb/plant_services.h"
#include "elements/plants/row_planting.h"
#include "elements/plants/ui/mulch_frame.h"
#include "elements/plants/ui/plant_data_merge.h"
#include "elements/plants/ui/plant_dialog_support.h"
#include "elements/plants/ui/plant_inventory_pages.h"
#include "elements/plants/ui/plant_drawing_choice_frames.h"
#include "platform/errors.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_databank.h"

namespace {

// Three significant digits for the calculated half of the spacing and density pair: 1 / 0.7 =
// 1.42857 is shown as 1.43, with the user's number format.
QString Tri(double v) { return FormatFloatValue(QStringLiteral("%.3g"), v, UserNumberFormat()); }

// Stored centimetres as metres with two decimals, so 35 becomes 0.35 and no centimetre is lost
// when the text is read back.
QString Metry(int16_t cm) { return FormatFloatValue(QStringLiteral("%.2f"), cm / 100.0, UserNumberFormat()); }

QComboBox* Hustoty(QWidget* rodic, const QStringList& polozky, const char* napoveda) {
    auto* c = new QComboBox(rodic);
    c->setObjectName(QStringLiteral("eSpon2"));
    c->setEditable(true);
    c->addItems(polozky);
    // Adding items to an empty combo box selects the first one, so the choice is cleared;
    // otherwise the box would open showing a density that no element has.
    c->setCurrentIndex(-1);
    c->setStyleSheet(QStringLiteral("QComboBox { background: #ffff80; }"));
    c->setToolTip(QString::fromUtf8(napoveda));
    c->setMaximumWidth(80);
    return c;
}

/// Whole centimetres of the metres in a filled-in spacing edit; a spacing of
/// 0 or less is refused.
std::optional<int16_t> Spon(QLineEdit* e) {
    // A blank edit gives no value, which ZapisDoPrvku takes as "leave each element's own spacing
    // alone".
    if (!Vyplneno(e->text())) return std::nullopt;
    const double m = EditFloat(e, false);
    // The check is made on the rounded centimetres, not on the metres typed: 0.004 m rounds to 0
    // cm and is refused, 0.35 m gives 35. The upper limit is what int16_t can hold, 327.67 m.
    const int cm = int(std::nearbyint(m * 100));
    if (cm <= 0 || cm > 32767) {
        e->setFocus();
        e->selectAll();
        RaiseError(QString::fromUtf8("Spon je špatně zadaný (%1 m). Zadejte spon větší než 0.")
                       .arg(FormatFloatValue(QStringLiteral("%.2n"), m, UserNumberFormat())));
    }
    return int16_t(cm);
}

// Works like Spon, except that a width of 0 is accepted; a blank edit again means no change, so 0
// and blank are different answers.
std::optional<int16_t> Sirka(QLineEdit* e) {
    if (!Vyplneno(e->text())) return std::nullopt;
    const double m = EditFloat(e, false);
    const int cm = int(std::nearbyint(m * 100));
    if (cm < 0 || cm > 32767) {
        e->setFocus();
        e->selectAll();
        RaiseError(FloatRangeMessage(m, 0, 327.67));
    }
    return int16_t(cm);
}

}  // namespace

// ---- what both plantings share

TVysadbaFormBase::TVysadbaFormBase(QWidget* parent) : TRostlinaForm(parent) {
    // Panel3 is an empty row placed second on the general page; each derived constructor fills it
    // with its own controls. The casts here and below are used unchecked, so the general page must
    // keep a vertical box layout and the further page a form layout.
    Panel3 = new QHBoxLayout;
    qobject_cast<QVBoxLayout*>(pgObecne->layout())->insertLayout(1, Panel3);
    eSpon = new QLineEdit(pgObecne);
    eSpon->setObjectName(QStringLiteral("eSpon"));
    eSpon->setMaximumWidth(80);
    eNeuvadetMnozstvi = new QCheckBox(QString::fromUtf8("Neuvádět množství rostlin"), pgDalsi);
    eNeuvadetMnozstvi->setObjectName(QStringLiteral("eNeuvadetMnozstvi"));
    qobject_cast<QFormLayout*>(pgDalsi->layout())->addRow(eNeuvadetMnozstvi);
    eJednoduchyObrys->show();
    lJednotliveRostliny->show();
    frJednotliveRostliny->show();
    eKotaPresKmen->setEnabled(false);
    eKotaPresKmen->hide();
    eKotaVzdyDovnitr->setEnabled(false);
    eKotaVzdyDovnitr->hide();
    // The handler writes to eSpon2 and calls a virtual conversion, both of which belong to the
    // derived form, so the text of eSpon must not change before the derived constructor has
    // created the box.
    connect(eSpon, &QLineEdit::textChanged, this, [this] { eSponChange(); });
}

void TVysadbaFormBase::eSponChange() {
    // Writing to eSpon2 below fires its own change signal. Without this flag eSpon2Change would
    // convert the rounded density back and overwrite the spacing the user is still typing.
    if (Programove) return;
    Programove = true;
    try {
        // A spacing outside the form's range gives no density, and the box then keeps its previous
        // text.
        if (auto n = HustotaZeSponu(EvaluateExpression(eSpon->text().trimmed()))) eSpon2->setEditText(Tri(*n));
    } catch (...) {
        // a spacing being typed is no number yet
    }
    // Reached after a failed evaluation too, because the exception is swallowed above; a flag left
    // set would cut the link between the fields for good.
    Programove = false;
}

// The mirror of eSponChange. The spacing edit is what gets saved, so a density of 3 per metre
// shows 0.333 and is stored as 33 cm.
void TVysadbaFormBase::eSpon2Change() {
    if (Programove) return;
    Programove = true;
    try {
        if (auto s = SponZHustoty(EvaluateExpression(eSpon2->currentText().trimmed()))) eSpon->setText(Tri(*s));
    } catch (...) {
        // a density being typed is no number yet
    }
    Programove = false;
}

// Needs the selection in v, so TRostlinaForm::Nastav must have run before it. The merged plant
// supplies the first plant's data and the combined data, and comparing the two tells which values
// are common.
void TVysadbaFormBase::NastavVysadbu() {
    frMulc->Init(ProjektDialogu());
    const tSloucenaRostlina s(*v);
    // The old state is remembered and put back instead of being cleared, so a caller that had
    // already raised Nastavuji keeps it raised.
    const bool bylo = std::exchange(Nastavuji, true);
    NastavDataRostliny(s.Prvni(), s.Kombinovana());
    NastavSpolecne();
    frJednotliveRostliny->NastavZPrvku(*v);
    ShowCommonCheckEx(eNeuvadetMnozstvi, s.Prvni().NeuvadetMnozstvi, s.Kombinovana().NeuvadetMnozstvi, VicePrvku(),
                      false);
    Nastavuji = bylo;
}

void TVysadbaFormBase::PrectiOvladace() {
    TRostlinaForm::PrectiOvladace();
    // Parsed once here, before anything is written, so that a bad spacing is reported while the
    // elements are still unchanged. ZapisDoPrvku relies on this value being fresh.
    fSpon = Spon(eSpon);
}

void TVysadbaFormBase::ZapisVysadbu(tObjektQv& aPrvek) {
    tRostlinneCasti* c = RostlinneCasti(&aPrvek);
    if (!c) return;
    ZapisSpolecne(aPrvek);
    ZapisDataRostliny(*c->r);
    // Photos are confirmed for a single element only; with several selected they are left out.
    if (Jediny()) frInventarizace->PotvrdFotky(*c->r);
    // A half-checked box means the elements differ and the user has not decided, so each keeps its
    // own setting.
    if (!JeSedy(eNeuvadetMnozstvi)) c->r->NeuvadetMnozstvi = eNeuvadetMnozstvi->isChecked();
    frJednotliveRostliny->ZapisDoPrvku(aPrvek);
}

// ---- row planting

TRadovaVysadbaForm::TRadovaVysadbaForm(QWidget* parent) : TVysadbaFormBase(parent) {
    setWindowTitle(QString::fromUtf8("Řadová výsadba"));
    eTypVysadby = new QComboBox(pgObecne);
    eTypVysadby->setObjectName(QStringLiteral("eTypVysadby"));
    // The order is part of the data: the item index plus 1 is stored as Typ, so the items can't be
    // reordered without changing Nastav, VyberTaxonNovehoPrvku and ZapisDoPrvku.
    eTypVysadby->addItems({QString::fromUtf8("alejová výsadba"), QString::fromUtf8("volně rostoucí živý plot"),
                           QString::fromUtf8("stříhaný živý plot"), QString::fromUtf8("popínavé rostliny")});
    eSpon2 = Hustoty(pgObecne,
                     {QStringLiteral("1"), QStringLiteral("1,5"), QStringLiteral("2"), QStringLiteral("2,5"),
                      QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                      QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")},
                     "Zde vyberte nebo napište počet kusů na metr; spon se z tohoto údaje automaticky dopočítá");
    eOmezSirka = new QLineEdit(pgObecne);
    eOmezSirka->setObjectName(QStringLiteral("eOmezSirka"));
    eOmezSirka->setMaximumWidth(80);
    eOmezSirka->setToolTip(
        QString::fromUtf8("Pro jiné typy výsadby, než je stříhaný živý plot, se tato hodnota neuplatní."));
    auto* f = new QFormLayout;
    f->addRow(QString::fromUtf8("&Typ výsadby:"), eTypVysadby);
    auto* spon = new QHBoxLayout;
    spon->addWidget(eSpon);
    spon->addWidget(new QLabel(QStringLiteral("ks/m:"), pgObecne));
    spon->addWidget(eSpon2);
    spon->addStretch(1);
    f->addRow(LabelFor(QString::fromUtf8("&Spon:"), eSpon), spon);
    f->addRow(QString::fromUtf8("Šířka stříhaného živého plotu:"), eOmezSirka);
    Panel3->addLayout(f);
    Panel3->addStretch(1);
    connect(eSpon2, &QComboBox::editTextChanged, this, [this] { eSpon2Change(); });
}

// Plants per metre are the reciprocal of the spacing, so 0.25 m gives 4. The lower bound keeps
// zero and negative input out of the division.
std::optional<double> TRadovaVysadbaForm::HustotaZeSponu(double aSpon) const {
    if (aSpon >= 0.05 && aSpon < 50) return 1 / aSpon;
    return std::nullopt;
}

// The same reciprocal with its own limits: a density of 0.02 gives the widest spacing, 50 m, and
// 50 itself is already outside.
std::optional<double> TRadovaVysadbaForm::SponZHustoty(double aHustota) const {
    if (aHustota >= 0.02 && aHustota < 50) return 1 / aHustota;
    return std::nullopt;
}

QString TRadovaVysadbaForm::OtazkaMulcovani() const {
    return QString::fromUtf8(
        "Chcete-li zadat mulčování, vyplňte kromě tloušťky mulčování i vzdálenost, do které mulčování sahá od středu "
        "výsadby, resp. poloměr kruhu, který bude mulčováním vyplněn u alejových výsadeb.\r\rChcete údaje opravit?");
}

void TRadovaVysadbaForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TRostlinaForm::Nastav(av, aOkno, aNovy);
    // Comes after the base call that sets v and before the row's own fields. PovolOvladaci runs
    // last, once the controls hold their final values.
    NastavVysadbu();
    const std::vector<tRadovaVysadba*> t = PrvkyDruhu<tRadovaVysadba>(v);
    if (!t.empty()) {
        const bool bylo = std::exchange(Nastavuji, true);
        const tRadovaVysadba& a = *t.front();
        // Typ 3 selects index 2. Differing types, or a type outside 1 to 4, leave nothing
        // selected, and ZapisDoPrvku then does not touch the type.
        eTypVysadby->setCurrentIndex(
            VsechnyShodne(t, [](const tRadovaVysadba& r) { return r.Typ; }) && a.Typ >= 1 && a.Typ <= 4 ? a.Typ - 1
                                                                                                        : -1);
        eJednoduchyObrys->setTristate(VicePrvku());
        if (VsechnyShodne(t, [](const tRadovaVysadba& r) { return r.JednoduchyObrys; }))
            eJednoduchyObrys->setChecked(a.JednoduchyObrys);
        else
            eJednoduchyObrys->setCheckState(Qt::PartiallyChecked);
        // Programove is not set here, so setting the text also runs eSponChange and fills in the
        // density box.
        if (VsechnyShodne(t, [](const tRadovaVysadba& r) { return r.Spon; }))
            eSpon->setText(Metry(a.Spon));
        else
            eSpon->clear();
        if (VsechnyShodne(t, [](const tRadovaVysadba& r) { return r.OmezSirka; }))
            eOmezSirka->setText(Metry(a.OmezSirka));
        else
            eOmezSirka->clear();
        Nastavuji = bylo;
    }
    PovolOvladaci();
}

void TRadovaVysadbaForm::VyberTaxonNovehoPrvku() {
    TRostlinaForm::VyberTaxonNovehoPrvku();
    // No plant chosen or no databank open: the planting type stays as it was.
    if (RostlinaPracovni->Rost < 0 || !SluzbyRostlin().Banka()) return;
    if (const tDrevina* d = SluzbyRostlin().Banka()->RStrom_P(RostlinaPracovni->Rost)) {
        // Growth form 2 picks the climbers and 1 the free-growing hedge; other growth forms leave
        // the type alone.
        if (d->Cha.Vzrust == 2) eTypVysadby->setCurrentIndex(3);
        if (d->Cha.Vzrust == 1) eTypVysadby->setCurrentIndex(1);
    }
}

void TRadovaVysadbaForm::PrectiOvladace() {
    TVysadbaFormBase::PrectiOvladace();
    fOmezSirka = Sirka(eOmezSirka);
}

void TRadovaVysadbaForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* r = dynamic_cast<tRadovaVysadba*>(&aPrvek);
    if (!r) return;
    ZapisVysadbu(aPrvek);
    // An index of -1 stands for mixed types and is skipped; index 0 is stored as 1.
    if (eTypVysadby->currentIndex() >= 0) r->Typ = uint8_t(eTypVysadby->currentIndex() + 1);
    if (!JeSedy(eJednoduchyObrys)) r->JednoduchyObrys = eJednoduchyObrys->isChecked();
    if (fSpon) r->Spon = *fSpon;
    if (fOmezSirka) r->OmezSirka = *fOmezSirka;
    bool pred = false, po = false;
    // The element is checked after its fields are set, so the check sees the new values. The two
    // result flags are not used here.
    r->Zkontroluj(Projekt(), nullptr, pred, po);
}

// ---- plant group

TSkupinaForm::TSkupinaForm(QWidget* parent) : TVysadbaFormBase(parent) {
    setWindowTitle(QString::fromUtf8("Skupinová výsadba"));
    eSpon->setToolTip(QString::fromUtf8(
        "Zadejte vzdálenost rostlin od sebe; počet rostlin na metr čtvereční se automaticky dopočítá"));
    QStringList hustoty;
    for (int i = 1; i <= 10; ++i) hustoty << QString::number(i);
    for (int i : {12, 14, 15, 16, 18, 20, 22, 24, 25, 26, 28, 30}) hustoty << QString::number(i);
    for (int i = 35; i <= 100; i += 5) hustoty << QString::number(i);
    eSpon2 = Hustoty(pgObecne, hustoty,
                     "Zde vyberte nebo napište počet kusů na metr čtvereční; spon se z tohoto údaje automaticky "
                     "dopočítá");
    eTroj1 = new QRadioButton(QString::fromUtf8("Trojúhelníkový spon"), pgObecne);
    eTroj0 = new QRadioButton(QString::fromUtf8("Čtvercový spon"), pgObecne);
    ePokryv = new QCheckBox(QString::fromUtf8("Půdní pokryv (nezobrazovat jednotlivé rostliny)"), pgObecne);
    ePokryv->setObjectName(QStringLiteral("ePokryv"));
    ePokryv->setToolTip(
        QString::fromUtf8("Místo jednotlivých rostlin se zobrazí souvislý porost, jehož výška je "
                          "výška rostliny podle databanky."));
    auto* f = new QFormLayout;
    auto* spon = new QHBoxLayout;
    spon->addWidget(eSpon);
    spon->addWidget(new QLabel(QStringLiteral("ks/m2:"), pgObecne));
    spon->addWidget(eSpon2);
    spon->addStretch(1);
    f->addRow(LabelFor(QString::fromUtf8("&Spon:"), eSpon), spon);
    auto* vzor = new QHBoxLayout;
    vzor->addWidget(eTroj1);
    vzor->addWidget(eTroj0);
    vzor->addStretch(1);
    f->addRow(vzor);
    f->addRow(ePokryv);
    Panel3->addLayout(f);
    Panel3->addStretch(1);
    // the whole area of a group is mulched
    frMulc->eMulcovaniPolomer->setEnabled(false);
    if (frMulc->eMulcovaniPolomerSpin) frMulc->eMulcovaniPolomerSpin->setEnabled(false);
    connect(eSpon2, &QComboBox::editTextChanged, this, [this] { eSpon2Change(); });
    // Changing the pattern keeps the spacing and recalculates the density: 0.5 m goes from 4 to
    // 4.62 plants when switched from square to triangular. The clicked signal comes from the
    // user's clicks and not from setChecked, so Nastav does not set it off.
    for (QRadioButton* b : {eTroj1, eTroj0}) connect(b, &QRadioButton::clicked, this, [this] { eSponChange(); });
}

std::optional<double> TSkupinaForm::HustotaZeSponu(double aSpon) const {
    // With neither pattern chosen, as in a mixed selection, a spacing does not determine a
    // density.
    if (!eTroj1->isChecked() && !eTroj0->isChecked()) return std::nullopt;
    if (aSpon < 0.01 || aSpon >= 100) return std::nullopt;
    // In a square grid a plant takes up the spacing squared. In a triangular one it takes up that
    // area times the square root of 0.75, about 0.866, so more plants fit: 0.5 m gives 4 or 4.62.
    const double n = 1 / (aSpon * aSpon);
    return eTroj1->isChecked() ? n / std::sqrt(0.75) : n;
}

std::optional<double> TSkupinaForm::SponZHustoty(double aHustota) const {
    if (!eTroj1->isChecked() && !eTroj0->isChecked()) return std::nullopt;
    if (aHustota < 0.1 || aHustota >= 1000) return std::nullopt;
    // The inverse of HustotaZeSponu: 9 plants per square metre need 0.333 m in a square grid and
    // 0.358 m in a triangular one.
    return eTroj1->isChecked() ? std::sqrt(1 / aHustota / std::sqrt(0.75)) : 1 / std::sqrt(aHustota);
}

void TSkupinaForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TRostlinaForm::Nastav(av, aOkno, aNovy);
    NastavVysadbu();
    const std::vector<tSkupina*> t = PrvkyDruhu<tSkupina>(v);
    if (!t.empty()) {
        const bool bylo = std::exchange(Nastavuji, true);
        const tSkupina& a = *t.front();
        const bool sedy = VicePrvku();
        ePokryv->setTristate(sedy);
        eJednoduchyObrys->setTristate(sedy);
        auto box = [](QCheckBox* b, bool spolecne, bool hodnota) {
            if (spolecne)
                b->setChecked(hodnota);
            else
                b->setCheckState(Qt::PartiallyChecked);
        };
        box(ePokryv, VsechnyShodne(t, [](const tSkupina& s) { return s.Pokryv; }), a.Pokryv);
        box(eJednoduchyObrys, VsechnyShodne(t, [](const tSkupina& s) { return s.JednoduchyObrys; }), a.JednoduchyObrys);
        Programove = true;
        // Qt won't let the checked button of an exclusive pair be unchecked by code. Exclusivity
        // is lifted so that a mixed selection can show both buttons off, then restored for the
        // user's clicks.
        eTroj1->setAutoExclusive(false);
        eTroj0->setAutoExclusive(false);
        const bool spolecnyVzor = VsechnyShodne(t, [](const tSkupina& s) { return s.TrojSpon; });
        eTroj1->setChecked(spolecnyVzor && a.TrojSpon);
        eTroj0->setChecked(spolecnyVzor && !a.TrojSpon);
        eTroj1->setAutoExclusive(true);
        eTroj0->setAutoExclusive(true);
        Programove = false;
        // The spacing must follow the pattern buttons: setting its text triggers eSponChange,
        // which calculates no density until one of them is checked.
        if (VsechnyShodne(t, [](const tSkupina& s) { return s.Spon; }))
            eSpon->setText(Metry(a.Spon));
        else
            eSpon->clear();
        Nastavuji = bylo;
    }
    PovolOvladaci();
}

void TSkupinaForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* s = dynamic_cast<tSkupina*>(&aPrvek);
    if (!s) return;
    ZapisVysadbu(aPrvek);
    if (fSpon) s->Spon = *fSpon;
    if (!JeSedy(eJednoduchyObrys)) s->JednoduchyObrys = eJednoduchyObrys->isChecked();
    if (!JeSedy(ePokryv)) s->Pokryv = ePokryv->isChecked();
    // Two separate tests instead of one assignment, so that with both buttons off the element
    // keeps its own pattern.
    if (eTroj1->isChecked()) s->TrojSpon = true;
    if (eTroj0->isChecked()) s->TrojSpon = false;
    bool pred = false, po = false;
    s->Zkontroluj(Projekt(), nullptr, pred, po);
}
