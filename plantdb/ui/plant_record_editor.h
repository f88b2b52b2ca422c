#pragma once
// "Vlastnosti rostliny": the modal editor of one record of the plant
// databank. The names above the pages, the woody plant's basic page (kind,
// habit, evergreen, sizes, range, flowering age, the two crown outlines, the
// growth curve and the vector shape with its large preview) and the user's
// own note. The record is written to the bank first; the caller's copy and
// the note change only when that write succeeded.
#include <QDialog>
#include <functional>
#include <vector>

#include "plantdb/growth_curves.h"
#include "plantdb/plant_record.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TNoveKresbyVyberForm;
class tDreviny;
class tVlastniUdajeORostlinach;

class TDreviny1Form : public QDialog {
    Q_OBJECT
public:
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
    void VyplnOvladace();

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
    QWidget *pgTrvZakladni, *pgTrvStanoviste, *pgFotografie;
    class TfrVlastniFotkaFrame* frVlastniFotka;
    QButtonGroup *zTyp, *zVzrust, *zSortiment;
    QCheckBox* zStalez;
    QLineEdit *zVyska, *zSirka, *zVek, *zKveteOd, *zMalyDo;
    QWidget *pxKoruna0, *pxKoruna1, *pxRust, *pxTvar, *pxNovaKresba = nullptr;
    QPushButton *aNovaKresba = nullptr, *aStaraKresba = nullptr, *aVzhledKvetiny = nullptr;
    TNoveKresbyVyberForm* fVyberNoveKresby = nullptr;
    QWidget *pxMesice, *pxList, *pxKvet, *pxPlod;
    QPlainTextEdit* ePopis;
    QPushButton *aPosunNahoru, *aPosunDolu, *aVratitZmeny, *aOk, *aStorno;
    QPushButton* aModel3D = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void VytvorStrankyDreviny();
    void VytvorStrankyTrvalky();
    bool ZpracujKonec();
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
    bool fNastavuje = false;
    bool fNastaveno = false;
    bool fZavreno = false;
};
