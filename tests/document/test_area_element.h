#pragma once
// A hatched polyline element for the command tests (a paved area): its
// hatching angle and fill are stored with it, so that undo restores them.
#include "core/stream.h"
#include "document/area_hatching.h"
#include "document/element_types.h"
#include "support/test_elements.h"

inline constexpr uint16_t kKodTestPlocha = 60011;

class tTestPlocha : public tTestLomenice {
public:
    using tTestLomenice::tTestLomenice;
    uint16_t WhoAmI(tWhoAmi*, tProjektZaklad*) const override { return kKodTestPlocha; }
    tSrafovaniVPudoryseObj* DejSrafovani() override { return &fSrafy; }
    void Put(tStream& s) const override {
        tTestLomenice::Put(s);
        s.WriteDouble(fSrafy.UhelSrafDeg);
    }
    void Get(tStream& s) override {
        tTestLomenice::Get(s);
        fSrafy.UhelSrafDeg = s.ReadDouble();
    }
    tSrafovaniVPudoryseObj fSrafy;
};

/// Registers the kind for the lifetime of the object.
struct tTestPlochaTyp {
    tTestPlochaTyp() {
        RegisterElementFactory(kKodTestPlocha, [](tProjektZaklad* pr) -> std::unique_ptr<tObjektQv> {
            return std::make_unique<tTestPlocha>(pr);
        });
    }
    ~tTestPlochaTyp() { RegisterElementFactory(kKodTestPlocha, nullptr); }
};
