#pragma once
// The cadastral exchange format (VFR XML): the municipalities, cadastral
// areas and parcels of a file, read by a streaming reader so that a file of
// any size needs memory only for what is kept; the parcels placed into the
// plan at their definition points through the site position.
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QXmlStreamReader;
class tProjekt;

/// The numbers of a GML text; the capacity grows 4, 128, then doubling.
class tGmlSeznamHodnot {
public:
    void Add(double aHodnota);
    void Clear();
    /// The capacity cut to the count (freed when empty).
    void Trim();
    /// The value at the index; outside the list a range error.
    double GetValues(int32_t aIndex) const;
    /// Clears the list, then reads every number of the text (separated by
    /// TAB, LF, CR and spaces; the first "." of each is the decimal point). A
    /// text that is not a number raises a conversion error.
    void NactiHodnoty(const QString& aZdroj);
    int32_t Count() const { return fCount; }
    int32_t Capacity() const { return fCapacity; }

private:
    int32_t fCount = 0, fCapacity = 0;
    std::unique_ptr<double[]> fValues;
};

/// Converts the two numbers of a file point into plan metres; false when it cannot.
using tPrevodSouradnicZJtskNaLokalni =
    std::function<bool(double aVstupVodorovne, double aVstupSvisle, double& aVystupX, double& aVystupY)>;

struct tGmlPoint {
    QString id;
    double x = 0, y = 0;
    /// Reads the point element the reader stands on (its "id" and "pos" children).
    void NactiZXml(QXmlStreamReader& r);
    bool PrevedNaLokalniSouradnice(const tPrevodSouradnicZJtskNaLokalni& aFunkceProPrevod);
};

struct tCuzkVfrParcela {
    int32_t KmenoveCislo = 0, PododdeleniCisla = 0;
    double VymeraParcely = 0;
    std::unique_ptr<tGmlPoint> DefinicniBod;
    void Vynuluj();
    /// Reads the parcel element the reader stands on; a bad number raises.
    void NactiZXml(QXmlStreamReader& r);
    bool PrevedNaLokalniSouradnice(const tPrevodSouradnicZJtskNaLokalni& aFunkceProPrevod);
};

/// What a file holds.
struct tObsahVfr {
    QStringList Obce, KatastralniUzemi;
    std::vector<tCuzkVfrParcela> Parcely;
    int32_t ChybnychParcel = 0;  ///< parcels with a bad number, left out
    /// The file has the exchange format's lists (municipalities, cadastral
    /// areas or parcels, even empty ones): false for an XML file of another kind.
    bool JeVfr = false;
};

/// Reads the file; false with the message when it is not a readable XML document.
bool NactiVfr(QIODevice& aZdroj, tObsahVfr& aObsah, QString& aChyba);

/// What an import did.
struct tVysledekImportuParcel {
    bool Hotovo = false;
    int32_t Parcel = 0;       ///< elements made
    int32_t Vynechanych = 0;  ///< parcels that could not be placed
    QString Chyba;            ///< why nothing was added
};
/// Places one parcel element per parcel into the plan as one undo step, all
/// or nothing. Without a site position nothing is placed and the message
/// says so; parcels whose point cannot be converted are counted and left out.
tVysledekImportuParcel ImportujParcely(tProjekt& aProjekt, const std::vector<tCuzkVfrParcela>& aParcely);
