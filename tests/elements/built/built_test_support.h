#pragma once
// Shared set-up of the tests of paths, junctions and paved areas: a small
// project with an owning element list, builders of paths and areas in plan
// coordinates, and the older forms of the parent records for hand-made
// fixtures of old files.
#include <vector>

#include "core/file_version.h"
#include "document/area_hatching.h"
#include "elements/built/path.h"
#include "elements/built/path_junction.h"
#include "elements/built/paved_area.h"
#include "support/byte_builder.h"
#include "support/test_elements.h"

namespace built_test {

/// A project with its element list; elements added here are freed with it.
struct tZahrada {
    tFakeProjekt pr;
    tVlastnenePrvky prvky{&pr, nullptr, nullptr};

    template <class T>
    T* Pridej() {
        auto* e = new T(&pr);
        e->SetIdPrvku(prvky.DejVolneIdPrvku());
        prvky.Add(e, true);
        return e;
    }
    /// A continuous path along the axis (plan points), axis mode.
    tCesta* Cesta(const std::vector<tBod>& osa, double sirka = 1) {
        tCesta* c = Pridej<tCesta>();
        NastavOsu(*c, osa);
        c->Sirka = sirka;
        return c;
    }
    tKrizovatka* Krizovatka(double x, double y) {
        tKrizovatka* k = Pridej<tKrizovatka>();
        k->X = x;
        k->Y = y;
        return k;
    }
    /// The default 3 m square moved to (x, y).
    tZpevnenaPlocha* Plocha(double x = 0, double y = 0) {
        tZpevnenaPlocha* p = Pridej<tZpevnenaPlocha>();
        p->X = x;
        p->Y = y;
        return p;
    }

    static void NastavOsu(tKomunikace0& c, const std::vector<tBod>& osa) {
        std::vector<tVrchol> v;
        for (const tBod& b : osa) v.push_back({b.xx, b.yy, 0});
        c.OdstranCary();
        c.VytvorCaru(int32_t(v.size()), v.data(), 0xF003);
    }
};

/// The version and sub-version scope of a version code (a raw old version below 3301).
inline tLoadedFileVersionScope Verze(uint16_t kod) {
    if (kod < 3301) return tLoadedFileVersionScope(kod, 0);
    return tLoadedFileVersionScope(uint16_t(kod / 10), uint8_t(kod % 10));
}

/// Root and plan element parts of an element at (0, 0), as a file of that
/// version code holds them.
inline void StaryZakladPrvku(tByteBuilder& b, uint16_t kod) {
    b.I32(5).I16(0);
    if (kod <= 6003) b.U8(0);
    if (kod > 6273) b.I32(0);
    b.F64(0).F64(0).F64(0);
    b.U8(253);
    if (kod >= 5089)
        b.U32(2);
    else
        b.U8(253);
    if (kod >= 6090) b.I32(2).F32(1.0f);
    if (kod > 268) b.F64(0);
    if (kod > 3610) b.F64(0);
    if (kod > 6053) b.F32(1.0f);
}

/// Root, plan element and polyline parts of an element at (0, 0) with one
/// line, as a file of that version code holds them.
inline void StaryZakladLomenice(tByteBuilder& b, uint16_t kod, const std::vector<tVrchol>& cara, int32_t typ) {
    StaryZakladPrvku(b, kod);
    b.I16(cara.empty() ? 0 : 1);
    if (cara.empty()) return;
    b.I32(int32_t(cara.size())).I32(typ).F64(0).F64(0);
    for (const tVrchol& v : cara) b.F64(v.xx).F64(v.yy).U8(v.zp);
}

/// An unset material record of that version code.
inline void StaryMaterial(tByteBuilder& b, uint16_t kod) {
    b.U8(0).U8(0);
    if (kod > 3360) b.U8(0);
    if (kod > 3630) b.I16(0);
}

/// A hatching record without hatching of that version code.
inline void StareSrafovani(tByteBuilder& b, uint16_t kod) {
    b.U8(0);
    if (kod >= 6043)
        b.F64(0);
    else
        b.I16(0);
    b.F64(1);
    if (kod > 4805) {
        b.U8(0);
        if (kod >= 5093)
            b.U32(0);
        else
            b.U8(255);
    }
    if (kod > 4813) {
        b.U8(1);
        if (kod >= 4900)
            b.Str(QString());
        else
            b.I32(0);
    }
    if (kod > 6010) b.F32(1.0f);
    if (kod > 6172) b.U8(0).U8(0).U32(0).F32(1.0f);
}

/// The garden of these tests: a paved area east of a junction, a path
/// between them, a path from the south into the junction, stones to the west.
struct tUkazkovaZahrada : tZahrada {
    tZpevnenaPlocha* plocha;
    tKrizovatka* krizovatka;
    tCesta* spojka;
    tCesta* jizni;
    tCesta* kameny;

    tUkazkovaZahrada() {
        plocha = Plocha(8, 0);
        krizovatka = Krizovatka(0, 0);
        spojka = Cesta({{1, 0}, {3, 0.5}, {6, 0}}, 1.2);  // from the junction to the area's left side
        jizni = Cesta({{0, -8}, {0, -1}});
        kameny = Cesta({{-1, 0}, {-6, 0}});
        kameny->Typ = tCesta::kNepravidelne;
        kameny->SlapPocetRad = 2;
        spojka->Cara(0)->Vrcholy[1].zp = 1;  // a curve through the middle vertex
        spojka->Srafovani->NastavPlneSrafovani();
        krizovatka->Srafovani->NastavPlneSrafovani();
        for (tCesta* c : {spojka, jizni, kameny}) c->Changed(tTypZmeny::chVlastnosti, 0, 0);
        plocha->Srafovani->NastavPlneSrafovani();
        plocha->Mulcovani = true;
        plocha->MulcovaniNazevMaterialu = QStringLiteral("dlažba");
    }
};

}  // namespace built_test
