// Editing in a real plan window (shown on the offscreen platform) with real
// mouse and key events over a project of real built and annotation
// elements, drawn by the project's drawing job:
// - a right click selects the element under the mouse and one on empty
//   space clears; a left rectangle dragged to the right selects what it
//   encloses, one dragged to the left what it touches;
// - a left drag moves the selection only once the mouse left the 2-pixel
//   circle, and undo and redo take the move back and again;
// - a middle drag turns the selected element to the mouse's direction,
//   with Shift in 15-degree steps; undo and redo;
// - a dragged vertex with Shift lines up with its neighbour; undo and redo;
// - the arrow keys scroll by the bars' small step, with Shift by a tenth;
// - a dragged point snaps with Alt to the grid whatever lies nearer (the
//   grabbed point too, at the press), else to an element's point before the
//   guide lines, else to the crossing of guide lines or a line;
// - the job draws the moved selection: the finished image changes where the
//   element went and keeps the background where it was;
// - a step of a drag (move, turn, vertex, two elements at once) redraws only
//   the pixels the selection covered and covers, and that picture equals
//   the whole window drawn again, pixel for pixel (a wide pen, grid in
//   front, guide lines, a text and a paved area around);
// - the grabbed window (grid, elements with y growing upwards, the selected
//   one in the selection colour, half-transparent guide lines, anti-aliased)
//   matches its reference picture within a small tolerance.
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <numbers>

#include "document/guide_lines.h"
#include "document/project_guide_lines.h"
#include "elements/annotation/drawn_circle.h"
#include "elements/annotation/drawn_line.h"
#include "elements/annotation/free_text.h"
#include "elements/annotation/register_annotation_elements.h"
#include "elements/built/paved_area.h"
#include "elements/built/register_built_elements.h"
#include "planview/drawing_services.h"
#include "planview/interaction_handlers.h"
#include "planview/ui/view_window.h"
#include "../view_fixture.h"
#include "support/event_pump.h"
#include "support/reference_image.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr uint32_t kUndo = 1075, kRedo = 1076;

class EditaceVOkne : public tPohledTest {
protected:
    EditaceVOkne() {
        InstalujStavebniPrvky();
        InstalujPopisnePrvky();
        InstalujSluzbyPudorysu();
        fForm = std::make_unique<TZobrazeniForm>(fPP.get(), &P().VsechnyPrvky);
        fForm->resize(820, 620);
        fForm->show();
        QApplication::processEvents();
        V().Okno.Meritko = 100;
        V().NovaObsluha = &tObsluhaObdelnikovyVyber::Vytvor;
        V().PrepocitejPlatno(true);
        Dokresli();
    }
    ~EditaceVOkne() override {
        fForm.reset();
        InstalujPomuckyKresleni(nullptr);
        InstalujSluzbyPrvku(nullptr);
    }

    tPohled& V() { return fForm->Pohled(); }
    QWidget* Box() { return fForm->PaintBox; }
    /// The element at a place of the drawing order (undo swaps in copies).
    template <class T>
    T* Prvek(int i) {
        return dynamic_cast<T*>(P().VsechnyPrvky.Items(i));
    }
    /// Lets the drawing job finish.
    void Dokresli() {
        ASSERT_TRUE(ProcessEventsUntil(
            [&] { return !fForm->Uloha().Bezi() && V().PrekreslitOdCasti == tCastiObrazu::coPopredi; }));
    }

    template <class T>
    T* Pridej(T* p) {
        bool ok = false;
        P().PridejPrvek(&P().VsechnyPrvky, p, true, ok);
        EXPECT_TRUE(ok);
        return p;
    }
    tKresleniKruznice* Kruh(double x, double y, double r) {
        auto* k = new tKresleniKruznice(fP.get());
        k->X = x;
        k->Y = y;
        k->Polomer = r;
        return Pridej(k);
    }
    tKresleniUsecka* Usecka(double x1, double y1, double x2, double y2) {
        auto* u = new tKresleniUsecka(fP.get());
        u->ZacatekX = x1;
        u->ZacatekY = y1;
        u->KonecX = x2;
        u->KonecY = y2;
        return Pridej(u);
    }
    tZpevnenaPlocha* Plocha(double x, double y) {
        auto* p = new tZpevnenaPlocha(fP.get());
        p->X = x;
        p->Y = y;
        return Pridej(p);
    }

    /// A guide line of the kind (0 horizontal, 1 vertical: one line, no
    /// mirror; 2 inclined; 3 circle) through the point; returns it for more settings.
    tVodiciCara* VodiciCara(int aDruh, double x, double y) {
        auto c = NewGuideLine(aDruh);
        c->NastavStred(x, y);
        if (aDruh < 2) static_cast<tVodiciCaraVodorovnaPrimka*>(c.get())->ObeStrany = false;
        tVodiciCara* cara = c.get();
        P().VodiciCaryProjektu().Cary.Add(std::move(c));
        return cara;
    }
    /// The paint-box pixel of a plan point (the tests use points on whole pixels).
    QPoint Pixel(double x, double y) {
        double px, py;
        V().PixelZBodu(x, y, px, py);
        return QPoint(int(std::lround(px)), int(std::lround(py)));
    }
    void Mys(QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::MouseButtons held, Qt::KeyboardModifiers m = {}) {
        QMouseEvent e(t, QPointF(p), QPointF(Box()->mapToGlobal(p)), b, held, m);
        QApplication::sendEvent(Box(), &e);
    }
    void Stiskni(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        Mys(QEvent::MouseButtonPress, p, b, b, m);
    }
    void Tahni(QPoint p, Qt::MouseButtons b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        Mys(QEvent::MouseMove, p, Qt::NoButton, b, m);
    }
    void Pust(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        Mys(QEvent::MouseButtonRelease, p, b, Qt::NoButton, m);
    }
    void Klikni(QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers m = {}) {
        Stiskni(p, b, m);
        Pust(p, b, m);
    }
    /// A drag of the button from a to b in one step, released at b.
    void Pretahni(QPoint a, QPoint b, Qt::MouseButton t = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        Stiskni(a, t, m);
        Tahni(b, t, m);
        Pust(b, t, m);
    }

    std::unique_ptr<TZobrazeniForm> fForm;
};

TEST_F(EditaceVOkne, ARightClickSelectsAndRectanglesEncloseToTheRightAndTouchToTheLeft) {
    tZpevnenaPlocha* a = Plocha(-3, 0);
    tZpevnenaPlocha* b = Plocha(3, 0);
    Klikni(Pixel(-3, 0.5), Qt::RightButton);
    EXPECT_TRUE(a->Sel);
    EXPECT_FALSE(b->Sel);
    Klikni(Pixel(0, 4), Qt::RightButton);  // empty space
    EXPECT_EQ(P().Vyber.Count(), 0);

    Pretahni(Pixel(-5, -2), Pixel(5, 2));  // to the right: both enclosed
    EXPECT_TRUE(a->Sel);
    EXPECT_TRUE(b->Sel);
    Klikni(Pixel(0, 4), Qt::RightButton);
    Pretahni(Pixel(0.5, 2), Pixel(-2, -2));  // to the left: a touched, b not
    EXPECT_TRUE(a->Sel);
    EXPECT_FALSE(b->Sel);
    Klikni(Pixel(0, 4), Qt::RightButton);
    Pretahni(Pixel(-2, 2), Pixel(0.5, -2));  // to the right: a not enclosed
    EXPECT_EQ(P().Vyber.Count(), 0);
}

TEST_F(EditaceVOkne, ALeftDragMovesBeyondTwoPixelsAndUndoRedoTakeItBackAndAgain) {
    Kruh(0, 0, 2);
    Klikni(Pixel(0.75, 0.75), Qt::RightButton);
    ASSERT_EQ(P().Vyber.Count(), 1);
    const int kroku = P().CisloPosledniOperace;
    const QPoint start = Pixel(0.75, 0.75);
    Stiskni(start);
    Tahni(start + QPoint(2, 0));  // on the 2-pixel circle: not yet a drag
    EXPECT_DOUBLE_EQ(Prvek<tKresleniKruznice>(0)->X, 0);
    Tahni(Pixel(1.75, 1.25));
    Pust(Pixel(1.75, 1.25));
    EXPECT_NEAR(Prvek<tKresleniKruznice>(0)->X, 1, 1e-9);
    EXPECT_NEAR(Prvek<tKresleniKruznice>(0)->Y, 0.5, 1e-9);
    EXPECT_EQ(P().CisloPosledniOperace, kroku + 1);

    V().WmCommand(kUndo);
    EXPECT_NEAR(Prvek<tKresleniKruznice>(0)->X, 0, 1e-9);
    EXPECT_NEAR(Prvek<tKresleniKruznice>(0)->Y, 0, 1e-9);
    V().WmCommand(kRedo);
    EXPECT_NEAR(Prvek<tKresleniKruznice>(0)->X, 1, 1e-9);
    EXPECT_NEAR(Prvek<tKresleniKruznice>(0)->Y, 0.5, 1e-9);
}

TEST_F(EditaceVOkne, TheJobDrawsTheMovedSelection) {
    Kruh(0, 0, 1);
    V().Prekresli();
    Dokresli();
    const QPoint staryObrys = Pixel(1, 0), novyObrys = Pixel(4, 0);
    const QRgb pozadi = fForm->Obraz().pixel(novyObrys);
    EXPECT_NE(fForm->Obraz().pixel(staryObrys), pozadi);
    Klikni(Pixel(0.25, 0.25), Qt::RightButton);
    Pretahni(Pixel(0.25, 0.25), Pixel(3.25, 0.25));
    Dokresli();
    EXPECT_NE(fForm->Obraz().pixel(novyObrys), pozadi);
    EXPECT_EQ(fForm->Obraz().pixel(staryObrys), pozadi);
}

/// Pixels in which two pictures of one size differ.
int RozdilnychPixelu(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

TEST_F(EditaceVOkne, ADragStepRedrawsOnlyWhereTheSelectionWasAndIsAndEqualsTheWholeWindowDrawnAgain) {
    P().Rastr.Zobr = 1;
    P().Rastr.Velikost = 1;
    P().Rastr.ZobrazitVPopredi = true;
    P().Vykres.SilneCaryObr = true;
    Plocha(-4, 2);
    Kruh(3, 1, 1.5);
    Usecka(-6, -4, 2, -3)->CaraBgra.Tloustka = 12;  // a wide pen
    auto* text = new tVolnyText(fP.get());
    text->X = -5;
    text->Y = -1;
    text->Text = QStringLiteral("Lípa srdčitá");
    Pridej(text);
    VodiciCara(0, 0, -1);
    static_cast<tVodiciCaraSikmaPrimka*>(VodiciCara(2, 0, 0))->Uhel = 30;
    V().PrepocitejPlatno(true);
    Dokresli();
    const QRect okno = fForm->Obraz().rect();

    // the elements by their places in the drawing order (undo swaps in copies)
    const int kruh = 1, usecka = 2, napis = 3;
    struct tPripad {
        const char* co;
        std::vector<int> vyber;
        Qt::MouseButton tlacitko;
        QPoint stisk;
        std::vector<QPoint> kroky;
    } pripady[] = {
        {"a move", {kruh}, Qt::LeftButton, Pixel(4.5, 1), {Pixel(5, 1), Pixel(5.5, 0.5), Pixel(6.25, -1)}},
        {"a turn", {usecka}, Qt::MiddleButton, Pixel(0, 3), {Pixel(-1, 3), Pixel(-2, 2.5), Pixel(-3, 1)}},
        {"a vertex", {usecka}, Qt::LeftButton, Pixel(2, -3), {Pixel(3, -2), Pixel(4, -1.5), Pixel(5, 0)}},
        {"two elements", {kruh, napis}, Qt::LeftButton, Pixel(4.5, 1), {Pixel(4, 2), Pixel(3, 3)}},
    };
    for (const tPripad& c : pripady) {
        SCOPED_TRACE(c.co);
        fPP->Deselect(&V());
        for (int i : c.vyber) fPP->Select(P().VsechnyPrvky.Items(i), &V(), true);
        Dokresli();
        Stiskni(c.stisk, c.tlacitko);
        for (const QPoint& kam : c.kroky) {
            Tahni(kam, c.tlacitko);
            ASSERT_TRUE(Tazeni().Pohnul);
            // only part of the window is asked for
            EXPECT_FALSE(V().PrekreslitOblast.isNull());
            EXPECT_NE(V().PrekreslitOblast & okno, okno);
            Dokresli();
            // The whole window over the same cached picture of the others
            // (the first step of a drag makes it; the later ones draw over it).
            const QImage krok = fForm->Obraz().copy();
            V().VyvolejPrekresleni(tCastiObrazu::coPrvkyVybrane);
            Dokresli();
            EXPECT_EQ(RozdilnychPixelu(krok, fForm->Obraz()), 0);
        }
        Pust(c.kroky.back(), c.tlacitko);
        Dokresli();
        // and as a redraw from nothing draws it
        const QImage konec = fForm->Obraz().copy();
        V().VyvolejPrekresleni(tCastiObrazu::coPozadi);
        Dokresli();
        EXPECT_EQ(RozdilnychPixelu(konec, fForm->Obraz()), 0);
        V().WmCommand(kUndo);
        Dokresli();
    }
}

TEST_F(EditaceVOkne, AMiddleDragTurnsToTheMouseWithShiftInFifteenDegreeSteps) {
    Usecka(-2, 0, 2, 0);
    Klikni(Pixel(1, 0), Qt::RightButton);
    ASSERT_EQ(P().Vyber.Count(), 1);
    // The direction of 50 degrees anticlockwise from +y.
    const double u = 50 * kPi / 180;
    const QPoint smer = Pixel(-3 * std::sin(u), 3 * std::cos(u));
    Pretahni(Pixel(0, 3), smer, Qt::MiddleButton);
    EXPECT_NEAR(Prvek<tKresleniUsecka>(0)->GetU(), u, 0.5 * kPi / 180);

    V().WmCommand(kUndo);
    EXPECT_NEAR(Prvek<tKresleniUsecka>(0)->GetU(), 0, 1e-9);
    Pretahni(Pixel(0, 3), smer, Qt::MiddleButton, Qt::ShiftModifier);
    EXPECT_NEAR(Prvek<tKresleniUsecka>(0)->GetU(), 45 * kPi / 180, 1e-9);
    V().WmCommand(kUndo);
    EXPECT_NEAR(Prvek<tKresleniUsecka>(0)->GetU(), 0, 1e-9);
    V().WmCommand(kRedo);
    EXPECT_NEAR(Prvek<tKresleniUsecka>(0)->GetU(), 45 * kPi / 180, 1e-9);
}

TEST_F(EditaceVOkne, AVertexDraggedWithShiftLinesUpWithItsNeighbour) {
    Usecka(-2, 0, 2, 0);
    Klikni(Pixel(1, 0), Qt::RightButton);
    ASSERT_EQ(P().Vyber.Count(), 1);
    Stiskni(Pixel(2, 0));
    Tahni(Pixel(3, 0.25), Qt::LeftButton, Qt::ShiftModifier);
    Pust(Pixel(3, 0.25), Qt::LeftButton, Qt::ShiftModifier);
    const tBod konec = Prvek<tKresleniUsecka>(0)->DejAbsBodCary(0, 1);
    EXPECT_NEAR(konec.xx, 3, 1e-9);
    EXPECT_NEAR(konec.yy, 0, 1e-9);

    V().WmCommand(kUndo);
    EXPECT_NEAR(Prvek<tKresleniUsecka>(0)->DejAbsBodCary(0, 1).xx, 2, 1e-9);
    V().WmCommand(kRedo);
    EXPECT_NEAR(Prvek<tKresleniUsecka>(0)->DejAbsBodCary(0, 1).xx, 3, 1e-9);

    // Without Shift the vertex goes where the mouse is.
    if (P().Vyber.Count() == 0) Klikni(Pixel(1, 0), Qt::RightButton);
    ASSERT_EQ(P().Vyber.Count(), 1);
    Pretahni(Pixel(3, 0), Pixel(3, 0.25));
    EXPECT_NEAR(Prvek<tKresleniUsecka>(0)->DejAbsBodCary(0, 1).yy, 0.25, 1e-9);
}

TEST_F(EditaceVOkne, ArrowKeysScrollByTheSmallStepAndShiftByATenth) {
    const double krok = V().Horiz.MalaZmena / 100.0;
    QTest::keyClick(Box(), Qt::Key_Right);
    EXPECT_NEAR(V().Platno.PosunX, krok, 1e-9);
    QTest::keyClick(Box(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_NEAR(V().Platno.PosunX, krok - (V().Horiz.MalaZmena / 10) / 100.0, 1e-9);
    QTest::keyClick(Box(), Qt::Key_Up);
    EXPECT_NEAR(V().Platno.PosunY, V().Vert.MalaZmena / 100.0, 1e-9);
    EXPECT_EQ(fForm->HorizScroll->value(), V().Horiz.Pozice);
}

class PrichytavaniVOkne : public EditaceVOkne {
protected:
    PrichytavaniVOkne() {
        VodiciCara(0, 0, 5);
        VodiciCara(1, 5, 0);
        P().Rastr.Zobr = 1;
        P().Rastr.Velikost = 1;
        P().Rastr.Prichyt = true;
        V().PrepocitejPlatno(true);
        Kruh(0, 0, 1);
        Klikni(Pixel(0.25, 0.25), Qt::RightButton);
    }
    /// Drags the selected circle by its point (0.25, 0.25) to the pixel and
    /// gives where that point went.
    tBod Presun(QPoint kam, Qt::KeyboardModifiers m = {}) {
        Pretahni(Pixel(0.25, 0.25), kam, Qt::LeftButton, m);
        auto* k = Prvek<tKresleniKruznice>(0);
        tBod b{k->X + 0.25, k->Y + 0.25};
        V().WmCommand(kUndo);
        return b;
    }
};

TEST_F(PrichytavaniVOkne, GridWithAltThenElementPointsThenGuideLines) {
    ASSERT_EQ(P().Vyber.Count(), 1);
    // Near the crossing of the guide lines: it catches the point.
    const tBod k = Presun(Pixel(5.125, 4.875));
    EXPECT_NEAR(k.xx, 5, 1e-9);
    EXPECT_NEAR(k.yy, 5, 1e-9);
    // Near the horizontal line only.
    const tBod h = Presun(Pixel(2.5, 5.125));
    EXPECT_NEAR(h.xx, 2.5, 1e-9);
    EXPECT_NEAR(h.yy, 5, 1e-9);

    // An element's point beside the crossing wins over it.
    tKresleniKruznice* druhy = Kruh(5.125, 5.125, 0.5);
    const tBod e = Presun(Pixel(5.0625, 5.0625));
    EXPECT_NEAR(e.xx, 5.125, 1e-9);
    EXPECT_NEAR(e.yy, 5.125, 1e-9);
    // With Alt the grid node wins over both; the press took the node
    // nearest the grabbed point, the circle's centre, so the centre lands on it.
    const tBod r = Presun(Pixel(5.0625, 5.0625), Qt::AltModifier);
    EXPECT_NEAR(r.xx - 0.25, 5, 1e-6);
    EXPECT_NEAR(r.yy - 0.25, 5, 1e-6);
    (void)druhy;
}

TEST_F(EditaceVOkne, TheWindowWithASelectionAndGuideLinesMatchesItsPicture) {
    P().Rastr.Zobr = 1;
    P().Rastr.Velikost = 1;
    Plocha(-4, 2);
    Kruh(3, 1, 1.5);
    Usecka(-6, -4, 6, -3);
    VodiciCara(0, 0, -1);
    VodiciCara(1, 1, 0);
    static_cast<tVodiciCaraSikmaPrimka*>(VodiciCara(2, 0, 0))->Uhel = 30;
    static_cast<tVodiciCaraKruznice*>(VodiciCara(3, 0, 0))->Polomer = 5;
    V().PrepocitejPlatno(true);
    Klikni(Pixel(3, 1.5), Qt::RightButton);
    ASSERT_EQ(P().Vyber.Count(), 1);
    Dokresli();
    const QImage okno = fForm->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(MatchesReference(okno, QStringLiteral("planview/plan_window_selection.png"), 8));
}

}  // namespace
