#pragma once
// Snapping of a point the user places or drags, as a project offers it:
// the grid, the guide lines, the grip points of the selection and the
// points of a window's other elements, with the project's snapping settings
// (stored in the project file). Owned by the project
// (tProjekt::PrichytavaniProjektu); the plan view's snapping service runs
// the same searches. The distance-based sources replace the caller's best
// point only by a strictly nearer one.
#include "document/snapping.h"

class tProjekt;
class tPrvky;
class iOknoProjektu;
class tViditelnostVrstev;

/// The project's snapping settings and its snapping sources.
class tPrichytavaniProjektu {
public:
    explicit tPrichytavaniProjektu(tProjekt& aProjekt) : fP(aProjekt) {}
    tPrichytavaniProjektu(const tPrichytavaniProjektu&) = delete;
    tPrichytavaniProjektu& operator=(const tPrichytavaniProjektu&) = delete;

    /// Snaps the point in place to every NasobekRastru-th node of the grid
    /// when grid snapping is on.
    void PrichytKRastru(double NasobekRastru, double& x, double& y);
    /// The guide lines of the window (a shown sheet's own in a print layout
    /// window): an intersection nearer than the best wins, else a line.
    void PrichytKVodicimCaram(iOknoProjektu* AktOkno, double BodX, double BodY, double& NoveX, double& NoveY,
                              double& MinVzdalenostSqr);
    /// The snap points of the selected elements, with the settings for
    /// moving; nothing without a window.
    void PrichytUchopeni(iOknoProjektu* AktOkno, double PuvodniX, double PuvodniY, double& NoveX, double& NoveY,
                         double& MinVzdalenostSqr, tPrichytavaniCil& Cil);
    /// The snap points of the window's visible elements that are not
    /// selected (a sheet's own visible layers in a print layout window).
    void PrichytKPrvkum(iOknoProjektu* AktOkno, double PuvodniX, double PuvodniY, double& NoveX, double& NoveY,
                        double& MinVzdalenostSqr, tPrichytavaniCil& Cil);

    /// The search of PrichytUchopeni over the elements given (the selection).
    void PrichytUchopeni(const tPrvky& aVyber, double PuvodniX, double PuvodniY, double& NoveX, double& NoveY,
                         double& MinVzdalenostSqr, tPrichytavaniCil& Cil) const;
    /// The search of PrichytKPrvkum over a list: its elements near the
    /// point, unselected and visible with the layer set given (nullptr: the
    /// layers' own visibility), offer their points in two rounds
    /// (NabidniCilePrichyceni) with the project's settings.
    void PrichytKPrvkum(tPrvky& aPrvky, const tViditelnostVrstev* aViditelnost, double PuvodniX, double PuvodniY,
                        double& NoveX, double& NoveY, double& MinVzdalenostSqr, tPrichytavaniCil& Cil) const;

    /// The switches of the settings; each marks the project modified.
    void PrichytavatVrcholPrepni();
    void PrichytavatObloukPrepni();
    void PrichytavatBodVlozeniPrepni();
    void PrichytavatCaruPrepni();

    /// What snapping to other elements catches: vertices and curve points,
    /// insertion points and segments.
    tPrichytavani Nastaveni{false};

private:
    tProjekt& fP;
};
