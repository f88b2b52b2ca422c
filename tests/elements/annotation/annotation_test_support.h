#pragma once
// Helpers of the annotation element tests: the element kinds registered for
// a test, and the root and plan element head of a hand-made record of an
// older file (the gates of the element root, the plan element and the line
// style), so that a fixture spells out only the fields of its own kind.
#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/code_pages.h"
#include "document/element_types.h"
#include "elements/annotation/annotation_services.h"
#include "elements/annotation/register_annotation_elements.h"
#include "support/byte_builder.h"

/// Registers the annotation kinds for the lifetime of the object.
class tAnnotationTypes {
public:
    tAnnotationTypes() { RegisterAnnotationElements(); }
    ~tAnnotationTypes() {
        for (uint16_t k : {11, 22, 24, 41, 56, 57, 58, 60, 62}) RegisterElementFactory(k, nullptr);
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

/// Puts the services record back after a test.
class tSluzbyGuard {
public:
    tSluzbyGuard() : fPuvodni(SluzbyAnotaci()) {}
    ~tSluzbyGuard() { SluzbyAnotaci() = fPuvodni; }

private:
    tSluzbyAnotaci fPuvodni;
};

class tRozvrzeniTisku;

/// An opaque layout for lists that lie on a print layout sheet (never looked into).
inline tRozvrzeniTisku* FalesneRozvrzeni() {
    static int r = 0;
    return reinterpret_cast<tRozvrzeniTisku*>(&r);
}
