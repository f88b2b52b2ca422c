#pragma once
// The small window that long operations without a progress bar show while
// they work ("Probíhá export do DXF, prosím počkejte..."): shown without
// blocking, given new texts while the work goes on, never closed by the
// user, freed by the code that showed it.
#include <QDialog>
#include <memory>

class QLabel;

class THlaseniOPrubehuForm : public QDialog {
    Q_OBJECT
public:
    explicit THlaseniOPrubehuForm(QWidget* parent = nullptr);
    /// Shows the window with the text, centred on the main window (on the
    /// screen while there is no visible main window), painted at once. None
    /// when it cannot be shown; the caller's work goes on without it.
    static std::unique_ptr<THlaseniOPrubehuForm> ZobrazHlaseniADejFormular(const QString& aText);
    void NastavText(const QString& aText);

    QLabel* eText = nullptr;
    QLabel* Image1 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
