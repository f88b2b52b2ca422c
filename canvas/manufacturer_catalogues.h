#pragma once
// The manufacturers whose catalogues the program carries: a maker of paving,
// whose products are textures of the texture catalogue, and two makers of
// playground elements. The registry maps a manufacturer key ("KALDOR") to
// its class, which gives the firm's names and the class of its information
// window (canvas/ui/manufacturer_info_form.h). The paving maker's products
// come from a tab-separated table embedded in the program ("TEXTURYKALDOR",
// Windows-1250, CR LF) and are registered into the texture catalogue at
// fixed indices by article number.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <map>
#include <vector>

/// What the program knows about one manufacturer.
class IVyrobce {
public:
    virtual ~IVyrobce() = default;
    /// The full firm name (the short name with the legal form).
    virtual QString NazevVyrobce() const = 0;
    /// The short name put in front of its products' categories and names.
    virtual QString NazevVyrobceKratky() const = 0;
    /// The class name of the manufacturer's information window, which the
    /// ui side creates (VytvorFormularSInformacemi).
    virtual QString TridaFormulareSInformacemi() const = 0;
};

class tVyrobceKaldor final : public IVyrobce {
public:
    QString NazevVyrobce() const override;
    QString NazevVyrobceKratky() const override;
    QString TridaFormulareSInformacemi() const override;
};
class tVyrobceBrisko final : public IVyrobce {
public:
    QString NazevVyrobce() const override;
    QString NazevVyrobceKratky() const override;
    QString TridaFormulareSInformacemi() const override;
};
class tVyrobceVelmaro final : public IVyrobce {
public:
    QString NazevVyrobce() const override;
    QString NazevVyrobceKratky() const override;
    QString TridaFormulareSInformacemi() const override;
};

/// The registry of manufacturers: key to class, in registration order.
class tVyrobciFactory {
public:
    /// A manufacturer class: makes a new instance.
    using tTrida = std::unique_ptr<IVyrobce> (*)();
    struct tData {
        QString NazevVyrobce;
        tTrida Trida;
    };

    /// Appends the pair; keys are registered in upper case.
    void Registruj(const QString& aNazevVyrobce, tTrida aTrida);
    /// The query is upper-cased (a to z) and compared exactly with the
    /// entries in order; the first equal one answers. nullptr when unknown.
    tTrida DejTridu(const QString& aNazevVyrobce) const;
    /// A new instance (the caller owns it), or nullptr.
    std::unique_ptr<IVyrobce> DejObjekt(const QString& aNazevVyrobce) const;
    std::unique_ptr<IVyrobce> DejInterface(const QString& aNazevVyrobce) const { return DejObjekt(aNazevVyrobce); }
    const std::vector<tData>& Data() const { return fData; }

private:
    std::vector<tData> fData;
};

/// The program-wide registry, filled with the three manufacturers.
tVyrobciFactory& VyrobciFactory();

/// One product texture of a manufacturer.
class tTexturaVyrobce {
public:
    virtual ~tTexturaVyrobce() = default;
    QString Id;         ///< the article number (the list key)
    QString Soubor;     ///< picture file, passed on to the texture catalogue
    QString Kategorie;
    QString Nazev;
    double SirkaM = 0, VyskaM = 0;
    double TloustkaM = 0;  ///< kept, not passed on
    int32_t DelitelnostX = 1, DelitelnostY = 1;
    int32_t MinDelitelnostX = 1, MinDelitelnostY = 1;
    int32_t MinVelikostDilkuPxX = 1, MinVelikostDilkuPxY = 1;
    QString Url;
};

/// One manufacturer's products by article number; owns them.
class tTexturyVyrobce {
public:
    /// The names come from the registry; an unknown key is both names.
    explicit tTexturyVyrobce(const QString& aVyrobce);
    virtual ~tTexturyVyrobce();
    tTexturyVyrobce(const tTexturyVyrobce&) = delete;
    tTexturyVyrobce& operator=(const tTexturyVyrobce&) = delete;

    const QString& Vyrobce() const { return fVyrobce; }
    const QString& NazevVyrobce() const { return fNazevVyrobce; }
    const QString& NazevVyrobceKratky() const { return fNazevVyrobceKratky; }
    int Count() const { return int(fSeznam.size()); }
    const tTexturaVyrobce* Items(int i) const { return fSeznam[size_t(i)].get(); }
    /// The product of that article number, or nullptr.
    const tTexturaVyrobce* Najdi(const QString& aId) const;

    /// Appends a product (nullptr ignored); a duplicate Id raises
    /// "Pokus o zapsání duplicitní textury ..." and changes nothing.
    void Add(std::unique_ptr<tTexturaVyrobce> aValue);
    void Clear();
    /// The six repeat values of the last product; nothing for an empty list.
    void NastavDelitelnostPosledniTextury(int32_t aDelitelnostX, int32_t aDelitelnostY, int32_t aMinDelitelnostX,
                                          int32_t aMinDelitelnostY, int32_t aMinVelikostDilkuPxX,
                                          int32_t aMinVelikostDilkuPxY);
    void NastavUrlPosledniTextury(const QString& aUrl);
    /// Registers the product aId at aIndex of the texture catalogue; a
    /// missing one raises "Chybějící textura výrobce ..." and registers nothing.
    void Predej(int32_t aIndex, const QString& aId) const;

private:
    QString fVyrobce, fNazevVyrobce, fNazevVyrobceKratky;
    std::vector<std::unique_ptr<tTexturaVyrobce>> fSeznam;
    std::map<QString, tTexturaVyrobce*> fDictionary;
};

class tTexturaKaldor final : public tTexturaVyrobce {};

/// The paving maker's list.
class tTexturyKaldor final : public tTexturyVyrobce {
public:
    tTexturyKaldor() : tTexturyVyrobce(QStringLiteral("KALDOR")) {}
    /// Reads the embedded table "TEXTURYKALDOR".
    void NactiData();
    /// Reads a table of that form (Windows-1250 bytes): the title line is
    /// skipped, a line that is not valid is skipped, any failure of a line
    /// leaves what it had added and goes on with the next.
    void NactiData(const QByteArray& aTabulka);
    /// One product: category and name get the short name and " - " in front.
    void Pridej(const QString& aId, const QString& aSoubor, const QString& aKategorie, const QString& aNazev,
                double aSirkaM, double aVyskaM, double aTloustkaM);
};

/// The program-wide paving list, filled from the embedded table on first use.
tTexturyKaldor& TexturyKaldor();

/// Opens a manufacturer's or a product's web page (trimmed) through the
/// desktop's shell-open service, only when it is an http or https link;
/// false when it is not opened.
bool OtevriWebVyrobce(const QString& aUrl);
