/*
 * Parses a tab-separated table and hands each data row to the texture catalogue or the
 * manufacturer's list, depending on the kind letter in its second column. The first line that is
 * neither empty nor a comment must be the header. Rows are registered one at a time as they are
 * read, so when a bad row ends the filling, nothing here takes back the rows before it.
 */
#include "shell/builtin_textures.h"

#include <QFile>
#include <QStringList>

#include "canvas/manufacturer_catalogues.h"
#include "canvas/texture_catalogue.h"
#include "platform/errors.h"

namespace {

const QStringList& Hlavicka() {
    static const QStringList h = {QStringLiteral("index"), QStringLiteral("kind"),   QStringLiteral("file"),
                                  QStringLiteral("category"), QStringLiteral("name"), QStringLiteral("width"),
                                  QStringLiteral("height"), QStringLiteral("extra")};
    return h;
}

[[noreturn]] void ChybnyRadek(int aRadek, const QString& aDuvod) {
    RaiseError(QString::fromUtf8("Tabulka vestavěných textur je poškozená (řádek %1): %2.").arg(aRadek).arg(aDuvod));
}

// The conversion uses the C locale whatever the system setting: "1.5" is read, "1,5" is refused.
double Rozmer(const QString& aPole, int aRadek) {
    bool ok = false;
    const double v = aPole.trimmed().toDouble(&ok);
    if (!ok) ChybnyRadek(aRadek, QString::fromUtf8("rozměr \"%1\" není číslo").arg(aPole));
    return v;
}

int32_t Cele(const QString& aPole, int aRadek) {
    bool ok = false;
    const int32_t v = aPole.trimmed().toInt(&ok);
    if (!ok) ChybnyRadek(aRadek, QString::fromUtf8("\"%1\" není celé číslo").arg(aPole));
    return v;
}

}  // namespace

void NaplnVestaveneTextury(const tTexturyVyrobce& aVyrobce, const QByteArray& aTabulka) {
    tTextury& aTextury = Textury();
    const QStringList radky = QString::fromUtf8(aTabulka).split(QLatin1Char('\n'));
    bool hlavicka = false;
    for (qsizetype i = 0; i < radky.size(); ++i) {
        QString radek = radky[i];
        if (radek.endsWith(QLatin1Char('\r'))) radek.chop(1);
        if (radek.isEmpty() || radek.startsWith(QLatin1Char('#'))) continue;
        // Counted from 1 with comments and empty lines included, so the number in a message
        // matches the line in a text editor.
        const int cislo = int(i) + 1;
        const QStringList f = radek.split(QLatin1Char('\t'));
        if (!hlavicka) {
            if (f != Hlavicka()) ChybnyRadek(cislo, QString::fromUtf8("chybí záhlaví"));
            hlavicka = true;
            continue;
        }
        // Splitting keeps empty fields, so a row needs its seven tabs even where the kind leaves
        // columns unused.
        if (f.size() != 8) ChybnyRadek(cislo, QString::fromUtf8("%1 polí místo 8").arg(f.size()));
        const int32_t index = Cele(f[0], cislo);
        if (index < 1) ChybnyRadek(cislo, QString::fromUtf8("index %1").arg(index));
        const QString& druh = f[1];
        // Only these two kinds use the width and height; for the others those columns are not even
        // parsed and may be empty.
        if (druh == QLatin1String("T") || druh == QLatin1String("C"))
            aTextury.Pridej3(index, f[2], f[3], f[4], Rozmer(f[5], cislo), Rozmer(f[6], cislo));
        else if (druh == QLatin1String("L"))
            aTextury.PridejList600dpi(index, f[2], Cele(f[7], cislo));
        else if (druh == QLatin1String("K"))
            aTextury.PridejKuru(index, f[2]);
        else if (druh == QLatin1String("V"))
            aVyrobce.Predej(index, f[7].trimmed());
        else
            ChybnyRadek(cislo, QString::fromUtf8("neznámý druh \"%1\"").arg(druh));
    }
}

void NaplnVestaveneTextury() {
    QFile f(QStringLiteral(":/rcdata/VESTAVENETEXTURY"));
    if (!f.open(QIODevice::ReadOnly))
        RaiseError(QString::fromUtf8("Prostředek \"VestaveneTextury\" nebyl nalezen."));
    NaplnVestaveneTextury(TexturyKaldor(), f.readAll());
}
