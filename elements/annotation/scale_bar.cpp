#include "elements/annotation/scale_bar.h"

#include <algorithm>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/element_list.h"
#include "elements/annotation/annotation_services.h"

tMeritko::tMeritko(tProjektZaklad* pr)
    : tPrvekPudorysu(pr), Pismo(NainstalovanePismo(SluzbyAnotaci().PismoMeritko)) {}

void tMeritko::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteDouble(Sirka);
    WriteStringToStream(s, Pismo);
    s.WriteDouble(VelikostPisma);
    s.WriteByte(Umisteni);
    s.WriteDouble(NejmensiDilek);
    s.WriteBool(DvojitaCara);
    s.WriteBool(VybarvitPrvnich10);
    s.WriteDouble(PouzitMeritko);
}

void tMeritko::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    Sirka = s.ReadDouble();
    Pismo = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    VelikostPisma = s.ReadDouble();
    Umisteni = s.ReadByte();
    if (LoadedFileVersion() >= 5231) NejmensiDilek = s.ReadDouble();
    if (LoadedFileVersion() >= 5233) {
        DvojitaCara = s.ReadBool();
        VybarvitPrvnich10 = s.ReadBool();
    } else {
        DvojitaCara = VybarvitPrvnich10 = false;
    }
    if (LoadedFileVersion() >= 6195) PouzitMeritko = s.ReadDouble();
}

void tMeritko::Assign(const tObjektQv* source) {
    const auto* m = dynamic_cast<const tMeritko*>(source);
    if (!m) return;
    tPrvekPudorysu::Assign(source);
    Sirka = m->Sirka;
    VelikostPisma = m->VelikostPisma;
    Pismo = m->Pismo;
    Umisteni = m->Umisteni;
    NejmensiDilek = m->NejmensiDilek;
    DvojitaCara = m->DvojitaCara;
    VybarvitPrvnich10 = m->VybarvitPrvnich10;
    PouzitMeritko = m->PouzitMeritko;
}

double tMeritko::HowFar(double ax, double ay) {
    double px = ax - X, py = ay - Y;
    RotatePoint(px, py, -Uhel);
    const double d = DistancePointToSegment(0, 0, Sirka, 0, px, py, 3);
    return d * d;
}

tBodCary tMeritko::DejBodCary(int16_t, int32_t) const {
    tBodCary b;
    b.kat = 1;
    b.v.xx = Sirka;
    return b;
}

void tMeritko::ZmenBodCary(int16_t Cara, int32_t, Qt::KeyboardModifiers, const tVrchol& NewV) {
    if (Cara != 0) return;
    Sirka += NewV.xx - Sirka;
    if (NejmensiDilek > 0) Sirka = std::nearbyint(Sirka / NejmensiDilek) * NejmensiDilek;
    Sirka = std::max(Sirka, NejmensiDilek);
}

uint16_t tMeritko::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 11;
        info->KKat = 36;
        info->Info1 = FormatujHodnoty("Šířka %f", {Sirka});
    }
    return kKodMeritko;
}

void tMeritko::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    if (TypZmeny == tTypZmeny::chNovy && Rodic() && Rodic()->RozvrzeniTisku()) {
        VelikostPisma = 8;
        NejmensiDilek = 10;
        Sirka = 100;
    }
    tPrvekPudorysu::Changed(TypZmeny, dx, dy);
}

void tMeritko::PripravObalku() {
    tPrvekPudorysu::PripravObalku();
    const tBod b = DejAbsBodCary(0, 0);
    Obalka.ZvetsiOBod(b.xx, b.yy);
}

void tMeritko::Oprav(bool& Opravil, bool& Odstranil) {
    if (LoadedFileVersion() < 6195 && Rodic() && Rodic()->RozvrzeniTisku() && PouzitMeritko <= 0) {
        PouzitMeritko = 1000;
        Opravil = true;
    }
    tPrvekPudorysu::Oprav(Opravil, Odstranil);
}

double tMeritko::MeritkovyKoeficient() const {
    tRozvrzeniTisku* rt = Rodic() ? Rodic()->RozvrzeniTisku() : nullptr;
    if (!rt) return 1;
    double m = PouzitMeritko;
    if (!(m > 0.001)) {
        const tSluzbyAnotaci& sl = SluzbyAnotaci();
        m = sl.MeritkoNejvetsiOblasti ? sl.MeritkoNejvetsiOblasti(rt) : 100;
        if (!(m > 0.001)) m = 100;
    }
    return m / 1000;
}

void tMeritko::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
