#pragma once
// The handlers of the 3D view windows: turning and tilting the axonometry,
// panning and zooming it, and turning the observer of a perspective. Each
// changes the window's 3D parameters; the 3D window repaints the view.
#include <memory>

#include "document/view_settings.h"
#include "planview/interaction_handlers.h"

/// The turning handlers of the 3D windows (pixels): the press takes the
/// parameters to start from, every move recomputes the view from them, the
/// release of the last button ends the handler.
class tObsluhaOtaceni3D : public tObsluha {
public:
    using tObsluha::tObsluha;
    int iStredX = 0, iStredY = 0;
    void MouseDown(Qt::MouseButton aButton, Qt::KeyboardModifiers aShift, double aX, double aY) override;
    void MouseMove(Qt::KeyboardModifiers aShift, double aX, double aY) override;
    void MouseUp(Qt::MouseButton aButton, Qt::KeyboardModifiers aShift, double aX, double aY) override;
    bool ChceSouradniceProjektu() const override { return false; }

protected:
    /// The first press: what the drag starts from.
    virtual void Zacatek(Qt::MouseButton aButton, Qt::KeyboardModifiers aShift) = 0;
    /// The view for the point (a, b), from the values at the press.
    virtual void Krok(double a, double b) = 0;
    /// The last button was released.
    virtual void Konec() = 0;
    /// The paint box's centre and the current point.
    void NovyBod(double a, double b);
};

/// Rotate and tilt the axonometry: half the paint box turns it by 234
/// degrees and tilts it by 90.
class tOtaceniAxonometrie : public tObsluhaOtaceni3D {
public:
    using tObsluhaOtaceni3D::tObsluhaOtaceni3D;
    static std::unique_ptr<tObsluha> Vytvor(tPohled& r) { return std::make_unique<tOtaceniAxonometrie>(r); }
    double PrvneOtoceni = 0, PrvneNadhled = 0;

protected:
    void Zacatek(Qt::MouseButton aButton, Qt::KeyboardModifiers aShift) override;
    void Krok(double a, double b) override;
    void Konec() override;
};

/// Pan the axonometry (plan coordinates), applied at release.
class tPosunVykresuAxonometrie : public tObsluha {
public:
    using tObsluha::tObsluha;
    static std::unique_ptr<tObsluha> Vytvor(tPohled& r) { return std::make_unique<tPosunVykresuAxonometrie>(r); }
    void MouseDown(Qt::MouseButton aButton, Qt::KeyboardModifiers aShift, double aX, double aY) override;
    void MouseMove(Qt::KeyboardModifiers aShift, double aX, double aY) override;
    void MouseUp(Qt::MouseButton aButton, Qt::KeyboardModifiers aShift, double aX, double aY) override;
    bool ChceSouradniceProjektu() const override { return true; }

protected:
    /// The current point from the mouse point (the zoom keeps proportions).
    virtual void Bod(double aX, double aY);
};

/// Zoom the axonometry to a rectangle (plan coordinates).
class tZmenaMeritkaAxonometrie : public tPosunVykresuAxonometrie {
public:
    using tPosunVykresuAxonometrie::tPosunVykresuAxonometrie;
    static std::unique_ptr<tObsluha> Vytvor(tPohled& r) { return std::make_unique<tZmenaMeritkaAxonometrie>(r); }
    void MouseUp(Qt::MouseButton aButton, Qt::KeyboardModifiers aShift, double aX, double aY) override;

protected:
    void Bod(double aX, double aY) override;
};

/// What a drag of the perspective handler changes.
enum class tTypOtaceniPerspektivy : uint8_t { topSmerPohledu, topVyskaPozorovani, topSklonPohledu, topHorizont };

/// Turn the perspective observer (pixels): the left button turns the view,
/// the right one raises or lowers the eye, with Ctrl the left tilts and the
/// right moves the horizon. Every change is computed from the parameters at
/// the press.
class tOtaceniPerspektiva : public tObsluhaOtaceni3D {
public:
    explicit tOtaceniPerspektiva(tPohled& aRodic);
    static std::unique_ptr<tObsluha> Vytvor(tPohled& r) { return std::make_unique<tOtaceniPerspektiva>(r); }
    tTypOtaceniPerspektivy Typ = tTypOtaceniPerspektivy::topSmerPohledu;
    std::unique_ptr<tParPerspektiva0Obj> OrigParametry;
    double ZmenaOtoceni = 0, ZmenaVysky = 0, ZmenaSklonu = 0;

protected:
    void Zacatek(Qt::MouseButton aButton, Qt::KeyboardModifiers aShift) override;
    void Krok(double a, double b) override;
    void Konec() override;
};

/// The tool of an axonometric window's left button (setting Leve3D): 1 zoom,
/// 2 pan, any other value rotation.
tObsluhaClassFn ObsluhaAxonometriePodleNastaveni(int aLeve3D);
