#pragma once
// Two small frames of the property dialogs that enter a percentage with an
// editable list kept in step with a slider whose track shows what the value
// means: the opacity frame (the colour fading in over the checker pattern
// of no colour) and the colour-mixing frame (the share of a second colour
// mixed into a first, the track a gradient between them).
#include <QSlider>
#include <QWidget>

#include "core/colour_conversions.h"

class QComboBox;
class QLabel;

/// A slider whose track is a picture spanning the path of the thumb's centre.
class tObrazkovyPosuvnik : public QSlider {
    Q_OBJECT
public:
    explicit tObrazkovyPosuvnik(QWidget* parent = nullptr);
    /// The track picture (its outer columns transparent).
    void NastavObrazek(const QImage& aObrazek);
    const QImage& Obrazek() const { return fObrazek; }
    static constexpr int kSirkaPalce = 15;
    static constexpr int kVyskaDrahy = 12;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage fObrazek;
};

/// The track picture of a slider of the given width: the checker pattern,
/// over the thumb's path a gradient from barva1 at opacity kryti1 to barva2
/// at kryti2, a black outline, and transparent columns outside the path.
QImage ObrazekDrahy(int aSirkaPosuvniku, TColor barva1, TColor barva2, double kryti1, double kryti2);

/// The base of both frames: "label", an editable list of percentages and
/// the slider 0..100 (page 10). Hodnota reads 0 for a text that is no
/// integer and clamps to 0..100; HodnotaZadana tells whether it is one.
class tProcentaFrame : public QWidget {
    Q_OBJECT
public:
    int Hodnota() const;
    /// Shows v in the list and on the slider.
    void SetHodnota(int v);
    bool HodnotaZadana() const;
    /// false empties the list (no common value); true does nothing.
    void SetHodnotaZadana(bool v);

    QLabel* Label3 = nullptr;
    QComboBox* eHodnota = nullptr;
    tObrazkovyPosuvnik* eTrackBar = nullptr;

Q_SIGNALS:
    /// The value changed (by the user or by SetHodnota).
    void PoZmene();

protected:
    tProcentaFrame(const QString& aPopis, const QStringList& aPolozky, const QString& aNapoveda, QWidget* parent);
    void resizeEvent(QResizeEvent* e) override;
    virtual void PrekresliDrahu() = 0;
    bool Programove = false;
};

/// "Krytí [%]:" (TfrKrytiFrame): the opacity of a colour.
class TfrKrytiFrame : public tProcentaFrame {
    Q_OBJECT
public:
    explicit TfrKrytiFrame(QWidget* parent = nullptr);
    /// The track shows this colour fading in.
    void PripravPosuvnik(TColor aBarva);

protected:
    void PrekresliDrahu() override;

private:
    TColor fBarva = 0xFF0000;  // blue
};

/// "2. barva [%]:" (TfrMichaniBarevFrame): the share of the second colour.
class TfrMichaniBarevFrame : public tProcentaFrame {
    Q_OBJECT
public:
    explicit TfrMichaniBarevFrame(QWidget* parent = nullptr);
    void PripravPosuvnik(TColor aBarva1, TColor aBarva2);

protected:
    void PrekresliDrahu() override;

private:
    TColor fBarva1 = 0xFF0000, fBarva2 = 0xFFFFFF;
};
