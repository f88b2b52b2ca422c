/*
 * Keeps the sprinkler models as owned entries in one list, reads and writes them as a versioned
 * binary stream, and gives filtered and sorted selections. Entry reading and writing go through
 * the fields in the same order, so a change to one needs the same change in the other. A load that
 * fails part way leaves the entries read so far and sets a mark that blocks saving. Selections are
 * pointers into the list and last only as long as the entries do. The sorted selection works from
 * a cached index that is compared with the entries before it is used.
 */
#include "irrigation/sprinkler_catalogue.h"

#include <QCollatorSortKey>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/atomic_save.h"
#include "core/file_version.h"
#include "core/program_collation.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/project_services.h"
#include "platform/errors.h"

// Bounds 2 and 4 give 3, and -1 and 4 give 4. Two unset bounds of -1 average to -1, so the result
// still reads as unset.
double ReprezentativniHodnota(double aOd, double aDo) {
    const bool od = aOd >= 0, dokud = aDo >= 0;
    if (od == dokud) return (aOd + aDo) / 2;
    return od ? aOd : aDo;
}

// ------------------------------------------------------------ one entry

void tZavlahyDbPostrikovac::SetUhelOd(double v) { fUhelOd = std::min(v, 360.0); }
// A negative bound passes through and stays unset; 400 becomes 360.
void tZavlahyDbPostrikovac::SetUhelDo(double v) { fUhelDo = std::min(v, 360.0); }

void tZavlahyDbPostrikovac::Assign(const tZavlahyDbPostrikovac* aZdroj) {
    if (aZdroj && aZdroj != this) *this = *aZdroj;
}

// The field order is the file format: Get reads the same sequence of one byte, three strings, a
// double, a byte and 13 doubles.
void tZavlahyDbPostrikovac::Put(tStream& s) const {
    s.WriteByte(fTyp);
    WriteStringToStream(s, fVyrobce);
    WriteStringToStream(s, fModel);
    WriteStringToStream(s, fPopis);
    s.WriteDouble(fPrumerPotrubi);
    s.WriteByte(fZavit);
    for (double d : {fTlakOd, fTlakDo, fPrutokOd, fPrutokDo, fVysuvOd, fVysuvDo, fPolomerOd, fPolomerDo, fUhelOd,
                     fUhelDo, fSirka, fDelka, fCena})
        s.WriteDouble(d);
}

void tZavlahyDbPostrikovac::Get(tStream& s, uint16_t aVerze) {
    const bool ansi = IsAnsiStringVersion(aVerze);
    // a kind or thread no sprinkler has, a value not a number or beyond any
    // sprinkler's, take the default
    const tZavlahyDbPostrikovac vychozi;
    // The byte is checked before the cast, so the enum never holds a value outside its list: 0 and
    // 1 stay, 2 and above become the circle.
    const uint8_t typ = s.ReadByte();
    fTyp = typ <= tpPostrikovacObdelnik ? tZavlahyTypPostrikovace(typ) : vychozi.fTyp;
    fVyrobce = ReadStringFromStream(s, ansi);
    fModel = ReadStringFromStream(s, ansi);
    fPopis = ReadStringFromStream(s, ansi);
    fPrumerPotrubi = ReadSizeOr(s, vychozi.fPrumerPotrubi);
    const uint8_t zavit = s.ReadByte();
    fZavit = zavit <= tzZavitVnejsi ? tZavlahyTypZavitu(zavit) : vychozi.fZavit;
    // Each target is paired with its default, in the order Put writes them. The limit is chosen by
    // address: only fCena gets the price limit.
    for (auto [d, v] : std::initializer_list<std::pair<double*, double>>{{&fTlakOd, vychozi.fTlakOd},
                                                                         {&fTlakDo, vychozi.fTlakDo},
                                                                         {&fPrutokOd, vychozi.fPrutokOd},
                                                                         {&fPrutokDo, vychozi.fPrutokDo},
                                                                         {&fVysuvOd, vychozi.fVysuvOd},
                                                                         {&fVysuvDo, vychozi.fVysuvDo},
                                                                         {&fPolomerOd, vychozi.fPolomerOd},
                                                                         {&fPolomerDo, vychozi.fPolomerDo},
                                                                         {&fUhelOd, vychozi.fUhelOd},
                                                                         {&fUhelDo, vychozi.fUhelDo},
                                                                         {&fSirka, vychozi.fSirka},
                                                                         {&fDelka, vychozi.fDelka},
                                                                         {&fCena, vychozi.fCena}})
        *d = ReadSizeOr(s, v, d == &fCena ? kNejvetsiCenaPostrikovace : kNejvetsiRozmerPrvku);
    // An angle bound keeps at most a full circle, as the entry dialog keeps
    // it: a sprinkler that took over 400 degrees would spray 40.
    SetUhelOd(fUhelOd);
    SetUhelDo(fUhelDo);
}

namespace {

/// The catalogue filter on texts all in capitals.
bool SplnujeVelkymi(const QString& aVyrobce, const QString& aModel, const QString& aPopis,
                    const QString& aHledanyVyrobce, const QString& aHledat) {
    // Both conditions must hold, and an empty one passes. The comparison itself is case-sensitive,
    // so the caller has to hand in all five texts in capitals.
    if (!aHledanyVyrobce.isEmpty() && !aVyrobce.contains(aHledanyVyrobce)) return false;
    return aHledat.isEmpty() || aModel.contains(aHledat) || aPopis.contains(aHledat);
}

}  // namespace

bool tZavlahyDbPostrikovac::SplnujePodminku(const QString& aVyrobce, const QString& aHledat) const {
    return SplnujeVelkymi(fVyrobce.toUpper(), fModel.toUpper(), fPopis.toUpper(), aVyrobce.toUpper(),
                          aHledat.toUpper());
}

// ------------------------------------------------------------ the catalogue

QString SouborKatalogu(const QString& aSoubor) {
    // A name with a slash is taken as a path and returned unchanged.
    if (aSoubor.contains(QLatin1Char('/'))) return aSoubor;
    return QDir(NastaveniProjektu().SlozkaDat()).filePath(aSoubor);
}

void tZavlahyDbPostrikovace::Put(tStream& s) const {
    s.WriteInt32(Count());
    for (const auto& p : fPolozky) p->Put(s);
}

void tZavlahyDbPostrikovace::Get(tStream& s, uint16_t aVerze) {
    fPolozky.clear();
    // The smallest entry: type, three empty strings, 14 doubles and the thread.
    const int n = s.ReadCount(1 + 3 * 4 + 14 * 8 + 1);
    // An entry joins the list only once it is read in full. If its Get throws, the half-read entry
    // is dropped and the earlier ones remain, which is what Nacti counts in its message.
    for (int i = 0; i < n; ++i) {
        auto p = std::make_unique<tZavlahyDbPostrikovac>();
        p->Get(s, aVerze);
        fPolozky.push_back(std::move(p));
    }
}

// The list and the damage mark are reset before the file is looked for, so a missing file leaves
// an empty catalogue that can be saved.
void tZavlahyDbPostrikovace::Nacti(const QString& aSoubor) {
    fPolozky.clear();
    fPoskozeny = false;
    const QString soubor = SouborKatalogu(aSoubor);
    if (!QFileInfo::exists(soubor)) return;
    try {
        tFileStream s(soubor, tFileStream::tMode::Read);
        const tFileHeader h = ReadFileHeader(s);
        if (!h.HasSignature(kSignatura))
            RaiseError(QString::fromUtf8("Soubor %1 neobsahuje databázi postřikovačů.").arg(soubor));
        // The code is the version word times ten plus the low byte of the sub-version word.
        Get(s, uint16_t(h.version * 10 + h.subVersion));
    } catch (const std::exception& e) {
        // Set for every exception caught here, a wrong signature included, so Uloz will not
        // replace that file either. A program error that is not a stream error goes on with its
        // own message; the rest get the message about damage.
        fPoskozeny = true;
        if (dynamic_cast<const tQuvError*>(&e) && !dynamic_cast<const tStreamError*>(&e)) throw;
        RaiseError(QString::fromUtf8("Soubor %1 s databází postřikovačů je poškozený (načteno postřikovačů: %2). "
                                     "Dokud bude databáze načtená z tohoto souboru, změny v ní nebude možné uložit.")
                       .arg(soubor)
                       .arg(Count()));
    }
}

void tZavlahyDbPostrikovace::Uloz(const QString& aSoubor) const {
    const QString soubor = SouborKatalogu(aSoubor);
    // Tested before anything is written. Only Nacti resets the mark; Clear leaves it, so emptying
    // a damaged catalogue does not make it savable.
    if (fPoskozeny)
        RaiseError(QString::fromUtf8("Databázi postřikovačů nelze uložit: soubor %1 byl při načítání poškozený "
                                     "a uložením by se nahradil jen tou částí, kterou se podařilo načíst.")
                       .arg(soubor));
    SaveFileAtomically(soubor, [this](tStream& s) {
        WriteFileHeader(s, kSignatura);
        Put(s);
    });
}

namespace {

/// The text as a comparison without regard to case sees it: each UTF-16
/// unit folded, a low surrogate with the high one before it. Two texts that
/// compare equal that way have the same folded text.
QString SlozenaVelikost(const QString& aText) {
    // One unit out for each unit in. For a surrogate pair the low unit takes the low 16 bits of
    // the folded code point: U+10400 folds to U+10428 and leaves 0x0428. Different texts may
    // therefore share a key, which is why DejVyrobce compares the texts again.
    QString t(aText.size(), Qt::Uninitialized);
    char16_t predchozi = 0;
    for (qsizetype i = 0; i < aText.size(); ++i) {
        const char16_t c = aText[i].unicode();
        char32_t u = c;
        if (QChar::isLowSurrogate(c) && QChar::isHighSurrogate(predchozi)) u = QChar::surrogateToUcs4(predchozi, c);
        predchozi = c;
        t[i] = QChar(char16_t(QChar::toCaseFolded(u)));
    }
    return t;
}

}  // namespace

// Both tests are needed. "Straße" and "STRASSE" are the same in capitals but differ when folded
// unit by unit, while other spellings agree only when folded.
QStringList tZavlahyDbPostrikovace::DejVyrobce() const {
    // A maker is new when no earlier one compares equal to it without regard
    // to case or in capitals: looked up in tables rather than through the
    // makers so far, which took 20 s for a catalogue of 10,000 makers.
    QStringList v;
    QSet<QString> velka;
    QHash<QString, QList<qsizetype>> podleSlozene;
    for (const auto& p : fPolozky) {
        const QString& vyrobce = p->fVyrobce;
        const QString vv = vyrobce.toUpper(), slozena = SlozenaVelikost(vyrobce);
        if (velka.contains(vv)) continue;
        // Positions in v of the kept makers with this folded text. They are indices because v may
        // move its strings as it grows.
        QList<qsizetype>& stejne = podleSlozene[slozena];
        if (std::any_of(stejne.begin(), stejne.end(),
                        [&](qsizetype i) { return v[i].compare(vyrobce, Qt::CaseInsensitive) == 0; }))
            continue;
        // Recorded before the push, while v.size() is still the position the maker is about to
        // take.
        stejne.push_back(v.size());
        velka.insert(vv);
        v.push_back(vyrobce);
    }
    // Sorted only after the loop, as sorting moves the makers away from the positions held in
    // podleSlozene.
    std::stable_sort(v.begin(), v.end(), [](const QString& a, const QString& b) {
        return CompareTextProgram(a.toUpper(), b.toUpper()) < 0;
    });
    return v;
}

std::vector<tZavlahyDbPostrikovac*> tZavlahyDbPostrikovace::Vyber(const QString& aVyrobce,
                                                                  const QString& aHledat) const {
    std::vector<tZavlahyDbPostrikovac*> v;
    for (const auto& p : fPolozky)
        if (p->SplnujePodminku(aVyrobce, aHledat)) v.push_back(p.get());
    return v;
}

void tZavlahyDbPostrikovace::AktualizujRejstrik() const {
    // Entries are edited in place, so the index checks their texts rather
    // than trusting a count of changes.
    bool platny = fRejstrik.size() == fPolozky.size();
    // Only the entry's address and its three texts are compared, so a changed price or radius does
    // not cause a rebuild. Polozka is compared and not followed, as its entry may be gone.
    for (size_t i = 0; platny && i < fPolozky.size(); ++i) {
        const tRejstrik& r = fRejstrik[i];
        const tZavlahyDbPostrikovac* p = fPolozky[i].get();
        platny = r.Polozka == p && r.Vyrobce == p->fVyrobce && r.Model == p->fModel && r.Popis == p->fPopis;
    }
    if (platny) return;
    fRejstrik.clear();
    fRejstrik.reserve(fPolozky.size());
    // Collation keys by catalogue position, built once per text so that the sort compares ready
    // keys instead of collating the texts at every comparison.
    std::vector<std::pair<QCollatorSortKey, QCollatorSortKey>> klice;
    klice.reserve(fPolozky.size());
    for (const auto& p : fPolozky) {
        fRejstrik.push_back({p.get(), p->fVyrobce, p->fModel, p->fPopis, p->fVyrobce.toUpper(), p->fModel.toUpper(),
                             p->fPopis.toUpper()});
        klice.emplace_back(SortKeyProgram(fRejstrik.back().VelkyVyrobce), SortKeyProgram(fRejstrik.back().VelkyModel));
    }
    // The entries stay where they are and only their positions are sorted: makers C, A, B give 1,
    // 2, 0.
    fPoradi.resize(fPolozky.size());
    for (size_t i = 0; i < fPoradi.size(); ++i) fPoradi[i] = int(i);
    // stable, as SeradVyber is: a selection keeps this order
    std::stable_sort(fPoradi.begin(), fPoradi.end(), [&klice](int a, int b) {
        const int c = klice[size_t(a)].first.compare(klice[size_t(b)].first);
        return c != 0 ? c < 0 : klice[size_t(a)].second.compare(klice[size_t(b)].second) < 0;
    });
}

// The index is brought up to date first, as the loop relies on fPoradi, fRejstrik and fPolozky
// matching by position. Though const, the method may rebuild that index, so two threads must not
// call it at once.
std::vector<tZavlahyDbPostrikovac*> tZavlahyDbPostrikovace::VyberSerazene(const QString& aVyrobce,
                                                                          const QString& aHledat) const {
    AktualizujRejstrik();
    const QString vyrobce = aVyrobce.toUpper(), hledat = aHledat.toUpper();
    std::vector<tZavlahyDbPostrikovac*> v;
    for (const int i : fPoradi)
        if (const tRejstrik& r = fRejstrik[size_t(i)];
            SplnujeVelkymi(r.VelkyVyrobce, r.VelkyModel, r.VelkyPopis, vyrobce, hledat))
            v.push_back(fPolozky[size_t(i)].get());
    return v;
}

// Null pointers sort to the front and count as equal to each other, which keeps the ordering
// consistent for the sort.
void tZavlahyDbPostrikovace::SeradVyber(std::vector<tZavlahyDbPostrikovac*>& aVyber) {
    std::stable_sort(aVyber.begin(), aVyber.end(), [](const tZavlahyDbPostrikovac* a, const tZavlahyDbPostrikovac* b) {
        if (!a || !b) return !a && b;
        const int c = CompareTextProgram(a->fVyrobce.toUpper(), b->fVyrobce.toUpper());
        if (c != 0) return c < 0;
        return CompareTextProgram(a->fModel.toUpper(), b->fModel.toUpper()) < 0;
    });
}

int tZavlahyDbPostrikovace::IndexOf(const tZavlahyDbPostrikovac* p) const {
    for (size_t i = 0; i < fPolozky.size(); ++i)
        if (fPolozky[i].get() == p) return int(i);
    return -1;
}

// A null is dropped here because the other methods use each entry without a check.
void tZavlahyDbPostrikovace::Pridej(std::unique_ptr<tZavlahyDbPostrikovac> p) {
    if (p) fPolozky.push_back(std::move(p));
}

// A pointer the catalogue does not own is ignored. Otherwise later entries move down by one, so
// indices held elsewhere past this one no longer fit.
void tZavlahyDbPostrikovace::Odstran(const tZavlahyDbPostrikovac* p) {
    const int i = IndexOf(p);
    if (i >= 0) fPolozky.erase(fPolozky.begin() + i);
}

// Created empty on the first call and shared from then on; filling it takes a call of Nacti.
tZavlahyDbPostrikovace& ZavlahyDb() {
    static tZavlahyDbPostrikovace db;
    return db;
}
