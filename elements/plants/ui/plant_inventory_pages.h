#pragma once
// The tree-inventory pages of the plant dialogs: inventory code, trunk and
// crown measures, values and assessment codes, damage, safety and health,
// the GPS position, the care interventions and the attached photos. They
// are filled and written with the other plant data of the dialog and follow
// its rules for several plants at once: a value the plants do not share
// shows empty (or grey) and is left alone.
//
// The GPS position keeps the file's convention that 0 means "not given";
// the plant record has no flag of its own for it, so a coordinate that
// reads as exactly 0 cannot be stored and is refused with a message.
// Photos added or removed on the photo page reach the element only when
// the dialog is confirmed; Cancel leaves the element's photos and files as
// they were.
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "plantsurvey/trunk_measures.h"

class TfrGpsFrame;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class tObjektQv;
class tPrvky;
class iProjektDialoguPrvku;
class tRostlinaObj;
class tRostlinaInventarizaceZasahy;
class TfrZasahyFrame;
class tFotografieKPrvkuSeznam;
class tSeznamFotekPrvku;

/// The four pages, added to the dialog's pager; or, reduced (flower beds and
/// perennials), the one page "Inventarizace" with the code, the trunk and
/// crown base, the two values and the notes of health, care and inventory.
/// The controls a reduced page lacks are nil and their fields untouched.
class TfrInventarizaceRostliny : public QObject {
    Q_OBJECT
public:
    explicit TfrInventarizaceRostliny(QTabWidget* aPages, bool aZuzena = false);
    ~TfrInventarizaceRostliny() override;

    /// Fills the pages from the first plant and the merge of the selection;
    /// aJedinaRostlina is the plant data of the one selected element (nil
    /// with several: interventions and photos are then not shown).
    void NastavDataRostliny(const tRostlinaObj& aPrvni, const tRostlinaObj& aKombinovana,
                            const tRostlinaObj* aJedinaRostlina, tPrvky* aVyber, tPrvky* aVsechny,
                            iProjektDialoguPrvku* aProjekt);
    /// Reads the GPS edits; a coordinate that cannot be stored raises its message.
    void NactiDataRostliny();
    /// Writes what the pages hold into one plant (aJediny: exactly one selected).
    void ZapisDataRostliny(tRostlinaObj& aCil, bool aJediny) const;
    /// The photo changes of the page applied to the one element's list,
    /// with files saved into or deleted from the project's photo folder.
    void PotvrdFotky(tRostlinaObj& aCil);
    /// The confirmation question about a duplicate code; false: stay open.
    bool KontrolujKodInventarizace();
    /// Elements of the window, other than the selected ones, with the code typed.
    int PocetDuplicitKodu();
    bool MaFotografie() const;
    /// The trimmed code; required and empty raises the message.
    QString DejPrefixFotografii(bool aPovinny) const;
    void PovolOvladaci();
    /// The folder the project keeps attached photos in.
    QString SlozkaFotografii() const;

    void eObvodKmeneChange();
    void ePrumerKmeneChange();
    /// Adds a photo from a file to the page (stored on OK).
    void PridejFotkuZeSouboru(const QString& aSoubor);
    /// A project never saved has no folder for its photos: says so.
    bool ProjektUlozen() const;
    /// A photo taken with the camera, kept as a JPEG until the dialog's OK.
    void PridejFotkuZKamery(const QImage& aFotka);
    void OdstranFotku(int aIndex);

    QWidget* pgInventarizace1 = nullptr;
    QWidget* pgInventarizace2 = nullptr;
    QWidget* pgOsetreni = nullptr;
    QWidget* pgFotografieKPrvku = nullptr;
    QLineEdit* eInvKod = nullptr;
    QLineEdit* eObvodKmene = nullptr;
    QLineEdit* ePrumerKmene = nullptr;
    QLineEdit* eNasazeniKoruny = nullptr;
    QLineEdit* ePrumerKorunyM = nullptr;
    QComboBox* eSadHodnota = nullptr;
    QComboBox* eDidaktickaHodnota = nullptr;
    QComboBox* frFyziologickeStari = nullptr;
    QComboBox* frFunkcniVyznam = nullptr;
    QComboBox* frEstetickyVyznam = nullptr;
    QComboBox* frZdravotniStav = nullptr;
    QLineEdit* ePoznamkaKInventarizaci = nullptr;
    QWidget* pInvKodDuplicita = nullptr;
    QLineEdit* eZdravotniStav = nullptr;
    QCheckBox* ePoskozeniKorenu = nullptr;
    QCheckBox* ePoskozeniKmene = nullptr;
    QCheckBox* ePoskozeniKoruny = nullptr;
    QLineEdit* eProvozniBezpecnost = nullptr;
    TfrGpsFrame* frGps = nullptr;
    QLineEdit* eGpsSirka = nullptr;
    QLineEdit* eGpsDelka = nullptr;
    QCheckBox* eGpsPoziceAutomaticky = nullptr;
    TfrZasahyFrame* frZasahy = nullptr;
    QLineEdit* eDoporucenyZasah = nullptr;
    tSeznamFotekPrvku* frFotografieKPrvku = nullptr;
    QPushButton* bPridatFotku = nullptr;
    QPushButton* bOdstranitFotku = nullptr;
    /// The files the user picks to attach (a file dialog; replaced in tests).
    std::function<QStringList()> VyberSoubory;
    QPushButton* bVyfotit = nullptr;
    /// The camera window: the photo taken, null when none.
    std::function<QImage()> Vyfotit;

private:
    void BudujDalsiStranky();
    void PripojUdalosti();
    void ZobrazFotky();
    /// One trunk edit converted into the other, guarded against the echo.
    void PrevedKmen(QLineEdit* aZ, QLineEdit* aDo, QString (*aPrevod)(const QString&));
    void NastavZasahy(const tRostlinaInventarizaceZasahy* aZasahy);
    void DejZasahy(tRostlinaInventarizaceZasahy& aCil) const;

    QTabWidget* fPages;
    bool Programove = false;
    bool fJediny = false;
    bool fMaFotografie = false;
    tPrvky* fVyber = nullptr;
    tPrvky* fVsechny = nullptr;
    iProjektDialoguPrvku* fProjekt = nullptr;
    std::optional<double> fSirka, fDelka;
    /// The element's photos as the page shows them: the kept ones by their
    /// index in the element's list, the added ones by their source file.
    struct tFotkaStranky {
        int Puvodni = -1;
        QString Zdroj;
        QString Nazev;
    };
    std::vector<tFotkaStranky> fFotky;
    std::vector<int> fOdstranene;
    std::unique_ptr<tFotografieKPrvkuSeznam> fPuvodniFotky;
    /// Where camera photos wait for the dialog's OK.
    std::unique_ptr<QTemporaryDir> fFotkyZKamery;
};
