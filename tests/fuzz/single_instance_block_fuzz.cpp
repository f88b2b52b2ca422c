// The block a second start hands to the running program: walked as the
// main window takes it, with the opening of each project recorded.
#include "fuzz_support.h"
#include "shell/single_instance.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    const QByteArray blok(reinterpret_cast<const char*>(data), qsizetype(size));
    RunReader([&] {
        int otevreno = 0;
        tObsluhaPredani o;
        o.PlneInicializovano = [] { return true; };
        o.SlozkaProjektu = FuzzFolder();
        o.JeSouborJizOtevren = [](const QString& s) { return s.endsWith(QLatin1Char('x')); };
        o.Otevri = [&otevreno](const QString&) { ++otevreno; };
        o.DoPopredi = [] {};
        PrijmiPredani(kKodPredaniParametru, blok, o);
    });
    return 0;
}
