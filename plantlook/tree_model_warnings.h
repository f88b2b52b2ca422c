#pragma once
// Warnings of the tree models (a damaged definition or computed-tree file).
// On the main thread they show at once; a batch worker never shows a window:
// its warnings wait, each text once, until the main thread collects them.
#include <QString>
#include <QStringList>

void UpozorneniModeluStromu(const QString& aText);
/// The warning, then the silent abort.
[[noreturn]] void UpozorneniModeluStromuAPreruseni(const QString& aText);
/// The warnings kept for the main thread, in their order; the list empties.
QStringList VyzvedniUpozorneniModeluStromu();
