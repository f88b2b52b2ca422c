// The executable quv: builds the program from the libraries and runs it.
#include <QMainWindow>

#include "platform/qt/quv_application.h"
#include "platform/qt/qt_services.h"

int main(int argc, char** argv) {
    tQuvApplication app(argc, argv);
    tQtServices services;  // user interaction, dispatcher, clock, settings, clipboard
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Florvane"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
