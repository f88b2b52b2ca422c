#pragma once
// What the underlay dialogs share about a shift of origin in S-JTSK: the
// recognition of such a shift with the rotation that puts north up, the
// shift from the site's GPS position, and the two questions on OK (use the
// recommended rotation, set the site's position from the shift).
#include <QString>

class QFormLayout;
class QGroupBox;
class QLineEdit;
class QWidget;
class tProjekt;

/// The group "Posun počátku:" with the edits X, Y and Z; the caller adds its
/// buttons to the returned form layout.
QGroupBox* SkupinaPosunu(QWidget* aRodic, QLineEdit*& ePosunX, QLineEdit*& ePosunY, QLineEdit*& ePosunZ,
                         QFormLayout*& aRadky);

/// The texts of the two shift edits as expressions; a shift in S-JTSK (the
/// strict bounds of the national grid) gives true and the recommended
/// rotation ("%.10f" degrees) in aDoporucena. An unfinished number is no
/// shift in S-JTSK; aPosunX, aPosunY then keep what was read.
bool RozpoznejPosunJtsk(const QString& aX, const QString& aY, double& aPosunX, double& aPosunY, QString& aDoporucena);
/// Writes the site's GPS position converted to S-JTSK into the edits
/// ("%.2f"); a failed conversion shows its warning.
void PosunPodleGpsPozice(const tProjekt& aProjekt, QLineEdit* ePosunX, QLineEdit* ePosunY);
/// The questions on OK of a shift in S-JTSK: the recommended rotation
/// (Yes copies it into eRotace) and, on a site without a GPS position, the
/// position from the shift. False when the user cancelled.
bool PotvrdPosunJtsk(tProjekt* aProjekt, double aPosunX, double aPosunY, QLineEdit* eRotace,
                     const QString& aDoporucena);
