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

    // A second start hands its command line over and ends.
    tQuvSingleInstance instance(tQuvSingleInstance::DefaultName());
    if (!instance.CheckSingleInstance(true, kKodPredaniParametru, BlokParametru(parametry))) return 0;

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
    QTranslator prekladQt;
    NactiPrekladyQt(Config().JazykSestavy, prekladQt);
    // (the locale before comes back when the run ends: a test runs the program more than once)
    const QLocale jinyFormat;
    NastavFormatCiselProgramu(Config().JazykSestavy == 1);
    const auto formatZpet = qScopeGuard([jinyFormat] { QLocale::setDefault(jinyFormat); });
    NastavJazykProgramu(SouborProgramu());  // the user's language of the texts, chosen at an earlier start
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
        instance.SetReceiver([o](uint64_t kod, const QByteArray& blok) { return o->PrijmiPredani(kod, blok); });
        SledujPrvniVykresleni(*o);
        InstalujDatabankuRostlin(ProgramovaData().Dreviny.get(), ProgramovaData().Poznamky.get());
        OverSluzby();  // a service nobody installed ends the start here, not in the user's hands
        NactiIkonyOken();
        o->ZkusZobrazitNovinky();
        o->show();
        QTimer::singleShot(0, o, Guarded([o] {
            o->PrvniZobrazeni();
            // the diagnostics offer and then the welcome screen come once the first showing has ended
            QTimer::singleShot(0, o, Guarded([o] { o->NabidkyPoStartu(); }));
        }));
        vysledek = QApplication::exec();
    } catch (...) {
        // a loader failed: shown and logged, the main window never comes up
        HandleCurrentException();
    }
    instance.SetReceiver({});
    return vysledek;
}
