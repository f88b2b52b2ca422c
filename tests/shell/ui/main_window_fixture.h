#pragma once
// What the tests of the main window start from: private autosave and
// projects folders, the folders the project document uses, and a one-plant
// databank behind the projects' plant services.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "document/project_base.h"
#include "document/project_drawing.h"
#include "document/project_services.h"
#include "plantdb/plant_databank.h"
#include "planview/drawing_services.h"
#include "plantdb/project_plant_services.h"
#include "shell/folders.h"
#include "support/file_bytes.h"
#include "support/plant_bank_fixture.h"
#include "support/fake_project_services.h"

class tHlavniOknoTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fDir.isValid());
        Slozky().AutoSave = fDir.path() + "/autosave/";
        Slozky().Projekty = fDir.path() + "/prj/";
        QDir().mkpath(Slozky().AutoSave);
        QDir().mkpath(Slozky().Projekty);
        FakeProjekt().Nastaveni.SlozkaAutosave = Slozky().AutoSave;
        InstalujNastaveniProjektu(&FakeProjekt());
        const QString banka = fDir.path() + "/Dreviny.dat";
        ASSERT_TRUE(WriteFileBytes(banka, TestBankBytes({TestPlant(1, 1, "Acer campestre")})));
        fBanka = std::make_unique<tDreviny>(banka);
        InstalujRostlinneSluzbyProjektu(fBanka.get());
        InstalujSluzbyPudorysu();  // as at the program's start
    }
    void TearDown() override {
        InstalujPomuckyKresleni(nullptr);
        InstalujSluzbyPrvku(nullptr);
        InstalujRostlinneSluzbyProjektu(nullptr);
        fBanka.reset();
        Slozky() = {};
        InstalujNastaveniProjektu(nullptr);
        FakeProjekt().Nastaveni = {};
    }

    QTemporaryDir fDir;
    std::unique_ptr<tDreviny> fBanka;
};
