/*
 * Draws a layer item the same way in the dropped list and on the closed box, and tells the window
 * whether the user changed or confirmed the layer. An item's text is a packed description of a
 * layer, which is taken apart again wherever it is drawn or measured. Opening the list records the
 * current index and clears a flag; a change by the user sets the flag, and closing the list queues
 * a check of both. While VrstvaProgramove is set, index changes send no signal.
 */
#include "shell/ui/layer_box.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QScreen>
#include <QStylePainter>

#include "core/palette.h"
#include "core/ui/program_icons.h"
#include "shell/layer_box_items.h"

namespace {

constexpr int kSirkaObrazku = 16;
constexpr int kMezeraPredJmenem = 6;

}  // namespace

void NakresliPolozkuVrstvy(QPainter& p, const QRect& r, const QString& aText, bool aSeznam, int aTag,
                           const QPalette& aPaleta, bool aVybrana) {
    const tPolozkaVrstvy v = RozeberPolozkuVrstvy(aText);
    QColor pismo = aPaleta.color(aVybrana ? QPalette::HighlightedText : QPalette::Text);
    if (aSeznam && !aVybrana) {
        p.fillRect(r, aPaleta.color(QPalette::Base));
        if (v.Uspana) pismo = QColor(128, 128, 128);
    }
    const int bunka = BunkaVrstvy(r.height(), kSirkaObrazku);
    auto obrazek = [&](int x, const char* ikona) {
        const QRect b(x, r.top(), bunka, r.height());
        IkonaAkce(QString::fromLatin1(ikona)).paint(&p, b.adjusted(0, 1, 0, -1), Qt::AlignCenter);
    };
    int x = r.left();
    obrazek(x, v.Viditelna ? "layer-visible" : "layer-hidden");
    x += bunka;
    obrazek(x, v.Zamcena ? "layer-locked" : "layer-unlocked");
    x += bunka;
    // Odliseni 255 means no marking; the invalid colour then turns off both the square and the
    // triangle below.
    const QColor barva = v.Odliseni != 255 ? QColor::fromRgba(PaletaBgra[v.Odliseni]) : QColor();
    // With Tag 1 each row gives up this cell, marked or not, so the names stay aligned. A row 20
    // high has a margin of (20 + 3) / 6 = 3 and so a square of 14.
    if (aSeznam && aTag == 1) {
        if (barva.isValid()) {
            const int okraj = (r.height() + 3) / 6;
            p.fillRect(QRect(x, r.top(), r.height(), r.height()).adjusted(okraj, okraj, -okraj, -okraj), barva);
        }
        x += r.height();
    }
    const QRect jmeno(x + kMezeraPredJmenem, r.top(), r.right() - x - kMezeraPredJmenem, r.height());
    if (!aSeznam && barva.isValid()) {
        // A small triangle in the marking colour at the start of the name.
        const int h = r.height();
        // For a height of 16 the triangle's base lies 2 above the bottom and its sides are 4 long,
        // with the right angle at the lower left.
        const QPointF a(jmeno.left(), r.bottom() - h / 8.0), b(a.x() + h / 4.0, a.y()), c(a.x(), a.y() - h / 4.0);
        p.setPen(Qt::NoPen);
        p.setBrush(barva);
        p.drawPolygon(QPolygonF({a, b, c}));
    }
    p.setPen(pismo);
    p.drawText(jmeno, Qt::AlignVCenter | Qt::AlignLeft, v.Jmeno);
}

void tVrstvaDelegate::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const {
    const bool vybrana = o.state & QStyle::State_Selected;
    // The highlight has to be filled here, because NakresliPolozkuVrstvy fills the background of
    // unselected rows and leaves selected ones alone.
    if (vybrana) p->fillRect(o.rect, o.palette.color(QPalette::Highlight));
    const auto* box = qobject_cast<const tVrstvyComboBox*>(parent());
    NakresliPolozkuVrstvy(*p, o.rect, i.data().toString(), true, box ? box->Tag : 0, o.palette, vybrana);
}

QSize tVrstvaDelegate::sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const {
    QSize s = QStyledItemDelegate::sizeHint(o, i);
    s.setHeight(std::max(s.height(), kSirkaObrazku + 4));
    return s;
}

tVrstvyComboBox::tVrstvyComboBox(QWidget* aRodic) : QComboBox(aRodic) {
    setItemDelegate(new tVrstvaDelegate(this));
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (VrstvaProgramove) return;
        fZmenenoPriRozbaleni = true;
        Q_EMIT VrstvaZmenena();
    });
}

// The number comes from the item's data, since the index is just a place in the sorted list.
int tVrstvyComboBox::VybranaVrstva() const { return currentIndex() < 0 ? -1 : currentData().toInt(); }

void tVrstvyComboBox::showPopup() {
    VrstvaPriRozbaleni = int16_t(currentIndex());
    fZmenenoPriRozbaleni = false;
    // Keeps the row height positive when there is no first row to measure.
    const int vyska = std::max(1, view()->sizeHintForRow(0));
    const QRect plocha = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const int radku = PocetRadkuSeznamuVrstev(plocha.bottom(), mapToGlobal(rect().bottomLeft()).y(), vyska);
    setMaxVisibleItems(radku);
    tSirkaSeznamuVrstev s;
    for (int i = 0; i < count(); ++i)
        s.NejsirsiJmeno =
            std::max(s.NejsirsiJmeno, fontMetrics().horizontalAdvance(RozeberPolozkuVrstvy(itemText(i)).Jmeno));
    s.VyskaPolozky = vyska;
    s.Odliseni = Tag == 1;
    s.Posuvnik = count() > radku;
    s.SirkaPosuvniku = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    s.SirkaObrazku = kSirkaObrazku;
    s.SirkaBoxu = width();
    s.SirkaPracovniPlochy = plocha.width();
    // The width must be set before the base class lays out and shows the list.
    view()->setMinimumWidth(SirkaSeznamuVrstev(s));
    QComboBox::showPopup();
}

void tVrstvyComboBox::hidePopup() {
    QComboBox::hidePopup();
    // Decided after the chosen item has been taken, which Qt may do after hiding.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The index is compared too, because a change made by the program leaves the flag
            // false.
            if (!fZmenenoPriRozbaleni && currentIndex() == VrstvaPriRozbaleni) Q_EMIT VrstvaPotvrzena();
        },
        Qt::QueuedConnection);
}

void tVrstvyComboBox::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionComboBox o;
    initStyleOption(&o);
    // The text and icon are emptied so that the style cannot show the packed item text; the item
    // is drawn into the edit field afterwards.
    o.currentText.clear();
    o.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, o);
    const QRect pole = style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, this);
    if (currentIndex() >= 0) NakresliPolozkuVrstvy(p, pole, currentText(), false, Tag, palette(), false);
}
