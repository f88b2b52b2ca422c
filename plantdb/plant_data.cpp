#include "plantdb/plant_data.h"

#include <bit>
#include <cstring>
#include <type_traits>

#include "canvas/material.h"
#include "core/file_version.h"
#include "core/multi_selection.h"
#include "core/old_format_readers.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/import_info.h"
#include "document/plant_numbering_settings.h"
#include "plantdb/element_photos.h"
#include "plantdb/plant_data_checks.h"

namespace {

/// The built-in texture of a new plant's mulch.
constexpr int16_t kTexturaMulce = 74;
/// Par bits of the oldest format that announce optional fields (with the
/// label and the crown outline bits of the current format).
constexpr int32_t kStaryFormatVolitelne = 0x1F8;
constexpr int32_t kStaraPoznamka = 0x010;
constexpr int32_t kStaraOmezenaVyska = 0x020;
constexpr int32_t kStaryKacet = 0x080;
constexpr int32_t kStaryKoeficientRustu = 0x100;

void CtiTvar(tStream& s, tTvar& t) {
    t.Pocet = s.ReadByte();
    for (int8_t& x : t.x) x = s.ReadInt8();
    for (int8_t& y : t.y) y = s.ReadInt8();
}

void PisTvar(tStream& s, const tTvar& t) {
    s.WriteByte(t.Pocet);
    for (int8_t x : t.x) s.WriteInt8(x);
    for (int8_t y : t.y) s.WriteInt8(y);
}

/// The outlines differ in their point count or in one of the points counted.
bool JinyTvar(const tTvar& a, const tTvar& b) {
    if (a.Pocet != b.Pocet) return true;
    const size_t n = std::min<size_t>(a.Pocet, a.x.size());
    for (size_t i = 0; i < n; ++i)
        if (a.x[i] != b.x[i] || a.y[i] != b.y[i]) return true;
    return false;
}

/// The accumulator's bits where aPrvni and aDalsi agree, aDalsi's elsewhere.
template <class T>
T KombinujBity(T aCil, T aPrvni, T aDalsi) {
    const T rozdil = T(aPrvni ^ aDalsi);
    return T((aCil & ~rozdil) | (aDalsi & rozdil));
}

QString CtiText(tStream& s) {
    // most of a plant's texts are empty: their zero length is passed over here
    static constexpr char kPrazdny[4] = {};
    if (s.PreskocShodne(kPrazdny, 4)) return {};
    return ReadStringFromStream(s, LoadedFileHasAnsiStrings());
}

const tCislovaniRostlinUPrvku& VychoziKotaUpresneni() {
    static const tCislovaniRostlinUPrvku v = [] {
        tCislovaniRostlinUPrvku c;
        c.fZapnuto = true;
        return c;
    }();
    return v;
}

const tMaterial& VychoziMaterialMulce() {
    static const tMaterial v = [] {
        tMaterial m;
        m.SetTextInt(kTexturaMulce);
        return m;
    }();
    return v;
}

const tRostlinaInventarizaceZasahy& ZadneZasahy() {
    static const tRostlinaInventarizaceZasahy v;
    return v;
}

const tFotografieKPrvkuSeznam& ZadneFotografie() {
    static const tFotografieKPrvkuSeznam v;
    return v;
}

/// The part, made as a copy of the default when there is none.
template <class T>
T& CastProZapis(std::unique_ptr<T>& aCast, const T& aVychozi) {
    if (!aCast) {
        aCast = std::make_unique<T>();
        aCast->Assign(&aVychozi);
    }
    return *aCast;
}

/// The value is +0 to the bit (a -0 or a NaN read from a file is kept, so
/// that the record is written as it was read).
bool KladnaNula(double x) { return std::bit_cast<uint64_t>(x) == 0; }

/// The part, made with its type's defaults when there is none.
template <class T>
T& VychoziCastProZapis(std::unique_ptr<T>& aCast) {
    if (!aCast) aCast = std::make_unique<T>();
    return *aCast;
}

/// The bytes the default part writes.
template <class T>
QByteArray BajtyCasti(const T& aVychozi) {
    tMemoryStream m;
    aVychozi.Put(m);
    return m.Data();
}

/// The first fixed fields of a plant record of the current version, from
/// the plant reference to the growth coefficient.
constexpr int64_t kPrvniPoleRostliny = 20;

/// The rest of a plant record of the current version after its first fixed
/// fields, as most plants of a plan have it: no placed label and no crown
/// outline of its own (their flags are clear), the default label style, no
/// texts and the default end from the trunk circumference on. That rest has
/// a fixed length: its constant bytes are compared at once, and its values
/// (the label's angle and sides, the quantity flag, the garden value, the
/// price list and the mulch) lie at fixed places.
class tBeznyZbytekRostliny {
public:
    /// The layout of a default plant's record, the label style aBajtuKoty long.
    tBeznyZbytekRostliny(const QByteArray& aZaznam, int64_t aBajtuKoty, int64_t aBajtuZaveru)
        : fKoty(aBajtuKoty), fVzor(aZaznam.mid(kPrvniPoleRostliny)),
          fObvykleDelky(aBajtuKoty == kObvykleKoty && aBajtuZaveru == kObvyklyZaver) {
        Q_ASSERT(Delka() == Zaver() + aBajtuZaveru);
    }
    int64_t Delka() const { return fVzor.size(); }
    int64_t Stitek() const { return StitekPo(fKoty); }
    int64_t Mnozstvi() const { return MnozstviPo(fKoty); }
    int64_t SadovnickaHodnota() const { return SadovnickaHodnotaPo(fKoty); }
    int64_t Ceny() const { return CenyPo(fKoty); }
    /// Whether the bytes (Delka of them) are such a rest.
    bool Shoduje(const char* b) const {
        // the lengths this program's defaults write are known here, and
        // their bytes are compared in a few wide loads in place of a call
        if (fObvykleDelky)
            return Porovnej(b, std::integral_constant<int64_t, kObvykleKoty>(),
                            std::integral_constant<int64_t, kObvyklyZaver>());
        return Porovnej(b, fKoty, Delka() - Zaver());
    }

private:
    /// The lengths of the default label style and end the record has now.
    static constexpr int64_t kObvykleKoty = 29, kObvyklyZaver = 72;
    /// The places of the values, the label style aKoty long: the label
    /// style's bytes follow the label angle; ...
    static constexpr int64_t StitekPo(int64_t aKoty) { return 8 + aKoty; }
    /// ... the quantity flag after the label's two sides and the empty note; ...
    static constexpr int64_t MnozstviPo(int64_t aKoty) { return StitekPo(aKoty) + 2 + 4; }
    /// ... the garden value after the quantity flag and the empty purchase details; ...
    static constexpr int64_t SadovnickaHodnotaPo(int64_t aKoty) { return MnozstviPo(aKoty) + 1 + 4; }
    /// ... the price list after the garden value and the empty inventory code; ...
    static constexpr int64_t CenyPo(int64_t aKoty) { return SadovnickaHodnotaPo(aKoty) + 1 + 4; }
    /// ... and the end after the price list, the kind and the mulch's
    /// thickness and radius.
    static constexpr int64_t ZaverPo(int64_t aKoty) { return CenyPo(aKoty) + 2 + 2 + 8; }
    int64_t Zaver() const { return ZaverPo(fKoty); }
    /// The rest of the bytes against the default's, the label style aKoty
    /// and the end aZaver long.
    template <class tKoty, class tZaver>
    bool Porovnej(const char* b, tKoty aKoty, tZaver aZaver) const {
        const char* v = fVzor.constData();
        const int64_t zaver = ZaverPo(aKoty);
        return StejneBajty(b + 8, v + 8, aKoty) && PrazdnyText(b + StitekPo(aKoty) + 2) &&
               PrazdnyText(b + MnozstviPo(aKoty) + 1) && PrazdnyText(b + SadovnickaHodnotaPo(aKoty) + 1) &&
               StejneBajty(b + zaver, v + zaver, aZaver);
    }
    static bool StejneBajty(const char* a, const char* b, int64_t n) { return std::memcmp(a, b, size_t(n)) == 0; }
    /// (a length the compiler knows: in pieces it compares without a call)
    template <int64_t N>
    static bool StejneBajty(const char* a, const char* b, std::integral_constant<int64_t, N>) {
        if constexpr (N > 64)
            return std::memcmp(a, b, 64) == 0 && StejneBajty(a + 64, b + 64, std::integral_constant<int64_t, N - 64>());
        else
            return std::memcmp(a, b, size_t(N)) == 0;
    }
    static bool PrazdnyText(const char* b) {
        int32_t n;
        std::memcpy(&n, b, sizeof n);
        return n == 0;
    }
    int64_t fKoty;
    QByteArray fVzor;
    bool fObvykleDelky;
};

/// Reads a part that most plants keep at its default: in a file of this
/// version the default's own bytes leave the part unmade (nullptr); any
/// other record makes it from the default and reads it. A part of an older
/// file is read into a copy of the default; aPrazdna tells a read part that
/// is no different from none.
template <class T, class tPrazdna>
void CtiCast(tStream& s, std::unique_ptr<T>& aCast, const T& aVychozi, const QByteArray& aBajtyVychozi,
             tPrazdna aPrazdna) {
    if (LoadedFileVersion() == kCurrentFileVersionCode && s.PreskocShodne(aBajtyVychozi.constData(), aBajtyVychozi.size())) {
        aCast.reset();
        return;
    }
    aCast.reset();
    CastProZapis(aCast, aVychozi).Get(s);
    if (aPrazdna(*aCast)) aCast.reset();
}

/// The assessment read: kept when it holds anything, else none.
void UlozInventarizaci(std::unique_ptr<tInventarizaceRostliny>& aCast, tInventarizaceRostliny&& aPrectena) {
    if (aPrectena.Vychozi())
        aCast.reset();
    else if (aCast)
        *aCast = std::move(aPrectena);
    else
        aCast = std::make_unique<tInventarizaceRostliny>(std::move(aPrectena));
}

/// Copies a part of another plant (none: the default).
template <class T>
void PrevezmiCast(std::unique_ptr<T>& aCast, const std::unique_ptr<T>& aZdroj, const T& aVychozi) {
    if (!aZdroj) {
        aCast.reset();
        return;
    }
    CastProZapis(aCast, aVychozi).Assign(aZdroj.get());
}

}  // namespace

const tKota& tKotaRostliny::Vychozi() {
    static const tKota v;
    return v;
}

tKota& tKotaRostliny::ProZapis() { return VychoziCastProZapis(fVlastni); }

void tKotaRostliny::Assign(const tKotaRostliny& aZdroj) {
    if (aZdroj.fVlastni)
        ProZapis() = *aZdroj.fVlastni;
    else
        fVlastni.reset();
}

tInventarizaceRostliny::tInventarizaceRostliny() = default;
tInventarizaceRostliny::tInventarizaceRostliny(tInventarizaceRostliny&&) noexcept = default;
tInventarizaceRostliny& tInventarizaceRostliny::operator=(tInventarizaceRostliny&&) noexcept = default;
tInventarizaceRostliny::~tInventarizaceRostliny() = default;

tInventarizaceRostliny::tInventarizaceRostliny(const tInventarizaceRostliny& aZdroj) { *this = aZdroj; }

tInventarizaceRostliny& tInventarizaceRostliny::operator=(const tInventarizaceRostliny& z) {
    if (this == &z) return *this;
    InvKod = z.InvKod;
    ObvodKmene = z.ObvodKmene;
    NasazeniKoruny = z.NasazeniKoruny;
    PrumerKorunyM = z.PrumerKorunyM;
    ProvozniBezpecnost = z.ProvozniBezpecnost;
    ZdravotniStavPoznamka = z.ZdravotniStavPoznamka;
    PoznamkaKInventarizaci = z.PoznamkaKInventarizaci;
    DoporucenyZasah = z.DoporucenyZasah;
    PrevezmiCast(Zasahy, z.Zasahy, ZadneZasahy());
    PrevezmiCast(FotografieKPrvkuSeznam, z.FotografieKPrvkuSeznam, ZadneFotografie());
    GpsPoziceSirkaRucne = z.GpsPoziceSirkaRucne;
    GpsPoziceDelkaRucne = z.GpsPoziceDelkaRucne;
    FyziologickeStariKod = z.FyziologickeStariKod;
    SadHodnota = z.SadHodnota;
    DidaktickaHodnota = z.DidaktickaHodnota;
    FunkcniVyznamKod = z.FunkcniVyznamKod;
    EstetickyVyznamKod = z.EstetickyVyznamKod;
    PoskozeniKorenu = z.PoskozeniKorenu;
    PoskozeniKmene = z.PoskozeniKmene;
    PoskozeniKoruny = z.PoskozeniKoruny;
    ZdravotniStavKod = z.ZdravotniStavKod;
    GpsPoziceAutomaticky = z.GpsPoziceAutomaticky;
    return *this;
}

bool tInventarizaceRostliny::Vychozi() const {
    return InvKod.isEmpty() && ObvodKmene.isEmpty() && NasazeniKoruny.isEmpty() && PrumerKorunyM.isEmpty() &&
           ProvozniBezpecnost.isEmpty() && ZdravotniStavPoznamka.isEmpty() && PoznamkaKInventarizaci.isEmpty() &&
           DoporucenyZasah.isEmpty() && (!Zasahy || Zasahy->Count() == 0) &&
           (!FotografieKPrvkuSeznam || FotografieKPrvkuSeznam->Count() == 0) && KladnaNula(GpsPoziceSirkaRucne) &&
           KladnaNula(GpsPoziceDelkaRucne) && FyziologickeStariKod == 0 && SadHodnota == 0 && DidaktickaHodnota == 0 &&
           FunkcniVyznamKod == 0 && EstetickyVyznamKod == 0 && !PoskozeniKorenu && !PoskozeniKmene &&
           !PoskozeniKoruny && ZdravotniStavKod == 0 && GpsPoziceAutomaticky;
}

const tInventarizaceRostliny& tRostlinaObj::VychoziInventarizace() {
    static const tInventarizaceRostliny v;
    return v;
}

tInventarizaceRostliny& tRostlinaObj::InventarizaceProZapis() { return VychoziCastProZapis(Inventarizace); }

tRostlinaObj::tRostlinaObj() { Vynuluj(); }

tRostlinaObj::tRostlinaObj(tKeCteni) {}

const tCislovaniRostlinUPrvku& tRostlinaObj::DejKotaUpresneni() const {
    return KotaUpresneni ? *KotaUpresneni : VychoziKotaUpresneni();
}

tCislovaniRostlinUPrvku& tRostlinaObj::KotaUpresneniProZapis() {
    return CastProZapis(KotaUpresneni, VychoziKotaUpresneni());
}

const tMaterial& tRostlinaObj::DejMulcovaniMaterial() const {
    return MulcovaniMaterial ? *MulcovaniMaterial : VychoziMaterialMulce();
}

tMaterial& tRostlinaObj::MulcovaniMaterialProZapis() { return CastProZapis(MulcovaniMaterial, VychoziMaterialMulce()); }

tRostlinaInventarizaceZasahy& tRostlinaObj::ZasahyProZapis() {
    return CastProZapis(InventarizaceProZapis().Zasahy, ZadneZasahy());
}

tFotografieKPrvkuSeznam& tRostlinaObj::FotografieProZapis() {
    return CastProZapis(InventarizaceProZapis().FotografieKPrvkuSeznam, ZadneFotografie());
}

tRostlinaObj::~tRostlinaObj() = default;

void tRostlinaObj::Vynuluj() {
    Rost = -1;
    Vek = 2;
    Vyska = 0;
    Sirka = 0;
    SvazatHodnoty = true;
    Par = kNovaVysadba | kKontrolovat;
    Znacka = 0;
    Kacet = -1;
    OmezenaVyska = 0;
    KoeficientRustu = 100;
    Tvar = tTvar();
    NeuvadetMnozstvi = false;
    SpeficikaceNakupovanychRostlin.clear();
    Kota.Vynuluj();
    KotaUhel = 0;
    KotaUpresneni.reset();
    KotaPresKmen = false;
    KotaVzdyDovnitr = false;

    Inventarizace.reset();
    const int16_t stdCenik = PlantDbSettings().StdCenik;
    Cenik = stdCenik > 0 ? uint8_t(stdCenik) : 0;
    Spec = 0;
    MulcovaniTloustka = 0;
    MulcovaniPolomer = 0;
    VynulujZaver();
}

void tRostlinaObj::VynulujZaver() {
    MulcovaniNazevMaterialu.clear();
    MulcovaniMaterial.reset();
}

void tRostlinaObj::Assign(const tRostlinaObj* aZdroj) {
    if (!aZdroj || aZdroj == this) return;
    const tRostlinaObj& z = *aZdroj;
    Rost = z.Rost;
    Vek = z.Vek;
    Vyska = z.Vyska;
    Sirka = z.Sirka;
    SvazatHodnoty = z.SvazatHodnoty;
    Par = z.Par;
    Znacka = z.Znacka;
    Kacet = z.Kacet;
    OmezenaVyska = z.OmezenaVyska;
    KoeficientRustu = z.KoeficientRustu;
    Tvar = z.Tvar;
    NeuvadetMnozstvi = z.NeuvadetMnozstvi;
    SpeficikaceNakupovanychRostlin = z.SpeficikaceNakupovanychRostlin;
    Kota.Assign(z.Kota);
    KotaUhel = z.KotaUhel;
    PrevezmiCast(KotaUpresneni, z.KotaUpresneni, VychoziKotaUpresneni());
    KotaPresKmen = z.KotaPresKmen;
    KotaVzdyDovnitr = z.KotaVzdyDovnitr;

    if (z.Inventarizace)
        InventarizaceProZapis() = *z.Inventarizace;
    else
        Inventarizace.reset();

    Cenik = z.Cenik;
    Spec = z.Spec;
    MulcovaniTloustka = z.MulcovaniTloustka;
    MulcovaniPolomer = z.MulcovaniPolomer;
    MulcovaniNazevMaterialu = z.MulcovaniNazevMaterialu;
    PrevezmiCast(MulcovaniMaterial, z.MulcovaniMaterial, VychoziMaterialMulce());
}

void tRostlinaObj::Kombinuj(const tRostlinaObj& aPrvni, const tRostlinaObj& aDalsi) {
    const tRostlinaObj& p = aPrvni;
    const tRostlinaObj& d = aDalsi;
    KombinujHodnotu(Rost, p.Rost, d.Rost);
    KombinujHodnotu(Vek, p.Vek, d.Vek);
    KombinujHodnotu(Vyska, p.Vyska, d.Vyska);
    KombinujHodnotu(Sirka, p.Sirka, d.Sirka);
    KombinujHodnotu(SvazatHodnoty, p.SvazatHodnoty, d.SvazatHodnoty);
    KombinujHodnotu(Znacka, p.Znacka, d.Znacka);
    KombinujHodnotu(Kacet, p.Kacet, d.Kacet);
    KombinujHodnotu(OmezenaVyska, p.OmezenaVyska, d.OmezenaVyska);
    KombinujHodnotu(KoeficientRustu, p.KoeficientRustu, d.KoeficientRustu);
    KombinujHodnotu(NeuvadetMnozstvi, p.NeuvadetMnozstvi, d.NeuvadetMnozstvi);
    KombinujHodnotu(SpeficikaceNakupovanychRostlin, p.SpeficikaceNakupovanychRostlin, d.SpeficikaceNakupovanychRostlin);
    KombinujHodnotu(KotaUhel, p.KotaUhel, d.KotaUhel);
    KombinujHodnotu(KotaPresKmen, p.KotaPresKmen, d.KotaPresKmen);
    KombinujHodnotu(KotaVzdyDovnitr, p.KotaVzdyDovnitr, d.KotaVzdyDovnitr);
    if (p.Inventarizace || d.Inventarizace) {
        tInventarizaceRostliny& c = InventarizaceProZapis();
        const tInventarizaceRostliny& pi = p.DejInventarizaci();
        const tInventarizaceRostliny& di = d.DejInventarizaci();
        KombinujHodnotu(c.InvKod, pi.InvKod, di.InvKod);
        KombinujHodnotu(c.ObvodKmene, pi.ObvodKmene, di.ObvodKmene);
        KombinujHodnotu(c.NasazeniKoruny, pi.NasazeniKoruny, di.NasazeniKoruny);
        KombinujHodnotu(c.PrumerKorunyM, pi.PrumerKorunyM, di.PrumerKorunyM);
        KombinujHodnotu(c.FyziologickeStariKod, pi.FyziologickeStariKod, di.FyziologickeStariKod);
        KombinujHodnotu(c.SadHodnota, pi.SadHodnota, di.SadHodnota);
        KombinujHodnotu(c.DidaktickaHodnota, pi.DidaktickaHodnota, di.DidaktickaHodnota);
        KombinujHodnotu(c.FunkcniVyznamKod, pi.FunkcniVyznamKod, di.FunkcniVyznamKod);
        KombinujHodnotu(c.EstetickyVyznamKod, pi.EstetickyVyznamKod, di.EstetickyVyznamKod);
        KombinujHodnotu(c.PoskozeniKorenu, pi.PoskozeniKorenu, di.PoskozeniKorenu);
        KombinujHodnotu(c.PoskozeniKmene, pi.PoskozeniKmene, di.PoskozeniKmene);
        KombinujHodnotu(c.PoskozeniKoruny, pi.PoskozeniKoruny, di.PoskozeniKoruny);
        KombinujHodnotu(c.ProvozniBezpecnost, pi.ProvozniBezpecnost, di.ProvozniBezpecnost);
        KombinujHodnotu(c.ZdravotniStavKod, pi.ZdravotniStavKod, di.ZdravotniStavKod);
        KombinujHodnotu(c.ZdravotniStavPoznamka, pi.ZdravotniStavPoznamka, di.ZdravotniStavPoznamka);
        KombinujHodnotu(c.PoznamkaKInventarizaci, pi.PoznamkaKInventarizaci, di.PoznamkaKInventarizaci);
        KombinujHodnotu(c.DoporucenyZasah, pi.DoporucenyZasah, di.DoporucenyZasah);
        KombinujHodnotu(c.GpsPoziceAutomaticky, pi.GpsPoziceAutomaticky, di.GpsPoziceAutomaticky);
        KombinujHodnotu(c.GpsPoziceSirkaRucne, pi.GpsPoziceSirkaRucne, di.GpsPoziceSirkaRucne);
        KombinujHodnotu(c.GpsPoziceDelkaRucne, pi.GpsPoziceDelkaRucne, di.GpsPoziceDelkaRucne);
    }
    KombinujHodnotu(Cenik, p.Cenik, d.Cenik);
    KombinujHodnotu(Spec, p.Spec, d.Spec);
    KombinujHodnotu(MulcovaniTloustka, p.MulcovaniTloustka, d.MulcovaniTloustka);
    KombinujHodnotu(MulcovaniPolomer, p.MulcovaniPolomer, d.MulcovaniPolomer);
    KombinujHodnotu(MulcovaniNazevMaterialu, p.MulcovaniNazevMaterialu, d.MulcovaniNazevMaterialu);

    KotaUpresneniProZapis().Kombinuj(p.DejKotaUpresneni(), d.DejKotaUpresneni());
    Par = KombinujBity(Par, p.Par, d.Par);
    // (the label place is made only where the merge changes it)
    if (p.Kota->Zarovnani != d.Kota->Zarovnani) Kota.ProZapis().Zarovnani = d.Kota->Zarovnani;
    const uint8_t parKoty = KombinujBity(Kota->par, p.Kota->par, d.Kota->par);
    if (parKoty != Kota->par) Kota.ProZapis().par = parKoty;
    if (JinyTvar(p.Tvar, d.Tvar)) Tvar.Pocet = 0;
    MulcovaniMaterialProZapis().Kombinuj(&d.DejMulcovaniMaterial());
}

void tRostlinaObj::Put(tStream& s) const {
    s.WriteInt16(Rost);
    s.WriteInt16(Vek);
    s.WriteInt16(Vyska);
    s.WriteInt16(Sirka);
    s.WriteBool(SvazatHodnoty);
    s.WriteInt32(Par);
    s.WriteInt16(Znacka);
    s.WriteInt16(Kacet);
    s.WriteInt16(OmezenaVyska);
    s.WriteByte(KoeficientRustu);
    if (Par & kVynesenaKota) Kota->Put(s);
    s.WriteDouble(KotaUhel);
    DejKotaUpresneni().Put(s);
    s.WriteBool(KotaPresKmen);
    s.WriteBool(KotaVzdyDovnitr);
    const tInventarizaceRostliny& inv = DejInventarizaci();
    WriteStringToStream(s, inv.PoznamkaKInventarizaci);
    if (Par & kVlastniTvar) PisTvar(s, Tvar);
    s.WriteBool(NeuvadetMnozstvi);
    WriteStringToStream(s, SpeficikaceNakupovanychRostlin);
    s.WriteByte(inv.SadHodnota);
    WriteStringToStream(s, inv.InvKod);
    s.WriteByte(Cenik);
    s.WriteByte(Spec);
    s.WriteInt16(MulcovaniTloustka);
    s.WriteDouble(MulcovaniPolomer);
    PutZaver(s);
}

void tRostlinaObj::PutZaver(tStream& s) const {
    const tInventarizaceRostliny& inv = DejInventarizaci();
    WriteStringToStream(s, inv.ObvodKmene);
    WriteStringToStream(s, inv.NasazeniKoruny);
    s.WriteByte(inv.DidaktickaHodnota);
    WriteStringToStream(s, inv.ZdravotniStavPoznamka);
    WriteStringToStream(s, inv.DoporucenyZasah);
    WriteStringToStream(s, MulcovaniNazevMaterialu);
    DejMulcovaniMaterial().Put(s);
    WriteStringToStream(s, inv.PrumerKorunyM);
    s.WriteByte(inv.FyziologickeStariKod);
    s.WriteByte(inv.FunkcniVyznamKod);
    s.WriteByte(inv.EstetickyVyznamKod);
    s.WriteBool(inv.PoskozeniKorenu);
    s.WriteBool(inv.PoskozeniKmene);
    s.WriteBool(inv.PoskozeniKoruny);
    WriteStringToStream(s, inv.ProvozniBezpecnost);
    s.WriteByte(inv.ZdravotniStavKod);
    s.WriteBool(inv.GpsPoziceAutomaticky);
    s.WriteDouble(inv.GpsPoziceSirkaRucne);
    s.WriteDouble(inv.GpsPoziceDelkaRucne);
    (inv.Zasahy ? *inv.Zasahy : ZadneZasahy()).Put(s);
    (inv.FotografieKPrvkuSeznam ? *inv.FotografieKPrvkuSeznam : ZadneFotografie()).Put(s);
}

void tRostlinaObj::Get(tStream& s) {
    static const QByteArray kBajtyKoty = BajtyCasti(VychoziKotaUpresneni());
    static const QByteArray kBajtyMaterialu = BajtyCasti(VychoziMaterialMulce());
    static const QByteArray kBajtyZasahu = BajtyCasti(ZadneZasahy());
    static const QByteArray kBajtyFotografii = BajtyCasti(ZadneFotografie());
    // the end of a default plant's record, from the trunk circumference on
    static const QByteArray kBajtyZaveru = [] {
        tRostlinaObj vychozi;
        tMemoryStream m;
        vychozi.PutZaver(m);
        return m.Data();
    }();
    const auto nikdy = [](const auto&) { return false; };
    const auto prazdny = [](const auto& c) { return c.Count() == 0; };
    const uint16_t v = LoadedFileVersion();
    // A record of the current version holds every field but the label's
    // place and the crown outline, which only their flags bring: those two
    // are reset, the rest is read over (a plant read is mostly a new one,
    // reset by its constructor already). An older record lacks later
    // fields, which take their defaults.
    if (v == kCurrentFileVersionCode) {
        Kota.Vynuluj();
        // field by field: a whole new outline copied in would be built on
        // the stack in small stores and loaded back at once, which stalls
        Tvar.Pocet = 0;
        Tvar.x.fill(0);
        Tvar.y.fill(0);
    } else {
        Vynuluj();
    }
    CtiPevnaPole(s, kPrvniPoleRostliny - (v >= 6277 ? 0 : 1), [&](auto& r) {
        Rost = r.ReadInt16();
        Vek = r.ReadInt16();
        Vyska = r.ReadInt16();
        Sirka = r.ReadInt16();
        if (v >= 6277) SvazatHodnoty = r.ReadBool();
        Par = r.ReadInt32();
        Znacka = r.ReadInt16();
        Kacet = r.ReadInt16();
        OmezenaVyska = r.ReadInt16();
        KoeficientRustu = r.ReadByte();
    });
    if (KoeficientRustu == 0) KoeficientRustu = 100;  // not set
    // (the readers both ways below take)
    const auto sadovnickaHodnota = [](auto& r) { return KodZeSeznamu(r.ReadByte(), kPosledniSadovnickaHodnota); };
    const auto ceny = [&](auto& r) {
        Cenik = r.ReadByte();
        Spec = r.ReadByte();
        if (v >= 3326) {
            MulcovaniTloustka = r.ReadInt16();
            MulcovaniPolomer = r.ReadDouble();
        }
    };
    // Most plants of a plan have the common rest (tBeznyZbytekRostliny):
    // taken at once where the stream shows it in memory.
    if (v == kCurrentFileVersionCode && !(Par & (kVynesenaKota | kVlastniTvar))) {
        static const tBeznyZbytekRostliny kBezny(BajtyCasti(tRostlinaObj()), kBajtyKoty.size(), kBajtyZaveru.size());
        if (const char* b = s.BajtyVPameti(kBezny.Delka())) {
            if (kBezny.Shoduje(b)) {
                tBajtyZaznamu uhel(b), kmen(b + kBezny.Stitek()), mnozstvi(b + kBezny.Mnozstvi()),
                    sad(b + kBezny.SadovnickaHodnota()), cena(b + kBezny.Ceny());
                KotaUhel = uhel.ReadDouble();
                KotaUpresneni.reset();
                KotaPresKmen = kmen.ReadBool();
                KotaVzdyDovnitr = kmen.ReadBool();
                NeuvadetMnozstvi = mnozstvi.ReadBool();
                SpeficikaceNakupovanychRostlin.clear();
                const uint8_t sadHodnota = sadovnickaHodnota(sad);
                ceny(cena);
                OverPrecteneHodnoty(*this);
                VynulujZaver();
                if (sadHodnota == 0) {
                    Inventarizace.reset();
                    return;
                }
                tInventarizaceRostliny inv;
                inv.SadHodnota = sadHodnota;
                UlozInventarizaci(Inventarizace, std::move(inv));
                return;
            }
            s.Skip(-kBezny.Delka());  // back within the bytes shown: read field by field
        }
    }
    if (Par & kVynesenaKota) Kota.ProZapis().Get(s);
    if (v >= 5041) KotaUhel = s.ReadDouble();
    if (v >= 6146) CtiCast(s, KotaUpresneni, VychoziKotaUpresneni(), kBajtyKoty, nikdy);
    if (v >= 6193) KotaPresKmen = s.ReadBool();
    if (v >= 6194) KotaVzdyDovnitr = s.ReadBool();
    // the assessment's values are gathered apart and kept only when one of
    // them is set (most plants have none)
    const QString poznamka = CtiText(s);
    if (Par & kVlastniTvar) CtiTvar(s, Tvar);
    if (v >= 4703) NeuvadetMnozstvi = s.ReadBool();
    if (v >= 6275) SpeficikaceNakupovanychRostlin = CtiText(s);
    const uint8_t sadHodnota = sadovnickaHodnota(s);
    // older files hold the code in a fixed field of ten 8-bit characters
    const QString invKod = v >= 4803 ? CtiText(s) : ReadShortStringFromStream(s, 10);
    CtiPevnaPole(s, 2 + (v >= 3326 ? 2 + 8 : 0), ceny);
    OverPrecteneHodnoty(*this);
    // Most plants of a plan are no surveyed trees and have no mulch of
    // their own: the rest of their record is the default's, passed over at
    // once instead of field by field.
    const bool zaverVychozi =
        v == kCurrentFileVersionCode && s.PreskocShodne(kBajtyZaveru.constData(), kBajtyZaveru.size());
    if (zaverVychozi) {
        VynulujZaver();
        if (poznamka.isEmpty() && sadHodnota == 0 && invKod.isEmpty()) {
            Inventarizace.reset();
            return;
        }
    }
    tInventarizaceRostliny inv;
    inv.PoznamkaKInventarizaci = poznamka;
    inv.SadHodnota = sadHodnota;
    inv.InvKod = invKod;
    if (zaverVychozi) {
        UlozInventarizaci(Inventarizace, std::move(inv));
        return;
    }
    if (v >= 3382) {
        inv.ObvodKmene = CtiText(s);
        inv.NasazeniKoruny = CtiText(s);
        inv.DidaktickaHodnota = KodZeSeznamu(s.ReadByte(), kPosledniDidaktickaHodnota);
        inv.ZdravotniStavPoznamka = CtiText(s);
        inv.DoporucenyZasah = CtiText(s);
    }
    if (v >= 4571) MulcovaniNazevMaterialu = CtiText(s);
    if (v >= 4573) CtiCast(s, MulcovaniMaterial, VychoziMaterialMulce(), kBajtyMaterialu, nikdy);
    if (v >= 4804) {
        inv.PrumerKorunyM = CtiText(s);
        inv.FyziologickeStariKod = KodZeSeznamu(s.ReadByte(), kPosledniKodStupnice);
        inv.FunkcniVyznamKod = KodZeSeznamu(s.ReadByte(), kPosledniKodStupnice);
        inv.EstetickyVyznamKod = KodZeSeznamu(s.ReadByte(), kPosledniKodStupnice);
        inv.PoskozeniKorenu = s.ReadBool();
        inv.PoskozeniKmene = s.ReadBool();
        inv.PoskozeniKoruny = s.ReadBool();
        inv.ProvozniBezpecnost = CtiText(s);
        inv.ZdravotniStavKod = KodZeSeznamu(s.ReadByte(), kPosledniKodStupnice);
    }
    if (v >= 5254) inv.GpsPoziceAutomaticky = s.ReadBool();
    if (v >= 4804) {
        inv.GpsPoziceSirkaRucne = StupenGps(s.ReadDouble(), kNejvetsiSirkaGps);
        inv.GpsPoziceDelkaRucne = StupenGps(s.ReadDouble(), kNejvetsiDelkaGps);
        CtiCast(s, inv.Zasahy, ZadneZasahy(), kBajtyZasahu, prazdny);
    }
    if (v >= 6177) CtiCast(s, inv.FotografieKPrvkuSeznam, ZadneFotografie(), kBajtyFotografii, prazdny);
    UlozInventarizaci(Inventarizace, std::move(inv));
}

void tRostlinaObj::OldGet(tStream& s, const tImportInfo& ii) {
    if (!(Par & kStaryFormatVolitelne)) return;
    ImportReadWord(s);
    ImportReadSmallInt(s);
    if (Par & kStaryKacet) Kacet = ImportReadSmallInt(s);
    if (Par & kStaraOmezenaVyska) OmezenaVyska = ImportReadSmallInt(s);
    if (Par & kVynesenaKota) {
        // the old y axis pointed down; 0 - y keeps a zero positive
        tKota& k = Kota.ProZapis();
        k.x1 = ii.Souradnice(ImportReadSmallInt(s));
        k.y1 = 0 - ii.Souradnice(ImportReadSmallInt(s));
        k.x2 = ii.Souradnice(ImportReadSmallInt(s));
        k.y2 = 0 - ii.Souradnice(ImportReadSmallInt(s));
    }
    if (Par & kVlastniTvar) CtiTvar(s, Tvar);
    if (Par & kStaryKoeficientRustu) KoeficientRustu = uint8_t(ImportReadSmallInt(s) & 0xFF);
    if (Par & kStaraPoznamka)
        NastavInventarizaci(&tInventarizaceRostliny::PoznamkaKInventarizaci, ImportReadShortString(s, true));
    OverPrecteneHodnoty(*this);
}

int32_t tRostlinaObj::DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru,
                                                      bool aIgnorovatVelikostPismen) const {
    const tFotografieKPrvkuSeznam* f = DejInventarizaci().FotografieKPrvkuSeznam.get();
    return f ? f->DejPocetOdkazuNaFotografiiKPrvku(aNazevSouboru, aIgnorovatVelikostPismen) : 0;
}
