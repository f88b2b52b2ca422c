#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

#include "canvas/drawing_target.h"
#include "canvas/hit_test_canvas.h"
#include "canvas/uni_canvas.h"
#include "core/raster_memory_limit.h"
#include "core/stream.h"
#include "document/element_core_state.h"
#include "document/element_list.h"
#include "document/project.h"
#include "document/project_services.h"
#include "elements/annotation/register_annotation_elements.h"
#include "elements/built/register_built_elements.h"
#include "elements/plants/register_plant_elements.h"
#include "planview/drawing_services.h"
#include "support/painter_picture_target.h"
#include "plantdb/project_plant_services.h"
#include "platform/platform_services.h"
#include "platform/user_interaction.h"
#include "view3d/view3d_services.h"

namespace {

/// A user who is never there: messages go nowhere, a question about
/// opening what could be read is answered Yes, a retry is cancelled.
class tFuzzUser final : public tUserInteraction {
public:
    void ShowWarning(const QString&) override {}
    void ShowError(const QString&) override {}
    int AskYesNoCancel(const QString&) override { return 1; }
    int AskYesNoAllCancel(const QString&) override { return 1; }
    int AskRetryCancel(const QString&) override { return -1; }
    void ErrorBeep() override {}
    tCursorHandle BeginWaitCursor() override { return 0; }
    void RestoreCursor(tCursorHandle) override {}
    void EndWaitCursor() override {}
    bool IsShiftDown() override { return false; }
    bool InputQuery(const QString&, const QString&, QString&) override { return false; }
    void ShowNotice(const QString&) override {}
};

/// The folders a fuzzed reader may write to: the autosave and data folders
/// of the run.
class tFuzzFolders final : public iNastaveniProjektu {
public:
    QString Autosave, Data;
    QString SlozkaAutosave() const override { return Autosave; }
    QString SlozkaDat() const override { return Data; }
};

/// The run's home folder: removed at the end of the run (the state that
/// uses it is never freed).
QTemporaryDir& FuzzDir() {
    static QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/florvane-fuzz-XXXXXX")};
    return dir;
}

/// Whether the state is made for a target that draws in OpenGL.
bool& SOpenGl() {
    static bool gl = false;
    return gl;
}

struct tFuzzState {
    tFuzzState() {
        // OpenGL needs an X display (the offscreen platform has none): a GL
        // target takes the display's platform when there is a display.
        const bool displej = SOpenGl() && !qEnvironmentVariableIsEmpty("DISPLAY");
        qputenv("QT_QPA_PLATFORM", displej ? "xcb" : "offscreen");
        const QByteArray home = Dir.path().toUtf8();
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", home + "/.config");
        qputenv("XDG_DATA_HOME", home + "/.local/share");
        qputenv("XDG_CACHE_HOME", home + "/.cache");
        App = std::make_unique<QGuiApplication>(Argc, Argv);
        Folder = Dir.path() + QLatin1Char('/');
        InstalujSluzbyPlatformy({&User});
        InicializujJadroPrvku({});
        InstalujPopisnePrvky();
        InstalujStavebniPrvky();
        InstalujPrvkyRostlin();
        InstalujSluzbyPudorysu();
        InstalujRostlinneSluzbyProjektu(nullptr);
        Nastaveni.Autosave = Folder + QStringLiteral("Autosave");
        QDir().mkpath(Nastaveni.Autosave);
        Nastaveni.Data = Folder + QStringLiteral("Data");
        QDir().mkpath(Nastaveni.Data);
        InstalujNastaveniProjektu(&Nastaveni);
    }
    int Argc = 1;
    char Name[8] = "fuzz";
    char* Argv[2] = {Name, nullptr};
    QTemporaryDir& Dir = FuzzDir();
    std::unique_ptr<QGuiApplication> App;
    QString Folder;
    tFuzzFolders Nastaveni;
    tFuzzUser User;
    // A raster the program would make on a large machine (half its memory)
    // is beyond the fuzzer's own memory limit: the runs take the limit of a
    // small one, so what the check admits is what a run can hold.
    tOmezeniPametiRastru PametRastru{int64_t(256) << 20};
};

tFuzzState& State() {
    static tFuzzState* s = new tFuzzState;  // lives to the end of the run
    return *s;
}

/// The view centre for an element: its position when it is an ordinary
/// plan position, else the origin.
double Stred(double v) { return std::isfinite(v) && std::fabs(v) < 1e9 ? v : 0; }

/// A painter target on the picture at 30 pixels a metre, centred on (x, y).
void PripravPainter(tPlatno& k, QImage& img, double x, double y) { PripravPlatnoNaObrazek(k, img, x, y, 30); }

}  // namespace

void FuzzInit() { State(); }

void FuzzInitGl() {
    static const bool hotovo = [] {
        SOpenGl() = true;
        State();
        InstalujSluzby3D(false);
        return true;
    }();
    (void)hotovo;
}

const QString& FuzzFolder() { return State().Folder; }

QString WriteFuzzFile(const QString& relativeName, const uint8_t* data, size_t size) {
    const QString path = FuzzFolder() + relativeName;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(path));
    f.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

std::unique_ptr<tProjekt> OpenFuzzProject(const uint8_t* data, size_t size) {
    auto p = std::make_unique<tProjekt>();
    p->NazevSouboru = FuzzFolder() + QStringLiteral("Fuzz.prj");
    p->Loading = true;
    bool otevren = false;
    RunReader([&] {
        tMemoryStream s(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        p->Get(s, false);
        otevren = true;
    });
    p->Loading = false;
    if (!otevren) p.reset();
    return p;
}

void DrawEveryElement(tProjekt& p) {
    QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
    {
        // The project's own redraw of the plan around the origin.
        tPlatno k;
        PripravPainter(k, img, 0, 0);
        k.Projekt = &p;
        bool prerusil = false;
        k.UniCanvas->BeginDraw();  // as the view window brackets its redraw
        p.PrekresliNove(&k, tCastiObrazu::coPozadi, img.rect(), false, prerusil, nullptr, true, true, 100, false,
                        false);
        k.UniCanvas->EndDraw();
    }
    const int n = p.VsechnyPrvky.Count();
    for (int i = 0; i < n && i < p.VsechnyPrvky.Count(); ++i) {
        tObjektQv* e = p.VsechnyPrvky[i];
        if (!e) continue;
        const double x = Stred(e->GetX()), y = Stred(e->GetY());
        {
            tPlatno k;
            PripravPainter(k, img, x, y);
            k.Projekt = &p;
            k.UniCanvas->BeginDraw();
            e->PripravBBox2D();
            e->Zobraz(k, e->GetX(), e->GetY(), 0);
            k.UniCanvas->EndDraw();
        }
        // The hit tests of the view: what a drag rectangle around the
        // element covers, and what lies nearest the mouse there.
        tPrvky nalezene(nullptr, nullptr, nullptr);
        p.VsechnyPrvky.NajdiPrvkyVOblasti(x - 1, y - 1, x + 1, y + 1, false, nullptr, false, &p, true, &nalezene);
        nalezene.Clear();
        int index = -1;
        double vzdalenost = 0;
        p.VsechnyPrvky.NajdiNejblizsi(x, y, 4, 0, false, nullptr, false, &p, index, vzdalenost, nullptr);
    }
}
