#pragma once
// The catalogue of ready-made manufacturer products: every product's 2D and
// 3D drawing (DXF cache files in the manufacturer's folder under the textures
// folder), their reference points and units, the layers of dimensions and of
// the impact area, names, descriptions, preview pictures and product pages.
// The drawings are read on first use and kept per manufacturer until no open
// project uses the product.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "dxf/dxf_extents.h"

class tDxf;

/// One product of the catalogue.
class tDxfHotovyObjekt {
public:
    QString IdVyrobce;
    QString IdVyrobku;
    QString Soubor2D;
    double RefBod2D_X = 0, RefBod2D_Y = 0;
    double Delitel2D = 1;
    QString VrstvaKoty2D;
    QString VrstvaDopadovaPlocha2D;
    QString Soubor3D;
    double RefBod3D_X = 0, RefBod3D_Y = 0, RefBod3D_Z = 0;
    double Delitel3D = 1;
    QString Nazev;
    QString Popis;
    QString Podrobnosti;

    /// Every word of the filter (split at blanks, "," and ";") occurs in the
    /// code, the name, the description or the details, in any letter case.
    bool SplnujeFiltr(const QString& aFiltr) const;
};

/// The product page of a manufacturer.
class tDxfInterniPolozkyWebVyrobce {
public:
    virtual ~tDxfInterniPolozkyWebVyrobce() = default;
    virtual QString DejWebVyrobce(const QString& aIdVyrobku) const = 0;
};

class tDxfInterniPolozkyWebVyrobce_Velmaro final : public tDxfInterniPolozkyWebVyrobce {
public:
    /// The manufacturer's web address without the product path.
    static QString& Adresa();
    QString DejWebVyrobce(const QString& aIdVyrobku) const override;
};

class tDxfInterniPolozkyWebVyrobce_Brisko final : public tDxfInterniPolozkyWebVyrobce {
public:
    static QString& Adresa();
    QString DejWebVyrobce(const QString& aIdVyrobku) const override;
};

class tDxfInterniPolozkyJedenVyrobce;

/// One cached drawing of a manufacturer.
class tDxfInterniPolozka {
public:
    tDxfInterniPolozka(tDxfInterniPolozkyJedenVyrobce* aRodic, const QString& aIdVyrobku, const QString& aSoubor);
    ~tDxfInterniPolozka();

    /// Reads the cache file once; a failure is shown once and marks the drawing.
    void Nacti();
    /// The drawing's extents, computed on the first call.
    const tDxfLimitsWithSum& GetLimits();
    /// The manufacturer folder with its delimiter and the file name, no extension.
    QString GetSouborVcetneCesty() const;

    tDxfInterniPolozkyJedenVyrobce* fRodic;
    QString fIdVyrobku;
    QString fSoubor;
    std::unique_ptr<tDxf> fDxf;
    tDxfLimitsWithSum fLimits;
    bool fLimitsReady = false;
    bool fChybaPriNacitani = false;
};

/// One manufacturer: its folder, product pages and cached drawings.
class tDxfInterniPolozkyJedenVyrobce {
public:
    tDxfInterniPolozkyJedenVyrobce(const QString& aIdVyrobce, const QString& aSlozka,
                                   std::unique_ptr<tDxfInterniPolozkyWebVyrobce> aWeb);
    virtual ~tDxfInterniPolozkyJedenVyrobce();

    /// The preview picture of a product; none in the base class.
    virtual QString DejSouborSNahledem(const QString& aIdVyrobku) const;
    /// The cached drawing of the file, read when needed; nullptr for a file
    /// name that would lead out of the manufacturer folder.
    tDxf* DejDxfProSoubor(const QString& aIdVyrobku, const QString& aSoubor, tDxfLimitsWithSum* aLimits,
                          bool* aChyba = nullptr);
    /// Drops every cached drawing whose "manufacturer TAB product" is not in
    /// the list (all of them without a list).
    void OdstranNepouzite(const QStringList* aPouzite);

    const QString& IdVyrobce() const { return fIdVyrobce; }
    const QString& Slozka() const { return fSlozka; }
    const tDxfInterniPolozkyWebVyrobce* WebVyrobce() const { return fWebVyrobce.get(); }
    int PocetPolozek() const { return int(fPolozky.size()); }
    /// How many times a cache file has been read (tests).
    int PocetNacteni = 0;

protected:
    QString fIdVyrobce;
    QString fSlozka;
    std::unique_ptr<tDxfInterniPolozkyWebVyrobce> fWebVyrobce;
    std::vector<std::unique_ptr<tDxfInterniPolozka>> fPolozky;
};

/// The manufacturer folder, "Preview", the product id and ".jpg".
class tDxfInterniPolozkyJedenVyrobce_Velmaro final : public tDxfInterniPolozkyJedenVyrobce {
public:
    using tDxfInterniPolozkyJedenVyrobce::tDxfInterniPolozkyJedenVyrobce;
    QString DejSouborSNahledem(const QString& aIdVyrobku) const override;
};
class tDxfInterniPolozkyJedenVyrobce_Brisko final : public tDxfInterniPolozkyJedenVyrobce {
public:
    using tDxfInterniPolozkyJedenVyrobce::tDxfInterniPolozkyJedenVyrobce;
    QString DejSouborSNahledem(const QString& aIdVyrobku) const override;
};

/// The registered manufacturers.
class tDxfInterniPolozkyVsichniVyrobci {
public:
    /// The first manufacturer of the id in any letter case; nullptr for none.
    tDxfInterniPolozkyJedenVyrobce* NajdiVyrobce(const QString& aIdVyrobce) const;
    void Pridej(std::unique_ptr<tDxfInterniPolozkyJedenVyrobce> aVyrobce) { fList.push_back(std::move(aVyrobce)); }
    int Count() const { return int(fList.size()); }
    tDxfInterniPolozkyJedenVyrobce* GetItem(int i) const { return fList.at(size_t(i)).get(); }
    void Clear() { fList.clear(); }

private:
    std::vector<std::unique_ptr<tDxfInterniPolozkyJedenVyrobce>> fList;
};

/// The product files of the catalogue, in the order they are read.
struct tSouborVyrobku {
    const char* IdVyrobce;
    const char* Soubor;
};
inline constexpr tSouborVyrobku kSouboryVyrobku[5] = {{"Velmaro", "Velmaro01.dat"},
                                                      {"Velmaro", "Velmaro02.dat"},
                                                      {"Velmaro", "Velmaro03.dat"},
                                                      {"Brisko", "Brisko01.dat"},
                                                      {"Brisko", "Brisko03.dat"}};
/// The extension of the drawings' cache files.
inline constexpr const char* kPriponaDxfKatalogu = ".dxfints";

/// The program-wide catalogue of products.
class tDxfHotoveObjekty {
public:
    tDxfHotoveObjekty();
    ~tDxfHotoveObjekty();

    /// Registers a manufacturer; "Velmaro" and "Brisko" (exactly) get their
    /// own preview pictures.
    void PridejVyrobce(const QString& aIdVyrobce, const QString& aSlozka,
                       std::unique_ptr<tDxfInterniPolozkyWebVyrobce> aWeb);
    /// Reads the product files of the registered manufacturers' folders.
    void NaplnDatabazi();
    /// Reads one product file; a missing one is skipped, a bad line ends it with a warning.
    void NactiSoubor(const QString& aSoubor, const QString& aIdVyrobce);
    /// Appends the products of one line of a product file; false when the line is no product.
    /// Throws for a number that does not convert.
    bool NactiRadek(const QString& aRadek, const QString& aIdVyrobce);
    void Vymaz() {
        fObjekty.clear();
        fPodleKodu.clear();
    }

    int Count() const { return int(fObjekty.size()); }
    const tDxfHotovyObjekt* GetItem(int i) const { return fObjekty.at(size_t(i)).get(); }
    const tDxfHotovyObjekt* DejHotovyObjekt(const QString& aIdVyrobce, const QString& aIdVyrobku) const;
    void DejKodyVyrobku(const QString& aIdVyrobce, const QString& aFiltr, QStringList& aKam) const;
    QString DejSouborSNahledem(const QString& aIdVyrobce, const QString& aIdVyrobku) const;
    QString DejWebVyrobce(const QString& aIdVyrobce, const QString& aIdVyrobku) const;
    /// The product's 2D drawing placed with its reference point at the origin
    /// in metres, the dimensions hidden and the impact area as asked; its
    /// extents in metres about the reference point. aChyba tells that the
    /// drawing could not be read.
    tDxf* DejDxfPro2D(const tDxfHotovyObjekt* aObjekt, bool aZobrazitDopadovouPlochu, tDxfLimitsWithSum& aLimits,
                      bool* aChyba = nullptr);
    /// The product's 3D drawing placed the same way.
    tDxf* DejDxfPro3D(const tDxfHotovyObjekt* aObjekt, bool* aChyba = nullptr);
    /// Drops the drawings of products the list ("manufacturer TAB product")
    /// does not hold; all of them without a list.
    void OdstranZCacheNepouziteDxf(const QStringList* aPouzite);

    tDxfInterniPolozkyVsichniVyrobci fVyrobci;

private:
    /// The cached document of one of the product's drawings; nullptr without a
    /// product, a registered manufacturer or a plain file name.
    tDxf* VykresVyrobku(const tDxfHotovyObjekt* aObjekt, const QString& aSoubor, tDxfLimitsWithSum* aLimits,
                        bool* aChyba);

    std::vector<std::unique_ptr<tDxfHotovyObjekt>> fObjekty;
    /// The first product of each manufacturer and code, both upper-cased: the
    /// product dialog looks up every code it lists, and each drawn product
    /// its own.
    QHash<std::pair<QString, QString>, const tDxfHotovyObjekt*> fPodleKodu;
};

/// The program's catalogue.
tDxfHotoveObjekty& DxfHotoveObjekty();
/// The start-up's registration of both manufacturers under the textures folder and the reading.
void NaplnKatalogVyrobku(const QString& aSlozkaTextur);
/// Drops the manufacturers and products (the end of the program, tests).
void VyprazdniKatalogVyrobku();
/// A file name from a product file or a product code is one plain name: no
/// folder, no "..", no drive.
bool JeBezpecneJmenoSouboru(const QString& aJmeno);

/// The products the open projects use, a "manufacturer TAB product" line
/// each: the main window installs its list; without it no open project is
/// known.
class iPouziteVyrobky {
public:
    virtual ~iPouziteVyrobky() = default;
    virtual QStringList PouziteVyrobky() const { return {}; }
};
/// The installed service (or the default).
const iPouziteVyrobky& PouziteVyrobkyProjektu();
/// Installs the service (not owned); nullptr puts the default back.
void InstalujPouziteVyrobkyProjektu(const iPouziteVyrobky* aSluzba);
/// Drops the cached drawings that no open project uses (after a project or a
/// view window closed and after the product dialog was confirmed).
void OdstranZbytecneInterniDxfZCache();
