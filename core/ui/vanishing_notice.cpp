/*
 * Shows a notice that takes neither focus nor input and fades on a timer. ZobrazHlaseni sizes the
 * window to its text, hands the start time to fCasovani and starts the timer; each tick asks
 * fCasovani for the opacity and whether the time is up. Closing then deletes the window, so the
 * returned pointer must not be used after that.
 */
#include "core/ui/vanishing_notice.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScreen>

#include "platform/clock.h"

namespace {

constexpr int kOkraj = 16;         // padding on every side
constexpr int kSirkaNavrhu = 352;  // client width at design
constexpr int kCasovacMs = 20;

// For example, 150 at 120 dpi is 187.5, rounded to 188.
int NaPixely(const QWidget* w, int aPri96) { return int(std::lround(aPri96 * w->logicalDpiX() / 96.0)); }

}  // namespace

TMizejiciHlaseniForm::TMizejiciHlaseniForm(QWidget* aVlastnik)
    : QWidget(aVlastnik, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                             Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus) {
    setWindowTitle(QStringLiteral("Hlášení"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
    setContentsMargins(kOkraj, kOkraj, kOkraj, kOkraj);
    eText = new QLabel(this);
    eText->setObjectName(QStringLiteral("eText"));
    eText->setWordWrap(true);
    eText->setAlignment(Qt::AlignCenter);
    eText->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(13);
    eText->setFont(f);
    tmCasovac = Clock().CreateTimer([this] { Tik(); });
}

// Defined here because unique_ptr needs the complete tTimer to delete it, and the header only
// declares the type.
TMizejiciHlaseniForm::~TMizejiciHlaseniForm() = default;

TMizejiciHlaseniForm* TMizejiciHlaseniForm::ZobrazHlaseni(QWidget* aZarovnatKFormulari, const QString& aText,
                                                          int32_t aDobaZobrazeniMs, uint8_t aZakladniKryti,
                                                          const QColor& aBarvaPozadi, int32_t aSirkaTextu,
                                                          bool aDolevaNahoru) {
    // Read before the notice exists, so that it names the window to which the focus must return.
    QWidget* aktivni = QApplication::activeWindow();
    // The owner is the Qt parent, so destroying it also ends the notice; it is null when there is
    // neither a form nor an active window.
    QWidget* vlastnik = aZarovnatKFormulari ? aZarovnatKFormulari->window() : aktivni;
    auto* h = new TMizejiciHlaseniForm(vlastnik);
    try {
        QPalette pal = h->palette();
        pal.setColor(QPalette::Window, aBarvaPozadi);
        h->setPalette(pal);
        const QPoint kde = aZarovnatKFormulari ? aZarovnatKFormulari->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
        // The default is 352 - 2 * 16 = 320 pixels without scaling, while a given width is scaled:
        // 200 at 192 dpi becomes 400.
        const int sirkaTextu = aSirkaTextu > 0 ? NaPixely(h, aSirkaTextu) : kSirkaNavrhu - 2 * kOkraj;
        h->eText->setText(aText);
        if (aDolevaNahoru) h->eText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        // A form 600 pixels high allows 400 pixels of text; the label is no higher, so longer text
        // is cut.
        const int maxVyska = aZarovnatKFormulari ? aZarovnatKFormulari->height() * 2 / 3 : NaPixely(h, 150);
        // The very tall rectangle leaves the height free, so the result is what the wrapped text
        // needs.
        const QRect potreba = QFontMetrics(h->eText->font())
                                  .boundingRect(QRect(0, 0, sirkaTextu, 100000), Qt::TextWordWrap, aText);
        const int vyskaTextu = std::min(potreba.height(), maxVyska);
        h->eText->setGeometry(kOkraj, kOkraj, sirkaTextu, vyskaTextu);
        h->setGeometry(QRect(kde, QSize(sirkaTextu + 2 * kOkraj, vyskaTextu + 2 * kOkraj)));
        h->fCasovani.Zobrazeno(aDobaZobrazeniMs, aZakladniKryti, Clock().MonotonicMs());
        // Set before show, so the window does not first appear fully opaque.
        h->AktualizujKryti();
        h->show();
        h->tmCasovac->Start(kCasovacMs);
    } catch (...) {
        // No caller has the pointer yet, so a failure must free the window here.
        delete h;
        throw;
    }
    // The focus goes back where it was; a view window hands it to the main window.
    if (aktivni) {
        aktivni->activateWindow();
        if (qobject_cast<QMdiSubWindow*>(aktivni) && aktivni->window()) aktivni->window()->activateWindow();
    }
    return h;
}

void TMizejiciHlaseniForm::AktualizujKryti() {
    // Converts 0 to 255 into Qt's 0 to 1, so 204 gives 0.8.
    setWindowOpacity(fCasovani.Kryti(Clock().MonotonicMs()) / 255.0);
}

void TMizejiciHlaseniForm::Tik() {
    AktualizujKryti();
    if (fCasovani.Skoncilo(Clock().MonotonicMs())) {
        // Stopped first, so no further tick queues a second close.
        tmCasovac->Stop();
        // Closed from the event loop, never from inside the timer's own tick.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}
