#pragma once
// The mark beside an autosave copy of a project that was opened only in
// part: the reason and the file that holds more than the project does. A
// project recovered from such a copy keeps the mark, so that it is never
// saved over that file either.
#include <QString>

/// The mark's file beside the autosave copy.
QString SouborZnackyNeuplnosti(const QString& aKopie);
/// Writes the mark beside the copy, or removes it when aDuvod is empty.
/// A failure is not reported: the copy itself matters more.
void UlozZnackuNeuplnosti(const QString& aKopie, const QString& aDuvod, const QString& aSoubor);
/// Reads the mark of the copy; false when there is none (or it is unreadable).
bool NactiZnackuNeuplnosti(const QString& aKopie, QString& aDuvod, QString& aSoubor);
/// Removes the autosave copy and its mark; a failure is not reported.
void SmazKopiiAutoUlozeni(const QString& aKopie);
