#pragma once
// The desktop's open verb through QDesktopServices.
#include "platform/shell_open.h"

class tQtShellOpen final : public tShellOpen {
public:
    bool OpenUrl(const QUrl& url) override;
};
