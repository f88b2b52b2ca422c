#pragma once
// The small window that long operations without a progress bar show while
// they work ("Probíhá export do DXF, prosím počkejte..."): shown without
// blocking, given new texts while the work goes on, never closed by the
// user, freed by the code that showed it. Work that can stop part-way shows
// it with a progress bar and the button "Přerušit" instead.
#include <QDialog>
#include <QElapsedTimer>
#include <memory>

#include "core/work_progress.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

class THlaseniOPrubehuForm : public QDialog, public iPrubehPrace {
    Q_OBJECT
public:
    explicit THlaseniOPrubehuForm(QWidget* parent = nullptr);
    /// Shows the window with the text, centred on the main window (on the
    /// screen while there is no visible main window), painted at once. None
    /// when it cannot be shown; the caller's work goes on without it.
    static std::unique_ptr<THlaseniOPrubehuForm> ZobrazHlaseniADejFormular(const QString& aText);
    /// The same with a progress bar and the button "Přerušit" (Esc clicks
    /// it), modal to the whole program: while the work reports, the other
    /// windows take no input, so nothing changes the project under the work.
    static std::unique_ptr<THlaseniOPrubehuForm> ZobrazSPrerusenim(const QString& aText);
    void NastavText(const QString& aText) override;
    /// Moves the bar (a negative part: the bar only shows that work goes on); about every 50 ms it lets the event loop
    /// run, so the window repaints and a click on "Přerušit" is seen. False once the button was clicked.
    bool Pokracovat(int aPromile) override;
    bool Preruseno() const { return fPreruseno; }

    QLabel* eText = nullptr;
    QLabel* Image1 = nullptr;
    /// Only in the window of work that can stop.
    QProgressBar* ePrubeh = nullptr;
    QPushButton* btnPrerusit = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    static std::unique_ptr<THlaseniOPrubehuForm> Zobraz(const QString& aText, bool aSPrerusenim);
    void PridejPreruseni();
    void Prerus();
    QVBoxLayout* fSloupec = nullptr;
    bool fPreruseno = false;
    QElapsedTimer fOdevzdano;
};

/// The progress of work that is most often over at once (a file from the
/// cache) but may wait long (a server that does not answer): the window with
/// "Přerušit" shows only once the work has gone on for 0.4 s, so a quick one
/// flashes no window.
class tPrubehSOknemPozdeji final : public iPrubehPrace {
public:
    explicit tPrubehSOknemPozdeji(const QString& aText);
    bool Pokracovat(int aPromile) override;
    void NastavText(const QString& aText) override;
    bool Preruseno() const { return fOkno && fOkno->Preruseno(); }
    /// The window, once shown.
    THlaseniOPrubehuForm* Okno() const { return fOkno.get(); }

private:
    QString fText;
    QElapsedTimer fOd;
    std::unique_ptr<THlaseniOPrubehuForm> fOkno;
};
