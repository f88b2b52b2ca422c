/*
 * Finds manufacturers by key, loads the paving products from an embedded table and copies single
 * products into the texture catalogue. A product list asks the registry for its names once, in the
 * constructor, and uses them later in categories, product names and error messages. Loading takes
 * one table line at a time: the product is added first, then the divisibility and link setters
 * amend the last product in the list, so that order must stay. The registry and the paving list
 * are built on first use.
 */
#include "canvas/manufacturer_catalogues.h"

#include <QFile>
#include <QLocale>
#include <QUrl>

#include "canvas/texture_catalogue.h"
#include "core/code_pages.h"
#include "platform/errors.h"
#include "platform/shell_open.h"

namespace {

/// Upper-cases the letters a to z only, as the registry's lookup does.
QString VelkaAz(const QString& s) {
    QString v = s;
    // Letters with diacritics pass through unchanged, so they have to be queried in the very case
    // they were registered in.
    for (QChar& c : v)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    return v;
}

/// The number format of the paving table: "." decimals; read once.
const QLocale& FormatTabulky() {
    static const QLocale l = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        return c;
    }();
    return l;
}

// Commas become points before parsing, so "0,6" and "0.6" both give 0.6. A grouped "1,234.5" turns
// into "1.234.5" and sets ok to false.
double CtiCislo(const QString& aPole, bool& ok) {
    QString t = aPole;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return FormatTabulky().toDouble(t.trimmed(), &ok);
}

// Unlike CtiCislo this raises on bad text; while the table is read, the handler around each line
// catches it.
int32_t CtiCeleCislo(const QString& aPole) {
    bool ok = false;
    const int32_t v = aPole.trimmed().toInt(&ok);
    if (!ok) RaiseError(QString::fromUtf8("'%1' není platné celé číslo.").arg(aPole));
    return v;
}

// Each instantiation has the signature of tTrida, so the registry can hold a plain function
// pointer per class.
template <class T>
std::unique_ptr<IVyrobce> Vytvor() {
    return std::make_unique<T>();
}

}  // namespace

// ---- the manufacturers ----

QString tVyrobceKaldor::NazevVyrobce() const { return QStringLiteral("Kaldor s.r.o."); }
QString tVyrobceKaldor::NazevVyrobceKratky() const { return QStringLiteral("Kaldor"); }
QString tVyrobceKaldor::TridaFormulareSInformacemi() const { return QStringLiteral("TInformaceOVyrobci_KaldorForm"); }
QString tVyrobceBrisko::NazevVyrobce() const { return QStringLiteral("Brisko a.s."); }
QString tVyrobceBrisko::NazevVyrobceKratky() const { return QStringLiteral("Brisko"); }
QString tVyrobceBrisko::TridaFormulareSInformacemi() const { return QStringLiteral("TInformaceOVyrobci_BriskoForm"); }
QString tVyrobceVelmaro::NazevVyrobce() const { return QStringLiteral("Velmaro s.r.o."); }
QString tVyrobceVelmaro::NazevVyrobceKratky() const { return QStringLiteral("Velmaro"); }
QString tVyrobceVelmaro::TridaFormulareSInformacemi() const {
    return QStringLiteral("TInformaceOVyrobci_VelmaroForm");
}

// ---- the registry ----

void tVyrobciFactory::Registruj(const QString& aNazevVyrobce, tTrida aTrida) {
    fData.push_back({aNazevVyrobce, aTrida});
}

// Only the query is upper-cased. An entry registered with a lower-case a to z could therefore
// never be found.
tVyrobciFactory::tTrida tVyrobciFactory::DejTridu(const QString& aNazevVyrobce) const {
    const QString klic = VelkaAz(aNazevVyrobce);
    for (const tData& d : fData)
        if (d.NazevVyrobce == klic) return d.Trida;
    return nullptr;
}

std::unique_ptr<IVyrobce> tVyrobciFactory::DejObjekt(const QString& aNazevVyrobce) const {
    const tTrida t = DejTridu(aNazevVyrobce);
    return t ? t() : nullptr;
}

tVyrobciFactory& VyrobciFactory() {
    static tVyrobciFactory f = [] {
        tVyrobciFactory r;
        r.Registruj(QStringLiteral("KALDOR"), &Vytvor<tVyrobceKaldor>);
        r.Registruj(QStringLiteral("BRISKO"), &Vytvor<tVyrobceBrisko>);
        r.Registruj(QStringLiteral("VELMARO"), &Vytvor<tVyrobceVelmaro>);
        return r;
    }();
    return f;
}

// ---- product lists ----

tTexturyVyrobce::tTexturyVyrobce(const QString& aVyrobce) : fVyrobce(aVyrobce) {
    // The manufacturer object lives only for this block; the list keeps copies of its names.
    if (const auto v = VyrobciFactory().DejInterface(aVyrobce)) {
        fNazevVyrobce = v->NazevVyrobce();
        fNazevVyrobceKratky = v->NazevVyrobceKratky();
    } else {
        fNazevVyrobce = aVyrobce;
        fNazevVyrobceKratky = aVyrobce;
    }
}

// The dictionary goes first because its raw pointers refer to products owned by fSeznam.
tTexturyVyrobce::~tTexturyVyrobce() {
    fDictionary.clear();
    fSeznam.clear();
}

const tTexturaVyrobce* tTexturyVyrobce::Najdi(const QString& aId) const {
    const auto it = fDictionary.find(aId);
    return it == fDictionary.end() ? nullptr : it->second;
}

// The duplicate test comes before both containers are touched, so a refused product leaves them in
// step and is freed with aValue.
void tTexturyVyrobce::Add(std::unique_ptr<tTexturaVyrobce> aValue) {
    if (!aValue) return;
    if (fDictionary.count(aValue->Id))
        RaiseError(QString::fromUtf8("Pokus o zapsání duplicitní textury, ID = \"%1\" (%2).")
                       .arg(aValue->Id, fNazevVyrobce));
    // Growth of fSeznam moves the unique_ptrs, not the products, so this address stays valid until
    // Clear or the destructor. It has to be taken before the move below empties aValue.
    fDictionary[aValue->Id] = aValue.get();
    fSeznam.push_back(std::move(aValue));
}

void tTexturyVyrobce::Clear() {
    fDictionary.clear();
    fSeznam.clear();
}

void tTexturyVyrobce::NastavDelitelnostPosledniTextury(int32_t aDelitelnostX, int32_t aDelitelnostY,
                                                       int32_t aMinDelitelnostX, int32_t aMinDelitelnostY,
                                                       int32_t aMinVelikostDilkuPxX, int32_t aMinVelikostDilkuPxY) {
    if (fSeznam.empty()) return;
    tTexturaVyrobce& t = *fSeznam.back();
    t.DelitelnostX = aDelitelnostX;
    t.DelitelnostY = aDelitelnostY;
    t.MinDelitelnostX = aMinDelitelnostX;
    t.MinDelitelnostY = aMinDelitelnostY;
    t.MinVelikostDilkuPxX = aMinVelikostDilkuPxX;
    t.MinVelikostDilkuPxY = aMinVelikostDilkuPxY;
}

void tTexturyVyrobce::NastavUrlPosledniTextury(const QString& aUrl) {
    if (!fSeznam.empty()) fSeznam.back()->Url = aUrl;
}

void tTexturyVyrobce::Predej(int32_t aIndex, const QString& aId) const {
    const tTexturaVyrobce* v = Najdi(aId);
    if (!v)
        RaiseError(QString::fromUtf8("Chybějící textura výrobce, ID = \"%1\" (%2).").arg(aId, fNazevVyrobce));
    Textury().Pridej3(aIndex, v->Soubor, v->Kategorie, v->Nazev, v->SirkaM, v->VyskaM);
    // A zero or negative value from the table skips the call; the defaults of 1 pass the test.
    if (v->DelitelnostX > 0 && v->DelitelnostY > 0 && v->MinVelikostDilkuPxX > 0 && v->MinVelikostDilkuPxY > 0)
        Textury().NastavDelitelnost(aIndex, v->DelitelnostX, v->DelitelnostY, v->MinDelitelnostX, v->MinDelitelnostY,
                                    v->MinVelikostDilkuPxX, v->MinVelikostDilkuPxY);
    // The texture receives the registry key, not the firm name, so it can be used for a lookup in
    // the registry again.
    if (tTextura* t = Textury().Dej(aIndex)) {
        t->SetUrl(v->Url);
        t->SetVyrobce(fVyrobce);
    }
}

// ---- the paving maker ----

void tTexturyKaldor::Pridej(const QString& aId, const QString& aSoubor, const QString& aKategorie,
                            const QString& aNazev, double aSirkaM, double aVyskaM, double aTloustkaM) {
    // With the short name "Kaldor", a category "X" is stored as "Kaldor - X". The Id stays without
    // a prefix, since Najdi compares it as given.
    auto t = std::make_unique<tTexturaKaldor>();
    t->Id = aId;
    t->Soubor = aSoubor;
    t->Kategorie = NazevVyrobceKratky() + QStringLiteral(" - ") + aKategorie;
    t->Nazev = NazevVyrobceKratky() + QStringLiteral(" - ") + aNazev;
    t->SirkaM = aSirkaM;
    t->VyskaM = aVyskaM;
    t->TloustkaM = aTloustkaM;
    Add(std::move(t));
}

// An error raised here leaves the static in TexturyKaldor uninitialised, so the next call of that
// function tries to load again.
void tTexturyKaldor::NactiData() {
    QFile f(QStringLiteral(":/rcdata/TEXTURYKALDOR"));
    if (!f.open(QIODevice::ReadOnly)) RaiseError(QStringLiteral("Prostředek \"TexturyKaldor\" nebyl nalezen."));
    NactiData(f.readAll());
}

void tTexturyKaldor::NactiData(const QByteArray& aTabulka) {
    const QString text = Windows1250ToString(aTabulka);
    QStringList radky = text.split(QLatin1Char('\n'));
    for (qsizetype i = 1; i < radky.size(); ++i) {
        QString radek = radky[i];
        if (radek.endsWith(QLatin1Char('\r'))) radek.chop(1);
        try {
            // Columns by index: 0 the marker "A", 1 article number, 2 name, 3 category, 4 picture
            // file, 5 width, 6 height, 7 thickness, 8 and 9 divisibility, 11 link. Column 10 is
            // not read. The first seven are required, the rest optional.
            const QStringList f = radek.split(QLatin1Char('\t'));
            const qsizetype n = f.size();
            if (f[0] != QLatin1String("A")) continue;
            if (n < 7) continue;
            double t = 0;
            if (n >= 8) {
                bool ok = false;
                // An unreadable thickness becomes 0 and the product is kept, whereas an unreadable
                // width or height drops the line below.
                t = CtiCislo(f[7], ok);
                if (!ok) t = 0;
            }
            bool okW = false, okH = false;
            double w = CtiCislo(f[5], okW), h = CtiCislo(f[6], okH);
            if (!okW) w = 0;
            if (!okH) h = 0;
            // Written as a negation so that a NaN is turned away as well.
            if (!(w > 0 && h > 0)) continue;
            // A duplicate article number raises in here, so the setters below cannot alter the
            // product that happens to be last.
            Pridej(f[1], f[4], f[3], f[2], w, h, t);
            // Both numbers are parsed before the call. If one is bad, the product stays with its
            // default divisibility and, as the link is set afterwards, without a link.
            if (n >= 10) NastavDelitelnostPosledniTextury(CtiCeleCislo(f[8]), CtiCeleCislo(f[9]), 2, 2, 150, 150);
            if (n >= 12) NastavUrlPosledniTextury(f[11]);
        } catch (const std::exception&) {
            // a bad line is skipped; what it added stays
        }
    }
}

tTexturyKaldor& TexturyKaldor() {
    static const std::unique_ptr<tTexturyKaldor> k = [] {
        auto r = std::make_unique<tTexturyKaldor>();
        r->NactiData();
        return r;
    }();
    return *k;
}

bool OtevriWebVyrobce(const QString& aUrl) {
    const QString adresa = aUrl.trimmed();
    if (adresa.isEmpty()) return false;
    const QString schema = QUrl(adresa).scheme().toLower();
    if (schema != QLatin1String("http") && schema != QLatin1String("https")) return false;
    return ShellOpen(adresa);
}
