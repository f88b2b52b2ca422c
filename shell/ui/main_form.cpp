#include "shell/ui/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include "core/stream.h"
#include "document/project.h"
#include "document/project_services.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/settings_store.h"
#include "platform/user_interaction.h"
#include "shell/config.h"
#include "shell/folders.h"
#include "shell/message_log.h"
#include "shell/single_instance.h"
#include "shell/startup.h"
#include "shell/ui/auto_load_form.h"

namespace {

const QString kKlicOkna = QStringLiteral("SOFTWARE\\QUV\\MainForm");
const QString kKlicUvodu = QStringLiteral("SOFTWARE\\QUV\\WelcomeScreen");
/// Files below this size are read whole into memory first.
constexpr int64_t kVelikostProCteniVPameti = 134217728;

}  // namespace

QDate DatumVydaniProgramu() { return QDate::fromString(QStringLiteral(FLORVANE_RELEASE_DATE), Qt::ISODate); }

TMainForm::TMainForm(QStringList aParametry, QWidget* parent)
    : QMainWindow(parent), fParametry(std::move(aParametry)) {
    setWindowTitle(QStringLiteral("Florvane"));
    resize(1024, 768);

    // Failures that reach the event loop are shown and logged from now on.
    SetErrorLogger([](const QString& text) { WriteMessageLog(text); });
    SetMessageLogActiveWindow([]() -> std::optional<QString> {
        const QWidget* w = QApplication::activeWindow();
        if (!w) return std::nullopt;
        return w->windowTitle();
    });

    fPlocha = new QMdiArea(this);
    setCentralWidget(fPlocha);
    VytvorMenu();

    xZmeneno = new QLabel(this);
    xZmeneno->setToolTip(QString::fromUtf8("Uložit"));
    xZmeneno->setMinimumWidth(60);
    eInfo1 = new QLabel(this);
    eInfo2 = new QLabel(this);
    statusBar()->addWidget(eInfo1, 1);
    statusBar()->addWidget(eInfo2, 1);
    statusBar()->addPermanentWidget(xZmeneno);

    fRecentFiles = std::make_unique<tRecentFiles>(QString::fromLatin1(kKlicPoslednichSouboru), 9, RecFile);
    fRecentFiles->Load();

    tSluzbyOknaProjektu& sluzby = SluzbyProjektu().Okno;
    sluzby.PridejDoPoslednich = [this](const QString& soubor) { fRecentFiles->InsertFile(soubor); };
    sluzby.ZobrazStav = [this](tProjekt*) { ZobrazStavProjektu(); };
    sluzby.KonecOperace = [this](tProjekt*) { ObnovStatus(); };
    sluzby.ProjektZanika = [this](tProjekt*) { ObnovStatus(); };

    fAutoUkladani = Clock().CreateTimer([this] { AutoUkladaniTimer(); });
    fAutoUkladani->Start(60000);
    fInfo = Clock().CreateTimer([this] {
        if (!InfoNew) return;
        InfoNew = false;
        ZobrazStavProjektu();
    });

    fNabidniObnovu = [this](tNabidkyObnovy& nabidky) {
        TAutoLoadForm f(this);
        f.Nastav(&nabidky);
        return f.exec() == QDialog::Accepted;
    };
}

TMainForm::~TMainForm() {
    tSluzbyOknaProjektu& sluzby = SluzbyProjektu().Okno;
    sluzby = {};
    fProjekty.clear();
    SetMessageLogActiveWindow({});
    SetErrorLogger({});
}

void TMainForm::VytvorMenu() {
    QMenu* soubor = menuBar()->addMenu(QStringLiteral("&Soubor"));
    connect(soubor->addAction(QStringLiteral("&Nový projekt")), &QAction::triggered, this,
            Guarded([this] { aNovyProjektExecute(); }));
    QMenu* znovu = soubor->addMenu(QString::fromUtf8("Znovu otevřít"));
    for (int i = 0; i < 5; ++i) {
        QAction* a = znovu->addAction(QStringLiteral("&%1. -").arg(i + 1));
        a->setObjectName(QStringLiteral("RecFile%1").arg(i + 1));
        connect(a, &QAction::triggered, this, Guarded([this, i] { OtevriPosledni(i); }));
        RecFile.push_back(a);
    }
    soubor->addSeparator();
    connect(soubor->addAction(QString::fromUtf8("&Uložit nastavení programu")), &QAction::triggered, this,
            Guarded([this] { UlozKonfiguraciExecute(); }));
    QAction* konec = soubor->addAction(QStringLiteral("&Konec"));
    konec->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    connect(konec, &QAction::triggered, this, [this] { close(); });
}

void TMainForm::OtevriPosledni(int aIndex) {
    if (aIndex >= fRecentFiles->size()) return;
    const QString soubor = fRecentFiles->at(aIndex);
    if (!JeSouborJizOtevren(soubor, true)) FileOpen0(soubor, false);
}

// ---- first showing ---------------------------------------------------------------

void TMainForm::UmistiOkno() {
    const tSettingsStore& r = SettingsStore();
    const auto max = r.ReadInteger(kKlicOkna, QStringLiteral("Maximized"));
    const auto x = r.ReadInteger(kKlicOkna, QStringLiteral("Left"));
    const auto y = r.ReadInteger(kKlicOkna, QStringLiteral("Top"));
    const auto w = r.ReadInteger(kKlicOkna, QStringLiteral("Width"));
    const auto h = r.ReadInteger(kKlicOkna, QStringLiteral("Height"));
    if (max && *max == 1) {
        setWindowState(Qt::WindowMaximized);
    } else if (max && x && y && w && h) {
        setWindowState(Qt::WindowNoState);
        setGeometry(*x, *y, std::max(*w, 200), std::max(*h, 150));
    } else {
        setWindowState(Qt::WindowMaximized);  // nothing stored: maximised
    }
}

void TMainForm::PrvniZobrazeni() {
    if (fZobrazeno) return;
    fZobrazeno = true;
    bool uvod = SettingsStore().ReadBool(kKlicUvodu, QStringLiteral("Enabled")).value_or(true);
    UmistiOkno();

    fAutoLoaded = NajdiAutoSaveKopie(Slozky().AutoSave);
    if (!fAutoLoaded.empty()) {
        uvod = false;
        const bool ok = fNabidniObnovu && fNabidniObnovu(fAutoLoaded);
        for (tNabidkaObnovy& n : fAutoLoaded) n.Text = SouborNabidky(n.Text);
        if (ok) {
            try {
                for (const tNabidkaObnovy& n : fAutoLoaded)
                    if (n.Zvoleno) FileOpen0(n.Text, true);
            } catch (const tAbort&) {
            } catch (const std::exception& e) {
                ShowWarning(ExceptionMessage(e));
            }
        } else {
            for (tNabidkaObnovy& n : fAutoLoaded) n.Zvoleno = false;  // nothing restored, nothing deleted
        }
    } else if (!fParametry.isEmpty()) {
        const bool pred = !fParametry.isEmpty();
        OtevriParametry();
        if (pred && !fProjekty.empty()) uvod = false;
    }
    if (fProjekty.empty()) aNovyProjektExecute();
    VarovaniPriStartu();
    // The welcome screen is not part of the program yet; the flag is kept
    // for it (a scripted start turns it off in the settings).
    Q_UNUSED(uvod);
    fPlneInicializovano = true;
    ObnovStatus();
}

void TMainForm::OtevriParametry() {
    bool hodnota = false;
    try {
        for (const QString& p : fParametry) {
            const QString slovo = p.trimmed();
            if (slovo.isEmpty()) {
                hodnota = false;
            } else if (JeParametrPrepinac(slovo)) {
                const QString jmeno = slovo.mid(1).toUpper();
                hodnota = jmeno == QLatin1String("C") || jmeno == QLatin1String("D");
            } else if (hodnota) {
                hodnota = false;
            } else {
                const QString soubor = AbsoluteFileName(slovo, Slozky().Projekty);
                if (!JeSouborJizOtevren(soubor, false)) FileOpen0(soubor, false);
            }
        }
    } catch (const tAbort&) {
    } catch (const std::exception& e) {
        ShowWarning(ExceptionMessage(e));
    }
}

void TMainForm::VarovaniPriStartu() {
    const QScreen* obrazovka = screen() ? screen() : QGuiApplication::primaryScreen();
    const int hloubka = obrazovka ? obrazovka->depth() : 32;
    if (hloubka <= 8)
        ShowWarning(QString::fromUtf8("Barevná hloubka monitoru by měla být nejméně 15 bitů, jinak bude prostorové "
                                      "zobrazení pravděpobodně zobrazeno chybně. Aktuální barevná hloubka: %1 b.\n\n"
                                      "Přestože nyní můžete v práci se Florvane pokračovat, doporučujeme program "
                                      "ukončit a v nastavení obrazovky barevnou hloubku změnit.")
                        .arg(hloubka));
    const QDate vydani = DatumVydaniProgramu();
    if (vydani.isValid() && vydani.daysTo(Today()) > 300)
        ShowWarning(QString::fromUtf8("Verze Florvane, kterou používáte (%1), byla vytvořena %2. %3. %4.\n\n"
                                      "Doporučujeme navštívit webové stránky programu a stáhnout si z nich "
                                      "aktualizaci.")
                        .arg(QString::fromLatin1(kVerzeProgramu))
                        .arg(vydani.day())
                        .arg(vydani.month())
                        .arg(vydani.year()));
}

// ---- projects ---------------------------------------------------------------------

bool TMainForm::JeSouborJizOtevren(const QString& aSoubor, bool Prepnout) {
    const QString velke = aSoubor.toUpper();
    for (auto it = fProjekty.begin(); it != fProjekty.end(); ++it) {
        if ((*it)->NazevSouboru.toUpper() != velke) continue;
        ShowWarning(QString::fromUtf8("Soubor %1 je již otevřen").arg(aSoubor));
        if (Prepnout) std::rotate(it, it + 1, fProjekty.end());  // it becomes the active one
        return true;
    }
    return false;
}

void TMainForm::FileOpen0(const QString& Soubor, bool Obnova, const QByteArray& NacistData) {
    if (NacistData.isEmpty() && (Soubor.isEmpty() || !QFileInfo(Soubor).isFile()))
        RaiseError(QString::fromUtf8("Soubor %1 nebyl nalezen.").arg(Soubor));
    tWaitCursor kurzor;
    auto projekt = std::make_unique<tProjekt>();
    ++PocetNovychProjektu;
    projekt->NazevSouboru = Soubor.isEmpty() ? QStringLiteral("Projekt %1").arg(PocetNovychProjektu) : Soubor;
    projekt->ZadalNazevSouboru = !Soubor.isEmpty();
    projekt->SetZmeneno(Soubor.isEmpty());
    projekt->Loading = true;
    {
        std::unique_ptr<tStream> zdroj;
        if (!Soubor.isEmpty()) {
            auto f = std::make_unique<tFileStream>(Soubor, tFileStream::tMode::Read);
            if (f->Size() < kVelikostProCteniVPameti) {
                QByteArray vse = f->ReadBytes(f->Size());
                zdroj = std::make_unique<tMemoryStream>(std::move(vse));
            } else {
                zdroj = std::move(f);
            }
        } else {
            zdroj = std::make_unique<tMemoryStream>(NacistData);
        }
        projekt->Get(*zdroj, Obnova);
    }
    ZavriNepotrebneProjekty();
    projekt->Loading = false;
    if (Obnova) projekt->SetZmeneno(true);
    fProjekty.push_back(std::move(projekt));
    ObnovStatus();
}

void TMainForm::ZavriNepotrebneProjekty() {
    std::erase_if(fProjekty, [](const std::unique_ptr<tProjekt>& p) { return !p->Zmeneno() && !p->ZadalNazevSouboru; });
}

void TMainForm::aNovyProjektExecute() {
    auto projekt = std::make_unique<tProjekt>();
    ++PocetNovychProjektu;
    projekt->NazevSouboru = QStringLiteral("Projekt %1").arg(PocetNovychProjektu);
    fProjekty.push_back(std::move(projekt));
    ObnovStatus();
}

bool TMainForm::PrijmiPredani(uint64_t aKod, const QByteArray& aBlok) {
    tObsluhaPredani o;
    o.PlneInicializovano = [this] { return fPlneInicializovano; };
    o.SlozkaProjektu = Slozky().Projekty;
    o.JeSouborJizOtevren = [this](const QString& s) { return JeSouborJizOtevren(s, true); };
    o.Otevri = [this](const QString& s) { FileOpen0(s, false); };
    o.DoPopredi = [this] {
        if (isMinimized())
            showNormal();
        else if (isHidden())
            show();
        raise();
        activateWindow();
    };
    return ::PrijmiPredani(aKod, aBlok, o);
}

// ---- timers and status -------------------------------------------------------------

void TMainForm::AutoUkladaniTimer() {
    // A failure ends the tick at the exception boundary; the projects after
    // it are saved at the next one.
    for (const auto& p : fProjekty) p->AutoUloz(Config().AutoSave);
}

void TMainForm::ObnovStatus() {
    InfoNew = true;
    fInfo->StartSingleShot(10);
}

void TMainForm::ZobrazStavProjektu() {
    const tProjekt* p = AktivniProjekt();
    xZmeneno->setText(p && p->Zmeneno() ? QString::fromUtf8("Změněn") : QString());
    eInfo1->setText(p ? p->NazevSouboru : QString());
}

void TMainForm::MelByMaximalizovat() {
    if (HlasilMaximalizaci || isMaximized() || (width() >= 800 && height() >= 600)) return;
    const int odpoved = AskYesNoCancel(QString::fromUtf8(
        "Před touto operací je doporučeno okno s programem maximalizovat (jinak na některých počítačích nemusí "
        "OpenGL fungovat správně). Chcete okno maximalizovat?"));
    if (odpoved != 0 && odpoved != 1) throw tAbort();
    HlasilMaximalizaci = true;
    if (odpoved == 1) {
        showMaximized();
        repaint();
    }
}

void TMainForm::UlozKonfiguraciExecute() {
    const QString slozka = tConfig::SlozkaProUlozeni();
    const QString soubor = slozka + QStringLiteral("Config.dat");
    if (AskYesNoCancel(QString::fromUtf8("Chcete uložit nastavení programu (do souboru %1)?\n\nJestliže nastavení "
                                         "uložíte, bude automaticky načteno při každém příštím spuštění programu.")
                           .arg(soubor)) == 1)
        Config().UlozDoSouboru(slozka, QStringLiteral("Config.dat"));
}

// ---- closing ------------------------------------------------------------------------

bool TMainForm::FormCloseQuery() {
    try {
        while (!fProjekty.empty()) {
            fProjekty.back()->Zavri();  // the topmost first; Cancel ends with tAbort
            fProjekty.pop_back();
        }
    } catch (const tAbort&) {
        return false;
    } catch (...) {
        HandleCurrentException();
        return false;
    }
    return true;
}

void TMainForm::FormClose() {
    for (const tNabidkaObnovy& n : fAutoLoaded)
        if (n.Zvoleno) QFile::remove(n.Text);  // a copy that cannot go stays, without a message
    try {
        ZapisUzivatelskaData();
    } catch (...) {
        HandleCurrentException();
    }
    tSettingsStore& r = SettingsStore();
    const QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
    r.WriteInteger(kKlicOkna, QStringLiteral("Left"), g.x());
    r.WriteInteger(kKlicOkna, QStringLiteral("Top"), g.y());
    r.WriteInteger(kKlicOkna, QStringLiteral("Width"), g.width());
    r.WriteInteger(kKlicOkna, QStringLiteral("Height"), g.height());
    r.WriteInteger(kKlicOkna, QStringLiteral("Maximized"), isMaximized() ? 1 : 0);
    fRecentFiles->Save();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}
