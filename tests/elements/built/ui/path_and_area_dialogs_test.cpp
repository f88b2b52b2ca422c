// The property dialogs of paths, junctions, streams, ponds and paved areas
// under the offscreen platform: the common rules on one and on three
// elements; the path's kinds exclusive across their two groups, the rows
// and pitches limited, a pitch of 0 refused; the way of entry switched with
// the width typed in the same dialog; the surface a new path, junction or
// paved area leaves to the project (never after a failed write, never from
// an edited element or a stream); the mulch controls of paved areas.
#include <QDir>
#include <gtest/gtest.h>
#include <stdexcept>

#include "canvas/material.h"
#include "document/ui/element_dialogs.h"
#include "elements/built/register_built_elements.h"
#include "elements/built/ui/area_dialogs.h"
#include "elements/built/ui/path_dialogs.h"
#include "support/element_dialog_test_support.h"
#include "support/dialog_test_steps.h"

namespace {

class PathAndAreaDialogsTest : public dialog_test::tDialogPrvkuTest {
protected:
    void SetUp() override {
        tDialogPrvkuTest::SetUp();
        InstalujStavebniPrvky();
    }
};

/// A path dialog whose write fails on the second path.
class tCestaSeSelhanim : public TCestaForm {
protected:
    void ZapisNavic(tCesta& c) override {
        if (++fZapisu == 2) throw std::runtime_error("disk");
        TCestaForm::ZapisNavic(c);
    }
    int fZapisu = 0;
};

tMaterial BarvaPovrchu(uint8_t b) {
    tMaterial m;
    m.SetBarva(b, 0, 0);
    return m;
}

QString CisloCesty(const char* text) {
    return QString::fromLatin1(text).replace('.', UserNumberFormat().decimalSeparator);
}

TEST_F(PathAndAreaDialogsTest, EveryDialogFollowsTheRulesOfOneAndOfSeveralElements) {
    {
        SCOPED_TRACE("cesta");
        OverSpolecnaPravidla<TCestaForm, tCesta>(&TCestaForm::eSirka, &tKomunikace0::Sirka, 2, "3/2", 1.5);
    }
    {
        SCOPED_TRACE("krizovatka");
        OverSpolecnaPravidla<TKrizovatkaForm, tKrizovatka>(&TKrizovatkaForm::eVyska, &tKrizovatka::Vyska, 0.1,
                                                           "1/10*2", 0.2);
    }
    {
        SCOPED_TRACE("potok");
        OverSpolecnaPravidla<TPotokForm, tPotok>(&TPotokForm::eSirka, &tKomunikace0::Sirka, 3, "2", 2);
    }
    {
        SCOPED_TRACE("zpevnena plocha");
        OverSpolecnaPravidla<TZpevnenaPlochaForm, tZpevnenaPlocha>(&TZpevnenaPlochaForm::eDosah, &tPlocha0::Dosah,
                                                                   2, "7", 7);
    }
}

TEST_F(PathAndAreaDialogsTest, PathRowsPitchesAndStoneSizes) {
    struct tPripad {
        const char* rady;
        const char* roztecRad;
        int32_t ocekavaneRady;
        double ocekavanaRoztecRad;
    };
    const tPripad pripady[] = {{"0", "0", 1, 0.01}, {"250", "0.5", 100, 0.5}, {"3", "-1", 3, 0.01}};
    for (const tPripad& p : pripady) {
        std::vector<tCesta*> t = PridejPrvky<tCesta>(1);
        auto f = Otevri<TCestaForm>(t);
        f->eSlapPocetRad->setText(QString::fromLatin1(p.rady));
        f->eSlapRoztecRad->setText(CisloCesty(p.roztecRad));
        ASSERT_TRUE(Potvrd(*f)) << p.rady;
        EXPECT_EQ(t[0]->SlapPocetRad, p.ocekavaneRady) << p.rady;
        EXPECT_EQ(t[0]->SlapRoztecRad, p.ocekavanaRoztecRad) << p.rady;
    }
    // a pitch of 0 is refused with the warning; an empty pitch keeps each path's
    std::vector<tCesta*> t = PridejPrvky<tCesta>(2);
    t[1]->SlapRoztec = 0.8;
    t[1]->SlapPocetRad = 2;
    auto f = Otevri<TCestaForm>(t);
    EXPECT_EQ(f->eSlapRoztec->text(), QString());
    EXPECT_EQ(f->eSlapPocetRad->text(), QString());
    f->eSlapRoztec->setText(QStringLiteral("0"));
    f->eSlapSirka->setText(QStringLiteral("1"));
    EXPECT_FALSE(Potvrd(*f));
    EXPECT_EQ(FakeUser().fWarnings, QStringList{QString::fromUtf8("Rozteč šlapáků musí být větší než 0.")});
    EXPECT_EQ(t[0]->SlapSirka, tCesta::kVychoziSlapSirka);
    f->eSlapRoztec->clear();
    ASSERT_TRUE(Potvrd(*f));
    EXPECT_EQ(t[0]->SlapRoztec, tCesta::kVychoziSlapRoztec);
    EXPECT_EQ(t[1]->SlapRoztec, 0.8);
    EXPECT_EQ(t[1]->SlapPocetRad, 2);
    EXPECT_EQ(t[1]->SlapSirka, 1);
    // a bad row count: the integer message, nothing written
    FakeUser().Reset();
    auto g = Otevri<TCestaForm>(t);
    g->eSlapPocetRad->setText(QStringLiteral("1.5"));
    g->eVyska->setText(QStringLiteral("1"));
    EXPECT_FALSE(Potvrd(*g));
    EXPECT_EQ(FakeUser().fErrors, QStringList{QString::fromUtf8("Hodnota (celé číslo) je chybně zadána.")});
    EXPECT_EQ(t[0]->Vyska, 0);
}

TEST_F(PathAndAreaDialogsTest, PathKindsAreExclusiveAcrossTheirGroupsAndMixedKindsStayUntouched) {
    std::vector<tCesta*> t = PridejPrvky<tCesta>(2);
    t[1]->Typ = tCesta::kKulate;
    auto f = Otevri<TCestaForm>(t);
    for (QRadioButton* r : {f->eTyp0, f->eTyp1, f->eTyp2, f->eTyp3}) EXPECT_FALSE(r->isChecked());
    EXPECT_TRUE(f->PanelSouvisla->isEnabled());
    ASSERT_TRUE(Potvrd(*f));
    EXPECT_EQ(t[0]->Typ, tCesta::kSouvisla);
    EXPECT_EQ(t[1]->Typ, tCesta::kKulate);

    auto g = Otevri<TCestaForm>(std::vector<tCesta*>{t[1]});
    EXPECT_TRUE(g->eTyp2->isChecked());
    EXPECT_FALSE(g->PanelSouvisla->isEnabled());
    g->eTyp0->click();
    EXPECT_FALSE(g->eTyp2->isChecked());
    EXPECT_TRUE(g->PanelSouvisla->isEnabled());
    g->eTyp3->click();
    EXPECT_FALSE(g->eTyp0->isChecked());
    EXPECT_FALSE(g->PanelSouvisla->isEnabled());
    ASSERT_TRUE(Potvrd(*g));
    EXPECT_EQ(t[1]->Typ, tCesta::kNepravidelne);
}

TEST_F(PathAndAreaDialogsTest, SwitchingTheWayOfEntryUsesTheWidthOfTheSameDialog) {
    std::vector<tCesta*> t = PridejPrvky<tCesta>(1);
    const tVrchol osa[] = {{0, 0, 0}, {10, 0, 0}};
    t[0]->OdstranCary();
    t[0]->VytvorCaru(2, osa, 0xF003);
    auto f = Otevri<TCestaForm>(t);
    EXPECT_TRUE(f->Zadani.eStrany1->isChecked());
    f->eSirka->setText(QStringLiteral("4"));
    f->Zadani.eStrany2->setChecked(true);
    ASSERT_TRUE(Potvrd(*f));
    ASSERT_TRUE(t[0]->DveStrany);
    ASSERT_EQ(t[0]->DejPocetCar(), 2);
    EXPECT_NEAR(std::abs(t[0]->DejBodCary(0, 0).v.yy - t[0]->DejBodCary(1, 0).v.yy), 4, 1e-9);
    // back to axis and width: the mean distance of the sides, whatever is typed
    auto g = Otevri<TCestaForm>(t);
    EXPECT_TRUE(g->Zadani.eStrany2->isChecked());
    g->eSirka->setText(QStringLiteral("9"));
    g->Zadani.eStrany1->setChecked(true);
    ASSERT_TRUE(Potvrd(*g));
    EXPECT_FALSE(t[0]->DveStrany);
    EXPECT_NEAR(t[0]->Sirka, 4, 1e-9);
    // two paths whose ways differ: neither is checked and both keep theirs
    std::vector<tCesta*> dve = PridejPrvky<tCesta>(1);
    dve.insert(dve.begin(), t[0]);
    t[0]->ZMENASTRAN(true);
    auto h = Otevri<TCestaForm>(dve);
    EXPECT_FALSE(h->Zadani.eStrany1->isChecked());
    EXPECT_FALSE(h->Zadani.eStrany2->isChecked());
    ASSERT_TRUE(Potvrd(*h));
    EXPECT_TRUE(dve[0]->DveStrany);
    EXPECT_FALSE(dve[1]->DveStrany);
}

TEST_F(PathAndAreaDialogsTest, StreamConnectionFlagsGrayedWhenTheyDiffer) {
    std::vector<tPotok*> t = PridejPrvky<tPotok>(3);
    t[1]->Neprichytavat[1] = true;
    auto f = Otevri<TPotokForm>(t);
    EXPECT_EQ(f->Zadani.eNeprichytavat0->checkState(), Qt::Unchecked);
    EXPECT_EQ(f->Zadani.eNeprichytavat1->checkState(), Qt::PartiallyChecked);
    f->Zadani.eNeprichytavat0->setCheckState(Qt::Checked);
    f->Material->SetBarva(2, 0, 0);
    f->Novy = true;  // the stream remembers nothing even for a new one
    const tMaterial pred = fP.Cesta_Material;
    ASSERT_TRUE(Potvrd(*f));
    EXPECT_FALSE(fP.Cesta_Material.JeOdlisny(&pred));
    for (tPotok* p : t) EXPECT_TRUE(p->Neprichytavat[0]);
    EXPECT_FALSE(t[0]->Neprichytavat[1]);
    EXPECT_TRUE(t[1]->Neprichytavat[1]);
}

TEST_F(PathAndAreaDialogsTest, ANewPathJunctionOrAreaLeavesItsSurfaceToTheProjectOnlyWhenConfirmed) {
    const tMaterial pred = fP.Cesta_Material;
    // an edited path changes nothing in the project
    auto f = Otevri<TCestaForm>(PridejPrvky<tCesta>(1));
    f->Material->SetBarva(13, 0, 0);
    ASSERT_TRUE(Potvrd(*f));
    EXPECT_FALSE(fP.Cesta_Material.JeOdlisny(&pred));
    // a new path whose write fails: neither marked nor remembered, both paths as they were
    std::vector<tCesta*> dve = PridejPrvky<tCesta>(2);
    auto s = Otevri<tCestaSeSelhanim>(dve, true);
    s->Material->SetBarva(13, 0, 0);
    s->eVyska->setText(QStringLiteral("1"));
    EXPECT_FALSE(Potvrd(*s));
    EXPECT_FALSE(fP.Zmeneno());
    EXPECT_FALSE(fP.Cesta_Material.JeOdlisny(&pred));
    EXPECT_EQ(dve[0]->Vyska, 0);
    // a confirmed new junction: the next new path, junction and area start with its surface
    auto k = Otevri<TKrizovatkaForm>(PridejPrvky<tKrizovatka>(1), true);
    k->Material->SetBarva(13, 0, 0);
    ASSERT_TRUE(Potvrd(*k));
    const tMaterial trinacta = BarvaPovrchu(13);
    EXPECT_FALSE(tCesta(&fP).Material->JeOdlisny(&trinacta));
    EXPECT_FALSE(tZpevnenaPlocha(&fP).Material->JeOdlisny(&trinacta));
    auto z = Otevri<TZpevnenaPlochaForm>(PridejPrvky<tZpevnenaPlocha>(1), true);
    z->Material->SetBarva(14, 0, 0);
    ASSERT_TRUE(Potvrd(*z));
    const tMaterial ctrnacta = BarvaPovrchu(14);
    EXPECT_FALSE(tKrizovatka(&fP).Material->JeOdlisny(&ctrnacta));
}

TEST_F(PathAndAreaDialogsTest, MulchControlsFollowTheCheckBoxAndTheNamesOfTheProject) {
    fP.MinulyMulcovaciMaterial = QString();
    std::vector<tZpevnenaPlocha*> t = PridejPrvky<tZpevnenaPlocha>(2);
    auto f = Otevri<TZpevnenaPlochaForm>(std::vector<tZpevnenaPlocha*>{t[0]});
    EXPECT_FALSE(f->eMulcovaniNazevMaterialu->isEnabled());
    EXPECT_FALSE(f->aTexturaMulcovani->isEnabled());
    EXPECT_FALSE(f->aPouzitMinuleMulcovani->isEnabled());
    f->eMulcovani->click();
    EXPECT_TRUE(f->eMulcovaniNazevMaterialu->isEnabled());
    EXPECT_TRUE(f->aTexturaMulcovani->isEnabled());
    EXPECT_FALSE(f->aPouzitMinuleMulcovani->isEnabled());  // no last mulch material yet
    EXPECT_EQ(f->eMulcovaniNazevMaterialu->count(), 14);
    // "kůra jemná" from the list sets the fine-bark texture, as the button does
    f->eMulcovaniNazevMaterialu->setCurrentIndex(
        f->eMulcovaniNazevMaterialu->findText(QString::fromUtf8("kůra jemná")));
    f->DoplnTexturuPodleNazvuMulcovani();
    tMaterial kura;
    kura.SetTextInt(74);
    EXPECT_FALSE(f->Material->JeOdlisny(&kura));
    ASSERT_TRUE(Potvrd(*f));
    EXPECT_TRUE(t[0]->Mulcovani);
    EXPECT_EQ(t[0]->MulcovaniNazevMaterialu, QString::fromUtf8("kůra jemná"));
    EXPECT_EQ(fP.MinulyMulcovaciMaterial, QString::fromUtf8("kůra jemná"));

    // one mulched and one not: grayed, enabled, and OK keeps both; names differ and stay
    t[1]->MulcovaniNazevMaterialu = QStringLiteral("jiný");
    tZpevnenaPlocha* jina = PridejPrvky<tZpevnenaPlocha>(1)[0];  // not edited: its name comes from the project
    jina->Mulcovani = true;
    jina->Vyska = 0.05;
    tZpevnenaPlocha* mech = PridejPrvky<tZpevnenaPlocha>(1)[0];
    mech->Mulcovani = true;
    mech->Vyska = 0.02;
    mech->MulcovaniNazevMaterialu = QStringLiteral("mech");
    jina->MulcovaniNazevMaterialu = QStringLiteral("vlastní mulč");
    auto g = Otevri<TZpevnenaPlochaForm>(t);
    EXPECT_EQ(g->eMulcovani->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(g->eMulcovaniNazevMaterialu->isEnabled());
    EXPECT_TRUE(g->aPouzitMinuleMulcovani->isEnabled());
    EXPECT_EQ(g->eMulcovaniNazevMaterialu->currentText(), QString());
    const int i = g->eMulcovaniNazevMaterialu->findText(QStringLiteral("vlastní mulč"));
    ASSERT_GE(i, 0);  // the project's own name is listed, without a code
    EXPECT_EQ(g->eMulcovaniNazevMaterialu->itemData(i).toInt(), 0);
    // in Czech alphabetical order among the built-in names
    EXPECT_EQ(g->eMulcovaniNazevMaterialu->findText(QStringLiteral("mech")),
              g->eMulcovaniNazevMaterialu->findText(QString::fromUtf8("listí")) + 1);
    ASSERT_TRUE(Potvrd(*g));
    EXPECT_TRUE(t[0]->Mulcovani);
    EXPECT_FALSE(t[1]->Mulcovani);
    EXPECT_EQ(t[1]->MulcovaniNazevMaterialu, QStringLiteral("jiný"));
    EXPECT_EQ(fP.MinulyMulcovaciMaterial, QString::fromUtf8("kůra jemná"));

    // a project name chosen leaves the surface; a single area's name can be cleared
    auto h = Otevri<TZpevnenaPlochaForm>(std::vector<tZpevnenaPlocha*>{t[0]});
    const tMaterial pred = *h->Material;
    h->eMulcovaniNazevMaterialu->setCurrentIndex(h->eMulcovaniNazevMaterialu->findText(QStringLiteral("vlastní mulč")));
    h->DoplnTexturuPodleNazvuMulcovani();
    EXPECT_FALSE(h->Material->JeOdlisny(&pred));
    h->eMulcovaniNazevMaterialu->setEditText(QString());
    ASSERT_TRUE(Potvrd(*h));
    EXPECT_EQ(t[0]->MulcovaniNazevMaterialu, QString());
    EXPECT_EQ(fP.MinulyMulcovaciMaterial, QString::fromUtf8("kůra jemná"));

    // the last-material button fills the last name and its surface
    auto m = Otevri<TZpevnenaPlochaForm>(std::vector<tZpevnenaPlocha*>{t[0]});
    m->aPouzitMinuleMulcovani->trigger();
    EXPECT_EQ(m->eMulcovaniNazevMaterialu->currentText(), QString::fromUtf8("kůra jemná"));
    EXPECT_FALSE(m->Material->JeOdlisny(&kura));
}

TEST_F(PathAndAreaDialogsTest, PondMaterialMixedUntilChosen) {
    std::vector<tJezirko*> t = PridejPrvky<tJezirko>(2);
    t[0]->Material->SetBarva(3, 0, 0);
    auto f = Otevri<TJezirkoForm>(t);
    EXPECT_EQ(f->MaterialPlochy->Typ, tTypMaterialu::tmNezadany);
    ASSERT_TRUE(Potvrd(*f));
    const tMaterial treti = BarvaPovrchu(3);
    EXPECT_FALSE(t[0]->Material->JeOdlisny(&treti));
    EXPECT_TRUE(t[1]->Material->JeOdlisny(&treti));
    auto g = Otevri<TJezirkoForm>(t);
    g->MaterialPlochy->SetBarva(3, 0, 0);
    ASSERT_TRUE(Potvrd(*g));
    EXPECT_FALSE(t[1]->Material->JeOdlisny(&treti));
}

TEST(PathAndAreaDialogRegistry, EachCodeOpensItsDialogAndThePathDialogIsShown) {
    InstalujDialogyCest();
    InstalujDialogyPloch();
    const std::pair<uint16_t, const char*> kody[] = {{kKodCesta, "TCestaForm"},
                                                     {kKodKrizovatka, "TKrizovatkaForm"},
                                                     {kKodPotok, "TPotokForm"},
                                                     {kKodJezirko, "TJezirkoForm"},
                                                     {kKodZpevnenaPlocha, "TZpevnenaPlochaForm"}};
    for (const auto& [kod, trida] : kody) {
        std::unique_ptr<QDialog> d(CreateElementDialog(kod));
        ASSERT_NE(d, nullptr) << trida;
        EXPECT_STREQ(d->metaObject()->className(), trida);
    }
    tCesta c;
    tPrvky v;
    v.Add(&c, false);
    TCestaForm f;
    f.Nastav(v, nullptr, true);
    f.show();
    UlozSnimek(f, "florvane_path_dialog.png");
    tZpevnenaPlocha z;
    tPrvky v2;
    v2.Add(&z, false);
    TZpevnenaPlochaForm g;
    g.Nastav(v2, nullptr, true);
    g.show();
    UlozSnimek(g, "florvane_paved_area_dialog.png");
    tPotok p;
    tPrvky v3;
    v3.Add(&p, false);
    TPotokForm h;
    h.Nastav(v3, nullptr, true);
    h.show();
    UlozSnimek(h, "florvane_stream_dialog.png");
}

}  // namespace
