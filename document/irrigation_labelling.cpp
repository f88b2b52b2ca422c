/*
 * Keeps the label switches, font and section colours for irrigation elements, stores them and
 * supplies colours for drawing. The colours form one list sorted by name; lookups search it by
 * halves, so both reading a file and adding a colour end with a sort. Put and Get must walk the
 * same fields in the same order, with Get skipping those an older file does not hold. The line
 * style and colour getters respect the colour switch, while the preview ignores it.
 */
#include "document/irrigation_labelling.h"

#include <QPainter>

#include <algorithm>

#include "core/file_version.h"
#include "core/program_collation.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"

void tOznaceniZavlahBarvaSekce::Put(tStream& s) const {
    WriteStringToStream(s, Sekce);
    s.WriteUInt32(BarvaBgra);
}

void tOznaceniZavlahBarvaSekce::Get(tStream& s) {
    Sekce = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    BarvaBgra = ReadLoadedFileColour(s, 5085);
}

// Negative when this section sorts before aSekce, 0 when they match. The sort and the search both
// go through this comparison; if they differed, the search could miss a colour that is there.
int tOznaceniZavlahBarvaSekce::CompareWithSekce(const QString& aSekce) const {
    return CompareTextProgram(Sekce, aSekce);
}

// The constructor counts on this call for the first value of the members without an initializer in
// the class, so a new member of that sort has to be set here too.
void tOznaceniZavlah::NastavVychoziParametry() {
    PostrikovacModel = true;
    PostrikovacDosah = true;
    PotrubiPrumer = true;
    PotrubiDelka = true;
    Pismo = QStringLiteral("Arial");
    VelikostPisma = kVychoziVelikostPisma;
    ZobrazitBarvySekci = true;
    PostrikovacVysrafovat = false;
    PostrikovacSrafovani.NastavPlnouBarvuRGB(128, 204, 255, 0.15f);
}

void tOznaceniZavlah::Assign(const tOznaceniZavlah* aZdroj) {
    // Copying from itself has to stop here: the colours are cleared below before they are read
    // from aZdroj.
    if (!aZdroj || aZdroj == this) return;
    PostrikovacSekce = aZdroj->PostrikovacSekce;
    PostrikovacModel = aZdroj->PostrikovacModel;
    PostrikovacUhel = aZdroj->PostrikovacUhel;
    PostrikovacPrutok = aZdroj->PostrikovacPrutok;
    PostrikovacDosah = aZdroj->PostrikovacDosah;
    PostrikovacVysrafovat = aZdroj->PostrikovacVysrafovat;
    PostrikovacSrafovani.Assign(&aZdroj->PostrikovacSrafovani);
    PotrubiSekce = aZdroj->PotrubiSekce;
    PotrubiPrumer = aZdroj->PotrubiPrumer;
    PotrubiDelka = aZdroj->PotrubiDelka;
    Pismo = aZdroj->Pismo;
    VelikostPisma = aZdroj->VelikostPisma;
    ZobrazitBarvySekci = aZdroj->ZobrazitBarvySekci;
    fBarvySekci.clear();
    for (const auto& b : aZdroj->fBarvySekci) PridejBarvuSekce(b->Sekce, b->BarvaBgra);
}

void tOznaceniZavlah::Put(tStream& s) const {
    s.WriteBool(PostrikovacSekce);
    s.WriteBool(PostrikovacModel);
    s.WriteBool(PostrikovacUhel);
    s.WriteBool(PostrikovacPrutok);
    s.WriteBool(PostrikovacDosah);
    s.WriteBool(PostrikovacVysrafovat);
    PostrikovacSrafovani.Put(s);
    s.WriteBool(PotrubiSekce);
    s.WriteBool(PotrubiPrumer);
    s.WriteBool(PotrubiDelka);
    WriteStringToStream(s, Pismo);
    s.WriteDouble(VelikostPisma);
    s.WriteBool(ZobrazitBarvySekci);
    s.WriteInt32(PocetBarevSekci());
    for (const auto& b : fBarvySekci) b->Put(s);
}

// Fields that the file is too old to hold keep the value they had before the call; on a new object
// these are the defaults.
void tOznaceniZavlah::Get(tStream& s) {
    const uint16_t v = LoadedFileVersion();
    PostrikovacSekce = s.ReadBool();
    PostrikovacModel = s.ReadBool();
    PostrikovacUhel = s.ReadBool();
    PostrikovacPrutok = s.ReadBool();
    if (v > 4692) PostrikovacDosah = s.ReadBool();
    if (v > 6104) {
        PostrikovacVysrafovat = s.ReadBool();
        PostrikovacSrafovani.Get(s);
    }
    PotrubiSekce = s.ReadBool();
    PotrubiPrumer = s.ReadBool();
    PotrubiDelka = s.ReadBool();
    Pismo = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    // a size not a number or beyond any label is the default; one below the
    // least the dialog keeps, that least, as the dialog would make it
    VelikostPisma = std::max(ReadSizeOr(s, kVychoziVelikostPisma), kNejmensiVelikostPisma);
    if (v > 4108) {
        ZobrazitBarvySekci = s.ReadBool();
        fBarvySekci.clear();
        const int32_t n = s.ReadCount(4 + 1);  // empty name, palette byte
        for (int32_t i = 0; i < n; ++i) {
            auto b = std::make_unique<tOznaceniZavlahBarvaSekce>();
            b->Get(s);
            fBarvySekci.push_back(std::move(b));
        }
        // the lookups search by halves: a list stored in another language's
        // order (or by another program) must not hide its colours
        SeradBarvySekci();
    }
}

// With five colours the first look is at index 2; if that name sorts before aSekce, lo becomes 3
// and the next look is at 3. An empty list starts with hi at -1, so the loop is skipped.
int32_t tOznaceniZavlah::DejIndexSekce(const QString& aSekce) const {
    int32_t lo = 0, hi = PocetBarevSekci() - 1;
    while (lo <= hi) {
        const int32_t mid = (lo + hi) / 2;
        const int c = fBarvySekci[size_t(mid)]->CompareWithSekce(aSekce);
        if (c == 0) return mid;
        if (c < 0) lo = mid + 1;
        else hi = mid - 1;
    }
    return -1;
}

TAlphaColor tOznaceniZavlah::DejBarvuSekceBgra(const QString& aSekce) const {
    const int32_t i = DejIndexSekce(aSekce);
    return i < 0 ? 0 : fBarvySekci[size_t(i)]->BarvaBgra;
}

// Removing before adding keeps one entry per name regardless of case, and the spelling given last
// is the one that stays.
void tOznaceniZavlah::PridejBarvuSekce(const QString& aSekce, TAlphaColor aBarvaBgra) {
    // a list read from a file may be unsorted: look for the name everywhere
    std::erase_if(fBarvySekci, [&](const auto& b) { return b->CompareWithSekce(aSekce) == 0; });
    auto b = std::make_unique<tOznaceniZavlahBarvaSekce>();
    b->Sekce = aSekce;
    b->BarvaBgra = aBarvaBgra;
    fBarvySekci.push_back(std::move(b));
    SeradBarvySekci();
}

void tOznaceniZavlah::SeradBarvySekci() {
    std::stable_sort(fBarvySekci.begin(), fBarvySekci.end(),
                     [](const auto& a, const auto& b) { return a->CompareWith(*b) < 0; });
}

QStringList tOznaceniZavlah::DejJmenaSekciSBarvou() const {
    QStringList l;
    for (const auto& b : fBarvySekci) l.append(b->Sekce);
    return l;
}

tCaraBgra tOznaceniZavlah::SekceZavlahCara(const QString& aSekce) const {
    tCaraBgra c;
    if (ZobrazitBarvySekci) c.BarvaBgra = DejBarvuSekceBgra(aSekce);
    return c;
}

TAlphaColor tOznaceniZavlah::BarvaSekceZavlahBgra(const QString& aSekce) const {
    return ZobrazitBarvySekci ? DejBarvuSekceBgra(aSekce) : 0;
}

void tOznaceniZavlah::VykresliNahledBarvy(const QString& aSekce, QPainter& aCanvas, const QRect& aRect) const {
    const TAlphaColor c = DejBarvuSekceBgra(aSekce);
    if (c == 0) return;
    // Whole pixels: a row 20 high gives a margin of 3 and a box 14 high; below 6 the margin is 0.
    const int o = aRect.height() / 6;
    const QRect r = aRect.adjusted(o, o, -o, -o);
    aCanvas.save();
    aCanvas.setPen(QPen(Qt::black, 0));
    // The top byte, the alpha, is left out: 0xFF80CCFF fills with 128, 204, 255.
    aCanvas.setBrush(QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)));
    // QPainter draws a thin outline one pixel beyond the rectangle's width and height, hence the
    // pixel taken off right and bottom.
    aCanvas.drawRect(r.adjusted(0, 0, -1, -1));
    aCanvas.restore();
}
