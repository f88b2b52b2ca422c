/*
 * Works out the folders the program uses and resolves names against them, through the one shared
 * gSlozky object. SetUpProgramFolders must run first, because it resets that object and sets
 * Zakladni, the root for relative paths. ReadConfigFolderSwitch then records the "/C" folder, so
 * that the configuration can be looked up before SetUpFolders combines switches, INI values and
 * configuration into the texture, data, autosave and project folders. The parameter functions
 * share JeParametrPrepinac, which tells slash switches from Unix paths.
 */
#include "shell/folders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <vector>

#include "core/ini_file.h"
#include "platform/errors.h"
#include "platform/private_folder.h"
#include "platform/user_interaction.h"
#include "shell/config.h"

namespace {

// Zakladni is kept with a closing '/', so the code here appends names to it directly.
tSlozkyProgramu gSlozky;

// An empty string stays empty, since a lone '/' would turn "no folder" into the file system root.
QString SDelimiterem(QString s) {
    if (!s.isEmpty() && !s.endsWith(QLatin1Char('/'))) s += QLatin1Char('/');
    return s;
}

QString Normalizuj(const QString& s) {
    QString v = s.trimmed();
    v.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return v;
}

/// A folder that exists here. A value that this system cannot take as a
/// path (a drive letter, characters paths may not hold) counts as missing.
bool SlozkaExistuje(const QString& s) {
    if (!QDir::isAbsolutePath(s)) return false;
    for (QChar c : s)
        if (c.unicode() < 32 || QStringView(u"\"<>|*?").contains(c)) return false;
    return QFileInfo(s).isDir();
}

/// Creates the folder with its parents; a failure is shown and the caller goes on.
void VytvorSlozku(const QString& s) {
    if (SlozkaExistuje(s) || !QDir::isAbsolutePath(s)) return;
    if (!QDir().mkpath(s)) ShowWarning(QString::fromUtf8("Nelze vytvořit složku \"%1\".").arg(s));
}

// The fallback reads gSlozky.Zakladni, which must therefore be set already. With sQuv,
// "/home/u/.config" gives "/home/u/.config/QUV/".
QString SystemovaSlozka(QStandardPaths::StandardLocation kde, bool sQuv) {
    const QString s = QStandardPaths::writableLocation(kde);
    if (s.isEmpty()) return SDelimiterem(gSlozky.Zakladni + QStringLiteral("Data"));
    return SDelimiterem(sQuv ? SDelimiterem(s) + QStringLiteral("QUV") : s);
}

/// The first start of an installed program: the delivered data files of the
/// base folder become the user's own copies.
void ZkopirujDodanaData(const QString& zdroj, const QString& cil) {
    // QFile::copy refuses an existing target, so files already in cil are kept.
    if (!QFileInfo(zdroj).isDir() || !QDir().mkpath(cil)) return;
    QDirIterator it(zdroj, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    const QDir z(zdroj);
    while (it.hasNext()) {
        const QString soubor = it.next();
        // cil must end with '/', because the relative name is appended as it is: "Mapy/a.png"
        // under "/x/Data/" becomes "/x/Data/Mapy/a.png".
        const QString kam = cil + z.relativeFilePath(soubor);
        if (it.fileInfo().isDir())
            QDir().mkpath(kam);
        else
            QFile::copy(soubor, kam);
    }
}

}  // namespace

tSlozkyProgramu& Slozky() { return gSlozky; }

// Judges the text alone, not the running system: "C:\x" counts as absolute on Linux too, where
// SlozkaExistuje then calls it missing.
bool JeAbsolutniCesta(const QString& aCesta) {
    return aCesta.startsWith(QLatin1Char('/')) || aCesta.startsWith(QLatin1Char('\\')) ||
           (aCesta.size() > 1 && aCesta[1] == QLatin1Char(':'));
}

QString AbsoluteFolder(const QString& aCesta, const QString& aBase) {
    const QString cesta = Normalizuj(aCesta);
    const QString base = aBase.isEmpty() ? gSlozky.Zakladni : Normalizuj(aBase);
    if (JeAbsolutniCesta(cesta)) return SDelimiterem(cesta);
    return SDelimiterem(SDelimiterem(base) + cesta);
}

QString AbsoluteFileName(const QString& aNazev, const QString& aBase) {
    const QString nazev = Normalizuj(aNazev);
    if (JeAbsolutniCesta(nazev)) return nazev;
    // Unlike in AbsoluteFolder, a relative aBase is itself placed under Zakladni: "a.ini" with
    // "Data" gives "/opt/quv/Data/a.ini" when Zakladni is "/opt/quv/".
    const QString base = aBase.isEmpty() ? gSlozky.Zakladni : AbsoluteFolder(aBase);
    return SDelimiterem(base) + nazev;
}

bool JeParametrPrepinac(const QString& a) {
    if (a.startsWith(QLatin1Char('-'))) return true;
    if (!a.startsWith(QLatin1Char('/'))) return false;
    // Only the part before the first colon is searched for a second slash: "/C:/data" leaves "C"
    // and is a switch, while "/home/u/a" leaves "home/u/a" and is a path.
    const qsizetype dvojtecka = a.indexOf(QLatin1Char(':'));
    return !a.left(dvojtecka < 0 ? a.size() : dvojtecka).mid(1).contains(QLatin1Char('/'));
}

namespace {

/// The places of the project names among the parameters.
std::vector<qsizetype> MistaNazvuProjektu(const QStringList& aParametry) {
    std::vector<qsizetype> v;
    bool hodnota = false;  // the next parameter is the value of "/C" or "/D"
    for (qsizetype i = 0; i < aParametry.size(); ++i) {
        const QString slovo = aParametry[i].trimmed();
        if (slovo.isEmpty()) {
            hodnota = false;
        } else if (JeParametrPrepinac(slovo)) {
            const QString jmeno = slovo.mid(1).toUpper();
            // Only the bare switch claims the next parameter; "/C:dir" gives "C:DIR" here and
            // already carries its value. A switch right after "/C" sets the flag anew instead of
            // being taken as the value.
            hodnota = jmeno == QLatin1String("C") || jmeno == QLatin1String("D");
        } else if (hodnota) {
            hodnota = false;
        } else {
            v.push_back(i);
        }
    }
    return v;
}

}  // namespace

QStringList NazvyProjektuZParametru(const QStringList& aParametry) {
    QStringList v;
    for (qsizetype i : MistaNazvuProjektu(aParametry)) v << aParametry[i].trimmed();
    return v;
}

QStringList ParametryVAktualniSlozce(const QStringList& aParametry, const QString& aAktualniSlozka) {
    QStringList v = aParametry;
    for (qsizetype i : MistaNazvuProjektu(aParametry)) {
        const QString nazev = Normalizuj(aParametry[i]);
        const QFileInfo zde(QDir(aAktualniSlozka), nazev);
        // A name with no such file in aAktualniSlozka stays as typed. Length and order of the list
        // are kept, so switches still precede their values.
        if (!JeAbsolutniCesta(nazev) && zde.isFile()) v[i] = zde.absoluteFilePath();
    }
    return v;
}

bool NajdiHodnotuPrepinace(const QStringList& aArgumenty, QChar aPismeno, QString& aHodnota) {
    auto jePrepinac = [](const QString& a) { return JeParametrPrepinac(a); };
    for (qsizetype i = 0; i < aArgumenty.size(); ++i) {
        const QString& a = aArgumenty[i];
        if (a.size() < 2 || !jePrepinac(a) || a[1].toUpper() != aPismeno.toUpper()) continue;
        QString zbytek = a.mid(2);
        if (zbytek.startsWith(QLatin1Char(':'))) zbytek.remove(0, 1);
        // "/C:" has a colon but no value, so it gives an empty string and leaves the next argument
        // alone. Only the two-character "/C" looks ahead, and it does not take another switch.
        if (!zbytek.isEmpty() || a.size() > 2) {
            aHodnota = zbytek;
        } else if (i + 1 < aArgumenty.size() && !jePrepinac(aArgumenty[i + 1])) {
            aHodnota = aArgumenty[i + 1];
        } else {
            aHodnota.clear();
        }
        return true;
    }
    return false;
}

void SetUpProgramFolders(const QString& aSlozkaProgramu) {
    QDir programu(aSlozkaProgramu);
    // This clears Konfigurace too, so ReadConfigFolderSwitch has to come later.
    gSlozky = {};
    if (!programu.cdUp()) programu = QDir(aSlozkaProgramu);  // a program in the root
    gSlozky.Zakladni = SDelimiterem(programu.absolutePath());
    gSlozky.SpolecnaData = SystemovaSlozka(QStandardPaths::GenericDataLocation, true);
    gSlozky.UzivatelRoaming = SystemovaSlozka(QStandardPaths::GenericConfigLocation, true);
    gSlozky.UzivatelLocal = SystemovaSlozka(QStandardPaths::GenericDataLocation, true);
    // The temporary folder is the user's own: the autosave falls back to it,
    // and a fixed name in the shared one could be another user's link.
    gSlozky.Docasna = SoukromaSlozka(QString::fromUtf8("Dočasné"));
    if (gSlozky.Docasna.isEmpty()) gSlozky.Docasna = gSlozky.UzivatelLocal;
    const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    gSlozky.Dokumenty = dokumenty.isEmpty() ? gSlozky.Zakladni : SDelimiterem(dokumenty);
}

void ReadConfigFolderSwitch(const QStringList& aArgumenty) {
    QString hodnota;
    // A switch without a value gives Zakladni, because AbsoluteFolder of an empty path is the
    // base; no switch leaves the field empty.
    gSlozky.Konfigurace = NajdiHodnotuPrepinace(aArgumenty, QLatin1Char('C'), hodnota) ? AbsoluteFolder(hodnota)
                                                                                       : QString();
}

void SetUpFolders(const QStringList& aArgumenty, const tQuvIni& aIni, const tConfig& aConfig) {
    tSlozkyProgramu& s = gSlozky;
    const QString& zakladni = s.Zakladni;
    // When this entry exists in the base folder, relative data paths go under SpolecnaData and
    // relative project paths under Dokumenty, instead of both under Zakladni.
    s.Post403 = QFile::exists(zakladni + QString::fromUtf16(kPost403));
    // A non-empty INI value overrides the configuration. When both are empty the result counts as
    // relative and leads to the base folder of that branch.
    auto vyber = [](const QString& ini, const QString& cfg) { return Normalizuj(ini.isEmpty() ? cfg : ini); };

    // Textures: only tested, never created.
    QString v = vyber(aIni.DirTextures, aConfig.Slozka_Textury);
    s.Textury = JeAbsolutniCesta(v) ? SDelimiterem(v) : AbsoluteFolder(v, zakladni);
    if (!SlozkaExistuje(s.Textury)) {
        ShowWarning(QString::fromUtf8("V nastavení programu je zadaná složka s texturami \"%1\". Nemohu ji najít, "
                                      "použiji proto \"%2\". Zkontrolujte prosím nastavení.")
                        .arg(s.Textury, zakladni));
        s.Textury = zakladni;
    }

    // Data: an existing "/D" folder wins.
    QString prepinacD;
    // Emptiness below means that "/D" gave no existing folder; a missing one brings no warning and
    // the settings decide.
    s.Data.clear();
    if (NajdiHodnotuPrepinace(aArgumenty, QLatin1Char('D'), prepinacD)) {
        const QString d = AbsoluteFolder(prepinacD);
        if (SlozkaExistuje(d)) s.Data = d;
    }
    if (s.Data.isEmpty()) {
        v = vyber(aIni.DirData, aConfig.Slozka_Data);
        const bool relativni = !JeAbsolutniCesta(v);
        s.Data = relativni ? AbsoluteFolder(v, s.Post403 ? s.SpolecnaData : zakladni) : SDelimiterem(v);
        // Copies only while the target is missing, so data the user has changed stays untouched on
        // later starts. If the folder cannot be created, the test below catches it.
        if (relativni && s.Post403 && !SlozkaExistuje(s.Data))
            ZkopirujDodanaData(zakladni + QStringLiteral("Data/"), s.Data);
        if (!SlozkaExistuje(s.Data)) {
            const QString nahradni = zakladni + QStringLiteral("Data/");
            ShowWarning(QString::fromUtf8("V nastavení programu je zadaná složka s daty \"%1\". Nemohu ji najít, "
                                          "použiji proto \"%2\". Zkontrolujte prosím nastavení.")
                            .arg(s.Data, nahradni));
            s.Data = nahradni;
        }
    }

    // Autosave: created when missing; else, or when other users can write
    // into it, the user's own temporary folder.
    v = vyber(aIni.DirAutoSave, aConfig.Slozka_AutoSave);
    s.AutoSave = JeAbsolutniCesta(v) ? SDelimiterem(v) : AbsoluteFolder(v, s.UzivatelLocal);
    VytvorSlozku(s.AutoSave);
    // Tested again because VytvorSlozku returns no result, and it does not try a path this system
    // does not call absolute.
    if (!SlozkaExistuje(s.AutoSave)) {
        ShowWarning(QString::fromUtf8("V nastavení programu je zadaná složka pro automatické ukládání \"%1\". "
                                      "Nemohu ji najít, použiji proto \"%2\". Zkontrolujte prosím nastavení.")
                        .arg(s.AutoSave, s.Docasna));
        s.AutoSave = s.Docasna;
    } else if (DoSlozkyMuzeZapisovatKdokoli(s.AutoSave)) {
        // Another user could read the copies there, and the next start would
        // offer his files for recovery as if they were this user's work.
        ShowWarning(QString::fromUtf8("Do složky pro automatické ukládání \"%1\" mohou zapisovat i jiní uživatelé "
                                      "počítače, použiji proto \"%2\". Zkontrolujte prosím nastavení.")
                        .arg(s.AutoSave, s.Docasna));
        s.AutoSave = s.Docasna;
    }

    // Projects: created when missing, no further check.
    v = vyber(aIni.DirProjects, aConfig.Slozka_Projekty);
    // There is no replacement folder here: the path stays even when it could not be created, so
    // code using Projekty must expect a missing folder.
    s.Projekty = JeAbsolutniCesta(v) ? SDelimiterem(v) : AbsoluteFolder(v, s.Post403 ? s.Dokumenty : zakladni);
    VytvorSlozku(s.Projekty);
}
