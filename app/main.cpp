// The executable quv: builds the program from the libraries and runs it.
#include "platform/heap_settings.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/quv_application.h"
#include "shell/ui/program.h"

int main(int argc, char** argv) {
    NastavHalduProgramu();
    tQuvApplication app(argc, argv);
    tQtServices services;  // user interaction, dispatcher, clock, settings, clipboard, shell open
    return RunFlorvane(QCoreApplication::applicationDirPath(), QCoreApplication::arguments().mid(1));
}
