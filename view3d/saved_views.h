#pragma once
// Saved 3D views: plan elements that keep the camera of one perspective or
// one axonometric view under a name. In the plan a view is an arrow (from
// the observer in the viewing direction, or at the centre of an axonometry
// from the side it looks from); moving, turning and dragging the arrow
// carries over into the camera and back. A view renders itself into a
// picture (export, previews) or into a rectangle of a printed page. The
// saved-views list orders the views by their list position, then by id.
#include <QImage>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

#include "document/plan_element.h"
#include "document/view_settings.h"

class tProjekt;
class tViditelnostVrstev;

inline constexpr uint16_t kKodPohledPerspektiva = 23;
inline constexpr uint16_t kKodPohledAxonometrie = 36;

/// The base of both saved views.
class tUlozenyPohled : public tPrvekPudorysu {
public:
    explicit tUlozenyPohled(tProjektZaklad* pr = nullptr) : tPrvekPudorysu(pr) {}

    /// The plan element record, the name and the list position.
    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    int Param() const override { return 9; }
    int32_t DejTypCary(int16_t) const override { return 0x4800; }

    /// Renders the view into the whole picture aKam; aAbsSirkaMM is the
    /// printed width of the picture. Throws the OpenGL error when no
    /// off-screen surface can be made.
    virtual void Exportuj(tProjekt& aProjekt, QImage& aKam, bool aBezPozadi, bool aDodrzetMeritkoAxon,
                          double aAbsSirkaMM, const tViditelnostVrstev* aViditelnostVrstev) = 0;
    /// Renders the view into the device rectangle aTotalRect of the target:
    /// at most 1000 pixels along the longer side in a preview and 4000 in
    /// print, the picture stretched by the whole factor beyond that.
    void Tiskni(tPlatno& Kde, bool aBezPozadi, const QRect& aTotalRect, bool aDodrzetMeritkoAxon,
                const tViditelnostVrstev* aViditelnostVrstev);
    /// "Persp." or "Axon.".
    virtual QString DejTypPohledu() const = 0;
    /// The camera of the view (its parameter set).
    virtual const tPar3D0Obj& Kamera() const = 0;

    /// The factor by which a rectangle of that longer side is rendered smaller.
    static int FaktorZmenseni(int aDelsiStrana, bool aJenNahled);

    QString Jmeno;
    int32_t PoradiVSeznamu = 0;
    double DelkaSipky = 3.0;

protected:
    /// The model width in metres the printed picture shows.
    virtual double SirkaModeluTisku(double aSirkaMm, bool aDodrzetMeritkoAxon) const = 0;
    /// The arrow: tip and the two barb ends, at the base point with the extra angle.
    virtual void SpocitejSipku(double a, double b, double c, tVectorD2& Spicka, tVectorD2& Hrot1, tVectorD2& Hrot2,
                               tVectorD2& Zacatek1, tVectorD2& Zacatek2) const = 0;
    double SipkaHowFar(double ax, double ay) const;
};

class tPohledPerspektiva : public tUlozenyPohled {
public:
    explicit tPohledPerspektiva(tProjektZaklad* pr = nullptr);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    int16_t DejPocetCar() const override { return 1; }
    int32_t DejPocetBodu(int16_t cara) const override { return cara == 0 ? 3 : -1; }
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewV) override;
    bool ZmenilBod(tPlatno* Kde, int16_t Cara, int32_t Bod) override;
    void ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void Exportuj(tProjekt& aProjekt, QImage& aKam, bool aBezPozadi, bool aDodrzetMeritkoAxon, double aAbsSirkaMM,
                  const tViditelnostVrstev* aViditelnostVrstev) override;
    QString DejTypPohledu() const override { return QStringLiteral("Persp."); }
    const tPar3D0Obj& Kamera() const override { return DataPohledu; }

    /// Otoceni from the element's angle (the negated angle in degrees, to 0.001).
    void OtoceniZUhlu();

    tParPerspektiva0Obj DataPohledu;
    double x1 = 0, y1 = 0, Pomocneu1 = 0;

protected:
    double SirkaModeluTisku(double, bool) const override { return 0; }
    void SpocitejSipku(double a, double b, double c, tVectorD2& Spicka, tVectorD2& Hrot1, tVectorD2& Hrot2,
                       tVectorD2& Zacatek1, tVectorD2& Zacatek2) const override;
};

class tPohledAxonometrie : public tUlozenyPohled {
public:
    explicit tPohledAxonometrie(tProjektZaklad* pr = nullptr);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    double HowFar(double ax, double ay) override;
    int16_t DejPocetCar() const override { return DataPohledu.RezZapnout ? 2 : 1; }
    int32_t DejPocetBodu(int16_t cara) const override { return cara == 0 ? 1 : cara == 1 ? 2 : -1; }
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewV) override;
    bool ZmenilBod(tPlatno* Kde, int16_t Cara, int32_t Bod) override;
    void ZmenVelikost(double aKoeficient, bool aZmenitIPolohu) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void Exportuj(tProjekt& aProjekt, QImage& aKam, bool aBezPozadi, bool aDodrzetMeritkoAxon, double aAbsSirkaMM,
                  const tViditelnostVrstev* aViditelnostVrstev) override;
    QString DejTypPohledu() const override { return QStringLiteral("Axon."); }
    const tPar3D0Obj& Kamera() const override { return DataPohledu; }

    /// Otoceni from the element's angle (degrees, to 0.001).
    void OtoceniZUhlu();
    /// StredX, StredY: the position turned by -Uhel, its y foreshortened by the elevation.
    void StredZPolohy();
    /// The section marks (two or four points) at the base point with the extra angle.
    std::vector<tVectorD2> SpocitejCaryRezu(double a, double b, double c) const;

    tParAxonometrie0Obj DataPohledu;
    double x1 = 0, y1 = 0, u1 = 0;

protected:
    double SirkaModeluTisku(double aSirkaMm, bool aDodrzetMeritkoAxon) const override;
    void SpocitejSipku(double a, double b, double c, tVectorD2& Spicka, tVectorD2& Hrot1, tVectorD2& Hrot2,
                       tVectorD2& Zacatek1, tVectorD2& Zacatek2) const override;
};

/// Registers the element classes of saved views and of views on sheets.
void InstalujPrvky3D();

/// The project's saved views in the order of the saved-views list: by list
/// position, then by element id.
std::vector<tUlozenyPohled*> SeznamUlozenychPohledu(const tPrvky& aPrvky);
/// Sorts by (list position, id).
void SeradPodlePoradi(std::vector<tUlozenyPohled*>& aSeznam);
/// Every view's list position becomes its index.
void PrecislujPohledy(std::vector<tUlozenyPohled*>& aSeznam);
/// Swaps the view at aIndex with its neighbour (aSmer -1 up, +1 down) after
/// renumbering; false (nothing done) at the ends.
bool PosunPohled(std::vector<tUlozenyPohled*>& aSeznam, int aIndex, int aSmer);
/// Moves the view from one index to another, then renumbers.
bool PresunPohled(std::vector<tUlozenyPohled*>& aSeznam, int aOdkud, int aKam);
/// Sorts by name (case-insensitive, locale order, empty names first), then renumbers.
void SeradPohledyAbecedne(std::vector<tUlozenyPohled*>& aSeznam);
