#pragma once
// The project files used last, most recent first, kept in the user's
// settings under "SOFTWARE\QUV\RecentFiles" ("Count", "File1" ...) and shown
// in a run of menu items. A file enters the list when its project closes.
#include <QAction>
#include <QString>
#include <QStringList>
#include <vector>

class tRecentFiles : public QStringList {
public:
    /// An empty list over the settings key; aMenu (not owned, may be empty)
    /// are the menu items that show the list in order.
    tRecentFiles(QString aKlicRegistru, int aMaxPocet, std::vector<QAction*> aMenu = {});

    /// Reads at most the maximum of files ("Count" of them), then updates the menu.
    void Load();
    /// Writes "Count" and one value per file.
    void Save() const;
    /// Puts the file at the top, drops its other entries (letter case
    /// ignored) and what goes beyond the maximum, then updates the menu.
    void InsertFile(const QString& aSoubor);
    /// "&1. name" on the items that have a file (enabled; an "&" of the name
    /// doubled so that it shows), "&n. -" on the others (disabled).
    void NastavMenu();

private:
    QString fKlicRegistru;
    int fMaxPocet;
    std::vector<QAction*> fMenu;
};

inline constexpr char kKlicPoslednichSouboru[] = "SOFTWARE\\QUV\\RecentFiles";
