#include "platform/qt/qt_services.h"

tQtServices::tQtServices() {
    SetUserInteraction(&fUser);
    SetShellOpen(&fShellOpen);
}

tQtServices::~tQtServices() {
    SetShellOpen(nullptr);
    SetUserInteraction(nullptr);
}
