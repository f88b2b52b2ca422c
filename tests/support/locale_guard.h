#pragma once
// Sets the program's default locale (the user's number format) for the life
// of a test and puts the previous one back.
#include <QLocale>

class tLocaleGuard {
public:
    explicit tLocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~tLocaleGuard() { QLocale::setDefault(fPrevious); }
    tLocaleGuard(const tLocaleGuard&) = delete;
    tLocaleGuard& operator=(const tLocaleGuard&) = delete;

private:
    QLocale fPrevious;
};
