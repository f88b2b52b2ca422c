#pragma once
// The time of day and the place at which a project shows sun shadows in 3D
// (`tStiny`, a fixed 29-byte block of the project file), the sun values the
// drawing derives from them (`tSlunce`), and the steps of the time of day
// that the plan view's commands make. The date lives in the drawing
// settings; the astronomy is core/sun_position.h.
#include <cstdint>
#include <functional>

#include "core/vectors_matrices.h"

class tVykres;

class tStream;

/// Degrees (or hours) and minutes, two Int16 values.
struct tStupneMinuty {
    int16_t Stupne = 0;
    int16_t Minuty = 0;
};

/// Time of day.
struct tCasDne {
    int16_t Hodiny = 0;
    int16_t Minuty = 0;
};

/// Sun and shadow settings of a project: 29 bytes, read and written field by
/// field: time system, summer time mode, time of day, latitude, longitude,
/// shadows on, animation step (minutes) and pause (seconds), 10 reserved bytes.
struct tStiny {
    static constexpr int kVelikost = 29;

    int8_t CasovySystem = 0;
    int8_t LetniCas = 0;
    tCasDne Cas;
    tStupneMinuty ZSirka;
    tStupneMinuty ZDelka;
    bool Akt = false;
    int16_t AnimaceKrok = 0;
    int16_t AnimaceCekani = 0;

    /// The values of a new project: time system 2, 12:00, 50° 0' N, 15° 0' E,
    /// animation step 30 minutes and pause 2 seconds, shadows off.
    static tStiny Vychozi();

    /// Writes the 29 bytes (the reserved ones zero).
    void Put(tStream& s) const;
    /// Reads the 29 bytes; the reserved ones are skipped.
    void Get(tStream& s);
    /// After a project was read: a step below 5 becomes 30, a pause below 1 becomes 2.
    void OpravAnimaci();

    /// Moves the time of day by aZmMin minutes, wrapping the hours to 0..23.
    /// True when the time changed (aZmMin not 0).
    bool ZmenCas(int32_t aZmMin);
};

/// Sun values for drawing shadows.
struct tSlunce {
    /// Horizontal angle of the sun in radians from the south, negative after noon.
    double HorUhel = 0;
    /// Altitude in radians.
    double VerUhel = 0;
    /// Direction of the shadows in the plan.
    double SinStiny = 0;
    double CosStiny = 0;
    /// Shadow length per unit of height along the ground.
    double DelStinu = 0;
    /// Cotangent of the altitude, capped at 5.
    double CtgStinu = 0;
    bool ZobrazitStiny = false;
    /// Light position for OpenGL.
    TVector4f SluncePos;
};

/// The light position used when no shadows are drawn.
inline const TVector4f kVychoziSluncePos{0, 500, 0, 0};

/// Winter look: the months 12, 1 and 2.
bool JeZima(int aMesic);

/// The shadow values derived from the sun's altitude and horizontal angle
/// (already in aSlunce) and the north angle in degrees: shadow direction,
/// lengths and whether shadows show at all (sun above -0.85°).
void DoplnStinySlunce(tSlunce& aSlunce, double aSeverStupne);
/// The light position: (0, 0, 500, 0) turned about x by the altitude, then
/// about y by north - HorUhel; the default light position when no shadows
/// are drawn.
void NastavPoziciSlunce(tSlunce& aSlunce, double aSeverStupne);

/// What a step of the date changed; the project redraws its windows when
/// anything did (recomputing their canvases when plant sizes change).
struct tZmenaDatumu {
    bool Stari = false;
    bool Mesic = false;
    /// Real-size mode is on and the age changed.
    bool PrepocitatPlatna = false;
    bool Zmeneno() const { return Stari || Mesic; }
};
/// Steps the planting age by years and the month by months (one month at
/// most carries into the age, in real-size mode). A year step switches
/// real-size mode on; the age stays within -500..500.
tZmenaDatumu ZmenDatum(tVykres& aVykres, int32_t aZmRok, int32_t aZmMesic);

/// The site for shadows in degrees: the drawing's GPS position when set,
/// else the latitude and longitude of the shadow settings.
void DejZemepisnouPolohuProStiny(const tVykres& aVykres, const tStiny& aStiny, double& aSirka, double& aDelka);
/// The sun for drawing shadows at the project's date, time and place; no
/// shadows when they are off or the 3D views have not filled the hooks.
void PrepocitejPolohuSlunce(const tVykres& aVykres, const tStiny& aStiny, tSlunce& aSlunce);
