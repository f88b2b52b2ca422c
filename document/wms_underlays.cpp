/*
 * Manages map underlays read from WMS servers and stores them with the project. An underlay is set
 * up with a server and the names of its switched-on layers; what the server offers is read lazily,
 * when Vrstvy, Url or Inicializuj is called, through the installed reading service. Changing the
 * server discards what was read, and a failed read may be repeated after a pause. tWmsPodklady
 * owns the underlays and adds one switch over all of them.
 */
#include "document/wms_underlays.h"

#include <algorithm>

#include "core/file_version.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "platform/clock.h"
#include "platform/installed_services.h"

const char* const kWmsOrtofotoCuzkPuvodni = "http://geoportal.cuzk.cz/WMS_ORTOFOTO_PUB/WMService.aspx";
const char* const kWmsOrtofotoCuzk = "https://ags.cuzk.cz/arcgis1/services/ORTOFOTO/MapServer/WMSServer";

// Takes at most three parts separated by dots; a part that is not a number leaves its field as it
// was. "1.3" sets Major to 1 and Minor to 3 and does not touch Release.
tWmsVersion::tWmsVersion(const QString& aVstup) {
    QString zbytek = aVstup.trimmed();
    int32_t* cisla[3] = {&Major, &Minor, &Release};
    for (int i = 0; i < 3 && !zbytek.isEmpty(); ++i) {
        const qsizetype tecka = zbytek.indexOf(QLatin1Char('.'));
        const QString cast = tecka < 0 ? zbytek : zbytek.left(tecka);
        bool ok = false;
        const int32_t n = cast.toInt(&ok);
        if (ok) *cisla[i] = n;
        zbytek = tecka < 0 ? QString() : zbytek.mid(tecka + 1);
    }
}

QString tWmsVersion::AsString() const {
    if (Major == 0 && Minor == 0 && Release == 0) return {};
    return QStringLiteral("%1.%2.%3").arg(Major).arg(Minor).arg(Release);
}

tWmsPodklad::tWmsPodklad() { Reset(); }

// Clears the name and what belongs to the server's answer, but keeps the server, the chosen layer
// names and the display settings. The layer object is emptied, not replaced, so pointers handed
// out earlier stay valid.
void tWmsPodklad::Reset() {
    Nazev.clear();
    fUrl.clear();
    if (fVrstvy) fVrstvy->Clear();
    Inicializovan = false;
    Pripraven = false;
    NeuspesneSpojeni = false;
    PodporaPng = false;
    PodporaJpeg = false;
    PodporaExceptionInImage = false;
}

void tWmsPodklad::SetServer(const QString& aServer) {
    if (aServer == fServer) return;
    fServer = aServer;
    Reset();
}

void tWmsPodklad::SetZapnuteVrstvy(const QString& aZapnuteVrstvy) {
    if (aZapnuteVrstvy == fZapnuteVrstvy) return;
    fZapnuteVrstvy = aZapnuteVrstvy;
    // Before the server has been read the names are just remembered, as there are no layers to
    // switch yet.
    if (Inicializovan && fVrstvy) fVrstvy->ZapniVrstvy(fZapnuteVrstvy);
}

void tWmsPodklad::SetKryti(float aKryti) { fKryti = std::clamp(aKryti, 0.0f, 1.0f); }

bool tWmsPodklad::SmiZkusitZnovu() const {
    // A monotonic clock keeps the pause independent of changes to the system time.
    return Inicializovan && !Pripraven && NeuspesneSpojeni && MonotonicMs() - CasNeuspechuMs >= kOpakovaniCteniMs;
}

// Cheap to call repeatedly: once a read has succeeded, or while the pause after a failed one still
// runs, it returns at once.
void tWmsPodklad::Inicializuj(iPrubehPrace* aPrubeh) {
    if (Inicializovan && !SmiZkusitZnovu()) return;
    CteniWms().CtiSchopnosti(*this, aPrubeh);
}

tWmsVrstvyRozhrani* tWmsPodklad::VrstvyBezCteni() {
    if (!fVrstvy) fVrstvy = CteniWms().NoveVrstvy();
    return fVrstvy.get();
}

tWmsVrstvyRozhrani* tWmsPodklad::Vrstvy() {
    // Creates the layer object first, so that it exists when the server is read.
    VrstvyBezCteni();
    Inicializuj();
    return fVrstvy.get();
}

const QString& tWmsPodklad::Url() {
    Inicializuj();
    return fUrl;
}

void tWmsPodklad::Put(tStream& s) const {
    WriteStringToStream(s, fServer);
    WriteStringToStream(s, Nazev);
    // an underlay whose server could not be read keeps the user's choice
    const bool precteno = Inicializovan && Pripraven && fVrstvy;
    WriteStringToStream(s, precteno ? fVrstvy->DejNazvyZapnutychVrstev() : fZapnuteVrstvy);
    s.WriteBool(Zobrazovat2D);
    s.WriteDouble(PlatnostCacheOnline);
    s.WriteDouble(PlatnostCacheOffline);
    s.WriteByte(uint8_t(FormatDat));
    s.WriteBool(OpravaProporcionality);
    s.WriteInt32(Jas);
    s.WriteSingle(fKryti);
}

void tWmsPodklad::Get(tStream& s) {
    const uint16_t v = LoadedFileVersion();
    const bool ansi = LoadedFileHasAnsiStrings();
    Reset();
    fServer = ReadStringFromStream(s, ansi);
    Nazev = ReadStringFromStream(s, ansi);
    // Reset has cleared Inicializovan, so this only stores the names and switches nothing.
    SetZapnuteVrstvy(ReadStringFromStream(s, ansi));
    Zobrazovat2D = s.ReadBool();
    PlatnostCacheOnline = s.ReadDouble();
    PlatnostCacheOffline = s.ReadDouble();
    FormatDat = tWmsFormatDat(s.ReadByte());
    OpravaProporcionality = s.ReadBool();
    // Fields added later keep their present values when an older file is loaded.
    if (v >= 4601) Jas = s.ReadInt32();
    if (v >= 6231) fKryti = s.ReadSingle();
    // Projects up to version 6270 that use the former orthophoto address, compared without regard
    // to case, are moved to the present one. Their stored layer choice is replaced in the same
    // step, as it was made for the former server.
    if (v <= 6270 && fServer.toUpper() == QString::fromLatin1(kWmsOrtofotoCuzkPuvodni).toUpper()) {
        fServer = QString::fromLatin1(kWmsOrtofotoCuzk);
        fZapnuteVrstvy = QStringLiteral("*");
    }
}

namespace {
tSluzba<const iCteniWms, iCteniWms> gCteniWms("čtení schopností WMS serverů");
}  // namespace

const iCteniWms& CteniWms() { return gCteniWms(); }
void InstalujCteniWmsPodkladu(const iCteniWms* aSluzba) { gCteniWms.Instaluj(aSluzba); }

void tWmsPodklady::Add(std::unique_ptr<tWmsPodklad> aPodklad) {
    if (aPodklad) fSeznam.push_back(std::move(aPodklad));
}

void tWmsPodklady::Put(tStream& s) const {
    s.WriteBool(ZobrazitPodklady);
    s.WriteInt32(Count());
    for (const auto& p : fSeznam) p->Put(s);
}

void tWmsPodklady::Get(tStream& s) {
    Clear();
    ZobrazitPodklady = s.ReadBool();
    // Smallest possible record, 31 bytes: three strings with 4 bytes each, the display flag, two
    // doubles, and the format and proportion bytes. Brightness and opacity are left out because
    // older files lack them.
    const int32_t n = s.ReadCount(3 * 4 + 1 + 16 + 2);  // the oldest underlay record
    for (int32_t i = 0; i < n; ++i) {
        auto p = std::make_unique<tWmsPodklad>();
        p->Get(s);
        fSeznam.push_back(std::move(p));
    }
}

// False when the common switch is off, when the list is empty, or when no underlay is meant for
// the 2D view.
bool tWmsPodklady::JeTrebaZobrazit2D() const {
    return ZobrazitPodklady &&
           std::any_of(fSeznam.begin(), fSeznam.end(), [](const auto& p) { return p->Zobrazovat2D; });
}
