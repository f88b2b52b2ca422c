#pragma once
// "Vlastnosti rostliny": the modal editor of one record of the plant
// databank. The names above the pages; the woody plant's pages (kind, habit,
// sizes, range, origin, scent, attractiveness, bark colour, the two crown
// outlines, the growth curve, the monthly colours, the old vector shape and
// the new raster drawing; site, properties and use); the perennial's pages
// (kind, sizes, origin, leaf and flower colours with their mixed preview,
// flowering months, habitats and its drawing in 3D); the plant's own 3D
// model; the user's own note and photos. The record is written to the bank
// first; the caller's copy and the note change only when that write
// succeeded.
#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "plantdb/growth_curves.h"
#include "plantdb/plant_record.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QMenu;
class QSlider;
class tBarva;
class tGlOffscreenSurface;
class QLineEdit;
class QAction;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class tDreviny;
class tVlastniUdajeORostlinach;

class TDreviny1Form : public QDialog {
    Q_OBJECT
public:
    ~TDreviny1Form() override;
    /// aPoznamky: the user's notes (nil: the note is not kept).
    TDreviny1Form(tDreviny* aBanka, tVlastniUdajeORostlinach* aPoznamky, QWidget* parent = nullptr);

    /// Edits the record at ad (kept alive by the caller), written at aPoradiVDatabance.
    void Nastav(tDrevina* ad, int aPoradiVDatabance, int aPolozkaZkopirovanaZPoradi, bool aUpravujemeNovouRostlinu);

    /// The record from the controls into aKam (a copy of w); false when a number is bad (shown).
    bool Sesbirej(tDrevina& aKam);
    /// The controls differ from the record at d.
    bool Zmeneno();
    /// OK (0) or a step to the previous (-1) or next (+1) plant.
    void Potvrd(int aKrok);
    /// Writes the record and the note when changed; false when the write failed (shown).
    bool Uloz();
    void VratitZmeny();
    /// "3D model": saves the changes first (when the user agrees), then opens
    /// the tree-model editor for the record.
    void Model3D();
    void UpravKorunu(bool aDospela);
    void UpravRust();
    /// The colour grid of the twelve months of leaves, flowers and fruit.
    void UpravBarvyMesicu();
    void UkazVelkyTvar();
    /// The pickers of the plant's look in 3D: the raster drawing and the old
    /// vector shape of a woody plant, the vector drawing of a perennial.
    void VyberNovouKresbu();
    void VyberStarouKresbu();
    void VyberVzhledKvetiny();
    /// "Odstranit vlastní vzhled pro 3D" of a perennial, after a question.
    void OdstranVzhledKvetiny();
    /// "&Odstranit kresbu" of the old shape and of the new drawing.
    void OdstranStarouKresbu();
    void OdstranNovouKresbu();
    /// "Odstranit 3D model": deletes the plant's own model file after a question.
    void OdstranModel3D();
    /// The plant's own 3D model file in the data folder (it may not exist).
    QString SouborModelu3D() const;
    /// The enabled states of the actions that depend on the record.
    void ObnovAkce();
    void VyplnOvladace();
    /// The record as the pictures show it now: w with the typed height and
    /// width, or w itself when one of them is unreadable.
    tDrevina AktualniStav();
    /// The perennial's colours mixed as its preview shows them: leaf, lighter
    /// leaf and flower colours with their weights (aAktBarva: the swatch
    /// changed last).
    static void BarvyNahleduTrvalky(uint8_t aListy, const std::array<uint8_t, 5>& aKvety, bool aKombinovat,
                                    int aIntenzita, int aAktBarva, std::vector<uint32_t>& aBarvy,
                                    std::vector<uint8_t>& aVahy);

    tDrevina* d = nullptr;
    tDrevina w, kopie;
    QString wPopis, KopiePopis;
    tGrowthAges stari{};
    int PoradiVDatabance = 0;
    int PolozkaZkopirovanaZPoradi = -1;
    bool JeDrevina = true;
    bool fUpravujemeNovouRostlinu = false;
    int PosunVDatabance = 0;

    QLineEdit *dLat, *dCes, *dAutor;
    QTabWidget* Pages;
    QWidget *pgZakladni, *pgStanoviste, *pgVlastnosti, *pgPouziti, *pgPoznamky;
    QWidget *pgTrvZakladni, *pgTrvStanoviste, *pgTrvVzhled, *pgFotografie;
    QWidget *LastPageDr = nullptr, *LastPageTr = nullptr;
    class TfrVlastniFotkaFrame* frVlastniFotka;
    QButtonGroup *zTyp, *zVzrust, *zSortiment;
    QCheckBox* zStalez;
    QLineEdit *zVyska, *zSirka, *zVek, *zKveteOd, *zMalyDo, *zPuvod;
    QComboBox *zRost, *zKvety, *zAtrList, *zAtrKvet, *zAtrPlod;
    tBarva* zKura = nullptr;
    /// The perennial's colours and the intensity of its colours in 3D.
    tBarva* eTrvBarvaOlisteni = nullptr;
    std::array<tBarva*, 5> eTrvBarva{};
    QCheckBox* eTrvKombinovatBarvy = nullptr;
    QSlider* eTrvKvetyIntenzita = nullptr;
    QWidget* pxVse = nullptr;
    int AktTrvBarva = 0;
    /// The four parts of the perennial's drawing in 3D.
    std::array<QWidget*, 4> pxTrvalka{};
    QPushButton* aTrvalkyOdstranitVzhled = nullptr;
    QMenu *mStaraKresba = nullptr, *mNovaKresba = nullptr;
    QAction *aStaraKresbaVybrat = nullptr, *aStaraKresbaVelkeOkno = nullptr, *aStaraKresbaOdstranit = nullptr;
    QAction *aNovaKresbaVybrat = nullptr, *aNovaKresbaOdstranit = nullptr;
    QWidget *pxKoruna0, *pxKoruna1, *pxRust, *pxTvar, *pxNovaKresba = nullptr;
    QPushButton *aNovaKresba = nullptr, *aStaraKresba = nullptr, *aVzhledKvetiny = nullptr;
    QWidget *pxMesice, *pxList, *pxKvet, *pxPlod;
    QPlainTextEdit* ePopis;
    QPushButton *aPosunNahoru, *aPosunDolu, *aVratitZmeny, *aOk, *aStorno;
    QPushButton* aModel3D = nullptr;
    QPushButton* aModel3DOdstranit = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void VytvorStrankyDreviny();
    /// A drop-down list of a code of the record, filled and collected with the woody pages.
    QComboBox* PridejSeznam(QWidget* strana, class QFormLayout* l, const char* jmeno, const QString& popis,
                            const QStringList& hodnoty, std::function<uint8_t&(tDrevina&)> pole);
    void VytvorStrankyTrvalky();
    void VytvorVzhledTrvalky();
    void KresliCastTrvalky(QPainter& p, QRect r, int aCast);
    bool ZpracujKonec();
    void KopirujModel3D();
    /// The controls of the site, property and use pages: each fills from a
    /// record and collects into one (the stored record given for the codes no
    /// control names).
    std::vector<std::function<void(const tDrevina&)>> fPlneni;
    std::vector<std::function<void(tDrevina&, const tDrevina&)>> fSber;
    /// The same for the two perennial pages.
    std::vector<std::function<void(const tDrevina&)>> fPlneniTrv;
    std::vector<std::function<void(tDrevina&, const tDrevina&)>> fSberTrv;
    tDreviny* fBanka;
    tVlastniUdajeORostlinach* fPoznamky;
    /// The off-screen canvases of the old shape's and the perennial's previews.
    std::unique_ptr<tGlOffscreenSurface> GlPlatnoDreviny, GlPlatnoTrvalky;
    int GlPlatnoDrevinySirka = 0, GlPlatnoDrevinyVyska = 0;
    QSize GlPlatnoTrvalkyVelikost;
    bool fNastavuje = false;
    bool fNastaveno = false;
    bool fZavreno = false;
};
