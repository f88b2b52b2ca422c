/*
 * Keeps one heap-allocated state behind a function-local static and hands out references to it.
 * The first access starts it with an empty command line if no explicit start came before.
 */
#include "document/element_core_state.h"

#include "core/file_version.h"
#include "document/element_types.h"

namespace {

std::unique_ptr<tJadroPrvku>& Jadro() {
    static std::unique_ptr<tJadroPrvku> j;
    return j;
}

}  // namespace

// The whole text after the first character must match: "-potlacit3d" and "/POTLACIT3D" do,
// "-Potlacit3D=1" does not. The size test comes first so that an empty argument is never indexed.
bool JePrepinacPotlacit3D(const QStringList& aArgumenty) {
    for (const QString& a : aArgumenty)
        if (a.size() > 1 && (a[0] == QLatin1Char('-') || a[0] == QLatin1Char('/')) &&
            a.mid(1).compare(QLatin1String("Potlacit3D"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void InicializujJadroPrvku(const QStringList& aArgumenty) {
    // Once a state exists, the arguments of a later call are ignored, its 3D switch included.
    if (Jadro()) return;
    auto j = std::make_unique<tJadroPrvku>();
    ResetLoadedFileVersion();
    const QStringList delky = {QStringLiteral("1,5 m"), QStringLiteral("1,8 m"), QStringLiteral("2,0 m"),
                               QStringLiteral("2,2 m"), QStringLiteral("2,5 m"), QStringLiteral("3,0 m")};
    // Both language lists keep the same positions: index 0 for no stake, 1 to 6 for the lengths, 7
    // for longer.
    j->StakeLengthNames = QStringList{QStringLiteral("žádný")} + delky + QStringList{QStringLiteral("delší")};
    j->StakeLengthNamesSlovak =
        QStringList{QStringLiteral("žiadny")} + delky + QStringList{QStringLiteral("dlhší")};
    j->PouziteSrafy = std::make_unique<tPouziteSrafy>();
    j->PrichytavaniProPresun = std::make_unique<tPrichytavani>(true);
    ResetLoadedFileVersion();
    for (const char* n : kNetworkKindNames) j->NetworkKindNames << QString::fromUtf8(n);
    for (const char* f : {kFormatSchrankyPrvky, kFormatSchrankyOkna, kFormatSchrankyRozvrzeniTisku,
                          kFormatSchrankyCislovaniRostlin, kFormatSchrankyPodkladDxf})
        j->FormatySchranky.push_back(ClipboardFormat(QString::fromUtf8(f)));
    j->Potlacit3D = JePrepinacPotlacit3D(aArgumenty);
    // Stored last, so an exception above leaves no half-filled state.
    Jadro() = std::move(j);
}

void UkonciJadroPrvku() {
    Jadro().reset();
}

tJadroPrvku& JadroPrvku() {
    if (!Jadro()) InicializujJadroPrvku({});  // a bare model (tests, tools) starts it on first use
    return *Jadro();
}
