// The view window's pictures: an editing state's cursor is the program's
// own cursor of that slot with its hot spot, the default slot the arrow; the
// window takes the icon of its view kind with its caption.
#include <QApplication>
#include <QTest>

#include "core/program_cursors.h"
#include "core/ui/program_icons.h"
#include "planview/ui/view_window.h"
#include "../view_fixture.h"

namespace {

class ObrazkyOkna : public tPohledTest {
protected:
    ObrazkyOkna() {
        NactiIkonyOken();
        fForm = std::make_unique<TZobrazeniForm>(fPP.get(), &P().VsechnyPrvky);
        fForm->show();
        QApplication::processEvents();
    }
    std::unique_ptr<TZobrazeniForm> fForm;
};

}  // namespace

TEST_F(ObrazkyOkna, CursorsAndIcon) {
    fForm->NastavKurzor(tKurzor::OtocAkt);
    EXPECT_EQ(fForm->PaintBox->cursor().shape(), Qt::BitmapCursor);
    const tKurzorProgramu* k = NajdiKurzorProgramu(5);
    EXPECT_EQ(fForm->PaintBox->cursor().hotSpot(), QPoint(k->HotX, k->HotY));
    fForm->NastavKurzor(tKurzor::Vychozi);
    EXPECT_FALSE(fForm->PaintBox->testAttribute(Qt::WA_SetCursor));
    fForm->VytvorJmenoOkna(QString());
    EXPECT_FALSE(fForm->window()->windowIcon().isNull());
}
