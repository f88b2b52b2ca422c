// The project document and its file: a new project has the defaults of a
// new project; a project saved, read back and saved again gives the same
// bytes, every body item coming back; files of older version codes read
// with the defaults of a new project where they have nothing; a foreign or
// newer file is refused with its message and a silent abort; a damaged
// element section (also an element position off every plan) asks whether to
// open what was read; a file cut anywhere
// never crashes. Saving never loses the previous file: with a failure at
// any step the previous ".prj" is intact and no temporary file is left; a
// normal save leaves the file and its ".bak"; the saved file holds the
// project's record byte for byte as saves wrote it before they streamed to
// the disk (a fixture). Autosave follows its interval
// on the injectable clock, names its copy with eight capital letters and
// deletes it with the project. Undo keeps at most 50 steps and an undone or
// redone step puts every element back at its place in the drawing order.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <limits>

#include "core/atomic_save.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/project.h"
#include "document/project_guide_lines.h"
#include "document/project_plant_numbers.h"
#include "document/project_services.h"
#include "document/project_snapping.h"
#include "document/project_undo.h"
#include "plantdb/project_plant_services.h"
#include "platform/errors.h"
#include "support/byte_builder.h"
#include "support/fake_clock.h"
#include "support/fake_user_interaction.h"
#include "support/file_bytes.h"
#include "support/save_faults.h"
#include "support/test_environment.h"
#include "support/test_elements.h"
#include "support/fake_project_services.h"

namespace {

class Project : public ::testing::Test {
protected:
    void SetUp() override {
        FakeProjekt().Instaluj();
        InstalujRostlinneSluzbyProjektu(nullptr);
        FakeProjekt().Nastaveni.SlozkaAutosave = fDir.filePath(QStringLiteral("Autosave"));
        QDir().mkpath(FakeProjekt().Nastaveni.SlozkaAutosave);
        FakeClock().Reset();
    }
    void TearDown() override {
        SetSaveFault(std::nullopt);
        FakeProjekt().Odinstaluj();
    }

    QString Cesta(const char* jmeno) const { return fDir.filePath(QString::fromUtf8(jmeno)); }

    tTestElementTypes fTypy;
    QTemporaryDir fDir;
};

QByteArray PutBytes(tProjekt& p) {
    tMemoryStream s;
    p.Put(s);
    return s.Data();
}

void Nacti(tProjekt& p, const QByteArray& bytes, bool obnova = false) {
    tMemoryStream s(bytes);
    p.Get(s, obnova);
}

tTestBod* PridejBod(tProjekt& p, double x, double y) {
    auto* b = new tTestBod(&p);
    b->X = x;
    b->Y = y;
    bool ok = false;
    p.PridejPrvek(&p.VsechnyPrvky, b, true, ok);
    EXPECT_TRUE(ok);
    return b;
}

/// A project with a value off its default in every body item the project holds.
void Naplnit(tProjekt& p) {
    p.NazevSouboru = QStringLiteral("/tmp/Zahrada.prj");
    p.Slozky.SlozkaExportPdf = QStringLiteral("/pdf");
    p.SlozkaFotografieKPrvku = QStringLiteral("Fotky");
    p.Rastr.Velikost = 2.5;
    p.Vykres.Sever = 12.5;
    p.Vykres.Poznamky = QStringLiteral("Poznámka");
    p.SadHodnotyObj.Zobrazit = true;
    p.MinuleOkno = 3;
    p.fOkna.Okna.push_back(std::make_unique<tZaznamOkna>());
    p.fOkna.Okna.back()->Okno.CisloOkna = 1;
    p.fOkna.Okna.back()->Width = 640;
    p.VodiciCaryProjektu().Cary.Add(NewGuideLine(0));
    p.Vrstvy.AddNew()->Nazev = QStringLiteral("Stromy");
    p.fPracovniVrstva = 1;
    p.Podezdeny_VrsekSloupku.SetTextInt(42);
    PridejBod(p, 1, 2);
    PridejBod(p, 3, 4)->SetU(0.5);
    p.CislaRostlinProjektu().CislaVlastni.PridejPolozku(5, 7);
    // Cisla is recomputed from the elements after reading; the fixed numbers stay
    p.CislaRostlinProjektu().Cislovani.CislovatOd = 11;
    p.InventarizaceNastaveni.Razeni = 2;
    p.Stiny.Akt = true;
    p.Stiny.Cas.Hodiny = 15;
    p.Stiny.ZDelka.Minuty = 30;
    p.PrichytavaniProjektu().Nastaveni.SetPrichytavatCaru(false);
    p.Legenda.Pismo = QStringLiteral("Liberation Sans");
    p.PodkladyRozpoctu.Razeni = 1;
    p.PrehledKveteni.ZnakKveteni = QStringLiteral("x");
    p.SeznamPrvku.Razeni = tSeznamPrvku_Nastaveni::tRazeni::srPodleSouradnic;
    p.PripojeneGisZobrazit = false;
    p.Spendliky.KotaVynesena.SetZapnuty(true);
    p.OznaceniZavlah.VelikostPisma = 0.75;
    p.MinulyMulcovaciMaterial = QStringLiteral("Kůra");
    p.CaryObj.Cary[5].Tloustka = 3;
    p.LastPerspektiva = true;
    p.LastPohledID = 77;
    p.LastTerenVrstevnice = true;
    p.LastTerenVyhladit = true;
    p.LastTerenMinUhel = 7.25;
    p.MinuleSrafovaniPodleBarvyKvetuKryti = 0.25f;
    p.MinuleSrafovaniPodleBarvyKvetuPomerBile = 0.125f;
}

/// The bytes a record's reader takes at a version code from a stream of
/// zeros: an old record of that code with every field zero.
QByteArray NuloveZaznamy(uint16_t code, const std::function<void(tStream&)>& read) {
    tMemoryStream s(QByteArray(1 << 16, '\0'));
    tLoadedFileVersionScope scope(code > 3300 ? uint16_t(code / 10) : code, code > 3300 ? uint8_t(code % 10) : 0);
    read(s);
    return QByteArray(int(s.Position()), '\0');
}

QByteArray Hlavicka(uint16_t version, uint8_t sub) {
    return tByteBuilder().Bytes(QByteArray("PRJ\x1A", 4)).U16(version).U8(sub).U8(0).U8(0).U8(0);
}

}  // namespace

TEST_F(Project, NewProjectHasTheDefaultsOfANewProject) {
    tProjekt p;
    ASSERT_EQ(p.Vrstvy.Count(), 1);
    EXPECT_EQ(p.Vrstvy[0]->Nazev, QStringLiteral("Základní vrstva"));
    EXPECT_EQ(p.VsechnyPrvky.Count(), 0);
    EXPECT_EQ(p.AktVerze, 628);
    EXPECT_FALSE(p.Zmeneno());
    EXPECT_FALSE(p.ZadalNazevSouboru);
    EXPECT_EQ(p.SlozkaFotografieKPrvku, QStringLiteral("Fotografie"));
    EXPECT_EQ(p.Stiny.CasovySystem, 2);
    EXPECT_EQ(p.Stiny.Cas.Hodiny, 12);
    EXPECT_EQ(p.Stiny.ZSirka.Stupne, 50);
    EXPECT_EQ(p.Stiny.ZDelka.Stupne, 15);
    EXPECT_EQ(p.Stiny.AnimaceKrok, 30);
    EXPECT_EQ(p.Stiny.AnimaceCekani, 2);
    EXPECT_EQ(p.Zidka_MaterialZidky.Typ, tTypMaterialu::tmTextInt);
    EXPECT_EQ(p.Zidka_MaterialZidky.TextInt, 15);
    EXPECT_EQ(p.Cesta_Material.Typ, tTypMaterialu::tmBarva);
    EXPECT_DOUBLE_EQ(p.LastTerenMinUhel, 5.0);
    EXPECT_FLOAT_EQ(p.MinuleSrafovaniPodleBarvyKvetuKryti, 0.6f);
    EXPECT_TRUE(p.PripojeneGisZobrazit);
    EXPECT_EQ(p.UndoProjektu().Zaznamy.MaxPocet(), 50);
}

TEST_F(Project, NorthIsTakenModulo360KeepingItsSign) {
    tProjekt p;
    for (auto [in, out] : {std::pair{370.0, 10.0}, {-30.0, -30.0}, {-390.0, -30.0}, {720.0, 0.0}}) {
        p.ZMENASEVERU(in);
        EXPECT_NEAR(p.Vykres.Sever, out, 1e-9) << in;
    }
}

TEST_F(Project, PridejPrvekWithNewIdTakesOneAboveTheHighest) {
    tProjekt p;
    auto* a = new tTestBod(&p);
    a->SetIdPrvku(41);
    bool ok = false;
    p.PridejPrvek(&p.VsechnyPrvky, a, false, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(a->IdPrvku(), 41);
    tTestBod* b = PridejBod(p, 0, 0);
    EXPECT_EQ(b->IdPrvku(), 42);
    EXPECT_TRUE(p.Zmeneno());
}

TEST_F(Project, SavedReadBackAndSavedAgainGivesTheSameBytes) {
    tProjekt p;
    Naplnit(p);
    const QByteArray bytes = PutBytes(p);
    EXPECT_EQ(bytes.left(10), Hlavicka(628, 0));

    tProjekt r;
    r.NazevSouboru = QStringLiteral("/jinde/Zahrada.prj");
    Nacti(r, bytes);
    EXPECT_EQ(r.NazevSouboruPuvodni, QStringLiteral("/tmp/Zahrada.prj"));
    r.NazevSouboru = p.NazevSouboru;
    const QByteArray znovu = PutBytes(r);
    int lisi = 0;
    while (lisi < bytes.size() && lisi < znovu.size() && bytes[lisi] == znovu[lisi]) ++lisi;
    EXPECT_EQ(znovu.size(), bytes.size());
    EXPECT_EQ(lisi, bytes.size()) << "first difference at " << lisi << ": "
                                  << znovu.mid(lisi - 8, 24).toHex().toStdString() << " instead of "
                                  << bytes.mid(lisi - 8, 24).toHex().toStdString();

    // a few items looked at one by one
    EXPECT_EQ(r.SlozkaFotografieKPrvku, QStringLiteral("Fotky"));
    ASSERT_EQ(r.VsechnyPrvky.Count(), 2);
    EXPECT_DOUBLE_EQ(r.VsechnyPrvky[1]->GetX(), 3);
    EXPECT_EQ(r.Vrstvy.Count(), 2);
    EXPECT_EQ(r.fPracovniVrstva, 1);
    EXPECT_EQ(r.Stiny.Cas.Hodiny, 15);
    EXPECT_EQ(r.Stiny.ZDelka.Minuty, 30);
    EXPECT_TRUE(r.Stiny.Akt);
    EXPECT_TRUE(r.LastPerspektiva);
    EXPECT_EQ(r.LastPohledID, 77);
    EXPECT_TRUE(r.LastTerenVrstevnice);
    EXPECT_TRUE(r.LastTerenVyhladit);
    EXPECT_DOUBLE_EQ(r.LastTerenMinUhel, 7.25);
    EXPECT_FLOAT_EQ(r.MinuleSrafovaniPodleBarvyKvetuKryti, 0.25f);
    EXPECT_FLOAT_EQ(r.MinuleSrafovaniPodleBarvyKvetuPomerBile, 0.125f);
    EXPECT_FALSE(r.PripojeneGisZobrazit);
    EXPECT_EQ(r.MinulyMulcovaciMaterial, QStringLiteral("Kůra"));
    EXPECT_EQ(r.Podezdeny_VrsekSloupku.TextInt, 42);
    EXPECT_EQ(r.AktVerze, 628);
    EXPECT_FALSE(r.Zmeneno());
    EXPECT_EQ(LoadedFileVersion(), kCurrentFileVersionCode);
}

TEST_F(Project, RestoringAnAutosaveCopyTakesTheStoredNameAndStaysModified) {
    tProjekt p;
    Naplnit(p);
    tProjekt r;
    r.NazevSouboru = QStringLiteral("/autosave/ABCDEFGH - Zahrada.!prj");
    Nacti(r, PutBytes(p), true);
    EXPECT_EQ(r.NazevSouboru, QStringLiteral("/tmp/Zahrada.prj"));
    EXPECT_FALSE(r.ZadalNazevSouboru);
    EXPECT_TRUE(r.Zmeneno());
}

TEST_F(Project, ForeignAndNewerFilesAreRefusedWithTheirMessage) {
    struct tPripad {
        QByteArray hlavicka;
        QString zprava;
    };
    const tPripad pripady[] = {
        {QByteArray("XYZ\x1A\x74\x02\0\0\0\0", 10), QStringLiteral("Soubor neobsahuje výkres Florvane.")},
        {QByteArray("PRJ\x1B\x74\x02\0\0\0\0", 10), QStringLiteral("Soubor neobsahuje výkres Florvane.")},
        {Hlavicka(629, 0), QStringLiteral("Projekt, který se pokoušíte otevřít, byl vytvořen novější verzí programu "
                                          "(6.29.0), než jakou používáte Vy (6.28.0).\r\n\r\nProjekt bohužel není "
                                          "možné otevřít.")},
        {Hlavicka(628, 1), QStringLiteral("Projekt, který se pokoušíte otevřít, byl vytvořen novější verzí programu "
                                          "(6.28.1), než jakou používáte Vy (6.28.0).\r\n\r\nProjekt bohužel není "
                                          "možné otevřít.")},
        {Hlavicka(705, 3), QStringLiteral("Projekt, který se pokoušíte otevřít, byl vytvořen novější verzí programu "
                                          "(7.05.3), než jakou používáte Vy (6.28.0).\r\n\r\nProjekt bohužel není "
                                          "možné otevřít.")},
    };
    for (const tPripad& c : pripady) {
        FakeUser().Reset();
        tProjekt p;
        EXPECT_THROW(Nacti(p, c.hlavicka + QByteArray(64, '\0')), tAbort);
        EXPECT_EQ(FakeUser().fWarnings, QStringList{c.zprava});
        EXPECT_EQ(LoadedFileVersion(), kCurrentFileVersionCode);
    }
}

TEST_F(Project, DamagedElementSectionAsksAndYesOpensWhatWasRead) {
    tProjekt p;
    Naplnit(p);
    const QByteArray bytes = PutBytes(p);
    // Cut the file inside the second element: the first one is read in full.
    // Find the element section: it follows the materials; locate it by
    // writing the same project without its second element.
    tProjekt jeden;
    Naplnit(jeden);
    tObjektQv* druhy = jeden.VsechnyPrvky[1];
    jeden.VsechnyPrvky.Remove(druhy);
    delete druhy;
    const QByteArray kratsi = PutBytes(jeden);
    int pocet = 0;  // the element count is the first byte that differs
    while (pocet < kratsi.size() && kratsi[pocet] == bytes[pocet]) ++pocet;
    tMemoryStream prvni;
    jeden.VsechnyPrvky.Put(prvni, true);
    // past the first element and the second one's type code
    const QByteArray uriznuty = bytes.left(pocet + int(prvni.Size()) + 2 + 3);

    FakeUser().Reset();
    FakeUser().fAnswers = {1};
    tProjekt r;
    Nacti(r, uriznuty);
    ASSERT_EQ(FakeUser().fQuestions.size(), 1);
    EXPECT_TRUE(FakeUser().fQuestions[0].startsWith(QStringLiteral("Při načítání prvků došlo k chybě (")));
    EXPECT_EQ(r.VsechnyPrvky.Count(), 1);
    // nothing after the elements was read: those items keep their defaults
    EXPECT_EQ(r.LastPohledID, 0);
    EXPECT_TRUE(r.PripojeneGisZobrazit);
    EXPECT_EQ(LoadedFileVersion(), kCurrentFileVersionCode);

    FakeUser().Reset();
    FakeUser().fAnswers = {0};
    tProjekt n;
    EXPECT_THROW(Nacti(n, uriznuty), tStreamError);
}

TEST_F(Project, AnElementPositionOffEveryPlanIsDamageAndAsks) {
    // A position that is not a finite number or lies beyond 10^9 m cannot be
    // drawn or picked: the element section is damaged there.
    for (const double x : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e231,
                           -2e9}) {
        SCOPED_TRACE(x);
        tProjekt p;
        PridejBod(p, 1, 2);
        PridejBod(p, x, 3);
        const QByteArray bytes = PutBytes(p);
        FakeUser().Reset();
        FakeUser().fAnswers = {1};
        tProjekt r;
        Nacti(r, bytes);
        ASSERT_EQ(FakeUser().fQuestions.size(), 1);
        EXPECT_TRUE(FakeUser().fQuestions[0].contains(QString::fromUtf8("souřadnice mimo rozsah")))
            << FakeUser().fQuestions[0].toStdString();
        ASSERT_EQ(r.VsechnyPrvky.Count(), 1);
        EXPECT_EQ(r.VsechnyPrvky[0]->GetX(), 1);
        FakeUser().Reset();
        FakeUser().fAnswers = {0};
        tProjekt n;
        EXPECT_THROW(Nacti(n, bytes), tStreamError);
    }
    tProjekt daleko;
    PridejBod(daleko, -9.9e8, 9.9e8);  // a far plan position is still one
    FakeUser().Reset();
    tProjekt r;
    Nacti(r, PutBytes(daleko));
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
    EXPECT_EQ(r.VsechnyPrvky.Count(), 1);
}

TEST_F(Project, EveryCutOfTheFileFailsCleanlyOrAsks) {
    tProjekt p;
    Naplnit(p);
    const QByteArray bytes = PutBytes(p);
    for (int cut = 0; cut < bytes.size(); ++cut) {
        FakeUser().Reset();  // every question is cancelled
        tProjekt r;
        EXPECT_ANY_THROW(Nacti(r, bytes.left(cut))) << "cut at " << cut;
        EXPECT_EQ(LoadedFileVersion(), kCurrentFileVersionCode);
    }
}

TEST_F(Project, DamagedLaterItemAsksTheProjectQuestion) {
    tProjekt p;
    Naplnit(p);
    const QByteArray bytes = PutBytes(p);
    FakeUser().Reset();
    FakeUser().fAnswers = {1};
    tProjekt r;
    Nacti(r, bytes.left(bytes.size() - 5));
    ASSERT_EQ(FakeUser().fQuestions.size(), 1);
    EXPECT_TRUE(FakeUser().fQuestions[0].startsWith(QStringLiteral("Při načítání projektu došlo k chybě (")));
    EXPECT_EQ(r.VsechnyPrvky.Count(), 2);
    EXPECT_EQ(r.MinulyMulcovaciMaterial, QStringLiteral("Kůra"));
}

TEST_F(Project, ManyWindowsAreReportedAfterOpening) {
    for (int pocet : {5, 6}) {
        tProjekt p;
        for (int i = 0; i < pocet; ++i) {
            p.fOkna.Okna.push_back(std::make_unique<tZaznamOkna>());
            p.fOkna.Okna.back()->Okno.CisloOkna = i + 1;
        }
        FakeUser().Reset();
        tProjekt r;
        Nacti(r, PutBytes(p));
        EXPECT_EQ(FakeUser().fWarnings.size(), pocet > 5 ? 1 : 0) << pocet;
        if (pocet > 5) {
            EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(QStringLiteral(
                "Projekt, který právě otevíráte, obsahuje velké množství otevřených oken (6)")));
        }
        EXPECT_FALSE(r.Zmeneno());
    }
}

TEST_F(Project, FileWithoutAPlanWindowGetsOne) {
    tProjekt p;
    p.fOkna.Okna.push_back(std::make_unique<tZaznamOkna>());
    p.fOkna.Okna.back()->Okno.CisloOkna = 1;
    p.fOkna.Okna.back()->Okno.Info.NastavTeren(8);
    tProjekt r;
    Nacti(r, PutBytes(p));
    ASSERT_EQ(r.fOkna.Okna.size(), 2u);
    EXPECT_EQ(r.fOkna.Okna[1]->Okno.Info.fTypOkna, tTypOkna::toPudorys);
    EXPECT_EQ(r.fOkna.Okna[1]->Okno.CisloOkna, 2);
    EXPECT_TRUE(r.Zmeneno());
}

// ---- older files ----

namespace {

/// An old file of a version code: its own values in the items the project
/// reads itself, zero records elsewhere, every item behind its gate.
QByteArray StaryProjekt(uint16_t code) {
    auto nuly = [code](const std::function<void(tStream&)>& read) { return NuloveZaznamy(code, read); };
    auto gate = [code](uint16_t n) { return code > n; };
    const bool ansi = IsAnsiStringVersion(code);
    auto text = [ansi](tByteBuilder& b, const QString& t) {
        tMemoryStream s;
        if (ansi)
            WriteAnsiStringToStream(s, t);
        else
            WriteStringToStream(s, t);
        b.Bytes(s.Data());
    };
    tByteBuilder b;
    b.Bytes(code > 3300 ? Hlavicka(code / 10, code % 10) : Hlavicka(code, 0));
    if (gate(303)) text(b, QStringLiteral("C:/Zahrada.prj"));
    if (gate(6052)) b.Bytes(nuly([](tStream& s) { tProjektSlozky().Get(s); }));
    if (gate(6175)) text(b, QStringLiteral("Fotky"));
    b.Bytes(nuly([](tStream& s) { tRastrObj().Get(s); }));
    b.Bytes(nuly([](tStream& s) { tVykres v; v.Get(s); }));
    b.Bytes(nuly([](tStream& s) { tSadHodnotyObj().Get(s); }));
    b.I32(4);  // MinuleOkno
    b.I32(0);  // no layers
    if (gate(265)) b.I16(0);
    if (gate(314))
        for (int i = 0; i < 7; ++i) b.Bytes(nuly([](tStream& s) { tMaterial().Get(s); }));
    b.I32(0);  // elements
    if (gate(221)) b.I32(0);
    if (gate(223)) b.I32(0);
    b.Bytes(nuly([](tStream& s) { tZaznamyOken().Get(s); }));
    if (gate(220)) {
        b.I32(0);
        b.I32(0);
        b.Bytes(nuly([](tStream& s) { tCislovaniRostlin().Get(s); }));
    }
    if (gate(4820)) b.Bytes(nuly([](tStream& s) { tInventarizaceNastaveni().Get(s); }));
    if (gate(251)) b.Bytes(QByteArray(tStiny::kVelikost, '\0'));
    if (gate(4610)) b.Bytes(nuly([](tStream& s) { tVodiciCary().Get(s); }));
    if (gate(4809)) b.U8(1).U8(1).U8(1).U8(1);
    if (gate(224)) b.Bytes(nuly([](tStream& s) { tLegenda().Get(s); }));
    if (gate(3580)) b.Bytes(nuly([](tStream& s) { tPodkladyProRozpocet_Nastaveni().Get(s); }));
    if (gate(5097)) b.Bytes(nuly([](tStream& s) { tPrehledKveteni_Nastaveni().Get(s); }));
    if (gate(5100)) b.Bytes(nuly([](tStream& s) { tSeznamPrvku_Nastaveni().Get(s); }));
    if (gate(3304)) b.Bytes(nuly([](tStream& s) { tDxfList().Get(s); }));
    if (gate(4503)) b.Bytes(nuly([](tStream& s) { tWmsPodklady().Get(s); }));
    if (gate(4880)) b.U8(0);
    if (gate(4004)) b.Bytes(nuly([](tStream& s) { tSpendlikyProjektu().Get(s); }));
    if (gate(4107)) b.Bytes(nuly([](tStream& s) { tOznaceniZavlah().Get(s); }));
    if (gate(4570)) text(b, QStringLiteral("Štěpka"));
    if (gate(236)) b.U16(903).I32(0);
    tVykres nulovy;
    {
        tMemoryStream s(QByteArray(1 << 16, '\0'));
        tLoadedFileVersionScope scope(code > 3300 ? uint16_t(code / 10) : code, code > 3300 ? uint8_t(code % 10) : 0);
        nulovy.Get(s);
    }
    if (nulovy.VlastniTexturyUlozit && gate(4033)) b.U8(0).U8(0);
    if (gate(254)) b.I32(0);
    if (gate(276)) b.Bytes(nuly([](tStream& s) { tParAxonometrie0Obj().Get(s, false); }));
    if (gate(3304)) b.Bytes(nuly([](tStream& s) { tParPerspektiva0Obj().Get(s, false); }));
    if (gate(5023)) b.U8(1);
    if (gate(4704)) b.I32(9).U8(1).U8(1).F64(3.5);
    if (gate(6180)) b.F32(0.5f).F32(0.5f);
    if (gate(3394)) b.U8(0);
    return b;
}

}  // namespace

TEST_F(Project, OlderFilesReadWithTheDefaultsOfANewProjectWhereTheyHaveNothing) {
    for (uint16_t code : {6280, 6181, 6180, 6176, 6175, 6053, 6052, 5024, 5023, 5000, 4705, 4704, 4571, 4570,
                          3395, 3394, 3305, 3304, 330, 315, 314, 303, 277, 276, 255, 254, 252, 251, 237, 236, 225,
                          224, 222, 221, 220}) {
        SCOPED_TRACE(code);
        const QByteArray bytes = StaryProjekt(code);
        FakeUser().Reset();
        tProjekt r;
        Nacti(r, bytes);
        EXPECT_TRUE(FakeUser().fQuestions.isEmpty()) << FakeUser().fQuestions.join("|").toStdString();
        EXPECT_EQ(r.AktVerze, code > 3300 ? code / 10 : code);
        EXPECT_EQ(r.MinuleOkno, 4);
        // no window in the list: a plan window is added, so the project is modified
        ASSERT_EQ(r.fOkna.Okna.size(), 1u);
        EXPECT_EQ(r.fOkna.Okna[0]->Okno.Info.fTypOkna, tTypOkna::toPudorys);
        EXPECT_TRUE(r.Zmeneno());
        EXPECT_EQ(r.NazevSouboruPuvodni, code > 303 ? QStringLiteral("C:/Zahrada.prj") : QString());
        EXPECT_EQ(r.SlozkaFotografieKPrvku, code > 6175 ? QStringLiteral("Fotky") : QStringLiteral("Fotografie"));
        EXPECT_EQ(r.MinulyMulcovaciMaterial, code > 4570 ? QStringLiteral("Štěpka") : QString());
        EXPECT_EQ(r.PripojeneGisZobrazit, code <= 4880);
        EXPECT_EQ(r.LastPerspektiva, code > 5023);
        EXPECT_EQ(r.LastPohledID, code > 4704 ? 9 : 0);
        EXPECT_DOUBLE_EQ(r.LastTerenMinUhel, code > 4704 ? 3.5 : 5.0);
        EXPECT_FLOAT_EQ(r.MinuleSrafovaniPodleBarvyKvetuKryti, code > 6180 ? 0.5f : 0.6f);
        // a zero step and pause, or none at all, become the usual ones
        EXPECT_EQ(r.Stiny.AnimaceKrok, 30);
        EXPECT_EQ(r.Stiny.AnimaceCekani, 2);
        if (code <= 251) {
            EXPECT_EQ(r.Stiny.Cas.Hodiny, 12);
        }
        if (code <= 314) {
            EXPECT_EQ(r.Zidka_MaterialZidky.TextInt, 15);
        }
        EXPECT_EQ(LoadedFileVersion(), kCurrentFileVersionCode);
    }
}

// ---- saving ----

TEST_F(Project, NormalSaveLeavesTheFileAndItsBackupOnly) {
    tProjekt p;
    Naplnit(p);
    p.NazevSouboru = Cesta("Zahrada.prj");
    p.ZadalNazevSouboru = true;
    ASSERT_TRUE(p.Uloz(false));
    EXPECT_FALSE(p.Zmeneno());
    EXPECT_TRUE(QFile::exists(Cesta("Zahrada.prj")));
    EXPECT_FALSE(QFile::exists(Cesta("Zahrada.bak")));  // nothing to back up the first time
    QFile f(Cesta("Zahrada.prj"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray prvni = f.readAll();
    f.close();

    // a stale temporary file of an interrupted save goes away
    QFile stale(Cesta("Zahrada.prj.~tmp"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("stale");
    stale.close();

    p.MinuleOkno = 99;
    p.SetZmeneno(true);
    ASSERT_TRUE(p.Uloz(false));
    const QStringList soubory = QDir(fDir.path()).entryList(QDir::Files);
    EXPECT_EQ(soubory, (QStringList{QStringLiteral("Zahrada.bak"), QStringLiteral("Zahrada.prj")}));
    QFile bak(Cesta("Zahrada.bak"));
    ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
    EXPECT_EQ(bak.readAll(), prvni);
}

TEST_F(Project, TheSavedFileHoldsTheProjectsRecordByteForByte) {
    tProjekt p;
    Naplnit(p);  // named "/tmp/Zahrada.prj" in its record
    for (int i = 0; i < 300; ++i) PridejBod(p, i, -0.5 * i)->SetU(0.01 * i);
    // The fixture holds the record as it was written into memory and then to
    // the file, before saves streamed to the disk.
    const QString fixture = TestDataPath(QStringLiteral("project/saved_project.prj"));
    if (qEnvironmentVariableIsSet("FLORVANE_UPDATE_REFERENCES")) {
        ASSERT_TRUE(WriteFileBytes(fixture, PutBytes(p)));
    }
    const QByteArray ocekavane = ReadFileBytes(fixture);
    const QString soubor = Cesta("Ulozeny.prj");
    SaveFileAtomically(soubor, [&p](tStream& s) { p.Put(s); });
    EXPECT_EQ(ReadFileBytes(soubor), ocekavane);
    EXPECT_EQ(PutBytes(p), ocekavane);

    // The project's own save: the same record under the file's name.
    p.NazevSouboru = soubor;
    p.ZadalNazevSouboru = true;
    p.SetZmeneno(true);
    ASSERT_TRUE(p.Uloz(false));
    EXPECT_EQ(ReadFileBytes(soubor), PutBytes(p));
}

TEST_F(Project, SaveFailingAtAnyStepKeepsThePreviousFileAndLeavesNoTemporaryFile) {
    const QString soubor = Cesta("Zahrada.prj");
    for (const tSaveFault& chyba : EverySaveFault()) {
        SCOPED_TRACE(SaveFaultName(chyba));
        QFile::remove(soubor);
        QFile::remove(Cesta("Zahrada.bak"));
        {
            QFile f(soubor);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("previous");
        }
        tProjekt p;
        Naplnit(p);
        p.NazevSouboru = soubor;
        p.ZadalNazevSouboru = true;
        {
            tSaveFaultScope s(chyba);
            EXPECT_THROW(p.Uloz(false), tQuvError);
        }
        EXPECT_TRUE(p.Zmeneno());
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("previous"));
        EXPECT_EQ(LeftoverTemporaryFiles(fDir.path()), QStringList());
    }
}

TEST_F(Project, SaveWithoutAChosenNameAsksAndCancelKeepsTheProjectModified) {
    tProjekt p;
    p.SetZmeneno(true);
    QStringList nabidnuto;
    FakeProjekt().Nastaveni.SlozkaProjektu = fDir.path();
    FakeProjekt().Okno.DejNazevProUlozeni = [&](const QString& slozka, const QString&, QString&) {
        nabidnuto << slozka;
        return false;
    };
    EXPECT_FALSE(p.Uloz(false));
    EXPECT_EQ(nabidnuto, QStringList{fDir.path()});
    EXPECT_TRUE(p.Zmeneno());

    // a read-only choice is refused and the dialog comes again (not as root,
    // who may write any file)
    const QString ro = Cesta("Jen.prj");
    {
        QFile f(ro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    QFile::setPermissions(ro, QFile::ReadOwner);
    const bool jdeZapsat = QFileInfo(ro).isWritable();
    QStringList volby{ro, Cesta("Nova.prj")};
    if (jdeZapsat) volby.removeFirst();
    FakeProjekt().Okno.DejNazevProUlozeni = [&](const QString&, const QString&, QString& z) {
        z = volby.takeFirst();
        return true;
    };
    FakeUser().Reset();
    EXPECT_TRUE(p.Uloz(false));
    EXPECT_EQ(FakeUser().fWarnings.size(), jdeZapsat ? 0 : 1);
    EXPECT_EQ(p.NazevSouboru, Cesta("Nova.prj"));
    EXPECT_TRUE(p.ZadalNazevSouboru);
    EXPECT_FALSE(p.Zmeneno());
}

TEST_F(Project, ANewProjectIsFirstSavedIntoTheProjectsFolder) {
    // its bare name says nothing about a folder: never the current folder
    tProjekt p;
    p.NazevSouboru = QStringLiteral("Projekt 3");
    p.SetZmeneno(true);
    FakeProjekt().Nastaveni.SlozkaProjektu = Cesta("Projekty");
    QStringList nabidnuto;
    FakeProjekt().Okno.DejNazevProUlozeni = [&](const QString& slozka, const QString& nazev, QString&) {
        nabidnuto << QDir(slozka).filePath(nazev);
        return false;
    };
    EXPECT_FALSE(p.Uloz(true));
    EXPECT_EQ(nabidnuto, QStringList{Cesta("Projekty/Projekt 3")});
}

/// An element of a kind this program knows by name but cannot read yet
/// (type code 4, a bench), written with a small record of its own.
class tLavickaZCiziVerze : public tTestBod {
public:
    using tTestBod::tTestBod;
    uint16_t WhoAmI(tWhoAmi*, tProjektZaklad*) const override { return 4; }
};

TEST_F(Project, AProjectReadInPartIsNeverSavedOverItsFile) {
    const QString soubor = Cesta("Zahrada.prj");
    {
        tProjekt p;
        Naplnit(p);
        auto* lavicka = new tLavickaZCiziVerze(&p);
        bool ok = false;
        p.PridejPrvek(&p.VsechnyPrvky, lavicka, true, ok);
        PridejBod(p, 5, 6);  // after the unknown kind: lost to this reader
        ASSERT_TRUE(WriteFileBytes(soubor, PutBytes(p)));
    }
    const QByteArray puvodni = ReadFileBytes(soubor);

    FakeUser().Reset();
    FakeUser().fAnswers = {1};
    tProjekt r;
    r.NazevSouboru = soubor;
    r.ZadalNazevSouboru = true;
    {
        tFileStream f(soubor, tFileStream::tMode::Read);
        r.Get(f, false);
    }
    // the question names the kind that could not be read
    ASSERT_EQ(FakeUser().fQuestions.size(), 1);
    const QString duvod = QString::fromUtf8("Prvek druhu „Lavička“ (kód: 4) tato verze programu zatím neumí načíst");
    EXPECT_TRUE(FakeUser().fQuestions[0].contains(QStringLiteral("(") + duvod + QStringLiteral(")")))
        << FakeUser().fQuestions[0].toStdString();
    EXPECT_EQ(r.VsechnyPrvky.Count(), 2);
    EXPECT_TRUE(r.NactenNeuplne());

    // Save asks for a new name and says why; the file it came from is refused
    QStringList nabidnuto;
    QStringList volby{soubor, Cesta("Zahrada - cast.prj")};
    FakeProjekt().Okno.DejNazevProUlozeni = [&](const QString& slozka, const QString& nazev, QString& z) {
        nabidnuto << QDir(slozka).filePath(nazev);
        if (volby.isEmpty()) return false;
        z = volby.takeFirst();
        return true;
    };
    FakeUser().Reset();
    r.SetZmeneno(true);
    ASSERT_TRUE(r.Uloz(false));
    ASSERT_EQ(FakeUser().fWarnings.size(), 2);
    EXPECT_TRUE(FakeUser().fWarnings[0].startsWith(QString::fromUtf8("Projekt byl otevřen jen zčásti (") + duvod));
    EXPECT_TRUE(FakeUser().fWarnings[0].contains(soubor));
    EXPECT_TRUE(FakeUser().fWarnings[1].startsWith(QString::fromUtf8("Do souboru \"%1\" nelze projekt uložit").arg(soubor)));
    EXPECT_EQ(nabidnuto.size(), 2);
    EXPECT_EQ(ReadFileBytes(soubor), puvodni);
    EXPECT_FALSE(QFile::exists(Cesta("Zahrada.bak")));
    EXPECT_EQ(r.NazevSouboru, Cesta("Zahrada - cast.prj"));
    EXPECT_FALSE(r.Zmeneno());

    // the new file holds all the project holds: later saves go there without a question
    EXPECT_FALSE(r.NactenNeuplne());
    FakeUser().Reset();
    r.SetZmeneno(true);
    ASSERT_TRUE(r.Uloz(false));
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
    EXPECT_EQ(nabidnuto.size(), 2);
    EXPECT_EQ(ReadFileBytes(soubor), puvodni);
}

TEST_F(Project, APartialReadOfTheLaterItemsIsMarkedAndCancelSavesNothing) {
    tProjekt p;
    Naplnit(p);
    const QString soubor = Cesta("Zahrada.prj");
    const QByteArray uriznuty = PutBytes(p).chopped(5);
    ASSERT_TRUE(WriteFileBytes(soubor, uriznuty));
    FakeUser().Reset();
    FakeUser().fAnswers = {1};
    tProjekt r;
    r.NazevSouboru = soubor;
    r.ZadalNazevSouboru = true;
    Nacti(r, uriznuty);
    EXPECT_TRUE(r.NactenNeuplne());
    EXPECT_EQ(r.SouborNeuplnehoNacteni, soubor);
    // Ctrl+S without a new name: nothing written
    FakeProjekt().Okno.DejNazevProUlozeni = [](const QString&, const QString&, QString&) { return false; };
    r.SetZmeneno(true);
    EXPECT_FALSE(r.Uloz(false));
    EXPECT_TRUE(r.Zmeneno());
    EXPECT_EQ(ReadFileBytes(soubor), uriznuty);
}

TEST_F(Project, AnEmptyOrTooShortFileIsNoProject) {
    for (const QByteArray& obsah : {QByteArray(), QByteArray("PRJ\x1A\x74", 5)}) {
        FakeUser().Reset();
        tProjekt p;
        EXPECT_THROW(Nacti(p, obsah), tAbort);
        EXPECT_EQ(FakeUser().fWarnings, QStringList{QString::fromUtf8("Soubor neobsahuje výkres Florvane.")});
    }
}

TEST_F(Project, CloseOfAModifiedProjectAsks) {
    tProjekt p;
    p.NazevSouboru = QStringLiteral("Zahrada.prj");
    p.SetZmeneno(true);
    FakeUser().Reset();
    FakeUser().fAnswers = {-1};
    EXPECT_THROW(p.Zavri(), tAbort);
    EXPECT_EQ(FakeUser().fQuestions,
              QStringList{QStringLiteral("Projekt »Zahrada.prj« není uložen. Chcete jej uložit?")});
    // Yes, then a cancelled save dialog: still open and modified
    FakeUser().fAnswers = {1};
    EXPECT_THROW(p.Zavri(), tAbort);
    EXPECT_TRUE(p.Zmeneno());
    FakeUser().fAnswers = {0};
    EXPECT_NO_THROW(p.Zavri());
}

TEST_F(Project, OnlyTheLastWindowAsksBeforeClosing) {
    tProjekt p;
    p.fOkna.Okna.push_back(std::make_unique<tZaznamOkna>());
    p.fOkna.Okna.push_back(std::make_unique<tZaznamOkna>());
    p.SetZmeneno(true);
    FakeUser().Reset();
    EXPECT_TRUE(p.MOHUZAVRITOKNO());
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
    p.fOkna.Okna.pop_back();
    FakeUser().fAnswers = {-1, 0};
    EXPECT_FALSE(p.MOHUZAVRITOKNO());
    EXPECT_TRUE(p.MOHUZAVRITOKNO());
    EXPECT_EQ(FakeUser().fQuestions.size(), 2);
    EXPECT_TRUE(p.Zaviram_Neukladat);
    EXPECT_EQ(p.MamNejprveUlozit(), tProjekt::kNeukladat);  // no second question
}

// ---- autosave ----

TEST_F(Project, AutosaveFollowsItsIntervalAndKeepsOneNamedCopy) {
    QString kopie;
    {
        tProjekt p;
        p.NazevSouboru = Cesta("Zahrada.prj");
        p.AutoUloz(0);
        p.AutoUloz(1);
        EXPECT_TRUE(p.fAutoSave.Soubor.isEmpty());  // not due yet
        FakeClock().Advance(60 * 1000);
        p.AutoUloz(1);
        EXPECT_TRUE(p.fAutoSave.Soubor.isEmpty());  // exactly one minute is not more than one
        FakeClock().Advance(1000);
        p.AutoUloz(0);
        EXPECT_TRUE(p.fAutoSave.Soubor.isEmpty());  // an interval of 0 disables it
        p.AutoUloz(1);
        kopie = p.fAutoSave.Soubor;
        ASSERT_FALSE(kopie.isEmpty());
        EXPECT_TRUE(QFile::exists(kopie));
        EXPECT_EQ(QFileInfo(kopie).absolutePath(), QFileInfo(FakeProjekt().Nastaveni.SlozkaAutosave).absoluteFilePath());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Z]{8} - Zahrada\\.!prj$"))
                        .match(QFileInfo(kopie).fileName())
                        .hasMatch())
            << QFileInfo(kopie).fileName().toStdString();
        EXPECT_FALSE(p.Zmeneno());

        // a save resets the clock; the next autosave writes the same file
        p.ZadalNazevSouboru = true;
        FakeClock().Advance(30 * 1000);
        ASSERT_TRUE(p.Uloz(false));
        FakeClock().Advance(45 * 1000);
        QFile::remove(kopie);
        p.AutoUloz(1);
        EXPECT_FALSE(QFile::exists(kopie));
        FakeClock().Advance(20 * 1000);
        p.AutoUloz(1);
        EXPECT_EQ(p.fAutoSave.Soubor, kopie);
        EXPECT_TRUE(QFile::exists(kopie));

        // the copy is the whole project
        tProjekt r;
        QFile f(kopie);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        Nacti(r, f.readAll(), true);
        EXPECT_EQ(r.NazevSouboru, Cesta("Zahrada.prj"));
    }
    EXPECT_FALSE(QFile::exists(kopie));  // deleted with the project
}

TEST_F(Project, AutosaveNameReplacesTheExtension) {
    EXPECT_EQ(NazevAutoSaveSouboru(QStringLiteral("ABCDEFGH"), QStringLiteral("/a/b/Zahrada.prj")),
              QStringLiteral("ABCDEFGH - Zahrada.!prj"));
    EXPECT_EQ(NazevAutoSaveSouboru(QStringLiteral("ABCDEFGH"), QStringLiteral("/a/b.c/Bez")),
              QStringLiteral("ABCDEFGH - Bez.!prj"));
    EXPECT_EQ(NazevAutoSaveSouboru(QStringLiteral("ABCDEFGH"), QString()), QStringLiteral("ABCDEFGH - .!prj"));
}
