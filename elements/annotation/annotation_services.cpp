#include "elements/annotation/annotation_services.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <mutex>

#include "canvas/point_buffers.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "core/plane_geometry.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/drawing_settings.h"
#include "document/project_base.h"
#include "platform/installed_services.h"

double SeverDokumentu(tProjektZaklad* aProjekt) {
    const tVykres* v = NastaveniVykresu(aProjekt);
    return v ? v->Sever : 0;
}

double iSluzbyAnotaci::ZjistiVysku(tProjektZaklad* aProjekt, double x, double y, bool aNadmorska) const {
    return aProjekt ? aProjekt->ZjistiVyskuProjektu(x, y, aNadmorska) : 0;
}

double iSluzbyAnotaci::ZjistiSklon(tProjektZaklad* aProjekt, double x, double y, int32_t& aLastTroj) const {
    return aProjekt ? aProjekt->ZjistiSklonProjektu(x, y, aLastTroj) : 0;
}

namespace {
tSluzba<const iSluzbyAnotaci, iSluzbyAnotaci> gSluzby("služby popisných prvků");
}  // namespace

const iSluzbyAnotaci& SluzbyAnotaci() { return gSluzby(); }
void InstalujSluzbyAnotaci(const iSluzbyAnotaci* aSluzba) { gSluzby.Instaluj(aSluzba); }

namespace {

/// Moves past the stored name when it is aPismo (true).
bool PreskocPismo(tStream& s, const QString& aPismo) {
    if (aPismo.isEmpty()) return false;
    const int32_t n = int32_t(aPismo.size());
    if (!s.PreskocShodne(&n, sizeof n)) return false;
    if (s.PreskocShodne(aPismo.constData(), int64_t(n) * 2)) return true;
    s.SetPosition(s.Position() - int64_t(sizeof n));  // another name of that length
    return false;
}

}  // namespace

QString CtiPismo(tStream& s, bool ansi, const QString& aPismo) {
    // (per thread: workers read files too)
    thread_local QString posledni;
    if (!ansi) {
        if (PreskocPismo(s, aPismo)) return aPismo;
        if (&aPismo != &posledni && PreskocPismo(s, posledni)) return posledni;
    }
    posledni = ReadStringFromStream(s, ansi);
    return posledni;
}

QString NainstalovanePismo(const QString& aPismo) {
    static const QString kArial = QStringLiteral("Arial");
    // Arial is the answer either way.
    if (aPismo.isEmpty() || aPismo == kArial) return kArial;
    // The font database needs the application's font system; without it
    // (a command-line tool) the configured name is kept.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return aPismo;
    // Every new text asks (also each one read from a file), and the font
    // database answers slowly; it does not change its answers within a run.
    static std::mutex zamek;
    static QHash<QString, bool> odpovedi;
    {
        const std::lock_guard<std::mutex> z(zamek);
        const auto it = odpovedi.constFind(aPismo);
        if (it != odpovedi.constEnd()) return *it ? aPismo : kArial;
    }
    const bool je = QFontDatabase::hasFamily(aPismo);
    const std::lock_guard<std::mutex> z(zamek);
    odpovedi.insert(aPismo, je);
    return je ? aPismo : kArial;
}

QString FormatujHodnoty(const char* aFormat, std::initializer_list<double> aHodnoty) {
    // Each piece of the format up to and including one conversion is
    // formatted with its value; the rest after the last conversion is kept.
    const QString f = QString::fromUtf8(aFormat);
    const tNumberFormat nf = UserNumberFormat();
    QString out;
    qsizetype zacatek = 0;
    auto hodnota = aHodnoty.begin();
    for (qsizetype i = 0; i < f.size(); ++i) {
        if (f[i] != u'%') continue;
        if (i + 1 < f.size() && f[i + 1] == u'%') {
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < f.size() && !f[j].isLetter()) ++j;
        if (j >= f.size() || hodnota == aHodnoty.end()) break;
        out += FormatFloatValue(f.mid(zacatek, j + 1 - zacatek), *hodnota++, nf);
        zacatek = j + 1;
        i = j;
    }
    QString zbytek = f.mid(zacatek);
    zbytek.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return out + zbytek;
}

void LineSegmentToDynAxyF(tPlatno*, void* Ctx, int, double x1, double y1, double x2, double y2) {
    auto& b = *static_cast<tDynAxyF*>(Ctx);
    b.LineTo(x1, y1);
    b.LineTo(x2, y2);
}

tBod Otoc(double x, double y, double uhel) {
    RotatePoint(x, y, uhel);
    return {x, y};
}

TAlphaColor ReadBarva3D(tStream& s) { return ReadLoadedFileColour(s, 5077); }
