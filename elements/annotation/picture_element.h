#pragma once
// A picture placed in the plan or on a print layout sheet: a scanned
// drawing, a photo, a logo or a map excerpt, stretched or fitted into a
// rotatable rectangle. Its colours can be inverted separately on screen and
// on paper, recoloured into one colour and squeezed into a brightness range;
// two reference points inside the picture let the user turn and scale it
// onto known places of the plan.
#include <QString>

#include "document/plan_element.h"
#include "elements/annotation/picture_holder.h"

inline constexpr uint16_t kKodObrazekVProjektu = 42;

class tObrazekVProjektu : public tPrvekPudorysu {
public:
    explicit tObrazekVProjektu(tProjektZaklad* pr = nullptr);

    void Assign(const tObjektQv* source) override;
    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    int Param() const override { return tParam::EditovatelneVrcholy; }
    int16_t DejPocetCar() const override { return 3; }
    int32_t DejPocetBodu(int16_t Cara) const override;
    int32_t DejTypCary(int16_t Cara) const override;
    bool PovolenoOrto(int16_t Cara, int32_t Poradi) const override { return Cara == 1; }
    tBodCary DejBodCary(int16_t Cara, int32_t Poradi) const override;
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewV) override;
    double HowFar(double ax, double ay) override;
    void PripravObalku() override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    /// Metafile content becomes a JPEG or PNG picture after reading; content
    /// that cannot be converted stays, drawn as an empty place with a notice.
    void Oprav(bool& Opravil, bool& Odstranil) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;

    /// Frees the decoded picture: the next drawing decodes it again.
    void ObnovObrazek() { VlozenyObrazek.Obnov(); }
    /// The notice of a picture that cannot be shown (empty when it can).
    const QString& HlaseniOObrazku() const { return fHlaseni; }

    double Sirka = 6, Vyska = 4;
    mutable tVlozenyObrazek VlozenyObrazek;
    bool KreslitRamecek = true;
    bool InverzeObrazovka = false;
    bool InverzeTiskarna = false;
    bool Prebarvit = false;
    TAlphaColor NovaBarvaBgra = 0xFF3366CCu;  ///< palette entry 68 (51, 102, 204)
    uint8_t JasMinimalni = 0, JasMaximalni = 255;
    double ZadaneMeritko = 100;
    double ZadanaUprava = 100;
    tBod ZadanyBod1{0.2, 0.2}, ZadanyBod2{0.8, 0.8};
    double ZadanaDelka = 0;

private:
    /// The rectangle the picture is drawn in (centred, relative to the
    /// position, unrotated, y up): shrunk to the picture when it keeps proportions.
    bool DejObdelnikObrazku(double& x1, double& y1, double& x2, double& y2) const;
    QString fHlaseni;
};

/// Converts Windows metafile bytes (EMF or WMF) into a PNG or JPEG picture,
/// the smaller of the two, at 300 dpi and at most 8000 px a side; empty when
/// the metafile cannot be read here.
QByteArray PrevedMetafileNaRastr(const QByteArray& aMetafile, int32_t aSirkaSetinyMm, int32_t aVyskaSetinyMm);
