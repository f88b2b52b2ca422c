#pragma once
// The windows-and-doors dialog: edits the wall objects of one building,
// other building or gazebo on a working copy. It shows the element in plan
// (a click picks a side), the chosen side in elevation with its objects (a
// drag moves the current one, a right click picks one), the list of objects
// and five pages of the current object's properties; new windows, doors and
// bands, objects from the archive, the private clipboard and the placing
// rules act on the chosen side. Confirming sorts the working copy and puts
// it into the opener's list; Storno leaves that list as it was.
#include <QPoint>
#include <functional>
#include <memory>
#include <vector>

#include "core/shared_types.h"
#include "document/ui/element_dialog_base.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TfrMaterialUkazkaFrame;
class TfrNahledFrame;
class tObjektNaZdi;
class tObjektyNaZdi;
class tProjektZaklad;
class tSkupinaVoleb;

/// The name of the private clipboard format of one wall object.
inline constexpr const char* kFormatOkna = "Florvane - okna";

class TObjektNaZdiForm : public TVecForm {
    Q_OBJECT
public:
    explicit TObjektNaZdiForm(QWidget* parent = nullptr);
    ~TObjektNaZdiForm() override;

    /// Binds the dialog to the element, the opener's list (written on OK)
    /// and the heights of the side view.
    void Nastav2(tProjektZaklad* aProjekt, tObjektQv* aPrvek, tObjektyNaZdi* aObjektyNaZdi, double aVyskaStran,
                 double aSnizenaVyskaStran, double aMaxHloubka);

    /// Selects side k (wrapping round the outline).
    void VyberBod(int k);
    /// Makes the list item current (-1: none), storing the previous object first.
    void VyberPolozku(int aIndex);
    /// Writes the controls into the current object and repaints; false when a
    /// control could not be read (the message was shown).
    bool Aplikuj();
    /// A new object of the kind (0 window, 1 door, 2 band) on the selected side.
    void NovyObjekt(int aDruh);
    /// The kind's standard parameters for the selected object (after asking).
    void StandardniParametry(int aDruh);
    void Kopirovat();
    void Vyjmout();
    void Vlozit();
    void Odstranit();
    void ZArchivu();
    /// One of the ten placing actions: 0..3 move right, left, up, down;
    /// 4..7 stretch the same way; 8 centre along the side, 9 in the height.
    void Zarovnej(int aAkce);
    /// The side's top outline in side coordinates (none: a plain rectangle).
    std::vector<tBod> ObrysStrany() const;

    tObjektQv* Prvek = nullptr;
    tProjektZaklad* ProjektObjektu = nullptr;
    tObjektyNaZdi* ObjektyNaZdi = nullptr;
    std::unique_ptr<tObjektyNaZdi> PracObjektyNaZdi;
    tObjektNaZdi* AktObjekt = nullptr;
    std::unique_ptr<tObjektNaZdi> Pom;
    bool Programove = false;
    int VybranyBod = -1;
    bool VybranyBodLze = false;
    double DelkaStrany = 0, VyskaStran = 2.5, SnizenaVystaStran = 0, MaxHloubka = 0;

    TfrNahledFrame* frNahledRodic = nullptr;
    TfrNahledFrame* frNahledStrana = nullptr;
    TfrNahledFrame* frNahledObjekt = nullptr;
    QListWidget* eObjekty = nullptr;
    QCheckBox* eObjektyJenTato = nullptr;
    QLabel* eObjektyInfo = nullptr;
    QLineEdit* eVybranyBod = nullptr;
    QTabWidget* Pages = nullptr;
    QLineEdit *eBod = nullptr, *eNazev = nullptr, *eLevyDolniX = nullptr, *eLevyDolniY = nullptr;
    QLineEdit *eSirka = nullptr, *eVyska = nullptr, *eKrokX = nullptr, *eKrokY = nullptr;
    QSpinBox *ePocetX = nullptr, *ePocetY = nullptr;
    QLineEdit *eRamSirkaVlevo = nullptr, *eRamSirkaNahore = nullptr, *eRamSirkaVpravo = nullptr,
              *eRamSirkaDole = nullptr, *eRamTloustka = nullptr, *eVnitrekHloubka = nullptr;
    QCheckBox *eVnitrekDleStavbyVlevo = nullptr, *eVnitrekDleStavbyVpravo = nullptr, *eVnitrekDleStavbyNahore = nullptr,
              *eVnitrekDleStavbyDole = nullptr;
    QLineEdit *ePrickyTloustkaVlevo = nullptr, *ePrickyTloustkaVpravo = nullptr, *ePrickyTloustkaNahore = nullptr,
              *ePrickyTloustkaDole = nullptr, *ePrickyTloustkaSvisle = nullptr, *ePrickyTloustkaVodorovne = nullptr;
    QSpinBox *ePrickyPocetSvislych = nullptr, *ePrickyPocetVodorovnych = nullptr;
    QLineEdit *ePrickyPoziceSvislych = nullptr, *ePrickyPoziceVodorovnych = nullptr;
    tSkupinaVoleb *ePudorysZnazornit = nullptr, *ePudorysSmerOteviraniDveri = nullptr,
                  *ePudorysZpusobOteviraniDveri = nullptr;
    std::vector<TfrMaterialUkazkaFrame*> Materialy;  ///< the eleven frames, bound to Pom's materials

    QAction *aNoveOkno = nullptr, *aNoveDvere = nullptr, *aNovyPruh = nullptr;
    QAction *aOkno = nullptr, *aDvere = nullptr, *aPruh = nullptr;
    QAction *aVyjmout = nullptr, *aKopirovat = nullptr, *aVlozit = nullptr, *aOdstranitObj = nullptr;
    QAction *aZArchivu = nullptr, *aDoArchivu = nullptr, *aPredchoziStrana = nullptr, *aDalsiStrana = nullptr;
    std::vector<QAction*> aZarovnani;  ///< the ten placing actions in the order of Zarovnej
    QMenu* mObjekty = nullptr;

protected:
    /// The confirmation: the current object's controls, then the sorted
    /// working list into the opener's list (no selection is written).
    void PrectiOvladace() override;
    void showEvent(QShowEvent* e) override;
    /// The wheel over a number edit with step buttons steps it (the previews take their own).
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Potvrd();
    void NaplnSeznam();
    void NaplnOvladace();
    void UlozAktualni();
    void AktualizujAkce();
    void OdeberPolozku(tObjektNaZdi* o);
    void PridejDoSeznamu(std::unique_ptr<tObjektNaZdi> aObjekt, int aDruh);
    std::vector<const tObjektNaZdi*> ObjektyStrany() const;
    std::vector<QLineEdit*> RealneEdity() const;
    void KresliRodice();
    void KresliStranu();
    void KresliObjekt();
    void MysStrana(QEvent* e);
    void MysRodic(QEvent* e);
    /// Runs an action, showing what it throws (no exception leaves a slot).
    void Bezpecne(const std::function<void()>& aAkce);
    /// One value step of a real edit (aSmer +1 up, -1 down) and the apply step.
    void Krokuj(QLineEdit* e, int aSmer);

    bool fStisknuto = false, fTahne = false;
    QPoint fStisk;
    double fStisklX = 0, fStisklY = 0, fPuvodniX = 0, fPuvodniY = 0;
};
