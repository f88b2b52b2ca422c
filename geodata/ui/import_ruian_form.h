#pragma once
// "Import podkladů z RÚIAN / ČÚZK": a cadastral exchange file opened, its
// municipalities and cadastral areas listed, its parcels placed in the plan.
#include "core/ui/base_dialogs.h"
#include "geodata/cadastre_vfr.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class iOknoProjektu;
class tProjekt;

class TImportRuianForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TImportRuianForm(QWidget* parent = nullptr);
    void Nastav(tProjekt* aProjekt, iOknoProjektu* aOkno);

    QLineEdit* eSoubor = nullptr;
    QListWidget* eBoxKatastralniUzemi = nullptr;
    QListWidget* eBoxObce = nullptr;
    QPushButton *aImport = nullptr, *aStorno = nullptr, *aOtevritSoubor = nullptr, *aZavritSoubor = nullptr,
                *aNajitSoubor = nullptr;

private:
    void NajitSoubor();
    void OtevritSoubor();
    void ZavritSoubor();
    void Import();
    void ObnovPovoleni();

    tProjekt* fProjekt = nullptr;
    iOknoProjektu* fOkno = nullptr;
    std::unique_ptr<tObsahVfr> fObsah;  ///< the open file's content, none when no file is open
};
