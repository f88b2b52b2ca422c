/*
 * Adds a slider whose handle can be hidden, and links sliders with edits and factors. While the
 * handle is hidden a press only emits a signal, which the dialog can answer with
 * ShowTrackBarSlider. The two Sync functions hold the caller's busy flag while they write the
 * other control, so its change handlers can recognise such writes.
 */
#include "core/ui/track_bar.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

#include "core/expression.h"
#include "core/track_bar_math.h"

tTrackBar::tTrackBar(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}

void tTrackBar::SetSliderVisible(bool visible) {
    if (fSliderVisible == visible) return;
    fSliderVisible = visible;
    update();
}

void tTrackBar::paintEvent(QPaintEvent* event) {
    if (fSliderVisible) {
        QSlider::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Leaving the handle out of the sub-controls is what hides it; the bar keeps its value.
    option.subControls = QStyle::SC_SliderGroove;
    if (tickPosition() != NoTicks) option.subControls |= QStyle::SC_SliderTickmarks;
    painter.drawComplexControl(QStyle::CC_Slider, option);
}

void tTrackBar::mousePressEvent(QMouseEvent* event) {
    if (fSliderVisible) {
        QSlider::mousePressEvent(event);
        return;
    }
    // The base class is not called, so no drag starts, and accepting keeps the press from the
    // parent widget.
    event->accept();
    Q_EMIT HiddenSliderPressed();
}

void HideTrackBarSlider(tTrackBar* bar) {
    if (bar) bar->SetSliderVisible(false);
}

void ShowTrackBarSlider(tTrackBar* bar, int position) {
    if (!bar) return;
    // Made visible first because setValue may emit valueChanged, and a handler should already find
    // the slider shown.
    bar->SetSliderVisible(true);
    bar->setValue(position);
}

namespace {

/// Sets a flag for the life of the object and puts the old value back.
class tBusy {
public:
    explicit tBusy(bool& flag) : fFlag(flag), fOld(flag) { fFlag = true; }
    // Restores the old value instead of false, so a nested guard leaves the flag set for the outer
    // one.
    ~tBusy() { fFlag = fOld; }
    tBusy(const tBusy&) = delete;
    tBusy& operator=(const tBusy&) = delete;

private:
    bool& fFlag;
    bool fOld;
};

}  // namespace

void SyncTrackBarFromEdit(bool& busy, QSlider* bar, QLineEdit* edit) {
    if (!bar || !edit) return;
    tBusy guard(busy);
    try {
        const double value = std::nearbyint(EvaluateExpression(edit->text()));
        // Clamped as a double because casting one beyond int is undefined: 1e12 on a bar of 0 to
        // 100 gives 100.
        bar->setValue(static_cast<int>(std::clamp(value, double(bar->minimum()), double(bar->maximum()))));
    } catch (const std::exception&) {
        // a half-typed value leaves the bar where it is
    }
}

void SyncEditFromTrackBar(bool& busy, QLineEdit* edit, QSlider* bar) {
    if (!bar || !edit) return;
    tBusy guard(busy);
    edit->setText(QString::number(bar->value()));
}

double TrackBarToFactor(const QSlider* bar, double centre, double base) {
    // The int arguments select the overload from track_bar_math.h, so this is no recursion.
    return bar ? TrackBarToFactor(bar->value(), bar->minimum(), bar->maximum(), centre, base) : 1;
}

void FactorToTrackBar(QSlider* bar, double factor, double centre, double base) {
    if (!bar) return;
    if (const std::optional<int> p = FactorToTrackBarPosition(factor, bar->minimum(), bar->maximum(), centre, base))
        bar->setValue(*p);
}

double TrackBarToSymmetricFactor(const QSlider* bar, double base) {
    return bar ? TrackBarToSymmetricFactor(bar->value(), bar->minimum(), bar->maximum(), base) : 1;
}
