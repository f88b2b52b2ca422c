// Build-time generator of the delivered catalogue of ready-made products:
// reads resources/dxfcatalogue/products.tsv and the geometry description of
// every product, and writes into the textures folder, per manufacturer
// folder, the product files ("Velmaro01.dat" ...), the 2D and 3D drawings as
// DXF cache files ("<code>_2D.dxfints", "<code>_3D.dxfints") and the preview
// pictures ("Preview/<code>.jpg").
//
//   dxf_catalogue_generator <resources/dxfcatalogue> <textures folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "dxf/dxf_catalogue.h"
#include "dxf/dxf_colours.h"
#include "dxf/dxf_document.h"
#include "tools/common/authored_table.h"
#include "tools/dxfcatalogue/catalogue_geometry.h"

namespace {

using authored_table::Fail;
namespace kg = katalog_geometrie;

/// A number of a product file: a decimal comma, as the files are written.
QString CisloSouboru(double v) { return QString::number(v, 'g', 10).replace(QLatin1Char('.'), QLatin1Char(',')); }

/// The preview: the bodies seen from the front right and above, each face
/// shaded by its slope, on white.
QImage Nahled(const std::vector<kg::tStena>& steny) {
    constexpr int kW = 320, kH = 240;
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(Qt::white);
    const double rx[3] = {0.7071, 0.7071, 0}, ux[3] = {-0.4082, 0.4082, 0.8165}, hl[3] = {-0.5774, 0.5774, -0.5774};
    auto promitni = [&](const std::array<double, 3>& p) {
        return QPointF(p[0] * rx[0] + p[1] * rx[1], -(p[0] * ux[0] + p[1] * ux[1] + p[2] * ux[2]));
    };
    QRectF rozsah;
    for (const auto& s : steny)
        for (const auto& p : s.Rohy) {
            const QPointF q = promitni(p);
            rozsah = rozsah.isNull() ? QRectF(q, QSizeF(1e-9, 1e-9)) : rozsah.united(QRectF(q, QSizeF(1e-9, 1e-9)));
        }
    const double m = std::min((kW - 24) / rozsah.width(), (kH - 24) / rozsah.height());
    const QPointF posun(kW / 2.0 - rozsah.center().x() * m, kH / 2.0 - rozsah.center().y() * m);
    std::vector<std::pair<double, const kg::tStena*>> poradi;
    for (const auto& s : steny) {
        double h = 0;
        for (const auto& p : s.Rohy) h += p[0] * hl[0] + p[1] * hl[1] + p[2] * hl[2];
        poradi.push_back({h, &s});
    }
    std::stable_sort(poradi.begin(), poradi.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& [h, s] : poradi) {
        QPolygonF poly;
        for (const auto& r : s->Rohy) poly << promitni(r) * m + posun;
        // the face's normal against a light from the upper left
        const auto& a = s->Rohy[0];
        const auto& b = s->Rohy[1];
        const auto& c = s->Rohy[2];
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        const double svetlo = l > 0 ? std::fabs(-0.3 * n[0] - 0.5 * n[1] + 0.8 * n[2]) / l : 1;
        const QColor z = QColor::fromRgb(AciToColor(s->Barva, -1) & 0xFFFFFF);
        const QColor barva = QColor::fromRgbF(z.blueF(), z.greenF(), z.redF());  // BGR to RGB
        const double k = 0.55 + 0.45 * svetlo;
        p.setBrush(QColor::fromRgbF(barva.redF() * k, barva.greenF() * k, barva.blueF() * k));
        p.setPen(QPen(barva.darker(180), 0.6));
        p.drawPolygon(poly);
    }
    return img;
}

struct tVyrobek {
    QString Soubor, Kod, Nazev, Popis, Vlastnosti, Jednotka, Geometrie;
    double RefX = 0, RefY = 0;
};

QString Radek(const tVyrobek& v) {
    QStringList s(27);
    s[0] = v.Kod + QStringLiteral("_2D");
    s[1] = s[2] = s[7] = s[8] = QStringLiteral("0");
    s[3] = s[9] = v.Jednotka;
    s[4] = QLatin1String(kg::kVrstvaKot);
    s[5] = QLatin1String(kg::kVrstvaDopadu);
    s[6] = v.Kod + QStringLiteral("_3D");
    s[11] = v.Kod;
    s[12] = v.Nazev;
    s[20] = v.Popis;
    s[22] = v.Vlastnosti;
    s[23] = QStringLiteral("1");
    s[24] = CisloSouboru(v.RefX);
    s[25] = CisloSouboru(v.RefY);
    s[26] = QStringLiteral("0");
    return s.join(QLatin1Char('\t'));
}

void Generuj(const QString& aZdroje, const QString& aTextury) {
    const authored_table::tTabulka t = authored_table::Cti(aZdroje + QStringLiteral("/products.tsv"));
    QMap<QString, QStringList> soubory;
    for (const authored_table::tRadek& r : t.Radky) {
        const QString kde = t.Kde(r);
        tVyrobek v;
        v.Soubor = t.Bunka(r, "soubor").trimmed();
        v.Kod = t.Bunka(r, "kod").trimmed();
        v.Nazev = t.Bunka(r, "nazev").trimmed();
        v.Popis = t.Bunka(r, "popis").trimmed();
        v.Vlastnosti = t.Bunka(r, "vlastnosti").trimmed();
        v.Jednotka = t.Bunka(r, "jednotka").trimmed();
        v.Geometrie = t.Bunka(r, "geometrie").trimmed();
        v.RefX = authored_table::NezaporneCislo(t.Bunka(r, "ref_x"), kde);
        v.RefY = authored_table::NezaporneCislo(t.Bunka(r, "ref_y"), kde);
        if (!JeBezpecneJmenoSouboru(v.Kod)) Fail(kde + QStringLiteral(": a product code must be a plain file name"));
        const QString slozka = QDir(aTextury).filePath(v.Soubor.section(QLatin1Char('/'), 0, 0));
        QDir().mkpath(slozka + QStringLiteral("/Preview"));

        const std::vector<kg::tTvar> tvary =
            kg::CtiPopis(aZdroje + QStringLiteral("/geometry/") + v.Geometrie + QStringLiteral(".txt"));
        tDxf d2;
        kg::NaplnDxf2D(d2, tvary);
        d2.InternalSaveToFile(slozka + QLatin1Char('/') + v.Kod + QStringLiteral("_2D") +
                              QLatin1String(kPriponaDxfKatalogu));
        tDxf d3;
        kg::NaplnDxf3D(d3, tvary);
        d3.InternalSaveToFile(slozka + QLatin1Char('/') + v.Kod + QStringLiteral("_3D") +
                              QLatin1String(kPriponaDxfKatalogu));
        const QString nahled = slozka + QStringLiteral("/Preview/") + v.Kod + QStringLiteral(".jpg");
        if (!Nahled(kg::Steny(tvary)).save(nahled, "JPG", 90)) Fail(nahled + QStringLiteral(": not written"));
        soubory[v.Soubor].append(Radek(v));
    }
    for (auto i = soubory.cbegin(); i != soubory.cend(); ++i) {
        // a byte-order mark names the encoding for the reader
        const QByteArray b = QByteArray("\xEF\xBB\xBF") + i.value().join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
        authored_table::Zapis(QDir(aTextury).filePath(i.key() + QStringLiteral(".dat")), b);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: dxf_catalogue_generator <resources/dxfcatalogue> <textures folder>\n");
        return 2;
    }
    return authored_table::Spust("dxf_catalogue_generator",
                                 [&] { Generuj(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])); });
}
