// Every action of the main window, run in the started program on a display
// with OpenGL windows, in an axonometry and in a perspective window of the new
// project: each answers with its operation, none with the notice "Tato funkce
// zatím není k dispozici." or an error box, and none is silent unless its
// window has nothing for it to work on. The actions that end the program or
// print are left out, and the ones that close the walked window come last.
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <utility>

#include "planview/ui/view_3d_window.h"
#include "started_program_walk.h"

namespace {

using StartedProgramGlActionsTest = tChodSpustenymProgramemTest;

/// A new 3D window of the new project's plan, its picture shown, active.
std::function<void(TMainForm&)> Okno3D(const char* aAkce) {
    return [aAkce](TMainForm& aOkno) {
        aOkno.Akce->Akce(QString::fromLatin1(aAkce))->trigger();
        tChodAkci::Obnov();
        auto* okno = dynamic_cast<TZobrazeni3DForm*>(AktivniOkno);
        ASSERT_NE(okno, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno->GlBox));
        tChodAkci::Obnov();
    };
}

/// What a 3D window of an empty plan rightly leaves as it was.
std::map<QString, const char*> BezCile3D(std::initializer_list<std::pair<const char*, const char*>> aPripadu) {
    std::map<QString, const char*> m = BezCile({{"aPrecislovat", "no plants to number"},
                                                {"aPrekreslit", "the same picture drawn again"}});
    for (const auto& [akce, proc] : aPripadu) m.emplace(QString::fromLatin1(akce), proc);
    return m;
}

TEST_F(StartedProgramGlActionsTest, InAnAxonometryWindow) {
    const tVysledekChodu v = Chod(Okno3D("aNoveOknoAxonometrie"), {});
    Over(v, BezCile3D({}), 80);
}

TEST_F(StartedProgramGlActionsTest, InAPerspectiveWindow) {
    const tVysledekChodu v = Chod(Okno3D("aNoveOknoPerspektiva"), {});
    Over(v,
         BezCile3D({{"aObsluhaPersp", "turning the observer is the left button's mode already"},
                    {"@xMeritko", "a perspective has no scale to set"}}),
         80);
}

}  // namespace
