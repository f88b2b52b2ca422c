/*
 * Collects a table in the in-memory sheet fList and writes it as a workbook only when Odpoj runs.
 * Pripoj sizes the row buffer, marks the text columns and writes the header; ZapisRadek then fills
 * the current row and moves fAktY down, while single cells are reached through Bunka without
 * moving it. Bold rows are noted as numbers and applied at the end. Odpoj acts only after a
 * Pripoj, so a table that was never started saves nothing.
 */
#include "core/excel_export.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "platform/errors.h"
#include "platform/private_folder.h"
#include "platform/shell_open.h"

namespace {

/// A TColor (red in the low byte) as 0xRRGGBB.
uint32_t ZTColor(uint32_t c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
/// A TAlphaColor (blue in the low byte) as 0xRRGGBB.
uint32_t ZAlphaColor(TAlphaColor c) { return c & 0xFFFFFF; }

// ZTColor turns it into 0xFFFF00: the low FF moves to the top byte, the middle FF stays.
constexpr uint32_t kZluta = 0x00FFFF;  // yellow as a TColor

/// The text a cell shows, for fitting its column.
int DelkaTextu(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return 0;
    if (v.typeId() == QMetaType::QString) return int(v.toString().size());
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 counts as "0.3", three
    // characters, not as 0.30000000000000004.
    return int(QString::number(v.toDouble(), 'g', 15).size());
}

/// Function names of the user's language in the workbook's own names. A
/// table writes a formula or two in every row: the patterns are made once,
/// and a formula without a call (a product of two cells) is left as it is.
QString VzorecProSesit(const QString& aVzorec) {
    if (!aVzorec.contains(QLatin1Char('('))) return aVzorec;
    static const std::vector<std::pair<QRegularExpression, QString>> kNazvy = [] {
        // MAX and MIN map to themselves because the match ignores case: "max(" becomes "MAX(".
        const std::pair<const char*, const char*> nazvy[] = {
            {"SUMA", "SUM"}, {"PRŮMĚR", "AVERAGE"}, {"POČET", "COUNT"}, {"ZAOKROUHLIT", "ROUND"},
            {"KDYŽ", "IF"},  {"SOUČIN", "PRODUCT"}, {"MAX", "MAX"},     {"MIN", "MIN"}};
        std::vector<std::pair<QRegularExpression, QString>> v;
        // The lookbehind keeps a name from matching as the tail of a longer one, and the Unicode
        // option makes \w cover accented letters for that test. "=SUMA(K2:K9)" becomes
        // "=SUM(K2:K9)". No result is itself a local name further down the list, so the order of
        // the replacements does not matter.
        for (const auto& [mistni, vlastni] : nazvy)
            v.emplace_back(QRegularExpression(QStringLiteral("(?<![\\w.])%1\\(").arg(QString::fromUtf8(mistni)),
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::UseUnicodePropertiesOption),
                           QString::fromUtf8(vlastni) + QLatin1Char('('));
        return v;
    }();
    QString v = aVzorec;
    for (const auto& [re, vlastni] : kNazvy) v.replace(re, vlastni);
    return v;
}

}  // namespace

tExcelExport::tExcelExport(const QString& aSoubor, void*, int aPocetPoli, const QString& aTypyPoli,
                           const tRadekBunek& aZahlavi)
    : fSoubor(aSoubor), fPocetPoli(std::max(0, aPocetPoli)), fZahlavi(aZahlavi) {
    // Cut or padded to one letter per column, because Pripoj indexes it by column: with 3 columns
    // "t" becomes "T" and two spaces, "TCXX" becomes "TCX".
    fTypyPoli = aTypyPoli.left(fPocetPoli).leftJustified(fPocetPoli, QLatin1Char(' ')).toUpper();
}

// Saves a table whose owner never called Odpoj. After any Odpoj, even one that threw, fPripojeno
// is false and nothing happens here.
tExcelExport::~tExcelExport() {
    try {
        Odpoj();
    } catch (...) {
        // A destructor cannot report; callers that care call Odpoj themselves.
    }
}

QString tExcelExport::GetCellName(int xx, int yy, bool abs) const {
    QString sloupec;
    // Letters count from 1 with no zero digit, hence the n - 1. For 28: 27 % 26 = 1 gives B, then
    // n = 27 / 26 = 1 gives A in front, so "AB". Columns below 1 are taken as 1, as in Bunka.
    for (int n = std::max(1, xx); n > 0; n = (n - 1) / 26) sloupec.prepend(QChar(u'A' + (n - 1) % 26));
    const QString radek = QString::number(Radek(yy));
    return abs ? QStringLiteral("$%1$%2").arg(sloupec, radek) : sloupec + radek;
}

// The one place that marks a cell as a formula; ZapisRadek and ZapisBunku clear the mark when they
// write a value. A fill or border already on the cell stays.
void tExcelExport::ZapisVzorec(int xx, int yy, const QString& aVzorec, double aVysledek) {
    tXlsxBunka& b = Bunka(xx, yy);
    b.Hodnota = VzorecProSesit(aVzorec);
    b.Vzorec = true;
    b.Vysledek = aVysledek;
}

// The key is row first, column second, the reverse of the arguments. That order keeps the cells of
// a row together, which Odpoj relies on for bold rows. An absent cell is created, so framing or
// filling one is enough to make it exist.
tXlsxBunka& tExcelExport::Bunka(int xx, int yy) { return fList.Bunky[{Radek(yy), std::max(1, xx)}]; }

void tExcelExport::Pripoj() {
    fPripojeno = true;
    fAktY = 1;
    // ZapisRadek reads one buffer slot per column, so Pripoj has to run before the first row.
    fRadek.assign(size_t(fPocetPoli), QVariant());
    for (int s = 1; s <= fPocetPoli; ++s) {
        const QChar t = fTypyPoli[s - 1];
        fList.TextoveSloupce[s] = t == u'T' || t == u'C';
    }
    // Only a number equal to 1 stands for "no header"; the text "1" is a real heading. Without a
    // header the data start in row 1, otherwise in row 2.
    const bool jednicka = fZahlavi.size() == 1 && fZahlavi[0].typeId() != QMetaType::QString && !fZahlavi[0].isNull() &&
                          fZahlavi[0].toDouble() == 1;
    if (fZahlavi.size() >= 2 || (fZahlavi.size() == 1 && !jednicka)) ZapisRadek(fZahlavi, true, kZluta);
    fList.TiskoutPrvniRadek = true;
}

void tExcelExport::ZapisRadek(const tRadekBunek& aBunky, bool NastavitBarvu, uint32_t Barva) {
    // Values beyond the last column are dropped; a shorter row leaves the remaining slots null.
    const size_t n = std::min(fRadek.size(), aBunky.size());
    std::copy_n(aBunky.begin(), n, fRadek.begin());
    for (int s = 1; s <= fPocetPoli; ++s) {
        const QVariant& v = fRadek[size_t(s - 1)];
        // A null value removes the cell, along with any border or fill put there earlier. In a
        // filled row it is kept, since the cell has to carry the colour.
        if ((v.isNull() || !v.isValid()) && !NastavitBarvu) {
            fList.Bunky.erase({fAktY, s});
            continue;
        }
        tXlsxBunka& b = Bunka(s, fAktY);
        b.Hodnota = v;
        b.Vzorec = false;
        if (NastavitBarvu) {
            b.MaVypln = true;
            b.Vypln = ZTColor(Barva & 0xFFFFFF);
        }
    }
    ++fAktY;
    std::fill(fRadek.begin(), fRadek.end(), QVariant());
}

// Must be called before the row's ZapisRadek, which moves fAktY on to the next row.
void tExcelExport::RadekTucne() { fTucneRadky.push_back(fAktY); }

void tExcelExport::ZapisBunku(int xx, int yy, const QString& aHodnota, TAlphaColor aBarvaBunky) {
    tXlsxBunka& b = Bunka(xx, yy);
    b.Hodnota = aHodnota;
    b.Vzorec = false;
    // The whole value is tested but only the low 24 bits are stored, so 0xFF000000 gives a black
    // fill while 0 leaves any earlier fill alone.
    if (aBarvaBunky != 0) b.MaVypln = true, b.Vypln = ZAlphaColor(aBarvaBunky);
}

void tExcelExport::ZapisBunku(int xx, int yy, int aHodnota, TAlphaColor aBarvaBunky) {
    tXlsxBunka& b = Bunka(xx, yy);
    b.Hodnota = aHodnota;
    b.Vzorec = false;
    if (aBarvaBunky != 0) b.MaVypln = true, b.Vypln = ZAlphaColor(aBarvaBunky);
}

void tExcelExport::OhranicBunku(int xx, int yy, TAlphaColor aBarvaRamecku, bool aNahore, bool aDole, bool aVlevo,
                                bool aVpravo, int aTloustka) {
    if (aBarvaRamecku == 0) return;
    tXlsxBunka& b = Bunka(xx, yy);
    // Sides add up over several calls: top, then left, gives 4 | 1 = 5. Colour and thickness are
    // held once per cell, so the last call decides them for all its sides.
    b.Okraje |= uint8_t((aVlevo ? 1 : 0) | (aVpravo ? 2 : 0) | (aNahore ? 4 : 0) | (aDole ? 8 : 0));
    b.BarvaOkraje = ZAlphaColor(aBarvaRamecku);
    b.TloustkaOkraje = aTloustka;
}

void tExcelExport::NastavSirkuSloupcu(int aSloupecOd, int aSloupecDo, double aSirka) {
    for (int s = std::max(1, aSloupecOd); s <= aSloupecDo; ++s) fList.SirkySloupcu[s] = std::clamp(aSirka, 0.0, 255.0);
}

void tExcelExport::NastavZarovnaniSloupcu(int aSloupecOd, int aSloupecDo, int aZarovnani) {
    for (int s = std::max(1, aSloupecOd); s <= aSloupecDo; ++s) fList.ZarovnaniSloupcu[s] = aZarovnani;
}

void tExcelExport::AutoSirkySloupcu(int aSloupecOd, int aSloupecDo) {
    std::map<int, int> nejdelsi;
    for (const auto& [poloha, b] : fList.Bunky)
        if (poloha.second >= aSloupecOd && poloha.second <= aSloupecDo)
            nejdelsi[poloha.second] = std::max(nejdelsi[poloha.second], DelkaTextu(b.Hodnota));
    // The longest text of 20 characters gives 20 * 1.1 + 1.5 = 23.5. A column with no cells counts
    // as 0 and gets the minimum of 4; from 231 characters on the width stays at 255.
    for (int s = std::max(1, aSloupecOd); s <= aSloupecDo; ++s)
        fList.SirkySloupcu[s] = std::min(255.0, std::max(4.0, nejdelsi[s] * 1.1 + 1.5));
}

double tExcelExport::DejSirkuSloupce(int aSloupec) const {
    auto it = fList.SirkySloupcu.find(aSloupec);
    // Looking up with find leaves the map unchanged, where operator[] would add a width of 0.
    return it == fList.SirkySloupcu.end() ? 8.43 : it->second;
}

double tExcelExport::DejMaxSirkuSloupce(int aSloupecOd, int aSloupecDo) const {
    double m = 0;
    for (int s = aSloupecOd; s <= aSloupecDo; ++s) m = std::max(m, DejSirkuSloupce(s));
    return m;
}

void tExcelExport::Odpoj() {
    if (!fPripojeno) return;
    // Cleared before the work, so a save that throws is not tried again by the destructor.
    fPripojeno = false;
    // Done this late so that cells added to a row after RadekTucne turn bold too. Columns start at
    // 1, so {r, 0} lands on the first cell of the row.
    for (int r : fTucneRadky)
        for (auto it = fList.Bunky.lower_bound({r, 0}); it != fList.Bunky.end() && it->first.first == r; ++it)
            it->second.Tucne = true;
    // Replaces widths set by NastavSirkuSloupcu for the table's columns; a caller that wants to
    // keep its own turns the flag off first.
    if (fPriZavreniAutoSirkySloupcu) AutoSirkySloupcu(1, fPocetPoli);
    fList.ZamrazitPodPrvnimRadkem = true;
    if (!fSoubor.isEmpty()) {
        UlozXlsx(fList, fSoubor);
        fUlozeno = fSoubor;
        return;
    }
    // Shown to the user: a new file in a folder of the user's own, named
    // after what it holds, opened by the desktop's spreadsheet program.
    const QString slozka = SoukromaSlozka(QStringLiteral("Tabulky"));
    if (slozka.isEmpty())
        RaiseError(QStringLiteral("Nelze vytvořit složku pro tabulky v uživatelské složce mezipaměti."));
    const QString soubor = VolnyNazevSouboru(
        slozka,
        fNazev + QStringLiteral(" ") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss")),
        QStringLiteral(".xlsx"));
    UlozXlsx(fList, soubor);
    QFile::setPermissions(soubor, QFile::ReadOwner | QFile::WriteOwner);
    // Set before the file is opened, so UlozenySoubor names it even when no program takes it and
    // the error below is raised.
    fUlozeno = soubor;
    if (!ShellOpen(soubor))
        RaiseError(QStringLiteral("Tabulka je uložena v souboru \"%1\", žádný tabulkový program ji však neotevřel.")
                       .arg(QDir::toNativeSeparators(soubor)));
}
