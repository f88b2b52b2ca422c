#pragma once
// The main window's side of the services the project document and its
// commands call: the status line, the layer box, the menus and the control
// state, the program settings the main window keeps, the save dialog, the
// recent files and the project's windows. The main window installs it while
// it lives.
#include "document/project_command_services.h"
#include "document/project_services.h"

class TMainForm;

/// Forwards the project's and the commands' requests to the main window.
class tSluzbyHlavnihoOkna final : public iOknoPrikazu, public iHlavniOknoProjektu {
public:
    explicit tSluzbyHlavnihoOkna(TMainForm& aOkno) : fOkno(aOkno) {}
    /// The info panel is refreshed at its next tick.
    void ObnovStatus(tProjekt* aProjekt) override;
    /// The layer box shows the project's layers.
    void UkazVrstvy(tProjekt* aProjekt) override;
    /// The actions' state for the active view window and its project.
    void UpravMenu(tProjekt* aProjekt) override;
    void NastavOvladaciPrvky(tProjekt* aProjekt) override;
    void UkazMesic(tProjekt* aProjekt) override;
    void UkazCas(tProjekt* aProjekt) override;
    void UkazStari(tProjekt* aProjekt) override;
    /// The configured decimals of coordinates, read at each use.
    int DesMistaSouradnic() override;

    /// The main window's save dialog.
    bool DejNazevProUlozeni(const QString& aSlozka, const QString& aNazev, QString& aZvoleny) override;
    void PridejDoPoslednich(const QString& aSoubor) override;
    /// The status bar's "Změněn".
    void ZobrazStav(tProjekt* aProjekt) override;
    /// The info panel is refreshed.
    void KonecOperace(tProjekt* aProjekt) override;
    void ProjektZanika(tProjekt* aProjekt) override;
    void AktualizujZaznamyOken(tProjekt* aProjekt) override;
    void PojmenujOkna(tProjekt* aProjekt) override;
    void ZavriOkna(tProjekt* aProjekt) override;

private:
    TMainForm& fOkno;
};

/// The terrain's settings dialogs: the automatic joining of terrain points
/// (1082), the terrain model manager (1106), the terrain's properties (1036)
/// and the commands over the whole terrain (1116, 1117, 1141, 1142). False for every other code;
/// otherwise aVysledek is what the dialog answered.
bool DialogNastaveniTerenu(TMainForm& aHlavni, tProjekt& aProjekt, iOknoProjektu* aOkno, int aKodPrikazu,
                           bool& aVysledek);

/// The command dialogs the main window has: the edit forms of guide lines,
/// the property dialogs of the element kinds and the hatching by flower
/// colour. Every other dialog answers as the interface's default does.
class tDialogyHlavnihoOkna final : public iDialogyPrikazu {
public:
    explicit tDialogyHlavnihoOkna(TMainForm& aOkno) : fOkno(aOkno) {}
    /// Adding a guide line opens the edit form of its kind; the line stays only on OK.
    bool UpravVodiciCaru(tVodiciCara& aCara, tProjekt& aProjekt) override;
    /// The registered property dialog of the kind; a kind without one shows
    /// the notice that the function is not available yet.
    int DialogPrvku(tProjekt& aProjekt, iOknoProjektu* aOkno, uint16_t aKod, tPrvky& aPrvky) override;
    /// "Výběr prvků pro úpravu": a list of the kinds with their counts.
    bool VyberPrvkuProUpravu(const QStringList& aRadky, int& aVybrany) override;
    /// "Šrafování podle barvy kvetení", started from the project's last values.
    bool SrafovaniPodleBarvyKvetu(tProjekt& aProjekt, TAlphaColor aBarva, float& aKryti, float& aPomerBile) override;
    // The editing and project dialogs (editing_dialog_services.cpp).
    bool ZmenaVelikosti(double& aProcent) override;
    bool ZmenaVelikostiPrvku(tProjekt& aProjekt, const tPrvky& aPrvky, tZmenaVelikostiPrvkuHodnoty& aHodnoty) override;
    bool PosunPrvku(tProjekt& aProjekt, const tPrvky& aPrvky, tPosunPrvkuHodnoty& aHodnoty) override;
    bool OtoceniPrvku(tProjekt& aProjekt, const tPrvky& aPrvky, tOtoceniPrvkuHodnoty& aHodnoty) override;
    bool PravidelnyTvar(tPravidelnyTvarHodnoty& aHodnoty) override;
    bool ZarovnaniVRozvrzeni(tZarovnaniVRozvrzeniHodnoty& aHodnoty) override;
    bool NajitText(tNajitTextData& aData) override;
    bool TextKPrvkum(QString& aText, double& aVelikostPisma) override;
    /// "Výběr prvků podle kategorie" with the layer checklist.
    bool VyberKategorie(tProjekt& aProjekt, const tVyberKategorieVstup& aVstup,
                        tVyberKategorieVysledek& aVysledek) override;
    /// "Tloušťka, barva a typ čáry" for the selection's combined style.
    bool DialogCary(tProjekt& aProjekt, tCaraBgra& aCara) override;
    bool DialogCaryVrstvy(tProjekt& aProjekt, tCaraBgra& aCara) override;
    /// The layout manager in pick mode (layout/ui/layout_manager_window.h).
    bool ViditelnostRozvrzeni(tProjekt& aProjekt, tViditelnostVrstev& aViditelnost) override;
    /// "Poznámky k projektu".
    void UkazPoznamky(tProjekt& aProjekt) override;
    /// The layer manager choosing a layer.
    bool VyberVrstvu(tProjekt& aProjekt, int aOznacena, int& aVybrana) override;
    /// The project's settings dialogs the program has (the terrain model manager 1106 and the
    /// automatic joining of terrain points 1082 among them); the others answer as the default.
    bool DialogNastaveni(tProjekt& aProjekt, iOknoProjektu* aOkno, int aKodPrikazu, bool& aAktualizovatPrvky) override;
    int16_t VyberRostlinu(tProjekt& aProjekt) override;
    /// "Vložení souboru ve formátu PDF" (geodata/ui/import_pdf_form.h).
    bool StrankaZPdf(tProjekt& aProjekt, QByteArray& aObrazek, double& aSirkaMm, double& aVyskaMm) override;

private:
    TMainForm& fOkno;
};
