/*
 * Saves the category line styles to a file of their own and reads such files back in several
 * versions. Writing builds the whole file in memory before it is saved in one go. Reading fills a
 * temporary scheme under the file's own version, so an error raised on the way leaves the caller's
 * scheme as it was.
 */
#include "document/line_scheme_file.h"

#include <QFileInfo>
#include <algorithm>

#include "core/atomic_save.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "document/category_line_styles.h"
#include "platform/errors.h"

namespace {
constexpr char kPodpis[] = "SCH\x1A";
constexpr int kHlavicka = 10;
}  // namespace

void UlozSchemaCar(const QString& aSoubor, const tCaryKategoriiObj& aSchema) {
    tMemoryStream s;
    WriteFileHeader(s, "SCH");
    aSchema.Put(s);
    SaveFileAtomically(aSoubor, s.Data());
}

void NactiSchemaCar(const QString& aSoubor, tCaryKategoriiObj& aSchema) {
    tFileStream f(aSoubor, tFileStream::tMode::Read);
    const QByteArray chyba = QStringLiteral("Soubor '%1' neobsahuje schéma čar (definici barev a tlouštěk čar).")
                                 .arg(QFileInfo(aSoubor).fileName())
                                 .toUtf8();
    if (f.Size() < kHlavicka) RaiseError(QString::fromUtf8(chyba));
    uint8_t h[kHlavicka];
    f.Read(h, kHlavicka);
    if (QByteArray(reinterpret_cast<const char*>(h), 4) != QByteArray(kPodpis, 4)) RaiseError(QString::fromUtf8(chyba));
    // The scheme keeps its sub-version in byte 8, apart from the common header.
    const uint16_t verze = uint16_t(h[4] | (h[5] << 8));
    // Must stay alive until the entries are read, since the style reader asks LoadedFileVersion
    // for its layout.
    const tLoadedFileVersionScope rozsah(verze, h[8]);
    const uint16_t kod = LoadedFileVersion();
    int prvni = 0;
    if (kod < 237) {
        f.Skip(21);
        prvni = 1;
    }
    // Bytes per entry: width and palette byte, then width and four-byte colour, then also line
    // type and scale.
    const int velikost = kod < 5089 ? 2 : kod < 6090 ? 5 : 13;
    tCaryKategoriiObj nove;
    int64_t pocet = 0;
    if (kod <= 5087) {
        pocet = (f.Size() - f.Position()) / 2;
    } else {
        pocet = f.Size() - f.Position() >= 4 ? f.ReadInt32() : 0;
        // Limits a stored count to what the file can hold: 130 bytes left at 13 each allow 10
        // entries, and a negative count becomes 0.
        pocet = std::clamp<int64_t>(pocet, 0, (f.Size() - f.Position()) / velikost);
    }
    // The reader takes the count as twice the entries when given the size.
    nove.Get(f, prvni, int32_t(std::min<int64_t>(pocet, 1 << 20) * 2));
    aSchema.Assign(&nove);
}
