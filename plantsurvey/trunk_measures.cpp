#include "plantsurvey/trunk_measures.h"

#include <QStringList>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>

#include "core/number_format.h"

namespace {

/// Each number of the ";" list converted, other items copied, as are the
/// numbers that have no converted value (aPrevod gives an empty text).
QString PrevedKmeny(const QString& aText, const std::function<QString(double)>& aPrevod) {
    QStringList vysledek;
    for (const QString& polozka : aText.split(QLatin1Char(';'))) {
        double x = 0;
        const QString t = polozka.trimmed();
        // either decimal mark is taken, whatever the user's format
        QString u = t;
        u.replace(QLatin1Char(','), QLatin1Char('.'));
        QString prevedena;
        if (!t.isEmpty() && TryStrToFloat(u, FixedNumberFormat(), x) && std::isfinite(x)) prevedena = aPrevod(x);
        vysledek << (prevedena.isEmpty() ? polozka : prevedena);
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
        // a circumference is a whole number of centimetres; a diameter too
        // large for one has none
        const double obvod = std::nearbyint(d * 100 * std::numbers::pi / delitel);
        return std::fabs(obvod) <= double(std::numeric_limits<int32_t>::max()) ? QString::number(int64_t(obvod))
                                                                               : QString();
    });
}
