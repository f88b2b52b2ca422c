#pragma once
// One shapefile set in memory: the shapes of the ".shp" in file order, the
// header's shape type and ranges, and the attribute table (".dbf") beside
// it. Read from a file for an underlay, or filled shape by shape by an
// export and written as a whole set (".shp", ".shx", ".prj", ".dbf").
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/bounding_boxes.h"
#include "core/shared_types.h"
#include "core/esri_shapes.h"

class tEsriExport;
class tPlatno;

class tEsriShp {
public:
    /// Text coding of the attribute table.
    enum : int32_t { kodCp1250 = 0, kodUtf8 = 1, kodBezDiakritiky = 2 };

    explicit tEsriShp(tEsriExport* aEsriExport = nullptr);
    ~tEsriShp();
    tEsriShp(const tEsriShp&) = delete;
    tEsriShp& operator=(const tEsriShp&) = delete;

    /// Reads a ".shp" file; a record cut short raises its message with the
    /// shapes read so far kept, file errors raise their message with the
    /// Czech cause.
    void NactiZeSouboru(const QString& aSoubor);
    /// Reads a main file held in memory.
    void Get(const char* aData, qsizetype aDelka);
    /// The main file, the index and (when asked) the projection text.
    void Put(QByteArray& aMain, QByteArray& aIndex, QByteArray* aPrj) const;
    /// Writes the whole set, ".shp" with ".shx", ".prj" and (when a listed
    /// attribute is held by some shape) ".dbf": all of them or, on any
    /// failure, none (files of an earlier set of that name stay as they were).
    void ZapisDoSouboru(const QString& aSoubor, const QStringList& aSeznamVlastnostiProDbf);

    /// What the companion files of a set from elsewhere say about its ".shp"
    /// (looked for beside it whatever the case of their extension).
    struct tPopisSady {
        /// The coding that the ".cpg" names (kodCp1250 or kodUtf8); none
        /// without a ".cpg" or for a code page the table cannot be read in.
        std::optional<int32_t> Kodovani;
        QString CiziKodovaStranka;  ///< the ".cpg"'s text when it names such a code page
        QString ZemepisnySystem;    ///< the ".prj"'s system when its coordinates are degrees
    };
    static tPopisSady PopisSady(const QString& aShp);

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

    // ---- placement, lines and drawing ----

    /// Builds the placement matrix unless it was built for these values.
    void PrepareMatrix(double aPosunX, double aPosunY, double aPosunZ, double aRotace);
    const tEsriMatice& GetPreparedMatrix() const { return fMatrix; }
    /// Draws the shapes in the plan (pen and colour set by the caller); au
    /// (radians) and ax, ay turn and shift the placed shapes further.
    void Zobraz(tPlatno& Kde, tEsriZobrazeni* aParametry, double ax, double ay, double au);
    void Zobraz_GL(tPlatno& Kde, tEsriZobrazeni* aParametry);
    /// The squared distance from the plan point to the nearest placed shape; 1e20 for none.
    double HowFar(double aPosunX, double aPosunY, double aPosunZ, double aRotace, double ax, double ay);
    /// The shapes' parts numbered across the file as lines (at most 32752).
    int16_t DejPocetCar();
    int32_t DejPocetBodu(int32_t aCara);
    tBodCary DejBodCary(double aPosunX, double aPosunY, double aPosunZ, double aRotace, int32_t aCara, int32_t aPoradi);
    int32_t DejTypCary(int32_t aCara);
    /// The shape that owns the line (and the line within it); none outside.
    const tEsriObject* TvarCary(int32_t aCara, int32_t* aCaraVTvaru = nullptr);
    /// The placed corners of the header's ranges; all zero without parameters.
    tObalka DejObalku(const tEsriZobrazeni* aParametry);
    /// Every shape's points, placed by aParametry.Matrix, into the collector.
    void PoskytniBody(tEsriPoskytnuteBodyZaklad& aCil, const tEsriZobrazeni& aParametry) const;
    bool ProImportPoskytujeBody() const;
    bool ProImportPoskytujeUsecky() const;
    /// The attribute lines of the shape that owns the line.
    QStringList DejDoplnujiciInformace(int32_t aCara);

    /// The display text of a shape type, with its code in brackets.
    static QString DejNazevTypuTvaru(int32_t aTyp);

    int32_t ShapeType = 0;
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0, ZMin = 0, ZMax = 0, MMin = 0, MMax = 0;
    bool ExtremyVyplneny = false;
    /// The projection text of a written set: S-JTSK, else WGS-84.
    bool PouzitJtsk = true;

private:
    /// Writes the table into aSoubor; false when no listed name makes a column.
    /// A failure names aNazevVeZpravach (the file the user will have), else aSoubor.
    bool ExportujDbf(const QString& aSoubor, const QStringList& aSeznamVlastnosti,
                     const QString& aNazevVeZpravach = {}) const;
    bool OtevriDbf();
    void PripravCaryCache();

    std::vector<std::unique_ptr<tEsriObject>> fShapes;
    tEsriExport* fEsriExport = nullptr;
    QString fNactenoZeSouboru;
    void* fDbf = nullptr;  // the open table (shapelib's handle)
    QList<QByteArray> fDbfNazvy;  // the columns' names as stored, in the table's coding like its values
    std::vector<char> fDbfTypy;  // and their kinds (C, N, F, D, L ...)
    bool fDbfChybaPriOtevirani = false;
    int32_t fDbfKodovani = kodCp1250;
    double fMatrixPosunX = 0, fMatrixPosunY = 0, fMatrixPosunZ = 0, fMatrixRotace = 0;
    tEsriMatice fMatrix;
    /// Per shape, the number of lines before it; built on the first line query.
    std::vector<int32_t> fCaryCache;
    bool fCaryCachePripravena = false;
    int32_t fCaryCachePocetCar = 0;
};

/// The projection texts written beside a shapefile.
QByteArray ProjekceJtskWkt();
QByteArray ProjekceWgsWkt();
