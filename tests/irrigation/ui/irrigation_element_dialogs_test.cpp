// The property dialogs of sprinklers, pipes and couplings and the entry
// dialog of the sprinkler catalogue take only the numbers their records keep:
// one beyond them is refused with the range message and changes nothing; one
// at the limit is written and reads back the same from the record.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "core/number_input.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "irrigation/coupling.h"
#include "irrigation/irrigation_pipe.h"
#include "irrigation/register_irrigation_elements.h"
#include "irrigation/sprinkler.h"
#include "irrigation/sprinkler_catalogue.h"
#include "irrigation/ui/irrigation_element_dialogs.h"
#include "irrigation/ui/sprinkler_catalogue_dialogs.h"
#include "support/dialog_test_steps.h"
#include "support/element_dialog_test_support.h"
#include "support/fake_user_interaction.h"

namespace {

/// The element as its record brings it back.
template <class T>
std::unique_ptr<T> ZeZaznamu(const T& o) {
    tMemoryStream s;
    o.Put(s);
    s.SetPosition(0);
    auto r = std::make_unique<T>(nullptr);
    r->Get(s);
    return r;
}

QString Text(double v) { return QString::number(v, 'g', 17).replace('.', UserNumberFormat().decimalSeparator); }

class IrrigationDialogsTest : public dialog_test::tDialogPrvkuTest {
protected:
    void SetUp() override {
        tDialogPrvkuTest::SetUp();
        InstalujPrvkyZavlah();
    }
};

// A radius of 150 km or a price of two billion went into the sprinkler and
// came back from the saved project as the default (4 m, no price).
TEST_F(IrrigationDialogsTest, ASprinklerTakesOnlyWhatItsRecordKeeps) {
    const double rozmer = kNejvetsiRozmerPrvku;
    const struct {
        QLineEdit* TZavlahaPostrikovacForm::*Box;
        double tZavlahaPostrikovac::*Pole;
        double Mez;  ///< the largest value the record keeps
    } pripady[] = {{&TZavlahaPostrikovacForm::eCena, &tZavlahaPostrikovac::Cena, 1e9},
                   {&TZavlahaPostrikovacForm::ePolomer, &tZavlahaPostrikovac::Polomer, rozmer},
                   {&TZavlahaPostrikovacForm::eDosah, &tZavlahaPostrikovac::Dosah, rozmer},
                   {&TZavlahaPostrikovacForm::eSirka, &tZavlahaPostrikovac::Sirka, rozmer},
                   {&TZavlahaPostrikovacForm::eTlak, &tZavlahaPostrikovac::Tlak, rozmer},
                   {&TZavlahaPostrikovacForm::eVelikostVPudoryse, &tZavlahaPostrikovac::VelikostVPudoryse, rozmer}};
    for (const auto& c : pripady) {
        std::vector<tZavlahaPostrikovac*> t = PridejPrvky<tZavlahaPostrikovac>(1);
        t[0]->PolomerOd = t[0]->PolomerDo = -1;  // no model limits: the radius is the one typed
        const double puvodni = t[0]->*c.Pole;
        for (const double prilis : {2 * c.Mez, -2 * c.Mez}) {
            auto f = Otevri<TZavlahaPostrikovacForm>(t);
            FakeUser().Reset();
            (f.get()->*c.Box)->setText(Text(prilis));
            EXPECT_FALSE(Potvrd(*f)) << prilis;
            EXPECT_EQ(FakeUser().fErrors, QStringList{FloatRangeMessage(prilis, -c.Mez, c.Mez)});
            EXPECT_EQ(t[0]->*c.Pole, puvodni);
        }
        auto f = Otevri<TZavlahaPostrikovacForm>(t);
        (f.get()->*c.Box)->setText(Text(c.Mez));
        ASSERT_TRUE(Potvrd(*f)) << c.Mez;
        EXPECT_EQ(t[0]->*c.Pole, c.Mez);
        EXPECT_EQ(ZeZaznamu(*t[0]).get()->*c.Pole, c.Mez);
    }
}

// A pipe of 200,000 inches and a coupling reaching 200 km came back as 0.75"
// and 1.5 m.
TEST_F(IrrigationDialogsTest, APipesDiameterAndACouplingsReachAreKeptWithinTheirRecords) {
    const double mez = kNejvetsiRozmerPrvku;
    std::vector<tZavlahaPotrubi*> potrubi = PridejPrvky<tZavlahaPotrubi>(1);
    auto p = Otevri<TZavlahaPotrubiForm>(potrubi);
    FakeUser().Reset();
    p->ePrumerPotrubi->setText(Text(2 * mez));
    EXPECT_FALSE(Potvrd(*p));
    EXPECT_EQ(FakeUser().fErrors, QStringList{FloatRangeMessage(2 * mez, -mez, mez)});
    EXPECT_EQ(potrubi[0]->PrumerPotrubi, 0.75);
    p->ePrumerPotrubi->setText(Text(mez));
    ASSERT_TRUE(Potvrd(*p));
    EXPECT_EQ(ZeZaznamu(*potrubi[0])->PrumerPotrubi, mez);

    std::vector<tZavlahaSpojka*> spojky = PridejPrvky<tZavlahaSpojka>(1);
    auto k = Otevri<TZavlahaSpojkaForm>(spojky);
    FakeUser().Reset();
    k->eDosah->setText(Text(-2 * mez));
    EXPECT_FALSE(Potvrd(*k));
    EXPECT_EQ(FakeUser().fErrors, QStringList{FloatRangeMessage(-2 * mez, -mez, mez)});
    EXPECT_EQ(spojky[0]->Dosah, 1.5);
    k->eDosah->setText(Text(mez));
    ASSERT_TRUE(Potvrd(*k));
    EXPECT_EQ(ZeZaznamu(*spojky[0])->Dosah, mez);
}

// A catalogue entry priced at two billion was saved and came back from the
// catalogue file without its price.
TEST_F(IrrigationDialogsTest, ACatalogueEntryTakesOnlyWhatTheCatalogueFileKeeps) {
    tZavlahyDbPostrikovace katalog;
    tZavlahyDbPostrikovac p;
    p.fVyrobce = QStringLiteral("Vodník");
    p.fPolomerOd = 4, p.fPolomerDo = 6, p.fUhelOd = 40, p.fUhelDo = 360;
    const std::pair<QLineEdit * TDbfZavlahyPostrikovacForm::*, double> pripady[] = {
        {&TDbfZavlahyPostrikovacForm::eCena, 1e9},
        {&TDbfZavlahyPostrikovacForm::ePolomerDo, kNejvetsiRozmerPrvku},
        {&TDbfZavlahyPostrikovacForm::ePrutokOd, kNejvetsiRozmerPrvku}};
    const auto bajty = [&p] {
        tMemoryStream s;
        p.Put(s);
        return s.Data();
    };
    for (const auto& [box, mez] : pripady) {
        TDbfZavlahyPostrikovacForm f(katalog);
        f.Nastav(&p);
        FakeUser().Reset();
        const QByteArray pred = bajty();
        (f.*box)->setText(Text(2 * mez));
        f.OKClick();
        EXPECT_EQ(FakeUser().fErrors, QStringList{FloatRangeMessage(2 * mez, -mez, mez)});
        EXPECT_EQ(bajty(), pred);  // the entry as it was
        EXPECT_NE(f.result(), QDialog::Accepted);
        (f.*box)->setText(Text(mez));
        f.OKClick();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    tMemoryStream s;
    p.Put(s);
    s.SetPosition(0);
    tZavlahyDbPostrikovac zpet;
    zpet.Get(s, 6280);
    EXPECT_EQ(zpet.fCena, 1e9);
    EXPECT_EQ(zpet.fPolomerDo, kNejvetsiRozmerPrvku);
    EXPECT_EQ(zpet.fPrutokOd, kNejvetsiRozmerPrvku);
}

}  // namespace
