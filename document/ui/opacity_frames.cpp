/*
 * Keeps an editable percentage text and a picture-backed slider in step and draws the picture that
 * explains the value. An edit on either side goes through a handler that raises Programove, writes
 * the other side, lowers it and then emits PoZmene, so one edit gives one signal. The text is the
 * real value, which Hodnota parses anew at each call; the slider only follows it. The derived
 * frames choose the gradient's colours and opacities, and the picture is rebuilt whenever the
 * colours or the width change.
 */
#include "document/ui/opacity_frames.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionSlider>

#include "canvas/bitmap_pixels.h"
#include "core/number_input.h"

tObrazkovyPosuvnik::tObrazkovyPosuvnik(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setRange(0, 100);
    setPageStep(10);
    setMinimumHeight(kVyskaDrahy + 10);
}

void tObrazkovyPosuvnik::NastavObrazek(const QImage& aObrazek) {
    fObrazek = aObrazek;
    update();
}

void tObrazkovyPosuvnik::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int y = (height() - kVyskaDrahy) / 2;
    p.drawImage(3, y, fObrazek);
    // The thumb: its centre runs over the picture's opaque columns.
    const int t = kSirkaPalce / 2 - 1;
    const int w = width() - 6;
    const int a = std::min(w, t), b = std::min(t, w - t);
    const int draha = std::max(1, w - a - b);
    // The thumb's travel must match the columns ObrazekDrahy leaves opaque, so both use the same
    // margin of 3 pixels a side and the same inset of 6. A slider 118 wide gives w = 112, a = b =
    // 6 and draha = 100; value 50 puts the centre at 3 + 6 + 50 = 59, the middle.
    const int cx = 3 + a + (maximum() > minimum() ? (value() - minimum()) * draha / (maximum() - minimum()) : 0);
    const QRect palec(cx - kSirkaPalce / 2, 1, kSirkaPalce, height() - 2);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::Dark), 1));
    p.setBrush(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Button));
    p.drawRoundedRect(QRectF(palec).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

QImage ObrazekDrahy(int aSirkaPosuvniku, TColor barva1, TColor barva2, double kryti1, double kryti2) {
    const int W = std::max(1, aSirkaPosuvniku - 6), H = tObrazkovyPosuvnik::kVyskaDrahy;
    const int t = tObrazkovyPosuvnik::kSirkaPalce / 2 - 1;
    const int a = std::min(W, t), b = std::min(t, W - t);
    QImage bmp(W, H, QImage::Format_RGB32);
    FillWithBrushPattern(bmp);
    if (W - b - 1 > a) BlendGradientColumns(bmp, a, W - b - 1, barva1, barva2, kryti1, kryti2);
    {
        QPainter p(&bmp);
        p.setPen(Qt::black);
        // An outline drawn with a one pixel pen covers one column more than its width. For W = 112
        // it starts at 6 with width 99 and ends on column 105, the last opaque one.
        p.drawRect(a, 0, std::max(0, W - b - 1 - a), H - 1);
    }
    // RGB32 has no usable alpha, so the picture is converted before the outer columns are cleared.
    QImage png = bmp.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < H; ++y) {
        auto* radek = reinterpret_cast<QRgb*>(png.scanLine(y));
        for (int x = 0; x < W; ++x)
            if (x < a || x >= W - b) radek[x] &= 0x00FFFFFFu;
    }
    return png;
}

// PrekresliDrahu is still pure virtual while this constructor runs, so the first picture is left
// to the constructors of the derived frames.
tProcentaFrame::tProcentaFrame(const QString& aPopis, const QStringList& aPolozky, const QString& aNapoveda,
                               QWidget* parent)
    : QWidget(parent) {
    auto* l = new QGridLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Label3 = new QLabel(aPopis, this);
    eHodnota = new QComboBox(this);
    eHodnota->setEditable(true);
    eHodnota->addItems(aPolozky);
    eHodnota->setMaxVisibleItems(20);
    Label3->setBuddy(eHodnota);
    eTrackBar = new tObrazkovyPosuvnik(this);
    eTrackBar->setToolTip(aNapoveda);
    l->addWidget(Label3, 0, 0);
    l->addWidget(eHodnota, 0, 1);
    l->addWidget(eTrackBar, 1, 0, 1, 2);
    connect(eHodnota, &QComboBox::editTextChanged, this, [this](const QString& t) {
        if (Programove) return;
        const std::optional<int32_t> n = ParseInteger(t.trimmed());
        // A text that is no integer, such as one half typed, leaves the slider where it was and
        // emits nothing.
        if (!n) return;
        // Without the flag the slider's handler would rewrite the text under the user's cursor.
        // Typing 250 moves the slider to 100 and leaves 250 in the list, which Hodnota reads as
        // 100.
        Programove = true;
        eTrackBar->setValue(std::clamp(*n, 0, 100));
        Programove = false;
        Q_EMIT PoZmene();
    });
    connect(eTrackBar, &QSlider::valueChanged, this, [this](int v) {
        if (Programove) return;
        Programove = true;
        eHodnota->setEditText(QString::number(v));
        Programove = false;
        Q_EMIT PoZmene();
    });
    Programove = true;
    eTrackBar->setValue(100);
    eHodnota->setEditText(QStringLiteral("100"));
    Programove = false;
}

// A result of 0 may mean a zero or an unreadable text; HodnotaZadana tells them apart.
int tProcentaFrame::Hodnota() const {
    const std::optional<int32_t> n = ParseInteger(eHodnota->currentText().trimmed());
    return n ? std::clamp(*n, 0, 100) : 0;
}

bool tProcentaFrame::HodnotaZadana() const { return ParseInteger(eHodnota->currentText().trimmed()).has_value(); }

void tProcentaFrame::SetHodnotaZadana(bool v) {
    if (!v) eHodnota->setEditText(QString());
}

void tProcentaFrame::SetHodnota(int v) {
    // The previous flag is put back rather than cleared, so a call made while the flag is already
    // up does not lower it early. PoZmene follows even when the value stays the same.
    const bool p = std::exchange(Programove, true);
    eHodnota->setEditText(QString::number(v));
    eTrackBar->setValue(v);
    Programove = p;
    Q_EMIT PoZmene();
}

// The picture fits one slider width only, so each resize needs a new one.
void tProcentaFrame::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    PrekresliDrahu();
}

TfrKrytiFrame::TfrKrytiFrame(QWidget* parent)
    : tProcentaFrame(QString::fromUtf8("Krytí [%]:"),
                     {"0", "5", "10", "15", "20", "25", "30", "40", "50", "60", "70", "75", "80", "90", "100"},
                     QString::fromUtf8("Krytí (0 % - 100 %)"), parent) {
    PrekresliDrahu();
}

void TfrKrytiFrame::PripravPosuvnik(TColor aBarva) {
    fBarva = aBarva;
    PrekresliDrahu();
}

void TfrKrytiFrame::PrekresliDrahu() { eTrackBar->NastavObrazek(ObrazekDrahy(eTrackBar->width(), fBarva, fBarva, 0, 1)); }

TfrMichaniBarevFrame::TfrMichaniBarevFrame(QWidget* parent)
    : tProcentaFrame(QString::fromUtf8("2. barva [%]:"),
                     {"0", "10", "20", "25", "30", "40", "50", "60", "70", "75", "80", "90", "100"},
                     QString::fromUtf8("Zastoupení 2. barvy (0 % - 100 %)"), parent) {
    PrekresliDrahu();
}

void TfrMichaniBarevFrame::PripravPosuvnik(TColor aBarva1, TColor aBarva2) {
    fBarva1 = aBarva1;
    fBarva2 = aBarva2;
    PrekresliDrahu();
}

void TfrMichaniBarevFrame::PrekresliDrahu() {
    eTrackBar->NastavObrazek(ObrazekDrahy(eTrackBar->width(), fBarva1, fBarva2, 1, 1));
}
