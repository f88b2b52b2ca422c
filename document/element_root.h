#pragma once
// The root of everything that lives in a project's element lists: every plan
// element, the terrain and its parts, print layouts and attached maps. It
// holds what they share (id, owner list, layer, selection flag, envelope,
// comment, cached 2D box, optional temporary data) and declares the fixed
// virtual interface through which views, the project, the lists, the file
// reader and writer, the exports and the reports handle elements without
// knowing their kind. Each kind overrides what it needs; the defaults here
// are what an element without that ability does.
#include <QString>
#include <QStringList>
#include <Qt>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include "core/bounding_boxes.h"
#include "core/shared_types.h"
#include "core/sparse_text.h"
#include "document/element_memory.h"
#include "document/element_read_tag.h"
#include "document/line_style.h"

class tStream;
class tMemoryStream;
class tPlatno;
class tPrvky;
class tProjektZaklad;
class tOkno;
class tViditelnostVrstev;
class tPrichytavani;
struct tImportInfo;
class tRostlinaObj;
class tSrafovaniVPudoryseObj;
class tEsriExport;
class tFotografieKPrvkuSeznam;
class tPrevodDrevin;
class tVlastniTexturyPouziteVProjektu;
class tPrehledKveteni;
enum class tPrichytavaniCil : uint8_t;

/// Ids renamed all at once: each old id to its new one.
using tPrecislovaniId = std::unordered_map<int32_t, int32_t>;

/// The id aId becomes under the renaming (itself when it is not renamed).
inline int32_t NoveId(const tPrecislovaniId& aMapa, int32_t aId) {
    const auto it = aMapa.find(aId);
    return it == aMapa.end() ? aId : it->second;
}

/// Temporary data an element kind keeps while it is being edited (an arc
/// being drawn and the like); the kind that needs it holds it itself, so
/// that the elements of other kinds pay nothing for it.
class tObjektQvTmpData {
public:
    virtual ~tObjektQvTmpData() = default;
};

/// What WhoAmI tells about an element besides its type code.
struct tWhoAmi {
    uint8_t Kat = 0;      ///< coarse group code of the element kind
    int16_t KKat = 0;     ///< element category 0-100 (style category)
    uint8_t SadHodn = 0;
    QString Info1;        ///< one-line description (dimensions, area ...)
    QString Info2;
};

/// Change kinds passed to Changed; stored nowhere, the order is the contract.
enum class tTypZmeny : uint8_t {
    chPresun,       ///< moved
    chRotace,       ///< rotated
    chPresunBodu,   ///< a point moved
    chZmenaBodu,    ///< a point changed
    chVlastnosti,   ///< properties
    chMazani,       ///< deleting
    chZacinaMenit,  ///< starts changing
    chVlozil,       ///< inserted
    chNovy          ///< new
};

/// Behaviour bits returned by Param.
namespace tParam {
inline constexpr int EditovatelneVrcholy = 1;  ///< vertices the user edits: markers, vertex hit tests, snapping
inline constexpr int PridavatVrcholy = 2;      ///< a click beside the last selected element appends a vertex
inline constexpr int PevnyUhel = 4;            ///< SetU and XXRotate leave the angle alone
inline constexpr int BodVlozeni = 8;           ///< has an insertion point to snap to
inline constexpr int NezrcadlitPrvek = 16;     ///< never mirrored
}  // namespace tParam

/// Line kind bits that the element root consults.
namespace tTypCaryBit {
inline constexpr int Uzavrena = 8;                ///< closed: the last vertex joins the first
inline constexpr int BezDelekUseku = 0x800;       ///< no segment lengths next to the active vertex
inline constexpr int Editovatelna1 = 0x1000;
inline constexpr int Editovatelna2 = 0x2000;
inline constexpr int Editovatelna3 = 0x4000;
inline constexpr int Editovatelna = 0x7000;       ///< any of these: counts as editable
}  // namespace tTypCaryBit

/// Type code of a terrain point, edge and triangle (they keep their layer on insertion).
inline constexpr uint16_t kKodBodTerenu = 904;
inline constexpr uint16_t kKodTrojuhelnikTerenu = 906;

class tObjektQv {
public:
    /// Creates an element of the project (nil: none); the layer becomes the
    /// project's working layer, everything else zero or empty.
    explicit tObjektQv(tProjektZaklad* pr = nullptr);
    /// Made to read its record into: the layer comes from the record.
    explicit tObjektQv(tKeCteni) {}
    virtual ~tObjektQv();
    tObjektQv(const tObjektQv&) = delete;
    /// Elements come from blocks of elements of their size (tPametPrvku);
    /// a delete gives the memory back there, through the deleting
    /// destructor of the element's own kind, which passes its size.
    static void* operator new(size_t aVelikost) { return tPametPrvku::Vezmi(aVelikost); }
    static void operator delete(void* aKus, size_t aVelikost) noexcept { tPametPrvku::Vrat(aKus, aVelikost); }
    tObjektQv& operator=(const tObjektQv&) = delete;

    // ---- the virtual interface, in its fixed order ----

    /// The reference point in plan coordinates (views, snapping, exports).
    virtual double GetX() const { return 0; }
    virtual double GetY() const { return 0; }
    /// Angle in radians.
    virtual double GetU() const { return 0; }
    /// Set by the move, rotate and mirror commands and the property dialogs.
    virtual void SetX(double aHodnota) {}
    virtual void SetY(double aHodnota) {}
    virtual void SetU(double aUhel) {}
    /// Writes the element's record; each class writes its parent's part first.
    virtual void Put(tStream& s) const;
    /// Reads the record; later fields are gated on LoadedFileVersion().
    virtual void Get(tStream& s);
    /// True for derived data that copies leave out (clipboard, undo, duplication).
    virtual bool OchranaProtiKopirovani() const { return false; }
    /// May the element be inserted in a view of this kind?
    virtual bool JeVlozeniPovoleno(tTypOkna aTypOkna) const { return true; }
    /// After loading: repairs a negative layer to 0.
    virtual void Inicializace(tProjektZaklad* pr);
    /// Copies id (through the setter), layer, selected flag and comment.
    virtual void Assign(const tObjektQv* source);
    /// Visibility by the per-view layer set, the working layer and the layers.
    virtual bool JeViditelny(tProjektZaklad* Projekt, const tViditelnostVrstev* ViditelnostVrstev);
    /// Locked by its layer.
    virtual bool JeZamceny(tProjektZaklad* projekt);
    /// Draws the element in 2D at the given position and extra angle.
    virtual void Zobraz(tPlatno& Kde, double ax, double ay, double au) = 0;
    /// The element's own line style; by default everything by category.
    virtual void DejCaru(tCaraBgra& aCaraBgra) const;
    /// Hit test: squared plan distance of the point from the element.
    virtual double HowFar(double ax, double ay) = 0;
    /// A cheap lower bound of the squared distances from the point that
    /// HowFar and the snapping to the element's vertices and lines measure
    /// (their points lie in the boxes it measures to, less a rounding
    /// margin); searches skip an element whose bound already reaches their
    /// limit. 0 (no bound) unless the kind gives one; a kind that measures
    /// more than its parent's bound covers gives its own.
    virtual double HowFarNejmene(double ax, double ay) { return 0; }
    /// Squared plan distance of the point from one vertex.
    virtual double HOWFARBOD(int cara, int bod, double ax, double ay);
    /// Nearest vertex (editable lines only when asked); 1e20 when none.
    virtual double HOWFARSUB(double ax, double ay, int16_t& vCara, int32_t& vBod, bool JenEditovatelne);
    /// Nearest line segment; the root has none (1e40).
    virtual double HowFarCary(double ax, double ay, int16_t& vCara, int32_t& vBod, int16_t iMimo,
                              bool JenEditovatelne);
    /// The point chains (lines of vertices) the views edit and the walker draws.
    virtual int16_t DejPocetCar() const { return 0; }
    virtual int32_t DejPocetBodu(int16_t cara) const { return 0; }
    virtual tBodCary DejBodCary(int16_t cara, int32_t poradi) const { return {}; }
    /// Stores a vertex the user moved.
    virtual void ZmenBodCary(int16_t Cara, int32_t Poradi, Qt::KeyboardModifiers ShiftState,
                             const tVrchol& NewW) {}
    /// The line kind bits (tTypCaryBit).
    virtual int32_t DejTypCary(int16_t Cara) const { return 0; }
    /// Is orthogonal drawing allowed at this vertex?
    virtual bool PovolenoOrto(int16_t Cara, int32_t Poradi) const { return true; }
    /// Draws the marker of one vertex (and the segment lengths of the active one).
    virtual void ZobrazBodCary(tPlatno& Kde, int16_t Cara, int32_t Bod, double ax, double ay, double au);
    /// Makes a vertex the project's active vertex, or deactivates it.
    virtual void AktivujBod(int16_t Cara, int32_t Bod, tOkno* AktOkno, bool ak);
    /// Adds a vertex where the user clicked; reports the line and vertex (-1 when none).
    virtual void PridejBod(double nx, double ny, int16_t& nCara, int32_t& nBod) {}
    /// Removes a vertex; reports the vertex that becomes active (-1 when refused).
    virtual void OdstranBod(int16_t Cara, int32_t Bod, int16_t& nCara, int32_t& nBod) {}
    /// Called after the user moved a vertex; true when the vertex was removed.
    virtual bool ZmenilBod(tPlatno* Kde, int16_t Cara, int32_t Bod) { return false; }
    /// Mirrors about the vertical line x = aStredX.
    virtual void PreklopPrvekVodorovne(double aStredX, double aStredY);
    /// Mirrors about the horizontal line y = aStredY.
    virtual void PreklopPrvekSvisle(double aStredX, double aStredY);
    /// Restores the kind's default shape.
    virtual void VratitVychoziTvar() {}
    /// The root scales only the position, and only when asked to.
    virtual void ZmenVelikost(double aKoeficient, bool aZmenitIPolohu);
    /// The description of one side (building sides); the root has none.
    virtual void DejPopisStrany(int Cara, int Bod, tMemoryStream& Strana, double PosunNahoru, double Spodek,
                                bool VcetneZakladny);
    /// Puts the element's reference point at the plan point.
    virtual void Move(double KamX, double KamY) = 0;
    /// Turns the element about a centre by an angle (or to it, Absolutne).
    virtual void XXRotate(double RotSx, double RotSy, double RotUhel, bool Absolutne) {}
    /// Aligns the element inside a target rectangle of a print layout.
    virtual void ZarovnejPrvekVRozvrzeni(bool aZarovnatVlevo, bool aZarovnatVodorovneNaStred,
                                         bool aZarovnatVpravo, bool aZarovnatNahoru,
                                         bool aZarovnatSvisleNaStred, bool aZarovnatDolu,
                                         double aOkrajVodorovne, double aOkrajSvisle, double CilX1,
                                         double CilY1, double CilX2, double CilY2) {}
    /// Returns the element's type code and fills info when given.
    virtual uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const = 0;
    /// Behaviour bits (tParam).
    virtual int Param() const { return tParam::BodVlozeni; }
    /// Told after every change; moves an inserted element off a missing layer
    /// and clears the cached box.
    virtual void Changed(tTypZmeny TypZmeny, double dx, double dy);
    /// Shows the element's photo.
    virtual void UkazFoto(tProjektZaklad* aProjekt) {}
    /// Renumbers the element's id and every id it refers to.
    void Precisluj(int32_t OldN, int32_t NewN) { PrecislujPodle({{OldN, NewN}}); }
    /// Renumbers many ids at once: every id the element holds or refers to
    /// is looked up once, so a paste of n copies costs n, not n * n.
    virtual void PrecislujPodle(const tPrecislovaniId& aMapa);
    /// Draws the element in 3D in the passes chosen by the target's Co.
    virtual void Zobraz_GL(tPlatno& Kde) {}
    /// The two passes of reading the oldest project format, and the step after them.
    virtual void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {}
    virtual void ImportZeStareVerze_Get2(tStream& s, tImportInfo& ii) {}
    virtual void ImportZeStareVerze_Loading() {}
    /// Collects, then converts, the plant references for the current databank.
    virtual void DejRostlinyKPrevodu(tPrevodDrevin* PrevodDrevin) {}
    virtual void PrevedRostliny(tPrevodDrevin* PrevodDrevin) {}
    /// Collects the user textures the element uses (before saving).
    virtual void DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {}
    /// The element's plant record and count; -1 when it holds no plant.
    virtual int DejRostlinu(tRostlinaObj*& Rostlina, int& Pocet);
    /// The plant number alone (the other form with scratch values).
    virtual int DejRostlinu();
    /// The element's part of the flowering overview.
    virtual void ZapisBarvyKveteni(tPrehledKveteni* PrehledKveteni, bool aSmiDreviny, bool aSmiTrvalky) {}
    virtual TAlphaColor DejHlavniBarvuKveteniBgra(tProjektZaklad* aProjekt) { return 0; }
    /// The mulch material, area and volume (reports).
    virtual void DejVlastnostiMulce(QString& Material, double& Plocha, double& Objem);
    /// The element's area hatching, nil when none.
    virtual tSrafovaniVPudoryseObj* DejSrafovani() { return nullptr; }
    /// Signed area and length (queries, budget, exports).
    virtual double SpocitejPlochu() { return 0; }
    virtual double SpocitejDelku(bool ProstaDelka) { return 0; }
    /// The envelope: the single point of the position.
    virtual void PripravObalku();
    /// Extends the envelope by every vertex (not reset first).
    virtual void PripravObalkuZBodu();
    /// Offers the element's snapping targets nearer than the best so far.
    virtual void PrichytKPrvku(const tPrichytavani* aPrichytavani, double PuvodniX, double PuvodniY,
                               double& NoveX, double& NoveY, double& MinVzdalenostSqr, tPrichytavaniCil& Cil);
    /// Repair after loading; the flags stay as the caller set them.
    virtual void Oprav(bool& Opravil, bool& Odstranil) {}
    /// The project check; both flags false when the element is sound.
    virtual void Zkontroluj(tProjektZaklad* aProjekt, tPrvky* VybranePrvky, bool& PuvodneChyba, bool& Chyba);
    /// Moves the element from one layer number to another (layer deletion).
    virtual void NahradVrstvu(int PuvodniVrstva, int NovaVrstva);
    /// Told when the plant list changed.
    virtual void AktualizovatSeznamRostlin() {}
    /// Adds the names of the DXF files the element inserts.
    virtual void DejPouziteVlozeneDxf(QStringList* aKam) {}
    /// One output line per vertex of every line (the position without lines).
    virtual void DejSouradniceHranicPrvku(tOkno* aOkno, QStringList* aCil);
    /// One output line for the position.
    virtual void DejSouradnicePrvku(tOkno* aOkno, QStringList* aCil);
    /// The kind's display name for shapefile export.
    virtual QString DejNazevProEsri() const;
    /// Writes the element to a shapefile export.
    virtual void ExportujDoEsri(tEsriExport& aCil, tProjektZaklad* aProjekt) {}
    /// Prepares or forgets the cached 2D box. A kind without a box of its
    /// own measures what it draws (PripravBBoxZKresleni); forgetting the box
    /// tells the owner list, whose spatial index then places the element again.
    virtual void PripravBBox2D() { PripravBBoxZKresleni(); }
    virtual void VymazBBox2D();
    /// A rectangle that holds the box PripravBBox2D would give, found without
    /// laying out texts or walking fine curves. While the box is not
    /// prepared, the spatial index files the element under it, so that only
    /// what lies near a view measures what it draws. False when the kind
    /// knows none cheaper than its box (the index then prepares the box).
    virtual bool HrubyBBox2D(tBoundingBox& aRamec) { return false; }
    /// The box PripravBBox2D prepares, computed from what the element holds
    /// without preparing it, so that a worker of the spatial index may ask
    /// it while the main thread does other work. False for a kind whose box
    /// is measured from its drawing (or where it would not be ready).
    virtual bool BBox2DBezPripravy(tBoundingBox& aRamec) const { return false; }
    /// Does the element match a text search (comment, purchase note)?
    virtual bool VyhovujeHledani(const tNajitTextData& aHledani);
    /// How often the element refers to a photo file, and its photo list.
    virtual int DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru, bool aIgnorovatVelikostPismen) {
        return 0;
    }
    virtual tFotografieKPrvkuSeznam* DejFotografieKPrvkuSeznam() { return nullptr; }
    /// The purchase note: size and quality of the plants to buy (search, reports).
    virtual QString DejNakupniSpecifikaci() const { return {}; }

    // ---- non-virtual operations ----

    int32_t IdPrvku() const { return fIdPrvku; }
    /// Sets the id; a change of a non-zero id tells the owner list (even to
    /// the same value) so that its id index follows.
    void SetIdPrvku(int32_t Value);
    tPrvky* Rodic() const { return fRodic; }
    void SetRodic(tPrvky* r) { fRodic = r; }
    /// The owner list's project; nil without an owner list.
    tProjektZaklad* DejProjekt() const;
    void Select(tPlatno* Kde, bool aSelect) { Sel = aSelect; }
    /// The mulch line of element reports; empty without mulch volume.
    QString InformaceOMulci();
    /// Prepares pen and brush of the target's canvas for this element.
    void UniBarvaBgra(tPlatno& Kde, int16_t Kat, const tCaraBgra* aVynutitCaru, int aZesvetleniProcent);

    // point chains
    tBod DejAbsBodCary(int16_t Cara, int32_t Poradi) const;
    tBod DejAbsSouradnice(const tBod& Bod) const;
    tBod DejAbsSouradnice(double BodX, double BodY) const;
    void DejBodyCaryD(int16_t Cara, int32_t PrvniBod, int32_t PocetBodu, tBod* Cil) const;
    void DejBodyCaryF(int16_t Cara, int32_t PrvniBod, int32_t PocetBodu, tBodFlt* Cil) const;
    void DejAbsBodyCaryF(int16_t Cara, int32_t PrvniBod, int32_t PocetBodu, tBodFlt* Cil) const;
    void PripravBBoxZCar2D(bool aResetovatBBox);
    /// The box PripravBBoxZCar2D(true) prepares, into aRamec; false without a point.
    bool BBoxZCar2D(tBoundingBox& aRamec) const;
    /// The box of what the element draws at its place (on a canvas that only
    /// measures); unable to compute when it draws nothing or fails.
    void PripravBBoxZKresleni();
    /// The rectangle of what aKresli draws onto the measuring target whose
    /// texts are bounded rather than laid out (tCanvasRozsahu's estimate);
    /// false when it draws nothing or fails.
    bool ZmerHrube(const std::function<void(tPlatno&)>& aKresli, tBoundingBox& aRamec);
    /// ZmerHrube of the element's own drawing at its place.
    bool HrubyBBoxZKresleni(tBoundingBox& aRamec);

    // snapping and coordinates
    void PrichytKPrvku_BodVlozeni(double PuvodniX, double PuvodniY, double& NoveX, double& NoveY,
                                  double& MinVzdalenostSqr, tPrichytavaniCil& Cil) const;
    bool DejSouradniceBoduVJtsk(tProjektZaklad* aProjekt, double aLokalniX, double aLokalniY, double& JtskX,
                                double& JtskY) const;
    bool DejSouradniceVJtsk(tProjektZaklad* aProjekt, double& JtskX, double& JtskY) const;
    static void ZapisSouradniceNaVystup(QStringList* aCil, double a, double b, double c);
    /// The squared distance of the point from the box, made a little smaller
    /// so that it stays below distances measured to points in the box with
    /// other roundings (single-precision results, turned coordinates).
    static double DolniMezVzdalenostiSqr(const tObalka& aObalka, double ax, double ay);

    // ---- fields ----
    // (ordered so that the small ones fill the gaps: every element of a
    // large plan pays for padding; the root ends in its four-byte id, so
    // that a kind's first small field takes the four bytes after it)
    int16_t Vrstva = 0;
    bool Sel = false;                ///< selected (not stored)
    tBoundingBoxState BBox2DState = tBoundingBoxState::bbsNull;
    /// The element's position in its owner list as that list's spatial index last filed it.
    int32_t PoradiVIndexu = -1;
    tObalka Obalka;
    tRidkyText KomentarKPrvku;  ///< most elements have none
    tBoundingBox BBox2D;

protected:
    /// Repairs a layer index the project does not have to layer 0 (for good).
    void OpravNeplatnouVrstvu(tProjektZaklad* projekt);

private:
    /// Mirrors about the line y = aStred (aSvisle) or x = aStred.
    void Preklop(bool aSvisle, double aStred);

    tPrvky* fRodic = nullptr;
    int32_t fIdPrvku = 0;
};
