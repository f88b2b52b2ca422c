#pragma once
// Helpers of the annotation element tests: the element kinds registered for
// a test, and the root and plan element head of a hand-made record of an
// older file (the gates of the element root, the plan element and the line
// style), so that a fixture spells out only the fields of its own kind.
#include <QByteArray>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/code_pages.h"
#include "document/element_types.h"
#include "elements/annotation/annotation_services.h"
#include "elements/annotation/register_annotation_elements.h"
#include "support/byte_builder.h"
#include "support/fake_command_services.h"

/// Registers the annotation kinds for the lifetime of the object.
class tAnnotationTypes {
public:
    tAnnotationTypes() { InstalujPopisnePrvky(); }
    ~tAnnotationTypes() {
        for (uint16_t k : {8, 11, 22, 24, 39, 41, 42, 56, 57, 58, 60, 62}) RegisterElementFactory(k, nullptr);
    }
};

/// A string in the form of a file with that version code (8-bit below 4900).
inline tByteBuilder& StrAt(tByteBuilder& b, uint16_t code, const QString& s) {
    if (code >= 4900) return b.Str(s);
    const QByteArray a = StringToWindows1250(s);
    b.I32(int32_t(a.size()));
    return b.Bytes(a);
}

/// Root (id 7, layer 1) and plan element (X 1, Y 2, angle 0, hairline black)
/// as a file with the version code stores them.
inline tByteBuilder PlanElementHead(uint16_t code) {
    tByteBuilder b;
    b.I32(7).I16(1);
    if (code <= 6003) b.U8(0);
    if (code > 6273) b.Str(QString());
    b.F64(1).F64(2).F64(0);
    b.U8(0);  // hairline
    if (code >= 5089)
        b.U32(0xFF000000u);
    else
        b.U8(0);  // palette entry 0
    if (code >= 6090) b.I32(0).F32(1);
    if (code > 268) b.F64(0);
    if (code > 3610) b.F64(0);
    if (code > 6053) b.F32(1);
    return b;
}

/// The lines of a polyline record: each (count, kind, shifts, vertices).
inline tByteBuilder& PolylineLines(tByteBuilder& b, std::initializer_list<std::pair<int32_t, std::vector<tVrchol>>> cary) {
    b.I16(int16_t(cary.size()));
    for (const auto& [druh, body] : cary) {
        b.I32(int32_t(body.size())).I32(druh).F64(0).F64(0);
        for (const tVrchol& v : body) b.F64(v.xx).F64(v.yy).U8(v.zp);
    }
    return b;
}

/// The annotation services as a test scripts them: an answer left unset is
/// the default's.
struct tSkriptAnotaci final : iSluzbyAnotaci {
    std::function<double(tProjektZaklad*)> SeverProjektu_;
    std::function<double(tRozvrzeniTisku*)> MeritkoNejvetsiOblasti_, UhelOtoceniProSeverkuRad_;
    std::function<double(tProjektZaklad*, double, double, bool)> ZjistiVysku_;
    std::function<double(tProjektZaklad*, double, double, int32_t&)> ZjistiSklon_;
    std::function<bool(tProjektZaklad*, int32_t, QString&)> LatinskyNazevRostliny_;
    int JazykSestavy_ = 0;

    double SeverProjektu(tProjektZaklad* p) const override {
        return SeverProjektu_ ? SeverProjektu_(p) : iSluzbyAnotaci::SeverProjektu(p);
    }
    double MeritkoNejvetsiOblasti(tRozvrzeniTisku* r) const override {
        return MeritkoNejvetsiOblasti_ ? MeritkoNejvetsiOblasti_(r) : iSluzbyAnotaci::MeritkoNejvetsiOblasti(r);
    }
    double UhelOtoceniProSeverkuRad(tRozvrzeniTisku* r) const override {
        return UhelOtoceniProSeverkuRad_ ? UhelOtoceniProSeverkuRad_(r) : iSluzbyAnotaci::UhelOtoceniProSeverkuRad(r);
    }
    double ZjistiVysku(tProjektZaklad* p, double x, double y, bool n) const override {
        return ZjistiVysku_ ? ZjistiVysku_(p, x, y, n) : iSluzbyAnotaci::ZjistiVysku(p, x, y, n);
    }
    double ZjistiSklon(tProjektZaklad* p, double x, double y, int32_t& t) const override {
        return ZjistiSklon_ ? ZjistiSklon_(p, x, y, t) : iSluzbyAnotaci::ZjistiSklon(p, x, y, t);
    }
    bool LatinskyNazevRostliny(tProjektZaklad* p, int32_t i, QString& n) const override {
        return LatinskyNazevRostliny_ ? LatinskyNazevRostliny_(p, i, n) : iSluzbyAnotaci::LatinskyNazevRostliny(p, i, n);
    }
    int JazykSestavy() const override { return JazykSestavy_; }
};

/// Installs the scripted annotation services (and the scripted positions)
/// for a test; the defaults come back at its end.
class tSluzbyGuard {
public:
    tSluzbyGuard() {
        InstalujSluzbyAnotaci(&Skript);
        FakePrikazy().Instaluj();
    }
    ~tSluzbyGuard() {
        InstalujSluzbyAnotaci(nullptr);
        FakePrikazy().Odinstaluj();
    }
    tSluzbyGuard(const tSluzbyGuard&) = delete;
    tSluzbyGuard& operator=(const tSluzbyGuard&) = delete;

    tSkriptAnotaci Skript;
};

class tRozvrzeniTisku;

/// An opaque layout for lists that lie on a print layout sheet (never looked into).
inline tRozvrzeniTisku* FalesneRozvrzeni() {
    static int r = 0;
    return reinterpret_cast<tRozvrzeniTisku*>(&r);
}
