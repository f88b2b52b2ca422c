/*
 * Reads dashed line types from definition text, keeps them in a catalogue sorted by name and draws
 * samples of them. A definition is a header line beginning with an asterisk and a data line
 * beginning with A; the catalogue pairs them up and each type parses its own pair. Numeric codes
 * are a second way in: they point to types that the list owns, so they can be assigned only after
 * loading and are dropped together with the list.
 */
#include "canvas/line_types.h"

#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>

#include "canvas/definition_text.h"
#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/number_format.h"
#include "platform/errors.h"

// Keeps fDelkaCarek equal to the sum of the absolute values in fCarky, so a negative entry
// lengthens the pattern too: 2 and -1 make 3.
void tDruhyCar_Zaklad::PridejCarku(float aCarka) {
    fCarky.push_back(aCarka);
    fDelkaCarek += std::fabs(aCarka);
}

void tDruhyCar_Zaklad::NactiDefinici(const QString& aVstupHlavicka, const QString& aVstupData,
                                     float aNasobit) {
    // split returns at least one part even for an empty text, so the first one can be read
    // unchecked. Parts after the second are ignored.
    const QStringList hlavicka = aVstupHlavicka.split(u',');
    fJmeno = hlavicka[0].trimmed();
    if (fJmeno.startsWith(u'*')) fJmeno.remove(0, 1);
    fKomentar = hlavicka.size() >= 2 ? hlavicka[1].trimmed() : fJmeno;
    // Both are reset together, so that a repeated call does not add to the earlier pattern.
    fCarky.clear();
    fDelkaCarek = 0;
    const double nasobit = aNasobit == 0 ? 1.0 : double(aNasobit);
    const QStringList data = aVstupData.trimmed().split(u',');
    // Needs the letter A and two to kNejviceCarek numbers: "A,2,-1" is the shortest form. The name
    // is set before this test because the message contains it.
    if (data.size() < 3 || data.size() - 1 > kNejviceCarek || data[0].trimmed().toUpper() != QStringLiteral("A"))
        RaiseError(QStringLiteral("Chybná definice druhu čáry (%1).").arg(fJmeno));
    for (qsizetype i = 1; i < data.size(); ++i)
        PridejCarku(float(StrToFloatDotOrComma(data[i].trimmed()) * nasobit));
    // A pattern of zeros only, such as "A,0,0", has no length; the added -1 gives it length 1.
    if (!fCarky.empty() && fDelkaCarek == 0) PridejCarku(-1);
}

namespace {

/// Draws a sample line into the rectangle through a temporary target on a
/// picture of the rectangle's size; dashes empty for a solid line.
void NakresliVzorek(QPainter& aCil, const QRect& aRect, TAlphaColor aPozadi, TAlphaColor aBarva, float aSirka,
                    const std::vector<float>* aCarky) {
    if (aRect.width() <= 0 || aRect.height() <= 0) return;
    QImage obrazek(aRect.size(), QImage::Format_ARGB32_Premultiplied);
    {
        // The inner block destroys the target before obrazek is drawn, so the picture is finished
        // by then.
        tPlatno k;
        k.PripravProPainter(&obrazek, obrazek.rect(), true, false);
        tUniCanvas& c = *k.UniCanvas;
        c.BeginDraw();
        // Ends the drawing also when a step below throws, and does so while k still exists.
        const auto konec = qScopeGuard([&c] { c.EndDraw(); });
        // A new QImage has undefined pixels, so the background has to cover all of it first.
        c.Clear(aPozadi);
        if (aCarky) {
            c.XXPen.SetUserDashes(*aCarky);
            c.XXPen.SetStyle(tRPen::psUserStyle);
        } else {
            c.XXPen.SetStyle(tRPen::psSolid);
        }
        c.XXPen.SetColor(BgraToColor(aBarva));
        c.XXPen.SetWidth(aSirka);
        const double h = aRect.height(), w = aRect.width();
        // Leaves a quarter of the height free at both ends: in 100 x 20 the line runs from (5, 10)
        // to (95, 10).
        c.Line(h / 4, h / 2, w - h / 4, h / 2);
    }
    aCil.drawImage(aRect.topLeft(), obrazek);
}

}  // namespace

void tDruhyCar_Zaklad::NakresliUkazku(QPainter& aCil, const QRect& aRect, TAlphaColor aBarvaPozadiBgra,
                                      TAlphaColor aBarvaCaryBgra, float aSirkaCary) const {
    const double f = FaktorUkazkyDruhuCary(fDelkaCarek, aRect.width());
    // The scaled dashes go into a copy; the stored pattern keeps its own units.
    std::vector<float> carky(fCarky.size());
    for (size_t i = 0; i < fCarky.size(); ++i) carky[i] = float(fCarky[i] * f);
    NakresliVzorek(aCil, aRect, aBarvaPozadiBgra, aBarvaCaryBgra, aSirkaCary, &carky);
}

void tDruhyCar_Zaklad::NakresliUkazkuPlneCary(QPainter& aCil, const QRect& aRect, TAlphaColor aBarvaPozadiBgra,
                                              TAlphaColor aBarvaCaryBgra, float aSirkaCary) {
    NakresliVzorek(aCil, aRect, aBarvaPozadiBgra, aBarvaCaryBgra, aSirkaCary, nullptr);
}

void tDruhyCarSeznam::NactiDefiniceZeSouboru(const QString& aTexturesFolder, const QString& aSoubor,
                                             const QString& aKategorie, float aNasobit,
                                             bool aNastavitJakoVychoziKategorii) {
    // The folder is joined without a separator, so aTexturesFolder has to end with a slash.
    LoadDefinitionFile(
        aTexturesFolder + QStringLiteral("Cary/") + aSoubor, LoadTextLinesBomOr1250,
        [&](const QStringList& lines) { NactiDefinice(lines, aKategorie, aNasobit, aNastavitJakoVychoziKategorii); },
        QStringLiteral("Při načítání čar ze souboru %1 došlo k chybě: %2."));
}

// Appends to what the catalogue already holds. The asterisk must be the first character of the
// line; one after a space does not begin a definition.
void tDruhyCarSeznam::NactiDefinice(const QStringList& aVstup, const QString& aKategorie, float aNasobit,
                                    bool aNastavitJakoVychoziKategorii) {
    int32_t id = DejIdKategorie(aKategorie);
    const qsizetype n = aVstup.size();
    qsizetype i = 0;
    try {
        while (i < n) {
            while (i < n && !aVstup[i].startsWith(u'*')) ++i;
            if (i >= n) break;
            QStringList sebrane{aVstup[i].trimmed()};
            ++i;
            // Takes the first line that is not blank as the data and stops at the next header, so
            // a header without data does not swallow its neighbour. Further lines up to the next
            // header are skipped by the search above.
            while (i < n && !aVstup[i].startsWith(u'*') && sebrane.size() < 2) {
                const QString radek = aVstup[i].trimmed();
                ++i;
                if (!radek.isEmpty()) sebrane.append(radek);
            }
            if (sebrane.size() != 2) continue;  // a header without its data line
            auto druh = std::make_unique<tDruhyCar_Zaklad>();
            // Done only once a header and its data are found, so text without a complete pair
            // changes neither the category names nor the default category.
            id = fNazvyKategorii.Zajisti(id, aKategorie);
            if (aNastavitJakoVychoziKategorii) fIdVychoziKategorie = id;
            // Raises on a wrong definition before the type is added, so the list holds no
            // half-read type.
            druh->NactiDefinici(sebrane[0], sebrane[1], aNasobit);
            druh->SetIdKategorie(id);
            fSeznam.push_back(std::move(druh));
        }
    } catch (...) {
        // Types read before the error stay in the catalogue, so they are sorted before the error
        // goes on.
        SeradPodleJmena();
        throw;
    }
    SeradPodleJmena();
}

void tDruhyCarSeznam::SeradPodleJmena() { SortCatalogueNames(fSeznam); }

int32_t tDruhyCarSeznam::NajdiIndexPodleJmena(const QString& aJmeno) const { return FindCatalogueName(fSeznam, aJmeno); }

tDruhyCar_Zaklad* tDruhyCarSeznam::NajdiPodleJmena(const QString& aJmeno) const {
    const int32_t i = NajdiIndexPodleJmena(aJmeno);
    return i < 0 ? nullptr : GetItem(i);
}

void tDruhyCarSeznam::PriradCiselnyKod(int32_t aCiselnyKod, const QString& aJmeno) {
    // A name that is not in the catalogue is passed over without an error; a code that is already
    // assigned moves to the new type.
    if (tDruhyCar_Zaklad* druh = NajdiPodleJmena(aJmeno)) fCiselneKody.insert(aCiselnyKod, druh);
}

// Null when the code is not assigned. The type belongs to the list and must not be used after
// Clear.
tDruhyCar_Zaklad* tDruhyCarSeznam::NajdiPodleCiselnehoKodu(int32_t aCiselnyKod) const {
    return fCiselneKody.value(aCiselnyKod, nullptr);
}

std::vector<int32_t> tDruhyCarSeznam::DejCiselneKody() const {
    std::vector<int32_t> kody;
    kody.reserve(size_t(fCiselneKody.size()));
    for (auto it = fCiselneKody.cbegin(); it != fCiselneKody.cend(); ++it) kody.push_back(it.key());
    return kody;
}

int32_t tDruhyCarSeznam::DejIdKategorie(const QString& aKategorie) const { return fNazvyKategorii.Id(aKategorie); }

QString tDruhyCarSeznam::DejKategorii(int32_t aIdKategorie) const { return fNazvyKategorii.Nazev(aIdKategorie); }

void tDruhyCarSeznam::Clear() {
    // The codes point into fSeznam, so they go first. After a new load they have to be assigned
    // again.
    fCiselneKody.clear();
    fSeznam.clear();
    fNazvyKategorii.Clear();
    fIdVychoziKategorie = 0;
}

// Ties codes to names that must match the loaded definitions; if one is renamed in the file, its
// code finds nothing.
const std::array<tKodDruhuCary, 16> StandardniKodyDruhuCar = {{
    {10, "ČÁRKOVANÁ-1-1"},   {11, "ČÁRKOVANÁ-2-1"},   {12, "ČÁRKOVANÁ-4-1"},  {20, "ČÁRKOVANÁ-DK"},
    {21, "ČÁRKOVANÁ-DKK"},   {30, "PŘERUŠOVANÁ-2-3"}, {40, "ČERCHOVANÁ-1"},   {41, "ČERCHOVANÁ-1-P"},
    {42, "ČERCHOVANÁ-1-D"},  {43, "ČERCHOVANÁ-2"},    {44, "ČERCHOVANÁ-2-P"}, {45, "ČERCHOVANÁ-2-D"},
    {46, "ČERCHOVANÁ-3"},    {47, "ČERCHOVANÁ-3-P"},  {48, "ČERCHOVANÁ-3-D"}, {60, "TEČKOVANÁ"},
}};

void NactiStandardniDruhyCar(tDruhyCarSeznam& aSeznam, const QString& aTexturesFolder) {
    // Loading comes first, because the loop below looks each name up in the catalogue. The default
    // category is left as it is.
    aSeznam.NactiDefiniceZeSouboru(aTexturesFolder, QStringLiteral("quv01.lin"),
                                   QStringLiteral("Základní čáry"), 1, false);
    for (const tKodDruhuCary& k : StandardniKodyDruhuCar)
        aSeznam.PriradCiselnyKod(k.kod, QString::fromUtf8(k.jmeno));
}

tDruhyCarSeznam& DruhyCarSeznam() {
    // Created at the first call and shared by all callers until the program ends.
    static tDruhyCarSeznam seznam;
    return seznam;
}

double FaktorUkazkyDruhuCary(double aDelkaCarek, double aSirka) {
    // Starts at 24 and shrinks until two repeats of the pattern fit the width: length 3 and width
    // 100 give 144, too long, then f = 16 gives 96 and is returned.
    double f = 24;
    // A pattern of length 0 fits at once; a tiny width stops once f underflows.
    while (aDelkaCarek * f * 2 > aSirka && f > 1e-300) f /= 1.5;
    return f;
}
