#pragma once
// The working forms of the parameters of an axonometric and a perspective
// view: the stored records with the values derived from them for drawing
// (the turn, the foreshortening of plan and heights) and the view's sun.
#include "document/project_sun.h"
#include "document/view_settings.h"

class tProjekt;
class tPlatno;

/// An axonometry as a window draws it.
class tParAxonometrieObj : public tParAxonometrie0Obj {
public:
    double Sin3D = 0, Cos3D = 1;
    /// The plan is foreshortened by the sine of the elevation, heights by its cosine.
    double PlochaSin = 0, PlochaCos = 1;
    double VyskaSin = 0, VyskaCos = 1;
    tSlunce Slunce;
};

/// A perspective as a window draws it.
class tParPerspektivaObj : public tParPerspektiva0Obj {
public:
    tSlunce Slunce;
};

/// The derived values of an axonometry and its sun (shadows turned by a
/// quarter turn to the plan's foreshortened ground); the light position stays.
void PrepocitejAxon(const tProjekt& aProjekt, tParAxonometrieObj& Axon);
/// The sun of a perspective at the project's date, time and place.
void PrepocitejPerspektivu(const tProjekt& aProjekt, tParPerspektivaObj& Persp);

/// What the drawing target reads of a view: its kind, centre and derived
/// values; Par3D points at the view.
void NastavPlatno3D(tPlatno& Kde, tParAxonometrieObj& Axon);
void NastavPlatno3D(tPlatno& Kde, tParPerspektivaObj& Persp);
