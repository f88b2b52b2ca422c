#pragma once
// The print layouts' part of the program's start: their element kinds in the
// type registry and the drawing service of the sheets' windows.
#include "document/project_drawing.h"

/// Registers the sheet, the print areas of the plan and the print area of a sheet.
void InstalujPrvkyRozvrzeni();

/// The sheets as their windows draw them.
class tRozvrzeniKresleniSluzba final : public iRozvrzeniKresleni {
public:
    bool RozmeryRozvrzeni(tRozvrzeniTisku* rt, double& Sirka, double& Vyska, bool& HraniceA4) const override;
    const tViditelnostVrstev* ViditelneVrstvyRozvrzeni(tRozvrzeniTisku* rt) const override;
    tVodiciCary* VodiciCaryRozvrzeni(tRozvrzeniTisku* rt) const override;
};

/// The installed instance the start-up hands to InstalujRozvrzeniKresleni.
const iRozvrzeniKresleni& SluzbaRozvrzeniKresleni();
