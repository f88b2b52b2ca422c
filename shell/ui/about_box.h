#pragma once
// The About box "O programu": the program's name and version, the support
// contacts, and two folders a click opens: where the program keeps its data
// and where it writes its configuration.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

/// "verze 6.28 (64bit) z 19. 3. 2026" (the 32-bit build says "32bit").
QString TextVerzeProgramu();
/// The program's name in large green letters, as the about box and the start panel show it.
QLabel* NadpisProgramu(QWidget* aRodic);

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);

    QLabel* nVerze = nullptr;
    QLabel* eEmail = nullptr;
    QLabel* eWeb = nullptr;
    QLabel* eNamety = nullptr;
    QLabel* eData = nullptr;
    QLabel* eKonfigurace = nullptr;
    QPlainTextEdit* eKomponenty = nullptr;
    QPushButton* btnZavrit = nullptr;
};

/// The support contacts the About box and the start screens show.
inline constexpr char kWebProgramu[] = "www.florvane.cz";
inline constexpr char kEmailPodpory[] = "podpora@florvane.cz";
inline constexpr char kNametyProgramu[] = "namety.florvane.cz";
inline constexpr char kTelefonPodpory[] = "+420 545 210 628";
