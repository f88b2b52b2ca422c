#pragma once
// An irrigation pipe: a polyline of the plan with a diameter and a section,
// whose two ends snap to sprinklers and couplings. The pipe remembers the id
// of the element at its first and its last vertex and is drawn and measured
// with those ends on the elements' positions, while its stored vertices stay
// where the user left them.
#include <QString>
#include <vector>

#include "document/irrigation_interfaces.h"
#include "document/polyline_element.h"
#include "plantdb/label_position.h"

inline constexpr uint16_t kKodZavlahaPotrubi = 46;

class tZavlahaNapojovanyPrvek0;

class tZavlahaPotrubi0 : public tLomenice, public ISekceZavlah {
public:
    explicit tZavlahaPotrubi0(tProjektZaklad* pr = nullptr);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    /// The polyline and, from a pipe, diameter, section, label and the
    /// non-snapping flags (not the connections).
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    /// The polyline's lines, and the label's leader when it is placed out.
    int16_t DejPocetCar() const override;
    int32_t DejPocetBodu(int16_t cara) const override;
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewV) override;
    int32_t DejTypCary(int16_t Cara) const override;
    bool PovolenoOrto(int16_t Cara, int32_t Poradi) const override { return !JeCaraPopisku(Cara); }
    void VratitVychoziTvar() override;
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    /// The own id and the ids of the elements at the ends.
    void PrecislujPodle(const tPrecislovaniId& aMapa) override;
    /// Measured with the connected ends on their elements.
    double SpocitejDelku(bool ProstaDelka) override;
    void DejNazevSekce(QString& aNazev) const override { aNazev = Sekce; }

    /// The stored first (0) or last (1) vertex in the pipe's frame / in plan coordinates.
    tBod DejRelSouradniceKonce(int aKonec) const;
    tBod DejAbsSouradniceKonce(int aKonec) const;
    /// Line 0 with the connected ends on their elements, in the frame of a
    /// drawing at (ax, ay) turned by au; empty when line 0 has no vertices.
    std::vector<tVrchol> DejUpraveneVrcholy(double ax, double ay, double au) const;
    /// True when that end may connect to the element: it is not marked
    /// non-snapping and lies within the element's reach.
    bool PripojKNapojovanemuPrvku(int aKonec, const tZavlahaNapojovanyPrvek0* aPrvek) const;
    void Pripojeno(int aKonec, int32_t aId) { Propojeni[aKonec & 1] = aId; }
    void Odpojeno(int aKonec) { Propojeni[aKonec & 1] = 0; }
    /// The label text (section, diameter, length as the project's labelling asks).
    QString TextPopisku();

    static constexpr double kVychoziPrumerPotrubi = 0.75;
    double PrumerPotrubi = kVychoziPrumerPotrubi;  ///< inches
    int32_t Propojeni[2] = {0, 0};
    QString Sekce;
    tKota Kota;
    bool VynesenaKota = true;
    bool PotlacitKotu = false;
    bool Neprichytavat[2] = {false, false};

protected:
    bool JeCaraPopisku(int16_t Cara) const { return Cara == PocetVlastnichCar() && MaCaruPopisku(); }
    bool MaCaruPopisku() const { return VynesenaKota && !PotlacitKotu; }
};

class tZavlahaPotrubi : public tZavlahaPotrubi0 {
public:
    explicit tZavlahaPotrubi(tProjektZaklad* pr = nullptr) : tZavlahaPotrubi0(pr) {}

    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    /// After every change but the first and the start of a drag, the ends
    /// connect again to the nearest sprinkler or coupling in reach.
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    /// Repairs the connections of the ends Konec1..Konec2; with SmiPripojit
    /// false the ends are only freed.
    void OpravNapojeni(int Konec1, int Konec2, bool SmiPripojit);
};
