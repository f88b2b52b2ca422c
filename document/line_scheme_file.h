#pragma once
// The line scheme file (".sch"): the line styles of the element categories
// saved apart from a project, so that a studio can carry its colours and
// widths from one project to the next.
#include <QString>

class tCaryKategoriiObj;

/// Writes the scheme: "SCH", 0x1A, the version, the count 101 and the
/// entries (1327 bytes), atomically.
void UlozSchemaCar(const QString& aSoubor, const tCaryKategoriiObj& aSchema);
/// Reads a scheme of any version into aSchema (which is reset to the built-in
/// scheme first; entries a short file lacks keep those values). A file
/// without the signature raises "Soubor '…' neobsahuje schéma čar (definici
/// barev a tlouštěk čar)." and leaves aSchema alone.
void NactiSchemaCar(const QString& aSoubor, tCaryKategoriiObj& aSchema);
