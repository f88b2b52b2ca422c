// The property dialogs of benches, play equipment, water and sand features,
// garden equipment, stones, footbridges and stairs under the offscreen
// platform, as a table over the kinds: each fills from one element and from
// three that differ, writes what is typed to every selected element, keeps
// what is left empty, changes nothing on Storno or on a bad number; then the
// limits (a number beyond what the project keeps is refused), the rules that depend on an element's own values, and the
// check boxes, swatches, lists, radio groups, track bars and materials of a mixed selection.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "canvas/material.h"
#include "core/number_format.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/track_bar.h"
#include "document/element_types.h"
#include "document/ui/element_dialogs.h"
#include "elements/built/built_test_support.h"
#include "elements/built/register_built_elements.h"
#include "elements/built/ui/bin_and_lamp_dialogs.h"
#include "elements/built/ui/boulder_dialog.h"
#include "elements/built/ui/garden_equipment_dialogs.h"
#include "elements/built/ui/path_dialogs.h"
#include "elements/built/ui/playground_dialogs.h"
#include "elements/built/ui/register_built_dialogs.h"
#include "elements/built/ui/walkway_dialogs.h"
#include "elements/built/ui/water_feature_dialogs.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/locale_guard.h"
#include "support/record_round_trip.h"

namespace {

/// A kind's dialog reduced to one real field, type-erased for the table.
struct tDruhSDialogem {
    const char* jmeno;
    uint16_t kod;
    const char* titulek;
    // Gets the edit out of a dialog passed as plain QDialog. The cast inside is to a reference, so
    // a dialog of another class throws std::bad_cast instead of giving null.
    std::function<QLineEdit*(QDialog&)> edit;
    // Returns a reference, so the same accessor reads the value for comparison and sets up the
    // element that differs.
    std::function<double&(tObjektQv&)> pole;
    double hodnota;  ///< a value within the field's limits
};

// F and T are named by the caller, while B is deduced from the field pointer. B has to be separate
// because a pointer to an inherited field has the type of the class that declares it: the fountain
// passes T as tKasna, but its Base belongs to tPrvekPudorysu. The returned lambdas keep copies of
// the two member pointers, so the row stays usable after this call.
template <class F, class T, class B>
tDruhSDialogem Druh(const char* jmeno, uint16_t kod, const char* titulek, QLineEdit* F::*edit, double B::*pole,
                    double hodnota) {
    return {jmeno,
            kod,
            titulek,
            [edit](QDialog& d) { return dynamic_cast<F&>(d).*edit; },
            [pole](tObjektQv& e) -> double& { return static_cast<B&>(dynamic_cast<T&>(e)).*pole; },
            hodnota};
}

// The table is built on the first call and then shared by the tests that walk it. A new row needs
// hodnota within the limits of its kind, because it is typed and must come back unchanged. It
// should also differ from the value a new element has, or the Storno step and the write step would
// prove nothing.
const std::vector<tDruhSDialogem>& DruhySDialogem() {
    static const std::vector<tDruhSDialogem> t = {
        Druh<TLavickaForm, tLavicka>("bench", kKodLavicka, "Lavička", &TLavickaForm::eDelka, &tLavicka::Delka, 1.75),
        Druh<THoupackaForm, tHoupacka>("seesaw", kKodHoupacka, "Houpačka", &THoupackaForm::eDelka,
                                       &tHoupacka::Delka, 2.5),
        Druh<TKolotocForm, tKolotoc>("carousel", kKodKolotoc, "Kolotoč", &TKolotocForm::ePrumer, &tKolotoc::Prumer,
                                     2.25),
        Druh<TProlezackaForm, tProlezacka>("climbing frame", kKodProlezacka, "Prolézačka", &TProlezackaForm::eVyska,
                                           &tProlezacka::Vyska, 2.1),
        Druh<TPiskovisteForm, tPiskoviste>("sandpit", kKodPiskoviste, "Pískoviště", &TPiskovisteForm::eSirkaOkraje,
                                           &tPiskoviste::SirkaOkraje, 0.25),
        Druh<TBazenForm, tBazen>("pool", kKodBazen, "Bazén", &TBazenForm::eSirkaOkraje, &tBazen::SirkaOkraje, 0.45),
        Druh<TKasnaForm, tKasna>("fountain", kKodKasna, "Kašna, fontána", &TKasnaForm::eBase, &tPrvekPudorysu::Base,
                                 0.5),
        Druh<TSusakForm, tSusak>("clothes dryer", kKodSusak, "Sušák na prádlo", &TSusakForm::eSirka, &tSusak::Sirka,
                                 2.2),
        Druh<TSlunecnikForm, tSlunecnik>("parasol", kKodSlunecnik, "Slunečník", &TSlunecnikForm::ePrumer,
                                         &tSlunecnik::Prumer, 2.5),
        Druh<TPraporekForm, tPraporek>("flag", kKodPraporek, "Praporek", &TPraporekForm::eNadZemi,
                                       &tPraporek::NadZemi, 0.8),
        Druh<TKamenForm, tKamen>("stone", kKodKamen, "Kámen", &TKamenForm::eVyska, &tKamen::Vyska, 0.7),
        Druh<TMustekForm, tMustek>("footbridge", kKodMustek, "Můstek, lávka", &TMustekForm::eVyskaOblouku,
                                   &tMustek::VyskaOblouku, 0.3),
        Druh<TSchodyForm, tSchody>("stairs", kKodSchody, "Schody", &TSchodyForm::eNadZemiKonec,
                                   &tSchody::NadZemiKonec, 0.6),
    };
    return t;
}

/// A dialog of the pattern with a radio group (the railing on the left of footbridges).
class tVolbaZabradliProTest : public tFormularVazanychPoli<tMustek> {
public:
    // Binds one integer field to four buttons, so the stored value 0 to 3 is the position of the
    // caption in the list: 0 is "žádné" and 2 is the third button.
    tVolbaZabradliProTest() {
        QFormLayout* f = NovaSkupina(NovaMrizka(), nullptr, 0, 0);
        gZabradli = PridejVolbu(f, "Zábradlí vlevo:", &tMustek::ZabradliVlevo, {"žádné", "1", "2", "3"});
    }
    // Finds the button by its place among the children of the group, so i follows the order in
    // which the options were added. An index past the last one gives null.
    QRadioButton* Volba(int i) const { return gZabradli->findChildren<QRadioButton*>().value(i); }
    QGroupBox* gZabradli = nullptr;
};

// The elements belong to fZahrada.prvky, and fCast only points at some of them as the selection a
// dialog edits. The usual sequence in a test is Tri to make elements, changes made directly in
// their fields, Otevri for the first n of them, input into the widgets, then OKClick or Storno and
// a look at the fields.
class BuiltDialogsTest : public testing::Test {
protected:
    // FakeUser() is shared and not a member of the fixture, so messages left by an earlier test
    // would otherwise show up where fErrors is compared.
    void SetUp() override {
        InstalujStavebniPrvky();  // the dialogs copy the elements before they write
        InstalujDialogyStavebnichPrvku();
        FakeUser().Reset();
    }
    /// Three new elements of the kind.
    std::vector<tObjektQv*> Tri(uint16_t kod) {
        // The id is asked for just before the element joins the garden, so each later call already
        // sees the earlier elements. The raw pointer is noted before release() hands the element
        // over, and it stays usable as long as the garden holds the element.
        std::vector<tObjektQv*> t;
        for (int i = 0; i < 3; ++i) {
            std::unique_ptr<tObjektQv> e = CreateElementByType(kod, &fZahrada.pr);
            e->SetIdPrvku(fZahrada.prvky.DejVolneIdPrvku());
            t.push_back(e.get());
            fZahrada.prvky.Add(e.release(), true);
        }
        return t;
    }
    // Takes the type code from a temporary element made without a project, so the caller names
    // only the class. The code must be registered for that same class; otherwise the cast puts
    // null pointers in the list.
    template <class T>
    std::vector<T*> Tri() {
        std::vector<T*> t;
        for (tObjektQv* e : Tri(T(nullptr).WhoAmI(nullptr, nullptr))) t.push_back(dynamic_cast<T*>(e));
        return t;
    }
    /// The dialog of the kind for the first n of the elements.
    template <class F = QDialog, class T>
    std::unique_ptr<F> Otevri(const std::vector<T*>& t, int n, uint16_t kod = 0) {
        // The selection is one shared list that is refilled for every dialog, while dialogs opened
        // earlier in the same test may still exist. n must not exceed the number of elements. They
        // are added with false because the garden already owns them.
        fCast.Clear();
        for (int i = 0; i < n; ++i) fCast.Add(t[size_t(i)], false);
        // Code 0 means that the code of the first element decides, so all elements in t are
        // expected to be of one kind.
        if (!kod) kod = t.front()->WhoAmI(nullptr, nullptr);
        // The dialog has one owner throughout. Until the cast to F has succeeded, d would delete
        // it on any return; only then does d let go and the result take over. EXPECT is used with
        // an explicit null return because the ASSERT macros return without a value and so do not
        // compile in a function that returns one.
        std::unique_ptr<QDialog> d(CreateElementDialog(kod));
        auto* f = dynamic_cast<TVecForm*>(d.get());
        EXPECT_NE(f, nullptr);
        if (!f) return nullptr;
        f->Nastav(fCast, nullptr, false);
        auto* g = dynamic_cast<F*>(d.get());
        EXPECT_NE(g, nullptr);
        if (g) d.release();
        return std::unique_ptr<F>(g);
    }

    built_test::tZahrada fZahrada;
    tPrvky fCast;
};

TEST_F(BuiltDialogsTest, EachKindFillsFromOneOrThreeElementsWritesWhatIsTypedAndKeepsTheRest) {
    for (const tDruhSDialogem& d : DruhySDialogem()) {
        SCOPED_TRACE(d.jmeno);
        // Each kind produces one message further down, and the whole list is compared there, so it
        // has to start empty for every row.
        FakeUser().Reset();
        std::vector<tObjektQv*> t = Tri(d.kod);
        const double puvodni = d.pole(*t[0]);
        // Only the third element differs, so a dialog that compared just the first two would
        // wrongly show a value. For a field that starts at 1.5 the three hold 1.5, 1.5 and 1.625.
        d.pole(*t[2]) = puvodni + 0.125;

        // one element: every value shown, no count in the caption
        auto jeden = Otevri(t, 1);
        ASSERT_NE(jeden, nullptr);
        EXPECT_EQ(jeden->windowTitle(), QString::fromUtf8(d.titulek));
        EXPECT_EQ(d.edit(*jeden)->text(), FloatToStr(puvodni));

        // three that differ: the edit is empty and OK keeps each value
        auto tri = Otevri(t, 3);
        EXPECT_EQ(tri->windowTitle(), QString::fromUtf8(d.titulek) + QStringLiteral(" [3]"));
        EXPECT_EQ(d.edit(*tri)->text(), QString());
        // The static cast is valid because Otevri has already checked with a dynamic cast that the
        // dialog is a TVecForm. The list of messages is appended to the expectation so that a
        // refused OK shows its reason.
        static_cast<TVecForm&>(*tri).OKClick();
        EXPECT_EQ(tri->result(), QDialog::Accepted) << FakeUser().fErrors.join('|').toStdString();
        EXPECT_EQ(d.pole(*t[0]), puvodni);
        EXPECT_EQ(d.pole(*t[1]), puvodni);
        EXPECT_EQ(d.pole(*t[2]), puvodni + 0.125);

        // Storno writes nothing
        auto zrusit = Otevri(t, 3);
        // The typed value is a good one, so if the elements stay as they were, it is due to Storno
        // and not to a refused number.
        d.edit(*zrusit)->setText(FloatToStr(d.hodnota));
        static_cast<TVecForm&>(*zrusit).Storno->click();
        EXPECT_EQ(zrusit->result(), QDialog::Rejected);
        EXPECT_EQ(d.pole(*t[2]), puvodni + 0.125);

        // a bad number: the message, the focus on the edit, no element changed
        auto spatne = Otevri(t, 3);
        d.edit(*spatne)->setText(QStringLiteral("abc"));
        static_cast<TVecForm&>(*spatne).OKClick();
        // A dialog that is still open reports result 0, which is the same number as Rejected. The
        // check can therefore only say that it was not accepted; the message and the focus below
        // show that OK was really tried and turned down.
        EXPECT_NE(spatne->result(), QDialog::Accepted);
        EXPECT_EQ(FakeUser().fErrors, QStringList{QString::fromUtf8("Hodnota (desetinné číslo) je chybně zadána.")});
        EXPECT_EQ(spatne->focusWidget(), d.edit(*spatne));
        EXPECT_EQ(d.pole(*t[0]), puvodni);

        // typed (as a sum) goes to all three
        auto zapsat = Otevri(t, 3);
        // Splits the value into a sum to show that the edit evaluates expressions. For the bench,
        // 1.75 is typed as 1.5 plus 0.25, and for the sandpit 0.25 becomes 0 plus 0.25. The parts
        // pass through text and are added again, hence the comparison with a tolerance.
        d.edit(*zapsat)->setText(FloatToStr(d.hodnota - 0.25) + QStringLiteral("+") + FloatToStr(0.25));
        static_cast<TVecForm&>(*zapsat).OKClick();
        EXPECT_EQ(zapsat->result(), QDialog::Accepted) << FakeUser().fErrors.join('|').toStdString();
        for (tObjektQv* e : t) EXPECT_NEAR(d.pole(*e), d.hodnota, 1e-12);
    }
}

TEST_F(BuiltDialogsTest, NumbersAreClampedToTheirKindsLimitsWhenRead) {
    // The texts in the table are written with a decimal comma, as in "-0,5", so they need a locale
    // that reads the comma that way whatever the machine uses.
    tLocaleGuard cesky(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    struct tPripad {
        uint16_t kod;
        const char* jmeno;   ///< the field
        std::function<QLineEdit*(QDialog&)> edit;
        std::function<double(tObjektQv&)> pole;
        const char* text;
        double ocekavano;
    };
// A macro is needed because the edit and the field are bare names pasted into member accesses, and
// the field name also becomes the label in the trace. The conversion to double lets integer fields
// such as PocetStran share the table with real ones.
#define FL_PRIPAD(KOD, FORM, EDIT, TYP, POLE, TEXT, OCEKAVANO)                                             \
    tPripad {                                                                                              \
        KOD, #POLE, [](QDialog& d) { return dynamic_cast<FORM&>(d).EDIT; },                                \
            [](tObjektQv& e) { return double(dynamic_cast<TYP&>(e).POLE); }, TEXT, OCEKAVANO               \
    }
    // Limits belong to the field of a kind and are not shared by name. Two sides become 0 on a
    // carousel but 3 on a parasol, and a height of -1 becomes 0 on a sandpit but stays -1 on a
    // fountain. Rows whose expected number equals the typed one guard against a limit that is too
    // tight.
    const tPripad pripady[] = {
        FL_PRIPAD(kKodKolotoc, TKolotocForm, ePocetStran, tKolotoc, PocetStran, "2", 0),
        FL_PRIPAD(kKodKolotoc, TKolotocForm, ePocetStran, tKolotoc, PocetStran, "-4", 0),
        FL_PRIPAD(kKodKolotoc, TKolotocForm, ePocetStran, tKolotoc, PocetStran, "150", 100),
        FL_PRIPAD(kKodKolotoc, TKolotocForm, ePocetStran, tKolotoc, PocetStran, "5", 5),
        FL_PRIPAD(kKodPiskoviste, TPiskovisteForm, eSirkaOkraje, tPiskoviste, SirkaOkraje, "-0,5", 0),
        FL_PRIPAD(kKodPiskoviste, TPiskovisteForm, eVyska, tPiskoviste, Vyska, "-1", 0),
        FL_PRIPAD(kKodKasna, TKasnaForm, eVyska, tKasna, Vyska, "-1", -1),
        FL_PRIPAD(kKodKasna, TKasnaForm, eOdKraje, tKasna, OdKraje, "-0,2", -0.2),
        FL_PRIPAD(kKodPraporek, TPraporekForm, eVyskaTyce, tPraporek, VyskaTyce, "150", 100),
        FL_PRIPAD(kKodPraporek, TPraporekForm, ePrumerTyce, tPraporek, PrumerTyce, "3", 2),
        FL_PRIPAD(kKodPraporek, TPraporekForm, eSirkaPraporku, tPraporek, SirkaPraporku, "-1", 0),
        FL_PRIPAD(kKodSlunecnik, TSlunecnikForm, eSklonStrechy, tSlunecnik, SklonStrechy, "90", 85),
        FL_PRIPAD(kKodSlunecnik, TSlunecnikForm, eSklonStrechy, tSlunecnik, SklonStrechy, "-5", 0),
        FL_PRIPAD(kKodSlunecnik, TSlunecnikForm, ePocetStran, tSlunecnik, PocetStran, "2", 3),
        FL_PRIPAD(kKodSlunecnik, TSlunecnikForm, ePrumer, tSlunecnik, Prumer, "0", 0.1),
        FL_PRIPAD(kKodSusak, TSusakForm, ePocetDratu, tSusak, PocetDratu, "0", 0),
        FL_PRIPAD(kKodSusak, TSusakForm, ePocetDratu, tSusak, PocetDratu, "250", 100),
        FL_PRIPAD(kKodSusak, TSusakForm, eVyskaSloupku, tSusak, VyskaSloupku, "0", 0.01),
        FL_PRIPAD(kKodSusak, TSusakForm, eVyskaVzper, tSusak, VyskaVzper, "-1", 0),
        FL_PRIPAD(kKodKamen, TKamenForm, eRndSeed, tKamen, RndSeed, "-5", 0),
        FL_PRIPAD(kKodKamen, TKamenForm, eRndSeed, tKamen, RndSeed, "1234567", 999999),
        FL_PRIPAD(kKodMustek, TMustekForm, eSirkaMustku, tMustek, SirkaMustku, "0", 0.01),
        FL_PRIPAD(kKodMustek, TMustekForm, eSirkaPrkna, tMustek, SirkaPrkna, "5", 2),
        FL_PRIPAD(kKodMustek, TMustekForm, eSirkaMezery, tMustek, SirkaMezery, "-1", 0),
        FL_PRIPAD(kKodMustek, TMustekForm, eVyskaOblouku, tMustek, VyskaOblouku, "-0,3", -0.3),
        FL_PRIPAD(kKodMustek, TMustekForm, eVyskaZabradli, tMustek, VyskaZabradli, "-1", 0),
        FL_PRIPAD(kKodSchody, TSchodyForm, eDelkaKroku, tSchody, DelkaKroku, "5", 3),
        FL_PRIPAD(kKodSchody, TSchodyForm, eDelkaKroku, tSchody, DelkaKroku, "0", 0.1),
        FL_PRIPAD(kKodSchody, TSchodyForm, ePodestaPo0, tSchody, PodestaPo, "250", 100),
        FL_PRIPAD(kKodSchody, TSchodyForm, eTloustkaStupne, tSchody, TloustkaStupne, "12", 10),
    };
#undef FL_PRIPAD
    for (const tPripad& p : pripady) {
        SCOPED_TRACE(std::string(p.jmeno) + " " + p.text);
        // Every row gets new elements, so a value written by the row before cannot pass for the
        // result of this one.
        std::vector<tObjektQv*> t = Tri(p.kod);
        auto f = Otevri(t, 3);
        p.edit(*f)->setText(QString::fromUtf8(p.text));
        static_cast<TVecForm&>(*f).OKClick();
        // A number outside these limits is corrected silently and the dialog still closes with OK.
        // This is the opposite of the next test, where a number that is far too large is turned
        // down with a message.
        ASSERT_EQ(f->result(), QDialog::Accepted) << FakeUser().fErrors.join('|').toStdString();
        for (tObjektQv* e : t) EXPECT_NEAR(p.pole(*e), p.ocekavano, 1e-12);
    }
}

TEST_F(BuiltDialogsTest, ANumberBeyondWhatTheProjectKeepsIsRefusedAndTheReachReadsBack) {
    // a reader takes a value beyond the field's reach back as its default
    InstalujDialogyKosuALamp();
    // The table below also contains a lamp and a path, so their dialogs are installed in addition
    // to those from SetUp.
    InstalujDialogyCest();
    struct tPripad {
        uint16_t kod;
        const char* jmeno;
        std::function<QLineEdit*(QDialog&)> edit;
        double dosah;
    };
// The same macro name is used again with other parameters, which works only because the previous
// test undefines it after its table.
#define FL_PRIPAD(KOD, FORM, EDIT, DOSAH)                                         \
    tPripad {                                                                     \
        KOD, #EDIT, [](QDialog& d) { return dynamic_cast<FORM&>(d).EDIT; }, DOSAH \
    }
    // The reach depends on the field and not just on the kind: the base of a fountain may go as
    // far as a coordinate, while the diameter of a carousel stops at the largest element size.
    const tPripad pripady[] = {
        FL_PRIPAD(kKodMustek, TMustekForm, eVyskaOblouku, kNejvetsiRozmerPrvku),
        FL_PRIPAD(kKodMustek, TMustekForm, eVyskaZabradli, kNejvetsiRozmerPrvku),
        FL_PRIPAD(kKodSchody, TSchodyForm, eNadZemiKonec, kNejvetsiRozmerPrvku),
        FL_PRIPAD(kKodKolotoc, TKolotocForm, ePrumer, kNejvetsiRozmerPrvku),
        FL_PRIPAD(kKodKasna, TKasnaForm, eBase, kNejvetsiSouradnice),
        FL_PRIPAD(kKodLampa, TLampaForm, eNadTerenem, kNejvetsiSouradnice),
        FL_PRIPAD(kKodCesta, TCestaForm, eSlapRoztec, kNejvetsiRozmerCesty),
        FL_PRIPAD(kKodCesta, TCestaForm, eSlapSirka, kNejvetsiRozmerCesty),
    };
#undef FL_PRIPAD
    for (const tPripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        FakeUser().Reset();
        std::vector<tObjektQv*> t = Tri(p.kod);
        // The whole record is kept, not just the edited field, so the comparison after the refused
        // OK also catches a change to anything else the record holds.
        const QByteArray pred = PutBytes(*t[0]);
        auto f = Otevri(t, 1);
        // Half as much again as the reach is clearly outside it. Seventeen significant digits are
        // enough to carry a double through text without loss, which matters below, where exactly
        // the reach is typed.
        p.edit(*f)->setText(QString::number(p.dosah * 1.5, 'g', 17));
        static_cast<TVecForm&>(*f).OKClick();
        EXPECT_NE(f->result(), QDialog::Accepted);
        ASSERT_EQ(FakeUser().fErrors.size(), 1);
        // Only the start of the message is compared, so the rest of its wording is left open.
        EXPECT_TRUE(FakeUser().fErrors[0].startsWith(QString::fromUtf8("Vámi zadaná hodnota (")))
            << FakeUser().fErrors[0].toStdString();
        EXPECT_EQ(f->focusWidget(), p.edit(*f));
        EXPECT_EQ(PutBytes(*t[0]).toHex(), pred.toHex());

        // The reach itself must be accepted, so the limit is inclusive. A new dialog is opened
        // because the first one still holds the refused text.
        auto g = Otevri(t, 1);
        p.edit(*g)->setText(QString::number(p.dosah, 'g', 17));
        static_cast<TVecForm&>(*g).OKClick();
        ASSERT_EQ(g->result(), QDialog::Accepted) << FakeUser().fErrors.join('|').toStdString();
        const QByteArray zaznam = PutBytes(*t[0]);
        // Shows that OK really wrote something. Without this, the round trip below would also
        // succeed with a record that never received the typed number.
        EXPECT_NE(zaznam.toHex(), pred.toHex());
        std::unique_ptr<tObjektQv> znovu = CreateElementByType(p.kod, &fZahrada.pr);
        tMemoryStream s(zaznam);
        // A second element reads the record and writes it out again. Had the reader replaced the
        // number with its default, the two records would differ. Comparing hex text makes a
        // failure readable.
        znovu->Get(s);
        EXPECT_EQ(PutBytes(*znovu).toHex(), zaznam.toHex());  // the reach comes back as typed
    }
}

TEST_F(BuiltDialogsTest, RulesOnAnElementsOwnValuesApplyPerElement) {
    // the sand lies no deeper than each sandpit's rim is high
    std::vector<tPiskoviste*> p = Tri<tPiskoviste>();
    // With rims of 0.2, 0.3 and 0.3, the typed inset of 0.25 is cut to 0.2 in the first sandpit
    // and stays 0.25 in the second. One typed number can thus end up as different values, so the
    // limit has to be applied to each element and not to the text.
    p[0]->Vyska = 0.2, p[1]->Vyska = 0.3, p[2]->Vyska = 0.3;
    auto fp = Otevri<TPiskovisteForm>(p, 3);
    EXPECT_EQ(fp->eVyska->text(), QString());  // the first differs from the others
    fp->eOdKraje->setText(QStringLiteral("0.25"));
    fp->OKClick();
    EXPECT_EQ(p[0]->OdKraje, 0.2);
    EXPECT_EQ(p[1]->OdKraje, 0.25);
    // Both fields are typed this time. All rims become 0.1 first, so the inset of 0.15 ends at 0.1
    // everywhere; taken against the old rims of 0.2 and 0.3 it would have passed unchanged.
    auto fp2 = Otevri<TPiskovisteForm>(p, 3);
    fp2->eVyska->setText(QStringLiteral("0.1"));  // written first, then the inset is limited by it
    fp2->eOdKraje->setText(QStringLiteral("0.15"));
    fp2->OKClick();
    for (tPiskoviste* e : p) EXPECT_EQ(e->OdKraje, 0.1);

    // a footbridge's side boards: 0.8 of 1 m stay, 1.2 become half the width
    struct tMustekPripad {
        const char* postranice;
        double ocekavano;
    };
    // The limit and the replacement are different numbers. Boards of 0.8 are more than half of the
    // 1 m width and are still kept, while boards of 1.2 are wider than the bridge and drop to 0.5.
    for (const tMustekPripad& c : {tMustekPripad{"0.8", 0.8}, tMustekPripad{"1.2", 0.5}}) {
        std::vector<tMustek*> m = Tri<tMustek>();
        auto f = Otevri<TMustekForm>(m, 3);
        f->eSirkaMustku->setText(QStringLiteral("1"));
        f->eSirkaPostranic->setText(QString::fromLatin1(c.postranice));
        f->OKClick();
        for (tMustek* e : m) EXPECT_EQ(e->SirkaPostranic, c.ocekavano) << c.postranice;
    }
    // stairs 1 m at the start and 2 m at the end: 0.6 become 0.5, 0.5 stay
    for (const tMustekPripad& c : {tMustekPripad{"0.6", 0.5}, tMustekPripad{"0.5", 0.5}}) {
        // The two widths differ so that the result shows which one counts. Half of the 1 m at the
        // start is 0.5, which cuts 0.6; half of the 2 m at the end would be 1 and would let it
        // through. Unlike on the footbridge, half the width is already the limit here.
        std::vector<tSchody*> s = Tri<tSchody>();
        auto f = Otevri<TSchodyForm>(s, 3);
        f->eSirkaSchoduNaZacatku->setText(QStringLiteral("1"));
        f->eSirkaSchoduNaKonci->setText(QStringLiteral("2"));
        f->eSirkaPostranic->setText(QString::fromLatin1(c.postranice));
        f->OKClick();
        for (tSchody* e : s) EXPECT_EQ(e->SirkaPostranic, c.ocekavano) << c.postranice;
    }
    // the rule holds whatever was filled in: a narrowed footbridge narrows its boards
    std::vector<tMustek*> m = Tri<tMustek>();
    // The field for the boards is cleared before OK, so 0.9 comes from the element and not from
    // the dialog. With the new width of 0.6 it no longer fits and becomes half of that, 0.3.
    m[0]->SirkaPostranic = 0.9;
    auto f = Otevri<TMustekForm>(m, 1);
    f->eSirkaPostranic->clear();
    f->eSirkaMustku->setText(QStringLiteral("0.6"));
    f->OKClick();
    EXPECT_EQ(m[0]->SirkaPostranic, 0.3);
}

TEST_F(BuiltDialogsTest, TheCarouselRefusesAnEmptyHeightOrSideCount) {
    struct tPripad {
        // A pointer to the member, not to a widget, because the dialog for the row does not exist
        // yet when the table is made.
        QLineEdit* TKolotocForm::*edit;
        const char* zprava;
    };
    const tPripad pripady[] = {
        {&TKolotocForm::eVyska, "Hodnota (desetinné číslo) je chybně zadána."},
        {&TKolotocForm::ePocetStran, "Hodnota (celé číslo) je chybně zadána."},
    };
    for (const tPripad& p : pripady) {
        FakeUser().Reset();
        std::vector<tKolotoc*> k = Tri<tKolotoc>();
        // Both the height and the side count of the second carousel are changed, so both edits
        // start empty in each row.
        k[1]->vyska = 0.7;
        k[1]->PocetStran = 8;
        auto f = Otevri<TKolotocForm>(k, 3);
        EXPECT_EQ((f.get()->*p.edit)->text(), QString());  // they differ
        f->ePrumer->setText(QStringLiteral("4"));
        // In the first row the side count is empty as well, yet only the message about the height
        // is expected: reading stops at the first bad field, and the height comes before the
        // count. For the second row the height must therefore be filled in, or the count would
        // never be reached.
        if (p.edit == &TKolotocForm::ePocetStran) f->eVyska->setText(QStringLiteral("0.5"));
        f->OKClick();
        EXPECT_NE(f->result(), QDialog::Accepted);
        EXPECT_EQ(FakeUser().fErrors, QStringList{QString::fromUtf8(p.zprava)});
        // The diameter of 4 was valid but must not be written either. A refused OK leaves every
        // carousel at the 3.0 it was created with.
        for (tKolotoc* e : k) EXPECT_EQ(e->Prumer, 3.0);
    }
}

TEST_F(BuiltDialogsTest, AGrayedCheckBoxAndAnEmptySwatchOrListLeaveEachElementAlone) {
    // check boxes: grayed only while several differ; a definite state goes to all
    std::vector<tLavicka*> l = Tri<tLavicka>();
    l[1]->Operatko = false;
    auto jedna = Otevri<TLavickaForm>(l, 1);
    // With one element there is nothing to differ, so the box offers only its two definite states
    // and a click can't bring up the grayed one.
    EXPECT_FALSE(jedna->eOperatko->isTristate());
    auto f = Otevri<TLavickaForm>(l, 3);
    EXPECT_EQ(f->eOperatko->checkState(), Qt::PartiallyChecked);
    f->OKClick();
    EXPECT_TRUE(l[0]->Operatko);
    EXPECT_FALSE(l[1]->Operatko);
    auto g = Otevri<TLavickaForm>(l, 3);
    g->eOperatko->setCheckState(Qt::Unchecked);
    g->OKClick();
    for (tLavicka* e : l) EXPECT_FALSE(e->Operatko);

    // palette swatch: no colour while the carousels differ, a picked colour goes to all
    std::vector<tKolotoc*> k = Tri<tKolotoc>();
    k[0]->barva = 3;
    auto fk = Otevri<TKolotocForm>(k, 2);
    // Here 255 stands for no colour in the palette swatch, and OK with it in place writes nothing:
    // the carousels keep 3 and 7. The third carousel lies outside the selection of two and stays
    // at 7 even after a colour is picked.
    EXPECT_EQ(fk->eBarva->Barva(), 255);
    fk->OKClick();
    EXPECT_EQ(k[0]->barva, 3);
    EXPECT_EQ(k[1]->barva, 7);
    auto gk = Otevri<TKolotocForm>(k, 2);
    gk->eBarva->SetBarva(9);
    gk->OKClick();
    EXPECT_EQ(k[0]->barva, 9);
    EXPECT_EQ(k[1]->barva, 9);
    EXPECT_EQ(k[2]->barva, 7);

    // BGRA swatch of the climbing frame
    std::vector<tProlezacka*> p = Tri<tProlezacka>();
    p[0]->BarvaBgra = 0xFF102030;
    auto fp = Otevri<TProlezackaForm>(p, 3);
    // The BGRA swatch uses 0 for no colour, unlike the 255 of the palette swatch.
    EXPECT_EQ(fp->eBarva->BarvaBgra(), 0u);
    fp->OKClick();
    EXPECT_EQ(p[0]->BarvaBgra, 0xFF102030u);
    EXPECT_NE(p[1]->BarvaBgra, 0xFF102030u);
    auto jednaP = Otevri<TProlezackaForm>(p, 1);
    EXPECT_EQ(jednaP->eBarva->BarvaBgra(), 0xFF102030u);

    // railing lists: no item while the footbridges differ
    std::vector<tMustek*> m = Tri<tMustek>();
    m[0]->ZabradliVlevo = 2;
    auto fm = Otevri<TMustekForm>(m, 3);
    // An index of -1 means that the list has no chosen item and is skipped on OK. The list for the
    // right side shows item 0, because there the footbridges agree; the state belongs to each list
    // and not to the whole dialog.
    EXPECT_EQ(fm->eZabradliVlevo->currentIndex(), -1);
    EXPECT_EQ(fm->eZabradliVpravo->currentIndex(), 0);
    fm->OKClick();
    EXPECT_EQ(m[0]->ZabradliVlevo, 2);
    EXPECT_EQ(m[1]->ZabradliVlevo, 0);
    auto gm = Otevri<TMustekForm>(m, 3);
    gm->eZabradliVlevo->setCurrentIndex(3);
    gm->OKClick();
    for (tMustek* e : m) EXPECT_EQ(e->ZabradliVlevo, 3);

    // landings after 5 and after 10 steps: empty, kept; 0 removes them from both
    std::vector<tSchody*> s = Tri<tSchody>();
    s[0]->PodestaPo = 5, s[1]->PodestaPo = 10;
    auto fs = Otevri<TSchodyForm>(s, 2);
    EXPECT_EQ(fs->ePodestaPo0->text(), QString());
    fs->OKClick();
    EXPECT_EQ(s[0]->PodestaPo, 5);
    EXPECT_EQ(s[1]->PodestaPo, 10);
    auto gs = Otevri<TSchodyForm>(s, 2);
    // The clicks go from empty to 1, then to 0, and the second step down stays at 0 instead of
    // going negative. The 0 left in the field counts as typed, so OK writes it to both stairs,
    // whereas the empty field above kept 5 and 10.
    gs->ePodestaPoNahoru->click();  // the up-down steps from an empty field as from 0
    EXPECT_EQ(gs->ePodestaPo0->text(), QStringLiteral("1"));
    gs->ePodestaPoDolu->click();
    gs->ePodestaPoDolu->click();
    EXPECT_EQ(gs->ePodestaPo0->text(), QStringLiteral("0"));
    gs->OKClick();
    EXPECT_EQ(s[0]->PodestaPo, 0);
    EXPECT_EQ(s[1]->PodestaPo, 0);
}

TEST_F(BuiltDialogsTest, ARadioGroupOfAMixedSelectionHasNoItemAndWritesNothing) {
    std::vector<tMustek*> m = Tri<tMustek>();
    m[1]->ZabradliVlevo = 2;
    // This dialog is a class of the test and is not made by element code, so the selection is
    // filled and passed to Nastav by hand, in the same way as Otevri does.
    const auto otevri = [&](int n) {
        auto f = std::make_unique<tVolbaZabradliProTest>();
        fCast.Clear();
        for (int i = 0; i < n; ++i) fCast.Add(m[size_t(i)], false);
        f->Nastav(fCast, nullptr, false);
        return f;
    };
    auto jeden = otevri(1);
    EXPECT_TRUE(jeden->Volba(0)->isChecked());
    auto f = otevri(2);
    // No button is checked, not even the one for 0, since a checked button would be written to
    // both footbridges on OK.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(f->Volba(i)->isChecked()) << i;
    f->OKClick();
    EXPECT_EQ(m[0]->ZabradliVlevo, 0);
    EXPECT_EQ(m[1]->ZabradliVlevo, 2);
    auto g = otevri(2);
    g->Volba(3)->click();
    g->OKClick();
    EXPECT_EQ(m[0]->ZabradliVlevo, 3);
    EXPECT_EQ(m[1]->ZabradliVlevo, 3);
    EXPECT_EQ(m[2]->ZabradliVlevo, 0);
}

TEST_F(BuiltDialogsTest, AMixedMaterialStaysPerElementAndAChosenOneGoesToAll) {
    std::vector<tLavicka*> l = Tri<tLavicka>();
    // The seats differ and the legs agree, so one dialog shows both cases at once: an unset
    // working material for the seats and a filled one for the legs.
    l[0]->MaterialSedatko->SetBarva(3, 0, 0);
    l[1]->MaterialSedatko->SetBarva(5, 0, 0);
    for (tLavicka* e : l) e->MaterialNozicky->SetBarva(7, 0, 0);
    auto f = Otevri<TLavickaForm>(l, 2);
    EXPECT_EQ(f->PracovniMaterial(f->matSedatko)->Typ, tTypMaterialu::tmNezadany);
    tMaterial* nozicky = f->PracovniMaterial(f->matNozicky);
    ASSERT_NE(nozicky, nullptr);
    // JeOdlisny answers whether two materials differ, so false is the wanted result wherever
    // equality is meant, here and in the checks below.
    EXPECT_FALSE(nozicky->JeOdlisny(l[0]->MaterialNozicky.get()));
    nozicky->SetBarva(9, 0, 0);  // as the material dialog would
    f->OKClick();
    ASSERT_EQ(f->result(), QDialog::Accepted);
    tMaterial devata, treti, pata;
    devata.SetBarva(9, 0, 0);
    treti.SetBarva(3, 0, 0);
    pata.SetBarva(5, 0, 0);
    EXPECT_FALSE(l[0]->MaterialNozicky->JeOdlisny(&devata));
    EXPECT_FALSE(l[1]->MaterialNozicky->JeOdlisny(&devata));
    // The third bench was not in the selection, so its legs still have colour 7 and differ from 9.
    EXPECT_TRUE(l[2]->MaterialNozicky->JeOdlisny(&devata));
    EXPECT_FALSE(l[0]->MaterialSedatko->JeOdlisny(&treti));
    EXPECT_FALSE(l[1]->MaterialSedatko->JeOdlisny(&pata));

    // a stairs' four materials: the chosen one reaches both stairs
    std::vector<tSchody*> s = Tri<tSchody>();
    s[0]->MaterialZabradli->SetBarva(4, 0, 0);
    auto g = Otevri<TSchodyForm>(s, 2);
    EXPECT_EQ(g->PracovniMaterial(g->eMaterialZabradli)->Typ, tTypMaterialu::tmNezadany);
    // Setting a colour on the unset working material is enough to make it count as chosen; OK then
    // writes it to both stairs, including the one whose railing had colour 4.
    g->PracovniMaterial(g->eMaterialZabradli)->SetBarva(6, 0, 0);
    g->OKClick();
    tMaterial sesta;
    sesta.SetBarva(6, 0, 0);
    EXPECT_FALSE(s[0]->MaterialZabradli->JeOdlisny(&sesta));
    EXPECT_FALSE(s[1]->MaterialZabradli->JeOdlisny(&sesta));
}

TEST_F(BuiltDialogsTest, TheStonesTrackBarsWriteOnlyOnceTheirSliderShows) {
    std::vector<tKamen*> k = Tri<tKamen>();
    k[0]->Vyhlazeni = 10, k[1]->Vyhlazeni = 40;
    auto f = Otevri<TKamenForm>(k, 2);
    // A slider has no natural empty state, so differing values are shown by hiding it. Whether it
    // is visible decides if OK writes, which is why the values 10 and 40 survive the first dialog.
    EXPECT_FALSE(f->eVyhlazeni->SliderVisible());
    EXPECT_TRUE(f->eRndRozsah->SliderVisible());
    EXPECT_EQ(f->eRndRozsah->value(), k[0]->RndRozsah);
    f->OKClick();
    EXPECT_EQ(k[0]->Vyhlazeni, 10);
    EXPECT_EQ(k[1]->Vyhlazeni, 40);
    auto g = Otevri<TKamenForm>(k, 2);
    // The signal is emitted directly in place of a mouse press. It has to come before setValue,
    // because a value under a hidden slider is not meant for the elements.
    Q_EMIT g->eVyhlazeni->HiddenSliderPressed();  // the first press on the bar
    EXPECT_TRUE(g->eVyhlazeni->SliderVisible());
    g->eVyhlazeni->setValue(60);
    g->OKClick();
    EXPECT_EQ(k[0]->Vyhlazeni, 60);
    EXPECT_EQ(k[1]->Vyhlazeni, 60);

    // the widest place: 30 % from the bottom shows at position 70; the top stores 100
    k[0]->RelUmisteniStredu = 30;
    auto h = Otevri<TKamenForm>(k, 1);
    // The bar runs the other way from the stored percentage: the position is 100 minus the value,
    // so 30 shows at 70, and position 0 stores 100. Reading and writing must both turn it round,
    // or each OK would flip the stone.
    EXPECT_EQ(h->eRelUmisteniStredu->value(), 70);
    h->eRelUmisteniStredu->setValue(0);
    h->OKClick();
    EXPECT_EQ(k[0]->RelUmisteniStredu, 100);

    // differing heights above the terrain start empty and are kept
    k[0]->NadTerenem = 0.4;
    auto n = Otevri<TKamenForm>(k, 2);
    EXPECT_EQ(n->eNadTerenem->text(), QString());
    EXPECT_EQ(n->ePovolitDratene3D->checkState(), Qt::Unchecked);
    EXPECT_EQ(n->eProfilDolni->currentIndex(), k[0]->ProfilDolni);
    n->OKClick();
    EXPECT_EQ(k[0]->NadTerenem, 0.4);
    EXPECT_EQ(k[1]->NadTerenem, 0);

    // a new seed, then Storno: the stone keeps its own
    const int32_t seminko = k[2]->RndSeed;
    // The dialog is first opened for the first stone and then filled again for the third, so
    // Nastav must replace everything taken from the earlier selection.
    auto s = Otevri<TKamenForm>(k, 1, kKodKamen);
    fCast.Clear();
    fCast.Add(k[2], false);
    s->Nastav(fCast, nullptr, false);
    s->aVymysletRndSeed->trigger();
    bool ok = false;
    const int novy = s->eRndSeed->text().toInt(&ok);
    EXPECT_TRUE(ok);
    // The made-up seed has to stay in the range 0 to 999999, the same bounds to which a typed seed
    // is clamped.
    EXPECT_GE(novy, 0);
    EXPECT_LE(novy, 999999);
    s->Storno->click();
    EXPECT_EQ(k[2]->RndSeed, seminko);
}

TEST_F(BuiltDialogsTest, EveryKindsCodeMakesItsDialogAndThePicturesLookRight) {
    for (const tDruhSDialogem& d : DruhySDialogem()) {
        SCOPED_TRACE(d.jmeno);
        std::vector<tObjektQv*> t = Tri(d.kod);
        auto f = Otevri(t, 1);
        EXPECT_NE(dynamic_cast<tFormularVazanychPoliZaklad*>(f.get()), nullptr);
        // The dialog is shown first because Qt settles the layout then; sizes measured earlier
        // would not be the ones a user gets.
        f->show();
        KontrolaRozvrzeni(*f);  // every control inside, every caption whole
    }
    const std::pair<uint16_t, const char*> obrazky[] = {{kKodLavicka, "bench"},
                                                         {kKodMustek, "footbridge"},
                                                         {kKodSchody, "stairs"},
                                                         {kKodKamen, "stone"},
                                                         {kKodSlunecnik, "parasol"},
                                                         {kKodKolotoc, "carousel"},
                                                         {kKodSusak, "clothes_dryer"}};
    for (const auto& [kod, jmeno] : obrazky) {
        std::vector<tObjektQv*> t = Tri(kod);
        auto f = Otevri(t, 1);
        f->show();
        // The second item of each pair becomes part of a file name, such as
        // clothes_dryer_dialog.png, so it has to be free of spaces.
        UlozSnimek(*f, QStringLiteral("%1_dialog.png").arg(QLatin1String(jmeno)));
    }
}

}  // namespace
