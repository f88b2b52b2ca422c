/*
 * Reads .pat text into line families and patterns, keeps the patterns in a catalogue sorted by
 * name and writes families back as text. A load runs from NactiStandardniSrafy, file by file, to
 * tSrafovaniSeznam::NactiDefinice, which cuts the text at the headers; each block goes to a new
 * pattern, which hands its lines to new families. The factor is applied in the family itself, on
 * reading and on writing. Name lookup is a binary search, so whatever adds patterns must sort
 * before the next lookup.
 */
#include "canvas/hatch_patterns.h"

#include <algorithm>
#include <cmath>

#include "canvas/definition_text.h"
#include "core/number_format.h"
#include "platform/errors.h"

// ---------------------------------------------------------------------------
// One line family

void tSrafovaniJednaCara::Clear() {
    fCarky.clear();
    fDelkaCarek = 0;
}

// A gap of -0.5 adds 0.5 and a dot adds nothing, so the total stays 0 for a sequence of dots
// alone, which NactiDefinici tests for.
void tSrafovaniJednaCara::PridejCarku(double aCarka) {
    fCarky.push_back(aCarka);
    fDelkaCarek += std::fabs(aCarka);
}

void tSrafovaniJednaCara::NactiDefinici(const QString& aVstup, double aNasobit) {
    if (aNasobit == 0) aNasobit = 1;
    // The split comes before the numbers are parsed, so decimals need a dot: "0,5" becomes the two
    // fields 0 and 5.
    const QStringList pole = aVstup.trimmed().split(u',');
    double* const pevna[] = {&UhelStupnu, &OriginX, &OriginY, &DeltaX, &DeltaY};
    for (qsizetype i = 0; i < pole.size(); ++i) {
        const double v = StrToFloatDotOrComma(pole[i]);
        if (i == 0)
            UhelStupnu = v;  // the angle is never scaled
        else if (i < 5)
            *pevna[i] = v * aNasobit;
        else
            PridejCarku(v * aNasobit);
    }
    // Reversing both offsets steps through the same set of parallel lines in the opposite order,
    // so the pattern is unchanged.
    if (DeltaY < 0) {
        DeltaY = -DeltaY;
        DeltaX = -DeltaX;
    }
    // Only dots: a unit gap keeps them apart, whatever the file's units.
    if (PocetCarek() > 0 && fDelkaCarek == 0) PridejCarku(-1);
}

// An origin of 3 with shift -1 and factor 10 is written as 20. Offsets and dashes take the factor
// but not the shift; the angle takes neither.
void tSrafovaniJednaCara::ZapisDefinici(QString& aVystup, double aNasobit, double aPosunX,
                                        double aPosunY) const {
    if (aNasobit == 0) aNasobit = 1;
    const tNumberFormat& f = FixedNumberFormat();
    QStringList pole{FloatToStr(UhelStupnu, f), FloatToStr((OriginX + aPosunX) * aNasobit, f),
                     FloatToStr((OriginY + aPosunY) * aNasobit, f), FloatToStr(DeltaX * aNasobit, f),
                     FloatToStr(DeltaY * aNasobit, f)};
    for (double c : fCarky) pole.append(FloatToStr(c * aNasobit, f));
    aVystup = pole.join(QStringLiteral(", "));
}

// ---------------------------------------------------------------------------
// Lists of families

tSrafovaniJednaCara* tSrafovaniCaryList::Pridej(std::unique_ptr<tSrafovaniJednaCara> aCara) {
    // The returned pointer survives later additions and sorting, since only the owning pointers
    // move in the vector; Clear ends it.
    fCary.push_back(std::move(aCara));
    return fCary.back().get();
}

void tSrafovaniSeznamCar::ZapisDefinici(QStringList& aVystup, double aNasobit) const {
    if (fCary.empty()) return;
    // The first origin is the base for all: (5, 5) and (7, 6) come out as (0, 0) and (2, 1) times
    // the factor.
    const double ox = fCary.front()->OriginX;
    const double oy = fCary.front()->OriginY;
    for (const auto& c : fCary) {
        QString radek;
        c->ZapisDefinici(radek, aNasobit, -ox, -oy);
        aVystup.append(radek);
    }
}

void tSrafovaniKompletni::NactiDefinici(const QStringList& aVstup, int32_t aIdKategorie,
                                        double aNasobit) {
    fIdKategorie = aIdKategorie;
    if (aVstup.size() < 2) return;
    qsizetype prvni = 0;
    const QString hlavicka = aVstup[0].trimmed();
    if (hlavicka.startsWith(u'*')) {
        const QString text = hlavicka.mid(1);
        // Only the first comma divides, so the comment may hold more of them; spaces beside it
        // stay in the name or the comment.
        const qsizetype carka = text.indexOf(u',');
        if (carka < 0) {
            fJmeno = text.toUpper();
            fKomentar.clear();
        } else {
            fJmeno = text.left(carka).toUpper();
            fKomentar = text.mid(carka + 1);
        }
        prvni = 1;
    } else {
        fJmeno = QStringLiteral("?");
        fKomentar = QStringLiteral("?");
    }
    for (qsizetype i = prvni; i < aVstup.size(); ++i) {
        QString radek = aVstup[i].trimmed();
        const qsizetype strednik = radek.indexOf(u';');
        // A line that holds only a remark becomes empty here and is skipped.
        if (strednik >= 0) radek = radek.left(strednik).trimmed();
        if (radek.isEmpty()) continue;
        auto cara = std::make_unique<tSrafovaniJednaCara>();
        // If this throws, the families already added stay and the sort is left out; the catalogue
        // discards such a pattern whole.
        cara->NactiDefinici(radek, aNasobit);
        Pridej(std::move(cara));
    }
    SeradCaryPodleUhlu();
}

void tSrafovaniKompletni::ZapisDefinici(QStringList& aVystup, double aNasobit) const {
    aVystup.append(QStringLiteral("*") + fJmeno + QStringLiteral(",") + fKomentar);
    for (const auto& c : fCary) {
        QString radek;
        c->ZapisDefinici(radek, aNasobit, 0, 0);
        aVystup.append(radek);
    }
}

// Degrees are compared as written, so 0 and 180 count as different; families of equal angle may
// change places.
void tSrafovaniKompletni::SeradCaryPodleUhlu() {
    std::sort(fCary.begin(), fCary.end(),
              [](const auto& a, const auto& b) { return a->UhelStupnu < b->UhelStupnu; });
}

// ---------------------------------------------------------------------------
// The catalogue

int32_t tSrafovaniSeznam::NajdiIndexPodleJmena(const QString& aJmeno) const { return FindCatalogueName(fSeznam, aJmeno); }

tSrafovaniKompletni* tSrafovaniSeznam::NajdiPodleJmena(const QString& aJmeno) const {
    const int32_t i = NajdiIndexPodleJmena(aJmeno);
    return i < 0 ? nullptr : GetItem(i);
}

QString tSrafovaniSeznam::DejKategorii(int32_t aIdKategorie) const { return fNazvyKategorii.Nazev(aIdKategorie); }

int32_t tSrafovaniSeznam::DejIdKategorie(const QString& aKategorie) const { return fNazvyKategorii.Id(aKategorie); }

void tSrafovaniSeznam::NactiDefinice(const QStringList& aVstup, const QString& aKategorie,
                                     double aNasobit, bool aNastavitJakoVychoziKategorii) {
    // An unknown category gives -1 and is added by Zajisti at the first pattern, so text without a
    // header adds none.
    int32_t id = DejIdKategorie(aKategorie);
    try {
        qsizetype i = 0;
        const qsizetype n = aVstup.size();
        while (i < n && !aVstup[i].startsWith(u'*')) ++i;  // text before the first header
        while (i < n) {
            qsizetype konec = i + 1;
            while (konec < n && !aVstup[konec].startsWith(u'*')) ++konec;
            id = fNazvyKategorii.Zajisti(id, aKategorie);
            if (aNastavitJakoVychoziKategorii) fIdVychoziKategorie = id;
            // Held here until it is read completely, so a throw frees the half-read pattern before
            // it can join the list.
            auto vzor = std::make_unique<tSrafovaniKompletni>();
            vzor->NactiDefinici(aVstup.mid(i, konec - i), id, aNasobit);
            fSeznam.push_back(std::move(vzor));
            i = konec;
        }
    } catch (...) {
        // The patterns before the bad one are already appended and must be in order for the binary
        // search.
        SeradPodleJmena();
        throw;
    }
    SeradPodleJmena();
}

void tSrafovaniSeznam::NactiDefiniceZeSouboru(const QString& aTexturesFolder, const QString& aSoubor,
                                              const QString& aKategorie, double aNasobit,
                                              bool aNastavitJakoVychoziKategorii) {
    LoadDefinitionFile(
        aTexturesFolder + QStringLiteral("Srafy/") + aSoubor, LoadTextLinesBomOr1250,
        [&](const QStringList& lines) { NactiDefinice(lines, aKategorie, aNasobit, aNastavitJakoVychoziKategorii); },
        QStringLiteral("Při načítání šraf ze souboru %1 došlo k chybě: %2."));
}

void tSrafovaniSeznam::SeradPodleJmena() { SortCatalogueNames(fSeznam); }

// Patterns carry category ids, so the patterns and the category names have to be emptied together.
void tSrafovaniSeznam::Clear() {
    fSeznam.clear();
    fNazvyKategorii.Clear();
    fIdVychoziKategorie = 0;
}

// ---------------------------------------------------------------------------
// The delivered pattern files

const std::array<tSouborSraf, 47> SouborySraf = {{
    {"01.pat", "Cihly", 0.001, false},
    {"02.pat", "Čtverečky a pruhy", 0.1, false},
    {"03.pat", "Diamantový plech", 1, false},
    {"04.pat", "Dřevo", 0.01, false},
    {"05.pat", "Geometrické šrafy", 0.1, false},
    {"06.pat", "Kámen", 0.01, false},
    {"20.pat", "Kámen", 0.1, false},
    {"07.pat", "Ostatní", 1, false},
    {"08.pat", "Ostatní", 0.001, false},
    {"09.pat", "Písmena a číslice", 0.01, false},
    {"10.pat", "Pravoúhlé mřížky", 0.1, false},
    {"11.pat", "Rovnoběžné čáry", 0.1, false},
    {"12.pat", "Vegetace, stromy", 1, false},
    {"13.pat", "Střešní krytina", 0.001, false},
    {"14.pat", "Vegetace, stromy", 0.1, false},
    {"15.pat", "Vegetace, stromy", 0.1, false},
    {"16.pat", "Vlnky", 0.01, false},
    {"00.pat", "Základní šrafy", 1, true},
    {"17.pat", "Dřevo", 0.02, false},
    {"18.pat", "Sklo", 0.02, false},
    {"19.pat", "Zemina", 0.1, false},
    {"21.pat", "Beton a zdivo", 0.1, false},
    {"quv1.pat", "Druhy pozemku", 0.2, false},
    {"quv2.pat", "Dlažba", 0.01, false},
    {"22.pat", "Izolace", 0.25, false},
    {"23.pat", "Izolace", 0.1, false},
    {"quv3.pat", "Beton a zdivo", 0.25, false},
    {"quv4.pat", "Cihly", 0.25, false},
    {"quv5.pat", "Dlažba", 1, false},
    {"quv6.pat", "Kámen", 1, false},
    {"quv7.pat", "Dlažba", 0.4, false},
    {"quv8.pat", "Dlažba", 0.02, false},
    {"quv9.pat", "Ostatní", 0.1, false},
    {"quv10.pat", "Vegetace, stromy", 1, false},
    {"quv11.pat", "Geometrické šrafy", 1, false},
    {"quv12.pat", "Geometrické šrafy", 0.5, false},
    {"quv13.pat", "Ostatní", 1, false},
    {"quv14.pat", "Dřevo", 1, false},
    {"quv15.pat", "Dlažba", 0.5, false},
    {"quv16.pat", "Ostatní", 0.5, false},
    {"quv17.pat", "Vegetace, stromy", 0.5, false},
    {"quv18.pat", "Dřevo", 0.05, false},
    {"quv19.pat", "Ostatní", 0.02, false},
    {"quv20.pat", "Beton a zdivo", 0.05, false},
    {"quv21.pat", "Rovnoběžné čáry", 0.05, false},
    {"quv22.pat", "Rovnoběžné čáry", 0.2, false},
    {"quv23.pat", "Sklo", 0.5, false},
}};

// Adds to what aSeznam already holds, so a second call loads the patterns again. Files may share a
// category with different factors, such as Kámen with 0.01 and 0.1; only 00.pat sets the default
// category.
void NactiStandardniSrafy(tSrafovaniSeznam& aSeznam, const QString& aTexturesFolder) {
    for (const tSouborSraf& s : SouborySraf)
        aSeznam.NactiDefiniceZeSouboru(aTexturesFolder, QString::fromLatin1(s.soubor),
                                       QString::fromUtf8(s.kategorie), s.nasobit, s.vychoziKategorie);
}

tSrafovaniSeznam& SrafovaniSeznam() {
    // Built on the first call, which the language makes thread-safe; later changes to the contents
    // are not locked.
    static tSrafovaniSeznam seznam;
    return seznam;
}
