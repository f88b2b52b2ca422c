#pragma once
// Records what the program asks the desktop to open, opening nothing.
#include <QList>
#include <QUrl>

#include "platform/shell_open.h"

class tFakeShellOpen : public tShellOpen {
public:
    QList<QUrl> fOpened;
    bool fResult = true;  ///< what OpenUrl answers

    bool OpenUrl(const QUrl& url) override {
        fOpened << url;
        return fResult;
    }
    void Reset() {
        fOpened.clear();
        fResult = true;
    }
};

/// The fake installed by the test main for the whole run.
tFakeShellOpen& FakeShellOpen();
