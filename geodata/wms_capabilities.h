#pragma once
// What a WMS server offers, as its capabilities document says: the layer
// tree with the coordinate systems each layer can be asked in, and the
// reading of the document into an underlay. The program works with four
// systems, known by their EPSG codes: 4326 (WGS-84), 5514 and 102067
// (S-JTSK) and 32633 (UTM zone 33 north).
#include <QString>
#include <memory>
#include <pugixml.hpp>
#include <vector>

#include "document/wms_underlays.h"

struct tWmsLatLonBoundingBox {
    double LatMin = 0, LatMax = 0, LonMin = 0, LonMax = 0;
};

class iPrubehPrace;
class tWmsVrstvy;

/// One layer of the server. A layer without a Name is a category that
/// cannot be asked for on its own.
class tWmsVrstva {
public:
    explicit tWmsVrstva(tWmsVrstva* aNadrazenaVrstva) : fNadrazenaVrstva(aNadrazenaVrstva) {}
    ~tWmsVrstva();

    const QString& Name() const { return fName; }
    const QString& Title() const { return fTitle; }
    const QString& Popis() const { return fAbstract; }
    int PocetPodrizenychVrstev() const;
    tWmsVrstva* NadrazenaVrstva() const { return fNadrazenaVrstva; }
    tWmsVrstvy* PodrizeneVrstvy() const { return fPodrizeneVrstvy.get(); }
    bool VyplnenoSrs() const { return fVyplnenoSrs; }
    bool SmiZapnout() const { return !fName.isEmpty(); }
    bool Zapnuto() const { return fZapnuto; }
    void SetZapnuto(bool a) { fZapnuto = a; }
    const tWmsLatLonBoundingBox& LatLonBoundingBox() const { return fLatLonBoundingBox; }
    bool LatLonBoundingBoxZadan() const { return fLatLonBoundingBoxZadan; }
    double ScaleMin() const { return fScaleMin; }
    double ScaleMax() const { return fScaleMax; }
    /// The layer's own systems or, as WMS says, those of its parents.
    bool Podpora_EPSG_4326() const;
    bool Podpora_EPSG_5514() const;
    bool Podpora_EPSG_32633() const;
    bool Podpora_EPSG_102067() const;

    void PridejPodrizenouVrstvu(std::unique_ptr<tWmsVrstva> aVrstva);
    void NactiZXml(pugi::xml_node aZdroj, const tWmsVersion& aVersion);
    void ZapniVrstvy(const QString& aZapnoutVrstvy);
    QString DejNazvyZapnutychVrstev() const;
    bool ZapnuteVrstvyPodporujiEpsg4326() const;
    bool ZapnuteVrstvyPodporujiEpsg5514() const;
    bool ZapnuteVrstvyPodporujiEpsg32633() const;
    bool ZapnuteVrstvyPodporujiEpsg102067() const;

private:
    enum tKod { k4326, k5514, k32633, k102067 };
    struct tSeznamVrstev;
    void ZapniVrstvy(const tSeznamVrstev& aSeznam);
    bool Podpora(tKod k) const;
    bool ZapnutePodporuji(tKod k) const;

    std::unique_ptr<tWmsVrstvy> fPodrizeneVrstvy;
    tWmsVrstva* fNadrazenaVrstva = nullptr;
    QString fName, fTitle, fAbstract;
    tWmsLatLonBoundingBox fLatLonBoundingBox;
    bool fLatLonBoundingBoxZadan = false;
    bool fVyplnenoSrs = false;
    bool fPodpora[4] = {false, false, false, false};
    double fScaleMin = 0, fScaleMax = 0;
    bool fZapnuto = false;

    friend class tWmsVrstvy;
};

/// A list of layers that owns them.
class tWmsVrstvy final : public tWmsVrstvyRozhrani {
public:
    int Count() const { return int(fVrstvy.size()); }
    /// Nothing for an index outside the list.
    tWmsVrstva* Items(int i) const { return i >= 0 && i < Count() ? fVrstvy[size_t(i)].get() : nullptr; }
    void Pridej(std::unique_ptr<tWmsVrstva> aVrstva);
    /// An index outside the list is ignored.
    void Odstran(int aIndex);
    void Odstran(tWmsVrstva* aVrstva);
    void Clear() override { fVrstvy.clear(); }
    /// Appends the "Layer" children of the node, in document order. A tree
    /// nested deeper than kNejviceUrovni levels is refused with an error:
    /// no server nests its maps so, and every walk of the tree recurses.
    static constexpr int kNejviceUrovni = 64;
    void NactiZXml(pugi::xml_node aZdroj, const tWmsVersion& aVersion, tWmsVrstva* aNadrazenaVrstva);
    QString DejNazvyZapnutychVrstev() const override;
    void ZapniVrstvy(const QString& aZapnoutVrstvy) override;
    bool ZapnuteVrstvyPodporujiEpsg4326() const;
    bool ZapnuteVrstvyPodporujiEpsg5514() const;
    bool ZapnuteVrstvyPodporujiEpsg32633() const;
    bool ZapnuteVrstvyPodporujiEpsg102067() const;

    /// Every layer of the tree, depth first in tree order.
    template <class F>
    void ProVsechny(F&& f) const {
        for (const auto& v : fVrstvy) {
            f(*v);
            if (v->PodrizeneVrstvy()) v->PodrizeneVrstvy()->ProVsechny(f);
        }
    }

private:
    std::vector<std::unique_ptr<tWmsVrstva>> fVrstvy;

    friend class tWmsVrstva;
};

/// The underlay's layer tree as the geodata subsystem made it (nullptr for
/// a tree of another maker). Reads the capabilities first when needed.
tWmsVrstvy* VrstvyWms(tWmsPodklad& aPodklad);

/// Reads the capabilities of the underlay (nothing when they were read,
/// except after a failed connection whose pause is over). Throws tQuvError
/// with the Czech message when the server cannot be reached or its answer
/// is no capabilities document; the underlay is then read and failed. The
/// document, when one was parsed and aDokument is given, is kept there.
/// With aPrubeh, the wait for the server tells it that the work goes on;
/// when the user stops it there, the underlay is left unread (not prepared,
/// no failure kept) and nothing is thrown.
void InicializujWms(tWmsPodklad& aPodklad, pugi::xml_document* aDokument = nullptr, iPrubehPrace* aPrubeh = nullptr);

/// The first 500 bytes of an answer as text for the messages, wrapped with
/// "Odpověd WMS serveru:"; empty for an empty answer.
QString NahledOdpovedi(const QByteArray& aOdpoved);

/// Installs the capabilities reader and the layer tree maker into the underlays.
void InstalujCteniWms();
