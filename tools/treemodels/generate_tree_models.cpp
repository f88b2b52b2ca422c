// Writes the delivered tree models: every woody plant of the authored plant
// table gets the definition of its habit as its model file in "Modely00".
// Usage: generate_tree_models TREEMODELS_DIR PLANTS_TSV BASE_FOLDER
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>

#include "platform/errors.h"
#include "plantlook/tree_model_habits.h"

// Returns 2 for a wrong argument count, 1 after a caught tQuvError and 0 on success. Models
// written before an error stay on disk.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: generate_tree_models TREEMODELS_DIR PLANTS_TSV BASE_FOLDER\n");
        return 2;
    }
    try {
        const QString slozka = QString::fromLocal8Bit(argv[1]);
        const auto zvyky = NactiZvykyModeluStromu(slozka + QStringLiteral("/habits.tsv"));
        const auto pravidla = NactiPravidlaZvykuStromu(slozka + QStringLiteral("/assignment.tsv"));
        QFile f(QString::fromLocal8Bit(argv[2]));
        if (!f.open(QIODevice::ReadOnly)) RaiseError(QStringLiteral("no plant table"));
        const QStringList radky = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        // Columns are found by their header names, so their order in the table is free; value(0)
        // yields an empty string instead of failing if there is no first line.
        const QStringList hlavicka = radky.value(0).split(QLatin1Char('\t'));
        const int cId = hlavicka.indexOf(QStringLiteral("id")), cBot = hlavicka.indexOf(QStringLiteral("botanical")),
                  cSk = hlavicka.indexOf(QStringLiteral("group")), cVz = hlavicka.indexOf(QStringLiteral("growth")),
                  cKo = hlavicka.indexOf(QStringLiteral("crown"));
        // Checked before the output folder is created, so a table with a missing column leaves the
        // disk untouched.
        if (cId < 0 || cBot < 0 || cSk < 0 || cVz < 0 || cKo < 0) RaiseError(QStringLiteral("plant table columns missing"));
        const QString cil = QString::fromLocal8Bit(argv[3]) + QStringLiteral("/Modely00/");
        QDir().mkpath(cil);
        static const QStringList drevinne = {"deciduous_tree", "evergreen_tree", "conifer", "shrub",
                                            "hedge", "climber", "rose", "fruit"};
        int pocet = 0;
        for (int i = 1; i < radky.size(); ++i) {
            const QStringList r = radky[i].split(QLatin1Char('\t'));
            // The length test must come first, as it keeps the r[...] lookups in range: if the
            // highest column index is 4, a row needs at least 5 fields. It also drops the empty
            // piece after a final newline.
            if (r.size() <= std::max({cId, cBot, cSk, cVz, cKo}) || !drevinne.contains(r[cSk])) continue;
            const QString zvyk = ZvykStromuProRostlinu(pravidla, r[cSk], r[cVz], r[cKo], r[cBot]);
            const auto it = zvyky.find(zvyk);
            if (it == zvyky.end()) RaiseError(QStringLiteral("no habit for %1 (%2)").arg(r[cBot], zvyk));
            // The id is narrowed to 16 bits, so ids must lie in 0 to 65535 to keep file names
            // distinct; 65537 would become 1.
            const QString soubor = cil + tModelStromuDefinice::NazevSouboruSModelem(0, uint16_t(r[cId].toInt()));
            const QByteArray obsah = it->second.ObsahSouboru();
            QFile stary(soubor);
            // A file that already holds the same bytes is not rewritten, but still counts. A
            // missing file fails to open and falls through to the write.
            if (stary.open(QIODevice::ReadOnly) && stary.readAll() == obsah) {
                ++pocet;
                continue;
            }
            stary.close();
            QFile o(soubor);
            // A short write counts as a failure too, not only the -1 that write returns on error.
            if (!o.open(QIODevice::WriteOnly | QIODevice::Truncate) || o.write(obsah) != obsah.size())
                RaiseError(QStringLiteral("cannot write %1").arg(soubor));
            ++pocet;
        }
        std::printf("%d tree models\n", pocet);
    } catch (const tQuvError& e) {
        std::fprintf(stderr, "%s\n", e.Message().toUtf8().constData());
        return 1;
    }
    return 0;
}
