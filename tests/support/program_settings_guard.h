#pragma once
// The settings a program run or a confirmed settings dialog sets for the
// whole process (drawing, views, textures, the plant databank, the configuration): kept while
// the guard lives and put back when it goes, so that one test's run leaves
// the plan's zoom and the tools of the next as they were.
#include <memory>

#include "canvas/canvas_settings.h"
#include "canvas/texture_catalogue.h"
#include "planview/view_settings_config.h"
#include "plantdb/plant_record.h"
#include "shell/config.h"

class tZachovaneNastaveniProgramu {
public:
    tZachovaneNastaveniProgramu() = default;
    tZachovaneNastaveniProgramu(const tZachovaneNastaveniProgramu&) = delete;
    tZachovaneNastaveniProgramu& operator=(const tZachovaneNastaveniProgramu&) = delete;
    ~tZachovaneNastaveniProgramu() {
        NastaveniKresleni() = fKresleni;
        NastaveniPohledu() = fPohledy;
        NastaveniTextur() = fTextury;
        PlantDbSettings() = fDatabanka;
        NahradConfig(std::make_unique<tConfig>(fConfig));
    }

private:
    const tNastaveniKresleni fKresleni = NastaveniKresleni();
    const tNastaveniPohledu fPohledy = NastaveniPohledu();
    const tNastaveniTextur fTextury = NastaveniTextur();
    const tPlantDbSettings fDatabanka = PlantDbSettings();
    const tConfig fConfig = Config();
};
