#pragma once
// The program's folders: the base folder of the installation (the parent of
// the program's own folder), the user's system folders, and the textures,
// data, autosave and projects folders settled at start from "Quv.ini", the
// configuration and the switches "/C" and "/D". Every folder, once set, is
// absolute and ends with "/". Set once per run on the main thread and read
// everywhere afterwards.
//
// The system folders map to: common and local application data
// $XDG_DATA_HOME/QUV, roaming application data $XDG_CONFIG_HOME/QUV,
// documents the XDG documents folder, temporary a folder of the user's own below the cache
// folder (SoukromaSlozka).
#include <QString>
#include <QStringList>

struct tQuvIni;
class tConfig;

struct tSlozkyProgramu {
    QString Zakladni;         ///< base folder
    QString Docasna;          ///< temporary folder
    QString SpolecnaData;     ///< common application data + "QUV/"
    QString UzivatelRoaming;  ///< the user's roaming application data + "QUV/"
    QString UzivatelLocal;    ///< the user's local application data + "QUV/"
    QString Dokumenty;        ///< the user's documents folder
    QString Konfigurace;      ///< the "/C" folder; empty without the switch
    QString Textury;
    QString Data;             ///< empty until SetUpFolders has run
    QString AutoSave;
    QString Projekty;
    bool Post403 = false;     ///< the base folder holds the install marker
};

/// The program-wide folders.
tSlozkyProgramu& Slozky();

/// Name of the marker file of an installed program in the base folder.
inline constexpr char16_t kPost403[] = u"Post403.dat";

/// A path is absolute when it begins with "/" or "\" (a network path too) or
/// when its second character is ":" (a drive, as files from other systems hold).
bool JeAbsolutniCesta(const QString& aCesta);
/// The trimmed path made absolute against aBase (empty: the base folder), with
/// "\" turned into "/" and a delimiter at the end; an empty path gives the base.
QString AbsoluteFolder(const QString& aCesta, const QString& aBase = {});
/// The trimmed name made absolute against aBase (empty: the base folder; a
/// relative base is first made absolute against the base folder). No
/// delimiter is added at the end.
QString AbsoluteFileName(const QString& aNazev, const QString& aBase = {});

/// A command-line parameter is a switch when it begins with "-", or with "/"
/// and holds no further "/" before a ":" (so "/C:/etc/x" and "/Potlacit3D"
/// are switches, while an absolute path such as "/home/u/a.prj" is not).
bool JeParametrPrepinac(const QString& aParametr);
/// The project names of the command line (program name excluded), trimmed:
/// every parameter that is neither empty, a switch nor the value that
/// follows "/C" or "/D".
QStringList NazvyProjektuZParametru(const QStringList& aParametry);
/// The project names of the command line as a shell user means them: a
/// relative name of a file that exists in aAktualniSlozka becomes that
/// file's absolute name. Every other parameter stays as it is: switches,
/// the values of "/C" and "/D", and names not found there (those are
/// looked for in the projects folder when they are opened).
QStringList ParametryVAktualniSlozce(const QStringList& aParametry, const QString& aAktualniSlozka);
/// The value of the switch "/<letter>" or "-<letter>" (any letter case) on
/// the command line (program name excluded): the rest of the parameter after
/// the letter (an optional ":" skipped) or else the next parameter unless it is
/// a switch itself. False when the switch is not given.
bool NajdiHodnotuPrepinace(const QStringList& aArgumenty, QChar aPismeno, QString& aHodnota);

/// First pass: base, temporary, user and documents folders; aSlozkaProgramu
/// is the folder that holds the program file.
void SetUpProgramFolders(const QString& aSlozkaProgramu);
/// The configuration folder from the switch "/C".
void ReadConfigFolderSwitch(const QStringList& aArgumenty);
/// Second pass: textures, data, autosave and projects folders, in that order;
/// shows a warning for each configured folder that cannot be found or made.
/// An installed program whose user data folder does not exist yet gets a copy
/// of the delivered data (the base folder's "Data") there first.
void SetUpFolders(const QStringList& aArgumenty, const tQuvIni& aIni, const tConfig& aConfig);
