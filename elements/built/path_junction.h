#pragma once
// A path junction: the place where several garden paths meet. Every path end
// that points at it from within its reach is joined; between each two
// neighbouring paths (in the order of the directions they arrive from) it
// builds a rounded boundary from the right edge of one to the left edge of
// the next, and the surface these boundaries enclose is hatched in the plan
// and laid on the ground in 3D in the path's material.
#include <memory>
#include <vector>

#include "document/polyline_element.h"
#include "elements/built/path_base.h"

class tMaterial;
class tSrafovaniVPudoryseObj;

class tKrizovatka : public tLomenice {
public:
    explicit tKrizovatka(tProjektZaklad* pr = nullptr);
    ~tKrizovatka() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void ImportZeStareVerze_Get2(tStream& s, tImportInfo& ii) override;
    /// Computes the arrival angles of the old records and builds the lines.
    void ImportZeStareVerze_Loading() override;
    void Assign(const tObjektQv* source) override;
    /// Lines drawn and editable, no angle of its own, the position a snapping point.
    int Param() const override {
        return tParam::EditovatelneVrcholy | tParam::PevnyUhel | tParam::BodVlozeni;
    }
    /// Drops every join, then joins again every visible path end that qualifies.
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void PrecislujPodle(const tPrecislovaniId& aMapa) override;
    double HowFar(double ax, double ay) override;
    /// None: a junction of one path is always within reach, and its lines are its own.
    double HowFarNejmene(double, double) override { return 0; }
    /// The vertices are small square markers.
    tBodCary DejBodCary(int16_t cara, int32_t poradi) const override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void Zobraz_GL(tPlatno& Kde) override;
    /// The lines run counter-clockwise: the polyline's area with its sign reversed.
    double SpocitejPlochu() override;
    bool ZapornaPlocha() override;
    void VykresliSrafy(tPlatno& Kde, int16_t CaraMin, int16_t CaraMax, tSrafovaniVPudoryseObj* sr) override;
    tSrafovaniVPudoryseObj* DejSrafovani() override { return Srafovani.get(); }
    /// The user texture of the surface material, for the project file being written.
    void DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) override;

    /// Joins end kon of the path whose id is cislo.
    void PripojCestu(int32_t cislo, uint8_t kon, tKomunikace0* co, bool Propocist);
    /// Removes that join; the path's end is free afterwards in any case.
    void OdpojCestu(int32_t cislo, uint8_t kon, tKomunikace0* co, bool Propocist);
    /// Rebuilds the lines from the joined path ends.
    void Propocti();

    double Dosah = 5;
    double Vyska = 0;
    std::vector<tPripojeniCesty> Cesty;
    std::unique_ptr<tMaterial> Material;
    std::unique_ptr<tSrafovaniVPudoryseObj> Srafovani;

private:
    tKomunikace0* NajdiCestu(int32_t cislo) const;
};
