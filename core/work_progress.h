#pragma once
// How far a long piece of work on the main thread has got, and whether the
// user has asked it to stop. The work reports often and cheaply; the
// program's progress window behind it decides how often it repaints and
// lets the user's click on its stop button through.

/// The progress of one piece of work, shown by the program's window (or by a
/// test). The work owns nothing of it but the pointer.
class iPrubehPrace {
public:
    virtual ~iPrubehPrace() = default;
    /// The part done, 0 to 1000 (thousandths); false once the user asked to
    /// stop, and the work then ends at the next point where it can end
    /// without leaving anything half made.
    virtual bool Pokracovat(int aPromile) = 0;
};
