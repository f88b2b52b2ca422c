// Build-time generator of the sky pictures of the perspective views: reads
// resources/sky/skies.tsv and paints "Nebe01.jpg" ... "Nebe30.jpg" into the
// textures folder. A picture wraps round the viewer: its top row is the
// zenith, its bottom row the horizon, and its columns go round the sky, so
// its left and right edges meet. Each picture has a gradient from the zenith
// to the horizon, a haze, the sun's glow (the moon and stars at night) at
// the azimuth and altitude of its row, and clouds from a seeded noise that
// wraps round; the same table gives the same bytes on every run.
//
//   sky_generator <resources/sky folder> <textures folder>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int kSirka = 1536, kVyska = 768;  // both divide by 128: the dome's tiles

struct tNebe {
    QString Druh;
    int Azimut = 0;
    double Vyska = 0;
    std::array<double, 3> Zenit{}, Obzor{};
    double Mraky = 0, Opar = 0;
    uint32_t Seed = 0;
};

std::array<double, 3> Barva(const QString& hex) {
    const uint32_t v = hex.toUInt(nullptr, 16);
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

/// A hash of a lattice point into 0..1.
double Hash(int x, int y, int z, uint32_t seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(z) * 2147483647u + seed * 144665u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFFFF) / double(0xFFFFFF);
}

double Hladce(double t) { return t * t * (3 - 2 * t); }

/// Value noise on a 3D lattice.
double Sum(double x, double y, double z, uint32_t seed) {
    const int ix = int(std::floor(x)), iy = int(std::floor(y)), iz = int(std::floor(z));
    const double fx = Hladce(x - ix), fy = Hladce(y - iy), fz = Hladce(z - iz);
    double r = 0;
    for (int c = 0; c < 8; ++c) {
        const int dx = c & 1, dy = (c >> 1) & 1, dz = (c >> 2) & 1;
        const double w = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy) * (dz ? fz : 1 - fz);
        r += w * Hash(ix + dx, iy + dy, iz + dz, seed);
    }
    return r;
}

/// Fractal noise at a point of the unit sphere's directions: seamless round the sky.
double Fbm(double x, double y, double z, uint32_t seed) {
    double s = 0, a = 0.5, f = 1;
    for (int o = 0; o < 6; ++o) {
        s += a * Sum(x * f, y * f, z * f, seed + uint32_t(o) * 17);
        f *= 2.03;
        a *= 0.5;
    }
    return s / (1 - std::pow(0.5, 6));
}

std::array<double, 3> Smichej(const std::array<double, 3>& a, const std::array<double, 3>& b, double t) {
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
}

QImage Namaluj(const tNebe& n) {
    QImage o(kSirka, kVyska, QImage::Format_RGB888);
    const bool noc = n.Druh == QLatin1String("night");
    const bool vecer = n.Druh == QLatin1String("evening");
    const double su = n.Azimut / 10000.0;
    const double sb = M_PI - su * 2 * M_PI, st = (90 - n.Vyska) * M_PI / 180;
    const std::array<double, 3> slunce = {std::sin(st) * std::sin(sb), std::cos(st), std::sin(st) * std::cos(sb)};
    const std::array<double, 3> bilaSlunce =
        vecer ? std::array<double, 3>{1.0, 0.78, 0.5} : std::array<double, 3>{1.0, 0.98, 0.92};
    auto radek = [&](int y) {
        uchar* r = o.scanLine(y);
        const double v = (y + 0.5) / kVyska;  // 0 the zenith, 1 the horizon
        const double theta = v * M_PI / 2;
        for (int x = 0; x < kSirka; ++x) {
            const double u = (x + 0.5) / kSirka;
            const double b = M_PI - u * 2 * M_PI;
            const std::array<double, 3> d = {std::sin(theta) * std::sin(b), std::cos(theta),
                                             std::sin(theta) * std::cos(b)};
            const double cosUhel = std::clamp(d[0] * slunce[0] + d[1] * slunce[1] + d[2] * slunce[2], -1.0, 1.0);
            const double uhel = std::acos(cosUhel);
            // the gradient, lighter and milkier towards the horizon
            std::array<double, 3> c = Smichej(n.Zenit, n.Obzor, std::pow(v, 2.2));
            const std::array<double, 3> mleko = noc ? n.Obzor : std::array<double, 3>{0.86, 0.88, 0.9};
            c = Smichej(c, mleko, n.Opar * std::pow(v, 3));
            if (vecer) {
                // the low sun warms the horizon on its side of the sky
                const double strana = std::pow(std::max(0.0, (cosUhel + 1) / 2), 3);
                c = Smichej(c, {0.98, 0.62, 0.32}, std::pow(v, 4) * strana * 0.9);
            }
            // the glow of the sun, or the moon's small halo
            const double zare =
                noc ? 0.25 * std::exp(-uhel / 0.05)
                    : (0.55 * std::exp(-uhel / 0.22) + 0.3 * std::exp(-uhel / 0.05)) * (1 - 0.6 * n.Mraky);
            c = Smichej(c, bilaSlunce, std::min(1.0, zare));
            const double disk = noc ? 0.018 : 0.022;
            if (uhel < disk) c = noc ? std::array<double, 3>{0.93, 0.93, 0.86} : std::array<double, 3>{1, 1, 0.97};
            if (noc) {
                // stars, fewer near the horizon's haze; none in the edge columns so the seam
                // where the dome closes stays invisible
                const int gx = int(u * 900), gy = int(v * 450);
                const double h = Hash(gx, gy, 7, n.Seed);
                if (h > 0.9965 && v < 0.85 && gx > 1 && gx < 898) {
                    const double j = (h - 0.9965) / 0.0035;
                    c = Smichej(c, {0.95, 0.95, 1.0}, 0.4 + 0.6 * j);
                }
            }
            // clouds: noise on the directions, flattened towards the horizon like a ceiling far off
            if (n.Mraky > 0) {
                const double k = 2.2 / (d[1] + 0.18);
                const double hus = Fbm(d[0] * k + 11, d[2] * k + 7, d[1] * 3, n.Seed);
                const double prah = 1 - n.Mraky;
                double kryti = std::clamp((hus - (0.3 + 0.45 * prah)) / 0.16, 0.0, 1.0);
                if (n.Mraky > 0.9) kryti = std::max(kryti, 0.75 + 0.25 * hus);
                if (kryti > 0) {
                    const double svetlo = 0.5 + 0.5 * std::max(0.0, cosUhel);
                    std::array<double, 3> mrak;
                    if (noc)
                        mrak = {0.12, 0.14, 0.2};
                    else if (vecer)
                        mrak = Smichej({0.42, 0.36, 0.42}, {1.0, 0.72, 0.5}, svetlo * (0.3 + 0.7 * v));
                    else if (n.Mraky > 0.9)
                        mrak = Smichej({0.52, 0.55, 0.6}, {0.82, 0.84, 0.87}, 0.35 + 0.4 * hus);
                    else
                        mrak = Smichej({0.62, 0.66, 0.72}, {0.99, 0.99, 0.98}, 0.4 + 0.6 * svetlo * hus);
                    c = Smichej(c, mrak, kryti * (1 - 0.35 * n.Opar * v));
                }
            }
            for (int i = 0; i < 3; ++i) r[x * 3 + i] = uchar(std::clamp(c[size_t(i)] * 255 + 0.5, 0.0, 255.0));
        }
    };
    std::vector<std::thread> vlakna;
    const int n_vlaken = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    for (int t = 0; t < n_vlaken; ++t)
        vlakna.emplace_back([&, t] {
            for (int y = t; y < kVyska; y += n_vlaken) radek(y);
        });
    for (auto& t : vlakna) t.join();
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: sky_generator <resources/sky folder> <textures folder>\n");
        return 2;
    }
    QFile f(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("skies.tsv")));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read skies.tsv\n");
        return 1;
    }
    QTextStream in(&f);
    std::vector<tNebe> nebe;
    bool hlavicka = true;
    while (!in.atEnd()) {
        const QString l = in.readLine();
        if (l.startsWith(QLatin1Char('#')) || l.trimmed().isEmpty()) continue;
        if (hlavicka) {
            hlavicka = false;
            continue;
        }
        const QStringList s = l.split(QLatin1Char('\t'));
        if (s.size() < 8) {
            std::fprintf(stderr, "bad line: %s\n", qPrintable(l));
            return 1;
        }
        tNebe n;
        n.Druh = s[0];
        n.Azimut = s[1].toInt();
        n.Vyska = s[2].toDouble();
        n.Zenit = Barva(s[3]);
        n.Obzor = Barva(s[4]);
        n.Mraky = s[5].toDouble();
        n.Opar = s[6].toDouble();
        n.Seed = s[7].toUInt();
        nebe.push_back(n);
    }
    if (nebe.size() != 30) {
        std::fprintf(stderr, "skies.tsv must list 30 skies, it lists %zu\n", nebe.size());
        return 1;
    }
    const QDir cil(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(cil.path());
    for (size_t i = 0; i < nebe.size(); ++i) {
        const QString jmeno = cil.filePath(QStringLiteral("Nebe%1.jpg").arg(int(i) + 1, 2, 10, QLatin1Char('0')));
        QImageWriter w(jmeno, "JPG");
        w.setQuality(90);
        if (!w.write(Namaluj(nebe[i]))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(jmeno));
            return 1;
        }
    }
    return 0;
}
