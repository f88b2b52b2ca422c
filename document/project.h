#pragma once
// One open project: the document that owns the plan elements, print
// layouts and terrains, the layers, the drawing settings and every other
// settings record stored in the project file, and the undo history. The
// main window creates one for a new project and one for every file it
// opens; the view windows send it their commands.
//
// The file form (project_file.cpp) and saving and autosave (project_save.cpp)
// are operations of this class. The undo history, the clipboard, the
// guide lines, snapping and the plant numbers are components the project
// owns, each with its own header (document/project_undo.h,
// document/project_clipboard.h, document/project_guide_lines.h,
// document/project_snapping.h, document/project_plant_numbers.h).
#include <QDateTime>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "canvas/material.h"
#include "canvas/user_textures.h"
#include "document/attached_dxf_list.h"
#include "document/project_windows.h"
#include "document/wms_underlays.h"
#include "document/category_line_styles.h"
#include "document/drawing_settings.h"
#include "document/element_list.h"
#include "document/layers.h"
#include "document/irrigation_labelling.h"
#include "document/legend_record.h"
#include "document/pins.h"
#include "document/project_base.h"
#include "document/project_drawing.h"
#include "document/project_settings.h"
#include "document/project_sun.h"
#include "document/view_settings.h"

class tStream;
class tDrevinyMale;
class iOknoProjektu;
class tUndoProjektu;
class tSchrankaProjektu;
class tVodiciCaryProjektu;
class tPrichytavaniProjektu;
class tCislaRostlinProjektu;
class tVodiciCary;
struct tStavOknaUndo;

class tProjekt : public tProjektZaklad {
public:
    /// Answers of MamNejprveUlozit.
    static constexpr int kUlozit = 6, kNeukladat = 7, kStorno = 2;
    /// Version of the file format written.
    static constexpr int16_t kAktVerze = 628;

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
    /// A project read only in part always asks, says why, and refuses the
    /// file it came from. False when the user cancelled the save dialog.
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

    // ---- undo (project_undo.h) ----

    /// The undo history and its backup, undo and redo operations.
    tUndoProjektu& UndoProjektu() { return *fUndo; }
    const tUndoProjektu& UndoProjektu() const { return *fUndo; }

    /// The plan window's state for undo (the list of all plan elements).
    tStavOknaUndo StavPudorysu();

    // ---- selection ----

    void Select(tObjektQv* p);
    void Deselect();

    // ---- open view windows ----

    /// A view window of this project signs in when it opens and out when it closes.
    void PrihlasOkno(iOknoProjektu* aOkno);
    void OdhlasOkno(iOknoProjektu* aOkno);
    const std::vector<iOknoProjektu*>& OtevrenaOkna() const { return fOtevrenaOkna; }
    /// Every open window redraws from the part on.
    void VyvolejPrekresleniVsech(tCastiObrazu aOd) override;
    /// Every open window redraws, with its drawing target recomputed when asked.
    void PrekresliVsechny(bool aPrepocitat = false);
    /// The window's element list, the plan elements without a window.
    tPrvky* PrvkyOkna(iOknoProjektu* aOkno);
    /// The undo state of a window (nullptr: the plan).
    tStavOknaUndo StavOkna(iOknoProjektu* aOkno);

    // ---- search and selection (project_selection.cpp) ----

    bool NajdiNejblizsi(double ax, double ay, double limit, int OdPrvku, bool MusiBytViditelny,
                        const tViditelnostVrstev* ViditelnostVrstev, bool MusiBytNezamceny, int& index,
                        tPrvky* Prvky, double& distance, tObjektQv* NajitDalsiVPoradiPoPrvku);
    void NajdiPrvkyVOblasti(tPrvky* Prvky, double x1, double y1, double x2, double y2, bool MusiBytViditelny,
                            const tViditelnostVrstev* ViditelnostVrstev, bool MusiBytNezamceny,
                            bool VybratCastecneObsazene, tPrvky* Nalezene);
    /// The one place that changes an element's selection state.
    void Select(tObjektQv* Prvek, iOknoProjektu* okno, bool aSelect);
    void SelectVyber(const tPrvky* Vyber2, iOknoProjektu* AktOkno, bool a);
    /// Unselects every element of the window's list (all without a window),
    /// empties the selection and clears the forced action.
    void Deselect(iOknoProjektu* AktOkno);
    void Select_Viditelne(iOknoProjektu* AktOkno);
    void Select_PracovniVrstvu(iOknoProjektu* AktOkno);
    void Select_StejneRostliny(iOknoProjektu* AktOkno);
    void Select_StejneSrafovane(iOknoProjektu* AktOkno);
    void Select_PodleKategorie(iOknoProjektu* AktOkno);
    /// Select (…, true) of each element, in one pass: one redraw and one
    /// refresh of the main window.
    void SelectHromadne(const std::vector<tObjektQv*>& aPrvky, iOknoProjektu* okno);
    /// What a selection of several elements ends with: the redraw and the
    /// main window's refresh.
    void PoHromadnemVyberu(iOknoProjektu* okno, int aPuvodniPocet);
    /// The main window after the selection changed from a count: the status
    /// line, and the layer box while the count stays or stays above 1, else
    /// the menus.
    void ObnovPoVyberu(int aPuvodniPocet);
    /// An undo step of the selection, completed at once.
    void BackupVyberu(iOknoProjektu* okno);
    /// Deactivates the active vertex (none afterwards).
    void DeaktivujBod(iOknoProjektu* okno);

    // ---- clipboard and duplication (project_clipboard.h) ----

    /// Copy, cut, paste and duplication of elements.
    tSchrankaProjektu& SchrankaProjektu() { return *fSchranka; }
    /// A PDF page rendered through its dialog, with the page's own size in
    /// millimetres; nullptr and 0, 0 when cancelled.
    std::unique_ptr<QByteArray> NactiStrankuZPdf(double& aPuvodniSirkaMm, double& aPuvodniVyskaMm);

    // ---- snapping (project_snapping.h) ----

    /// The snapping settings and the snapping sources of the project.
    tPrichytavaniProjektu& PrichytavaniProjektu() { return *fPrichytavani; }
    const tPrichytavaniProjektu& PrichytavaniProjektu() const { return *fPrichytavani; }

    // ---- geometric editing (project_editing_commands.cpp) ----

    /// The active vertex becomes a sharp (0) or a curve (1) vertex.
    void ZmenBod(iOknoProjektu* okno, uint8_t NovyTyp);
    /// Every vertex of the selected elements whose lines allow the kind.
    void ZmenBody(iOknoProjektu* okno, uint8_t NovyTyp);
    /// Removes the active vertex.
    void VYMAZBOD(iOknoProjektu* AktOkno);
    /// Splits an open polyline at its active vertex into two elements.
    void RozdeleniPrvku(iOknoProjektu* okno);
    /// Reverses the lines of the selected polylines.
    void PretoceniPrvku(iOknoProjektu* okno);
    void PreklopitVodorovne(iOknoProjektu* okno);
    void PreklopitSvisle(iOknoProjektu* okno);
    void VratitVychoziTvar(iOknoProjektu* okno);
    /// Turns the hatchings of the selection by an angle in degrees.
    void OtocSrafy(iOknoProjektu* okno, double ZmenaUhluSraf);
    /// Aligns the selection to its first element (modes 0-5).
    void ZarovnaniPrvkuNavzajem(iOknoProjektu* aOkno, int aZpusobZarovnani);
    /// Aligns the selection on the sheet shown.
    void ZarovnaniPrvkuVRozvrzeni(iOknoProjektu* aOkno);
    /// Moves each selected element, in selection order, to the position in the window's list.
    void PrenestZmenitPoradi(iOknoProjektu* AktOkno, int NovaPozice);
    void PrenestDoPopredi(iOknoProjektu* AktOkno);
    void PrenestDoPozadi(iOknoProjektu* AktOkno);
    void AktualizujVsechnyPrvky(iOknoProjektu* AktOkno);
    /// Forces the kind of the next mouse action; the same kind again switches it off.
    void VynutTypAkce(iOknoProjektu* Okno, tTypAkce aTypAkce);
    /// The entry mode (0-3) of the terrain the window shows.
    void ZadavaniPrvkuTerenu(iOknoProjektu* aOkno, int aZadavat);
    /// Terrain edges of the selection straight or smoothed.
    void ZmenUseckuTerenu(iOknoProjektu* okno, bool aOblouk);

    /// The main window's status line.
    void ObnovStatus();

    // ---- deleting (project_property_commands.cpp) ----

    /// Tells each element of v chMazani, removes it from the window's list
    /// and the selection and frees it; no undo step.
    void Delete(iOknoProjektu* okno, tPrvky* v);
    /// An undo step of v, then Delete.
    void ZrusPrvky(iOknoProjektu* aOkno, tPrvky* v);

    // ---- property commands (project_property_commands.cpp; those with a
    // dialog or a question are in document/commands/) ----

    /// A layer chosen in the main window's layer box.
    void VrstvaVybrana(iOknoProjektu* aOkno, int VybranaVrstva);
    void PresunVyberDoVrstvy(iOknoProjektu* aOkno, int aVrstva, bool aPrekreslit);
    /// Cycles an element's hatching through its edge directions at the
    /// active vertex and the two axes.
    void ZmenOtoceniSraf(iOknoProjektu* okno);
    /// Puts the one selected element at the current GPS position.
    void PresunPrvekDleGps(iOknoProjektu* aOkno);
    /// Command 1204: the view's shift to the current GPS position, measured
    /// from the site's GPS position; a message when the site has none.
    void MojePoziceDleGps(iOknoProjektu* aOkno);

    // ---- plant numbers (project_plant_numbers.h) ----

    /// The plant numbering settings, the fixed numbers and the plan's numbers.
    tCislaRostlinProjektu& CislaRostlinProjektu() { return *fCislaRostlin; }
    const tCislaRostlinProjektu& CislaRostlinProjektu() const { return *fCislaRostlin; }

    // ---- queries and display switches (project_queries.cpp) ----

    /// The terrain of index Vykres.AktTerenIndex, nullptr when none.
    tObjektQv* AktivniTeren() const;
    /// Height of the active terrain at the point (above sea level with
    /// Absolutni); 0 without a terrain or outside it.
    double ZjistiVysku(double x, double y, bool Absolutni);
    double ZjistiSklon(double x, double y, int32_t& LastTroj);
    /// The lowest height of all terrains, never above 0.
    double NejhlubsiTeren();
    /// Ground and sky colours of the 3D scene (red in the low byte).
    void DejBarvyZemeANebe(bool BilePozadi, TColor& BarvaZeme, TColor& BarvaNebe) const;
    /// Latitude and longitude of a plan point; false without the project's GPS position.
    bool DejGpsSouradnice(double x, double y, double& GpsSirka, double& GpsDelka) const;
    /// A 3D window of the project is open.
    bool MaOtevrene3D() const;
    /// One step of the shadow animation (the main window's timer).
    void AnimaceStinuDalsiKrok(bool aJeAktivniProjekt);
    TAlphaColor SadHodnotyBarvaBgra(uint8_t aStupen) const;
    tCaraBgra SadHodnotyCara(uint8_t aStupen) const;
    uint8_t SadHodnotyTloustkaCary(uint8_t aStupen) const;
    /// How a perennial is drawn in 3D from its twelve flowering months
    /// (nullptr: no databank record): 0 not, 1 leaves, 2 buds, 3 flowers, 4 fruit.
    uint8_t DejZpusobKresleniTrvalek(const std::array<bool, 12>* aKvete, bool aStalezeleny) const;
    /// The notes dialog after opening, when the settings ask for it.
    void ZkusZobrazitPoznamky();
    void DejNazvyMulcovacihoMaterialu(QStringList& aCil);
    /// Sorted, without case-insensitive duplicates.
    void DejPouziteNakupniSpecifikace(int aRostlina, QStringList& aCil, bool aPridatPrazdnou);
    void DejPouziteVlozeneDxf(QStringList* aCil);
    void PouzilMulcovaciMaterial(const QString& aNazev);
    void AktualizovatSeznamRostlin();
    /// The first open plan window, nullptr when none.
    iOknoProjektu* DejOknoSPudorysem() const;
    void ZobrazeniSrafovaniPrepni();
    void ZobrazeniBezpecnostnichZonPrepni();
    void ZobrazeniDxfPrepni();
    void ZobrazeniWmsPrepni();
    void ZobrazeniCiselRostlinPrepni(iOknoProjektu* AktOkno);

    // ---- guide lines (project_guide_lines.h) ----

    /// The project's guide lines and the commands on a window's lines.
    tVodiciCaryProjektu& VodiciCaryProjektu() { return *fVodiciCary; }
    const tVodiciCaryProjektu& VodiciCaryProjektu() const { return *fVodiciCary; }

    // ---- position and coordinates (project_coordinate_commands.cpp) ----

    /// The active vertex, else the last selected element; (0, 0) and false
    /// without a selection.
    void ZjistiAktualniPozici(double& PoziceX, double& PoziceY, bool& Nasel);
    bool DejSouradniceAktivnihoBodu(double& x, double& y, tObjektQv*& Prvek);
    /// The grid origin to the active point, or the grid turned towards it.
    void PosunRastr(iOknoProjektu* AktOkno, bool PosunoutPocatek);
    /// Other systems than the local one need the project's GPS position.
    void NastavFormatSouradnic(iOknoProjektu* Okno, tFormatSouradnic aFormatSouradnic);
    /// The system in force: the stored one with a GPS position, else the local one.
    tFormatSouradnic PlatnyFormatSouradnic() const;
    /// The status bar's text of a plan point; "?" when a conversion fails.
    QString PrevedSouradniceNaText(double x, double y) const;
    /// The status bar's text of the mouse point: PrevedSouradniceNaText, and
    /// " Z=" with the height when the point lies on aTeren (nullptr: none).
    QString TextSouradnicUkazatele(tObjektQv* aTeren, double x, double y) const;
    void PrevedSouradniceProVystupSTerenem(tObjektQv* aPouzitTeren, tFormatSouradnic aFormatSouradnic, double x,
                                           double y, double& v1, double& v2, double& v3) const;
    void PrevedSouradniceProVystupSTerenem(tObjektQv* aPouzitTeren, double x, double y, double& v1, double& v2,
                                           double& v3) const;
    void PrevedSouradniceProVystup(tOkno* aOkno, double x, double y, double& v1, double& v2,
                                   double& v3) const override;
    void KopirovatSouradniceHranicPrvku(iOknoProjektu* AktOkno);
    void KopirovatSouradnicePrvku(iOknoProjektu* AktOkno);

    // ---- plant number labels (project_plant_label_commands.cpp) ----

    /// At the symbol (aZapnout false) or placed out, with or without lines.
    void CislovaniVolbaVynesenaKota(iOknoProjektu* aOkno, bool aZapnout, bool aPotlacitCary);
    void CislovaniVolbaPodtrzeni(iOknoProjektu* aOkno, bool aZapnout);
    void CislovaniVolbaVynaseciCara(iOknoProjektu* aOkno, bool aZapnout);
    /// The leader's length in metres, or its change with aRelativne; never below 0.1.
    void CislovaniVolbaVynaseciCaraDelka(iOknoProjektu* aOkno, double aDelka, bool aRelativne);
    /// The leader's direction in plan degrees.
    void CislovaniUhelVynaseciCary(iOknoProjektu* aOkno, double aUhelStupnu);
    /// Turns the label text by degrees.
    void CislovaniUhelKoty(iOknoProjektu* aOkno, double aUhelStupnuZmena);
    void CislovaniVolbaZarovnani(iOknoProjektu* aOkno, uint8_t aZarovnani);
    void CislovaniVolbaVzdyDovnitr(iOknoProjektu* aOkno, bool a);
    void CislovaniVolbaPresKmen(iOknoProjektu* aOkno, bool a);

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
    /// Adds the irrigation section of every plan element not yet in the
    /// list, then, when asked, the sections that have a colour.
    void DejNazvySekciZavlah(QStringList& aKam, bool aPridejDefinovaneSekce) const;

    // ---- tProjektZaklad ----

    int PracovniVrstva() const override { return fPracovniVrstva; }
    int PocetVrstev() const override { return Vrstvy.Count(); }
    bool VrstvaViditelna(int aVrstva) const override;
    bool VrstvaZamcena(int aVrstva) const override;
    const tCaraBgra* CaraVrstvy(int aVrstva) const override;
    const tCaraBgra* CaraKategorie(int aKategorie) const override;
    bool DelkyPriNavrhu() const override { return Vykres.DelkyPriNavrhu; }
    bool DejGpsPozici(double& aSirka, double& aDelka) const override;
    const tVykres* VykresProjektu() const override { return &Vykres; }
    const tMaterial* DejCestaMaterial() const override { return &Cesta_Material; }
    const tMaterial* VychoziMaterial(tVychoziMaterial aKtery) const override;
    tObjektQv* AktivniTerenProjektu() const override { return AktivniTeren(); }
    double ZjistiVyskuProjektu(double x, double y, bool aNadmorska) override { return ZjistiVysku(x, y, aNadmorska); }
    double ZjistiSklonProjektu(double x, double y, int32_t& aLastTroj) override { return ZjistiSklon(x, y, aLastTroj); }
    const tOznaceniZavlah* OznaceniZavlahProjektu() const override { return &OznaceniZavlah; }
    tPrvky* VsechnyPrvkyProjektu() override;
    void ZkontrolujPrvkyProjektu() override { ZkontrolujVsechnyPrvky(); }
    /// The plan's elements whose boxes lie within the widest standard zone
    /// of a rectangle, found by the plan's index, each checked against the
    /// lines the index finds near it.
    void ZkontrolujPrvkyUPasem(std::span<const tBoundingBox> aRamce) override;
    const tCislovaniRostlin* CislovaniProjektu() const override;
    const tCislaRostlin* CislaProjektu() const override;
    const tSadHodnotyObj* SadHodnotyProjektu() const override { return &SadHodnotyObj; }
    const tDrevinyMale* DrevinyMaleProjektu() const override { return DrevinyMale.get(); }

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
    /// Why the file was read only in part (the user chose to open what could
    /// be read); empty for a project read whole. Such a project is saved
    /// only under a new name, never over the file it came from
    /// (SouborNeuplnehoNacteni), which holds more than the project does.
    QString DuvodNeuplnehoNacteni;
    QString SouborNeuplnehoNacteni;
    bool NactenNeuplne() const { return !DuvodNeuplnehoNacteni.isEmpty(); }
    tProjektSlozky Slozky;
    /// The name of the element photos' folder beside the project file.
    QString SlozkaFotografieKPrvku;
    /// Where the photos of a project not saved yet are kept (a sample's,
    /// unpacked into the user's folder); not stored. The first save takes
    /// them beside the file (project_photo_folder.h).
    QString SlozkaFotografiiNeulozeneho;

    tPrvkyOptimalizovane VsechnyPrvky;
    tPrvky Rozvrzeni;
    tPrvky Teren;
    tVrstvySeznam Vrstvy;
    int16_t fPracovniVrstva = 0;
    tVyber Vyber;
    int32_t CisloPosledniOperace = 0;
    /// The project was changed since the last end of an operation.
    bool fZmenaVOperaci = false;
    bool Loading = false;
    int16_t AktVerze = kAktVerze;
    uint8_t AktVerzeSub = 0;
    bool AnimaceStinuAktivni = false;
    QDateTime AnimaceStinuMinulyKrok;

    tRastrObj Rastr;
    tVykres Vykres;
    tCaryKategoriiObj CaryObj;
    tSadHodnotyObj SadHodnotyObj;
    tInventarizaceNastaveni InventarizaceNastaveni;
    /// Photo files taken off their elements since the last save (full
    /// paths): a save deletes those no element of the project names any more,
    /// so that Cancel and Undo before it still find them.
    QStringList FotkyKOdstraneni;
    /// Deletes the files of FotkyKOdstraneni that no element names, and empties it (done by every save).
    void OdstranNepouziteFotky();
    tOznaceniZavlah OznaceniZavlah;
    tLegenda Legenda;
    tPodkladyProRozpocet_Nastaveni PodkladyRozpoctu;
    tPrehledKveteni_Nastaveni PrehledKveteni;
    tSeznamPrvku_Nastaveni SeznamPrvku;
    tRostlinyFiltr RostlinyFiltr;
    tStiny Stiny;
    QString MinulyMulcovaciMaterial;
    int32_t MinuleOkno = 0;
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
    /// What the read of the body did of the opening's walks over the
    /// elements, for PoNacteni (project_file.cpp).
    struct tPoTele;
    /// The body of the file after its header.
    void NactiTelo(tStream& s, bool Obnova, tPoTele& aPo);
    void PoNacteni(tPoTele& aPo);
    /// A check of every element (ZkontrolujVsechnyPrvky) in its parts, so
    /// that the opening can check each element on a walk that does more.
    struct tKontrolaPrvku {
        explicit tKontrolaPrvku(tProjekt* aProjekt) : Site(aProjekt, nullptr, nullptr) {}
        /// The utility lines with a protective zone, gathered before any check.
        tPrvky Site;
        /// Each element asks the plan's index for the lines near it instead
        /// (a check of a few elements).
        bool SiteZIndexu = false;
        int32_t Chybnych = 0;
        bool Zmena = false, ViditelnaZmena = false;
        /// Adds the tally of a check of other elements.
        void Pridej(const tKontrolaPrvku& aJina);
    };
    /// Checks p; whether its fault state changed. aZmenenPredem: a check
    /// before this one changed its state, which is measured from before that.
    bool ZkontrolujPrvek(tObjektQv* p, tKontrolaPrvku& k, bool aZmenenPredem = false);
    /// Marks the project modified (and redraws) after a changed fault state;
    /// the number of faulty elements.
    int32_t DokonciKontrolu(const tKontrolaPrvku& k);
    void ZapisNaDisk();
    void Preklopit(iOknoProjektu* okno, bool aSvisle);
    void KopirujSouradnice(iOknoProjektu* AktOkno, bool aHranice);
    /// The frame of the label commands: one undo step of the selected
    /// elements with plant data, the change on the labels named (0 all,
    /// 1 placed out, 2 at the symbol), the redraw and the modified flag.
    template <class F>
    void ZmenPopiskyRostlin(iOknoProjektu* aOkno, int aKtere, F&& zmen);
    /// The autosave file name: eight random capital letters, " - ", the
    /// project's file name with the extension ".!prj".
    QString VytvorNazevAutoSave() const;

    bool fZmeneno = false;
    std::vector<iOknoProjektu*> fOtevrenaOkna;
    std::unique_ptr<tUndoProjektu> fUndo;
    std::unique_ptr<tSchrankaProjektu> fSchranka;
    std::unique_ptr<tVodiciCaryProjektu> fVodiciCary;
    std::unique_ptr<tPrichytavaniProjektu> fPrichytavani;
    std::unique_ptr<tCislaRostlinProjektu> fCislaRostlin;
};

/// The file name of an autosave copy for a project file name and its
/// eight-letter prefix (no folder).
QString NazevAutoSaveSouboru(const QString& aPredpona, const QString& aNazevSouboru);
/// The message of the GPS commands when the drawing settings hold no site position.
QString TextGpsPoziceNeniZadana();
