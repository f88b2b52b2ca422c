#pragma once
// Settings records the views use and the project stores: the display of
// plants by evaluation grade, the parameters of axonometric and perspective
// views (with fog and a background photo), and the project's remembered
// folders. The project keeps one of each and its last 3D view parameters;
// saved 3D view elements and 3D windows keep their own parameter objects.
#include <QString>
#include <array>
#include <cstdint>

#include "core/colour_conversions.h"
#include "core/shared_types.h"
#include "document/line_style.h"

class tStream;

/// Plants drawn in the colour of their evaluation grade 0..9.
class tSadHodnotyObj {
public:
    static constexpr int kPocet = 10;

    tSadHodnotyObj() { Nuluj(false); }

    bool Zobrazit = false;
    /// Also plants whose grade is not set (grade 0).
    bool ZobrazitIProNezadanyStupen = false;
    std::array<tCaraBgra, kPocet> BarvyCary;

    /// The built-in grade styles; with aJenBarvy the two flags stay.
    void Nuluj(bool aJenBarvy);
    void Assign(const tSadHodnotyObj* aSource);
    void Put(tStream& s) const;
    void Get(tStream& s);
};

/// Parameters of an axonometric view.
class tParAxonometrie0Obj : public tPar3D0Obj {
public:
    tParAxonometrie0Obj() { Vynuluj(); }

    double StredX, StredY;
    /// Rotation in degrees.
    double Otoceni;
    bool RezZapnout;
    /// The section line.
    std::array<tBod, 2> Rez;
    double RezDelka;

    /// Elevation angle in degrees, 0..90.
    double Nadhled() const { return fNadhled; }
    void SetNadhled(double a);
    /// Scale, 10..1000000.
    double Meritko() const { return fMeritko; }
    void SetMeritko(double a);

    void Vynuluj();
    /// Copies through the clamping setters.
    void Assign(const tParAxonometrie0Obj* aSource);
    /// 81 bytes.
    void Put(tStream& s) const;
    /// aCeleOkno: the record belongs to a whole view window rather than to a
    /// saved view or the project's last parameters. Values are kept as read.
    void Get(tStream& s, bool aCeleOkno);

private:
    double fNadhled;
    double fMeritko;
};

/// Fog of a perspective view.
class tMlhaObj {
public:
    tMlhaObj() { Vynuluj(); }

    bool Zapnuta;
    int32_t Hustota;
    TAlphaColor BarvaBgra;

    void Vynuluj();
    void Assign(const tMlhaObj* aSource);
    void Put(tStream& s) const;
    void Get(tStream& s);
};

/// A background photo of a perspective view.
class tFotografieObj {
public:
    tFotografieObj() { Vynuluj(); }

    bool Zapnuta;
    QString Soubor;
    /// Field of view of the photo in degrees.
    double ZornyUhel;

    void Vynuluj();
    void Assign(const tFotografieObj* aSource);
    void Put(tStream& s) const;
    void Get(tStream& s);
};

/// Parameters of a perspective view.
class tParPerspektiva0Obj : public tPar3D0Obj {
public:
    tParPerspektiva0Obj() { Vynuluj(); }

    double StredX, StredY;
    /// Eye height.
    double StredZ;
    /// The eye height is measured above the terrain.
    bool VyskaDleTerenu;
    /// View direction in degrees.
    double Otoceni;
    tMlhaObj MlhaObj;
    uint8_t Rezim;
    tFotografieObj Fotografie;

    /// 10..90.
    double Horizont() const { return fHorizont; }
    void SetHorizont(double a);
    /// Field of view in degrees, 15..120.
    double ZornyUhel() const { return fZornyUhel; }
    void SetZornyUhel(double a);
    /// Pitch in degrees, -90..90.
    double SklonPohledu() const { return fSklonPohledu; }
    void SetSklonPohledu(double a);

    void Vynuluj();
    /// Resets, then copies; the angles through the clamping setters.
    void Assign(const tParPerspektiva0Obj* aSource);
    void Put(tStream& s) const;
    void Get(tStream& s, bool aCeleOkno);

private:
    double fHorizont;
    double fZornyUhel;
    double fSklonPohledu;
};

/// Folders the project remembers.
class tProjektSlozky {
public:
    QString SlozkaExportPdf;
    QString SlozkaNacistFotografieKPrvku;

    void Init();
    void Assign(const tProjektSlozky* aSource);
    void Put(tStream& s) const;
    void Get(tStream& s);
};
