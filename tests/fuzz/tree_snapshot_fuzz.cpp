// The tree snapshot cache: an "MCC" file of the data folder read as the
// snapshot of its key.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "elements/plants/tree_snapshots.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInit();
    RunReader([&] {
        tModelStromuSnimek s;
        s.fHash = QByteArrayLiteral("fuzz");
        const QString soubor = s.Soubor();
        QDir().mkpath(QFileInfo(soubor).absolutePath());
        QFile f(soubor);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
        f.close();
        s.NactiZeSouboru();
    });
    return 0;
}
