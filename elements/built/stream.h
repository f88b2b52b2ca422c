#pragma once
// A stream: a watercourse laid as a band along a line, by an axis and a
// width or by its two banks shaped separately. Its ends run into ponds,
// into which its outline and hatching are carried on; in 3D it is a water
// surface laid on the ground.
#include "elements/built/path_base.h"

class tPotok : public tKomunikace0 {
public:
    explicit tPotok(tProjektZaklad* pr = nullptr);

    void Get(tStream& s) override;
    /// Re-decides the joins of both ends after every change but the start of one and a new placement.
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void Zobraz_GL(tPlatno& Kde) override;
    /// The hatching runs into ponds.
    int32_t Srafy_ProdluzujiciPrvek() const override { return kKodJezirko; }

    /// Decides again the joins of the ends ko1..ko2 with ponds; SmiPripojit false only removes them.
    void OpravNapojeni(uint8_t ko1, uint8_t ko2, bool SmiPripojit);
};
