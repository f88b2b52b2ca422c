/*
 * Reads tab-separated product lists into memory and hands out the manufacturers' DXF drawings,
 * each loaded on first request and then kept. Manufacturers have to be registered before the lists
 * are read, because the list files are looked up in their folders. A drawing request goes from the
 * product to its manufacturer, then to the cached entry for the file name, and comes back as a
 * pointer the cache still owns. The 2D and 3D requests then write placement into that shared
 * document, so the latest request decides how it is shown. Dropping unused entries or clearing the
 * manufacturers ends the life of such pointers.
 */
#include "dxf/dxf_catalogue.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include "core/code_pages.h"
#include "core/number_format.h"
#include "dxf/dxf_document.h"
#include "platform/error_causes.h"
#include "platform/errors.h"
#include "platform/installed_services.h"
#include "platform/user_interaction.h"

namespace {

// The one form in which ids, file names and filter words are compared; both sides of a comparison
// have to pass through it.
QString Velka(const QString& s) { return s.toUpper(); }

// An empty folder stays empty, so a file name joined to it remains relative instead of starting at
// the root.
QString SeSpojovnikem(const QString& aSlozka) {
    if (aSlozka.isEmpty() || aSlozka.endsWith(QLatin1Char('/'))) return aSlozka;
    return aSlozka + QLatin1Char('/');
}

/// The text of a product file: a byte-order mark names its encoding, else the ANSI code page.
QString TextSouboru(const QByteArray& b) {
    if (b.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(b.mid(3));
    if (b.startsWith("\xFF\xFE") || b.startsWith("\xFE\xFF")) {
        // The mark picks the byte order and is cut off before decoding; left in, it could end up
        // in the first column of the first line.
        QStringDecoder d(b.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return d.decode(b.mid(2));
    }
    return Windows1250ToString(b);
}

/// Blanks and control characters off both ends, but not the TABs: a line
/// whose first column is empty keeps its columns in their places.
QString OrizniKrajeRadku(const QString& s) {
    // The carriage return that remains after splitting the text at line feeds is removed here too.
    auto orezat = [](QChar c) { return c != QLatin1Char('\t') && (c.isSpace() || c.unicode() < 32); };
    qsizetype a = 0, z = s.size();
    while (a < z && orezat(s[a])) ++a;
    while (z > a && orezat(s[z - 1])) --z;
    return s.mid(a, z - a);
}

// A decimal comma is turned into the user's separator first, so "1,5" reads the same under either
// setting. The exception for bad text travels through NactiRadek up to NactiSoubor, which ends the
// reading of that list.
double Cislo(const QString& s) {
    const tNumberFormat f = UserNumberFormat();
    QString t = s.trimmed();
    t.replace(QLatin1Char(','), f.decimalSeparator);
    double v = 0;
    if (!TryStrToFloat(t, f, v))
        throw tConversionError(QString::fromUtf8("„%1“ není platné číslo.").arg(s.trimmed()));
    return v;
}

// Drawing units per metre: with "MM" a length of 2500 is divided by 1000 and gives 2.5 m. Any
// other text, an empty one included, counts as metres.
double Delitel(const QString& aJednotka) {
    const QString j = aJednotka.trimmed().toUpper();
    if (j == QLatin1String("DM")) return 10;
    if (j == QLatin1String("CM")) return 100;
    if (j == QLatin1String("MM")) return 1000;
    return 1;
}

}  // namespace

bool JeBezpecneJmenoSouboru(const QString& aJmeno) {
    // Two dots are refused anywhere in the name, so "a..b" fails as well. An empty name fails too,
    // which is how a product without a 3D file ends up with no drawing.
    if (aJmeno.isEmpty() || aJmeno.contains(QLatin1Char('/')) || aJmeno.contains(QLatin1Char('\\')) ||
        aJmeno.contains(QLatin1Char(':')) || aJmeno.contains(QLatin1String("..")))
        return false;
    for (QChar c : aJmeno)
        if (c.unicode() < 32) return false;
    return true;
}

// ----- product -----

bool tDxfHotovyObjekt::SplnujeFiltr(const QString& aFiltr) const {
    QString f = Velka(aFiltr.trimmed());
    // A blank filter accepts the product; one made only of separators does too, since the loop
    // below then has no word to test.
    if (f.isEmpty()) return true;
    for (QChar& c : f)
        if (c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char(';')) c = QLatin1Char('\n');
    const QString texty[4] = {Velka(IdVyrobku), Velka(Nazev), Velka(Popis), Velka(Podrobnosti)};
    // Words may match in different texts: "bench, 120" passes when the name holds BENCH and only
    // the description holds 120. The first word found nowhere rejects the product.
    for (const QString& slovo : f.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        bool nalezeno = false;
        for (const QString& t : texty)
            if (t.contains(slovo)) {
                nalezeno = true;
                break;
            }
        if (!nalezeno) return false;
    }
    return true;
}

// ----- product pages -----

QString& tDxfInterniPolozkyWebVyrobce_Velmaro::Adresa() {
    // Returned by reference, so assigning to it changes the page addresses built afterwards.
    static QString a = QStringLiteral("https://velmaro.example");
    return a;
}
QString tDxfInterniPolozkyWebVyrobce_Velmaro::DejWebVyrobce(const QString& aIdVyrobku) const {
    return Adresa() + QStringLiteral("/cz/nabidka/,") + aIdVyrobku;
}
QString& tDxfInterniPolozkyWebVyrobce_Brisko::Adresa() {
    static QString a = QStringLiteral("https://brisko.example");
    return a;
}
QString tDxfInterniPolozkyWebVyrobce_Brisko::DejWebVyrobce(const QString& aIdVyrobku) const {
    return Adresa() + QStringLiteral("/-") + aIdVyrobku;
}

// ----- cached drawing -----

tDxfInterniPolozka::tDxfInterniPolozka(tDxfInterniPolozkyJedenVyrobce* aRodic, const QString& aIdVyrobku,
                                       const QString& aSoubor)
    : fRodic(aRodic), fIdVyrobku(aIdVyrobku), fSoubor(aSoubor) {}

// Defined here because the header only declares tDxf, and unique_ptr needs the complete type to
// delete it.
tDxfInterniPolozka::~tDxfInterniPolozka() = default;

QString tDxfInterniPolozka::GetSouborVcetneCesty() const { return SeSpojovnikem(fRodic->Slozka()) + fSoubor; }

void tDxfInterniPolozka::Nacti() {
    // The document is created before the load is tried, so after a failure fDxf is still set and
    // this test prevents another attempt and a second warning.
    if (fDxf) return;
    fDxf = std::make_unique<tDxf>();
    // Counts attempts, so a failed load is included.
    ++fRodic->PocetNacteni;
    try {
        fDxf->InternalLoadFromFile(GetSouborVcetneCesty() + QLatin1String(kPriponaDxfKatalogu));
    } catch (const std::exception& e) {
        fChybaPriNacitani = true;
        ShowWarning(ExceptionMessage(e));
    }
}

const tDxfLimitsWithSum& tDxfInterniPolozka::GetLimits() {
    // Without a document the default extents are returned and the ready flag stays off, so a call
    // made after Nacti still computes them.
    if (!fLimitsReady && fDxf) {
        fDxf->GetLimits(fLimits);
        fLimitsReady = true;
    }
    return fLimits;
}

// ----- one manufacturer -----

tDxfInterniPolozkyJedenVyrobce::tDxfInterniPolozkyJedenVyrobce(const QString& aIdVyrobce, const QString& aSlozka,
                                                               std::unique_ptr<tDxfInterniPolozkyWebVyrobce> aWeb)
    : fIdVyrobce(aIdVyrobce), fSlozka(aSlozka), fWebVyrobce(std::move(aWeb)) {}

tDxfInterniPolozkyJedenVyrobce::~tDxfInterniPolozkyJedenVyrobce() = default;

QString tDxfInterniPolozkyJedenVyrobce::DejSouborSNahledem(const QString&) const { return {}; }

QString tDxfInterniPolozkyJedenVyrobce_Velmaro::DejSouborSNahledem(const QString& aIdVyrobku) const {
    // The product code becomes part of a path here, so it must pass the same test as a file name.
    if (!JeBezpecneJmenoSouboru(aIdVyrobku)) return {};
    return SeSpojovnikem(fSlozka) + QStringLiteral("Preview/") + aIdVyrobku + QStringLiteral(".jpg");
}
QString tDxfInterniPolozkyJedenVyrobce_Brisko::DejSouborSNahledem(const QString& aIdVyrobku) const {
    if (!JeBezpecneJmenoSouboru(aIdVyrobku)) return {};
    return SeSpojovnikem(fSlozka) + QStringLiteral("Preview/") + aIdVyrobku + QStringLiteral(".jpg");
}

tDxf* tDxfInterniPolozkyJedenVyrobce::DejDxfProSoubor(const QString& aIdVyrobku, const QString& aSoubor,
                                                      tDxfLimitsWithSum* aLimits, bool* aChyba) {
    // Set beforehand so that the early return below reports an error; the real state replaces it
    // after loading.
    if (aChyba) *aChyba = true;
    if (!JeBezpecneJmenoSouboru(aSoubor)) return nullptr;
    tDxfInterniPolozka* p = nullptr;
    // Entries are found by file name alone, so products naming the same file share one document.
    const QString hledany = Velka(aSoubor);
    for (const auto& x : fPolozky)
        if (Velka(x->fSoubor) == hledany) {
            p = x.get();
            break;
        }
    if (!p) {
        fPolozky.push_back(std::make_unique<tDxfInterniPolozka>(this, aIdVyrobku, aSoubor));
        p = fPolozky.back().get();
    }
    p->Nacti();
    // Has to follow Nacti, since the extents are computed only once a document exists.
    if (aLimits) *aLimits = p->GetLimits();
    if (aChyba) *aChyba = p->fChybaPriNacitani;
    // After a failed load this is still a non-null document, so callers have to look at aChyba and
    // not just at the pointer. The entry keeps ownership.
    return p->fDxf.get();
}

// An empty list has the same effect as no list: everything is dropped. Document pointers obtained
// earlier for the dropped entries become invalid, and the next request reads the file again.
void tDxfInterniPolozkyJedenVyrobce::OdstranNepouzite(const QStringList* aPouzite) {
    QStringList pouzite;
    if (aPouzite)
        for (const QString& s : *aPouzite) pouzite.append(Velka(s));
    std::erase_if(fPolozky, [&](const std::unique_ptr<tDxfInterniPolozka>& p) {
        return !pouzite.contains(Velka(fIdVyrobce + QLatin1Char('\t') + p->fIdVyrobku));
    });
}

tDxfInterniPolozkyJedenVyrobce* tDxfInterniPolozkyVsichniVyrobci::NajdiVyrobce(const QString& aIdVyrobce) const {
    const QString h = Velka(aIdVyrobce);
    for (const auto& v : fList)
        if (Velka(v->IdVyrobce()) == h) return v.get();
    return nullptr;
}

// ----- the catalogue -----

tDxfHotoveObjekty::tDxfHotoveObjekty() = default;
tDxfHotoveObjekty::~tDxfHotoveObjekty() = default;

void tDxfHotoveObjekty::PridejVyrobce(const QString& aIdVyrobce, const QString& aSlozka,
                                      std::unique_ptr<tDxfInterniPolozkyWebVyrobce> aWeb) {
    std::unique_ptr<tDxfInterniPolozkyJedenVyrobce> v;
    // The match is exact here although NajdiVyrobce ignores case: "velmaro" would be found later
    // but would have no preview pictures.
    if (aIdVyrobce == QLatin1String("Velmaro"))
        v = std::make_unique<tDxfInterniPolozkyJedenVyrobce_Velmaro>(aIdVyrobce, aSlozka, std::move(aWeb));
    else if (aIdVyrobce == QLatin1String("Brisko"))
        v = std::make_unique<tDxfInterniPolozkyJedenVyrobce_Brisko>(aIdVyrobce, aSlozka, std::move(aWeb));
    else
        v = std::make_unique<tDxfInterniPolozkyJedenVyrobce>(aIdVyrobce, aSlozka, std::move(aWeb));
    fVyrobci.Pridej(std::move(v));
}

void tDxfHotoveObjekty::NaplnDatabazi() {
    // Emptied first, so a repeated call does not list the products twice.
    Vymaz();
    for (const tSouborVyrobku& s : kSouboryVyrobku) {
        const QString id = QString::fromLatin1(s.IdVyrobce);
        const tDxfInterniPolozkyJedenVyrobce* v = fVyrobci.NajdiVyrobce(id);
        // A manufacturer that is not registered has no folder to read from, so its lists are
        // passed over.
        if (!v) continue;
        NactiSoubor(SeSpojovnikem(v->Slozka()) + QString::fromLatin1(s.Soubor), id);
    }
}

void tDxfHotoveObjekty::NactiSoubor(const QString& aSoubor, const QString& aIdVyrobce) {
    QFile f(aSoubor);
    if (!f.exists()) return;
    // The exception stops here, so NaplnDatabazi goes on with the next list. Products from lines
    // before the bad one stay in the catalogue; the lines after it are not read.
    try {
        if (!f.open(QIODevice::ReadOnly))
            throw tQuvError(QString::fromUtf8("Soubor %1 nelze otevřít: %2").arg(aSoubor, PricinaChybySouboru(f)));
        // a product file is a few kilobytes; anything far larger is not one
        if (f.size() > 64 * 1024 * 1024)
            throw tQuvError(QString::fromUtf8("Soubor %1 není seznam výrobků.").arg(aSoubor));
        const QString text = TextSouboru(f.readAll());
        for (const QString& r : text.split(QLatin1Char('\n'))) NactiRadek(r, aIdVyrobce);
    } catch (const std::exception& e) {
        ShowWarning(QString::fromUtf8("Chyba při načítání seznamu výrobků %1: %2").arg(aSoubor, ExceptionMessage(e)));
    }
}

bool tDxfHotoveObjekty::NactiRadek(const QString& aRadek, const QString& aIdVyrobce) {
    const QString radek = OrizniKrajeRadku(aRadek);
    if (radek.isEmpty()) return false;
    QStringList s = radek.split(QLatin1Char('\t'));
    // Columns 0 to 25 are required and column 23 must be exactly "1". Column 26 may be missing and
    // is filled with "0" below, which keeps the later indexing in range.
    if (s.size() < 26 || s[23] != QLatin1String("1")) return false;
    while (s.size() < 27) s.append(QStringLiteral("0"));
    // Filled completely before it is added, so a number that throws leaves no half-read product
    // behind.
    auto o = std::make_unique<tDxfHotovyObjekt>();
    o->IdVyrobce = aIdVyrobce;
    o->Soubor2D = s[0];
    const double zaklad2DX = Cislo(s[1]), zaklad2DY = Cislo(s[2]);
    o->Delitel2D = Delitel(s[3]);
    o->VrstvaKoty2D = s[4];
    o->VrstvaDopadovaPlocha2D = s[5];
    o->Soubor3D = s[6];
    const double zaklad3DX = Cislo(s[7]), zaklad3DY = Cislo(s[8]);
    o->Delitel3D = Delitel(s[9]);
    o->IdVyrobku = s[11];
    o->Nazev = s[12];
    o->Popis = s[20];
    o->Podrobnosti = s[22];
    o->RefBod2D_X = Cislo(s[24]);
    o->RefBod2D_Y = Cislo(s[25]);
    o->RefBod3D_Z = s[26].trimmed().isEmpty() ? 0 : Cislo(s[26]);
    // The reference point keeps its distance from the base point in both drawings: with a 2D base
    // of 100, a 2D reference of 150 and a 3D base of 20, the result is 20 + 150 - 100 = 70. These
    // are still drawing units; UmistiVykres divides them later.
    o->RefBod3D_X = zaklad3DX + o->RefBod2D_X - zaklad2DX;
    o->RefBod3D_Y = zaklad3DY + o->RefBod2D_Y - zaklad2DY;
    const std::pair klic(Velka(o->IdVyrobce), Velka(o->IdVyrobku));
    // The first product of a code wins the lookup, while a later duplicate still goes into
    // fObjekty and is listed. The pointer is taken before the move below and stays valid, because
    // growing the vector moves the unique_ptr and not the product.
    if (!fPodleKodu.contains(klic)) fPodleKodu.insert(klic, o.get());
    fObjekty.push_back(std::move(o));
    return true;
}

const tDxfHotovyObjekt* tDxfHotoveObjekty::DejHotovyObjekt(const QString& aIdVyrobce,
                                                           const QString& aIdVyrobku) const {
    return fPodleKodu.value(std::pair(Velka(aIdVyrobce), Velka(aIdVyrobku)), nullptr);
}

// Codes are appended in reading order, and what aKam already holds is kept.
void tDxfHotoveObjekty::DejKodyVyrobku(const QString& aIdVyrobce, const QString& aFiltr, QStringList& aKam) const {
    const QString v = Velka(aIdVyrobce);
    const bool bezFiltru = aFiltr.trimmed().isEmpty();
    for (const auto& o : fObjekty)
        if (Velka(o->IdVyrobce) == v && (bezFiltru || o->SplnujeFiltr(aFiltr))) aKam.append(o->IdVyrobku);
}

QString tDxfHotoveObjekty::DejSouborSNahledem(const QString& aIdVyrobce, const QString& aIdVyrobku) const {
    const tDxfInterniPolozkyJedenVyrobce* v = fVyrobci.NajdiVyrobce(aIdVyrobce);
    return v ? v->DejSouborSNahledem(aIdVyrobku) : QString();
}

QString tDxfHotoveObjekty::DejWebVyrobce(const QString& aIdVyrobce, const QString& aIdVyrobku) const {
    const tDxfInterniPolozkyJedenVyrobce* v = fVyrobci.NajdiVyrobce(aIdVyrobce);
    // A manufacturer may be registered without a page object, hence the second test.
    return v && v->WebVyrobce() ? v->WebVyrobce()->DejWebVyrobce(aIdVyrobku) : QString();
}

tDxf* tDxfHotoveObjekty::VykresVyrobku(const tDxfHotovyObjekt* aObjekt, const QString& aSoubor,
                                       tDxfLimitsWithSum* aLimits, bool* aChyba) {
    if (aChyba) *aChyba = true;
    if (!aObjekt) return nullptr;
    tDxfInterniPolozkyJedenVyrobce* v = fVyrobci.NajdiVyrobce(aObjekt->IdVyrobce);
    return v ? v->DejDxfProSoubor(aObjekt->IdVyrobku, aSoubor, aLimits, aChyba) : nullptr;
}

namespace {
/// The drawing's units per metre (never 0) and its reference point moved to the origin in metres.
double UmistiVykres(tDxfZobrazeni& z, double aDelitel, double x, double y) {
    // A divisor of 0 is replaced by 1, and callers use the returned value for their own divisions
    // instead of the product's field.
    const double k = aDelitel != 0 ? aDelitel : 1;
    z.Delitel = k;
    // A reference point at 1500 with 1000 units per metre gives a shift of 1.5.
    z.PosunX = x / k;
    z.PosunY = y / k;
    return k;
}
}  // namespace

tDxf* tDxfHotoveObjekty::DejDxfPro2D(const tDxfHotovyObjekt* aObjekt, bool aZobrazitDopadovouPlochu,
                                     tDxfLimitsWithSum& aLimits, bool* aChyba) {
    // Cleared at the start, so a caller that gets nullptr does not keep extents from an earlier
    // product.
    aLimits.Clear();
    tDxfLimitsWithSum l;
    // The file name is chosen conditionally because aObjekt is tested for null only inside
    // VykresVyrobku.
    tDxf* d = VykresVyrobku(aObjekt, aObjekt ? aObjekt->Soubor2D : QString(), &l, aChyba);
    if (!d) return nullptr;
    const double k = UmistiVykres(d->pZobrazeni, aObjekt->Delitel2D, aObjekt->RefBod2D_X, aObjekt->RefBod2D_Y);
    d->pZobrazeni.Zobrazovat2D = true;
    if (!aObjekt->VrstvaKoty2D.isEmpty()) d->Layers.SetVisibilityByName(Velka(aObjekt->VrstvaKoty2D), false);
    // Written for both answers, since the cached document keeps the visibility from the previous
    // request.
    if (!aObjekt->VrstvaDopadovaPlocha2D.isEmpty())
        d->Layers.SetVisibilityByName(Velka(aObjekt->VrstvaDopadovaPlocha2D), aZobrazitDopadovouPlochu);
    // From drawing units to metres about the reference point: x1 = 500 with a reference of 1500
    // and k = 1000 gives -1.
    aLimits.x1 = (l.x1 - aObjekt->RefBod2D_X) / k;
    aLimits.y1 = (l.y1 - aObjekt->RefBod2D_Y) / k;
    aLimits.x2 = (l.x2 - aObjekt->RefBod2D_X) / k;
    aLimits.y2 = (l.y2 - aObjekt->RefBod2D_Y) / k;
    return d;
}

tDxf* tDxfHotoveObjekty::DejDxfPro3D(const tDxfHotovyObjekt* aObjekt, bool* aChyba) {
    tDxf* d = VykresVyrobku(aObjekt, aObjekt ? aObjekt->Soubor3D : QString(), nullptr, aChyba);
    if (!d) return nullptr;
    tDxfZobrazeni& z = d->pZobrazeni;
    const double k = UmistiVykres(z, aObjekt->Delitel3D, aObjekt->RefBod3D_X, aObjekt->RefBod3D_Y);
    // The height uses the same divisor as the plan, in the form that cannot be 0.
    z.PosunZ = aObjekt->RefBod3D_Z / k;
    z.Zobrazovat3D = true;
    z.PotlacitBarvy3D = false;
    return d;
}

void tDxfHotoveObjekty::OdstranZCacheNepouziteDxf(const QStringList* aPouzite) {
    for (int i = 0; i < fVyrobci.Count(); ++i) fVyrobci.GetItem(i)->OdstranNepouzite(aPouzite);
}

tDxfHotoveObjekty& DxfHotoveObjekty() {
    static tDxfHotoveObjekty k;
    return k;
}

void NaplnKatalogVyrobku(const QString& aSlozkaTextur) {
    tDxfHotoveObjekty& k = DxfHotoveObjekty();
    // Removes the manufacturers together with their cached drawings, so a repeated start-up does
    // not register them twice. Documents handed out before are gone after this.
    k.fVyrobci.Clear();
    const QString t = SeSpojovnikem(aSlozkaTextur);
    k.PridejVyrobce(QStringLiteral("Velmaro"), t + QStringLiteral("Velmaro"),
                    std::make_unique<tDxfInterniPolozkyWebVyrobce_Velmaro>());
    k.PridejVyrobce(QStringLiteral("Brisko"), t + QStringLiteral("Brisko"),
                    std::make_unique<tDxfInterniPolozkyWebVyrobce_Brisko>());
    // Comes last because it reads only from the folders registered above.
    k.NaplnDatabazi();
}

namespace {
tSluzba<const iPouziteVyrobky, iPouziteVyrobky> gPouziteVyrobky("výrobky katalogu použité v projektech");
}  // namespace

const iPouziteVyrobky& PouziteVyrobkyProjektu() { return gPouziteVyrobky(); }
void InstalujPouziteVyrobkyProjektu(const iPouziteVyrobky* aSluzba) { gPouziteVyrobky.Instaluj(aSluzba); }

void OdstranZbytecneInterniDxfZCache() {
    // While the default service is in force the list is empty, so the call below empties the whole
    // cache.
    const QStringList pouzite = PouziteVyrobkyProjektu().PouziteVyrobky();
    DxfHotoveObjekty().OdstranZCacheNepouziteDxf(&pouzite);
}

// Product and document pointers taken earlier are invalid afterwards. The catalogue object itself
// remains, and NaplnKatalogVyrobku can fill it again.
void VyprazdniKatalogVyrobku() {
    DxfHotoveObjekty().Vymaz();
    DxfHotoveObjekty().fVyrobci.Clear();
}
