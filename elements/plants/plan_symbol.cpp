/*
 * Holds what the symbol kinds share: the common record, the centre mark, copying and previews.
 * Copying and previews call the virtual Put, Get and Zobraz, so each kind's own part is included.
 */
#include "elements/plants/plan_symbol.h"

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/random_generator.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "elements/plants/symbol_centre_mark.h"

void tZnacka::Put(tStream& s) const {
    s.WriteByte(uint8_t(fTypZnacky));
    s.WriteInt16(id);
    s.WriteUInt16(VhodnaPro);
    s.WriteBool(KotovatDovnitr);
    s.WriteBool(ZobrazitStred);
    WriteStringToStream(s, Popis);
    s.WriteInt32(Hranice.xmin);
    s.WriteInt32(Hranice.ymin);
    s.WriteInt32(Hranice.xmax);
    s.WriteInt32(Hranice.ymax);
}

void tZnacka::Get(tStream& s, uint16_t Verze) {
    // The byte must still be consumed, or the later fields would shift.
    s.ReadByte();  // the kind again; the object's own kind stands
    id = s.ReadInt16();
    VhodnaPro = s.ReadUInt16();
    KotovatDovnitr = s.ReadBool();
    ZobrazitStred = s.ReadBool();
    Popis = ReadStringFromStream(s, IsAnsiStringVersion(Verze));
    Hranice.xmin = s.ReadInt32();
    Hranice.ymin = s.ReadInt32();
    Hranice.xmax = s.ReadInt32();
    Hranice.ymax = s.ReadInt32();
}

void tZnacka::Zobraz(tPlatno& kde, double sx, double sy, double koef, bool, bool Listnac, tSrafovaniVPudoryseObj*,
                     bool, double) {
    // The mark gets a sixth of the crown radius: 0.5 for koef 3.
    if (ZobrazitStred) ZobrazStredZnacky(kde, sx, sy, koef / 6, Listnac);
}

void tZnacka::CopyFrom(const tZnacka& z) {
    // Another kind may have another record layout, so its bytes could not be read here.
    if (&z == this || z.fTypZnacky != fTypZnacky) return;
    tMemoryStream s;
    // The copy is a save and a load in memory: a field missing from Put or Get is not copied, and
    // both must agree with kVerzeZnacek.
    z.Put(s);
    s.SetPosition(0);
    Get(s, kVerzeZnacek);
}

void tZnacka::ZobrazProNahled(QPaintDevice* aCanvas, const QRect& Rect, TColor aPozadi,
                              tSrafovaniVPudoryseObj* Srafovani) {
    if (!aCanvas || Rect.width() <= 0 || Rect.height() <= 0) return;
    tPlatno kde;
    kde.PripravProPainter(aCanvas, Rect, true, true);
    tUniCanvas& c = *kde.UniCanvas;
    c.BeginDraw();
    c.Clear(ColorToBgra(aPozadi));
    c.XXPen.SetColor(0x008000);
    c.Brush.SetColor(0x008000);
    try {
        tRandomSeedScope seed(0);
        // The crown is centred on the origin; a 100 by 60 rectangle gives koef 24.
        Zobraz(kde, 0, 0, 0.4 * std::min(Rect.width(), Rect.height()), true, true, Srafovani, true, 0);
    } catch (...) {
        // EndDraw must match BeginDraw when a kind's drawing throws too.
        c.EndDraw();
        throw;
    }
    c.EndDraw();
}
