#include "geodata/spreadsheet_reader.h"

#include <freexl.h>
#include <pugixml.hpp>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "core/number_format.h"
#include "geodata/compound_file_check.h"
#include "platform/errors.h"
#include "platform/zip_archive.h"

namespace {

/// The largest workbook file that is read at all.
constexpr qint64 kNejvetsiSoubor = qint64(256) << 20;
/// The largest small part (the workbook and its relations), read whole.
constexpr qint64 kNejvetsiMalaCast = qint64(16) << 20;
/// What a sheet may keep: cells with a value, and characters of text in the
/// shared strings and the cells together. A sheet beyond them is not a
/// table the program imports, and keeping it would take the memory these
/// bounds are there to keep.
constexpr qint64 kNejviceBunek = qint64(1) << 20;
constexpr qint64 kNejviceZnaku = qint64(32) << 20;
/// The longest run of a part's bytes without a tag mark: a cell holds at
/// most 32,767 characters, so a longer text or tag is not a spreadsheet's,
/// and the XML reader would hold it whole.
constexpr qint64 kNejdelsiUsek = qint64(1) << 20;
/// The most a streamed part (the sheet, the shared strings) may inflate to:
/// room for the cells and the characters above in their markup. A larger
/// part is refused by the size it declares, before a byte of it is read, so
/// a small archive that inflates to a sheet of millions of cells is not
/// parsed up to the cell bound first.
constexpr qint64 kNejvetsiCast = qint64(64) << 20;
/// How deep the elements of a part may nest.
constexpr int kNejvetsiHloubka = 64;

QString ChybaSouboru(const QString& aSoubor, const QString& aDuvod = {}) {
    const QString text = QString::fromUtf8("Soubor \"%1\" nelze načíst jako sešit tabulkového procesoru").arg(aSoubor);
    return aDuvod.isEmpty() ? text + QLatin1Char('.') : QStringLiteral("%1 (%2).").arg(text, aDuvod);
}

/// "B12" as row 12, column 2; false for anything else.
bool CtiOdkaz(QStringView r, int& aRadek, int& aSloupec) {
    aRadek = aSloupec = 0;
    qsizetype i = 0;
    while (i < r.size() && r[i] >= u'A' && r[i] <= u'Z') {
        aSloupec = aSloupec * 26 + (r[i].unicode() - u'A' + 1);
        if (aSloupec > 16384) return false;
        ++i;
    }
    while (i < r.size() && r[i] >= u'0' && r[i] <= u'9') {
        aRadek = aRadek * 10 + (r[i].unicode() - u'0');
        if (aRadek > 1048576) return false;
        ++i;
    }
    return i == r.size() && aRadek > 0 && aSloupec > 0;
}

QString TextCisla(double v) { return FloatToStr(v, UserNumberFormat()); }

/// A part's inflating stream passed on to the XML reader, stopped where a
/// run without a tag mark grows longer than any spreadsheet's.
class tOmezenyProud : public QIODevice {
public:
    explicit tOmezenyProud(std::unique_ptr<QIODevice> aZdroj) : fZdroj(std::move(aZdroj)) { open(ReadOnly); }
    bool isSequential() const override { return true; }
    bool Chyba() const { return fChyba; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (fChyba) return -1;
        const qint64 n = fZdroj->read(data, maxSize);
        if (n <= 0) return -1;  // the end, or the archive's error (it keeps which)
        for (qint64 i = 0; i < n; ++i) {
            if (data[i] == '<' || data[i] == '>')
                fUsek = 0;
            else if (++fUsek > kNejdelsiUsek)
                return Selhal();
        }
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 Selhal() {
        fChyba = true;
        return -1;
    }
    std::unique_ptr<QIODevice> fZdroj;
    qint64 fUsek = 0;
    bool fChyba = false;
};

/// What reads the first sheet of a zipped workbook shares: the parts as
/// bounded streams, the nesting, the texts kept and the file's messages.
class tCteniBalicku {
public:
    using tNastav = std::function<void(int, int, const QString&)>;
    tCteniBalicku(const QString& aSoubor, QByteArray aData) : fSoubor(aSoubor), fZip(std::move(aData)) {}
    virtual ~tCteniBalicku() = default;

    bool Prekroceno() const { return fZip.Prekroceno(); }
    /// Hands out every cell of the first sheet with a value; raises
    /// tQuvError with the file's message.
    virtual void Cti(const tNastav& aNastav) = 0;

protected:
    /// A small part; empty when it is missing.
    QByteArray MalaCast(const char* aNazev) {
        const int i = fZip.Najdi(QString::fromUtf8(aNazev));
        return i < 0 ? QByteArray() : fZip.Cti(i, kNejvetsiMalaCast);
    }

    std::unique_ptr<tOmezenyProud> Proud(const std::string& aNazev) {
        const int i = fZip.Najdi(QString::fromStdString(aNazev));
        if (i < 0) return nullptr;
        auto proud = fZip.Otevri(i);  // refuses what the whole archive may not inflate
        if (fZip.Velikost(i) > kNejvetsiCast) PrilisVelky();
        return std::make_unique<tOmezenyProud>(std::move(proud));
    }

    [[noreturn]] void PrilisVelky() { RaiseError(ChybaSouboru(fSoubor, QString::fromUtf8("list je příliš velký"))); }

    /// Counts a text that is kept.
    void Pocitej(qsizetype aZnaku) {
        fZnaku += aZnaku;
        if (fZnaku > kNejviceZnaku) PrilisVelky();
    }

    /// The next token; nesting beyond the bound refuses the file.
    QXmlStreamReader::TokenType Dalsi(QXmlStreamReader& x) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement && ++fHloubka > kNejvetsiHloubka) RaiseError(ChybaSouboru(fSoubor));
        if (t == QXmlStreamReader::EndElement) --fHloubka;
        return t;
    }

    /// An element's text (x at its start element), to its end.
    QString TextPrvku(QXmlStreamReader& x) {
        QString s;
        const int hloubka = fHloubka;
        while (!x.atEnd()) {
            const auto t = Dalsi(x);
            if (t == QXmlStreamReader::EndElement && fHloubka < hloubka) break;
            if (t == QXmlStreamReader::Characters && fHloubka == hloubka) {
                s += x.text();
                if (s.size() > kNejdelsiUsek) PrilisVelky();
            }
        }
        return s;
    }

    /// Ends a streamed part: an error of the archive or of the XML refuses the file.
    void Skonci(const QXmlStreamReader& x, const tOmezenyProud& d) {
        if (fZip.Prekroceno())
            RaiseError(ChybaSouboru(
                fSoubor, QString::fromUtf8("po rozbalení je větší než %1 MB").arg(kNejvicRozbalenoZArchivu >> 20)));
        if (d.Chyba()) PrilisVelky();
        if (x.hasError() || fZip.Poskozeno()) RaiseError(ChybaSouboru(fSoubor));
    }

    const QString& fSoubor;
    tZipArchiv fZip;
    qint64 fZnaku = 0;
    int fHloubka = 0;
};

/// The first sheet of an Office Open XML workbook.
class tCteniXlsx : public tCteniBalicku {
public:
    using tCteniBalicku::tCteniBalicku;

    void Cti(const tNastav& aNastav) override {
        const std::string cesta = CestaListu();
        if (const auto ss = Proud("xl/sharedStrings.xml")) CtiRetezce(*ss);
        const auto list = Proud(cesta);
        if (!list) RaiseError(ChybaSouboru(fSoubor));
        CtiList(*list, aNastav);
    }

private:
    /// The part of the workbook's first sheet.
    std::string CestaListu() {
        std::string cesta = "xl/worksheets/sheet1.xml";
        const QByteArray wbText = MalaCast("xl/workbook.xml");
        const QByteArray relsText = MalaCast("xl/_rels/workbook.xml.rels");
        pugi::xml_document wb, rels;
        if (wb.load_buffer(wbText.constData(), size_t(wbText.size())) &&
            rels.load_buffer(relsText.constData(), size_t(relsText.size()))) {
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
        return cesta;
    }

    /// The text of a string item (x at its start element): its own "t", or
    /// the "t" of every run joined; phonetic runs are left out.
    QString TextRetezce(QXmlStreamReader& x) {
        QString vlastni, behy;
        bool maVlastni = false;
        const int hloubka = fHloubka;
        while (!x.atEnd()) {
            const auto t = Dalsi(x);
            if (t == QXmlStreamReader::EndElement && fHloubka < hloubka) break;
            if (t != QXmlStreamReader::StartElement) continue;
            if (x.name() == u"t" && fHloubka == hloubka + 1) {
                vlastni = TextPrvku(x);
                maVlastni = true;
            } else if (x.name() == u"t" && fHloubka == hloubka + 2 && fVBehu) {
                behy += TextPrvku(x);
                if (behy.size() > kNejdelsiUsek) PrilisVelky();
            } else if (fHloubka == hloubka + 1) {
                fVBehu = x.name() == u"r";
            }
        }
        fVBehu = false;
        QString text = maVlastni ? vlastni : behy;
        Pocitej(text.size());
        return text;
    }

    void CtiRetezce(tOmezenyProud& d) {
        QXmlStreamReader x(&d);
        fHloubka = 0;
        while (!x.atEnd())
            if (Dalsi(x) == QXmlStreamReader::StartElement && fHloubka == 2 && x.name() == u"si") {
                fRetezce.push_back(TextRetezce(x));
                if (qint64(fRetezce.size()) > kNejviceBunek) PrilisVelky();
            }
        Skonci(x, d);
    }

    void CtiList(tOmezenyProud& d, const tNastav& aNastav) {
        QXmlStreamReader x(&d);
        fHloubka = 0;
        qint64 bunek = 0;
        while (!x.atEnd()) {
            // worksheet / sheetData / row / c
            if (Dalsi(x) != QXmlStreamReader::StartElement || fHloubka != 4 || x.name() != u"c") continue;
            int r = 0, s = 0;
            const bool platna = CtiOdkaz(x.attributes().value(QLatin1String("r")), r, s);
            const QString typ = x.attributes().value(QLatin1String("t")).toString();
            QString v, f, is;
            bool maV = false;
            const int hloubka = fHloubka;
            while (!x.atEnd()) {
                const auto t = Dalsi(x);
                if (t == QXmlStreamReader::EndElement && fHloubka < hloubka) break;
                if (t != QXmlStreamReader::StartElement || fHloubka != hloubka + 1) continue;
                if (x.name() == u"v") {
                    v = TextPrvku(x);
                    maV = true;
                } else if (x.name() == u"f") {
                    f = TextPrvku(x);
                } else if (x.name() == u"is") {
                    is = TextRetezce(x);
                }
            }
            if (!platna) continue;
            QString text;
            if (!f.isEmpty())
                text = QLatin1Char('=') + f;
            else if (typ == u"s") {
                bool ok = false;
                const qint64 i = v.trimmed().toLongLong(&ok);
                if (ok && i >= 0 && i < qint64(fRetezce.size())) text = fRetezce[size_t(i)];
            } else if (typ == u"inlineStr")
                text = is;
            else if (typ == u"str" || typ == u"e")
                text = v;
            else if (typ == u"b")
                text = v.trimmed().toInt() ? QStringLiteral("PRAVDA") : QStringLiteral("NEPRAVDA");
            else if (maV)
                text = TextCisla(v.trimmed().toDouble());
            if (text.isEmpty()) continue;
            if (++bunek > kNejviceBunek) PrilisVelky();
            if (typ != u"s") Pocitej(text.size());
            aNastav(r, s, text);
        }
        Skonci(x, d);
    }

    std::vector<QString> fRetezce;
    bool fVBehu = false;
};

/// The largest row and column a sheet has.
constexpr qint64 kNejvicRadku = 1048576;
constexpr qint64 kNejvicSloupcu = 16384;

const QString kJmennyProstorTabulky = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kJmennyProstorKancelare = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kJmennyProstorTextu = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

/// True for an archive of an OpenDocument spreadsheet (or its template).
bool JeTabulkaOpenDocument(const tZipArchiv& aZip) {
    if (const int i = aZip.Najdi(QStringLiteral("mimetype")); i >= 0 && aZip.Velikost(i) <= 256)
        return aZip.Cti(i, 256).trimmed().startsWith("application/vnd.oasis.opendocument.spreadsheet");
    return aZip.Najdi(QStringLiteral("content.xml")) >= 0 && aZip.Najdi(QStringLiteral("xl/workbook.xml")) < 0;
}

/// A formula of the open format ("of:=SUM([.A1:.B2];[Jiný.C3])") as the
/// workbooks above write it ("=SUM(A1:B2,Jiný!C3)").
QString VzorecJakoVSesitu(const QString& aVzorec) {
    QString v = aVzorec;
    if (const qsizetype i = v.indexOf(QLatin1String(":=")); i > 0 && i < 8) v.remove(0, i + 1);
    if (v.startsWith(u'=')) v.remove(0, 1);
    QString vysledek;
    bool vRetezci = false;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QChar c = v[i];
        if (c == u'"') vRetezci = !vRetezci;
        if (vRetezci) {
            vysledek += c;
        } else if (c == u';') {
            vysledek += u',';
        } else if (c == u'[') {
            const qsizetype konec = v.indexOf(u']', i);
            if (konec < 0) {
                vysledek += v.mid(i);
                break;
            }
            QStringList casti = v.mid(i + 1, konec - i - 1).split(u':');
            for (QString& cast : casti) {
                const qsizetype tecka = cast.lastIndexOf(u'.');
                if (tecka == 0)
                    cast.remove(0, 1);
                else if (tecka > 0)
                    cast = cast.left(tecka).remove(u'$') + u'!' + cast.mid(tecka + 1);
            }
            vysledek += casti.join(u':');
            i = konec;
        } else {
            vysledek += c;
        }
    }
    return QLatin1Char('=') + vysledek;
}

/// The day number of a date cell ("2024-05-01", "2024-05-01T06:00:00") as a
/// workbook keeps it; false for anything else.
bool CisloDne(QStringView aDatum, double& aCislo) {
    const QDateTime t = QDateTime::fromString(aDatum.toString(), Qt::ISODateWithMs);
    const QDate d = t.isValid() ? t.date() : QDate::fromString(aDatum.left(10).toString(), Qt::ISODate);
    if (!d.isValid()) return false;
    aCislo = double(QDate(1899, 12, 30).daysTo(d));
    if (t.isValid()) aCislo += t.time().msecsSinceStartOfDay() / 86400000.0;
    return true;
}

/// A time cell's duration ("PT12H30M00S", "-PT36H") as the part of a day
/// a workbook keeps; false for anything else.
bool CastDne(QStringView aCas, double& aCislo) {
    bool zaporny = aCas.startsWith(u'-');
    QStringView s = zaporny ? aCas.mid(1) : aCas;
    if (!s.startsWith(QLatin1String("PT"))) return false;
    s = s.mid(2);
    double sekund = 0;
    bool neco = false;
    while (!s.isEmpty()) {
        qsizetype i = 0;
        while (i < s.size() && (s[i].isDigit() || s[i] == u'.')) ++i;
        if (i == 0 || i == s.size()) return false;
        bool ok = false;
        const double n = s.left(i).toDouble(&ok);
        if (!ok) return false;
        const QChar j = s[i];
        sekund += n * (j == u'H' ? 3600 : j == u'M' ? 60 : j == u'S' ? 1 : std::nan(""));
        if (!std::isfinite(sekund)) return false;
        neco = true;
        s = s.mid(i + 1);
    }
    aCislo = (zaporny ? -sekund : sekund) / 86400;
    return neco;
}

/// The first table of an OpenDocument spreadsheet ("content.xml"), its rows
/// and cells repeated as the file says. A cell reads as the workbook's
/// reader above reads the same cell: numbers, dates and times as their
/// numbers, truth values as words, a formula as its text, text as it is
/// shown (paragraphs on lines of their own).
class tCteniOds : public tCteniBalicku {
public:
    using tCteniBalicku::tCteniBalicku;

    void Cti(const tNastav& aNastav) override {
        const auto obsah = Proud("content.xml");
        if (!obsah) RaiseError(ChybaSouboru(fSoubor));
        QXmlStreamReader x(obsah.get());
        fHloubka = 0;
        int hloubkaTabulky = -1;
        qint64 radku = 0;  // the rows before the next one
        while (!x.atEnd()) {
            const auto t = Dalsi(x);
            if (hloubkaTabulky >= 0 && t == QXmlStreamReader::EndElement && fHloubka < hloubkaTabulky) break;
            if (t != QXmlStreamReader::StartElement || x.namespaceUri() != kJmennyProstorTabulky) continue;
            if (hloubkaTabulky < 0 && x.name() == u"table")
                hloubkaTabulky = fHloubka;
            else if (hloubkaTabulky >= 0 && x.name() == u"table-row")
                radku = CtiRadek(x, radku, aNastav);
        }
        Skonci(x, *obsah);
    }

private:
    /// How many times the element repeats by its attribute: 1 unless a
    /// whole number above 0 is given.
    static qint64 Opakovani(const QXmlStreamAttributes& a, const char* aNazev) {
        bool ok = false;
        const qint64 n = a.value(kJmennyProstorTabulky, QLatin1String(aNazev)).toLongLong(&ok);
        return ok && n > 0 ? n : 1;
    }

    /// A row (x at its start) and its cells, handed out for every time it
    /// repeats; returns the rows before the next one.
    qint64 CtiRadek(QXmlStreamReader& x, qint64 aRadku, const tNastav& aNastav) {
        const qint64 opakovani = Opakovani(x.attributes(), "number-rows-repeated");
        std::vector<std::pair<int, QString>> bunky;
        qint64 sloupcu = 0;
        const int hloubka = fHloubka;
        while (!x.atEnd()) {
            const auto t = Dalsi(x);
            if (t == QXmlStreamReader::EndElement && fHloubka < hloubka) break;
            if (t != QXmlStreamReader::StartElement || fHloubka != hloubka + 1 ||
                x.namespaceUri() != kJmennyProstorTabulky ||
                (x.name() != u"table-cell" && x.name() != u"covered-table-cell"))
                continue;
            const qint64 n = Opakovani(x.attributes(), "number-columns-repeated");
            const QString text = TextBunky(x);
            if (!text.isEmpty())
                for (qint64 s = sloupcu; s < std::min(sloupcu + n, kNejvicSloupcu); ++s)
                    bunky.emplace_back(int(s + 1), text);
            sloupcu = std::min(sloupcu + n, kNejvicSloupcu);
        }
        const qint64 konec = std::min(aRadku + opakovani, kNejvicRadku);
        // (a row repeated beyond what is kept is refused before a cell of it is)
        fBunek += qint64(bunky.size()) * (konec - aRadku);
        if (fBunek > kNejviceBunek) PrilisVelky();
        for (qint64 r = aRadku; r < konec && !bunky.empty(); ++r)
            for (const auto& [s, text] : bunky) {
                Pocitej(text.size());
                aNastav(int(r + 1), s, text);
            }
        return konec;
    }

    /// A cell's text (x at its start element), to its end.
    QString TextBunky(QXmlStreamReader& x) {
        const QXmlStreamAttributes a = x.attributes();
        QString zobrazeny;
        bool prvni = true;
        const int hloubka = fHloubka;
        while (!x.atEnd()) {
            const auto t = Dalsi(x);
            if (t == QXmlStreamReader::EndElement && fHloubka < hloubka) break;
            if (t == QXmlStreamReader::StartElement && fHloubka == hloubka + 1 &&
                x.namespaceUri() == kJmennyProstorTextu && (x.name() == u"p" || x.name() == u"h")) {
                if (!prvni) zobrazeny += u'\n';
                prvni = false;
                TextOdstavce(x, zobrazeny);
            }
        }
        const QStringView vzorec = a.value(kJmennyProstorTabulky, QLatin1String("formula"));
        if (!vzorec.isEmpty()) return VzorecJakoVSesitu(vzorec.toString());
        const QStringView typ = a.value(kJmennyProstorKancelare, QLatin1String("value-type"));
        bool ok = false;
        double cislo = 0;
        if (typ == u"float" || typ == u"percentage" || typ == u"currency")
            cislo = a.value(kJmennyProstorKancelare, QLatin1String("value")).toDouble(&ok);
        else if (typ == u"date")
            ok = CisloDne(a.value(kJmennyProstorKancelare, QLatin1String("date-value")), cislo);
        else if (typ == u"time")
            ok = CastDne(a.value(kJmennyProstorKancelare, QLatin1String("time-value")), cislo);
        else if (typ == u"boolean")
            return a.value(kJmennyProstorKancelare, QLatin1String("boolean-value")) == u"true"
                       ? QStringLiteral("PRAVDA")
                       : QStringLiteral("NEPRAVDA");
        else if (typ == u"string" && a.hasAttribute(kJmennyProstorKancelare, QLatin1String("string-value")))
            return a.value(kJmennyProstorKancelare, QLatin1String("string-value")).toString();
        if (ok && std::isfinite(cislo)) return TextCisla(cislo);
        return zobrazeny;
    }

    /// Adds a paragraph's text (x at its start element), to its end: spans
    /// and links as their text, the marks of spaces, tabs and line breaks as
    /// those characters.
    void TextOdstavce(QXmlStreamReader& x, QString& aText) {
        const int hloubka = fHloubka;
        while (!x.atEnd()) {
            const auto t = Dalsi(x);
            if (t == QXmlStreamReader::EndElement && fHloubka < hloubka) break;
            if (t == QXmlStreamReader::Characters)
                aText += x.text();
            else if (t == QXmlStreamReader::StartElement && x.namespaceUri() == kJmennyProstorTextu) {
                if (x.name() == u"s") {
                    bool ok = false;
                    const qint64 c = x.attributes().value(kJmennyProstorTextu, QLatin1String("c")).toLongLong(&ok);
                    aText += QString(qsizetype(std::clamp<qint64>(ok ? c : 1, 1, kNejdelsiUsek + 1)), u' ');
                } else if (x.name() == u"tab")
                    aText += u'\t';
                else if (x.name() == u"line-break")
                    aText += u'\n';
            }
            if (aText.size() > kNejdelsiUsek) PrilisVelky();
        }
    }

    qint64 fBunek = 0;
};

}  // namespace

tExcelImport::tExcelImport(const QString& aSoubor, void*) : fSoubor(aSoubor) {}

void tExcelImport::Pripoj() {
    Odpoj();
    if (!QFileInfo(fSoubor).isFile()) RaiseError(QString::fromUtf8("Soubor \"%1\" nenalezen.").arg(fSoubor));
    QFile f(fSoubor);
    QByteArray zacatek;
    if (f.open(QIODevice::ReadOnly)) zacatek = f.read(4);
    if (zacatek.startsWith("PK"))
        NactiBalik();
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

void tExcelImport::NactiBalik() {
    QFile soubor(fSoubor);
    if (!soubor.open(QIODevice::ReadOnly)) RaiseError(ChybaSouboru(fSoubor));
    if (soubor.size() > kNejvetsiSoubor)
        RaiseError(ChybaSouboru(fSoubor, QString::fromUtf8("soubor je větší než %1 MB").arg(kNejvetsiSoubor >> 20)));
    const QString vlastni = ChybaSouboru(fSoubor).chopped(1);
    std::unique_ptr<tCteniBalicku> cteni;
    try {
        const QByteArray data = soubor.readAll();
        if (JeTabulkaOpenDocument(tZipArchiv(data)))
            cteni = std::make_unique<tCteniOds>(fSoubor, data);
        else
            cteni = std::make_unique<tCteniXlsx>(fSoubor, data);
        cteni->Cti([this](int r, int s, const QString& text) { Nastav(r, s, text); });
    } catch (const tQuvError& e) {
        Odpoj();
        if (e.Message().startsWith(vlastni)) throw;
        if (cteni && cteni->Prekroceno())
            RaiseError(ChybaSouboru(fSoubor, QString::fromUtf8("po rozbalení je větší než %1 MB")
                                                 .arg(kNejvicRozbalenoZArchivu >> 20)));
        RaiseError(ChybaSouboru(fSoubor));  // the archive's own message
    }
}

void tExcelImport::NactiXls() {
    // The library that reads the cells trusts the file's structure: it is
    // checked here first, whole.
    QFile soubor(fSoubor);
    if (!soubor.open(QIODevice::ReadOnly)) RaiseError(ChybaSouboru(fSoubor));
    if (soubor.size() > kNejvetsiSoubor)
        RaiseError(ChybaSouboru(fSoubor, QString::fromUtf8("soubor je větší než %1 MB").arg(kNejvetsiSoubor >> 20)));
    if (!JePlatnySlozenySoubor(soubor.readAll())) RaiseError(ChybaSouboru(fSoubor));
    soubor.close();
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
    if (radku > 1048576u || sloupcu > 16384u || qint64(radku) * sloupcu > (qint64(1) << 24))
        RaiseError(ChybaSouboru(fSoubor, QString::fromUtf8("list je příliš velký")));
    qint64 znaku = 0;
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
            znaku += text.size();
            if (znaku > kNejviceZnaku) {
                Odpoj();
                RaiseError(ChybaSouboru(fSoubor, QString::fromUtf8("list je příliš velký")));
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

int tExcelImport::RadekSBunkouOd(int aRadek) const {
    const auto it = fBunky.lower_bound({aRadek, std::numeric_limits<int>::min()});
    return it == fBunky.end() ? fRadku + 1 : it->first.first;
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
