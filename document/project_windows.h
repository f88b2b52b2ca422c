#pragma once
// The stored side of a project's view windows: what each window shows
// (tInfoOknaObj), its number, scale and view centre (tOkno), and the
// window list of the project file, in which every window is a form code
// followed by its record with the form's state and bounds. The windows
// themselves belong to the plan view; they read and write these records
// and are re-created from them when a project is opened.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "document/view_settings.h"

class tStream;
class iKreslenyPohled;

/// What a window shows; copied into every undo record.
class tInfoOknaObj {
public:
    tInfoOknaObj() { NastavPudorys(); }
    tInfoOknaObj(const tInfoOknaObj& aJine) { Assign(&aJine); }
    tInfoOknaObj& operator=(const tInfoOknaObj& aJine) {
        Assign(&aJine);
        return *this;
    }

    int32_t fIdent = 0;
    tTypOkna fTypOkna = tTypOkna::toPudorys;
    /// Element ids of the layout or terrain shown.
    uint32_t fRozvrzeniTisku_CisloRozvrzeni = 0;
    uint32_t fTeren_CisloTerenu = 0;
    /// Only in axonometric and perspective windows.
    std::unique_ptr<tParAxonometrie0Obj> fAxonometrie_ParAxonObj;
    std::unique_ptr<tParPerspektiva0Obj> fPerspektiva_ParPerspObj;

    /// Drops the 3D parameters and sets the plan.
    void VymazVse();
    void NastavPudorys();
    void NastavRozvrzeniTisku(uint32_t aCisloRozvrzeni);
    void NastavTeren(uint32_t aCisloTerenu);
    /// An owned copy of the parameters (through their clamping Assign).
    void NastavAxonometrii(const tParAxonometrie0Obj* aPar);
    void NastavPerspektivu(const tParPerspektiva0Obj* aPar);
    /// The source's kind with its ids or parameters; nullptr leaves a plan.
    void Assign(const tInfoOknaObj* aSource);
    /// (kind + 1) << 12, with the layout or terrain id.
    void VytvorIdent();
    /// The same kind and, for a layout or terrain, the same id.
    bool JeDruheOknoStejne(const tInfoOknaObj* aDruheInfo) const;
    /// "půdorys", "rozvržení" or "terén" (with the given name), "axonometrie", "perspektiva".
    QString DejTypOknaSlovne(const QString& aNazev = QString()) const;

    /// Kind, ident, then the id or the parameters of the kind.
    void Put(tStream& s) const;
    /// Perspective parameters are stored from code 322 on.
    void Get(tStream& s);
};

/// The stored state of one view window.
class tOkno {
public:
    /// Unique among the project's windows, from 1.
    int32_t CisloOkna = 0;
    /// Scale denominator; -1 until set.
    double Meritko = -1;
    tInfoOknaObj Info;
    /// The view centre (kept by the window's drawing target).
    double PosunX = 0, PosunY = 0;
    /// The live window of this record, which the drawing asks for its parts,
    /// its elements and its handler; nullptr for a stored record (not stored).
    iKreslenyPohled* Pohled = nullptr;

    void Clear();
    void Put(tStream& s) const;
    void Get(tStream& s);
};

/// One window of the project file: the form code, the window's state, and
/// the form's state and bounds.
class tZaznamOkna {
public:
    static constexpr uint16_t kKodPudorys = 950;  ///< plan, layout and terrain windows
    static constexpr uint16_t kKodAxonometrie = 951;
    static constexpr uint16_t kKodPerspektiva = 952;

    /// 0 normal, 1 minimised, 2 maximised.
    int16_t StavOkna = 0;
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    tOkno Okno;
    /// Not stored: the record is kept for a window of a kind that has no
    /// window in this program yet, and is written back as it was read.
    bool BezOkna = false;

    /// The form code of the window's kind.
    uint16_t KodFormy() const;
    void Put(tStream& s) const;
    /// Files with codes 223 to 5010 hold two more values, skipped.
    void Get(tStream& s);
};

/// The project's window list in the project file.
class tZaznamyOken {
public:
    std::vector<std::unique_ptr<tZaznamOkna>> Okna;

    void Put(tStream& s) const;
    /// A form code other than 950, 951 and 952 cannot be skipped (the record
    /// has no length): reading stops with an error.
    void Get(tStream& s);
};

/// The smallest window number from 1 not in use.
int32_t VolneCisloOkna(std::vector<int32_t> aCisla);
