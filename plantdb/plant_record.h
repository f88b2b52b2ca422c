#pragma once
// One plant of the databank: a woody plant (tree, shrub, climber) or a
// perennial, as the fixed 305-byte record that the databank file, the plant
// table of a project and the add-on files store byte for byte.
//
// The record is kept as its decoded fields plus the image of the bytes it was
// read from, so that bytes without meaning (text after a short string's
// length, reserved areas, the unused tail of the perennial view) survive a
// read and write unchanged.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

/// Crown outline: up to five points down one side of the crown, in percent of
/// the half-width (x) and of the crown height below its top (y).
struct tTvar {
    uint8_t Pocet = 0;
    std::array<int8_t, 5> x{};
    std::array<int8_t, 5> y{};
    bool operator==(const tTvar&) const = default;
};

/// One colour code per month, January first.
using tMesice = std::array<uint8_t, 12>;
/// One flag per month, January first.
using tMesiceBoolean = std::array<bool, 12>;
/// Growth curve: ten sizes in percent of the final size.
using tRust = std::array<uint8_t, 10>;

/// Characteristics of a woody plant.
struct tCharakt {
    uint8_t Sortiment = 0;  ///< bit 1 "základní", 2 "běžný", 4 "vzácný"
    uint8_t Puvod2 = 0;     ///< 0 ?, 1 domácí, 2 zdomácnělá, 3 cizí, 4 hybrid
    uint8_t Typ = 0;        ///< 0 conifer, 1 broadleaf, 2 other plant
    uint8_t Stalezel = 0;   ///< tri-state evergreen
    uint8_t Vzrust = 0;     ///< 0 tree, 1 shrub, 2 climber
    int16_t Vyska = 0;      ///< final height, cm
    int16_t Sirka = 0;      ///< final width, cm
    int16_t Vek = 0;        ///< age of the final size, years
    tTvar Koruna;
    tTvar Koruna0;
    int16_t KorunaZlom = 0;
    int16_t Svetlost = 0;
    int16_t Plnost = 0;
    tMesice kListy{};
    tMesice kKvety{};
    tMesice kPlody{};
    uint8_t Kura = 0;
    uint8_t aListy = 0;
    uint8_t aKvety = 0;
    uint8_t aPlody = 0;
    uint8_t aKura = 0;
    uint8_t KvetyVune = 0;
    int16_t KvetyOd = 0;
    int16_t BorkaOd = 0;
    tRust Rust{};

    /// BGRA of the first flowering month's colour; 0 when none.
    uint32_t DejHlavniBarvuKveteniBgra() const;
    /// 1..12, the first month with a flower colour; 0 when none.
    int16_t KveteOdMesice() const;
};

/// Site requirements of a woody plant.
struct tNaroky {
    int16_t NadmOd = 0, NadmDo = 0;
    int16_t RocniTOd = 0, RocniTDo = 0;  ///< hundredths of °C
    int16_t MinT = 0;                    ///< hundredths of °C
    int16_t RocniSOd = 0, RocniSDo = 0;  ///< mm
    uint8_t VegStOd = 0, VegStDo = 0;
    uint8_t Svetlo = 0;      ///< bits 1 sun, 2 half shade, 4 shade
    uint8_t ZimniPrikr = 0;  ///< tri-state
    uint8_t Rez = 0;
    uint8_t Puda = 0;        ///< bits, very light .. very heavy
    uint8_t Stanoviste = 0;  ///< bits, dry .. water
    uint8_t Ziviny = 0;      ///< bits, poor .. rich
    uint8_t HodneCa = 0;
    int16_t PhOd = 0, PhDo = 0;  ///< hundredths
};

/// Properties of a woody plant, one coded byte each (0 = not stated).
struct tVlastnosti {
    uint8_t OdEmise = 0, OdZasoleni = 0, OdChAS = 0, Okus = 0, OdVyvraty = 0, KorSystem = 0, Odnozovani = 0,
            RegSchopnost = 0, SnasRezu = 0, Presaz = 0, Krehkost = 0, Lecivy = 0, Alergeny = 0, Jedovatost = 0,
            AtraktJed = 0, Trnitost = 0;
    bool operator==(const tVlastnosti&) const = default;
};

/// Uses of a woody plant: 22 two-bit tri-state codes.
struct tPouziti {
    std::array<uint8_t, 8> p{};
    static constexpr int kPocet = 22;
    bool operator==(const tPouziti&) const = default;
    /// 0 not stated, 1 no, 2 yes.
    uint8_t Dej(int i) const;
    void Nastav(int i, uint8_t code);
};

/// Drawing identifiers of a woody plant.
struct tDrevina_Tvary {
    uint8_t NovyLetni3D = 0, Letni3D = 0, Zimni2D = 0, Zimni3D = 0;
};

/// Characteristics of a perennial.
struct tCharaktTrvalky {
    uint8_t Sortiment = 0, Puvod2 = 0;
    uint8_t Typ = 0;       ///< 0 trvalka, 1 travina, 2 cibulovina, 3 kapradina, 4 vodní, 5 jiná
    uint8_t Stalezel = 0;  ///< 0 ?, 1 not, 2 winter green, 3 evergreen
    int16_t VyskaOd = 0, VyskaDo = 0;  ///< cm
    int16_t KsMOd = 0, KsMDo = 0;      ///< plants per m²
    uint8_t BarvaOlisteni = 0;
    std::array<uint8_t, 5> KvetyBarvy{};
    bool KvetyKombinovatBarvy = false;
    tMesiceBoolean KvetyMesice{};
    int8_t KvetyIntenzita = 0;

    /// 1..12, the first flowering month; 0 when none.
    int16_t KveteOdMesice() const;
};

/// Habitat groups of a perennial.
struct tStanovisteTrvalky {
    static constexpr int kPocet = 17;
    std::array<bool, kPocet> Okruh{};  ///< G, GR, Fr1, Fr2, Fr3, SH, H, FS, M, SF, A, B, WR1, WR2, W1, W2, W3

    bool IsEqual(const tStanovisteTrvalky& x) const { return Okruh == x.Okruh; }
    bool operator==(const tStanovisteTrvalky&) const = default;
    /// The abbreviations of the set groups, joined by ", ".
    QString OkruhyZkratkami() const;
    static const char* Zkratka(int i);
    static QString Nazev(int i);
};

/// Drawing of a perennial for the 3D view.
struct tKresbaTrvalky {
    uint32_t IdKresby = 0;
};

/// The plant record itself.
struct tDrevina {
    static constexpr int kVelikost = 305;
    static constexpr uint8_t kDrevina = 0;
    static constexpr uint8_t kTrvalka = 10;

    uint16_t Cislo = 0;
    uint16_t Zadal = 0;
    uint16_t ZadalDne = 0;
    uint16_t Zmenil = 0;
    uint16_t ZmenilDne = 0;
    uint8_t TypPolozky = 0;
    std::array<uint8_t, 51> Lat_Win1250{};
    std::array<uint8_t, 51> Ces_Win1250{};
    std::array<uint8_t, 21> Autor_Win1250{};
    std::array<uint8_t, 21> Puvod_Win1250{};
    // Woody view (TypPolozky other than 10)
    tCharakt Cha;
    tNaroky Nar;
    tVlastnosti Vla;
    tPouziti Pou;
    tDrevina_Tvary Tva;
    // Perennial view (TypPolozky 10)
    tCharaktTrvalky TrvCha;
    tStanovisteTrvalky TrvStan;
    tKresbaTrvalky TrvKresba;

    bool JeDrevina() const { return TypPolozky == 0 || TypPolozky == 1; }
    bool JeTrvalka() const { return TypPolozky == kTrvalka; }

    /// Decodes 305 bytes; the bytes are kept for what has no field.
    void Nacti(const uint8_t* bytes);
    /// Encodes into 305 bytes: the kept image with every field of the
    /// header and of the active view written over it.
    void Uloz(uint8_t* bytes) const;
    QByteArray Bajty() const;
    static tDrevina ZBajtu(const QByteArray& bytes);

    /// Same plant: Cislo and Zadal equal in their low 15 bits.
    bool StejnaRostlina(const tDrevina& x) const {
        return (Cislo & 0x7FFF) == (x.Cislo & 0x7FFF) && (Zadal & 0x7FFF) == (x.Zadal & 0x7FFF);
    }

private:
    std::array<uint8_t, kVelikost> fObraz{};
};

/// The settings of the program that plant records depend on, filled by the
/// shell at start-up from the configuration.
struct tPlantDbSettings {
    uint16_t usernr = 1;      ///< user number; new records take it as Zadal
    int16_t JazykSestavy = 0; ///< report language; 1 = Slovak
    int16_t StdCenik = 0;     ///< price list of a newly entered plant; 0 = none, n = the n-th
    bool StdSFotkami = true;  ///< the browser shows its photo panel by default
    bool StdSPoznamkami = false;  ///< the browser shows its panel of the user's own notes by default
};
tPlantDbSettings& PlantDbSettings();

/// The date word: day + 32 × month + 512 × (year − 1980).
uint16_t DateWord(const QDate& date);
QDate DateFromWord(uint16_t word);
/// Today's date word (the clock can be replaced in tests).
uint16_t TodayDateWord();
void SetPlantDbToday(QDate (*today)());

QString DrevinaLatinName(const tDrevina& d);
QString DrevinaNationalName(const tDrevina& d);
QString DrevinaAuthor(const tDrevina& d);
QString DrevinaOrigin(const tDrevina& d);
void SetDrevinaLatinName(tDrevina& d, const QString& text);
void SetDrevinaNationalName(tDrevina& d, const QString& text);
void SetDrevinaAuthor(tDrevina& d, const QString& text);
void SetDrevinaOrigin(tDrevina& d, const QString& text);

/// The default crown outline of a new woody record.
tTvar DefaultCrownOutline();
/// The standard growth curve.
tRust StandardGrowthCurve();
/// Fills a new record of the item type (0 or 10); Cislo from the bank size.
void NewDrevina(tDrevina& d, uint8_t itemType, int bankCount);

uint8_t PlantRecordGroup(const tDrevina& d);
QString PlantKeyText(uint16_t userNr, uint16_t number);
QString PlantRecordKeyText(const tDrevina& d);

int PlantCategoryIndex(const tDrevina& d);
QString PlantCategoryName(int index);
QString PlantCategoryText(const tDrevina& d);
int PlantCategorySortKey(const tDrevina& d);

/// BGRA of a plant colour code; 0 and 255 give 0 (no colour).
uint32_t ColourCodeBgra(uint8_t code);
