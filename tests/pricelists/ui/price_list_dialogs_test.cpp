// The price-list dialogs: the item dialog's rules (stakes, swapped sizes,
// bad numbers), the properties' limits, duplicates refused on adding and on
// editing, selection mode positioned on the plant, the delivery form list,
// and screenshots of the browser and a price list.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "pricelists/ui/price_list_dialogs.h"
#include "support/budget_garden.h"
#include "support/dialog_test_steps.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "support/fake_user_interaction.h"
#include "platform/clipboard.h"
#include "pricelists/price_lists.h"

namespace {

using namespace budget_test;

/// A decimal number as the user types it ("," becomes the locale's separator).
QString Desetinne(const char* s) {
    return QString::fromUtf8(s).replace(QLatin1Char(','), UserNumberFormat().decimalSeparator);
}

struct DialogyCeniku : ::testing::Test {
    tRozpoctoveKatalogy katalogy;
    tBanka banka;
    QObject casovace;
    void SetUp() override { FakeUser().Reset(); }
    tCenik& Cenik() { return *Ceniky().Dej(0); }
};

}  // namespace

TEST_F(DialogyCeniku, TheItemDialogNormalisesStakesAndSizes) {
    TCenikPolozkaForm d;
    tPolozkaCeniku p = Cenik().Dej(0);
    d.NASTAV(&p, false);
    EXPECT_EQ(d.eTaxon->text(), QStringLiteral("Tilia cordata"));
    EXPECT_EQ(d.eSpecifikace->currentData().toInt(), 2);
    d.eOd->setText(QStringLiteral("120"));
    d.eDo->setText(QStringLiteral("80"));
    d.ePocetKulu->setValue(3);
    d.eDelkaKulu->setCurrentIndex(0);
    d.eCena->setText(Desetinne("99,5+0,5"));
    d.eJama->setEditText(Desetinne("0,125"));
    ASSERT_TRUE(d.Potvrd());
    EXPECT_EQ(p.vOd, 80);
    EXPECT_EQ(p.vDo, 120);
    EXPECT_EQ(p.PocetKulu, 0);
    EXPECT_EQ(p.DelkaKulu, 0);
    EXPECT_EQ(p.Cena, 10000);
    EXPECT_EQ(p.Jama, 125);
    // a bad size keeps the dialog open with the numeric input's message
    d.eOd->setText(Desetinne("1,5"));
    EXPECT_FALSE(d.Potvrd());
    EXPECT_EQ(FakeUser().fWarnings.last(), QString::fromUtf8("Hodnota (celé číslo) je chybně zadána."));
    d.eOd->setText(QStringLiteral("10"));
    d.eSpecifikace->setCurrentIndex(-1);
    EXPECT_FALSE(d.Potvrd());
    EXPECT_EQ(FakeUser().fWarnings.last(), QStringLiteral("Vyberte specifikaci."));
}

// The item's price, weight and pit are whole numbers of hundredths, tenths
// and thousandths in 32 and 16 bits: a price of 30 million wrapped round to
// a negative one and a weight of 5,000 kg was cut to 3,276.7 kg without a
// word. A value the item cannot hold keeps the dialog open with the range
// message and leaves the item as it was; the largest that fit are taken.
TEST_F(DialogyCeniku, TheItemDialogRefusesValuesTheItemCannotHold) {
    struct {
        const char* pole;
        const char* text;
        double hodnota, nejmene, nejvice;
        int32_t ulozeno;  // 0: refused
    } const pripady[] = {
        {"eCena", "30000000", 3e7, -21474836.48, 21474836.47, 0},
        {"eCena", "1e300", 1e300, -21474836.48, 21474836.47, 0},
        {"eCena", "-1e300", -1e300, -21474836.48, 21474836.47, 0},
        {"eCena", "21474836,47", 0, 0, 0, 2147483647},
        {"eHmotnost", "5000", 5000, -3276.8, 3276.7, 0},
        {"eHmotnost", "3276,7", 0, 0, 0, 32767},
        {"eJama", "40", 40, -32.768, 32.767, 0},
        {"eJama", "32,767", 0, 0, 0, 32767},
    };
    for (const auto& c : pripady) {
        TCenikPolozkaForm d;
        tPolozkaCeniku p = Cenik().Dej(0);
        const tPolozkaCeniku puvodni = p;
        d.NASTAV(&p, false);
        const QString pole = QString::fromLatin1(c.pole), text = Desetinne(c.text);
        const auto ulozene = [&pole](const tPolozkaCeniku& x) -> int32_t {
            return pole == QLatin1String("eCena") ? x.Cena : pole == QLatin1String("eHmotnost") ? x.Hmotnost : x.Jama;
        };
        if (pole == QLatin1String("eJama"))
            d.eJama->setEditText(text);
        else
            d.findChild<QLineEdit*>(pole)->setText(text);
        FakeUser().fWarnings.clear();
        const bool prijato = d.Potvrd();
        EXPECT_EQ(prijato, c.ulozeno != 0) << c.pole << " " << c.text;
        if (c.ulozeno != 0) {
            EXPECT_EQ(ulozene(p), c.ulozeno) << c.pole << " " << c.text;
            continue;
        }
        ASSERT_FALSE(FakeUser().fWarnings.isEmpty()) << c.pole << " " << c.text;
        EXPECT_EQ(FakeUser().fWarnings.last(), FloatRangeMessage(c.hodnota, c.nejmene, c.nejvice))
            << c.pole << " " << c.text;
        EXPECT_EQ(ulozene(p), ulozene(puvodni)) << c.pole << " " << c.text;
    }
}

// The minimum order is kept in ten-thousandths in 64 bits: a larger one
// was stored as 0.
TEST_F(DialogyCeniku, ThePropertiesRefuseAMinimumOrderTheyCannotHold) {
    tCenik c;
    c.MinOdber = 50000;
    TCenikDetForm d;
    d.Nastav(&c);
    d.eZkratka->setText(QStringLiteral("A"));
    d.eJmeno->setText(QStringLiteral("Dodavatel"));
    d.eMinOdber->setText(QStringLiteral("1e20"));
    FakeUser().fWarnings.clear();
    EXPECT_FALSE(d.Potvrd());
    ASSERT_FALSE(FakeUser().fWarnings.isEmpty());
    EXPECT_EQ(FakeUser().fWarnings.last(), FloatRangeMessage(1e20, 0, 1e14));
    EXPECT_EQ(c.MinOdber, 50000);
}

TEST_F(DialogyCeniku, ThePropertiesLimitTheCostsAndNeedBothNames) {
    tCenik c;
    TCenikDetForm d;
    d.Nastav(&c);
    d.eZkratka->setText(QStringLiteral(" A "));
    d.eJmeno->setText(QString());
    EXPECT_FALSE(d.Potvrd());
    EXPECT_EQ(FakeUser().fWarnings.last(), QString::fromUtf8("Zkratka i jméno musí být vyplněny."));
    d.eJmeno->setText(QStringLiteral("Dodavatel"));
    // (far beyond the limits too: 1e30 % was stored as -100 %)
    const std::pair<const char*, int16_t> naklady[] = {{"350", 30000}, {"-150", -10000}, {"12,5", 1250},
                                                       {"", 0},        {"1e30", 30000},  {"-1e30", -10000}};
    for (const auto& [text, ulozeno] : naklady) {
        d.ePorizNaklady->setText(Desetinne(text));
        d.eMinOdber->setText(QStringLiteral("-5"));
        ASSERT_TRUE(d.Potvrd()) << text;
        EXPECT_EQ(c.PorizNaklady, ulozeno) << text;
        EXPECT_EQ(c.MinOdber, 0);
        EXPECT_EQ(c.Zkratka, QStringLiteral("A"));
    }
    d.ePorizNaklady->setText(QStringLiteral("pět"));
    EXPECT_FALSE(d.Potvrd());
}

// The files hold longer names than the boxes take as typed: a price list's
// 7-character short name was shown cut to 5 and OK saved it cut when the
// user changed only the costs. A stored text the user leaves alone comes back
// as it was; one the user edits is taken as typed.
TEST_F(DialogyCeniku, ThePropertiesKeepLongStoredNamesTheUserLeftAlone) {
    const QString dlouhy = QString(120, QLatin1Char('d'));
    tCenik c;
    c.Zkratka = QStringLiteral("ZAHRADA");
    c.Jmeno = dlouhy;
    TCenikDetForm d;
    d.Nastav(&c);
    EXPECT_EQ(d.eZkratka->text(), QStringLiteral("ZAHRADA"));
    d.ePorizNaklady->selectAll();
    QTest::keyClicks(d.ePorizNaklady, QStringLiteral("15"));
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(c.PorizNaklady, 1500);
    EXPECT_EQ(c.Zkratka, QStringLiteral("ZAHRADA"));
    EXPECT_EQ(c.Jmeno, dlouhy);
    // the user shortens it: the edit is what is saved
    TCenikDetForm e;
    e.Nastav(&c);
    e.eZkratka->end(false);
    QTest::keyClick(e.eZkratka, Qt::Key_Backspace);
    QTest::keyClicks(e.eZkratka, QStringLiteral("Y"));
    QTest::mouseClick(e.btnOk, Qt::LeftButton);
    EXPECT_EQ(c.Zkratka, QStringLiteral("ZAHRADY"));
    EXPECT_EQ(c.Jmeno, dlouhy);
}

TEST_F(DialogyCeniku, DuplicatesAreRefusedWhenAddedAndWhenEdited) {
    TCenikForm f;
    f.NASTAV(&Cenik(), nullptr, true);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Ceník (Školka Lipník, ŠL)"));
    ASSERT_EQ(f.Grid->rowCount(), 4);
    // a copy of row 0 unchanged: refused, row 0 selected
    f.Grid->setCurrentCell(0, 1);
    bool videno = false;
    PriModalnimDialogu<TCenikPolozkaForm>(casovace, [](TCenikPolozkaForm& d) { QTest::mouseClick(d.btnOk, Qt::LeftButton); },
                                          videno);
    f.aPridatKopiiExecute();
    EXPECT_TRUE(videno);
    EXPECT_EQ(Cenik().Count(), 4);
    EXPECT_EQ(FakeUser().fWarnings.last(),
              QString::fromUtf8("Tato položka již v ceníku existuje - není možné ji přidat podruhé."));
    // editing row 1 into row 0's key: refused; into a new range: sorted in
    f.Grid->setCurrentCell(1, 1);
    videno = false;
    PriModalnimDialogu<TCenikPolozkaForm>(
        casovace,
        [](TCenikPolozkaForm& d) {
            d.eOd->setText(QStringLiteral("200"));
            d.eDo->setText(QStringLiteral("250"));
            QTest::mouseClick(d.btnOk, Qt::LeftButton);
        },
        videno);
    f.aUpravitExecute();
    EXPECT_TRUE(videno);
    EXPECT_EQ(FakeUser().fWarnings.size(), 2);
    EXPECT_EQ(Cenik().Dej(1).vOd, 250);
    // editing without changing the key is allowed
    f.Grid->setCurrentCell(1, 1);
    videno = false;
    PriModalnimDialogu<TCenikPolozkaForm>(
        casovace,
        [](TCenikPolozkaForm& d) {
            d.eCena->setText(QStringLiteral("3300"));
            QTest::mouseClick(d.btnOk, Qt::LeftButton);
        },
        videno);
    f.aUpravitExecute();
    EXPECT_EQ(FakeUser().fWarnings.size(), 2);
    // the limes (Tilia) sort after the dogwood and the sage
    EXPECT_EQ(Cenik().Najdi(kListnac, 2, 250, 300), 3);
    EXPECT_TRUE(Ceniky().Ulozit);
}

TEST_F(DialogyCeniku, AProposalIsUsedOnceWithTheCursorInThePrice) {
    TCenikForm f;
    tPolozkaCeniku navrh = PolozkaRozpoctu(kKer, 1, 80, 100, 0, 0, 0, 0, 0);
    f.NASTAV(&Cenik(), &navrh, true);
    bool videno = false;
    PriModalnimDialogu<TCenikPolozkaForm>(
        casovace,
        [](TCenikPolozkaForm& d) {
            EXPECT_EQ(d.focusWidget(), d.eCena);
            d.eCena->setText(QStringLiteral("159"));
            QTest::mouseClick(d.btnOk, Qt::LeftButton);
        },
        videno);
    f.aPridatExecute();
    ASSERT_TRUE(videno);
    EXPECT_EQ(f.OldNovaPolozka, nullptr);
    const int i = Cenik().Najdi(kKer, 1, 80, 100);
    ASSERT_GE(i, 0);
    EXPECT_EQ(Cenik().Dej(i).Cena, 15900);
    EXPECT_EQ(f.Grid->currentRow(), i);
}

TEST_F(DialogyCeniku, SelectionModeChoosesAnItemOfThePlant) {
    TDbfCenikyForm b;
    bool cenik = false;
    PriModalnimDialogu<TDbfCenikyForm>(
        casovace,
        [&](TDbfCenikyForm& w) {
            EXPECT_TRUE(w.aOK->isVisible());
            EXPECT_EQ(w.aZavrit->text(), QStringLiteral("Storno"));
            UlozSnimek(w, QStringLiteral("price_list_browser.png"));
            bool polozky = false;
            PriModalnimDialogu<TCenikForm>(
                casovace,
                [&](TCenikForm& f) {
                    // a height that no item holds: the plant's first item
                    EXPECT_EQ(f.Grid->currentRow(), 0);
                    UlozSnimek(f, QStringLiteral("price_list_dialog.png"));
                    f.Grid->setCurrentCell(1, 1);
                    f.aOK->trigger();
                },
                polozky);
            w.aOK->trigger();
            EXPECT_TRUE(polozky);
        },
        cenik);
    int vybCenik = -1, vybIndex = -1;
    const int r = b.VyberPolozku(0, kListnac, 2, 500, nullptr, vybCenik, vybIndex);
    EXPECT_TRUE(cenik);
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(vybCenik, 0);
    EXPECT_EQ(vybIndex, 1);
}

// The waste is limited to 0 to 100 %, also far beyond: 1e30 % was stored as 0.
TEST_F(DialogyCeniku, TheWasteIsLimitedHoweverLargeItIs) {
    tSpecifikaceObj o;
    TSpecifikaceDetForm d;
    d.Nastav(&o);
    d.eZkratka->setText(QStringLiteral("ZB"));
    d.eNazev->setText(QString::fromUtf8("zemní bal"));
    const std::pair<const char*, int16_t> ztratne[] = {{"1e30", 10000}, {"-1e30", 0}, {"7,5", 750}};
    for (const auto& [text, ulozeno] : ztratne) {
        d.eZtratne->setText(Desetinne(text));
        ASSERT_TRUE(d.Potvrd()) << text;
        EXPECT_EQ(o.Ztratne, ulozeno) << text;
    }
}

// A delivery form's code and description from the file are not cut either
// when only the waste is changed.
TEST_F(DialogyCeniku, TheDeliveryFormKeepsLongStoredTextsTheUserLeftAlone) {
    tSpecifikaceObj o;
    o.Zkratka = QStringLiteral("KONTEJNER12");
    o.Nazev = QString(150, QLatin1Char('k'));
    const tSpecifikaceObj puvodni = o;
    TSpecifikaceDetForm d;
    d.Nastav(&o);
    d.eZtratne->selectAll();
    QTest::keyClicks(d.eZtratne, QStringLiteral("3"));
    QTest::mouseClick(d.btnOk, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(o.Ztratne, 300);
    EXPECT_EQ(o.Zkratka, puvodni.Zkratka);
    EXPECT_EQ(o.Nazev, puvodni.Nazev);
}

TEST_F(DialogyCeniku, TheDeliveryFormListAddsAndEdits) {
    TDbfSpecifikaceForm f;
    ASSERT_EQ(f.Grid->rowCount(), 3);
    EXPECT_EQ(f.Grid->item(1, 3)->text(), FormatFloatValue(QStringLiteral("%.2n %%"), 5, UserNumberFormat()));
    bool videno = false;
    PriModalnimDialogu<TSpecifikaceDetForm>(
        casovace,
        [](TSpecifikaceDetForm& d) {
            d.eZkratka->setText(QStringLiteral("ZB"));
            d.eNazev->setText(QStringLiteral("zemní bal"));
            d.eZtratne->setText(QStringLiteral("150"));
            QTest::mouseClick(d.btnOk, Qt::LeftButton);
        },
        videno);
    f.aPridatExecute();
    ASSERT_TRUE(videno);
    ASSERT_EQ(SeznamSpecifikaci().Count(), 4);
    EXPECT_EQ(SeznamSpecifikaci().Dej(3).Ztratne, 10000);
    EXPECT_TRUE(SeznamSpecifikaci().Ulozit);
    EXPECT_EQ(f.Grid->currentRow(), 3);
    UlozSnimek(f, QStringLiteral("delivery_form_list.png"));
}

// The items copied to the clipboard keep their eight columns when a delivery
// form's code holds a tab or a line break: each becomes a space, as in the
// budget's copy, so a paste into a spreadsheet keeps every cell in place.
TEST_F(DialogyCeniku, TheCopiedItemsKeepTheirColumnsWhateverTheCodesHold) {
    tCenik& c = Cenik();
    ASSERT_GT(c.Count(), 0);
    const int16_t spec = c.Dej(0).Spec;
    ASSERT_GE(spec, 0);
    ASSERT_LT(spec, SeznamSpecifikaci().Count());
    SeznamSpecifikaci().Dej(spec).Zkratka = QStringLiteral("K\t12\r\nB");
    TCenikForm f;
    f.NASTAV(&c, nullptr, false);
    f.aKopirovat->trigger();
    const QStringList radky = Clipboard().Text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(radky.size(), c.Count() + 2);  // the header, the items, the empty rest after the last line end
    EXPECT_TRUE(radky.back().isEmpty());
    for (int i = 0; i + 1 < radky.size(); ++i)
        EXPECT_EQ(radky[i].split(QLatin1Char('\t')).size(), 8) << radky[i].toStdString();
    EXPECT_EQ(radky[1].split(QLatin1Char('\t'))[2], QStringLiteral("K 12 B"));
}
