#pragma once
// One shapefile set in memory: the shapes of the ".shp" in file order, the
// header's shape type and ranges, and the attribute table (".dbf") beside
// it. Read from a file for an underlay, or filled shape by shape by an
// export and written as a whole set (".shp", ".shx", ".prj", ".dbf").
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "geodata/esri_shapes.h"

class tEsriExport;

class tEsriShp {
public:
    /// Text coding of the attribute table.
    enum : int32_t { kodCp1250 = 0, kodUtf8 = 1, kodBezDiakritiky = 2 };

    explicit tEsriShp(tEsriExport* aEsriExport = nullptr);
    ~tEsriShp();
    tEsriShp(const tEsriShp&) = delete;
    tEsriShp& operator=(const tEsriShp&) = delete;

    /// Reads a ".shp" file; a record cut short raises its message with the
    /// shapes read so far kept, file errors raise the system's message.
    void NactiZeSouboru(const QString& aSoubor);
    /// Reads a main file held in memory.
    void Get(const char* aData, qsizetype aDelka);
    /// The main file, the index and (when asked) the projection text.
    void Put(QByteArray& aMain, QByteArray& aIndex, QByteArray* aPrj) const;
    /// Writes the whole set, ".shp" with ".shx", ".prj" and (when a listed
    /// attribute is held by some shape) ".dbf": all of them or, on any
    /// failure, none (files of an earlier set of that name stay as they were).
    void ZapisDoSouboru(const QString& aSoubor, const QStringList& aSeznamVlastnostiProDbf);

    /// Appends a shape (none is ignored), widening the ranges when asked.
    void Pridej(std::unique_ptr<tEsriObject> aObject, bool aAktualizovatExtremy);
    void AktualizujExtremy(double aMinX, double aMaxX, double aMinY, double aMaxY);

    int32_t Count() const { return int32_t(fShapes.size()); }
    tEsriObject* Shapes(int32_t i) const { return fShapes[size_t(i)].get(); }
    int32_t DbfKodovani() const { return fDbfKodovani; }
    void SetDbfKodovani(int32_t aKod) { fDbfKodovani = aKod; }
    const QString& NactenoZeSouboru() const { return fNactenoZeSouboru; }

    /// The attribute lines ("name<tab>value") of a shape, from its row of the
    /// table of a loaded file; empty without a table.
    QStringList DejAtributyTvaru(const tEsriObject* aTvar);

    /// The display text of a shape type, with its code in brackets.
    static QString DejNazevTypuTvaru(int32_t aTyp);

    int32_t ShapeType = 0;
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0, ZMin = 0, ZMax = 0, MMin = 0, MMax = 0;
    bool ExtremyVyplneny = false;
    /// The projection text of a written set: S-JTSK, else WGS-84.
    bool PouzitJtsk = true;

private:
    /// Writes the table into aSoubor; false when no listed name makes a column.
    bool ExportujDbf(const QString& aSoubor, const QStringList& aSeznamVlastnosti) const;
    bool OtevriDbf();

    std::vector<std::unique_ptr<tEsriObject>> fShapes;
    tEsriExport* fEsriExport = nullptr;
    QString fNactenoZeSouboru;
    void* fDbf = nullptr;  // the open table (shapelib's handle)
    bool fDbfChybaPriOtevirani = false;
    int32_t fDbfKodovani = kodCp1250;
};

/// The projection texts written beside a shapefile.
QByteArray ProjekceJtskWkt();
QByteArray ProjekceWgsWkt();
