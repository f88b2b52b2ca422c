#pragma once
// The program-wide state of the element core, set up once at start on the
// main thread before the main window exists and released at exit: the list
// of used hatchings, the snapping settings used while moving elements, the name lists filled from
// the resources, the names of the private clipboard formats and the
// command-line flag that suppresses the 3D views.
//
// The single-instance guard belongs to the application shell (a local
// server), so the element core keeps no named mutex of its own.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "document/snapping.h"
#include "platform/clipboard.h"
#include "document/used_hatchings.h"

/// Names of the private clipboard formats (one MIME type each on the platform).
inline constexpr const char* kFormatSchrankyPrvky = "Prvky Florvane";
inline constexpr const char* kFormatSchrankyOkna = "Florvane - okna";
inline constexpr const char* kFormatSchrankyRozvrzeniTisku = "Florvane - rozvržení tisku";
inline constexpr const char* kFormatSchrankyCislovaniRostlin = "Florvane - číslování rostlin";
inline constexpr const char* kFormatSchrankyPodkladDxf = "Florvane - připojený podklad DXF";

struct tJadroPrvku {
    /// The hatchings used last, filled from "Srafy.dat" later in the start.
    std::unique_ptr<tPouziteSrafy> PouziteSrafy;
    /// Vertices and curve points on, insertion points and segments off.
    std::unique_ptr<tPrichytavani> PrichytavaniProPresun;
    /// The stake length choices of the price list and the budget.
    QStringList StakeLengthNames;
    QStringList StakeLengthNamesSlovak;
    /// The engineering network kinds 1-7.
    QStringList NetworkKindNames;
    /// The five private clipboard formats, in the order above.
    std::vector<tClipboardFormat> FormatySchranky;
    /// The command line holds "Potlacit3D" (after - or /, any letter case).
    bool Potlacit3D = false;
};

/// Sets the state up; a second call does nothing. The arguments are the
/// program's command line without the program name.
void InicializujJadroPrvku(const QStringList& aArgumenty);
/// Releases the state (once).
void UkonciJadroPrvku();
/// The state; valid between the two calls.
tJadroPrvku& JadroPrvku();

/// True when the command line holds the switch that suppresses 3D views.
bool JePrepinacPotlacit3D(const QStringList& aArgumenty);
