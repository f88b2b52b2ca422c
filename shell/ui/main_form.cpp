#include "shell/ui/main_form.h"

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Florvane"));
    resize(1024, 768);
}
