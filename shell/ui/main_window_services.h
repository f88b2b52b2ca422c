#pragma once
// The main window's side of the services the project's commands call: the
// status line, the layer box, the menus and the control state, and the
// program settings the main window keeps. The main window installs it while
// it lives.
#include "document/project_command_services.h"

class TMainForm;

/// Forwards the commands' requests to the main window.
class tSluzbyHlavnihoOkna final : public iOknoPrikazu {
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

private:
    TMainForm& fOkno;
};
