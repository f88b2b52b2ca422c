// Shapefile sets: the byte layout of the main file and the index (header,
// record headers, offsets in 16-bit words), the attribute columns by value
// kind, UTF-8 texts that stay UTF-8 and are never cut inside a character,
// counts that cannot reach beyond their record, part starts that go back
// read so that each point belongs to one part at most, a failed table that
// leaves no set behind, every file of a set on the disk before the set is
// put in place, a file that cannot be opened told in Czech; and both
// directions against GDAL's tools.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include "core/atomic_save.h"
#include "core/esri_display.h"
#include "core/esri_shp.h"
#include "platform/errors.h"
#include "support/cpu_time.h"
#include "support/file_size_limit.h"

namespace {

QByteArray Obsah(const QString& aSoubor) {
    QFile f(aSoubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int32_t BE(const QByteArray& b, int i) { return qFromBigEndian<int32_t>(b.constData() + i); }
int32_t LE(const QByteArray& b, int i) { return qFromLittleEndian<int32_t>(b.constData() + i); }

std::unique_ptr<tEsriPoint> Bod(double x, double y) {
    auto b = std::make_unique<tEsriPoint>(0);
    b->CoordX = x;
    b->CoordY = y;
    return b;
}

/// A set as the export makes it: polygons of a paved area and of a path.
void Vyplnit(tEsriShp& s) {
    auto plocha = std::make_unique<tEsriPolygon>(0);
    plocha->PridejBody({{-740000, -1040000}, {-740000, -1039990}, {-739990, -1039990}, {-740000, -1040000}});
    plocha->PridejPolozkuTabulkyProExport(QStringLiteral("Plocha_m2"), 50.0);
    plocha->PridejPolozkuTabulkyProExport(QStringLiteral("Obvod_m"), 34.142136);
    plocha->PridejPolozkuTabulkyProExport(QStringLiteral("Barva"), 0x00FF8040);
    plocha->PridejPolozkuTabulkyProExport(QStringLiteral("Vrstva"), QStringLiteral("Zpevněné plochy"));
    s.Pridej(std::move(plocha), true);
    auto cesta = std::make_unique<tEsriPolygon>(1);
    cesta->PridejBody({{-739995, -1040005}, {-739980, -1040005}, {-739980, -1040004}, {-739995, -1040005}});
    cesta->PridejPolozkuTabulkyProExport(QStringLiteral("Delka_m"), 15.0);
    cesta->PridejPolozkuTabulkyProExport(QStringLiteral("Vrstva"), QStringLiteral("Cesty – mlatové"));
    s.Pridej(std::move(cesta), true);
}

QString Ogrinfo() { return QStandardPaths::findExecutable(QStringLiteral("ogrinfo")); }

}  // namespace

TEST(EsriShp, ThreePointsLayout) {
    tEsriShp s;
    for (int i = 0; i < 3; ++i) s.Pridej(Bod(i, 2 * i), true);
    QByteArray shp, shx, prj;
    s.Put(shp, shx, &prj);
    ASSERT_EQ(shp.size(), 184);
    EXPECT_EQ(BE(shp, 0), 9994);
    EXPECT_EQ(BE(shp, 24), 92);
    EXPECT_EQ(LE(shp, 28), 1000);
    EXPECT_EQ(LE(shp, 32), 1);  // the first shape's type
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(BE(shp, 100 + 28 * i), i + 1);
        EXPECT_EQ(BE(shp, 104 + 28 * i), 10);
    }
    ASSERT_EQ(shx.size(), 124);
    EXPECT_EQ(BE(shx, 24), 62);
    EXPECT_EQ(BE(shx, 100), 50);
    EXPECT_EQ(BE(shx, 108), 64);
    EXPECT_EQ(BE(shx, 116), 78);
    EXPECT_EQ(prj.left(7), QByteArray("PROJCS["));
    s.PouzitJtsk = false;
    s.Put(shp, shx, &prj);
    EXPECT_EQ(prj.left(7), QByteArray("GEOGCS["));
    EXPECT_FALSE(prj.contains(' '));

    // Read back: the same shapes, byte for byte when written again.
    tEsriShp r;
    r.Get(shp.constData(), 184);
    ASSERT_EQ(r.Count(), 3);
    EXPECT_EQ(static_cast<tEsriPoint*>(r.Shapes(2))->CoordY, 4);
    QByteArray shp2, shx2;
    r.Put(shp2, shx2, nullptr);
    EXPECT_EQ(shp2, shp.left(184));
}

TEST(EsriShp, EmptySetAndSkippedRecords) {
    QTemporaryDir d;
    tEsriShp s;
    s.ZapisDoSouboru(d.filePath(QStringLiteral("prazdna.shp")), {QStringLiteral("Barva")});
    const QByteArray shp = Obsah(d.filePath(QStringLiteral("prazdna.shp")));
    ASSERT_EQ(shp.size(), 100);
    EXPECT_EQ(BE(shp, 24), 50);
    EXPECT_EQ(Obsah(d.filePath(QStringLiteral("prazdna.shx"))).size(), 100);
    EXPECT_FALSE(QFile::exists(d.filePath(QStringLiteral("prazdna.dbf"))));

    // Point, MultiPoint (not read) and Point: ordinals 0 and 2.
    QByteArray b(100, 0);
    qToLittleEndian<int32_t>(1, b.data() + 32);
    const auto zaznam = [&](int32_t typ, int slov) {
        QByteArray z(8 + 2 * slov, 0);
        qToBigEndian<int32_t>(slov, z.data() + 4);
        qToLittleEndian<int32_t>(typ, z.data() + 8);
        b += z;
    };
    zaznam(1, 10);
    zaznam(8, 20);
    zaznam(1, 10);
    zaznam(0, 2);
    tEsriShp r;
    r.Get(b.constData(), b.size());
    ASSERT_EQ(r.Count(), 2);
    EXPECT_EQ(r.Shapes(1)->fPoradiVSouboru, 2);
    EXPECT_EQ(r.ShapeType, 1);
    EXPECT_EQ(tEsriShp::DejNazevTypuTvaru(5), QStringLiteral("polygon - Polygon (5)"));
    EXPECT_EQ(tEsriShp::DejNazevTypuTvaru(7), QStringLiteral("neznámý typ - Unknown (7)"));
}

TEST(EsriShp, CountsAreBoundedByTheRecord) {
    tEsriShp s;
    auto l = std::make_unique<tEsriPolyline>(0);
    l->PridejBody({{0, 0}, {1, 1}, {2, 0}});
    s.Pridej(std::move(l), true);
    QByteArray shp, shx;
    s.Put(shp, shx, nullptr);
    struct {
        int posun;  // into the record content
        int32_t hodnota;
    } const vady[] = {{36, 0x7FFFFFFF}, {40, 0x7FFFFFFF}, {36, -1}, {40, 4}, {44, 9}};
    for (const auto& v : vady) {
        QByteArray zla = shp;
        qToLittleEndian<int32_t>(v.hodnota, zla.data() + 108 + v.posun);
        tEsriShp r;
        try {
            r.Get(zla.constData(), zla.size());
            ADD_FAILURE() << "accepted " << v.posun << " " << v.hodnota;
        } catch (const tQuvError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("Během načítání dat z formátu ESRI bylo nečekaně dosaženo konce souboru."));
        }
        EXPECT_EQ(r.Count(), 0);
    }
    // A file cut inside the record.
    tEsriShp r;
    EXPECT_THROW(r.Get(shp.constData(), shp.size() - 8), tQuvError);
}

TEST(EsriShp, PartStartsThatGoBackDoNotRepeatPoints) {
    // A polyline written with the starts as given, read back.
    const auto precti = [](const std::vector<int32_t>& aZacatky, int32_t aBodu) {
        tEsriShp s;
        auto l = std::make_unique<tEsriPolyline>(0);
        l->NumParts = int32_t(aZacatky.size());
        l->NumPoints = aBodu;
        l->PartsStart = aZacatky;
        l->Points.resize(size_t(aBodu));
        for (int32_t i = 0; i < aBodu; ++i) l->Points[size_t(i)] = {double(i), 0};
        s.Pridej(std::move(l), false);
        QByteArray shp, shx;
        s.Put(shp, shx, nullptr);
        auto r = std::make_unique<tEsriShp>();
        r->Get(shp.constData(), shp.size());
        return r;
    };
    struct {
        const char* co;
        std::vector<int32_t> zacatky;
        std::vector<int32_t> bodu;  // of each part, read back
    } const pripady[] = {
        {"in order, one empty", {0, 3, 3, 7}, {3, 0, 4, 3}},
        {"the third going back into the first", {0, 6, 2, 8}, {6, 0, 2, 2}},
        {"the first part's own start is not used", {6, 2}, {2, 8}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        const auto r = precti(p.zacatky, 10);
        const tEsriObject* t = r->Shapes(0);
        for (size_t k = 0; k < p.bodu.size(); ++k) EXPECT_EQ(t->DejPocetBodu(int32_t(k)), p.bodu[k]) << k;
        EXPECT_EQ(t->DejBodCary(int32_t(p.bodu.size()) - 1, 0).x, 10 - p.bodu.back());
    }
    // 200,000 parts going back and forth over 50,000 points (1.6 MB): the
    // first part takes them all, and a hit test walks them once.
    std::vector<int32_t> tam(200000);
    for (size_t k = 1; k < tam.size(); k += 2) tam[k] = 50000;
    const auto r = precti(tam, 50000);
    const tEsriObject* t = r->Shapes(0);
    EXPECT_EQ(t->DejPocetBodu(0), 50000);
    EXPECT_EQ(t->DejPocetBodu(2), 0);
    const tCasProcesoru cas;
    EXPECT_NEAR(t->HowFar(3, 1, tEsriMatice()), 1, 1e-9);
    EXPECT_LT(cas.Ms(), 500);
}

TEST(EsriShp, AttributeColumnsAndUtf8) {
    QTemporaryDir d;
    tEsriShp s;
    Vyplnit(s);
    s.SetDbfKodovani(tEsriShp::kodUtf8);
    auto bod = Bod(1, 1);
    bod->PridejPolozkuTabulkyProExport(QStringLiteral("Vrstva"), QString(300, QChar(0x017E)));  // ž: 2 bytes each
    s.Pridej(std::move(bod), false);
    const QString soubor = d.filePath(QStringLiteral("plochy.shp"));
    s.ZapisDoSouboru(soubor, {QStringLiteral("Delka_m"), QStringLiteral("Plocha_m2"), QStringLiteral("Obvod_m"),
                              QStringLiteral("Barva"), QStringLiteral("Vrstva"), QStringLiteral("Nikde")});
    tEsriShp r;
    r.NactiZeSouboru(soubor);
    r.SetDbfKodovani(tEsriShp::kodUtf8);
    ASSERT_EQ(r.Count(), 3);
    EXPECT_EQ(r.DejAtributyTvaru(r.Shapes(0)),
              (QStringList{QStringLiteral("Plocha_m2\t50"), QStringLiteral("Obvod_m\t34.142"),
                           QStringLiteral("Barva\t16744512"), QStringLiteral("Vrstva\tZpevněné plochy")}));
    EXPECT_EQ(r.DejAtributyTvaru(r.Shapes(1)),
              (QStringList{QStringLiteral("Delka_m\t15"), QStringLiteral("Vrstva\tCesty – mlatové")}));
    // 254 bytes hold 127 whole characters.
    EXPECT_EQ(r.DejAtributyTvaru(r.Shapes(2)), QStringList{QStringLiteral("Vrstva\t") + QString(127, QChar(0x017E))});

    // Without diacritics in Windows-1250.
    tEsriShp b;
    Vyplnit(b);
    b.SetDbfKodovani(tEsriShp::kodBezDiakritiky);
    b.ZapisDoSouboru(soubor, {QStringLiteral("Vrstva")});
    tEsriShp rb;
    rb.NactiZeSouboru(soubor);
    EXPECT_EQ(rb.DejAtributyTvaru(rb.Shapes(0)), QStringList{QStringLiteral("Vrstva\tZpevnene plochy")});
}

TEST(EsriShp, AFailedTableLeavesNoSet) {
    QTemporaryDir d;
    tEsriShp s;
    Vyplnit(s);
    s.Shapes(0)->PridejPolozkuTabulkyProExport(QStringLiteral("Barva"), true);
    try {
        s.ZapisDoSouboru(d.filePath(QStringLiteral("vadna.shp")), {QStringLiteral("Barva")});
        ADD_FAILURE();
    } catch (const tQuvError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Neznámý typ dat při exportu dat do souboru .DBF (11)"));
    }
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot),
              QStringList());
}

TEST(EsriShp, GdalReadsOursAndWeReadGdals) {
    if (Ogrinfo().isEmpty()) GTEST_SKIP() << "GDAL (ogrinfo from gdal-bin) is not installed: the check is skipped";
    QTemporaryDir d;
    tEsriShp s;
    Vyplnit(s);
    s.SetDbfKodovani(tEsriShp::kodUtf8);
    const QString soubor = d.filePath(QStringLiteral("export.shp"));
    s.ZapisDoSouboru(soubor, {QStringLiteral("Delka_m"), QStringLiteral("Plocha_m2"), QStringLiteral("Obvod_m"),
                              QStringLiteral("Barva"), QStringLiteral("Vrstva")});
    QProcess p;
    p.start(Ogrinfo(), {QStringLiteral("-al"), QStringLiteral("-ro"), soubor});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* ocekavane :
         {"Feature Count: 2", "Delka_m: Real (18.3)", "Plocha_m2: Real (18.6)", "Obvod_m: Real (18.3)",
          "Barva: Integer64 (11.0)", "Vrstva: String (", "Plocha_m2 (Real) = 50.000000", "Obvod_m (Real) = 34.142",
          "Barva (Integer64) = 16744512", "Vrstva (String) = Zpevněné plochy", "Vrstva (String) = Cesty – mlatové",
          "Delka_m (Real) = 15.000", "POLYGON ((-740000 -1040000,-740000 -1039990,-739990 -1039990,-740000 -1040000))",
          "POLYGON ((-739995 -1040005,-739980 -1040005,-739980 -1040004,-739995 -1040005))", "Krovak"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(ocekavane))) << ocekavane << "\n" << out.toStdString();

    // GDAL writes a set from a text table; ours reads its shapes and attributes.
    const QString csv = d.filePath(QStringLiteral("body.csv"));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("WKT,NAZEV,VYSKA\n\"LINESTRING (1 2,3 4,5 0)\",Lípa srdčitá,12.5\n\"LINESTRING (7 8,9 10)\",Dub,3\n");
    f.close();
    const QString gdalShp = d.filePath(QStringLiteral("gdal.shp"));
    QProcess o;
    o.start(QStandardPaths::findExecutable(QStringLiteral("ogr2ogr")),
            {QStringLiteral("-f"), QStringLiteral("ESRI Shapefile"), QStringLiteral("-lco"),
             QStringLiteral("ENCODING=UTF-8"), QStringLiteral("-oo"), QStringLiteral("GEOM_POSSIBLE_NAMES=WKT"),
             QStringLiteral("-oo"), QStringLiteral("KEEP_GEOM_COLUMNS=NO"), gdalShp, csv});
    ASSERT_TRUE(o.waitForFinished(60000));
    ASSERT_EQ(o.exitCode(), 0) << o.readAllStandardError().toStdString();
    tEsriShp r;
    r.NactiZeSouboru(gdalShp);
    r.SetDbfKodovani(tEsriShp::kodUtf8);
    ASSERT_EQ(r.Count(), 2);
    EXPECT_EQ(r.ShapeType, 3);
    const auto* l = dynamic_cast<const tEsriPolyline*>(r.Shapes(0));
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->NumPoints, 3);
    EXPECT_EQ(l->Points[2].x, 5);
    EXPECT_EQ(l->XMax, 5);
    EXPECT_EQ(r.DejAtributyTvaru(r.Shapes(0)),
              (QStringList{QStringLiteral("NAZEV\tLípa srdčitá"), QStringLiteral("VYSKA\t12.5")}));
}

// A set exported again under the same name: a spatial index that a GIS
// program made for the earlier records goes with them, and so does every
// other file that would describe the earlier set. GDAL filters by a
// ".qix" it finds, and one left from the two points of the first export hid
// every shape of the second from a view around them.
TEST(EsriShp, ASetWrittenAgainLeavesNoIndexOfTheEarlierOne) {
    QTemporaryDir d;
    const QString soubor = d.filePath(QStringLiteral("body.shp"));
    tEsriShp prvni;
    prvni.Pridej(Bod(1, 1), true);
    prvni.Pridej(Bod(2, 2), true);
    prvni.ZapisDoSouboru(soubor, {});
    const QString ogrinfo = Ogrinfo();
    const auto spust = [&](const QStringList& aArgumenty) {
        QProcess p;
        p.start(ogrinfo, aArgumenty);
        EXPECT_TRUE(p.waitForFinished(60000));
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    if (!ogrinfo.isEmpty()) {
        spust({soubor, QStringLiteral("-sql"), QStringLiteral("CREATE SPATIAL INDEX ON body")});
        ASSERT_TRUE(QFile::exists(d.filePath(QStringLiteral("body.qix"))));
    }
    // the other program's index, in its own format, and the files GIS
    // programs keep beside a set: a projection (".qpj", which a GIS program
    // reads before the ".prj"), a code page and indexes of the table
    for (const char* pripona : {".sbn", ".sbx", ".qpj", ".cpg", ".ain", ".aih", ".atx", ".fbn", ".fbx"}) {
        QFile f(d.filePath(QStringLiteral("body") + QLatin1String(pripona)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(100, 0));
    }

    tEsriShp druha;
    druha.Pridej(Bod(1001, 1001), true);
    druha.Pridej(Bod(1002, 1002), true);
    druha.Pridej(Bod(1, 1), true);
    druha.ZapisDoSouboru(soubor, {});
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("body.prj"), QStringLiteral("body.shp"), QStringLiteral("body.shx")}));
    if (ogrinfo.isEmpty()) GTEST_SKIP() << "GDAL (ogrinfo from gdal-bin) is not installed: the view is not checked";
    const auto vOkne = [&](const char* x0, const char* y0, const char* x1, const char* y1) {
        return int(spust({QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("-q"), QStringLiteral("-spat"),
                          QLatin1String(x0), QLatin1String(y0), QLatin1String(x1), QLatin1String(y1), soubor})
                       .count(QStringLiteral("POINT (")));
    };
    EXPECT_EQ(vOkne("1000", "1000", "1003", "1003"), 2);
    EXPECT_EQ(vOkne("0", "0", "3", "3"), 1);
}

// Column names of a table from a Czech GIS program come in the table's own
// coding, as its values do: "NÁZEV" written in Windows-1250 or in UTF-8 is
// shown as "NÁZEV" in the element information, not as its bytes taken for
// Latin-1 letters (the UTF-8 one as "NÃ\u0081ZEV", and "VÝŠKA" of
// Windows-1250 as "VÝ\u008aKA").
TEST(EsriShp, ColumnNamesReadInTheTablesCoding) {
    struct tPripad {
        int32_t kodovani;
        QByteArray nazev1, nazev2;  // the names' bytes in that coding
    } pripady[] = {{tEsriShp::kodCp1250, "N\xC1ZEV", "V\xDD\x8AKA"},
                   {tEsriShp::kodUtf8, "N\xC3\x81ZEV", "V\xC3\x9D\xC5\xA0KA"}};
    for (const tPripad& p : pripady) {
        SCOPED_TRACE(p.kodovani);
        QTemporaryDir d;
        tEsriShp s;
        s.SetDbfKodovani(p.kodovani);
        auto bod = Bod(1, 1);
        bod->PridejPolozkuTabulkyProExport(QStringLiteral("A"), QStringLiteral("Lípa srdčitá"));
        bod->PridejPolozkuTabulkyProExport(QStringLiteral("B"), 12);
        s.Pridej(std::move(bod), true);
        const QString soubor = d.filePath(QStringLiteral("body.shp"));
        s.ZapisDoSouboru(soubor, {QStringLiteral("A"), QStringLiteral("B")});
        QFile dbf(d.filePath(QStringLiteral("body.dbf")));
        ASSERT_TRUE(dbf.open(QIODevice::ReadWrite));
        QByteArray t = dbf.readAll();
        ASSERT_EQ(t.mid(32, 2), QByteArray("A\0", 2));  // the first column's descriptor
        ASSERT_EQ(t.mid(64, 2), QByteArray("B\0", 2));
        t.replace(32, p.nazev1.size(), p.nazev1);
        t.replace(64, p.nazev2.size(), p.nazev2);
        dbf.seek(0);
        dbf.write(t);
        dbf.close();

        tEsriShp r;
        r.NactiZeSouboru(soubor);
        r.SetDbfKodovani(p.kodovani);
        ASSERT_EQ(r.Count(), 1);
        EXPECT_EQ(r.DejAtributyTvaru(r.Shapes(0)),
                  (QStringList{QStringLiteral("NÁZEV\tLípa srdčitá"), QStringLiteral("VÝŠKA\t12")}));
    }
}

// A disk that fills up while the attribute table is written fails the
// export and leaves no set behind, also when only the table's last bytes
// find no room: those were written when the table closed, and their failure
// passed unseen, so a table cut by a byte to some 300 bytes (of 201 066)
// was reported as written.
TEST(EsriShp, ADiskThatFillsUpWhileTheTableIsWrittenLeavesNoSet) {
    tEsriShp s;
    for (int i = 0; i < 1000; ++i) {
        auto b = Bod(i, i);
        b->PridejPolozkuTabulkyProExport(QStringLiteral("Vrstva"), QString(200, QLatin1Char('a')));
        s.Pridej(std::move(b), true);
    }
    qint64 cela = 0;
    {
        QTemporaryDir d;
        s.ZapisDoSouboru(d.filePath(QStringLiteral("body.shp")), {QStringLiteral("Vrstva")});
        cela = QFileInfo(d.filePath(QStringLiteral("body.dbf"))).size();
        ASSERT_GT(cela, 200000);
        ASSERT_LT(QFileInfo(d.filePath(QStringLiteral("body.shp"))).size(), cela / 2);  // only the table is cut
    }
    for (const qint64 misto : {cela / 2, cela - 1}) {
        SCOPED_TRACE(misto);
        QTemporaryDir d;
        QString chyba;
        {
            const tMistoNaDisku disk{rlim_t(misto)};
            try {
                s.ZapisDoSouboru(d.filePath(QStringLiteral("body.shp")), {QStringLiteral("Vrstva")});
            } catch (const tQuvError& e) {
                chyba = QString::fromUtf8(e.what());
            }
        }
        EXPECT_EQ(
            chyba,
            QStringLiteral("Do souboru \"%1\" se nepodařilo zapsat.").arg(d.filePath(QStringLiteral("body.dbf"))));
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot),
                  QStringList());
    }
}

// A disk that fills up while the main file is written: the message is
// Czech and names the user's file (it named the hidden scratch folder's file
// and gave the system's English cause, "File too large").
TEST(EsriShp, ADiskFullForTheMainFileIsToldInCzechWithTheUsersFile) {
    tEsriShp s;
    for (int i = 0; i < 1000; ++i) s.Pridej(Bod(i, i), true);
    QTemporaryDir d;
    const QString soubor = d.filePath(QStringLiteral("body.shp"));
    QString chyba;
    {
        const tMistoNaDisku disk{10000};  // the main file takes 28 100 bytes
        try {
            s.ZapisDoSouboru(soubor, {});
        } catch (const tQuvError& e) {
            chyba = QString::fromUtf8(e.what());
        }
    }
    EXPECT_EQ(chyba, QStringLiteral("Soubor \"%1\" nelze zapsat: soubor je větší, než systém dovoluje.").arg(soubor));
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot),
              QStringList());
}

// The main file, its index and its projection reach the disk before the set
// is put in place, as the table does: they were only handed to the system,
// and a crash right after "export done" could leave them empty. A failure
// of any step of writing them to the disk fails the export in Czech with
// the user's file, and the earlier set of that name stays as it was.
TEST(EsriShp, EveryFileOfTheSetIsOnTheDiskBeforeTheSetIsInPlace) {
    struct {
        tSaveFault chyba;
        const char* pricina;
    } pripady[] = {{{tSaveStep::SyncTemp, EIO, 0}, "chyba čtení nebo zápisu na disk"},
                   {{tSaveStep::Write, ENOSPC, 40}, "na disku není dost místa"},
                   {{tSaveStep::CloseTemp, EDQUOT, 0}, "byla překročena kvóta disku"},
                   {{tSaveStep::CreateTemp, EACCES, 0}, "přístup byl odepřen"}};
    QTemporaryDir d;
    const QString soubor = d.filePath(QStringLiteral("body.shp"));
    tEsriShp prvni;
    prvni.Pridej(Bod(1, 1), true);
    prvni.ZapisDoSouboru(soubor, {});
    const QStringList sada =
        QDir(d.path()).entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(sada, (QStringList{QStringLiteral("body.prj"), QStringLiteral("body.shp"), QStringLiteral("body.shx")}));
    std::vector<QByteArray> puvodni;
    for (const QString& f : sada) puvodni.push_back(Obsah(d.filePath(f)));
    tEsriShp druha;
    for (int i = 0; i < 10; ++i) druha.Pridej(Bod(i, i), true);
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pricina);
        QString chyba;
        try {
            const tSaveFaultScope porucha(p.chyba);
            druha.ZapisDoSouboru(soubor, {});
        } catch (const tQuvError& e) {
            chyba = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(chyba, QStringLiteral("Soubor \"%1\" nelze zapsat: %2.").arg(soubor, QString::fromUtf8(p.pricina)));
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot), sada);
        for (size_t i = 0; i < puvodni.size(); ++i) EXPECT_EQ(Obsah(d.filePath(sada[qsizetype(i)])), puvodni[i]);
    }
}

// A shapefile that cannot be opened is told with a Czech cause: the
// message carried the system's English text ("No such file or directory").
TEST(EsriShp, AFileThatCannotBeOpenedIsToldInCzech) {
    QTemporaryDir d;
    ASSERT_TRUE(QDir(d.path()).mkdir(QStringLiteral("slozka.shp")));
    struct {
        const char* soubor;
        const char* pricina;
    } pripady[] = {{"nic.shp", "soubor neexistuje"}, {"slozka.shp", "na místě souboru je složka"}};
    for (const auto& p : pripady) {
        const QString soubor = d.filePath(QLatin1String(p.soubor));
        tEsriShp s;
        QString chyba;
        try {
            s.NactiZeSouboru(soubor);
        } catch (const tQuvError& e) {
            chyba = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(chyba, QStringLiteral("Soubor \"%1\" nelze otevřít: %2").arg(soubor, QString::fromUtf8(p.pricina)));
    }
}

// Numbers of a table with decimals are shown as numbers: a GIS program keeps
// 15 decimals, and the element information showed "12.500000000000000".
// Whole numbers and texts stay as written.
TEST(EsriShp, NumbersOfAForeignTableAreShownAsNumbers) {
    const QString ogr2ogr = QStandardPaths::findExecutable(QStringLiteral("ogr2ogr"));
    if (ogr2ogr.isEmpty()) GTEST_SKIP() << "GDAL (ogr2ogr from gdal-bin) is not installed: the check is skipped";
    QTemporaryDir d;
    const auto zapis = [&](const char* aJmeno, const QByteArray& aObsah) {
        QFile f(d.filePath(QLatin1String(aJmeno)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aObsah);
    };
    zapis("body.csv",
          "WKT,NAZEV,VYSKA,POCET,KOD\n\"POINT (1 2)\",Lípa,12.5,3,0012.50\n"
          "\"POINT (3 4)\",Dub,-0.25,12345678901234567,x\n");
    zapis("body.csvt", "WKT,String,Real,Integer64,String\n");
    const QString shp = d.filePath(QStringLiteral("body.shp"));
    QProcess o;
    o.start(ogr2ogr, {QStringLiteral("-f"), QStringLiteral("ESRI Shapefile"), QStringLiteral("-lco"),
                      QStringLiteral("ENCODING=UTF-8"), QStringLiteral("-oo"),
                      QStringLiteral("GEOM_POSSIBLE_NAMES=WKT"), QStringLiteral("-oo"),
                      QStringLiteral("KEEP_GEOM_COLUMNS=NO"), shp, d.filePath(QStringLiteral("body.csv"))});
    ASSERT_TRUE(o.waitForFinished(60000));
    ASSERT_EQ(o.exitCode(), 0) << o.readAllStandardError().toStdString();
    ASSERT_TRUE(Obsah(d.filePath(QStringLiteral("body.dbf"))).contains("12.500000000000000"));
    tEsriShp r;
    r.NactiZeSouboru(shp);
    r.SetDbfKodovani(tEsriShp::kodUtf8);
    ASSERT_EQ(r.Count(), 2);
    EXPECT_EQ(r.DejAtributyTvaru(r.Shapes(0)),
              (QStringList{QStringLiteral("NAZEV\tLípa"), QStringLiteral("VYSKA\t12.5"), QStringLiteral("POCET\t3"),
                           QStringLiteral("KOD\t0012.50")}));
    EXPECT_EQ(r.DejAtributyTvaru(r.Shapes(1)),
              (QStringList{QStringLiteral("NAZEV\tDub"), QStringLiteral("VYSKA\t-0.25"),
                           QStringLiteral("POCET\t12345678901234567"), QStringLiteral("KOD\tx")}));
}
