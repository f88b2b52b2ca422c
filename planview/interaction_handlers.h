#pragma once
// Interaction handlers: the view tools that are not editing. A handler gets
// the window's mouse while one of its buttons is held, keeps the press point
// and the current point, draws its feedback on the window's overlay, gives
// two lines for the information panel, and on release applies its operation
// to the window (a scale and centre, a shift, a selection). The rubber band
// and the final operation run through the same point computation.
#include <QString>
#include <Qt>
#include <memory>

#include "document/view_settings.h"

class tPohled;
class tPlatno;

/// Where a handler is in its work.
enum class tStavObsluhy : uint8_t {
    Ceka,     ///< created, no press yet
    Tahne,    ///< a button is held: following the mouse
    Hotovo    ///< the last button was released: inert until replaced
};

class tObsluha {
public:
    explicit tObsluha(tPohled& aRodic);
    virtual ~tObsluha() = default;

    tPohled* Rodic;
    tTypOkna TypOkna;
    Qt::MouseButtons AktButtons;
    double LastX = 0, LastY = 0;
    double PrvneX = 0, PrvneY = 0;
    /// True while the handler owns the mouse.
    bool Aktivni = false;
    tStavObsluhy Stav = tStavObsluhy::Ceka;

    /// Points in plan coordinates when ChceSouradniceProjektu, else paint-box pixels.
    virtual void MouseDown(Qt::MouseButton aButton, Qt::KeyboardModifiers aShift, double aX, double aY);
    virtual void MouseMove(Qt::KeyboardModifiers aShift, double aX, double aY);
    virtual void MouseUp(Qt::MouseButton aButton, Qt::KeyboardModifiers aShift, double aX, double aY);
    /// The window's one-shot handler timer fired.
    virtual void OnTimer() {}
    virtual bool ChceSouradniceProjektu() const { return true; }
    /// Draws the feedback on the window's overlay.
    virtual void Zobraz(tPlatno& Kde) {}
    /// Takes a new current point: the rubber-band rule of the handler.
    virtual void NoveSouradnice(double x, double y) {}
    /// The two lines of the information panel.
    virtual void DejInformace(QString& Info1, QString& Info2) const;

    void VyvolejPrekresleniRodice(uint8_t aOdCastiObrazu);

protected:
    /// The handler's operation on the points it holds: aNahled only shows it
    /// (feedback), otherwise it is applied to the window.
    virtual void Proved(bool aNahled) {}
};

/// Quick distance measuring: distance and the area of the axis-parallel rectangle.
class tMereniVzdalenosti : public tObsluha {
public:
    using tObsluha::tObsluha;
    static std::unique_ptr<tObsluha> Vytvor(tPohled& r) { return std::make_unique<tMereniVzdalenosti>(r); }
    double Delka = 0, Vymera = 0;
    void NoveSouradnice(double x, double y) override;
    void DejInformace(QString& Info1, QString& Info2) const override;
    void Zobraz(tPlatno& Kde) override;
};

/// Zoom to a rectangle kept in the paint box's proportions.
class tZmenaMeritka : public tObsluha {
public:
    using tObsluha::tObsluha;
    static std::unique_ptr<tObsluha> Vytvor(tPohled& r) { return std::make_unique<tZmenaMeritka>(r); }
    void MouseUp(Qt::MouseButton aButton, Qt::KeyboardModifiers aShift, double aX, double aY) override;
    void NoveSouradnice(double x, double y) override;
    void Zobraz(tPlatno& Kde) override;
    /// The rectangle's centre and scale to the window (an axonometry's centre in a 3D window).
    void Uplatni() { Proved(false); }

protected:
    void Proved(bool aNahled) override;
};

/// Pan: applied 50 ms after the mouse rests, and at release.
class tPosunVykresu : public tObsluha {
public:
    using tObsluha::tObsluha;
    static std::unique_ptr<tObsluha> Vytvor(tPohled& r) { return std::make_unique<tPosunVykresu>(r); }
    void MouseUp(Qt::MouseButton aButton, Qt::KeyboardModifiers aShift, double aX, double aY) override;
    void OnTimer() override;
    void NoveSouradnice(double x, double y) override;
    void Zobraz(tPlatno& Kde) override;

protected:
    void Proved(bool aNahled) override;
};

/// Rectangle selection: to the right only enclosed elements, to the left touched ones too.
class tObsluhaObdelnikovyVyber : public tObsluha {
public:
    using tObsluha::tObsluha;
    static std::unique_ptr<tObsluha> Vytvor(tPohled& r) { return std::make_unique<tObsluhaObdelnikovyVyber>(r); }
    void MouseUp(Qt::MouseButton aButton, Qt::KeyboardModifiers aShift, double aX, double aY) override;
    void NoveSouradnice(double x, double y) override;
    void Zobraz(tPlatno& Kde) override;

protected:
    void Proved(bool aNahled) override;
};

/// The tool of a new 2D window's left button (setting LevePudorys): 0
/// measuring, 1 zoom, 2 pan, any other value rectangle selection.
using tObsluhaClassFn = std::unique_ptr<tObsluha> (*)(tPohled&);
tObsluhaClassFn ObsluhaPodleNastaveni(int aLevePudorys);
