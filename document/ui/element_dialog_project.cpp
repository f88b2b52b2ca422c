/*
 * Answers the questions of the element dialogs by passing them on to one project held by
 * reference. It keeps no values of its own, so what one dialog stores through it is in the project
 * at once and is what the next dialog reads. Small rules are added only where the project's raw
 * members are not enough: a fallback folder name, the test for a saved file and the two-step
 * search for a plant number.
 */
#include "document/ui/element_dialog_project.h"

#include <QDir>

#include "canvas/material.h"
#include "document/project.h"
#include "document/project_command_services.h"
#include "document/project_photo_folder.h"
#include "document/project_plant_numbers.h"

tProjektZaklad& tProjektDialoguPrvku::Zaklad() { return fP; }

void tProjektDialoguPrvku::ZmenSever(double aSever) { fP.ZMENASEVERU(aSever); }

double tProjektDialoguPrvku::NejhlubsiTeren() { return fP.NejhlubsiTeren(); }

void tProjektDialoguPrvku::ZapamatujCestaMaterial(const tMaterial& aMaterial) { fP.Cesta_Material.Assign(&aMaterial); }

// A choice for which the project returns no material is passed over quietly, and nothing is
// remembered.
void tProjektDialoguPrvku::ZapamatujVychoziMaterial(tProjektZaklad::tVychoziMaterial aKtery,
                                                    const tMaterial& aMaterial) {
    // The project answers its own members: the material is the project's to change.
    if (auto* m = const_cast<tMaterial*>(fP.VychoziMaterial(aKtery))) m->Assign(&aMaterial);
}

QStringList tProjektDialoguPrvku::NazvyMulcovacihoMaterialu() {
    QStringList nazvy;
    fP.DejNazvyMulcovacihoMaterialu(nazvy);
    return nazvy;
}

QString tProjektDialoguPrvku::MinulyMulcovaciMaterial() const { return fP.MinulyMulcovaciMaterial; }

void tProjektDialoguPrvku::PouzilMulcovaciMaterial(const QString& aNazev) { fP.PouzilMulcovaciMaterial(aNazev); }

QStringList tProjektDialoguPrvku::PouziteNakupniSpecifikace(int aRostlina, bool aPridatPrazdnou) {
    QStringList s;
    fP.DejPouziteNakupniSpecifikace(aRostlina, s, aPridatPrazdnou);
    return s;
}

void tProjektDialoguPrvku::MinuleSrafovaniPodleBarvyKvetu(float& aKryti, float& aPomerBile) const {
    aKryti = fP.MinuleSrafovaniPodleBarvyKvetuKryti;
    aPomerBile = fP.MinuleSrafovaniPodleBarvyKvetuPomerBile;
}

// Both shares are stored as given, without a range check, so the caller must keep them within 0-1.
void tProjektDialoguPrvku::ZapamatujSrafovaniPodleBarvyKvetu(float aKryti, float aPomerBile) {
    fP.MinuleSrafovaniPodleBarvyKvetuKryti = aKryti;
    fP.MinuleSrafovaniPodleBarvyKvetuPomerBile = aPomerBile;
}

tSpendlikyProjektu& tProjektDialoguPrvku::Spendliky() { return fP.Spendliky; }

QString tProjektDialoguPrvku::SlozkaFotografii() const { return SlozkaFotografiiProjektu(fP); }

QString tProjektDialoguPrvku::NazevSlozkyFotografii() const {
    return fP.SlozkaFotografieKPrvku.isEmpty() ? QStringLiteral("Fotografie") : fP.SlozkaFotografieKPrvku;
}

// On Windows "C:/plany/zahrada" is absolute and counts as a file, while a bare "zahrada" does not.
bool tProjektDialoguPrvku::MaSoubor() const { return QDir::isAbsolutePath(fP.NazevSouboru); }

// Only notes the name; the photo file itself is not touched here.
void tProjektDialoguPrvku::OdstranFotkuPriUlozeni(const QString& aSoubor) { fP.FotkyKOdstraneni << aSoubor; }

bool tProjektDialoguPrvku::DialogCary(tCaraBgra& aCara) { return DialogyPrikazu().DialogCary(fP, aCara); }

int tProjektDialoguPrvku::RostlinaSCislem(int aCislo) const {
    const tCislaRostlinProjektu& c = fP.CislaRostlinProjektu();
    int rostlina = c.Cisla.DejRostlinuCislo(aCislo);
    // Plant 0 is a valid answer, so only a negative one means not found. If both numberings hold
    // 12, the plan's plant wins; the project's own numbers are searched only when switched on.
    if (rostlina < 0 && c.Cislovani.VlastniCislovani) rostlina = c.CislaVlastni.DejRostlinuCislo(aCislo);
    return rostlina;
}
