#pragma once
// The guide lines of a project, owned by the project
// (tProjekt::VodiciCaryProjektu): the project's own list, stored in the
// project file with the window list, and the commands on the list a
// window uses (a print layout window's sheet has its own).
#include "document/guide_lines.h"

class tProjekt;
class iOknoProjektu;

/// The project's guide lines and the commands that turn, remove or stop
/// snapping to the lines of a window.
class tVodiciCaryProjektu {
public:
    explicit tVodiciCaryProjektu(tProjekt& aProjekt) : fP(aProjekt) {}
    tVodiciCaryProjektu(const tVodiciCaryProjektu&) = delete;
    tVodiciCaryProjektu& operator=(const tVodiciCaryProjektu&) = delete;

    /// The guide lines a window's commands use: the shown sheet's in a print
    /// layout window, else the project's.
    tVodiciCary* VodiciCaryOkna(iOknoProjektu* AktOkno);
    /// The newest inclined line or circle takes the current position as its second point.
    void OtocVodiciCaru(iOknoProjektu* AktOkno);
    void OdstranVodiciCary(iOknoProjektu* AktOkno);
    void VodiciCaryPrepniPrichytavani(iOknoProjektu* AktOkno);

    /// The project's own guide lines.
    tVodiciCary Cary;

private:
    tProjekt& fP;
};
