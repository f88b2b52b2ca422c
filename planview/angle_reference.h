#pragma once
// Angles taken from a reference for the dialogs that ask for an angle (the
// inclined guide line, the drawing grid): the direction of the selected
// element and its perpendicular, or the two sides that meet at the active
// vertex; and the 48 x 48 button pictures of a direction with its angle
// written under it.
#include <QFont>
#include <QImage>
#include <QList>
#include <QString>

class tProjektZaklad;
class tPrvky;

struct tOtaceniPodlePrvku {
    double UhlyRad[2] = {0, 0};
    bool UhlyPlatne[2] = {false, false};
    /// The angles are the sides at an active vertex.
    bool PodleBodu = false;

    void Init();
    void ProhodBody();
    /// From the selection and the project's active vertex.
    void ZjistiUhlyPodlePrvku(tProjektZaklad* aProjekt, const tPrvky* aVyber);
    /// "Podle stran prvku:" at a vertex, else "Podle prvku:".
    QString DejPopisek() const;
};

/// The angle in degrees reduced into [0, 360).
double UhelDoKruhu(double aStupne);

/// Draws the picture of a direction (and optionally a second one) with the
/// angle under it and appends it to the list; white is transparent.
void AddAngleImage(QList<QImage>& aSeznam, QSize aVelikost, const QFont& aFont, double aUhelRad, QRgb aBarva,
                   int aSirkaPera, bool aDruhaCara = false, double aDruhyUhelRad = 0, QRgb aDruhaBarva = 0,
                   int aDruhaSirkaPera = 1);
/// Appends blank pictures until the list holds aPocet.
void PadImageList(QList<QImage>& aSeznam, QSize aVelikost, int aPocet);
