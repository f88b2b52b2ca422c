#include "canvas/user_textures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

#include "canvas/texture_catalogue.h"
#include "core/atomic_save.h"
#include "core/byte_utils.h"
#include "core/file_utils.h"
#include "core/file_version.h"
#include "core/program_collation.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "platform/errors.h"

namespace {
QString& Slozka() {
    static QString s;
    return s;
}

/// A name without a folder lies in the user texture folder.
QString VeSlozce(const QString& aSoubor) {
    if (aSoubor.contains('/') || aSoubor.contains('\\')) return QString(aSoubor).replace('\\', '/');
    return QDir(SlozkaVlastnichTextur()).filePath(aSoubor);
}

constexpr const char* kPodpis = "VT1";
}  // namespace

void SetSlozkaVlastnichTextur(const QString& aSlozka) { Slozka() = aSlozka; }

namespace {
tDefiniceVlastnichTextur* gProgramove = nullptr;
}
void NastavProgramoveVlastniTextury(tDefiniceVlastnichTextur* aSeznam) { gProgramove = aSeznam; }
tDefiniceVlastnichTextur* ProgramoveVlastniTextury() { return gProgramove; }
const QString& SlozkaVlastnichTextur() { return Slozka(); }

// --- definition --------------------------------------------------------------

const QByteArray& tDefiniceVlastniTextury::Uid() const {
    if (fUid.isEmpty()) fUid = AktualniUid();
    return fUid;
}

QByteArray tDefiniceVlastniTextury::AktualniUid() const {
    const auto data = DejNactenaDataObrazku();
    return data ? Sha1OfBytes(data->Data()) : QByteArray();
}

std::unique_ptr<tMemoryStream> tDefiniceVlastniTextury::DejNactenaDataObrazku() const {
    if (fObrazek) return std::make_unique<tMemoryStream>(*fObrazek);
    // a definition a project brought without its picture has none here
    if (fZProjektu) return nullptr;
    // Only a plain name inside the folder is read: a definition that came
    // from a project with a folder in its name ("../", an absolute path) and
    // without its picture must not make the next save carry some other
    // local file into the project.
    if (!JeProstyNazevObrazku(Soubor) || SlozkaVlastnichTextur().isEmpty()) return nullptr;
    QFile f(QDir(SlozkaVlastnichTextur()).filePath(Soubor));
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    QByteArray b = f.readAll();
    if (f.error() != QFileDevice::NoError) return nullptr;
    return std::make_unique<tMemoryStream>(std::move(b));
}

void tDefiniceVlastniTextury::NahrajObrazek(tStream* aZdroj, int64_t aVelikost) {
    fObrazek.reset();
    if (aZdroj) fObrazek = aZdroj->ReadBytes(aVelikost);
}

void tDefiniceVlastniTextury::Put(tStream& s, bool aUlozitObrazek) const {
    WriteStringToStream(s, Kategorie);
    WriteStringToStream(s, Nazev);
    WriteStringToStream(s, Soubor);
    s.WriteDouble(SirkaM);
    s.WriteDouble(VyskaM);
    WriteByteArrayToStream(s, Uid());
    const auto data = aUlozitObrazek ? DejNactenaDataObrazku() : nullptr;
    s.WriteInt32(data ? int32_t(data->Size()) : 0);
    if (data) s.WriteBytes(data->Data());
}

void tDefiniceVlastniTextury::Get(tStream& s) {
    const bool ansi = LoadedFileHasAnsiStrings();
    Kategorie = ReadStringFromStream(s, ansi);
    Nazev = ReadStringFromStream(s, ansi);
    Soubor = ReadStringFromStream(s, ansi);
    SirkaM = s.ReadDouble();
    VyskaM = s.ReadDouble();
    fUid = ReadByteArrayFromStream(s);
    const int32_t delka = s.ReadCount(1);
    if (delka > 0) NahrajObrazek(&s, delka);
    const uint16_t v = LoadedFileVersion();
    if (v >= 5000 && v <= 5020) fUid = AktualniUid();
}

// --- used textures -------------------------------------------------------------

void tVlastniTexturyPouziteVProjektu::PridejTexturu(const QByteArray& aTexturaUid) {
    const auto it = std::lower_bound(fPolozky.begin(), fPolozky.end(), aTexturaUid, [](const tPolozka& p, const QByteArray& u) {
        return CompareByteArrays(p.TexturaUid, u) < 0;
    });
    if (it != fPolozky.end() && CompareByteArrays(it->TexturaUid, aTexturaUid) == 0) return;
    fPolozky.insert(it, tPolozka{aTexturaUid, false});
}

int tVlastniTexturyPouziteVProjektu::DejIndex(const QByteArray& aHledaneUid) const {
    int lo = 0, hi = Count() - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = CompareByteArrays(fPolozky[size_t(mid)].TexturaUid, aHledaneUid);
        if (c == 0) return mid;
        if (c < 0) lo = mid + 1;
        else hi = mid - 1;
    }
    return -1;
}

// --- definition lists ----------------------------------------------------------

tDefiniceVlastnichTextur::~tDefiniceVlastnichTextur() {
    if (fProjekt && ExistujeKatalogTextur()) Textury().OdstranVsechnyVlastniZProjektu(fProjekt);
}

void tDefiniceVlastnichTextur::DoplnDoTextur() const {
    tTextury& katalog = Textury();
    if (fProjekt)
        katalog.OdstranVsechnyVlastniZProjektu(fProjekt);  // registered again, never twice
    else
        katalog.OdstranVsechnyVlastni();
    for (const auto& d : fSeznam) {
        std::unique_ptr<tTextura> t;
        if (fProjekt) {
            t = std::make_unique<tTextura>(d->Uid(), fProjekt, d->Soubor, d->Kategorie, d->Nazev, d->SirkaM, d->VyskaM);
            t->NastavDefiniceProjektu(this);
        } else {
            // as for its picture's bytes, only a plain name inside the folder is read
            const QString soubor = JeProstyNazevObrazku(d->Soubor) ? d->Soubor : QString();
            t = std::make_unique<tTextura>(d->Uid(), soubor, d->Kategorie, d->Nazev, d->SirkaM, d->VyskaM);
        }
        katalog.PridejVlastni(std::move(t));
    }
}

void tDefiniceVlastnichTextur::Add(std::unique_ptr<tDefiniceVlastniTextury> aDefinice) {
    if (aDefinice) fSeznam.push_back(std::move(aDefinice));
}

tDefiniceVlastniTextury* tDefiniceVlastnichTextur::NajdiPodleUid(const QByteArray& aHledaneUid) const {
    for (const auto& d : fSeznam)
        if (d->Uid() == aHledaneUid) return d.get();
    return nullptr;
}

QStringList tDefiniceVlastnichTextur::DejKategorie() const {
    // each name once, in the order first met (the sort is not stable)
    QStringList k;
    QSet<QString> videne;
    for (const auto& d : fSeznam)
        if (!videne.contains(d->Kategorie)) {
            videne.insert(d->Kategorie);
            k.append(d->Kategorie);
        }
    std::sort(k.begin(), k.end(), [](const QString& a, const QString& b) { return CompareTextProgram(a, b) < 0; });
    return k;
}

void tDefiniceVlastnichTextur::Put(tStream& s) const {
    s.WriteInt32(Count());
    for (const auto& d : fSeznam) d->Put(s, false);
}

void tDefiniceVlastnichTextur::Get(tStream& s) {
    Clear();
    const int32_t n = s.ReadCount(3 * 4 + 16 + 4 + 4);
    for (int32_t i = 0; i < n; ++i) {
        auto d = std::make_unique<tDefiniceVlastniTextury>();
        d->Get(s);
        fSeznam.push_back(std::move(d));
    }
}

void tDefiniceVlastnichTextur::PutUsed(tStream& s, tVlastniTexturyPouziteVProjektu& aPouzite) const {
    for (const auto& d : fSeznam) {
        const int i = aPouzite.DejIndex(d->Uid());
        if (i < 0 || aPouzite.JizUlozeno(i)) continue;
        s.WriteByte(1);
        d->Put(s, true);
        aPouzite.NastavUlozeno(i);
    }
    s.WriteByte(0);
}

void tDefiniceVlastnichTextur::GetUsed(tStream& s, const tDefiniceVlastnichTextur* aSmazatDefinice) {
    // The user's uids are taken once, at the first definition (a uid not
    // stored is the picture's digest): searching the user's list for every
    // definition of the project took a third of a second with thousands of each.
    QSet<QByteArray> uzivatelovy;
    bool vzato = false;
    while (s.ReadByte() != 0) {
        auto d = std::make_unique<tDefiniceVlastniTextury>();
        d->Get(s);
        d->fZProjektu = true;
        if (aSmazatDefinice && !vzato) {
            for (const auto& u : aSmazatDefinice->fSeznam) uzivatelovy.insert(u->Uid());
            vzato = true;
        }
        if (uzivatelovy.contains(d->Uid())) continue;  // the user has it
        fSeznam.push_back(std::move(d));
    }
}

void tDefiniceVlastnichTextur::Nacti(const QString& aSoubor) {
    Clear();
    const QString soubor = VeSlozce(aSoubor);
    if (!QFile::exists(soubor)) return;
    try {
        tFileStream f(soubor, tFileStream::tMode::Read);
        const tFileHeader h = f.Size() >= tFileHeader::kSize ? ReadFileHeader(f) : tFileHeader{};
        if (!h.HasSignature(kPodpis))
            RaiseError(QString::fromUtf8("Soubor %1 neobsahuje popis vlastních textur.").arg(soubor));
        tLoadedFileVersionScope verze(h);
        Get(f);
    } catch (...) {
        Clear();
        fPoskozenySoubor = soubor;
        throw;
    }
}

void tDefiniceVlastnichTextur::Uloz(const QString& aSoubor) const {
    if (!SlozkaVlastnichTextur().isEmpty()) QDir().mkpath(SlozkaVlastnichTextur());
    const QString soubor = VeSlozce(aSoubor);
    if (!fPoskozenySoubor.isEmpty() && QFileInfo(fPoskozenySoubor) == QFileInfo(soubor)) {
        // A list that could not be read is not thrown away by the first
        // save after it (the backup would be lost at the second): it stays
        // beside the new list under a name of its own.
        const QFileInfo fi(soubor);
        QString stranou = fi.dir().filePath(fi.completeBaseName() + QStringLiteral(".poskozeny.dat"));
        for (int n = 2; QFile::exists(stranou); ++n)
            stranou = fi.dir().filePath(QStringLiteral("%1.poskozeny-%2.dat").arg(fi.completeBaseName()).arg(n));
        QFile::copy(soubor, stranou);
        fPoskozenySoubor.clear();
    }
    SaveFileAtomically(soubor, [this](tStream& f) {
        WriteFileHeader(f, kPodpis);
        Put(f);
    });
}

// --- file names ------------------------------------------------------------------

bool JeProstyNazevObrazku(const QString& aJmeno) {
    return !aJmeno.isEmpty() && aJmeno != QLatin1String(".") && aJmeno != QLatin1String("..") &&
           !aJmeno.contains(QLatin1Char('/')) && !aJmeno.contains(QLatin1Char('\\')) &&
           !aJmeno.contains(QChar(0));
}

bool ExistujeSouborBezPripony(const QString& aSoubor) {
    const QFileInfo fi(aSoubor);
    const QString zaklad = fi.completeBaseName();
    const QStringList soubory = fi.dir().entryList(QDir::Files | QDir::Hidden);
    // letter case ignored, as names of pictures brought from other systems may differ in it
    return std::any_of(soubory.begin(), soubory.end(), [&](const QString& f) {
        return QFileInfo(f).completeBaseName().compare(zaklad, Qt::CaseInsensitive) == 0;
    });
}

QString DejJedinecnyNazevVlastniTextury(const QString& aSoubor) {
    const QFileInfo fi(QString(aSoubor).replace('\\', '/'));
    const QString zaklad = fi.completeBaseName();
    const QString pripona = fi.suffix().isEmpty() ? QString() : "." + fi.suffix();
    const QDir dir(SlozkaVlastnichTextur());
    QString jmeno = fi.fileName();
    for (int n = 2; ExistujeSouborBezPripony(dir.filePath(jmeno)); ++n)
        jmeno = QStringLiteral("%1-%2%3").arg(zaklad).arg(n).arg(pripona);
    return jmeno;
}
