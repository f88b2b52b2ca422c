#pragma once
// The program's main window: the frame in which every project's view
// windows live, with the menus, tool bars and panels of the program.
#include <QMainWindow>

/// The main window, created at start and kept until the program ends.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
};
