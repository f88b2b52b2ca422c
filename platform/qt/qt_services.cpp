#include "platform/qt/qt_services.h"

tQtServices::tQtServices() { SetUserInteraction(&fUser); }
tQtServices::~tQtServices() { SetUserInteraction(nullptr); }
