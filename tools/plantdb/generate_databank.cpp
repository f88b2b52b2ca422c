// Build-time generator of the delivered plant databank: reads the authored
// table resources/plantdb/plants.tsv (with its colour and crown-shape tables)
// and writes "Dreviny.dat" with the Czech national names in the records, plus
// the national-name files "Dreviny-CS.dat" and "Dreviny-SK.dat".
//
//   plantdb_generator <resources/plantdb folder> <output folder>
//
// The output is the same byte for byte for the same table.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <stdexcept>

#include "core/code_pages.h"
#include "plantdb/growth_curves.h"
#include "plantdb/plant_record.h"
#include "tools/common/authored_table.h"

namespace {

// Throws instead of exiting, so main's catch prints the message and returns 1. Being noreturn, it
// can also stand as the last statement of Choice, which has no value to return there.
[[noreturn]] void Fail(const QString& where, const QString& what) {
    throw std::runtime_error((where + QStringLiteral(": ") + what).toStdString());
}

/// A tab-separated table with a header row; empty cells are "not given".
struct tTable {
    QStringList header;
    QList<QStringList> rows;
    // The name is looked up on each call, so the columns can stand in any order and extra ones are
    // just not read.
    int Col(const QString& name) const {
        const int i = static_cast<int>(header.indexOf(name));
        if (i < 0) Fail(name, QStringLiteral("column missing"));
        return i;
    }
};

tTable ReadTable(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) Fail(path, f.errorString());
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    tTable t;
    for (const QString& raw : lines) {
        QString line = raw;
        // A table saved with CRLF line ends would otherwise carry the carriage return in its last
        // cell, and the last column's name would not be found.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        // Only the test uses the trimmed text: trimming the line itself would drop leading or
        // trailing tabs and with them empty cells. A line of tabs alone counts as blank.
        if (line.trimmed().isEmpty()) continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (t.header.isEmpty())
            t.header = cells;
        else if (cells.size() != t.header.size())
            Fail(path, QStringLiteral("row with %1 cells: %2").arg(cells.size()).arg(line.left(60)));
        else
            t.rows << cells;
    }
    return t;
}

// Holds the authored tables in memory and turns each plant row into one record and two name
// entries. The constructor loads the tables; Generate then walks the rows and sets fRow and fWhere
// for each. Cell reads through fRow, and Int, Choice, Bits and the other column readers go through
// Cell, so none of them may be called before a row is set.
class tGenerator {
public:
    explicit tGenerator(const QString& folder) {
        const tTable colours = ReadTable(folder + QStringLiteral("/colours.tsv"));
        for (const QStringList& r : colours.rows)
            fColours.insert(r[colours.Col(QStringLiteral("name"))],
                            static_cast<uint8_t>(r[colours.Col(QStringLiteral("palette"))].toInt()));
        const tTable crowns = ReadTable(folder + QStringLiteral("/crown_shapes.tsv"));
        for (const QStringList& r : crowns.rows)
            fCrowns.insert(r[crowns.Col(QStringLiteral("name"))], ParseCrown(r[crowns.Col(QStringLiteral("points"))]));
        fPlants = ReadTable(folder + QStringLiteral("/plants.tsv"));
        ReadDrawings(folder + QStringLiteral("/drawings.tsv"));
    }

    // Builds the bank and both name files side by side in memory, so the plants come in the
    // table's order in all three, and nothing is written until the last row has passed its checks.
    void Generate(const QString& out) {
        QByteArray bank = BankHeader();
        QByteArray cs = NamesHeader(), sk = NamesHeader();
        for (int i = 0; i < fPlants.rows.size(); ++i) {
            fRow = &fPlants.rows[i];
            // The header is row 1, so the first plant is row 2; blank lines were dropped by
            // ReadTable and are not counted.
            fWhere = QStringLiteral("plants.tsv row %1 (%2)").arg(i + 2).arg(Cell("botanical"));
            // The id is the record's number for good: projects refer to a
            // delivered plant by it.
            const int id = Int("id");
            // An empty id cell reads as 0 and is refused here too. The upper bound also means the
            // cast to uint16_t below keeps the value.
            if (id <= 0 || id > 0x7FFF) Fail(fWhere, QStringLiteral("id must be 1..32767"));
            if (fIds.contains(id)) Fail(fWhere, QStringLiteral("id %1 used twice").arg(id));
            fIds.insert(id);
            tDrevina d = Record(static_cast<uint16_t>(id));
            // Has to come before Bajty, so that the bytes added to the bank include the drawing.
            SetDrawing(d, id);
            bank += d.Bajty();
            cs += NameEntry(d, Cell("czech"));
            // A plant without a Slovak name gets its Czech one, so the Slovak file has an entry
            // for each plant as well.
            sk += NameEntry(d, Cell("slovak").isEmpty() ? Cell("czech") : Cell("slovak"));
        }
        Write(out + QStringLiteral("/Dreviny.dat"), bank);
        Write(out + QStringLiteral("/Dreviny-CS.dat"), cs);
        Write(out + QStringLiteral("/Dreviny-SK.dat"), sk);
        // An empty notes file, so the first start finds one and asks nothing.
        Write(out + QStringLiteral("/Poznamky.dat"), QByteArray("VOR\x1A\x74\x02\0\0\0\0\0\0\0\0", 14));
        std::printf("plantdb_generator: %d plants\n", static_cast<int>(fPlants.rows.size()));
    }

private:
    QString Cell(const char* column) const { return (*fRow)[fPlants.Col(QLatin1String(column))].trimmed(); }

    // An empty cell gives 0, the same as a written 0, so callers cannot tell the two apart; text
    // that is not a whole number stops the build.
    int Int(const char* column) const {
        const QString v = Cell(column);
        if (v.isEmpty()) return 0;
        bool ok = false;
        const int n = v.toInt(&ok);
        if (!ok) Fail(fWhere, QStringLiteral("%1 is not a number: %2").arg(QLatin1String(column), v));
        return n;
    }

    /// A decimal number in hundredths (temperatures, pH).
    int16_t Hundredths(const char* column) const {
        const QString v = Cell(column);
        if (v.isEmpty()) return 0;
        bool ok = false;
        const double x = v.toDouble(&ok);
        if (!ok) Fail(fWhere, QStringLiteral("%1 is not a number: %2").arg(QLatin1String(column), v));
        // Rounded, because decimal fractions are not exact in binary: 4.35 times 100 comes out
        // just under 435, and a plain cast would store 434.
        return static_cast<int16_t>(std::nearbyint(x * 100));
    }

    /// "from-to" or one number.
    std::pair<int, int> Range(const char* column) const {
        // 30-50 gives {30, 50}, a single 40 gives {40, 40} and an empty cell {0, 0}. The hyphen is
        // the separator, so the format has no room for negative numbers.
        const QString v = Cell(column);
        if (v.isEmpty()) return {0, 0};
        const QStringList p = v.split(QLatin1Char('-'));
        const int a = p[0].toInt();
        return {a, p.size() > 1 ? p[1].toInt() : a};
    }

    // Gives the 1-based place of the cell's text in codes, with 0 kept for an empty cell: beech in
    // {oak, beech, spruce, krummholz} gives 2. The order of each list thus decides the stored
    // numbers, and a code inserted in the middle renumbers those after it.
    uint8_t Choice(const char* column, std::initializer_list<const char*> codes) const {
        const QString v = Cell(column);
        if (v.isEmpty()) return 0;
        uint8_t code = 1;
        for (const char* c : codes) {
            if (v == QLatin1String(c)) return code;
            ++code;
        }
        Fail(fWhere, QStringLiteral("%1: unknown value %2").arg(QLatin1String(column), v));
    }

    // Each name owns the bit of its place in the list, the first one bit 0: "sun,shade" out of
    // {sun, half, shade} gives 1 + 4 = 5. Items are split at commas without trimming, so a blank
    // after a comma makes an item unknown. The result has 8 bits, so a list can hold at most eight
    // names.
    uint8_t Bits(const char* column, std::initializer_list<const char*> names) const {
        const QString v = Cell(column);
        uint8_t bits = 0;
        if (v.isEmpty()) return 0;
        for (const QString& item : v.split(QLatin1Char(','))) {
            uint8_t bit = 1;
            bool found = false;
            for (const char* n : names) {
                if (item == QLatin1String(n)) {
                    bits |= bit;
                    found = true;
                }
                bit = static_cast<uint8_t>(bit << 1);
            }
            if (!found) Fail(fWhere, QStringLiteral("%1: unknown item %2").arg(QLatin1String(column), item));
        }
        return bits;
    }

    // Gives the palette number for a name, matched exactly, letter case included. An unknown name
    // stops the build, so it cannot pass for the 0 that callers store when a cell is empty.
    uint8_t Colour(const QString& name) const {
        auto it = fColours.find(name);
        if (it == fColours.end()) Fail(fWhere, QStringLiteral("unknown colour %1").arg(name));
        return *it;
    }

    /// Months of "M" or "M-N"; a range N < M runs over the new year.
    static QList<int> Months(const QString& spec) {
        const QStringList p = spec.split(QLatin1Char('-'));
        int a = p[0].toInt();
        const int b = p.size() > 1 ? p[1].toInt() : a;
        QList<int> out;
        // 11-2 gives 11, 12, 1, 2, as the step after 12 wraps to 1. The limit of 12 turns ends the
        // loop even when b is a number that a never reaches.
        for (int guard = 0; guard < 12; ++guard) {
            out << a;
            if (a == b) break;
            a = a % 12 + 1;
        }
        return out;
    }

    /// "4-9:green 10:yellow/red" as the colours of each month (first colour
    /// of a month), and every colour named, in order of appearance.
    tMesice MonthColours(const char* column, QList<uint8_t>* all = nullptr, tMesiceBoolean* flowering = nullptr) const {
        // Months that no item names stay 0, and where items overlap the later one wins. In the
        // example above, green goes to m[3] to m[8] and yellow to m[9]; red reaches only the list
        // in all.
        tMesice m{};
        const QString v = Cell(column);
        if (v.isEmpty()) return m;
        for (const QString& item : v.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A colour without months holds all year (evergreen leaves).
            const int colon = static_cast<int>(item.indexOf(QLatin1Char(':')));
            // Without a colon indexOf gives -1, so mid(0) takes the whole item as colour names.
            const QStringList names = item.mid(colon + 1).split(QLatin1Char('/'));
            const QList<int> months = colon < 0 ? Months(QStringLiteral("1-12")) : Months(item.left(colon));
            for (int month : months) {
                if (month < 1 || month > 12) Fail(fWhere, QStringLiteral("month out of range: %1").arg(item));
                m[month - 1] = Colour(names.first());
                if (flowering) (*flowering)[month - 1] = true;
            }
            // The list holds each colour once, compared by palette number, so two names with the
            // same number count as one.
            if (all)
                for (const QString& n : names)
                    if (!all->contains(Colour(n))) all->append(Colour(n));
        }
        return m;
    }

    tTvar Crown(const char* column, const tTvar& fallback) const {
        const QString v = Cell(column);
        if (v.isEmpty()) return fallback;
        auto it = fCrowns.find(v);
        if (it == fCrowns.end()) Fail(fWhere, QStringLiteral("unknown crown shape %1").arg(v));
        return *it;
    }

    static tTvar ParseCrown(const QString& points) {
        tTvar t;
        for (const QString& xy : points.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // Points beyond the fifth are ignored. Pocet is the index for the next point, so this
            // test also keeps the writes below within 0..4.
            if (t.Pocet >= 5) break;
            const QStringList p = xy.split(QLatin1Char(','));
            t.x[t.Pocet] = static_cast<int8_t>(p.value(0).toInt());
            t.y[t.Pocet] = static_cast<int8_t>(p.value(1).toInt());
            ++t.Pocet;
        }
        return t;
    }

    static QString LatinForRecord(QString name) {
        // The record's code page has no multiplication sign: hybrids are
        // written with x; a typographic apostrophe becomes the plain one.
        return name.replace(QChar(0x00D7), QLatin1Char('x')).replace(QChar(0x2019), QLatin1Char('\''));
    }

    // The group decides between two kinds of record: perennial, grass, fern and bulb make a
    // kTrvalka, while other text, or an empty cell, makes a kDrevina. NewDrevina has to come
    // first, as the later lines fill in the record it sets up.
    tDrevina Record(uint16_t cislo) const {
        const QString group = Cell("group");
        const bool perennial = group == QLatin1String("perennial") || group == QLatin1String("grass") ||
                               group == QLatin1String("fern") || group == QLatin1String("bulb");
        tDrevina d;
        NewDrevina(d, perennial ? tDrevina::kTrvalka : tDrevina::kDrevina, 0);
        d.Cislo = cislo;
        d.Zadal = 0;  // delivered with the databank
        // A fixed date instead of today's, so that the same table gives the same bytes on each
        // build.
        d.ZadalDne = DateWord(QDate(2026, 12, 15));
        d.Zmenil = 0;
        d.ZmenilDne = 0;
        SetDrevinaLatinName(d, LatinForRecord(Cell("botanical")));
        SetDrevinaNationalName(d, Cell("czech"));
        SetDrevinaAuthor(d, Cell("author"));
        SetDrevinaOrigin(d, Cell("origin"));
        if (perennial)
            Perennial(d);
        else
            Woody(d);
        return d;
    }

    void Perennial(tDrevina& d) const {
        auto& c = d.TrvCha;
        // Choice counts from 1 and this field from 0, so perennial is stored as 0 and other as 5;
        // an empty cell becomes 255 in the cast.
        c.Typ = static_cast<uint8_t>(Choice("type", {"perennial", "grass", "bulb", "fern", "aquatic", "other"}) - 1);
        const QString ev = Cell("evergreen");
        // Empty gives 0, no gives 1, winter gives 2 and other text gives 3.
        c.Stalezel = ev.isEmpty() ? 0 : (ev == QLatin1String("no") ? 1 : (ev == QLatin1String("winter") ? 2 : 3));
        std::tie(c.VyskaOd, c.VyskaDo) = Range("height");
        std::tie(c.KsMOd, c.KsMDo) = Range("plants_m2");
        const QString leaf = Cell("leaf");
        c.BarvaOlisteni = leaf.isEmpty() ? 0 : Colour(leaf);
        QList<uint8_t> flowers;
        tMesiceBoolean months{};
        // The return value is dropped: a perennial keeps a list of its flower colours and a flag
        // for each month, not a colour for each month.
        MonthColours("flower", &flowers, &months);
        c.KvetyBarvy.fill(0);
        // At most the first five colours are kept, in order of appearance; unused places stay 0
        // from the fill above.
        for (int i = 0; i < flowers.size() && i < 5; ++i) c.KvetyBarvy[i] = flowers[i];
        c.KvetyMesice = months;
        c.KvetyKombinovatBarvy = Cell("combine_colours") == QLatin1String("yes");
        // Okruh[i] is set from habitats[i], so the order of the codes decides what is stored, and
        // the list must have at least kPocet entries.
        const char* const habitats[] = {"G",  "GR", "Fr1", "Fr2", "Fr3", "SH",  "H",  "FS", "M",
                                        "SF", "A",  "B",   "WR1", "WR2", "W1", "W2", "W3"};
        const QStringList set = Cell("habitats").split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (int i = 0; i < tStanovisteTrvalky::kPocet; ++i)
            d.TrvStan.Okruh[i] = set.contains(QLatin1String(habitats[i]));
    }

    void Woody(tDrevina& d) const {
        auto& c = d.Cha;
        // Typ and Vzrust are shifted to count from 0, as the type in Perennial is; the other
        // Choice fields set in this method keep 0 for an empty cell.
        c.Typ = static_cast<uint8_t>(Choice("type", {"conifer", "broadleaf", "other"}) - 1);
        c.Vzrust = static_cast<uint8_t>(Choice("growth", {"tree", "shrub", "climber"}) - 1);
        c.Stalezel = Choice("evergreen", {"no", "yes"});
        c.Puvod2 = Choice("native", {"native", "naturalised", "alien", "hybrid"});
        c.Sortiment = Bits("assortment", {"basic", "common", "rare"});
        c.Vyska = static_cast<int16_t>(Int("height"));
        c.Sirka = static_cast<int16_t>(Int("width"));
        c.Vek = static_cast<int16_t>(Int("age"));
        c.Koruna = Crown("crown", DefaultCrownOutline());
        // Falls back to the crown just set, so a plant without a crown_young cell has one outline
        // for both ages; Koruna must be filled first.
        c.Koruna0 = Crown("crown_young", c.Koruna);
        c.KorunaZlom = static_cast<int16_t>(Int("young_until"));
        c.kListy = MonthColours("leaf");
        c.kKvety = MonthColours("flower");
        c.kPlody = MonthColours("fruit");
        const QString bark = Cell("bark");
        c.Kura = bark.isEmpty() ? 0 : Colour(bark);
        c.aListy = static_cast<uint8_t>(Int("orn_leaf"));
        c.aKvety = static_cast<uint8_t>(Int("orn_flower"));
        c.aPlody = static_cast<uint8_t>(Int("orn_fruit"));
        c.aKura = static_cast<uint8_t>(Int("orn_bark"));
        c.KvetyVune = Choice("scent", {"fragrant", "none", "foul"});
        c.KvetyOd = static_cast<int16_t>(Int("flowers_from"));
        c.Rust = GrowthCurve();

        auto& n = d.Nar;
        n.NadmOd = static_cast<int16_t>(Int("alt_from"));
        n.NadmDo = static_cast<int16_t>(Int("alt_to"));
        // Temperatures and pH go in as hundredths, so 8.5 is stored as 850, while altitude and
        // rain stay whole numbers.
        n.RocniTOd = Hundredths("tmean_from");
        n.RocniTDo = Hundredths("tmean_to");
        n.MinT = Hundredths("tmin");
        n.RocniSOd = static_cast<int16_t>(Int("rain_from"));
        n.RocniSDo = static_cast<int16_t>(Int("rain_to"));
        n.VegStOd = Choice("veg_from", {"oak", "beech", "spruce", "krummholz"});
        n.VegStDo = Choice("veg_to", {"oak", "beech", "spruce", "krummholz"});
        n.Svetlo = Bits("light", {"sun", "half", "shade"});
        n.ZimniPrikr = Choice("winter_cover", {"no", "yes"});
        n.Rez = Choice("pruning", {"none", "regular", "yearly"});
        n.Puda = Bits("soil", {"very_light", "light", "medium", "heavy", "very_heavy"});
        n.Stanoviste = Bits("moisture", {"dry", "normal", "moist", "marsh", "water"});
        n.Ziviny = Bits("nutrients", {"poor", "medium", "rich"});
        n.HodneCa = Choice("lime", {"needs", "tolerates", "avoids", "neutral"});
        n.PhOd = Hundredths("ph_from");
        n.PhDo = Hundredths("ph_to");

        auto& v = d.Vla;
        v.OdEmise = static_cast<uint8_t>(Int("emissions"));
        v.OdZasoleni = static_cast<uint8_t>(Int("salt"));
        v.OdChAS = static_cast<uint8_t>(Int("diseases"));
        v.Okus = static_cast<uint8_t>(Int("browsing"));
        v.OdVyvraty = static_cast<uint8_t>(Int("uprooting"));
        v.KorSystem = static_cast<uint8_t>(Int("roots"));
        v.Odnozovani = static_cast<uint8_t>(Int("suckering"));
        v.RegSchopnost = static_cast<uint8_t>(Int("regeneration"));
        v.SnasRezu = static_cast<uint8_t>(Int("cut_tolerance"));
        v.Presaz = static_cast<uint8_t>(Int("transplanting"));
        v.Krehkost = static_cast<uint8_t>(Int("brittleness"));
        v.Lecivy = Choice("medicinal", {"no", "yes"});
        v.Alergeny = static_cast<uint8_t>(Int("allergens"));
        v.Jedovatost = Choice("toxicity", {"none", "mild", "moderate", "severe"});
        v.AtraktJed = static_cast<uint8_t>(Int("poison_attraction"));
        v.Trnitost = Choice("thorny", {"no", "yes"});

        // A use's place in this list is the index given to Pou, so reordering the names changes
        // what is stored, and the list needs at least kPocet entries. Uses the cell does not name
        // are left as NewDrevina made them.
        const char* const uses[] = {"solitary",    "group",  "clipped_hedge", "screen",      "groundcover",
                                    "edging",      "narrow_street", "wide_street", "rockery", "container",
                                    "roof_garden", "framework", "temporary", "barrier", "shade", "fruit",
                                    "cut_flower", "drying", "garden", "reclamation", "heath", "banks"};
        const QStringList set = Cell("uses").split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString& u : set) {
            bool found = false;
            for (int i = 0; i < tPouziti::kPocet; ++i)
                if (u == QLatin1String(uses[i])) {
                    d.Pou.Nastav(i, 2);
                    found = true;
                }
            if (!found) Fail(fWhere, QStringLiteral("unknown use %1").arg(u));
        }
    }

    /// The curve of the row's growth rate, made from its final height and age.
    tRust GrowthCurve() const {
        // Choice is 1-based, hence the rate - 1 in the cast: slow is 3 and becomes enum value 2,
        // so the codes must stand in the order of tGrowthRate. An empty cell takes the standard
        // curve, and age and height are then not used.
        const int rate = Choice("growth_rate", {"fast", "medium", "slow", "very_slow"});
        if (rate == 0) return StandardGrowthCurve();
        return GrowthCurveForRate(static_cast<tGrowthRate>(rate - 1), Int("age"), Int("height"));
    }

    // Ten bytes, with two-byte numbers stored low byte first: 6280 is 0x1888, so h[5] is 0x88 and
    // h[6] is 0x18. The record size is taken from kVelikost, so it follows a change of that
    // constant. Bytes not set here stay 0.
    static QByteArray BankHeader() {
        QByteArray h(10, '\0');
        h[0] = 'D';
        h[1] = 'R';
        h[2] = 'V';
        h[5] = char(6280 & 0xFF);
        h[6] = char(6280 >> 8);
        h[7] = char(tDrevina::kVelikost & 0xFF);
        h[8] = char(tDrevina::kVelikost >> 8);
        h[9] = 0;  // national names in Czech
        return h;
    }

    // Has the length and byte order of BankHeader but its own signature: 628 is 0x0274, so h[3] is
    // 0x74 and h[4] is 0x02.
    static QByteArray NamesHeader() {
        QByteArray h(10, '\0');
        h[0] = 'D';
        h[1] = '3';
        h[2] = '\x1A';
        h[3] = char(628 & 0xFF);
        h[4] = char(628 >> 8);
        h[5] = char(255);
        return h;
    }

    // An entry is 255 bytes whatever the name's length: the plant's number, Zadal, a length byte,
    // then the text from byte 5, with zeros after it. Numbers go low byte first, so id 300
    // (0x012C) starts with 0x2C 0x01.
    static QByteArray NameEntry(const tDrevina& d, const QString& name) {
        QByteArray e(255, '\0');
        e[0] = char(d.Cislo & 0xFF);
        e[1] = char(d.Cislo >> 8);
        e[2] = char(d.Zadal & 0xFF);
        e[3] = char(d.Zadal >> 8);
        // Cut twice, first to 50 characters and then to 50 bytes of the converted text, so the
        // length byte and the copy below stay within the entry whatever the conversion returns.
        const QByteArray text = StringToWindows1250(name.left(50)).left(50);
        e[4] = char(text.size());
        for (int i = 0; i < text.size(); ++i) e[5 + i] = text[i];
        return e;
    }

    /// The 3D drawing of each plant by its id: a raster drawing number of a
    /// woody plant, a vector drawing number (hexadecimal) of a perennial.
    void ReadDrawings(const QString& path) {
        // The drawings table is optional; without it fDrawings stays empty and SetDrawing changes
        // no record.
        if (!QFile::exists(path)) return;
        const authored_table::tTabulka t = authored_table::Cti(path);
        for (const authored_table::tRadek& r : t.Radky) {
            bool ok = true;
            const int id = t.Bunka(r, "id").trimmed().toInt(&ok);
            if (!ok || fDrawings.contains(id)) Fail(t.Kde(r), QStringLiteral("bad or repeated id"));
            tDrawing v;
            const QString raster = t.Bunka(r, "raster").trimmed(), vector = t.Bunka(r, "vector").trimmed();
            if (!raster.isEmpty()) v.Raster = raster.toInt(&ok);
            if (ok && (v.Raster < 0 || v.Raster > 255)) ok = false;
            // Tests ok first because toUInt overwrites it: a bad raster number would otherwise be
            // forgotten once the vector number parsed.
            if (ok && !vector.isEmpty()) v.Vector = vector.toUInt(&ok, 16);
            if (!ok || (v.Raster && v.Vector))
                Fail(t.Kde(r), QStringLiteral("one raster (1..255) or one vector drawing"));
            fDrawings.insert(id, v);
        }
    }
    void SetDrawing(tDrevina& d, int id) const {
        const auto it = fDrawings.constFind(id);
        if (it == fDrawings.cend()) return;
        // A perennial may have only a vector number and a woody plant only a raster one. Without
        // this check a number of the wrong kind would be lost silently, since the lines below
        // store just the one that fits.
        if (d.JeTrvalka() ? it->Raster != 0 : it->Vector != 0)
            Fail(fWhere, QStringLiteral("drawings.tsv gives a drawing of the other kind"));
        if (d.JeTrvalka())
            d.TrvKresba.IdKresby = it->Vector;
        else
            d.Tva.NovyLetni3D = static_cast<uint8_t>(it->Raster);
    }

    static void Write(const QString& path, const QByteArray& bytes) {
        // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed
        // write leaves the earlier file as it was.
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) Fail(path, f.errorString());
    }

    // In both fields 0 stands for no drawing.
    struct tDrawing {
        int Raster = 0;
        uint32_t Vector = 0;
    };
    QHash<int, tDrawing> fDrawings;
    QSet<int> fIds;
    QHash<QString, uint8_t> fColours;
    QHash<QString, tTvar> fCrowns;
    tTable fPlants;
    // Points into fPlants.rows, so that list must not change while a row is being processed.
    const QStringList* fRow = nullptr;
    QString fWhere;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: plantdb_generator <resources/plantdb folder> <output folder>\n");
        return 2;
    }
    try {
        // QSaveFile does not create folders, so the output folder has to exist before Generate
        // writes.
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        tGenerator g(QString::fromLocal8Bit(argv[1]));
        g.Generate(QString::fromLocal8Bit(argv[2]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "plantdb_generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
