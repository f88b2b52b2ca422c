/*
 * Converts a first-generation project file into the current project in one forward pass over the
 * stream. ImportStareVerze checks the header and joins it with the project record, and
 * PrectiZaznamProjektu copies the settings out by fixed offsets. A loop then creates one element
 * per record and files it in the plan or in the current terrain. Plant references and the
 * elements' own finishing step come last, because they need the complete plant table and element
 * list. The tImportInfo made at the start carries the scale, the version and the current record
 * size to the element classes.
 */
#include "document/old_project_import.h"

#include <QByteArray>
#include <algorithm>
#include <memory>

#include "core/code_pages.h"
#include "core/palette.h"
#include "core/stream.h"
#include "document/element_root.h"
#include "document/element_types.h"
#include "document/import_info.h"
#include "document/layers.h"
#include "document/project.h"
#include "document/project_drawing.h"
#include "document/project_services.h"
#include "platform/errors.h"

namespace {

// Bytes of the record kept beyond the 8 header bytes, so the highest offset that can hold file
// data is 1087.
constexpr int kDelkaZaznamu = 1080;

/// The project record with bounded reads: outside the record every value is 0.
class tZaznamProjektu {
public:
    explicit tZaznamProjektu(QByteArray aData) : fData(std::move(aData)) {}
    uint8_t B(int o) const { return o >= 0 && o < fData.size() ? uint8_t(fData[o]) : 0; }
    // Reinterprets the unsigned pair as signed: bytes FF FF give 65535, hence -1.
    int16_t I16(int o) const { return int16_t(U16(o)); }
    uint16_t U16(int o) const { return uint16_t(B(o) | (B(o + 1) << 8)); }
    /// A length-prefixed 8-bit string in the Kamenický code page.
    QString Text(int o, int aNejvic = 255) const {
        // The length byte is cut twice, to the field's width and to the bytes left in the record,
        // so a damaged length can neither run into the next field nor past the end.
        const int n = std::min<int>(B(o), aNejvic);
        return KamenickyToString(fData.mid(o + 1, std::max(0, std::min<int>(n, int(fData.size()) - o - 1))));
    }
    /// A palette byte as BGRA (255 no colour, 254 by layer, 253 by kind).
    TAlphaColor Barva(int o) const {
        const uint8_t b = B(o);
        return b == 255 ? 0u : b == 254 ? 1u : b == 253 ? 2u : (0xFF000000u | PaletaBgra[b]);
    }
    void Presun(int aZ, int aDo, int aDelka) {
        // The destination is grown with zeros even when the source turns out to lie past the end.
        // The source is copied out before the replacement, so overlapping ranges move intact.
        if (fData.size() < aDo + aDelka) fData.resize(aDo + aDelka, '\0');
        if (fData.size() < aZ + aDelka) return;
        fData.replace(aDo, aDelka, fData.mid(aZ, aDelka));
    }
    void Nastav(int o, uint8_t v) {
        if (o < fData.size()) fData[o] = char(v);
    }

private:
    QByteArray fData;
};

void PrectiZaznamProjektu(tProjekt& P, tZaznamProjektu& z, uint16_t V, tImportInfo& ii) {
    // Files below version 156 hold this 17-byte group at 8 to 24. Moving it to 970 to 986 lets the
    // reads below use one set of offsets, so the day at 972 comes from old byte 10. Bytes 987 to
    // 990 did not come with the group and get fixed values: three palette colours and a flag that
    // is on.
    if (V < 156) {
        z.Presun(8, 970, 17);
        for (auto [o, v] : {std::pair{987, 2}, {988, 245}, {989, 3}, {990, 1}}) z.Nastav(o, uint8_t(v));
    }
    ii.HlavniMer = z.I16(25);
    ii.TextyPopisovehoPole = QStringList(18);
    // The two arrays run in parallel: the text at offsety[i] goes to item polozky[i], for example
    // offset 257 (i = 10) to item 13. Item 16 is absent from polozky because it is composed from
    // the main scale below.
    const int offsety[] = {27, 43, 59, 75, 91, 112, 133, 164, 195, 226, 257, 268, 279, 290, 301, 312, 328};
    const int polozky[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 15, 14, 12, 17, 11, 10};
    for (int i = 0; i < 17; ++i) ii.TextyPopisovehoPole[polozky[i]] = z.Text(offsety[i]);
    ii.TextyPopisovehoPole[16] = QStringLiteral("1 : %1").arg(ii.HlavniMer);
    for (int k = 0; k < 16; ++k) {
        // A layer takes 22 bytes: a length byte, 20 characters and the visibility flag at 21. The
        // last one starts at 692. Layers the project already has are overwritten, and missing ones
        // are appended.
        const int o = 362 + 22 * k;
        tVrstvaObj v;
        v.Nazev = z.Text(o, 20).trimmed();
        v.Vis = z.B(o + 21) != 0;
        if (tVrstvaObj* cil = P.Vrstvy.Vrstva(k))
            cil->Assign(&v);
        else
            P.Vrstvy.AddNew()->Assign(&v);
    }
    // Without the flag, or with a zoom of zero or less, ZoomF keeps the value it had. A ZoomF of
    // 250 gives a mul of 25000, which is 2.5 in ten-thousandths.
    if (z.B(716) != 0 && z.I16(721) > 0) ii.ZoomF = z.I16(721);
    ii.mul = int64_t(ii.ZoomF) * 100;  // ZoomF / 100 in ten-thousandths
    P.Vykres.Sever = z.I16(813);
    tRastrObj& r = P.Rastr;
    // Stored in hundredths: 250 becomes 2.5.
    r.Velikost = z.I16(861) * 0.01;
    r.BarvaBgra = z.Barva(863);
    r.Barva2Bgra = z.Barva(864);
    if (z.B(860) == 0) {
        r.Zobr = 0;
    } else {
        // A mode above 3 matches no branch and leaves Zobr as it was.
        const uint8_t m = z.B(865);
        if (m == 0)
            r.Zobr = 1;
        else if (m == 1 || m == 2)
            r.Zobr = 2;
        else if (m == 3)
            r.Zobr = 3;
    }
    r.Odlisit = std::min<uint8_t>(z.B(867), 2);
    r.PlusX = ii.Souradnice(z.I16(868));
    r.PlusY = -ii.Souradnice(z.I16(870));
    r.Prichyt = (z.B(877) & 0x40) != 0;
    tVykres& v = P.Vykres;
    v.AktDen = int16_t(z.U16(972));
    // A month of 0, which a record too short for this field also yields, becomes 1.
    v.AktMesic = int16_t(std::clamp<int>(z.B(974), 1, 12));
    v.ZobrazitKvety = z.B(976) != 0;
    v.ZobrazitPlody = z.B(977) != 0;
    v.Realna = z.B(980) != 0;
    v.Vykacene = z.B(983);
    v.Stari = int16_t(std::clamp<int>(z.I16(984), -500, 500));
    v.PodkladLetoBarvaBgra = z.Barva(987);
    v.PodkladZimaBarvaBgra = z.Barva(988);
    v.OblohaBarvaBgra = z.Barva(989);
    v.VybarvitHranicePozemku = z.B(990) != 0;
    P.SadHodnotyObj.Zobrazit = z.B(1019) != 0;
    // Five colours, at 1021, 1023 and so on to 1029, go to the odd entries 1, 3, 5, 7 and 9. The
    // even entries are not touched.
    for (int k = 0; k < 5; ++k) P.SadHodnotyObj.BarvyCary[size_t(2 * k + 1)].BarvaBgra = z.Barva(1021 + 2 * k);
    v.KreslitSolitery = tKresleniRostlin::kr_NoveKresby;
    v.KreslitSkupiny = tKresleniRostlin::kr_Stinovane;
    P.AktVerze = int16_t(V);
}

constexpr uint16_t kKodTerenu = 897;

/// A new terrain added to the project's terrains; nullptr without a terrain model.
tTeren* NovyTeren(tProjekt& P) {
    if (!IsElementTypeRegistered(kKodTerenu)) return nullptr;
    std::unique_ptr<tObjektQv> t = CreateElementByType(kKodTerenu, &P);
    tTeren* teren = t ? TerenyKresleni().Teren(t.get()) : nullptr;
    if (!teren) return nullptr;
    bool ok = false;
    tObjektQv* prvek = t.release();
    // The pointer is released before the call, so from here ok decides who owns it: the project
    // when true, this function when false, which then has to delete it.
    P.PridejPrvek(&P.Teren, prvek, true, ok);
    if (!ok) {
        delete prvek;
        return nullptr;
    }
    return teren;
}

/// Reads a uint16 length and that many bytes, bounded by the bytes left.
QByteArray Blok(tStream& s) {
    const uint16_t n = s.ReadUInt16();
    s.RequireBytes(n);
    return s.ReadBytes(n);
}

}  // namespace

void ImportStareVerze(tProjekt& P, tStream& s) {
    tImportInfo ii;
    ii.Projekt = &P;
    s.RequireBytes(8);
    uint8_t h[8];
    s.Read(h, 8);
    if (h[0] != 'P' || h[1] != 'R' || h[2] != 0x1A) RaiseError(QStringLiteral("Soubor neobsahuje výkres Florvane."));
    // The length is little-endian. With bit 2 of the last header byte clear it includes the 8
    // header bytes: 1088 leaves 1080 to read. The value is signed so that a length below 8 goes
    // negative and is raised to 0 instead of wrapping.
    int32_t L = h[3] | (h[4] << 8);
    const uint16_t V = uint16_t(h[5] | (h[6] << 8));
    if (!(h[7] & 2)) L -= 8;
    L = std::max(L, 0);
    ii.OpeningVer = V;
    const int cteno = std::min(L, kDelkaZaznamu);
    s.RequireBytes(cteno);
    // The offsets count from the file's start: the header is part of the record.
    tZaznamProjektu z(QByteArray(reinterpret_cast<const char*>(h), 8) + s.ReadBytes(cteno));
    // A longer record is skipped by its length, so the elements start where they do.
    if (L > cteno) {
        s.RequireBytes(L - cteno);
        s.Skip(L - cteno);
    }
    PrectiZaznamProjektu(P, z, V, ii);

    // The selection is emptied before the elements are freed, so that it does not refer to deleted
    // objects.
    P.Vyber.Clear();
    P.VsechnyPrvky.FreeObjectsAndClear();
    tTeren* teren = P.Teren.Count() > 0 ? TerenyKresleni().Teren(P.Teren[0]) : nullptr;
    std::shared_ptr<tPrevodDrevin> prevod;
    // Ends at code 65535 or when fewer than two bytes are left, so a file without the end code is
    // still accepted. A zero code is passed over as a lone word with no size after it.
    while (s.BytesLeft() >= 2) {
        uint16_t kod = s.ReadUInt16();
        if (kod == 65535) break;
        if (kod == 0) continue;
        if (kod == 903) {
            // The plant table of the old bank: its size word belongs to the table.
            const QByteArray tabulka = Blok(s);
            prevod = TabulkaRostlinProjektu().VytvorPrevod(P.DrevinyMale.get());
            if (prevod) {
                // Blok has already consumed the size word the table reader expects, so it is put
                // back in front, low byte first: 300 bytes give 44 and 1.
                tMemoryStream t(QByteArray(1, char(tabulka.size() & 0xFF)) + char(tabulka.size() >> 8) + tabulka);
                TabulkaRostlinProjektu().ImportZeStareVerze_Get(*prevod, t);
            }
            continue;
        }
        if (kod == 902 || kod == 907) {
            Blok(s);  // reserved blocks
            continue;
        }
        if (kod == 908) {
            tMemoryStream b(Blok(s));
            tZaznamProjektu c(b.Data());
            P.Vykres.SilneCaryObr = (c.B(4) & 1) != 0;
            P.Vykres.SilneCaryPrn = (c.B(4) & 2) != 0;
            // Each line style has two bytes, thickness then colour, from offset 21; style 46 sits
            // at 111 and 112. A shorter block reads as zeros for the rest.
            for (int k = 1; k <= 46; ++k) {
                P.CaryObj.Cary[size_t(k)].Tloustka = c.B(21 + 2 * (k - 1));
                P.CaryObj.Cary[size_t(k)].BarvaBgra = c.Barva(22 + 2 * (k - 1));
            }
            continue;
        }
        // Codes 10 and 20 were split into separate classes by a kind byte inside the record. It is
        // peeked at before the element is created, since the class depends on it. Offset 19 counts
        // from the size word, so it is byte 17 of the record's data, and the position is then
        // restored for the normal read.
        if ((kod == 10 || kod == 20) && s.BytesLeft() >= 20) {
            const int64_t zde = s.Position();
            s.Skip(19);
            const uint8_t druh = s.ReadByte();
            s.SetPosition(zde);
            if (kod == 10 && druh == 3)
                kod = 34;
            else if (kod == 20 && druh == 2)
                kod = 33;
        }
        std::unique_ptr<tObjektQv> p = CreateElementByType(kod, &P);
        ii.si = s.ReadUInt16();
        s.RequireBytes(ii.si);
        const int64_t zacatek = s.Position();
        p->ImportZeStareVerze_Get(s, ii);
        p->ImportZeStareVerze_Get2(s, ii);
        // Bytes of the record its class did not read are passed over, so the next code is read
        // from the right place.
        if (s.Position() < zacatek + ii.si) s.SetPosition(zacatek + ii.si);
        tPrvky* cil = &P.VsechnyPrvky;
        if (kod >= kKodBodTerenu && kod <= kKodTrojuhelnikTerenu) {
            // Terrain points, edges and triangles belong to the current terrain.
            if (!teren) teren = NovyTeren(P);
            cil = teren ? TerenyKresleni().PrvkyTerenu(teren) : nullptr;
            // The element is still owned by p here, so leaving the iteration destroys it.
            if (!cil) continue;  // no terrain model: the record is dropped
        }
        bool ok = false;
        // Ownership leaves p before the insertions. After both attempts fail nobody else holds the
        // element, hence the delete.
        tObjektQv* prvek = p.release();
        P.PridejPrvek(cil, prvek, false, ok);
        if (!ok) P.PridejPrvek(cil, prvek, true, ok);  // its old id was taken
        if (!ok) delete prvek;
    }
    // Plant references follow the table to the current bank; none without a table.
    if (prevod) TabulkaRostlinProjektu().NajdiNoveIndexy(*prevod);
    // The new plant indexes have to be found before any element converts its references, and each
    // element converts before its own finishing step. Invalid plants are removed only once every
    // element in this list is done.
    for (tObjektQv* p : P.VsechnyPrvky) {
        if (prevod) p->PrevedRostliny(prevod.get());
        p->ImportZeStareVerze_Loading();
    }
    P.VsechnyPrvky.OdstranNeplatneRostliny();
    // Elements of the terrain are in its own list, which the loop above does not visit. They get
    // the finishing step but no plant conversion.
    if (tPrvky* prvky = teren ? TerenyKresleni().PrvkyTerenu(teren) : nullptr)
        for (tObjektQv* p : *prvky) p->ImportZeStareVerze_Loading();
}
