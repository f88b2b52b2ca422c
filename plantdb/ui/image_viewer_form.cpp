/*
 * Reads one picture file, reduced when very large, and shows it in a label whose size expresses
 * the zoom. Nastav stores the file, the title and the window's top; the reading waits for the
 * window to be shown, or happens at once when it is already visible. Nacti fills fObrazek and
 * chooses the fitting zoom, and NastavMeritko turns a zoom into label size, scroll bars, window
 * size and caption. The wheel and dragging end in NastavMeritko or Posun, reached through an event
 * filter on the scroll area's viewport.
 */
#include "plantdb/ui/image_viewer_form.h"

#include <QApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "platform/error_causes.h"
#include "platform/user_interaction.h"

namespace {
constexpr int kNejvetsiStrana = 4000;  ///< larger pictures are read reduced to this
constexpr int kOkraj = 16;            ///< room of a scroll bar
}  // namespace

TProhlizecObrazkuForm::TProhlizecObrazkuForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ProhlizecObrazkuForm"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    ScrollBox = new QScrollArea(this);
    ScrollBox->setAlignment(Qt::AlignCenter);
    ScrollBox->viewport()->setCursor(Qt::PointingHandCursor);
    ScrollBox->viewport()->installEventFilter(this);
    Image = new QLabel(ScrollBox);
    // The label stretches its pixmap to its own size, so zooming needs just a resize of the label
    // and fObrazek stays as read.
    Image->setScaledContents(true);
    // Presses on the picture pass through the label to the viewport, where eventFilter handles
    // them.
    Image->setAttribute(Qt::WA_TransparentForMouseEvents);
    ScrollBox->setWidget(Image);
    l->addWidget(ScrollBox);
}

void TProhlizecObrazkuForm::Nastav(int aHorni, const QString& aObrazekVSouboru, const QString& aNadpis,
                                   QWidget* aCloseHandle) {
    // the viewer keeps at least half the screen's height for the picture
    const QRect prace = (screen() ? screen() : QApplication::primaryScreen())->availableGeometry();
    // On a screen from 0 to 1000 the top ends up within 0..500.
    Horni = std::clamp(aHorni, prace.top(), prace.top() + prace.height() / 2);
    ObrazekVSouboru = aObrazekVSouboru;
    Nadpis = aNadpis;
    CloseHandle = aCloseHandle;
    // A hidden viewer reads nothing yet; showEvent calls Nacti when it appears.
    if (isVisible()) Nacti();
}

void TProhlizecObrazkuForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    move(x(), Horni);
    Nacti();
}

// Leaves a picture of non-zero size in fObrazek even when reading fails, since the zoom below
// divides by its width and height.
void TProhlizecObrazkuForm::Nacti() {
    tWaitCursor kurzor;
    QImageReader r(ObrazekVSouboru);
    r.setAutoTransform(true);
    const QSize s = r.size();
    // The size is asked for before decoding, so a large picture need not be decoded into a
    // full-size image: 8000 x 6000 comes in as 4000 x 3000. The limit is a square, so a rotation
    // by setAutoTransform does not matter. The caption then shows the reduced size.
    if (s.isValid() && (s.width() > kNejvetsiStrana || s.height() > kNejvetsiStrana))
        r.setScaledSize(s.scaled(kNejvetsiStrana, kNejvetsiStrana, Qt::KeepAspectRatio));
    fObrazek = r.read();
    if (fObrazek.isNull()) {
        // The stand-by picture is the program's icon, or a white square when there is no icon.
        fObrazek = QApplication::windowIcon().pixmap(64, 64).toImage();
        if (fObrazek.isNull()) {
            fObrazek = QImage(32, 32, QImage::Format_RGB888);
            fObrazek.fill(Qt::white);
        }
        ShowWarning(QString::fromUtf8("Obrázek \"%1\" nelze načíst: %2").arg(ObrazekVSouboru, PricinaChybyObrazku(r)));
    }
    Image->setPixmap(QPixmap::fromImage(fObrazek));
    // the zoom that fits the picture in the room the window can have
    const QRect prace = (screen() ? screen() : QApplication::primaryScreen())->availableGeometry();
    // Uses 95 % of the room, less one scroll bar. With a work area of 1920 x 1040 from 0 and Horni
    // 40 this gives 1808 x 934; a 4000 x 3000 picture then gets min(0.452, 0.311), a Meritko of
    // 3113.
    const int sirka = prace.width() * 19 / 20 - kOkraj, vyska = (prace.height() - Horni) * 19 / 20 - kOkraj;
    const double m = std::min(double(sirka) / fObrazek.width(), double(vyska) / fObrazek.height());
    // The limit of 1.0 keeps small pictures at 100 % instead of enlarging them.
    NastavMeritko(int(std::min(m, 1.0) * 10000));
}

// Works from fObrazek and Horni, so the picture must be loaded first. The clamp comes before any
// use of the value, so callers may pass a step beyond the limits.
void TProhlizecObrazkuForm::NastavMeritko(int aMeritko) {
    Meritko = std::clamp(aMeritko, 100, 30000);
    const int iw = int(std::lround(fObrazek.width() * Meritko / 10000.0));
    const int ih = int(std::lround(fObrazek.height() * Meritko / 10000.0));
    Image->resize(std::max(iw, 1), std::max(ih, 1));
    const QRect prace = (screen() ? screen() : QApplication::primaryScreen())->availableGeometry();
    // The window wants the picture plus a bar's strip, capped at 95 % of the room. A capped
    // direction gets its scroll bar: on a width of 1920, a picture 2000 wide wants 2016, gets 1824
    // and scrolls sideways.
    int w = std::min(iw + kOkraj, prace.width() * 19 / 20);
    int h = std::min(ih + kOkraj, (prace.height() - Horni) * 19 / 20);
    ChceScrollbarX = w < iw + kOkraj;
    ChceScrollbarY = h < ih + kOkraj;
    ScrollBox->setHorizontalScrollBarPolicy(ChceScrollbarX ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    ScrollBox->setVerticalScrollBarPolicy(ChceScrollbarY ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Without a vertical bar its strip is taken off the width again and just the frame is added;
    // the next line does the same for the height. A picture of 800 x 600 with a frame of 1 needs
    // 802 x 602.
    if (!ChceScrollbarY) w = std::min(w - kOkraj, iw) + 2 * ScrollBox->frameWidth();
    if (!ChceScrollbarX) h = std::min(h - kOkraj, ih) + 2 * ScrollBox->frameWidth();
    resize(std::max(w, 100), std::max(h, 60));
    // The width has just changed, so the window is centred again, while its top stays at Horni.
    move(prace.left() + (prace.width() - frameGeometry().width()) / 2, Horni);
    setWindowTitle(QStringLiteral("%1 (%2 x %3, %4 %)")
                       .arg(Nadpis)
                       .arg(fObrazek.width())
                       .arg(fObrazek.height())
                       .arg(FormatFloatValue(QStringLiteral("%.1n"), Meritko / 100.0, UserNumberFormat())));
}

// The scroll bars limit the values themselves, so a step past the edge stops there.
void TProhlizecObrazkuForm::Posun(int dx, int dy) {
    ScrollBox->horizontalScrollBar()->setValue(ScrollBox->horizontalScrollBar()->value() + dx);
    ScrollBox->verticalScrollBar()->setValue(ScrollBox->verticalScrollBar()->value() + dy);
}

void TProhlizecObrazkuForm::keyPressEvent(QKeyEvent* e) {
    QScrollBar* v = ScrollBox->verticalScrollBar();
    switch (e->key()) {
        case Qt::Key_Up: Posun(0, -20); break;
        case Qt::Key_Down: Posun(0, 20); break;
        case Qt::Key_Left: Posun(-20, 0); break;
        case Qt::Key_Right: Posun(20, 0); break;
        case Qt::Key_PageUp: Posun(0, -100); break;
        case Qt::Key_PageDown: Posun(0, 100); break;
        case Qt::Key_Home: v->setValue(0); break;
        case Qt::Key_End: v->setValue(v->maximum()); break;
        case Qt::Key_Escape: accept(); break;
        // Dividing and multiplying by the same 0.85 makes plus and minus undo each other apart
        // from rounding: 10000 goes to 11765 and back to 10000.
        case Qt::Key_Plus: NastavMeritko(int(std::lround(Meritko / 0.85))); break;
        case Qt::Key_Minus: NastavMeritko(int(std::lround(Meritko * 0.85))); break;
        // Other keys go to QDialog, and the return leaves the event's acceptance to it.
        default: QDialog::keyPressEvent(e); return;
    }
    e->accept();
}

void TProhlizecObrazkuForm::wheelEvent(QWheelEvent* e) {
    const int delta = e->angleDelta().y();
    if (e->modifiers() & Qt::ControlModifier) {
        // With Ctrl the wheel scrolls: a notch of 120 moves the view by 30 pixels.
        Posun(0, -delta / 4);
    } else if (delta != 0) {
        // The factor grows with the turn, so small deltas give small steps. A notch of 120 gives
        // 0.965 cubed, about 0.899: 10000 becomes 11128 upwards or 8986 downwards.
        const double f = std::pow(0.965, std::abs(delta / 40.0));
        NastavMeritko(int(std::lround(delta > 0 ? Meritko / f : Meritko * f)));
    }
    e->accept();
}

bool TProhlizecObrazkuForm::eventFilter(QObject* o, QEvent* e) {
    if (o == ScrollBox->viewport()) {
        if (e->type() == QEvent::Wheel) {
            // Returning true keeps the scroll area from also scrolling on the same turn.
            wheelEvent(static_cast<QWheelEvent*>(e));
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton || m->button() == Qt::MiddleButton) {
                Presouva = true;
                fStart = m->globalPosition().toPoint();
                ScrollBox->viewport()->setCursor(Qt::SizeAllCursor);
            }
            return true;
        }
        if (e->type() == QEvent::MouseMove && Presouva) {
            const QPoint p = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
            // Scrolling goes against the mouse so that the picture follows it: 10 pixels to the
            // right lower the horizontal value by 10. fStart then moves along, so each event adds
            // just the newest distance.
            Posun(fStart.x() - p.x(), fStart.y() - p.y());
            fStart = p;
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            Presouva = false;
            ScrollBox->viewport()->setCursor(Qt::PointingHandCursor);
            // The right button acts on release, after any drag has been ended.
            if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) accept();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// accept and reject both pass through here, so the second window is closed however the viewer
// ends. CloseHandle is a QPointer and turns null if that window was destroyed earlier.
void TProhlizecObrazkuForm::done(int r) {
    QDialog::done(r);
    if (CloseHandle) CloseHandle->close();
}
