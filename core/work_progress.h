#pragma once
// How far a long piece of work on the main thread has got, and whether the
// user has asked it to stop. The work reports often and cheaply; the
// program's progress window behind it decides how often it repaints and
// lets the user's click on its stop button through.
#include <QString>
#include <functional>

/// The progress of one piece of work, shown by the program's window (or by a
/// test). The work owns nothing of it but the pointer.
class iPrubehPrace {
public:
    virtual ~iPrubehPrace() = default;
    /// The part done, 0 to 1000 (thousandths); false once the user asked to
    /// stop, and the work then ends at the next point where it can end
    /// without leaving anything half made.
    /// A negative part: how far the work is cannot be told, only that it goes on.
    virtual bool Pokracovat(int aPromile) = 0;
    /// A new text for the window (a counter such as "(2 z 5)").
    virtual void NastavText(const QString& aText) = 0;
};

/// What a wait in steps asks between its steps (WaitOnMainThreadInSteps):
/// whether the work's progress goes on; nothing without a progress, and the
/// wait then goes in one piece.
inline std::function<bool()> PokracovaniCekani(iPrubehPrace* aPrubeh) {
    if (!aPrubeh) return {};
    return [aPrubeh] { return aPrubeh->Pokracovat(-1); };
}
