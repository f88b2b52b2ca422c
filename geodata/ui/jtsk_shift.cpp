/*
 * Recognises an underlay shift that lies in S-JTSK and links it with the rotation to north and the
 * site's GPS position. The shift has its axes swapped and negated against JtskPoint: shift X is -Y
 * and shift Y is -X, and the conversions here in both directions keep to this. RozpoznejPosunJtsk
 * comes first, and its shift and recommended rotation are what PotvrdPosunJtsk takes.
 */
#include "geodata/ui/jtsk_shift.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "core/expression.h"
#include "core/number_format.h"
#include "document/project.h"
#include "core/jtsk_conversion.h"
#include "platform/user_interaction.h"

// The edits and the layout are handed back through the reference parameters; the group box is
// their Qt parent and deletes them.
QGroupBox* SkupinaPosunu(QWidget* aRodic, QLineEdit*& ePosunX, QLineEdit*& ePosunY, QLineEdit*& ePosunZ,
                         QFormLayout*& aRadky) {
    auto* posun = new QGroupBox(QStringLiteral("Posun počátku:"), aRodic);
    aRadky = new QFormLayout(posun);
    ePosunX = new QLineEdit(posun);
    ePosunY = new QLineEdit(posun);
    ePosunZ = new QLineEdit(posun);
    aRadky->addRow(QStringLiteral("&X ="), ePosunX);
    aRadky->addRow(QStringLiteral("&Y ="), ePosunY);
    aRadky->addRow(QStringLiteral("&Z ="), ePosunZ);
    return posun;
}

bool RozpoznejPosunJtsk(const QString& aX, const QString& aY, double& aPosunX, double& aPosunY, QString& aDoporucena) {
    // Cleared first, so a failure in X leaves 0 and 0, and a failure in Y leaves X as read and Y
    // as 0.
    aPosunX = aPosunY = 0;
    aDoporucena.clear();
    try {
        aPosunX = EvaluateExpression(aX.trimmed());
        aPosunY = EvaluateExpression(aY.trimmed());
    } catch (const std::exception&) {
        return false;  // an unfinished number
    }
    // X -740000 with Y -1050000 passes; the same values swapped fail, as -1050000 is below the
    // bound for X. The condition is written as a negated whole so that a NaN is refused too.
    if (!(aPosunX > -910000 && aPosunX < -170000 && aPosunY > -1400000 && aPosunY < -910000 && aPosunY < aPosunX))
        return false;
    JtskPoint b;
    b.Y = -aPosunX;
    b.X = -aPosunY;
    // The convergence in radians is turned into degrees and negated: 0.13 gives about -7.448.
    const float stupne = float(-(double(JtskMeridianConvergence(b)) * 57.29577951308232));
    aDoporucena = FormatFloatValue(QStringLiteral("%.10f"), double(stupne), UserNumberFormat());
    return true;
}

void PosunPodleGpsPozice(const tProjekt& aProjekt, QLineEdit* ePosunX, QLineEdit* ePosunY) {
    JtskPoint b;
    // A failed conversion returns before the edits are touched.
    if (!WgsToJtsk(aProjekt.Vykres.GpsPoziceSirka, aProjekt.Vykres.GpsPoziceDelka, b)) {
        ShowWarning(QStringLiteral("Převod souřadnic z WGS-84 do JTSK se nezdařil."));
        return;
    }
    ePosunX->setText(FormatFloatValue(QStringLiteral("%.2f"), -b.Y, UserNumberFormat()));
    ePosunY->setText(FormatFloatValue(QStringLiteral("%.2f"), -b.X, UserNumberFormat()));
}

bool PotvrdPosunJtsk(tProjekt* aProjekt, double aPosunX, double aPosunY, QLineEdit* eRotace,
                     const QString& aDoporucena) {
    // Texts are compared, not numbers: "-7.5" and "-7.5000000000" differ and bring up the
    // question.
    if (eRotace->text().trimmed() != aDoporucena.trimmed()) {
        const QString d = aDoporucena.trimmed(), z = eRotace->text().trimmed();
        const int a = AskYesNoCancel(
            QStringLiteral("Podle zadaného posunu se zdá, že podklad je v souřadném systému S-JTSK. Protože souřadný "
                           "systém S-JTSK nemá sever nahoře, je doporučeno použít otočení podkladu o %1°, aby sever "
                           "byl nahoře a mohli jste využít např. webové mapové služby. Vámi zadané otočení je %2°. "
                           "Chcete raději použít doporučenou hodnotu %1°?")
                .arg(d, z));
        // Negative means cancel and 1 means yes; any other answer keeps the typed rotation and
        // goes on.
        if (a < 0) return false;
        if (a == 1) eRotace->setText(aDoporucena);
    }
    if (aProjekt && !aProjekt->Vykres.JeGpsPoziceZadana()) {
        const int a = AskYesNoCancel(QStringLiteral(
            "Pozemek dosud nemá vyplněnou GPS pozici. U právě připojovaného podkladu jste zadali posun, který vypadá "
            "jako S-JTSK souřadnice. Chcete podle tohoto posunu nastavit pozici pozemku, abyste mohli např. využít "
            "webové mapové služby? (Pokud v budoucnu upravíte posun podkladu, nezapomeňte, už ručně, nastavit pozici "
            "pozemku podle nového posunu!)"));
        // Cancelling here does not take back a rotation already copied into eRotace by the first
        // question.
        if (a < 0) return false;
        if (a == 1) {
            JtskPoint b;
            b.Y = -aPosunX;
            b.X = -aPosunY;
            double sirka = 0, delka = 0;
            // The result goes to locals first, so a failed conversion leaves the project's
            // position as it was. The user is warned, and the function still returns true.
            if (JtskToWgs(b, sirka, delka)) {
                aProjekt->Vykres.GpsPoziceSirka = sirka;
                aProjekt->Vykres.GpsPoziceDelka = delka;
                aProjekt->SetZmeneno(true);
            } else {
                ShowWarning(QStringLiteral("Převod souřadnic z JTSK do WGS-84 se nezdařil."));
            }
        }
    }
    return true;
}
