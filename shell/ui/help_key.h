#pragma once
// F1 anywhere in the program: the page of the user guide for the window or
// dialog under the focus. A widget carries its help context as the property
// "HelpContext" (a page of a tabbed dialog its own, the dialog the one for the
// rest); the nearest one up from the focus counts. In the main window without
// one, F1 stays the menu's "Obsah nápovědy"; any other window without one
// opens the guide's contents.
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

/// The help context nearest up from the widget (itself first); 0 when none.
int KontextNapovedy(const QWidget* aWidget);

class tKlavesaNapovedy : public QObject {
public:
    /// aZakladni gives the base folder at each F1.
    explicit tKlavesaNapovedy(std::function<QString()> aZakladni, QObject* parent = nullptr);
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::function<QString()> fZakladni;
};
