#include "geodata/spreadsheet_reader.h"

#include <freexl.h>
#include <pugixml.hpp>
#include <zip.h>

#include <QFile>
#include <QFileInfo>
#include <memory>

#include "core/number_format.h"
#include "platform/errors.h"

namespace {

/// Parts of a workbook larger than this are refused rather than read.
constexpr zip_uint64_t kNejvetsiCast = 512u * 1024u * 1024u;

QString ChybaSouboru(const QString& aSoubor) {
    return QString::fromUtf8("Soubor \"%1\" nelze načíst jako sešit tabulkového procesoru.").arg(aSoubor);
}

/// One part of the package; empty when the part is missing.
std::string CastBalicku(zip_t* z, const char* aNazev) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(z, aNazev, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > kNejvetsiCast) return {};
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> f(zip_fopen(z, aNazev, 0), zip_fclose);
    if (!f) return {};
    std::string data(size_t(st.size), '\0');
    zip_int64_t precteno = 0;
    while (precteno < zip_int64_t(st.size)) {
        const zip_int64_t n = zip_fread(f.get(), data.data() + precteno, st.size - zip_uint64_t(precteno));
        if (n <= 0) break;
        precteno += n;
    }
    data.resize(size_t(precteno));
    return data;
}

/// "B12" as row 12, column 2; false for anything else.
bool CtiOdkaz(const char* r, int& aRadek, int& aSloupec) {
    aRadek = aSloupec = 0;
    const char* p = r;
    while (*p >= 'A' && *p <= 'Z') {
        aSloupec = aSloupec * 26 + (*p - 'A' + 1);
        if (aSloupec > 16384) return false;
        ++p;
    }
    while (*p >= '0' && *p <= '9') {
        aRadek = aRadek * 10 + (*p - '0');
        if (aRadek > 1048576) return false;
        ++p;
    }
    return *p == 0 && aRadek > 0 && aSloupec > 0;
}

QString TextCisla(double v) { return FloatToStr(v, UserNumberFormat()); }

/// The text of a rich or plain string item: every run's text joined.
QString TextRetezce(const pugi::xml_node& si) {
    if (pugi::xml_node t = si.child("t")) return QString::fromUtf8(t.text().get());
    QString s;
    for (pugi::xml_node r : si.children("r")) s += QString::fromUtf8(r.child("t").text().get());
    return s;
}

}  // namespace

tExcelImport::tExcelImport(const QString& aSoubor, void*) : fSoubor(aSoubor) {}

void tExcelImport::Pripoj() {
    Odpoj();
    if (!QFileInfo(fSoubor).isFile()) RaiseError(QString::fromUtf8("Soubor \"%1\" nenalezen.").arg(fSoubor));
    QFile f(fSoubor);
    QByteArray zacatek;
    if (f.open(QIODevice::ReadOnly)) zacatek = f.read(4);
    if (zacatek.startsWith("PK"))
        NactiXlsx();
    else
        NactiXls();
}

void tExcelImport::Odpoj() {
    fBunky.clear();
    fRadku = fSloupcu = 0;
}

void tExcelImport::Nastav(int aRadek, int aSloupec, const QString& aText) {
    if (aText.isEmpty()) return;
    fBunky[{aRadek, aSloupec}] = aText;
    fRadku = std::max(fRadku, aRadek);
    fSloupcu = std::max(fSloupcu, aSloupec);
}

void tExcelImport::NactiXlsx() {
    int chyba = 0;
    std::unique_ptr<zip_t, int (*)(zip_t*)> z(zip_open(QFile::encodeName(fSoubor).constData(), ZIP_RDONLY, &chyba),
                                              zip_close);
    if (!z) RaiseError(ChybaSouboru(fSoubor));
    // the first sheet of the workbook and the part that holds it
    std::string cesta = "xl/worksheets/sheet1.xml";
    pugi::xml_document wb, rels;
    const std::string wbText = CastBalicku(z.get(), "xl/workbook.xml");
    const std::string relsText = CastBalicku(z.get(), "xl/_rels/workbook.xml.rels");
    if (wb.load_buffer(wbText.data(), wbText.size()) && rels.load_buffer(relsText.data(), relsText.size())) {
        const pugi::xml_node sheet = wb.child("workbook").child("sheets").child("sheet");
        const char* id = sheet.attribute("r:id").as_string();
        for (pugi::xml_node r : rels.child("Relationships").children("Relationship"))
            if (std::string(r.attribute("Id").as_string()) == id) {
                std::string cil = r.attribute("Target").as_string();
                if (cil.rfind('/', 0) == 0)
                    cil.erase(0, 1);
                else
                    cil = "xl/" + cil;
                if (cil.find("..") == std::string::npos) cesta = cil;
            }
    }
    QStringList retezce;
    const std::string ssText = CastBalicku(z.get(), "xl/sharedStrings.xml");
    pugi::xml_document ss;
    if (!ssText.empty() && ss.load_buffer(ssText.data(), ssText.size()))
        for (pugi::xml_node si : ss.child("sst").children("si")) retezce << TextRetezce(si);
    const std::string listText = CastBalicku(z.get(), cesta.c_str());
    pugi::xml_document list;
    if (listText.empty() || !list.load_buffer(listText.data(), listText.size()))
        RaiseError(ChybaSouboru(fSoubor));
    for (pugi::xml_node row : list.child("worksheet").child("sheetData").children("row"))
        for (pugi::xml_node c : row.children("c")) {
            int r = 0, s = 0;
            if (!CtiOdkaz(c.attribute("r").as_string(), r, s)) continue;
            const std::string typ = c.attribute("t").as_string();
            const pugi::xml_node v = c.child("v");
            QString text;
            if (pugi::xml_node fo = c.child("f"); fo && fo.text().get()[0])
                text = QLatin1Char('=') + QString::fromUtf8(fo.text().get());
            else if (typ == "s") {
                const int i = v.text().as_int(-1);
                if (i >= 0 && i < retezce.size()) text = retezce[i];
            } else if (typ == "inlineStr")
                text = TextRetezce(c.child("is"));
            else if (typ == "str" || typ == "e")
                text = QString::fromUtf8(v.text().get());
            else if (typ == "b")
                text = v.text().as_int() ? QStringLiteral("PRAVDA") : QStringLiteral("NEPRAVDA");
            else if (v)
                text = TextCisla(v.text().as_double());
            Nastav(r, s, text);
        }
}

void tExcelImport::NactiXls() {
    const void* h = nullptr;
    if (freexl_open(QFile::encodeName(fSoubor).constData(), &h) != FREEXL_OK) {
        if (h) freexl_close(h);
        RaiseError(ChybaSouboru(fSoubor));
    }
    const auto zavri = std::unique_ptr<const void, void (*)(const void*)>(h, [](const void* p) { freexl_close(p); });
    unsigned int radku = 0;
    unsigned short sloupcu = 0;
    if (freexl_select_active_worksheet(h, 0) != FREEXL_OK || freexl_worksheet_dimensions(h, &radku, &sloupcu) != FREEXL_OK)
        RaiseError(ChybaSouboru(fSoubor));
    for (unsigned int r = 0; r < radku; ++r)
        for (unsigned short s = 0; s < sloupcu; ++s) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(h, r, s, &v) != FREEXL_OK) continue;
            QString text;
            switch (v.type) {
                case FREEXL_CELL_INT: text = QString::number(v.value.int_value); break;
                case FREEXL_CELL_DOUBLE: text = TextCisla(v.value.double_value); break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME: text = QString::fromUtf8(v.value.text_value); break;
                default: break;
            }
            Nastav(int(r) + 1, int(s) + 1, text);
        }
}

void tExcelImport::NactiHodnoty(int aRadek, int aPocetSloupcu, QStringList* aKam) const {
    if (!aKam) return;
    aKam->clear();
    for (int s = 1; s <= aPocetSloupcu; ++s) *aKam << Bunka(s, aRadek);
}

QString tExcelImport::Bunka(int aSloupec, int aRadek) const {
    const auto it = fBunky.find({aRadek, aSloupec});
    return it == fBunky.end() ? QString() : it->second;
}

QString tExcelImport::GetCellName(int xx, int yy, bool abs) {
    QString sloupec;
    if (xx <= 0)
        sloupec = QStringLiteral("A");
    else if (xx <= 26)
        sloupec = QChar(u'A' + (xx - 1));
    else if (xx >= 677)
        sloupec = QStringLiteral("ZZ");
    else
        sloupec = QString(QChar(u'A' - 1 + (xx - 1) / 26)) + QChar(u'A' + (xx - 1) % 26);
    const QString d = abs ? QStringLiteral("$") : QString();
    return d + sloupec + d + QString::number(yy);
}
