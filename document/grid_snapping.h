#pragma once
// Snapping a plan point to the nodes of the drawing grid, turned and
// shifted as the grid settings say, in single precision as the grid is drawn.
class tRastrObj;

/// Snaps the point in place to every aNasobekRastru-th node of the grid;
/// false (the point unchanged) when grid snapping is off or the step is
/// 0.0001 or less.
bool PrichytKRastru(const tRastrObj& aRastr, double aNasobekRastru, double& x, double& y);
