#pragma once
// The delivered tree-model habits (how a tree branches: a birch, a columnar
// poplar, a conical spruce, a many-stemmed shrub ...) read from their
// authored table, and the rules that give each plant of the delivered bank
// its habit.
#include <QString>
#include <map>
#include <vector>

#include "plantlook/tree_model_definition.h"

/// Sets one property of the definition by its name from text; false for an
/// unknown name or a value that is not a number. Materials take a built-in
/// texture number, the Boolean properties 0 or 1.
bool NastavParametrModeluStromu(tModelStromuDefinice& d, const QString& aNazev, const QString& aHodnota);

/// The habits of the table "habits.tsv": name to definition. Throws
/// tQuvError naming the line of a parameter it does not know.
std::map<QString, tModelStromuDefinice> NactiZvykyModeluStromu(const QString& aSoubor);

struct tPravidloZvykuStromu {
    QString Skupina, Vzrust, Koruna, Rod, Zvyk;
};
/// The rules of "assignment.tsv", in their order.
std::vector<tPravidloZvykuStromu> NactiPravidlaZvykuStromu(const QString& aSoubor);
/// The habit of the first rule that matches; empty when none does.
QString ZvykStromuProRostlinu(const std::vector<tPravidloZvykuStromu>& aPravidla, const QString& aSkupina,
                              const QString& aVzrust, const QString& aKoruna, const QString& aBotanickyNazev);
