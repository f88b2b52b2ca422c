/*
 * Lays the archive's entries out as equal cells and turns clicks and keys into one current index,
 * which the dialog returns. Rozvrhni derives the column count from the viewport's width; the rows,
 * the scroll range, hit testing and painting are computed from it, so it has to run after a change
 * of width. Mouse and keyboard both move the current cell through NastavAktualni. A double click
 * reaches the dialog as Potvrzeno and ends in aPouzitExecute, like the OK button.
 */
#include "elements/built/ui/wall_object_archive_picker.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "canvas/canvas_settings.h"
#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "elements/built/wall_object_archive.h"
#include "elements/built/wall_objects.h"

tMrizkaArchivuObjektu::tMrizkaArchivuObjektu(const tObjektyNaZdiArchiv& aArchiv, QWidget* parent)
    : QAbstractScrollArea(parent), fArchiv(aArchiv) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Button);
    viewport()->setAutoFillBackground(true);
    if (fArchiv.Count() > 0) fAktualni = 0;
}

// Rounds up: with 6 columns, 12 entries give 11 / 6 + 1 = 2 rows and 13 give 3. An empty archive
// still counts as one row.
int tMrizkaArchivuObjektu::Radky() const {
    const int n = fArchiv.Count();
    return n <= fSloupce ? 1 : (n - 1) / fSloupce + 1;
}

// An index outside the archive leaves the current cell as it was; keyPressEvent relies on this at
// both ends.
void tMrizkaArchivuObjektu::NastavAktualni(int aIndex) {
    if (aIndex < 0 || aIndex >= fArchiv.Count()) return;
    fAktualni = aIndex;
    // keep the cell in view
    const int y = (aIndex / fSloupce) * (kBunka + 1);
    // Scrolls by the least amount that shows the cell. With 6 columns index 13 lies in row 2, so
    // its top is at 2 * 121 = 242.
    QScrollBar* s = verticalScrollBar();
    if (y < s->value()) s->setValue(y);
    if (y + kBunka > s->value() + viewport()->height()) s->setValue(y + kBunka - viewport()->height());
    viewport()->update();
}

void tMrizkaArchivuObjektu::Rozvrhni() {
    const int cara = 1;
    // n cells need n * 120 + (n - 1) pixels, hence the added line: a width of 725 gives 726 / 121
    // = 6 columns, 724 gives 5. The lower bound of 1 matters because the count is used as a
    // divisor.
    fSloupce = std::max(1, (viewport()->width() + cara) / (cara + kBunka));
    // The range needs the new column count and must be set before NastavAktualni, whose setValue
    // is clamped to it.
    verticalScrollBar()->setRange(0, std::max(0, Radky() * (kBunka + cara) - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(kBunka / 4);
    if (fAktualni >= 0) NastavAktualni(fAktualni);
    viewport()->update();
}

void tMrizkaArchivuObjektu::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    Rozvrhni();
}

int tMrizkaArchivuObjektu::IndexVBode(const QPoint& p) const {
    const int c = p.x() / (kBunka + 1), r = (p.y() + verticalScrollBar()->value()) / (kBunka + 1);
    // The strip right of the last column is refused; its index would otherwise belong to the start
    // of the next row.
    if (c < 0 || c >= fSloupce || r < 0) return -1;
    const int i = c + r * fSloupce;
    return i < fArchiv.Count() ? i : -1;
}

void tMrizkaArchivuObjektu::mousePressEvent(QMouseEvent* e) {
    const int i = IndexVBode(e->pos());
    if (i >= 0) NastavAktualni(i);  // only a cell with an entry becomes current
    QAbstractScrollArea::mousePressEvent(e);
}

void tMrizkaArchivuObjektu::mouseDoubleClickEvent(QMouseEvent* e) {
    mousePressEvent(e);
    Q_EMIT Potvrzeno();
}

void tMrizkaArchivuObjektu::keyPressEvent(QKeyEvent* e) {
    // Left and right follow the order of the entries and so cross row ends; up and down move by a
    // whole row.
    int i = fAktualni;
    switch (e->key()) {
        case Qt::Key_Left: --i; break;
        case Qt::Key_Right: ++i; break;
        case Qt::Key_Up: i -= fSloupce; break;
        case Qt::Key_Down: i += fSloupce; break;
        default: QAbstractScrollArea::keyPressEvent(e); return;
    }
    NastavAktualni(i);
}

void tMrizkaArchivuObjektu::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const QColor mrizka = palette().color(QPalette::Button);
    p.fillRect(viewport()->rect(), mrizka);
    const int posun = verticalScrollBar()->value();
    // The first row may be partly scrolled off: at 300 it is row 2, drawn from y = 242 - 300 =
    // -58.
    const int prvniRadek = posun / (kBunka + 1);
    const int dpr = 1;
    QFont pismo = p.font();
    pismo.setPointSizeF(pismo.pointSizeF() * 0.8);
    p.setFont(pismo);
    // Measured after the font is reduced, because the image below gives up this height to the
    // name.
    const int vyskaTextu = p.fontMetrics().height();
    for (int r = prvniRadek; r < Radky(); ++r) {
        const int y = r * (kBunka + 1) - posun;
        if (y > viewport()->height()) break;
        for (int c = 0; c < fSloupce; ++c) {
            const int i = c + r * fSloupce;
            const QRect bunka(c * (kBunka + 1), y, kBunka, kBunka);
            const tObjektNaZdiArchiv* polozka = fArchiv.Items(i);
            const QColor pozadi = i == fAktualni && polozka ? palette().color(QPalette::Highlight)
                                  : polozka                 ? QColor(Qt::white)
                                                            : mrizka;
            p.fillRect(bunka, pozadi);
            if (!polozka || !polozka->fObjektNaZdi) continue;
            const tObjektNaZdi& o = *polozka->fObjektNaZdi;
            // the drawing area: the cell inset by a twentieth of its size, the name below it
            const int okraj = kBunka / 20;
            QImage obraz(QSize((kBunka - 2 * okraj) * dpr, (kBunka - 2 * okraj - vyskaTextu) * dpr),
                         QImage::Format_ARGB32_Premultiplied);
            obraz.fill(pozadi);
            {
                // The inner block ends the drawing target's life before the image is drawn into
                // the cell.
                tPlatno kde;
                kde.PripravProPainter(&obraz, obraz.rect(), true, true);
                // The smaller of the two scales keeps the proportions: an object of 1.2 by 1.4 in
                // an image of 108 by 92 pixels gets min(106 / 1.2, 90 / 1.4), about 64.3. The
                // bound of 0.1 avoids a division by zero.
                const double W = o.SirkaObjektuCelkem(), H = o.VyskaObjektuCelkem();
                // a pixel short of the area, so the outer frame line stays whole
                const double zoom =
                    std::min((obraz.width() - 2) / std::max(W, 0.1), (obraz.height() - 2) / std::max(H, 0.1));
                kde.Meritko = 100;
                kde.fKX = zoom;
                // Negative because image rows grow downwards while heights grow upwards.
                kde.fKY = -zoom;
                kde.PosunX = W / 2;
                kde.PosunY = H / 2;
                kde.SpocitejTloustkyCar(false, 100);
                tUniCanvas& cv = *kde.UniCanvas;
                cv.BeginDraw();
                const bool tmave = pozadi.lightness() < 128;
                cv.XXPen.SetColor(tmave ? 0xFFFFFF : 0x000000);
                try {
                    o.ZobrazNahled(kde, 0, 0, false);
                } catch (...) {
                    // EndDraw has to match BeginDraw even when the drawing throws.
                    cv.EndDraw();
                    throw;
                }
                cv.EndDraw();
            }
            p.drawImage(bunka.topLeft() + QPoint(okraj, okraj), obraz);
            p.setPen(pozadi.lightness() < 128 ? Qt::white : Qt::black);
            p.drawText(bunka.adjusted(2, 0, -2, -1), Qt::AlignBottom | Qt::AlignHCenter | Qt::TextSingleLine,
                       p.fontMetrics().elidedText(o.Nazev, Qt::ElideRight, kBunka - 4));
        }
    }
}

TObjektyNaZdiArchivFrmForm::TObjektyNaZdiArchivFrmForm(const tObjektyNaZdiArchiv& aArchiv, QWidget* parent)
    : TVzorBezPaneluForm(parent) {
    setWindowTitle(QString::fromUtf8("Archiv oken, dveří apod."));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    auto* l = new QVBoxLayout(pHlavni);
    l->setContentsMargins(0, 0, 0, 0);
    Grid = new tMrizkaArchivuObjektu(aArchiv, pHlavni);
    Grid->setObjectName(QStringLiteral("Grid"));
    l->addWidget(Grid);
    aPouzit = new QAction(QString::fromUtf8("&Použít"), this);
    aPouzit->setShortcut(QKeySequence(Qt::Key_F9));
    aZavrit = new QAction(QString::fromUtf8("Zavřít"), this);
    aZavrit->setShortcut(QKeySequence(Qt::Key_Escape));
    aOdstranit = new QAction(QString::fromUtf8("O&dstranit"), this);
    addActions({aPouzit, aZavrit});
    connect(aPouzit, &QAction::triggered, this, [this] { aPouzitExecute(); });
    connect(aZavrit, &QAction::triggered, this, &QDialog::reject);
    connect(Grid, &tMrizkaArchivuObjektu::Potvrzeno, this, [this] { aPouzitExecute(); });
    mGrid = new QMenu(this);
    mGrid->addAction(aPouzit);
    mGrid->addSeparator();
    mGrid->addAction(aOdstranit);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { mGrid->popup(Grid->mapToGlobal(p)); });
    pPravyDolni = new QWidget(pDolni);
    auto* pl = new QHBoxLayout(pPravyDolni);
    pl->setContentsMargins(0, 0, 0, 0);
    btnOk = new QPushButton(aPouzit->text(), pPravyDolni);
    btnOk->setDefault(true);
    btnStorno = new QPushButton(aZavrit->text(), pPravyDolni);
    pl->addWidget(btnOk);
    pl->addWidget(btnStorno);
    // The buttons go through the actions: a disabled action ignores trigger(), so the state set in
    // showEvent holds for the buttons too.
    connect(btnOk, &QPushButton::clicked, aPouzit, &QAction::trigger);
    connect(btnStorno, &QPushButton::clicked, aZavrit, &QAction::trigger);
    fDolniLayout->addStretch(1);
    fDolniLayout->addWidget(pPravyDolni);
    resize(648, 437 + 40);
}

void TObjektyNaZdiArchivFrmForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluForm::showEvent(e);
    Grid->Rozvrhni();
    aPouzit->setEnabled(Grid->AktualniIndex() >= 0);
    // the archive is only read here
    aOdstranit->setEnabled(false);
    aOdstranit->setVisible(false);
}

void TObjektyNaZdiArchivFrmForm::aPouzitExecute() {
    if (!aPouzit->isEnabled() || Grid->AktualniIndex() < 0) return;
    // Stored before accept(), since the caller reads it once exec() returns.
    vyb_Index = Grid->AktualniIndex();
    accept();
}
