#pragma once
// Facts about the computer the program runs on (processor, memory, screens,
// operating system, OpenGL driver, 2D drawing, program version), two small
// animated graphics tests that the diagnostics window shows live, and the
// diagnostics report: an XML document with the facts, which the window
// uploads on the user's consent, and its reader.
//
// The report keeps the element names of its format ("Windows...",
// "Direct2D...") whatever system it describes: the "Windows" group holds the
// operating system (the kernel's version numbers and the distribution's
// name), the "Direct2D" group the program's 2D drawing.
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class QOpenGLContext;
class QSurface;
class tStream;
struct tSkupinaZpravy;

/// One screen of the desktop.
struct tMonitorData {
    bool Primarni = false;
    int32_t Ppi = 96;  ///< pixels per inch as the desktop scales it (96 = 100 %)
    int32_t Sirka = 0;
    int32_t Vyska = 0;  ///< in device pixels
    void Clear() { *this = tMonitorData{}; }
    friend bool operator==(const tMonitorData&, const tMonitorData&) = default;
};

/// Processor architecture codes of the report.
inline constexpr uint16_t kCpuArchitekturaIntel = 0, kCpuArchitekturaArm = 5, kCpuArchitekturaX64 = 9,
                          kCpuArchitekturaArm64 = 12;
/// The platform code the report gives this operating system (the codes 0
/// to 3 name the Windows families).
inline constexpr uint32_t kPlatformaLinux = 10;

/// The name of an architecture code ("Intel" ... "IA32"), empty for others.
QString CpuArchitekturaText(uint16_t aKod);
/// Codes 6, 7, 9 and 10 are 64-bit architectures.
bool CpuArchitektura64bit(uint16_t aKod);

class tInformaceOPocitaci {
public:
    tInformaceOPocitaci();
    /// Ends both graphics tests.
    ~tInformaceOPocitaci();
    tInformaceOPocitaci(const tInformaceOPocitaci&) = delete;
    tInformaceOPocitaci& operator=(const tInformaceOPocitaci&) = delete;

    /// Processor, memory, screens and operating system.
    void ZjistiInformace();
    /// The program version ("6.28") and its bits ("64" or "32" for this build).
    void NastavProdukt(const QString& aVerze);

    /// Sets up the OpenGL test on the surface (a window, or an off-screen
    /// surface), asks for the version (0.0 and up to 2.x: a legacy
    /// context), turns off the waiting for the display and reads the driver's
    /// facts. Failures raise rglOpenGlException with the context helpers' texts.
    void OpenGlInicializace(QSurface* aKde, const QRect& aRect, int32_t aVerzeMajor, int32_t aVerzeMinor);
    /// Reads the OpenGL facts of the test context.
    void ZjistiInformaceOpenGl();
    /// Draws one frame of the test (a turning lit solid) and shows it.
    void OpenGlKrok();
    /// Frees the test context; the frame counter stays.
    void OpenGlDeinicializace();
    bool OpenGlBezi() const { return fOpenGlContext != nullptr; }

    /// Sets up the 2D test: a picture of the rectangle's size to draw in.
    void PainterInicializace(const QRect& aRect);
    /// Draws one frame of the 2D test: a random walk that moves one pixel
    /// left each frame, green on black.
    void PainterKrok();
    void PainterDeinicializace();
    /// The last frame of the 2D test (null before the first).
    const QImage& PainterObraz() const { return fPainterObraz; }

    /// Writes the report (nothing without a stream).
    void DejHodnotyXml(tStream* aCil) const;
    /// Reads a report into the fields (nothing without a stream); errors of
    /// the XML are raised.
    void NactiHodnotyZXml(tStream* aZdroj);

    uint16_t CpuArchitektura() const { return fCpuArchitektura; }
    const QString& CpuArchitekturaText() const { return fCpuArchitekturaText; }
    bool Cpu64bit() const { return CpuArchitektura64bit(fCpuArchitektura); }
    uint16_t CpuUroven() const { return fCpuUroven; }
    uint16_t CpuRevize() const { return fCpuRevize; }
    uint32_t CpuSse() const { return fCpuSse; }
    uint32_t CpuPocet() const { return fCpuPocet; }
    const QString& CpuJmeno() const { return fCpuJmeno; }
    const QString& CpuIdentifikator() const { return fCpuIdentifikator; }
    int64_t PametFyzickaCelkem() const { return fPametFyzickaCelkem; }
    int64_t PametVirtualniCelkem() const { return fPametVirtualniCelkem; }
    const std::vector<tMonitorData>& Monitory() const { return fMonitory; }
    uint32_t WindowsPlatform() const { return fWindowsPlatform; }
    uint32_t WindowsMajorVersion() const { return fWindowsMajorVersion; }
    uint32_t WindowsMinorVersion() const { return fWindowsMinorVersion; }
    uint32_t WindowsBuildNumber() const { return fWindowsBuildNumber; }
    bool WindowsIs64bit() const { return fWindowsIs64bit; }
    const QString& WindowsJmeno() const { return fWindowsJmeno; }
    const QString& OpenGlVersion() const { return fOpenGlVersion; }
    const QString& OpenGlVendor() const { return fOpenGlVendor; }
    const QString& OpenGlRenderer() const { return fOpenGlRenderer; }
    const QString& OpenGlShadingLanguageVersion() const { return fOpenGlShadingLanguageVersion; }
    int32_t OpenGlMajorVersion() const { return fOpenGlMajorVersion; }
    int32_t OpenGlMinorVersion() const { return fOpenGlMinorVersion; }
    const QStringList& OpenGlShadingLanguageVersions() const { return fOpenGlShadingLanguageVersions; }
    int32_t OpenGlKrokCislo() const { return fOpenGlKrok; }
    bool PainterPodporovano() const { return fPainterPodporovano; }
    const QString& PainterVerze() const { return fPainterVerze; }
    uint32_t PainterKrokSeminko() const { return fPainterKrok; }
    double PainterStart() const { return fPainterStart; }
    const QString& ProduktVerze() const { return fProduktVerze; }
    const QString& ProduktBits() const { return fProduktBits; }

    /// The facts as another computer would give them (tests of the report
    /// and of the window's texts).
    struct tPodvrh {
        uint16_t CpuArchitektura = 0, CpuUroven = 0, CpuRevize = 0;
        uint32_t CpuSse = 0, CpuPocet = 0;
        QString CpuJmeno, CpuIdentifikator;
        int64_t PametFyzickaCelkem = 0, PametVirtualniCelkem = 0;
        std::vector<tMonitorData> Monitory;
        uint32_t WindowsPlatform = 0, WindowsMajorVersion = 0, WindowsMinorVersion = 0, WindowsBuildNumber = 0;
        bool WindowsIs64bit = false;
        QString WindowsJmeno;
        QString OpenGlVersion, OpenGlVendor, OpenGlRenderer, OpenGlShadingLanguageVersion;
        int32_t OpenGlMajorVersion = 0, OpenGlMinorVersion = 0;
        QStringList OpenGlShadingLanguageVersions;
        bool PainterPodporovano = false;
        QString PainterVerze;
    };
    void Podvrhni(const tPodvrh& p);

private:
    /// The plain fields of the report, in its order, for the writer and the reader.
    static std::vector<tSkupinaZpravy> PoleZpravy(tInformaceOPocitaci& i);

    uint16_t fCpuArchitektura = 0;
    QString fCpuArchitekturaText;
    uint16_t fCpuUroven = 0;
    uint16_t fCpuRevize = 0;
    uint32_t fCpuSse = 0;
    uint32_t fCpuPocet = 0;
    QString fCpuJmeno;
    QString fCpuIdentifikator;
    int64_t fPametFyzickaCelkem = 0;
    int64_t fPametVirtualniCelkem = 0;
    std::vector<tMonitorData> fMonitory;
    uint32_t fWindowsPlatform = 0;
    uint32_t fWindowsMajorVersion = 0;
    uint32_t fWindowsMinorVersion = 0;
    uint32_t fWindowsBuildNumber = 0;
    bool fWindowsIs64bit = false;
    QString fWindowsJmeno;
    QString fOpenGlVersion;
    QString fOpenGlVendor;
    QString fOpenGlRenderer;
    QString fOpenGlShadingLanguageVersion;
    int32_t fOpenGlMajorVersion = 0;
    int32_t fOpenGlMinorVersion = 0;
    QStringList fOpenGlShadingLanguageVersions;
    bool fPainterPodporovano = false;
    QString fPainterVerze;
    bool fPainterDeviceContext = false;  ///< never set: the report always says "False"
    QString fProduktVerze;
    QString fProduktBits;

    // the OpenGL test
    QSurface* fOpenGlKde = nullptr;
    QRect fOpenGlRect;
    std::unique_ptr<QOpenGLContext> fOpenGlContext;
    int32_t fOpenGlKrok = 0;

    // the 2D test
    QRect fPainterRect;
    QImage fPainterObraz;
    bool fPainterBezi = false;
    uint32_t fPainterKrok = 0;  ///< the generator's seed of the next frame
    double fPainterStart = 0.5;
};
