#include "shell/ui/program.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLocale>
#include <QScopeGuard>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

#include "core/number_format.h"
#include "core/ui/program_icons.h"
#include "document/element_core_state.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/qt/qt_single_instance.h"
#include "plantdb/ui/plant_databank_browser.h"
#include "shell/config.h"
#include "shell/folders.h"
#include "shell/single_instance.h"
#include "shell/startup.h"
#include "shell/ui/desktop_integration.h"
#include "shell/ui/main_form.h"
#include "shell/ui/qt_translations.h"
#include "shell/ui/ui_translation.h"
#include "shell/language_switch.h"
#include "shell/message_log.h"
#include "shell/project_memory_warmup.h"
#include "shell/project_preread.h"
#include "shell/ui/start_probe.h"

namespace {

/// Tooltips appear only when the configuration asks for them (read at each
/// one, so the settings dialog takes effect at once).
class tFiltrNapovedy : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::ToolTip && !Config().BublinkovaNapoveda) return true;
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

int RunFlorvane(const QString& aSlozkaProgramu, const QStringList& aParametry) {
    // Names relative to the folder the program was started in are meant there
    // (also when they are handed over to a running instance, which has a
    // current folder of its own).
    const QStringList parametry = ParametryVAktualniSlozce(aParametry, QDir::currentPath());
    // The desktop entry and the ".prj" type are installed for this user only
    // when asked for; the program then ends without a window.
    if (parametry.contains(QLatin1String(kPrepinacInstalaceDesktopu))) {
        try {
            RegistrujPriponuProjektu(QCoreApplication::applicationFilePath());
            return 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", qPrintable(ExceptionMessage(e)));
            return 1;
        }
    }
    InicializujProgram(aSlozkaProgramu, parametry);
    const auto konec = qScopeGuard([] {
        InstalujDatabankuRostlin(nullptr, nullptr);  // the browser goes before its bank
        UvolniProgramovaData();
        UkonciJadroPrvku();
    });

    // A second start hands its command line over and ends; one whose
    // hand-over was not taken goes on and opens its files itself.
    tQuvSingleInstance instance(tQuvSingleInstance::DefaultName());
    if (!instance.CheckSingleInstance(true, kKodPredaniParametru, BlokParametru(parametry))) return 0;
    // What later starts hand over is kept from now on and opened once the
    // main window has ended its first showing (a start can take a while, and
    // its boxes let the hand-overs in).
    tPrijemPredani predani;
    TMainForm* hlavni = nullptr;
    const auto vyrid = [&predani, &hlavni] {
        if (hlavni) predani.Vyrid([&hlavni](uint64_t kod, const QByteArray& blok) { return hlavni->PrijmiPredani(kod, blok); });
    };
    instance.SetReceiver([&predani, &hlavni, vyrid](uint64_t kod, const QByteArray& blok) {
        if (!predani.Prijmi(kod, blok)) return false;
        if (hlavni) QTimer::singleShot(0, hlavni, Guarded(vyrid));
        return true;
    });
    const auto bezPredani = qScopeGuard([&instance] { instance.SetReceiver({}); });

    NactiKonfiguraciASlozky(parametry);
    // The plans named on the command line find the memory for their
    // elements ready when they are read: the first, read ahead on a worker,
    // in the worker's own heap (tCteniPredem), the others in the main one.
    QStringList plany;
    for (const QString& nazev : NazvyProjektuZParametru(parametry)) plany << AbsoluteFileName(nazev, Slozky().Projekty);
    const bool cistPredem = !plany.isEmpty() && tCteniPredem::Povoleno();
    const tPametProProjekty pamet(PametProNacteni(plany.mid(cistPredem ? 1 : 0)));
    QApplication::setApplicationDisplayName(QStringLiteral("Florvane"));
    // the desktop matches the windows with the installed entry "quv.desktop"
    QGuiApplication::setDesktopFileName(QStringLiteral("quv"));
    NastavJazykProgramu(SouborProgramu());  // the user's language of the texts, chosen at an earlier start
    // Qt's own texts (the buttons of the messages, the file dialogs) in the
    // interface's language when it is Slovak, else in the report language
    const bool slovensky = UlozenyJazyk(SouborProgramu()).startsWith(QLatin1String("SK"));
    QTranslator prekladQt;
    NactiPrekladyQt(slovensky ? 1 : Config().JazykSestavy, prekladQt);
    // Numbers in the interface's language (the locale before comes back when
    // the run ends: a test runs the program more than once).
    const QLocale jinyFormat;
    NastavFormatCiselProgramu(slovensky);
    const auto formatZpet = qScopeGuard([jinyFormat] { QLocale::setDefault(jinyFormat); });
    tFiltrNapovedy napoveda;
    qApp->installEventFilter(&napoveda);

    // The program's data (the element kinds, the plant bank, the textures)
    // come before the main window: the plan named first on the command line
    // is read on a worker as soon as what its reading takes is loaded, while
    // the rest of the data and the main window are made, and its opening
    // then takes the project read (tCteniPredem). The loaders' failures are
    // logged as the main window logs those of the event loop.
    TMainForm::ZapisujSelhaniDoHlaseni();
    const auto bezHlaseni = qScopeGuard([] {
        SetErrorLogger({});
        SetMessageLogActiveWindow({});
    });
    std::unique_ptr<tCteniPredem> predem;
    std::unique_ptr<TMainForm> okno;
    int vysledek = 1;
    try {
        NactiDataProCteni();
        if (cistPredem) predem = std::make_unique<tCteniPredem>(plany.front());
        NactiDataKresleni();
        if (predem) predem->PripravPamet();
        okno = std::make_unique<TMainForm>(parametry);
        okno->NastavCteniPredem(predem.get());
        TMainForm* o = okno.get();
        SledujPrvniVykresleni(*o);
        InstalujDatabankuRostlin(ProgramovaData().Dreviny.get(), ProgramovaData().Poznamky.get());
        OverSluzby();  // a service nobody installed ends the start here, not in the user's hands
        NactiIkonyOken();
        o->ZkusZobrazitNovinky();
        o->show();
        QTimer::singleShot(0, o, Guarded([o, &hlavni, vyrid] {
            o->PrvniZobrazeni();
            hlavni = o;
            vyrid();  // what was handed over during the start
            // the diagnostics offer and then the welcome screen come once the first showing has ended
            QTimer::singleShot(0, o, Guarded([o] { o->NabidkyPoStartu(); }));
        }));
        vysledek = QApplication::exec();
    } catch (...) {
        // a loader failed: shown and logged, the main window never comes up
        HandleCurrentException();
    }
    hlavni = nullptr;
    return vysledek;
}
