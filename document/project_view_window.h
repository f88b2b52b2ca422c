#pragma once
// A view window of a project as the project's commands see it: the stored
// record of the window (what it shows, its number), the element list it
// shows, its drawing target, a print layout sheet's own visible layers,
// guide lines and corners, and its redraw request. The plan view's window
// model implements it and signs in with its project (tProjekt::PrihlasOkno),
// so that commands can redraw every window of the project; the tests of
// the commands use a small stand-in.
#include <QString>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "document/project_windows.h"

class tPrvky;
class tObjektQv;
class tViditelnostVrstev;
class tVodiciCary;

class iOknoProjektu {
public:
    virtual ~iOknoProjektu() = default;

    /// The stored record: number, scale, what the window shows. The elements'
    /// vertex activation takes it as the window's identity.
    virtual tOkno* ZaznamOkna() = 0;
    /// The element list shown (plan elements or the sheet's); nullptr when none.
    virtual tPrvky* Prvky() = 0;
    /// The drawing target; nullptr for a window without one.
    virtual tPlatno* Platno() = 0;
    /// Asks for a redraw from the part on (never drawn synchronously).
    virtual void VyvolejPrekresleni(tCastiObrazu aOd) = 0;
    /// The redraw the project asks of every window of its own after a change
    /// of what they show; a window may leave it until it is activated.
    virtual void VyvolejPrekresleniZmeny(tCastiObrazu aOd) { VyvolejPrekresleni(aOd); }
    /// An operation of the project ended (aZmena: it changed the project):
    /// a window other than the one it ran in brings itself up to date, now
    /// or when it is activated.
    virtual void OperaceSkoncila(bool aZmena) {}
    /// Recomputes the drawing target (factors, limits) and redraws.
    virtual void PrepocitejPlatno() { VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha); }

    /// The name of the print layout or terrain shown (for undo messages).
    virtual QString NazevZobrazeneho() const { return {}; }
    /// A print layout window's sheet: its own visible-layer set when it has
    /// one (nullptr: the layers' own visibility).
    virtual const tViditelnostVrstev* ViditelneVrstvy() { return nullptr; }
    /// The guide lines of the sheet shown in a print layout window; nullptr
    /// in every other window (the project's own lines are used).
    virtual tVodiciCary* VodiciCaryRozvrzeni() { return nullptr; }
    /// The corners of the sheet shown; false when the window shows none.
    virtual bool DejSouradniceRohu(double& X1, double& Y1, double& X2, double& Y2) { return false; }

    /// The terrain whose heights the window's coordinate output gives; nullptr when none.
    virtual tObjektQv* TerenOkna() { return nullptr; }

    const tInfoOknaObj& Info() { return ZaznamOkna()->Info; }
    tTypOkna TypOkna() { return ZaznamOkna()->Info.fTypOkna; }
};
