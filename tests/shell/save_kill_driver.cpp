// The saving half of the kill test: builds a large project and saves it and
// its autosave copy in turn, for ever, through the program's own save code:
//   save_kill_driver <folder> <elements>
// Each save puts its number in the project's notes ("save N"); after a save
// has returned, "P N" (project) or "A N" (autosave copy) is appended to
// <folder>/saves.log and flushed to the disk. "ready" on stdout tells that
// the first save starts. The test kills the process at a random moment.
#include <QDir>
#include <QFile>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "document/element_types.h"
#include "document/polyline_element.h"
#include "document/project.h"
#include "fuzz_support.h"
#include "platform/clock.h"

namespace {

void Zaznamenej(QFile& log, const char* co, int n) {
    const QByteArray radek = QByteArray(co) + ' ' + QByteArray::number(n) + '\n';
    log.write(radek);
    log.flush();
    ::fsync(log.handle());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: save_kill_driver <folder> <elements>\n");
        return 2;
    }
    const QString slozka = QString::fromLocal8Bit(argv[1]);
    qputenv("TMPDIR", QFile::encodeName(slozka));  // a killed run leaves nothing elsewhere
    FuzzInit();
    const int prvku = std::atoi(argv[2]);
    std::vector<uint16_t> druhy;
    for (uint32_t kod = 1; kod < 65536; ++kod)
        if (IsElementTypeRegistered(uint16_t(kod))) druhy.push_back(uint16_t(kod));
    tProjekt p;
    p.NazevSouboru = QDir(slozka).filePath(QStringLiteral("Velky.prj"));
    p.ZadalNazevSouboru = true;
    p.fAutoSave.Soubor = QDir(slozka).filePath(QStringLiteral("ABCDEFGH - Velky.!prj"));
    for (int i = 0; i < prvku && !druhy.empty(); ++i) {
        std::unique_ptr<tObjektQv> e = CreateElementByType(druhy[size_t(i) % druhy.size()], &p);
        e->SetX(i % 1000);
        e->SetY(i / 1000);
        if (auto* l = dynamic_cast<tLomenice*>(e.get())) {
            const tVrchol v[5] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 2, 0}};
            l->VytvorCaru(5, v, 0);
        }
        p.VsechnyPrvky.Add(e.release(), true);
    }
    QFile log(QDir(slozka).filePath(QStringLiteral("saves.log")));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    for (int n = 1;; ++n) {
        p.Vykres.Poznamky = QStringLiteral("save %1").arg(n);
        p.SetZmeneno(true);
        p.Uloz(false);
        Zaznamenej(log, "P", n);
        p.Vykres.Poznamky = QStringLiteral("autosave %1").arg(n);
        p.fAutoSave.NaposledyUlozeno = Now().addSecs(-3600);
        p.AutoUloz(1);
        Zaznamenej(log, "A", n);
    }
}
