/*
 * Lets the user edit a copy of a plant filter, for woody plants or for perennials, and reports
 * acceptance only when the result differs from the caller's filter. The constructor builds six
 * pages once; Nastav must follow before the dialog is shown, as it picks the pages of one kind and
 * fills them through Napln. Napln and Sesbirej are mirror images: what one loads into the controls
 * the other reads back. Colours are the exception, since the swatches and the month grid write
 * them straight into the working filter w.
 */
#include "plantdb/ui/databank_filter_dialog.h"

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
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/number_format.h"
#include "core/ui/colour_chooser.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/number_edits.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"
#include "plantdb/record_display.h"
#include "plantdb/record_value_lists.h"
#include "plantdb/ui/month_colour_grid.h"

namespace {

QCheckBox* Box(const char* text, QWidget* rodic) { return new QCheckBox(QString::fromUtf8(text), rodic); }

/// Bits of a byte shown as check boxes (bit k for the box k).
void NastavBity(QCheckBox* const* b, int n, uint8_t hodnota) {
    // Value 5 checks the boxes 0 and 2, and Bity turns them back into 5.
    for (int i = 0; i < n; ++i) b[i]->setChecked((hodnota >> i) & 1);
}
uint8_t Bity(QCheckBox* const* b, int n) {
    uint8_t v = 0;
    // Bits from n upward have no box, so they come back as 0 whatever was loaded.
    for (int i = 0; i < n; ++i)
        if (b[i]->isChecked()) v |= uint8_t(1u << i);
    return v;
}

/// A three-state criterion as the record codes it: grayed 0 (not asked),
/// unchecked 1 (no), checked 2 (yes).
void NastavTri(QCheckBox* b, uint8_t v) {
    b->setTristate(true);
    // Codes other than 1 and 2 show as grayed, so a stored 3 would be read back by Tri as 0.
    b->setCheckState(v == kTriAno ? Qt::Checked : v == kTriNe ? Qt::Unchecked : Qt::PartiallyChecked);
}
uint8_t Tri(QCheckBox* b) {
    return b->checkState() == Qt::Checked ? kTriAno : b->checkState() == Qt::Unchecked ? kTriNe : kTriNeuvedeno;
}

QCheckBox* TriBox(const char* jmeno, const char* text, QWidget* rodic) {
    QCheckBox* b = Box(text, rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    b->setTristate(true);
    b->setCheckState(Qt::PartiallyChecked);
    return b;
}

/// A value list; a code beyond the list selects "not stated".
QComboBox* Seznam(const char* jmeno, tSeznamHodnot s, QWidget* rodic) {
    auto* c = new QComboBox(rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    c->addItems(HodnotySeznamu(s));
    return c;
}
void NastavSeznam(QComboBox* c, uint8_t v) { c->setCurrentIndex(v < c->count() ? v : 0); }
// A combo box without a selection has the index -1, which is read as code 0.
uint8_t Kod(const QComboBox* c) { return uint8_t(std::max(c->currentIndex(), 0)); }

/// The boxes of a bit set in a group, named after the set (prefix0, prefix1, ...).
QGroupBox* BitoveBoxy(const tBitoveBoxy& d, QCheckBox** boxy, QWidget* rodic) {
    auto* g = new QGroupBox(QString::fromUtf8(d.Popisek), rodic);
    auto* l = new QVBoxLayout(g);
    // The caller's array needs a place for each caption. Napln and Sesbirej read fixed numbers of
    // boxes, 3 for light and nutrients and 5 for soil and site, so those numbers must change
    // together with the caption lists.
    for (int i = 0; i < d.Boxy.size(); ++i) {
        boxy[i] = new QCheckBox(d.Boxy[i], g);
        boxy[i]->setObjectName(QString::fromLatin1(d.Jmeno) + QString::number(i));
        l->addWidget(boxy[i]);
    }
    l->addStretch(1);
    return g;
}

/// The light yellow of the criteria that pass equal or better values.
void Zvyrazni(QWidget* w) {
    QPalette p = w->palette();
    // Whether a combo box paints its field with Base or with Button depends on the style, so both
    // roles get the colour.
    p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    p.setColor(QPalette::Button, QColor(0xFF, 0xFF, 0xC0));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

/// A paint box of the month strips: the month numbers or the monthly colours of one row.
class tPasek : public QWidget {
public:
    // barvy is called anew at each paint, so a strip needs only update() to show changed colours;
    // without it the strip shows the month numbers. Without klik the strip ignores the mouse. The
    // body tests fKlik because the parameter klik has already been moved from.
    tPasek(QWidget* rodic, std::function<const tMesice*()> barvy, std::function<void()> klik)
        : QWidget(rodic), fBarvy(std::move(barvy)), fKlik(std::move(klik)) {
        setMinimumSize(240, 16);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        if (fKlik) setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const tMesice* b = fBarvy ? fBarvy() : nullptr;
        if (b)
            PaintMonthColours(p, rect(), rect(), *b);
        else
            PaintMonthNumbers(p, rect(), rect());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The release must still lie inside the strip, so a press can be taken back by dragging
        // the mouse off it, as with a button.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && fKlik) fKlik();
    }

private:
    std::function<const tMesice*()> fBarvy;
    std::function<void()> fKlik;
};

/// A palette colour swatch of a criterion; no "no colour" choice.
tBarva* Swatch(const char* jmeno, const char* popis, QWidget* rodic) {
    auto* b = new tBarva(rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    b->SetCaption(QString::fromUtf8(popis));
    b->SetSmiBezBarvy(false);
    b->setMinimumWidth(80);
    return b;
}

/// Hundredths (centimetres, hundredths of a degree or of pH) shown in units.
QString Metry(int16_t cm) { return FloatToStr(cm / 100.0); }
// Rounding matters because 1.15 * 100 is slightly below 115 in binary and a plain cast would store
// 114. Values outside 16 bits stop at the limit instead of wrapping: 400 m would be 40000 and is
// stored as 32767.
int16_t Setiny(double m) { return int16_t(std::clamp(std::lround(m * 100), -32768L, 32767L)); }
// The same limits for values kept in whole units; a half is rounded away from zero, so 2.5 becomes
// 3.
int16_t Cele(double v) { return int16_t(std::clamp(std::lround(v), -32768L, 32767L)); }

/// A range on one row: the caption, "od" unless the caption ends with it, "do".
void Rozsah(QGridLayout* g, int radek, const char* popisek, QLineEdit*& od, QLineEdit*& do_, QWidget* rodic) {
    // "Výška:" gives the row "Výška: od ... do ...", while "Výška od:" leaves column 1 empty and
    // gives "Výška od: ... do: ...". The two fields stand in columns 2 and 4 either way, so rows
    // of both forms line up. The new fields are returned through od and do_.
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
    // OkClick and StornoClick detect changes through this comparison. A new member of
    // tDrevinaFiltr has to be added here, or an edit of it alone would be dropped on OK without a
    // question on Storno.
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
    // The same limit of 50 characters is applied again in Sesbirej.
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
    // A spin box pulls a value into its range, so a stored tolerance of 200 would be shown, and
    // read back, as 160.
    dToleranceBarev->setRange(-40, 160);
    dToleranceBarev->setToolTip(QString::fromUtf8(
        "Nastavte toleranci barev pro porovnávání barvy olistění, květů, plodů a kůry. Čím větší tolerance, tím "
        "větší bude vůle při porovnávání barevných odstínů (filtr propustí větší množství dřevin, a to i ty, "
        "jejichž barva se méně podobá vybraným barvám)"));
    nazvy->addRow(QString::fromUtf8("Tolerance barev:"), dToleranceBarev);
    hlavni->addLayout(nazvy);

    // The pages below are made as children of the pager but become tabs only in Nastav, which
    // knows the kind of plant.
    Pages = new QTabWidget(this);
    hlavni->addWidget(Pages, 1);

    // woody plants: the basic characteristics
    pgZakladni = new QWidget(Pages);
    pgZakladni->setObjectName(QStringLiteral("pgZakladni"));
    auto* gz = new QGridLayout(pgZakladni);
    zJehlicnan = Box("Jehličnan", pgZakladni);
    zListnac = Box("Listnáč", pgZakladni);
    zJinaRostlina = Box("Jiná rostlina", pgZakladni);
    zStalez = TriBox("zStalez", "S&tálezelená r.", pgZakladni);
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
    zRost = Seznam("zRost", tSeznamHodnot::Puvod2, pgZakladni);
    kvete->addRow(QString::fromUtf8("Rostlina:"), zRost);
    zKvety = Seznam("zKvety", tSeznamHodnot::KvetyVune, pgZakladni);
    kvete->addRow(QString::fromUtf8("Květy:"), zKvety);
    gz->addLayout(kvete, 4, 0, 1, 2);
    auto* atraktivita = new QGroupBox(QString::fromUtf8("Atraktivita alespoň:"), pgZakladni);
    auto* fa = new QFormLayout(atraktivita);
    const QString napovedaAtr =
        QString::fromUtf8("Vybrat rostliny, u nichž je atraktivita stejná nebo vyšší jako vámi zadaná");
    zAtrList = Seznam("zAtrList", tSeznamHodnot::Atraktivita, atraktivita);
    zAtrKvet = Seznam("zAtrKvet", tSeznamHodnot::Atraktivita, atraktivita);
    zAtrPlod = Seznam("zAtrPlod", tSeznamHodnot::Atraktivita, atraktivita);
    fa->addRow(QString::fromUtf8("listů:"), zAtrList);
    fa->addRow(QString::fromUtf8("květů:"), zAtrKvet);
    fa->addRow(QString::fromUtf8("plodů:"), zAtrPlod);
    for (QComboBox* c : {zAtrList, zAtrKvet, zAtrPlod}) {
        // These three pass equal or better values, hence the same colour as the marked lists among
        // the properties.
        Zvyrazni(c);
        c->setToolTip(napovedaAtr);
    }
    gz->addWidget(atraktivita, 4, 2, 1, 2);
    auto* barvy = new QGridLayout;
    barvy->addWidget(new QLabel(QString::fromUtf8("Kůra:"), pgZakladni), 0, 0);
    zKura = Swatch("zKura", "", pgZakladni);
    // The colour goes into w at once, because Sesbirej takes it from there and does not ask the
    // swatch.
    connect(zKura, &tBarva::OnChange, this, [this] { w.Cha.Kura = zKura->Barva(); });
    barvy->addWidget(zKura, 0, 1, Qt::AlignLeft);
    // With neither callback this strip is the heading of month numbers above the three colour
    // strips.
    pxMesice = new tPasek(pgZakladni, nullptr, nullptr);
    pxMesice->setObjectName(QStringLiteral("pxMesice"));
    barvy->addWidget(pxMesice, 1, 1);
    // Makes one colour strip for a member of w.Cha. The inner lambda captures pole by value, as
    // the parameter is gone when the strip paints. The returned address stays valid because w is a
    // member of the form that is assigned over but never moved. A click on any of the three strips
    // opens the same month grid.
    const auto pasek = [&](const char* jmeno, const char* popisek, int radek, tMesice tCharaktFiltr::*pole) {
        auto* x = new tPasek(
            pgZakladni, [this, pole] { return &(w.Cha.*pole); }, Guarded([this] { PasekClick(); }));
        x->setObjectName(QString::fromLatin1(jmeno));
        barvy->addWidget(new QLabel(QString::fromUtf8(popisek), pgZakladni), radek, 0);
        barvy->addWidget(x, radek, 1);
        return x;
    };
    pxList = pasek("pxList", "Olistění:", 2, &tCharaktFiltr::kListy);
    pxKvet = pasek("pxKvet", "Květy:", 3, &tCharaktFiltr::kKvety);
    pxPlod = pasek("pxPlod", "Plody:", 4, &tCharaktFiltr::kPlody);
    gz->addLayout(barvy, 5, 0, 1, 4);
    gz->setRowStretch(6, 1);

    // woody plants: the site requirements
    pgStanoviste = new QWidget(Pages);
    pgStanoviste->setObjectName(QStringLiteral("pgStanoviste"));
    auto* gn = new QGridLayout(pgStanoviste);
    auto* fn = new QFormLayout;
    nNadm = new QLineEdit(pgStanoviste);
    nTepl = new QLineEdit(pgStanoviste);
    nMinTepl = new QLineEdit(pgStanoviste);
    nSraz = new QLineEdit(pgStanoviste);
    nPH = new QLineEdit(pgStanoviste);
    nVeg = Seznam("nVeg", tSeznamHodnot::VegSt, pgStanoviste);
    nVapnik = Seznam("nVapnik", tSeznamHodnot::HodneCa, pgStanoviste);
    nRez = Seznam("nRez", tSeznamHodnot::Rez, pgStanoviste);
    fn->addRow(QString::fromUtf8("Nadmořská výška:"), nNadm);
    fn->addRow(QString::fromUtf8("Prům. roční teplota:"), nTepl);
    fn->addRow(QString::fromUtf8("Minimální teplota:"), nMinTepl);
    fn->addRow(QString::fromUtf8("Prům. roční srážky:"), nSraz);
    fn->addRow(QString::fromUtf8("Vegetační stupeň:"), nVeg);
    fn->addRow(QString::fromUtf8("Hodně vápníku:"), nVapnik);
    fn->addRow(QString::fromUtf8("Řez:"), nRez);
    fn->addRow(QString::fromUtf8("Půdní reakce:"), nPH);
    nPrikryvka = TriBox("nPrikryvka", "Zimní přikrývka", pgStanoviste);
    fn->addRow(nPrikryvka);
    gn->addLayout(fn, 0, 0, 2, 1);
    gn->addWidget(BitoveBoxy(BoxySvetlo(), nSvetlo, pgStanoviste), 0, 1);
    gn->addWidget(BitoveBoxy(BoxyZiviny(), nZiviny, pgStanoviste), 1, 1);
    gn->addWidget(BitoveBoxy(BoxyPuda(), nPuda, pgStanoviste), 0, 2);
    gn->addWidget(BitoveBoxy(BoxyStanoviste(), nStan, pgStanoviste), 1, 2);
    gn->setRowStretch(2, 1);

    // woody plants: the properties
    pgVlastnosti = new QWidget(Pages);
    pgVlastnosti->setObjectName(QStringLiteral("pgVlastnosti"));
    auto* vv = new QVBoxLayout(pgVlastnosti);
    auto* gv = new QGridLayout;
    const std::vector<tVlastnostPole>& vl = VlastnostiPole();
    // The sixteen properties fill two halves of eight rows, each with a caption and a field
    // column: property 10 stands in row 2 and column 2. A property gets either a list or a box
    // under its own index, and Napln and Sesbirej tell the kinds apart by which of vSeznam[i] and
    // vBox[i] is not null.
    for (size_t i = 0; i < vl.size(); ++i) {
        const tVlastnostPole& d = vl[i];
        const int radek = int(i % 8), sloupec = int(i / 8) * 2;
        if (d.MaSeznam) {
            vSeznam[i] = Seznam(d.Jmeno, d.Seznam, pgVlastnosti);
            if (d.Zvyrazneno) Zvyrazni(vSeznam[i]);
            gv->addWidget(new QLabel(QString::fromUtf8(d.Popisek), pgVlastnosti), radek, sloupec);
            gv->addWidget(vSeznam[i], radek, sloupec + 1);
        } else {
            vBox[i] = TriBox(d.Jmeno, d.Popisek, pgVlastnosti);
            // The box carries its own caption, so it spans both the caption and the field column.
            gv->addWidget(vBox[i], radek, sloupec, 1, 2);
        }
    }
    vv->addLayout(gv);
    auto* vysvetleni = new QLabel(
        QString::fromUtf8("U barevně odlišených polí jsou vybrány všechny dřeviny, které mají vlastnost stejnou nebo "
                          "lepší, než požadujete. Např. požadujete-li střední odolnost k zasolení a dřevina má "
                          "odolnost vysokou, bude také vybrána."),
        pgVlastnosti);
    vysvetleni->setWordWrap(true);
    vv->addWidget(vysvetleni);
    vv->addStretch(1);

    // woody plants: the uses
    pgPouziti = new QWidget(Pages);
    pgPouziti->setObjectName(QStringLiteral("pgPouziti"));
    auto* gp = new QGridLayout(pgPouziti);
    const std::vector<tPouzitiPole>& pu = PouzitiPole();
    // Two columns of eleven: use 15 stands in row 4 of the second column. The index i is also the
    // position that Dej and Nastav of tPouziti take, so the order of PouzitiPole() must not be
    // changed for the sake of the layout.
    for (size_t i = 0; i < pu.size(); ++i) {
        pPouziti[i] = TriBox(pu[i].Jmeno, pu[i].Popisek, pgPouziti);
        gp->addWidget(pPouziti[i], int(i % 11), int(i / 11));
    }
    gp->setRowStretch(11, 1);

    // perennials: the basic characteristics
    pgTrvZakladni = new QWidget(Pages);
    pgTrvZakladni->setObjectName(QStringLiteral("pgTrvZakladni"));
    auto* gt = new QGridLayout(pgTrvZakladni);
    auto* typ = new QGroupBox(QString::fromUtf8("Typ rostliny:"), pgTrvZakladni);
    auto* gtyp = new QGridLayout(typ);
    const QStringList typy = HodnotySeznamu(tSeznamHodnot::TrvTyp);
    // Several kinds may be wanted at once, so the filter holds a bit for each code where a record
    // has one code: kind 3 is bit 3, value 8. This list has no "not stated" item, so item and bit
    // numbers agree.
    for (int i = 0; i < 6; ++i) {
        eTrvTyp[i] = new QCheckBox(typy[i], typ);
        gtyp->addWidget(eTrvTyp[i], i / 3, i % 3);
    }
    gt->addWidget(typ, 0, 0, 1, 5);
    auto* fo = new QFormLayout;
    eTrvStalezel = Seznam("eTrvStalezel", tSeznamHodnot::TrvStalezel, pgTrvZakladni);
    fo->addRow(QString::fromUtf8("Olistění:"), eTrvStalezel);
    gt->addLayout(fo, 1, 0, 1, 5);
    auto* rt = new QGridLayout;
    Rozsah(rt, 0, "Výška od:", eTrvVyskaOd, eTrvVyskaDo, pgTrvZakladni);
    Rozsah(rt, 1, "Počet ks/m2 od:", eTrvKsMOd, eTrvKsMDo, pgTrvZakladni);
    gt->addLayout(rt, 2, 0, 1, 5);
    auto* ht = new QHBoxLayout;
    eTrvBarvaOlisteni = Swatch("eTrvBarvaOlisteni", "Barva...", pgTrvZakladni);
    eTrvBarvaOlisteni->setToolTip(QString::fromUtf8("Barva olistění"));
    // As with the bark, w holds the chosen colour and Sesbirej reads it from there.
    connect(eTrvBarvaOlisteni, &tBarva::OnChange, this,
            [this] { w.TrvCha.BarvaOlisteni = eTrvBarvaOlisteni->Barva(); });
    eTrvBarvaKvetu = Swatch("eTrvBarvaKvetu", "", pgTrvZakladni);
    connect(eTrvBarvaKvetu, &tBarva::OnChange, this, [this] { w.TrvCha.BarvaKvetu = eTrvBarvaKvetu->Barva(); });
    ht->addWidget(new QLabel(QString::fromUtf8("Barva olistění"), pgTrvZakladni));
    ht->addWidget(eTrvBarvaOlisteni);
    ht->addSpacing(16);
    ht->addWidget(new QLabel(QString::fromUtf8("Barva květů"), pgTrvZakladni));
    ht->addWidget(eTrvBarvaKvetu);
    ht->addStretch(1);
    gt->addLayout(ht, 3, 0, 1, 5);
    auto* mesice = new QGroupBox(QString::fromUtf8("Kvete v měsících:"), pgTrvZakladni);
    auto* gm = new QGridLayout(mesice);
    static const char* const kMesice[12] = {"I. - leden",  "II. - únor",   "III. - březen",   "IV. - duben",
                                            "V. - květen", "VI. - červen", "VII. - červenec", "VIII. - srpen",
                                            "IX. - září",  "X. - říjen",   "XI. - listopad",  "XII. - prosinec"};
    for (int i = 0; i < 12; ++i) {
        eKvety[i] = new QCheckBox(QString::fromUtf8(kMesice[i]), mesice);
        // The number is padded to two digits, which gives the names eKvety01 to eKvety12.
        eKvety[i]->setObjectName(QStringLiteral("eKvety%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        // Six months to a column: August, index 7, stands in row 1 of the second column.
        gm->addWidget(eKvety[i], i % 6, i / 6);
    }
    gt->addWidget(mesice, 4, 0, 1, 5);
    gt->setRowStretch(5, 1);

    // perennials: the habitat groups
    pgTrvStanoviste = new QWidget(Pages);
    pgTrvStanoviste->setObjectName(QStringLiteral("pgTrvStanoviste"));
    auto* vs = new QVBoxLayout(pgTrvStanoviste);
    const std::vector<tSkupinaOkruhu>& skupiny = SkupinyOkruhu();
    for (int i = 0; i < tStanovisteTrvalky::kPocet; ++i) {
        // A label is placed just before the first group it covers, so the order of the boxes stays
        // the order of the indexes.
        for (const tSkupinaOkruhu& g : skupiny)
            if (g.Od == i) {
                auto* l = new QLabel(QString::fromUtf8(g.Popisek), pgTrvStanoviste);
                QFont f = l->font();
                f.setBold(true);
                l->setFont(f);
                vs->addWidget(l);
            }
        eStan[i] = new QCheckBox(tStanovisteTrvalky::Nazev(i), pgTrvStanoviste);
        eStan[i]->setObjectName(QString::fromLatin1(JmenoOkruhu(i)));
        // the members of a group stand indented under its label
        const bool vSkupine = (i >= 2 && i <= 9) || i >= 12;
        auto* radek = new QHBoxLayout;
        // Groups 0, 1, 10 and 11 stay at the left edge. The ranges in vSkupine are fixed numbers,
        // so they must follow a change in the order of the groups or in SkupinyOkruhu().
        if (vSkupine) radek->addSpacing(20);
        radek->addWidget(eStan[i]);
        radek->addStretch(1);
        vs->addLayout(radek);
    }
    vs->addStretch(1);

    auto* tlacitka = new QHBoxLayout;
    auto* aObnovit = new QPushButton(QString::fromUtf8("O&bnovit"), this);
    aObnovit->setToolTip(QString::fromUtf8("Obnovit kritéria filtru do původné podoby (před vašimi úpravami)"));
    auto* aVymazat = new QPushButton(QString::fromUtf8("Vy&mazat"), this);
    aVymazat->setToolTip(QString::fromUtf8("Vymazat všechna kritéria filtru"));
    auto* aOk = new QPushButton(QString::fromUtf8("&OK"), this);
    // Enter in a text field presses this button.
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

// Prepares the form for one filter and one kind of plant. ad is kept for the write on OK and must
// outlive the dialog; with nullptr the form starts empty and OkClick has nowhere to write, so it
// ends as rejected.
void TDrevinyFiltrForm::Nastav(tDrevinaFiltr* ad, bool aCesky, bool aDrevina) {
    d = ad;
    // w is changed while editing; kopie stays as given, for "Obnovit" and for the criteria of the
    // kind that is not shown.
    w = kopie = ad ? *ad : tDrevinaFiltr{};
    Cesky = aCesky;
    Drevina = aDrevina;
    // the pages of the other kind leave the pager and must not show through
    Pages->clear();
    // clear() removes the tabs without deleting the pages, so another call can show either kind
    // again.
    for (QWidget* p : {pgZakladni, pgStanoviste, pgVlastnosti, pgPouziti, pgTrvZakladni, pgTrvStanoviste}) p->hide();
    if (Drevina) {
        Pages->addTab(pgZakladni, QString::fromUtf8("Základní vlastnosti"));
        Pages->addTab(pgStanoviste, QString::fromUtf8("Stanovištní nároky"));
        Pages->addTab(pgVlastnosti, QString::fromUtf8("Vlastnosti"));
        Pages->addTab(pgPouziti, QString::fromUtf8("Použití"));
    } else {
        Pages->addTab(pgTrvZakladni, QString::fromUtf8("Základní vlastnosti"));
        Pages->addTab(pgTrvStanoviste, QString::fromUtf8("Stanovištní okruhy"));
    }
    Pages->setCurrentIndex(0);
    // The filling depends on Drevina, so it has to follow the assignment above.
    Napln();
}

// Loads w into the controls of the kind being edited and leaves the other kind's controls alone.
// It also serves "Vymazat" and "Obnovit", which replace w and then call it.
void TDrevinyFiltrForm::Napln() {
    dLat->setText(w.Lat);
    dCes->setText(w.Ces);
    dNejiste->setChecked(w.Nejiste);
    dToleranceBarev->setValue(w.ToleranceBarev);
    if (Drevina) {
        const tCharaktFiltr& c = w.Cha;
        // The place in the array is the bit number: zListnac at index 1 is bit 1, value 2.
        // Sesbirej has to list the boxes in the same order, here and for the two arrays below.
        QCheckBox* const typ[3] = {zJehlicnan, zListnac, zJinaRostlina};
        NastavBity(typ, 3, c.Typ);
        NastavTri(zStalez, c.Stalezel);
        QCheckBox* const vzrust[3] = {zVzrustStrom, zVzrustKer, zVzrustPopinava};
        NastavBity(vzrust, 3, c.Vzrust);
        // Sizes are stored in centimetres and shown in metres, so 185 appears as 1.85.
        zVyskaOd->setText(Metry(c.VyskaOd));
        zVyskaDo->setText(Metry(c.VyskaDo));
        zSirkaOd->setText(Metry(c.SirkaOd));
        zSirkaDo->setText(Metry(c.SirkaDo));
        zVekOd->setText(QString::number(c.VekOd));
        zVekDo->setText(QString::number(c.VekDo));
        QCheckBox* const sortiment[3] = {zSortimentZakladni, zSortimentBezny, zSortimentVzacny};
        NastavBity(sortiment, 3, c.Sortiment);
        zKveteOd->setText(QString::number(c.KvetyOd));
        NastavSeznam(zRost, c.Puvod2);
        NastavSeznam(zKvety, c.KvetyVune);
        NastavSeznam(zAtrList, c.aListy);
        NastavSeznam(zAtrKvet, c.aKvety);
        NastavSeznam(zAtrPlod, c.aPlody);
        // c refers to w.Cha, and the OnChange slot of zKura writes into the same member. The value
        // is copied before SetBarva and assigned again after it, so w keeps the loaded colour
        // whatever the swatch signals in between.
        const uint8_t kura = c.Kura;
        zKura->SetBarva(kura);
        w.Cha.Kura = kura;
        const tNarokyFiltr& n = w.Nar;
        nNadm->setText(QString::number(n.Nadm));
        // Temperatures and pH are kept in hundredths: 750 is shown as 7.5 and -1525 as -15.25.
        nTepl->setText(FloatToStr(n.RocniT / 100.0));
        nMinTepl->setText(FloatToStr(n.MinT / 100.0));
        nSraz->setText(QString::number(n.RocniS));
        nPH->setText(FloatToStr(n.Ph / 100.0));
        NastavSeznam(nVeg, n.VegSt);
        NastavSeznam(nVapnik, n.HodneCa);
        NastavSeznam(nRez, n.Rez);
        // The counts 3, 5, 5 and 3 have to match those in Sesbirej, or the bits of the boxes left
        // out would be lost on OK.
        NastavBity(nSvetlo, 3, n.Svetlo);
        NastavBity(nPuda, 5, n.Puda);
        NastavBity(nStan, 5, n.Stanoviste);
        NastavBity(nZiviny, 3, n.Ziviny);
        NastavTri(nPrikryvka, n.ZimniPrikr);
        const std::vector<tVlastnostPole>& vl = VlastnostiPole();
        for (size_t i = 0; i < vl.size(); ++i) {
            // The member pointer picks the byte of w.Vla; the same byte holds a list code or a
            // three-state code, depending on the control.
            const uint8_t v = w.Vla.*(vl[i].Pole);
            if (vSeznam[i]) NastavSeznam(vSeznam[i], v);
            if (vBox[i]) NastavTri(vBox[i], v);
        }
        for (int i = 0; i < tPouziti::kPocet; ++i) NastavTri(pPouziti[i], w.Pou.Dej(i));
        // The strips read w only when they paint, so a w replaced by "Vymazat" or "Obnovit" needs
        // this request to become visible.
        PrekresliPasky();
    } else {
        const tCharaktTrvalkyFiltr& t = w.TrvCha;
        NastavBity(eTrvTyp, 6, t.Typ);
        NastavSeznam(eTrvStalezel, t.Stalezel);
        // Perennials use the helpers for blank fields here and those that return zero in Sesbirej,
        // while the woody pages print a stored 0 as it is. The two sides of such a pair have to be
        // changed together.
        SetEditFloatOrBlank(eTrvVyskaOd, t.VyskaOd / 100.0);
        SetEditFloatOrBlank(eTrvVyskaDo, t.VyskaDo / 100.0);
        SetEditIntOrBlank(eTrvKsMOd, t.KsMOd);
        SetEditIntOrBlank(eTrvKsMDo, t.KsMDo);
        // Copied before and assigned again after SetBarva for the same reason as the bark colour:
        // t refers to w.TrvCha, which the OnChange slots write.
        const uint8_t listy = t.BarvaOlisteni, kvety = t.BarvaKvetu;
        eTrvBarvaOlisteni->SetBarva(listy);
        eTrvBarvaKvetu->SetBarva(kvety);
        w.TrvCha.BarvaOlisteni = listy;
        w.TrvCha.BarvaKvetu = kvety;
        for (int i = 0; i < 12; ++i) eKvety[i]->setChecked(t.KvetyMesice[size_t(i)]);
        for (int i = 0; i < tStanovisteTrvalky::kPocet; ++i) eStan[i]->setChecked(w.TrvStan.Okruh[size_t(i)]);
    }
}

void TDrevinyFiltrForm::PrekresliPasky() {
    for (QWidget* p : {pxMesice, pxList, pxKvet, pxPlod}) p->update();
}

// Opens the month grid directly on w, so the chosen colours are already in place when it returns
// and only the strips need a repaint. Sesbirej later takes them from w.
void TDrevinyFiltrForm::PasekClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TDrevinyFrm2Form mrizka(this);
    mrizka.NastavFiltr(&w);
    // The wait cursor covers only the building of the grid; left on until after exec(), it would
    // stay over the open grid.
    QApplication::restoreOverrideCursor();
    if (mrizka.exec() == QDialog::Accepted) PrekresliPasky();
}

tDrevinaFiltr TDrevinyFiltrForm::Sesbirej() {
    // Every block of the kind edited starts empty; the other kind's criteria
    // come unchanged from the filter as given.
    tDrevinaFiltr f;
    // Name texts, the uncertain flag and the colour tolerance are shared by both kinds, so they
    // are collected in either case. AktivniDr and AktivniTr are not collected and keep the values
    // of a new filter.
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
        // The metres typed go back to whole centimetres, so a loaded 185 shown as 1.85 returns as
        // 185 and does not count as a change.
        c.VyskaOd = Setiny(EditFloat(zVyskaOd, true));
        c.VyskaDo = Setiny(EditFloat(zVyskaDo, true));
        c.SirkaOd = Setiny(EditFloat(zSirkaOd, true));
        c.SirkaDo = Setiny(EditFloat(zSirkaDo, true));
        c.VekOd = Cele(EditFloat(zVekOd, true));
        c.VekDo = Cele(EditFloat(zVekDo, true));
        QCheckBox* const sortiment[3] = {zSortimentZakladni, zSortimentBezny, zSortimentVzacny};
        c.Sortiment = Bity(sortiment, 3);
        c.KvetyOd = Cele(EditInteger(zKveteOd, true));
        c.Puvod2 = Kod(zRost);
        c.KvetyVune = Kod(zKvety);
        c.aListy = Kod(zAtrList);
        c.aKvety = Kod(zAtrKvet);
        c.aPlody = Kod(zAtrPlod);
        // No control holds the month colours and the bark; w has been kept up to date by the grid
        // and the swatch.
        c.kListy = w.Cha.kListy;
        c.kKvety = w.Cha.kKvety;
        c.kPlody = w.Cha.kPlody;
        c.Kura = w.Cha.Kura;
        tNarokyFiltr& n = f.Nar;
        n.Nadm = Cele(EditInteger(nNadm, true));
        n.RocniT = Setiny(EditFloat(nTepl, true));
        n.MinT = Setiny(EditFloat(nMinTepl, true));
        n.RocniS = Cele(EditInteger(nSraz, true));
        n.Ph = Setiny(EditFloat(nPH, true));
        n.VegSt = Kod(nVeg);
        n.HodneCa = Kod(nVapnik);
        n.Rez = Kod(nRez);
        n.Svetlo = Bity(nSvetlo, 3);
        n.Puda = Bity(nPuda, 5);
        n.Stanoviste = Bity(nStan, 5);
        n.Ziviny = Bity(nZiviny, 3);
        n.ZimniPrikr = Tri(nPrikryvka);
        const std::vector<tVlastnostPole>& vl = VlastnostiPole();
        // Exactly one control exists for each index, so a null vSeznam[i] means that vBox[i] is
        // there to be read.
        for (size_t i = 0; i < vl.size(); ++i) f.Vla.*(vl[i].Pole) = vSeznam[i] ? Kod(vSeznam[i]) : Tri(vBox[i]);
        for (int i = 0; i < tPouziti::kPocet; ++i) f.Pou.Nastav(i, Tri(pPouziti[i]));
        // Taken from kopie and not from w, because "Vymazat" empties the whole of w, yet the
        // perennial criteria, which the user cannot see here, must survive it.
        f.TrvCha = kopie.TrvCha;
        f.TrvStan = kopie.TrvStan;
    } else {
        tCharaktTrvalkyFiltr& t = f.TrvCha;
        t.Typ = Bity(eTrvTyp, 6);
        t.Stalezel = Kod(eTrvStalezel);
        t.VyskaOd = Setiny(EditFloatOrZero(eTrvVyskaOd));
        t.VyskaDo = Setiny(EditFloatOrZero(eTrvVyskaDo));
        t.KsMOd = Cele(ControlIntOrZero(eTrvKsMOd));
        t.KsMDo = Cele(ControlIntOrZero(eTrvKsMDo));
        // Both colours were written into w by the swatches' slots.
        t.BarvaOlisteni = w.TrvCha.BarvaOlisteni;
        t.BarvaKvetu = w.TrvCha.BarvaKvetu;
        for (int i = 0; i < 12; ++i) t.KvetyMesice[size_t(i)] = eKvety[i]->isChecked();
        for (int i = 0; i < tStanovisteTrvalky::kPocet; ++i) f.TrvStan.Okruh[size_t(i)] = eStan[i]->isChecked();
        // The woody criteria survive in the same way as the perennial ones do in the other branch.
        f.Cha = kopie.Cha;
        f.Nar = kopie.Nar;
        f.Vla = kopie.Vla;
        f.Pou = kopie.Pou;
    }
    return f;
}

// Ends as accepted only when *d has really been rewritten, so the caller can take Accepted as the
// sign of a changed filter. The comparison includes the two active flags, which Sesbirej does not
// carry over, so a filter whose flags differ from those of a new one counts as changed even when
// no criterion was edited.
void TDrevinyFiltrForm::OkClick() {
    const tDrevinaFiltr f = Sesbirej();
    if (!d || StejnyFiltr(f, *d)) {
        // done() is called directly because reject() is overridden and would lead to the question
        // of StornoClick.
        done(QDialog::Rejected);
        return;
    }
    *d = f;
    done(QDialog::Accepted);
}

// Escape and the window's close button reach QDialog through this virtual method, so they ask the
// same question as the Storno button.
void TDrevinyFiltrForm::reject() { StornoClick(); }

void TDrevinyFiltrForm::StornoClick() {
    // The controls are collected again, as edits in them are not in w yet.
    const tDrevinaFiltr f = Sesbirej();
    tDrevinaFiltr puvodni = d ? *d : tDrevinaFiltr{};
    // Sesbirej leaves the active flags out, so they are cleared in this copy as well; otherwise a
    // filter in use would bring up the question although nothing was edited.
    puvodni.AktivniDr = puvodni.AktivniTr = false;
    // The question comes only when something differs. Any answer but 1 returns to the open dialog
    // with the edits intact.
    if (!StejnyFiltr(f, puvodni) &&
        AskYesNoCancel(QString::fromUtf8("Opravdu chcete zrušit provedené změny filtru?")) != 1)
        return;
    // Calling reject() here would come back to this method without end.
    done(QDialog::Rejected);
}

// Clears without asking, since neither d nor kopie is touched: "Obnovit" can still bring the
// criteria back, and Storno leaves the caller's filter alone.
void TDrevinyFiltrForm::VymazatClick() {
    w = tDrevinaFiltr{};
    Napln();
    ZamerNazev();
}

void TDrevinyFiltrForm::ObnovitClick() {
    // Asked first because the edits exist only in the controls and in w, and both are overwritten
    // below.
    if (AskYesNoCancel(QString::fromUtf8("Opravdu chcete vrátit všechny původní hodnoty filtru?")) != 1) return;
    // kopie is the filter as Nastav received it, so this also undoes an earlier "Vymazat".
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
    // Cesky decides which name the user starts in. The text is selected, so typing replaces the
    // old words at once.
    QLineEdit* n = Cesky ? dCes : dLat;
    n->setFocus();
    n->selectAll();
}
