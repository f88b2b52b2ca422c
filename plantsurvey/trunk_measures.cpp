#include "plantsurvey/trunk_measures.h"

#include <QStringList>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

#include "core/number_format.h"

namespace {

/// Each number of the ";" list converted, other items copied.
QString PrevedKmeny(const QString& aText, const std::function<QString(double)>& aPrevod) {
    QStringList vysledek;
    for (const QString& polozka : aText.split(QLatin1Char(';'))) {
        double x = 0;
        const QString t = polozka.trimmed();
        // either decimal mark is taken, whatever the user's format
        QString u = t;
        u.replace(QLatin1Char(','), QLatin1Char('.'));
        vysledek << (!t.isEmpty() && TryStrToFloat(u, FixedNumberFormat(), x) ? aPrevod(x) : polozka);
    }
    return vysledek.join(QLatin1Char(';'));
}

}  // namespace

QString TrunkCircumferencesToDiameters(const QString& aObvody) {
    return PrevedKmeny(aObvody, [](double c) {
        return FormatFloatValue(QStringLiteral("%.2f"), c / (100 * std::numbers::pi), UserNumberFormat());
    });
}

QString TrunkDiametersToCircumferences(const QString& aPrumery, int aDelitel) {
    const double delitel = aDelitel > 0 ? aDelitel : 1;
    return PrevedKmeny(aPrumery, [delitel](double d) {
        return QString::number(int64_t(std::nearbyint(d * 100 * std::numbers::pi / delitel)));
    });
}
