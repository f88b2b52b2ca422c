// The sizes of the annotation dialogs reach as far as the project keeps
// them: each reader takes a size beyond its limit back as the element's
// default, so OK refuses such a value with the range message, the focus in
// its field and the element as it was, while the limit itself goes through
// and reads back the same. A line's new length that would put an end beyond
// the plan's reach is refused as well.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "core/number_input.h"
#include "core/read_values.h"
#include "document/element_list.h"
#include "document/element_types.h"
#include "elements/annotation/annotation_test_support.h"
#include "elements/annotation/drawing_dimension.h"
#include "elements/annotation/drawn_arc.h"
#include "elements/annotation/drawn_circle.h"
#include "elements/annotation/drawn_curve.h"
#include "elements/annotation/drawn_line.h"
#include "elements/annotation/free_text.h"
#include "elements/annotation/north_arrow.h"
#include "elements/annotation/picture_element.h"
#include "elements/annotation/slope_hatching.h"
#include "elements/annotation/surveying_baseline.h"
#include "elements/annotation/title_block.h"
#include "elements/annotation/ui/baseline_dialogs.h"
#include "elements/annotation/ui/drawing_dimension_dialog.h"
#include "elements/annotation/ui/drawing_tool_dialogs.h"
#include "elements/annotation/ui/free_text_dialog.h"
#include "elements/annotation/ui/north_arrow_and_scale_bar_dialogs.h"
#include "elements/annotation/ui/picture_dialog.h"
#include "elements/annotation/ui/title_block_dialog.h"
#include "support/fake_user_interaction.h"
#include "support/record_round_trip.h"

namespace {

// One row of the table. It holds factories instead of finished objects because kPole is
// initialised before main, when there is no QApplication yet and a widget cannot be made.
struct tPole {
    const char* nazev;
    std::function<std::unique_ptr<tObjektQv>()> prvek;
    std::function<std::unique_ptr<TVecForm>()> dialog;
    std::function<QLineEdit*(TVecForm&)> edit;
    double mez;  // the largest magnitude the element's reader keeps
};

// Each call makes a fresh element, so rows that share a kind cannot pass changed values on to one
// another.
template <class T>
std::function<std::unique_ptr<tObjektQv>()> Prvek() {
    return [] { return std::make_unique<T>(); };
}
template <class D>
std::function<std::unique_ptr<TVecForm>()> Dialog() {
    return [] { return std::make_unique<D>(); };
}
// Reaches an edit the dialog exposes as a member. The cast is to a reference, so a row that pairs
// the edit with the wrong dialog throws std::bad_cast instead of reading a foreign object.
template <class D>
std::function<QLineEdit*(TVecForm&)> Pole(QLineEdit* D::*e) {
    return [e](TVecForm& d) { return dynamic_cast<D&>(d).*e; };
}
// Finds an edit by its caption, for dialogs built on TKresleniForm. The lambda keeps only the
// pointer popis, so pass a string literal, which outlives the table.
std::function<QLineEdit*(TVecForm&)> Cislo(const char* popis) {
    return [popis](TVecForm& d) { return dynamic_cast<TKresleniForm&>(d).Edit(QString::fromUtf8(popis)); };
}

const double kRozmer = kNejvetsiRozmerPrvku;

// The test expects the range from -mez to mez in the message, so a field with an uneven range does
// not fit this table. The limit belongs to the field, not to the dialog: a circle's radius stops
// at kRozmer, its height at kNejvetsiSouradnice.
const tPole kPole[] = {
    {"circle radius", Prvek<tKresleniKruznice>(), Dialog<TKresleniKruzniceForm>(), Cislo("Poloměr:"), kRozmer},
    {"circle height", Prvek<tKresleniKruznice>(), Dialog<TKresleniKruzniceForm>(), Cislo("Relativní výška:"),
     kNejvetsiSouradnice},
    {"arc radius", Prvek<tKresleniKruhovyOblouk>(), Dialog<TKresleniKruhovyObloukForm>(), Cislo("Poloměr:"), kRozmer},
    {"arc start", Prvek<tKresleniKruhovyOblouk>(), Dialog<TKresleniKruhovyObloukForm>(), Cislo("Počáteční úhel [°]:"),
     kNejvetsiUhelOblouku},
    {"line height", Prvek<tKresleniUsecka>(), Dialog<TKresleniUseckaForm>(), Cislo("Relativní výška na konci:"),
     kRozmer},
    {"line length", Prvek<tKresleniUsecka>(), Dialog<TKresleniUseckaForm>(), Cislo("Délka úsečky:"),
     kNejvetsiSouradnice},
    {"curve marks", Prvek<tKresleniKrivka>(), Dialog<TKresleniKrivkaForm>(), Cislo("&Velikost značek:"), kRozmer},
    {"hatch length", Prvek<tSrafovaniSvahu>(), Dialog<TSrafovaniSvahuForm>(), Cislo("Délka krátkých šraf [%]:"),
     kNejvetsiProcentoSraf},
    {"text size", Prvek<tVolnyText>(), Dialog<TTextForm>(), Pole(&TTextForm::eVelikost), kRozmer},
    {"text width", Prvek<tVolnyText>(), Dialog<TTextForm>(), Pole(&TTextForm::eMaxSirka), kRozmer},
    {"text mark", Prvek<tVolnyText>(), Dialog<TTextForm>(), Pole(&TTextForm::eVelikostZnacky), kRozmer},
    {"dimension arrow", Prvek<tKotaVykresu>(), Dialog<TKotaVykresuForm>(), Pole(&TKotaVykresuForm::eVelikostSipky),
     kRozmer},
    {"dimension offset", Prvek<tKotaVykresu>(), Dialog<TKotaVykresuForm>(), Pole(&TKotaVykresuForm::eOdsazeniTextu),
     kRozmer},
    {"baseline font", Prvek<tMerickaPrimka>(), Dialog<TMerickaPrimkaForm>(), Pole(&TMerickaPrimkaForm::eVelikostPisma),
     kRozmer},
    {"north arrow", Prvek<tSeverka>(), Dialog<TSeverkaForm>(), Pole(&TSeverkaForm::ePrumer), kRozmer},
    {"picture width", Prvek<tObrazekVProjektu>(), Dialog<TObrazekVProjektuForm>(), Pole(&TObrazekVProjektuForm::eSirka),
     kRozmer},
    {"title block", Prvek<tPopisovePole>(), Dialog<TPopisovePoleForm>(), Pole(&TPopisovePoleForm::eStdVelikost),
     kRozmer},
};

/// The element's record read back into a new element of its kind, written again.
QByteArray ZnovuPrectene(const tObjektQv& p) {
    // Comparing whole records needs no knowledge of which member the edit writes: if the reader
    // swaps a value for its default, the second record differs from the first.
    const QByteArray zaznam = PutBytes(p);
    std::unique_ptr<tObjektQv> r = CreateElementByType(p.WhoAmI(nullptr, nullptr), nullptr);
    tMemoryStream s(zaznam);
    r->Get(s);
    return PutBytes(*r);
}

// Every row makes two attempts in the same open dialog: one and a half times the limit, which must
// be refused, then the limit itself, which must be accepted.
TEST(AnnotationDialogLimits, ASizeBeyondWhatTheProjectKeepsIsRefusedAndTheLimitReadsBack) {
    const tAnnotationTypes druhy;  // the dialogs copy the elements before writing
    for (const tPole& p : kPole) {
        SCOPED_TRACE(p.nazev);
        // Declared before the selection and the dialog, so it is destroyed after both; the
        // selection is told with false that it does not own the element.
        std::unique_ptr<tObjektQv> prvek = p.prvek();
        tVyber v(nullptr, nullptr, nullptr);
        v.Add(prvek.get(), false);
        const QByteArray pred = PutBytes(*prvek);
        std::unique_ptr<TVecForm> d = p.dialog();
        QLineEdit* e = p.edit(*d);
        ASSERT_NE(e, nullptr);

        d->Nastav(v, nullptr, false);
        d->show();
        // The focus check below asks the application, not the dialog, and the application has a
        // focus widget only once one of its windows is active. The pending events make that
        // happen.
        QApplication::processEvents();
        FakeUser().Reset();
        // Seventeen significant digits give back exactly the same double. With fewer, the typed
        // number could differ from the one in the expected message, and further down the limit
        // could round to just beyond itself.
        e->setText(QString::number(p.mez * 1.5, 'g', 17));
        d->OKClick();
        EXPECT_TRUE(d->isVisible());
        // The whole list is compared, so a second message fails the test as well as a wrong one.
        EXPECT_EQ(FakeUser().fErrors, QStringList{FloatRangeMessage(p.mez * 1.5, -p.mez, p.mez)});
        EXPECT_EQ(QApplication::focusWidget(), e);
        EXPECT_EQ(PutBytes(*prvek).toHex(), pred.toHex());

        FakeUser().Reset();
        // Nastav is not called again: a refusal has to leave the dialog usable, so that correcting
        // the one field is enough.
        e->setText(QString::number(p.mez, 'g', 17));
        d->OKClick();
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join(QLatin1Char('\n')).toStdString();
        // Without this check the next one would also pass if OK had written nothing, since an
        // untouched element reads back the same too.
        EXPECT_NE(PutBytes(*prvek).toHex(), pred.toHex());                   // the value went in
        EXPECT_EQ(ZnovuPrectene(*prvek).toHex(), PutBytes(*prvek).toHex());  // and comes back as typed
    }
}

// The line runs from 9e8 to 9e8 + 10. Stretched from its start to 5e8 it would end at 1.4e9. The
// length alone is acceptable, hence the expected message is about the reach of coordinates and not
// about the field's range.
TEST(AnnotationDialogLimits, ALineLengthThatTakesAnEndOutOfReachPutsTheLineBack) {
    const tAnnotationTypes druhy;
    tKresleniUsecka u;
    u.ZacatekX = 9e8;
    u.KonecX = 9e8 + 10;
    tVyber v(nullptr, nullptr, nullptr);
    v.Add(&u, false);
    TKresleniUseckaForm d;
    d.Nastav(v, nullptr, false);
    d.show();
    FakeUser().Reset();
    d.Edit(QString::fromUtf8("Délka úsečky:"))->setText(QStringLiteral("5e8"));
    d.OKClick();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(FakeUser().fErrors, QStringList{CoordinateReachMessage()});
    // Exact comparison is intended: the old ends have to come back as they were, and a recomputed
    // end could be off by a rounding error.
    EXPECT_EQ(u.ZacatekX, 9e8);
    EXPECT_EQ(u.KonecX, 9e8 + 10);
    d.hide();
}

}  // namespace
