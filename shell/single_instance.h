#pragma once
// The hand-over of a second start's command line to the running instance:
// the parameter block both sides agree on and the receiver's walk through
// it. The transport is a local socket (platform/qt/qt_single_instance.h).
//
// Block: for each parameter its UTF-16LE code units and one zero unit, then
// one more zero unit; no parameters give a single zero unit. It travels with
// the code 0x6D2AC478; the receiver ignores any other code.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>

inline constexpr uint64_t kKodPredaniParametru = 0x6D2AC478;

/// The block of the parameters (the program's own path excluded), unchanged.
QByteArray BlokParametru(const QStringList& aParametry);

/// What the receiver needs of the main window.
struct tObsluhaPredani {
    /// The main window's first showing has ended; until then nothing is taken.
    std::function<bool()> PlneInicializovano;
    /// The projects folder relative names resolve against.
    QString SlozkaProjektu;
    /// True when the project is open already (it then warns and activates it).
    std::function<bool(const QString& aSoubor)> JeSouborJizOtevren;
    /// Opens the project; throws on failure.
    std::function<void(const QString& aSoubor)> Otevri;
    /// Restores or shows the main window and brings it to the front.
    std::function<void()> DoPopredi;
};

/// Takes a block: opens its project names in order, walking the whole block
/// (trimmed; empty ones and
/// "/" switches skipped; a failure is shown and ends the walk), brings the
/// program forward and answers true. Answers false, doing nothing, for
/// another code or before the first showing has ended.
bool PrijmiPredani(uint64_t aKod, const QByteArray& aBlok, const tObsluhaPredani& aObsluha);

/// The running instance's side of the hand-over. A block with the program's
/// code is taken at once, so the sender learns that it was taken, and kept
/// until the main window can open its names: one handed over while the
/// program is still starting is opened when the first showing has ended.
class tPrijemPredani {
public:
    /// True for the program's code (the block is kept), false otherwise.
    bool Prijmi(uint64_t aKod, const QByteArray& aBlok);
    /// Hands the kept blocks, in the order they came, to aPrijmi (the main
    /// window's PrijmiPredani); a block it refuses, and those after it, stay
    /// kept. A block that arrives meanwhile (opening can show a dialog) is
    /// handed over in the same walk.
    void Vyrid(const std::function<bool(uint64_t aKod, const QByteArray& aBlok)>& aPrijmi);
    bool Prazdny() const { return fBloky.empty(); }

private:
    std::deque<QByteArray> fBloky;
};
