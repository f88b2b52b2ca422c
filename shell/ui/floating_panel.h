#pragma once
// A tool panel that floats inside the main window: a caption the user drags
// it by and a close button. Its tag is 0 until the main window has placed it
// for the first time, then 1.
#include <QFrame>
#include <QPoint>

class QLabel;
class QToolButton;

class TPlovouciPanel : public QFrame {
    Q_OBJECT
public:
    TPlovouciPanel(const QString& aTitulek, QSize aVelikost, QWidget* parent);

    /// The area below the caption where the panel's controls go.
    QWidget* Obsah() const { return fObsah; }
    QToolButton* btZavrit = nullptr;
    int Tag = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLabel* fTitulek = nullptr;
    QWidget* fObsah = nullptr;
    QPoint fChyceno;
    bool fTazeni = false;
};
