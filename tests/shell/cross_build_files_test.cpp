// The files a user carries between a 32-bit and a 64-bit installation: a
// project with an element of every kind, the plant databank, "Config.dat" and
// a drawing's cache. scripts/build-32.sh runs this test in both builds:
// FLORVANE_CROSS_WRITE names a folder each build writes its files into (the
// script then compares the two folders byte for byte), FLORVANE_CROSS_CHECK a
// folder the other build wrote, whose every file this build must open and
// write again to the same bytes. Without either the test has nothing to do.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "core/stream.h"
#include "document/element_root.h"
#include "document/element_types.h"
#include "document/project.h"
#include "dxf/dxf_cache.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_samples.h"
#include "plantdb/plant_databank.h"
#include "plantdb/project_plant_services.h"
#include "shell/config.h"
#include "support/all_element_kinds.h"
#include "support/fake_project_services.h"
#include "support/file_bytes.h"
#include "support/made_up_record.h"
#include "support/test_environment.h"

namespace {

const char* const kProjektSouboru = "Vsechny druhy.prj";

class CrossBuildFiles : public ::testing::Test {
protected:
    void SetUp() override {
        FakeProjekt().Instaluj();
        InstalujRostlinneSluzbyProjektu(nullptr);
    }
    void TearDown() override { FakeProjekt().Odinstaluj(); }
    const tVsechnyDruhyPrvku fDruhy;
};

QByteArray ProjektoveBajty(tProjekt& p) {
    tMemoryStream s;
    p.Put(s);
    return s.Data();
}

/// A project holding one element of every kind, each read from made-up
/// bytes, so that every stored field of every kind is written.
QByteArray ProjektSeVsemiDruhy() {
    tProjekt p;
    p.NazevSouboru = QStringLiteral("/projekty/Vsechny druhy.prj");
    p.Vykres.Sever = 12.5;
    // made-up layer numbers go up to 3
    for (const char* vrstva : {"Stromy", "Cesty", "Voda"}) p.Vrstvy.AddNew()->Nazev = QString::fromUtf8(vrstva);
    // a plan window, which reading would add otherwise
    p.fOkna.Okna.push_back(std::make_unique<tZaznamOkna>());
    p.fOkna.Okna.back()->Okno.CisloOkna = 1;
    for (uint16_t kod : tVsechnyDruhyPrvku::Kody()) {
        std::unique_ptr<tObjektQv> e = CreateElementByType(kod, &p);
        tVymyslenyZaznam vymysleny;
        e->Get(vymysleny);
        e->Changed(tTypZmeny::chVlozil, 0, 0);
        bool ok = false;
        p.PridejPrvek(&p.VsechnyPrvky, e.release(), true, ok);
        EXPECT_TRUE(ok) << kod;
    }
    return ProjektoveBajty(p);
}

QByteArray ProjektZnovu(const QByteArray& bytes);

/// A project holding one element of every kind, each read from made-up
/// bytes, so that every stored field of every kind is written. Opening
/// puts some made-up values in order (a texture number of the old range, a
/// flag the kind does not keep), so the file is the project as opened and
/// saved again.
QByteArray OtevrenyProjektSeVsemiDruhy() { return ProjektZnovu(ProjektSeVsemiDruhy()); }

QByteArray ProjektZnovu(const QByteArray& bytes) {
    tProjekt p;
    p.NazevSouboru = QStringLiteral("/projekty/Vsechny druhy.prj");
    tMemoryStream s(bytes);
    p.Get(s, false);
    return ProjektoveBajty(p);
}

QByteArray Konfigurace() {
    tConfig c;
    c.SirkaMonitoru = 412;
    c.BarevneSchemaPudorys = 1;
    c.BarevnaSchemata[1].BarvaVodicichCarBgra = 0x11223344;
    c.SetSrafyVybranychPrvkuKryti(0.55f);
    c.Slozka_Data = QString::fromUtf8("Data/Žluťoučký");
    c.ZakladniVelikostSymboluPx = 7.25;
    c.TiskWmsRozliseni = 300;
    c.PismoPrurezTerenem = QStringLiteral("Liberation Serif");
    tMemoryStream m;
    c.Put(m);
    return m.Data();
}

QByteArray KonfiguraceZnovu(const QByteArray& bytes) {
    tMemoryStream in(bytes);
    tConfig c;
    c.Get(in);
    tMemoryStream m;
    c.Put(m);
    return m.Data();
}

QByteArray CacheVykresu(tDxf& d) {
    tMemoryStream m;
    tSingleDxfInternalWriter w(m, &d);
    d.InternalWrite(w);
    return m.Data();
}

QByteArray CacheVzorovehoVykresu() {
    const std::string s = DxfSampleDrawing();
    tDxf d;
    d.LoadFromMemory(s.data(), int64_t(s.size()));
    d.pZobrazeni.Rotace = 30;
    return CacheVykresu(d);
}

QByteArray CacheZnovu(const QByteArray& bytes) {
    tDxf d;
    tMemoryStream m(bytes);
    tSingleDxfInternalReader r(m, &d);
    d.InternalRead(r);
    return CacheVykresu(d);
}

/// The bank opened from a copy and saved whole again.
QByteArray DatabankaZnovu(const QString& soubor) {
    QTemporaryDir dir;
    const QString kopie = dir.filePath(QStringLiteral("Dreviny.dat"));
    QFile::copy(soubor, kopie);
    QFile::setPermissions(kopie, QFile::ReadOwner | QFile::WriteOwner);
    {
        tDreviny bank(kopie);
        bank.ZapisHlavickuDatabanky();
    }
    return ReadFileBytes(kopie);
}

void Zapis(const QString& soubor, const QByteArray& bytes) {
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << soubor.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

void StejneBajty(const QByteArray& znovu, const QByteArray& puvodni, const char* co) {
    int lisi = 0;
    while (lisi < znovu.size() && lisi < puvodni.size() && znovu[lisi] == puvodni[lisi]) ++lisi;
    EXPECT_EQ(znovu.size(), puvodni.size()) << co;
    EXPECT_EQ(lisi, std::max(znovu.size(), puvodni.size()))
        << co << ": first difference at byte " << lisi << ": " << znovu.mid(lisi, 16).toHex().toStdString()
        << " instead of " << puvodni.mid(lisi, 16).toHex().toStdString();
}

}  // namespace

TEST_F(CrossBuildFiles, WrittenForTheOtherBuildOrReadFromIt) {
    const QString zapis = qEnvironmentVariable("FLORVANE_CROSS_WRITE");
    const QString kontrola = qEnvironmentVariable("FLORVANE_CROSS_CHECK");
    if (zapis.isEmpty() && kontrola.isEmpty()) GTEST_SKIP() << "run by scripts/build-32.sh";
    if (!zapis.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(zapis));
        Zapis(zapis + '/' + kProjektSouboru, OtevrenyProjektSeVsemiDruhy());
        Zapis(zapis + "/Config.dat", Konfigurace());
        Zapis(zapis + "/Vykres.dis", CacheVzorovehoVykresu());
        Zapis(zapis + "/Dreviny.dat", ReadFileBytes(BuildBasePath(QStringLiteral("Data/Dreviny.dat"))));
    }
    if (!kontrola.isEmpty()) {
        const QByteArray projekt = ReadFileBytes(kontrola + '/' + kProjektSouboru);
        ASSERT_FALSE(projekt.isEmpty());
        StejneBajty(ProjektZnovu(projekt), projekt, "project");
        const QByteArray konfigurace = ReadFileBytes(kontrola + "/Config.dat");
        StejneBajty(KonfiguraceZnovu(konfigurace), konfigurace, "Config.dat");
        const QByteArray cache = ReadFileBytes(kontrola + "/Vykres.dis");
        StejneBajty(CacheZnovu(cache), cache, "drawing cache");
        StejneBajty(DatabankaZnovu(kontrola + "/Dreviny.dat"), ReadFileBytes(kontrola + "/Dreviny.dat"), "Dreviny.dat");
    }
}

