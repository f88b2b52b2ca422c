/*
 * Turns clock time, date and site into the sun angles, shadow factors and light vector that 3D
 * drawing uses, and reads, writes and steps the stored settings behind them.
 * PrepocitejPolohuSlunce drives the chain: it picks the site, converts clock minutes for
 * SunPositionAt, then lets DoplnStinySlunce fill the shadow values and NastavPoziciSlunce the
 * light. The order matters, because each stage reads what the one before left in tSlunce. ZmenCas
 * and ZmenDatum change only their inputs, so the sun must be recomputed afterwards.
 */
#include "document/project_sun.h"

#include <algorithm>
#include <cmath>

#include "core/stream.h"
#include "core/sun_position.h"
#include "document/drawing_settings.h"

namespace {
constexpr double kStupenRad = 57.295779513;  // degrees per radian as the program has always used it
constexpr int kRezervovano = 10;
}  // namespace

tStiny tStiny::Vychozi() {
    tStiny s;
    s.CasovySystem = 2;
    s.Cas = {12, 0};
    s.ZSirka = {50, 0};
    s.ZDelka = {15, 0};
    s.AnimaceKrok = 30;
    s.AnimaceCekani = 2;
    return s;
}

// Order and widths are the file format and must mirror Get: 2 + 12 + 1 + 4 + 10 = 29 bytes, the
// total kVelikost states.
void tStiny::Put(tStream& s) const {
    s.WriteInt8(CasovySystem);
    s.WriteInt8(LetniCas);
    s.WriteInt16(Cas.Hodiny);
    s.WriteInt16(Cas.Minuty);
    s.WriteInt16(ZSirka.Stupne);
    s.WriteInt16(ZSirka.Minuty);
    s.WriteInt16(ZDelka.Stupne);
    s.WriteInt16(ZDelka.Minuty);
    s.WriteBool(Akt);
    s.WriteInt16(AnimaceKrok);
    s.WriteInt16(AnimaceCekani);
    s.WriteBytes(QByteArray(kRezervovano, '\0'));
}

void tStiny::Get(tStream& s) {
    s.RequireBytes(kVelikost);  // the block is all or nothing
    CasovySystem = s.ReadInt8();
    LetniCas = s.ReadInt8();
    Cas.Hodiny = s.ReadInt16();
    Cas.Minuty = s.ReadInt16();
    ZSirka.Stupne = s.ReadInt16();
    ZSirka.Minuty = s.ReadInt16();
    ZDelka.Stupne = s.ReadInt16();
    ZDelka.Minuty = s.ReadInt16();
    Akt = s.ReadBool();
    AnimaceKrok = s.ReadInt16();
    AnimaceCekani = s.ReadInt16();
    s.Skip(kRezervovano);
}

void tStiny::OpravAnimaci() {
    if (AnimaceKrok < 5) AnimaceKrok = 30;
    if (AnimaceCekani < 1) AnimaceCekani = 2;
}

bool tStiny::ZmenCas(int32_t aZmMin) {
    if (aZmMin == 0) return false;
    // a stored time may be anything; wrap in wide integers
    int64_t minuty = int64_t(Cas.Minuty) + aZmMin;
    int64_t hodiny = Cas.Hodiny;
    if (minuty < 0 || minuty > 59) {
        // Plain division would round toward zero and leave negative minutes. From 0:10, a step of
        // -30 gives -20 minutes, a carry of -1 and 40 minutes; the hour -1 then becomes 23, so
        // 23:40.
        const int64_t prenos = minuty >= 0 ? minuty / 60 : -((-minuty + 59) / 60);  // rounded down
        minuty -= prenos * 60;
        hodiny += prenos;
        if (hodiny < 0) hodiny = 23;
        else if (hodiny > 23) hodiny = 0;
    }
    const bool zmena = minuty != Cas.Minuty || hodiny != Cas.Hodiny;
    Cas.Minuty = int16_t(minuty);
    Cas.Hodiny = int16_t(hodiny);
    return zmena;
}

bool JeZima(int aMesic) { return aMesic == 12 || aMesic == 1 || aMesic == 2; }

void DoplnStinySlunce(tSlunce& aSlunce, double aSeverStupne) {
    const double n = aSeverStupne / kStupenRad;
    aSlunce.SinStiny = std::sin(-M_PI / 2 - aSlunce.HorUhel + n);
    aSlunce.CosStiny = std::cos(-M_PI / 2 - aSlunce.HorUhel + n);
    const double sinV = std::sin(aSlunce.VerUhel);
    // The cap joins smoothly, since 1 / 0.2 is 5; it also keeps a sun at or below the horizon from
    // dividing by zero or giving a negative length.
    aSlunce.DelStinu = sinV < 0.2 ? 5 : 1 / sinV;
    // The limit is the angle whose tangent is 0.2, so the cotangent reaches 5 exactly where the
    // cap takes over.
    aSlunce.CtgStinu = aSlunce.VerUhel < 0.19739555 ? 5 : 1 / std::tan(aSlunce.VerUhel);
    aSlunce.ZobrazitStiny = aSlunce.VerUhel > -0.014835298641973116;
}

void NastavPoziciSlunce(tSlunce& aSlunce, double aSeverStupne) {
    if (!aSlunce.ZobrazitStiny) {
        aSlunce.SluncePos = kVychoziSluncePos;
        return;
    }
    const double n = aSeverStupne / kStupenRad;
    TVector4f v{0, 0, 500, 0};
    // The altitude turn has to come first; swapping the two rotations would give another
    // direction.
    Vector3fRotateAroundAxis(v, TVector3f{1, 0, 0}, float(aSlunce.VerUhel));
    Vector3fRotateAroundAxis(v, TVector3f{0, 1, 0}, float(n - aSlunce.HorUhel));
    aSlunce.SluncePos = v;
}

tZmenaDatumu ZmenDatum(tVykres& aVykres, int32_t aZmRok, int32_t aZmMesic) {
    tZmenaDatumu z;
    if (aZmRok == 0 && aZmMesic == 0) return z;
    const int16_t stari = aVykres.Stari, mesic = aVykres.AktMesic;
    int64_t m = int64_t(aVykres.AktMesic) + aZmMesic;
    int64_t s = aVykres.Stari;
    if (m > 12 || m < 1) {
        // Tested before a year step can switch Realna on, so the carry follows the mode the call
        // started in. With it on, month 12 and age 4 stepped by one month give month 1 and age 5.
        if (aVykres.Realna) s += m > 12 ? 1 : -1;
        m = m > 12 ? 1 : 12;
    }
    s += aZmRok;
    if (aZmRok != 0) aVykres.Realna = true;
    aVykres.Stari = int16_t(std::clamp<int64_t>(s, -500, 500));
    aVykres.AktMesic = int16_t(m);
    z.Stari = aVykres.Stari != stari;
    z.Mesic = aVykres.AktMesic != mesic;
    z.PrepocitatPlatna = aVykres.Realna && z.Stari;
    return z;
}

void DejZemepisnouPolohuProStiny(const tVykres& aVykres, const tStiny& aStiny, double& aSirka, double& aDelka) {
    if (aVykres.JeGpsPoziceZadana()) {
        aSirka = aVykres.GpsPoziceSirka;
        aDelka = aVykres.GpsPoziceDelka;
        return;
    }
    aSirka = aStiny.ZSirka.Stupne + aStiny.ZSirka.Minuty / 60.0;
    aDelka = aStiny.ZDelka.Stupne + aStiny.ZDelka.Minuty / 60.0;
}

void PrepocitejPolohuSlunce(const tVykres& aVykres, const tStiny& aStiny, tSlunce& aSlunce) {
    if (!aStiny.Akt) {
        // The angles and lengths keep their previous values here; the cleared flag alone makes
        // NastavPoziciSlunce choose the default light.
        aSlunce.ZobrazitStiny = false;
    } else {
        double sirka, delka;
        DejZemepisnouPolohuProStiny(aVykres, aStiny, sirka, delka);
        const double posun = SolarToClockMinutes(aStiny.CasovySystem, delka, aStiny.LetniCas, aVykres.AktDen, aVykres.AktMesic);
        const double minuta = aStiny.Cas.Hodiny * 60.0 + aStiny.Cas.Minuty - posun;
        aSlunce.VerUhel = SunPositionAt(sirka, aVykres.AktDen, aVykres.AktMesic, minuta, aSlunce.HorUhel);
        DoplnStinySlunce(aSlunce, aVykres.Sever);
    }
    NastavPoziciSlunce(aSlunce, aVykres.Sever);
}
