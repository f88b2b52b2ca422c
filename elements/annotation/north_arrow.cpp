#include "elements/annotation/north_arrow.h"

#include <cmath>
#include <numbers>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/plane_geometry.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/element_list.h"
#include "elements/annotation/annotation_services.h"

tSeverka::tSeverka(tProjektZaklad* pr) : tPrvekPudorysu(pr), Pismo(NainstalovanePismo(SluzbyAnotaci().PismoText)) {}

void tSeverka::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteDouble(Prumer);
    s.WriteInt32(Typ);
    WriteStringToStream(s, Pismo);
    WriteStringToStream(s, OznaceniSeveru);
    s.WriteBool(ZobrazitOznaceniSeveru);
    s.WriteBool(RozvrzeniTiskuPrizpusobitSmer);
}

void tSeverka::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    Prumer = s.ReadDouble();
    if (LoadedFileVersion() >= 5232) {
        Typ = s.ReadInt32();
        Pismo = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
        OznaceniSeveru = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
        ZobrazitOznaceniSeveru = s.ReadBool();
    }
    if (LoadedFileVersion() >= 6147) RozvrzeniTiskuPrizpusobitSmer = s.ReadBool();
}

void tSeverka::Assign(const tObjektQv* source) {
    const auto* t = dynamic_cast<const tSeverka*>(source);
    if (!t) return;
    tPrvekPudorysu::Assign(source);
    Prumer = t->Prumer;
    Typ = t->Typ;
    Pismo = t->Pismo;
    OznaceniSeveru = t->OznaceniSeveru;
    ZobrazitOznaceniSeveru = t->ZobrazitOznaceniSeveru;
    RozvrzeniTiskuPrizpusobitSmer = t->RozvrzeniTiskuPrizpusobitSmer;
}

double tSeverka::HowFar(double ax, double ay) { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }

uint16_t tSeverka::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 11;
        info->KKat = 21;
        info->Info1 = FormatujHodnoty("Průměr %f", {Prumer});
    }
    return kKodSeverka;
}

void tSeverka::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    if (TypZmeny == tTypZmeny::chNovy && Rodic() && Rodic()->RozvrzeniTisku()) Prumer = 30;
    tPrvekPudorysu::Changed(TypZmeny, dx, dy);
}

void tSeverka::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    Obalka.ZvetsiOKruh(X, Y, Prumer);
}

double tSeverka::SmerSeveru(tPlatno& Kde) const {
    const tSluzbyAnotaci& sl = SluzbyAnotaci();
    const double sever = Kde.Projekt && sl.SeverProjektu ? sl.SeverProjektu(Kde.Projekt) : 0;
    double phi = (90 - sever) * std::numbers::pi / 180;
    tRozvrzeniTisku* rt = Rodic() ? Rodic()->RozvrzeniTisku() : nullptr;
    if (RozvrzeniTiskuPrizpusobitSmer && rt && sl.UhelOtoceniProSeverkuRad) phi += sl.UhelOtoceniProSeverkuRad(rt);
    return phi;
}

void tSeverka::Zobraz(tPlatno& Kde, double ax, double ay, double au) {}
