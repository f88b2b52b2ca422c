/*
 * Reads, writes, finds and draws flat plant drawings stored in binary files. A drawing is loaded
 * through a directory of offsets into up to four parts; a part holds a colour table and raw
 * drawing commands, which ProjdiDataVdf2 decodes on each draw. Damaged records raise eChybaVdf2
 * while loading, whereas damaged commands just end the walk early. The cache turns a plant number
 * into a file through SouborKresby and remembers the result. NastavSlozku has to come before the
 * first lookup, and drawing needs a current OpenGL context.
 */
#include "plantlook/vector_plant_drawings.h"

#include <GL/gl.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "core/stream.h"
#include "document/project_base.h"
#include "plantdb/plant_services.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_record.h"

namespace {

constexpr int kHlavicka = 10;
constexpr int kAdresar = 128;

/// Reads exactly n bytes or raises the damaged-file error.
void CtiPresne(tStream& s, void* kam, int64_t n) {
    // Tested before Read, so a short file raises the error instead of leaving part of the target
    // unset.
    if (n < 0 || s.Size() - s.Position() < n) throw eChybaVdf2();
    s.Read(kam, n);
}
template <class T>
T Cti(tStream& s) {
    T v;
    CtiPresne(s, &v, sizeof v);
    return v;
}

/// Reads the Int32 and Single values of the drawing data one by one, never
/// past the end.
struct tCtecDat {
    const QByteArray& d;
    int64_t pos = 0;
    bool Int(int32_t& v) { return Dalsi(&v); }
    bool Float(float& v) { return Dalsi(&v); }
    template <class T>
    bool Dalsi(T* v) {
        // With fewer than 4 bytes left pos stays where it is, so later reads fail as well and the
        // nested loops of the walk all end.
        if (d.size() - pos < 4) return false;
        std::memcpy(v, d.constData() + pos, 4);
        pos += 4;
        return true;
    }
};

/// A Latin name usable as a file name in the drawings folder: nothing that
/// names another folder, no control characters.
bool JmenoZustaneVeSlozce(const QString& n) {
    if (n.trimmed().isEmpty() || n == QLatin1String(".") || n == QLatin1String("..")) return false;
    for (QChar c : n)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32) return false;
    return true;
}

bool JeSoubor(const QString& f) {
    const QFileInfo i(f);
    return i.exists() && i.isFile();
}

}  // namespace

eChybaVdf2::eChybaVdf2()
    : tQuvError(QString::fromUtf8("Soubor ve formátu .vd2, který by měl obsahovat kresbu, je zřejmě poškozen.")) {}

// The cast to 16 bits wraps the hue: 65000 shifted by 1000 gives 66000 - 65536 = 464. Saturation
// and value are summed as int, so 200 + 100 ends at 255 and 20 - 50 at 0.
tHsvPixelInt PosunBarvyVdf2(tHsvPixelInt z, const tVdf2Barva& b) {
    return {uint16_t(z.H + b.ShiftHue), uint8_t(std::clamp(int(z.S) + b.ShiftSaturation, 0, 255)),
            uint8_t(std::clamp(int(z.V) + b.ShiftValue, 0, 255))};
}

bool PlatnyRezimVdf2(int32_t r) { return r >= GL_POINTS && r <= GL_POLYGON; }

// The data is a run of 4-byte values forming two nested lists, both ended by -1. For example 0, 4,
// 3, six floats, -1, -1 calls aSkupina(0), then aPrimitiv(4, xy, 3), and stops. The next primitive
// overwrites the buffer behind xy, so a callback must copy what it keeps.
void ProjdiDataVdf2(const QByteArray& aData, const std::function<void(int32_t)>& aSkupina,
                    const std::function<void(int32_t, const float*, int32_t)>& aPrimitiv) {
    tCtecDat c{aData};
    std::vector<float> xy;
    int32_t barva;
    while (c.Int(barva) && barva != -1) {
        aSkupina(barva);
        int32_t rezim;
        while (c.Int(rezim) && rezim != -1) {
            int32_t pocet;
            // A vertex takes 8 bytes. The 64-bit product is compared with the rest of the data
            // before the buffer grows, so a damaged count cannot ask for a huge allocation.
            if (!c.Int(pocet) || pocet < 0 || int64_t(pocet) * 8 > c.d.size() - c.pos || !PlatnyRezimVdf2(rezim))
                return;
            xy.resize(size_t(pocet) * 2);
            for (float& v : xy) c.Float(v);
            aPrimitiv(rezim, xy.data(), pocet);
        }
    }
}

// ---- a part -----------------------------------------------------------------

void tVdf2Tvar::LoadFromStream(tStream& s) {
    const int32_t n = Cti<int32_t>(s);
    // Checked before resize, so a damaged count raises the format's error rather than exhausting
    // memory.
    if (n < 0 || int64_t(n) * int64_t(sizeof(tVdf2Barva)) > s.Size() - s.Position()) throw eChybaVdf2();
    Barvy.resize(size_t(n));
    if (n) CtiPresne(s, Barvy.data(), int64_t(n) * int64_t(sizeof(tVdf2Barva)));
    MinX = Cti<float>(s);
    MinY = Cti<float>(s);
    MaxX = Cti<float>(s);
    MaxY = Cti<float>(s);
    const int32_t l = Cti<int32_t>(s);
    if (l < 0 || l > s.Size() - s.Position()) throw eChybaVdf2();
    Data.resize(l);
    if (l) CtiPresne(s, Data.data(), l);
}

void tVdf2Tvar::SaveToStream(tStream& s) const {
    s.WriteInt32(int32_t(Barvy.size()));
    if (!Barvy.empty()) s.Write(Barvy.data(), int64_t(Barvy.size() * sizeof(tVdf2Barva)));
    for (float v : {MinX, MinY, MaxX, MaxY}) s.WriteSingle(v);
    s.WriteInt32(int32_t(Data.size()));
    s.Write(Data.constData(), Data.size());
}

// The result keeps the order and length of Barvy, because the drawing commands refer to colours by
// position.
std::vector<TColor> tVdf2Tvar::PracovniBarvy(TColor aListy, TColor aKvety) const {
    const tHsvPixelInt listy = RgbToHsvInt(aListy), kvety = RgbToHsvInt(aKvety);
    std::vector<TColor> v;
    v.reserve(Barvy.size());
    for (const tVdf2Barva& b : Barvy) {
        if (b.SvgCast == 1 || b.SvgCast == 2)
            v.push_back(HsvIntToRgb(PosunBarvyVdf2(listy, b)));
        else if (b.SvgCast == 4)
            v.push_back(HsvIntToRgb(PosunBarvyVdf2(kvety, b)));
        else
            v.push_back(TColor(b.Barva));
    }
    return v;
}

void tVdf2Tvar::GlVykresli(TColor aListy, TColor aKvety, bool aNastavovatBarvu) const {
    if (Data.isEmpty()) return;
    // The two pops at the end restore what is changed here, the current colour included. With
    // lighting and textures off the colour shows as set, and with culling off the flat part is
    // visible from both sides.
    glPushAttrib(GL_DEPTH_BUFFER_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    const std::vector<TColor> barvy = aNastavovatBarvu ? PracovniBarvy(aListy, aKvety) : std::vector<TColor>{};
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    std::vector<float> body;
    ProjdiDataVdf2(
        Data,
        [&](int32_t barva) {
            // An index outside the table sets nothing, so the group keeps the colour in force
            // before it.
            if (aNastavovatBarvu && barva >= 0 && size_t(barva) < barvy.size()) {
                const TColor b = barvy[size_t(barva)];
                glColor3ub(GLubyte(b), GLubyte(b >> 8), GLubyte(b >> 16));
            }
        },
        [&](int32_t rezim, const float* xy, int32_t pocet) {
            body.resize(size_t(pocet) * 3);
            for (int32_t i = 0; i < pocet; ++i) {
                body[size_t(3 * i)] = xy[2 * i];
                body[size_t(3 * i + 1)] = xy[2 * i + 1];
                body[size_t(3 * i + 2)] = 0;
            }
            // Set anew for each primitive, because resize may have moved the buffer. glDrawArrays
            // reads client memory before it returns, so body can then be reused.
            glVertexPointer(3, GL_FLOAT, 0, body.data());
            glDrawArrays(GLenum(rezim), 0, pocet);
        });
    glPopClientAttrib();
    glPopAttrib();
}

// ---- a drawing ----------------------------------------------------------

void tVdf2Kresba::Clear() {
    TvarOlisteni.reset();
    TvarPoupe.reset();
    TvarKvet.reset();
    TvarPlod.reset();
    HlavickaZbytek.fill(0);
    AdresarZacatek.fill(0);
    AdresarKonec.fill(0);
}

void tVdf2Kresba::LoadFromStream(tStream& s) {
    Clear();
    char h[kHlavicka];
    if (s.Size() - s.Position() < kHlavicka) throw eChybaVdf2();
    s.Read(h, kHlavicka);
    if (std::memcmp(h, "VD2\x1A", 4) != 0) throw eChybaVdf2();
    std::memcpy(HlavickaZbytek.data(), h + 4, 6);
    // Offsets count from here, not from the start of the stream, so a drawing can also lie inside
    // a larger stream.
    const int64_t zaklad = s.Position();
    CtiPresne(s, AdresarZacatek.data(), 4);
    std::array<int32_t, 4> odkazy{};
    CtiPresne(s, odkazy.data(), 16);
    CtiPresne(s, AdresarKonec.data(), int64_t(AdresarKonec.size()));
    std::unique_ptr<tVdf2Tvar>* casti[] = {&TvarOlisteni, &TvarPoupe, &TvarKvet, &TvarPlod};
    for (int i = 0; i < 4; ++i) {
        // An offset below 1 marks an absent part, whose pointer stays null.
        if (odkazy[size_t(i)] < 1) continue;
        if (odkazy[size_t(i)] > s.Size() - zaklad) throw eChybaVdf2();
        s.SetPosition(zaklad + odkazy[size_t(i)]);
        auto t = std::make_unique<tVdf2Tvar>();
        t->LoadFromStream(s);
        *casti[i] = std::move(t);
    }
}

void tVdf2Kresba::SaveToStream(tStream& s) const {
    s.Write("VD2\x1A", 4);
    s.Write(HlavickaZbytek.data(), 6);
    const tVdf2Tvar* casti[] = {TvarOlisteni.get(), TvarPoupe.get(), TvarKvet.get(), TvarPlod.get()};
    tMemoryStream telo;
    std::array<int32_t, 4> odkazy{};
    for (int i = 0; i < 4; ++i) {
        if (!casti[i]) continue;
        // The parts are collected in memory first, because the directory before them needs their
        // positions. Foliage with 2 colours and 100 data bytes takes 24 + 48 + 100 = 172 bytes, so
        // it gets offset 128 and the next part 300.
        odkazy[size_t(i)] = int32_t(kAdresar + telo.Size());
        casti[i]->SaveToStream(telo);
    }
    s.Write(AdresarZacatek.data(), 4);
    s.Write(odkazy.data(), 16);
    s.Write(AdresarKonec.data(), int64_t(AdresarKonec.size()));
    s.Write(telo.Data().constData(), telo.Data().size());
}

const tVdf2Tvar* tVdf2Kresba::Cast(int a) const {
    const tVdf2Tvar* t = nullptr;
    switch (a) {
        case cOlisteni: return TvarOlisteni.get();
        case cPoupe: t = TvarPoupe.get(); break;
        case cKvet: t = TvarKvet.get(); break;
        case cPlod: t = TvarPlod.get(); break;
        default: return nullptr;
    }
    return t ? t : TvarOlisteni.get();
}

void tVdf2Kresba::GlVykresli(int a, uint8_t aBarvaListu, uint8_t aBarvaKvetu, bool aNastavovatBarvu) const {
    GlVykresliBgra(a, ColourCodeBgra(aBarvaListu), ColourCodeBgra(aBarvaKvetu), aNastavovatBarvu);
}

void tVdf2Kresba::GlVykresliBgra(int a, TAlphaColor aBarvaListu, TAlphaColor aBarvaKvetu, bool aNastavovatBarvu) const {
    if (const tVdf2Tvar* t = Cast(a))
        t->GlVykresli(BgraToColor(aBarvaListu), BgraToColor(aBarvaKvetu), aNastavovatBarvu);
}

// ---- the cache ----------------------------------------------------------

void tVdf2Cache::NastavSlozku(const QString& aSlozka) {
    fSlozkaSKresbami = aSlozka;
    // File names are appended directly, so the folder must end with a slash. Drawings already in
    // fCache stay there.
    if (!fSlozkaSKresbami.endsWith(QLatin1Char('/'))) fSlozkaSKresbami += QLatin1Char('/');
}

QString tVdf2Cache::JmenoSouboru(uint32_t aCislo) {
    return QStringLiteral("%1").arg(aCislo, 8, 16, QLatin1Char('0')).toUpper() + QStringLiteral(".vd2");
}

std::unique_ptr<tVdf2Kresba> tVdf2Cache::NactiSoubor(const QString& aSoubor) {
    QFile f(aSoubor);
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    // drawings are small: a file of more than 64 MB is not one
    if (f.size() > (int64_t(64) << 20)) return nullptr;
    try {
        tMemoryStream m(f.readAll());
        auto k = std::make_unique<tVdf2Kresba>();
        k->LoadFromStream(m);
        return k;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// For 0001002A.vd2 the alias is 0001002A$.vd2 in the same folder, and its first 8 bytes name the
// target. A shorter text is filled up with zeros: 12AB becomes 12AB0000.
QString tVdf2Cache::NactiAlias(const QString& aPuvodniNazev) const {
    const QFileInfo i(aPuvodniNazev);
    const QString alias = i.path() + QLatin1Char('/') + i.completeBaseName() + QStringLiteral("$.vd2");
    QFile f(alias);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray b = f.read(8);
    b.append(QByteArray(8 - b.size(), '0'));
    // Whatever is not a digit or a capital letter turns into 0, so the name can hold no separator
    // and the target stays in this folder.
    for (char& c : b)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) c = '0';
    const QString cil = i.path() + QLatin1Char('/') + QString::fromLatin1(b) + QStringLiteral(".vd2");
    return JeSoubor(cil) ? cil : QString();
}

QString tVdf2Cache::SouborKresby(const tDrevina& d) const {
    // Without a drawing number the key is packed into one, 15 bits for each half: Zadal 3 and
    // Cislo 5 give 00030005.vd2.
    const uint32_t cislo = d.TrvKresba.IdKresby != 0 ? d.TrvKresba.IdKresby
                                                     : (uint32_t(d.Zadal & 0x7FFF) << 16) | uint32_t(d.Cislo & 0x7FFF);
    const QString prvni = fSlozkaSKresbami + JmenoSouboru(cislo);
    if (JeSoubor(prvni)) return prvni;
    const QString lat = DrevinaLatinName(d);
    if (JmenoZustaneVeSlozce(lat)) {
        const QString podleJmena = fSlozkaSKresbami + lat + QStringLiteral(".vd2");
        // the name must not lead out of the folder, whatever the file system makes of it
        if (QFileInfo(podleJmena).absolutePath() == QFileInfo(fSlozkaSKresbami + QStringLiteral("x")).absolutePath() &&
            JeSoubor(podleJmena))
            return podleJmena;
    }
    return NactiAlias(prvni);
}

// Both binary searches rely on fCache being sorted by plant number and then project; databank
// entries have a null project. The cache owns the returned drawing, which is valid until its entry
// is removed.
const tVdf2Kresba* tVdf2Cache::DejKresbu(int32_t aRostlina, const tProjektZaklad* aProjekt) {
    if (aRostlina < 0) return nullptr;
    auto mensi = [](const std::unique_ptr<tVdf2CachePolozka>& a, std::pair<int32_t, const tProjektZaklad*> k) {
        return a->Rostlina != k.first ? a->Rostlina < k.first : std::less<>()(a->Projekt, k.second);
    };
    auto najdi = [&](const tProjektZaklad* p) -> tVdf2CachePolozka* {
        auto it = std::lower_bound(fCache.begin(), fCache.end(), std::pair{aRostlina, p}, mensi);
        return it != fCache.end() && (*it)->Rostlina == aRostlina && (*it)->Projekt == p ? it->get() : nullptr;
    };
    tVdf2CachePolozka* e = najdi(nullptr);
    if (!e && aProjekt) e = najdi(aProjekt);
    // An entry without a drawing is a hit too, so a plant that has none does not cause a file
    // search on each call.
    if (e) return e->Kresba.get();

    auto nova = std::make_unique<tVdf2CachePolozka>();
    nova->Rostlina = aRostlina;
    const tDreviny* banka = SluzbyRostlin().Banka();
    const tDrevina* d = nullptr;
    if (banka && banka->ExistujeDrevina(aRostlina)) {
        d = banka->RStrom_P(aRostlina);
    } else if (banka && aProjekt && aProjekt->DrevinyMaleProjektu()) {
        d = banka->RStrom_P(aRostlina, aProjekt->DrevinyMaleProjektu());
        nova->Projekt = aProjekt;
    } else {
        nova->Projekt = aProjekt;
    }
    if (d) {
        nova->Nazev = DrevinaLatinName(*d);
        if (const QString f = SouborKresby(*d); !f.isEmpty()) nova->Kresba = NactiSoubor(f);
    }
    // The place is searched again, because only now is it known whether the entry belongs to the
    // databank or the project.
    auto it = std::lower_bound(fCache.begin(), fCache.end(), std::pair{nova->Rostlina, nova->Projekt}, mensi);
    // The vector holds pointers, so drawings given out earlier stay where they are when the
    // insertion shifts it.
    return (*fCache.insert(it, std::move(nova)))->Kresba.get();
}

std::unique_ptr<tVdf2Kresba> tVdf2Cache::DejKresbuPrimo(int32_t aKresbaId) const {
    QString f = fSlozkaSKresbami + JmenoSouboru(uint32_t(aKresbaId));
    if (!JeSoubor(f)) f = NactiAlias(f);
    return f.isEmpty() ? nullptr : NactiSoubor(f);
}

// Drops the plant's entries whatever their project; pointers that DejKresbu gave out for it must
// no longer be used.
void tVdf2Cache::OdstranPolozkyProRostlinu(int32_t aRostlina, const tProjektZaklad*) {
    std::erase_if(fCache, [aRostlina](const auto& e) { return e->Rostlina == aRostlina; });
}

tVdf2Cache& Vdf2Cache() {
    // Made on the first call and shared by the whole program. The cache has no lock, so it must
    // not be used from several threads at once.
    static tVdf2Cache c;
    return c;
}
