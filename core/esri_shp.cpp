#include "core/esri_shp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <shapefil.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <unistd.h>

#include "core/atomic_save.h"
#include "core/code_pages.h"
#include "core/gps_text.h"
#include "core/number_format.h"
#include "platform/error_causes.h"
#include "platform/errors.h"

namespace {
const QString kKonecSouboru = QStringLiteral("Během načítání dat z formátu ESRI bylo nečekaně dosaženo konce souboru.");

void PisBE(char* c, int32_t v) { qToBigEndian(v, c); }

DBFHandle Dbf(void* h) { return static_cast<DBFHandle>(h); }

// The file calls the table library writes a table through: the C library's
// streams, as its own calls are, but watched. The library does not look at
// what its last writes, the seek back to its header and the closing give,
// and a disk that filled up at the table's end left a cut table that passed
// for a whole one. Any failure, also one the stream only marks, fails the
// table, and the table reaches the disk before it counts as written.
thread_local bool gZapisTabulkySelhal = false;

FILE* Proud(SAFile f) { return reinterpret_cast<FILE*>(f); }

SAHooks HlidanaSouborovaVolani() {
    SAHooks h;
    SASetupDefaultHooks(&h);  // the messages and the number reading stay the library's
    h.FOpen = [](const char* aJmeno, const char* aPristup) {
        return reinterpret_cast<SAFile>(fopen(aJmeno, aPristup));
    };
    h.FRead = [](void* p, SAOffset aVelikost, SAOffset aPocet, SAFile f) {
        return SAOffset(fread(p, aVelikost, aPocet, Proud(f)));
    };
    h.FWrite = [](void* p, SAOffset aVelikost, SAOffset aPocet, SAFile f) {
        const SAOffset n = fwrite(p, aVelikost, aPocet, Proud(f));
        if (n != aPocet) gZapisTabulkySelhal = true;
        return n;
    };
    h.FSeek = [](SAFile f, SAOffset aKam, int aOdkud) {
        const int r = fseek(Proud(f), long(aKam), aOdkud);
        if (r != 0) gZapisTabulkySelhal = true;
        return SAOffset(r);
    };
    h.FTell = [](SAFile f) { return SAOffset(ftell(Proud(f))); };
    h.FFlush = [](SAFile f) {
        const int r = fflush(Proud(f));
        if (r != 0) gZapisTabulkySelhal = true;
        return r;
    };
    h.FClose = [](SAFile f) {
        FILE* p = Proud(f);
        if (fflush(p) != 0 || ferror(p) || fsync(fileno(p)) != 0) gZapisTabulkySelhal = true;
        const int r = fclose(p);
        if (r != 0) gZapisTabulkySelhal = true;
        return r;
    };
    h.Remove = [](const char* aJmeno) { return ::remove(aJmeno); };
    return h;
}

/// The code of a value kind as the table's messages name it.
int KodDruhu(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Int: return 3;
        case QMetaType::Double: return 5;
        case QMetaType::SChar: return 16;
        case QMetaType::UChar: return 17;
        case QMetaType::UShort: return 18;
        case QMetaType::UInt: return 19;
        case QMetaType::QByteArray: return 0x100;
        case QMetaType::QString: return 0x102;
        case QMetaType::Float: return 4;
        case QMetaType::Short: return 2;
        case QMetaType::Bool: return 11;
        case QMetaType::LongLong: return 20;
        case QMetaType::ULongLong: return 21;
        case QMetaType::QDate:
        case QMetaType::QDateTime: return 7;
        default: return 12;
    }
}

/// A text in the table's coding; at most 254 bytes, never cut inside a character.
QByteArray TextDoDbf(QString aText, int32_t aKodovani) {
    if (aKodovani == tEsriShp::kodBezDiakritiky) StripDiacriticsInPlace(aText);
    if (aKodovani != tEsriShp::kodUtf8) return StringToWindows1250(aText.left(254));
    QByteArray b = aText.left(254).toUtf8();
    if (b.size() > 254) {
        qsizetype n = 254;
        while (n > 0 && (uchar(b[n]) & 0xC0) == 0x80) --n;  // the start of the cut character
        b.truncate(n);
    }
    return b;
}

bool JeAscii(const char* aText, qsizetype aDelka) {
    for (qsizetype i = 0; i < aDelka; ++i)
        if (uchar(aText[i]) >= 0x80) return false;
    return true;
}

QString TextZDbf(const char* aText, qsizetype aDelka, int32_t aKodovani) {
    if (JeAscii(aText, aDelka)) return QString::fromLatin1(aText, aDelka);  // the same in every coding
    return aKodovani == tEsriShp::kodUtf8 ? QString::fromUtf8(aText, aDelka) : Windows1250ToString(aText, aDelka);
}

/// Appends a text of the table; one of plain ASCII is the same in every coding and goes in without a copy between.
void PridejTextZDbf(QString& aCil, const char* aText, qsizetype aDelka, int32_t aKodovani) {
    if (JeAscii(aText, aDelka))
        aCil += QLatin1StringView(aText, aDelka);
    else
        aCil += TextZDbf(aText, aDelka, aKodovani);
}

/// The value of a number column with decimals as a number: a table keeps
/// it as its digits padded to the column's decimals ("12.500000000000000"
/// from GIS programs), which is no way to show it. None for other columns,
/// for whole numbers (digits beyond a double's precision stay as written)
/// and for text that does not read.
std::optional<double> CisloSDesetinami(char aTyp, const char* aOd, const char* aDo) {
    if (aTyp != 'N' && aTyp != 'F') return std::nullopt;
    if (std::find_if(aOd, aDo, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == aDo) return std::nullopt;
    double v = 0;
    const auto [konec, chyba] = std::from_chars(aOd, aDo, v);
    if (chyba != std::errc() || konec != aDo || !std::isfinite(v)) return std::nullopt;
    return v;
}

/// A value the table marks as none, as the table library itself tells it.
bool JeNull(char aTyp, const char* t) {
    switch (aTyp) {
        case 'N':
        case 'F':
            if (t[0] == '*') return true;
            for (; *t; ++t)
                if (*t != ' ') return false;
            return true;
        case 'D': return strncmp(t, "00000000", 8) == 0 || strcmp(t, " ") == 0 || strcmp(t, "0") == 0;
        case 'L': return t[0] == '?';
        default: return t[0] == '\0';
    }
}

QByteArray BezMezer(const char* aSablona) {
    QByteArray b(aSablona);
    b.replace(' ', "").replace('\r', "").replace('\n', "");
    return b;
}
}  // namespace

QByteArray ProjekceJtskWkt() {
    static const QByteArray t = BezMezer(R"(
        PROJCS["S-JTSK_Krovak_East_North",
          GEOGCS["GCS_S_JTSK",
            DATUM["D_S_JTSK", SPHEROID["Bessel_1841",6377397.155,299.1528128]],
            PRIMEM["Greenwich",0.0], UNIT["Degree",0.0174532925199433]],
          PROJECTION["Krovak"],
          PARAMETER["False_Easting",0.0], PARAMETER["False_Northing",0.0],
          PARAMETER["Pseudo_Standard_Parallel_1",78.5], PARAMETER["Scale_Factor",0.9999],
          PARAMETER["Azimuth",30.28813975277778], PARAMETER["Longitude_Of_Center",24.83333333333333],
          PARAMETER["Latitude_Of_Center",49.5], PARAMETER["X_Scale",-1.0], PARAMETER["Y_Scale",1.0],
          PARAMETER["XY_Plane_Rotation",90.0],
          UNIT["Meter",1.0]])");
    return t;
}

QByteArray ProjekceWgsWkt() {
    static const QByteArray t = BezMezer(R"(
        GEOGCS["GCS_WGS_1984",
          DATUM["D_WGS_1984", SPHEROID["WGS_1984",6378137.0,298.257223563]],
          PRIMEM["Greenwich",0.0], UNIT["Degree",0.0174532925199433]])");
    return t;
}

tEsriShp::tEsriShp(tEsriExport* aEsriExport) : fEsriExport(aEsriExport) {}

tEsriShp::~tEsriShp() {
    if (fDbf) DBFClose(Dbf(fDbf));
}

void tEsriShp::NactiZeSouboru(const QString& aSoubor) {
    fNactenoZeSouboru = aSoubor;
    QFile f(aSoubor);
    if (!f.open(QIODevice::ReadOnly))
        RaiseError(QStringLiteral("Soubor \"%1\" nelze otevřít: %2").arg(aSoubor, PricinaChybySouboru(f)));
    const qint64 n = f.size();
    if (n == 0) {
        Get(nullptr, 0);
        return;
    }
    if (const uchar* m = f.map(0, n)) {
        Get(reinterpret_cast<const char*>(m), n);
        return;
    }
    const QByteArray b = f.readAll();
    Get(b.constData(), b.size());
}

void tEsriShp::Get(const char* aData, qsizetype aDelka) {
    fShapes.clear();
    fCaryCache.clear();
    fCaryCachePripravena = false;
    fCaryCachePocetCar = 0;
    ShapeType = 0;
    XMin = YMin = XMax = YMax = ZMin = ZMax = MMin = MMax = 0;
    ExtremyVyplneny = false;
    if (aDelka < 100) return;
    ShapeType = qFromLittleEndian<int32_t>(aData + 32);
    double* rozsahy[] = {&XMin, &YMin, &XMax, &YMax, &ZMin, &ZMax, &MMin, &MMax};
    for (int i = 0; i < 8; ++i) *rozsahy[i] = qFromLittleEndian<double>(aData + 36 + 8 * i);
    ExtremyVyplneny = true;
    // 64-bit offsets: a hostile content length must not wrap round in a 32-bit build.
    int64_t p = 100;
    for (int32_t poradi = 0; p + 12 <= aDelka; ++poradi) {
        const int64_t delka = 2 * int64_t(qFromBigEndian<uint32_t>(aData + p + 4));
        const int32_t typ = qFromLittleEndian<int32_t>(aData + p + 8);
        // The record's content as far as the file holds it.
        const qsizetype obsah = qsizetype(std::min<int64_t>(delka, aDelka - p - 8));
        if (auto tvar = VytvorTvarEsri(typ, poradi)) {
            tEsriCteni r(aData + p + 8, obsah);
            if (!tvar->Get(r)) RaiseError(kKonecSouboru);
            fShapes.push_back(std::move(tvar));
        }
        p += 8 + delka;
    }
}

void tEsriShp::Put(QByteArray& aMain, QByteArray& aIndex, QByteArray* aPrj) const {
    const qsizetype startM = aMain.size(), startI = aIndex.size();
    char hlavicka[100] = {};
    PisBE(hlavicka, 9994);
    qToLittleEndian<int32_t>(1000, hlavicka + 28);
    int32_t typ = ShapeType;
    if (typ == 0 && !fShapes.empty()) typ = fShapes.front()->ShapeType();
    qToLittleEndian<int32_t>(typ, hlavicka + 32);
    const double rozsahy[] = {XMin, YMin, XMax, YMax, ZMin, ZMax, MMin, MMax};
    for (int i = 0; i < 8; ++i) qToLittleEndian(rozsahy[i], hlavicka + 36 + 8 * i);
    aMain.append(hlavicka, 100);
    aIndex.append(hlavicka, 100);
    aIndex.reserve(aIndex.size() + 8 * qsizetype(fShapes.size()));
    QByteArray obsah;
    for (size_t i = 0; i < fShapes.size(); ++i) {
        obsah.clear();
        fShapes[i]->Put(obsah);
        char z[8];
        PisBE(z, int32_t(i + 1));
        PisBE(z + 4, int32_t(obsah.size() / 2));
        char e[8];
        PisBE(e, int32_t((aMain.size() - startM) / 2));
        PisBE(e + 4, int32_t(obsah.size() / 2));
        aMain.append(z, 8).append(obsah);
        aIndex.append(e, 8);
    }
    PisBE(aMain.data() + startM + 24, int32_t((aMain.size() - startM) / 2));
    PisBE(aIndex.data() + startI + 24, int32_t((aIndex.size() - startI) / 2));
    if (aPrj) *aPrj = PouzitJtsk ? ProjekceJtskWkt() : ProjekceWgsWkt();
}

bool tEsriShp::ExportujDbf(const QString& aSoubor, const QStringList& aSeznamVlastnosti,
                           const QString& aNazevVeZpravach) const {
    const QString& nazevVeZpravach = aNazevVeZpravach.isEmpty() ? aSoubor : aNazevVeZpravach;
    struct tSloupec {
        QString nazev;
        int druh = 0;
        int sirka = 1;
    };
    std::vector<tSloupec> sloupce;
    for (const QString& nazev : aSeznamVlastnosti) {
        tSloupec s{nazev, -1, 1};
        for (const auto& tvar : fShapes) {
            const auto* pol = tvar->PolozkyTabulkyProExport();
            if (!pol) continue;
            const auto it = pol->constFind(nazev);
            if (it == pol->constEnd()) continue;
            s.druh = KodDruhu(*it);
            if (s.druh == 0x100 || s.druh == 0x102)
                s.sirka = std::max<int>(s.sirka, int(TextDoDbf(it->toString(), fDbfKodovani).size()));
        }
        if (s.druh < 0) continue;
        if (!QList<int>{3, 5, 16, 17, 18, 19, 0x100, 0x102}.contains(s.druh))
            RaiseError(QStringLiteral("Neznámý typ dat při exportu dat do souboru .DBF (%1)").arg(s.druh));
        sloupce.push_back(s);
    }
    if (sloupce.empty()) return false;
    const QByteArray jmeno = QFile::encodeName(aSoubor);
    gZapisTabulkySelhal = false;
    SAHooks volani = HlidanaSouborovaVolani();
    DBFHandle h = DBFCreateLL(jmeno.constData(), fDbfKodovani == kodUtf8 ? "UTF-8" : "LDID/200", &volani);
    if (!h) RaiseError(QStringLiteral("Soubor \"%1\" nelze vytvořit.").arg(nazevVeZpravach));
    bool ok = true;
    for (const tSloupec& s : sloupce) {
        const QByteArray n = s.nazev.toLatin1();
        const QString velke = s.nazev.toUpper();
        int pole;
        if (s.druh == 0x100 || s.druh == 0x102)
            pole = DBFAddField(h, n.constData(), FTString, std::min(s.sirka, 254), 0);
        else if (s.druh == 5)
            pole = DBFAddField(h, n.constData(), FTDouble, 18,
                               velke.endsWith(QLatin1String("_M2"))  ? 6
                               : velke.endsWith(QLatin1String("_M")) ? 3
                                                                     : 4);
        else
            pole = DBFAddField(h, n.constData(), FTInteger, s.druh == 19 ? 19 : 11, 0);  // room for the sign
        ok = ok && pole >= 0;
    }
    for (size_t r = 0; ok && r < fShapes.size(); ++r) {
        const auto* pol = fShapes[r]->PolozkyTabulkyProExport();
        for (int c = 0; ok && c < int(sloupce.size()); ++c) {
            const int radek = int(r);
            if (!pol || !pol->contains(sloupce[c].nazev)) {
                ok = DBFWriteNULLAttribute(h, radek, c);
                continue;
            }
            const QVariant& v = (*pol)[sloupce[c].nazev];
            const int druh = sloupce[c].druh;
            if (druh == 0x100 || druh == 0x102) {
                const QByteArray t = TextDoDbf(v.toString(), fDbfKodovani);
                ok = DBFWriteStringAttribute(h, radek, c, t.constData());
            } else if (druh == 5) {
                ok = DBFWriteDoubleAttribute(h, radek, c, v.toDouble());
            } else if (druh == 19) {
                // Beyond a 32-bit integer: written as the number's own digits.
                const QByteArray t = QByteArray::number(v.toULongLong());
                ok = DBFWriteAttributeDirectly(h, radek, c, const_cast<char*>(t.constData()));
            } else {
                ok = DBFWriteIntegerAttribute(h, radek, c, v.toInt());
            }
        }
    }
    DBFClose(h);
    if (gZapisTabulkySelhal) ok = false;
    if (!ok) RaiseError(QStringLiteral("Do souboru \"%1\" se nepodařilo zapsat.").arg(nazevVeZpravach));
    return true;
}

void tEsriShp::ZapisDoSouboru(const QString& aSoubor, const QStringList& aSeznamVlastnostiProDbf) {
    const QFileInfo cil(aSoubor);
    const QString zaklad = cil.completeBaseName();
    // The set is made in a folder of its own beside the target and moved in
    // place only when every file is complete: a failure leaves nothing behind.
    const QDir slozka = cil.absoluteDir();
    // The messages name the user's files, not the scratch folder's.
    const auto nazev = [&](const QString& aPripona) { return slozka.filePath(zaklad + aPripona); };
    QTemporaryDir docasna(cil.absolutePath() + QStringLiteral("/.shp-XXXXXX"));
    if (!docasna.isValid())
        RaiseError(QStringLiteral("Soubor \"%1\" nelze vytvořit: do složky \"%2\" nelze zapisovat.")
                       .arg(aSoubor, cil.absolutePath()));
    QByteArray shp, shx, prj;
    Put(shp, shx, &prj);
    // Every file reaches the disk before the set is put in place (the table
    // as its file calls close it): a crash just after the export would
    // otherwise leave files whose names are there and whose content is not.
    const auto zapis = [&](const QString& aPripona, const QByteArray& aObsah) {
        WriteFileToDisk(docasna.filePath(zaklad + aPripona), aObsah, nazev(aPripona));
    };
    zapis(QStringLiteral(".shp"), shp);
    zapis(QStringLiteral(".shx"), shx);
    zapis(QStringLiteral(".prj"), prj);
    ExportujDbf(docasna.filePath(zaklad + QStringLiteral(".dbf")), aSeznamVlastnostiProDbf,
                nazev(QStringLiteral(".dbf")));
    QStringList presunute;
    for (const QString& soubor : QDir(docasna.path()).entryList(QDir::Files)) {
        const QString kam = slozka.filePath(soubor);
        // (one step that replaces a file of the earlier set, never a moment without one)
        if (::rename(QFile::encodeName(docasna.filePath(soubor)).constData(), QFile::encodeName(kam).constData()) !=
            0) {
            const int chyba = errno;
            for (const QString& p : presunute) QFile::remove(p);
            RaiseError(QStringLiteral("Soubor \"%1\" nelze zapsat: %2.").arg(kam, PricinaSystemoveChyby(chyba, kam)));
        }
        presunute << kam;
    }
    SyncFolderEntries(slozka.absolutePath());
    // A table or a spatial index of an earlier set of that name would now
    // describe other shapes: a GIS program that finds an index made for the
    // old records filters the new ones through it and shows the wrong ones.
    // So would the other files GIS programs keep beside a set: a projection
    // of their own (".qpj", read before our ".prj"), attribute indexes of
    // the old table (".ain", ".aih", ".atx") and the read-only spatial index
    // (".fbn", ".fbx").
    for (const QString& pripona :
         {QStringLiteral(".dbf"), QStringLiteral(".cpg"), QStringLiteral(".qix"), QStringLiteral(".sbn"),
          QStringLiteral(".sbx"), QStringLiteral(".qpj"), QStringLiteral(".ain"), QStringLiteral(".aih"),
          QStringLiteral(".atx"), QStringLiteral(".fbn"), QStringLiteral(".fbx")}) {
        const QString stary = slozka.filePath(zaklad + pripona);
        if (!presunute.contains(stary)) QFile::remove(stary);
    }
}

void tEsriShp::Pridej(std::unique_ptr<tEsriObject> aObject, bool aAktualizovatExtremy) {
    if (!aObject) return;
    double x0, x1, y0, y1;
    if (aAktualizovatExtremy && aObject->DejExtremy(x0, x1, y0, y1)) AktualizujExtremy(x0, x1, y0, y1);
    fShapes.push_back(std::move(aObject));
}

void tEsriShp::AktualizujExtremy(double aMinX, double aMaxX, double aMinY, double aMaxY) {
    if (!ExtremyVyplneny) {
        XMin = aMinX, XMax = aMaxX, YMin = aMinY, YMax = aMaxY;
        ExtremyVyplneny = true;
        return;
    }
    XMin = std::min(XMin, aMinX), XMax = std::max(XMax, aMaxX);
    YMin = std::min(YMin, aMinY), YMax = std::max(YMax, aMaxY);
}

bool tEsriShp::OtevriDbf() {
    if (fDbf) return true;
    if (fDbfChybaPriOtevirani) return false;
    fDbfChybaPriOtevirani = true;
    if (fNactenoZeSouboru.isEmpty()) return false;
    const QFileInfo shp(fNactenoZeSouboru);
    const QString dbf = shp.absoluteDir().filePath(shp.completeBaseName() + QStringLiteral(".dbf"));
    if (!QFile::exists(dbf)) return false;
    fDbf = DBFOpen(QFile::encodeName(dbf).constData(), "rb");
    if (!fDbf) return false;
    DBFHandle h = Dbf(fDbf);
    for (int c = 0; c < DBFGetFieldCount(h); ++c) {
        char nazev[12] = {};
        DBFGetFieldInfo(h, c, nazev, nullptr, nullptr);
        fDbfNazvy << QByteArray(nazev);
        fDbfTypy.push_back(DBFGetNativeFieldType(h, c));
    }
    fDbfChybaPriOtevirani = false;
    return true;
}

QStringList tEsriShp::DejAtributyTvaru(const tEsriObject* aTvar) {
    QStringList cil;
    if (!aTvar || aTvar->fPoradiVSouboru < 0 || !OtevriDbf()) return cil;
    DBFHandle h = Dbf(fDbf);
    const int radek = aTvar->fPoradiVSouboru;
    if (radek >= DBFGetRecordCount(h)) return cil;
    cil.reserve(fDbfNazvy.size());
    for (int c = 0; c < int(fDbfNazvy.size()); ++c) {
        const char* t = DBFReadStringAttribute(h, radek, c);
        if (!t || JeNull(fDbfTypy[size_t(c)], t)) continue;
        // The value without the blanks a table pads its columns with.
        const char* konec = t + strlen(t);
        while (t < konec && uchar(*t) <= ' ') ++t;
        while (konec > t && uchar(konec[-1]) <= ' ') --konec;
        if (t == konec) continue;
        const qsizetype n = qsizetype(konec - t);
        const QByteArray& nazev = fDbfNazvy[c];
        QString r;
        r.reserve(nazev.size() + 1 + n);
        PridejTextZDbf(r, nazev.constData(), nazev.size(), fDbfKodovani);
        r += QLatin1Char('\t');
        if (const std::optional<double> v = CisloSDesetinami(fDbfTypy[size_t(c)], t, konec))
            r += FloatToStr(*v, UserNumberFormat());
        else
            PridejTextZDbf(r, t, n, fDbfKodovani);
        cil << r;
    }
    return cil;
}

namespace {

/// The file of the set beside aShp with that extension, found whatever the
/// case of the extension (sets from other systems name them ".CPG", ".PRJ");
/// empty when there is none.
QString SouborSady(const QString& aShp, const QString& aPripona) {
    const QFileInfo shp(aShp);
    const QString hledany = shp.completeBaseName() + aPripona;
    const QDir slozka = shp.absoluteDir();
    if (QFileInfo(slozka.filePath(hledany)).isFile()) return slozka.filePath(hledany);
    for (const QString& n : slozka.entryList(QDir::Files | QDir::Hidden))
        if (n.compare(hledany, Qt::CaseInsensitive) == 0) return slozka.filePath(n);
    return {};
}

/// The first bytes of a small text file (a ".cpg" or a ".prj"), trimmed.
QByteArray ZacatekSouboru(const QString& aSoubor) {
    QFile f(aSoubor);
    if (aSoubor.isEmpty() || !f.open(QIODevice::ReadOnly)) return {};
    return f.read(4096).trimmed();
}

}  // namespace

tEsriShp::tPopisSady tEsriShp::PopisSady(const QString& aShp) {
    tPopisSady p;
    const QByteArray cpg = ZacatekSouboru(SouborSady(aShp, QStringLiteral(".cpg")));
    if (!cpg.isEmpty()) {
        const QByteArray k = cpg.toUpper().replace(' ', "").replace('_', '-');
        if (k == "UTF-8" || k == "UTF8" || k == "65001")
            p.Kodovani = kodUtf8;
        else if (k == "1250" || k == "CP1250" || k == "WINDOWS-1250" || k == "ANSI1250")
            p.Kodovani = kodCp1250;
        else
            p.CiziKodovaStranka = QString::fromLatin1(cpg.left(40));
    }
    // A geographic system (longitude and latitude in degrees), as the
    // well-known text of the GIS programs names it, with the system's name.
    const QByteArray prj = ZacatekSouboru(SouborSady(aShp, QStringLiteral(".prj")));
    const QByteArray u = prj.toUpper();
    for (const char* zacatek : {"GEOGCS[", "GEOGCRS[", "GEODCRS["})
        if (u.startsWith(zacatek)) {
            const qsizetype od = prj.indexOf('"'), konec = od >= 0 ? prj.indexOf('"', od + 1) : -1;
            p.ZemepisnySystem = konec > od + 1 ? QString::fromLatin1(prj.mid(od + 1, konec - od - 1).left(80))
                                               : QString::fromLatin1(zacatek).chopped(1);
        }
    return p;
}

QString tEsriShp::DejNazevTypuTvaru(int32_t aTyp) {
    QString t;
    switch (aTyp) {
        case 0: t = QStringLiteral("nic - Null Shape"); break;
        case 1: t = QStringLiteral("bod - Point"); break;
        case 3: t = QStringLiteral("čára - PolyLine"); break;
        case 5: t = QStringLiteral("polygon - Polygon"); break;
        case 13: t = QStringLiteral("čára s výškou a daty - PolyLineZ"); break;
        case 18: t = QStringLiteral("body s výškou a daty - MultiPointZ"); break;
        default: t = QStringLiteral("neznámý typ - Unknown"); break;
    }
    return t + QStringLiteral(" (%1)").arg(aTyp);
}
