/*
 * Keeps the user's server list in a versioned binary file and parses the recommended servers from
 * a text file. Loading accepts older record forms, while saving writes the current one under a
 * fresh header. Two flags link the halves: fPoskozen, set by a failed load, makes a save set the
 * old file aside first, and fZmeneno decides whether program end saves at all. The recommended
 * list is read from disk again on each request.
 */
#include "geodata/wms_servers.h"

#include <QFile>
#include <QFileInfo>

#include "core/atomic_save.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "platform/errors.h"

namespace {
constexpr uint16_t kVerzeSouboru = 6280;
std::unique_ptr<tWmsServeryInfo> gServery;
QString gSouborDoporucenych;
}  // namespace

void tWmsServerInfo::Put(tStream& s) const {
    WriteStringToStream(s, Nazev);
    WriteStringToStream(s, Adresa);
    WriteStringToStream(s, Poznamka);
}

void tWmsServerInfo::Get(tStream& s, uint16_t aVerze) {
    const bool ansi = aVerze < 4900;
    // Records before version 4900 start with a 16-bit value that must be consumed to keep the
    // strings aligned.
    if (ansi) s.ReadUInt16();
    Nazev = ReadStringFromStream(s, ansi);
    Adresa = ReadStringFromStream(s, ansi);
    Poznamka = ReadStringFromStream(s, ansi);
}

tWmsServeryInfo::tWmsServeryInfo(const QString& aSoubor) : fSoubor(aSoubor) {
    try {
        NactiZeSouboru();
    } catch (const std::exception&) {
        fPoskozen = true;  // what was read before the damage stays
    }
}

// The returned pointer stays valid as the list grows, because the vector moves only the owning
// pointers.
tWmsServerInfo* tWmsServeryInfo::Pridej(std::unique_ptr<tWmsServerInfo> aServer) {
    fSeznam.push_back(std::move(aServer));
    fZmeneno = true;
    return fSeznam.back().get();
}

int tWmsServeryInfo::IndexOf(const tWmsServerInfo* aServer) const {
    for (int i = 0; i < Count(); ++i)
        if (fSeznam[size_t(i)].get() == aServer) return i;
    return -1;
}

bool tWmsServeryInfo::Odstran(tWmsServerInfo* aServer) {
    const int i = IndexOf(aServer);
    if (i < 0) return false;
    fSeznam.erase(fSeznam.begin() + i);
    fZmeneno = true;
    return true;
}

void tWmsServeryInfo::NactiZeSouboru() {
    fSeznam.clear();
    fPoskozen = false;
    fZmeneno = false;
    QFile f(fSoubor);
    if (!f.exists()) return;
    if (!f.open(QIODevice::ReadOnly)) {
        fPoskozen = true;
        return;
    }
    tMemoryStream s(f.readAll());
    // An empty file counts as an empty list, but 1 to 9 bytes cannot hold the header and count as
    // damage.
    if (s.Size() < 10) {
        fPoskozen = s.Size() > 0;
        return;
    }
    char hlavicka[10] = {};
    s.Read(hlavicka, 10);
    if (memcmp(hlavicka, "WMS\x1A", 4) != 0) {
        fPoskozen = true;
        return;
    }
    // Low byte first; the casts stop bytes above 127 from turning negative. Bytes 0x88 0x18 give
    // 0x1888 = 6280.
    const uint16_t verze = uint16_t(uint8_t(hlavicka[4]) | (uint8_t(hlavicka[5]) << 8));
    try {
        Get(s, verze);
    } catch (...) {
        // The flag is set before rethrowing, so a direct caller gets both the exception and the
        // protection of the old file.
        fPoskozen = true;
        throw;
    }
}

void tWmsServeryInfo::Put(tStream& s) const {
    s.WriteInt32(Count());
    for (const auto& p : fSeznam) p->Put(s);
}

void tWmsServeryInfo::Get(tStream& s, uint16_t aVerze) {
    const int32_t n = s.ReadInt32();
    for (int32_t i = 0; i < n; ++i) {
        auto p = std::make_unique<tWmsServerInfo>();
        p->Get(s, aVerze);
        // Added only once read whole, so an exception keeps the earlier records and drops the
        // partial one.
        fSeznam.push_back(std::move(p));
    }
}

void tWmsServeryInfo::UlozDoSouboru() {
    if (fPoskozen && QFile::exists(fSoubor)) {
        const QString stranou = fSoubor + QStringLiteral(".poskozeny");
        // QFile::copy does not overwrite, so an earlier set-aside copy has to go first.
        QFile::remove(stranou);
        if (!QFile::copy(fSoubor, stranou))
            RaiseError(QStringLiteral("Nečitelný seznam WMS serverů \"%1\" nelze uschovat, seznam proto nebyl uložen.")
                           .arg(fSoubor));
    }
    SaveFileAtomically(fSoubor, [this](tStream& s) {
        const char hlavicka[10] = {'W', 'M', 'S', '\x1A', char(kVerzeSouboru & 0xFF), char(kVerzeSouboru >> 8), 0, 0, 0, 0};
        s.Write(hlavicka, 10);
        Put(s);
    });
    // Reached only when the save did not throw; otherwise the change stays marked.
    fPoskozen = false;
    fZmeneno = false;
}

void tWmsServeryInfo::UlozPriUkonceni() {
    if (fZmeneno && !fPoskozen) UlozDoSouboru();
}

tWmsServeryInfo* WmsServery() { return gServery.get(); }

void VytvorWmsServery(const QString& aSoubor) {
    // Pointers obtained from WmsServery() die here, along with unsaved changes.
    gServery.reset();
    if (!aSoubor.isEmpty()) gServery = std::make_unique<tWmsServeryInfo>(aSoubor);
}

bool CtiRadekDoporucenehoServeru(const QString& aRadek, tDoporucenyWmsServer& aServer) {
    if (aRadek.trimmed().isEmpty()) return false;
    QString zbytek = aRadek;
    QString pole[5];
    for (int i = 0; i < 5; ++i) {
        // The fifth field takes the whole remainder, further bars included, and missing fields
        // come out empty. "A|3|adr||png" gives icon 3, an empty note and PNG.
        const qsizetype d = i < 4 ? zbytek.indexOf(QLatin1Char('|')) : -1;
        pole[i] = (d < 0 ? zbytek : zbytek.left(d)).trimmed();
        zbytek = d < 0 ? QString() : zbytek.mid(d + 1);
    }
    aServer.Nazev = pole[0];
    aServer.Ikona = pole[1].toInt();
    aServer.Adresa = pole[2];
    aServer.Poznamka = pole[3];
    const QString f = pole[4].toUpper();
    aServer.Format = f == QStringLiteral("JPEG") ? tWmsFormatDat::WmsJpeg
                     : f == QStringLiteral("PNG") ? tWmsFormatDat::WmsPng
                                                  : tWmsFormatDat::WmsAutomaticky;
    return true;
}

QString SouborDoporucenychWmsServeru() { return gSouborDoporucenych; }
void NastavSouborDoporucenychWmsServeru(const QString& aSoubor) { gSouborDoporucenych = aSoubor; }

QStringList DoporuceneWmsServery() {
    QFile f(SouborDoporucenychWmsServeru());
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList radky = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString& r : radky)
        if (r.endsWith(QLatin1Char('\r'))) r.chop(1);
    return radky;
}

QString VychoziWmsServer() {
    // Blank lines are skipped, including the empty piece after a final newline.
    for (const QString& r : DoporuceneWmsServery())
        if (tDoporucenyWmsServer s; CtiRadekDoporucenehoServeru(r, s)) return s.Adresa;
    return {};
}
