#pragma once
// Track bars of property dialogs. A track bar can hide its slider to show
// that the selected elements have no common value; the first press on it
// then reports HiddenSliderPressed, and the dialog shows the slider again.
// The exponential mapping of positions to factors is in core/track_bar_math.h.
#include <QSlider>

class QLineEdit;

class tTrackBar : public QSlider {
    Q_OBJECT
public:
    explicit tTrackBar(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

    bool SliderVisible() const { return fSliderVisible; }
    void SetSliderVisible(bool visible);

Q_SIGNALS:
    /// A press while the slider is hidden; the press itself moves nothing.
    void HiddenSliderPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool fSliderVisible = true;
};

/// No common value: the slider is hidden until the user presses the bar.
void HideTrackBarSlider(tTrackBar* bar);
/// Shows the slider and sets the position.
void ShowTrackBarSlider(tTrackBar* bar, int position);

/// With busy set for the duration: the position becomes the rounded value
/// of the edit's expression; a bad text changes nothing.
void SyncTrackBarFromEdit(bool& busy, QSlider* bar, QLineEdit* edit);
/// With busy set for the duration: the edit shows the position.
void SyncEditFromTrackBar(bool& busy, QLineEdit* edit, QSlider* bar);

/// The factor of the bar's position; 1 for a null bar.
double TrackBarToFactor(const QSlider* bar, double centre, double base);
/// Puts the bar at the position of the factor; nothing when there is none.
void FactorToTrackBar(QSlider* bar, double factor, double centre, double base);
/// The symmetric factor of the bar's position; 1 for a null bar.
double TrackBarToSymmetricFactor(const QSlider* bar, double base);
