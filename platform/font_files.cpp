/*
 * Asks Fontconfig for the installed faces, copies each into a plain record and keeps one record
 * per file path. The scan runs on the first call and its result stays for the life of the program,
 * so a font installed later does not appear.
 */
#include "platform/font_files.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace {

std::vector<tInstalledFontFile> NactiSoubory() {
    std::vector<tInstalledFontFile> r;
    if (!FcInit()) return r;
    FcPattern* vzor = FcPatternCreate();
    // The listed patterns carry only these properties, so whatever is read below must be named
    // here.
    FcObjectSet* pole = FcObjectSetBuild(FC_FILE, FC_FAMILY, FC_WEIGHT, FC_SLANT, nullptr);
    FcFontSet* sada = vzor && pole ? FcFontList(nullptr, vzor, pole) : nullptr;
    for (int i = 0; sada && i < sada->nfont; ++i) {
        FcChar8* soubor = nullptr;
        FcChar8* rodina = nullptr;
        if (FcPatternGetString(sada->fonts[i], FC_FILE, 0, &soubor) != FcResultMatch ||
            FcPatternGetString(sada->fonts[i], FC_FAMILY, 0, &rodina) != FcResultMatch)
            continue;
        // These values stay when the face gives no plain number, because a failed lookup leaves
        // the variable alone.
        int vaha = FC_WEIGHT_REGULAR, sklon = FC_SLANT_ROMAN;
        FcPatternGetInteger(sada->fonts[i], FC_WEIGHT, 0, &vaha);
        FcPatternGetInteger(sada->fonts[i], FC_SLANT, 0, &sklon);
        r.push_back({QString::fromUtf8(reinterpret_cast<const char*>(soubor)),
                     QString::fromUtf8(reinterpret_cast<const char*>(rodina)), vaha >= FC_WEIGHT_DEMIBOLD,
                     sklon != FC_SLANT_ROMAN});
    }
    if (sada) FcFontSetDestroy(sada);
    if (pole) FcObjectSetDestroy(pole);
    if (vzor) FcPatternDestroy(vzor);
    // a file with several faces is listed once per face: the first one stays
    std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.File < b.File; });
    // unique drops only neighbours, so it relies on the sort by path.
    r.erase(std::unique(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.File == b.File; }), r.end());
    return r;
}

}  // namespace

const std::vector<tInstalledFontFile>& InstalledFontFiles() {
    static const std::vector<tInstalledFontFile> s = NactiSoubory();
    return s;
}
