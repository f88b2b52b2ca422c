#pragma once
// The step frame of the import and export wizards: "<  &Zpět" and
// "&Další  >" (on the last page of a road "&Dokončit") at the bottom of a page.
#include <QWidget>
#include <functional>

class QPushButton;
class QStackedWidget;
class QVBoxLayout;

class TfrKrokyFrame : public QWidget {
    Q_OBJECT
public:
    explicit TfrKrokyFrame(QWidget* parent = nullptr, bool aPosledni = false);
    QPushButton* Zpet = nullptr;
    QPushButton* Dalsi = nullptr;
};

/// Runs a step of a wizard: an error of a read control or of the step shows
/// its message and the wizard stays where it is; a silent abort stays too.
void ProvedKrok(const std::function<void()>& aKrok);

/// Adds a wizard page with its caption in bold, an optional text and the step
/// frame at the bottom; returns the layout that takes the page's controls.
QVBoxLayout* PridejStrankuPruvodce(QStackedWidget* aPages, const QString& aNazev, const QString& aText,
                                   bool aPosledni, TfrKrokyFrame*& aKroky);
