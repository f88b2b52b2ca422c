#pragma once
// The large photo of the recognition test: a picture shown at a scale of
// 5 % to 200 %, fitted to the view (never enlarged), zoomed by the wheel,
// scrolled by keys and dragged with the mouse.
#include <QImage>
#include <QPointF>
#include <QWidget>
#include <functional>

/// imgVelkeFoto.
class tVelkeFoto : public QWidget {
    Q_OBJECT
public:
    explicit tVelkeFoto(QWidget* parent = nullptr);

    static constexpr double kNejmensi = 0.05, kNejvetsi = 2.0;

    const QImage& Obrazek() const { return fObrazek; }
    bool MaObrazek() const { return fObrazek.width() > 0 && fObrazek.height() > 0; }
    double Meritko() const { return fMeritko; }
    QPointF Posun() const { return fPosun; }
    /// A new picture, fitted; a null one empties the view.
    void NastavObrazek(const QImage& aObrazek);
    /// The scale kept within 5 % .. 200 %.
    void NastavLupu(double aMeritko);
    /// The whole picture in the view, small pictures at 100 %.
    void Prizpusob();
    /// Scrolls by dx tenths of the view's width and dy tenths of its height.
    void PosunVelkeFoto(int dx, int dy);
    /// "%.1n %" of the scale, "-" without a picture.
    QString TextLupy() const;
    /// Told after every change of the picture or its scale.
    std::function<void()> PriZmene;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void Posunout(QPointF d);
    void Omez();
    void Zmena();
    QImage fObrazek;
    double fMeritko = 1;
    QPointF fPosun;  ///< the picture's point (in view pixels) at the view's top left
    bool Tahne = false;
    QPoint fTahne;
};
