/*
 * Lets a long drawing loop notice input while it runs. The loop polls UserInterruptPending, which
 * asks Zkontroluj; that yields through Odevzdej once the slice is spent, and input delivered
 * meanwhile reaches eventFilter, which sets fVstup. The flag stays set until ZacniUlohu, so each
 * job must begin with that call. tPreruseniPrubehem uses the same check but yields to a progress
 * object.
 */
#include "canvas/drawing_interruption.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "core/plane_geometry.h"
#include "core/work_progress.h"

int32_t InterruptCheckMask(int32_t n) {
    const int32_t q = n / 128;
    const int32_t m = int32_t(NextPowerOfTwoBits(uint32_t(std::max(q, 0)))) - 1;
    // The floor of 7 keeps a short loop from checking more often than at every eighth index.
    return std::max(m, 7);
}

tPreruseniKresleni::tPreruseniKresleni(QObject* aParent) : QObject(aParent) {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    Hodiny = [timer] { return timer->elapsed(); };
    Odevzdej = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
    fZacatekDavky = Hodiny();
}

void tPreruseniKresleni::Sleduj(QObject* aOkno) {
    if (aOkno) aOkno->installEventFilter(this);
}

namespace {

/// The modal window on top; none without a windowed application.
QWindow* ModalniOkno() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::modalWindow() : nullptr;
}

}  // namespace

void tPreruseniKresleni::ZacniUlohu() {
    fVstup = false;
    fVnorenePreruseni = false;
    fZacatekDavky = Hodiny();
    fModalniPriStartu = ModalniOkno();
}

bool tPreruseniKresleni::NoveModalniOkno() const {
    QWindow* modalni = ModalniOkno();
    // fModalniPriStartu becomes null when its window is destroyed, so a later window at the same
    // address still counts as new.
    return modalni && modalni != fModalniPriStartu;
}

bool tPreruseniKresleni::JeKlavesaPreruseni(int aQtKey) {
    switch (aQtKey) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
        case Qt::Key_unknown:
        case 0: return false;
        default: return true;
    }
}

bool tPreruseniKresleni::eventFilter(QObject* aObj, QEvent* aEvent) {
    switch (aEvent->type()) {
        case QEvent::KeyPress:
            if (JeKlavesaPreruseni(static_cast<QKeyEvent*>(aEvent)->key())) fVstup = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: fVstup = true; break;
        default: break;
    }
    return QObject::eventFilter(aObj, aEvent);
}

bool tPreruseniKresleni::Zkontroluj() {
    // Input already seen skips the yield, so the loop stops without another round of events. The
    // slice restarts after the yield, which keeps the time spent there out of the next slice.
    if (!fVstup && Hodiny() - fZacatekDavky >= DelkaDavkyMs) {
        ++fOdevzdani;
        if (Odevzdej) Odevzdej();
        fZacatekDavky = Hodiny();
    }
    return fVstup;
}

bool UserInterruptPending(tPreruseniKresleni* HandlePreruseni, bool& Prerusil) {
    if (!HandlePreruseni || !HandlePreruseni->Zkontroluj()) return false;
    // Prerusil is left alone on a false answer, so one flag can run through several loops.
    Prerusil = true;
    return true;
}

tPreruseniPrubehem::tPreruseniPrubehem(iPrubehPrace* aPrubeh) : fPrubeh(aPrubeh) {
    if (!fPrubeh) return;
    fKontrola = std::make_unique<tPreruseniKresleni>();
    // The callback holds this object's address, which is why the object must not be copied.
    fKontrola->Odevzdej = [this] { Pokracovat(); };
    fKontrola->ZacniUlohu();
}

tPreruseniPrubehem::~tPreruseniPrubehem() = default;

bool tPreruseniPrubehem::Pokracovat(int aPromile) {
    if (aPromile >= 0) fPromile = aPromile;
    if (fPrubeh && !fZastaveno && !fPrubeh->Pokracovat(fPromile)) {
        fZastaveno = true;
        // Zkontroluj returns fVstup right after Odevzdej, so setting it here stops the drawing at
        // that same check. fZastaveno keeps the progress from being asked again.
        fKontrola->PoznamenejVstup();
    }
    return !fZastaveno;
}
