#pragma once
// Installs the Qt implementations of the platform services for the lifetime
// of the object (the program's main creates one).
#include "platform/qt/qt_shell_open.h"
#include "platform/qt/qt_user_interaction.h"

class tQtServices {
public:
    tQtServices();
    ~tQtServices();
    tQtServices(const tQtServices&) = delete;
    tQtServices& operator=(const tQtServices&) = delete;

private:
    tQtUserInteraction fUser;
    tQtShellOpen fShellOpen;
};
