// Build-time generator of the built-in texture pictures: reads the authored
// tables of resources/textures and draws every picture they name into the
// textures folder of the base folder (leaf sheets into "List", bark into
// "Kura"), each in its file's own format.
//
//   texture_generator <resources/textures folder> <textures folder>
//   texture_generator <resources/textures folder> <textures folder> --contact-sheet OUT.png [--from N] [--to N] [--thumb PX]
//
// The second form draws nothing new: it lays the pictures already in the
// textures folder out in a grid, each with its index and name. Every picture
// is procedural and repeats without a seam; the same tables give the same
// bytes on every run.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include "canvas/image_files.h"
#include "canvas/texture_container.h"
#include "platform/errors.h"
#include "tools/textures/texture_painting.h"
#include "tools/textures/texture_rows.h"

namespace {

// The lower-cased suffix alone picks the encoder, and a suffix that none of the branches knows is
// written as BMP. PNG gets a format with alpha while the others get three plain channels, so the
// transparent ground of a leaf sheet survives only in a .png file.
void Save(const tTextureRow& row, const QImage& img, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString ext = QFileInfo(path).suffix().toLower();
    bool ok = true;
    if (ext == QLatin1String("webp")) {
        SaveWebpFile(img.convertToFormat(QImage::Format_BGR888), path, false, 88);
    } else if (ext == QLatin1String("qvtx1")) {
        WriteTextureContainerFile(path, img.convertToFormat(QImage::Format_BGR888));
    } else if (ext == QLatin1String("png")) {
        ok = img.convertToFormat(QImage::Format_ARGB32).save(path, "PNG");
    } else if (ext == QLatin1String("jpg")) {
        QImageWriter w(path, "JPG");
        w.setQuality(88);
        ok = w.write(img.convertToFormat(QImage::Format_RGB888));
    } else {
        ok = img.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
    }
    // A failed write leaves as an exception, which the worker loop in main turns into a message
    // naming the row.
    if (!ok) throw std::runtime_error(("cannot write " + path).toStdString());
    (void)row;
}

// Draws one cell for each row whose index lies in from..to, both ends included. The column count
// follows from the thumbnail: 144 pixels make cells of 160 and 1920 / 160 = 12 columns, while 1024
// pixels would leave 1 and are raised to 4, which makes the sheet wider than 1920.
int ContactSheet(const std::vector<tTextureRow>& rows, const QString& texturesDir, const QString& out, int from, int to,
                 int kThumb) {
    const int kCell = kThumb + 16, kText = 30, kCols = std::max(4, 1920 / kCell);
    std::vector<const tTextureRow*> chosen;
    for (const tTextureRow& r : rows)
        if (r.Index >= from && r.Index <= to) chosen.push_back(&r);
    const int n = int(chosen.size());
    // Division rounded up: 13 pictures in 12 columns give (13 + 11) / 12 = 2 rows.
    const int rowsN = (n + kCols - 1) / kCols;
    // With nothing chosen the sheet still gets one empty row, because an image of zero height is
    // null and can be neither painted nor saved.
    QImage sheet(kCols * kCell, std::max(1, rowsN) * (kCell + kText), QImage::Format_RGB32);
    sheet.fill(QColor(250, 250, 248));
    QPainter p(&sheet);
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    for (int i = 0; i < n; ++i) {
        const tTextureRow& r = *chosen[size_t(i)];
        const int x = (i % kCols) * kCell, y = (i / kCols) * (kCell + kText);
        QImage img;
        const QString path = TexturePicturePath(texturesDir, r);
        if (path.endsWith(QLatin1String(".qvtx1")))
            img = ReadTextureContainerFile(path).Bitmap;
        else if (path.endsWith(QLatin1String(".webp")))
            img = LoadWebpFile(path).Bitmap;
        else
            img.load(path);
        const QRect box(x + 8, y + 6, kThumb, kThumb);
        // chequer behind transparent leaf sheets
        p.setClipRect(box);
        // The clip set above is needed when the thumbnail is no multiple of 12: at 100 pixels the
        // last square starts at 96 and would run 8 pixels past the box.
        for (int cy = 0; cy < kThumb; cy += 12)
            for (int cx = 0; cx < kThumb; cx += 12)
                p.fillRect(box.x() + cx, box.y() + cy, 12, 12, ((cx + cy) / 12) % 2 ? QColor(220, 220, 220) : QColor(255, 255, 255));
        p.setClipping(false);
        // An image that failed to load is null; a red box then marks its place and the sheet goes
        // on.
        if (!img.isNull()) {
            // The longer side fills the box and the shorter one is centred: a 2:1 picture at 144
            // becomes 144 × 72 and starts 36 pixels down.
            const QImage t = img.scaled(kThumb, kThumb, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.drawImage(box.x() + (kThumb - t.width()) / 2, box.y() + (kThumb - t.height()) / 2, t);
        } else {
            p.fillRect(box, Qt::red);
        }
        p.setPen(Qt::black);
        const QString label = QStringLiteral("%1 %2").arg(r.Index).arg(r.Name.isEmpty() ? r.File : r.Name);
        p.drawText(QRect(x + 4, y + kThumb + 8, kCell - 8, kText + 12), Qt::TextWordWrap | Qt::AlignHCenter, label);
    }
    p.end();
    if (!sheet.save(out, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}

}  // namespace

// Exit codes are 0 for success, 1 for a failed row, table or sheet, and 2 for missing arguments.
// The application object has to exist before the contact sheet draws text, since Qt's fonts depend
// on it.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: texture_generator RESOURCES TEXTURES [--contact-sheet OUT.png [--from N] [--to N]]\n");
        return 2;
    }
    try {
        const std::vector<tTextureRow> rows = ReadTextureRows(args[1]);
        const QString texturesDir = args[2];
        const int sheetAt = int(args.indexOf(QStringLiteral("--contact-sheet")));
        if (sheetAt > 0 && sheetAt + 1 < args.size()) {
            int from = 0, to = 1 << 30, thumb = 144;
            const int a = int(args.indexOf(QStringLiteral("--from"))), b = int(args.indexOf(QStringLiteral("--to")));
            // The index must be above 0, as -1 means the option is absent and 0 is the program's
            // own name. An option without a value after it keeps its default.
            if (a > 0 && a + 1 < args.size()) from = args[a + 1].toInt();
            if (b > 0 && b + 1 < args.size()) to = args[b + 1].toInt();
            const int t = int(args.indexOf(QStringLiteral("--thumb")));
            if (t > 0 && t + 1 < args.size()) thumb = std::clamp(args[t + 1].toInt(), 32, 1024);
            return ContactSheet(rows, texturesDir, args[sheetAt + 1], from, to, thumb);
        }
        std::atomic<size_t> next{0};
        std::mutex failLock;
        QString failure;
        const auto work = [&] {
            // The atomic counter hands each index to one thread only, and the rows are just read,
            // so the painting itself needs no lock.
            for (size_t i = next++; i < rows.size(); i = next++) {
                try {
                    const tTextureRow& r = rows[i];
                    Save(r, PaintTexture(r, TexturePictureSize(r)), TexturePicturePath(texturesDir, r));
                } catch (const tQuvError& e) {
                    // Caught inside the loop because an exception leaving a thread's function
                    // would end the whole program. The other rows are still drawn, and a later
                    // failure replaces an earlier message.
                    std::lock_guard<std::mutex> g(failLock);
                    failure = QStringLiteral("row %1: %2").arg(rows[i].Index).arg(e.Message());
                } catch (const std::exception& e) {
                    std::lock_guard<std::mutex> g(failLock);
                    failure = QStringLiteral("row %1: %2").arg(rows[i].Index).arg(QString::fromUtf8(e.what()));
                }
            }
        };
        std::vector<std::thread> threads;
        for (int t = 0; t < 2; ++t) threads.emplace_back(work);
        // Both threads must have ended before failure is read, as it is read without the lock.
        for (std::thread& t : threads) t.join();
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "texture_generator: %s\n", qPrintable(failure));
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "texture_generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
