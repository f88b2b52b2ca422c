#pragma once
// The saved-views window opened from a view window of the main window: with
// the camera of a 3D window as the current view, and afterwards what the
// window chose done in the view window (a view opened in a new 3D window, a
// new view inserted with its dialog and an undo step).
class QWidget;
class iOknoProjektu;
class tProjekt;

/// Shows the window modally; true when it changed the project.
bool OtevriUlozenePohledy(QWidget* aRodic, tProjekt& aProjekt, iOknoProjektu* aOkno);
