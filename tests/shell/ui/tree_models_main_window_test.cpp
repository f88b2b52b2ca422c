// The batch precomputation of the tree models opens from the main window's
// Data menu, runs over the databank with its workers and closes once they end.
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QThread>

#include "support/dialog_test_steps.h"
#include "support/test_environment.h"
#include "plantlook/tree_model_definition.h"
#include "plantlook/ui/tree_model_batch_dialog.h"
#include "running_main_window_fixture.h"

namespace {

// The test registers its steps, opens the modal dialog from the menu, starts the batch and polls
// until the workers stop, then closes the dialog so that the menu action can return.
class TreeModelsMainWindowTest : public tBeziciHlavniOknoTest {
protected:
    QObject fCasovace;
};

}  // namespace

TEST_F(TreeModelsMainWindowTest, TheBatchOpensFromTheDataMenuRunsAndCloses) {
    QTemporaryDir data;
    SlozkyModeluStromu().SlozkaDat = [&] { return data.path() + QLatin1Char('/'); };
    // Declared after data, so it runs first at the end of the scope and drops the callback before
    // the folder it refers to is destroyed.
    const auto obnov = qScopeGuard([] { SlozkyModeluStromu() = {}; });
    bool videno = false;
    PriModalnimDialogu<TModelStromuPripravaForm>(
        fCasovace,
        [](TModelStromuPripravaForm& f) {
            EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Příprava prostorových modelů dřevin"));
            EXPECT_FALSE(f.ePocetJader->text().isEmpty());
            const int vlaken = f.ePocetVlaken->text().toInt();
            EXPECT_GE(vlaken, 1);
            EXPECT_LE(vlaken, 8);
            // The eighth progress item shows only with eight workers; with 4 it is hidden.
            EXPECT_EQ(f.ePrubeh[7]->isVisibleTo(&f), vlaken == 8);
            QTest::mouseClick(f.btnStart, Qt::LeftButton);
            // The sleeps add up to at most 2000 × 5 ms = 10 s. tminfoTimer is called directly
            // because this loop processes no events.
            for (int i = 0; i < 2000 && f.Priprava->BeziVypocet(); ++i) {
                QThread::msleep(5);
                f.tminfoTimer();
            }
            EXPECT_FALSE(f.Priprava->BeziVypocet());
            EXPECT_TRUE(f.btnZavrit->isEnabled());
            EXPECT_FALSE(f.btnPrerusit->isEnabled());
            QTest::mouseClick(f.btnZavrit, Qt::LeftButton);
        },
        videno);
    A("aModelStromuPriprava")->trigger();
    Obnov();
    EXPECT_TRUE(videno);
}
