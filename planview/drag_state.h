#pragma once
// The drag in progress in a view window: moving or rotating the selection,
// moving one vertex. One program-wide object, since only one window can
// hold the mouse. It changes the elements step by step as the mouse moves
// and ends every drag with the same closing step, also after an exception.
#include <Qt>
#include <cstdint>

#include "core/shared_types.h"
#include "planview/view.h"

class tObjektQv;
class tPlatno;
class tPohled;

/// Kind of drag, stored as one byte.
enum class tTypTazeni : uint8_t {
    taNic, taTahne, taOtaci, taTahneBod, taTvoriUseckuHrana, taTvoriUseckuOblouk
};

class tTazeni {
public:
    double fStartX = 0, fStartY = 0, fStartU = 0;
    double fLastX = 0, fLastY = 0, fLastU = 0;
    /// The change has begun and its undo step exists.
    bool Pohnul = false;
    tTypTazeni Tahne = tTypTazeni::taNic;
    double AktX = 0, AktY = 0;
    Qt::KeyboardModifiers MinulyShift;
    tPohled* Zdroj = nullptr;
    tPohled* Cil = nullptr;
    tObjektQv* Prvek = nullptr;
    int32_t PrvekCara = 0;
    int32_t PrvekBod = 0;
    tVrchol PrvekBod_old;

    bool Probiha() const { return Tahne != tTypTazeni::taNic; }

    void PresunZacal(double aStartX, double aStartY);
    /// Moves every selected element by the step since the last point.
    void PresunProbiha(double ax, double ay);
    void PresunDokoncen();
    void OtaceniZacalo(double aStartX, double aStartY, double aStartU);
    /// Turns the selection about the centre; Shift snaps to 15° steps from the grid's rotation.
    void OtaceniProbiha(double ax, double ay, Qt::KeyboardModifiers aShift);
    void OtaceniDokonceno();
    /// Direction from the centre: 0 towards +y, anticlockwise.
    static double DejUhelOtoceni(double dx, double dy);
    void PresunBoduZacal(tObjektQv* aPrvek, int32_t aPrvekCara, int32_t aPrvekBod, double aStartX,
                         double aStartY);
    void PresunBoduProbiha(double ax, double ay, Qt::KeyboardModifiers aShift);
    void PresunBoduDokoncen();
    void ZacalMenit();
    /// Tells the selection the change, then the project's end step, modified flag and redraw.
    void DokoncilZmenu(uint8_t aTypZmeny);
    void TvorbaUseckyZacala(double aStartX, double aStartY);
    void TvorbaUseckyProbiha(double ax, double ay);
    /// The drawing's drag part: the rubber band of a terrain edge being
    /// entered (a cross at each end and the line between); nothing otherwise.
    void Zobraz(tPlatno& Kde) const;
    /// Ends whatever drag runs: no drag afterwards.
    void Reset();

private:
    /// Changes the selection and has the source window redraw the pixels
    /// the selection covered and covers now (the whole window when the
    /// selection cannot be measured).
    template <class F>
    void ZmenVyber(F aZmena);
    /// What the selection drew after the last step (measured in the source window).
    tRozsahVyberu fRozsahVyberu;
    bool fRozsahZnam = false;
};

/// The program-wide drag state.
tTazeni& Tazeni();
