#pragma once
// PROJ's command-line transformer as an independent reference for the
// coordinate conversions: the tests that use it skip when it is missing.
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

/// The S-JTSK chain of EPSG:5514 (Krovak East North on Bessel 1841) after the
/// program's own seven-parameter datum shift from WGS-84.
inline QStringList PipelineWgsToJtsk() {
    return QString::fromLatin1(
               "+proj=pipeline +step +proj=cart +ellps=WGS84 "
               "+step +proj=helmert +x=-570.69 +y=-85.69 +z=-462.84 +rx=4.99821 +ry=1.58676 +rz=5.2611 "
               "+s=-3.543 +convention=coordinate_frame "
               "+step +inv +proj=cart +ellps=bessel "
               "+step +proj=krovak +lat_0=49.5 +lon_0=24.8333333333333 +alpha=30.2881397527778 +k=0.9999 "
               "+x_0=0 +y_0=0 +ellps=bessel")
        .split(QLatin1Char(' '));
}

/// Runs cct on the given points (x, y, z per row); empty when cct is missing or fails.
inline std::vector<std::array<double, 3>> Cct(const QStringList& aArgs,
                                              const std::vector<std::array<double, 3>>& aBody) {
    const QString cct = QStandardPaths::findExecutable(QStringLiteral("cct"));
    if (cct.isEmpty()) return {};
    QByteArray vstup;
    for (const auto& b : aBody)
        vstup += QByteArray::number(b[0], 'f', 12) + ' ' + QByteArray::number(b[1], 'f', 12) + ' ' +
                 QByteArray::number(b[2], 'f', 6) + " 0\n";
    QProcess p;
    p.start(cct, QStringList{QStringLiteral("-d"), QStringLiteral("12")} + aArgs);
    p.write(vstup);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    std::vector<std::array<double, 3>> r;
    for (const QByteArray& radek : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> c = radek.simplified().split(' ');
        if (c.size() < 3) continue;
        r.push_back({c[0].toDouble(), c[1].toDouble(), c[2].toDouble()});
    }
    if (r.size() != aBody.size()) return {};
    return r;
}
