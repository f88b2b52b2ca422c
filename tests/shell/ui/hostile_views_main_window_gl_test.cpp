// Saved 3D views whose cameras hold numbers no dialog gives (NaN, an
// infinity: a damaged or foreign project), from the real main window: each
// opens in a 3D window as the saved-views window's "Zobrazit" opens it, the
// window draws the garden and prints it to PDF.
#include <QPrinter>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>

#include "core/stream.h"
#include "core/stream_primitives.h"
#include "elements/built/paved_area.h"
#include "planview/ui/view_3d_window.h"
#include "planview/view_3d.h"
#include "running_main_window_fixture.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "view3d/saved_views.h"
#include "view3d/ui/view_print_dialog.h"
#include "view3d/view3d_services.h"
#include "view3d/view_parameters.h"

namespace {

/// The view read from its camera's stored record, as opening a project reads it.
template <class tPohledDruhu>
tPohledDruhu* NactenyPohled(tProjekt& aProjekt, const std::function<void(tStream&)>& aKamera) {
    auto* v = new tPohledDruhu(&aProjekt);
    tMemoryStream s;
    aKamera(s);
    s.SetPosition(0);
    v->DataPohledu.Get(s, false);
    EXPECT_EQ(s.BytesLeft(), 0);
    bool ok = false;
    aProjekt.PridejPrvek(&aProjekt.VsechnyPrvky, v, true, ok);
    EXPECT_TRUE(ok);
    return v;
}

int BarevVObraze(const QImage& o) {
    QSet<QRgb> b;
    for (int y = 0; y < o.height(); y += 4)
        for (int x = 0; x < o.width(); x += 4) b.insert(o.pixel(x, y) & 0xF0F0F0);
    return int(b.size());
}

class HostileViewsMainWindow : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        InstalujPrvky3D();
        tBeziciHlavniOknoTest::SetUp();
        InstalujSluzby3D(false);
        FakeUser().fWarnings.clear();
        P().Vykres.OblohaTyp = 0;
        auto* pl = new tZpevnenaPlocha(&P());
        pl->Vyska = 0.4;
        pl->Material->SetBarvaBgra(0xFF3A8A3Au, 0, 0);
        bool ok = false;
        P().PridejPrvek(&P().VsechnyPrvky, pl, true, ok);
        ASSERT_TRUE(ok);
    }
    TZobrazeni3DForm* Okno3D() { return dynamic_cast<TZobrazeni3DForm*>(AktivniOkno); }
};

TEST_F(HostileViewsMainWindow, ACameraOfNaNsOpensDrawsTheGardenAndPrints) {
    const double nan = std::nan("");
    const double zle[] = {nan, HUGE_VAL};
    std::vector<tUlozenyPohled*> pohledy;
    for (double z : zle) {
        // an axonometry: centre, turn, elevation, scale, the section and its marks
        pohledy.push_back(NactenyPohled<tPohledAxonometrie>(P(), [z](tStream& s) {
            for (int i = 0; i < 5; ++i) s.WriteDouble(z);
            s.WriteBool(false);
            for (int i = 0; i < 5; ++i) s.WriteDouble(z);
        }));
        // a perspective: the eye, turn, pitch, horizon, field of view, fog, photo
        pohledy.push_back(NactenyPohled<tPohledPerspektiva>(P(), [z](tStream& s) {
            for (double d : {z, z, z}) s.WriteDouble(d);
            s.WriteBool(true);
            for (double d : {z, z, z, z}) s.WriteDouble(d);
            s.WriteBool(false), s.WriteInt32(5), s.WriteUInt32(0xFFC0C0C0);
            s.WriteByte(0);
            s.WriteBool(false);
            WriteStringToStream(s, QString());
            s.WriteDouble(z);
        }));
    }
    for (tUlozenyPohled* u : pohledy) {
        SCOPED_TRACE(u->DejTypPohledu().toStdString());
        ASSERT_TRUE(UkazPohled(P(), V(), *u));
        Obnov();
        TZobrazeni3DForm* okno = Okno3D();
        ASSERT_NE(okno, nullptr);
        const QImage obraz = okno->Snimek();
        // the garden under its sky, not a picture of one colour
        EXPECT_GT(BarevVObraze(obraz), 1);
        if (u->DejTypPohledu() == QStringLiteral("Axon.")) {
            EXPECT_EQ(obraz.pixel(obraz.width() / 2, obraz.height() / 2) & 0xFFFFFF, 0x3A8A3Au);
        }

        const QString pdf = fDir.filePath(QStringLiteral("pohled.pdf"));
        QFile::remove(pdf);
        okno->fDialogTiskarny = [&pdf, n = 0](QPrinter& t) mutable {
            t.setOutputFormat(QPrinter::PdfFormat);
            t.setOutputFileName(pdf);
            return ++n == 1;
        };
        QObject vlastnik;
        bool videno = false;
        PriModalnimDialogu<TTiskAxonForm>(
            vlastnik, [](TTiskAxonForm& d) { d.aTiskExecute(); }, videno);
        A("aTisk")->trigger();
        Obnov();
        EXPECT_TRUE(videno);
        EXPECT_GT(QFileInfo(pdf).size(), 1000) << FakeUser().fWarnings.join(QLatin1Char('|')).toStdString();
        // back to the plan for the next view
        for (TZobrazeniForm* f : O().SeznamOken())
            if (f->Pohled().TypOkna() == tTypOkna::toPudorys) O().Okna().Aktivuj(f);
        Obnov();
    }
}

}  // namespace
