/*
 * Builds the property dialog of stones and draws the small profile pictures shown in its lists.
 * Unlike dialogs that create an editor first and bind it later, the helpers used here take the
 * element's field together with the caption, so each row is created and bound in one step. The
 * profile pictures come from the same tKamen::VytvorProfil that the element offers, so a list item
 * shows the computed shape. The seed button changes just the text of the seed field, and its
 * binding carries the number on to the stones.
 */
#include "elements/built/ui/boulder_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/random_generator.h"
#include "document/ui/element_dialogs.h"

using namespace vazby_poli;

namespace {

// The largest seed itself is allowed: it is the upper limit of the seed field, and the random draw
// adds one to include it.
constexpr int32_t kNejvetsiSeed = 999999;
// The position in this array is the profile number passed to ObrazekProfiluKamene, so the order
// must not change, and the filling loop in the constructor counts on exactly five names.
const char* const kProfily[] = {"elipsa", "elipsa 2", "elipsa 3", "rovina", "jehlan"};

/// A horizontal track bar between its two end captions, in its rows of the grid.
tTrackBar* NovyPosuvnik(QGridLayout* g, const char* popisek, int od, int po, int stranka, int dilky,
                        const char* vlevo, const char* vpravo, const char* podStredem = nullptr) {
    auto* bar = new tTrackBar(Qt::Horizontal);
    bar->setRange(od, po);
    bar->setPageStep(stranka);
    bar->setTickInterval(dilky);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setMinimumWidth(160);
    // Each bar starts at the first row after those already in the grid. With r = 3 the caption is
    // in row 3, the bar in row 4 and the optional middle caption in row 5, so the next bar starts
    // at row 6.
    const int r = g->rowCount();
    g->addWidget(new QLabel(QString::fromUtf8(popisek)), r, 0, 1, 3);
    g->addWidget(new QLabel(QString::fromUtf8(vlevo)), r + 1, 0);
    g->addWidget(bar, r + 1, 1);
    g->addWidget(new QLabel(QString::fromUtf8(vpravo)), r + 1, 2);
    if (podStredem) g->addWidget(new QLabel(QString::fromUtf8(podStredem)), r + 2, 1, Qt::AlignHCenter | Qt::AlignTop);
    return bar;
}

/// The icon of the new-seed button: a die showing five.
QIcon IkonaKostky() {
    QPixmap obr(16, 16);
    obr.fill(Qt::transparent);
    QPainter kp(&obr);
    kp.setRenderHint(QPainter::Antialiasing);
    kp.setPen(QColor(70, 70, 70));
    kp.setBrush(Qt::white);
    // The square runs from 1.5 to 14.5, which puts its centre at 8. The middle dot lies there and
    // the other four are 3 pixels away in each direction.
    kp.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
    kp.setPen(Qt::NoPen);
    kp.setBrush(QColor(40, 40, 40));
    for (const QPointF& t : {QPointF(5, 5), QPointF(11, 5), QPointF(8, 8), QPointF(5, 11), QPointF(11, 11)})
        kp.drawEllipse(t, 1.3, 1.3);
    return QIcon(obr);
}

}  // namespace

QPixmap ObrazekProfiluKamene(int aProfil) {
    // the half cut of the stone as the element generates it, from its flat base up
    tKamenProfil p;
    // With 15 samples drawn one pixel apart, the last one, i = 14, lies at x = 0.5 + 14 = 14.5,
    // where the outline is closed. Changing the count means changing that closing point and the
    // picture's width as well.
    tKamen::VytvorProfil(p, 15, uint8_t(aProfil));
    QPixmap obr(16, 12);
    obr.fill(Qt::transparent);
    QPainter kp(&obr);
    QPolygonF obrys;
    obrys << QPointF(0.5, 11.5);
    // Heights from 0 to 1 are scaled to 10.5 pixels and turned over, as y grows downwards: 0 gives
    // 11.5 (the base), 0.5 gives 6.25 and 1 gives 1.0.
    for (size_t i = 0; i < p.size(); ++i) obrys << QPointF(0.5 + double(i), 11.5 - 10.5 * p[i]);
    obrys << QPointF(14.5, 11.5);
    kp.setRenderHint(QPainter::Antialiasing);
    kp.setPen(QColor(60, 60, 60));
    kp.setBrush(QColor(150, 140, 125));
    kp.drawPolygon(obrys);
    return obr;
}

// The class gives its editor pointers no initial values, so this constructor must assign all of
// them before other code reads one.
TKamenForm::TKamenForm(QWidget* parent) : tFormularVazanychPoli(parent) {
    QGridLayout* g = NovaMrizka();
    QFormLayout* f = NovaSkupina(g, nullptr, 0, 0);
    eVyska = PridejRealne(f, "&Výška kamene (v nejvyšším bodě):", &tKamen::Vyska);
    eNadTerenem = PridejRealne(f, "Nad terénem:", &tPrvekPudorysu::NadTerenem, kVyskaPrvku);
    Mat = PridejMaterial(f, "Materiál...", &tKamen::Material);

    QFormLayout* n = NovaSkupina(g, "Prvek náhody při vytváření povrchu:", 1, 0);
    auto* posuvniky = new QGridLayout;
    posuvniky->setVerticalSpacing(2);
    n->addRow(posuvniky);
    eRndRozsah = PridejPosuvnik(NovyPosuvnik(posuvniky, "Míra ovlivnění povrchu odchylkami:", 0, 5000, 100, 100,
                                             "pravidelný povrch ...", "... členitý povrch"),
                                &tKamen::RndRozsah);
    // The range is symmetrical, so its middle is 0 and the "0" caption centred under the bar is
    // correct.
    eRndBase = PridejPosuvnik(NovyPosuvnik(posuvniky, "Střední hodnota náhodných odchylek:", -500, 500, 100, 50,
                                           "proláklý povrch ...", "... vystouplý povrch", "0"),
                              &tKamen::RndBase);
    eVyhlazeni = PridejPosuvnik(NovyPosuvnik(posuvniky, "Dodatečné vyhlazení povrchu:", 0, 100, 10, 2, "hladký povrch ...",
                                             "... hrubý povrch"),
                                &tKamen::Vyhlazeni);
    eRndSeed = PridejCele(n, "&Zdroj náhodných čísel:", &tKamen::RndSeed, {0, kNejvetsiSeed});
    aVymysletRndSeed = new QAction(QString::fromUtf8("Nové náhodné číslo"), this);
    aVymysletRndSeed->setToolTip(QString::fromUtf8(
        "Použít jiný zdroj náhodných čísel (náhodně zvolené číslo z intervalu 0 - 999 999)"));
    aVymysletRndSeed->setIcon(IkonaKostky());
    connect(aVymysletRndSeed, &QAction::triggered, this, [this] { aVymysletRndSeedExecute(); });
    bVymysletRndSeed = new QToolButton;
    bVymysletRndSeed->setDefaultAction(aVymysletRndSeed);
    bVymysletRndSeed->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    n->addRow(QString(), bVymysletRndSeed);

    QFormLayout* t = NovaSkupina(g, "Přibližný tvar kamene (profil řezu):", 0, 1, 2);
    // Both lists are bound while empty, because the items need pictures and are added in the loop
    // below.
    eProfilHorni = PridejSeznam(t, "Profil &horní strany:", &tKamen::ProfilHorni, {});
    eProfilDolni = PridejSeznam(t, "Profil &dolní strany:", &tKamen::ProfilDolni, {});
    for (QComboBox* c : {eProfilHorni, eProfilDolni}) {
        c->setIconSize(QSize(16, 12));
        for (int i = 0; i < 5; ++i) c->addItem(QIcon(ObrazekProfiluKamene(i)), QString::fromUtf8(kProfily[i]));
    }
    auto* bar = new tTrackBar(Qt::Vertical);
    bar->setRange(0, 100);
    bar->setPageStep(10);
    bar->setTickInterval(10);
    bar->setTickPosition(QSlider::TicksRight);
    bar->setInvertedAppearance(true);  // position 0 at the top
    bar->setMinimumHeight(110);
    // The label has its own row above the bar, so the buddy is set by hand to let the shortcut
    // letter reach the bar.
    auto* l = new QLabel(QString::fromUtf8("Kde se &nachází nejširší místo kamene:"));
    l->setBuddy(bar);
    t->addRow(l);
    auto* radek = new QHBoxLayout;
    radek->addWidget(bar);
    // The three captions are aligned to the top, middle and bottom of a column beside the bar, so
    // they line up with its ends and centre at whatever height it gets.
    auto* znacky = new QVBoxLayout;
    znacky->addWidget(new QLabel(QString::fromUtf8("- nahoře")), 0, Qt::AlignTop);
    znacky->addWidget(new QLabel(QString::fromUtf8("- uprostřed")), 0, Qt::AlignVCenter);
    znacky->addWidget(new QLabel(QString::fromUtf8("- dole")), 0, Qt::AlignBottom);
    radek->addLayout(znacky);
    radek->addStretch(1);
    t->addRow(radek);
    eRelUmisteniStredu = PridejPosuvnik(bar, &tKamen::RelUmisteniStredu, true, 100);

    QFormLayout* d = NovaSkupina(g, nullptr, 2, 0, 1, 2);
    ePovolitDratene3D = PridejZaskrtnuti(
        d, "Povolit pro tento prvek obtažení hran ve 3D? (Velké množství čar obvykle nevypadá dobře.)",
        &tKamen::PovolitDratene3D);
    frSrafovani = PridejSrafovani(new TfrSrafovaniFrame, &tKamen::Srafovani);
    d->addRow(frSrafovani);
    // The groups use rows 0 to 2; the empty row 3 takes the spare height and keeps them together
    // at the top.
    g->setRowStretch(3, 1);
    NastavFormular("Kámen", 238);
}

void TKamenForm::aVymysletRndSeedExecute() {
    // The bound is one more than the largest seed because RandomInt does not return the bound
    // itself, so the draw covers 0 to 999999.
    eRndSeed->setText(QString::number(RandomInt(kNejvetsiSeed + 1)));
}

void InstalujDialogBalvanu() {
    RegisterElementDialog(kKodKamen, []() -> QDialog* { return new TKamenForm; });
}
