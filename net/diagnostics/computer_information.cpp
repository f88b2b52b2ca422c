/*
 * Gathers facts about the computer, runs two small animated graphics tests and turns the facts
 * into an XML report and back. The fields of one object are the shared state: the collecting
 * methods, the test set-ups, the substitute facts and the report reader fill them, and the writer
 * puts them out. Plain fields go through one table of names and pointers, so writer and reader
 * agree on names and types, while repeated entries such as screens are handled by hand. A graphics
 * test needs its set-up call before its step call; without it the step returns and draws nothing.
 */
#include "net/diagnostics/computer_information.h"

#include <GL/gl.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>

#include <QFile>
#include <QHash>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <pugixml.hpp>
#include <cstring>
#include <sstream>
#include <type_traits>
#include <variant>

#include "canvas/gl_diagnostics_context.h"
#include "core/random_generator.h"
#include "core/stream.h"
#include "core/xml_utils.h"

#ifndef GL_MAJOR_VERSION
// Some GL headers stop short of these names. The numbers go to the driver at run time, so a
// context too old for them answers with a GL error, which ZjistiInformaceOpenGl checks for.
#define GL_MAJOR_VERSION 0x821B
#define GL_MINOR_VERSION 0x821C
#endif
#ifndef GL_NUM_SHADING_LANGUAGE_VERSIONS
#define GL_NUM_SHADING_LANGUAGE_VERSIONS 0x82E9
#endif
#ifndef GL_SHADING_LANGUAGE_VERSION
#define GL_SHADING_LANGUAGE_VERSION 0x8B8C
#endif

/// One field of the report: its element, where it lives, and how the reader
/// treats it (the format reads some fields only, and a missing text
/// element empties the texts of some groups only).
enum class tCteni : uint8_t { Necte, Cte, CteAPrazdniText };
// Jmeno becomes the element name and Pole points into a living tInformaceOPocitaci, without owning
// it, so an entry must not outlive that object. The pointer's type selects how the value is
// written and parsed.
struct tPoleZpravy {
    const char* Jmeno;
    std::variant<uint16_t*, uint32_t*, int32_t*, int64_t*, bool*, QString*> Pole;
    // By default a missing element leaves the field with its previous value.
    tCteni Cteni = tCteni::Cte;
};
// A group with an empty field list still gets its element in the report; the screens rely on this.
struct tSkupinaZpravy {
    const char* Jmeno;
    std::vector<tPoleZpravy> Pole;
};

namespace {

// SSE support bits of the report.
enum : uint32_t {
    // The combined mask is stored in the report as a plain decimal number, so changing a bit's
    // value changes the meaning of reports already written. SSE, SSE2 and SSE3 together give 0x07,
    // written as 7.
    kSse = 0x01, kSse2 = 0x02, kSse3 = 0x04, kSsse3 = 0x08, kSse41 = 0x10, kSse42 = 0x20, kPopCnt = 0x40,
    kAvx = 0x80, kAvx2 = 0x100
};

// Tests the processor at run time, not the compiler's target flags. A build for another processor
// family skips the tests and returns 0.
uint32_t PodporaSse() {
    uint32_t f = 0;
#if defined(__x86_64__) || defined(__i386__)
    // Fills the data that the queries below read. It is required when code runs before the static
    // constructors and is a harmless repeat otherwise.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("sse")) f |= kSse;
    if (__builtin_cpu_supports("sse2")) f |= kSse2;
    if (__builtin_cpu_supports("sse3")) f |= kSse3;
    if (__builtin_cpu_supports("ssse3")) f |= kSsse3;
    if (__builtin_cpu_supports("sse4.1")) f |= kSse41;
    if (__builtin_cpu_supports("sse4.2")) f |= kSse42;
    if (__builtin_cpu_supports("popcnt")) f |= kPopCnt;
    if (__builtin_cpu_supports("avx")) f |= kAvx;
    if (__builtin_cpu_supports("avx2")) f |= kAvx2;
#endif
    return f;
}

/// The architecture code of the machine the system runs on (a 32-bit build
/// on a 64-bit system reports the system's).
uint16_t KodArchitektury(const QString& aStroj) {
    if (aStroj == QLatin1String("x86_64")) return kCpuArchitekturaX64;
    // Matches i386 to i686. "ia64" also begins with "i" but does not end in "86", so it reaches
    // its own test further down.
    if (aStroj.startsWith(QLatin1String("i")) && aStroj.endsWith(QLatin1String("86"))) return kCpuArchitekturaIntel;
    // Must stand before the general "arm" prefix test, which would otherwise take "arm64" for the
    // 32-bit code.
    if (aStroj == QLatin1String("arm64") || aStroj == QLatin1String("aarch64")) return kCpuArchitekturaArm64;
    if (aStroj.startsWith(QLatin1String("arm"))) return kCpuArchitekturaArm;
    if (aStroj == QLatin1String("ia64")) return 6;
    if (aStroj.startsWith(QLatin1String("mips"))) return 1;
    if (aStroj.startsWith(QLatin1String("alpha"))) return 2;
    if (aStroj.startsWith(QLatin1String("power")) || aStroj.startsWith(QLatin1String("ppc"))) return 3;
    // This value lies beyond the name table, so CpuArchitekturaText gives an empty text for it and
    // CpuArchitektura64bit gives false.
    return 0xFFFF;  // unknown
}

/// The values of the first processor of /proc/cpuinfo, by key.
QHash<QString, QString> PrvniProcesor() {
    // Returns an empty table when the file cannot be opened; callers then get empty texts, and 0
    // where they convert to a number.
    QHash<QString, QString> h;
    QFile f(QStringLiteral("/proc/cpuinfo"));
    if (!f.open(QIODevice::ReadOnly)) return h;
    // Files under /proc report no useful size, so the read has a fixed limit of 1 MiB instead of
    // asking for the length.
    const QList<QByteArray> radky = f.read(1 << 20).split('\n');
    for (const QByteArray& r : radky) {
        // A blank line separates the processors. Blank lines ahead of the first key are skipped,
        // so they do not end the search early.
        if (r.trimmed().isEmpty()) {
            if (!h.isEmpty()) break;  // the end of the first block
            continue;
        }
        // Splits at the first colon, so a value that contains colons itself stays whole.
        const qsizetype d = r.indexOf(':');
        if (d < 0) continue;
        const QString klic = QString::fromUtf8(r.left(d)).trimmed();
        // The first occurrence of a key wins; a repeat within the block is ignored.
        if (!h.contains(klic)) h.insert(klic, QString::fromUtf8(r.mid(d + 1)).trimmed());
    }
    return h;
}

/// The user part of the address space of this build.
int64_t VirtualniPamet() {
    int64_t celkem = 0;
    if constexpr (sizeof(void*) == 8) {
#if defined(__aarch64__)
        celkem = (int64_t(1) << 48) - 4096;
#else
        // 47 address bits less one 4096-byte page: 140737488351232 bytes.
        celkem = (int64_t(1) << 47) - 4096;
#endif
    } else {
        // a 32-bit process on a 64-bit kernel has the whole 4 GiB, else 3 GiB
        celkem = QSysInfo::currentCpuArchitecture().contains(QLatin1String("64")) ? (int64_t(1) << 32) - 4096
                                                                                   : int64_t(3) << 30;
    }
    rlimit r{};
    // A process limit on address space lowers the result. RLIM_INFINITY has to be excluded first:
    // in a 64-bit build its all-ones value would turn into -1 as int64_t and win the minimum.
    if (getrlimit(RLIMIT_AS, &r) == 0 && r.rlim_cur != RLIM_INFINITY) celkem = std::min<int64_t>(celkem, int64_t(r.rlim_cur));
    return celkem;
}

// glGetString returns null without a current context or for a name the context does not know; that
// becomes an empty text. The driver owns its string, so the text is copied into the QString.
QString GlText(GLenum aCo) {
    const auto* s = reinterpret_cast<const char*>(glGetString(aCo));
    return s ? QString::fromUtf8(s) : QString();
}

// ---- the report's XML ---------------------------------------------------------

void Pridej(pugi::xml_node aRodic, const char* aJmeno, const QString& aHodnota) {
    aRodic.append_child(aJmeno).text().set(aHodnota.toUtf8().constData());
}
// Smaller integer types widen to int64_t here, so a uint32_t of 4294967295 is written as that
// number and not as a negative one.
void Pridej(pugi::xml_node aRodic, const char* aJmeno, int64_t aHodnota) { Pridej(aRodic, aJmeno, QString::number(aHodnota)); }
// Has a name of its own because a bool passed to Pridej would convert to int64_t and be written as
// 1 or 0.
void PridejBool(pugi::xml_node aRodic, const char* aJmeno, bool aHodnota) {
    Pridej(aRodic, aJmeno, aHodnota ? QStringLiteral("True") : QStringLiteral("False"));
}

/// The text of a child element; nullopt when it is missing.
std::optional<QString> Hodnota(pugi::xml_node aSkupina, const char* aJmeno) {
    // Keeps a missing element apart from one that is there; CtiPole needs the difference to decide
    // whether to clear a text.
    const pugi::xml_node n = FindXmlNodeByPath(aSkupina, QString::fromLatin1(aJmeno));
    if (!n) return std::nullopt;
    return XmlNodeValue(n, QString());
}
/// A number field: one that is missing or not a number of the field's range stays.
template <typename T>
void CtiCislo(pugi::xml_node aSkupina, const char* aJmeno, T& aPole) {
    const std::optional<QString> t = Hodnota(aSkupina, aJmeno);
    if (!t) return;
    bool ok = false;
    const qlonglong v = t->trimmed().toLongLong(&ok);
    // The upper bound is compared as unsigned so that it fits every T, and negative values skip
    // that comparison because they would wrap to huge numbers. For a uint16_t field "65535" is
    // stored, while "65536" and "-1" leave the old value.
    if (ok && v >= qlonglong(std::numeric_limits<T>::min()) && (v < 0 || qulonglong(v) <= qulonglong(std::numeric_limits<T>::max())))
        aPole = T(v);
}
void CtiBool(pugi::xml_node aSkupina, const char* aJmeno, bool& aPole) {
    // Accepts the two words in either case. Other text, such as "1", leaves the field alone.
    const std::optional<QString> t = Hodnota(aSkupina, aJmeno);
    if (!t) return;
    if (t->trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) aPole = true;
    if (t->trimmed().compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) aPole = false;
}

// std::visit calls the lambda with the pointer type held in the variant, and the branch is chosen
// at compile time. A new field type in tPoleZpravy must suit one of the branches here and in
// CtiPole.
void ZapisPole(pugi::xml_node aSkupina, const tPoleZpravy& aPole) {
    std::visit(
        [&](auto* hodnota) {
            using T = std::remove_pointer_t<decltype(hodnota)>;
            if constexpr (std::is_same_v<T, QString>)
                Pridej(aSkupina, aPole.Jmeno, *hodnota);
            else if constexpr (std::is_same_v<T, bool>)
                PridejBool(aSkupina, aPole.Jmeno, *hodnota);
            else
                Pridej(aSkupina, aPole.Jmeno, int64_t(*hodnota));
        },
        aPole.Pole);
}

void CtiPole(pugi::xml_node aSkupina, const tPoleZpravy& aPole) {
    // The element is written for the format's sake but its value in a report is ignored.
    if (aPole.Cteni == tCteni::Necte) return;
    std::visit(
        [&](auto* hodnota) {
            using T = std::remove_pointer_t<decltype(hodnota)>;
            // A text found is taken as it is, even if empty. When the element is missing, the
            // field's Cteni decides between keeping and clearing the old text; numbers and bools
            // keep theirs.
            if constexpr (std::is_same_v<T, QString>) {
                if (const std::optional<QString> t = Hodnota(aSkupina, aPole.Jmeno))
                    *hodnota = *t;
                else if (aPole.Cteni == tCteni::CteAPrazdniText)
                    hodnota->clear();
            } else if constexpr (std::is_same_v<T, bool>) {
                CtiBool(aSkupina, aPole.Jmeno, *hodnota);
            } else {
                CtiCislo(aSkupina, aPole.Jmeno, *hodnota);
            }
        },
        aPole.Pole);
}

}  // namespace

// The position in the array is the architecture code, so 9 gives "x64". Reordering or inserting a
// name would shift the meaning of the codes after it.
QString CpuArchitekturaText(uint16_t aKod) {
    static const std::array<const char*, 11> kNazvy = {"Intel", "MIPS", "Alpha", "PPC", "SHX", "ARM",
                                                       "IA64", "Alpha 64", "MSIL", "x64", "IA32"};
    return aKod < kNazvy.size() ? QString::fromLatin1(kNazvy[aKod]) : QString();
}

bool CpuArchitektura64bit(uint16_t aKod) { return aKod == 6 || aKod == 7 || aKod == 9 || aKod == 10; }

// Defined here and not in the header because the unique_ptr member needs the complete
// QOpenGLContext type, which the header only declares.
tInformaceOPocitaci::tInformaceOPocitaci() = default;

tInformaceOPocitaci::~tInformaceOPocitaci() {
    // Releases the GL context while the object is still whole. Both calls also work when a test
    // was not started.
    OpenGlDeinicializace();
    PainterDeinicializace();
}

void tInformaceOPocitaci::ZjistiInformace() {
    // processor
    fCpuArchitektura = KodArchitektury(QSysInfo::currentCpuArchitecture());
    // The leading :: is needed: the member of the same name would hide the free function.
    fCpuArchitekturaText = ::CpuArchitekturaText(fCpuArchitektura);
    fCpuSse = PodporaSse();
    fCpuPocet = uint32_t(std::max(1, get_nprocs()));
    const QHash<QString, QString> cpu = PrvniProcesor();
    // A key that is absent yields an empty text, and toUInt turns that into 0.
    fCpuUroven = uint16_t(cpu.value(QStringLiteral("cpu family")).toUInt());
    const uint32_t model = cpu.value(QStringLiteral("model")).toUInt();
    const uint32_t krok = cpu.value(QStringLiteral("stepping")).toUInt();
    // Packs the model into the high byte and the stepping into the low one: model 158 and stepping
    // 10 give 0x9E0A, or 40458. Larger values lose their upper bits here, while the identifier
    // text below keeps the full numbers.
    fCpuRevize = uint16_t(((model & 0xFF) << 8) | (krok & 0xFF));
    fCpuJmeno = cpu.value(QStringLiteral("model name"));
    if (fCpuJmeno.isEmpty()) fCpuJmeno = cpu.value(QStringLiteral("Hardware"));
    const QString vyrobce = cpu.value(QStringLiteral("vendor_id"));
    if (!vyrobce.isEmpty()) {
        // Cpu64bit reads fCpuArchitektura, so the architecture has to be set earlier in this
        // method. On a 64-bit Intel processor the text becomes, for example, "Intel64 Family 6
        // Model 158 Stepping 10".
        const QString rodina = vyrobce == QLatin1String("GenuineIntel") ? (Cpu64bit() ? QStringLiteral("Intel64") : QStringLiteral("x86"))
                               : vyrobce == QLatin1String("AuthenticAMD") ? (Cpu64bit() ? QStringLiteral("AMD64") : QStringLiteral("x86"))
                                                                         : vyrobce;
        fCpuIdentifikator = QStringLiteral("%1 Family %2 Model %3 Stepping %4").arg(rodina).arg(fCpuUroven).arg(model).arg(krok);
    } else {
        fCpuIdentifikator = cpu.value(QStringLiteral("CPU implementer"));
    }

    // memory
    struct sysinfo si {};
    if (sysinfo(&si) == 0) {
        // The kernel counts memory in blocks of mem_unit bytes; a unit of 0 is taken as 1 byte.
        // Widening before the multiplication avoids overflow in a 32-bit build. If sysinfo fails,
        // both memory fields keep their values.
        fPametFyzickaCelkem = int64_t(si.totalram) * int64_t(std::max<unsigned>(si.mem_unit, 1));
        fPametVirtualniCelkem = VirtualniPamet();
    }

    // screens, in the desktop's order
    fMonitory.clear();
    // Screens can be asked for only while a QGuiApplication exists; in a console program the list
    // stays empty.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QScreen* primarni = QGuiApplication::primaryScreen();
        for (const QScreen* s : QGuiApplication::screens()) {
            tMonitorData m;
            m.Primarni = s == primarni;
            // Qt gives sizes in logical pixels, so they are scaled back to device pixels. At a
            // ratio of 1.5, a width of 1280 becomes 1920 and 96 dots per inch become 144.
            const double dpr = s->devicePixelRatio();
            m.Ppi = int32_t(std::lround(s->logicalDotsPerInch() * dpr));
            m.Sirka = int32_t(std::lround(s->geometry().width() * dpr));
            m.Vyska = int32_t(std::lround(s->geometry().height() * dpr));
            fMonitory.push_back(m);
        }
    }

    // the operating system: the kernel's version numbers and the system's name
    fWindowsPlatform = kPlatformaLinux;
    // Takes up to three leading numbers and ignores the rest: "6.8.0-45-generic" gives 6, 8 and 0.
    // Parts that are absent capture an empty text and count as 0.
    const QRegularExpressionMatch verze =
        QRegularExpression(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?")).match(QSysInfo::kernelVersion());
    fWindowsMajorVersion = verze.captured(1).toUInt();
    fWindowsMinorVersion = verze.captured(2).toUInt();
    fWindowsBuildNumber = verze.captured(3).toUInt();
    // A 32-bit build on a 64-bit kernel reports true as well, since this describes the system and
    // not the program.
    fWindowsIs64bit = sizeof(void*) == 8 || QSysInfo::currentCpuArchitecture().contains(QLatin1String("64"));
    fWindowsJmeno = QSysInfo::prettyProductName().trimmed();
}

void tInformaceOPocitaci::NastavProdukt(const QString& aVerze) {
    // ZjistiInformace does not touch the product fields, so this needs its own call before a
    // report is written.
    fProduktVerze = aVerze;
    fProduktBits = sizeof(void*) == 8 ? QStringLiteral("64") : QStringLiteral("32");
}

// Replaces the collected facts but leaves the product fields and the state of both tests. The
// architecture text is derived from the code here, so tPodvrh has no field for it.
void tInformaceOPocitaci::Podvrhni(const tPodvrh& p) {
    fCpuArchitektura = p.CpuArchitektura;
    fCpuArchitekturaText = ::CpuArchitekturaText(p.CpuArchitektura);
    fCpuUroven = p.CpuUroven;
    fCpuRevize = p.CpuRevize;
    fCpuSse = p.CpuSse;
    fCpuPocet = p.CpuPocet;
    fCpuJmeno = p.CpuJmeno;
    fCpuIdentifikator = p.CpuIdentifikator;
    fPametFyzickaCelkem = p.PametFyzickaCelkem;
    fPametVirtualniCelkem = p.PametVirtualniCelkem;
    fMonitory = p.Monitory;
    fWindowsPlatform = p.WindowsPlatform;
    fWindowsMajorVersion = p.WindowsMajorVersion;
    fWindowsMinorVersion = p.WindowsMinorVersion;
    fWindowsBuildNumber = p.WindowsBuildNumber;
    fWindowsIs64bit = p.WindowsIs64bit;
    fWindowsJmeno = p.WindowsJmeno;
    fOpenGlVersion = p.OpenGlVersion;
    fOpenGlVendor = p.OpenGlVendor;
    fOpenGlRenderer = p.OpenGlRenderer;
    fOpenGlShadingLanguageVersion = p.OpenGlShadingLanguageVersion;
    fOpenGlMajorVersion = p.OpenGlMajorVersion;
    fOpenGlMinorVersion = p.OpenGlMinorVersion;
    fOpenGlShadingLanguageVersions = p.OpenGlShadingLanguageVersions;
    fPainterPodporovano = p.PainterPodporovano;
    fPainterVerze = p.PainterVerze;
}

// ---- the OpenGL test ----------------------------------------------------------

void tInformaceOPocitaci::OpenGlInicializace(QSurface* aKde, const QRect& aRect, int32_t aVerzeMajor, int32_t aVerzeMinor) {
    // Ending the old test first allows a restart. It also clears fOpenGlKde, so the new surface
    // must be stored after it.
    OpenGlDeinicializace();
    // The surface is borrowed and must stay alive until OpenGlDeinicializace. If creating the
    // context raises an exception, fOpenGlContext stays empty and OpenGlKrok does nothing.
    fOpenGlKde = aKde;
    fOpenGlRect = aRect;
    // a window keeps the format it was made with (a restart of the test
    // finds it made already, with the swap interval the test set)
    const bool hotoveOkno = aKde && aKde->surfaceClass() == QSurface::Window && static_cast<QWindow*>(aKde)->handle() &&
                            aKde->surfaceType() == QSurface::OpenGLSurface;
    tGlPixelFormat pfd;
    if (!hotoveOkno) rglSetPixelFormat(aKde, true, pfd);
    fOpenGlContext = rglCreateContext(aKde, aVerzeMajor, aVerzeMinor, nullptr, true, false);
    // Comes after the context is created because the function is looked up for that context. The
    // pointer is tested since the lookup may leave it null; the test then runs with the swap
    // interval it has.
    LoadWglSwapIntervalExt();
    if (SwapIntervalExt) SwapIntervalExt(0);
    ZjistiInformaceOpenGl();
}

void tInformaceOPocitaci::ZjistiInformaceOpenGl() {
    // GL queries answer for the context current on this thread. Without one the earlier facts
    // remain.
    if (!fOpenGlKde || !fOpenGlContext || !fOpenGlContext->makeCurrent(fOpenGlKde)) return;
    fOpenGlVersion = GlText(GL_VERSION);
    fOpenGlVendor = GlText(GL_VENDOR);
    fOpenGlRenderer = GlText(GL_RENDERER);
    fOpenGlShadingLanguageVersion = GlText(GL_SHADING_LANGUAGE_VERSION);
    // contexts that do not know these queries leave the values as they are
    GLint major = fOpenGlMajorVersion, minor = fOpenGlMinorVersion;
    while (glGetError() != GL_NO_ERROR) {
    }
    // The glGetError right after a query decides whether its result counts, which is why older
    // errors are taken off beforehand. A context that rejects one of the two names still delivers
    // the other.
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (glGetError() == GL_NO_ERROR) fOpenGlMajorVersion = major;
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (glGetError() == GL_NO_ERROR) fOpenGlMinorVersion = minor;

    using tGetStringi = const GLubyte* (*)(GLenum, GLuint);
    // The function belongs to OpenGL 3.0 and later, so it is looked up at run time and may be
    // null.
    const auto getStringi = reinterpret_cast<tGetStringi>(fOpenGlContext->getProcAddress("glGetStringi"));
    // Cleared ahead of the return below, so a driver without glGetStringi leaves an empty list and
    // not that of an earlier context.
    fOpenGlShadingLanguageVersions.clear();
    if (!getStringi) return;
    // Takes off leftover errors so that the check after the count query sees that query's own
    // result. The bound ends the loop even if the driver keeps reporting an error.
    for (int i = 0; i < 10000 && glGetError() != GL_NO_ERROR; ++i) {
    }
    GLint pocet = 0;
    glGetIntegerv(GL_NUM_SHADING_LANGUAGE_VERSIONS, &pocet);
    if (glGetError() != GL_NO_ERROR) pocet = 0;
    // Limits how many strings are requested, whatever count the driver returns.
    pocet = std::clamp<GLint>(pocet, 0, 1000);
    for (GLint j = 0; j < pocet; ++j) {
        const auto* s = reinterpret_cast<const char*>(getStringi(GL_SHADING_LANGUAGE_VERSION, GLuint(j)));
        // A null string still takes a place, so positions in the list match the driver's indexes.
        fOpenGlShadingLanguageVersions << (s ? QString::fromUtf8(s) : QString());
    }
}

void tInformaceOPocitaci::OpenGlKrok() {
    if (!fOpenGlKde || !fOpenGlContext || !fOpenGlContext->makeCurrent(fOpenGlKde)) return;
    qreal dpr = 1;
    // A window's rectangle is in logical pixels and the viewport in device pixels: 300 by 200 at a
    // ratio of 1.5 gives 450 by 300. An off-screen surface uses a ratio of 1.
    if (fOpenGlKde->surfaceClass() == QSurface::Window) dpr = static_cast<QWindow*>(fOpenGlKde)->devicePixelRatio();
    glViewport(0, 0, GLsizei(std::lround(fOpenGlRect.width() * dpr)), GLsizei(std::lround(fOpenGlRect.height() * dpr)));
    glClearColor(0, 0, 0, 1);
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // With lighting on, glColor would have no effect; this makes it set the material, so the fill
    // and edge colours below show.
    glEnable(GL_COLOR_MATERIAL);
    glDisable(GL_BLEND);
    glDisable(GL_FOG);
    glEnable(GL_LIGHTING);

    // The frame number is the angle in degrees, with a fifth of it about the x axis: frame 90
    // turns by 90 and 18 degrees.
    const float k = float(fOpenGlKrok);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(k, 0, 0, 1);
    glRotatef(k / 5, 1, 0, 0);
    const GLfloat poloha[4] = {1, -1, 1, 0}, rozptylene[4] = {0.6f, 0.6f, 0.6f, 1}, okolni[4] = {0.4f, 0.4f, 0.4f, 1};
    // GL transforms the position by the model-view matrix in force at this call. The rotation is
    // the same as the solid's, so the light turns along with it. The fourth component 0 makes it a
    // direction, not a point.
    glLightfv(GL_LIGHT0, GL_POSITION, poloha);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, rozptylene);
    glLightfv(GL_LIGHT0, GL_AMBIENT, okolni);
    glEnable(GL_LIGHT0);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glShadeModel(GL_SMOOTH);
    glLineWidth(2);

    // The projection stays the identity, so coordinates from -1 to 1 are visible and a smaller z
    // is nearer to the viewer.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(k, 0, 0, 1);
    glRotatef(k / 5, 1, 0, 0);

    // a pentagonal antiprism capped by two pyramids: twelve vertices
    std::array<std::array<float, 3>, 12> p{};
    p[0] = {0, 0, 1};
    for (int i = 1; i <= 10; ++i) {
        const double a = 2 * M_PI * i / 10;
        // The ring's vertices are 36 degrees apart, odd ones at z 0.5 and even ones at -0.5; the
        // triangle table depends on this alternation.
        p[size_t(i)] = {float(std::cos(a)), float(std::sin(a)), i % 2 ? 0.5f : -0.5f};
    }
    p[11] = {0, 0, -1};
    // The ring's vertices are the farthest out, about 1.118 from the centre. Scaled by 0.8 that is
    // about 0.894, so no corner leaves the visible cube at any angle.
    for (auto& v : p)
        for (float& c : v) c *= 0.8f;
    // The index order decides both which faces back-face culling drops and where the computed
    // normal points. Swapping two corners would make a triangle vanish when it should show and
    // change its shading.
    static constexpr int kTrojuhelniky[20][3] = {{0, 3, 1},  {0, 5, 3},  {0, 7, 5},  {0, 9, 7},   {0, 1, 9},
                                                 {1, 3, 2},  {3, 5, 4},  {5, 7, 6},  {7, 9, 8},   {9, 1, 10},
                                                 {4, 2, 3},  {6, 4, 5},  {8, 6, 7},  {10, 8, 9},  {2, 10, 1},
                                                 {11, 2, 4}, {11, 4, 6}, {11, 6, 8}, {11, 8, 10}, {11, 10, 2}};
    using tDepthRangef = void (*)(GLfloat, GLfloat);
    const auto depthRangef = reinterpret_cast<tDepthRangef>(fOpenGlContext->getProcAddress("glDepthRangef"));
    for (const auto& t : kTrojuhelniky) {
        const auto& a = p[size_t(t[0])];
        const auto& b = p[size_t(t[1])];
        const auto& c = p[size_t(t[2])];
        const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        // The cross product of two edges gives one normal for the whole face, hence flat facets.
        // It is scaled to length 1, which the lighting expects; the model-view matrix only
        // rotates, so the length holds.
        float n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        const float d = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        if (d > 0)
            for (float& x : n) x /= d;
        glNormal3fv(n);
        if (depthRangef) depthRangef(0, 1);
        glColor3ub(128, 255, 128);
        glBegin(GL_TRIANGLES);
        for (int i = 0; i < 3; ++i) glVertex3fv(p[size_t(t[i])].data());
        glEnd();
        // Compresses the depth of the edges, so 0.5 becomes 0.45 and they win against the face
        // they border. Without the function they depend on the GL_LEQUAL test alone.
        if (depthRangef) depthRangef(0, 0.9f);
        glColor3ub(64, 128, 64);
        glBegin(GL_LINE_STRIP);
        // The index modulo 3 returns to the first corner and closes the outline.
        for (int i = 0; i < 4; ++i) glVertex3fv(p[size_t(t[i % 3])].data());
        glEnd();
    }
    // Reached only when a frame was drawn, so a failed makeCurrent does not advance the rotation.
    ++fOpenGlKrok;
    fOpenGlContext->swapBuffers(fOpenGlKde);
}

void tInformaceOPocitaci::OpenGlDeinicializace() {
    // The context is released from the thread before it is destroyed, and only if it is the
    // current one, so another context in use stays current.
    if (fOpenGlContext && QOpenGLContext::currentContext() == fOpenGlContext.get()) fOpenGlContext->doneCurrent();
    fOpenGlContext.reset();
    // The pointer was looked up for the context just freed and must not be called after it.
    SwapIntervalExt = nullptr;
    fOpenGlKde = nullptr;
}

// ---- the 2D test --------------------------------------------------------------

void tInformaceOPocitaci::PainterInicializace(const QRect& aRect) {
    fPainterRect = aRect;
    fPainterPodporovano = false;
    fPainterObraz = QImage();
    if (aRect.width() <= 0 || aRect.height() <= 0) return;
    // A trial image and painter show whether drawing works at this size. The picture for the
    // frames is made later, in PainterKrok.
    QImage zkouska(aRect.size(), QImage::Format_ARGB32_Premultiplied);
    if (zkouska.isNull()) return;
    {
        QPainter p(&zkouska);
        if (!p.isActive()) return;
    }
    fPainterBezi = true;
    fPainterPodporovano = true;
    fPainterVerze = QStringLiteral("Qt %1 raster").arg(QString::fromLatin1(qVersion()));
}

void tInformaceOPocitaci::PainterKrok() {
    if (!fPainterBezi) return;
    const int w = fPainterRect.width(), h = fPainterRect.height();
    // Allocates on the first frame and again when the size has changed; otherwise the image is
    // reused.
    if (fPainterObraz.size() != fPainterRect.size()) fPainterObraz = QImage(fPainterRect.size(), QImage::Format_ARGB32_Premultiplied);
    if (fPainterObraz.isNull()) return;
    // At least one element, because v[0] is written even for a width of 0.
    std::vector<double> v(size_t(std::max(w, 1)));
    {
        // Restarting the generator from the stored seed is what repeats the previous frame's curve
        // instead of drawing a new one.
        const tRandomSeedScope seminko(fPainterKrok);
        v[0] = fPainterStart;
        for (size_t i = 1; i < v.size(); ++i) {
            // A draw between 0 and 1 moves the curve by at most 1/64 of the height, and 0.5 leaves
            // it level. The clamp keeps it inside the picture.
            v[i] = std::clamp(v[i - 1] + RandomReal() / 32 - 1.0 / 64, 0.0, 1.0);
            if (i == 1) {
                // the next frame starts where this one's second value is
                fPainterStart = v[1];
                // Saved right after the first draw, together with v[1], so the next frame repeats
                // this walk from its second column: its v[0] is this v[1], its v[1] this v[2].
                // Saving at another step would break the scrolling.
                fPainterKrok = RandomSeed();
            }
        }
    }
    fPainterObraz.fill(Qt::black);
    QPainter p(&fPainterObraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(128, 255, 128), 2));
    // Joins neighbouring columns, giving w - 1 segments; the condition keeps the index i + 1
    // within v. A value of 0 lies at the top edge and 1 at the bottom.
    for (int i = 0; i + 1 < w; ++i)
        p.drawLine(QPointF(i, h * v[size_t(i)]), QPointF(i + 1, h * v[size_t(i) + 1]));
}

void tInformaceOPocitaci::PainterDeinicializace() {
    // The seed and start value stay, so a restarted test continues its walk, and
    // fPainterPodporovano keeps the result for the report.
    fPainterBezi = false;
    fPainterObraz = QImage();
}

// ---- the report ---------------------------------------------------------------

// The screens and the shading-language versions, which repeat, are written
// and read apart.
std::vector<tSkupinaZpravy> tInformaceOPocitaci::PoleZpravy(tInformaceOPocitaci& i) {
    constexpr tCteni T = tCteni::CteAPrazdniText, N = tCteni::Necte;
    // The order here is the order of elements in the report. The entries point into i, so the list
    // is good only while that object lives. The product texts lack T, so a group that omits them
    // leaves the present ones in place.
    return {
        {"Cpu",
         {{"CpuArchitektura", &i.fCpuArchitektura},
          {"CpuArchitekturaText", &i.fCpuArchitekturaText, T},
          {"CpuUroven", &i.fCpuUroven},
          {"CpuRevize", &i.fCpuRevize},
          {"CpuSse", &i.fCpuSse},
          {"CpuPocet", &i.fCpuPocet},
          {"CpuJmeno", &i.fCpuJmeno, T},
          {"CpuIdentifikator", &i.fCpuIdentifikator, T}}},
        {"Pamet", {{"PametFyzickaCelkem", &i.fPametFyzickaCelkem}, {"PametVirtualniCelkem", &i.fPametVirtualniCelkem}}},
        {"Monitor", {}},
        {"Windows",
         {{"WindowsPlatform", &i.fWindowsPlatform},
          {"WindowsMajorVersion", &i.fWindowsMajorVersion},
          {"WindowsMinorVersion", &i.fWindowsMinorVersion},
          {"WindowsBuildNumber", &i.fWindowsBuildNumber},
          {"WindowsIs64bit", &i.fWindowsIs64bit},
          {"WindowsJmeno", &i.fWindowsJmeno, T}}},
        {"OpenGl",
         {{"OpenGlVersion", &i.fOpenGlVersion, T},
          {"OpenGlVendor", &i.fOpenGlVendor, T},
          {"OpenGlRenderer", &i.fOpenGlRenderer, T},
          {"OpenGlShadingLanguageVersion", &i.fOpenGlShadingLanguageVersion, T},
          {"OpenGlMajorVersion", &i.fOpenGlMajorVersion},
          {"OpenGlMinorVersion", &i.fOpenGlMinorVersion}}},
        {"Direct2D",
         {{"Direct2DPodporovano", &i.fPainterPodporovano},
          {"DirectXVerze", &i.fPainterVerze, N},
          {"Direct2DDeviceContext", &i.fPainterDeviceContext, N}}},
        {"Produkt", {{"ProduktVerze", &i.fProduktVerze}, {"ProduktBits", &i.fProduktBits}}},
    };
}

void tInformaceOPocitaci::DejHodnotyXml(tStream* aCil) const {
    if (!aCil) return;
    pugi::xml_document d;
    pugi::xml_node dekl = d.append_child(pugi::node_declaration);
    dekl.append_attribute("version") = "1.0";
    dekl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node koren = d.append_child("Export");
    // The reader refuses a negative number here and takes a missing one as 0.
    Pridej(koren, "Verze", 1);
    // the table points at the fields to read them too; writing only looks
    for (const tSkupinaZpravy& g : PoleZpravy(const_cast<tInformaceOPocitaci&>(*this))) {
        pugi::xml_node skupina = koren.append_child(g.Jmeno);
        for (const tPoleZpravy& p : g.Pole) ZapisPole(skupina, p);
        if (std::strcmp(g.Jmeno, "Monitor") == 0) {
            Pridej(skupina, "Pocet", int64_t(fMonitory.size()));
            for (size_t i = 0; i < fMonitory.size(); ++i) {
                // The index is part of the element name, Monitor0, Monitor1 and so on, and the
                // reader builds the same names.
                const QByteArray jmeno = "Monitor" + QByteArray::number(qulonglong(i));
                pugi::xml_node m = skupina.append_child(jmeno.constData());
                PridejBool(m, "Primarni", fMonitory[i].Primarni);
                Pridej(m, "Ppi", fMonitory[i].Ppi);
                Pridej(m, "Sirka", fMonitory[i].Sirka);
                Pridej(m, "Vyska", fMonitory[i].Vyska);
            }
        }
        if (std::strcmp(g.Jmeno, "OpenGl") == 0) {
            pugi::xml_node glsl = skupina.append_child("OpenGlShadingLanguageVersions");
            // The count comes before the numbered entries, as with the screens.
            Pridej(glsl, "Pocet", fOpenGlShadingLanguageVersions.size());
            for (qsizetype i = 0; i < fOpenGlShadingLanguageVersions.size(); ++i) {
                const QByteArray jmeno = "OpenGlShadingLanguageVersions" + QByteArray::number(i);
                Pridej(glsl, jmeno.constData(), fOpenGlShadingLanguageVersions[i]);
            }
        }
    }
    // The document is built in memory and passed on in one Write with its length in bytes, not
    // characters.
    std::ostringstream text;
    d.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    const std::string s = text.str();
    aCil->Write(s.data(), int64_t(s.size()));
}

void tInformaceOPocitaci::NactiHodnotyZXml(tStream* aZdroj) {
    if (!aZdroj) return;
    // Covers the stream from its current position to its end; a position past the end gives an
    // empty buffer.
    QByteArray bajty(qsizetype(std::max<int64_t>(0, aZdroj->Size() - aZdroj->Position())), '\0');
    // Cuts the buffer to what was actually read, so a short read leaves no zero bytes at its end.
    bajty.resize(qsizetype(aZdroj->ReadSome(bajty.data(), bajty.size())));
    tMemoryStream pamet(bajty);
    BlankControlBytes(pamet);
    pugi::xml_document d;
    LoadXmlDocument(d, pamet.Data());
    const pugi::xml_node koren = d.document_element();
    // Without a root element the fields stay as they are. The root's name is not checked.
    if (!koren) return;
    int32_t verze = 0;
    CtiCislo(koren, "Verze", verze);
    if (verze < 0) return;
    // A group that is missing altogether is skipped, so even its texts marked CteAPrazdniText keep
    // their values; they are cleared only when the group is there without them.
    for (const tSkupinaZpravy& g : PoleZpravy(*this))
        if (const pugi::xml_node skupina = FindXmlNodeByPath(koren, QString::fromLatin1(g.Jmeno)))
            for (const tPoleZpravy& p : g.Pole) CtiPole(skupina, p);

    // the screens by index, as many as the count says and as are there
    const pugi::xml_node monitor = FindXmlNodeByPath(koren, QStringLiteral("Monitor"));
    // Unlike the plain fields, the screens do not survive a report without them: a missing group
    // or count leaves 0 and the list ends up empty.
    int32_t pocet = 0;
    if (monitor) CtiCislo(monitor, "Pocet", pocet);
    // Bounds the loop whatever number the report claims.
    pocet = std::clamp(pocet, 0, 1000);
    fMonitory.clear();
    for (int32_t i = 0; i < pocet; ++i) {
        const QByteArray jmeno = "Monitor" + QByteArray::number(i);
        const pugi::xml_node n = monitor.child(jmeno.constData());
        // Gaps are passed over: a count of 3 with Monitor1 missing gives two screens, and the
        // later one moves up.
        if (!n) continue;
        tMonitorData m;
        // Elements missing from a screen leave the defaults, for example 96 for Ppi and 0 for the
        // sizes.
        m.Clear();
        CtiBool(n, "Primarni", m.Primarni);
        CtiCislo(n, "Ppi", m.Ppi);
        CtiCislo(n, "Sirka", m.Sirka);
        CtiCislo(n, "Vyska", m.Vyska);
        fMonitory.push_back(m);
    }
}
