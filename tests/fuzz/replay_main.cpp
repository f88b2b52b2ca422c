// Runs a fuzz target over kept inputs without the fuzzer: every file given,
// and every file below every folder given (a missing folder is skipped),
// in name order. A crash, sanitizer report or hang ends the run as it would
// end the fuzzer; the run prints how many inputs it took and the slowest.
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    QStringList soubory;
    for (int i = 1; i < argc; ++i) {
        const QString cesta = QString::fromLocal8Bit(argv[i]);
        const QFileInfo fi(cesta);
        if (fi.isFile()) {
            soubory << cesta;
        } else if (fi.isDir()) {
            QStringList vSlozce;
            QDirIterator it(cesta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) vSlozce << it.next();
            std::sort(vSlozce.begin(), vSlozce.end());
            soubory << vSlozce;
        }
    }
    qint64 nejdele = 0;
    QString nejpomalejsi;
    for (const QString& s : soubory) {
        QFile f(s);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(s));
            return 1;
        }
        const QByteArray b = f.readAll();
        QElapsedTimer t;
        t.start();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()));
        if (t.elapsed() > nejdele) nejdele = t.elapsed(), nejpomalejsi = s;
    }
    std::printf("%lld inputs replayed; slowest %lld ms (%s)\n", static_cast<long long>(soubory.size()),
                static_cast<long long>(nejdele), qPrintable(QFileInfo(nejpomalejsi).fileName()));
    return 0;
}
