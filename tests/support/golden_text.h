#pragma once
// Comparison of a text (recorded drawing calls and the like) with a golden
// file under tests/data. Run a test with FLORVANE_UPDATE_REFERENCES=1 to
// (re)write the golden file from the text of now.
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include "support/test_environment.h"

inline testing::AssertionResult MatchesGoldenText(const QString& text, const QString& relative) {
    const QString cesta = TestDataPath(relative);
    if (qEnvironmentVariable("FLORVANE_UPDATE_REFERENCES") == QLatin1String("1")) {
        QFile f(cesta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return testing::AssertionFailure() << "cannot write " << cesta.toStdString();
        f.write(text.toUtf8());
        return testing::AssertionSuccess();
    }
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly))
        return testing::AssertionFailure() << "run with FLORVANE_UPDATE_REFERENCES=1 to write " << cesta.toStdString();
    const QString ulozeny = QString::fromUtf8(f.readAll());
    if (ulozeny == text) return testing::AssertionSuccess();
    const QStringList a = ulozeny.split(QLatin1Char('\n')), b = text.split(QLatin1Char('\n'));
    int i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return testing::AssertionFailure() << cesta.toStdString() << " differs at line " << i + 1 << ": \""
                                       << (i < b.size() ? b[i].toStdString() : std::string("<end>")) << "\" instead of \""
                                       << (i < a.size() ? a[i].toStdString() : std::string("<end>")) << "\"";
}
