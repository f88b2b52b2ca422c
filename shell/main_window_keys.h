#pragma once
// The keys that the view windows pass on to the main window: the numeric
// pad's + and - move the shown date, F9, F8 and F4 send the 3D commands.
#include <Qt>
#include <cstdint>

/// What a passed-on key does: run an action of the main window, send a
/// command code to the active view, or nothing.
struct tReakceKlavesy {
    const char* Akce = nullptr;  ///< action to execute, or nullptr
    int32_t Kod = 0;             ///< command to send, or 0
};

/// aKlavesa and aModifikatory as the key event gives them (the numeric pad
/// carries Qt::KeypadModifier); aTlacitkaMysi: a mouse button is held.
/// a3DOnViditelne / a3DOffViditelne: the visibility of the two 3D actions.
tReakceKlavesy ReakceNaKlavesu(int aKlavesa, Qt::KeyboardModifiers aModifikatory, bool aTlacitkaMysi,
                               bool a3DOnViditelne, bool a3DOffViditelne);
