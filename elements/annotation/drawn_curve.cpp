#include "elements/annotation/drawn_curve.h"

#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/polyline_walker.h"
#include "elements/annotation/annotation_services.h"

tKresleniKrivka::tKresleniKrivka(tProjektZaklad* pr) : tLomenice(pr) { VratitVychoziTvar(); }

void tKresleniKrivka::VratitVychoziTvar() {
    OdstranCary();
    const tVrchol body[2] = {{-2, 0, 0}, {2, 0, 0}};
    VytvorCaru(2, body, Uzavrit ? 0xF00B : 0xF003);
}

void tKresleniKrivka::Assign(const tObjektQv* source) {
    tLomenice::Assign(source);
    const auto* k = dynamic_cast<const tKresleniKrivka*>(source);
    if (!k) return;
    Uzavrit = k->Uzavrit;
    ZnackaNaKonciCary1 = k->ZnackaNaKonciCary1;
    ZnackaNaKonciCary2 = k->ZnackaNaKonciCary2;
    ZnackaNaKonciVelikost = k->ZnackaNaKonciVelikost;
    ZobrazitVe3D = k->ZobrazitVe3D;
    Barva3DBgra = k->Barva3DBgra;
    Srafovani.Assign(&k->Srafovani);
}

void tKresleniKrivka::Put(tStream& s) const {
    tLomenice::Put(s);
    s.WriteBool(Uzavrit);
    s.WriteByte(uint8_t(ZnackaNaKonciCary1));
    s.WriteByte(uint8_t(ZnackaNaKonciCary2));
    s.WriteDouble(ZnackaNaKonciVelikost);
    s.WriteBool(ZobrazitVe3D);
    s.WriteUInt32(Barva3DBgra);
    Srafovani.Put(s);
}

void tKresleniKrivka::Get(tStream& s) {
    tLomenice::Get(s);
    Uzavrit = s.ReadBool();
    if (LoadedFileVersion() > 6221) {  // older files: no marks
        ZnackaNaKonciCary1 = tSipkaKoty(s.ReadByte());
        ZnackaNaKonciCary2 = tSipkaKoty(s.ReadByte());
        ZnackaNaKonciVelikost = s.ReadDouble();
    }
    ZobrazitVe3D = s.ReadBool();
    Barva3DBgra = LoadedFileVersion() >= 5077 ? s.ReadUInt32() : ReadPaletteColorFromStream(s);
    if (LoadedFileVersion() > 6070) Srafovani.Get(s);  // older files: no hatching
}

void tKresleniKrivka::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    if (TypZmeny == tTypZmeny::chVlastnosti)
        for (tLomenaCara& c : fCary) {
            if (Uzavrit)
                c.tCary |= tTypCaryLomenice::Uzavrena;
            else
                c.tCary &= ~tTypCaryLomenice::Uzavrena;
        }
    tLomenice::Changed(TypZmeny, dx, dy);
}

uint16_t tKresleniKrivka::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 16;
        info->KKat = 78;
        info->Info1 = FormatujHodnoty("délka %.2f m", {const_cast<tKresleniKrivka*>(this)->SpocitejDelku(false)});
        info->Info2.clear();
    }
    return kKodKresleniKrivka;
}

QString tKresleniKrivka::DejNazevProEsri() const {
    if (Srafovani.Typ != 0 && DejPocetBodu(0) > 2) return QStringLiteral("Křivka (plocha)");
    return QStringLiteral("Křivka (hranice)");
}

void tKresleniKrivka::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
