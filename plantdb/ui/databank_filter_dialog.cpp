#include "plantdb/ui/databank_filter_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/ui/number_edits.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"

namespace {

QCheckBox* Box(const char* text, QWidget* rodic) { return new QCheckBox(QString::fromUtf8(text), rodic); }

/// Bits of a byte shown as check boxes (bit k for the box k).
void NastavBity(QCheckBox* const* b, int n, uint8_t hodnota) {
    for (int i = 0; i < n; ++i) b[i]->setChecked((hodnota >> i) & 1);
}
uint8_t Bity(QCheckBox* const* b, int n) {
    uint8_t v = 0;
    for (int i = 0; i < n; ++i)
        if (b[i]->isChecked()) v |= uint8_t(1u << i);
    return v;
}

/// A tri-state criterion: grayed 0 (not asked), checked 1, unchecked 2.
void NastavTri(QCheckBox* b, uint8_t v) {
    b->setTristate(true);
    b->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::Unchecked : Qt::PartiallyChecked);
}
uint8_t Tri(QCheckBox* b) { return b->checkState() == Qt::Checked ? 1 : b->checkState() == Qt::Unchecked ? 2 : 0; }

/// Hundredths (centimetres, hundredths of a degree or of pH) shown in units.
QString Metry(int16_t cm) { return FloatToStr(cm / 100.0); }
int16_t Setiny(double m) { return int16_t(std::clamp(std::lround(m * 100), -32768L, 32767L)); }
int16_t Cele(double v) { return int16_t(std::clamp(std::lround(v), -32768L, 32767L)); }

/// A range on one row: the caption, "od" unless the caption ends with it, "do".
void Rozsah(QGridLayout* g, int radek, const char* popisek, QLineEdit*& od, QLineEdit*& do_, QWidget* rodic) {
    const QString p = QString::fromUtf8(popisek);
    g->addWidget(new QLabel(p, rodic), radek, 0);
    if (!p.endsWith(QStringLiteral("od:"))) g->addWidget(new QLabel(QStringLiteral("od"), rodic), radek, 1);
    od = new QLineEdit(rodic);
    g->addWidget(od, radek, 2);
    g->addWidget(new QLabel(p.endsWith(QStringLiteral("od:")) ? QStringLiteral("do:") : QStringLiteral("do"), rodic),
                 radek, 3);
    do_ = new QLineEdit(rodic);
    g->addWidget(do_, radek, 4);
}

}  // namespace

bool StejnyFiltr(const tDrevinaFiltr& a, const tDrevinaFiltr& b) {
    return a.AktivniDr == b.AktivniDr && a.AktivniTr == b.AktivniTr && a.Nejiste == b.Nejiste &&
           a.ToleranceBarev == b.ToleranceBarev && a.Lat == b.Lat && a.Ces == b.Ces && a.Cha == b.Cha &&
           a.Nar == b.Nar && a.Vla == b.Vla && a.Pou == b.Pou && a.TrvCha == b.TrvCha && a.TrvStan == b.TrvStan;
}

TDrevinyFiltrForm::TDrevinyFiltrForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("Nastavení filtru v databance rostlin"));
    auto* hlavni = new QVBoxLayout(this);
    auto* nazvy = new QFormLayout;
    dLat = new QLineEdit(this);
    dCes = new QLineEdit(this);
    dLat->setMaxLength(50);
    dCes->setMaxLength(50);
    nazvy->addRow(QString::fromUtf8("Vědecký název musí obsahovat slova:"), dLat);
    nazvy->addRow(QString::fromUtf8("Národní název musí obsahovat slova:"), dCes);
    dNejiste = Box("Vybrat i nejisté", this);
    dNejiste->setToolTip(
        QString::fromUtf8("Zapněte, pokud chcete, aby filtr propustil i rostliny, u nichž příslušné "
                          "kritérium není vyplněno"));
    nazvy->addRow(dNejiste);
    dToleranceBarev = new QSpinBox(this);
    dToleranceBarev->setRange(-40, 160);
    dToleranceBarev->setToolTip(QString::fromUtf8(
        "Nastavte toleranci barev pro porovnávání barvy olistění, květů, plodů a kůry. Čím větší tolerance, tím "
        "větší bude vůle při porovnávání barevných odstínů (filtr propustí větší množství dřevin, a to i ty, "
        "jejichž barva se méně podobá vybraným barvám)"));
    nazvy->addRow(QString::fromUtf8("Tolerance barev:"), dToleranceBarev);
    hlavni->addLayout(nazvy);

    Pages = new QTabWidget(this);
    hlavni->addWidget(Pages, 1);

    // woody plants: the basic characteristics
    pgZakladni = new QWidget(Pages);
    auto* gz = new QGridLayout(pgZakladni);
    zJehlicnan = Box("Jehličnan", pgZakladni);
    zListnac = Box("Listnáč", pgZakladni);
    zJinaRostlina = Box("Jiná rostlina", pgZakladni);
    zStalez = Box("S&tálezelená r.", pgZakladni);
    zVzrustStrom = Box("Strom", pgZakladni);
    zVzrustKer = Box("Keř", pgZakladni);
    zVzrustPopinava = Box("Popínavá", pgZakladni);
    gz->addWidget(zJehlicnan, 0, 0);
    gz->addWidget(zListnac, 0, 1);
    gz->addWidget(zJinaRostlina, 0, 2);
    gz->addWidget(zStalez, 0, 3);
    gz->addWidget(zVzrustStrom, 1, 0);
    gz->addWidget(zVzrustKer, 1, 1);
    gz->addWidget(zVzrustPopinava, 1, 2);
    auto* rozmery = new QGridLayout;
    Rozsah(rozmery, 0, "Výška:", zVyskaOd, zVyskaDo, pgZakladni);
    Rozsah(rozmery, 1, "Šířka:", zSirkaOd, zSirkaDo, pgZakladni);
    Rozsah(rozmery, 2, "Věk:", zVekOd, zVekDo, pgZakladni);
    gz->addLayout(rozmery, 2, 0, 1, 4);
    auto* sortiment = new QGroupBox(QString::fromUtf8("Sortiment:"), pgZakladni);
    auto* hs = new QHBoxLayout(sortiment);
    zSortimentZakladni = Box("základní", sortiment);
    zSortimentBezny = Box("běžný", sortiment);
    zSortimentVzacny = Box("vzácný", sortiment);
    for (QCheckBox* b : {zSortimentZakladni, zSortimentBezny, zSortimentVzacny}) hs->addWidget(b);
    gz->addWidget(sortiment, 3, 0, 1, 4);
    auto* kvete = new QFormLayout;
    zKveteOd = new QLineEdit(pgZakladni);
    zKveteOd->setToolTip(QString::fromUtf8("Vybrat rostliny, které začnou kvést nejpozději v zadaném roce"));
    kvete->addRow(QString::fromUtf8("Kvete od roku:"), zKveteOd);
    gz->addLayout(kvete, 4, 0, 1, 4);
    gz->setRowStretch(5, 1);

    // woody plants: the site requirements
    pgStanoviste = new QWidget(Pages);
    auto* fn = new QFormLayout(pgStanoviste);
    nNadm = new QLineEdit(pgStanoviste);
    nTepl = new QLineEdit(pgStanoviste);
    nMinTepl = new QLineEdit(pgStanoviste);
    nSraz = new QLineEdit(pgStanoviste);
    nPH = new QLineEdit(pgStanoviste);
    fn->addRow(QString::fromUtf8("Nadmořská výška:"), nNadm);
    fn->addRow(QString::fromUtf8("Prům. roční teplota:"), nTepl);
    fn->addRow(QString::fromUtf8("Minimální teplota:"), nMinTepl);
    fn->addRow(QString::fromUtf8("Prům. roční srážky:"), nSraz);
    fn->addRow(QString::fromUtf8("Půdní reakce:"), nPH);
    nPrikryvka = Box("Zimní přikrývka", pgStanoviste);
    fn->addRow(nPrikryvka);

    // perennials: the basic characteristics
    pgTrvZakladni = new QWidget(Pages);
    auto* gt = new QGridLayout(pgTrvZakladni);
    auto* typ = new QGroupBox(QString::fromUtf8("Typ rostliny:"), pgTrvZakladni);
    auto* gtyp = new QGridLayout(typ);
    const char* typy[6] = {"trvalka", "travina", "cibulovina/hlíznatá", "kapradina", "vodní/bahenní", "jiná"};
    for (int i = 0; i < 6; ++i) {
        eTrvTyp[i] = Box(typy[i], typ);
        gtyp->addWidget(eTrvTyp[i], i / 3, i % 3);
    }
    gt->addWidget(typ, 0, 0, 1, 5);
    auto* fo = new QFormLayout;
    eTrvStalezel = new QComboBox(pgTrvZakladni);
    for (const char* s : {"?", "není stálezelené", "v zimě zelené", "stálezelené"})
        eTrvStalezel->addItem(QString::fromUtf8(s));
    fo->addRow(QString::fromUtf8("Olistění:"), eTrvStalezel);
    gt->addLayout(fo, 1, 0, 1, 5);
    auto* rt = new QGridLayout;
    Rozsah(rt, 0, "Výška od:", eTrvVyskaOd, eTrvVyskaDo, pgTrvZakladni);
    Rozsah(rt, 1, "Počet ks/m2 od:", eTrvKsMOd, eTrvKsMDo, pgTrvZakladni);
    gt->addLayout(rt, 2, 0, 1, 5);
    auto* mesice = new QGroupBox(QString::fromUtf8("Kvete v měsících:"), pgTrvZakladni);
    auto* gm = new QGridLayout(mesice);
    for (int i = 0; i < 12; ++i) {
        eKvety[i] = new QCheckBox(QString::number(i + 1), mesice);
        gm->addWidget(eKvety[i], 0, i);
    }
    gt->addWidget(mesice, 3, 0, 1, 5);
    gt->setRowStretch(4, 1);

    auto* tlacitka = new QHBoxLayout;
    auto* aObnovit = new QPushButton(QString::fromUtf8("O&bnovit"), this);
    aObnovit->setToolTip(QString::fromUtf8("Obnovit kritéria filtru do původné podoby (před vašimi úpravami)"));
    auto* aVymazat = new QPushButton(QString::fromUtf8("Vy&mazat"), this);
    aVymazat->setToolTip(QString::fromUtf8("Vymazat všechna kritéria filtru"));
    auto* aOk = new QPushButton(QString::fromUtf8("&OK"), this);
    aOk->setDefault(true);
    auto* aStorno = new QPushButton(QString::fromUtf8("Storno"), this);
    tlacitka->addWidget(aObnovit);
    tlacitka->addWidget(aVymazat);
    tlacitka->addStretch(1);
    tlacitka->addWidget(aOk);
    tlacitka->addWidget(aStorno);
    hlavni->addLayout(tlacitka);
    connect(aObnovit, &QPushButton::clicked, this, Guarded([this] { ObnovitClick(); }));
    connect(aVymazat, &QPushButton::clicked, this, Guarded([this] { VymazatClick(); }));
    connect(aOk, &QPushButton::clicked, this, Guarded([this] { OkClick(); }));
    connect(aStorno, &QPushButton::clicked, this, Guarded([this] { StornoClick(); }));
}

void TDrevinyFiltrForm::Nastav(tDrevinaFiltr* ad, bool aCesky, bool aDrevina) {
    d = ad;
    w = kopie = ad ? *ad : tDrevinaFiltr{};
    Cesky = aCesky;
    Drevina = aDrevina;
    // the page of the other kind leaves the pager and must not show through
    Pages->clear();
    pgZakladni->hide();
    pgStanoviste->hide();
    pgTrvZakladni->hide();
    if (Drevina) {
        Pages->addTab(pgZakladni, QString::fromUtf8("Základní vlastnosti"));
        Pages->addTab(pgStanoviste, QString::fromUtf8("Stanovištní nároky"));
    } else
        Pages->addTab(pgTrvZakladni, QString::fromUtf8("Základní vlastnosti"));
    Pages->setCurrentIndex(0);
    Napln();
}

void TDrevinyFiltrForm::Napln() {
    dLat->setText(w.Lat);
    dCes->setText(w.Ces);
    dNejiste->setChecked(w.Nejiste);
    dToleranceBarev->setValue(w.ToleranceBarev);
    if (Drevina) {
        const tCharaktFiltr& c = w.Cha;
        QCheckBox* const typ[3] = {zJehlicnan, zListnac, zJinaRostlina};
        NastavBity(typ, 3, c.Typ);
        NastavTri(zStalez, c.Stalezel);
        QCheckBox* const vzrust[3] = {zVzrustStrom, zVzrustKer, zVzrustPopinava};
        NastavBity(vzrust, 3, c.Vzrust);
        zVyskaOd->setText(Metry(c.VyskaOd));
        zVyskaDo->setText(Metry(c.VyskaDo));
        zSirkaOd->setText(Metry(c.SirkaOd));
        zSirkaDo->setText(Metry(c.SirkaDo));
        zVekOd->setText(QString::number(c.VekOd));
        zVekDo->setText(QString::number(c.VekDo));
        QCheckBox* const sortiment[3] = {zSortimentZakladni, zSortimentBezny, zSortimentVzacny};
        NastavBity(sortiment, 3, c.Sortiment);
        zKveteOd->setText(QString::number(c.KvetyOd));
        const tNarokyFiltr& n = w.Nar;
        nNadm->setText(QString::number(n.Nadm));
        nTepl->setText(FloatToStr(n.RocniT / 100.0));
        nMinTepl->setText(FloatToStr(n.MinT / 100.0));
        nSraz->setText(QString::number(n.RocniS));
        nPH->setText(FloatToStr(n.Ph / 100.0));
        NastavTri(nPrikryvka, n.ZimniPrikr);
    } else {
        const tCharaktTrvalkyFiltr& t = w.TrvCha;
        NastavBity(eTrvTyp, 6, t.Typ);
        eTrvStalezel->setCurrentIndex(t.Stalezel <= 3 ? t.Stalezel : 0);
        SetEditFloatOrBlank(eTrvVyskaOd, t.VyskaOd / 100.0);
        SetEditFloatOrBlank(eTrvVyskaDo, t.VyskaDo / 100.0);
        SetEditIntOrBlank(eTrvKsMOd, t.KsMOd);
        SetEditIntOrBlank(eTrvKsMDo, t.KsMDo);
        for (int i = 0; i < 12; ++i) eKvety[i]->setChecked(t.KvetyMesice[size_t(i)]);
    }
}

tDrevinaFiltr TDrevinyFiltrForm::Sesbirej() {
    // Criteria without a control on these pages keep the working values.
    tDrevinaFiltr f = w;
    f.AktivniDr = f.AktivniTr = false;
    f.Lat = dLat->text().left(50);
    f.Ces = dCes->text().left(50);
    f.Nejiste = dNejiste->isChecked();
    f.ToleranceBarev = int16_t(dToleranceBarev->value());
    if (Drevina) {
        tCharaktFiltr& c = f.Cha;
        QCheckBox* const typ[3] = {zJehlicnan, zListnac, zJinaRostlina};
        c.Typ = Bity(typ, 3);
        c.Stalezel = Tri(zStalez);
        QCheckBox* const vzrust[3] = {zVzrustStrom, zVzrustKer, zVzrustPopinava};
        c.Vzrust = Bity(vzrust, 3);
        c.VyskaOd = Setiny(EditFloat(zVyskaOd, true));
        c.VyskaDo = Setiny(EditFloat(zVyskaDo, true));
        c.SirkaOd = Setiny(EditFloat(zSirkaOd, true));
        c.SirkaDo = Setiny(EditFloat(zSirkaDo, true));
        c.VekOd = Cele(EditFloat(zVekOd, true));
        c.VekDo = Cele(EditFloat(zVekDo, true));
        QCheckBox* const sortiment[3] = {zSortimentZakladni, zSortimentBezny, zSortimentVzacny};
        c.Sortiment = Bity(sortiment, 3);
        c.KvetyOd = Cele(EditInteger(zKveteOd, true));
        tNarokyFiltr& n = f.Nar;
        n.Nadm = Cele(EditInteger(nNadm, true));
        n.RocniT = Setiny(EditFloat(nTepl, true));
        n.MinT = Setiny(EditFloat(nMinTepl, true));
        n.RocniS = Cele(EditInteger(nSraz, true));
        n.Ph = Setiny(EditFloat(nPH, true));
        n.ZimniPrikr = Tri(nPrikryvka);
        c.aKura = 0;
        c.BorkaOd = 0;
        f.TrvCha = kopie.TrvCha;
        f.TrvStan = kopie.TrvStan;
    } else {
        tCharaktTrvalkyFiltr& t = f.TrvCha;
        t.Typ = Bity(eTrvTyp, 6);
        t.Stalezel = uint8_t(std::max(eTrvStalezel->currentIndex(), 0));
        t.VyskaOd = Setiny(EditFloatOrZero(eTrvVyskaOd));
        t.VyskaDo = Setiny(EditFloatOrZero(eTrvVyskaDo));
        t.KsMOd = Cele(ControlIntOrZero(eTrvKsMOd));
        t.KsMDo = Cele(ControlIntOrZero(eTrvKsMDo));
        for (int i = 0; i < 12; ++i) t.KvetyMesice[size_t(i)] = eKvety[i]->isChecked();
        f.Cha = kopie.Cha;
        f.Nar = kopie.Nar;
        f.Vla = kopie.Vla;
        f.Pou = kopie.Pou;
    }
    return f;
}

void TDrevinyFiltrForm::OkClick() {
    const tDrevinaFiltr f = Sesbirej();
    if (!d || StejnyFiltr(f, *d)) {
        done(QDialog::Rejected);
        return;
    }
    *d = f;
    done(QDialog::Accepted);
}

void TDrevinyFiltrForm::reject() { StornoClick(); }

void TDrevinyFiltrForm::StornoClick() {
    const tDrevinaFiltr f = Sesbirej();
    tDrevinaFiltr puvodni = d ? *d : tDrevinaFiltr{};
    puvodni.AktivniDr = puvodni.AktivniTr = false;
    if (!StejnyFiltr(f, puvodni) &&
        AskYesNoCancel(QString::fromUtf8("Opravdu chcete zrušit provedené změny filtru?")) != 1)
        return;
    done(QDialog::Rejected);
}

void TDrevinyFiltrForm::VymazatClick() {
    w = tDrevinaFiltr{};
    Napln();
    ZamerNazev();
}

void TDrevinyFiltrForm::ObnovitClick() {
    if (AskYesNoCancel(QString::fromUtf8("Opravdu chcete vrátit všechny původní hodnoty filtru?")) != 1) return;
    w = kopie;
    Napln();
    ZamerNazev();
}

void TDrevinyFiltrForm::ZamerNazev() {
    dLat->setFocus();
    dLat->selectAll();
}

void TDrevinyFiltrForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    QLineEdit* n = Cesky ? dCes : dLat;
    n->setFocus();
    n->selectAll();
}
