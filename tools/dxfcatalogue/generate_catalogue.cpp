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
/// shaded by its slope, hidden faces by a depth buffer, the edges between
/// faces of different slope or depth darkened, on white; drawn at twice the
/// size and scaled down.
QImage Nahled(const std::vector<kg::tStena>& steny) {
    constexpr int kW = 640, kH = 480;
    // Three unit vectors at right angles to each other: right and up in the picture, and the
    // direction of view. A greater product with hl means further from the viewer, which the depth
    // test relies on.
    const double rx[3] = {0.7071, 0.7071, 0}, ux[3] = {-0.4082, 0.4082, 0.8165}, hl[3] = {-0.5774, 0.5774, -0.5774};
    auto dot = [](const double* a, const std::array<double, 3>& p) { return a[0] * p[0] + a[1] * p[1] + a[2] * p[2]; };
    double u1 = 1e300, u2 = -1e300, v1 = 1e300, v2 = -1e300, h1 = 1e300, h2 = -1e300;
    for (const auto& s : steny)
        for (const auto& p : s.Rohy) {
            u1 = std::min(u1, dot(rx, p)), u2 = std::max(u2, dot(rx, p));
            v1 = std::min(v1, dot(ux, p)), v2 = std::max(v2, dot(ux, p));
            h1 = std::min(h1, dot(hl, p)), h2 = std::max(h2, dot(hl, p));
        }
    // One scale for both directions keeps the proportions and leaves at least 24 pixels free on
    // each side. Extents of 0 to 10 across and 0 to 8 up give min(59.2, 54) = 54; ou is then 50
    // and ov 456, so the bodies cover x 50 to 590 and y 24 to 456. ov adds where ou subtracts
    // because picture rows run downwards.
    const double m = std::min((kW - 48) / (u2 - u1), (kH - 48) / (v2 - v1));
    const double ou = kW / 2.0 - (u1 + u2) / 2 * m, ov = kH / 2.0 + (v1 + v2) / 2 * m;
    std::vector<float> hloubka(size_t(kW * kH), 1e30f);
    std::vector<int> stena(size_t(kW * kH), -1);
    // normaly and barvy get one entry per face in the order of steny, so the face number kept in
    // stena indexes all of them.
    std::vector<std::array<double, 3>> normaly;
    std::vector<QRgb> barvy;
    for (size_t i = 0; i < steny.size(); ++i) {
        const auto& r = steny[i].Rohy;
        const double a[3] = {r[1][0] - r[0][0], r[1][1] - r[0][1], r[1][2] - r[0][2]};
        const double b[3] = {r[2][0] - r[0][0], r[2][1] - r[0][1], r[2][2] - r[0][2]};
        // The cross product of two edges from the first corner. The fourth corner is not used, so
        // a lid triangle that repeats its third corner still gets its normal.
        std::array<double, 3> n{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
        const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        for (double& x : n) x = l > 0 ? x / l : 0;
        normaly.push_back(n);
        // The absolute value makes the shade independent of the order of the corners. A level face
        // gets 0.76 and keeps 0.88 of its colour; one facing along y gets 0.55 and keeps 0.775. No
        // face falls below half.
        const double svetlo = std::fabs(-0.35 * n[0] - 0.55 * n[1] + 0.76 * n[2]);
        const TColor c = AciToColor(steny[i].Barva, -1);  // red in the lowest byte
        const double k = 0.5 + 0.5 * svetlo;
        barvy.push_back(qRgb(int((c & 0xFF) * k), int(((c >> 8) & 0xFF) * k), int(((c >> 16) & 0xFF) * k)));
        double px[4], py[4], pz[4];
        for (int j = 0; j < 4; ++j) {
            px[j] = ou + dot(rx, r[size_t(j)]) * m;
            py[j] = ov - dot(ux, r[size_t(j)]) * m;
            pz[j] = dot(hl, r[size_t(j)]);
        }
        for (const auto& t : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
            const double x0 = px[t[0]], y0 = py[t[0]], x1 = px[t[1]], y1 = py[t[1]], x2 = px[t[2]], y2 = py[t[2]];
            const double d = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
            // d is twice the signed area of the triangle in pixels. It is near zero for a face
            // seen edge-on and for the second half of a lid triangle; the weights below divide by
            // it.
            if (std::fabs(d) < 1e-9) continue;
            const int ax = std::max(0, int(std::floor(std::min({x0, x1, x2})))),
                      bx = std::min(kW - 1, int(std::ceil(std::max({x0, x1, x2}))));
            const int ay = std::max(0, int(std::floor(std::min({y0, y1, y2})))),
                      by = std::min(kH - 1, int(std::ceil(std::max({y0, y1, y2}))));
            for (int y = ay; y <= by; ++y)
                for (int x = ax; x <= bx; ++x) {
                    const double qx = x + 0.5, qy = y + 0.5;
                    // w0, w1 and w2 are the shares of the three corners at the pixel's centre,
                    // none negative inside the triangle whichever way it turns. The small
                    // tolerance keeps a centre on the common diagonal from being missed by both
                    // halves of a face.
                    const double w1 = ((qx - x0) * (y2 - y0) - (x2 - x0) * (qy - y0)) / d;
                    const double w2 = ((x1 - x0) * (qy - y0) - (qx - x0) * (y1 - y0)) / d;
                    const double w0 = 1 - w1 - w2;
                    if (w0 < -1e-9 || w1 < -1e-9 || w2 < -1e-9) continue;
                    // The projection is parallel, so mixing the corner depths linearly gives the
                    // true depth of a flat face.
                    const float z = float(w0 * pz[t[0]] + w1 * pz[t[1]] + w2 * pz[t[2]]);
                    const size_t o = size_t(y * kW + x);
                    // At equal depth the face that comes first in steny stays.
                    if (z < hloubka[o]) hloubka[o] = z, stena[o] = int(i);
                }
        }
    }
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(Qt::white);
    const float skok = float((h2 - h1) * 0.03);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const size_t o = size_t(y * kW + x);
            const int f = stena[o];
            if (f < 0) continue;
            QRgb c = barvy[size_t(f)];
            // an edge: a neighbour of another slope, further away or empty
            bool hrana = false;
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{-1, 0}, std::pair{0, -1}}) {
                const int sx = x + dx, sy = y + dy;
                if (sx < 0 || sy < 0 || sx >= kW || sy >= kH) continue;
                const size_t p = size_t(sy * kW + sx);
                const int g = stena[p];
                // An empty neighbour has to be caught first, as its -1 must not index normaly. A
                // depth step darkens just the nearer pixel, since the difference is negative from
                // the other side. skok is 3 % of the depth of the whole product.
                if (g < 0 || hloubka[p] - hloubka[o] > skok) {
                    hrana = true;
                } else if (g != f) {
                    const auto& a = normaly[size_t(f)];
                    const auto& b = normaly[size_t(g)];
                    // 0.9 is an angle of about 26 degrees: the sides of a cyl, 15 degrees apart,
                    // get no line, while its lid meets them at 90 and does.
                    hrana |= std::fabs(a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) < 0.9;
                }
            }
            if (hrana) c = qRgb(qRed(c) * 45 / 100, qGreen(c) * 45 / 100, qBlue(c) * 45 / 100);
            img.setPixel(x, y, c);
        }
    return img.scaled(kW / 2, kH / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// One row of products.tsv. Soubor is the product file's path below the textures folder without
// ".dat", its first part being the folder; Geometrie is the name of the description without
// ".txt".
struct tVyrobek {
    QString Soubor, Kod, Nazev, Popis, Vlastnosti, Jednotka, Geometrie;
    double RefX = 0, RefY = 0;
};

QString Radek(const tVyrobek& v) {
    // Cells are told apart by position, so those not set here stay empty but keep their tab. Cells
    // 0 and 6 must match the names under which Generuj saves the drawings, without the extension;
    // cells 4 and 5 use the same constants as the layers of the plan drawing.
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

// Drawings and previews are written row by row, the product files only after the last row. A bad
// row therefore stops the run before any product file is replaced, though the drawings of earlier
// rows are already written.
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
        // The code becomes part of three file names below, so it is checked before the first path
        // is made from it.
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
        // Products that share a file gather under one key, in the order of the table.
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
    // The exit code is 0 when all is written and 1 when the work throws; 2 above is kept for a
    // wrong call.
    return authored_table::Spust("dxf_catalogue_generator",
                                 [&] { Generuj(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])); });
}
