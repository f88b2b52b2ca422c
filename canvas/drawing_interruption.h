#pragma once
// The check that lets a long drawing pass be interrupted by the user.
//
// Interruptible drawing: a view draws as a job on the main thread. Loops over
// many elements call UserInterruptPending every 2^k elements (the mask of
// InterruptCheckMask); once a slice of about 10 ms is spent the job yields to
// the event loop, so key and mouse presses are handled as usual, and an
// interrupting press that arrived makes the check answer true: the loop stops
// and the view starts the job again. A modal window opened after the job
// started (a box shown during a slice) takes its input at once.
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>

class QWindow;
class iPrubehPrace;

/// The mask of a loop over n elements: check when (i & mask) == 0.
int32_t InterruptCheckMask(int32_t n);

/// The interruption state of one drawing job. It watches the view's input
/// (an event filter that consumes nothing), measures the slice and yields.
class tPreruseniKresleni : public QObject {
public:
    explicit tPreruseniKresleni(QObject* aParent = nullptr);

    /// Watches the keys and mouse buttons that reach the object (the view).
    void Sleduj(QObject* aOkno);
    /// Starts a job (or starts it again): no input seen, a fresh slice, and
    /// the modal window on top noted.
    void ZacniUlohu();
    /// An interrupting key or mouse press arrived since the job started.
    bool VstupCeka() const { return fVstup; }
    /// Notes an interrupting input (the view may also call this itself).
    void PoznamenejVstup() { fVstup = true; }
    /// A drawing inside an element (a print area's plan on a sheet) stopped
    /// at this check: the pass the element belongs to stops after its part,
    /// whether or not its own loop reaches a check point again.
    void PoznamenejVnorenePreruseni() { fVnorenePreruseni = true; }
    bool VnorenePreruseni() const { return fVnorenePreruseni; }

    /// A modal window that was not on top when the job started is up: its
    /// input is the user answering it, not to be held back until the job ends.
    bool NoveModalniOkno() const;

    /// Keys that interrupt: all but the bare modifier and lock keys.
    static bool JeKlavesaPreruseni(int aQtKey);

    /// Milliseconds of a steady clock (tests put in their own).
    std::function<int64_t()> Hodiny;
    /// Hands control to the event loop for a moment.
    std::function<void()> Odevzdej;
    /// Length of a slice in milliseconds.
    int64_t DelkaDavkyMs = 10;

    /// Yields when the slice is spent; true when the job must stop.
    bool Zkontroluj();
    int PocetOdevzdani() const { return fOdevzdani; }

protected:
    bool eventFilter(QObject* aObj, QEvent* aEvent) override;

private:
    bool fVstup = false;
    bool fVnorenePreruseni = false;
    int64_t fZacatekDavky = 0;
    int fOdevzdani = 0;
    QPointer<QWindow> fModalniPriStartu;
};

/// True (and Prerusil set) when the job must stop; without a job (nullptr)
/// never. The input is not consumed: the view handles it afterwards.
bool UserInterruptPending(tPreruseniKresleni* HandlePreruseni, bool& Prerusil);

/// The check an output lends its drawing (a print job, the print preview, a
/// picture or a PDF of a sheet) so that the user can stop it in the output's
/// progress window: every spent slice, and every wait for a map server,
/// hands over to the progress, and once the user asked to stop there the
/// check answers true for the rest of the output. Without a progress there
/// is no check and the output runs to its end.
class tPreruseniPrubehem {
public:
    explicit tPreruseniPrubehem(iPrubehPrace* aPrubeh);
    ~tPreruseniPrubehem();
    tPreruseniPrubehem(const tPreruseniPrubehem&) = delete;
    tPreruseniPrubehem& operator=(const tPreruseniPrubehem&) = delete;

    /// The check for the output's drawing target; nullptr without a progress.
    tPreruseniKresleni* Kontrola() const { return fKontrola.get(); }
    /// Tells the progress the part done (thousandths; negative keeps the
    /// last one told); false once the user asked to stop.
    bool Pokracovat(int aPromile = -1);
    bool Zastaveno() const { return fZastaveno; }

private:
    iPrubehPrace* fPrubeh;
    std::unique_ptr<tPreruseniKresleni> fKontrola;
    bool fZastaveno = false;
    int fPromile = -1;
};
