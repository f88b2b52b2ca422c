#pragma once
// The geodata conversions as the project's commands and the drawing
// settings ask for them: installed once at start-up.
#include "document/project_command_services.h"

/// Positions and their conversions: the local metric frame, S-JTSK and UTM.
/// The current GPS position is the main window's location object's last
/// report; without one the user is told there is no position.
class tPolohyGeodat final : public iPolohyPrikazu {
public:
    bool DejAktualniGpsLocation(double& aSirka, double& aDelka) override;
    bool GpsDifferenceToMetres(double aSirka0, double aDelka0, double aSirka, double aDelka, double& aVychod,
                               double& aSever) override;
    bool MetresToGpsPosition(double aSirka0, double aDelka0, double aVychod, double aSever, double& aSirka,
                             double& aDelka) override;
    bool WgsToJtsk(double aSirka, double aDelka, double& Y, double& X) override;
    double JtskMeridianConvergence(double Y, double X) override;
    bool WgsToUtm(double aSirka, double aDelka, double& aVychod, double& aSever) override;
};

/// Installs the conversions (the commands' positions and the GPS position
/// offer of the drawing settings); nullptr-safe to call again.
void InstalujPrevodyGeodat();
/// Takes them back out again (program end, tests).
void OdinstalujPrevodyGeodat();
