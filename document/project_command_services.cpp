/*
 * Keeps one slot for each of the five services the project commands call, and supplies the default
 * answers that are too long for the header. A command fetches a service through its accessor and
 * calls a virtual method; an installed subclass answers, otherwise the defaults below do. Nearly
 * all dialog defaults go through one helper that shows a notice and reports a cancel, so a command
 * needs no separate path for a dialog that is not there.
 */
#include "document/project_command_services.h"

#include "platform/installed_services.h"
#include "platform/user_interaction.h"

namespace {
tSluzba<iOknoPrikazu> gOkno("okno programu pro příkazy projektu");
tSluzba<iDialogyPrikazu> gDialogy("dialogy příkazů projektu");
tSluzba<iPolohyPrikazu> gPolohy("polohy a převody souřadnic");
tSluzba<iTerenyPrikazu> gTereny("celé terény");
tSluzba<iRostlinyPrikazu> gRostliny("údaje rostlin pro příkazy projektu");

/// What a dialog the program does not have yet answers: the notice, and Cancel.
bool Nedostupne() {
    // The constant false lets a bool dialog return this call directly; methods with another result
    // type must choose their own cancel value.
    ShowNotAvailable();
    return false;
}
}  // namespace

iOknoPrikazu& OknoPrikazu() { return gOkno(); }
iDialogyPrikazu& DialogyPrikazu() { return gDialogy(); }
iPolohyPrikazu& PolohyPrikazu() { return gPolohy(); }
iTerenyPrikazu& TerenyPrikazu() { return gTereny(); }
iRostlinyPrikazu& RostlinyPrikazu() { return gRostliny(); }
void InstalujOknoPrikazu(iOknoPrikazu* aSluzba) { gOkno.Instaluj(aSluzba); }
void InstalujDialogyPrikazu(iDialogyPrikazu* aSluzba) { gDialogy.Instaluj(aSluzba); }
void InstalujPolohyPrikazu(iPolohyPrikazu* aSluzba) { gPolohy.Instaluj(aSluzba); }
void InstalujTerenyPrikazu(iTerenyPrikazu* aSluzba) { gTereny.Instaluj(aSluzba); }
void InstalujRostlinyPrikazu(iRostlinyPrikazu* aSluzba) { gRostliny.Instaluj(aSluzba); }

bool iDialogyPrikazu::VyberKategorie(tProjekt&, const tVyberKategorieVstup&, tVyberKategorieVysledek&) {
    return Nedostupne();
}
bool iDialogyPrikazu::VyberPrvkuProUpravu(const QStringList&, int&) { return Nedostupne(); }
// Forwarding the helper's false would give 0, which means the user cancelled; -1 says instead that
// the kind has no dialog.
int iDialogyPrikazu::DialogPrvku(tProjekt&, iOknoProjektu*, uint16_t, tPrvky&) {
    Nedostupne();
    return -1;
}
bool iDialogyPrikazu::DialogCary(tProjekt&, tCaraBgra&) { return Nedostupne(); }
bool iDialogyPrikazu::VyberVrstvu(tProjekt&, int, int&) { return Nedostupne(); }
bool iDialogyPrikazu::DialogCaryVrstvy(tProjekt&, tCaraBgra&) { return Nedostupne(); }
bool iDialogyPrikazu::ViditelnostRozvrzeni(tProjekt&, tViditelnostVrstev&) { return Nedostupne(); }
bool iDialogyPrikazu::ZmenaVelikosti(double&) { return Nedostupne(); }
bool iDialogyPrikazu::ZmenaVelikostiPrvku(tProjekt&, const tPrvky&, tZmenaVelikostiPrvkuHodnoty&) {
    return Nedostupne();
}
bool iDialogyPrikazu::PosunPrvku(tProjekt&, const tPrvky&, tPosunPrvkuHodnoty&) { return Nedostupne(); }
bool iDialogyPrikazu::OtoceniPrvku(tProjekt&, const tPrvky&, tOtoceniPrvkuHodnoty&) { return Nedostupne(); }
bool iDialogyPrikazu::PravidelnyTvar(tPravidelnyTvarHodnoty&) { return Nedostupne(); }
bool iDialogyPrikazu::ZarovnaniVRozvrzeni(tZarovnaniVRozvrzeniHodnoty&) { return Nedostupne(); }
bool iDialogyPrikazu::UpravVodiciCaru(tVodiciCara&, tProjekt&) { return Nedostupne(); }
bool iDialogyPrikazu::SrafovaniPodleBarvyKvetu(tProjekt&, TAlphaColor, float&, float&) { return Nedostupne(); }
// The update flag is not written here, so the caller must set it before the call.
bool iDialogyPrikazu::DialogNastaveni(tProjekt&, iOknoProjektu*, int, bool&) { return Nedostupne(); }
// With this default tProjekt::NactiStrankuZPdf returns nullptr and leaves both its sizes at 0.
bool iDialogyPrikazu::StrankaZPdf(tProjekt&, QByteArray&, double&, double&) { return Nedostupne(); }
// A false turned into a number would be 0, which is not below 0 and would pass for a chosen plant.
int16_t iDialogyPrikazu::VyberRostlinu(tProjekt&) {
    Nedostupne();
    return -1;
}
// The proposed number is ignored here; only the text already in aOdpoved is handed to the input
// box.
bool iDialogyPrikazu::ZadejCisloRostliny(int32_t, QString& aOdpoved) {
    return InputQuery(QString::fromUtf8("Zadání čísla rostliny"), QString::fromUtf8("Zadejte požadované číslo:"),
                      aOdpoved);
}
void iDialogyPrikazu::UkazPoznamky(tProjekt&) { Nedostupne(); }
bool iDialogyPrikazu::NajitText(tNajitTextData&) { return Nedostupne(); }
bool iDialogyPrikazu::TextKPrvkum(QString&, double&) { return Nedostupne(); }

// Unlike the conversions, which fail silently by default, this one shows the notice; neither
// coordinate is written.
bool iPolohyPrikazu::DejAktualniGpsLocation(double&, double&) { return Nedostupne(); }

// The project is not consulted: index 12 gives the text "12".
QString iRostlinyPrikazu::LatinskyNazevRostliny(tProjekt&, int16_t aRost) { return QString::number(aRost); }
