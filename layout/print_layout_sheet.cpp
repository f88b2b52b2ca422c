/*
 * Keeps a print layout sheet's data: its record in the project file, copying, layer replacement,
 * naming, fitting to contents and sorting. Put and Get are mirror images: one stream order, with
 * Get skipping fields that older file versions lack. Assign copies the plain fields directly but
 * sends the elements through a memory stream, so it relies on the same element records. The size
 * and position methods share one convention: element positions are millimetres from the sheet's
 * centre, while stored sizes are 1/10000 mm. The sorted list at the end holds borrowed sheet
 * pointers and writes back only their order number.
 */
#include "layout/print_layout_sheet.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "core/file_version.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "layout/layout_print_area.h"
#include "platform/user_interaction.h"

QString VychoziNazevRozvrzeni() { return QString::fromUtf8("Rozvržení tisku"); }

tRozvrzeniTisku::tRozvrzeniTisku(tProjektZaklad* pr)
    : tPrvekPudorysu(pr), Nazev(VychoziNazevRozvrzeni()), Prvky(pr, nullptr, this) {}

// The sheet owns its elements, so they are freed here together with the list.
tRozvrzeniTisku::~tRozvrzeniTisku() { Prvky.FreeObjectsAndClear(); }

namespace {

uint32_t ReadBarva(tStream& s) { return ReadLoadedFileColour(s, 5079); }

}  // namespace

// Writes every field without a version test, in the order Get reads them. A new field needs a line
// at the same place in both methods, and a version condition in Get, or every later field is read
// from the wrong bytes.
void tRozvrzeniTisku::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    WriteStringToStream(s, Nazev);
    s.WriteInt64(Sirka);
    s.WriteInt64(Vyska);
    s.WriteBool(TisknoutRamecek);
    s.WriteUInt32(RamecekBarvaBgra);
    s.WriteBool(TisknoutHraniceA4);
    s.WriteUInt32(HraniceA4BarvaBgra);
    s.WriteBool(ZobrazithraniceA4);
    s.WriteInt64(MinHorni);
    s.WriteInt64(MinDolni);
    s.WriteInt64(MinLevy);
    s.WriteInt64(MinPravy);
    s.WriteByte(ZarovnaniX);
    s.WriteByte(ZarovnaniY);
    s.WriteInt64(PresahX);
    s.WriteInt64(PresahY);
    s.WriteBool(PresahZnacky);
    s.WriteUInt32(PresahZnackyBarvaBgra);
    s.WriteBool(AzKeKrajum);
    s.WriteBool(ZobrazitPrvkyVykresu);
    s.WriteBool(ViditelneVrstvyPouzit);
    ViditelneVrstvy.Put(s);
    VodiciCary.Put(s);
    Prvky.Put(s, true);
    s.WriteInt32(Poradi);
    s.WriteBool(Oznaceno);
    s.WriteByte(BarevneOdliseni);
}

// A field missing from an older file keeps the value the object already had, which on a newly
// built sheet is the member's default. The version tests do not rise in step with the reading
// order, because fields were placed at different points of the record.
void tRozvrzeniTisku::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    const uint16_t v = LoadedFileVersion();
    Nazev = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    // a size, margin or overlap beyond any sheet's takes the default: a sheet
    // of 10^14 mm drew 4 * 10^12 fold marks
    const tRozvrzeniTisku vychozi(nullptr);
    // The eight bytes are consumed even when the value is refused, so the stream stays aligned.
    // Negative values down to the same limit pass.
    auto mm4 = [&s](tMm4 fallback) {
        constexpr tMm4 kNejvice = tMm4(kNejvetsiListMm) * kMm4;
        const tMm4 h = s.ReadInt64();
        return h >= -kNejvice && h <= kNejvice ? h : fallback;
    };
    Sirka = mm4(vychozi.Sirka);
    Vyska = mm4(vychozi.Vyska);
    TisknoutRamecek = s.ReadBool();
    RamecekBarvaBgra = ReadBarva(s);
    TisknoutHraniceA4 = s.ReadBool();
    HraniceA4BarvaBgra = ReadBarva(s);
    if (v > 269) ZobrazithraniceA4 = s.ReadBool();
    MinHorni = mm4(vychozi.MinHorni);
    MinDolni = mm4(vychozi.MinDolni);
    MinLevy = mm4(vychozi.MinLevy);
    MinPravy = mm4(vychozi.MinPravy);
    ZarovnaniX = s.ReadByte();
    ZarovnaniY = s.ReadByte();
    PresahX = mm4(vychozi.PresahX);
    PresahY = mm4(vychozi.PresahY);
    PresahZnacky = s.ReadBool();
    PresahZnackyBarvaBgra = ReadBarva(s);
    AzKeKrajum = s.ReadBool();
    if (v > 255) ZobrazitPrvkyVykresu = s.ReadBool();
    if (v > 4601) {
        ViditelneVrstvyPouzit = s.ReadBool();
        ViditelneVrstvy.Get(s);
    }
    if (v > 4610) VodiciCary.Get(s);
    // The present elements are freed before the list is read, so a sheet that is loaded again does
    // not keep its former ones.
    Prvky.FreeObjectsAndClear();
    Prvky.Get(s);
    if (v > 6170) Poradi = s.ReadInt32();
    if (v > 6171) Oznaceno = s.ReadBool();
    if (v > 6088) BarevneOdliseni = s.ReadByte();
}

void tRozvrzeniTisku::Assign(const tObjektQv* source) {
    // A null source, an object of another type or the sheet itself leaves everything unchanged.
    const auto* r = dynamic_cast<const tRozvrzeniTisku*>(source);
    if (!r || r == this) return;
    tPrvekPudorysu::Assign(source);
    Nazev = r->Nazev;
    Sirka = r->Sirka;
    Vyska = r->Vyska;
    TisknoutRamecek = r->TisknoutRamecek;
    RamecekBarvaBgra = r->RamecekBarvaBgra;
    TisknoutHraniceA4 = r->TisknoutHraniceA4;
    ZobrazithraniceA4 = r->ZobrazithraniceA4;
    HraniceA4BarvaBgra = r->HraniceA4BarvaBgra;
    MinHorni = r->MinHorni;
    MinDolni = r->MinDolni;
    MinLevy = r->MinLevy;
    MinPravy = r->MinPravy;
    ZarovnaniX = r->ZarovnaniX;
    ZarovnaniY = r->ZarovnaniY;
    PresahX = r->PresahX;
    PresahY = r->PresahY;
    PresahZnacky = r->PresahZnacky;
    PresahZnackyBarvaBgra = r->PresahZnackyBarvaBgra;
    ZobrazitPrvkyVykresu = r->ZobrazitPrvkyVykresu;
    AzKeKrajum = r->AzKeKrajum;
    // The elements are written out and read back as new objects, so the two sheets share none. The
    // position must return to 0 because writing leaves it at the end of the data.
    tMemoryStream m;
    r->Prvky.Put(m, true);
    m.SetPosition(0);
    Prvky.FreeObjectsAndClear();
    Prvky.Get(m);
    ViditelneVrstvyPouzit = r->ViditelneVrstvyPouzit;
    ViditelneVrstvy.Assign(&r->ViditelneVrstvy);
    VodiciCary.Assign(&r->VodiciCary);
    Poradi = r->Poradi;
    Oznaceno = r->Oznaceno;
    BarevneOdliseni = r->BarevneOdliseni;
}

// The info pointer may be null; the caller then gets just the type code.
uint16_t tRozvrzeniTisku::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 11;
        info->KKat = 48;
    }
    return kKodRozvrzeniTisku;
}

void tRozvrzeniTisku::Oprav(bool& Opravil, bool& Odstranil) { Prvky.Oprav(); }

// A layer number is held in three places: the sheet's own base part, its visibility list and its
// elements. All three must change together, or the sheet would still refer to the replaced layer.
void tRozvrzeniTisku::NahradVrstvu(int PuvodniVrstva, int NovaVrstva) {
    tPrvekPudorysu::NahradVrstvu(PuvodniVrstva, NovaVrstva);
    ViditelneVrstvy.NahradVrstvu(PuvodniVrstva, NovaVrstva);
    Prvky.NahradVrstvu(PuvodniVrstva, NovaVrstva);
}

void tRozvrzeniTisku::AktualizovatSeznamRostlin() { Prvky.AktualizovatSeznamRostlin(); }

void tRozvrzeniTisku::DejPouziteVlozeneDxf(QStringList* aKam) { Prvky.DejPouziteVlozeneDxf(aKam); }

// The pointer leads into this sheet, so it is valid only while the sheet lives and must not be
// freed. The outputs hand it on as the layer visibility to draw with.
const tViditelnostVrstev* tRozvrzeniTisku::DejViditelneVrstvy() const {
    return ViditelneVrstvyPouzit && ViditelneVrstvy.Count() > 0 ? &ViditelneVrstvy : nullptr;
}

// The first corner is bottom left and the second top right, as y points up. A sheet of 200 by 250
// mm gives (-100, -125) and (100, 125).
void tRozvrzeniTisku::DejSouradniceRohu(double& x1, double& y1, double& x2, double& y2) const {
    x1 = -SirkaMm() / 2;
    y1 = -VyskaMm() / 2;
    x2 = SirkaMm() / 2;
    y2 = VyskaMm() / 2;
}

tOblastTiskuVTisku* tRozvrzeniTisku::DejNejvetsiOblastTisku() const {
    tOblastTiskuVTisku* nejvetsi = nullptr;
    double plocha = 0;
    for (tObjektQv* p : Prvky) {
        auto* o = dynamic_cast<tOblastTiskuVTisku*>(p);
        if (!o) continue;
        double w = 0, h = 0;
        o->DejRozmeryVRozvrzeniMm(w, h);
        // The strict comparison starting from 0 keeps the first of equal areas and never picks one
        // of zero size, so the result can be null even when the sheet holds print areas.
        if (w * h > plocha) {
            plocha = w * h;
            nejvetsi = o;
        }
    }
    return nejvetsi;
}

double tRozvrzeniTisku::DejMeritkoNejvetsiOblasti() const {
    const tOblastTiskuVTisku* o = DejNejvetsiOblastTisku();
    // Without a usable print area the scale is taken as 100, so callers need no null test of their
    // own.
    if (!o) return 100;
    double m = 0;
    o->DejMeritkoVRozvrzeni(m);
    return m;
}

double tRozvrzeniTisku::DejUhelOtoceniProSeverkuRad() const {
    const tOblastTiskuVTisku* o = DejNejvetsiOblastTisku();
    return o ? o->Uhel : 0;
}

void tRozvrzeniTisku::VytvorJedinecnyNazev(const tPrvky* NadrazenePrvky, const QString& aTextKopie) {
    if (!NadrazenePrvky) return;
    const QLocale loc;
    // The sheet itself is left out of the comparison, so the test works whether or not it is
    // already in the list. Case is ignored by the rules of the user's locale, unlike in
    // PorovnejNazvyRozvrzeni.
    auto obsazeny = [&](const QString& aNazev) {
        const QString u = loc.toUpper(aNazev);
        for (tObjektQv* p : *NadrazenePrvky) {
            const auto* r = dynamic_cast<const tRozvrzeniTisku*>(p);
            if (r && r != this && loc.toUpper(r->Nazev) == u) return true;
        }
        return false;
    };
    if (!obsazeny(Nazev)) return;
    // The copy text is added once only: with " copy", "Plan" becomes "Plan copy", but copying
    // "Plan copy" goes straight on to numbering and gives "Plan copy 2".
    if (!aTextKopie.isEmpty() && !Nazev.contains(aTextKopie)) {
        Nazev += aTextKopie;
        if (!obsazeny(Nazev)) return;
    }
    // Trailing digits are cut so that numbering continues instead of piling up: a taken "Plan 2"
    // is reduced to "Plan", finds "Plan 2" occupied and becomes "Plan 3".
    QString zaklad = Nazev;
    while (!zaklad.isEmpty() && zaklad.back().isDigit() && zaklad.back().unicode() < 128) zaklad.chop(1);
    zaklad = zaklad.trimmed();
    for (int i = 2; i <= 1000; ++i) {
        const QString kandidat = zaklad + QLatin1Char(' ') + QString::number(i);
        if (!obsazeny(kandidat)) {
            Nazev = kandidat;
            return;
        }
    }
}

bool tRozvrzeniTisku::PrizpusobVelikost(tMm4 aMinOkraj, bool aVodorovne, bool aSvisle) {
    if (!aVodorovne && !aSvisle) return true;
    if (Prvky.Count() == 0) {
        ShowWarning(QString::fromUtf8("Rozvržení tisku je prázdné."));
        return false;
    }
    double minX = 1e10, minY = 1e10, maxX = -1e10, maxY = -1e10;
    for (tObjektQv* p : Prvky) {
        // The bounding box is prepared first because the lines below read it directly.
        p->PripravObalku();
        minX = std::min(minX, p->Obalka.x1);
        minY = std::min(minY, p->Obalka.y1);
        maxX = std::max(maxX, p->Obalka.x2);
        maxY = std::max(maxY, p->Obalka.y2);
    }
    // The margin counts on both sides. The added 4990 is 0.499 mm, which makes the rounding go up
    // for nearly any fraction: a span of 100.2 mm with a 5 mm margin gives 110.699 and so 111 mm.
    auto strana = [aMinOkraj](double aRozpetiMm) {
        return ZaokrouhliSude((aRozpetiMm * kMm4 + 2.0 * double(aMinOkraj) + 4990) / kMm4);
    };
    // The origin is the sheet's centre, so the contents are centred on 0 and the sheet then grows
    // evenly around them. Contents from 10 to 50 mm move by -30 and lie from -20 to 20.
    const double dx = aVodorovne ? -(minX + maxX) / 2 : 0, dy = aSvisle ? -(minY + maxY) / 2 : 0;
    for (tObjektQv* p : Prvky) p->Move(p->GetX() + dx, p->GetY() + dy);
    if (aVodorovne) Sirka = strana(maxX - minX) * kMm4;
    if (aSvisle) Vyska = strana(maxY - minY) * kMm4;
    return true;
}

// ---------------------------------------------------------------- sorted list

int PorovnejNazvyRozvrzeni(const QString& a, const QString& b) {
    // Compares UTF-16 units after lowering A to Z, so accented letters sort after z. When one name
    // begins the other, the shorter comes first: "Plan" before "Plan 2".
    const qsizetype n = std::min(a.size(), b.size());
    auto mala = [](QChar c) {
        const char16_t u = c.unicode();
        return u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = mala(a[i]), y = mala(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void tRozvrzeniTiskuSeznamSerazeny::Serad(bool aOpacneRazeni) {
    std::stable_sort(begin(), end(), [aOpacneRazeni](const tRozvrzeniTisku* l, const tRozvrzeniTisku* r) {
        // The order number decides and the name only breaks ties. Reversing flips both, while
        // sheets equal in both keep their present order.
        int c = l->Poradi < r->Poradi ? -1 : (l->Poradi > r->Poradi ? 1 : PorovnejNazvyRozvrzeni(l->Nazev, r->Nazev));
        return aOpacneRazeni ? c > 0 : c < 0;
    });
}

void tRozvrzeniTiskuSeznamSerazeny::SeradAbecedne(bool aSestupne) {
    std::stable_sort(begin(), end(), [aSestupne](const tRozvrzeniTisku* l, const tRozvrzeniTisku* r) {
        const int c = PorovnejNazvyRozvrzeni(l->Nazev, r->Nazev);
        return aSestupne ? c > 0 : c < 0;
    });
}

int32_t tRozvrzeniTiskuSeznamSerazeny::NejvyssiPoradi() const {
    // Starting from 0 means an empty list, or one with negative numbers only, answers 0.
    int32_t m = 0;
    for (const tRozvrzeniTisku* r : *this) m = std::max(m, r->Poradi);
    return m;
}

void tRozvrzeniTiskuSeznamSerazeny::PoznamenejPoradi() {
    // Fixes the present order in the sheets themselves, the third one getting 2, so a later
    // Serad(false) restores it.
    for (size_t i = 0; i < size(); ++i) (*this)[i]->Poradi = int32_t(i);
}
