#include "plantdb/plant_record.h"

#include <cstring>

#include "core/code_pages.h"
#include "core/palette.h"

namespace {

// Little-endian field access inside a record image.
uint16_t GetWord(const uint8_t* b, int off) { return static_cast<uint16_t>(b[off] | (b[off + 1] << 8)); }
int16_t GetSmall(const uint8_t* b, int off) { return static_cast<int16_t>(GetWord(b, off)); }
uint32_t GetCardinal(const uint8_t* b, int off) {
    return static_cast<uint32_t>(b[off]) | (static_cast<uint32_t>(b[off + 1]) << 8) |
           (static_cast<uint32_t>(b[off + 2]) << 16) | (static_cast<uint32_t>(b[off + 3]) << 24);
}
void PutWord(uint8_t* b, int off, uint16_t v) {
    b[off] = static_cast<uint8_t>(v & 0xFF);
    b[off + 1] = static_cast<uint8_t>(v >> 8);
}
void PutSmall(uint8_t* b, int off, int16_t v) { PutWord(b, off, static_cast<uint16_t>(v)); }
void PutCardinal(uint8_t* b, int off, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[off + i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
}
template <size_t N>
void GetBytes(const uint8_t* b, int off, std::array<uint8_t, N>& a) {
    std::memcpy(a.data(), b + off, N);
}
template <size_t N>
void PutBytes(uint8_t* b, int off, const std::array<uint8_t, N>& a) {
    std::memcpy(b + off, a.data(), N);
}

void GetTvar(const uint8_t* b, int off, tTvar& t) {
    t.Pocet = b[off];
    for (int i = 0; i < 5; ++i) {
        t.x[i] = static_cast<int8_t>(b[off + 1 + i]);
        t.y[i] = static_cast<int8_t>(b[off + 6 + i]);
    }
}
void PutTvar(uint8_t* b, int off, const tTvar& t) {
    b[off] = t.Pocet;
    for (int i = 0; i < 5; ++i) {
        b[off + 1 + i] = static_cast<uint8_t>(t.x[i]);
        b[off + 6 + i] = static_cast<uint8_t>(t.y[i]);
    }
}

// Offsets of the record.
constexpr int oCislo = 0, oZadal = 2, oZadalDne = 4, oZmenil = 6, oZmenilDne = 8, oTyp = 10, oLat = 11, oCes = 62,
              oAutor = 113, oPuvod = 134, oCha = 155, oNar = 250, oVla = 277, oPou = 293, oTva = 301,
              oTrvCha = 155, oTrvStan = 205, oTrvKresba = 241;

void GetCharakt(const uint8_t* b, tCharakt& c) {
    const int o = oCha;
    c.Sortiment = b[o + 0];
    c.Puvod2 = b[o + 1];
    c.Typ = b[o + 2];
    c.Stalezel = b[o + 3];
    c.Vzrust = b[o + 4];
    c.Vyska = GetSmall(b, o + 5);
    c.Sirka = GetSmall(b, o + 7);
    c.Vek = GetSmall(b, o + 9);
    GetTvar(b, o + 11, c.Koruna);
    GetTvar(b, o + 22, c.Koruna0);
    c.KorunaZlom = GetSmall(b, o + 33);
    c.Svetlost = GetSmall(b, o + 35);
    c.Plnost = GetSmall(b, o + 37);
    GetBytes(b, o + 39, c.kListy);
    GetBytes(b, o + 51, c.kKvety);
    GetBytes(b, o + 63, c.kPlody);
    c.Kura = b[o + 75];
    c.aListy = b[o + 76];
    c.aKvety = b[o + 77];
    c.aPlody = b[o + 78];
    c.aKura = b[o + 79];
    c.KvetyVune = b[o + 80];
    c.KvetyOd = GetSmall(b, o + 81);
    c.BorkaOd = GetSmall(b, o + 83);
    GetBytes(b, o + 85, c.Rust);
}
void PutCharakt(uint8_t* b, const tCharakt& c) {
    const int o = oCha;
    b[o + 0] = c.Sortiment;
    b[o + 1] = c.Puvod2;
    b[o + 2] = c.Typ;
    b[o + 3] = c.Stalezel;
    b[o + 4] = c.Vzrust;
    PutSmall(b, o + 5, c.Vyska);
    PutSmall(b, o + 7, c.Sirka);
    PutSmall(b, o + 9, c.Vek);
    PutTvar(b, o + 11, c.Koruna);
    PutTvar(b, o + 22, c.Koruna0);
    PutSmall(b, o + 33, c.KorunaZlom);
    PutSmall(b, o + 35, c.Svetlost);
    PutSmall(b, o + 37, c.Plnost);
    PutBytes(b, o + 39, c.kListy);
    PutBytes(b, o + 51, c.kKvety);
    PutBytes(b, o + 63, c.kPlody);
    b[o + 75] = c.Kura;
    b[o + 76] = c.aListy;
    b[o + 77] = c.aKvety;
    b[o + 78] = c.aPlody;
    b[o + 79] = c.aKura;
    b[o + 80] = c.KvetyVune;
    PutSmall(b, o + 81, c.KvetyOd);
    PutSmall(b, o + 83, c.BorkaOd);
    PutBytes(b, o + 85, c.Rust);
}

void GetNaroky(const uint8_t* b, tNaroky& n) {
    const int o = oNar;
    n.NadmOd = GetSmall(b, o + 0);
    n.NadmDo = GetSmall(b, o + 2);
    n.RocniTOd = GetSmall(b, o + 4);
    n.RocniTDo = GetSmall(b, o + 6);
    n.MinT = GetSmall(b, o + 8);
    n.RocniSOd = GetSmall(b, o + 10);
    n.RocniSDo = GetSmall(b, o + 12);
    n.VegStOd = b[o + 14];
    n.VegStDo = b[o + 15];
    n.Svetlo = b[o + 16];
    n.ZimniPrikr = b[o + 17];
    n.Rez = b[o + 18];
    n.Puda = b[o + 19];
    n.Stanoviste = b[o + 20];
    n.Ziviny = b[o + 21];
    n.HodneCa = b[o + 22];
    n.PhOd = GetSmall(b, o + 23);
    n.PhDo = GetSmall(b, o + 25);
}
void PutNaroky(uint8_t* b, const tNaroky& n) {
    const int o = oNar;
    PutSmall(b, o + 0, n.NadmOd);
    PutSmall(b, o + 2, n.NadmDo);
    PutSmall(b, o + 4, n.RocniTOd);
    PutSmall(b, o + 6, n.RocniTDo);
    PutSmall(b, o + 8, n.MinT);
    PutSmall(b, o + 10, n.RocniSOd);
    PutSmall(b, o + 12, n.RocniSDo);
    b[o + 14] = n.VegStOd;
    b[o + 15] = n.VegStDo;
    b[o + 16] = n.Svetlo;
    b[o + 17] = n.ZimniPrikr;
    b[o + 18] = n.Rez;
    b[o + 19] = n.Puda;
    b[o + 20] = n.Stanoviste;
    b[o + 21] = n.Ziviny;
    b[o + 22] = n.HodneCa;
    PutSmall(b, o + 23, n.PhOd);
    PutSmall(b, o + 25, n.PhDo);
}

// The sixteen property bytes in file order.
std::array<uint8_t*, 16> VlastnostiFields(tVlastnosti& v) {
    return {&v.OdEmise,  &v.OdZasoleni, &v.OdChAS,  &v.Okus,     &v.OdVyvraty, &v.KorSystem,
            &v.Odnozovani, &v.RegSchopnost, &v.SnasRezu, &v.Presaz, &v.Krehkost, &v.Lecivy,
            &v.Alergeny, &v.Jedovatost, &v.AtraktJed, &v.Trnitost};
}

void GetCharaktTrvalky(const uint8_t* b, tCharaktTrvalky& c) {
    const int o = oTrvCha;
    c.Sortiment = b[o + 0];
    c.Puvod2 = b[o + 1];
    c.Typ = b[o + 2];
    c.Stalezel = b[o + 3];
    c.VyskaOd = GetSmall(b, o + 4);
    c.VyskaDo = GetSmall(b, o + 6);
    c.KsMOd = GetSmall(b, o + 8);
    c.KsMDo = GetSmall(b, o + 10);
    c.BarvaOlisteni = b[o + 12];
    for (int i = 0; i < 5; ++i) c.KvetyBarvy[i] = b[o + 13 + i];
    c.KvetyKombinovatBarvy = b[o + 18] != 0;
    for (int i = 0; i < 12; ++i) c.KvetyMesice[i] = b[o + 19 + i] != 0;
    c.KvetyIntenzita = static_cast<int8_t>(b[o + 31]);
}
void PutCharaktTrvalky(uint8_t* b, const tCharaktTrvalky& c) {
    const int o = oTrvCha;
    b[o + 0] = c.Sortiment;
    b[o + 1] = c.Puvod2;
    b[o + 2] = c.Typ;
    b[o + 3] = c.Stalezel;
    PutSmall(b, o + 4, c.VyskaOd);
    PutSmall(b, o + 6, c.VyskaDo);
    PutSmall(b, o + 8, c.KsMOd);
    PutSmall(b, o + 10, c.KsMDo);
    b[o + 12] = c.BarvaOlisteni;
    for (int i = 0; i < 5; ++i) b[o + 13 + i] = c.KvetyBarvy[i];
    // A Boolean byte keeps a stored non-zero value other than 1 only when the
    // flag did not change; writing always normalises to 0/1 otherwise.
    if ((b[o + 18] != 0) != c.KvetyKombinovatBarvy) b[o + 18] = c.KvetyKombinovatBarvy ? 1 : 0;
    for (int i = 0; i < 12; ++i)
        if ((b[o + 19 + i] != 0) != c.KvetyMesice[i]) b[o + 19 + i] = c.KvetyMesice[i] ? 1 : 0;
    b[o + 31] = static_cast<uint8_t>(c.KvetyIntenzita);
}

QString ShortString(const std::array<uint8_t, 51>& a) {
    const int len = std::min<int>(a[0], 50);
    return Windows1250ToString(QByteArray(reinterpret_cast<const char*>(a.data() + 1), len));
}
QString ShortString(const std::array<uint8_t, 21>& a) {
    const int len = std::min<int>(a[0], 20);
    return Windows1250ToString(QByteArray(reinterpret_cast<const char*>(a.data() + 1), len));
}
template <size_t N>
void SetShortString(std::array<uint8_t, N>& a, const QString& text) {
    constexpr int cap = static_cast<int>(N) - 1;
    const QByteArray bytes = StringToWindows1250(text.left(cap)).left(cap);
    a[0] = static_cast<uint8_t>(bytes.size());
    std::memcpy(a.data() + 1, bytes.constData(), static_cast<size_t>(bytes.size()));
}

QDate (*gToday)() = &QDate::currentDate;

}  // namespace

// ---- sub-records

uint32_t tCharakt::DejHlavniBarvuKveteniBgra() const {
    for (uint8_t c : kKvety)
        if (c != 0 && c != 255) return ColourCodeBgra(c);
    return 0;
}

int16_t tCharakt::KveteOdMesice() const {
    for (int m = 0; m < 12; ++m)
        if (kKvety[m] != 0 && kKvety[m] != 255) return static_cast<int16_t>(m + 1);
    return 0;
}

int16_t tCharaktTrvalky::KveteOdMesice() const {
    for (int m = 0; m < 12; ++m)
        if (KvetyMesice[m]) return static_cast<int16_t>(m + 1);
    return 0;
}

uint8_t tPouziti::Dej(int i) const {
    if (i < 0 || i >= kPocet) return 0;
    return static_cast<uint8_t>((p[i / 4] >> (2 * (i % 4))) & 3);
}

void tPouziti::Nastav(int i, uint8_t code) {
    if (i < 0 || i >= kPocet) return;
    const int shift = 2 * (i % 4);
    p[i / 4] = static_cast<uint8_t>((p[i / 4] & ~(3 << shift)) | ((code & 3) << shift));
}

namespace {
const char* const kZkratky[tStanovisteTrvalky::kPocet] = {"G",  "GR", "Fr1", "Fr2", "Fr3", "SH",  "H",  "FS", "M",
                                                           "SF", "A",  "B",   "WR1", "WR2", "W1", "W2", "W3"};
const char* const kNazvy[tStanovisteTrvalky::kPocet] = {
    "G - DŘEVINY [Gehölz]",
    "Gr - POROSTOVÝ OKRAJ DŘEVIN [Gehölzrand]",
    "Fr1 - teplé, osluněné stanoviště; suchá půda",
    "Fr2 - mírně suchá až vlhká půda",
    "Fr3 - vlhká půda",
    "SH - stepně vřesovištní charakter [Steppenheide]",
    "H - vřesovištní charakter [Heidecharakter]",
    "FS - skalní stepi  [Felssteppe]",
    "M - kamenité rohože [Felsmatten]",
    "SF - skalní štěrbiny [Steinfugen]",
    "A - ALPINUM [Alpinum]",
    "B - ZÁHON [Beet]",
    "WR1 - zóna vlhké až bažinné půdy",
    "WR2 - zóna mělké vody",
    "W1 - kořeny v půdě, listy až nad hladinou",
    "W2 - kořeny v půdě, listy plovoucí",
    "W3 - submerzní, ponořené rostliny",
};
}  // namespace

const char* tStanovisteTrvalky::Zkratka(int i) { return (i >= 0 && i < kPocet) ? kZkratky[i] : ""; }
QString tStanovisteTrvalky::Nazev(int i) { return (i >= 0 && i < kPocet) ? QString::fromUtf8(kNazvy[i]) : QString(); }

QString tStanovisteTrvalky::OkruhyZkratkami() const {
    QStringList parts;
    for (int i = 0; i < kPocet; ++i)
        if (Okruh[i]) parts << QString::fromLatin1(kZkratky[i]);
    return parts.join(QStringLiteral(", "));
}

// ---- the record

void tDrevina::Nacti(const uint8_t* b) {
    std::memcpy(fObraz.data(), b, kVelikost);
    Cislo = GetWord(b, oCislo);
    Zadal = GetWord(b, oZadal);
    ZadalDne = GetWord(b, oZadalDne);
    Zmenil = GetWord(b, oZmenil);
    ZmenilDne = GetWord(b, oZmenilDne);
    TypPolozky = b[oTyp];
    GetBytes(b, oLat, Lat_Win1250);
    GetBytes(b, oCes, Ces_Win1250);
    GetBytes(b, oAutor, Autor_Win1250);
    GetBytes(b, oPuvod, Puvod_Win1250);
    // Both views are decoded; only the one TypPolozky selects is meaningful.
    GetCharakt(b, Cha);
    GetNaroky(b, Nar);
    auto vf = VlastnostiFields(Vla);
    for (int i = 0; i < 16; ++i) *vf[i] = b[oVla + i];
    GetBytes(b, oPou, Pou.p);
    Tva.NovyLetni3D = b[oTva];
    Tva.Letni3D = b[oTva + 1];
    Tva.Zimni2D = b[oTva + 2];
    Tva.Zimni3D = b[oTva + 3];
    GetCharaktTrvalky(b, TrvCha);
    for (int i = 0; i < tStanovisteTrvalky::kPocet; ++i) TrvStan.Okruh[i] = b[oTrvStan + i] != 0;
    TrvKresba.IdKresby = GetCardinal(b, oTrvKresba);
}

void tDrevina::Uloz(uint8_t* b) const {
    std::memcpy(b, fObraz.data(), kVelikost);
    PutWord(b, oCislo, Cislo);
    PutWord(b, oZadal, Zadal);
    PutWord(b, oZadalDne, ZadalDne);
    PutWord(b, oZmenil, Zmenil);
    PutWord(b, oZmenilDne, ZmenilDne);
    b[oTyp] = TypPolozky;
    PutBytes(b, oLat, Lat_Win1250);
    PutBytes(b, oCes, Ces_Win1250);
    PutBytes(b, oAutor, Autor_Win1250);
    PutBytes(b, oPuvod, Puvod_Win1250);
    if (JeTrvalka()) {
        PutCharaktTrvalky(b, TrvCha);
        for (int i = 0; i < tStanovisteTrvalky::kPocet; ++i)
            if ((b[oTrvStan + i] != 0) != TrvStan.Okruh[i]) b[oTrvStan + i] = TrvStan.Okruh[i] ? 1 : 0;
        PutCardinal(b, oTrvKresba, TrvKresba.IdKresby);
    } else {
        PutCharakt(b, Cha);
        PutNaroky(b, Nar);
        auto vf = VlastnostiFields(const_cast<tVlastnosti&>(Vla));
        for (int i = 0; i < 16; ++i) b[oVla + i] = *vf[i];
        PutBytes(b, oPou, Pou.p);
        b[oTva] = Tva.NovyLetni3D;
        b[oTva + 1] = Tva.Letni3D;
        b[oTva + 2] = Tva.Zimni2D;
        b[oTva + 3] = Tva.Zimni3D;
    }
}

QByteArray tDrevina::Bajty() const {
    QByteArray out(kVelikost, '\0');
    Uloz(reinterpret_cast<uint8_t*>(out.data()));
    return out;
}

tDrevina tDrevina::ZBajtu(const QByteArray& bytes) {
    tDrevina d;
    std::array<uint8_t, kVelikost> buf{};
    std::memcpy(buf.data(), bytes.constData(), static_cast<size_t>(std::min<qsizetype>(bytes.size(), kVelikost)));
    d.Nacti(buf.data());
    return d;
}

// ---- settings and dates

tPlantDbSettings& PlantDbSettings() {
    static tPlantDbSettings settings;
    return settings;
}

uint16_t DateWord(const QDate& date) {
    if (!date.isValid()) return 0;
    const int year = std::clamp(date.year() - 1980, 0, 127);
    return static_cast<uint16_t>(date.day() + 32 * date.month() + 512 * year);
}

QDate DateFromWord(uint16_t word) {
    return QDate(1980 + (word >> 9), (word >> 5) & 15, word & 31);
}

uint16_t TodayDateWord() { return DateWord(gToday()); }
void SetPlantDbToday(QDate (*today)()) { gToday = today ? today : &QDate::currentDate; }

// ---- names

QString DrevinaLatinName(const tDrevina& d) { return ShortString(d.Lat_Win1250); }
QString DrevinaNationalName(const tDrevina& d) { return ShortString(d.Ces_Win1250); }
QString DrevinaAuthor(const tDrevina& d) { return ShortString(d.Autor_Win1250); }
QString DrevinaOrigin(const tDrevina& d) { return ShortString(d.Puvod_Win1250); }
void SetDrevinaLatinName(tDrevina& d, const QString& text) { SetShortString(d.Lat_Win1250, text); }
void SetDrevinaNationalName(tDrevina& d, const QString& text) { SetShortString(d.Ces_Win1250, text); }
void SetDrevinaAuthor(tDrevina& d, const QString& text) { SetShortString(d.Autor_Win1250, text); }
void SetDrevinaOrigin(tDrevina& d, const QString& text) { SetShortString(d.Puvod_Win1250, text); }

// ---- helpers

tTvar DefaultCrownOutline() {
    tTvar t;
    t.Pocet = 2;
    t.x[0] = 50;
    t.y[0] = 0;
    t.x[1] = 50;
    t.y[1] = 70;
    return t;
}

tRust StandardGrowthCurve() { return {21, 41, 60, 76, 88, 97, 100, 100, 100, 100}; }

void NewDrevina(tDrevina& d, uint8_t itemType, int bankCount) {
    d = tDrevina();
    d.TypPolozky = itemType;
    d.Zadal = PlantDbSettings().usernr;
    d.ZadalDne = TodayDateWord();
    d.Cislo = static_cast<uint16_t>(bankCount);
    if (itemType == tDrevina::kTrvalka) {
        d.TrvCha.VyskaOd = 20;
        d.TrvCha.VyskaDo = 40;
        d.TrvCha.KsMOd = 7;
        d.TrvCha.KsMDo = 9;
        d.TrvCha.BarvaOlisteni = 2;
        d.TrvCha.KvetyBarvy[0] = 14;
        d.TrvCha.KvetyKombinovatBarvy = false;
    } else {
        d.Cha.Typ = 1;
        d.Cha.Vzrust = 0;
        d.Cha.Sortiment = 2;
        d.Cha.Koruna = DefaultCrownOutline();
        d.Cha.Koruna0 = DefaultCrownOutline();
        d.Cha.Rust = StandardGrowthCurve();
        d.Cha.Plnost = 50;
    }
}

uint8_t PlantRecordGroup(const tDrevina& d) { return d.TypPolozky == tDrevina::kTrvalka ? 10 : 0; }

QString PlantKeyText(uint16_t userNr, uint16_t number) {
    return QStringLiteral("%1%2")
        .arg(userNr & 0x7FFF, 4, 16, QLatin1Char('0'))
        .arg(number & 0x7FFF, 4, 16, QLatin1Char('0'))
        .toUpper();
}

QString PlantRecordKeyText(const tDrevina& d) { return PlantKeyText(d.Zadal, d.Cislo); }

int PlantCategoryIndex(const tDrevina& d) {
    if (d.JeTrvalka()) return 6;
    if (d.Cha.Typ != 0 && d.Cha.Typ != 1) return 5;
    const int base = d.Cha.Typ == 1 ? 0 : 2;
    switch (d.Cha.Vzrust) {
        case 0: return base;
        case 1: return base + 1;
        case 2: return 4;
        default: return 5;
    }
}

QString PlantCategoryName(int index) {
    static const char* const cz[] = {"Listnaté stromy",   "Listnaté keře",     "Jehličnaté stromy", "Jehličnaté keře",
                                     "Popínavé rostliny", "Jiné rostliny",     "Trvalky a trávy"};
    static const char* const sk[] = {"Listnaté stromy",   "Listnaté kry", "Ihličnaté stromy", "Ihličnaté kry",
                                     "Popínavé rastliny", "Iné rastliny", "Trvalky a trávy"};
    if (index < 0 || index > 6) return {};
    return QString::fromUtf8(PlantDbSettings().JazykSestavy == 1 ? sk[index] : cz[index]);
}

QString PlantCategoryText(const tDrevina& d) { return PlantCategoryName(PlantCategoryIndex(d)); }

int PlantCategorySortKey(const tDrevina& d) {
    if (d.JeTrvalka()) return 128;
    const int base = d.Cha.Typ == 0 ? 63 : (d.Cha.Typ == 1 ? 95 : 127);
    switch (d.Cha.Vzrust) {
        case 0: return base ^ 16;
        case 1: return base ^ 8;
        case 2: return base ^ 4;
        default: return base;
    }
}

uint32_t ColourCodeBgra(uint8_t code) {
    if (code == 0 || code == 255) return 0;
    return PaletaBgra[code];
}
