/*
 * Keeps the photo records of one element in step with JPEG files in a folder. Both
 * PridejAUlozFotku overloads end in PridejSoubor, which picks a free name, lets a callback write
 * the file and appends the record last. PrefixNazvu must be set before adding, as it begins the
 * file name and is not written by Put. Removal starts with the record; the file follows if that is
 * asked for and its name matches. Put and Get carry the records, not the pictures.
 */
#include "plantdb/element_photos.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>

#include "core/atomic_save.h"
#include "core/file_version.h"
#include "core/owned_records.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "platform/error_causes.h"
#include "platform/errors.h"

namespace {

/// The side of the reduced picture a JPEG to be attached is checked by.
constexpr int kStranaKontrolyJpeg = 256;

const char* const kPrazdnaFotografie = "Ukládání fotografie se nepodařilo - fotografie je prázdná.";
constexpr int32_t kNejvyssiCisloSouboru = 999999;
/// CisloSouboru, Datum and the two string lengths.
constexpr int64_t kNejmensiZaznam = 4 + 8 + 4 + 4;

/// A file name without folders.
bool JeProstyNazevSouboru(const QString& aNazev) {
    return !aNazev.isEmpty() && aNazev != QLatin1String(".") && aNazev != QLatin1String("..") &&
           !aNazev.contains(QLatin1Char('/')) && !aNazev.contains(QLatin1Char('\\'));
}

bool JePrazdna(const QImage& aBitmapa) { return aBitmapa.isNull() || aBitmapa.width() < 1 || aBitmapa.height() < 1; }

}  // namespace

void tFotografieKPrvku::Assign(const tFotografieKPrvku* aZdroj) {
    if (!aZdroj) return;
    CisloSouboru = aZdroj->CisloSouboru;
    Datum = aZdroj->Datum;
    Popis = aZdroj->Popis;
    NazevSouboru = aZdroj->NazevSouboru;
}

void tFotografieKPrvku::Put(tStream& s) const {
    // Get reads the fields in this same order; changing one side alone makes stored lists
    // unreadable.
    s.WriteInt32(CisloSouboru);
    s.WriteDouble(Datum);
    WriteStringToStream(s, Popis);
    WriteStringToStream(s, NazevSouboru);
}

void tFotografieKPrvku::Get(tStream& s) {
    CisloSouboru = s.ReadInt32();
    Datum = s.ReadDouble();
    Popis = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    NazevSouboru = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
}

QString tFotografieKPrvku::SestavNazevSouboru(const QString& aPrefix, int32_t aCislo) {
    return aPrefix.trimmed() + QLatin1Char('_') + QString::number(aCislo) + QStringLiteral(".jpg");
}

void tFotografieKPrvku::UlozJakoJpg(const QString& aCesta, const QImage& aBitmapa) {
    if (JePrazdna(aBitmapa)) RaiseError(QString::fromUtf8(kPrazdnaFotografie));
    // a grey-scale source is still written as a colour JPEG
    const QImage barevna = aBitmapa.format() == QImage::Format_RGB888 ? aBitmapa
                                                                     : aBitmapa.convertToFormat(QImage::Format_RGB888);
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    QImageWriter w(&jpeg, "jpeg");
    w.setQuality(85);
    if (!w.write(barevna)) RaiseError(QStringLiteral("Fotografii nelze převést do formátu JPEG."));
    // The picture is encoded in memory first, so a failed conversion leaves the target path
    // untouched.
    SaveFileAtomically(aCesta, jpeg.data(), tZaloha::Bez);
}

void tFotografieKPrvkuSeznam::Assign(const tFotografieKPrvkuSeznam* aZdroj) {
    // Without this, Clear would empty the source before it is copied.
    if (aZdroj == this) return;
    Clear();
    if (!aZdroj) return;
    PrefixNazvu = aZdroj->PrefixNazvu;
    CopyOwnedRecords(fFotky, aZdroj->fFotky);
}

void tFotografieKPrvkuSeznam::Put(tStream& s) const { PutOwnedRecords(s, fFotky); }

// A record takes at least 20 bytes (4 + 8 + 4 + 4, both strings empty), so a count of 6 cannot fit
// into 100 remaining bytes.
void tFotografieKPrvkuSeznam::Get(tStream& s) { GetOwnedRecords(s, fFotky, kNejmensiZaznam); }

int32_t tFotografieKPrvkuSeznam::DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru,
                                                                  bool aIgnorovatVelikostPismen) const {
    const QString hledany = aIgnorovatVelikostPismen ? aNazevSouboru.toUpper() : aNazevSouboru;
    int32_t pocet = 0;
    for (const auto& f : fFotky)
        if ((aIgnorovatVelikostPismen ? f->NazevSouboru.toUpper() : f->NazevSouboru) == hledany) ++pocet;
    return pocet;
}

int32_t tFotografieKPrvkuSeznam::DejVolneCisloSouboru() const {
    if (fFotky.empty()) return 1;
    std::vector<int32_t> cisla;
    cisla.reserve(fFotky.size());
    for (const auto& f : fFotky) cisla.push_back(f->CisloSouboru);
    std::sort(cisla.begin(), cisla.end());
    // In a sorted list without gaps, place i holds i + 1. The first place that differs gives the
    // number: 1, 2, 4 stops at i = 2 and returns 3.
    for (size_t i = 0; i < cisla.size(); ++i)
        if (int64_t(cisla[i]) != int64_t(i) + 1) return int32_t(i + 1);
    // Reached only when the numbers are exactly 1 to n, so back() equals the count and a huge
    // stored number cannot overflow here.
    return cisla.back() + 1;
}

QString tFotografieKPrvkuSeznam::ProcistiPrefix(const QString& aPrefix) {
    QString p = aPrefix.trimmed();
    // One character replaces one, so the length stays: "A/1" becomes "Ax1". Spaces at the ends are
    // already gone, those inside stay.
    for (QChar& c : p)
        if (c.unicode() < 32 || QStringView(u"\"*/:<>?\\|").contains(c)) c = QLatin1Char('x');
    return p;
}

void tFotografieKPrvkuSeznam::PridejAUlozFotku(const QString& aSlozka, const QImage& aBitmapa, double aDatum,
                                              const QString& aPopis) {
    // Checked here as well as in UlozJakoJpg, so an empty picture fails before PridejSoubor
    // creates the folder.
    if (JePrazdna(aBitmapa)) RaiseError(QString::fromUtf8(kPrazdnaFotografie));
    PridejSoubor(aSlozka, [&aBitmapa](const QString& cesta) { tFotografieKPrvku::UlozJakoJpg(cesta, aBitmapa); },
                 aDatum, aPopis);
}

void tFotografieKPrvkuSeznam::PridejSoubor(const QString& aSlozka, const std::function<void(const QString&)>& aZapis,
                                          double aDatum, const QString& aPopis) {
    QString slozka = aSlozka.trimmed();
    while (slozka.size() > 1 && (slozka.endsWith(QLatin1Char('/')) || slozka.endsWith(QLatin1Char('\\'))))
        slozka.chop(1);
    QDir().mkpath(slozka);
    slozka += QLatin1Char('/');

    int32_t n = DejVolneCisloSouboru();
    QString nazev;
    // The records give just the starting number, since files on disk may already hold later ones,
    // such as those of another element with the same prefix. With records 1 and 2 and A17_3.jpg
    // present, A17_4.jpg is taken.
    for (; n <= kNejvyssiCisloSouboru; ++n) {
        nazev = tFotografieKPrvku::SestavNazevSouboru(PrefixNazvu, n);
        if (!QFileInfo::exists(slozka + nazev)) break;
    }
    if (n > kNejvyssiCisloSouboru)
        RaiseError(QString::fromUtf8("Ukládání fotografie se nepodařilo - nebylo nalezeno volné číslo souboru."));

    const QString cesta = slozka + nazev;
    // The loop found no file of this name, so the one removed on failure is what aZapis began. The
    // record is appended last, so a failed write adds none.
    try {
        aZapis(cesta);
        auto f = std::make_unique<tFotografieKPrvku>();
        f->CisloSouboru = n;
        f->Datum = aDatum;
        f->Popis = aPopis.trimmed();
        f->NazevSouboru = nazev;
        fFotky.push_back(std::move(f));
    } catch (...) {
        QFile::remove(cesta);
        throw;
    }
}

void tFotografieKPrvkuSeznam::PridejAUlozFotku(const QString& aSlozka, const QString& aSouborJpg,
                                              double aDatum, const QString& aPopis) {
    QImage bitmapa;
    QByteArray format;
    // A missing file leaves the bitmap null and ends in the empty-photo message below.
    if (QFileInfo::exists(aSouborJpg)) {
        QImageReader r(aSouborJpg);
        // Turns the pixels as the picture's orientation data says, which matters for pictures that
        // are encoded anew from those pixels.
        r.setAutoTransform(true);
        format = r.format();
        // A JPEG is only checked, not kept: it is decoded reduced, so a large
        // one (a panorama) does not pass the reader's memory limit.
        const QSize velikost = r.size();
        // An 8000 x 2000 picture is decoded as 256 x 64. For a very narrow strip the shorter side
        // would come out as 0, which expandedTo raises to 1.
        if (format == "jpeg" && (velikost.width() > kStranaKontrolyJpeg || velikost.height() > kStranaKontrolyJpeg))
            r.setScaledSize(
                velikost.scaled(kStranaKontrolyJpeg, kStranaKontrolyJpeg, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
        if (!r.read(&bitmapa))
            RaiseError(QString::fromUtf8(kFotografieNeniObrazek).arg(QDir::toNativeSeparators(aSouborJpg)));
    }
    if (JePrazdna(bitmapa)) RaiseError(QString::fromUtf8(kPrazdnaFotografie));
    if (format != "jpeg") {
        PridejAUlozFotku(aSlozka, bitmapa.convertToFormat(QImage::Format_RGB888), aDatum, aPopis);
        return;
    }
    // A JPEG is taken as it is: encoding it again would cost its quality and its EXIF data.
    PridejSoubor(
        aSlozka,
        [&aSouborJpg](const QString& cesta) {
            QFile zdroj(aSouborJpg);
            if (!zdroj.open(QIODevice::ReadOnly)) RaiseError(PricinaChybySouboru(zdroj));
            SaveFileAtomically(cesta, zdroj.readAll());
        },
        aDatum, aPopis);
}

void tFotografieKPrvkuSeznam::OdstranAVymazFotku(int aIndex, const QString& aCelaCesta, bool aOdstranitSoubor) {
    if (aIndex < 0 || aIndex >= Count()) return;
    // Copied before erase frees the record.
    const QString nazev = fFotky[size_t(aIndex)]->NazevSouboru;
    // The record is gone even when the file is kept or its deletion fails. Whether another element
    // still names the file is not checked here; the caller decides through aOdstranitSoubor.
    fFotky.erase(fFotky.begin() + aIndex);
    // The name comes from a project file: only the plain file name of the
    // removed record is deleted, never a path that leads elsewhere.
    if (!aOdstranitSoubor || !JeProstyNazevSouboru(nazev) || QFileInfo(aCelaCesta).fileName() != nazev) return;
    if (!QFileInfo::exists(aCelaCesta)) return;
    QFile f(aCelaCesta);
    if (!f.remove()) RaiseError(PricinaChybySouboru(f));
}
