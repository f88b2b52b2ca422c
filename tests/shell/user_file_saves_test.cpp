// Every file that holds the user's work is saved so that a failure of the
// disk at any step (the temporary file, a write, a full disk part-way, the
// flush, the close, the backup, the rename) leaves the previous file byte for
// byte as it was and readable by its reader, leaves no temporary file, and
// tells the user (the save's error reaches the exception boundary, or the
// file's own warning is shown). Without a failure the same save replaces the
// file. One row per file: the configuration, the key of its stored
// password, the plant databank, the notes about plants, the delivery forms
// and price lists of plants, the plan symbols,
// the used colours, hatchings and materials, the user textures, the default
// drawing settings, the project and its autosave copy, the window and door
// archive.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <functional>

#include "canvas/material.h"
#include "support/fake_project_services.h"
#include "canvas/user_textures.h"
#include "core/atomic_save.h"
#include "core/stream.h"
#include "core/used_colours.h"
#include "document/area_hatching.h"
#include "document/drawing_settings.h"
#include "document/project.h"
#include "document/project_services.h"
#include "document/used_hatchings.h"
#include "elements/built/wall_object_archive.h"
#include "elements/plants/symbol_library.h"
#include "plantdb/plant_databank.h"
#include "plantdb/project_plant_services.h"
#include "plantdb/user_notes.h"
#include "pricelists/price_lists.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "shell/config.h"
#include "support/fake_user_interaction.h"
#include "support/plant_bank_fixture.h"
#include "support/save_faults.h"

namespace {

QByteArray Bajty(const QString& f) {
    QFile file(f);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// One user file: its name, a save with the content numbered v (the real
/// writer; it throws or warns as the program does), and a read that gives
/// back the number the file holds (-1 when the reader cannot read it).
struct tUzivatelskySoubor {
    const char* Jmeno;
    bool Zaloha;  ///< the save keeps a ".bak" (else a failing backup is no step of it)
    std::function<void(const QString& soubor, int v)> Uloz;
    std::function<int(const QString& soubor)> Nacti;
};

std::vector<tUzivatelskySoubor> Soubory() {
    return {
        {"Config.dat", false,
         [](const QString& f, int v) {
             tConfig c;
             c.SirkaMonitoru = 300 + v;
             c.UlozDoSouboru(QFileInfo(f).absolutePath() + QLatin1Char('/'), QFileInfo(f).fileName());
         },
         [](const QString& f) {
             tConfig c;
             tMemoryStream s(Bajty(f));
             c.Get(s);
             return c.SirkaMonitoru - 300;
         }},
        {"ProxyKlic.bin", false, [](const QString& f, int v) { UlozKlicHesla(f, QByteArray(32, char(v))); },
         [](const QString& f) {
             const QByteArray k = Bajty(f);
             return k.size() == 32 ? int(k[0]) : -1;
         }},
        {"Dreviny.dat", true,
         [](const QString& f, int v) {
             // The program never makes a bank; the first one is as delivered.
             if (!QFile::exists(f)) WriteTestFile(f, TestBankBytes({TestPlant(1, 0, "Tilia cordata")}));
             tDreviny bank(f);
             tDrevina d;
             bank.RStrom(0, d);
             d.Cha.Vek = int16_t(v);
             bank.WStrom(0, d);
         },
         [](const QString& f) {
             try {
                 tDreviny bank(f);
                 tDrevina d;
                 bank.RStrom(0, d);
                 return bank.PocetPolozekCelkem() == 1 ? int(d.Cha.Vek) : -1;
             } catch (const tQuvError&) {
                 return -1;
             }
         }},
        {"Poznamky.dat", true,
         [](const QString& f, int v) {
             tVlastniUdajeORostlinach n;
             auto u = std::make_unique<tVlastniUdajORostline>();
             u->Cislo = int16_t(v);
             n.WriteItem(std::move(u));
             n.Zapis(f);
         },
         [](const QString& f) {
             tVlastniUdajeORostlinach n;
             n.Nacti(f);
             return n.Count() == 1 ? int(n.Item(0).Cislo) : -1;
         }},
        {"Specifikace.dat", true,
         [](const QString& f, int v) {
             tSpecifikaceList l;
             tSpecifikaceObj o;
             o.Ztratne = int16_t(v);
             l.Pridej(o);
             l.Uloz(f);
         },
         [](const QString& f) {
             tSpecifikaceList l;
             l.Nacti(f);
             return l.Count() == 2 && !l.Poskozeny() ? int(l.Dej(1).Ztratne) : -1;
         }},
        {"Ceniky.dat", false,
         [](const QString& f, int v) {
             tCeniky c;
             auto k = std::make_unique<tCenik>();
             k->PorizNaklady = int16_t(v);
             c.Pridej(std::move(k));
             c.UlozCeniky(f);
         },
         [](const QString& f) {
             tCeniky c;
             try {
                 c.NactiCeniky(f);
             } catch (const tQuvError&) {
                 return -1;
             }
             return c.Count() == 1 ? int(c.Dej(0)->PorizNaklady) : -1;
         }},
        {"Znacky.dat", true,
         [](const QString& f, int v) {
             tZnacky z;
             for (int i = 0; i < v; ++i) z.push_back(VytvorZnacku(tTypZnacky(1)));
             z.Zapis(f);
         },
         [](const QString& f) {
             tZnacky z;
             z.Nacti(f);
             return int(z.size());
         }},
        {"Barvy.dat", true,
         [](const QString& f, int v) {
             tPouziteBarvy b;
             b.PridejBarvu(TAlphaColor(0xFF000000u + uint32_t(v)));
             b.TryToWrite(f);
         },
         [](const QString& f) {
             tPouziteBarvy b;
             b.TryToRead(f);
             return b.Count() == 1 ? int(b.Dej(0) & 0xFFFF) : -1;
         }},
        {"Srafy.dat", true,
         [](const QString& f, int v) {
             tPouziteSrafy s;
             for (int i = 0; i < v; ++i) {
                 tSrafovaniVPudoryseObj h;
                 h.NastavPlnouBarvu(0xFF000000u + uint32_t(i), 0.5f);
                 s.PridejPouziteSrafy(&h);
             }
             s.TryToWrite(f);
         },
         [](const QString& f) {
             tPouziteSrafy s;
             s.TryToRead(f);
             return s.Count();
         }},
        {"Materialy.dat", false,
         [](const QString& f, int v) {
             tPouziteMaterialy m;
             tMaterial a;
             a.SetBarvaBgra(0xFF000000u + uint32_t(v), 0, 0);
             m.PridejPouzity(&a);
             m.DoplnNaPocet();
             m.TryToWrite(f);
         },
         [](const QString& f) {
             tPouziteMaterialy m;
             m.TryToRead(f);
             return m.Count() == tPouziteMaterialy::kPocet ? int(m.Dej(0)->Barva1Bgra & 0xFF) : -1;
         }},
        {"Textury2.dat", true,
         [](const QString& f, int v) {
             SetSlozkaVlastnichTextur(QFileInfo(f).absolutePath() + QLatin1Char('/'));
             tDefiniceVlastnichTextur t;
             for (int i = 0; i < v; ++i) {
                 auto d = std::make_unique<tDefiniceVlastniTextury>();
                 d->Nazev = QStringLiteral("T%1").arg(i);
                 d->SetUid(QByteArray(20, char('a' + i)));
                 t.Add(std::move(d));
             }
             t.Uloz(QFileInfo(f).fileName());
         },
         [](const QString& f) {
             SetSlozkaVlastnichTextur(QFileInfo(f).absolutePath() + QLatin1Char('/'));
             tDefiniceVlastnichTextur t;
             t.Nacti(QFileInfo(f).fileName());
             return t.Count();
         }},
        {"Projekt.dat", true,
         [](const QString& f, int v) {
             tVykres d;
             d.Sever = v;
             d.SaveToFile(f);
         },
         [](const QString& f) {
             tVykres d;
             return d.TryToRead(f) ? int(d.Sever) : -1;
         }},
        {"Zahrada.prj", true,
         [](const QString& f, int v) {
             tProjekt p;
             p.NazevSouboru = f;
             p.ZadalNazevSouboru = true;
             p.MinuleOkno = v;
             p.SetZmeneno(true);
             p.Uloz(false);
         },
         [](const QString& f) {
             tProjekt p;
             tMemoryStream s(Bajty(f));
             p.Get(s, false);
             return int(p.MinuleOkno);
         }},
        {"autosave", false,
         [](const QString& f, int v) {
             tProjekt p;
             // A closed project deletes its copy; here the copy must stay, as after a crash.
             const auto nechatKopii = qScopeGuard([&p] { p.fAutoSave.Soubor.clear(); });
             p.NazevSouboru = QStringLiteral("Zahrada.prj");
             p.fAutoSave.Soubor = f;
             p.MinuleOkno = v;
             p.fAutoSave.NaposledyUlozeno = Now().addSecs(-3600);
             p.AutoUloz(10);
         },
         [](const QString& f) {
             tProjekt p;
             tMemoryStream s(Bajty(f));
             p.Get(s, false);
             return int(p.MinuleOkno);
         }},
        {"Onz1.dat", true,
         [](const QString& f, int v) {
             tObjektyNaZdiArchiv a;
             auto p = std::make_unique<tObjektNaZdiArchiv>();
             p->fPoradi = v;
             a.Pridej(std::move(p));
             a.ZapisDoSouboru(f);
         },
         [](const QString& f) {
             tObjektyNaZdiArchiv a;
             a.NactiZeSouboru(f);
             return a.Count() == 1 && !a.Poskozeny() ? int(a.Items(0)->fPoradi) : -1;
         }},
    };
}

class UserFileSaves : public ::testing::Test {
protected:
    void SetUp() override {
        FakeProjekt().Instaluj();
        InstalujRostlinneSluzbyProjektu(nullptr);
        FakeProjekt().Nastaveni.SlozkaAutosave = fDir.path();
    }
    void TearDown() override {
        SetSaveFault(std::nullopt);
        SetSlozkaVlastnichTextur(QString());
        FakeProjekt().Odinstaluj();
    }
    QTemporaryDir fDir;
};

}  // namespace

TEST_F(UserFileSaves, AnyFailureKeepsThePreviousFileReadableAndTellsTheUser) {
    for (const tUzivatelskySoubor& u : Soubory()) {
        const QString soubor = fDir.filePath(QString::fromUtf8(u.Jmeno));
        for (const tSaveFault& chyba : EverySaveFault()) {
            if (chyba.Step == tSaveStep::Backup && !u.Zaloha) continue;
            SCOPED_TRACE(std::string(u.Jmeno) + " " + SaveFaultName(chyba));
            QFile::remove(soubor);
            u.Uloz(soubor, 2);
            const QByteArray predtim = Bajty(soubor);
            ASSERT_FALSE(predtim.isEmpty());
            ASSERT_EQ(u.Nacti(soubor), 2);
            FakeUser().Reset();
            QString chybaUlozeni;
            {
                tSaveFaultScope s(chyba);
                try {
                    u.Uloz(soubor, 3);
                } catch (const tQuvError& e) {
                    chybaUlozeni = ExceptionMessage(e);
                }
            }
            const QString oznameno = chybaUlozeni + FakeUser().fWarnings.join(QLatin1Char('\n'));
            EXPECT_TRUE(oznameno.contains(QString::fromUtf8("Původní soubor zůstal beze změny")))
                << oznameno.toStdString();
            EXPECT_EQ(Bajty(soubor), predtim);
            EXPECT_EQ(u.Nacti(soubor), 2);
            EXPECT_EQ(LeftoverTemporaryFiles(fDir.path()), QStringList());
        }
        // and the same save without a failure replaces the file
        FakeUser().Reset();
        u.Uloz(soubor, 3);
        EXPECT_EQ(u.Nacti(soubor), 3) << u.Jmeno;
        EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << u.Jmeno;
    }
}
