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
    /// The terrain model manager (1106) and the automatic joining of terrain points
    /// (1082); every other settings dialog as the default.
    bool DialogNastaveni(tProjekt& aProjekt, iOknoProjektu* aOkno, int aKodPrikazu, bool& aAktualizovatPrvky) override;

private:
    TMainForm& fOkno;
};
