#pragma once
// The delivered plant databank for the projects a test opens: a copy of its
// own, since opening a databank locks it and the other test programs open
// the delivered one meanwhile; installed while the object lives.
#include <QTemporaryDir>

#include "plantdb/plant_databank.h"
#include "plantdb/project_plant_services.h"
#include "support/file_bytes.h"
#include "support/plant_bank_fixture.h"
#include "support/test_environment.h"

class tDodanaDatabankaProjektu {
public:
    tDodanaDatabankaProjektu() { InstalujRostlinneSluzbyProjektu(&fBanka); }
    ~tDodanaDatabankaProjektu() { InstalujRostlinneSluzbyProjektu(nullptr); }
    tDodanaDatabankaProjektu(const tDodanaDatabankaProjektu&) = delete;
    tDodanaDatabankaProjektu& operator=(const tDodanaDatabankaProjektu&) = delete;
    /// Whether the copy was written (the bank is empty otherwise).
    bool Zkopirovana() const { return fZkopirovana; }

private:
    QString Kopie() {
        const QString cesta = fSlozka.filePath(QStringLiteral("Dreviny.dat"));
        fZkopirovana = WriteFileBytes(cesta, ReadTestFile(BuildBasePath(QStringLiteral("Data/Dreviny.dat"))));
        return cesta;
    }
    QTemporaryDir fSlozka;
    bool fZkopirovana = false;
    const tDreviny fBanka{Kopie()};
};
