/*
 * Keeps a bounded list of file names and mirrors it in the settings and in menu items. Load and
 * InsertFile refresh the menu themselves, while the settings change only when Save is called.
 */
#include "shell/recent_files.h"

#include "platform/settings_store.h"

tRecentFiles::tRecentFiles(QString aKlicRegistru, int aMaxPocet, std::vector<QAction*> aMenu)
    : fKlicRegistru(std::move(aKlicRegistru)), fMaxPocet(aMaxPocet), fMenu(std::move(aMenu)) {}

void tRecentFiles::Load() {
    const tSettingsStore& r = SettingsStore();
    if (r.KeyExists(fKlicRegistru)) {
        // a key without a readable count counts as empty
        const int pocet = std::min(r.ReadInteger(fKlicRegistru, QStringLiteral("Count")).value_or(0), fMaxPocet);
        // Entries are appended to what the list already holds, so Load expects an empty list.
        for (int i = 1; i <= pocet; ++i)
            append(r.ReadString(fKlicRegistru, QStringLiteral("File%1").arg(i)).value_or(QString()));
    }
    NastavMenu();
}

void tRecentFiles::Save() const {
    tSettingsStore& r = SettingsStore();
    r.WriteInteger(fKlicRegistru, QStringLiteral("Count"), int32_t(size()));
    // Stored names count from 1. Values left from a longer list may remain, but Load stops at
    // Count.
    for (qsizetype i = 0; i < size(); ++i) r.WriteString(fKlicRegistru, QStringLiteral("File%1").arg(i + 1), at(i));
    r.Flush();  // a refusal is not reported
}

void tRecentFiles::InsertFile(const QString& aSoubor) {
    insert(0, aSoubor);
    const QString velke = aSoubor.toUpper();
    // Runs from the end so that a removal shifts no unvisited entry, and stops before index 0, the
    // entry just inserted.
    for (qsizetype i = size() - 1; i >= 1; --i)
        if (at(i).toUpper() == velke) removeAt(i);
    while (size() > fMaxPocet) removeAt(fMaxPocet);
    NastavMenu();
}

void tRecentFiles::NastavMenu() {
    for (size_t i = 0; i < fMenu.size(); ++i) {
        QAction* a = fMenu[i];
        if (!a) continue;
        const bool ma = qsizetype(i) < size();
        // an "&" of the name is shown as itself, not taken as the item's access key
        QString nazev = ma ? at(qsizetype(i)) : QStringLiteral("-");
        nazev.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The name is filled in last, so a "%1" inside it stays as text.
        a->setText(QStringLiteral("&%1. %2").arg(i + 1).arg(nazev));
        a->setEnabled(ma);
    }
}
