#pragma once
// Pictures of 3D views larger than a window: rendered tile by tile on an
// off-screen OpenGL surface and copied onto the picture, each rendered
// pixel covering k x k pixels of the picture; and the image export of a view
// at a given size.
#include <QImage>
#include <QRect>
#include <functional>

class tPar3D0Obj;
class tProjekt;
class tViditelnostVrstev;

/// Renders the part aNyni of a picture aRect (rendered pixels) of the view
/// into aCil at (aPlusX, aPlusY) enlarged aKoef times; aSirkaM is the
/// physical width of the whole picture (axonometry). aKrok is told after
/// every tile (done, all). Throws "Chyba při použití OpenGL (příliš malé
/// rozměry kreslící plochy)." when no surface can be made.
void VykresliVelke_GL(tProjekt& aProjekt, QImage& aCil, int aPlusX, int aPlusY, int aKoef, const QRect& aRect,
                      double aSirkaM, const QRect& aNyni, tPar3D0Obj& aPar3D, bool aBezPozadi, bool aPerspektiva,
                      const tViditelnostVrstev* aViditelnost, const std::function<void(int, int)>& aKrok = {});

/// The view into the whole of aObrazek: at most aNejvetsiStrana pixels
/// rendered along the larger side, enlarged by a whole factor beyond that;
/// aSirkaSkut is the plan width the picture covers (axonometry).
void Export_GL(tProjekt& aProjekt, tPar3D0Obj& aPar3D, QImage& aObrazek, double aSirkaSkut, bool aBezPozadi,
               bool aPerspektiva, const tViditelnostVrstev* aViditelnost,
               const std::function<void(int, int)>& aKrok = {}, int aNejvetsiStrana = 4000);

/// Largest tile side of the off-screen surface.
inline constexpr int kNejvetsiDlazdice = 1024;
