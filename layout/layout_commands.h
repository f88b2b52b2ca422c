#pragma once
// The commands of print layouts that the views' command table runs: a new
// sheet, its properties, fitting it to its contents, showing the plan in its
// print areas, printing and previewing it, its picture; and what they ask
// the user, which the layouts' windows answer.
#include <QString>
#include <memory>

class iPrubehPrace;
class tProjekt;
struct tExportovanyObrazekInfo;
class tRozvrzeniTisku;
class iOknoProjektu;

/// The layouts' dialogs; the defaults show the notice that they are not there yet.
class iDialogyRozvrzeni {
public:
    virtual ~iDialogyRozvrzeni() = default;
    /// The layout properties dialog; true on OK (the sheet then holds the values).
    virtual bool VlastnostiRozvrzeni(tRozvrzeniTisku& aRozvrzeni, tProjekt& aProjekt, bool aNovy) const;
    /// The layout print dialog with its preview (opened on the preview when asked).
    virtual void TiskRozvrzeni(tRozvrzeniTisku& aRozvrzeni, tProjekt& aProjekt, bool aNahled) const;
    /// The picture export's questions: the file (its extension the format),
    /// the picture's size in pixels and options into aInfo; false on Cancel.
    virtual bool ObrazekRozvrzeni(tRozvrzeniTisku& aRozvrzeni, tProjekt& aProjekt, QString& aSoubor,
                                  tExportovanyObrazekInfo& aInfo) const;
    /// The progress of the picture's drawing, whose window with "Přerušit"
    /// shows once it has lasted a moment (released at the end); none where
    /// nothing is shown.
    virtual std::unique_ptr<iPrubehPrace> PrubehObrazku(const QString& aText) const;
    /// Fits the sheet to its contents with the margin and directions the user
    /// gives; true when the sheet was fitted.
    virtual bool PrizpusobeniRozvrzeni(tRozvrzeniTisku& aRozvrzeni) const;
    /// The layout manager "Rozvržení tisku"; the sheet to open in a window
    /// afterwards (a new one, a copy or the one opened), nullptr for none.
    virtual tRozvrzeniTisku* SpravceRozvrzeni(tProjekt& aProjekt) const;
};
const iDialogyRozvrzeni& DialogyRozvrzeni();
void InstalujDialogyRozvrzeni(const iDialogyRozvrzeni* aSluzba);

/// The sheet a layout window shows; nullptr for other windows.
tRozvrzeniTisku* RozvrzeniOkna(iOknoProjektu* aOkno);

/// A new sheet through the properties dialog, added to the project on OK
/// (with a free id and the next order number); nullptr on Cancel.
tRozvrzeniTisku* NoveRozvrzeni(tProjekt& P);
/// The layout of the project has a new name: its windows' titles and the
/// steps done in them name it so.
void PojmenovanoRozvrzeni(tProjekt& P, const tRozvrzeniTisku& aRozvrzeni);
/// The properties dialog of the window's sheet.
void Edit_RT(tProjekt& P, iOknoProjektu* aOkno);
/// Fits the window's sheet to its contents through the fitting dialog.
void Prizpusob_RT(tProjekt& P, iOknoProjektu* aOkno);
/// Whether the print areas of the window's sheet show the plan on screen.
void RT_NastavZobrazeniPrvku(tProjekt& P, iOknoProjektu* aOkno, bool aZobrazit);
bool RT_ZobrazujePrvky(iOknoProjektu* aOkno);
/// The print dialog of the window's sheet.
void Tisk_RT(tProjekt& P, iOknoProjektu* aOkno, bool aNahled);
/// The picture of the window's sheet.
void ExportObrazku_RT(tProjekt& P, iOknoProjektu* aOkno);
/// The print dialog and the picture export of a given sheet.
void TiskRozvrzeni(tProjekt& P, tRozvrzeniTisku& aRozvrzeni, bool aNahled);
void ExportObrazkuRozvrzeni(tProjekt& P, tRozvrzeniTisku& aRozvrzeni);
/// The layout manager; the sheet to open in a window, nullptr for none.
tRozvrzeniTisku* PRACE_RT(tProjekt& P);
/// A sheet with its elements on the clipboard and back ("Florvane - rozvržení tisku").
void KopirujRozvrzeniDoSchranky(const tRozvrzeniTisku& aRozvrzeni);
/// False when the clipboard holds no sheet; a damaged record throws.
bool VlozRozvrzeniZeSchranky(tRozvrzeniTisku& aRozvrzeni);
bool SchrankaMaRozvrzeni();

/// Bytes a picture of the size takes, and whether that is more than the
/// export can give (with the message).
bool OverVelikostObrazku(int64_t aSirkaPx, int64_t aVyskaPx, QString& aChyba);
