/*
 * Stands in for the 3D looks of plants while no service is installed: the base class's own bodies
 * show a notice or return nothing. Callers go through VzhledRostlinEditoru(), which gives the
 * installed service or this default.
 */
#include "plantdb/ui/record_editor_looks.h"

#include "canvas/tarvel_bitmap.h"
#include "platform/installed_services.h"
#include "platform/user_interaction.h"

namespace {
tSluzba<const iVzhledRostlinEditoru, iVzhledRostlinEditoru> gSluzba("vzhled rostlin v editoru databanky");
}  // namespace

std::unique_ptr<tTarvelBitmap> iVzhledRostlinEditoru::NahledNoveKresby(const tDrevina&, int, TColor) const {
    return nullptr;
}

void iVzhledRostlinEditoru::UpravModel3D(QWidget*, const tDrevina*) const { ShowNotAvailable(); }

// The result parameter is left untouched when this returns false, so a caller may read it only
// after true.
bool iVzhledRostlinEditoru::VyberNovouKresbu(QWidget*, const tDrevina&, int32_t, int32_t&) const {
    ShowNotAvailable();
    return false;
}

bool iVzhledRostlinEditoru::VyberStarouKresbu(QWidget*, const tDrevina&, uint16_t&) const {
    ShowNotAvailable();
    return false;
}

bool iVzhledRostlinEditoru::VyberKresbuTrvalky(QWidget*, uint8_t, uint8_t, int32_t, int32_t&) const {
    ShowNotAvailable();
    return false;
}

const iVzhledRostlinEditoru& VzhledRostlinEditoru() { return gSluzba(); }
void InstalujVzhledRostlinEditoru(const iVzhledRostlinEditoru* aSluzba) { gSluzba.Instaluj(aSluzba); }
