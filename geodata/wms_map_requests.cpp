#include "geodata/wms_map_requests.h"

#include <QBuffer>
#include <QImageReader>
#include <QUrl>
#include <QScopeGuard>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "canvas/drawing_interruption.h"
#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/colour_conversions.h"
#include "core/work_progress.h"
#include "document/drawing_settings.h"
#include "document/project_base.h"
#include "document/wms_underlays.h"
#include "core/jtsk_conversion.h"
#include "geodata/utm_conversion.h"
#include "geodata/wms_capabilities.h"
#include "geodata/wms_downloads.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {

/// How long an interruptible drawing waits for a tile before it looks for input.
constexpr std::chrono::milliseconds kKrokCekani{50};

const QString kZadneSouradnice = QStringLiteral(
    "Stažení podkladů z WMS serveru %1 se nezdařilo, nebyly nalezeny žádné společné souřadnicové systémy.");
const QString kChybaKomunikace = QStringLiteral(
    "Při komunikaci s WMS serverem došlo k chybě. Další části mapy z tohoto serveru nebudou stahovány, dokud "
    "komunikaci znovu nepovolíte (příkazem Projekt, Webová mapová služba).\r\rPodrobnosti:\rServer: %1\r\r"
    "Požadavek: %2");

/// A view's wait for a server's capabilities: it goes on until the user's
/// input asks the drawing to stop.
class tCekaniPohledu final : public iPrubehPrace {
public:
    explicit tCekaniPohledu(const std::function<bool()>& aPrerusit) : fPrerusit(aPrerusit) {}
    bool Pokracovat(int) override { return !fPrerusit(); }
    void NastavText(const QString&) override {}

private:
    const std::function<bool()>& fPrerusit;
};

/// A projected point (east, north) of a GPS position in the system.
bool Promitni(int kod, double sirka, double delka, double& e, double& n) {
    if (kod == kWms32633) {
        // always in zone 33, as the code says, also for a site in a neighbouring zone
        if (!UtmRangeValid(sirka, delka)) return false;
        double x, y;
        constexpr double kStupen = M_PI / 180;
        UtmProjectSeries(sirka * kStupen, delka * kStupen, UtmZoneCentralMeridian(33), x, y);
        e = x * 0.9996 + 500000;
        n = y * 0.9996;
        return std::isfinite(e) && std::isfinite(n);
    }
    JtskPoint p;
    WgsToJtsk(sirka, delka, p);  // outside its area (0, 0): the box around it shows nothing
    e = -p.Y;
    n = -p.X;
    return true;
}

}  // namespace

std::vector<tWmsDlazdice> DlazdiceWms(double x, double y, double aSirka, double aVyska, double TW, double TH) {
    std::vector<tWmsDlazdice> d;
    if (!(TW > 0) || !(TH > 0)) return d;
    const double X0 = x, X1 = x + aSirka, Y0 = y - aVyska, Y1 = y;
    const double r0 = std::floor(Y0 / TH), c0 = std::floor(X0 / TW);
    // a view so far out that a tile counter would not count is not drawn
    if (!(std::fabs(r0) < 1e12) || !(std::fabs(c0) < 1e12) || (Y1 - Y0) / TH > 1e5 || (X1 - X0) / TW > 1e5) return d;
    int32_t rc = 0;
    for (double r = r0; r * TH < Y1; ++r, ++rc) {
        int32_t cc = 0;
        for (double c = c0; c * TW < X1; ++c, ++cc) d.push_back({cc, rc, c * TW, r * TH, (c + 1) * TW, (r + 1) * TH});
    }
    return d;
}

int KodSouradnicWms(tWmsPodklad& aPodklad) {
    const tWmsVrstvy* v = dynamic_cast<tWmsVrstvy*>(aPodklad.VrstvyBezCteni());
    if (!v) return kWmsZadny;
    if (v->ZapnuteVrstvyPodporujiEpsg4326()) return kWms4326;
    if (v->ZapnuteVrstvyPodporujiEpsg5514()) return kWms5514;
    if (v->ZapnuteVrstvyPodporujiEpsg102067()) return kWms102067;
    if (v->ZapnuteVrstvyPodporujiEpsg32633()) return kWms32633;
    return kWmsZadny;
}

QString FormatWms(const tWmsPodklad& P) {
    QString f = P.PodporaPng ? QStringLiteral("image/png") : P.PodporaJpeg ? QStringLiteral("image/jpeg") : QString();
    if (P.FormatDat == tWmsFormatDat::WmsJpeg && P.PodporaJpeg) f = QStringLiteral("image/jpeg");
    if (P.FormatDat == tWmsFormatDat::WmsPng && P.PodporaPng) f = QStringLiteral("image/png");
    return f;
}

bool AdresaWmsPovolena(const QString& aServer) {
    const QUrl u(aServer.trimmed(), QUrl::StrictMode);
    const QString s = u.scheme().toLower();
    return u.isValid() && (s == QStringLiteral("http") || s == QStringLiteral("https")) && !u.host().isEmpty();
}

QString CisloWms(double aHodnota) {
    QString t = QString::number(aHodnota, 'g', 15);
    if (t.contains(QLatin1Char('e'))) t = QString::number(aHodnota, 'f', 15);  // no exponent in a box
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    return t == QStringLiteral("-0") ? QStringLiteral("0") : t;
}

bool SestavPozadavekWms(tWmsPodklad& P, int aKod, const tWmsDlazdice& D, int32_t tw, int32_t th, double aSirkaGps,
                        double aDelkaGps, uint32_t aPozadi, tWmsPozadavekMapy& V) {
    const tWmsVrstvy* vrstvy = dynamic_cast<tWmsVrstvy*>(P.VrstvyBezCteni());
    if (!vrstvy || aKod == kWmsZadny) return false;
    const QString nazvy = vrstvy->DejNazvyZapnutychVrstev();
    const QString format = FormatWms(P);
    const QString S = P.Server().trimmed();
    if (nazvy.isEmpty() || format.isEmpty() || !AdresaWmsPovolena(S)) return false;
    // every name percent-encoded, blanks as "+", the names joined by ","
    QStringList vrstvyText;
    for (const QString& n : nazvy.split(QLatin1Char(',')))
        vrstvyText << QString::fromLatin1(QUrl::toPercentEncoding(n, " ")).replace(QLatin1Char(' '), QLatin1Char('+'));
    const double TW = D.x1 - D.x0, TH = D.y1 - D.y0;
    int32_t w = tw, h = th;
    QString box;
    V = {};
    V.Dlazdice = D;
    V.StredX = (D.x0 + D.x1) / 2;
    V.StredY = (D.y0 + D.y1) / 2;
    V.Sirka = TW;
    V.Vyska = TH;
    if (aKod == kWms4326) {
        double latN, lonW, latS, lonE;
        if (!MetresToGpsPosition(aSirkaGps, aDelkaGps, D.x0, D.y1, latN, lonW) ||
            !MetresToGpsPosition(aSirkaGps, aDelkaGps, D.x1, D.y0, latS, lonE))
            return false;
        const QList<double> b = P.Version.IsVersion130Up() ? QList<double>{latS, lonW, latN, lonE}
                                                           : QList<double>{lonW, latS, lonE, latN};
        QStringList t;
        for (double c : b) t << CisloWms(c);
        box = t.join(QLatin1Char(','));
    } else {
        // The centre and a point along the plan's x axis in the system give
        // the turn of its grid against the plan and its scale.
        double sirka, delka, sirka2, delka2, E, N, E2, N2;
        if (!MetresToGpsPosition(aSirkaGps, aDelkaGps, V.StredX, V.StredY, sirka, delka) ||
            !MetresToGpsPosition(aSirkaGps, aDelkaGps, V.StredX + TW / 2, V.StredY, sirka2, delka2) ||
            !Promitni(aKod, sirka, delka, E, N) || !Promitni(aKod, sirka2, delka2, E2, N2))
            return false;
        const double gama = std::atan2(N2 - N, E2 - E);  // the plan's x axis in the grid
        const double meritko = std::hypot(E2 - E, N2 - N) / (TW / 2);
        if (!(meritko > 0) || !std::isfinite(gama)) return false;
        const double a = std::fabs(std::cos(gama)), s = std::fabs(std::sin(gama));
        const double pulE = (TW * a + TH * s) / 2 * meritko, pulN = (TW * s + TH * a) / 2 * meritko;
        w = int32_t(std::lround(std::max(tw * (2 * pulE) / (TW * meritko), 1.0)));
        h = int32_t(std::lround(std::max(th * (2 * pulN) / (TH * meritko), 1.0)));
        box = QStringList{CisloWms(E - pulE), CisloWms(N - pulN), CisloWms(E + pulE), CisloWms(N + pulN)}.join(
            QLatin1Char(','));
        // the picture: the box in plan metres, turned back by the convergence
        V.Sirka = 2 * pulE / meritko;
        V.Vyska = 2 * pulN / meritko;
        V.Uhel = -gama;
    }
    const QString kodText = aKod == kWms4326     ? QStringLiteral("4326")
                            : aKod == kWms32633  ? QStringLiteral("32633")
                            : aKod == kWms5514   ? QStringLiteral("5514")
                                                 : QStringLiteral("102067");
    QString Q = !S.contains(QLatin1Char('?')) ? QStringLiteral("?") : S.endsWith(QLatin1Char('&')) ? QString() : QStringLiteral("&");
    Q += QStringLiteral("SERVICE=WMS&VERSION=") + P.Version.AsString() + QStringLiteral("&REQUEST=GetMap&LAYERS=") +
         vrstvyText.join(QLatin1Char(',')) + QStringLiteral("&WIDTH=%1&HEIGHT=%2").arg(w).arg(h) +
         QStringLiteral("&FORMAT=") + QString::fromLatin1(QUrl::toPercentEncoding(format)) + QStringLiteral("&STYLES=&") +
         (P.Version.IsVersion130Up() ? QStringLiteral("CRS") : QStringLiteral("SRS")) + QStringLiteral("=EPSG:") +
         kodText + QStringLiteral("&BBOX=") + box;
    // Errors are asked as a document, never inside the picture: an error
    // picture cannot be told from a map and would be kept as the tile.
    Q += QStringLiteral("&TRANSPARENT=true&BGCOLOR=0x") +
         QStringLiteral("%1%2%3")
             .arg(RedOf(aPozadi), 2, 16, QLatin1Char('0'))
             .arg(GreenOf(aPozadi), 2, 16, QLatin1Char('0'))
             .arg(BlueOf(aPozadi), 2, 16, QLatin1Char('0'))
             .toUpper();
    V.Server = S;
    V.Pozadavek = Q;
    V.Podklad = &P;
    return true;
}

std::vector<uint8_t> TabulkaJasuWms(int32_t aJas) {
    std::vector<uint8_t> t(256);
    int lo = 0, hi = 255;
    // halves to the even neighbour
    auto zaokrouhli = [](double v) { return int(std::nearbyint(v)); };
    if (aJas >= 1) lo = zaokrouhli(aJas * 255.0 / 100);
    else if (aJas <= -1) hi = zaokrouhli(aJas * 255.0 / 100 + 255);
    lo = std::clamp(lo, 0, 255);
    hi = std::clamp(hi, 0, 255);
    for (int i = 0; i < 256; ++i) t[size_t(i)] = uint8_t(std::clamp(lo + zaokrouhli(i * (hi - lo) / 255.0), lo, hi));
    return t;
}

QImage DekodujDlazdiciWms(const QByteArray& d) {
    const char* format = nullptr;
    if (d.startsWith("\x89PNG\r\n\x1A\n")) format = "PNG";
    else if (d.startsWith("\xFF\xD8\xFF")) format = "JPEG";
    else if (d.startsWith("BM")) format = "BMP";
    else if (d.size() >= 12 && d.startsWith("RIFF") && d.mid(8, 4) == "WEBP") format = "WEBP";
    if (!format) return {};
    QBuffer b;
    b.setData(d);
    b.open(QIODevice::ReadOnly);
    QImageReader r(&b, format);
    // Tiles are asked for at 512 pixels a side at most: a picture that says
    // it is far larger is no tile (a few kB of a single colour can decode to
    // a gigabyte), and is not decoded.
    if (const QSize v = r.size(); v.width() > kNejvetsiStranaDlazdiceWms || v.height() > kNejvetsiStranaDlazdiceWms)
        return {};
    QImage img;
    // a cut or damaged picture gives no image rather than half a tile
    if (!r.read(&img) || img.isNull()) return {};
    return img;
}

void KresliWmsPodklady(tPlatno& Kde, tWmsPodklady& Podklady, int32_t, int32_t, int32_t SirkaPx, int32_t VyskaPx,
                       double x, double y, double aSirka, double aVyska, bool SmiPrerusit, bool& Prerusil,
                       double aFaktor) {
    const tVykres* vykres = NastaveniVykresu(Kde.Projekt);
    if (Podklady.Count() == 0 || !vykres || !vykres->JeGpsPoziceZadana() || SirkaPx <= 0 || VyskaPx <= 0 ||
        !Kde.UniCanvas)
        return;
    const double sirkaGps = vykres->GpsPoziceSirka, delkaGps = vykres->GpsPoziceDelka;
    tPreruseniKresleni* preruseni = SmiPrerusit ? Kde.Preruseni : nullptr;
    const std::function<bool()> prerusit = [&] { return preruseni && UserInterruptPending(preruseni, Prerusil); };
    // A server that does not answer its capabilities keeps a view that may be
    // interrupted waiting only until the user's input (its time-outs are half
    // a minute); the underlay is then read again at a later drawing.
    tCekaniPohledu cekani(prerusit);

    int32_t tw = 512, th = 512;
    for (int i = 0; i < Podklady.Count(); ++i) {
        tWmsPodklad& p = *Podklady.GetItem(i);
        if (!p.Zobrazovat2D) continue;
        // a server that is tried again after a failed connection is told about once
        const bool uzOznameno = p.Inicializovan && p.NeuspesneSpojeni;
        try {
            p.Inicializuj(preruseni ? &cekani : nullptr);
        } catch (const tQuvError& e) {
            if (!uzOznameno) ShowWarning(e.Message());
        }
        if (prerusit()) return;
        if (!p.Inicializovan) continue;
        if (p.MaxWidth > 0) tw = std::min(tw, p.MaxWidth);
        if (p.MaxHeight > 0) th = std::min(th, p.MaxHeight);
    }
    const double TW = tw * aSirka / SirkaPx * aFaktor, TH = th * aVyska / VyskaPx * aFaktor;
    const std::vector<tWmsDlazdice> dlazdice = DlazdiceWms(x, y, aSirka, aVyska, TW, TH);

    // first pass: every request of the area, queued before any is waited for
    std::unordered_map<tWmsPodklad*, int> kody;
    std::vector<std::vector<tWmsPozadavekMapy>> fronta(dlazdice.size());
    for (size_t t = 0; t < dlazdice.size(); ++t) {
        for (int i = 0; i < Podklady.Count(); ++i) {
            tWmsPodklad& p = *Podklady.GetItem(i);
            if (!p.Inicializovan || !p.Pripraven || !p.Zobrazovat2D) continue;
            auto k = kody.find(&p);
            if (k == kody.end()) {
                k = kody.emplace(&p, KodSouradnicWms(p)).first;
                const tWmsVrstvy* v = dynamic_cast<tWmsVrstvy*>(p.VrstvyBezCteni());
                const bool maCo = v && !v->DejNazvyZapnutychVrstev().isEmpty() && !FormatWms(p).isEmpty();
                if (maCo && k->second == kWmsZadny && !p.ChybaVKomunikaci) {
                    p.ChybaVKomunikaci = true;
                    ShowWarning(kZadneSouradnice.arg(p.Server().trimmed()));
                }
            }
            tWmsPozadavekMapy poz;
            if (SestavPozadavekWms(p, k->second, dlazdice[t], tw, th, sirkaGps, delkaGps, Kde.Pozadi, poz))
                fronta[t].push_back(std::move(poz));
        }
        if (prerusit()) return;
    }
    for (const auto& f : fronta)
        for (const tWmsPozadavekMapy& poz : f)
            StahovaniWms().ZajistiStazeniDoCache(
                poz.Server, poz.Pozadavek,
                poz.Podklad->ChybaVKomunikaci ? tRezimHttpCache::HttpcJenCache : tRezimHttpCache::HttpcAutomaticky,
                poz.Podklad->PlatnostCacheOnline, poz.Podklad->PlatnostCacheOffline);

    // second pass: draw each tile from the memory or the disk cache
    tUniCanvas& cv = *Kde.UniCanvas;
    std::unordered_map<tWmsPodklad*, std::vector<uint8_t>> jasy;
    QByteArray data;
    for (size_t t = 0; t < dlazdice.size(); ++t) {
        const tWmsDlazdice& D = dlazdice[t];
        for (const tWmsPozadavekMapy& poz : fronta[t]) {
            tWmsPodklad& p = *poz.Podklad;
            const QString K = poz.Server + poz.Pozadavek;
            QImage img = StahovaniWms().DejPolozku(K);
            if (img.isNull()) {
                // The cache's wait for a download holds the user's input
                // back; a slow server must not keep a view that may be
                // interrupted from being scrolled or zoomed, so the wait goes
                // in steps with the input looked for between them.
                if (preruseni)
                    while (StahovaniWms().StahovaniProbiha(poz.Server, poz.Pozadavek, kKrokCekani))
                        if (prerusit()) return;
                data.clear();
                if (!StahovaniWms().StahniSoubor(poz.Server, poz.Pozadavek, data,
                                                 tRezimHttpCache::HttpcJenCacheBezKontrolyStari, p.PlatnostCacheOnline,
                                                 p.PlatnostCacheOffline)) {
                    if (!p.ChybaVKomunikaci) {
                        p.ChybaVKomunikaci = true;
                        ShowWarning(kChybaKomunikace.arg(poz.Server, poz.Server + poz.Pozadavek));
                    }
                    continue;
                }
                img = DekodujDlazdiciWms(data);
                if (img.isNull() || img.width() <= 0 || img.height() <= 0) {
                    // an error document or a damaged picture is no tile: it
                    // is not kept, and the next drawing asks the server again
                    StahovaniWms().OdstranPolozku(poz.Server, poz.Pozadavek);
                    continue;
                }
                StahovaniWms().ZkusPridatPolozku(K, img);
            }
            if (p.Jas != 0 && (img.depth() == 24 || img.depth() == 32)) {
                auto& tab = jasy[&p];
                if (tab.empty()) tab = TabulkaJasuWms(p.Jas);
                img = img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
                for (int yy = 0; yy < img.height(); ++yy) {
                    auto* radek = reinterpret_cast<QRgb*>(img.scanLine(yy));
                    for (int xx = 0; xx < img.width(); ++xx) {
                        const QRgb c = radek[xx];
                        radek[xx] = qRgba(tab[qRed(c)], tab[qGreen(c)], tab[qBlue(c)], qAlpha(c));
                    }
                }
            }
            if (img.hasAlphaChannel()) img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const float kryti = cv.OpacityMultiply(p.Kryti());
            const auto zpet = qScopeGuard([&cv, kryti] { cv.SetOpacity(kryti); });
            if (poz.Uhel == 0) {
                cv.DrawBitmap(&img, D.x0, D.y1, D.x1 - D.x0, D.y1 - D.y0, 0);
            } else {
                // the turned picture covers the tile; only the tile is shown
                const tArrayOfDoublePoint obrys{{D.x0, D.y0}, {D.x1, D.y0}, {D.x1, D.y1}, {D.x0, D.y1}};
                cv.ClipSet(obrys);
                const auto bezOrezu = qScopeGuard([&cv] { cv.ClipReset(); });
                const double c = std::cos(poz.Uhel), s = std::sin(poz.Uhel);
                const double dx = -poz.Sirka / 2, dy = poz.Vyska / 2;  // the top-left corner from the centre
                cv.DrawBitmap(&img, poz.StredX + dx * c - dy * s, poz.StredY + dx * s + dy * c, poz.Sirka, poz.Vyska,
                              poz.Uhel);
            }
        }
        if (prerusit()) return;
    }
}
