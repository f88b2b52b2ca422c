#pragma once
// The rows of the built-in texture tables (resources/textures) as the texture
// generator and its tests read them: every picture the program ships, where it
// lies in the textures folder and the pixel size the generator gives it.
//
// Header only, so that the tests share it without a library of their own.
#include <QFile>
#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/code_pages.h"

struct tTextureRow {
    int Index = 0;
    QChar Kind;            ///< T, L, K, V or C (see resources/textures/README.md)
    QString File;          ///< file name in its folder; for V the product's picture
    QString Folder;        ///< "" (the textures folder itself), "List" or "Kura"
    QString Category;
    QString Name;
    double WidthM = 0;     ///< real size of the whole picture
    double HeightM = 0;
    int RepeatsX = 1;      ///< whole repeats of the laying pattern in the picture
    int RepeatsY = 1;
    int LeafPixels = 0;    ///< L: the height of the scanned sheet
    QString ProductCode;   ///< V
};

namespace texture_rows {

[[noreturn]] inline void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

inline QStringList DataLines(const QString& text) {
    QStringList out;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        out << line;
    }
    return out;
}

inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) Fail(path + QStringLiteral(": ") + f.errorString());
    return f.readAll();
}

inline double Number(const QString& s, const QString& where) {
    bool ok = false;
    const double v = QString(s).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok) Fail(where + QStringLiteral(": not a number: ") + s);
    return v;
}

struct tProduct {
    QString Name, Category, File;
    double W = 0, H = 0;
    int Dx = 1, Dy = 1;
};

/// The paving maker's table (Windows-1250, CR LF) by product code.
inline QHash<QString, tProduct> ReadProducts(const QString& path) {
    const QStringList lines = DataLines(Windows1250ToString(ReadAll(path)));
    QHash<QString, tProduct> out;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QLatin1Char('\t'));
        if (f.size() != 12) Fail(path + QStringLiteral(": line with %1 fields").arg(f.size()));
        tProduct p{f[2], f[3], f[4], Number(f[5], path), Number(f[6], path), f[8].toInt(), f[9].toInt()};
        if (out.contains(f[1])) Fail(path + QStringLiteral(": repeated code ") + f[1]);
        out.insert(f[1], p);
    }
    return out;
}

}  // namespace texture_rows

/// Every row of builtin_textures.tsv in its order, the products resolved
/// from kaldor_products.tsv. Throws std::runtime_error on a malformed table.
inline std::vector<tTextureRow> ReadTextureRows(const QString& resourcesDir) {
    using namespace texture_rows;
    const QString path = resourcesDir + QStringLiteral("/builtin_textures.tsv");
    const QHash<QString, tProduct> products = ReadProducts(resourcesDir + QStringLiteral("/kaldor_products.tsv"));
    const QStringList lines = DataLines(QString::fromUtf8(ReadAll(path)));
    if (lines.isEmpty() || lines[0] != QStringLiteral("index\tkind\tfile\tcategory\tname\twidth\theight\textra"))
        Fail(path + QStringLiteral(": unexpected header"));
    std::vector<tTextureRow> rows;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QLatin1Char('\t'));
        if (f.size() != 8) Fail(path + QStringLiteral(": line with %1 fields: ").arg(f.size()) + lines[i]);
        tTextureRow r;
        r.Index = f[0].toInt();
        r.Kind = f[1].isEmpty() ? QChar() : f[1][0];
        r.File = f[2];
        r.Category = f[3];
        r.Name = f[4];
        const QString where = path + QStringLiteral(" row ") + f[0];
        switch (r.Kind.unicode()) {
        case 'T':
        case 'C':
            r.WidthM = Number(f[5], where);
            r.HeightM = Number(f[6], where);
            if (r.HeightM < 0) r.HeightM = r.WidthM;
            break;
        case 'L':
            r.Folder = QStringLiteral("List");
            r.Category = QStringLiteral("List");
            r.LeafPixels = f[7].toInt();
            r.WidthM = r.HeightM = double(float(r.LeafPixels / 600.0 * 25.4 / 1000.0));
            break;
        case 'K':
            r.Folder = QStringLiteral("Kura");
            r.Category = QStringLiteral("Kůra");
            r.WidthM = 0.25;
            r.HeightM = 1.0;
            break;
        case 'V': {
            r.ProductCode = f[7];
            const auto p = products.constFind(r.ProductCode);
            if (p == products.constEnd()) Fail(where + QStringLiteral(": unknown product ") + r.ProductCode);
            r.File = p->File;
            r.Name = p->Name;
            r.Category = p->Category;
            r.WidthM = p->W;
            r.HeightM = p->H;
            r.RepeatsX = p->Dx;
            r.RepeatsY = p->Dy;
            break;
        }
        default:
            Fail(where + QStringLiteral(": unknown kind ") + f[1]);
        }
        if (r.File.isEmpty() || r.WidthM <= 0 || r.HeightM <= 0) Fail(where + QStringLiteral(": incomplete row"));
        rows.push_back(r);
    }
    return rows;
}

/// The pixel size of a row's picture: 256 px per metre, each side between 256
/// and 512 px (a long narrow picture keeps its proportions, its longer side
/// in that range); bark sheets are 128 × 512 px, leaf sheets 256 × 256 px.
/// Pictures holding several repeats have sides divisible by 8, so that every
/// repeat starts on a whole pixel.
inline QSize TexturePictureSize(const tTextureRow& r) {
    if (r.Kind == QLatin1Char('K')) return {128, 512};
    if (r.Kind == QLatin1Char('L')) return {256, 256};
    const double longM = std::max(r.WidthM, r.HeightM);
    const int longPx = std::clamp(int(std::lround(longM * 256.0)), 256, 512);
    const auto side = [&](double m) {
        int px = int(std::lround(longPx * m / longM));
        if (r.Kind == QLatin1Char('V') || r.Kind == QLatin1Char('C')) px = std::max(8, (px + 4) / 8 * 8);
        return std::max(1, px);
    };
    return {side(r.WidthM), side(r.HeightM)};
}

/// The picture's path below the textures folder.
inline QString TexturePicturePath(const QString& texturesDir, const tTextureRow& r) {
    return r.Folder.isEmpty() ? texturesDir + QLatin1Char('/') + r.File
                              : texturesDir + QLatin1Char('/') + r.Folder + QLatin1Char('/') + r.File;
}
