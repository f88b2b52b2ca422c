#pragma once
// Scripted stand-ins for what the project's drawing and the elements ask of
// the subsystems above the document: the plan view's drawing aids, the
// underlays, the print layouts, the terrains and the project of a window. A
// test sets the answer of a service in Skript; one left unset answers as the
// program's default does (a drawing of a subsystem that is not there: the
// notice; a query: its empty answer). The fixtures install them and take
// them away again.
#include <functional>

#include "document/project_base.h"
#include "document/project_drawing.h"

class tFakeKresleni final : public iPomuckyKresleni,
                            public iPodkladyKresleni,
                            public iRozvrzeniKresleni,
                            public iTerenyKresleni {
public:
    struct tSkript {
        std::function<void(tPlatno&)> ZobrazTazeni;
        std::function<void(tPlatno&, tVodiciCara&)> ZobrazVodiciCaru;
        std::function<void(tPlatno&, const tRastrObj&, double, double, double, double, double, double)> DrawGrid;

        std::function<void(tPlatno&, tWmsPodklady&, int32_t, int32_t, int32_t, int32_t, double, double, double,
                           double, bool, bool&, double)>
            BuildWmsGetMapRequests;
        std::function<int32_t()> TiskWmsRozliseni;
        std::function<void(tPlatno&, tDxfList&, bool, tPreruseniKresleni*, bool&)> ZobrazDxf;

        std::function<bool(tRozvrzeniTisku*, double&, double&, bool&)> RozmeryRozvrzeni;
        std::function<const tViditelnostVrstev*(tRozvrzeniTisku*)> ViditelneVrstvyRozvrzeni;
        std::function<tVodiciCary*(tRozvrzeniTisku*)> VodiciCaryRozvrzeni;

        std::function<tTeren*(tObjektQv*)> Teren;
        std::function<tPrvky*(tTeren*)> PrvkyTerenu;
        std::function<bool(tPlatno&, tObjektQv*, tCastiObrazu)> ZobrazVPudoryse;
        std::function<void(tPlatno&, tProjekt&, tTeren*)> PripravKresleniTerenu;
        std::function<bool(tTeren*, bool&, TAlphaColor&, TAlphaColor&)> PrvkyPodTerenem;
        std::function<void(tPlatno&, tProjekt&, tTeren*, tKontrolaPreruseni&)> KresliVykopy;
    } Skript;

    /// Installs the fake as every drawing service, with no answers scripted.
    void Instaluj() {
        Skript = {};
        InstalujPomuckyKresleni(this);
        InstalujPodkladyKresleni(this);
        InstalujRozvrzeniKresleni(this);
        InstalujTerenyKresleni(this);
    }
    /// Puts the program's defaults back.
    void Odinstaluj() {
        Skript = {};
        InstalujPomuckyKresleni(nullptr);
        InstalujPodkladyKresleni(nullptr);
        InstalujRozvrzeniKresleni(nullptr);
        InstalujTerenyKresleni(nullptr);
    }

#define FAKE(Rozhrani, Typ, Jmeno, Parametry, Argumenty)                                    \
    Typ Jmeno Parametry const override {                                                    \
        return Skript.Jmeno ? Skript.Jmeno Argumenty : Rozhrani::Jmeno Argumenty;           \
    }
    FAKE(iPomuckyKresleni, void, ZobrazTazeni, (tPlatno & k), (k))
    FAKE(iPomuckyKresleni, void, ZobrazVodiciCaru, (tPlatno & k, tVodiciCara& c), (k, c))
    FAKE(iPomuckyKresleni, void, DrawGrid,
         (tPlatno & k, const tRastrObj& r, double s, double x1, double y1, double x2, double y2, double m),
         (k, r, s, x1, y1, x2, y2, m))
    FAKE(iPodkladyKresleni, void, BuildWmsGetMapRequests,
         (tPlatno & k, tWmsPodklady& w, int32_t l, int32_t t, int32_t sp, int32_t vp, double x, double y, double s,
          double v, bool sm, bool& p, double f),
         (k, w, l, t, sp, vp, x, y, s, v, sm, p, f))
    FAKE(iPodkladyKresleni, int32_t, TiskWmsRozliseni, (), ())
    FAKE(iPodkladyKresleni, void, ZobrazDxf, (tPlatno & k, tDxfList& d, bool n, tPreruseniKresleni* r, bool& p),
         (k, d, n, r, p))
    FAKE(iRozvrzeniKresleni, bool, RozmeryRozvrzeni, (tRozvrzeniTisku * r, double& s, double& v, bool& a),
         (r, s, v, a))
    FAKE(iRozvrzeniKresleni, const tViditelnostVrstev*, ViditelneVrstvyRozvrzeni, (tRozvrzeniTisku * r), (r))
    FAKE(iRozvrzeniKresleni, tVodiciCary*, VodiciCaryRozvrzeni, (tRozvrzeniTisku * r), (r))
    FAKE(iTerenyKresleni, tTeren*, Teren, (tObjektQv * p), (p))
    FAKE(iTerenyKresleni, tPrvky*, PrvkyTerenu, (tTeren * t), (t))
    FAKE(iTerenyKresleni, bool, ZobrazVPudoryse, (tPlatno & k, tObjektQv* p, tCastiObrazu c), (k, p, c))
    FAKE(iTerenyKresleni, void, PripravKresleniTerenu, (tPlatno & k, tProjekt& p, tTeren* t), (k, p, t))
    FAKE(iTerenyKresleni, bool, PrvkyPodTerenem, (tTeren * t, bool& p, TAlphaColor& a, TAlphaColor& b),
         (t, p, a, b))
    FAKE(iTerenyKresleni, void, KresliVykopy, (tPlatno & k, tProjekt& p, tTeren* t, tKontrolaPreruseni& c),
         (k, p, t, c))
#undef FAKE
};

/// The one fake of the test run.
tFakeKresleni& FakeKresleni();

/// The project every window belongs to, as the elements ask for it: the one
/// a test sets (none by default).
class tFakeSluzbyPrvku final : public iSluzbyPrvku {
public:
    tProjektZaklad* fProjekt = nullptr;
    tProjektZaklad* ProjektOkna(tOkno*) const override { return fProjekt; }

    /// Installs the fake with the project of every window.
    void Instaluj(tProjektZaklad* aProjekt) {
        fProjekt = aProjekt;
        InstalujSluzbyPrvku(this);
    }
    void Odinstaluj() {
        fProjekt = nullptr;
        InstalujSluzbyPrvku(nullptr);
    }
};

tFakeSluzbyPrvku& FakeSluzbyPrvku();
