#pragma once
// The DXF exports of a project: the plan (or a print layout's sheet) drawn
// through the ordinary element drawing onto the DXF canvas, and the model of
// one terrain as 3D entities on four fixed layers. The drawing is made whole
// in memory and then put in place atomically, so a failed export leaves no
// part of a file behind. A large plan takes seconds: the export shows how far
// it has got and the user can stop it, which leaves the disk as it was.
#include <QString>
#include <cstdint>
#include <memory>

#include "core/work_progress.h"
#include "document/project_settings.h"
#include "dxf/group_codes.h"

class tDxf;
class tProjekt;
class tTeren;
class tVrstvySeznam;
class iOknoProjektu;

/// The options of the DXF export dialog.
struct tMoznostiExportuDxf {
    bool vyb_PouzitRozvrzeni = false;
    bool vyb_PouzitJtsk = false;
    bool vyb_ExportovatVlozeneDxf = true;
    bool vyb_ExportovatPrvkyTerenu = true;
    /// 0 all elements, 1 those shown now, 2 those of the working layer.
    int32_t vyb_ExportovatPrvky = 0;
    /// 0 with hatching, -1 without.
    int32_t vyb_Srafovani = 0;
    bool vyb_CislovaniRostlin = true;
};

/// The names of the terrain export's layers, in their order.
inline constexpr const char* kVrstvyTerenuDxf[4] = {"Terén body", "Terén úsečky", "Terén vrstevnice",
                                                    "Terén trojúhelníky"};

/// What the exports ask the user; the program's windows answer it.
class iDialogyExportuDxf {
public:
    virtual ~iDialogyExportuDxf() = default;
    /// The DXF export dialog; false on Cancel.
    virtual bool MoznostiExportu(tProjekt& aProjekt, bool aPovolitRozvrzeni, tMoznostiExportuDxf& aMoznosti) const;
    /// The terrain export dialog; false on Cancel.
    virtual bool MoznostiExportuTerenu(tProjekt& aProjekt, tTeren* aTeren, tExportTerenu_Nastaveni& aNastaveni) const;
    /// The DXF save dialog with its three versions; false on Cancel.
    virtual bool SouborDxf(const QString& aSlozka, QString& aSoubor, tDxfVersion& aVerze) const;
    /// The progress window with its stop button, shown while the export runs
    /// (released at the end); none where nothing is shown.
    virtual std::unique_ptr<iPrubehPrace> PrubehExportu(const QString& aText) const { return nullptr; }
};
const iDialogyExportuDxf& DialogyExportuDxf();
void InstalujDialogyExportuDxf(const iDialogyExportuDxf* aSluzba);

/// One DXF layer per project layer in the same order (hidden ones with a
/// negative colour), then layer "0" when missing.
void PridejVrstvyProjektu(tDxf& aDxf, const tVrstvySeznam& aVrstvy);
/// Thrown by the steps below when the progress answered that the user stopped
/// the export; nothing has been written then.
struct tExportDxfPrerusen {};

/// Draws the plan (or, with a layout window and the option, its sheet) into a
/// drawing that has its standard tables and the project's layers. The
/// progress, when given, goes from 0 to kPromileNaplneni.
void NaplnDxfProjektu(tProjekt& P, iOknoProjektu* aOkno, const tMoznostiExportuDxf& m, tDxf& aDxf,
                      iPrubehPrace* aPrubeh = nullptr);
/// The terrain's points, edges, contours and triangles on the four layers.
void NaplnDxfTerenu(tProjekt& P, tTeren& T, const tExportTerenu_Nastaveni& n, tDxf& aDxf,
                    iPrubehPrace* aPrubeh = nullptr);
/// Writes the drawing whole, then puts it in place; throws with nothing on the
/// disk changed. The progress goes from kPromileNaplneni to 1000.
void ZapisDxfAtomicky(tDxf& aDxf, const QString& aSoubor, tDxfVersion aVerze, iPrubehPrace* aPrubeh = nullptr);
/// The part of the progress bar the drawing takes; the writing of its
/// entities, about twice as long on a large plan, takes the rest.
inline constexpr int kPromileNaplneni = 300;

/// The commands: the export of the window's plan or layout, the terrain
/// export's dialog, and the terrain export itself (an empty name asks for one).
void Export_Dxf(tProjekt& P, iOknoProjektu* aOkno, const QString& aJmenoSouboru = QString());
void ExportTerenu(tProjekt& P, iOknoProjektu* aOkno);
void Export_Teren(tProjekt& P, iOknoProjektu* aOkno, const QString& aJmenoSouboru, const tExportTerenu_Nastaveni& n);
/// The terrain a terrain window shows, nullptr when none.
tTeren* TerenOknaExportu(tProjekt& P, iOknoProjektu* aOkno);
