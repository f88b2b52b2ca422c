#pragma once
// The model of an axonometric or a perspective window: the view of a plan
// window whose record holds the 3D parameters in their working forms, the
// camera's keyboard actions, the wheel, the scroll bars walking the view,
// and one drawing of the picture into the GL context the window made current.
#include <QByteArray>
#include <QRect>
#include <optional>

#include "planview/view.h"

class tParAxonometrieObj;
class tParPerspektivaObj;
class tParAxonometrie0Obj;
class tParPerspektiva0Obj;
class tProjekt;
class tUlozenyPohled;

class tPohled3D : public tPohled {
public:
    tPohled3D(iProjektPohledu* aProjekt, tPrvky* aPrvky, tProjekt* aDokument);

    tProjekt* Dokument;

    bool JePerspektiva() const { return TypOkna() == tTypOkna::toPerspektiva; }
    /// The window's parameters in their working forms (nullptr in the other kind).
    tParAxonometrieObj* Axon();
    tParPerspektivaObj* Persp();

    /// An axonometry of a copy of aPar (the project's last one for nullptr).
    void NastavOkno_Axon(const tParAxonometrie0Obj* aPar);
    /// A perspective of a copy of aPar (the project's last one for nullptr).
    void NastavOkno_Persp(const tParPerspektiva0Obj* aPar);
    /// After the record was read: the parameters in their working forms and the target set for 3D.
    void VytvorPlatno3D();

    // ---- the axonometry ----
    /// Turns about the vertical axis keeping the visible centre.
    void OtocAxonometrii(double aUhel) override { OtocAxonometrii(aUhel, false); }
    void OtocAxonometrii(double x, bool aRelativne);
    /// The elevation by x degrees within 0..90; false when it did not change.
    bool NaklopAxonometrii(double x);

    // ---- the perspective ----
    /// Otoceni := 360 frac((Otoceni + aZmena) / 360), kept in 0..360.
    void ProvedOtoceni(double aZmena);
    /// The eye height by aKrok metres within 0..200; false when it did not change.
    bool ZmenVyskuOka(double aKrok);

    /// The view walks (a perspective along its direction) or shifts (an axonometry).
    void PosunZobrazeni(double dx, double dy) override;
    /// The parameters reset, then the plan centre at the origin.
    void CentrClick3D();
    /// The camera's keys; true when the key was one of them.
    bool Klavesa3D(int aKlavesa, Qt::KeyboardModifiers aMod);
    /// The wheel: the field of view with Ctrl, else walking by the scroll bars' steps.
    bool Kolecko3D(int aDelta, Qt::KeyboardModifiers aMod);

    /// Draws the picture into the current GL context of the window's
    /// rectangle; with aSmiPrerusit the target's interruption check may stop
    /// it (aPrerusil is then set).
    void Vykresli(const QRect& aRect, int aHloubka, bool aSmiPrerusit, bool& aPrerusil);
    /// The project remembers this window's view as its last one.
    void UlozJakoPosledni();

    /// After a stored window was restored: until its view changes, the
    /// window writes back aPrecteny, the record as it was read, so that a
    /// project opened and saved keeps its 3D window records unchanged.
    void ZapamatujObnoveny(const tOkno& aPrecteny);
    void UlozDoZaznamu(tOkno& aOkno) const override;

private:
    std::optional<tOkno> fPrecteny;
    /// The record the restored window wrote first.
    QByteArray fPoObnoveni;
};

/// Opens a saved view in a new 3D window of its kind beside the window
/// aOkno (the project's last camera of the kind becomes the view's); false
/// when no window could be made.
bool UkazPohled(tProjekt& aProjekt, tPohled& aOkno, const tUlozenyPohled& aPohled);
