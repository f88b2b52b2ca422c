#pragma once
// The photo strip window of one databank plant: a one-row toolbar at the top
// of the screen with a button for each photo of the linked collections (the
// user's own photos, the program's set, the conifer atlas) and for the
// plant's pages in the two encyclopaedias, then a close button. A photo
// opens in the image viewer, a page in the page viewer, both below the
// strip; closing a viewer closes the strip.
#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <vector>

#include "plantdb/plant_record.h"

class QAction;
class QToolBar;
class QToolButton;
class TProhlizecHtmlForm;
class TProhlizecObrazkuForm;
class tDreviny;
class tDrevinyMale;
struct tFotka;

/// One entry of the strip: the album (0 conifer atlas, 1 Ostrel page, 2 own
/// photos, 3 Orvandis page, 4 program photo set) and its photo (none for a page).
struct tZaznamOFotce {
    uint8_t Album = 0;
    const tFotka* Fotka = nullptr;
};

/// The text of the frameset page that shows an Orvandis page under the
/// encyclopaedia's heading frame (aAdresar: the encyclopaedia's folder).
QString SestavOrvandisStranku(const QString& aAdresar, const QString& aStranka);
/// Writes it to "Quv2Orvandis.html" in the temporary folder; the file's path.
QString ZapisOrvandisStranku(const QString& aAdresar, const QString& aStranka);

class TListaFotografiiForm : public QDialog {
    Q_OBJECT
public:
    explicit TListaFotografiiForm(const tDreviny* aBanka, QWidget* parent = nullptr);
    ~TListaFotografiiForm() override;

    /// Fills the strip for the plant (a bank index; the project's own plants
    /// through aProjekt); aHnedUkazat opens aVychoziFotka (or the first
    /// entry) as soon as the strip is shown.
    void Nastav(const tDrevinyMale* aProjekt, int aRostlina, bool aHnedUkazat, const tFotka* aVychoziFotka);

    const std::vector<tZaznamOFotce>& SeznamFotekZRuznychAlb() const { return fSeznam; }
    /// The entry buttons in order, then the close button last.
    const std::vector<QToolButton*>& Tlacitka() const { return fTlacitka; }
    TProhlizecObrazkuForm* f1 = nullptr;
    TProhlizecHtmlForm* f2 = nullptr;
    QToolBar* ToolBar = nullptr;
    QToolButton* PrvniTlacitko = nullptr;
    QToolButton* PrvniTlacitkoVychozi = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void SestavListu();
    void Klik(QToolButton* b);
    void OtevriStranku(bool aOrvandis);

    const tDreviny* fBanka;
    std::vector<tZaznamOFotce> fSeznam;
    std::vector<QToolButton*> fTlacitka;
    int Rostlina = -1;
    uint16_t cislo = 0, user = 0;
    bool HnedUkazat = false;
    tDrevina Dr;
    QString OrigCaption;
    const tFotka* VychoziFotka = nullptr;
};
