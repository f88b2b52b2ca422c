/*
 * Loads plant shapes stored as filled polygons, turns them into OpenGL primitives at load, and
 * stretches them into a crown's outline at each drawing. NactiZBajtu reads the chunks, EXPANDPASY
 * spreads the stored widths over bands, and PrevedNaGl triangulates with GLU, writing each vertex
 * as a band number and coordinates relative to that band. DrawVdfShapeInCrown multiplies them by
 * the widths CrownWidthProfile takes from the plant's outline. ZapisPrimitivum and the drawing
 * loop share the byte layout of glData and must change together. Drawing also rewrites tables
 * inside the shape, so a shape serves one drawing at a time.
 */
#include "plantdb/vector_plant_shapes.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "core/palette.h"
#include "core/stream.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {

constexpr int kNejvicBoduPolygonu = 1000;
/// The most crossings of edges a shape's polygons may have together. The
/// tessellator's work grows faster than their number: one polygon of 1,000
/// vertices drawn as a star crosses itself 500,000 times and took 12 s and
/// 330 MB to triangulate; a drawn picture crosses itself seldom.
constexpr int64_t kNejviceKrizeni = 10000;

[[noreturn]] void Poskozeny(const QString& aNazev) {
    RaiseError(QString::fromUtf8("Soubor s tvarem dřeviny %1 je zřejmě poškozen.").arg(aNazev));
}

/// Reads min(length, size) bytes of a payload into the record and skips the rest.
void CtiZaznam(tMemoryStream& s, uint16_t aDelka, void* aCil, size_t aVelikost) {
    std::memset(aCil, 0, aVelikost);
    const int64_t n = std::min<int64_t>(aDelka, int64_t(aVelikost));
    s.Read(aCil, n);
    s.Skip(aDelka - n);
}

void CtiHlavicku(tMemoryStream& s, uint16_t aDelka, tVdfHlavickaCelkova& h) {
    std::array<uint8_t, 16> b{};
    CtiZaznam(s, aDelka, b.data(), b.size());
    auto w = [&b](int i) { return uint16_t(b[size_t(i)] | (b[size_t(i + 1)] << 8)); };
    h.sx = w(0);
    h.sy = w(2);
    h.stredx = w(4);
    h.stredy = w(6);
    h.PocetPolygonu = w(8);
    h.PocetBodu = w(10);
    std::copy(b.begin() + 12, b.end(), h.rez.begin());
}

void PisU16(QByteArray& b, uint16_t v) {
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}

// A chunk is a five-byte header (type, length as a word with the low byte first, count, zero) and
// its content. The length must fit 16 bits, so longer data has to be split by the caller.
void PisKus(QByteArray& b, uint8_t aTyp, const QByteArray& aObsah, uint8_t aPocet = 0) {
    b.append(char(aTyp));
    PisU16(b, uint16_t(aObsah.size()));
    b.append(char(aPocet));
    b.append(char(0));
    b.append(aObsah);
}

// ---- triangulation

struct tBodTes {
    GLdouble xyz[3];
};

/// What the tessellator callbacks write into: the primitives of one shape.
struct tPrevod {
    tVDFtvar* Tvar = nullptr;
    uint8_t Kod = 0;
    GLenum Typ = GL_TRIANGLES;
    std::vector<std::pair<float, float>> Vrcholy;
    std::deque<tBodTes> Nove;  ///< the vertices made at crossings
};

// Appends one primitive to glData: type byte, vertex count word, colour code byte, then nine bytes
// per vertex (band, x, y). With a crown from y1 = 10 to y2 = 129 the height is 120, so y = 70
// gives band 60 and y = 5 gives band 0. From y2 on the band is 120, or 121 for codes with fix of 5
// or more. The height is turned over, so y = 0 becomes 1 at the top.
void ZapisPrimitivum(tPrevod& p) {
    tVDFtvar& t = *p.Tvar;
    const tVDF_kod& kod = t.Kody[size_t(std::max(1, int(p.Kod)) - 1)];
    const double v1 = t.koruna.y1, v2 = t.koruna.y2;
    const double vyskaKoruny = v2 - v1 + 1;
    const double sy = t.Hlavicka.sy;
    QByteArray& b = t.glData;
    b.append(char(p.Typ));
    PisU16(b, uint16_t(p.Vrcholy.size()));
    b.append(char(p.Kod));
    for (const auto& [x, y] : p.Vrcholy) {
        int pas = 0;
        if (y < v1)
            pas = 0;
        else if (y < v2)
            pas = vyskaKoruny > 0 ? std::clamp(int((y - v1) * 120 / vyskaKoruny), 0, 119) : 0;
        else
            pas = kod.fix < 5 ? 120 : 121;
        // Dividing by the band's width makes x a multiple of it, which the drawing multiplies by
        // the crown's width there.
        const int32_t ddd = t.TrPasy[size_t(pas)];
        // A band without width holds its vertices on the axis.
        const float xn = ddd != 0 ? float((x - t.Hlavicka.stredx) / double(ddd)) : 0.0f;
        const float yn = float(1 - y / sy);
        b.append(char(pas));
        b.append(reinterpret_cast<const char*>(&xn), 4);
        b.append(reinterpret_cast<const char*>(&yn), 4);
    }
    ++t.glPocetPolygonu;
}

void GLAPIENTRY TesZacatek(GLenum aTyp, void* aData) {
    auto& p = *static_cast<tPrevod*>(aData);
    p.Typ = aTyp;
    p.Vrcholy.clear();
}
void GLAPIENTRY TesVrchol(void* aVrchol, void* aData) {
    auto& p = *static_cast<tPrevod*>(aData);
    const auto* v = static_cast<const GLdouble*>(aVrchol);
    p.Vrcholy.emplace_back(float(v[0]), float(v[1]));
}
void GLAPIENTRY TesKonec(void* aData) { ZapisPrimitivum(*static_cast<tPrevod*>(aData)); }
// The tessellator keeps the pointer given back here until the polygon ends, and a deque does not
// move its elements when one is added at the end, as a vector could. The neighbours and weights
// are ignored because a vertex carries only its position.
void GLAPIENTRY TesSpoj(GLdouble aXyz[3], void*[4], GLfloat[4], void** aVysledek, void* aData) {
    auto& p = *static_cast<tPrevod*>(aData);
    p.Nove.push_back({{aXyz[0], aXyz[1], aXyz[2]}});
    *aVysledek = p.Nove.back().xyz;
}

/// The crossings and touches of the polygon's edges other than at the
/// vertex two neighbours share, counted until they pass aMez. The edges are
/// taken in the order of their lowest y, and each is tried against those
/// that start within its height only.
int64_t PocetKrizeni(const std::vector<std::array<GLdouble, 3>>& aBody, int64_t aMez) {
    const int n = int(aBody.size());
    struct tHrana {
        int k;
        double x1, y1, x2, y2, xmin, xmax, ymin, ymax;
    };
    std::vector<tHrana> hrany;
    hrany.reserve(size_t(n));
    for (int k = 0; k < n; ++k) {
        const auto& a = aBody[size_t(k)];
        const auto& b = aBody[size_t((k + 1) % n)];
        if (a[0] == b[0] && a[1] == b[1]) continue;  // a repeated vertex crosses nothing of its own
        hrany.push_back({k, a[0], a[1], b[0], b[1], std::min(a[0], b[0]), std::max(a[0], b[0]), std::min(a[1], b[1]),
                         std::max(a[1], b[1])});
    }
    // With the edges sorted by ymin, the inner loop can stop at the first one that starts beyond
    // e.ymax, and no pair is met twice.
    std::sort(hrany.begin(), hrany.end(), [](const tHrana& a, const tHrana& b) { return a.ymin < b.ymin; });
    // the coordinates are whole numbers of 16 bits: the products are exact
    auto strana = [](double ax, double ay, double bx, double by, double px, double py) {
        const double v = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
        return (v > 0) - (v < 0);
    };
    int64_t pocet = 0;
    for (size_t i = 0; i < hrany.size(); ++i) {
        const tHrana& e = hrany[i];
        for (size_t j = i + 1; j < hrany.size() && hrany[j].ymin <= e.ymax; ++j) {
            const tHrana& f = hrany[j];
            // Neighbours differ by 1, or by n - 1 where the polygon closes. In the bow tie (0,0),
            // (10,10), (10,0), (0,10) edges 1 and 3 fall out by their x ranges, and edges 0 and 2
            // count as 1.
            const int d = std::abs(e.k - f.k);
            if (d == 1 || d == n - 1 || f.xmin > e.xmax || f.xmax < e.xmin) continue;
            // Each edge must have the other's ends on different sides or on its line; zero is
            // included so that a touch counts. Counting stops one past aMez, enough for the caller
            // to see the limit passed.
            if (strana(e.x1, e.y1, e.x2, e.y2, f.x1, f.y1) * strana(e.x1, e.y1, e.x2, e.y2, f.x2, f.y2) <= 0 &&
                strana(f.x1, f.y1, f.x2, f.y2, e.x1, e.y1) * strana(f.x1, f.y1, f.x2, f.y2, e.x2, e.y2) <= 0 &&
                ++pocet > aMez)
                return pocet;
        }
    }
    return pocet;
}

}  // namespace

void tVDFtvar::LOADFROMFILE(const QString& AFileName) {
    QFile f(AFileName);
    if (!f.open(QIODevice::ReadOnly))
        RaiseError(QString::fromUtf8("Nemohu otevřít soubor %1.").arg(QDir::toNativeSeparators(AFileName)));
    NactiZBajtu(f.readAll(), AFileName);
}

void tVDFtvar::NactiZBajtu(const QByteArray& aBajty, const QString& aNazev) {
    Hlavicka = {};
    PocetKodu = 0;
    Kody = {};
    koruna = {};
    Pasy = {};
    Data.clear();
    int64_t velikostDat = -1;  // until the shape header is read
    try {
        tMemoryStream s(aBajty);
        s.RequireBytes(10);
        s.Skip(10);
        for (;;) {
            const uint8_t typ = s.ReadByte();
            const uint16_t delka = s.ReadUInt16();
            const uint8_t pocet = s.ReadByte();
            s.ReadByte();
            if (typ == 255) break;
            if (typ >= 1 && typ <= 5) s.RequireBytes(delka);
            switch (typ) {
            case 1:
                CtiHlavicku(s, delka, Hlavicka);
                // Eight bytes per polygon header and five per vertex: 2 polygons with 10 vertices
                // together announce 66 bytes. This chunk must come before the polygon data, and a
                // second one discards what was gathered.
                velikostDat = int64_t(Hlavicka.PocetPolygonu) * 8 + int64_t(Hlavicka.PocetBodu) * 5;
                Data.clear();
                Data.reserve(qsizetype(velikostDat));
                break;
            case 2: {
                PocetKodu = std::min<uint8_t>(pocet, uint8_t(Kody.size()));
                std::array<uint8_t, 210> b{};
                CtiZaznam(s, delka, b.data(), b.size());
                for (size_t i = 0; i < Kody.size(); ++i) {
                    const uint8_t* k = b.data() + 7 * i;
                    Kody[i] = {k[0], k[1], k[2], k[3], k[4], k[5], k[6]};
                }
                break;
            }
            case 3: {
                std::array<uint8_t, 24> b{};
                CtiZaznam(s, delka, b.data(), b.size());
                for (size_t i = 0; i < Pasy.size(); ++i) Pasy[i] = int16_t(b[2 * i] | (b[2 * i + 1] << 8));
                break;
            }
            case 4: {
                std::array<uint8_t, 6> b{};
                CtiZaznam(s, delka, b.data(), b.size());
                koruna.y1 = int16_t(b[0] | (b[1] << 8));
                koruna.y2 = int16_t(b[2] | (b[3] << 8));
                koruna.polomer = int16_t(b[4] | (b[5] << 8));
                break;
            }
            case 5:
                // polygon data before the header, or more than it announced
                if (velikostDat < 0 || Data.size() + delka > velikostDat) Poskozeny(aNazev);
                Data.append(s.ReadBytes(delka));
                break;
            default:
                break;  // the next five bytes are the next chunk header
            }
        }
    } catch (const tStreamError&) {
        Poskozeny(aNazev);  // ends before its end chunk
    }
    if (velikostDat < 0 || Hlavicka.sy == 0) Poskozeny(aNazev);
    // The widths must be spread first, because the conversion divides by TrPasy.
    EXPANDPASY();
    PrevedNaGl();
    // the polygon data were not what the header announced
    if (glPocetPolygonu < 0) Poskozeny(aNazev);
}

// Eleven stops make ten spans of twelve bands, filled in linearly with whole-number division:
// stops 10 and 40 give 10 + 4 * 30 / 12 = 20 at k = 4. Band 120 takes the last stop and band 121 a
// width of its own.
void tVDFtvar::EXPANDPASY() {
    for (int i = 0; i <= 9; ++i)
        for (int k = 0; k <= 11; ++k)
            TrPasy[size_t(12 * i + k)] = Pasy[size_t(i)] + k * (Pasy[size_t(i + 1)] - Pasy[size_t(i)]) / 12;
    TrPasy[120] = Pasy[10];
    TrPasy[121] = Pasy[11];
}

// Leaves the number of primitives in glPocetPolygonu, or -1 when the data does not hold together.
// The layout of all polygons is checked before the tessellator is made, so the early returns there
// have nothing to release.
void tVDFtvar::PrevedNaGl() {
    glData.clear();
    glPocetPolygonu = 0;
    // Every polygon header and vertex list must lie inside the data block,
    // and its colour code among the codes of the shape.
    struct tPolygon {
        int Zacatek, Pocet;
        uint8_t Kod;
    };
    std::vector<tPolygon> polygony;
    const auto* d = reinterpret_cast<const uint8_t*>(Data.constData());
    int pos = 0;
    // Data ending exactly between two polygons ends the walk without an error; a header or vertex
    // list cut short gives -1.
    for (int i = 0; i < Hlavicka.PocetPolygonu && pos < Data.size(); ++i) {
        if (pos + 8 > Data.size()) {
            glPocetPolygonu = -1;
            return;
        }
        const int n = d[pos] | (d[pos + 1] << 8);
        const uint8_t kod = d[pos + 6];
        pos += 8;
        if (n > kNejvicBoduPolygonu || pos + 5 * n > Data.size() || kod < 1 || kod > Kody.size()) {
            glPocetPolygonu = -1;
            return;
        }
        polygony.push_back({pos, n, kod});
        pos += 5 * n;
    }
    GLUtesselator* tes = gluNewTess();
    if (!tes) return;
    tPrevod p;
    p.Tvar = this;
    using tFn = void(GLAPIENTRY*)();
    gluTessCallback(tes, GLU_TESS_BEGIN_DATA, reinterpret_cast<tFn>(&TesZacatek));
    gluTessCallback(tes, GLU_TESS_VERTEX_DATA, reinterpret_cast<tFn>(&TesVrchol));
    gluTessCallback(tes, GLU_TESS_END_DATA, reinterpret_cast<tFn>(&TesKonec));
    gluTessCallback(tes, GLU_TESS_COMBINE_DATA, reinterpret_cast<tFn>(&TesSpoj));
    std::vector<std::array<GLdouble, 3>> body;
    int64_t krizeni = 0;
    for (const tPolygon& pg : polygony) {
        if (pg.Pocet < 3) continue;
        body.resize(size_t(pg.Pocet));
        for (int j = 0; j < pg.Pocet; ++j) {
            const uint8_t* v = d + pg.Zacatek + 5 * j;
            body[size_t(j)] = {double(int16_t(v[1] | (v[2] << 8))), double(int16_t(v[3] | (v[4] << 8))), 0.0};
        }
        // The limit is shared by the whole shape: after 9,990 crossings the next polygon may add
        // 10, and its count stops at 11.
        krizeni += PocetKrizeni(body, kNejviceKrizeni - krizeni);
        if (krizeni > kNejviceKrizeni) {
            glPocetPolygonu = -1;
            break;
        }
        p.Kod = pg.Kod;
        // No winding rule is set, so GLU's default odd rule applies: an area enclosed twice stays
        // empty. GLU may use the vertex pointers until gluTessEndPolygon, so body must not change
        // size in between.
        gluTessBeginPolygon(tes, &p);
        gluTessBeginContour(tes);
        for (auto& b : body) gluTessVertex(tes, b.data(), b.data());
        gluTessEndContour(tes);
        gluTessEndPolygon(tes);
    }
    gluDeleteTess(tes);
}

// Fills the colours that codes with a nonzero fix pick at drawing. A leaf component of 128 becomes
// step 3 of 0..5; its darkest shade is 3 / 3 = 1, the next 7 / 3 = 2 and the light one min(5, 9 /
// 2) = 4. The cube index 16 + 36r + 6g + b stays within 16..231, so it fits a byte.
void tVDFtvar::SpoctiCTab(uint8_t aBarvaListu, uint8_t aBarvaKmene) {
    const TColor c = Paleta[aBarvaListu];
    // red, green and blue quantised to the six steps of the colour cube
    const int q[3] = {int(c & 0xFF) * 6 / 256, int((c >> 8) & 0xFF) * 6 / 256, int((c >> 16) & 0xFF) * 6 / 256};
    auto kostka = [](int r, int g, int b) { return uint8_t(16 + 36 * r + 6 * g + b); };
    CTab[0] = kostka(q[0] / 3, q[1] / 3, q[2] / 3);
    CTab[1] = kostka((2 * q[0] + 1) / 3, (2 * q[1] + 1) / 3, (2 * q[2] + 1) / 3);
    CTab[2] = aBarvaListu;
    auto svetla = [](int v) { return std::min(5, 3 * v / 2); };
    CTab[3] = kostka(svetla(q[0]), svetla(q[1]), svetla(q[2]));
    CTab[4] = aBarvaKmene;
    CTab[5] = 8;
}

// Writes the layout NactiZBajtu reads, ten leading bytes included; the shape header goes first
// because the reader refuses polygon data before it.
QByteArray VdfFileBytes(const tVDFtvar& t) {
    QByteArray b(10, '\0');
    QByteArray h;
    for (uint16_t v : {t.Hlavicka.sx, t.Hlavicka.sy, t.Hlavicka.stredx, t.Hlavicka.stredy, t.Hlavicka.PocetPolygonu,
                       t.Hlavicka.PocetBodu})
        PisU16(h, v);
    h.append(reinterpret_cast<const char*>(t.Hlavicka.rez.data()), 4);
    PisKus(b, 1, h);
    QByteArray k;
    for (const tVDF_kod& c : t.Kody)
        for (uint8_t v : {c.fix, c.barva, c.r, c.g, c.b, c.pat, c.obrys}) k.append(char(v));
    PisKus(b, 2, k, t.PocetKodu);
    QByteArray p;
    for (int16_t v : t.Pasy) PisU16(p, uint16_t(v));
    PisKus(b, 3, p);
    QByteArray r;
    for (int16_t v : {t.koruna.y1, t.koruna.y2, t.koruna.polomer}) PisU16(r, uint16_t(v));
    PisKus(b, 4, r);
    // the polygon data in chunks a length word can announce
    for (qsizetype i = 0; i < t.Data.size(); i += 60000) PisKus(b, 5, t.Data.mid(i, 60000));
    PisKus(b, 255, {});
    return b;
}

// ---- the library

bool ParseShapeListLine(const QString& aRadek, QString& aSoubor, int& aCislo, bool& aCisloOk, bool& aPlatny,
                        QString* aCisloText) {
    // A semicolon starts a comment: "buk 7 ; park" gives BUK.VDF and 7, and a line with nothing
    // before the semicolon returns false. A missing or unreadable number gives 0 with aCisloOk
    // false.
    QString r = aRadek;
    const qsizetype strednik = r.indexOf(QLatin1Char(';'));
    if (strednik >= 0) r.truncate(strednik);
    r = r.trimmed().toUpper();
    if (r.isEmpty()) return false;
    const qsizetype mezera = r.indexOf(QLatin1Char(' '));
    const QString jmeno = mezera < 0 ? r : r.left(mezera);
    const QString zbytek = mezera < 0 ? QString() : r.mid(mezera + 1).trimmed();
    const QString cislo = zbytek.section(QLatin1Char(' '), 0, 0);
    if (aCisloText) *aCisloText = cislo;
    aCislo = cislo.toInt(&aCisloOk);
    if (!aCisloOk) aCislo = 0;
    aSoubor = jmeno + QStringLiteral(".VDF");
    // A plain file name of the folder: no folder part, no way up.
    aPlatny = !jmeno.contains(QLatin1Char('/')) && !jmeno.contains(QLatin1Char('\\')) &&
              !jmeno.contains(QLatin1Char(':')) && !jmeno.contains(QStringLiteral("..")) && jmeno != QStringLiteral(".");
    return true;
}

void tVDFtvary::Nacti(const QString& aSlozkaTextur) {
    const QDir slozka(aSlozkaTextur);
    const QString seznam = slozka.filePath(QStringLiteral("TVARY.DAT"));
    QFile f(seznam);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ShowWarning(QString::fromUtf8("Nemohu otevřít soubor %1 - tvary dřevin pro 3D zobrazení nebudou načteny.")
                        .arg(QDir::toNativeSeparators(seznam)));
        return;
    }
    const QStringList radky = QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'));
    // the folder's own file names, for a list written in another case
    const QStringList soubory = slozka.entryList(QDir::Files);
    for (const QString& radek : radky) {
        QString soubor, cisloText;
        int cislo = 0;
        bool cisloOk = false, platny = false;
        if (!ParseShapeListLine(radek, soubor, cislo, cisloOk, platny, &cisloText)) continue;
        if (!cisloOk) ShowError(QString::fromUtf8("'%1' není platné celé číslo.").arg(cisloText));
        if (!platny) {
            ShowWarning(QString::fromUtf8("Název souboru s tvarem dřeviny %1 není platný.").arg(soubor));
            continue;
        }
        QString naDisku = soubor;
        if (!soubory.contains(soubor))
            for (const QString& s : soubory)
                if (s.compare(soubor, Qt::CaseInsensitive) == 0) naDisku = s;
        auto tvar = std::make_unique<tVDFtvar>();
        try {
            tvar->LOADFROMFILE(slozka.filePath(naDisku));
        } catch (const tQuvError& e) {
            ShowWarning(e.Message());
            continue;
        }
        Pridej(cislo, std::move(tvar));
    }
}

// The number is the index, so adding 5 to an empty library makes six slots, five of them null.
// Numbers that do not fit the 16-bit id are ignored. A number used again destroys the earlier
// shape, and pointers to it from DejTvar with it.
void tVDFtvary::Pridej(int i, std::unique_ptr<tVDFtvar> co) {
    if (i < 0 || i > 0xFFFF || !co) return;
    co->id = uint16_t(i);
    if (size_t(i) >= fTvary.size()) fTvary.resize(size_t(i) + 1);
    fTvary[size_t(i)] = std::move(co);
}

tVDFtvar* tVDFtvary::DejTvar(int i) const {
    if (i < 0 || size_t(i) >= fTvary.size()) return nullptr;
    return fTvary[size_t(i)].get();
}

tVDFtvary& VDFtvary() {
    static tVDFtvary tvary;
    return tvary;
}

// ---- drawing

int SampleCrownOutline(const tTvar& O, float aW, float aH, int aRozpocet, int aKapacita, float* aBody) {
    // Samples half of the crown's outline as joined quadratic curves, from the axis at the top to
    // the axis at the last point's height. The outline points serve as control points, and the
    // curves meet at the midpoints between them. aBody needs room for 2 * aKapacita floats.
    const int n = std::min<int>(O.Pocet, 5);
    if (n < 1 || aKapacita < 1 || O.y[0] >= 100) return 0;
    const float a = 1.0f / float(100 - O.y[0]);
    auto bod = [&](int i) {
        // The stored y runs down from O.y[0], which becomes aH, to 100, which becomes 0: with
        // O.y[0] = 20, y = 60 gives half of aH.
        return std::pair<float, float>(O.x[size_t(i)] / 100.0f * aW, aH - (O.y[size_t(i)] - O.y[0]) * a * aH);
    };
    int pocet = 0;
    auto pridej = [&](float x, float y) {
        if (pocet > 0 && aBody[2 * pocet - 2] == x && aBody[2 * pocet - 1] == y) return;
        if (pocet >= aKapacita) return;
        aBody[2 * pocet] = x;
        aBody[2 * pocet + 1] = y;
        ++pocet;
    };
    pridej(0, aH);
    // A budget of 25 over 5 points gives 5 steps per curve, at most 26 points with the start.
    const int useky = std::max(1, aRozpocet / n);
    std::pair<float, float> zacatek(0, aH);
    for (int i = 0; i < n; ++i) {
        const auto c = bod(i);
        std::pair<float, float> konec;
        if (i < n - 1) {
            const auto d = bod(i + 1);
            konec = {(c.first + d.first) / 2, (c.second + d.second) / 2};
        } else {
            konec = {0, c.second};
        }
        for (int j = 1; j <= useky; ++j) {
            const float t = float(j) / float(useky), u = 1 - t;
            pridej(zacatek.first * u * u + 2 * c.first * t * u + konec.first * t * t,
                   zacatek.second * u * u + 2 * c.second * t * u + konec.second * t * t);
        }
        zacatek = konec;
    }
    return pocet;
}

void CrownWidthProfile(const tTvar& O, float aW, tglVDF_TransPasy& aProfil) {
    aProfil.fill(aW);
    const int n = std::min<int>(O.Pocet, 5);
    if (n < 2 || O.y[0] >= 100) return;
    std::array<float, 200> b{};
    const int pocet = SampleCrownOutline(O, aW, 1, 25, 100, b.data());
    // Height of one band in an outline of height 1: from y = 20 to 100 it is 80 / (120 * 80) =
    // 1/120, so band 60 lies at t = 0.5.
    const float s = float(O.y[size_t(n - 1)] - O.y[0]) / (120.0f * float(100 - O.y[0]));
    if (s <= 0) return;  // an outline whose last point is not below its first
    int i = 0;
    for (int j = 1; j <= 120; ++j) {
        const float t = 1 - float(j) * s;
        while (i < pocet && b[size_t(2 * i + 1)] > t) ++i;
        if (i >= pocet || i == 0) {
            aProfil[size_t(j)] = aW;
            continue;
        }
        const float x0 = b[size_t(2 * i - 2)], y0 = b[size_t(2 * i - 1)];
        const float x1 = b[size_t(2 * i)], y1 = b[size_t(2 * i + 1)];
        // Linear between the samples around t; a level step takes the new sample, as the division
        // would be by zero.
        aProfil[size_t(j)] = y0 == y1 ? x1 : x0 + (x1 - x0) * (t - y0) / (y1 - y0);
    }
    // The outline starts on the axis, where the width is 0, so band 0 borrows the width of band 1.
    aProfil[0] = aProfil[1];
    aProfil[121] = aW;
}

void DrawVdfShapeInCrown(const tPlatno& Kde, tVDFtvar* aTvar, const tTvar& O, float aPolosirka, float aVyska,
                         uint8_t aBarvaListu, uint8_t aBarvaKmene) {
    if (!aTvar) return;
    tVDFtvar& t = *aTvar;
    const int n = std::min<int>(O.Pocet, 5);
    const double sy = t.Hlavicka.sy, y2 = t.koruna.y2;
    if (n < 2 || sy <= 0 || y2 <= 0 || O.y[0] >= 100) return;
    const double y0 = O.y[0], yl = O.y[size_t(n - 1)];
    if (yl <= y0) return;
    CrownWidthProfile(O, aPolosirka, t.glTrPasy);
    t.glVyska = aVyska;
    const double H = aVyska;
    // P2 is the crown's drawn height, P0 the height of the whole shape at the crown's scale, and
    // P1 the one at which the part below the crown just reaches the ground. With H = 10, y0 = 0,
    // yl = 80, sy = 200 and y2 = 100 they are 8, 16 and 2 / 0.5 = 4. The test y2 >= sy avoids a
    // division by zero when nothing lies below the crown.
    const double P2 = H * (yl - y0) / (100 - y0);
    const double P0 = P2 / (y2 / sy);
    const double P1 = y2 >= sy ? P0 : H * (100 - yl) / (100 - y0) / ((sy - y2) / sy);
    // Below the crown, codes with fix under 5 use this smaller scale, so they are not stretched
    // beyond the crown's own.
    const double P3 = std::min(P0, P1);
    t.SpoctiCTab(aBarvaListu, aBarvaKmene);

    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glPushAttrib(GL_POLYGON_BIT | GL_LIGHTING_BIT | GL_DEPTH_BUFFER_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    const bool obrysy = Kde.Dratene3D_obrysy;
    double krok = 0;
    if (obrysy) {
        glDepthFunc(GL_LESS);
        glTranslatef(0, 0, -0.05f);
    } else {
        glDepthFunc(GL_LEQUAL);
        // Spreads 0.2 of depth over the primitives, 0.004 each for 50 of them, so overlapping ones
        // do not share one plane.
        krok = t.glPocetPolygonu > 0 ? 0.2 / t.glPocetPolygonu : 0;
    }
    const double u = 1 - y2 / sy;
    int predchozi = -1;
    const auto* d = reinterpret_cast<const uint8_t*>(t.glData.constData());
    const qsizetype konec = t.glData.size();
    qsizetype pos = 0;
    while (pos + 4 <= konec) {
        const GLenum typ = d[pos];
        const int pocet = d[pos + 1] | (d[pos + 2] << 8);
        const tVDF_kod& kod = t.Kody[size_t(std::max(1, int(d[pos + 3])) - 1)];
        pos += 4;
        if (pos + 9 * qsizetype(pocet) > konec) break;
        const uint8_t barva = kod.fix == 0 ? kod.barva : t.CTab[size_t(std::min<int>(kod.fix, 6) - 1)];
        if (!obrysy && barva != predchozi) {
            SetGlColour(Kde, Paleta[barva]);
            predchozi = barva;
        }
        if (krok != 0) glTranslated(0, 0, krok);
        const double dolni = kod.fix >= 5 ? P1 : P3;
        glBegin(typ);
        for (int j = 0; j < pocet; ++j, pos += 9) {
            const uint8_t pas = std::min<uint8_t>(d[pos], 121);
            float x = 0, v = 0;
            std::memcpy(&x, d + pos + 1, 4);
            std::memcpy(&v, d + pos + 5, 4);
            // Both branches meet at the crown's lower edge: with the numbers worked out for P0 to
            // P2, v = u = 0.5 gives 2 either way, v = 1 gives 10, and v = 0 with P1 gives 0.
            const double yo = v > u ? H - P0 + v * P0 : H - P2 + (v - u) * dolni;
            glVertex2d(double(x) * t.glTrPasy[pas], yo);
        }
        glEnd();
    }
    glPopAttrib();
    glPopMatrix();
}
