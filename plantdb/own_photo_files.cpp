/*
 * Converts a photo collection to and from its bytes and decides which file those bytes come from
 * and may go to. NactiFotkyVlastni picks the file, checks its signature and lets CtiFotkyVlastni
 * decode it; UlozFotkyVlastni has BajtyFotekVlastnich encode the collection and replaces the file
 * whole. The tSouborFotek returned by the load must be handed to the save, since it alone tells
 * that a file on disk is not to be overwritten. Reader and writer must keep the same field order.
 */
#include "plantdb/own_photo_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/atomic_save.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "plantdb/plant_photo_sources.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {

constexpr uint16_t kVerze = 6280;
// The smallest record has two empty strings of a 4-byte count each, then group, number, author and
// kind, 14 bytes together.
constexpr int kVelikostZaznamuMin = 4 + 4 + 1 + 2 + 2 + 1;

/// A file of the collection's folder is stored relative to it.
QString Relativni(const QString& aSoubor, const QString& aSlozka) {
    if (aSlozka.isEmpty()) return aSoubor;
    const QString r = QDir(aSlozka).relativeFilePath(aSoubor);
    // With the folder /d/foto, /d/foto/a.jpg is stored as a.jpg, while /d/b.jpg would become
    // ../b.jpg and so keeps its full path.
    return r.startsWith(QLatin1String("..")) ? aSoubor : r;
}

QString Uplna(const QString& aSoubor, const QString& aSlozka) {
    if (aSoubor.isEmpty() || QDir::isAbsolutePath(aSoubor) || aSlozka.isEmpty()) return aSoubor;
    return QDir(aSlozka).filePath(aSoubor);
}

}  // namespace

void CtiFotkyVlastni(tPripojeneFotky& aFotky, const QByteArray& aBajty, const QString& aSlozkaFotek) {
    aFotky.Clear();
    if (aBajty.size() < 14 || !aBajty.startsWith(QByteArray("FO3\x1A", 4)))
        RaiseError(QString::fromUtf8("soubor není seznamem fotografií rostlin"));
    tMemoryStream s(aBajty);
    s.SetPosition(4);
    const uint16_t verze = s.ReadUInt16();
    s.SetPosition(10);
    const int32_t pocet = s.ReadInt32();
    // Checked before the loop, so that a damaged count is refused at once: 100 bytes left can hold
    // at most 7 photos (98 bytes). The product is 64-bit because a large count times 14 overflows
    // an Int32.
    if (pocet < 0 || int64_t(pocet) * kVelikostZaznamuMin > s.Size() - s.Position())
        RaiseError(QString::fromUtf8("soubor je poškozen (počet fotografií)"));
    const bool ansi = verze < 4900;
    try {
        for (int32_t i = 0; i < pocet; ++i) {
            tFotka f;
            f.Soubor = Uplna(ReadStringFromStream(s, ansi), aSlozkaFotek);
            f.Popis = ReadStringFromStream(s, ansi);
            f.RostlinaSkupina = s.ReadByte();
            f.RostlinaCislo = s.ReadUInt16() & 0x7FFF;
            f.RostlinaZadal = s.ReadUInt16() & 0x7FFF;
            const uint8_t typ = s.ReadByte();
            // A kind beyond tfPuvod is not cast to the enum but read as tfRuzne.
            f.Typ = typ <= uint8_t(tTypyFotek::tfPuvod) ? tTypyFotek(typ) : tTypyFotek::tfRuzne;
            aFotky.AddItem(f);
        }
    } catch (const tStreamError&) {
        RaiseError(QString::fromUtf8("soubor je poškozen (zkrácený záznam)"));
    }
}

QByteArray BajtyFotekVlastnich(const tPripojeneFotky& aFotky, const QString& aSlozkaFotek) {
    tMemoryStream s;
    s.WriteBytes(QByteArray("FO3\x1A", 4));
    s.WriteUInt16(kVerze);
    s.WriteBytes(QByteArray(4, '\0'));
    s.WriteInt32(aFotky.Count());
    for (int i = 0; i < aFotky.Count(); ++i) {
        const tFotka& f = aFotky.GetItem(i);
        WriteStringToStream(s, Relativni(f.Soubor, aSlozkaFotek));
        WriteStringToStream(s, f.Popis);
        s.WriteByte(f.RostlinaSkupina);
        s.WriteUInt16(f.RostlinaCislo & 0x7FFF);
        s.WriteUInt16(f.RostlinaZadal & 0x7FFF);
        s.WriteByte(uint8_t(f.Typ));
    }
    return s.Data();
}

tSouborFotek NactiFotkyVlastni(tPripojeneFotky& aFotky, const QString& aDataSoubor, const QString& aZakladniSoubor,
                               const QString& aSlozkaFotek) {
    tSouborFotek stav;
    aFotky.Clear();
    aFotky.Zmeneno = false;
    const QString soubor = QFileInfo::exists(aDataSoubor) ? aDataSoubor : aZakladniSoubor;
    if (!QFileInfo::exists(soubor)) return stav;  // nothing yet: an empty collection
    stav.Nacteny = soubor;
    QFile f(soubor);
    QByteArray bajty;
    // A file that cannot be opened leaves bajty empty, fails the signature test below and is from
    // then on treated as foreign, so it is not replaced.
    if (f.open(QIODevice::ReadOnly)) bajty = f.readAll();
    if (!bajty.startsWith(QByteArray("FO3\x1A", 4))) {
        stav.Cizi = true;
        ShowWarning(QString::fromUtf8("Soubor \"%1\" není seznamem fotografií rostlin, program jej proto nepřepíše. "
                                      "Fotografie z něj nejsou k dispozici.")
                        .arg(QDir::toNativeSeparators(soubor)));
        return stav;
    }
    try {
        CtiFotkyVlastni(aFotky, bajty, aSlozkaFotek);
    } catch (const tQuvError& e) {
        aFotky.Zmeneno = true;  // our own file, damaged: written anew with what could be read
        ShowWarning(QString::fromUtf8("Nemohu otevřít soubor s fotografiemi rostlin (%1). Před ukončením programu bude "
                                      "automaticky vytvořen nový soubor.")
                        .arg(QString::fromUtf8(e.what())));
    }
    return stav;
}

bool UlozFotkyVlastni(tPripojeneFotky& aFotky, tSouborFotek& aStav, const QString& aDataSoubor,
                      const QString& aSlozkaFotek) {
    if (!aFotky.Zmeneno || aDataSoubor.isEmpty()) return true;
    // A foreign file blocks only a save onto itself: when it was the one in the base folder, the
    // data folder's file can still be written.
    if (aStav.Cizi && QFileInfo(aDataSoubor) == QFileInfo(aStav.Nacteny)) {
        ShowWarning(QString::fromUtf8("Fotografie rostlin nelze uložit: soubor \"%1\" není seznamem fotografií rostlin a "
                                      "program jej nepřepíše.")
                        .arg(QDir::toNativeSeparators(aDataSoubor)));
        return false;
    }
    try {
        SaveFileAtomically(aDataSoubor, BajtyFotekVlastnich(aFotky, aSlozkaFotek));
    } catch (const tQuvError& e) {
        ShowWarning(QString::fromUtf8(e.what()));
        // Zmeneno stays set, so a later call tries again.
        return false;
    }
    aFotky.Zmeneno = false;
    // The file now holds this collection, so later saves are no longer held back.
    aStav.Nacteny = aDataSoubor;
    aStav.Cizi = false;
    return true;
}
