// Folders of the program: the base folder is the parent of the program's
// folder; with default settings textures, data and projects lie under it and
// autosave under the user's local data folder ($XDG_DATA_HOME/QUV); an
// installed program (marker "Post403.dat") keeps data under the user's data
// folder, seeded from the delivered data on first start, and projects under
// the documents folder; "Quv.ini" and "/D" override the configuration; a
// missing configured folder gives one warning naming both folders and the
// fallback; the relative-path helpers and the switch syntax "/C:x", "/Cx",
// "-c x".
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/ini_file.h"
#include "platform/private_folder.h"
#include "shell/config.h"
#include "shell/folders.h"
#include "support/fake_user_interaction.h"
#include "support/test_environment.h"

namespace {

class FoldersTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fDir.isValid());
        fBase = fDir.path() + QStringLiteral("/inst/");
        QDir().mkpath(fBase + QStringLiteral("bin"));
        QDir().mkpath(fBase + QStringLiteral("Textury"));
        QDir().mkpath(fBase + QStringLiteral("Data"));
        SetUpProgramFolders(fBase + QStringLiteral("bin"));
    }
    void Start(const QStringList& args = {}, const tQuvIni& ini = {}) {
        ReadConfigFolderSwitch(args);
        SetUpFolders(args, ini, fConfig);
    }
    QTemporaryDir fDir;
    QString fBase;
    tConfig fConfig;
};

TEST_F(FoldersTest, DefaultsLieUnderTheBaseFolderAndTheUsersLocalFolder) {
    Start();
    const tSlozkyProgramu& s = Slozky();
    EXPECT_EQ(s.Zakladni, fBase);
    EXPECT_EQ(s.Textury, fBase + "Textury/");
    EXPECT_EQ(s.Data, fBase + "Data/");
    EXPECT_EQ(s.Projekty, fBase + "Projekty/");
    EXPECT_TRUE(QFileInfo(s.Projekty).isDir());
    EXPECT_EQ(s.UzivatelLocal, tTestEnvironment::Home() + "/.local/share/QUV/");
    EXPECT_EQ(s.UzivatelRoaming, tTestEnvironment::Home() + "/.config/QUV/");
    EXPECT_EQ(s.AutoSave, s.UzivatelLocal + "Autosave/");
    EXPECT_TRUE(QFileInfo(s.AutoSave).isDir());
    EXPECT_TRUE(s.Konfigurace.isEmpty());
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
}

TEST_F(FoldersTest, AnInstallSeedsTheUsersDataFolderOnFirstStart) {
    QFile(fBase + "Post403.dat").open(QIODevice::WriteOnly);
    QDir().mkpath(fBase + "Data/Sub");
    QFile f(fBase + "Data/Sub/Dreviny.dat");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("bank");
    f.close();
    QDir(Slozky().SpolecnaData + "Data").removeRecursively();
    Start();
    const tSlozkyProgramu& s = Slozky();
    EXPECT_TRUE(s.Post403);
    EXPECT_EQ(s.Data, s.SpolecnaData + "Data/");
    EXPECT_TRUE(QFile::exists(s.Data + "Sub/Dreviny.dat"));
    EXPECT_EQ(s.Projekty, s.Dokumenty + "Projekty/");
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
    // the user's copy is kept at the next start
    QFile::remove(fBase + "Data/Sub/Dreviny.dat");
    QFile u(s.Data + "Sub/Mine.dat");
    ASSERT_TRUE(u.open(QIODevice::WriteOnly));
    u.close();
    Start();
    EXPECT_TRUE(QFile::exists(Slozky().Data + "Sub/Mine.dat"));
    QDir(Slozky().SpolecnaData + "Data").removeRecursively();
}

TEST_F(FoldersTest, IniAndSwitchOverrideTheConfiguration) {
    QDir().mkpath(fBase + "IniData");
    QDir().mkpath(fBase + "Data2");
    tQuvIni ini;
    ini.DirData = QStringLiteral("IniData");
    Start({}, ini);
    EXPECT_EQ(Slozky().Data, fBase + "IniData/");
    Start({QStringLiteral("/D"), QStringLiteral("Data2")}, ini);
    EXPECT_EQ(Slozky().Data, fBase + "Data2/");
    // a "/D" folder that does not exist is dropped silently
    Start({QStringLiteral("-d:Nowhere")}, ini);
    EXPECT_EQ(Slozky().Data, fBase + "IniData/");
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
}

TEST_F(FoldersTest, AMissingConfiguredFolderWarnsAndFallsBack) {
    fConfig.Slozka_Textury = QStringLiteral("Chybi");
    fConfig.Slozka_Data = fDir.path() + QStringLiteral("/nikde");
    Start();
    EXPECT_EQ(Slozky().Textury, fBase);
    EXPECT_EQ(Slozky().Data, fBase + "Data/");
    ASSERT_EQ(FakeUser().fWarnings.size(), 2);
    EXPECT_EQ(FakeUser().fWarnings[0],
              QString::fromUtf8("V nastavení programu je zadaná složka s texturami \"%1\". Nemohu ji najít, "
                                "použiji proto \"%2\". Zkontrolujte prosím nastavení.")
                  .arg(fBase + "Chybi/", fBase));
    EXPECT_TRUE(FakeUser().fWarnings[1].contains(fDir.path() + "/nikde/"));
}

TEST_F(FoldersTest, AnAutosaveFolderThatCannotBeMadeFallsBackToTheTemporaryFolder) {
    const QString soubor = fDir.path() + "/file";
    QFile(soubor).open(QIODevice::WriteOnly);
    fConfig.Slozka_AutoSave = soubor + "/Autosave";  // below a plain file
    Start();
    EXPECT_EQ(Slozky().AutoSave, Slozky().Docasna);
    // a folder of the user's own, not the temporary folder every user can write
    EXPECT_EQ(Slozky().Docasna, SoukromaSlozka(QString::fromUtf8("Dočasné")));
    EXPECT_NE(QDir(Slozky().Docasna).absolutePath(), QDir(QDir::tempPath()).absolutePath());
    EXPECT_EQ(QFileInfo(Slozky().Docasna).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    ASSERT_FALSE(FakeUser().fWarnings.isEmpty());
    EXPECT_TRUE(FakeUser().fWarnings.last().contains(QString::fromUtf8("automatické ukládání")));
}

TEST_F(FoldersTest, AnAutosaveFolderOtherUsersCanWriteIsNotUsed) {
    // the shared temporary folder's mode among them: other users could read
    // the copies and plant files that the next start offers for recovery
    struct tPripad {
        QFile::Permissions prava;
        bool pouzita;
    };
    const QFile::Permissions vlastni = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                                       QFile::WriteUser | QFile::ExeUser | QFile::ReadOther | QFile::ExeOther;
    for (const tPripad& p : {tPripad{vlastni, true}, tPripad{vlastni | QFile::WriteOther, false}}) {
        SCOPED_TRACE(int(p.prava));
        FakeUser().fWarnings.clear();
        const QString slozka = fDir.path() + QStringLiteral("/sdilena/");
        QDir().mkpath(slozka);
        ASSERT_TRUE(QFile::setPermissions(slozka, p.prava));
        fConfig.Slozka_AutoSave = slozka;
        Start();
        if (p.pouzita) {
            EXPECT_EQ(Slozky().AutoSave, slozka);
            EXPECT_TRUE(FakeUser().fWarnings.isEmpty());
        } else {
            EXPECT_EQ(Slozky().AutoSave, Slozky().Docasna);
            ASSERT_EQ(FakeUser().fWarnings.size(), 1);
            EXPECT_EQ(FakeUser().fWarnings[0],
                      QString::fromUtf8("Do složky pro automatické ukládání \"%1\" mohou zapisovat i jiní uživatelé "
                                        "počítače, použiji proto \"%2\". Zkontrolujte prosím nastavení.")
                          .arg(slozka, Slozky().Docasna));
        }
    }
}

TEST_F(FoldersTest, RelativePaths) {
    EXPECT_EQ(AbsoluteFolder(QStringLiteral("  Projekty "), QStringLiteral("/x")), "/x/Projekty/");
    EXPECT_EQ(AbsoluteFolder(QString(), QString()), fBase);
    EXPECT_EQ(AbsoluteFolder(QStringLiteral("/abs/dir")), "/abs/dir/");
    EXPECT_EQ(AbsoluteFolder(QStringLiteral("a\\b")), fBase + "a/b/");
    EXPECT_EQ(AbsoluteFileName(QStringLiteral("a.prj"), QStringLiteral("Projekty")), fBase + "Projekty/a.prj");
    EXPECT_EQ(AbsoluteFileName(QStringLiteral(" /p/a.prj ")), "/p/a.prj");
    EXPECT_TRUE(JeAbsolutniCesta(QStringLiteral("C:Data")));
    EXPECT_TRUE(JeAbsolutniCesta(QStringLiteral("\\\\server\\x")));
    EXPECT_FALSE(JeAbsolutniCesta(QStringLiteral("Data")));
}

TEST_F(FoldersTest, SwitchValues) {
    struct tCase {
        QStringList args;
        bool found;
        QString value;
    } cases[] = {
        {{"/C:/etc/x"}, true, "/etc/x"},
        {{"-C/etc/x"}, true, "/etc/x"},
        {{"/C", "/home/u/cfg"}, true, "/home/u/cfg"},  // an absolute path is no switch
        {{"/home/C/a.prj"}, false, ""},
        {{"-c", "/etc/x"}, true, "/etc/x"},
        {{"/C", "/D"}, true, ""},
        {{"a.prj", "/Potlacit3D"}, false, ""},
    };
    for (const tCase& c : cases) {
        QString v = "unset";
        EXPECT_EQ(NajdiHodnotuPrepinace(c.args, QLatin1Char('C'), v), c.found) << c.args.join(' ').toStdString();
        if (c.found) {
            EXPECT_EQ(v, c.value) << c.args.join(' ').toStdString();
        }
    }
    ReadConfigFolderSwitch({QStringLiteral("/C:Nastaveni")});
    EXPECT_EQ(Slozky().Konfigurace, fBase + "Nastaveni/");
    ReadConfigFolderSwitch({QStringLiteral("/C")});
    EXPECT_EQ(Slozky().Konfigurace, fBase);
}

}  // namespace

namespace {

TEST_F(FoldersTest, CommandLineNamesAreTakenInTheCurrentFolderFirst) {
    const QString zde = fDir.path() + QStringLiteral("/prace");
    QDir().mkpath(zde + QStringLiteral("/pod"));
    for (const char* f : {"/zahrada.prj", "/pod/dvur.prj", "/Data2"})
        QFile(zde + QString::fromLatin1(f)).open(QIODevice::WriteOnly);
    struct tPripad {
        QStringList parametry, vysledek;
    };
    const tPripad pripady[] = {
        // found in the current folder: absolute from there
        {{"zahrada.prj"}, {zde + "/zahrada.prj"}},
        {{"pod/dvur.prj", " zahrada.prj "}, {zde + "/pod/dvur.prj", zde + "/zahrada.prj"}},
        // not there: left for the projects folder; absolute names as they are
        {{"jinde.prj", "/abs/a.prj"}, {"jinde.prj", "/abs/a.prj"}},
        // switches and the values of /C and /D are no project names
        {{"/D", "Data2", "-Potlacit3D", "zahrada.prj"}, {"/D", "Data2", "-Potlacit3D", zde + "/zahrada.prj"}},
        {{"/C:Data2", "Data2"}, {"/C:Data2", zde + "/Data2"}},
        {{"/D", "zahrada.prj", "zahrada.prj"}, {"/D", "zahrada.prj", zde + "/zahrada.prj"}},
        // a folder is no project file
        {{"pod"}, {"pod"}},
    };
    for (const tPripad& c : pripady)
        EXPECT_EQ(ParametryVAktualniSlozce(c.parametry, zde), c.vysledek) << c.parametry.join(' ').toStdString();
}

}  // namespace
