/*
 * Builds the controls for a plant's number label and carries their state to and from the plant's
 * data. The state lives in the widgets themselves: NastavZRostliny fills them from a first and a
 * combined plant, the user or the command without lines changes them, and ZapisDoRostliny puts
 * them into the plant it is given. PovolAkce has to follow a change that code makes to the boxes,
 * because on its own it runs only after a user's click. The row numbers of the alignment list are
 * also the stored alignment values 0 to 3, and the drawing code picks its picture by the same
 * number.
 */
#include "plantdb/ui/plant_label_frame.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>

#include "core/ui/multi_selection_widgets.h"
#include "document/pins.h"
#include "document/ui/pin_buttons.h"
#include "plantdb/plant_data.h"

namespace {

// The least height of a list row in pixels; a taller size hint from the style wins.
constexpr int kVyskaPolozky = 18;

/// A small picture of a number label aligned as item i says: a plant
/// (circle) and the label's lines to its left, centre or right; for the
/// automatic alignment the letter A.
void KresliZarovnani(QPainter& p, const QRect& r, int i, const QColor& barva) {
    // Pen, brush, font and render hint are changed below, so both ways out restore the painter;
    // the delegate goes on to draw its text with the same one.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(barva, 1));
    if (i == 0) {
        QFont f = p.font();
        f.setPixelSize(std::max(6, r.height() - 2));
        f.setBold(true);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("A"));
        p.restore();
        return;
    }
    const qreal s = std::min(r.width(), r.height());
    const QRectF q(r.center().x() - s / 2 + 0.5, r.center().y() - s / 2 + 0.5, s - 1, s - 1);
    p.setBrush(Qt::NoBrush);
    const qreal w = q.width() * 0.55, y1 = q.top() + q.height() * 0.3, y2 = q.top() + q.height() * 0.62;
    const qreal x = i == 1 ? q.left() : i == 2 ? q.center().x() - w / 2 : q.right() - w;
    p.drawLine(QPointF(x, y1), QPointF(x + w, y1));
    p.drawLine(QPointF(x, y2), QPointF(x + w * 0.7, y2));
    // The green line spans the whole square, so the shift of the two shorter lines shows against
    // it.
    p.setPen(QPen(QColor(0, 128, 0), 1));
    p.drawLine(QPointF(q.left(), q.bottom()), QPointF(q.right(), q.bottom()));
    p.restore();
}

/// The owner-drawn items of the alignment list: the picture in an area H +
/// 2 (H div 8) wide at the left, the text H div 8 further on.
class tZarovnaniDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The style gets a copy of the option without text and icon, so it paints just the background
    // and selection, and the item's own picture and text go on top. With a row 18 high the margin
    // is 2 and the picture area 22 wide, so the text starts 24 to the right of the row's left
    // edge. The row number chooses the picture, so the list must keep the order of the alignment
    // values.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QStyleOptionViewItem v = o;
        initStyleOption(&v, i);
        const QString text = v.text;
        v.text.clear();
        v.icon = QIcon();
        QStyle* s = v.widget ? v.widget->style() : nullptr;
        if (s) s->drawControl(QStyle::CE_ItemViewItem, &v, p, v.widget);
        const int h = o.rect.height(), okraj = h / 8;
        const QRect ikona(o.rect.left(), o.rect.top(), h + 2 * okraj, h);
        const bool vybrana = o.state & QStyle::State_Selected;
        const QColor barva = o.palette.color(vybrana ? QPalette::HighlightedText : QPalette::Text);
        KresliZarovnani(*p, ikona.adjusted(okraj + 2, 3, -okraj - 2, -3), i.row(), barva);
        p->setPen(barva);
        p->drawText(QRect(ikona.right() + 1 + okraj, o.rect.top(), o.rect.width() - ikona.width() - okraj, h),
                    Qt::AlignVCenter | Qt::AlignLeft, text);
    }
    // Adds the same widths that paint uses up, so the text is not cut: for a height of 18 that is
    // 18 + 4 + 2 = 24 more than the plain item.
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QSize z = QStyledItemDelegate::sizeHint(o, i);
        const int h = std::max(kVyskaPolozky, z.height());
        return {z.width() + h + 2 * (h / 8) + h / 8, h};
    }
};

/// The picture of an item for the closed list, at 1x and 2x.
QIcon IkonaZarovnani(int i) {
    QIcon ikona;
    for (int n : {1, 2}) {
        QPixmap obr(16 * n, 16 * n);
        // With the ratio set the painter works in logical units, so the same 16 x 16 rectangle
        // fills the pixmap of 16 pixels as well as that of 32.
        obr.setDevicePixelRatio(n);
        obr.fill(Qt::transparent);
        QPainter p(&obr);
        KresliZarovnani(p, QRect(0, 0, 16, 16), i, Qt::black);
        // The painting must be finished before the icon takes its copy of the pixmap.
        p.end();
        ikona.addPixmap(obr);
    }
    return ikona;
}

}  // namespace

TfrKotyFrame::TfrKotyFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TfrKotyFrame"));
    auto* m = new QGridLayout(this);
    m->setContentsMargins(0, 0, 0, 0);
    m->setVerticalSpacing(2);
    auto box = [this](const char* jmeno, const char* popis, const char* napoveda) {
        auto* c = new QCheckBox(QString::fromUtf8(popis), this);
        c->setObjectName(QString::fromLatin1(jmeno));
        c->setToolTip(QString::fromUtf8(napoveda));
        return c;
    };
    eKotaZobrazit = box("eKotaZobrazit", "Zobrazit kótu",
                        "Pokud nechcete u tohoto prvku zobrazovat číslo rostliny, volbu vypněte");
    eKotaVynesena = box("eKotaVynesena", "Vynesená kóta",
                        "Zapněte, pokud chcete mít možnost ručně umístit číslo rostliny na výkrese; v opačném "
                        "případě je číslo umístěno automaticky");
    eKotaBezVynaseci = box("eKotaBezVynaseci", "Bez vynášecí čáry", "Potlačit vynášecí čáru u čísla rostliny");
    eKotaBezPodtrzeni = box("eKotaBezPodtrzeni", "Bez podtržení", "Nepodtrhávat číslo rostliny");
    // The boxes start unchecked rather than in the third state.
    for (QCheckBox* c : {eKotaZobrazit, eKotaVynesena, eKotaBezVynaseci, eKotaBezPodtrzeni}) c->setTristate(false);

    eKotaZarovnani = new QComboBox(this);
    eKotaZarovnani->setObjectName(QStringLiteral("eKotaZarovnani"));
    eKotaZarovnani->setItemDelegate(new tZarovnaniDelegate(eKotaZarovnani));
    // The order of the texts is fixed: index 0 to 3 is stored as the label's alignment and is also
    // the number of the picture.
    int polozka = 0;
    for (const char* t : {"Automaticky", "Vlevo", "Na střed", "Vpravo"})
        eKotaZarovnani->addItem(IkonaZarovnani(polozka++), QString::fromUtf8(t));
    // No alignment is selected until a plant or a pin supplies one; ZapisDoRostliny leaves the
    // plant's alignment alone at -1.
    eKotaZarovnani->setCurrentIndex(-1);
    auto* lZarovnani = new QLabel(QString::fromUtf8("Zarovnání:"), this);
    lZarovnani->setBuddy(eKotaZarovnani);

    aKotaBezCar = new QAction(QString::fromUtf8("Vynesená kóta bez čar"), this);
    aKotaBezCar->setToolTip(QString::fromUtf8("Nastavit vynesenou kótu bez vynášecí čáry a bez podtržení"));
    connect(aKotaBezCar, &QAction::triggered, this, [this] { aKotaBezCarExecute(); });
    auto* bBezCar = new QToolButton(this);
    bBezCar->setObjectName(QStringLiteral("bKotaBezCar"));
    bBezCar->setDefaultAction(aKotaBezCar);
    bBezCar->setToolButtonStyle(Qt::ToolButtonTextOnly);

    // Addresses of the members, because the actions do not exist yet: VytvorTlacitkoSpendliku has
    // to fill each one before the next line uses it. They stay disabled until PripojSpendliky gets
    // a project's pins. The order of the four is the same as in that method, and the button of
    // index i belongs to the action of index i.
    QAction** akce[4] = {&aSpendlikKotaVynesena, &aSpendlikKotaBezVynaseci, &aSpendlikKotaBezPodtrzeni,
                         &aSpendlikKotaZarovnani};
    for (int i = 0; i < 4; ++i) {
        fTlacitkaSpendliku[size_t(i)] = VytvorTlacitkoSpendliku(*akce[i], this);
        (*akce[i])->setEnabled(false);
    }

    auto* zarovnani = new QHBoxLayout();
    zarovnani->addWidget(lZarovnani);
    zarovnani->addWidget(eKotaZarovnani, 1);
    m->addWidget(eKotaZobrazit, 0, 0);
    m->addWidget(eKotaVynesena, 1, 0);
    m->addWidget(fTlacitkaSpendliku[0], 1, 1);
    m->addWidget(eKotaBezVynaseci, 2, 0);
    m->addWidget(fTlacitkaSpendliku[1], 2, 1);
    m->addWidget(eKotaBezPodtrzeni, 3, 0);
    m->addWidget(fTlacitkaSpendliku[2], 3, 1);
    m->addLayout(zarovnani, 4, 0);
    m->addWidget(fTlacitkaSpendliku[3], 4, 1);
    m->addWidget(bBezCar, 5, 0, 1, 2, Qt::AlignLeft);
    m->setColumnStretch(0, 1);

    // Only these two boxes decide whether other controls are enabled. The signal clicked comes
    // from the user and not from setCheckState, so code that sets the boxes calls PovolAkce
    // itself.
    for (QCheckBox* c : {eKotaZobrazit, eKotaVynesena})
        connect(c, &QCheckBox::clicked, this, [this] { PovolAkce(); });
    PovolAkce();
}

// Defined here because the header only declares tPripojenySpendlik, and the unique_ptr members
// need the complete type to destroy it.
TfrKotyFrame::~TfrKotyFrame() = default;

// The dependence has two steps: placing by hand needs a shown label, and the lines and alignment
// need both. With the first box off and the second on, all four dependent controls are disabled,
// yet they keep their values, so switching the first box on again brings the earlier choice back.
void TfrKotyFrame::PovolAkce() {
    auto nastaveno = [](const QCheckBox* c) { return c->checkState() != Qt::Unchecked; };
    eKotaVynesena->setEnabled(nastaveno(eKotaZobrazit));
    const bool bezVynaseci = nastaveno(eKotaVynesena) && nastaveno(eKotaZobrazit);
    eKotaBezVynaseci->setEnabled(bezVynaseci);
    eKotaBezPodtrzeni->setEnabled(bezVynaseci);
    eKotaZarovnani->setEnabled(bezVynaseci);
}

void TfrKotyFrame::aKotaBezCarExecute() {
    for (QCheckBox* c : {eKotaZobrazit, eKotaVynesena, eKotaBezVynaseci, eKotaBezPodtrzeni})
        c->setCheckState(Qt::Checked);
    // Index 2 is the centred item.
    eKotaZarovnani->setCurrentIndex(2);
    PovolAkce();
}

void TfrKotyFrame::PripojSpendliky(tSpendlikyProjektu* aSpendliky, bool aHnedNastavit) {
    for (QAction* a : {aSpendlikKotaVynesena, aSpendlikKotaBezVynaseci, aSpendlikKotaBezPodtrzeni,
                       aSpendlikKotaZarovnani})
        a->setEnabled(aSpendliky != nullptr);
    // Without pins the method ends just below and leaves connections made earlier in place; ending
    // them is the work of OdpojSpendliky.
    for (QToolButton* b : fTlacitkaSpendliku) b->setVisible(aSpendliky != nullptr);
    if (!aSpendliky) return;
    tSpendlikyProjektu& s = *aSpendliky;
    // Three parallel arrays: entry i of each belongs to the same setting, so a new pin has to be
    // added at the same place in all of them and in the constructor.
    tSpendlik* spendliky[4] = {&s.KotaVynesena, &s.KotaBezVynaseci, &s.KotaBezPodtrzeni, &s.KotaZarovnani};
    QAction* akce[4] = {aSpendlikKotaVynesena, aSpendlikKotaBezVynaseci, aSpendlikKotaBezPodtrzeni,
                        aSpendlikKotaZarovnani};
    QWidget* ovladace[4] = {eKotaVynesena, eKotaBezVynaseci, eKotaBezPodtrzeni, eKotaZarovnani};
    for (int i = 0; i < 4; ++i) {
        fSpendliky[size_t(i)] = std::make_unique<tPripojenySpendlik>(*spendliky[i]);
        fSpendliky[size_t(i)]->Pripoj(akce[i], ovladace[i], aHnedNastavit);
    }
    // Connecting may have put pin values into the boxes without a click, so the enabling is worked
    // out again.
    PovolAkce();
}

// The pins passed in serve only as a condition: with nil the connections stay as they are. Each
// connection is dropped after it is undone, so a second call finds nothing to do.
void TfrKotyFrame::OdpojSpendliky(tSpendlikyProjektu* aSpendliky, bool aZiskat) {
    if (!aSpendliky) return;
    for (auto& s : fSpendliky)
        if (s) {
            s->Odpoj(aZiskat);
            s.reset();
        }
}

void TfrKotyFrame::NastavZRostliny(const tRostlinaObj& aPrvni, const tRostlinaObj& aKombinovana, bool aVicePrvku) {
    const auto par1 = uint32_t(aPrvni.Par), par2 = uint32_t(aKombinovana.Par);
    // The flag says that the label is hidden while the box says that it is shown, so the last
    // argument turns the meaning round; ZapisDoRostliny passes the same when writing.
    ShowCommonFlagCheck(eKotaZobrazit, uint32_t(tRostlinaObj::kSkrytKotu), par1, par2, aVicePrvku, true);
    ShowCommonFlagCheck(eKotaVynesena, uint32_t(tRostlinaObj::kVynesenaKota), par1, par2, aVicePrvku, false);
    ShowCommonFlagCheck(eKotaBezVynaseci, tKota::kBezVynasecoCary, aPrvni.Kota->par, aKombinovana.Kota->par, aVicePrvku,
                        false);
    ShowCommonFlagCheck(eKotaBezPodtrzeni, tKota::kBezPodtrzeni, aPrvni.Kota->par, aKombinovana.Kota->par, aVicePrvku,
                        false);
    // An alignment is selected only when both plants agree on a value that the list has. Values 2
    // and 2 select index 2; 2 and 3, or 7 and 7, select nothing.
    const bool zarovnani = aPrvni.Kota->Zarovnani == aKombinovana.Kota->Zarovnani && aPrvni.Kota->Zarovnani < 4;
    eKotaZarovnani->setCurrentIndex(zarovnani ? aPrvni.Kota->Zarovnani : -1);
    PovolAkce();
}

void TfrKotyFrame::ZapisDoRostliny(tRostlinaObj& aRostlina) const {
    auto par = uint32_t(aRostlina.Par);
    ApplyCheckToFlags32(par, eKotaZobrazit, uint32_t(tRostlinaObj::kSkrytKotu), true);
    ApplyCheckToFlags32(par, eKotaVynesena, uint32_t(tRostlinaObj::kVynesenaKota));
    aRostlina.Par = int32_t(par);
    // (a plant whose label place the frame leaves as it is makes none)
    uint8_t parKoty = aRostlina.Kota->par;
    ApplyCheckToFlags8(parKoty, eKotaBezVynaseci, tKota::kBezVynasecoCary);
    ApplyCheckToFlags8(parKoty, eKotaBezPodtrzeni, tKota::kBezPodtrzeni);
    if (parKoty != aRostlina.Kota->par) aRostlina.Kota.ProZapis().par = parKoty;
    const int zarovnani = eKotaZarovnani->currentIndex();
    // The test for -1 must come first: cast to uint8_t it would be 255, which differs from any
    // listed alignment and would be stored. Write access is asked for only when the value really
    // changes.
    if (zarovnani >= 0 && uint8_t(zarovnani) != aRostlina.Kota->Zarovnani)
        aRostlina.Kota.ProZapis().Zarovnani = uint8_t(zarovnani);
}
