// National names per language: switching the bank's language saves every
// current name into the current language's file and takes the new
// language's names into the records that have one; switching back restores
// the old names, and a record added meanwhile keeps its name. The names file
// is created with its header, read without checking it (a cut tail is
// ignored) and looked up by the full identity, Zadal before Cislo. A names
// file that cannot be opened stops the switch with the old language kept,
// and so does a bank that cannot be saved (its records and file as before).
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "plantdb/national_names.h"
#include "plantdb/plant_databank.h"
#include "support/fake_user_interaction.h"
#include "support/plant_bank_fixture.h"

namespace {

QByteArray NamesEntry(uint16_t cislo, uint16_t zadal, const char* name) {
    tNarodniUdajeRec r;
    r.Cislo = cislo;
    r.Zadal = zadal;
    tDrevina d;
    SetDrevinaNationalName(d, QString::fromUtf8(name));
    r.Nazev_Win1250 = d.Ces_Win1250;
    QByteArray b(tNarodniUdajeRec::kVelikost, '\0');
    r.Uloz(reinterpret_cast<uint8_t*>(b.data()));
    return b;
}

const QByteArray kNamesHeader("D3\x1A\x74\x02\xFF\0\0\0\0", 10);

QString NameOf(const tNarodniUdajeRec* r) {
    if (!r) return QStringLiteral("<none>");
    tDrevina d;
    d.Ces_Win1250 = r->Nazev_Win1250;
    return DrevinaNationalName(d);
}

class NationalNames : public ::testing::Test {
protected:
    void SetUp() override {
        FakeUser().Reset();
        fPath = fDir.filePath(QStringLiteral("Dreviny.dat"));
    }
    QTemporaryDir fDir;
    QString fPath;
};

}  // namespace

TEST_F(NationalNames, SwitchThereAndBackRestoresTheNames) {
    WriteTestFile(fPath, TestBankBytes({TestPlant(1, 0, "Tilia cordata", "lípa srdčitá"),
                                        TestPlant(2, 0, "Abies alba", "jedle bělokorá")}));
    WriteTestFile(SouborNarodnichUdaju(fDir.path(), quvSlovenstina),
                  kNamesHeader + NamesEntry(1, 0, "lipa malolistá"));
    tDreviny bank(fPath);
    EXPECT_EQ(bank.DatovaSlozka(), fDir.path());
    bank.ZmenJazykDatabanky(quvSlovenstina);
    EXPECT_EQ(bank.AktJazyk(), quvSlovenstina);
    EXPECT_EQ(uint8_t(ReadTestFile(fPath)[9]), 1);
    tDrevina d;
    bank.RStrom(0, d);
    EXPECT_EQ(DrevinaNationalName(d), QStringLiteral("lipa malolistá"));
    bank.RStrom(1, d);
    EXPECT_EQ(DrevinaNationalName(d), QStringLiteral("jedle bělokorá"));  // no Slovak entry
    // The first switch created the Czech file and saved every name into it.
    const QByteArray cs = ReadTestFile(SouborNarodnichUdaju(fDir.path(), quvCestina));
    EXPECT_EQ(cs.left(10), kNamesHeader);
    EXPECT_EQ(cs.size(), 10 + 2 * 255);
    EXPECT_EQ(cs.mid(10, 255), NamesEntry(1, 0, "lípa srdčitá"));

    bank.WStrom(2, TestPlant(3, 5, "Acer campestre", "javor poľný"));
    bank.ZmenJazykDatabanky(quvCestina);
    EXPECT_EQ(bank.AktJazyk(), quvCestina);
    const QStringList expected = {"lípa srdčitá", "jedle bělokorá", "javor poľný"};
    for (int i = 0; i < 3; ++i) {
        bank.RStrom(i, d);
        EXPECT_EQ(DrevinaNationalName(d), expected[i]) << i;
    }
    EXPECT_EQ(ReadTestFile(SouborNarodnichUdaju(fDir.path(), quvSlovenstina)).size(), 10 + 3 * 255);
    // The sorted lists follow the new names.
    bank.SetRaditCes(true);
    EXPECT_EQ(bank.NajdiPrvni(QStringLiteral("javor"), true), 0);
}

TEST_F(NationalNames, SameLanguageDoesNothing) {
    const QByteArray bytes = TestBankBytes({TestPlant(1, 0, "Tilia cordata", "lípa")});
    WriteTestFile(fPath, bytes);
    tDreviny bank(fPath);
    bank.ZmenJazykDatabanky(quvCestina);
    EXPECT_FALSE(QFileInfo::exists(SouborNarodnichUdaju(fDir.path(), quvCestina)));
    EXPECT_FALSE(bank.Zapsal());
}

TEST_F(NationalNames, LookupByFullIdentityAndCutTail) {
    const QString file = SouborNarodnichUdaju(fDir.path(), quvCestina);
    WriteTestFile(file, kNamesHeader + NamesEntry(5, 1, "pět jedna") + NamesEntry(7, 0, "sedm") +
                            NamesEntry(5, 0, "pět") + QByteArray(100, 'x'));
    tNarodniUdaje udaje;
    udaje.Otevri(quvCestina, fDir.path());
    EXPECT_EQ(udaje.Count(), 3);
    EXPECT_EQ(NameOf(udaje.DejUdajeP(5, 1)), QStringLiteral("pět jedna"));
    EXPECT_EQ(NameOf(udaje.DejUdajeP(7, 0)), QStringLiteral("sedm"));
    EXPECT_EQ(NameOf(udaje.DejUdajeP(5, 0)), QStringLiteral("pět"));
    EXPECT_EQ(udaje.DejUdajeP(5 + 32768, 0), nullptr);
    // A new entry goes after the whole entries, over the cut tail.
    tNarodniUdajeRec r;
    r.Cislo = 6;
    udaje.ZapisUdaje(r);
    EXPECT_NE(udaje.DejUdajeP(6, 0), nullptr);
    EXPECT_EQ(NameOf(udaje.DejUdajeP(7, 0)), QStringLiteral("sedm"));
    udaje.Zavri();
    EXPECT_EQ(ReadTestFile(file).mid(10 + 3 * 255, 4), QByteArray("\x06\0\0\0", 4));
}

TEST_F(NationalNames, LockedNamesFileStopsTheSwitch) {
    WriteTestFile(fPath, TestBankBytes({TestPlant(1, 0, "Tilia cordata", "lípa")}));
    tDreviny bank(fPath);
    tNarodniUdaje held;
    held.Otevri(quvCestina, fDir.path());
    EXPECT_THROW(bank.ZmenJazykDatabanky(quvSlovenstina), tQuvError);
    EXPECT_EQ(bank.AktJazyk(), quvCestina);
    EXPECT_EQ(FakeUser().fWaitDepth, 0);
    held.Zavri();
    bank.ZmenJazykDatabanky(quvSlovenstina);
    EXPECT_EQ(bank.AktJazyk(), quvSlovenstina);
}

TEST_F(NationalNames, ABankThatCannotBeSavedKeepsItsLanguageAndNames) {
    WriteTestFile(fPath, TestBankBytes({TestPlant(1, 0, "Tilia cordata", "lípa srdčitá")}));
    WriteTestFile(SouborNarodnichUdaju(fDir.path(), quvSlovenstina),
                  kNamesHeader + NamesEntry(1, 0, "lipa malolistá"));
    tDreviny bank(fPath);
    const QByteArray file = ReadTestFile(fPath);
    // A folder in the way of the bank's temporary file fails only the bank's save.
    ASSERT_TRUE(QDir().mkdir(fPath + QStringLiteral(".~tmp")));
    EXPECT_THROW(bank.ZmenJazykDatabanky(quvSlovenstina), tQuvError);
    EXPECT_EQ(bank.AktJazyk(), quvCestina);
    EXPECT_EQ(DrevinaNationalName(*bank.RStrom_P(0)), QStringLiteral("lípa srdčitá"));
    EXPECT_EQ(ReadTestFile(fPath), file);
    EXPECT_EQ(FakeUser().fWaitDepth, 0);
    ASSERT_TRUE(QDir().rmdir(fPath + QStringLiteral(".~tmp")));
    bank.ZmenJazykDatabanky(quvSlovenstina);
    EXPECT_EQ(DrevinaNationalName(*bank.RStrom_P(0)), QStringLiteral("lipa malolistá"));
    EXPECT_EQ(uint8_t(ReadTestFile(fPath)[9]), 1);
}
