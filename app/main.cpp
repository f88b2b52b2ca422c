// The executable quv: builds the program from the libraries and runs it.
#include "planview/drawing_services.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/quv_application.h"
#include "shell/ui/main_form.h"

int main(int argc, char** argv) {
    tQuvApplication app(argc, argv);
    tQtServices services;  // user interaction, dispatcher, clock, settings, clipboard, shell open
    RegisterPlanViewServices();
    RegisterDrawingServices();
    TMainForm window;
    window.show();
    return app.exec();
}
