#pragma once
// What an element property dialog asks of its project beyond what the
// elements see of it (tProjektZaklad): the values the next new element
// starts with, the names the project's lists offer, the pins of the plant
// labels, the folder of the element photos and the plant numbers the plant
// picker finds a plant by. The element dialogs see the project only through
// tProjektZaklad and this interface; tProjektDialoguPrvku answers it for a
// project document (the opener of a dialog and the tests make one).
#include <QString>
#include <QStringList>

#include "document/project_base.h"

class tMaterial;
class tProjekt;
class tSpendlikyProjektu;

class iProjektDialoguPrvku {
public:
    virtual ~iProjektDialoguPrvku() = default;

    /// The project as its elements see it.
    virtual tProjektZaklad& Zaklad() = 0;

    /// Turns the drawing's north (degrees; the whole turns are dropped).
    virtual void ZmenSever(double aSever) = 0;
    /// The depth of the deepest terrain below zero (0 without a terrain).
    virtual double NejhlubsiTeren() = 0;

    /// Keeps the material of the path the user confirmed for the next new path.
    virtual void ZapamatujCestaMaterial(const tMaterial& aMaterial) = 0;
    /// Keeps a material of the garden wall or plinth fence the user
    /// confirmed for the next new one.
    virtual void ZapamatujVychoziMaterial(tProjektZaklad::tVychoziMaterial aKtery, const tMaterial& aMaterial) = 0;

    /// The mulch material names the project's elements use, each once, in plan order.
    virtual QStringList NazvyMulcovacihoMaterialu() = 0;
    /// The mulch material the user confirmed last.
    virtual QString MinulyMulcovaciMaterial() const = 0;
    /// Keeps the name as the last confirmed mulch material.
    virtual void PouzilMulcovaciMaterial(const QString& aNazev) = 0;
    /// The purchase specifications the project's elements of the plant use
    /// (with an empty one first on request).
    virtual QStringList PouziteNakupniSpecifikace(int aRostlina, bool aPridatPrazdnou) = 0;

    /// The coverage and white share of the last hatching by flower colour (0-1).
    virtual void MinuleSrafovaniPodleBarvyKvetu(float& aKryti, float& aPomerBile) const = 0;
    virtual void ZapamatujSrafovaniPodleBarvyKvetu(float aKryti, float aPomerBile) = 0;

    /// The project's pins of the plant label controls.
    virtual tSpendlikyProjektu& Spendliky() = 0;

    /// The folder of the element photos (empty for a project that has none yet).
    virtual QString SlozkaFotografii() const = 0;
    /// The photo folder as the elements name their photos ("Fotografie" unless the project names another).
    virtual QString NazevSlozkyFotografii() const = 0;
    /// True when the project has a file: a new one has only its bare name until it is saved.
    virtual bool MaSoubor() const = 0;
    /// The photo file goes when the project is next saved without an element naming it.
    virtual void OdstranFotkuPriUlozeni(const QString& aSoubor) = 0;

    /// The installed line dialog on the line (colour, width, type): true on OK.
    virtual bool DialogCary(tCaraBgra& aCara) = 0;

    /// The plant that has the plan number (the project's own numbering
    /// after the plan's); -1 when none.
    virtual int RostlinaSCislem(int aCislo) const = 0;
};

/// The interface answered by a project document (not owned; it must outlive this).
class tProjektDialoguPrvku final : public iProjektDialoguPrvku {
public:
    explicit tProjektDialoguPrvku(tProjekt& aProjekt) : fP(aProjekt) {}

    tProjektZaklad& Zaklad() override;
    void ZmenSever(double aSever) override;
    double NejhlubsiTeren() override;
    void ZapamatujCestaMaterial(const tMaterial& aMaterial) override;
    void ZapamatujVychoziMaterial(tProjektZaklad::tVychoziMaterial aKtery, const tMaterial& aMaterial) override;
    QStringList NazvyMulcovacihoMaterialu() override;
    QString MinulyMulcovaciMaterial() const override;
    void PouzilMulcovaciMaterial(const QString& aNazev) override;
    QStringList PouziteNakupniSpecifikace(int aRostlina, bool aPridatPrazdnou) override;
    void MinuleSrafovaniPodleBarvyKvetu(float& aKryti, float& aPomerBile) const override;
    void ZapamatujSrafovaniPodleBarvyKvetu(float aKryti, float aPomerBile) override;
    tSpendlikyProjektu& Spendliky() override;
    QString SlozkaFotografii() const override;
    QString NazevSlozkyFotografii() const override;
    bool MaSoubor() const override;
    void OdstranFotkuPriUlozeni(const QString& aSoubor) override;
    bool DialogCary(tCaraBgra& aCara) override;
    int RostlinaSCislem(int aCislo) const override;

private:
    tProjekt& fP;
};
