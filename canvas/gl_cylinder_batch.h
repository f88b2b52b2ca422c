#pragma once
// Many upright cylinders (fence posts, palisade stakes) collected into one
// vertex array and drawn with one call: the same faces, normals and texture
// coordinates as the quadric cylinders drawn one by one, at a fraction of
// the calls.
#include <cstdint>
#include <vector>

class tPlatno;

class tDavkaValcu {
public:
    /// A cylinder of radius r whose axis stands on the OpenGL point (x, y, z)
    /// and rises by h, of the given number of segments round it; a closed one
    /// has its top and bottom disks (of 20 segments).
    void Pridej(double x, double y, double z, double r, double h, int32_t dilu, bool uzavreny);
    /// Draws what was added in the current colour and material; with
    /// textura the texture coordinates of a cylinder of that diameter
    /// (every cylinder of the batch has it), the texture matrix set here.
    void Vykresli(const tPlatno& Kde, bool textura, double prumer) const;
    void Vymaz();
    bool Prazdna() const { return fBody.empty(); }
    int32_t PocetVrcholu() const { return int32_t(fBody.size() / 3); }

private:
    void Vrchol(double x, double y, double z, double nx, double ny, double nz, double s, double t);

    std::vector<float> fBody, fNormaly, fTextury;
};
