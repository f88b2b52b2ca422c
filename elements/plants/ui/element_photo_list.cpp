/*
 * Shows an element's photos as rows of fixed height and opens one in the viewer on a click.
 * PridejFotku stores a photo's path, viewer title and property lines under item roles; the
 * delegate reads the path and the lines back when it paints, and OtevriFotku reads the path and
 * the title. Painting and both mouse handlers take the photo cell from BunkaFotky, so the
 * clickable area follows the drawn one.
 */
#include "elements/plants/ui/element_photo_list.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/user_interaction.h"
#include "plantdb/ui/image_viewer_form.h"

namespace {
constexpr int kSirkaFotky = 200;
constexpr int kVyskaRadku = 120;
constexpr int kOkraj = 4;
}  // namespace

QRect tFotkyPrvkuDelegat::BunkaFotky(const QRect& aRadek) {
    return QRect(aRadek.left(), aRadek.top(), std::min(kSirkaFotky, aRadek.width()), aRadek.height());
}

// The height is the same for each row whatever its photo or text, which setUniformItemSizes in the
// list's constructor relies on.
QSize tFotkyPrvkuDelegat::sizeHint(const QStyleOptionViewItem& o, const QModelIndex&) const {
    return QSize(std::max(o.rect.width(), kSirkaFotky + 400), kVyskaRadku);
}

void tFotkyPrvkuDelegat::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const {
    p->save();
    const bool vybrany = o.state & QStyle::State_Selected;
    if (vybrany) p->fillRect(o.rect, o.palette.highlight());
    p->setPen(o.palette.color(vybrany ? QPalette::HighlightedText : QPalette::Text));
    // column 0: the photo, reduced to the cell less its margins
    const QRect bunka = BunkaFotky(o.rect).adjusted(kOkraj, 0, -kOkraj - 1, -1);
    // The size must be set before the photo is asked for, since the picture is centred by its own
    // size below. In a row 120 high the cell is 200 wide and the margins leave 191 x 119.
    fFotoCache.PozadovaneRozmery(bunka.width(), bunka.height(), true);
    if (const QImage* f = fFotoCache.DejNactenouFotku(i.data(kRoleFotkaSoubor).toString())) {
        const QPoint kde(bunka.left() + (bunka.width() - f->width()) / 2, bunka.top() + (bunka.height() - f->height()) / 2);
        p->drawImage(kde, *f);
    } else {
        QFont tucne = o.font;
        tucne.setBold(true);
        p->setFont(tucne);
        if (!vybrany) p->setPen(Qt::red);
        p->drawText(bunka, Qt::AlignCenter, QString::fromUtf8("Soubor chybí"));
        p->setFont(o.font);
        p->setPen(o.palette.color(vybrany ? QPalette::HighlightedText : QPalette::Text));
    }
    // column 1: the properties, centred vertically
    const QStringList radky = i.data(kRoleFotkaVlastnosti).toStringList();
    const int vyska = o.fontMetrics.height() * 5 / 4;
    const QRect text(o.rect.left() + kSirkaFotky + kOkraj, o.rect.top(), o.rect.width() - kSirkaFotky - 2 * kOkraj,
                     o.rect.height());
    // The block of lines is centred: a font height of 16 gives lines of 20, so three lines take 60
    // and start 30 below the top of a 120 row.
    int y = text.top() + (text.height() - vyska * int(radky.size())) / 2;
    for (const QString& r : radky) {
        p->drawText(QRect(text.left(), y, text.width(), vyska), Qt::AlignLeft | Qt::AlignVCenter,
                    o.fontMetrics.elidedText(r, Qt::ElideRight, text.width()));
        y += vyska;
    }
    p->restore();
}

tSeznamFotekPrvku::tSeznamFotekPrvku(QWidget* parent) : QListWidget(parent) {
    Delegat = new tFotkyPrvkuDelegat(this);
    setItemDelegate(Delegat);
    setUniformItemSizes(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without tracking, mouseMoveEvent would come only while a button is held, and the cursor
    // would not change on hovering.
    setMouseTracking(true);
}

void tSeznamFotekPrvku::PridejFotku(const QString& aText, const QString& aSoubor, const QString& aNadpis,
                                    const QStringList& aVlastnosti) {
    // Passing the list as the parent already appends the row, so there is no addItem call.
    auto* it = new QListWidgetItem(aText, this);
    it->setData(kRoleFotkaSoubor, aSoubor);
    it->setData(kRoleFotkaNadpis, aNadpis);
    it->setData(kRoleFotkaVlastnosti, aVlastnosti);
}

void tSeznamFotekPrvku::OtevriFotku(int aRadek) {
    QListWidgetItem* it = item(aRadek);
    if (!it) return;
    std::unique_ptr<TProhlizecObrazkuForm> v;
    {
        // The wait cursor covers only building and loading the viewer; the block ends before exec
        // so that it does not stay on while the modal window is open.
        tWaitCursor kurzor;
        v = std::make_unique<TProhlizecObrazkuForm>(this);
        v->Nastav(0, it->data(kRoleFotkaSoubor).toString(), it->data(kRoleFotkaNadpis).toString());
    }
    v->exec();
}

void tSeznamFotekPrvku::mouseReleaseEvent(QMouseEvent* e) {
    QListWidget::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton) return;
    QListWidgetItem* it = itemAt(e->position().toPoint());
    if (it && it->isSelected() && tFotkyPrvkuDelegat::BunkaFotky(visualItemRect(it)).contains(e->position().toPoint()))
        OtevriFotku(row(it));
}

void tSeznamFotekPrvku::mouseMoveEvent(QMouseEvent* e) {
    QListWidget::mouseMoveEvent(e);
    QListWidgetItem* it = itemAt(e->position().toPoint());
    const bool nadFotkou = it && tFotkyPrvkuDelegat::BunkaFotky(visualItemRect(it)).contains(e->position().toPoint());
    viewport()->setCursor(nadFotkou ? Qt::PointingHandCursor : Qt::ArrowCursor);
}
