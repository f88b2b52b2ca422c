#pragma once
// The view windows of the open projects inside the main window's MDI area.
// The manager owns every open project together with the object through
// which its windows reach it, and keeps the list of all view windows in the
// order they were opened. A project lives as long as it has a window: its
// last window to go frees it. Closing a window asks the project first (the
// last window of a modified project asks to save); a window that is allowed
// to close leaves the lists at once and is deleted by the event loop, so a
// command that closes its own window returns into a window that still exists.
#include <QMdiSubWindow>
#include <functional>
#include <memory>
#include <vector>

class QMdiArea;
class TZobrazeniForm;
class tProjekt;
class tRozvrzeniTisku;
class tProjektPohledu;
class tSpravceOkenProjektu;
class tZaznamOkna;

/// The MDI frame of one view window.
class tRamOkna : public QMdiSubWindow {
    Q_OBJECT
public:
    tRamOkna(tSpravceOkenProjektu& aSpravce, TZobrazeniForm* aForm);
    /// Deletes the view window first, then tells the manager, which frees
    /// the project when this was its last window.
    ~tRamOkna() override;

    TZobrazeniForm* Form() const { return fForm; }
    /// Set when the project already agreed to close: no further question.
    bool BezDotazu = false;

protected:
    void closeEvent(QCloseEvent* e) override;
    /// A view draws in slices and lets the events through between them: a
    /// frame closed meanwhile goes once the drawing has stopped, never from
    /// under it.
    bool event(QEvent* e) override;

private:
    tSpravceOkenProjektu& fSpravce;
    TZobrazeniForm* fForm;
};

class tSpravceOkenProjektu {
public:
    explicit tSpravceOkenProjektu(QMdiArea* aPlocha);
    /// Deletes every window and frees every project, without questions.
    ~tSpravceOkenProjektu();
    tSpravceOkenProjektu(const tSpravceOkenProjektu&) = delete;
    tSpravceOkenProjektu& operator=(const tSpravceOkenProjektu&) = delete;

    /// Takes a new project and opens its plan window; the project is not
    /// modified afterwards. The project is freed when that fails.
    tProjekt* PridejNovy(std::unique_ptr<tProjekt> aProjekt);
    /// Takes a project just read and re-creates its stored plan and 3D
    /// windows; the records of the kinds that have no window yet (print
    /// layout, terrain) stay in the project's window list, in their
    /// place, and are saved unchanged; only one whose layout or terrain no
    /// longer exists is dropped. The project is freed when that fails.
    tProjekt* PridejNacteny(std::unique_ptr<tProjekt> aProjekt);
    /// A new plan window of an open project: the next free number, the
    /// caption, scale 1:100, maximised when it is the project's only
    /// window; the project is then modified.
    TZobrazeniForm* VytvorNoveOkno_Pudorys(tProjekt& aProjekt);
    /// The window of a sheet of the project: its open window, or a new one.
    TZobrazeniForm* VytvorNoveOkno_RT(tProjekt& aProjekt, tRozvrzeniTisku* aRozvrzeni);
    /// A new terrain window of the project's terrain at the index (nullptr
    /// for an index without a terrain); the project is then modified.
    TZobrazeniForm* VytvorNoveOkno_Teren(tProjekt& aProjekt, int aIndex);
    /// A new axonometric or perspective window from the project's last 3D
    /// view; the project is then modified.
    TZobrazeniForm* VytvorNoveOkno_3D(tProjekt& aProjekt, bool aPerspektiva);

    /// Closes every window of the project without asking.
    void ZavriOkna(tProjekt& aProjekt);
    /// The close query of the main window: closes project by project from
    /// the topmost window on, each after its save question. False when one
    /// refused (Cancel, or a save that failed): the projects closed so far
    /// stay closed, the others stay open.
    bool ZavriVsechny();
    /// Deletes the windows that were closed and frees the projects they
    /// leave without windows.
    static void DokonciZavirani();

    /// The windows' state into the project's window records.
    void AktualizujZaznamy(tProjekt& aProjekt);
    /// Every window of the project gets its caption again.
    void PojmenujOkna(tProjekt& aProjekt);

    /// Every open view window, in the order they were opened.
    std::vector<TZobrazeniForm*> SeznamOken() const;
    /// The open windows of one project.
    std::vector<TZobrazeniForm*> OknaProjektu(const tProjekt& aProjekt) const;
    /// The project of every view window once, in the order of the window list.
    std::vector<tProjekt*> DejSeznamVsechProjektu() const;
    tProjekt* ProjektOkna(const TZobrazeniForm* aOkno) const;
    /// The window's MDI frame.
    QMdiSubWindow* RamOkna(const TZobrazeniForm* aOkno) const;
    /// Brings the window to the front as the active MDI child.
    void Aktivuj(TZobrazeniForm* aOkno);
    QMdiArea* Plocha() const { return fPlocha; }

    /// The layer chosen in the main window's layer box (-1 none); every
    /// window created from now on answers its layer question with it.
    std::function<int()> VybranaVrstva;
    /// Called after a window closed (the status bar and the controls show no window).
    std::function<void()> PoZavreniOkna;

private:
    friend class tRamOkna;
    struct tOtevreny;
    struct tOkno {
        tRamOkna* Ram;
        tOtevreny* Projekt;
        tZaznamOkna* Zaznam;  ///< owned by the project's window list
    };

    tOtevreny* Otevreny(const tProjekt& aProjekt) const;
    tOtevreny& Prevezmi(std::unique_ptr<tProjekt> aProjekt);
    /// The form in its frame, added to the project's windows and to the area.
    /// aForm: the window to place (nullptr: a new plan window).
    tOkno& VytvorOkno(tOtevreny& aProjekt, std::unique_ptr<tZaznamOkna> aZaznam, TZobrazeniForm* aForm = nullptr);
    /// Binds a terrain window to the terrain's element list and names it after the terrain.
    void NastavOknoTerenu(tProjekt& aProjekt, TZobrazeniForm& aForm, uint32_t aCisloTerenu);
    /// Frees a project with no window left (on any failure while it is opened).
    void UvolniBezOken(tOtevreny* aProjekt);
    bool MuzeZavrit(tRamOkna* aRam);
    void OknoZavreno(tRamOkna* aRam);
    void OknoZniceno(tRamOkna* aRam);
    /// Takes the window out of the lists and its record out of the project.
    void Odeber(tRamOkna* aRam);

    QMdiArea* fPlocha;
    std::vector<std::unique_ptr<tOtevreny>> fProjekty;
    /// The open windows, in the order they were opened.
    std::vector<tOkno> fOkna;
    bool fKonci = false;
};
