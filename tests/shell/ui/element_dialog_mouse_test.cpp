// The property dialog opened with the mouse in the real main window, the
// clicks going the whole way a user's clicks go (the window system's
// events, the double click made of two presses, the context-menu event of
// a right press, the drawing job holding input back): a double click on the
// selected element and a right click on the selected element each open its
// dialog once; afterwards the view takes clicks as before.
#include <QTest>
#include <QWindow>
#include <cmath>

#include "document/project_undo.h"
#include "elements/annotation/ui/drawing_tool_dialogs.h"
#include "elements/annotation/ui/free_text_dialog.h"
#include "planview/drag_state.h"
#include "running_main_window_fixture.h"
#include "support/fake_user_interaction.h"

namespace {

class ElementDialogMouseTest : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        tBeziciHlavniOknoTest::SetUp();
        InstalujDialogyPopisnychPrvku();
        PrazdnyPlan();
        fKruh = Kruh(0, 0, 3);
        Obnov();
        // Every dialog that comes up is counted and cancelled.
        fHlidac.setInterval(5);
        QObject::connect(&fHlidac, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            fDialogy << QString::fromLatin1(d->metaObject()->className());
            d->reject();
        });
        fHlidac.start();
    }
    void TearDown() override {
        fHlidac.stop();
        tBeziciHlavniOknoTest::TearDown();
    }
    QWindow* Okno() { return O().windowHandle(); }
    /// The point of the plan in the main window's coordinates.
    QPoint Bod(double x, double y) { return Box()->mapTo(&O(), Pixel(x, y)); }
    /// A point of the outline away from the circle's handles.
    QPoint NaKruhu() { return Bod(fKruh->X + fKruh->Polomer * M_SQRT1_2, fKruh->Y + fKruh->Polomer * M_SQRT1_2); }
    void PravyKlik(QPoint b) {
        QTest::mouseClick(Okno(), Qt::RightButton, {}, b);
        Obnov();
    }

    tKresleniKruznice* fKruh = nullptr;
    QTimer fHlidac;
    QStringList fDialogy;
};

TEST_F(ElementDialogMouseTest, ADoubleClickOnTheSelectedElementOpensItsDialogOnce) {
    PravyKlik(NaKruhu());
    ASSERT_EQ(P().Vyber.Count(), 1);
    ASSERT_TRUE(fDialogy.isEmpty());
    const double x = fKruh->X, y = fKruh->Y;
    const int kroky = P().UndoProjektu().Zaznamy.Count();
    QTest::mouseDClick(Okno(), Qt::LeftButton, {}, NaKruhu());
    Obnov();
    EXPECT_EQ(fDialogy, QStringList{QStringLiteral("TKresleniKruzniceForm")});
    // The presses of the double click neither moved the circle nor left a drag or a step.
    EXPECT_EQ(fKruh->X, x);
    EXPECT_EQ(fKruh->Y, y);
    EXPECT_FALSE(Tazeni().Probiha());
    EXPECT_EQ(P().UndoProjektu().Zaznamy.Count(), kroky);
    EXPECT_EQ(P().Vyber.Count(), 1);

    // The view takes clicks as before: a right click on empty plan clears the selection.
    PravyKlik(Bod(20, 20));
    EXPECT_EQ(P().Vyber.Count(), 0);
    EXPECT_EQ(fDialogy.size(), 1);

    // Without a selection a double click opens nothing.
    QTest::mouseDClick(Okno(), Qt::LeftButton, {}, NaKruhu());
    Obnov();
    EXPECT_EQ(fDialogy.size(), 1);
}

TEST_F(ElementDialogMouseTest, ARightClickOnTheSelectedElementOpensItsDialogOnce) {
    PravyKlik(NaKruhu());
    ASSERT_EQ(P().Vyber.Count(), 1);
    EXPECT_TRUE(fDialogy.isEmpty());
    PravyKlik(NaKruhu());
    EXPECT_EQ(fDialogy, QStringList{QStringLiteral("TKresleniKruzniceForm")});
    EXPECT_FALSE(Tazeni().Probiha());

    // Again, at once after the dialog: it opens again, once.
    PravyKlik(NaKruhu());
    EXPECT_EQ(fDialogy.size(), 2);
    // Two right clicks quick enough to be a double click: the window system
    // gives the second press as the double click, and each of the two opens it.
    QTest::mouseDClick(Okno(), Qt::RightButton, {}, NaKruhu());
    Obnov();
    EXPECT_EQ(fDialogy.size(), 4);
    EXPECT_EQ(P().Vyber.Count(), 1);
}

TEST_F(ElementDialogMouseTest, TheDialogOpensAlsoWhileTheViewIsStillDrawing) {
    PravyKlik(NaKruhu());
    ASSERT_EQ(P().Vyber.Count(), 1);
    // A redraw is asked for and the click comes before it ran.
    V().VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
    QTest::mouseClick(Okno(), Qt::RightButton, {}, NaKruhu());
    Obnov();
    Obnov();
    EXPECT_EQ(fDialogy, QStringList{QStringLiteral("TKresleniKruzniceForm")});
    V().VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
    QTest::mouseDClick(Okno(), Qt::LeftButton, {}, NaKruhu());
    Obnov();
    Obnov();
    EXPECT_EQ(fDialogy.size(), 2);
}

}  // namespace
