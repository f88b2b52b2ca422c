/*
 * One object answers for five service interfaces, and macros generate its overriding methods. Each
 * method looks in Skript for a function of its own name and passes the call on to it, or to the
 * interface's own implementation when none is set. Instaluj empties the script and registers the
 * object for all five interfaces, so a test sets its answers after that call; Odinstaluj empties
 * the script again and takes the object out.
 */
#pragma once
// Scripted stand-in for the services the project's commands call (the main
// window, the dialogs, positions, terrains, plant data): a test sets the
// answer of a service in Skript; a service left unset answers as the
// program's default does (a dialog: the notice that it is not there yet,
// and Cancel). The fixtures install it and take it away again.
#include <functional>

#include "document/project_command_services.h"

// All five interfaces end in the same Skript, so a service name can be used only once across them.
// A new service needs a field in tSkript with exactly the method's name and a matching macro line
// below.
class tFakeSluzbyPrikazu final : public iOknoPrikazu,
                                 public iDialogyPrikazu,
                                 public iPolohyPrikazu,
                                 public iTerenyPrikazu,
                                 public iRostlinyPrikazu {
public:
    /// The scripted answers, one per service.
    struct tSkript {
        // Names that share a signature are still separate functions: setting UkazMesic leaves
        // UkazCas with its default.
        std::function<void(tProjekt*)> ObnovStatus, UkazVrstvy, UpravMenu, NastavOvladaciPrvky, UkazMesic, UkazCas;
        std::function<int()> PrekreslovaniOken2D, DesMistaSouradnic;

        // Parameters that are non-const references are the caller's own variables, passed on
        // unchanged, so an answer delivers its result by writing to them. What it returns goes
        // back to the caller as it is.
        std::function<bool(tProjekt&, const tVyberKategorieVstup&, tVyberKategorieVysledek&)> VyberKategorie;
        std::function<bool(const QStringList&, int&)> VyberPrvkuProUpravu;
        std::function<int(tProjekt&, iOknoProjektu*, uint16_t, tPrvky&)> DialogPrvku;
        std::function<bool(tProjekt&, tCaraBgra&)> DialogCary;
        std::function<bool(tProjekt&, int, int&)> VyberVrstvu;
        std::function<bool(double&)> ZmenaVelikosti;
        std::function<bool(tProjekt&, const tPrvky&, tZmenaVelikostiPrvkuHodnoty&)> ZmenaVelikostiPrvku;
        std::function<bool(tProjekt&, const tPrvky&, tPosunPrvkuHodnoty&)> PosunPrvku;
        std::function<bool(tProjekt&, const tPrvky&, tOtoceniPrvkuHodnoty&)> OtoceniPrvku;
        std::function<bool(tPravidelnyTvarHodnoty&)> PravidelnyTvar;
        std::function<bool(tZarovnaniVRozvrzeniHodnoty&)> ZarovnaniVRozvrzeni;
        std::function<bool(tVodiciCara&, tProjekt&)> UpravVodiciCaru;
        std::function<bool(tProjekt&, TAlphaColor, float&, float&)> SrafovaniPodleBarvyKvetu;
        std::function<bool(tProjekt&, iOknoProjektu*, int, bool&)> DialogNastaveni;
        std::function<bool(tProjekt&, QByteArray&, double&, double&)> StrankaZPdf;
        std::function<int16_t(tProjekt&)> VyberRostlinu;
        std::function<bool(int32_t, QString&)> ZadejCisloRostliny;
        std::function<void(tProjekt&)> UkazPoznamky;

        std::function<bool(double&, double&)> DejAktualniGpsLocation;
        // In this conversion and the next, the first four numbers are input and the last two,
        // taken by reference, receive the result.
        std::function<bool(double, double, double, double, double&, double&)> GpsDifferenceToMetres;
        std::function<bool(double, double, double, double, double&, double&)> MetresToGpsPosition;
        // The methods below name the outputs y, x for WgsToJtsk but e, n for WgsToUtm. All are
        // plain doubles, so a script that swaps them still compiles and gives wrong positions.
        std::function<bool(double, double, double&, double&)> WgsToJtsk, WgsToUtm;
        std::function<double(double, double)> JtskMeridianConvergence;

        // One function serves every terrain; a test with several has to tell them apart by the
        // tObjektQv pointer.
        std::function<int(tObjektQv*)> ZadavaniTerenu;
        std::function<void(tObjektQv*, int)> NastavZadavaniTerenu;
        std::function<bool(tObjektQv*, bool)> NastavVyhlazeniUsecky;
        std::function<bool(tObjektQv*, double, double, double&)> ZjistiVyskuTerenu;
        std::function<bool(tObjektQv*, double, double, int32_t&, double&)> ZjistiSklonTerenu;
        std::function<double(tObjektQv*)> NejnizsiVyskaTerenu;
        std::function<void(tObjektQv*, double, double)> PosunCelyTeren0;
        std::function<void(tObjektQv*, double, double, double)> OtocCelyTeren0;
        std::function<void(tObjektQv*, double)> ZmenaVelikostiCelyTeren0;

        std::function<bool(tRostlinaObj*, tPopisekRostliny&)> PopisekRostliny;
        std::function<QString(tProjekt&, int16_t)> LatinskyNazevRostliny;
    } Skript;

    /// Installs the fake as every one of these services, with no answers scripted.
    void Instaluj() {
        // The object outlives the single test, so without this the answers of an earlier test
        // would still be given.
        Skript = {};
        // The pointer converts to a different base class in each call. Any interface added to the
        // class needs its line here and its counterpart in Odinstaluj, or its calls would not
        // reach the script or would stay directed at this object.
        InstalujOknoPrikazu(this);
        InstalujDialogyPrikazu(this);
        InstalujPolohyPrikazu(this);
        InstalujTerenyPrikazu(this);
        InstalujRostlinyPrikazu(this);
    }
    /// Puts the program's defaults back.
    void Odinstaluj() {
        // Emptying the script also destroys what the answers captured, such as references to local
        // variables of a test that is ending.
        Skript = {};
        InstalujOknoPrikazu(nullptr);
        InstalujDialogyPrikazu(nullptr);
        InstalujPolohyPrikazu(nullptr);
        InstalujTerenyPrikazu(nullptr);
        InstalujRostlinyPrikazu(nullptr);
    }

// For ObnovStatus this expands to a call of Skript.ObnovStatus(p) if that is set, and otherwise of
// iOknoPrikazu::ObnovStatus(p). The return in the first branch keeps the default from running as
// well. The interface name in front of the second call matters: without it the call would be
// virtual and reach this same method again, without end. Parameters and arguments come in their
// own parentheses so that their commas do not split the macro's arguments.
#define FAKE_VOID(Rozhrani, Jmeno, Parametry, Argumenty)                  \
    void Jmeno Parametry override {                                       \
        if (Skript.Jmeno) return Skript.Jmeno Argumenty;                  \
        Rozhrani::Jmeno Argumenty;                                        \
    }
// The condition asks whether a function is set, not what it answers. A PrekreslovaniOken2D script
// that returns 0 therefore gives 0, and the default is not consulted; only an unset one leads to
// iOknoPrikazu::PrekreslovaniOken2D().
#define FAKE(Rozhrani, Typ, Jmeno, Parametry, Argumenty)                  \
    Typ Jmeno Parametry override {                                        \
        return Skript.Jmeno ? Skript.Jmeno Argumenty : Rozhrani::Jmeno Argumenty; \
    }
    // The last argument of each line has to repeat the parameter names in their declared order.
    // The override keyword makes the compiler reject a signature that differs from the interface,
    // but two swapped arguments of the same type would go unnoticed.
    FAKE_VOID(iOknoPrikazu, ObnovStatus, (tProjekt* p), (p))
    FAKE_VOID(iOknoPrikazu, UkazVrstvy, (tProjekt* p), (p))
    FAKE_VOID(iOknoPrikazu, UpravMenu, (tProjekt* p), (p))
    FAKE_VOID(iOknoPrikazu, NastavOvladaciPrvky, (tProjekt* p), (p))
    FAKE_VOID(iOknoPrikazu, UkazMesic, (tProjekt* p), (p))
    FAKE_VOID(iOknoPrikazu, UkazCas, (tProjekt* p), (p))
    FAKE(iOknoPrikazu, int, PrekreslovaniOken2D, (), ())
    FAKE(iOknoPrikazu, int, DesMistaSouradnic, (), ())

    FAKE(iDialogyPrikazu, bool, VyberKategorie,
         (tProjekt& p, const tVyberKategorieVstup& v, tVyberKategorieVysledek& r), (p, v, r))
    FAKE(iDialogyPrikazu, bool, VyberPrvkuProUpravu, (const QStringList& r, int& i), (r, i))
    FAKE(iDialogyPrikazu, int, DialogPrvku, (tProjekt& p, iOknoProjektu* o, uint16_t k, tPrvky& v), (p, o, k, v))
    FAKE(iDialogyPrikazu, bool, DialogCary, (tProjekt& p, tCaraBgra& c), (p, c))
    FAKE(iDialogyPrikazu, bool, VyberVrstvu, (tProjekt& p, int o, int& v), (p, o, v))
    FAKE(iDialogyPrikazu, bool, ZmenaVelikosti, (double& d), (d))
    FAKE(iDialogyPrikazu, bool, ZmenaVelikostiPrvku, (tProjekt& p, const tPrvky& v, tZmenaVelikostiPrvkuHodnoty& h),
         (p, v, h))
    FAKE(iDialogyPrikazu, bool, PosunPrvku, (tProjekt& p, const tPrvky& v, tPosunPrvkuHodnoty& h), (p, v, h))
    FAKE(iDialogyPrikazu, bool, OtoceniPrvku, (tProjekt& p, const tPrvky& v, tOtoceniPrvkuHodnoty& h), (p, v, h))
    FAKE(iDialogyPrikazu, bool, PravidelnyTvar, (tPravidelnyTvarHodnoty& h), (h))
    FAKE(iDialogyPrikazu, bool, ZarovnaniVRozvrzeni, (tZarovnaniVRozvrzeniHodnoty& h), (h))
    FAKE(iDialogyPrikazu, bool, UpravVodiciCaru, (tVodiciCara& c, tProjekt& p), (c, p))
    FAKE(iDialogyPrikazu, bool, SrafovaniPodleBarvyKvetu, (tProjekt& p, TAlphaColor b, float& k, float& w),
         (p, b, k, w))
    FAKE(iDialogyPrikazu, bool, DialogNastaveni, (tProjekt& p, iOknoProjektu* o, int k, bool& a), (p, o, k, a))
    FAKE(iDialogyPrikazu, bool, StrankaZPdf, (tProjekt& p, QByteArray& i, double& w, double& h), (p, i, w, h))
    FAKE(iDialogyPrikazu, int16_t, VyberRostlinu, (tProjekt& p), (p))
    FAKE(iDialogyPrikazu, bool, ZadejCisloRostliny, (int32_t n, QString& o), (n, o))
    FAKE_VOID(iDialogyPrikazu, UkazPoznamky, (tProjekt& p), (p))

    FAKE(iPolohyPrikazu, bool, DejAktualniGpsLocation, (double& s, double& d), (s, d))
    FAKE(iPolohyPrikazu, bool, GpsDifferenceToMetres, (double s0, double d0, double s, double d, double& x, double& y),
         (s0, d0, s, d, x, y))
    FAKE(iPolohyPrikazu, bool, MetresToGpsPosition, (double s0, double d0, double x, double y, double& s, double& d),
         (s0, d0, x, y, s, d))
    FAKE(iPolohyPrikazu, bool, WgsToJtsk, (double s, double d, double& y, double& x), (s, d, y, x))
    FAKE(iPolohyPrikazu, bool, WgsToUtm, (double s, double d, double& e, double& n), (s, d, e, n))
    FAKE(iPolohyPrikazu, double, JtskMeridianConvergence, (double y, double x), (y, x))

    FAKE(iTerenyPrikazu, int, ZadavaniTerenu, (tObjektQv* t), (t))
    FAKE_VOID(iTerenyPrikazu, NastavZadavaniTerenu, (tObjektQv* t, int z), (t, z))
    FAKE(iTerenyPrikazu, bool, NastavVyhlazeniUsecky, (tObjektQv* t, bool v), (t, v))
    FAKE(iTerenyPrikazu, bool, ZjistiVyskuTerenu, (tObjektQv* t, double x, double y, double& v), (t, x, y, v))
    FAKE(iTerenyPrikazu, bool, ZjistiSklonTerenu, (tObjektQv* t, double x, double y, int32_t& l, double& s),
         (t, x, y, l, s))
    FAKE(iTerenyPrikazu, double, NejnizsiVyskaTerenu, (tObjektQv* t), (t))
    FAKE_VOID(iTerenyPrikazu, PosunCelyTeren0, (tObjektQv* t, double x, double y), (t, x, y))
    FAKE_VOID(iTerenyPrikazu, OtocCelyTeren0, (tObjektQv* t, double x, double y, double u), (t, x, y, u))
    FAKE_VOID(iTerenyPrikazu, ZmenaVelikostiCelyTeren0, (tObjektQv* t, double k), (t, k))

    FAKE(iRostlinyPrikazu, bool, PopisekRostliny, (tRostlinaObj* r, tPopisekRostliny& k), (r, k))
    FAKE(iRostlinyPrikazu, QString, LatinskyNazevRostliny, (tProjekt& p, int16_t r), (p, r))
#undef FAKE
#undef FAKE_VOID
};

/// The one fake of the test run.
tFakeSluzbyPrikazu& FakePrikazy();
