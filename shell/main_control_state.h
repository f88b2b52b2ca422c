#pragma once
// The main window's control state as a pure function: from the facts of the
// active view window, its project, the clipboard and the floating panels'
// switches to the enabled, checked and visible state of every action, the
// visibility of the icon columns and buttons, the action each multi-purpose
// button carries and the hint of the layer panel. It reads only flags and
// counts, never the elements, so it is cheap enough to run before every menu.
// The widgets take the result in shell/ui/main_control_state_apply.h.
#include <QString>
#include <QStringView>
#include <optional>
#include <utility>
#include <vector>

#include "shell/main_action_table.h"

/// The left-button handler chosen in the view.
enum class tObsluhaLevehoTlacitka : uint8_t {
    Jina, MereniVzdalenosti, OtaceniAxon, Persp, ObdelnikovyVyber, Zvetseni, PosunVykresu
};
/// The drawing's coordinate format as the four check marks read it.
enum class tFormatSouradnicMenu : uint8_t { Jiny, Lokalni, Jtsk, Wgs84, Utm };
/// The project's forced action.
enum class tVynucenaAkceMenu : uint8_t { Zadna, Presun, BodPresun, BodNovy };
/// The terrain's input mode.
enum class tZadavaniTerenuMenu : uint8_t { Jine, Bod, UseckaHrana, UseckaOblouk };

/// The terrain's display settings chosen for the view's kind (the terrain
/// view's own, or the ones for 3D).
struct tZobrazeniTerenuMenu {
    bool PrvkyVykresu = false, Body = false, Usecky = false, Pricky = false, Prechody = false;
    bool Vrstevnice = false, Mrizka = false, Vykopy = false, VyskaBodu = false, PoznamkaBodu = false;
};

/// Everything the control state depends on. The caller reads it from the
/// active view window and its project; without a view window only Okno,
/// Schranka and the main window's own switches matter.
struct tFaktaOvladacich {
    tStavOkna Okno;           ///< V, kind, S, M
    bool P = false;           ///< the view window has a project
    tObsahSchranky Schranka;
    // The project and its drawing (read with P).
    tFormatSouradnicMenu FormatSouradnic = tFormatSouradnicMenu::Jiny;
    bool PrichytavatVodiciCary = false;  ///< the sheet's flag in a layout whose sheet has guide lines, else the project's
    bool PrichytavaniVrchol = false, PrichytavaniOblouk = false, PrichytavaniBodVlozeni = false, PrichytavaniCara = false;
    tVynucenaAkceMenu Vynutit = tVynucenaAkceMenu::Zadna;
    bool ZobrazeneSrafovani = false;     ///< the drawing's hatching display index is 0 or more
    bool BezpecnostniZony = false, PodkladyDxf = false, PodkladyWms = false, CislaRostlin = false;
    bool Teren3D = false;
    /// The undo history holds a step to undo, a step to redo (the project's
    /// facts read them; left true, the kind rule alone decides).
    bool LzeVratit = true, LzeOpakovat = true;
    // The view.
    bool ListRozvrzeni = false;          ///< a layout view shows a sheet
    bool ListZobrazitPrvkyVykresu = false;
    tObsluhaLevehoTlacitka Obsluha = tObsluhaLevehoTlacitka::Jina;
    bool MaTeren = false;
    tZobrazeniTerenuMenu ZobrazeniTerenu;
    tZadavaniTerenuMenu ZadavaniTerenu = tZadavaniTerenuMenu::Jine;
    // The main window.
    bool CislovaniPanelZaskrtnut = false;  ///< aCislovaniRostlinPanel is checked
    bool GpsPanelZaskrtnut = false;        ///< aGpsPanel is checked
    bool GpsPozice = false;                ///< the location object exists and has a last position
};

/// One action's state; an empty optional leaves that property as it is.
struct tStavAkceMenu {
    std::optional<bool> Povoleno;
    std::optional<bool> Zaskrtnuto;
    std::optional<bool> Viditelne;
};

struct tStavOvladacich {
    /// One entry per row of the action table, in table order.
    std::vector<tStavAkceMenu> Akce;
    /// Tool bars, icon columns and buttons that are not actions, by name.
    std::vector<std::pair<QString, bool>> Viditelnost;
    /// The action each multi-purpose button carries; "" for none.
    std::vector<std::pair<QString, QString>> AkceTlacitek;
    /// The hint of btObsluha ("" with no handler action).
    QString NapovedaObsluhy;
    /// The hint of the layer panel eVrstva ("" for none).
    QString NapovedaVrstvy;
    bool VrstvyPovoleny = false;  ///< the layer box
    bool PanelCislovani = false;  ///< the plant-numbering floating panel is shown
    bool PanelGps = false;        ///< the GPS floating panel is shown

    /// The state of the action of that name (an empty state for an unknown name).
    const tStavAkceMenu& operator[](QStringView aJmeno) const;
    /// Whether the control of that name is shown; nullopt when not set.
    std::optional<bool> Viditelny(QStringView aJmeno) const;
    QString AkceTlacitka(QStringView aTlacitko) const;
};

tStavOvladacich StavOvladacich(const tFaktaOvladacich& aFakta);
