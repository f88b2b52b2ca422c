/*
 * Exports a project or one terrain to a DXF file by drawing it onto a canvas that adds entities to
 * a drawing in memory. Both exports go through ExportujDoSouboru, which settles the file, brings
 * the project up to date, lets the caller add layers and contents, and has the result saved.
 * Layers must be in the drawing before anything is drawn on them. One progress runs through
 * filling and saving, and a stop by the user travels as an exception from Hlas up to
 * ExportujDoSouboru.
 */
#include "dxf/dxf_export.h"

#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <vector>

#include "canvas/drawing_target.h"
#include "core/atomic_save.h"
#include "document/element_list.h"
#include "document/layers.h"
#include "document/project.h"
#include "document/project_drawing.h"
#include "document/project_plant_numbers.h"
#include "document/project_view_window.h"
#include "dxf/dxf_canvas.h"
#include "dxf/dxf_colours.h"
#include "dxf/dxf_document.h"
#include "core/jtsk_conversion.h"
#include "platform/installed_services.h"
#include "platform/sliced_jobs.h"
#include "platform/user_interaction.h"
#include "terrain/terrain_drawing.h"
#include "terrain/terrain_elements.h"
#include "terrain/terrain_model.h"

namespace {

tSluzba<const iDialogyExportuDxf, iDialogyExportuDxf> gDialogyDxf("dialogy exportu do DXF");

const QString kPrubehDxf = QString::fromUtf8("Probíhá export do DXF, prosím počkejte na jeho dokončení...");

/// Hands the part done to the progress; stops the export when the user asked.
void Hlas(iPrubehPrace* aPrubeh, int aPromile) {
    // Without a progress object nothing is reported and the export cannot be stopped here.
    if (aPrubeh && !aPrubeh->Pokracovat(aPromile)) throw tExportDxfPrerusen();
}

/// The drawing's part of the progress after i of n elements.
int PromileNaplneni(int64_t i, int64_t n) { return n > 0 ? int(kPromileNaplneni * i / n) : 0; }

/// The elements between two reports: the report is cheap, but not free.
constexpr int kMaskaHlaseni = 63;

/// The drawing target of an export: scale 1, 1000 units per metre (or the
/// layout's millimetres), 300 dpi, the white background scheme.
void NastavCilExportu(tPlatno& Kde, tProjekt& P, tUniCanvas& cv, bool aRozvrzeni) {
    Kde.UniCanvas = &cv;
    Kde.Projekt = &P;
    Kde.Meritko = 1;
    Kde.fKX = Kde.fKY = aRozvrzeni ? 1 : 1000;
    Kde.fKoef = aRozvrzeni ? 1 : 1000;
    Kde.dpiX = Kde.dpiY = 300;
    Kde.BezierNLQ1 = 0.0001;
    Kde.BezierNLQ0 = 0.0004;
    Kde.PosunX = Kde.PosunY = 0;
    Kde.LimX1 = Kde.LimY1 = -1000000;
    Kde.LimX2 = Kde.LimY2 = 1000000;
    Kde.NastavBarvyBgra(TAlphaColor(0xFFFFFFFFu));
    Kde.RastrKrat = 1;
    if (!aRozvrzeni) Kde.SpocitejTloustkyCar(false, 1);
}

/// The S-JTSK placement of the site: rotation and shift of the canvas.
bool UmistiDoJtsk(tProjekt& P, tDxfCanvas& cv) {
    // Both failures leave the canvas as it was. The callers do not look at the result, so a site
    // without a usable position is exported in its own coordinates.
    if (!P.Vykres.JeGpsPoziceZadana()) return false;
    JtskPoint j;
    if (!WgsToJtsk(P.Vykres.GpsPoziceSirka, P.Vykres.GpsPoziceDelka, j)) return false;
    cv.SetOtoceniRad(-JtskMeridianConvergence(j));
    // plan x grows to the east and y to the north: the negated S-JTSK Y and X
    cv.SetPosunX(-j.Y);
    // A site at Y 740000 and X 1040000 is shifted by -740000 and -1040000.
    cv.SetPosunY(-j.X);
    return true;
}

/// The file and version: the given name and 2004, or the save dialog.
bool ZvolSoubor(tProjekt& P, const QString& aJmeno, QString& aSoubor, tDxfVersion& aVerze) {
    aSoubor = aJmeno;
    // Holds when the caller gives a name; the save dialog may replace it.
    aVerze = tDxfVersion::Dxf2004;
    if (aSoubor.isEmpty()) {
        const QString slozka = P.NazevSouboru.isEmpty() ? QString() : QFileInfo(P.NazevSouboru).absolutePath();
        if (!DialogyExportuDxf().SouborDxf(slozka, aSoubor, aVerze) || aSoubor.isEmpty()) return false;
    }
    // The ending is completed before the test for an existing file, so the question names the file
    // that will really be written. The case does not matter: plan.DXF stays, plan.v2 becomes
    // plan.v2.dxf.
    if (QFileInfo(aSoubor).suffix().toLower() != QStringLiteral("dxf")) aSoubor += QStringLiteral(".dxf");
    if (QFileInfo::exists(aSoubor) &&
        AskYesNoCancel(QString::fromUtf8("Soubor %1 již existuje. Chcete jej přepsat?").arg(aSoubor)) != 1)
        return false;
    return true;
}

/// The project brought up to date before it is drawn.
void AktualizujProjekt(tProjekt& P, iOknoProjektu* aOkno) {
    P.Deselect(aOkno);
    P.CislaRostlinProjektu().PrepocitejCislaRostlin();
    P.PrekresliVsechny(false);
    P.AktualizovatSeznamRostlin();
}

void PridejVrstvu(tDxf& d, const QString& aNazev, int16_t aBarva) {
    auto l = std::make_unique<tDxfLayer>(&d.Layers, &d);
    l->Name = aNazev;
    // Takes the colour with its sign; in DXF a negative layer colour means that the layer is
    // switched off.
    l->Color = aBarva;
    d.Layers.Add(std::move(l));
}

/// The common course of both exports: the file, the wait cursor and the
/// progress window, the project brought up to date, a drawing with its
/// standard tables filled by aNaplnit, written whole. Stopped by the user,
/// it writes nothing and says so.
void ExportujDoSouboru(tProjekt& P, iOknoProjektu* aOkno, const QString& aJmeno,
                       const std::function<void(tDxf&, iPrubehPrace*)>& aNaplnit) {
    QString soubor;
    tDxfVersion verze;
    // A refusal here comes before the project is touched and before a progress window opens.
    if (!ZvolSoubor(P, aJmeno, soubor, verze)) return;
    // Carried out of the block below, so that the notice appears after the wait cursor, the sliced
    // job and the progress window have ended.
    bool preruseno = false;
    {
        tWaitCursor kurzor;
        // The progress lets the event loop run: the timers that save or read
        // a project wait meanwhile, as they do for a view's drawing.
        const tSlicedJob uloha;
        const std::unique_ptr<iPrubehPrace> prubeh = DialogyExportuDxf().PrubehExportu(kPrubehDxf);
        try {
            AktualizujProjekt(P, aOkno);
            tDxf d;
            // The standard entries come before aNaplnit, which adds the layers and entities of the
            // export to them.
            d.CreateStandardValues();
            d.Header.SetDxfVersion(verze);
            aNaplnit(d, prubeh.get());
            ZapisDxfAtomicky(d, soubor, verze, prubeh.get());
        } catch (const tExportDxfPrerusen&) {
            preruseno = true;
        }
    }
    if (preruseno) ShowNotice(QString::fromUtf8("Export do DXF byl přerušen, soubor %1 nebyl uložen.").arg(soubor));
}

}  // namespace

// The built-in answers show a notice and return false, which the callers treat like a cancelled
// dialog, so no export begins.
bool iDialogyExportuDxf::MoznostiExportu(tProjekt&, bool, tMoznostiExportuDxf&) const {
    ShowNotAvailable();
    return false;
}
bool iDialogyExportuDxf::MoznostiExportuTerenu(tProjekt&, tTeren*, tExportTerenu_Nastaveni&) const {
    ShowNotAvailable();
    return false;
}
bool iDialogyExportuDxf::SouborDxf(const QString&, QString&, tDxfVersion&) const {
    ShowNotAvailable();
    return false;
}

const iDialogyExportuDxf& DialogyExportuDxf() { return gDialogyDxf(); }
void InstalujDialogyExportuDxf(const iDialogyExportuDxf* aSluzba) { gDialogyDxf.Instaluj(aSluzba); }

void PridejVrstvyProjektu(tDxf& aDxf, const tVrstvySeznam& aVrstvy) {
    for (int i = 0; i < aVrstvy.Count(); ++i) {
        const tVrstvaObj* v = aVrstvy[i];
        QString nazev = tDxfLayer::NormalizeLayerName(v->Nazev);
        // A layer whose name comes out empty is named by its position, V3 for the fourth one.
        if (nazev.isEmpty()) nazev = QStringLiteral("V") + QString::number(i);
        const int16_t barva = int16_t(NearestAciColor(BgraToColor(v->CaraBgra.BarvaBgra)));
        // A hidden layer is exported all the same, switched off: colour 5 becomes -5.
        PridejVrstvu(aDxf, nazev, v->Vis ? barva : int16_t(-barva));
    }
    aDxf.Layers.CreateLayer0();
}

void NaplnDxfProjektu(tProjekt& P, iOknoProjektu* aOkno, const tMoznostiExportuDxf& m, tDxf& aDxf,
                      iPrubehPrace* aPrubeh) {
    Hlas(aPrubeh, 0);
    tRozvrzeniTisku* rt = nullptr;
    // Stays null unless the option is chosen and the window is a print layout; a null here leads
    // to the export of the plan.
    if (m.vyb_PouzitRozvrzeni && aOkno && aOkno->TypOkna() == tTypOkna::toRozvrzeniTisku && aOkno->Prvky())
        rt = aOkno->Prvky()->RozvrzeniTisku();
    tPlatno Kde;
    // The canvas and the target point to each other, and NastavCilExportu makes the link back.
    // Both live until this method ends.
    tDxfCanvas cv(&aDxf, &Kde);
    // The placement is set before the first coordinate passes through the canvas, the viewport
    // origin below included.
    if (m.vyb_PouzitJtsk) UmistiDoJtsk(P, cv);
    if (rt) cv.SetUpravyPlatno(true);
    NastavCilExportu(Kde, P, cv, rt != nullptr);
    Kde.PovoleneSrafovani = m.vyb_Srafovani;
    Kde.PovolitCislovaniRostlin = m.vyb_CislovaniRostlin;
    if (!rt && aOkno && aOkno->TypOkna() == tTypOkna::toPudorys && aOkno->Platno()) {
        double x = aOkno->Platno()->PosunX, y = aOkno->Platno()->PosunY;
        // The origin of the plan window goes through the canvas like the drawn points do, so that
        // the viewport and the drawing share one system.
        cv.UpravSouradnice(x, y);
        aDxf.SetViewportsOrigin(x, y);
    }
    auto zobraz = [&](tObjektQv* p) { p->Zobraz(Kde, p->GetX(), p->GetY(), 0); };
    if (rt) {
        // The layout draws its own elements and returns, so the attached drawings, the terrain and
        // the plan's element loop below are not run for it.
        Kde.AktRT = rt;
        tPrvky& prvky = *aOkno->Prvky();
        for (int i = 0; i < prvky.Count(); ++i) {
            // True for 0, 64, 128 and so on, so even a short list reports once at its start.
            if ((i & kMaskaHlaseni) == 0) Hlas(aPrubeh, PromileNaplneni(i, prvky.Count()));
            if (prvky[i]->JeViditelny(&P, nullptr)) zobraz(prvky[i]);
        }
        Hlas(aPrubeh, kPromileNaplneni);
        return;
    }
    bool prerusil = false;
    // Attached drawings are drawn in two passes, told apart by the flag: this one comes before the
    // elements, the one with true after them.
    if (m.vyb_ExportovatVlozeneDxf) PodkladyKresleni().ZobrazDxf(Kde, P.PripojeneDXF, false, nullptr, prerusil);
    if (m.vyb_ExportovatPrvkyTerenu) {
        // The cast also yields null when there is no active terrain, so one test covers both
        // cases.
        auto* teren = dynamic_cast<tTeren*>(P.AktivniTeren());
        if (teren) {
            const std::pair<bool, tCastiObrazu> casti[] = {
                {P.Vykres.PrubehTerenuTroj, tCastiObrazu::coTerenTrojuhelniky},
                {P.Vykres.PrubehTerenuVrst, tCastiObrazu::coTerenVrstevnice},
                {P.Vykres.PrubehTerenuBody, tCastiObrazu::coTerenBody}};
            for (const auto& [zobrazit, cast] : casti) {
                if (!zobrazit) continue;
                // The previous terrain is put back after the part, so the elements drawn later do
                // not work with this one.
                tTeren* predtim = Kde.AktTeren;
                Kde.AktTeren = teren;
                for (int i = 0; i < teren->Prvky.Count(); ++i) {
                    // The terrain has no share in the progress; the call is here to give the user
                    // a chance to stop.
                    if ((i & kMaskaHlaseni) == 0) Hlas(aPrubeh, 0);
                    TerenyKresleni().ZobrazVPudoryse(Kde, teren->Prvky[i], cast);
                }
                Kde.AktTeren = predtim;
            }
        }
    }
    Hlas(aPrubeh, 0);
    const int n = P.VsechnyPrvky.Count();
    for (int i = 0; i < n; ++i) {
        if ((i & kMaskaHlaseni) == 0) Hlas(aPrubeh, PromileNaplneni(i, n));
        tObjektQv* p = P.VsechnyPrvky[i];
        // With 1 the visible elements are exported, with 2 those of the working layer whether
        // visible or not, and with another value all of them.
        if (m.vyb_ExportovatPrvky == 1 && !p->JeViditelny(&P, nullptr)) continue;
        if (m.vyb_ExportovatPrvky == 2 && p->Vrstva != P.PracovniVrstva()) continue;
        zobraz(p);
    }
    Hlas(aPrubeh, kPromileNaplneni);
    if (m.vyb_ExportovatVlozeneDxf) PodkladyKresleni().ZobrazDxf(Kde, P.PripojeneDXF, true, nullptr, prerusil);
    Hlas(aPrubeh, kPromileNaplneni);
}

void NaplnDxfTerenu(tProjekt& P, tTeren& T, const tExportTerenu_Nastaveni& n, tDxf& aDxf, iPrubehPrace* aPrubeh) {
    Hlas(aPrubeh, 0);
    // Added to the heights of all four parts: with a zero level of 312.5, a point at 1.2 is
    // written at 313.7. Without the option the heights stay relative to the project's zero.
    const double dz = n.PouzitNadmorskeVysky ? P.Vykres.NadmorskaVyskaNuly : 0;
    tPlatno Kde;
    tDxfCanvas cv(&aDxf, &Kde);
    cv.SetBarvaDleHladiny(true);
    if (n.PouzitJtsk) UmistiDoJtsk(P, cv);
    NastavCilExportu(Kde, P, cv, false);
    Kde.AktTeren = &T;
    // One pass sorts the terrain into three lists, so that a part can be written whole on its own
    // layer. Elements of other kinds are left out. The pointers still belong to the terrain.
    std::vector<tBodTerenu*> body;
    std::vector<tUseckaTerenu*> usecky;
    std::vector<tTrojuhelnikTerenu*> trojuhelniky;
    for (int i = 0; i < T.Prvky.Count(); ++i) {
        tObjektQv* p = T.Prvky[i];
        if (auto* b = dynamic_cast<tBodTerenu*>(p)) body.push_back(b);
        else if (auto* u = dynamic_cast<tUseckaTerenu*>(p)) usecky.push_back(u);
        else if (auto* t = dynamic_cast<tTrojuhelnikTerenu*>(p)) trojuhelniky.push_back(t);
    }
    // the four parts in turn, each a quarter of the drawing's part
    auto hlas = [&](int aCast, size_t i, size_t aPocet) {
        if ((i & kMaskaHlaseni) == 0)
            Hlas(aPrubeh, PromileNaplneni(int64_t(4 * i + aCast * aPocet), int64_t(4 * aPocet)));
    };
    if (n.ExportovatBody) {
        // The numbers 0 to 3 given to SetVrstva match the order in which Export_Teren adds its
        // layers, so the two must change together.
        cv.SetVrstva(0);
        cv.XXPen.SetColor(0);
        for (size_t i = 0; i < body.size(); ++i) {
            hlas(0, i, body.size());
            cv.Point3D(body[i]->X, body[i]->Y, body[i]->Z + dz);
        }
    }
    if (n.ExportovatUsecky) {
        cv.SetVrstva(1);
        cv.XXPen.SetColor(BgraToColor(P.CaryObj.DejBarvuBgra(51)));
        for (size_t i = 0; i < usecky.size(); ++i) {
            hlas(1, i, usecky.size());
            const tUseckaTerenu* u = usecky[i];
            // A segment lacking an end point has no line to write and is passed over.
            if (u->Bod1 && u->Bod2)
                cv.Line3D(u->Bod1->X, u->Bod1->Y, u->Bod1->Z + dz, u->Bod2->X, u->Bod2->Y, u->Bod2->Z + dz);
        }
    }
    if (n.ExportovatVrstevnice) {
        cv.SetVrstva(2);
        cv.XXPen.SetColor(BgraToColor(T.BarvaVrstevniceBgra));
        std::vector<tBod3> v;
        for (size_t j = 0; j < trojuhelniky.size(); ++j) {
            hlas(2, j, trojuhelniky.size());
            tTrojuhelnikTerenu* t = trojuhelniky[j];
            // The vector is shared by the triangles to save allocations, so it must be emptied, or
            // the lines of earlier triangles would be written again.
            v.clear();
            if (!t->Bodyp[0] || !t->Bodyp[1] || !t->Bodyp[2]) continue;
            PridejVrstevniceTrojuhelniku(T, *t, v);
            for (size_t i = 0; i + 1 < v.size(); i += 2)
                cv.Line3D(v[i].xx, v[i].yy, v[i].zz + dz, v[i + 1].xx, v[i + 1].yy, v[i + 1].zz + dz);
        }
    }
    if (n.ExportovatTrojuhelniky) {
        cv.SetVrstva(3);
        cv.Brush.SetColor(0xC0C0C0);
        for (size_t i = 0; i < trojuhelniky.size(); ++i) {
            hlas(3, i, trojuhelniky.size());
            const auto& b = trojuhelniky[i]->Bodyp;
            // The corners are read through pointers below, so a triangle lacking one of them must
            // be left out.
            if (!b[0] || !b[1] || !b[2]) continue;
            cv.Triangle3D(b[0]->X, b[0]->Y, b[0]->Z + dz, b[1]->X, b[1]->Y, b[1]->Z + dz, b[2]->X, b[2]->Y,
                          b[2]->Z + dz);
        }
    }
}

void ZapisDxfAtomicky(tDxf& aDxf, const QString& aSoubor, tDxfVersion aVerze, iPrubehPrace* aPrubeh) {
    // Stays empty without a progress object, and the save then reports to nobody.
    tPrubehZapisuDxf poEntitach;
    if (aPrubeh)
        poEntitach = [aPrubeh](int aHotovo, int aCelkem) {
            // Saving fills the rest of the scale: with half the entities written it stands midway
            // between kPromileNaplneni and 1000, and at the end exactly at 1000. The max keeps a
            // drawing without entities from dividing by zero, and the product is taken in 64 bits.
            Hlas(aPrubeh, kPromileNaplneni + int(int64_t(1000 - kPromileNaplneni) * aHotovo / std::max(aCelkem, 1)));
        };
    // The previous file is not kept as a backup. A stop thrown by the callback ends the save with
    // that file unchanged.
    aDxf.SaveToFile(aSoubor, aVerze, tZaloha::Bez, poEntitach);
}

void Export_Dxf(tProjekt& P, iOknoProjektu* aOkno, const QString& aJmenoSouboru) {
    tRozvrzeniTisku* rt = nullptr;
    // The layout is looked up before the options, because the dialog is told whether there is one.
    if (aOkno && aOkno->TypOkna() == tTypOkna::toRozvrzeniTisku && aOkno->Prvky())
        rt = aOkno->Prvky()->RozvrzeniTisku();
    tMoznostiExportuDxf m;
    if (!DialogyExportuDxf().MoznostiExportu(P, rt != nullptr, m)) return;
    // Clears a choice that has no meaning without a layout, whatever the dialog returned.
    if (!rt) m.vyb_PouzitRozvrzeni = false;
    ExportujDoSouboru(P, aOkno, aJmenoSouboru, [&](tDxf& d, iPrubehPrace* aPrubeh) {
        // The layers go in first, since the elements drawn next refer to them.
        PridejVrstvyProjektu(d, P.Vrstvy);
        NaplnDxfProjektu(P, aOkno, m, d, aPrubeh);
    });
}

tTeren* TerenOknaExportu(tProjekt& P, iOknoProjektu* aOkno) {
    // Null comes back for a window of another kind, and also when no terrain of the project has
    // the window's number any more.
    if (!aOkno || aOkno->TypOkna() != tTypOkna::toTeren) return nullptr;
    const uint32_t id = aOkno->Info().fTeren_CisloTerenu;
    for (int i = 0; i < P.Teren.Count(); ++i)
        if (auto* t = dynamic_cast<tTeren*>(P.Teren[i]); t && uint32_t(t->IdPrvku()) == id) return t;
    return nullptr;
}

void ExportTerenu(tProjekt& P, iOknoProjektu* aOkno) {
    tTeren* ter = TerenOknaExportu(P, aOkno);
    tExportTerenu_Nastaveni n;
    // The terrain may be null here and is handed to the dialog as it is; Export_Teren looks it up
    // again and ends quietly when there is none.
    if (!DialogyExportuDxf().MoznostiExportuTerenu(P, ter, n)) return;
    // The empty name makes ZvolSoubor ask with the save dialog.
    Export_Teren(P, aOkno, QString(), n);
}

void Export_Teren(tProjekt& P, iOknoProjektu* aOkno, const QString& aJmenoSouboru, const tExportTerenu_Nastaveni& n) {
    tTeren* ter = TerenOknaExportu(P, aOkno);
    if (!ter) return;
    ExportujDoSouboru(P, aOkno, aJmenoSouboru, [&](tDxf& d, iPrubehPrace* aPrubeh) {
        // Points, segments, contours and triangles, with the same colours that NaplnDxfTerenu sets
        // on the pen and the brush for these parts.
        const TColor barvy[4] = {0, BgraToColor(P.CaryObj.DejBarvuBgra(51)), BgraToColor(ter->BarvaVrstevniceBgra),
                                 0xC0C0C0};
        for (int i = 0; i < 4; ++i)
            PridejVrstvu(d, tDxfLayer::NormalizeLayerName(QString::fromUtf8(kVrstvyTerenuDxf[i])),
                         int16_t(NearestAciColor(barvy[i])));
        d.Layers.CreateLayer0();
        NaplnDxfTerenu(P, *ter, n, d, aPrubeh);
    });
}
