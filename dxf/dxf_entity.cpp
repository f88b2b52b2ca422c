/*
 * Holds what the entity kinds share: reading and writing the common groups, choosing colour and
 * visibility, and the common part of a cache record. An entity gets its layer while it is read,
 * and drawing then starts with ZacniKresleni, which asks the layer and sets the colour. The cache
 * records depend on one another, because the layer number is stored when it changes, so reading
 * must follow the order of writing. The lists pass work on to their entities and delete them when
 * they own them.
 */
#include "dxf/dxf_entity.h"

#include <algorithm>
#include <cstdlib>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/uni_canvas.h"
#include "core/pixel_conversions.h"
#include "dxf/dxf_cache.h"
#include "dxf/dxf_colours.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_draw_order.h"
#include "dxf/dxf_tables.h"
#include "dxf/group_codes.h"

// ---- the object base ----

tDxfObject::tDxfObject(tDxfObject* aParent, tDxf* aRootDxf) : Parent(aParent), RootDxf(aRootDxf) {
    // The parts of a document are built while the document itself is, so NewHandle may use just
    // the members declared before them, the counter and the reading flag.
    if (aRootDxf) Handle = aRootDxf->NewHandle();
}

void tDxfObject::ProcessValue(tDxfReader& r) {
    if (r.GroupCode() != 5) return;
    Handle = r.ValueAsHandle();
    // past the largest handle there would be none left for the objects made later
    if (Handle == UINT64_MAX) Handle = 0;
    // an object created later never takes a handle the file already uses
    if (RootDxf) RootDxf->HandleUsed(Handle);
}

void tDxfObject::DoplnHandly(tDxf& aDxf) {
    // An existing handle is kept. NewHandle continues past the handles read: after a largest
    // handle of 1280 the next one is 1281, while a file that stops at 200 leaves the counter at
    // 1024.
    if (Handle == 0) Handle = aDxf.NewHandle();
}

void tDxfObject::Save(tDxfWriter& w) {
    if (Handle != 0) w.TryWriteHandle(5, Handle);
    if (Parent) w.TryWriteHandle(330, Parent->Handle);
}

// ---- entity ----

void tDxfEntity::ProcessValue(tDxfReader& r) {
    switch (r.GroupCode()) {
        case 8: Layer = r.LayerByRawName(r.RawValue()); break;
        case 38: Elevation = r.ValueAsDouble(); break;
        case 62: Color = int16_t(r.ValueAsInteger()); break;
        case 67:
            if (r.ValueAsInteger() == 1) PaperSpace = 1;
            break;
        case 210: Extrusion.x = r.ValueAsDouble(); break;
        case 220: Extrusion.y = r.ValueAsDouble(); break;
        case 230: Extrusion.z = r.ValueAsDouble(); break;
        // The file has red in the high byte and ColorRgb in the lowest, so 0xFF0000 becomes
        // 0x0000FF. The mask drops the top byte, which keeps the result from being negative and
        // read as no true colour.
        case 420: ColorRgb = TColor(ExchangeRedBlue(uint32_t(r.ValueAsInteger()) & 0xFFFFFFu)); break;
        default: tDxfObject::ProcessValue(r);
    }
}

QString tDxfEntity::LayerName() const { return Layer ? Layer->Name : QStringLiteral("0"); }

void tDxfEntity::SaveCommon(tDxfWriter& w, const char* aTypeName) {
    w.WriteString(0, QString::fromLatin1(aTypeName));
    tDxfObject::Save(w);
    w.TryWriteSubclassMarker("AcDbEntity");
    w.WriteString(8, LayerName());
    w.WriteInteger(62, Color);
    // The true colour is written under the same condition as DejSkutecnouBarvu uses it, a table
    // colour of 1 to 255, and left out when the table already gives the same colour.
    if (w.DxfVersion() >= tDxfVersion::DxfR13 && ColorRgb >= 0 && Color >= 1 && Color <= 255 &&
        ColorRgb != DxfAciTable()[size_t(Color)])
        w.WriteInteger(420, int32_t(ExchangeRedBlue(uint32_t(ColorRgb)) & 0xFFFFFFu));
    if (w.DxfVersion() >= tDxfVersion::Dxf2004 && Opacity != 0 && Opacity != 255)
        w.WriteInteger(440, int32_t(Opacity | 0x02000000));
}

static bool JeVrstva0(const tDxfLayer* l) { return l->Name == QLatin1String("0"); }

bool tDxfEntity::IsVisible2D(const tDxfDisplayInfo* aInfo) const {
    if (!Layer) return true;
    // An entity on layer 0 inside a block follows the layer handed down in aInfo; on another layer
    // it follows its own. JeVrstva0 reads through the pointer, so the null test must come first.
    if (!JeVrstva0(Layer)) return Layer->Visible2D;
    if (aInfo && aInfo->Layer) return aInfo->Layer->Visible2D;
    return Layer->Visible2D;
}

TColor tDxfEntity::DejSkutecnouBarvu(const tDxfDisplayInfo* aInfo) const {
    // The widening to int comes before abs, since the absolute value of -32768 does not fit 16
    // bits.
    const int n = std::abs(int(Color));
    if (n == 256) {
        if (!Layer) return 0xFFFF;
        if (JeVrstva0(Layer) && aInfo && aInfo->CurrentDxfInsert && aInfo->Layer) return aInfo->Layer->Color2;
        return Layer->Color2;
    }
    if (n >= 1 && n <= 255) return ColorRgb >= 0 ? ColorRgb : DxfAciTable()[size_t(n)];
    // Colour 0 takes the colour handed down in aInfo. Without aInfo, and for numbers above 256,
    // the result is 0xFFFF, which is yellow with red in the lowest byte.
    if (n == 0 && aInfo) return aInfo->Color;
    return 0xFFFF;
}

void tDxfEntity::_BARVA(tPlatno& Kde, const tDxfDisplayInfo* aInfo) const {
    tUniCanvas& cv = *Kde.UniCanvas;
    if (!Kde.DxfNemenitBarvy) {
        TColor c;
        if (Kde.AktDxf && Kde.AktDxf->pZobrazeni.PotlacitBarvy2D)
            c = BgraToColor(Kde.AktDxf->pZobrazeni.Barva2DBgra);
        else
            c = DejSkutecnouBarvu(aInfo);
        if (Kde.PrevodBarev)
            c = TColor(MapLuminanceToGradient(uint32_t(c), uint32_t(Kde.PrevodBarvaTmava), uint32_t(Kde.PrevodBarvaSvetla)) &
                       0xFFFFFFu);
        // White and Kde.Pozadi change places. The else is needed: without it, white turned into
        // Pozadi would be turned straight back.
        if (c == 0xFFFFFF)
            c = Kde.Pozadi;
        else if (c == Kde.Pozadi)
            c = 0xFFFFFF;
        cv.XXPen.SetColor(c);
        cv.Brush.SetColor(c);
    }
    if (!Kde.DxfNemenitTloustkuCary && RootDxf) Kde.UseWide(RootDxf->pZobrazeni.MinTloustkaCary2D);
}

void tDxfEntity::NastavBarvuGL(tPlatno& Kde) const {
    // through the view's colour transform (grey or white modes, brightness range)
    SetGlColour(Kde, DxfEntityColor3D(Kde, Color, Layer));
}

bool tDxfEntity::ZacniKresleni(const tDxfDisplayInfo* aInfo, tPlatno& Kde, bool aGL) const {
    if (aGL) {
        if (!IsVisible3D(aInfo)) return false;
        NastavBarvuGL(Kde);
        return true;
    }
    if (!IsVisible2D(aInfo)) return false;
    _BARVA(Kde, aInfo);
    // A kind that wants its area filled must set the brush style after this call.
    Kde.UniCanvas->Brush.SetStyle(tUniBrush::bsClear);
    return true;
}

tDxfMatrix tDxfEntity::GetExtrudedMatrix(const tDxfMatrix& aMatrix, double aElevation) const {
    tDxfMatrix r = aMatrix;
    if (!(Extrusion.x == 0 && Extrusion.y == 0 && Extrusion.z == 1))
        r = DxfMultiplyMatrix(DxfOcsMatrix(Extrusion), aMatrix);
    // The shift stands to the left of the extrusion, so the elevation runs along the entity's own
    // axis and not along the drawing's z.
    if (aElevation != 0) r = DxfMultiplyMatrix(DxfTranslationMatrix(0, 0, aElevation), r);
    return r;
}

// The result lies between 25 and 255, and the fraction is cut off: 0.5 gives 127, and 0.05 gives
// 25.
void tDxfEntity::SetOpacitySingle(float v) {
    if (v >= 1)
        Opacity = 255;
    else if (v <= 0.1f)
        Opacity = 25;
    else
        Opacity = uint8_t(v * 255);
}

void tDxfEntity::ZapocitejDoHladiny() {
    if (Layer) ++Layer->PocetEntit;
}

void tDxfEntity::InternalRead(tDxfInternalReader& r) {
    // A bit that is not set means the field is not in the record and keeps its value, so the
    // entity must be freshly made with its defaults. Without bit 8 the layer number of the
    // previous entity holds.
    const uint8_t f = r.ReadByte();
    if (f & 1) Color = r.ReadSmallint();
    if (f & 2) Elevation = r.ReadNumber();
    if (f & 4) Extrusion = r.ReadVector();
    if (f & 8) r.fMinuleCisloVrstvy = r.ReadSmallint();
    const int n = r.fMinuleCisloVrstvy;
    // A number outside the layer list, such as the -1 of an entity without a layer, gives a null
    // layer.
    Layer = r.fDxf && n >= 0 && n < r.fDxf->Layers.Count() ? r.fDxf->Layers.GetItem(n) : nullptr;
}

void tDxfEntity::InternalWrite(tDxfInternalWriter& w) {
    const int16_t cislo = int16_t(Layer && w.fDxf ? w.fDxf->Layers.GetLayerNr(Layer->Name) : -1);
    // A red entity (Color 1) on the layer of the one before, flat and not extruded, takes the flag
    // byte 1 and one small integer.
    uint8_t f = 0;
    if (Color != 256) f |= 1;
    if (Elevation != 0) f |= 2;
    if (!(Extrusion.x == 0 && Extrusion.y == 0 && Extrusion.z == 1)) f |= 4;
    if (cislo != w.fMinuleCisloVrstvy) f |= 8;
    w.WriteByte(f);
    if (f & 1) w.WriteSmallint(Color);
    if (f & 2) w.WriteNumber(Elevation);
    if (f & 4) w.WriteVector(Extrusion);
    if (f & 8) w.WriteSmallint(cislo);
    // Must follow what the reader keeps in its own field of this name, otherwise later entities
    // land on wrong layers.
    w.fMinuleCisloVrstvy = cislo;
}

// ---- entity lists ----

void tDxfEntities::Add(std::unique_ptr<tDxfEntity> aEntity) { fList.push_back(aEntity.release()); }

void tDxfEntities::Clear() {
    if (fOwns)
        for (tDxfEntity* e : fList) delete e;
    fList.clear();
}

void tDxfEntities::CopyFrom(const tDxfEntities& aSource) {
    // Appends the pointers without clearing first. Both lists then hold the same entities, so the
    // receiving list must not own them, or they would be deleted twice.
    fList.insert(fList.end(), aSource.fList.begin(), aSource.fList.end());
}

void tDxfEntities::Save(tDxfWriter& w) {
    for (tDxfEntity* e : fList) e->Save(w);
}

void tDxfEntities::ConnectBlocks(tDxfBlocks& aBlocks) {
    for (tDxfEntity* e : fList) e->ConnectBlocks(aBlocks);
}

void tDxfEntities::MarkUsedBlocks() {
    for (tDxfEntity* e : fList) e->MarkUsedBlocks();
}

void tDxfEntities::RemoveHiddenEntities_2D() {
    std::erase_if(fList, [this](tDxfEntity* e) {
        // No insert is given, so layer 0 is judged by its own visibility.
        if (e->IsVisible2D(nullptr)) return false;
        if (fOwns) delete e;
        return true;
    });
}

void tDxfEntities::RemovePaperSpaceEntities() {
    std::erase_if(fList, [this](tDxfEntity* e) {
        if (!e->PaperSpace) return false;
        if (fOwns) delete e;
        return true;
    });
}

void tDxfEntities::SpocitejEntityVHladinach() {
    for (tDxfEntity* e : fList) e->ZapocitejDoHladiny();
}

void tDxfEntities::SaveBlockRecord(tDxfWriter& w, const QString& aName) {
    w.WriteString(0, QStringLiteral("BLOCK_RECORD"));
    // The base is called by name because this class's own Save would write the entities instead of
    // the handle and the parent.
    tDxfObject::Save(w);
    w.TryWriteSubclassMarker("AcDbSymbolTableRecord");
    w.TryWriteSubclassMarker("AcDbBlockTableRecord");
    w.WriteString(2, aName);
}

void tDxfEntities::Sort(const tDxfSortEntsTable* aSortTable) {
    if (!aSortTable) return;
    // The sort is stable, so entities with equal keys stay in the order of the list.
    std::stable_sort(fList.begin(), fList.end(), [aSortTable](const tDxfEntity* a, const tDxfEntity* b) {
        return aSortTable->GetSortHandle(a->Handle) < aSortTable->GetSortHandle(b->Handle);
    });
}

void tDxfEntities::InternalRead(tDxfInternalReader& r) {
    Clear();
    const int32_t n = r.ReadCount(2);
    fList.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        const int32_t kod = r.ReadEntityType();
        std::unique_ptr<tDxfEntity> e = r.CreateEntity(kod, this, r.fDxf);
        // A record carries no length, so an unknown kind cannot be stepped over and the reading
        // has to end.
        if (!e)
            throw tDxfInternalReadUnknownEntity(
                QStringLiteral("Při načítání DXF z interního formátu došlo k chybě - neznámá interní entita, ID = %1")
                    .arg(kod));
        e->InternalRead(r);
        Add(std::move(e));
    }
}

void tDxfEntities::InternalWrite(tDxfInternalWriter& w) {
    w.WriteInteger(Count());
    for (tDxfEntity* e : fList) {
        w.WriteEntityType(e->GetInternalEntityType());
        e->InternalWrite(w);
    }
}
