/*
 * Keeps, loads, edits and draws a text in a box that hangs down from its insertion point, with an
 * optional leader line. Box and leader are stored in the element's frame, relative to X, Y and
 * turned by Uhel, whereas HraniceTextu, the tight frame around the laid out text, is in plan
 * coordinates. Zobraz alone works out that frame; distance tests, the envelope and the vertex
 * access use it while HraniceTextuPripravena is set, so code that changes the text or its place
 * must clear the flag. One remembered text, shared by the whole program, lends its look to new
 * plant lists.
 */
#include "elements/annotation/free_text.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/opacity_guard.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/old_format_readers.h"
#include "core/palette.h"
#include "core/plane_geometry.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/background_colours.h"
#include "document/element_list.h"
#include "document/import_info.h"
#include "elements/annotation/annotation_services.h"

namespace {

// The remembered text lives in a function's static, so it is made at the first use and does not
// depend on the order in which globals are initialised.
std::unique_ptr<tVolnyText>& MinulyTextUlozeny() {
    static std::unique_ptr<tVolnyText> t;
    return t;
}

}  // namespace

// The pointer is null until a text is remembered. The store keeps ownership, and the next
// UlozMinulyText or UvolniMinulyText ends the object's life, so callers must not hold on to it.
const tVolnyText* MinulyText() { return MinulyTextUlozeny().get(); }

void UvolniMinulyText() { MinulyTextUlozeny().reset(); }

tVolnyText::tVolnyText(tProjektZaklad* pr)
    : tPrvekPudorysu(pr), Pismo(NainstalovanePismo(SluzbyAnotaci().PismoText())) {}

void tVolnyText::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteDouble(MaxSirka);
    s.WriteDouble(MaxVyska);
    WriteStringToStream(s, Text);
    WriteStringToStream(s, Pismo);
    s.WriteDouble(Velikost);
    s.WriteBool(Zalomit);
    s.WriteBool(Oriznout);
    s.WriteBool(Tucne);
    s.WriteBool(Kurziva);
    s.WriteBool(Podtrzene);
    s.WriteBool(Skrtnute);
    s.WriteBool(VsechnaVelka);
    s.WriteByte(ZarovnaniX);
    s.WriteByte(ZarovnaniY);
    s.WriteBool(Ramecek);
    s.WriteBool(RamecekTesneKolemTextu);
    s.WriteInt16(OdsazeniRameckuProcent);
    s.WriteBool(Vynaseci);
    s.WriteByte(uint8_t(ZnackaNaKonciCary));
    s.WriteDouble(SipkaX1);
    s.WriteDouble(SipkaY1);
    s.WriteDouble(SipkaX2);
    s.WriteDouble(SipkaY2);
    s.WriteInt32(Radkovani);
    s.WriteDouble(VelikostZnacky);
    s.WriteUInt32(PozadiBarvaBgra);
}

void tVolnyText::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    const uint16_t v = LoadedFileVersion();
    // a size not a number or beyond any text's takes the default; an arrow
    // point off every plan is damage
    // (the defaults of one text made once: every text of a plan comes here)
    static const tVolnyText vychozi(nullptr);
    // From here on the reads follow the order of the writes in Put; a field inserted in one place
    // and not in the other shifts the rest of the file.
    MaxSirka = ReadSizeOr(s, vychozi.MaxSirka);
    MaxVyska = ReadSizeOr(s, vychozi.MaxVyska);
    Text = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    // most texts of a plan keep the font they were made with: it stays shared
    Pismo = CtiPismo(s, LoadedFileHasAnsiStrings(), Pismo);
    // what follows the texts: in the layouts from 6076 on, fixed fields at once
    const auto pevnaPole = [&](auto& r) {
        Velikost = ReadSizeOr(r, vychozi.Velikost);
        if (v >= 6076) {
            Zalomit = r.ReadBool();
            Oriznout = r.ReadBool();
        } else {  // one wrap-mode byte and one unused byte
            const uint8_t rezim = r.ReadByte();
            // The old mode byte holds one choice: 2 wraps, 1 cuts off, and another value does
            // neither, so old files cannot have both set.
            Zalomit = rezim == 2;
            Oriznout = rezim == 1;
            r.ReadByte();
        }
        Tucne = r.ReadBool();
        Kurziva = r.ReadBool();
        Podtrzene = r.ReadBool();
        Skrtnute = r.ReadBool();
        VsechnaVelka = r.ReadBool();
        if (v <= 260) r.ReadByte();  // unused
        // an alignment the dialog does not offer takes the default
        const uint8_t zx = r.ReadByte();
        ZarovnaniX = zx <= 3 ? zx : vychozi.ZarovnaniX;
        if (v >= 6075) {
            const uint8_t zy = r.ReadByte();
            ZarovnaniY = zy <= 2 ? zy : vychozi.ZarovnaniY;
        }
        Ramecek = r.ReadBool();
        RamecekTesneKolemTextu = v >= 5071 ? r.ReadBool() : false;
        OdsazeniRameckuProcent = v >= 5071 ? r.ReadInt16() : int16_t(0);
        Vynaseci = r.ReadBool();
        if (v >= 5234)
            ZnackaNaKonciCary = tSipkaKoty(r.ReadByte());
        else  // an arrow flag
            ZnackaNaKonciCary = r.ReadByte() ? tSipkaKoty::skSipkaStredniOtevrena : tSipkaKoty::skNic;
        SipkaX1 = CheckedCoordinate(r.ReadDouble());
        SipkaY1 = CheckedCoordinate(r.ReadDouble());
        SipkaX2 = CheckedCoordinate(r.ReadDouble());
        SipkaY2 = CheckedCoordinate(r.ReadDouble());
        if (v >= 260) Radkovani = r.ReadInt32();
        if (v >= 3612) VelikostZnacky = ReadSizeOr(r, vychozi.VelikostZnacky);
        // Three generations of background: a full colour from 6014 on, a yes or no byte from 5235
        // to 6013, and nothing before that, where the object's own value stays.
        if (v >= 6014)
            PozadiBarvaBgra = r.ReadUInt32();
        else if (v >= 5235)  // a background flag: opaque white
            PozadiBarvaBgra = r.ReadByte() ? 0xFFFFFFFFu : 0u;
    };
    // From 6076 on the version tests inside pevnaPole all come out the same way, so the length is
    // fixed: 8 + 2 + 5 + 2 + 4 + 1 + 1 + 32 + 4 + 8 + 4 = 71 bytes. A new field here needs its own
    // version test and a new sum for the new layout. Older files vary in length and are read field
    // by field.
    if (v >= 6076)
        CtiPevnaPole(s, 8 + 2 + 5 + 2 + 4 + 1 + 1 + 4 * 8 + 4 + 8 + 4, pevnaPole);
    else
        pevnaPole(s);
    HraniceTextuPripravena = false;
}

void tVolnyText::Assign(const tObjektQv* source) {
    // The type is checked before the base call, so a source of another class changes nothing at
    // all, not even the common fields.
    const auto* t = dynamic_cast<const tVolnyText*>(source);
    if (!t) return;
    tPrvekPudorysu::Assign(source);
    MaxSirka = t->MaxSirka;
    MaxVyska = t->MaxVyska;
    Text = t->Text;
    Pismo = t->Pismo;
    Velikost = t->Velikost;
    Tucne = t->Tucne;
    Kurziva = t->Kurziva;
    Podtrzene = t->Podtrzene;
    Skrtnute = t->Skrtnute;
    VsechnaVelka = t->VsechnaVelka;
    Zalomit = t->Zalomit;
    Oriznout = t->Oriznout;
    ZarovnaniX = t->ZarovnaniX;
    ZarovnaniY = t->ZarovnaniY;
    Ramecek = t->Ramecek;
    RamecekTesneKolemTextu = t->RamecekTesneKolemTextu;
    OdsazeniRameckuProcent = t->OdsazeniRameckuProcent;
    Vynaseci = t->Vynaseci;
    ZnackaNaKonciCary = t->ZnackaNaKonciCary;
    VelikostZnacky = t->VelikostZnacky;
    SipkaX1 = t->SipkaX1;
    SipkaY1 = t->SipkaY1;
    SipkaX2 = t->SipkaX2;
    SipkaY2 = t->SipkaY2;
    Radkovani = t->Radkovani;
    PozadiBarvaBgra = t->PozadiBarvaBgra;
}

double tVolnyText::HowFar(double ax, double ay) {
    double nejblize = 1e20;
    auto usecka = [&](double x1, double y1, double x2, double y2, double px, double py) {
        const double d = DistancePointToSegment(x1, y1, x2, y2, px, py, 3);
        nejblize = std::min(nejblize, d * d);
    };
    // Two frames are in use below: the box and the leader are compared with the point turned into
    // the element's frame, the tight frame with the plan point itself. Distances are to the edges,
    // so a point in the middle of a box 4 wide and 2 high is 1 away, not 0.
    const tBod p = Otoc(ax - X, ay - Y, -Uhel);
    usecka(0, 0, MaxSirka, 0, p.xx, p.yy);
    usecka(MaxSirka, 0, MaxSirka, -MaxVyska, p.xx, p.yy);
    usecka(MaxSirka, -MaxVyska, 0, -MaxVyska, p.xx, p.yy);
    usecka(0, -MaxVyska, 0, 0, p.xx, p.yy);
    if (HraniceTextuPripravena)
        for (size_t i = 0; i < 4; ++i) {
            const tVectorD2 a = HraniceTextu[i], b = HraniceTextu[(i + 1) % 4];
            usecka(a.X, a.Y, b.X, b.Y, ax, ay);
        }
    if (Vynaseci) usecka(SipkaX1, SipkaY1, SipkaX2, SipkaY2, p.xx, p.yy);
    return nejblize;
}

double tVolnyText::HowFarNejmene(double ax, double ay) {
    double px = ax - X, py = ay - Y;
    RotatePoint(px, py, -Uhel);
    // This must not exceed what HowFar returns. The box and leader share one envelope in the
    // element's frame; the tight frame needs a second one in plan coordinates, and the smaller of
    // the two distances counts.
    tObalka o;
    o.NastavPrazdnouObalku(0, 0);
    o.ZvetsiOBod(MaxSirka, -MaxVyska);
    // The leader counts even when it is not shown: its points are still snapped to.
    o.ZvetsiOBod(SipkaX1, SipkaY1);
    o.ZvetsiOBod(SipkaX2, SipkaY2);
    double d = DolniMezVzdalenostiSqr(o, px, py);
    if (HraniceTextuPripravena) {
        tObalka h;
        h.NastavPrazdnouObalku(HraniceTextu[0].X, HraniceTextu[0].Y);
        for (size_t i = 1; i < 4; ++i) h.ZvetsiOBod(HraniceTextu[i].X, HraniceTextu[i].Y);
        d = std::min(d, DolniMezVzdalenostiSqr(h, ax, ay));
    }
    return d;
}

int32_t tVolnyText::DejPocetBodu(int16_t cara) const {
    switch (cara) {
        case 0: return 4;
        case 1: return 2;
        // The tight frame has corners to offer once the text has been drawn; until then the line
        // counts as missing, like an unknown index.
        case 2: return HraniceTextuPripravena ? 4 : -1;
        default: return -1;
    }
}

tBodCary tVolnyText::DejBodCary(int16_t cara, int32_t poradi) const {
    tBodCary b;
    b.kat = 1;
    if (cara == 0) {
        // Corners run clockwise from the insertion point. With a width of 4 and a height of 2 they
        // are (0, 0), (4, 0), (4, -2) and (0, -2), since y points up and the box hangs down.
        b.v.xx = poradi == 1 || poradi == 2 ? MaxSirka : 0;
        b.v.yy = poradi >= 2 ? -MaxVyska : 0;
    } else if (cara == 1) {
        b.v.xx = poradi == 0 ? SipkaX1 : SipkaX2;
        b.v.yy = poradi == 0 ? SipkaY1 : SipkaY2;
    } else if (cara == 2 && poradi >= 0 && poradi < 4) {
        const tVectorD2 h = HraniceTextu[size_t(poradi)];
        const tBod p = Otoc(h.X - X, h.Y - Y, -Uhel);
        b.v.xx = p.xx;
        b.v.yy = p.yy;
        b.kat = 2;
    }
    return b;
}

void tVolnyText::PodrzKonecVynaseci(double mx, double my) {
    if (!Vynaseci) return;
    // Called after the insertion point has moved by (mx, my) in the plan. The leader's far end is
    // stored relative to that point, so the same move, turned into the element's frame, is taken
    // off it and the end stays where it was in the plan.
    const tBod d = Otoc(mx, my, -Uhel);
    SipkaX2 -= d.xx;
    SipkaY2 -= d.yy;
}

void tVolnyText::ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewV) {
    if (Cara == 0 && Poradi >= 0 && Poradi < 4) {
        const tVrchol roh = DejBodCary(0, Poradi).v;
        const double dx = NewV.xx - roh.xx, dy = NewV.yy - roh.yy;
        // The corner opposite the dragged one stays put. In a box of 4 by 2, dragging corner 0 to
        // (1, -0.5) gives a width of 3 and a height of 1.5 and moves the insertion point by (1,
        // -0.5), so the far corner is still at (4, -2). Corner 2 leaves the insertion point alone.
        // Sizes stop at 0 and do not turn negative.
        double posunX = 0, posunY = 0;  // movement of the insertion point, element frame
        switch (Poradi) {
            case 0:
                posunX = dx;
                posunY = dy;
                MaxSirka = std::max(MaxSirka - dx, 0.0);
                MaxVyska = std::max(MaxVyska + dy, 0.0);
                break;
            case 1:
                posunY = dy;
                MaxSirka = std::max(MaxSirka + dx, 0.0);
                MaxVyska = std::max(MaxVyska + dy, 0.0);
                break;
            case 2:
                MaxSirka = std::max(MaxSirka + dx, 0.0);
                MaxVyska = std::max(MaxVyska - dy, 0.0);
                break;
            default:
                posunX = dx;
                MaxSirka = std::max(MaxSirka - dx, 0.0);
                MaxVyska = std::max(MaxVyska - dy, 0.0);
                break;
        }
        const tBod m = Otoc(posunX, posunY, Uhel);
        X += m.xx;
        Y += m.yy;
        PodrzKonecVynaseci(m.xx, m.yy);
    } else if (Cara == 1 && (Poradi == 0 || Poradi == 1)) {
        const double pad = Odsazeni();
        // The anchor handed to the Shift alignment lies a quarter of the font size in from the
        // side and half of it below the top, plus the padding. A size of 0.4 without padding gives
        // (0.1, -0.2), measured from the right edge for right-aligned text.
        double kotvaX = Velikost / 4 + pad;
        const double kotvaY = -Velikost / 2 - pad;
        if (ZarovnaniX == 2) kotvaX = MaxSirka - kotvaX;
        double& tx = Poradi == 0 ? SipkaX1 : SipkaX2;
        double& ty = Poradi == 0 ? SipkaY1 : SipkaY2;
        double& ox = Poradi == 0 ? SipkaX2 : SipkaX1;
        double& oy = Poradi == 0 ? SipkaY2 : SipkaY1;
        tx = NewV.xx;
        ty = NewV.yy;
        // Shift wins when both keys are held. Control gives the other end the dragged end's y,
        // which makes the leader level in the element's frame, not necessarily in the plan.
        if (ShiftState & Qt::ShiftModifier)
            AlignPointToDirection(kotvaX, kotvaY, tx, ty, ox, oy);
        else if (ShiftState & Qt::ControlModifier)
            oy = ty;
    }
    HraniceTextuPripravena = false;
}

int32_t tVolnyText::DejTypCary(int16_t Cara) const {
    switch (Cara) {
        case 0: return 0x4009;
        case 1: return 0x4001;
        case 2: return 8;
        default: return 0;
    }
}

bool tVolnyText::PovolenoOrto(int16_t Cara, int32_t) const {
    return !(Cara == 1 && (ZarovnaniX == 0 || ZarovnaniX == 2));
}

uint16_t tVolnyText::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 11;
        info->KKat = -1;
        // Line breaks are replaced in a copy, so the description stays on one line and the text
        // itself is unchanged; a CR LF pair becomes two spaces.
        QString t = Text;
        t.replace(QChar(u'\r'), QChar(u' '));
        t.replace(QChar(u'\n'), QChar(u' '));
        info->Info1 = QStringLiteral("Text: %1").arg(t);
    }
    return kKodVolnyText;
}

void tVolnyText::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    // A new text placed in a print layout starts with larger sizes than one in a plan. They are
    // set before the base call, so that it already sees them.
    if (TypZmeny == tTypZmeny::chNovy && Rodic() && Rodic()->RozvrzeniTisku()) {
        Velikost = 10;
        MaxSirka = 200;
        MaxVyska = 50;
        SipkaX1 = -2;
        SipkaY1 = 2;
        SipkaX2 = -20;
        SipkaY2 = 20;
        ZnackaNaKonciCary = tSipkaKoty::skNic;
        VelikostZnacky = 5;
    }
    tPrvekPudorysu::Changed(TypZmeny, dx, dy);
    HraniceTextuPripravena = false;
}

void tVolnyText::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    // Once drawn, the text's own box: a rectangle around the text the user
    // sees selects it, however far the box it may wrap in reaches.
    if (HraniceTextuPripravena) {
        // This starts the envelope afresh from the tight frame, discarding what the base call put
        // in it; the other branch widens the base's envelope by the box corners.
        Obalka.NastavPrazdnouObalku(HraniceTextu[0].X, HraniceTextu[0].Y);
        for (size_t i = 1; i < 4; ++i) Obalka.ZvetsiOBod(HraniceTextu[i].X, HraniceTextu[i].Y);
    } else {
        for (int32_t i = 0; i < 4; ++i) {
            const tBod b = DejAbsBodCary(0, i);
            Obalka.ZvetsiOBod(b.xx, b.yy);
        }
    }
    if (Vynaseci)
        for (int32_t i = 0; i < 2; ++i) {
            const tBod b = DejAbsBodCary(1, i);
            Obalka.ZvetsiOBod(b.xx, b.yy);
        }
}

bool tVolnyText::VyhovujeHledani(const tNajitTextData& aHledani) {
    if (tPrvekPudorysu::VyhovujeHledani(aHledani)) return true;
    return aHledani.HledatText && aHledani.VyhovujeHledani(Text);
}

void tVolnyText::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPrvekPudorysu::ImportZeStareVerze_Get(s, ii);
    // The 21 bytes cover the reads and skips of this method, so a short record is noticed before a
    // field is changed by it.
    s.RequireBytes(2 + 4 + 1 + 2 + 2 + 4 + 2 + 4);
    // Old angles are whole degrees turning the other way: 90 becomes minus half of pi. It must be
    // set before the leader's end is turned by it below.
    Uhel = -s.ReadInt16() * std::numbers::pi / 180;
    s.Skip(4);
    CaraBgra.BarvaBgra = ReadPaletteColorFromStream(s);
    // the oldest files drew palette entry 15 as black
    if (ii.OpeningVer <= 122 && CaraBgra.BarvaBgra == PaletaBgra[15]) CaraBgra.BarvaBgra = 0xFF000000u;
    Velikost = s.ReadInt16() * 0.01 * ii.HlavniMer / 100;
    MaxVyska = Velikost;
    MaxSirka = 10 * Velikost;
    Kurziva = s.ReadByte() != 0;
    Tucne = s.ReadByte() > 2;
    s.Skip(4);
    const uint8_t priznaky = s.ReadByte();
    Vynaseci = priznaky & 1;
    Podtrzene = priznaky & 2;
    ZnackaNaKonciCary = (priznaky & 4) ? tSipkaKoty::skSipkaStredniOtevrena : tSipkaKoty::skNic;
    s.Skip(1);
    ZarovnaniX = 0;
    // The old file holds the leader's end as an absolute point with y of the opposite sign. Taking
    // off X and Y and turning by -Uhel makes it relative, which relies on the position already
    // read by the base call.
    const double kx = ii.Souradnice(s.ReadInt16()) - X, ky = -ii.Souradnice(s.ReadInt16()) - Y;
    const tBod konec = Otoc(kx, ky, -Uhel);
    SipkaX2 = konec.xx;
    SipkaY2 = konec.yy;
    SipkaX1 = SipkaY1 = 0;
    // the old insertion point lay one font size lower; the leader keeps its place
    X -= std::sin(Uhel) * Velikost;
    Y += std::cos(Uhel) * Velikost;
    SipkaY1 -= Velikost;
    SipkaY2 -= Velikost;
    RamecekTesneKolemTextu = false;
    OdsazeniRameckuProcent = 0;
}

void tVolnyText::ImportZeStareVerze_Get2(tStream& s, tImportInfo& ii) {
    tPrvekPudorysu::ImportZeStareVerze_Get2(s, ii);
    s.RequireBytes(2);
    s.Skip(2);
    Text = ImportReadShortString(s, true);
}

void tVolnyText::PripravTextProRostliny(const tPrvky& aVyber) {
    // Cleared first, so a selection that is empty or holds no plants leaves an empty text; the
    // position and the look are then not touched.
    Text.clear();
    tProjektZaklad* pr = aVyber.Projekt();
    if (aVyber.Count() == 0 || !pr) return;
    std::map<int, int64_t> pocty;
    const tObjektQv* prvni = nullptr;
    for (tObjektQv* o : aVyber) {
        if (!o) continue;
        tRostlinaObj* r = nullptr;
        int pocet = 0;
        const int index = o->DejRostlinu(r, pocet);
        if (index < 0) continue;
        // Counts of one species add up across elements: two groups of 3 and 4 plants give one row
        // with 7. The first plant met also decides where the text goes.
        pocty[index] += pocet;
        if (!prvni) prvni = o;
    }
    if (!prvni) return;
    struct tRadek {
        QString nazev;
        int64_t pocet;
    };
    std::vector<tRadek> radky;
    for (const auto& [index, pocet] : pocty) {
        QString nazev;
        // A species without a name from the service gets no row.
        if (SluzbyAnotaci().LatinskyNazevRostliny(pr, index, nazev)) radky.push_back({nazev, pocet});
    }
    QCollator razeni{QLocale()};
    razeni.setCaseSensitivity(Qt::CaseInsensitive);
    // Rows with equal names keep the order of their indices, which comes from the map, so the list
    // is the same on each run.
    std::stable_sort(radky.begin(), radky.end(),
                     [&](const tRadek& a, const tRadek& b) { return razeni.compare(a.nazev, b.nazev) < 0; });
    for (const tRadek& r : radky) {
        Text += r.nazev;
        if (r.pocet > 1) Text += QStringLiteral(" / ") + QString::number(r.pocet);
        Text += QStringLiteral("\r\n");
    }
    if (const tVolnyText* m = MinulyText()) {
        MaxSirka = m->MaxSirka;
        MaxVyska = m->MaxVyska;
        Pismo = m->Pismo;
        Velikost = m->Velikost;
        Tucne = m->Tucne;
        Kurziva = m->Kurziva;
        Podtrzene = m->Podtrzene;
        Skrtnute = m->Skrtnute;
        VsechnaVelka = m->VsechnaVelka;
        Zalomit = m->Zalomit;
        Oriznout = m->Oriznout;
        ZarovnaniX = m->ZarovnaniX;
        ZarovnaniY = m->ZarovnaniY;
        Ramecek = m->Ramecek;
        RamecekTesneKolemTextu = m->RamecekTesneKolemTextu;
        OdsazeniRameckuProcent = m->OdsazeniRameckuProcent;
        Vynaseci = m->Vynaseci;
        ZnackaNaKonciCary = m->ZnackaNaKonciCary;
        Radkovani = m->Radkovani;
        VelikostZnacky = m->VelikostZnacky;
        SipkaX1 = m->SipkaX1;
        SipkaY1 = m->SipkaY1;
        SipkaX2 = m->SipkaX2;
        SipkaY2 = m->SipkaY2;
    }
    if (Vynaseci) {  // the leader ends on the first plant
        X = prvni->GetX() - SipkaX2;
        Y = prvni->GetY() - SipkaY2;
    } else {
        X = prvni->GetX() + 1;
        Y = prvni->GetY() - 1;
    }
    HraniceTextuPripravena = false;
}

void tVolnyText::UlozMinulyText() const {
    // The copy is complete before the old one is replaced, so this also works when called on the
    // remembered text itself.
    auto kopie = std::make_unique<tVolnyText>();
    kopie->Assign(this);
    MinulyTextUlozeny() = std::move(kopie);
}

bool tVolnyText::HrubyBBox2D(tBoundingBox& aRamec) {
    // The drawing sets the tight frame from what it lays out: the estimate's
    // frame is not the text's.
    const bool pripravena = HraniceTextuPripravena;
    const tDoublePoints4 hranice = HraniceTextu;
    const bool ok = HrubyBBoxZKresleni(aRamec);
    HraniceTextuPripravena = pripravena;
    HraniceTextu = hranice;
    return ok;
}

void tVolnyText::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    const double theta = Uhel + au;
    auto bod = [&](double x, double y) {
        const tBod p = Otoc(x, y, theta);
        return tVectorD2{ax + p.xx, ay + p.yy};
    };
    UniBarvaBgra(Kde, 54, nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    // The colour is taken now, while the pen still holds the one set for this element.
    const TColor barvaTextu = cv->XXPen.GetColor();

    if (Vynaseci) {
        const tVectorD2 L0 = bod(SipkaX1, SipkaY1);
        tVectorD2 L1 = bod(SipkaX2, SipkaY2);
        if (ZnackaNaKonciCary != tSipkaKoty::skNic) {
            double z = 0;
            ZobrazSipkuKoty(Kde, ZnackaNaKonciCary, L1.X, L1.Y, L0.X, L0.Y, VelikostZnacky, z);
            MovePointAlongVector(L0.X - L1.X, L0.Y - L1.Y, L1.X, L1.Y, z);
        }
        cv->Line(L0.X, L0.Y, L1.X, L1.Y);
    }

    const double pad = Odsazeni();
    // The text is laid out at the origin first, because its measured size is needed to align it;
    // MoveTo then shifts the finished layout.
    tUniTextLayoutParams p = TextLayoutAt(0, 0, Velikost, theta, ZarovnaniX, ZarovnaniY, Pismo,
                                          VsechnaVelka ? QLocale().toUpper(Text) : Text, Tucne, Kurziva);
    p.BoxWidth = std::max(MaxSirka - 2 * pad, 0.0);
    p.BoxHeight = std::max(MaxVyska - 2 * pad, 0.0);
    p.Underline = Podtrzene;
    p.StrikeOut = Skrtnute;
    p.Clip = Oriznout;
    p.Zalamovani = Zalomit ? zlNouzove : zlNezalamovat;
    p.LineSpacing = Radkovani / 100.0;
    std::unique_ptr<tUniCanvasTextLayout> layout = cv->CreateTextLayout(p);
    HraniceTextuPripravena = false;
    if (layout) {
        // The metrics are plan positions of the text laid out at the origin
        // (before its turn): less the origin, its offsets in the box.
        const tUniCanvasTextMetrics m = layout->Metrics();
        const double left = m.Left - p.x, top = m.Top - p.y;
        // hx and vy are the layout's offsets right of and below the box's top left corner. For a
        // box 10 wide, a text 4 wide, a padding of 0.5 and left 0, centring gives hx = 3 and right
        // alignment 10 - 0.5 - 4 = 5.5. Without metrics these alignments fall back to 0.
        double hx = pad, vy = pad;
        if (ZarovnaniX == 1)
            hx = m.Ready ? (MaxSirka - m.Width) / 2 - left : 0;
        else if (ZarovnaniX == 2)
            hx = m.Ready ? MaxSirka - pad - m.Width - left : 0;
        // Here 1 sets the text at the bottom and 2 in the middle. top is added because it is
        // measured upwards and vy downwards: a height of 6, a text of 2, a padding of 0.5 and top
        // 0 give 3.5 and 2.
        if (ZarovnaniY == 1)
            vy = m.Ready ? MaxVyska - pad - m.Height + top : 0;
        else if (ZarovnaniY == 2)
            vy = m.Ready ? (MaxVyska - m.Height) / 2 + top : 0;
        const tVectorD2 poloha = bod(hx, -vy);
        layout->MoveTo(poloha.X, poloha.Y);

        if (m.Ready) {
            // The text's extent widened by the padding on each side, turned into the plan in the
            // same corner order as the box.
            const double x1 = hx + left - pad, x2 = hx + left + m.Width + pad;
            const double y1 = -vy + top + pad, y2 = -vy + top - m.Height - pad;
            HraniceTextu = {bod(x1, y1), bod(x2, y1), bod(x2, y2), bod(x1, y2)};
            HraniceTextuPripravena = true;
        }
        const tDoublePoints4 box = {bod(0, 0), bod(MaxSirka, 0), bod(MaxSirka, -MaxVyska), bod(0, -MaxVyska)};
        // A colour whose alpha byte is 0 means no background, whatever its other bytes hold.
        const bool pozadi = (PozadiBarvaBgra >> 24) != 0;
        bool kreslilBox = false, kreslilTesny = false;
        if (pozadi || (Ramecek && RamecekTesneKolemTextu)) {
            // The two flags record which outline is already drawn, so the steps below do not draw
            // it twice. A tight frame that could not be measured is replaced by the full box.
            kreslilTesny = RamecekTesneKolemTextu && HraniceTextuPripravena;
            kreslilBox = !kreslilTesny;
            const tDoublePoints4& obrys = kreslilTesny ? HraniceTextu : box;
            if (pozadi) {
                cv->Brush.SetStyle(tUniBrush::bsSolid);
                cv->Brush.SetColor(ColourAgainstBackgroundBgra(PozadiBarvaBgra, Kde.Pozadi));
            }
            // A background without a frame is filled with no outline, unless the text is selected.
            if (!Ramecek && !Sel) cv->XXPen.SetStyle(tRPen::psClear);
            cv->Polygon(obrys.data(), 4);
            cv->Brush.SetStyle(tUniBrush::bsClear);
            cv->XXPen.SetStyle(tRPen::psSolid);
        }
        // A selected text is framed by its own box; the box it wraps in or
        // is cut to shows faintly behind. A text that neither wraps nor is
        // cut has no such box to show.
        if (Sel && HraniceTextuPripravena && !kreslilTesny) {
            const tVectorD2 obrys[5] = {HraniceTextu[0], HraniceTextu[1], HraniceTextu[2], HraniceTextu[3],
                                        HraniceTextu[0]};
            cv->PolyLine(obrys, 5);
            kreslilTesny = true;
        }
        const bool maBox = Zalomit || Oriznout || !HraniceTextuPripravena;
        if (!kreslilBox && ((Sel && maBox) || (Ramecek && !RamecekTesneKolemTextu))) {
            // Half opacity applies when the tight frame is drawn as well, so the two outlines can
            // be told apart.
            const tObnovaKryti obnova(*cv, kreslilTesny ? 0.5f : 1.0f);
            const tVectorD2 obrys[5] = {box[0], box[1], box[2], box[3], box[0]};
            cv->PolyLine(obrys, 5);
        }
        // The letters are drawn at full opacity even on a canvas set to be fainter, and the canvas
        // gets its own value back afterwards.
        const float opacity = cv->Opacity();
        cv->SetOpacity(1);
        cv->DrawTextLayout(*layout, barvaTextu, 1);
        cv->SetOpacity(opacity);
    }
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
