#pragma once
// The definition of a procedural tree model: the parameters of its
// space-colonisation growth (which make up the definition hash) and of its
// foliage and bark; its binary record, its file "MO1" (four hex digits of
// the author, four of the plant number, ".dat", in "Modely01" under the data
// folder or "Modely00" under the base folder), and the program-wide cache of
// definitions every user goes through. The cache takes a lock of its own, so
// the batch workers and the main thread may look definitions up at once; a
// definition once loaded is only read.
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class tMaterial;
class tStream;
struct tDrevina;
class tModelStromuVykreslovani;

/// Folders of the model files; the shell installs the data and base folders
/// of the program (both with a trailing delimiter), tests their own.
struct tSlozkyModeluStromu {
    std::function<QString()> SlozkaDat;
    std::function<QString()> ZakladniSlozka;
};
tSlozkyModeluStromu& SlozkyModeluStromu();
/// The data folder with a trailing delimiter (empty when none is known).
QString SlozkaDatModelu();
/// The base folder with a trailing delimiter (empty when none is known).
QString ZakladniSlozkaModelu();
/// The definition file of a plant: the user's in "Modely01", else the
/// shipped one in "Modely00"; empty when neither exists.
QString SouborModeluRostliny(uint16_t aZadal, uint16_t aCislo);

#define FV_TREE_PARAM(Typ, Nazev, Vychozi, Min, Max)                                   \
public:                                                                               \
    Typ Nazev() const { return f##Nazev; }                                             \
    void Set##Nazev(Typ v) { f##Nazev = std::clamp<Typ>(v, Typ(Min), Typ(Max)); }     \
    Typ f##Nazev = Typ(Vychozi);

/// The parameters with their defaults and ranges (the definition's values).
class tModelStromuParametry {
    // growth parameters, in record order (these make up the hash)
    FV_TREE_PARAM(float, KorunaNepravidelnost, 0.03f, 0, 1)
    FV_TREE_PARAM(float, KorunaNepravidelnostVyhlazeni, 0.6f, 0, 1)
    FV_TREE_PARAM(float, NahodnaChybaRustu, 0, 0, 0.9f)
    FV_TREE_PARAM(int32_t, KmenyPocet, 1, 1, 100)
    FV_TREE_PARAM(float, KmenyVariabilita, 0, 0, 1)
    FV_TREE_PARAM(float, KmenyTloustka, 1.0f, 0.1f, 10)
    FV_TREE_PARAM(int32_t, AtraktoryPocet, 1000, 1, 100000)
    FV_TREE_PARAM(float, AtraktoryProbuzeniPodil, 0.7f, 0, 1)
    FV_TREE_PARAM(int32_t, AtraktoryProbuzeniMin, 50, 0, 500)
    FV_TREE_PARAM(int32_t, AtraktoryProbuzeniMax, 100, 0, 500)
    FV_TREE_PARAM(float, DosahMin, 0.7f, 0, 2)
    FV_TREE_PARAM(float, DosahMax, 1.0f, 0, 2)
    FV_TREE_PARAM(float, OdumreniMin, 0.01f, 0, 1)
    FV_TREE_PARAM(float, OdumreniMax, 0.013f, 0, 1)
    FV_TREE_PARAM(float, VodorovneRozmisteni, 0, -50, 50)
    FV_TREE_PARAM(float, SvisleRozmisteni, 0, -5, 5)
    FV_TREE_PARAM(float, Prirustek, 0.009f, 0.001f, 0.1f)
    FV_TREE_PARAM(float, TropismusZ, 0, -1, 1)
    FV_TREE_PARAM(float, PreferenceStredu, 0, 0, 10)
    FV_TREE_PARAM(float, OpravdovyRust, 50, 0, 100)
    FV_TREE_PARAM(float, PosunUzluZpetAKoef, 0.5f, 0, 0.8f)
    FV_TREE_PARAM(int32_t, PosunUzluZpetAPocet, 1, 0, 50)
    FV_TREE_PARAM(float, PosunUzluZpetBKoef, 0.5f, 0, 0.8f)
    FV_TREE_PARAM(int32_t, PosunUzluZpetBPocet, 1, 0, 50)
    FV_TREE_PARAM(float, SpojovaniVetviKoeficient, 2.0f, 1.5f, 2.5f)
    FV_TREE_PARAM(float, OptimalizaceRovnych, 7.0f, 0, 50)
    FV_TREE_PARAM(float, OptimalizaceBlizkych, 0.1f, 0, 1)
    // drawing parameters
    FV_TREE_PARAM(int16_t, TexturuKmeneOpakovatMax, 4, 1, 100)
    FV_TREE_PARAM(float, VelikostListuMetry, 0.15f, 0, 1)
    FV_TREE_PARAM(float, RozestupListuMetry, 0.05f, 0.001f, 0.5f)
    FV_TREE_PARAM(float, MiraOlisteni, 0.15f, 0, 1)
    FV_TREE_PARAM(float, OsaListuZplosteniVodorovnych, 0.8f, 0, 1)
    FV_TREE_PARAM(float, OsaListuSvisleMin, -2.0f, -100, 100)
    FV_TREE_PARAM(float, OsaListuSvisleMax, -1.5f, -100, 100)
    FV_TREE_PARAM(float, OsaListuSmerVetveMin, 0.8f, -100, 100)
    FV_TREE_PARAM(float, OsaListuSmerVetveMax, 1.0f, -100, 100)
    FV_TREE_PARAM(float, NormalaListuSmerVetveMin, 0.5f, -100, 100)
    FV_TREE_PARAM(float, NormalaListuSmerVetveMax, 0.5f, -100, 100)
    FV_TREE_PARAM(float, NormalaListuSvisleMin, 2.0f, -100, 100)
    FV_TREE_PARAM(float, NormalaListuSvisleMax, 2.0f, -100, 100)
    FV_TREE_PARAM(float, NormalaListuOdKmeneMin, 1.0f, -100, 100)
    FV_TREE_PARAM(float, NormalaListuOdKmeneMax, 1.0f, -100, 100)
};

class tModelStromuDefinice : public tModelStromuParametry {
public:
    tModelStromuDefinice();
    ~tModelStromuDefinice();
    tModelStromuDefinice(const tModelStromuDefinice& o);
    tModelStromuDefinice& operator=(const tModelStromuDefinice& o);

    static constexpr int32_t kAktualniVerze = 4;

    bool PouzitMaterialKmene = false;
    std::unique_ptr<tMaterial> MaterialKmene;
    std::unique_ptr<tMaterial> MaterialListu;
    bool OpravitMaterialKmene = true;
    bool OpravitMaterialListu = true;
    /// The format version of the record last read.
    int32_t NactenaVerze = kAktualniVerze;
    /// For the editor's experiments; neither stored nor used.
    float Test = 0;

    /// Every parameter to its default, the materials to textures 264 and 204.
    void Vynuluj();
    /// The record; with aJenProHash only the 27 growth parameters, without the version.
    void Put(tStream& s, bool aJenProHash) const;
    /// Vynuluj, then the record by its version gates, each value through
    /// its setter (a real that is not a number keeps its default). A version above 4
    /// shows its warning and aborts.
    void Get(tStream& s);
    /// Reads a definition file; a file without its signature shows the
    /// warning and aborts (tAbort); stream errors reach the caller.
    void NactiZeSouboru(const QString& aSoubor);
    /// The bytes of a definition file.
    QByteArray ObsahSouboru() const;
    /// Writes a definition file (a tilde backup of an old one first).
    void UlozDoSouboru(const QString& aSoubor) const;
    /// The SHA-1 of the growth parameters.
    QByteArray Hash() const;
    /// The leaf parameters into a context whose MaxVelikost is set.
    void NastavVykreslovaniListu(tModelStromuVykreslovani& aVykreslovani, float aDelitel) const;

    static QString NazevSouboruSModelem(const tDrevina& d);
    static QString NazevSouboruSModelem(uint16_t aZadal, uint16_t aCislo);
};

enum class tModelyStromuDefiniceCacheStav : uint8_t { msNeznamy, msNeexistuje, msExistujeNenacten, msExistujeNacten };

class tModelyStromuDefiniceCachePolozka {
public:
    tModelyStromuDefiniceCachePolozka(uint16_t aZadal, uint16_t aCislo, const void* aProjekt);
    ~tModelyStromuDefiniceCachePolozka();

    uint16_t Zadal = 0;
    uint16_t Cislo = 0;
    const void* Projekt = nullptr;
    tModelyStromuDefiniceCacheStav Stav = tModelyStromuDefiniceCacheStav::msNeznamy;
    std::unique_ptr<tModelStromuDefinice> Definice;
    QByteArray DefiniceHash;

    bool AktualniVerze() const { return Definice && Definice->NactenaVerze == tModelStromuDefinice::kAktualniVerze; }
    bool ModelExistuje() const {
        return Stav == tModelyStromuDefiniceCacheStav::msExistujeNenacten ||
               Stav == tModelyStromuDefiniceCacheStav::msExistujeNacten;
    }
    /// The given key minus the item's key (negative, zero, positive).
    int Compare(uint16_t aZadal, uint16_t aCislo, const void* aProjekt) const;
    int Compare(const tModelyStromuDefiniceCachePolozka* aPolozka) const;
    /// Loads the definition; true only when this call loaded one.
    bool NactiZeSouboru(bool aVynutitNoveNacteni);
};

class tModelyStromuDefiniceCache {
public:
    /// The item of the key, made (and, with aNacist, loaded) when missing.
    /// A load that fails keeps the item, shows its warning and reaches the
    /// caller as the abort or stream error it is.
    tModelyStromuDefiniceCachePolozka* DejPolozku(uint16_t aZadal, uint16_t aCislo, const void* aProjekt, bool aNacist);
    /// The same that never throws: nullptr when the load failed.
    tModelyStromuDefiniceCachePolozka* DejPolozkuBezChyby(uint16_t aZadal, uint16_t aCislo, const void* aProjekt,
                                                          bool aNacist);
    tModelyStromuDefiniceCacheStav StavPolozky(uint16_t aZadal, uint16_t aCislo, const void* aProjekt, bool aNacist);
    void OdstranPolozku(uint16_t aZadal, uint16_t aCislo, const void* aProjekt);
    /// Drops the items of a plant for every project, so the next lookup
    /// reads its definition file again (after the editor saved it).
    void ZapomenRostlinu(uint16_t aZadal, uint16_t aCislo);
    void PridejPolozku(std::unique_ptr<tModelyStromuDefiniceCachePolozka> aPolozka);
    int NajdiPolozku(uint16_t aZadal, uint16_t aCislo, const void* aProjekt) const;
    int Pocet() const { return static_cast<int>(fPolozky.size()); }
    void Clear();
    /// Held while a definition is looked up or loaded.
    std::recursive_mutex& Zamek() { return fZamek; }

private:
    int MistoProVlozeni(const tModelyStromuDefiniceCachePolozka& p) const;
    std::vector<std::unique_ptr<tModelyStromuDefiniceCachePolozka>> fPolozky;
    std::recursive_mutex fZamek;
};

tModelyStromuDefiniceCache& ModelyStromuDefiniceCache();
