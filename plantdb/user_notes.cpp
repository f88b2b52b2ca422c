/*
 * Keeps the user's notes in memory and moves them to and from one binary file. Lookups,
 * replacements and deletions share one linear search over the three-part key, and WriteItem and
 * DeleteItem set a flag that a finished save clears. A load that fails on an existing file records
 * its name, and the next save over that file copies it aside first, so Nacti and Zapis must work
 * on the same object.
 */
#include "plantdb/user_notes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/atomic_save.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "plantdb/plant_record.h"

// The mask keeps the low 15 bits, so the number is not negative as int16: 0x8005 becomes 5.
tVlastniUdajORostline::tVlastniUdajORostline() : Zadal(static_cast<int16_t>(PlantDbSettings().usernr & 0x7FFF)) {}

// Reads the fields in the order Put writes them; versionCode only decides whether the text is
// taken as ANSI.
void tVlastniUdajORostline::Get(tStream& s, uint16_t versionCode) {
    Skupina = s.ReadByte();
    Cislo = s.ReadInt16();
    Zadal = s.ReadInt16();
    Popis = ReadStringFromStream(s, IsAnsiStringVersion(versionCode));
}

void tVlastniUdajORostline::Put(tStream& s) const {
    s.WriteByte(Skupina);
    s.WriteInt16(Cislo);
    s.WriteInt16(Zadal);
    WriteStringToStream(s, Popis);
}

int tVlastniUdajeORostlinach::Najdi(uint8_t aSkupina, int16_t aCislo, int16_t aZadal) const {
    for (int i = 0; i < Count(); ++i) {
        const auto& n = *fList[i];
        if (n.Skupina == aSkupina && n.Cislo == aCislo && n.Zadal == aZadal) return i;
    }
    return -1;
}

// The list keeps ownership: the pointer dies when the note is replaced, deleted or cleared. A
// change made through it does not set fZmeneno.
tVlastniUdajORostline* tVlastniUdajeORostlinach::GetItem(uint8_t aSkupina, int16_t aCislo, int16_t aZadal) const {
    const int i = Najdi(aSkupina, aCislo, aZadal);
    return i < 0 ? nullptr : fList[i].get();
}

// A replaced note moves to the end of the list, and so of the file.
void tVlastniUdajeORostlinach::WriteItem(std::unique_ptr<tVlastniUdajORostline> note) {
    if (!note) return;
    const int i = Najdi(note->Skupina, note->Cislo, note->Zadal);
    if (i >= 0) fList.erase(fList.begin() + i);
    fList.push_back(std::move(note));
    fZmeneno = true;
}

void tVlastniUdajeORostlinach::DeleteItem(uint8_t aSkupina, int16_t aCislo, int16_t aZadal) {
    const int i = Najdi(aSkupina, aCislo, aZadal);
    if (i < 0) return;
    fList.erase(fList.begin() + i);
    fZmeneno = true;
}

void tVlastniUdajeORostlinach::Nacti(const QString& fileName) {
    Vymaz();
    fPoskozeny.clear();
    try {
        tFileStream s(fileName, tFileStream::tMode::Read);
        const tFileHeader h = ReadFileHeader(s);
        if (!h.HasSignature("VOR"))
            RaiseError(QStringLiteral("Soubor \"%1\" nemá hlavičku souboru poznámek.").arg(fileName));
        // Word 6 is the sub-version word of this file: the code is word 4 × 10 + word 6.
        s.SetPosition(6);
        const uint16_t sub = s.ReadUInt16();
        s.SetPosition(tFileHeader::kSize);
        // Zapis writes 628 and 0 into the two words, which read back as code 6280.
        const uint16_t code = static_cast<uint16_t>(h.version * 10 + sub);
        // Every note the file holds is read: a cap here would drop the notes
        // beyond it at the next save.
        const int n = s.ReadCount(tVlastniUdajORostline::kMinVelikost);
        for (int i = 0; i < n; ++i) {
            auto note = std::make_unique<tVlastniUdajORostline>();
            note->Get(s, code);
            fList.push_back(std::move(note));
        }
        fZmeneno = false;
    } catch (const tAbort&) {
        // An abort is passed on without the warning and without marking the file as damaged.
        throw;
    } catch (const std::exception& e) {
        ShowWarning(QStringLiteral("Soubor s vlastními poznámkami o rostlinách nemohl být otevřen (%1). Před "
                                   "ukončením programu bude automaticky vytvořen nový soubor.")
                        .arg(ExceptionMessage(e)));
        // Makes the next save due. A path that is no file leaves fPoskozeny empty, so that save
        // makes no copy.
        fZmeneno = true;
        // a file that is there but cannot be read whole holds what the user wrote
        if (QFileInfo(fileName).isFile()) fPoskozeny = fileName;
    }
}

QString tVlastniUdajeORostlinach::DatovanaKopie(const QString& fileName, const QDateTime& aCas) {
    const QFileInfo f(fileName);
    const QString pripona = f.suffix().isEmpty() ? QString() : QLatin1Char('.') + f.suffix();
    return f.dir().filePath(f.completeBaseName() + QStringLiteral("-poskozeny-") +
                            aCas.toString(QStringLiteral("yyyy-MM-dd-HHmmss")) + pripona);
}

void tVlastniUdajeORostlinach::Zapis(const QString& fileName) {
    // Writing under another name skips the copy and keeps fPoskozeny, so a later save over the
    // damaged file still makes it.
    fUschovanaKopie.clear();
    if (!fPoskozeny.isEmpty() && QFileInfo(fPoskozeny) == QFileInfo(fileName) && QFileInfo(fileName).isFile()) {
        // a second damaged file within the same second gets a number of its own
        const QFileInfo zaklad(DatovanaKopie(fileName, Now()));
        QString kopie = zaklad.filePath();
        for (int i = 2; QFileInfo::exists(kopie); ++i)
            kopie = zaklad.dir().filePath(zaklad.completeBaseName() + QStringLiteral("-%1.").arg(i) + zaklad.suffix());
        if (!QFile::copy(fileName, kopie))
            RaiseError(QString::fromUtf8("Poškozený soubor s poznámkami o rostlinách \"%1\" se nepodařilo uschovat "
                                         "jako \"%2\"; nový soubor proto nebyl zapsán.")
                           .arg(fileName, kopie));
        fUschovanaKopie = kopie;
        // Cleared only after the copy was made, so a failed copy is tried again at the next save.
        fPoskozeny.clear();
    }
    tMemoryStream s;
    s.WriteBytes(QByteArray("VOR\x1A", 4));
    s.WriteUInt16(kVerze);
    s.WriteUInt16(0);
    s.WriteUInt16(0);
    s.WriteInt32(Count());
    for (const auto& n : fList) n->Put(s);
    // Written whole or not at all, the previous file kept as ".bak".
    SaveFileAtomically(fileName, s.Data());
    // Reached only after the save: an error raised before it leaves the notes marked as changed.
    fZmeneno = false;
}
