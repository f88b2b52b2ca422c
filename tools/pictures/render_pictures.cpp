// Renders the SVG drawings of the built-in pictures (resources/pictures)
// into the PNG files the program's picture catalogue names, with a
// transparent background, 512 pixels tall: render_pictures <svg folder> <png folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <cstdio>

// A drawing that cannot be read or saved is reported and counted, and the loop goes on, so one run
// names each bad file. The exit code is then 1; wrong arguments give 2.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_pictures <svg folder> <png folder>\n");
        return 2;
    }
    const QDir zdroj(QString::fromLocal8Bit(argv[1])), cil(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(cil.path());
    constexpr int kVyska = 512;
    int chyby = 0;
    for (const QString& jmeno : zdroj.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name)) {
        QSvgRenderer r(zdroj.filePath(jmeno));
        const QSizeF s = r.viewBoxF().size();
        // An empty view box is refused here because the width below divides by its height.
        if (!r.isValid() || s.isEmpty()) {
            std::fprintf(stderr, "%s: not a drawing\n", qPrintable(jmeno));
            ++chyby;
            continue;
        }
        // Keeps the drawing's proportions: a 200 x 100 view box gives 1024 pixels, 50 x 100 gives
        // 256. A very narrow one could round to 0, hence the least width of 1.
        const int w = std::max(1, int(std::lround(kVyska * s.width() / s.height())));
        QImage img(w, kVyska, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        r.render(&p, QRectF(0, 0, w, kVyska));
        p.end();
        const QString png = cil.filePath(QFileInfo(jmeno).completeBaseName() + QStringLiteral(".png"));
        if (!img.convertToFormat(QImage::Format_ARGB32).save(png, "PNG")) {
            std::fprintf(stderr, "%s: cannot be written\n", qPrintable(png));
            ++chyby;
        }
    }
    return chyby ? 1 : 0;
}
