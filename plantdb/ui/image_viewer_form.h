#pragma once
// The image viewer: one picture file in a window that fits it to the screen,
// with zoom (numeric + and -, the wheel; 1 % to 300 %), panning by dragging
// with the left or middle button, scrolling by the arrows, Page Up/Down,
// Home and End; Esc or a right click closes it. The caption shows the title,
// the picture's size and the zoom. A file that cannot be read shows the
// program's icon and a warning.
#include <QDialog>
#include <QImage>
#include <QPointer>

class QLabel;
class QScrollArea;

class TProhlizecObrazkuForm : public QDialog {
    Q_OBJECT
public:
    explicit TProhlizecObrazkuForm(QWidget* parent = nullptr);

    /// Shows the file under the title with the window's top at aHorni;
    /// aCloseHandle (may be nil) is closed when the viewer closes.
    void Nastav(int aHorni, const QString& aObrazekVSouboru, const QString& aNadpis, QWidget* aCloseHandle = nullptr);
    /// Zoom in units of 1/10000 (10000 = 100 %), limited to 100 .. 30000.
    void NastavMeritko(int aMeritko);
    /// Closes the viewer and the window given as the close handle.
    void done(int r) override;
    int Meritko = 10000;
    QSize VelikostObrazku() const { return fObrazek.size(); }

    QScrollArea* ScrollBox = nullptr;
    QLabel* Image = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Nacti();
    void Posun(int dx, int dy);

    int Horni = 0;
    QString Nadpis;
    QString ObrazekVSouboru;
    QPointer<QWidget> CloseHandle;
    QImage fObrazek;
    QPoint fStart;
    bool Presouva = false;
    bool ChceScrollbarX = false;
    bool ChceScrollbarY = false;
};
