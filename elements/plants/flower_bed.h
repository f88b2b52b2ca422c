#pragma once
// A flower bed: an area of the plan planted with perennials at a density
// per square metre, in a mixture of up to five flower and two leaf colours
// with weights, with or without a plant of the databank; drawn as its
// outline with its hatching, the marks of its single plants and its label.
#include <array>

#include "elements/plants/planting_polyline_base.h"

struct tDrevina;

inline constexpr uint16_t kKodZahon = 21;

class tZahon : public tVysadbaLomenice {
public:
    explicit tZahon(tProjektZaklad* pr = nullptr);
    /// For a read: without the default outline and plant data, which Get
    /// replaces (a record of the oldest beds, which holds no plant data,
    /// gives those of a new bed).
    tZahon(tProjektZaklad* pr, tKeCteni k);

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    /// The outline, the label bounded.
    bool HrubyBBox2D(tBoundingBox& aRamec) override;
    /// The bed in 3D: clumps of its colours or a slab (flower_bed_3d.cpp).
    void Zobraz_GL(tPlatno& Kde) override;
    /// The width factor of one plant of the record (nullptr: none) in 3D.
    double KoeficientSirky(const tDrevina* d) const;
    bool ZmenilBod(tPlatno* Kde, int16_t Cara, int32_t Bod) override { return tLomenice::ZmenilBod(Kde, Cara, Bod); }
    void VratitVychoziTvar() override { NastavVychoziObrys(); }
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Changed(tTypZmeny TypZmeny, double dx, double dy) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void ImportZeStareVerze_Get2(tStream& s, tImportInfo& ii) override { tLomenice::ImportZeStareVerze_Get2(s, ii); }
    void DejRostlinyKPrevodu(tPrevodDrevin* p) override;
    void PrevedRostliny(tPrevodDrevin* p) override;
    TAlphaColor DejHlavniBarvuKveteniBgra(tProjektZaklad* aProjekt) override;
    /// Adds the plant to the flowering overview.
    void ZapisBarvyKveteni(tPrehledKveteni* PrehledKveteni, bool aSmiDreviny, bool aSmiTrvalky) override;
    void DejVlastnostiMulce(QString& Material, double& Plocha, double& Objem) override;
    /// A bed breaks no protection zone, and keeps no photos.
    void Zkontroluj(tProjektZaklad* aProjekt, tPrvky* VybranePrvky, bool& PuvodneChyba, bool& Chyba) override {
        tObjektQv::Zkontroluj(aProjekt, VybranePrvky, PuvodneChyba, Chyba);
    }
    int DejPocetOdkazuNaFotografiiKPrvku(const QString&, bool) override { return 0; }
    tFotografieKPrvkuSeznam* DejFotografieKPrvkuSeznam() override { return nullptr; }

    int32_t SoucetVahKvety() const;
    int32_t SoucetVahListy() const;
    TAlphaColor VylosujBarvuKvetuBgra(int32_t index) const;
    TAlphaColor VylosujBarvuListuBgra(int32_t index) const;
    TAlphaColor HlavniBarvaKvetu() const;
    /// The plant spacing (m) for the density; 0 for a density that is not positive.
    double SpocitejSpon() const;
    /// The grid of plant positions over the outline drawn at (x, y, angle):
    /// one call per plant. Laid once and kept while the outline, the
    /// density, the grid and the place stay.
    void Rozmisti(tPlatno* Kde, double x, double y, double angle, const std::function<void(double, double)>& rostlina);
    /// How many times the grid was laid (tests).
    int PocetRozmisteni() const { return fPozice ? fPozice->PocetVypoctu() : 0; }
    /// The plants of an area at a density: 0 for a bad density.
    static int32_t PocetProPlochu(double aPlocha, double aKsNaM2);

    std::array<TAlphaColor, 5> BarvyKvetuBgra{};
    /// The weights of a new bed's flower and leaf colours.
    static constexpr std::array<uint8_t, 5> kVychoziVahyKvetu{50, 5, 0, 0, 0};
    static constexpr std::array<uint8_t, 2> kVychoziVahyListu{50, 50};
    std::array<uint8_t, 5> KvetyV = kVychoziVahyKvetu;
    std::array<TAlphaColor, 2> BarvyListuBgra{};
    std::array<uint8_t, 2> ListyV = kVychoziVahyListu;
    bool Stalezeleny = false;
    /// The densities the dialog takes (plants per m²) and that of a new bed.
    static constexpr double kNejmensiHustota = 0.01;
    static constexpr double kNejvetsiHustota = 1000;
    static constexpr double kVychoziHustota = 8;
    double KsNaM2 = kVychoziHustota;
    bool Trojspon = true;
    double PlochaZahonu = 0;
    bool Pokryv = false;

protected:
    /// Beds of files up to 3390 hold no plant data.
    bool MaZaznamRostliny(uint16_t aVerze) const override { return aVerze > 3390; }

private:
    /// A new bed's plant height (cm).
    static constexpr int16_t kVychoziVyskaCm = 10;
    /// A new bed's flower and leaf colours (the oldest records hold only two of each).
    void NastavVychoziBarvy();
    /// The old record's two leaf and two flower colours (palette bytes) and their mixture.
    void NactiStaraBarvy(tStream& s);

    /// The plant positions of the last drawing.
    std::unique_ptr<tPametBoduCary> fPozice;
};
