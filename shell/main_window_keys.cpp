/*
 * Maps a key press to an action name or a command code without running either; the keypad keys are
 * decided first, because they ignore the restrictions that apply to the function keys.
 */
#include "shell/main_window_keys.h"

tReakceKlavesy ReakceNaKlavesu(int aKlavesa, Qt::KeyboardModifiers aModifikatory, bool aTlacitkaMysi,
                               bool a3DOnViditelne, bool a3DOffViditelne) {
    tReakceKlavesy r;
    const bool ctrl = aModifikatory.testFlag(Qt::ControlModifier);
    // Only Ctrl matters for the pad's + and -; the other keys act with no
    // Shift, Ctrl, Alt or mouse button held.
    if (aModifikatory.testFlag(Qt::KeypadModifier) && aKlavesa == Qt::Key_Plus) {
        r.Akce = ctrl ? "aPridatMesic" : "aPridatRok";
        return r;
    }
    if (aModifikatory.testFlag(Qt::KeypadModifier) && aKlavesa == Qt::Key_Minus) {
        r.Akce = ctrl ? "aUbratMesic" : "aUbratRok";
        return r;
    }
    // Meta blocks the function keys too, but the keypad flag does not.
    const bool zadne =
        !aTlacitkaMysi &&
        !(aModifikatory & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!zadne) return r;
    switch (aKlavesa) {
    // a3DOn takes precedence if both are visible; with neither, Kod stays 0 and nothing is sent.
    case Qt::Key_F9: r.Kod = a3DOnViditelne ? 1042 : a3DOffViditelne ? 1051 : 0; break;
    case Qt::Key_F8: r.Kod = 1095; break;
    case Qt::Key_F4: r.Kod = 1096; break;
    default: break;
    }
    return r;
}
