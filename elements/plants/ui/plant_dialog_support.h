#pragma once
// The pieces the plant dialogs (tree and shrub, flower bed, perennial) build
// alike: their tab pages, buttons that carry an action, the colour swatches
// and weight sliders of the colour groups, the timer that delays a preview
// repaint while the user drags, the taxon box with its two names, and the
// taxon choice that a new plant opens as soon as its dialog is shown.
#include <QEvent>
#include <QString>
#include <cstdint>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QDialog;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QWidget;
class tBarva;
class tTrackBar;
class iProjektDialoguPrvku;
class tProjektZaklad;
class tRostlinaObj;
struct tDrevina;

/// The event a new plant's dialog posts to itself to open the taxon choice
/// once it is on the screen.
constexpr int kVyberTaxonuPoOtevreni = QEvent::User + 1;
/// Posts that event when a new plant asks for it (and clears the request).
void NaplanujVyberTaxonu(QDialog* aDialog, bool& aNovyAkce);

/// A number with two decimals in the user's format ("%.2f", "%.2n").
QString CisloDva(double v);
QString CisloDvaN(double v);
/// A grey (third-state) check box: the selection differs, the field stays.
bool JeSedy(const QCheckBox* b);
/// Checks the box with the common value, or makes it grey.
void ZobrazBox(QCheckBox* b, bool aSpolecne, bool aHodnota);

/// A line edit and a check box with their object names (aSirka 0: no width limit).
QLineEdit* VytvorEdit(QWidget* aRodic, const char* aJmeno, int aSirka = 0);
QCheckBox* VytvorBox(QWidget* aRodic, const char* aJmeno, const char* aText);

/// The boxes "Nová výsadba", "Kontrolovat" and "Zahrnout do seznamu
/// rostlin" and the purchase note every plant dialog has: filled from the
/// first and the combined plant data (grey or empty where they differ with
/// aVicePrvku), and written into one plant where filled in (the note of a
/// single plant also when emptied).
void ZobrazPriznakyRostliny(QCheckBox* aPlanovana, QCheckBox* aKontrolovat, QCheckBox* aZahrnDoLeg,
                            QComboBox* aSpecifikace, const tRostlinaObj& aPrvni, const tRostlinaObj& aKombinovana,
                            bool aVicePrvku);
void ZapisPriznakyRostliny(const QCheckBox* aPlanovana, const QCheckBox* aKontrolovat, const QCheckBox* aZahrnDoLeg,
                           const QComboBox* aSpecifikace, tRostlinaObj& aCil, bool aJediny);

/// The height of a perennial or bed typed in metres, as whole centimetres
/// (0 to 327.67 m); nothing when the edit is empty. A bad value focuses the
/// edit and raises its message.
std::optional<int16_t> VyskaVCentimetrech(QLineEdit* aEdit);

/// A tab page with its object name.
QWidget* PridejStranku(QTabWidget* aPages, const char* aJmeno, const char* aTitulek);
/// The six pages every plant dialog has, in their order.
struct tStrankyRostliny {
    QWidget* Obecne = nullptr;
    QWidget* Dalsi = nullptr;
    QWidget* Cislovani = nullptr;
    QWidget* Cena = nullptr;
    QWidget* Mulcovani = nullptr;
    QWidget* Srafovani = nullptr;
};
/// Adds them; aObecne is the title of the first page.
tStrankyRostliny PridejStrankyRostliny(QTabWidget* aPages, const char* aObecne);
/// A push button that triggers the action and follows its enabled state.
QPushButton* TlacitkoAkce(QWidget* aRodic, QAction* aAkce);

/// A colour swatch in BGRA that may also hold "no colour".
tBarva* VzorekBarvy(QWidget* aRodic, const QString& aPopis, int aMinSirka = 40);
/// The weight slider beside a colour (0 to 100 in steps of 10); a hidden
/// slider reappears at its value when pressed.
tTrackBar* VahaBarvy(QWidget* aRodic);
/// The single-shot timer that delays a preview repaint after a change.
QTimer* CasovacNahledu(QObject* aRodic);

/// The taxon box of the plant dialogs: the scientific and the national name
/// (read only) beside the buttons of the taxon actions.
struct tTaxonBox {
    QGroupBox* Box = nullptr;
    QGridLayout* Mrizka = nullptr;
    QLineEdit* eLat = nullptr;
    QLineEdit* eCes = nullptr;
};
/// aOdstranit may be null (no "Bez taxonu" button).
tTaxonBox VytvorTaxonBox(QWidget* aRodic, QAction* aTaxon, QAction* aOdstranit);

/// The plant record of the working plant (its small bank with a project),
/// or null when it has none.
const tDrevina* DrevinaPrvku(int aRost, const tProjektZaklad* aProjekt);
/// Shows a perennial record in the taxon box: its names, its usual heights
/// in aVyskaInfo and the purchase notes the project uses for it;
/// with no record everything is emptied. aXTaxon is the price page's name.
void ZobrazTaxonTrvalky(const tDrevina* d, int aRost, iProjektDialoguPrvku* aProjekt, const tTaxonBox& aTaxon,
                        QLabel* aXTaxon, QLabel* aVyskaInfo, QComboBox* aSpecifikace);
