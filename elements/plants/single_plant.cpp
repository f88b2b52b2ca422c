/*
 * Draws, stores and exports one woody plant standing at a point. Most methods first let the base
 * class do its part and then work on the plant data r, from which the databank record is looked
 * up; without a record the plan symbol and the 3D plant are left out. The plan drawing and the 3D
 * drawing are independent paths that share r and the position. Put and Get have to stay in step,
 * as do the reads of the old format.
 */
#include "elements/plants/single_plant.h"

#include <GL/gl.h>

#include <cmath>

#include "canvas/drawing_target.h"
#include "plantdb/flowering_overview.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "core/old_format_readers.h"
#include "core/random_generator.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "core/text_utils.h"
#include "document/import_info.h"
#include "document/drawing_settings.h"
#include "document/project_base.h"
#include "elements/plants/plant_esri_export.h"
#include "document/project_sun.h"
#include "elements/plants/crown_3d.h"
#include "elements/plants/ground_3d.h"
#include "elements/plants/woody_plant_3d.h"
#include "elements/plants/plant_labels.h"
#include "elements/plants/plant_symbols.h"
#include "elements/plants/plant_read_values.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_record.h"

tRostlina::tRostlina(tProjektZaklad* pr) : tBodovaRostlina(pr) {}

void tRostlina::Put(tStream& s) const {
    tBodovaRostlina::Put(s);
    s.WriteByte(uint8_t(Kreslit));
    Srafovani->Put(s);
}

// Files of version 4002 or older have neither of the two fields, those up to 6179 just the first;
// an unread field keeps its present value.
void tRostlina::Get(tStream& s) {
    tBodovaRostlina::Get(s);
    if (LoadedFileVersion() > 4002) Kreslit = ReadPlantDrawing(s);  // older files: by the project
    if (LoadedFileVersion() > 6179) Srafovani.Get(s);                           // older files: no hatching
}

// A source of another class gives just what the base class takes from it.
void tRostlina::Assign(const tObjektQv* source) {
    if (!source) return;
    tBodovaRostlina::Assign(source);
    if (const auto* z = dynamic_cast<const tRostlina*>(source)) Kreslit = z->Kreslit;
}

// Order matters: the pen is prepared before the symbol is drawn, and the label comes after it so
// that it stays readable on top.
void tRostlina::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    if (!Kde.UniCanvas) return;
    const auto [p, v, d, koruna] = KresleniRostliny(*this, *r);
    if (!d) return;
    tUniCanvas& c = *Kde.UniCanvas;
    // The canvas is shared, so width and style left by the previous element are reset here.
    c.XXPen.SetWidth(1);
    c.XXPen.SetStyle(tRPen::psSolid);
    PripravPeroRostliny(*this, Kde, p, *r, PlantKindCode(p, *d, *r, true));
    const int16_t kod = PlantKindCode(p, *d, *r, false);
    c.Brush.SetStyle(tUniBrush::bsClear);
    float vyska = 0, sirka = 0;
    VelikostRostliny(*this, *d, *r, vyska, sirka);
    // The crown width serves as the symbol's size, and the plant's own angle is added to the one
    // passed in. Without drawing settings the curve flag is on.
    DrawPlantSymbol(this, r->Znacka, Kde, ax, ay, sirka, Uhel + au, *d, kod, koruna, !v || v->NLQ_Pudorys,
                    Srafovani.KKresleni(), !Sel);
    if (Kde.PovolitCislovaniRostlin && CislujeRostliny(p) && !SkrytaKota())
        DrawPlantLabel(Kde, p, Sel, *r, kod, ax, ay, ax, ay, Uhel + au, sirka, QString(), false);
    // The base class's drawing is added just for a selected plant whose label is led out from it.
    if (Sel && MaVynesenouKotu()) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}

uint16_t tRostlina::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        InfoDreviny(*this, *r, *info);
    }
    return kKodRostlina;
}

void tRostlina::ExportujDoEsri(tEsriExport& aCil, tProjektZaklad* aProjekt) {
    ExportujBodyRostlin(aCil, *this, *this, aProjekt, {tBod{X, Y}});
}

void tRostlina::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tBodovaRostlina::Changed(TypZmeny, dx, dy);
    if (TypZmeny == tTypZmeny::chMazani || TypZmeny == tTypZmeny::chZacinaMenit || !DejProjekt()) return;
    // The check needs somewhere to put its two results; they are not used here.
    bool a = false, b = false;
    Zkontroluj(DejProjekt(), nullptr, a, b);
}

// The reads follow the old byte layout one by one. A row planting's layout differs (it has a width
// after the height, for example), so the two readers cannot be swapped.
void tRostlina::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tBodovaRostlina::ImportZeStareVerze_Get(s, ii);
    r->Rost = s.ReadInt16();
    r->Vek = s.ReadInt16();
    // One byte before version 153, two from it on.
    r->Par = ii.OpeningVer < 153 ? s.ReadByte() : s.ReadUInt16();
    ImportSkip(s, 4);
    r->Vyska = s.ReadInt16();
    r->Spec = s.ReadByte();
    r->Znacka = s.ReadByte();
    r->Cenik = s.ReadByte();
    if (ii.OpeningVer > 209) r->NastavInventarizaci(&tInventarizaceRostliny::SadHodnota, s.ReadByte());
}

void tRostlina::ImportZeStareVerze_Get2(tStream& s, tImportInfo& ii) {
    tBodovaRostlina::ImportZeStareVerze_Get2(s, ii);
    r->OldGet(s, ii);
}

// Returns 0 when the databank has no record for the plant.
TAlphaColor tRostlina::DejHlavniBarvuKveteniBgra(tProjektZaklad*) {
    const tDrevina* d = ZaznamRostliny(*this, r->Rost);
    return d ? d->Cha.DejHlavniBarvuKveteniBgra() : 0;
}

void tRostlina::Zkontroluj(tProjektZaklad*, tPrvky* VybranePrvky, bool& PuvodneChyba, bool& Chyba) {
    ZkontrolujRostlinu(*this, *r, VybranePrvky, {}, PuvodneChyba, Chyba);
}

int tRostlina::DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru, bool aIgnorovatVelikostPismen) {
    return r->DejPocetOdkazuNaFotografiiKPrvku(aNazevSouboru, aIgnorovatVelikostPismen);
}

// A woody plant, so aSmiDreviny alone decides; a null overview is allowed.
void tRostlina::ZapisBarvyKveteni(tPrehledKveteni* PrehledKveteni, bool aSmiDreviny, bool aSmiTrvalky) {
    if (PrehledKveteni && aSmiDreviny) PrehledKveteni->ZapisDataDreviny(r->Rost);
}

// Runs for the 3D view and for its shadows. The early returns stand before glPushMatrix, so the
// matrix stack stays balanced.
void tRostlina::Zobraz_GL(tPlatno& Kde) {
    if (!Kde.Co.Contains(tZobrazitCast::zc3D) && !Kde.Co.Contains(tZobrazitCast::zcStin)) return;
    [[maybe_unused]] const auto [p, v, d, koruna] = KresleniRostliny(*this, *r);
    if (JeVykacena(p, *r)) return;  // a felled plant never shows in 3D
    double zaklad = 0;
    if (Kde.AktTeren) {
        const auto& vyska = TerenPlochy3D().ZjistiVysku;
        // With a terrain, a plant for which no ground height can be found is not drawn at all, not
        // even its mulch.
        if (!vyska || !vyska(Kde, X, Y, zaklad)) return;
        // Lifts the base 1 cm above the terrain surface.
        zaklad += 0.01;
    }
    // Stands before the record test, so mulch shows even for a plant without a record. The
    // thickness is divided by 1000 for the disc: 50 becomes 0.05.
    if (r->MulcovaniTloustka > 0) {
        PrepareMulchMaterialGL(Kde, &r->DejMulcovaniMaterial());
        DrawGroundDiscGL(Kde, X, Y, r->MulcovaniTloustka / 1000.0, r->MulcovaniPolomer);
        // Turned off again so that the mulch texture does not carry over to the plant.
        EnableTexturing(false);
    }
    if (!d) return;
    PrepareGlColourMode(Kde, 0, false);
    const tKresleniRostlin projekt = v ? v->KreslitSolitery : tKresleniRostlin::kr_Stinovane;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // The plan's y axis becomes negative z, with y pointing up in 3D: a plant at (3, 5) stands at
    // (3, 0, -5). The ground height is not part of this shift and goes to the drawing call as
    // zaklad.
    glTranslated(X, 0, -Y);
    // the crown's speckle from the plant's place: the same in every drawing
    const tRandomSeedScope seminko(uint32_t(int64_t(std::trunc(X * 1000)) * 31 + int64_t(std::trunc(Y * 1000))));
    DrawWoodyPlantGL(Kde, *this, *r, X, Y, zaklad, *d, 0, EffectivePlantDrawing(Kde, Kreslit, projekt),
                     FallbackPlantDrawing(Kde, projekt), 0);
    glPopMatrix();
}
