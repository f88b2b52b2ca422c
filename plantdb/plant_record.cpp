/*
 * Converts plant records between their 305-byte stored image and the fields of tDrevina, and
 * derives names, dates, keys and categories from them. One set of field lists gives each field its
 * offset, and the walker passed in, tCteni or tZapis, decides the direction, so reading and
 * writing share one layout. Nacti keeps the image it decoded; Uloz starts from that image and
 * writes over it the header and the one view TypPolozky selects. The woody and perennial views
 * share the bytes from 155 on, so code using either view has to test TypPolozky first.
 */
#include "plantdb/plant_record.h"

#include <cstring>

#include "core/code_pages.h"
#include "core/palette.h"

namespace {

// Offsets of the record.
constexpr int oCislo = 0, oZadal = 2, oZadalDne = 4, oZmenil = 6, oZmenilDne = 8, oTyp = 10, oLat = 11, oCes = 62,
              oAutor = 113, oPuvod = 134, oCha = 155, oNar = 250, oVla = 277, oPou = 293, oTva = 301,
              oTrvCha = 155, oTrvStan = 205, oTrvKresba = 241;

// Every field of the record stands once below, at its offset, in a list
// that both directions walk: tCteni decodes a field from a record image,
// tZapis encodes it into one (little-endian).

/// Decodes the fields of a list from a record image.
struct tCteni {
    const uint8_t* b;
    void operator()(int o, uint8_t& v) const { v = b[o]; }
    void operator()(int o, int8_t& v) const { v = static_cast<int8_t>(b[o]); }
    void operator()(int o, bool& v) const { v = b[o] != 0; }
    void operator()(int o, uint16_t& v) const { v = static_cast<uint16_t>(b[o] | (b[o + 1] << 8)); }
    void operator()(int o, int16_t& v) const {
        uint16_t w = 0;
        (*this)(o, w);
        v = static_cast<int16_t>(w);
    }
    void operator()(int o, uint32_t& v) const {
        // Each byte is widened to uint32_t before its shift; as a plain int, a top byte of 128 or
        // more would be shifted into the sign bit.
        v = static_cast<uint32_t>(b[o]) | (static_cast<uint32_t>(b[o + 1]) << 8) |
            (static_cast<uint32_t>(b[o + 2]) << 16) | (static_cast<uint32_t>(b[o + 3]) << 24);
    }
    template <class T, size_t N>
    void operator()(int o, std::array<T, N>& a) const {
        // Elements lie packed one after another, and the overload for T decodes each of them, so
        // an array of bool gets the same non-zero test as a single flag.
        for (size_t i = 0; i < N; ++i) (*this)(o + static_cast<int>(i * sizeof(T)), a[i]);
    }
};

/// Encodes the fields of a list into a record image. A Boolean byte keeps a
/// stored non-zero value other than 1 while its flag is unchanged; a changed
/// flag is written as 0 or 1.
struct tZapis {
    uint8_t* b;
    void operator()(int o, uint8_t v) const { b[o] = v; }
    void operator()(int o, int8_t v) const { b[o] = static_cast<uint8_t>(v); }
    void operator()(int o, bool v) const {
        // This compares with what the buffer already holds, so the old image must be in b before
        // the walk; Uloz copies it there first. A stored 255 with v true stays 255, and with v
        // false becomes 0.
        if ((b[o] != 0) != v) b[o] = v ? 1 : 0;
    }
    void operator()(int o, uint16_t v) const {
        b[o] = static_cast<uint8_t>(v & 0xFF);
        b[o + 1] = static_cast<uint8_t>(v >> 8);
    }
    void operator()(int o, int16_t v) const { (*this)(o, static_cast<uint16_t>(v)); }
    void operator()(int o, uint32_t v) const {
        for (int i = 0; i < 4; ++i) b[o + i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
    }
    template <class T, size_t N>
    void operator()(int o, const std::array<T, N>& a) const {
        for (size_t i = 0; i < N; ++i) (*this)(o + static_cast<int>(i * sizeof(T)), a[i]);
    }
};

// The field lists. T is the record part (const for writing), F one of the
// two walkers above.

template <class T, class F>
void PoleTvaru(int o, T& t, const F& f) {
    // An outline takes 11 bytes: the count at 0, five x at 1 to 5 and five y at 6 to 10. Koruna
    // and Koruna0 therefore stand 11 apart in PoleCharakt.
    f(o, t.Pocet);
    f(o + 1, t.x);
    f(o + 6, t.y);
}

template <class T, class F>
void PoleCharakt(T& c, const F& f) {
    // Offsets below are relative to the block and follow the packed record, not C++ alignment:
    // Vyska is a 16-bit value at 155 + 5 = 160, Sirka at 162. Copying the struct as a whole would
    // put its padding into the record.
    const int o = oCha;
    f(o + 0, c.Sortiment);
    f(o + 1, c.Puvod2);
    f(o + 2, c.Typ);
    f(o + 3, c.Stalezel);
    f(o + 4, c.Vzrust);
    f(o + 5, c.Vyska);
    f(o + 7, c.Sirka);
    f(o + 9, c.Vek);
    PoleTvaru(o + 11, c.Koruna, f);
    PoleTvaru(o + 22, c.Koruna0, f);
    f(o + 33, c.KorunaZlom);
    f(o + 35, c.Svetlost);
    f(o + 37, c.Plnost);
    f(o + 39, c.kListy);
    f(o + 51, c.kKvety);
    f(o + 63, c.kPlody);
    f(o + 75, c.Kura);
    f(o + 76, c.aListy);
    f(o + 77, c.aKvety);
    f(o + 78, c.aPlody);
    f(o + 79, c.aKura);
    f(o + 80, c.KvetyVune);
    f(o + 81, c.KvetyOd);
    f(o + 83, c.BorkaOd);
    // The ten bytes of the curve fill 240 to 249, so the block ends exactly where oNar begins; a
    // field added here would run into PoleNaroku.
    f(o + 85, c.Rust);
}

template <class T, class F>
void PoleNaroku(T& n, const F& f) {
    const int o = oNar;
    f(o + 0, n.NadmOd);
    f(o + 2, n.NadmDo);
    f(o + 4, n.RocniTOd);
    f(o + 6, n.RocniTDo);
    f(o + 8, n.MinT);
    f(o + 10, n.RocniSOd);
    f(o + 12, n.RocniSDo);
    f(o + 14, n.VegStOd);
    f(o + 15, n.VegStDo);
    f(o + 16, n.Svetlo);
    f(o + 17, n.ZimniPrikr);
    f(o + 18, n.Rez);
    f(o + 19, n.Puda);
    f(o + 20, n.Stanoviste);
    f(o + 21, n.Ziviny);
    f(o + 22, n.HodneCa);
    f(o + 23, n.PhOd);
    f(o + 25, n.PhDo);
}

template <class T, class F>
void PoleVlastnosti(T& v, const F& f) {
    const int o = oVla;
    f(o + 0, v.OdEmise);
    f(o + 1, v.OdZasoleni);
    f(o + 2, v.OdChAS);
    f(o + 3, v.Okus);
    f(o + 4, v.OdVyvraty);
    f(o + 5, v.KorSystem);
    f(o + 6, v.Odnozovani);
    f(o + 7, v.RegSchopnost);
    f(o + 8, v.SnasRezu);
    f(o + 9, v.Presaz);
    f(o + 10, v.Krehkost);
    f(o + 11, v.Lecivy);
    f(o + 12, v.Alergeny);
    f(o + 13, v.Jedovatost);
    f(o + 14, v.AtraktJed);
    f(o + 15, v.Trnitost);
}

template <class T, class F>
void PoleCharaktTrvalky(T& c, const F& f) {
    const int o = oTrvCha;
    f(o + 0, c.Sortiment);
    f(o + 1, c.Puvod2);
    f(o + 2, c.Typ);
    f(o + 3, c.Stalezel);
    f(o + 4, c.VyskaOd);
    f(o + 6, c.VyskaDo);
    f(o + 8, c.KsMOd);
    f(o + 10, c.KsMDo);
    f(o + 12, c.BarvaOlisteni);
    f(o + 13, c.KvetyBarvy);
    // The five colour codes take 13 to 17, this flag 18 and the twelve month flags 19 to 30. The
    // block ends with byte 186, and the bytes from there to oTrvStan have no field and survive
    // only through the kept image.
    f(o + 18, c.KvetyKombinovatBarvy);
    f(o + 19, c.KvetyMesice);
    f(o + 31, c.KvetyIntenzita);
}

/// The header, the same for both views.
template <class T, class F>
void PoleHlavicky(T& d, const F& f) {
    f(oCislo, d.Cislo);
    f(oZadal, d.Zadal);
    f(oZadalDne, d.ZadalDne);
    f(oZmenil, d.Zmenil);
    f(oZmenilDne, d.ZmenilDne);
    f(oTyp, d.TypPolozky);
    f(oLat, d.Lat_Win1250);
    f(oCes, d.Ces_Win1250);
    f(oAutor, d.Autor_Win1250);
    f(oPuvod, d.Puvod_Win1250);
}

/// The woody view (TypPolozky other than 10).
template <class T, class F>
void PoleDreviny(T& d, const F& f) {
    PoleCharakt(d.Cha, f);
    PoleNaroku(d.Nar, f);
    PoleVlastnosti(d.Vla, f);
    f(oPou, d.Pou.p);
    f(oTva, d.Tva.NovyLetni3D);
    f(oTva + 1, d.Tva.Letni3D);
    f(oTva + 2, d.Tva.Zimni2D);
    f(oTva + 3, d.Tva.Zimni3D);
}

/// The perennial view (TypPolozky 10), over the same bytes.
template <class T, class F>
void PoleTrvalky(T& d, const F& f) {
    PoleCharaktTrvalky(d.TrvCha, f);
    f(oTrvStan, d.TrvStan.Okruh);
    f(oTrvKresba, d.TrvKresba.IdKresby);
}

QString ShortString(const std::array<uint8_t, 51>& a) {
    // Byte 0 is the text length and may hold any value in a damaged record; the limit keeps a
    // length of 200 from reading past the 50 text bytes.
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
    // The cut after the conversion is what bounds the memcpy and the length byte; the cut before
    // it only saves converting text that cannot fit. With N = 21, a text of 30 characters is
    // stored as its first 20. Bytes behind the new text keep their old content.
    const QByteArray bytes = StringToWindows1250(text.left(cap)).left(cap);
    a[0] = static_cast<uint8_t>(bytes.size());
    std::memcpy(a.data() + 1, bytes.constData(), static_cast<size_t>(bytes.size()));
}

// The clock is reached through this pointer so that SetPlantDbToday can swap it; it is never null.
QDate (*gToday)() = &QDate::currentDate;

}  // namespace

// ---- sub-records

uint32_t tCharakt::DejHlavniBarvuKveteniBgra() const {
    // Codes 0 and 255 both mean no flower colour, here as in KveteOdMesice, so the colour and the
    // month come from the same entry.
    for (uint8_t c : kKvety)
        if (c != 0 && c != 255) return ColourCodeBgra(c);
    return 0;
}

int16_t tCharakt::KveteOdMesice() const {
    // The scan starts at January, not at the start of a flowering run: a plant in flower from
    // December to February gives 1, not 12.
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
    // Four codes share a byte, lowest bits first: code 6 is in p[1], bits 4 and 5. The 22 codes
    // end in the middle of p[5].
    return static_cast<uint8_t>((p[i / 4] >> (2 * (i % 4))) & 3);
}

void tPouziti::Nastav(int i, uint8_t code) {
    if (i < 0 || i >= kPocet) return;
    const int shift = 2 * (i % 4);
    // The old code is cleared before the new one is set, and masking with 3 keeps a larger value
    // out of the neighbouring codes. Setting code 6 to 2 clears 0x30 in p[1] and sets 0x20.
    p[i / 4] = static_cast<uint8_t>((p[i / 4] & ~(3 << shift)) | ((code & 3) << shift));
}

namespace {
// Position i here, in kNazvy and in Okruh means the same habitat group, and Okruh is stored in
// that order, so the three can only be reordered together with the record format.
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
    // b must give 305 readable bytes. The image is kept whole because the fields do not cover all
    // of it.
    std::memcpy(fObraz.data(), b, kVelikost);
    const tCteni f{b};
    PoleHlavicky(*this, f);
    // Both views are decoded; only the one TypPolozky selects is meaningful.
    PoleDreviny(*this, f);
    PoleTrvalky(*this, f);
}

void tDrevina::Uloz(uint8_t* b) const {
    // The image goes first: it supplies the bytes without a field and the old flag bytes that
    // tZapis compares with.
    std::memcpy(b, fObraz.data(), kVelikost);
    const tZapis f{b};
    PoleHlavicky(*this, f);
    // Only one view may be written. Both lie over the same bytes, so a second one would damage the
    // first: VyskaOd takes 159 and 160, while Vyska takes 160 and 161.
    if (JeTrvalka()) PoleTrvalky(*this, f);
    else PoleDreviny(*this, f);
}

QByteArray tDrevina::Bajty() const {
    QByteArray out(kVelikost, '\0');
    Uloz(reinterpret_cast<uint8_t*>(out.data()));
    return out;
}

tDrevina tDrevina::ZBajtu(const QByteArray& bytes) {
    tDrevina d;
    std::array<uint8_t, kVelikost> buf{};
    // Short input is filled up with zeros and long input is cut, so Nacti gets a full record
    // whatever the size.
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
    // Seven bits hold the year, so 1975 is stored as 1980 and 2110 as 2107, with day and month
    // unchanged.
    const int year = std::clamp(date.year() - 1980, 0, 127);
    // Day stays below 32 and month below 16, so the parts cannot overlap: 17 May 2024 gives 17 +
    // 160 + 22528 = 22705.
    return static_cast<uint16_t>(date.day() + 32 * date.month() + 512 * year);
}

QDate DateFromWord(uint16_t word) {
    // The reverse of DateWord: 22705 gives year 44, month 5, day 17. Word 0 gives month 0 and day
    // 0, an invalid QDate, which DateWord turns back into 0.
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

// The curve reaches the final size at its seventh entry and stays there.
tRust StandardGrowthCurve() { return {21, 41, 60, 76, 88, 97, 100, 100, 100, 100}; }

void NewDrevina(tDrevina& d, uint8_t itemType, int bankCount) {
    // Starting from a fresh record also clears the kept image, so no bytes of the plant d held
    // before reach the new one when it is encoded.
    d = tDrevina();
    d.TypPolozky = itemType;
    d.Zadal = PlantDbSettings().usernr;
    d.ZadalDne = TodayDateWord();
    // Only the low 16 bits are kept here, and StejnaRostlina and PlantKeyText look at just the low
    // 15.
    d.Cislo = static_cast<uint16_t>(bankCount);
    // Every type other than 10 gets the woody defaults, matching the view Uloz will write.
    if (itemType == tDrevina::kTrvalka) {
        d.TrvCha.VyskaOd = 20;
        d.TrvCha.VyskaDo = 40;
        d.TrvCha.KsMOd = 7;
        d.TrvCha.KsMDo = 9;
        d.TrvCha.BarvaOlisteni = 2;
        d.TrvCha.KvetyBarvy[0] = 14;
        d.TrvCha.KvetyKombinovatBarvy = false;
    } else {
        // Typ 1 with Vzrust 0 makes the new plant a broadleaf tree, category 0 in
        // PlantCategoryIndex.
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
    // Both halves are masked to 15 bits and padded to four digits, so two records have equal keys
    // exactly when StejnaRostlina holds. User 1 and number 300 give "0001012C".
    return QStringLiteral("%1%2")
        .arg(userNr & 0x7FFF, 4, 16, QLatin1Char('0'))
        .arg(number & 0x7FFF, 4, 16, QLatin1Char('0'))
        .toUpper();
}

QString PlantRecordKeyText(const tDrevina& d) { return PlantKeyText(d.Zadal, d.Cislo); }

int PlantCategoryIndex(const tDrevina& d) {
    // This test comes first because for a perennial the fields of Cha are decoded from bytes with
    // another meaning.
    if (d.JeTrvalka()) return 6;
    if (d.Cha.Typ != 0 && d.Cha.Typ != 1) return 5;
    // Broadleaf plants take 0 and 1, conifers 2 and 3, so a conifer shrub gives 3. Climbers of
    // both kinds share 4.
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
    // Any report language other than 1 falls back to Czech.
    return QString::fromUtf8(PlantDbSettings().JazykSestavy == 1 ? sk[index] : cz[index]);
}

QString PlantCategoryText(const tDrevina& d) { return PlantCategoryName(PlantCategoryIndex(d)); }

int PlantCategorySortKey(const tDrevina& d) {
    if (d.JeTrvalka()) return 128;
    const int base = d.Cha.Typ == 0 ? 63 : (d.Cha.Typ == 1 ? 95 : 127);
    switch (d.Cha.Vzrust) {
        // Each base has bits 4, 3 and 2 set, so the XOR clears one and lowers the key: conifers
        // give 47 for a tree, 55 for a shrub, 59 for a climber and 63 otherwise. Broadleaf plants
        // follow with 79 to 95, other plants with 111 to 127, and perennials come last with 128.
        // Unlike in PlantCategoryIndex, conifers precede broadleaf plants and climbers stay within
        // their type.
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
