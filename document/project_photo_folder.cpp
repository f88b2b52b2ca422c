/*
 * Works out where a project's element photos lie and copies the used ones when that place changes.
 * The folder comes from three project fields tried in turn: an absolute folder name, the project
 * file's path, the folder of an unsaved project. Copying rewrites some of these fields first, so
 * the old folder must be fetched before.
 */
#include "document/project_photo_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "document/project.h"
#include "document/project_services.h"
#include "platform/user_interaction.h"

namespace {

/// The project's photo folder name, or the program's setting when it has none.
QString NazevSlozky(const tProjekt& P) {
    return P.SlozkaFotografieKPrvku.isEmpty() ? QStringLiteral("Fotografie") : P.SlozkaFotografieKPrvku;
}

}  // namespace

QString SlozkaFotografiiProjektu(const tProjekt& P) {
    const QString nazev = NazevSlozky(P);
    if (QDir::isAbsolutePath(nazev)) return QDir::cleanPath(nazev);
    // With the file /plany/zahrada and the name Fotografie this gives /plany/Fotografie.
    if (QDir::isAbsolutePath(P.NazevSouboru))
        return QDir::cleanPath(QFileInfo(P.NazevSouboru).absoluteDir().filePath(nazev));
    return P.SlozkaFotografiiNeulozeneho;
}

int PrenesFotografieProjektu(tProjekt& P, const QString& aStaraSlozka) {
    // from now on a plain name beside the file: an absolute one becomes the setting's
    if (QDir::isAbsolutePath(NazevSlozky(P))) {
        const QString nastaveny = NastaveniProjektu().SlozkaFotografieKPrvku();
        // An absolute setting is passed over too, as it would again tie the photos to a fixed
        // place.
        P.SlozkaFotografieKPrvku =
            nastaveny.isEmpty() || QDir::isAbsolutePath(nastaveny) ? QStringLiteral("Fotografie") : nastaveny;
    }
    // Cleared before the lookup, so a file path that is not absolute yields an empty folder and
    // nothing is copied.
    P.SlozkaFotografiiNeulozeneho.clear();
    const QString nova = SlozkaFotografiiProjektu(P);
    if (aStaraSlozka.isEmpty() || nova.isEmpty() || QFileInfo(aStaraSlozka) == QFileInfo(nova)) return 0;
    const QDir stara(aStaraSlozka);
    if (!stara.exists()) return 0;
    int preneseno = 0;
    QStringList nezdarene;
    for (const QFileInfo& f : stara.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Readable)) {
        if (P.VsechnyPrvky.DejPocetOdkazuNaFotografiiKPrvku(f.fileName(), true) == 0) continue;
        const QString cil = QDir(nova).filePath(f.fileName());
        if (QFileInfo::exists(cil)) continue;  // a file of that name is there already: it is not written over
        // The folder is made only when a photo needs it; a failed photo is noted and the loop goes
        // on.
        if (!QDir().mkpath(nova) || !QFile::copy(f.filePath(), cil)) {
            nezdarene << f.fileName();
            continue;
        }
        ++preneseno;
    }
    if (!nezdarene.isEmpty())
        ShowWarning(QString::fromUtf8("Fotografie prvků se nepodařilo zkopírovat do složky \"%1\" (%2). Projekt na ně "
                                      "odkazuje, ale ve složce projektu nejsou.")
                        .arg(QDir::toNativeSeparators(nova), nezdarene.join(QStringLiteral(", "))));
    return preneseno;
}
