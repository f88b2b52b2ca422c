#include "elements/plants/plant_point_base.h"

#include <cmath>

#include "core/stream.h"
#include "document/project_base.h"
#include "elements/plants/plant_labels.h"
#include "plantdb/plant_photo_sources.h"

void tBodovaRostlina::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    r->Put(s);
}

void tBodovaRostlina::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    r->Get(s);
}

void tBodovaRostlina::Assign(const tObjektQv* source) {
    if (!source) return;
    tPrvekPudorysu::Assign(source);
    PrevezmiRostlinneCasti(*this, source);
}

// Without a placed label, or for a line other than 0, the answer is -1 rather than 0.
int32_t tBodovaRostlina::DejPocetBodu(int16_t cara) const {
    return cara == 0 && MaVynesenouKotu() ? PlantLabelPointCount() : -1;
}

tBodCary tBodovaRostlina::DejBodCary(int16_t, int32_t poradi) const { return PlantLabelPoint(*r, poradi, Uhel); }

void tBodovaRostlina::ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState,
                                  const tVrchol& NewW) {
    if (Cara == 0) SetPlantLabelPoint(*r, Poradi, ShiftState, NewW);
}

int32_t tBodovaRostlina::DejTypCary(int16_t) const { return kTypCaryKoty; }

bool tBodovaRostlina::PovolenoOrto(int16_t Cara, int32_t Poradi) const {
    return Cara == 0 ? false : tPrvekPudorysu::PovolenoOrto(Cara, Poradi);
}

int tBodovaRostlina::DejRostlinu(tRostlinaObj*& Rostlina, int& Pocet) {
    Rostlina = r.get();
    Pocet = 1;
    return r->Rost;
}

// The radius gives the area directly, while the thickness is divided by 1000 first: radius 0.5 and
// thickness 80 give about 0.785 and 0.063.
void tBodovaRostlina::DejVlastnostiMulce(QString& Material, double& Plocha, double& Objem) {
    Material = r->MulcovaniNazevMaterialu;
    Plocha = M_PI * r->MulcovaniPolomer * r->MulcovaniPolomer;
    Objem = r->MulcovaniTloustka / 1000.0 * Plocha;
}

bool tBodovaRostlina::VyhovujeHledani(const tNajitTextData& aHledani) {
    return tPrvekPudorysu::VyhovujeHledani(aHledani) || InvKodVyhovuje(aHledani);
}

// Setting the state together with the box marks the stored box as current.
void tBodovaRostlina::PripravBBoxOkoli(double aPolovina) {
    BBoxOkoli(aPolovina, BBox2D);
    BBox2DState = tBoundingBoxState::bbsReady;
}

bool tBodovaRostlina::BBoxOkoli(double aPolovina, tBoundingBox& aRamec) const {
    aRamec.Clear();
    aRamec.SetPoint(float(X - aPolovina), float(Y - aPolovina));
    aRamec.AddPoint(float(X + aPolovina), float(Y + aPolovina));
    return true;
}

void tBodovaRostlina::UkazFoto(tProjektZaklad* aProjekt) {
    UkazObrazkyRostliny(aProjekt ? aProjekt->DrevinyMaleProjektu() : nullptr, r->Rost);
}
