#pragma once
// The running main window over a small plant databank of the test's own,
// installed as the program's bank and removed again after the test.
#include <memory>
#include <vector>

#include "plantdb/plant_databank.h"
#include "plantdb/plant_record.h"
#include "plantdb/ui/plant_databank_browser.h"
#include "plantdb/user_notes.h"
#include "shell/ui/running_main_window_fixture.h"
#include "support/file_bytes.h"
#include "support/plant_bank_fixture.h"

class tHlavniOknoSBankouTest : public tBeziciHlavniOknoTest {
protected:
    /// Writes the records into aSoubor of the test's folder and opens it as the program's bank.
    void InstalujBanku(const std::vector<tDrevina>& aRostliny, const QString& aSoubor) {
        fCesta = fDir.filePath(aSoubor);
        WriteTestFile(fCesta, TestBankBytes(aRostliny));
        fBanka = std::make_unique<tDreviny>(fCesta);
        InstalujDatabankuRostlin(fBanka.get(), &fPoznamky);
    }
    void TearDown() override {
        tBeziciHlavniOknoTest::TearDown();
        InstalujDatabankuRostlin(nullptr, nullptr);
        fBanka.reset();
    }
    QString fCesta;
    std::unique_ptr<tDreviny> fBanka;
    tVlastniUdajeORostlinach fPoznamky;
    QObject fCasovace;
};
