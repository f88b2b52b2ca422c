#pragma once
// The WMS underlays of a project: maps of web map services drawn under the
// plan at the project's GPS position. Each underlay stands for one server
// with the layers the user switched on and its display settings; the
// project owns the list, which also carries the switch that shows or hides
// all of them. Only the user's settings are stored: the server's
// capabilities are read again when the project is opened. Reading them and
// the layer tree belong to the geodata subsystem, which fills the hooks.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

class iPrubehPrace;
class tStream;

/// The image format asked of the server.
enum class tWmsFormatDat : uint8_t { WmsAutomaticky = 0, WmsPng = 1, WmsJpeg = 2 };

/// The WMS version of a server; all three 0: no version known.
struct tWmsVersion {
    int32_t Major = 0, Minor = 0, Release = 0;

    tWmsVersion() = default;
    tWmsVersion(int32_t aMajor, int32_t aMinor, int32_t aRelease) : Major(aMajor), Minor(aMinor), Release(aRelease) {}
    /// A dotted text: up to three whole numbers, a part that is none gives 0,
    /// missing parts are 0 ("1.3" is 1.3.0), parts after the third are ignored.
    explicit tWmsVersion(const QString& aVstup);

    bool IsVersion111() const { return *this == tWmsVersion(1, 1, 1); }
    bool IsVersion130() const { return *this == tWmsVersion(1, 3, 0); }
    /// 1.3.0 or any later version.
    bool IsVersion130Up() const {
        return Major > 1 || (Major == 1 && (Minor > 3 || (Minor == 3 && Release >= 0)));
    }
    /// "major.minor.patch"; empty when no version is known.
    QString AsString() const;

    friend bool operator==(const tWmsVersion&, const tWmsVersion&) = default;
    friend auto operator<=>(const tWmsVersion& a, const tWmsVersion& b) {
        return std::tie(a.Major, a.Minor, a.Release) <=> std::tie(b.Major, b.Minor, b.Release);
    }
};

/// The layer tree of a server's capabilities, as the underlay needs it.
class tWmsVrstvyRozhrani {
public:
    virtual ~tWmsVrstvyRozhrani() = default;
    virtual void Clear() = 0;
    /// The names of the switched-on layers joined by ",".
    virtual QString DejNazvyZapnutychVrstev() const = 0;
    /// Switches the layers of a layer text on ("*" all named layers).
    virtual void ZapniVrstvy(const QString& aZapnuteVrstvy) = 0;
};

/// The address the orthophoto service of the Czech cadastral office had
/// until it was retired, and its current address.
extern const char* const kWmsOrtofotoCuzkPuvodni;
extern const char* const kWmsOrtofotoCuzk;

class tWmsPodklad {
public:
    tWmsPodklad();

    const QString& Server() const { return fServer; }
    /// A different text (case included) resets the underlay.
    void SetServer(const QString& aServer);
    QString Nazev;
    const QString& ZapnuteVrstvy() const { return fZapnuteVrstvy; }
    /// A different text is stored and, for an underlay that was read, switched in the tree.
    void SetZapnuteVrstvy(const QString& aZapnuteVrstvy);
    /// Days a cached map part is used online and offline.
    double PlatnostCacheOnline = 14;
    double PlatnostCacheOffline = 180;
    bool Zobrazovat2D = true;
    tWmsFormatDat FormatDat = tWmsFormatDat::WmsAutomaticky;
    /// Stored and edited only.
    bool OpravaProporcionality = false;
    /// Brightness change in percent.
    int32_t Jas = 0;
    float Kryti() const { return fKryti; }
    /// Clamped to 0..1.
    void SetKryti(float aKryti);

    // what the capabilities said (not stored)
    QString fUrl;
    bool PodporaPng = false;
    bool PodporaJpeg = false;
    bool PodporaExceptionInImage = false;
    tWmsVersion Version;
    int32_t MaxWidth = 0, MaxHeight = 0;
    /// The capabilities were read (successfully or not).
    bool Inicializovan = false;
    /// The capabilities were read successfully.
    bool Pripraven = false;
    /// Communication with the server is interrupted: only cached parts are drawn.
    bool ChybaVKomunikaci = false;
    /// The last reading failed because the server could not be reached (not
    /// because of what it answered), at this monotonic time: such a reading
    /// is tried again after kOpakovaniCteniMs, so a passing outage does not
    /// stick until the project is opened again.
    bool NeuspesneSpojeni = false;
    int64_t CasNeuspechuMs = 0;
    static constexpr int64_t kOpakovaniCteniMs = 60 * 1000;
    /// Read and failed to connect, and the pause before the next try is over.
    bool SmiZkusitZnovu() const;

    /// The layer tree; reads the capabilities first when they were not read.
    tWmsVrstvyRozhrani* Vrstvy();
    /// The layer tree as it is, without reading anything.
    tWmsVrstvyRozhrani* VrstvyBezCteni();
    /// The GetMap address; reads the capabilities first.
    const QString& Url();
    /// Reads the capabilities through the registered reader (nothing when
    /// already read or no reader is registered), telling aPrubeh while the
    /// server is waited for; stopped there, the underlay stays unread.
    void Inicializuj(iPrubehPrace* aPrubeh = nullptr);
    /// Forgets what the capabilities said; the user's settings stay.
    void Reset();

    void Put(tStream& s) const;
    void Get(tStream& s);


private:
    QString fServer;
    QString fZapnuteVrstvy = QStringLiteral("*");
    float fKryti = 1;
    std::unique_ptr<tWmsVrstvyRozhrani> fVrstvy;
};

/// The project's WMS underlays in drawing order (first lowest); owns them.
class tWmsPodklady {
public:
    /// Show WMS underlays at all; off in a new project.
    bool ZobrazitPodklady = false;

    int Count() const { return int(fSeznam.size()); }
    tWmsPodklad* GetItem(int i) const { return fSeznam[size_t(i)].get(); }
    void Add(std::unique_ptr<tWmsPodklad> aPodklad);
    void Delete(int i) { fSeznam.erase(fSeznam.begin() + i); }
    /// Exchanges two underlays of the list (indexes outside it: nothing).
    void Prohod(int i, int j) {
        if (i >= 0 && j >= 0 && i < Count() && j < Count()) std::swap(fSeznam[size_t(i)], fSeznam[size_t(j)]);
    }
    void Clear() { fSeznam.clear(); }

    void Put(tStream& s) const;
    void Get(tStream& s);
    /// The switch is on and at least one underlay is shown in the plan.
    bool JeTrebaZobrazit2D() const;

private:
    std::vector<std::unique_ptr<tWmsPodklad>> fSeznam;
};

/// What the geodata subsystem does for the project's underlays: reads a
/// server's capabilities into an underlay and makes its layer tree. The
/// start installs it (InstalujCteniWms); without it an underlay reads
/// nothing and has no layer tree.
class iCteniWms {
public:
    virtual ~iCteniWms() = default;
    /// aPrubeh (when given) is told that the work goes on while the server
    /// is waited for; a stop there leaves the underlay unread.
    virtual void CtiSchopnosti(tWmsPodklad& aPodklad, iPrubehPrace* aPrubeh = nullptr) const {}
    virtual std::unique_ptr<tWmsVrstvyRozhrani> NoveVrstvy() const { return nullptr; }
};

/// The installed service (or the default).
const iCteniWms& CteniWms();
/// Installs the service (not owned); nullptr puts the default back.
void InstalujCteniWmsPodkladu(const iCteniWms* aSluzba);
