#pragma once
// A coupling: a junction of irrigation pipes, drawn as a small plus sign only
// where it tells the user something (a free end, a joint of two pipes when
// asked, or while selected).
#include <QString>

#include "document/irrigation_interfaces.h"
#include "irrigation/connectable_element.h"

inline constexpr uint16_t kKodZavlahaSpojka = 47;

class tZavlahaSpojka : public tZavlahaNapojovanyPrvek0, public ISekceZavlah {
public:
    explicit tZavlahaSpojka(tProjektZaklad* pr = nullptr) : tZavlahaNapojovanyPrvek0(pr) {}

    void Put(tStream& s) const override;
    /// The section from version code 4103 on.
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void DejNazevSekce(QString& aNazev) const override { aNazev = Sekce; }

    /// Draw the coupling also when exactly two pipes are connected.
    bool Zvyraznit2Potrubi = true;
    QString Sekce;
};
