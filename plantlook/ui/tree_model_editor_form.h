#pragma once
// "Prostorový model dřeviny": the editor of the procedural 3D model of a
// woody plant. Every parameter of the definition has its edit (many also a
// track bar); once the parameters settle (400 ms) a sample tree is grown on
// a worker thread with a progress bar, and the window stays usable
// meanwhile: a key or mouse press in it stops the computation, which starts
// again when the input pauses. The tree turns in an OpenGL preview that can
// be panned, tilted, zoomed and shown younger or smaller. Ten memory slots
// keep definitions until the program ends; the plant's definition is saved
// to the user's model folder and loaded from the model files.
#include <QByteArray>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/ui/base_dialogs.h"
#include "plantdb/plant_record.h"
#include "plantlook/tree_model_editor.h"

class QAction;
class QIcon;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTimer;
class tBarva;
class tGlCanvas;
class tMaterial;
class tModelStromuDefinice;
class tModelStromuJedinec;
class tModelStromuPripravaJedince;
class tProjekt;
class TfrMaterialUkazkaFrame;
class TModelStromuForm;

/// The paint box of the preview: the form draws into it, the mouse pans and turns.
class tNahledModeluStromuBox : public QWidget {
public:
    explicit tNahledModeluStromuBox(TModelStromuForm& aForm, QWidget* aRodic);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    TModelStromuForm& fForm;
};

class TModelStromuForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    /// aProjekt: the project whose small bank the plant chooser offers (may be nullptr).
    explicit TModelStromuForm(QWidget* aRodic = nullptr, tProjekt* aProjekt = nullptr);
    ~TModelStromuForm() override;

    /// Sets the editor up for a plant that may not be changed here.
    void Nastav(const tDrevina* aDrevinap);

    // one row of the parameter table
    enum class tPrevod : uint8_t { Procenta, JakZadano, CeleCislo };
    enum class tPravidloLisy : uint8_t { Zadne, Delitel, Kubicka, Tloustka, Cela };
    struct tParametr {
        QLineEdit* Edit = nullptr;
        QSlider* Lista = nullptr;
        tPrevod Prevod = tPrevod::JakZadano;
        tPravidloLisy Pravidlo = tPravidloLisy::Zadne;
        double Delitel = 1;
        int Cislic = 7;
        bool Prepocitat = true;  ///< recompute; otherwise only repaint
        int Poradi = 0;          ///< reading order
        std::function<double(const tModelStromuDefinice&)> Dej;
        std::function<void(tModelStromuDefinice&, double)> Nastav;
    };

    // the form and the definition
    /// Reads the edits into the definition in the reading order; the first
    /// text that does not parse ends the reading (what was read stays).
    void CtiFormular(tModelStromuDefinice& d) const;
    void NaplnFormular(const tModelStromuDefinice& d);
    /// Before a definition is kept (saved, or stored in a slot): a number
    /// outside what its property takes shows its page, focuses it and raises
    /// the range message. The growth and the preview clamp it meanwhile.
    void KontrolujRozsahy() const;
    /// The edit of a parameter by its name ("eAtraktoryPocet" ...); nullptr for none.
    QLineEdit* Edit(const char* aJmeno) const;
    QSlider* Lista(const char* aJmeno) const;

    // actions
    void aUlozitDoPametiExecute();
    void aNacistZPametiExecute();
    void aVynulovatExecute();
    void aUlozitDoDatabankyExecute();
    void aNacistZDatabankyExecute();
    void aJinaRostlinaExecute();
    void aJinyExemplarExecute();
    void aOKExecute();
    /// The current memory slot (1..10) of the grid's cell; 0 without one.
    int AktualniSlot() const;
    void AktualizujAkce();
    /// The recomputation timer fired.
    void tmObnovTimer();
    /// Restarts the recomputation timer.
    void PozadujPrepocet();
    /// Redraws the preview (when turning is off; the turning timer redraws otherwise).
    void PozadujPrekresleni();
    /// A computation was started and its result is not taken yet.
    bool ProbihaVypocet() const { return fProbihaVypocet; }
    /// Takes the finished computation's result (called by the polling timer).
    void DokonciVypocet();
    /// The preview's picture as last painted, for the tests and a look.
    QImage SnimekNahledu();

    // controls
    QTabWidget* Stranky = nullptr;
    QProgressBar* ePrubeh = nullptr;
    QTableWidget* ePamet = nullptr;
    QPlainTextEdit* eInfo = nullptr;
    QLabel* pUkoncil = nullptr;
    QLabel* eRostlinaNazev = nullptr;
    QLabel* eRostlinaInfo = nullptr;
    QLabel* eStavModelu = nullptr;
    QLabel* eCasVykresleni = nullptr;
    QLineEdit* eKmenMaxPrumer = nullptr;
    QLineEdit* eKmenMaxObvod = nullptr;
    QLineEdit* eZobrazitStari = nullptr;
    QSlider* tbZobrazitStari = nullptr;
    QLineEdit* eZobrazitVelikost = nullptr;
    QSlider* tbZobrazitVelikost = nullptr;
    QCheckBox* ePouzitMaterialKmene = nullptr;
    QCheckBox* eOpravitMaterialKmene = nullptr;
    QCheckBox* eOpravitMaterialListu = nullptr;
    QCheckBox* eZobrazitPotvrzeniOUlozeni = nullptr;
    TfrMaterialUkazkaFrame* matKmen = nullptr;
    TfrMaterialUkazkaFrame* matList = nullptr;
    tBarva* eBarvaPozadi = nullptr;
    tBarva* eBarvaUzlu = nullptr;
    tBarva* eBarvaMrizky = nullptr;
    QSpinBox* eVelikostAtraktoru0 = nullptr;
    QSpinBox* eVelikostUzlu0 = nullptr;
    QWidget* pNahled = nullptr;
    tNahledModeluStromuBox* pxNahled = nullptr;
    QPushButton* btnJiny = nullptr;
    QPushButton* btnRostlina = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnStorno = nullptr;
    QAction *aUlozitDoPameti = nullptr, *aNacistZPameti = nullptr, *aVynulovat = nullptr,
            *aUlozitDoDatabanky = nullptr, *aNacistZDatabanky = nullptr, *aJinaRostlina = nullptr,
            *aJinyExemplar = nullptr, *aOK = nullptr, *aStorno = nullptr;
    QAction *aZobrazitKorunu = nullptr, *aZobrazitAtraktory = nullptr, *aZobrazitUzly = nullptr,
            *aZobrazitOlisteni = nullptr, *aZobrazitMrizku = nullptr, *aOtacetModel = nullptr, *aZvetsit = nullptr,
            *aZmensit = nullptr;
    QTimer* tmOtocNahled = nullptr;
    QTimer* tmObnov = nullptr;

    // state
    bool NesmiZmenitRostlinu = false;
    const tDrevina* Drevinap = nullptr;  ///< points at fDrevina or is nullptr
    int MaxVelikostVRoce = 0;
    float ZakladniPrumerKmene = 0.1f;
    bool Programove = false;
    tTvar TvarKoruny;
    std::unique_ptr<tModelStromuDefinice> AktModelDefinice;
    std::unique_ptr<tModelStromuJedinec> AktModelJedinec;
    std::unique_ptr<tModelStromuPripravaJedince> AktModelPripravaJedince;
    int32_t Seminko = 0;
    std::unique_ptr<tGlCanvas> GlPlatno;
    double NahledOtoceni = 0, NahledZoom = 1, NahledNaklon = 30;
    int MysPuvodneX = 0, MysPuvodneY = 0;
    bool TahneNahled = false, NaklapiNahled = false;
    int PosunNahleduX = 0, PosunNahleduY = 0;
    QByteArray NactenyModelHash;
    std::unique_ptr<tMaterial> mKmen, mList;
    /// Chooses a plant for "Rostlina...": its bank index, -1 when cancelled
    /// (the databank browser; the tests put their own).
    std::function<int()> fVyberRostliny;

    /// Paints the preview onto the painter over the rectangle (the paint box's paint).
    void KresliNahled(QPainter& p, const QRect& r);
    void Kolecko(int aKrok);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

public:
    void done(int r) override;

private:
    friend class tNahledModeluStromuBox;
    void Vytvor();
    QWidget* VytvorStranku(int aStranka);
    void EditZmenen(tParametr& p);
    void ListaPosunuta(tParametr& p);
    void Ucinek(const tParametr& p);
    void NastavListuZEditu(tParametr& p);
    /// The parameters in the order the form is read in.
    std::vector<const tParametr*> VPoradiCteni() const;
    /// The number in a parameter's edit; false for a text that does not parse.
    static bool CtiParametr(const tParametr& p, double& v);
    void AktualizujKmen();
    void NastavRostlinu();
    /// Reads the plant's definition from the model files; false when none
    /// exists. A file that cannot be read shows its status and throws.
    bool NactiDefiniciRostliny();
    void UlozDefiniciRostliny();
    /// The question before leaving a plant; false when the user cancels.
    bool SmiOpustitRostlinu();
    void tbZobrazitStariZmena();
    void tbZobrazitVelikostZmena();
    void tmOtocNahledTimer();
    void PrekresliPamet();
    void SpustVypocet();
    void ZrusVypocet();

    std::vector<tParametr> fParametry;
    std::vector<std::pair<QString, int>> fJmena;  ///< edit names to rows
    std::optional<tDrevina> fDrevina;
    tRostlinaModelu fRostlinaModelu;
    tProjekt* fProjekt = nullptr;
    tVypocetModeluStromu fVypocet;
    QTimer* tmVypocet = nullptr;
    bool fProbihaVypocet = false;
    bool fZavirani = false;
    bool fBezOpenGL = false;  ///< no OpenGL context could be made for the preview
    QImage fSnimek;
};

/// Opens the editor without a plant, modally over the window (the main window's action).
void OtevriEditorModeluStromu(QWidget* aRodic, tProjekt* aProjekt, const QIcon& aIkona);
