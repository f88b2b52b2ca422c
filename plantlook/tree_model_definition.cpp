/*
 * Holds the parameters of a tree model, turns them into a versioned binary record and back, and
 * keeps loaded definitions in a sorted cache shared by the program. Put and Get are the two halves
 * of one format without field tags, so their order must match; Hash runs Put over the growth
 * values alone. A cache lookup finds or makes an item under the cache's lock, and the item finds
 * its file by its key, reads it through NactiZeSouboru and keeps the definition with its hash.
 * Lookups hand out raw pointers to items the cache owns.
 */
#include "plantlook/tree_model_definition.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstring>

#include "canvas/material.h"
#include "core/atomic_save.h"
#include "core/byte_utils.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "document/project_services.h"
#include "platform/errors.h"
#include "plantdb/plant_record.h"
#include "plantlook/tree_model_drawing.h"
#include "plantlook/tree_model_warnings.h"

namespace {

const char kHlavickaModelu[4] = {'M', 'O', '1', 0x1A};

QString SDelimiterem(QString s) {
    if (!s.isEmpty() && !s.endsWith(QLatin1Char('/'))) s += QLatin1Char('/');
    return s;
}

// "Modely01/0001012C.dat" becomes "Modely01/0001012C.~dat". A dot counts only after the last
// slash: "a.b/model" has its dot in the folder, so it becomes "a.b/model.~".
QString TildovaZaloha(const QString& aSoubor) {
    const int tecka = aSoubor.lastIndexOf(QLatin1Char('.'));
    const int lomitko = aSoubor.lastIndexOf(QLatin1Char('/'));
    if (tecka < 0 || tecka < lomitko) return aSoubor + QStringLiteral(".~");
    return aSoubor.left(tecka + 1) + QLatin1Char('~') + aSoubor.mid(tecka + 1);
}

}  // namespace

tSlozkyModeluStromu& SlozkyModeluStromu() {
    static tSlozkyModeluStromu s;
    return s;
}

QString SlozkaDatModelu() {
    const auto& s = SlozkyModeluStromu();
    return SDelimiterem(s.SlozkaDat ? s.SlozkaDat() : NastaveniProjektu().SlozkaDat());
}

QString ZakladniSlozkaModelu() {
    const auto& s = SlozkyModeluStromu();
    return SDelimiterem(s.ZakladniSlozka ? s.ZakladniSlozka() : QString());
}

QString SouborModeluRostliny(uint16_t aZadal, uint16_t aCislo) {
    const QString nazev = tModelStromuDefinice::NazevSouboruSModelem(aZadal, aCislo);
    QString soubor = SlozkaDatModelu() + QStringLiteral("Modely01/") + nazev;
    if (QFileInfo::exists(soubor)) return soubor;
    soubor = ZakladniSlozkaModelu() + QStringLiteral("Modely00/") + nazev;
    return QFileInfo::exists(soubor) ? soubor : QString();
}

tModelStromuDefinice::tModelStromuDefinice()
    : MaterialKmene(std::make_unique<tMaterial>()), MaterialListu(std::make_unique<tMaterial>()) {
    Vynuluj();
}

tModelStromuDefinice::~tModelStromuDefinice() = default;

tModelStromuDefinice::tModelStromuDefinice(const tModelStromuDefinice& o)
    : tModelStromuParametry(o),
      PouzitMaterialKmene(o.PouzitMaterialKmene),
      MaterialKmene(std::make_unique<tMaterial>()),
      MaterialListu(std::make_unique<tMaterial>()),
      OpravitMaterialKmene(o.OpravitMaterialKmene),
      OpravitMaterialListu(o.OpravitMaterialListu),
      NactenaVerze(o.NactenaVerze),
      Test(o.Test) {
    MaterialKmene->Assign(o.MaterialKmene.get());
    MaterialListu->Assign(o.MaterialListu.get());
}

tModelStromuDefinice& tModelStromuDefinice::operator=(const tModelStromuDefinice& o) {
    if (this == &o) return *this;
    // The assignment through the base class takes all parameters at once, so a new FV_TREE_PARAM
    // needs nothing here; the members of this class are listed by hand and do.
    static_cast<tModelStromuParametry&>(*this) = o;
    PouzitMaterialKmene = o.PouzitMaterialKmene;
    MaterialKmene->Assign(o.MaterialKmene.get());
    MaterialListu->Assign(o.MaterialListu.get());
    OpravitMaterialKmene = o.OpravitMaterialKmene;
    OpravitMaterialListu = o.OpravitMaterialListu;
    NactenaVerze = o.NactenaVerze;
    Test = o.Test;
    return *this;
}

void tModelStromuDefinice::Vynuluj() {
    static_cast<tModelStromuParametry&>(*this) = tModelStromuParametry();
    PouzitMaterialKmene = false;
    *MaterialKmene = tMaterial();
    MaterialKmene->SetTextInt(264);
    *MaterialListu = tMaterial();
    MaterialListu->SetTextInt(204);
    OpravitMaterialKmene = true;
    OpravitMaterialListu = true;
    NactenaVerze = kAktualniVerze;
}

// The record has no field names, so the order of writes is the format. A new value needs a higher
// kAktualniVerze and a gate for it in Get, or older files would be read out of step.
void tModelStromuDefinice::Put(tStream& s, bool aJenProHash) const {
    if (!aJenProHash) s.WriteInt32(kAktualniVerze);
    s.WriteSingle(fKorunaNepravidelnost);
    s.WriteSingle(fKorunaNepravidelnostVyhlazeni);
    s.WriteSingle(fNahodnaChybaRustu);
    s.WriteInt32(fKmenyPocet);
    s.WriteSingle(fKmenyVariabilita);
    s.WriteSingle(fKmenyTloustka);
    s.WriteInt32(fAtraktoryPocet);
    s.WriteSingle(fAtraktoryProbuzeniPodil);
    s.WriteInt32(fAtraktoryProbuzeniMin);
    s.WriteInt32(fAtraktoryProbuzeniMax);
    s.WriteSingle(fDosahMin);
    s.WriteSingle(fDosahMax);
    s.WriteSingle(fOdumreniMin);
    s.WriteSingle(fOdumreniMax);
    s.WriteSingle(fVodorovneRozmisteni);
    s.WriteSingle(fSvisleRozmisteni);
    s.WriteSingle(fPrirustek);
    s.WriteSingle(fTropismusZ);
    s.WriteSingle(fPreferenceStredu);
    s.WriteSingle(fOpravdovyRust);
    s.WriteSingle(fPosunUzluZpetAKoef);
    s.WriteInt32(fPosunUzluZpetAPocet);
    s.WriteSingle(fPosunUzluZpetBKoef);
    s.WriteInt32(fPosunUzluZpetBPocet);
    s.WriteSingle(fSpojovaniVetviKoeficient);
    s.WriteSingle(fOptimalizaceRovnych);
    s.WriteSingle(fOptimalizaceBlizkych);
    // Bark and leaf values stay out of the hash: changing the leaf size keeps it the same, while
    // one more attractor gives another hash. A new growth value written above this line changes
    // the hash of every definition.
    if (aJenProHash) return;
    s.WriteInt16(fTexturuKmeneOpakovatMax);
    s.WriteBool(PouzitMaterialKmene);
    MaterialKmene->Put(s);
    MaterialListu->Put(s);
    s.WriteBool(OpravitMaterialKmene);
    s.WriteBool(OpravitMaterialListu);
    for (float v : {fVelikostListuMetry, fRozestupListuMetry, fMiraOlisteni, fOsaListuZplosteniVodorovnych,
                    fOsaListuSvisleMin, fOsaListuSvisleMax, fOsaListuSmerVetveMin, fOsaListuSmerVetveMax,
                    fNormalaListuSmerVetveMin, fNormalaListuSmerVetveMax, fNormalaListuSvisleMin,
                    fNormalaListuSvisleMax, fNormalaListuOdKmeneMin, fNormalaListuOdKmeneMax})
        s.WriteSingle(v);
}

void tModelStromuDefinice::Get(tStream& s) {
    Vynuluj();
    const int32_t verze = s.ReadInt32();
    // Tested before any value is read, since the layout of a newer record is unknown. Vynuluj has
    // already run, so the definition then holds defaults.
    if (verze > kAktualniVerze)
        UpozorneniModeluStromuAPreruseni(QStringLiteral(
            "Model rostliny je v novější verzi, než dokáže Vámi používaná verze programu otevřít."));
    NactenaVerze = verze;
    // Every value goes through its setter, so a foreign or damaged file gives
    // the editor, the growth and the drawing only what the editor itself takes:
    // 50 million attractors would otherwise take gigabytes and hold the 3D view
    // on the main thread far longer than any tree the editor grows, and the
    // editor would show values it does not use. A real value that is not a
    // number keeps its default.
    const auto cislo = [&s](float vychozi) {
        // The value is read even when it is dropped, so the stream stays in step. The test is
        // needed because std::clamp lets a NaN through: both of its comparisons are false.
        const float v = s.ReadSingle();
        return std::isnan(v) ? vychozi : v;
    };
// The fallback is the field's present value, which is the default only because Vynuluj ran first.
// A stored Prirustek of 0.5 comes out as 0.1, the top of its range.
#define FV_CTI_R(N) Set##N(cislo(f##N))
#define FV_CTI_I(N) Set##N(s.ReadInt32())
    FV_CTI_R(KorunaNepravidelnost);
    FV_CTI_R(KorunaNepravidelnostVyhlazeni);
    FV_CTI_R(NahodnaChybaRustu);
    FV_CTI_I(KmenyPocet);
    FV_CTI_R(KmenyVariabilita);
    FV_CTI_R(KmenyTloustka);
    FV_CTI_I(AtraktoryPocet);
    FV_CTI_R(AtraktoryProbuzeniPodil);
    FV_CTI_I(AtraktoryProbuzeniMin);
    FV_CTI_I(AtraktoryProbuzeniMax);
    FV_CTI_R(DosahMin);
    FV_CTI_R(DosahMax);
    FV_CTI_R(OdumreniMin);
    FV_CTI_R(OdumreniMax);
    FV_CTI_R(VodorovneRozmisteni);
    FV_CTI_R(SvisleRozmisteni);
    FV_CTI_R(Prirustek);
    FV_CTI_R(TropismusZ);
    FV_CTI_R(PreferenceStredu);
    FV_CTI_R(OpravdovyRust);
    FV_CTI_R(PosunUzluZpetAKoef);
    FV_CTI_I(PosunUzluZpetAPocet);
    FV_CTI_R(PosunUzluZpetBKoef);
    FV_CTI_I(PosunUzluZpetBPocet);
    FV_CTI_R(SpojovaniVetviKoeficient);
    FV_CTI_R(OptimalizaceRovnych);
    FV_CTI_R(OptimalizaceBlizkych);
    // Version 1 ends with the growth values, 2 adds the texture repeat, 3 the leaf values and 4
    // the materials. The materials sit before the leaf values, so a version 3 record goes from the
    // repeat straight to the leaves. What a record lacks keeps the default of Vynuluj.
    if (verze > 1) {
        SetTexturuKmeneOpakovatMax(s.ReadInt16());
        if (verze > 3) {
            const tLoadedFileVersionScope verzeMaterialu(kCurrentFileVersion, kCurrentFileSubVersion);
            PouzitMaterialKmene = s.ReadBool();
            MaterialKmene->Get(s);
            MaterialListu->Get(s);
            OpravitMaterialKmene = s.ReadBool();
            OpravitMaterialListu = s.ReadBool();
        }
        if (verze > 2) {
            FV_CTI_R(VelikostListuMetry);
            FV_CTI_R(RozestupListuMetry);
            FV_CTI_R(MiraOlisteni);
            FV_CTI_R(OsaListuZplosteniVodorovnych);
            FV_CTI_R(OsaListuSvisleMin);
            FV_CTI_R(OsaListuSvisleMax);
            FV_CTI_R(OsaListuSmerVetveMin);
            FV_CTI_R(OsaListuSmerVetveMax);
            FV_CTI_R(NormalaListuSmerVetveMin);
            FV_CTI_R(NormalaListuSmerVetveMax);
            FV_CTI_R(NormalaListuSvisleMin);
            FV_CTI_R(NormalaListuSvisleMax);
            FV_CTI_R(NormalaListuOdKmeneMin);
            FV_CTI_R(NormalaListuOdKmeneMax);
        }
    }
#undef FV_CTI_R
#undef FV_CTI_I
}

void tModelStromuDefinice::NactiZeSouboru(const QString& aSoubor) {
    QFile f(aSoubor);
    if (!f.open(QIODevice::ReadOnly)) throw tStreamError(QStringLiteral("Soubor %1 nelze otevřít.").arg(aSoubor));
    tMemoryStream m(f.readAll());
    char hlavicka[10] = {};
    // Ten bytes are taken though only four are compared; the other six are padding, and the stream
    // then stands at the version number Get reads first.
    if (m.ReadSome(hlavicka, 10) < 10 || std::memcmp(hlavicka, kHlavickaModelu, 4) != 0)
        UpozorneniModeluStromuAPreruseni(
            QStringLiteral("Soubor %1 neobsahuje model rostliny, nebo je soubor poškozený.").arg(aSoubor));
    Get(m);
}

void tModelStromuDefinice::UlozDoSouboru(const QString& aSoubor) const {
    if (QFileInfo::exists(aSoubor)) {
        const QString zaloha = TildovaZaloha(aSoubor);
        // QFile::copy does not overwrite, so the previous backup has to go first. A copy that
        // fails only warns, and the save goes on.
        QFile::remove(zaloha);
        if (!QFile::copy(aSoubor, zaloha))
            UpozorneniModeluStromu(QStringLiteral("Záložní kopii souboru %1 nelze vytvořit.").arg(aSoubor));
    }
    QDir().mkpath(QFileInfo(aSoubor).absolutePath());
    SaveFileAtomically(aSoubor, ObsahSouboru(), tZaloha::Bez);
}

QByteArray tModelStromuDefinice::ObsahSouboru() const {
    tMemoryStream m;
    m.Write(kHlavickaModelu, 4);
    const char nuly[6] = {};
    m.Write(nuly, 6);
    Put(m, false);
    return m.Data();
}

QByteArray tModelStromuDefinice::Hash() const {
    tMemoryStream m;
    Put(m, true);
    return Sha1OfBytes(m.Data());
}

void tModelStromuDefinice::NastavVykreslovaniListu(tModelStromuVykreslovani& v, float aDelitel) const {
    const float d = std::fabs(aDelitel) <= 1e-6f ? 1.0f : aDelitel;
    v.RozestupOlisteni = fRozestupListuMetry / d;
    v.VelikostOlisteni = fVelikostListuMetry / d;
    v.OsaListuZplosteniVodorovnych = fOsaListuZplosteniVodorovnych;
    // MaxVelikost must be set before the call. With MaxVelikost 2 and fMiraOlisteni 0.15 the
    // threshold is 1.7; at 0 it equals the maximum and at 1 it is 0.
    v.MinVelikostProOlisteni = v.MaxVelikost * (1 - fMiraOlisteni);
    v.OsaListuSvisleZaklad = fOsaListuSvisleMin;
    v.OsaListuSvisleRozptyl = fOsaListuSvisleMax - fOsaListuSvisleMin;
    v.OsaListuSmerVetveZaklad = fOsaListuSmerVetveMin;
    v.OsaListuSmerVetveRozptyl = fOsaListuSmerVetveMax - fOsaListuSmerVetveMin;
    v.NormalaListuSmerVetveZaklad = fNormalaListuSmerVetveMin;
    v.NormalaListuSmerVetveRozptyl = fNormalaListuSmerVetveMax - fNormalaListuSmerVetveMin;
    v.NormalaListuSvisleZaklad = fNormalaListuSvisleMin;
    v.NormalaListuSvisleRozptyl = fNormalaListuSvisleMax - fNormalaListuSvisleMin;
    v.NormalaListuOdKmeneZaklad = fNormalaListuOdKmeneMin;
    v.NormalaListuOdKmeneRozptyl = fNormalaListuOdKmeneMax - fNormalaListuOdKmeneMin;
}

// Author 1 and plant 300 (hex 12C) give "0001012C.dat". The top bit of both numbers is dropped, so
// 0x8001 names the same file as 1. Upper case is applied before the extension is added, which
// matters where file names are case sensitive.
QString tModelStromuDefinice::NazevSouboruSModelem(uint16_t aZadal, uint16_t aCislo) {
    return QStringLiteral("%1%2")
               .arg(aZadal & 0x7FFF, 4, 16, QLatin1Char('0'))
               .arg(aCislo & 0x7FFF, 4, 16, QLatin1Char('0'))
               .toUpper() +
           QStringLiteral(".dat");
}

QString tModelStromuDefinice::NazevSouboruSModelem(const tDrevina& d) { return NazevSouboruSModelem(d.Zadal, d.Cislo); }

// ---- the cache ----

tModelyStromuDefiniceCachePolozka::tModelyStromuDefiniceCachePolozka(uint16_t aZadal, uint16_t aCislo,
                                                                     const void* aProjekt)
    : Zadal(aZadal), Cislo(aCislo), Projekt(aProjekt) {}

tModelyStromuDefiniceCachePolozka::~tModelyStromuDefiniceCachePolozka() = default;

int tModelyStromuDefiniceCachePolozka::Compare(uint16_t aZadal, uint16_t aCislo, const void* aProjekt) const {
    if (aZadal != Zadal) return int(aZadal) - int(Zadal);
    if (aCislo != Cislo) return int(aCislo) - int(Cislo);
    // Addresses are compared as integers, because < on unrelated pointers has no fixed order in
    // the language. The order of projects holds only for this run.
    const auto a = reinterpret_cast<uintptr_t>(aProjekt), b = reinterpret_cast<uintptr_t>(Projekt);
    return a < b ? -1 : (a > b ? 1 : 0);
}

int tModelyStromuDefiniceCachePolozka::Compare(const tModelyStromuDefiniceCachePolozka* p) const {
    if (!p) return 1;
    return Compare(p->Zadal, p->Cislo, p->Projekt);
}

bool tModelyStromuDefiniceCachePolozka::NactiZeSouboru(bool aVynutitNoveNacteni) {
    using enum tModelyStromuDefiniceCacheStav;
    // A missing file is remembered as well, so later lookups do not search the disk until the item
    // is dropped or a reload is forced.
    if (!aVynutitNoveNacteni && (Stav == msNeexistuje || Stav == msExistujeNacten)) return false;
    Definice.reset();
    const QString soubor = SouborModeluRostliny(Zadal, Cislo);
    if (soubor.isEmpty()) {
        Stav = msNeexistuje;
        return false;
    }
    // Set before the read, which may throw: the item is then left with an existing file but no
    // Definice, and the next lookup that loads tries again. ModelExistuje alone therefore does not
    // prove that Definice is set.
    Stav = msExistujeNenacten;
    auto d = std::make_unique<tModelStromuDefinice>();
    d->NactiZeSouboru(soubor);
    Definice = std::move(d);
    Stav = msExistujeNacten;
    DefiniceHash = Definice->Hash();
    return true;
}

// Takes no lock itself; the methods here call it under fZamek, and the index is good only until
// the list changes. In the list (5,1), (3,2), (3,1) a search for (3,1) meets (3,2), gets -1, goes
// right and returns 2.
int tModelyStromuDefiniceCache::NajdiPolozku(uint16_t aZadal, uint16_t aCislo, const void* aProjekt) const {
    int lo = 0, hi = static_cast<int>(fPolozky.size()) - 1;
    while (lo <= hi) {
        const int m = (lo + hi) / 2;
        const int c = fPolozky[m]->Compare(aZadal, aCislo, aProjekt);
        if (c == 0) return m;
        if (c > 0) hi = m - 1;  // descending order: a larger key lies before
        else lo = m + 1;
    }
    return -1;
}

// Adding (4,9) to (5,1), (3,2), (3,1) compares with (3,2), moves left, then with (5,1), and gives
// index 1, which keeps the list descending.
int tModelyStromuDefiniceCache::MistoProVlozeni(const tModelyStromuDefiniceCachePolozka& p) const {
    int lo = 0, hi = static_cast<int>(fPolozky.size());
    while (lo < hi) {
        const int m = (lo + hi) / 2;
        if (fPolozky[m]->Compare(&p) <= 0) lo = m + 1;  // the item's key is not smaller: the new one goes after
        else hi = m;
    }
    return lo;
}

void tModelyStromuDefiniceCache::PridejPolozku(std::unique_ptr<tModelyStromuDefiniceCachePolozka> p) {
    if (!p) return;
    std::lock_guard<std::recursive_mutex> z(fZamek);
    // With a key already present the new item is destroyed and the old one stays, so pointers
    // handed out earlier remain valid.
    if (NajdiPolozku(p->Zadal, p->Cislo, p->Projekt) >= 0) return;
    const int i = MistoProVlozeni(*p);
    fPolozky.insert(fPolozky.begin() + i, std::move(p));
}

tModelyStromuDefiniceCachePolozka* tModelyStromuDefiniceCache::DejPolozku(uint16_t aZadal, uint16_t aCislo,
                                                                          const void* aProjekt, bool aNacist) {
    // Held through the load too, so two threads cannot read the same definition at once. The
    // returned pointer survives inserts, because the vector holds pointers to separate items, but
    // not the removal of its item.
    std::lock_guard<std::recursive_mutex> z(fZamek);
    int i = NajdiPolozku(aZadal, aCislo, aProjekt);
    if (i < 0) {
        auto p = std::make_unique<tModelyStromuDefiniceCachePolozka>(aZadal, aCislo, aProjekt);
        i = MistoProVlozeni(*p);
        fPolozky.insert(fPolozky.begin() + i, std::move(p));
    }
    tModelyStromuDefiniceCachePolozka* p = fPolozky[i].get();
    if (aNacist) p->NactiZeSouboru(false);
    return p;
}

tModelyStromuDefiniceCachePolozka* tModelyStromuDefiniceCache::DejPolozkuBezChyby(uint16_t aZadal, uint16_t aCislo,
                                                                                  const void* aProjekt, bool aNacist) {
    try {
        return DejPolozku(aZadal, aCislo, aProjekt, aNacist);
    } catch (const tAbort&) {
    } catch (const tQuvError& e) {
        UpozorneniModeluStromu(e.Message());
    }
    return nullptr;
}

tModelyStromuDefiniceCacheStav tModelyStromuDefiniceCache::StavPolozky(uint16_t aZadal, uint16_t aCislo,
                                                                       const void* aProjekt, bool aNacist) {
    // A question also makes the item: without aNacist a new key answers msNeznamy, which says
    // nothing about the file. With it, the exceptions of the load reach the caller.
    return DejPolozku(aZadal, aCislo, aProjekt, aNacist)->Stav;
}

void tModelyStromuDefiniceCache::OdstranPolozku(uint16_t aZadal, uint16_t aCislo, const void* aProjekt) {
    std::lock_guard<std::recursive_mutex> z(fZamek);
    const int i = NajdiPolozku(aZadal, aCislo, aProjekt);
    if (i >= 0) fPolozky.erase(fPolozky.begin() + i);
}

void tModelyStromuDefiniceCache::ZapomenRostlinu(uint16_t aZadal, uint16_t aCislo) {
    std::lock_guard<std::recursive_mutex> z(fZamek);
    // erase_if keeps the order of the remaining items, which the binary search relies on.
    std::erase_if(fPolozky, [&](const auto& p) { return p->Zadal == aZadal && p->Cislo == aCislo; });
}

void tModelyStromuDefiniceCache::Clear() {
    std::lock_guard<std::recursive_mutex> z(fZamek);
    fPolozky.clear();
}

tModelyStromuDefiniceCache& ModelyStromuDefiniceCache() {
    // Made on the first call; the language lets only one thread construct it while others wait.
    static tModelyStromuDefiniceCache c;
    return c;
}
