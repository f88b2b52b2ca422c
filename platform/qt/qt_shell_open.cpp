/*
 * Passes the URL to Qt unchanged and returns Qt's answer.
 */
#include "platform/qt/qt_shell_open.h"

#include <QDesktopServices>

bool tQtShellOpen::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }
