/*
 * Shows the sky pictures as a grid of thumbnails and returns the number of the chosen one. Showing
 * the window fills a queue of picture numbers and starts tasks in the global thread pool; a task
 * takes a number, loads the file scaled down and posts the image to the main thread, which caches
 * it and redraws its cell. The queue and the cache live in a shared block under one lock, because
 * the tasks and the painting both use them. The tasks hold a pointer to the window, so it cancels
 * them and waits for the last one before it goes.
 */
#include "view3d/ui/sky_chooser.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMap>
#include <QPainter>
#include <QReadWriteLock>
#include <QRunnable>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QThreadPool>
#include <QVBoxLayout>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "canvas/image_files.h"
#include "canvas/texture_catalogue.h"
#include "view3d/sky_dome.h"

/// What the load tasks share with the window: the queue and the cache under
/// one lock, the cancellation, and the count of tasks still running, which
/// the window waits for before it goes.
struct TOblohaVyberForm::tSdileno {
    mutable QReadWriteLock OblohyCacheZamek;
    QList<int> OblohyKNacteni;
    QMap<int, QImage> OblohyCache;
    std::atomic<bool> Zruseno{false};
    std::mutex BeziZamek;
    std::condition_variable Dobehla;
    // Guarded by BeziZamek, not by the cache lock. It counts tasks handed to the pool, including
    // those that have not begun yet.
    int Bezi = 0;
};

tMrizkaOblohy::tMrizkaOblohy(TOblohaVyberForm* aForm) : QWidget(aForm), fForm(aForm) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kSloupcu * (kSirkaBunky + 1), Radku() * (kVyskaBunky + 1));
}

// Rounds up to whole rows: 30 pictures give 29 / 3 + 1 = 10 rows, 31 would give 11. At least one
// row remains even without pictures.
int tMrizkaOblohy::Radku() const { return std::max((tObloha::PocetSnimkuOblohy - 1) / kSloupcu + 1, 1); }

// The step is one pixel more than the cell, and that pixel is the grid line. Cell 4 lies in column
// 1, row 1, so it starts at x = 269, y = 77.
QRect tMrizkaOblohy::Bunka(int aCislo) const {
    return QRect((aCislo % kSloupcu) * (kSirkaBunky + 1), (aCislo / kSloupcu) * (kVyskaBunky + 1), kSirkaBunky,
                 kVyskaBunky);
}

// The widget is declared opaque, so the whole exposed area must be filled here; the first fill
// also draws the grid lines. Cells past the last picture get a background but no image.
void tMrizkaOblohy::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), palette().color(QPalette::Mid));
    for (int n = 0; n < Radku() * kSloupcu; ++n) {
        const QRect r = Bunka(n);
        if (!r.intersects(e->rect())) continue;
        p.fillRect(r, n == Vybrane ? QColor(255, 165, 0) : palette().color(QPalette::Base));
        if (n >= tObloha::PocetSnimkuOblohy) continue;
        const QImage o = fForm->Nahled(n);
        if (o.isNull()) continue;
        // The frame takes 5 pixels and the dark edge 1 on every side, which leaves 268 - 12 = 256
        // by 76 - 12 = 64 pixels. PripravFrontu asks for the same size, so a change of the margins
        // has to be made in both places.
        const QRect vnitrni = r.adjusted(5, 5, -5, -5);
        p.fillRect(vnitrni, QColor(64, 64, 64));
        p.drawImage(vnitrni.adjusted(1, 1, -1, -1), o);
    }
}

void tMrizkaOblohy::mousePressEvent(QMouseEvent* e) {
    const QPoint b = e->position().toPoint();
    const int sloupec = b.x() / (kSirkaBunky + 1), radek = b.y() / (kVyskaBunky + 1);
    if (sloupec < 0 || sloupec >= kSloupcu || radek < 0 || radek >= Radku()) return;
    // In a last row that is not full, this can select a cell without a picture; aOKExecute refuses
    // such a number.
    Vybrane = radek * kSloupcu + sloupec;
    update();
}

void tMrizkaOblohy::mouseDoubleClickEvent(QMouseEvent* e) {
    mousePressEvent(e);
    fForm->aOKExecute();
}

void tMrizkaOblohy::keyPressEvent(QKeyEvent* e) {
    // With nothing selected, the keys start from cell 0. A move that would leave the grid keeps
    // the cell: Left from 3 stays at 3, since 3 % 3 = 0, and Down from 28 stays too, since 31 is
    // past the 30 cells. Other keys go to the base class, so that the dialog can still get them.
    int n = std::max(Vybrane, 0);
    switch (e->key()) {
        case Qt::Key_Left: n = n % kSloupcu ? n - 1 : n; break;
        case Qt::Key_Right: n = n % kSloupcu < kSloupcu - 1 ? n + 1 : n; break;
        case Qt::Key_Up: n = n >= kSloupcu ? n - kSloupcu : n; break;
        case Qt::Key_Down: n = n + kSloupcu < Radku() * kSloupcu ? n + kSloupcu : n; break;
        default: QWidget::keyPressEvent(e); return;
    }
    Vybrane = n;
    update();
}

TOblohaVyberForm::TOblohaVyberForm(QWidget* aRodic)
    : TVzorBezPaneluOkForm(aRodic), fSdileno(std::make_shared<tSdileno>()) {
    setWindowTitle(QString::fromUtf8("Obloha v prostorovém zobrazení"));
    setObjectName(QStringLiteral("OblohaVyberForm"));
    grObloha = new tMrizkaOblohy(this);
    auto* svitek = new QScrollArea(pHlavni);
    svitek->setWidget(grObloha);
    svitek->setWidgetResizable(false);
    svitek->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    svitek->setFrameShape(QFrame::NoFrame);
    auto* l = new QVBoxLayout(pHlavni);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(svitek);
    NastavPotvrzeni([this] { aOKExecute(); });
    // as high as all the rows, but no higher than the screen's work area
    const QScreen* s = QGuiApplication::primaryScreen();
    const int prostor = s ? s->availableGeometry().height() - 80 : 1000;
    svitek->setMinimumSize(grObloha->width() + svitek->verticalScrollBar()->sizeHint().width(),
                           std::min(grObloha->height() + 6, std::max(prostor, 200)));
}

TOblohaVyberForm::~TOblohaVyberForm() { ZrusUlohy(); }

void TOblohaVyberForm::Nastav(int aCisloOblohy) {
    VychoziCisloOblohy = aCisloOblohy;
    grObloha->Vybrane = aCisloOblohy >= 0 ? aCisloOblohy : -1;
    grObloha->update();
}

// Has an effect only once, so Nastav must come before the first show for its picture to be loaded
// first. With picture 5 preselected the queue is 5, 0, 1, 2, 3, 4, 6 and so on; a number outside
// the range is not found and leaves the plain order.
void TOblohaVyberForm::PripravFrontu() {
    QWriteLocker z(&fSdileno->OblohyCacheZamek);
    if (PodkladyPripraveny) return;
    fSdileno->OblohyCache.clear();
    OblohaNacistSirku = tMrizkaOblohy::kSirkaBunky - 12;
    OblohaNacistVysku = tMrizkaOblohy::kVyskaBunky - 12;
    QList<int>& f = fSdileno->OblohyKNacteni;
    f.clear();
    for (int n = 0; n < tObloha::PocetSnimkuOblohy; ++n) f.append(n);
    if (VychoziCisloOblohy >= 0 && f.removeOne(VychoziCisloOblohy)) {
        f.prepend(VychoziCisloOblohy);
        VychoziCisloOblohy = -1;
    }
    PodkladyPripraveny = true;
}

QImage TOblohaVyberForm::Nahled(int n) const {
    QReadLocker z(&fSdileno->OblohyCacheZamek);
    // A picture not loaded yet gives a null image, which paintEvent skips.
    return fSdileno->OblohyCache.value(n);
}

int TOblohaVyberForm::PocetNahledu() const {
    QReadLocker z(&fSdileno->OblohyCacheZamek);
    return int(fSdileno->OblohyCache.size());
}

QList<int> TOblohaVyberForm::Fronta() const {
    QReadLocker z(&fSdileno->OblohyCacheZamek);
    return fSdileno->OblohyKNacteni;
}

void TOblohaVyberForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluOkForm::showEvent(e);
    // The queue and the thumbnail size must be ready before the tasks start, because SpustUlohy
    // copies the size for them.
    PripravFrontu();
    SpustUlohy();
    grObloha->setFocus();
    if (grObloha->Vybrane >= 0)
        if (auto* s = qobject_cast<QScrollArea*>(grObloha->parentWidget()->parentWidget()))
            s->ensureVisible(grObloha->Bunka(grObloha->Vybrane).center().x(),
                             grObloha->Bunka(grObloha->Vybrane).center().y(), 0, tMrizkaOblohy::kVyskaBunky);
}

void TOblohaVyberForm::closeEvent(QCloseEvent* e) {
    ZrusUlohy();
    TVzorBezPaneluOkForm::closeEvent(e);
}

// The folder and the size are copied here on the main thread, so the tasks read no fields of the
// window. They share ownership of the block, so its mutex still exists when the last task unlocks
// it, even if the window has gone by then.
void TOblohaVyberForm::SpustUlohy() {
    std::shared_ptr<tSdileno> s = fSdileno;
    if (s->Zruseno) return;
    const QString slozka = NastaveniTextur().SlozkaTextur;
    const int sirka = OblohaNacistSirku, vyska = OblohaNacistVysku;
    const int pocet = 2 * std::max(QThread::idealThreadCount(), 1);
    for (int i = 0; i < pocet; ++i) {
        {
            // Counted before the start; otherwise ZrusUlohy could see zero while a task still
            // waits in the pool.
            std::lock_guard z(s->BeziZamek);
            ++s->Bezi;
        }
        QThreadPool::globalInstance()->start([this, s, slozka, sirka, vyska] {
            while (!s->Zruseno) {
                int n = -1;
                {
                    QWriteLocker z(&s->OblohyCacheZamek);
                    if (s->OblohyKNacteni.isEmpty()) break;
                    n = s->OblohyKNacteni.takeFirst();
                }
                // Loaded outside the lock, so that the other tasks and the painting are not held
                // up by the file.
                QImage o = LoadJpegFileScaled(slozka + tObloha::DejJmenoSouboru(n), sirka, vyska).Bitmap;
                // a missing or unreadable picture is dropped: its cell stays empty
                if (o.isNull() || s->Zruseno) continue;
                // the window waits for this task before it goes, so it is still there
                QMetaObject::invokeMethod(
                    this, [this, n, o = std::move(o)] { PrevezmiNahled(n, o); }, Qt::QueuedConnection);
            }
            std::lock_guard z(s->BeziZamek);
            --s->Bezi;
            s->Dobehla.notify_all();
        });
    }
}

// A task in the middle of a file finishes that file first, so this can block for a moment. The
// tasks post their results without waiting for the main thread; a blocking call there would
// deadlock with this wait. The flag stays set, so SpustUlohy starts nothing more for this window.
void TOblohaVyberForm::ZrusUlohy() {
    fSdileno->Zruseno = true;
    std::unique_lock z(fSdileno->BeziZamek);
    fSdileno->Dobehla.wait(z, [this] { return fSdileno->Bezi == 0; });
}

void TOblohaVyberForm::PrevezmiNahled(int n, QImage aObrazek) {
    if (aObrazek.width() > OblohaNacistSirku || aObrazek.height() > OblohaNacistVysku)
        aObrazek =
            aObrazek.scaled(OblohaNacistSirku, OblohaNacistVysku, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    {
        QWriteLocker z(&fSdileno->OblohyCacheZamek);
        fSdileno->OblohyCache.insert(n, aObrazek);
    }
    grObloha->update(grObloha->Bunka(n));
}

void TOblohaVyberForm::aOKExecute() {
    const int n = grObloha->Vybrane;
    if (n < 0 || n >= tObloha::PocetSnimkuOblohy) return;
    vyb_CisloOblohy = n;
    accept();
}

bool VyberSnimekOblohy(QWidget* aRodic, int& aCislo) {
    TOblohaVyberForm f(aRodic);
    f.Nastav(aCislo);
    if (f.exec() != QDialog::Accepted) return false;
    aCislo = f.vyb_CisloOblohy;
    return true;
}
