// Build-time generator of the sample projects the program carries: reads
// every description file of resources/samples/ (in name order), builds each
// project from its elements and writes one ZIP archive with a ".prj" entry
// and a ".txt" description (code page 1250, no line break at its end) per
// sample.
//
//   sample_generator <descriptions folder> <plant databank> <output archive>
//
// The projects refer to the delivered plant databank, as every project does.
//
// The archive is the same byte for byte for the same descriptions.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "core/code_pages.h"
#include "core/stream.h"
#include "document/element_types.h"
#include "document/plan_element.h"
#include "document/polyline_element.h"
#include "document/project.h"
#include "elements/annotation/free_text.h"
#include "elements/annotation/register_annotation_elements.h"
#include "elements/built/register_built_elements.h"
#include "platform/errors.h"
#include "platform/zip_archive.h"
#include "plantdb/plant_databank.h"
#include "plantdb/project_plant_services.h"

namespace {

[[noreturn]] void Fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

const QHash<QString, uint16_t>& Druhy() {
    static const QHash<QString, uint16_t> d = {
        {QStringLiteral("kos"), 2},     {QStringLiteral("lampa"), 3},          {QStringLiteral("lavicka"), 4},
        {QStringLiteral("piskoviste"), 6}, {QStringLiteral("cesta"), 7},      {QStringLiteral("jezirko"), 9},
        {QStringLiteral("text"), 22},   {QStringLiteral("pergola"), 26},       {QStringLiteral("zpevnena_plocha"), 29},
        {QStringLiteral("kamen"), 35}};
    return d;
}

double Cislo(const QString& t, const QString& kde) {
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    if (!ok) Fail(kde + QStringLiteral(": not a number: ") + t);
    return v;
}

struct tUkazka {
    QString Soubor;
    QString Popis;
    QByteArray Projekt;
};

tUkazka Sestav(const QString& aSoubor) {
    QFile f(aSoubor);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) Fail(QStringLiteral("cannot read ") + aSoubor);
    tUkazka u;
    tProjekt projekt;
    int cislo = 0;
    for (const QString& radek : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        ++cislo;
        const QString kde = aSoubor + QLatin1Char(':') + QString::number(cislo);
        if (radek.trimmed().isEmpty() || radek.startsWith(QLatin1Char('#'))) continue;
        const QStringList c = radek.split(QLatin1Char('\t'));
        if (c[0] == QStringLiteral("soubor") && c.size() > 1) {
            u.Soubor = c[1];
        } else if (c[0] == QStringLiteral("popis") && c.size() > 1) {
            u.Popis = c[1];
        } else if (c[0] == QStringLiteral("prvek") && c.size() >= 5) {
            const auto druh = Druhy().constFind(c[1]);
            if (druh == Druhy().constEnd()) Fail(kde + QStringLiteral(": unknown element kind ") + c[1]);
            std::unique_ptr<tObjektQv> prvek = CreateElementByType(*druh, &projekt);
            auto* p = dynamic_cast<tPrvekPudorysu*>(prvek.get());
            if (!p) Fail(kde + QStringLiteral(": not a plan element"));
            p->X = Cislo(c[2], kde);
            p->Y = Cislo(c[3], kde);
            p->Uhel = Cislo(c[4], kde) * M_PI / 180;
            const QString zbytek = c.size() > 5 ? c.mid(5).join(QLatin1Char('\t')).trimmed() : QString();
            if (auto* t = dynamic_cast<tVolnyText*>(p)) {
                t->Text = zbytek;
            } else if (auto* l = dynamic_cast<tLomenice*>(p); l && !zbytek.isEmpty()) {
                tLomenaCara* cara = l->Cara(0);
                if (!cara) Fail(kde + QStringLiteral(": the element has no outline"));
                cara->Vrcholy.clear();
                for (const QString& bod : zbytek.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    const QStringList xy = bod.split(QLatin1Char(','));
                    if (xy.size() != 2) Fail(kde + QStringLiteral(": bad vertex ") + bod);
                    cara->Vrcholy.push_back({Cislo(xy[0], kde), Cislo(xy[1], kde), 0});
                }
            }
            projekt.VsechnyPrvky.Add(prvek.release(), true);
        } else {
            Fail(kde + QStringLiteral(": cannot read the line"));
        }
    }
    if (u.Soubor.isEmpty()) Fail(aSoubor + QStringLiteral(": no entry name"));
    projekt.NazevSouboru = u.Soubor;
    tMemoryStream s;
    projekt.Put(s);
    u.Projekt = s.Data();
    return u;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: sample_generator <descriptions folder> <plant databank> <output archive>\n");
        return 2;
    }
    try {
        const tDreviny banka(QString::fromLocal8Bit(argv[2]));
        RegisterProjectPlantServices(&banka);
        RegisterBuiltElements();
        RegisterAnnotationElements();
        const QDir slozka(QString::fromLocal8Bit(argv[1]));
        std::vector<std::pair<QString, QByteArray>> polozky;
        for (const QString& jmeno : slozka.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
            const tUkazka u = Sestav(slozka.filePath(jmeno));
            polozky.emplace_back(u.Soubor, u.Projekt);
            polozky.emplace_back(u.Soubor.left(u.Soubor.size() - 4) + QStringLiteral(".txt"),
                                 StringToWindows1250(u.Popis));
        }
        QSaveFile out(QString::fromLocal8Bit(argv[3]));
        if (!out.open(QIODevice::WriteOnly)) Fail(QStringLiteral("cannot write ") + out.fileName());
        out.write(VytvorZip(polozky));
        if (!out.commit()) Fail(QStringLiteral("cannot write ") + out.fileName());
        RegisterProjectPlantServices(nullptr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sample_generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
