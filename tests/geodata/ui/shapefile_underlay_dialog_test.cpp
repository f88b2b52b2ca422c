// The shapefile underlay dialog: a typed shift that looks like S-JTSK
// proposes the rotation that puts north up; confirming it with rotation 0
// asks about the rotation first and then about the site position; "Nastavit
// posun" takes the middle of the extremes and the Z rule; two underlays with
// different shifts leave the shift empty and refuse OK until one is typed;
// a chosen file's ".cpg" sets the table's coding and coordinates in degrees
// (a geographic ".prj") are said at once.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>

#include "document/project.h"
#include "geodata/cadastral_parcel.h"
#include "core/jtsk_conversion.h"
#include "geodata/ui/shapefile_underlay_dialog.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/locale_guard.h"

namespace {

class ShapefileUnderlayDialog : public ::testing::Test {
protected:
    void SetUp() override {
        InstalujPrvkyGeodat();
        FakeUser().Reset();
    }
    tVlozenyPodkladShp* Podklad(double x, double y) {
        auto* e = new tVlozenyPodkladShp(&fP);
        e->PosunX = x;
        e->PosunY = y;
        bool ok = false;
        fP.PridejPrvek(&fP.VsechnyPrvky, e, true, ok);
        EXPECT_TRUE(ok);
        return e;
    }
    /// Chooses the file in the dialog's file window ("Najít soubor").
    static void VyberSoubor(TVlozenyPodkladShpForm& d, const QString& aSoubor) {
        QObject casovace;
        bool videno = false;
        PriDialoguSouboru(casovace, aSoubor, videno);
        d.aNajitSoubor->trigger();
        ASSERT_TRUE(videno);
        EXPECT_EQ(d.eSoubor->text(), aSoubor);
    }
    tLocaleGuard fC{QLocale::c()};
    tProjekt fP;
};

}  // namespace

TEST_F(ShapefileUnderlayDialog, AShiftInTheSJtskRangeProposesTheRotation) {
    struct tPripad {
        const char *x, *y;
        bool jtsk;
    };
    const tPripad pripady[] = {
        {"-740000", "-1050000", true}, {"-740000", "-900000", false}, {"-100000", "-1050000", false}};
    for (const tPripad& c : pripady) {
        TVlozenyPodkladShpForm d;
        d.Nastav1(Podklad(0, 0), nullptr, false);
        d.ePosunX->setText(QString::fromLatin1(c.x));
        d.ePosunY->setText(QString::fromLatin1(c.y));
        EXPECT_EQ(d.PosunOdhadnutNaJtsk, c.jtsk) << c.x << " " << c.y;
        EXPECT_EQ(d.aPrevzitDoporuceneOtoceni->isEnabled(), c.jtsk);
        EXPECT_EQ(d.eRotaceDoporucena->text().isEmpty(), !c.jtsk);
    }
    TVlozenyPodkladShpForm d;
    d.Nastav1(Podklad(0, 0), nullptr, false);
    d.ePosunX->setText(QStringLiteral("-740000"));
    d.ePosunY->setText(QStringLiteral("-1050000"));
    JtskPoint b;
    b.Y = 740000;
    b.X = 1050000;
    EXPECT_NEAR(d.eRotaceDoporucena->text().toDouble(), -JtskMeridianConvergence(b) * 57.29577951308232, 1e-5);
}

TEST_F(ShapefileUnderlayDialog, ConfirmingAnSJtskShiftAsksAboutTheRotationThenThePosition) {
    tVlozenyPodkladShp* e = Podklad(0, 0);
    TVlozenyPodkladShpForm d;
    d.Nastav1(e, nullptr, false);
    d.ePosunX->setText(QStringLiteral("-740000"));
    d.ePosunY->setText(QStringLiteral("-1050000"));
    d.eRotace->setText(QStringLiteral("0"));
    FakeUser().fAnswers = {1, 1};
    d.OKClick();
    ASSERT_EQ(FakeUser().fQuestions.size(), 2);
    EXPECT_TRUE(FakeUser().fQuestions[0].startsWith(QStringLiteral("Podle zadaného posunu se zdá")));
    EXPECT_TRUE(FakeUser().fQuestions[1].startsWith(QStringLiteral("Pozemek dosud nemá vyplněnou GPS pozici.")));
    EXPECT_EQ(d.result(), QDialog::Accepted)
        << FakeUser().fErrors.join('|').toStdString() << FakeUser().fWarnings.join('|').toStdString();
    EXPECT_EQ(e->PosunX, -740000);
    EXPECT_NEAR(e->Rotace, d.eRotaceDoporucena->text().toDouble(), 1e-9);
    EXPECT_LT(e->Rotace, -5);
    double sirka = 0, delka = 0;
    JtskPoint j;
    j.Y = 740000;
    j.X = 1050000;
    ASSERT_TRUE(JtskToWgs(j, sirka, delka));
    EXPECT_EQ(fP.Vykres.GpsPoziceSirka, sirka);
    EXPECT_EQ(fP.Vykres.GpsPoziceDelka, delka);

    // Cancel on the first question stays in the dialog and writes nothing.
    tVlozenyPodkladShp* f = Podklad(0, 0);
    TVlozenyPodkladShpForm d2;
    d2.Nastav1(f, nullptr, false);
    d2.ePosunX->setText(QStringLiteral("-740000"));
    d2.ePosunY->setText(QStringLiteral("-1050000"));
    FakeUser().fQuestions.clear();
    FakeUser().fAnswers = {-1};
    d2.OKClick();
    EXPECT_EQ(FakeUser().fQuestions.size(), 1);
    EXPECT_EQ(f->PosunX, 0);
}

TEST_F(ShapefileUnderlayDialog, AShiftOrTurnTheProjectWouldNotKeepIsRefused) {
    tVlozenyPodkladShp* e = Podklad(0, 0);
    TVlozenyPodkladShpForm d;
    d.Nastav1(e, nullptr, false);
    for (QLineEdit* pole : {d.ePosunX, d.ePosunY, d.ePosunZ, d.eRotace}) {
        for (QLineEdit* x : {d.ePosunX, d.ePosunY, d.ePosunZ, d.eRotace}) x->setText(QStringLiteral("0"));
        pole->setText(QStringLiteral("2e9"));  // read back as no shift at all
        FakeUser().Reset();
        d.OKClick();
        EXPECT_NE(d.result(), QDialog::Accepted);
        ASSERT_EQ(FakeUser().fErrors.size(), 1) << pole->objectName().toStdString();
        EXPECT_TRUE(FakeUser().fErrors[0].startsWith(QString::fromUtf8("Vámi zadaná hodnota (")))
            << FakeUser().fErrors[0].toStdString();
        EXPECT_EQ(e->PosunX, 0);
        EXPECT_EQ(e->PosunY, 0);
        EXPECT_EQ(e->PosunZ, 0);
        EXPECT_EQ(e->Rotace, 0);
    }
}

TEST_F(ShapefileUnderlayDialog, TheShiftFromTheExtremes) {
    struct tPripad {
        double z0, z1;
        const char* z;
    };
    for (const tPripad& c : {tPripad{0, 0, "0"}, tPripad{5, 15, "10"}, tPripad{-5, 15, "-5"}}) {
        TVlozenyPodkladShpForm d;
        d.Nastav1(Podklad(0, 0), nullptr, false);
        d.TmpEsri = std::make_unique<tEsriShp>();
        d.TmpEsri->XMin = 100.5, d.TmpEsri->XMax = 201.9;
        d.TmpEsri->YMin = -300.2, d.TmpEsri->YMax = -100;
        d.TmpEsri->ZMin = c.z0, d.TmpEsri->ZMax = c.z1;
        d.aPosunPodleExtremu->trigger();
        EXPECT_EQ(d.ePosunX->text(), QStringLiteral("151"));
        EXPECT_EQ(d.ePosunY->text(), QStringLiteral("-200"));
        EXPECT_EQ(d.ePosunZ->text(), QString::fromLatin1(c.z)) << c.z0 << " " << c.z1;
    }
}

TEST_F(ShapefileUnderlayDialog, DifferentShiftsStayEmptyUntilOneIsTyped) {
    tVlozenyPodkladShp* a = Podklad(10, 20);
    tVlozenyPodkladShp* b = Podklad(30, 40);
    a->Soubor = QStringLiteral("/a.shp");
    b->Soubor = QStringLiteral("/b.shp");
    tPrvky v;
    v.Add(a, false);
    v.Add(b, false);
    TVlozenyPodkladShpForm d;
    d.Nastav(v, nullptr, false);
    EXPECT_TRUE(d.ePosunX->text().isEmpty());
    EXPECT_TRUE(d.eSoubor->text().isEmpty());
    d.OKClick();
    EXPECT_EQ(FakeUser().fErrors, QStringList{QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.")});
    EXPECT_NE(d.result(), QDialog::Accepted);
    d.ePosunX->setText(QStringLiteral("5"));
    d.ePosunY->setText(QStringLiteral("6"));
    d.OKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(a->PosunX, 5);
    EXPECT_EQ(b->PosunY, 6);
    EXPECT_EQ(a->Soubor, QStringLiteral("/a.shp"));
    EXPECT_EQ(b->Soubor, QStringLiteral("/b.shp"));
}

namespace {
/// A main file of one record of the shape type: a point's 20 bytes of
/// content, with its height and measure after them for PointZ.
QByteArray SouborJednohoTvaru(int32_t aTyp) {
    const int32_t obsah = aTyp == 11 ? 36 : 20;
    QByteArray b(100 + 8 + obsah, 0);
    qToBigEndian<int32_t>(9994, b.data());
    qToBigEndian<int32_t>(int32_t(b.size() / 2), b.data() + 24);
    qToLittleEndian<int32_t>(1000, b.data() + 28);
    qToLittleEndian<int32_t>(aTyp, b.data() + 32);
    qToBigEndian<int32_t>(1, b.data() + 100);
    qToBigEndian<int32_t>(obsah / 2, b.data() + 104);
    qToLittleEndian<int32_t>(aTyp, b.data() + 108);
    qToLittleEndian<double>(5, b.data() + 112);
    qToLittleEndian<double>(7, b.data() + 120);
    return b;
}
}  // namespace

// A file from another GIS program whose shapes are of a kind the underlay
// does not draw (here the points with height of a survey, PointZ) gave an
// underlay that showed nothing, without a word: the choice says so now. A
// file with points drawn says nothing.
TEST_F(ShapefileUnderlayDialog, AFileWithNothingToDrawIsSaidWhenChosen) {
    QTemporaryDir slozka;
    struct tPripad {
        int32_t typ;
        bool varovani;
    };
    for (const tPripad& c : {tPripad{11, true}, tPripad{1, false}}) {
        SCOPED_TRACE(c.typ);
        FakeUser().Reset();
        const QString soubor = slozka.filePath(QStringLiteral("typ%1.shp").arg(c.typ));
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(SouborJednohoTvaru(c.typ));
        f.close();
        TVlozenyPodkladShpForm d;
        d.Nastav1(Podklad(0, 0), nullptr, false);
        ASSERT_NO_FATAL_FAILURE(VyberSoubor(d, soubor));
        EXPECT_EQ(d.eShapeType->text(), tEsriShp::DejNazevTypuTvaru(c.typ));
        EXPECT_TRUE(FakeUser().fErrors.isEmpty());
        if (!c.varovani) {
            EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        ASSERT_EQ(FakeUser().fWarnings.size(), 1);
        EXPECT_EQ(FakeUser().fWarnings[0],
                  QStringLiteral("V souboru není žádný tvar, který by podklad mohl zobrazit (typ souboru: "
                                 "neznámý typ - Unknown (11)). Zobrazit lze body, čáry, polygony, čáry s výškou "
                                 "a body s výškou."));
    }
}

// A set from a GIS program: its ".cpg" says how its table is coded (a UTF-8
// table has no mark of it itself and showed its Czech garbled with the
// default coding), and a ".prj" of a geographic system says that the
// coordinates are degrees, which the underlay would place as metres, a few
// metres from the origin; both were passed over without a word.
TEST_F(ShapefileUnderlayDialog, WhatTheSetsOwnFilesSayIsTakenWhenTheFileIsChosen) {
    const QByteArray wgs =
        "GEOGCS[\"GCS_WGS_1984\",DATUM[\"D_WGS_1984\",SPHEROID[\"WGS_1984\",6378137.0,"
        "298.257223563]],PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\",0.0174532925199433]]";
    const QByteArray jtsk =
        "PROJCS[\"S-JTSK_Krovak_East_North\",GEOGCS[\"GCS_S_JTSK\"],PROJECTION[\"Krovak\"],"
        "UNIT[\"Meter\",1.0]]";
    struct tPripad {
        const char* prj;
        const char* cpgJmeno;
        const char* cpg;
        int32_t kodovaniPred, kodovaniPo;
        const char* varovani;
    } pripady[] = {
        {wgs.constData(), nullptr, nullptr, 0, 0,
         "Souřadnice podkladu jsou zeměpisné, ve stupních (souřadný systém GCS_WGS_1984 podle souboru .prj). "
         "Podklad umisťuje souřadnice v metrech, zobrazil by se proto na nesprávném místě a v nesprávném "
         "měřítku. Převeďte soubor v programu GIS do souřadného systému S-JTSK (EPSG 5514)."},
        {jtsk.constData(), ".cpg", "UTF-8\n", 0, 1, nullptr},
        {nullptr, ".CPG", "1250", 1, 0, nullptr},
        {nullptr, ".cpg", "CP852", 0, 0,
         "Tabulka .dbf podkladu je podle souboru .cpg v kódování \"CP852\", které podklad neumí přečíst; texty "
         "v ní se mohou zobrazit chybně."},
    };
    int i = 0;
    for (const tPripad& c : pripady) {
        SCOPED_TRACE(i);
        FakeUser().Reset();
        QTemporaryDir slozka;
        const QString soubor = slozka.filePath(QStringLiteral("sada%1.shp").arg(i++));
        const auto zapis = [&](const QString& aPripona, const QByteArray& aObsah) {
            QFile f(QString(soubor).replace(QStringLiteral(".shp"), aPripona));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(aObsah);
        };
        zapis(QStringLiteral(".shp"), SouborJednohoTvaru(1));
        if (c.prj) zapis(QStringLiteral(".prj"), c.prj);
        if (c.cpg) zapis(QLatin1String(c.cpgJmeno), c.cpg);
        tVlozenyPodkladShp* e = Podklad(0, 0);
        e->KodovaniZnakuVDbf = uint8_t(c.kodovaniPred);
        TVlozenyPodkladShpForm d;
        d.Nastav1(e, nullptr, false);
        ASSERT_EQ(d.eKodovaniZnakuVDbf->currentIndex(), c.kodovaniPred);
        ASSERT_NO_FATAL_FAILURE(VyberSoubor(d, soubor));
        EXPECT_EQ(d.eKodovaniZnakuVDbf->currentIndex(), c.kodovaniPo);
        EXPECT_TRUE(FakeUser().fErrors.isEmpty());
        if (c.varovani)
            EXPECT_EQ(FakeUser().fWarnings, QStringList{QString::fromUtf8(c.varovani)});
        else
            EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join(QLatin1Char('\n')).toStdString();
    }
}
