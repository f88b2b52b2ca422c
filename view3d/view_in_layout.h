#pragma once
// A saved 3D view placed on a print layout sheet: a rectangle (its top-left
// corner at the element's position, in millimetres of the sheet) that shows
// one saved view of the project, referred to by element id and looked up at
// every use. On screen it shows a cached preview rendered off-screen; in
// print and in a PDF the view renders itself into the rectangle at the
// output's resolution. Where no OpenGL surface can be made, the rectangle
// is framed and says so.
#include <QImage>
#include <QString>
#include <memory>

#include "document/plan_element.h"

inline constexpr uint16_t kKodPohledVTisku = 894;

class tProjekt;
class tUlozenyPohled;
class tViditelnostVrstev;

class tPohledVTisku : public tPrvekPudorysu {
public:
    explicit tPohledVTisku(tProjektZaklad* pr = nullptr);
    ~tPohledVTisku() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    bool JeVlozeniPovoleno(tTypOkna aTypOkna) const override { return aTypOkna == tTypOkna::toRozvrzeniTisku; }
    bool JeViditelny(tProjektZaklad*, const tViditelnostVrstev*) override { return true; }
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    int Param() const override { return 20; }
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void PripravObalku() override;

    /// The linked saved view, looked up in the project's plan by id; nullptr
    /// when there is none or the element is no saved view.
    tUlozenyPohled* Pohled() const;
    /// Renders the preview (longer side 512 pixels); none for a side that is
    /// not positive or without a view. False with the reason in ChybaNahledu
    /// when the rendering failed.
    bool PripravNahled(tProjekt& aProjekt, const tViditelnostVrstev* aViditelnostVrstev);
    void ZrusNahled();
    const QImage* Nahled() const { return fNahled.get(); }
    /// The size of the preview picture for the rectangle (0 x 0 for none).
    static QSize VelikostNahledu(double aSirka, double aVyska);

    int32_t CisloPohledu = 0;
    bool Ramecek = true;
    bool TisknoutBezPozadi = false;
    bool DodrzetMeritkoAxon = false;
    double Sirka = 150, Vyska = 100;
    /// 1..12; 0: the project's month.
    int16_t VlastniMesic = 0;
    /// Why the last rendering failed (empty after a success).
    QString ChybaNahledu;

private:
    void KresliNahradu(tPlatno& Kde, double ax, double ay);
    std::unique_ptr<QImage> fNahled;
};

/// The note a view on a sheet shows where it cannot be rendered.
QString ZpravaPohledNelzeVykreslit();
/// Drops the preview of every 3D view on every sheet of the project (made
/// again at the next drawing).
void ZrusNahledyPohleduVTisku(tProjekt& aProjekt);
