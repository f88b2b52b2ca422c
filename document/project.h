#pragma once
// One open project: the document that owns the plan elements, print
// layouts and terrains, the layers, the drawing settings and every other
// settings record stored in the project file, and the undo history. The
// main window creates one for a new project and one for every file it
// opens; the view windows send it their commands.
//
// The file form (project_file.cpp), saving and autosave (project_save.cpp)
// and the undo exchange (project_undo.cpp) are operations of this class.
#include <QDateTime>
#include <QString>
#include <array>
#include <memory>

#include "canvas/material.h"
#include "canvas/user_textures.h"
#include "document/attached_dxf_list.h"
#include "document/guide_lines.h"
#include "document/project_windows.h"
#include "document/wms_underlays.h"
#include "document/category_line_styles.h"
#include "document/drawing_settings.h"
#include "document/element_list.h"
#include "document/layers.h"
#include "document/irrigation_labelling.h"
#include "document/legend_record.h"
#include "document/pins.h"
#include "document/plant_numbering_settings.h"
#include "document/plant_numbers.h"
#include "document/project_base.h"
#include "document/project_drawing.h"
#include "document/project_settings.h"
#include "document/project_sun.h"
#include "document/project_undo.h"
#include "document/snapping.h"
#include "document/view_settings.h"

class tStream;
class tDrevinyMale;

class tProjekt : public tProjektZaklad {
public:
    /// Answers of MamNejprveUlozit.
    static constexpr int kUlozit = 6, kNeukladat = 7, kStorno = 2;
    /// Version of the file format written.
    static constexpr int16_t kAktVerze = 628;
    /// At most this many undo steps.
    static constexpr int32_t kPocetKrokuUndo = 50;

    /// A new empty project with the defaults of a new project; the user's
    /// default drawing settings ("Projekt.dat" in the data folder) replace
    /// the built-in ones when present.
    tProjekt();
    /// Frees everything the project owns and deletes its autosave copy.
    ~tProjekt() override;
    tProjekt(const tProjekt&) = delete;
    tProjekt& operator=(const tProjekt&) = delete;

    // ---- the file (project_file.cpp) ----

    /// Writes the header and the body of the project file; AktVerze is then 628.
    virtual void Put(tStream& s);
    /// Reads a project file into a project just created, whose NazevSouboru
    /// the caller has set. Obnova: the file is an autosave copy being
    /// restored. A foreign or newer file is refused with its message and a
    /// silent abort; a damaged element section or later part asks whether to
    /// open what was read.
    virtual void Get(tStream& s, bool Obnova);

    // ---- saving (project_save.cpp) ----

    /// Saves; asks for a name with SaveAs or when the user never chose one.
    /// False when the user cancelled the save dialog.
    bool Uloz(bool SaveAs);
    /// Writes the autosave copy when more than PoKolikaMinutach minutes have
    /// passed since the last save, load or autosave (0 and less: never).
    void AutoUloz(int32_t PoKolikaMinutach);

    // ---- closing ----

    /// Asks whether to save a modified project: kUlozit, kNeukladat or kStorno.
    int MamNejprveUlozit();
    /// Asks first; Cancel, or a save that leaves the project modified, ends
    /// with a silent abort (tAbort).
    void Zavri();
    /// May a view window of this project close: yes while others stay; for
    /// the last one the save question decides.
    bool MOHUZAVRITOKNO();

    // ---- state ----

    void SetZmeneno(bool Value);
    bool Zmeneno() const { return fZmeneno; }
    /// End of one editing operation: counts it and refreshes the menus.
    void EndOp();
    /// Adds an element (with a new id when NoveID); Ok when the list took it,
    /// and then the project is modified.
    void PridejPrvek(tPrvky* prvky, tObjektQv* p, bool NoveID, bool& Ok);
    /// North direction in degrees modulo 360 (keeping its sign).
    void ZMENASEVERU(double NovySever);

    // ---- undo (project_undo.cpp) ----

    void Backup(const tStavOknaUndo& okno, const tPrvky* Vyber2, const tSeznamIDs* PoOperaci, bool DoplnitPoOperaci);
    void Backup1(const tStavOknaUndo& okno, tObjektQv* Prvek);
    void BACKUP_DOPLNAUTO();
    void BACKUP_DOPLNJEDEN(const tObjektQv* Obj);
    void BACKUP_CANCEL();
    void VymazUndoRedo();
    /// Undoes the step below the current position in the window (error beep
    /// when there is none).
    void Undo(const tStavOknaUndo& okno);
    void Redo(const tStavOknaUndo& okno);
    /// The exchange shared by undo and redo; a step of another window shows
    /// its message and ends with a silent abort.
    void VymenZaznamUndo(tUndoZaznam& zaznam, const tStavOknaUndo& okno);

    /// The plan window's state for undo (the list of all plan elements).
    tStavOknaUndo StavPudorysu();

    // ---- selection ----

    void Select(tObjektQv* p);
    void Deselect();

    // ---- plant numbers (project_plant_numbers.cpp) ----

    /// Recomputes Cisla from the plants of the plan elements.
    void PrepocitejCislaRostlin();
    /// Sorts a numbering list in the numbering order of this project.
    void SeradCislaRostlin(tCislaRostlin& aSeznam);
    /// Computes the abbreviation of every entry whose plant the databank holds.
    void PripravZkratkyRostlin(tCislaRostlin& L);

    // ---- 2D drawing (project_drawing.cpp) ----

    /// Draws a plan window from the part ZobrazitOdCasti on. Nothing without
    /// a target or canvas, or when interruption is allowed and Prerusil is
    /// already set; Prerusil reports that the user interrupted.
    void PrekresliNove(tPlatno* Kde, tCastiObrazu ZobrazitOdCasti, const QRect& Rect, bool SmiPrerusit,
                       bool& Prerusil, const tViditelnostVrstev* ViditelnostVrstev, bool PotlacitWms,
                       bool PotlacitDxf, double MeritkoRastru, bool PotlacitRastr, bool PouzivatCache);
    /// Draws a print layout window (always through the cache).
    void PrekresliRTNove(tPlatno* Kde, tCastiObrazu ZobrazitOdCasti, const QRect& Rect, tRozvrzeniTisku* rt,
                         bool SmiPrerusit, bool& Prerusil);
    /// Draws a terrain window.
    void PrekresliTerenNove(tPlatno* Kde, tCastiObrazu ZobrazitOdCasti, const QRect& Rect, tTeren* Ter,
                            bool SmiPrerusit, bool& Prerusil, const tViditelnostVrstev* ViditelnostVrstev,
                            bool PotlacitWms, bool PotlacitDxf, double MeritkoRastru, bool PotlacitRastr,
                            bool PouzivatCache);
    /// Draws one picture part; returns at once when the user interrupts.
    void VykresliCast(tPlatno& Kde, tCastiObrazu aCast, tZobrazovanyObsah aObsah, const QRect& Rect,
                      bool SmiPrerusit, bool& Prerusil, const tParametryCasti& Parametry);
    void KresliRastr(tPlatno& Kde, const QRect& Rect, double MeritkoRastru);
    void KresliWmsPodklady(tPlatno& Kde, const QRect& Rect, bool SmiPrerusit, bool& Prerusil);
    void KresliVodiciCary(tPlatno& Kde, tVodiciCary* aVodiciCary);

    // ---- after loading ----

    /// Lets every element check itself; a changed fault state marks the
    /// project modified. The number of faulty elements.
    int32_t ZkontrolujVsechnyPrvky();

    // ---- tProjektZaklad ----

    int PracovniVrstva() const override { return fPracovniVrstva; }
    int PocetVrstev() const override { return Vrstvy.Count(); }
    bool VrstvaViditelna(int aVrstva) const override;
    bool VrstvaZamcena(int aVrstva) const override;
    const tCaraBgra* CaraVrstvy(int aVrstva) const override;
    const tCaraBgra* CaraKategorie(int aKategorie) const override;
    bool DelkyPriNavrhu() const override { return Vykres.DelkyPriNavrhu; }
    bool DejGpsPozici(double& aSirka, double& aDelka) const override;

    // ---- the data ----

    struct tAutoSave {
        QDateTime NaposledyUlozeno;
        QString Soubor;
    } fAutoSave;
    bool Zaviram_Neukladat = false;

    /// The stored state of the project's view windows.
    tZaznamyOken fOkna;
    QString NazevSouboru;
    QString NazevSouboruPuvodni;
    bool ZadalNazevSouboru = false;
    tProjektSlozky Slozky;
    QString SlozkaFotografieKPrvku;

    tPrvkyOptimalizovane VsechnyPrvky;
    tPrvky Rozvrzeni;
    tPrvky Teren;
    tVrstvySeznam Vrstvy;
    int16_t fPracovniVrstva = 0;
    tVyber Vyber;
    int32_t CisloPosledniOperace = 0;
    bool Loading = false;
    int16_t AktVerze = kAktVerze;
    uint8_t AktVerzeSub = 0;
    bool AnimaceStinuAktivni = false;
    QDateTime AnimaceStinuMinulyKrok;

    tRastrObj Rastr;
    tVykres Vykres;
    tCaryKategoriiObj CaryObj;
    tSadHodnotyObj SadHodnotyObj;
    tCislovaniRostlin Cislovani;
    tCislaRostlin CislaVlastni;
    tCislaRostlin Cisla;
    tInventarizaceNastaveni InventarizaceNastaveni;
    tOznaceniZavlah OznaceniZavlah;
    tLegenda Legenda;
    tPodkladyProRozpocet_Nastaveni PodkladyRozpoctu;
    tPrehledKveteni_Nastaveni PrehledKveteni;
    tSeznamPrvku_Nastaveni SeznamPrvku;
    tRostlinyFiltr RostlinyFiltr;
    tStiny Stiny;
    tVodiciCary VodiciCary;
    tPrichytavani Prichytavani;
    QString MinulyMulcovaciMaterial;
    int32_t MinuleOkno = 0;
    tUndoZaznamy UndoData;
    tParAxonometrie0Obj LastAxonDataObj;
    tParPerspektiva0Obj LastPerspDataObj;
    bool LastPerspektiva = false;
    int32_t LastPohledID = 0;
    bool LastTerenVrstevnice = false;
    bool LastTerenVyhladit = false;
    double LastTerenMinUhel = 5.0;
    float MinuleSrafovaniPodleBarvyKvetuKryti = 0.6f;
    float MinuleSrafovaniPodleBarvyKvetuPomerBile = 0.6f;
    tDxfList PripojeneDXF;
    tWmsPodklady PripojeneWms;
    bool PripojeneGisZobrazit = true;
    bool PouzityProfiFunkce = false;

    tMaterial Cesta_Material;
    tMaterial Zidka_MaterialZidky;
    tMaterial Zidka_MaterialVrsku;
    tMaterial Podezdeny_MaterialZdi;
    tMaterial Podezdeny_VrsekZdi;
    tMaterial Podezdeny_MaterialSloupku;
    tMaterial Podezdeny_VrsekSloupku;

    std::shared_ptr<tDrevinyMale> DrevinyMale;
    tDefiniceVlastnichTextur VlastniTextury{this};
    tSpendlikyProjektu Spendliky;
    double OznacilX = 0, OznacilY = 0;
    int32_t HledatTextOdPrvku = 0;
    tNajitTextData HledatText;
    tTypAkce VynutitTypAkce = tTypAkce::aNic;

    /// The seven materials in the order of the file.
    std::array<tMaterial*, 7> Materialy();

private:
    /// The steps the three drawing entry points share.
    void Prekresli(tPlatno* Kde, tCastiObrazu ZobrazitOdCasti, const QRect& Rect, bool SmiPrerusit,
                   bool& Prerusil, const tParametryCasti& Parametry, bool PouzivatCache, tZobrazovanyObsah aObsah);
    /// The element list parts 11 and 12 walk.
    tPrvky* PrvkyKVykresleni(tPlatno& Kde);
    void NactiTelo(tStream& s, bool Obnova);
    void PoNacteni();
    void ZapisNaDisk();
    /// The autosave file name: eight random capital letters, " - ", the
    /// project's file name with the extension ".!prj".
    QString VytvorNazevAutoSave() const;

    bool fZmeneno = false;
};

/// The file name of an autosave copy for a project file name and its
/// eight-letter prefix (no folder).
QString NazevAutoSaveSouboru(const QString& aPredpona, const QString& aNazevSouboru);
