#pragma once
// Start-up: gives the project document its plant table and small plant
// bank, and the project's commands the plant data of the elements, working
// against the program's plant databank.
#include "document/project_services.h"

class tDreviny;

/// The project's plant table over the program's plant databank.
class tTabulkaRostlinDatabanky : public iTabulkaRostlinProjektu {
public:
    /// aBanka may be nullptr: nothing resolves.
    explicit tTabulkaRostlinDatabanky(const tDreviny* aBanka);
    std::shared_ptr<tDrevinyMale> VytvorDrevinyMale() override;
    std::shared_ptr<tPrevodDrevin> VytvorPrevod(tDrevinyMale* aMala) override;
    void Put(const tPrevodDrevin& aPrevod, tStream& s) override;
    void Get(tPrevodDrevin& aPrevod, tStream& s) override;
    void ImportZeStareVerze_Get(tPrevodDrevin& aPrevod, tStream& s) override;
    void NajdiNoveIndexy(tPrevodDrevin& aPrevod) override;
    std::shared_ptr<tPrevodRostlinRozhrani> Rozhrani(tPrevodDrevin& aPrevod) override;
    bool VynechatZeSeznamu(const tRostlinaObj* aRostlina) override;
    int PocetOdkazuNaFotografii(const tRostlinaObj* aRostlina, const QString& aNazevSouboru) override;
    tPoradiCislovaniRostlin PoradiCislovani(const tDrevinyMale* aMala) override;
    std::optional<QString> NazevProZkratku(int16_t aRost, const tCislovaniRostlin& aCislovani,
                                           const tDrevinyMale* aMala) override;

private:
    const tDreviny* fBanka;
};

/// Installs the plant table of the project document and the plant data of
/// the commands; aBanka (may be nullptr: nothing resolves) must outlive
/// every project.
void InstalujRostlinneSluzbyProjektu(const tDreviny* aBanka);
