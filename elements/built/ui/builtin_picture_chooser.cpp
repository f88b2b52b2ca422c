/*
 * Offers the pictures of the catalogue VlozeneObrazky() in a modal chooser, and shows the chosen
 * one in a group box that opens the chooser on a click. The picture's ID carries the choice: the
 * frame passes its current ID to Vyber, showEvent moves the cursor to it, and aOKExecute leaves
 * the new one in vyb_ID before accepting. Inside the chooser the category decides the list, the
 * grid width decides the column count, and the current cell is turned back into a list index. Grid
 * and frame draw from one process-wide preview cache.
 */
#include "elements/built/ui/builtin_picture_chooser.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "canvas/image_object.h"
#include "elements/built/builtin_pictures.h"
#include "net/cache/thumbnail_cache.h"
#include "platform/user_interaction.h"

using vestavene_obrazky::tVlozenyObrazek;

namespace {

// Side of a grid cell in pixels. Icons are 8 smaller, so previews are requested with a side of
// 128.
constexpr int kBunka = 136;

// Centres the preview on a transparent canvas of exactly the given size, without scaling. A 128x64
// preview on 128x128 is drawn at (0, 32); a larger one gets a negative offset and is cropped
// evenly. A null preview gives an empty transparent image.
QImage NaPrazdnou(const QImage& nahled, QSize velikost) {
    QImage b(velikost, QImage::Format_ARGB32);
    b.fill(Qt::transparent);
    if (!nahled.isNull()) {
        QPainter p(&b);
        // Source mode copies the preview's alpha as it is instead of blending it with the canvas.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage((velikost.width() - nahled.width()) / 2, (velikost.height() - nahled.height()) / 2, nahled);
    }
    return b;
}

}  // namespace

// Returns a preview for a square of side aStrana, trying the memory cache, then the thumbnail
// cache, then the picture file itself. A side of zero or less gives a null image and is not
// cached.
QImage NahledVestavenehoObrazku(const QString& aSoubor, int aStrana) {
    static QHash<QString, QImage> cache;
    if (aStrana <= 0) return {};
    // The side is part of the key because the grid and the frame ask for different sizes of the
    // same file.
    const QString klic = aSoubor + QLatin1Char('|') + QString::number(aStrana);
    auto it = cache.find(klic);
    if (it != cache.end()) return *it;
    // the disk's thumbnail cache ("Img-c"), so the next run need not decode the originals
    tFreeBitmap maly;
    MaleObrazkyCache().DejMalyObrazek(aSoubor, aStrana, maly);
    QImage img = maly ? FreeBitmapToImage(maly.get()) : QImage();
    if (img.isNull()) {
        // no data folder, or a picture only the image plugins read (a drawing)
        img = QImage(aSoubor);
        // The longer side becomes aStrana and the ratio is kept: 400x200 at 128 gives 128x64. The
        // caller does the centring.
        if (!img.isNull()) img = img.scaled(aStrana, aStrana, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // A failed load is stored too, as a null image, so an unreadable file is tried once per size
    // and not at every repaint.
    cache.insert(klic, img);
    return img;
}

TVlozeneObrazkyForm::TVlozeneObrazkyForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QString::fromUtf8("Vložené obrázky"));
    setObjectName(QStringLiteral("TVlozeneObrazkyForm"));
    setMinimumSize(400, 350);
    resize(780, 520);
    auto* h = new QHBoxLayout(pHlavni);
    auto* pLevy = new QWidget(pHlavni);
    pLevy->setFixedWidth(185);
    auto* vl = new QVBoxLayout(pLevy);
    vl->setContentsMargins(0, 0, 0, 0);
    vl->addWidget(new QLabel(QString::fromUtf8("Kategorie:"), pLevy));
    eKategorie = new QTreeWidget(pLevy);
    eKategorie->setObjectName(QStringLiteral("eKategorie"));
    eKategorie->setHeaderHidden(true);
    eKategorie->setRootIsDecorated(false);
    vl->addWidget(eKategorie);
    h->addWidget(pLevy);
    auto* pUkazky = new QWidget(pHlavni);
    auto* vr = new QVBoxLayout(pUkazky);
    vr->setContentsMargins(0, 0, 0, 0);
    vr->addWidget(new QLabel(QString::fromUtf8("Obrázky ve vybrané kategorii:"), pUkazky));
    grVlozeneObrazky = new QTableWidget(pUkazky);
    grVlozeneObrazky->setObjectName(QStringLiteral("grVlozeneObrazky"));
    grVlozeneObrazky->horizontalHeader()->hide();
    grVlozeneObrazky->verticalHeader()->hide();
    grVlozeneObrazky->horizontalHeader()->setDefaultSectionSize(kBunka);
    grVlozeneObrazky->verticalHeader()->setDefaultSectionSize(kBunka);
    grVlozeneObrazky->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bar is permanently shown, so the room for columns does not depend on the number
    // of rows; RozvrhniMrizku subtracts its width every time.
    grVlozeneObrazky->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grVlozeneObrazky->setSelectionMode(QAbstractItemView::SingleSelection);
    grVlozeneObrazky->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grVlozeneObrazky->setIconSize(QSize(kBunka - 8, kBunka - 8));
    // a light cursor: the pictures stay readable on it
    grVlozeneObrazky->setStyleSheet(QStringLiteral("QTableWidget { selection-background-color: #cfe3f7; }"));
    vr->addWidget(grVlozeneObrazky);
    h->addWidget(pUkazky, 1);
    btnOk->setText(QString::fromUtf8("&OK"));
    btnStorno->setText(QString::fromUtf8("Storno"));
    NastavPotvrzeni([this] { aOKExecute(); });
    connect(eKategorie, &QTreeWidget::itemClicked, this, [this] { RozvrhniMrizku(); });
    connect(eKategorie, &QTreeWidget::currentItemChanged, this, [this] { RozvrhniMrizku(); });
    connect(grVlozeneObrazky, &QTableWidget::currentCellChanged, this, [this] { AktualizujOK(); });
    connect(grVlozeneObrazky, &QTableWidget::cellDoubleClicked, this, [this] {
        if (btnOk->isEnabled()) aOKExecute();
    });
    PostavStrom();
}

TVlozeneObrazkyForm::~TVlozeneObrazkyForm() = default;

// Fills the category tree and, in step with it, ObrazkyVKategoriich: the list at index i belongs
// to top-level node i, and index 0 holds the whole catalogue. Both must grow together, or
// VybranaKategorie returns the wrong list. The lists hold pointers to the catalogue's items, not
// copies.
void TVlozeneObrazkyForm::PostavStrom() {
    eKategorie->clear();
    ObrazkyVKategoriich.clear();
    ObrazkyVKategoriich.emplace_back();
    eKategorie->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("- vše -")}));
    const auto& k = VlozeneObrazky();
    for (int i = 0; i < k.Count(); ++i) {
        const tVlozenyObrazek* o = k.DejItem(i);
        int uzel = -1;
        // The search starts at 1 so that a category whose name equals the caption of node 0 still
        // gets its own node. Categories keep the order in which they first occur.
        for (int j = 1; j < eKategorie->topLevelItemCount(); ++j)
            if (eKategorie->topLevelItem(j)->text(0) == o->fKategorie) {
                uzel = j;
                break;
            }
        if (uzel < 0) {
            eKategorie->addTopLevelItem(new QTreeWidgetItem({o->fKategorie}));
            ObrazkyVKategoriich.emplace_back();
            uzel = eKategorie->topLevelItemCount() - 1;
        }
        ObrazkyVKategoriich[size_t(uzel)].push_back(o);
        ObrazkyVKategoriich[0].push_back(o);
    }
}

// Gives the list of the current node, or null when no node is current. The pointer leads into
// ObrazkyVKategoriich and holds only until PostavStrom rebuilds it.
const std::vector<const tVlozenyObrazek*>* TVlozeneObrazkyForm::VybranaKategorie() const {
    const QTreeWidgetItem* u = eKategorie->currentItem();
    if (!u) return nullptr;
    const int i = eKategorie->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(u));
    return i >= 0 && size_t(i) < ObrazkyVKategoriich.size() ? &ObrazkyVKategoriich[size_t(i)] : nullptr;
}

const tVlozenyObrazek* TVlozeneObrazkyForm::AktualniObrazek() const {
    const auto* l = VybranaKategorie();
    if (!l) return nullptr;
    // Cells are numbered row by row: with 5 columns, row 2 and column 3 give 13. Without a current
    // cell both parts are -1 and the index is negative; unfilled cells of the last row lie past
    // the end. Both cases return null.
    const int i = grVlozeneObrazky->currentRow() * fSloupcu + grVlozeneObrazky->currentColumn();
    return i >= 0 && size_t(i) < l->size() ? (*l)[size_t(i)] : nullptr;
}

void TVlozeneObrazkyForm::AktualizujOK() { btnOk->setEnabled(AktualniObrazek() != nullptr); }

// Recomputes the column count for the present width and refills the grid, keeping the cursor on
// the same list index. After a change of category the same index is tried in the new list.
void TVlozeneObrazkyForm::RozvrhniMrizku() {
    const auto* l = VybranaKategorie();
    if (!l) {
        grVlozeneObrazky->hide();
        AktualizujOK();
        return;
    }
    // Must be computed with the old fSloupcu, before it changes and before UmistiKurzor empties
    // the table. Index 7 is row 1, column 2 with 5 columns, but row 1, column 3 with 4.
    const int index = std::max(0, grVlozeneObrazky->currentRow()) * fSloupcu + std::max(0, grVlozeneObrazky->currentColumn());
    const int cara = grVlozeneObrazky->showGrid() ? 1 : 0;
    const int posuvnik = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // With grid lines, a 16 pixel scroll bar and a width of 577, this is (577 + 1 - 16 - 4) / 137
    // = 4 columns. At least one column remains, since fSloupcu is used as a divisor.
    fSloupcu = std::max(1, (grVlozeneObrazky->width() + cara - posuvnik - 4) / (cara + kBunka));
    UmistiKurzor(index);
    grVlozeneObrazky->show();
    AktualizujOK();
}

// Rebuilds all cells of the current category for the present fSloupcu and puts the cursor on
// aIndex, or on the first cell when the index is out of range.
void TVlozeneObrazkyForm::UmistiKurzor(int aIndex) {
    const auto* l = VybranaKategorie();
    const int n = l ? int(l->size()) : 0;
    const auto kurzor = UserInteraction().BeginWaitCursor();
    grVlozeneObrazky->clear();
    grVlozeneObrazky->setColumnCount(fSloupcu);
    // Rounds up: 10 pictures in 4 columns need 9 / 4 + 1 = 3 rows. An empty category still gets
    // one row.
    grVlozeneObrazky->setRowCount(std::max(1, (n - 1) / fSloupcu + 1));
    for (int i = 0; i < n; ++i) {
        const tVlozenyObrazek* o = (*l)[size_t(i)];
        auto* it = new QTableWidgetItem;
        const QSize s(kBunka - 8, kBunka - 8);
        it->setData(Qt::DecorationRole, QPixmap::fromImage(NaPrazdnou(NahledVestavenehoObrazku(o->fSoubor, s.width()), s)));
        it->setToolTip(QStringLiteral("%1 (%2 m)").arg(o->fKategorie).arg(o->DoporucenaVelikostM()));
        grVlozeneObrazky->setItem(i / fSloupcu, i % fSloupcu, it);
    }
    UserInteraction().RestoreCursor(kurzor);
    // Scrolling comes before setting the cursor, because setCurrentCell brings its cell into view
    // and a later scroll to the top could hide it again.
    grVlozeneObrazky->scrollToTop();
    if (aIndex >= 0 && aIndex < n)
        grVlozeneObrazky->setCurrentCell(aIndex / fSloupcu, aIndex % fSloupcu);
    else
        grVlozeneObrazky->setCurrentCell(0, 0);
}

void TVlozeneObrazkyForm::VyberKategorii(int aUzel, int aIndex) {
    if (aUzel < 0 || aUzel >= eKategorie->topLevelItemCount()) return;
    eKategorie->setCurrentItem(eKategorie->topLevelItem(aUzel));
    // Called explicitly because currentItemChanged does not fire when the node is already current.
    // UmistiKurzor follows so that aIndex replaces the index the layout carried over.
    RozvrhniMrizku();
    UmistiKurzor(aIndex);
    AktualizujOK();
}

void TVlozeneObrazkyForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluOkForm::showEvent(e);
    if (layout()) layout()->activate();  // the grid's width decides the column count
    if (!eKategorie->currentItem() && eKategorie->topLevelItemCount() > 0)
        eKategorie->setCurrentItem(eKategorie->topLevelItem(0));
    RozvrhniMrizku();
    // Zero or a negative ID marks nothing, so a reopened form keeps its earlier category and
    // position.
    if (OznacitID > 0) {
        // the picture in its own category rather than under "- vše -"
        for (int u = int(ObrazkyVKategoriich.size()) - 1; u >= 0; --u) {
            const auto& l = ObrazkyVKategoriich[size_t(u)];
            for (size_t i = 0; i < l.size(); ++i)
                if (l[i]->fID == OznacitID) {
                    VyberKategorii(u, int(i));
                    // Ends the outer loop as well. Node 0 is visited last, so it serves only if no
                    // other category holds the ID.
                    u = -1;
                    break;
                }
        }
    }
    // The request is good for one showing; a later show event must not move the user's cursor.
    OznacitID = -1;
}

void TVlozeneObrazkyForm::resizeEvent(QResizeEvent* e) {
    TVzorBezPaneluOkForm::resizeEvent(e);
    // Until the dialog is visible the layout is left to showEvent, which avoids filling the grid
    // for interim sizes.
    if (isVisible()) RozvrhniMrizku();
}

// Without a picture under the cursor the dialog stays open and vyb_ID is untouched.
void TVlozeneObrazkyForm::aOKExecute() {
    const tVlozenyObrazek* o = AktualniObrazek();
    if (!o) return;
    vyb_ID = o->fID;
    accept();
}

// Returns the dialog code; vyb_ID holds this run's choice only when that is Accepted.
int TVlozeneObrazkyForm::Vyber(int16_t LastID) {
    OznacitID = LastID;
    return exec();
}

/// The paint box of the frame.
class TfrVlozenyObrazekFrame::tPlocha : public QWidget {
public:
    explicit tPlocha(TfrVlozenyObrazekFrame* f) : QWidget(f), fFrame(f) {
        setObjectName(QStringLiteral("imgVlozenyObrazek"));
        setCursor(Qt::PointingHandCursor);
        setToolTip(QString::fromUtf8("Kliknutím můžete vybrat jiný obrázek"));
        setMinimumSize(120, 140);
        // With this policy the widget's own actions form its context menu; the frame's constructor
        // adds the one that opens the chooser.
        setContextMenuPolicy(Qt::ActionsContextMenu);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (fFrame->fVybraneID <= 0) return;
        QPainter p(this);
        p.fillRect(rect(), palette().base());
        const tVlozenyObrazek* o = VlozeneObrazky().NajdiPodleIDPolozku(fFrame->fVybraneID);
        if (!o) return;
        // The shorter side limits the preview, so it fits whole: an area of 120x140 asks for 120,
        // and a square preview is drawn 10 pixels down.
        const int strana = std::min(width(), height());
        p.drawImage(0, 0, NaPrazdnou(NahledVestavenehoObrazku(o->fSoubor, strana), size()));
    }
    void mouseReleaseEvent(QMouseEvent*) override { fFrame->aVybratObrazekExecute(); }

private:
    TfrVlozenyObrazekFrame* fFrame;
};

TfrVlozenyObrazekFrame::TfrVlozenyObrazekFrame(QWidget* parent) : QGroupBox(QString::fromUtf8("Obrázek:"), parent) {
    setObjectName(QStringLiteral("frObrazek"));
    auto* l = new QVBoxLayout(this);
    imgVlozenyObrazek = new tPlocha(this);
    l->addWidget(imgVlozenyObrazek);
    auto* a = new QAction(QString::fromUtf8("Vybrat obrázek"), imgVlozenyObrazek);
    connect(a, &QAction::triggered, this, &TfrVlozenyObrazekFrame::aVybratObrazekExecute);
    imgVlozenyObrazek->addAction(a);
}

TfrVlozenyObrazekFrame::~TfrVlozenyObrazekFrame() = default;

// Sets the shown picture from outside; Vybral is not called, as it reports only the user's choice.
void TfrVlozenyObrazekFrame::Nastav(int32_t aID) {
    fVybraneID = aID;
    imgVlozenyObrazek->update();
}

TVlozeneObrazkyForm* TfrVlozenyObrazekFrame::Okno() {
    // Not a child of the dialog: the frame owns it.
    if (!fObrazky) fObrazky = std::make_unique<TVlozeneObrazkyForm>();
    return fObrazky.get();
}

void TfrVlozenyObrazekFrame::aVybratObrazekExecute() {
    TVlozeneObrazkyForm* o = Okno();
    if (o->Vyber(int16_t(fVybraneID)) == QDialog::Accepted) {
        fVybraneID = o->vyb_ID;
        imgVlozenyObrazek->update();
        // Called after fVybraneID is set, so the handler can already read the new ID. A cancelled
        // chooser changes nothing and calls nothing.
        if (Vybral) Vybral();
    }
}
