// "Export do formátu .PDF": the memory estimate of an A4 sheet (normal and
// red), the default margins from the layouts' minimum margins, the subject
// made of twenty names, the PDF/A switch, the layout shown one at a time,
// "Upravit parametry..." turning Storno into Zavřít, the fallbacks of bad
// numbers and a margin that cannot be read keeping the dialog open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/raster_memory_limit.h"
#include "document/project.h"
#include "layout/layout_commands.h"
#include "layout/print_layout_sheet.h"
#include "layout/ui/pdf_export_form.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"

namespace pdf_export_form_ns {

struct tPotvrzujiciDialogy : iDialogyRozvrzeni {
    bool VlastnostiRozvrzeni(tRozvrzeniTisku& r, tProjekt&, bool) const override {
        // Lengths are stored in units of which kMm4 make one millimetre. A 210 x 297 mm sheet
        // therefore becomes 297 x 297 mm, a change the size label can show.
        r.Sirka = 297 * kMm4;
        return true;
    }
};

class ExportPdfForm : public testing::Test {
protected:
    void SetUp() override {
        FakeUser().Reset();
        // The title expected later is this name without its directory and its .prj extension.
        fProjekt.NazevSouboru = QStringLiteral("/tmp/Zahrada Novákových.prj");
    }
    // The fixture owns the layout. The returned pointer stays valid while more are added, because
    // a growing vector moves the unique_ptrs and not the layouts they hold.
    tRozvrzeniTisku* Rozvrzeni(const QString& aNazev, double w, double h) {
        auto r = std::make_unique<tRozvrzeniTisku>();
        r->Nazev = aNazev;
        r->Sirka = MmNaMm4(w);
        r->Vyska = MmNaMm4(h);
        fRozvrzeni.push_back(std::move(r));
        return fRozvrzeni.back().get();
    }
    std::vector<tRozvrzeniTisku*> Seznam() {
        std::vector<tRozvrzeniTisku*> s;
        for (auto& r : fRozvrzeni) s.push_back(r.get());
        return s;
    }
    // One decimal in the default locale, so the expected texts follow the decimal separator of the
    // machine. The tests use it for sizes in millimetres as well as for megabytes.
    static QString MB(double v) { return QLocale().toString(v, 'f', 1); }
    tProjekt fProjekt;
    std::vector<std::unique_ptr<tRozvrzeniTisku>> fRozvrzeni;
    // Declared last and so destroyed first, while the project and the layouts it was given
    // pointers to still exist.
    TExportPdfForm fF;
};

TEST_F(ExportPdfForm, AnA4SheetWithTenMillimetresNeedsItsMemoryInRedBeyondAGigabyte) {
    Rozvrzeni(QStringLiteral("Osazovací plán"), 210, 297);
    fF.Nastav(Seznam(), &fProjekt, false);
    for (QLineEdit* e : {fF.eOkrajLevy, fF.eOkrajHorni, fF.eOkrajPravy, fF.eOkrajDolni}) {
        e->setText(QStringLiteral("10"));
        fF.PrepocitejPamet();
    }
    fF.ePouzitRozliseni->setCurrentText(QStringLiteral("600"));
    // The margins enlarge the sheet: 210 + 20 = 230 mm gives 5433 pixels at 600 dpi and 297 + 20 =
    // 317 mm gives 7488. At 4 bytes a pixel that is 162,729,216 bytes, and a megabyte here is a
    // million bytes.
    EXPECT_EQ(fF.ePametMB->text(), MB(162.7));
    const QColor normalni = fF.palette().color(QPalette::WindowText);
    EXPECT_EQ(fF.ePametMB->palette().color(QPalette::WindowText), normalni);
    fF.ePouzitRozliseni->setCurrentText(QStringLiteral("2400"));
    // 230 x 317 mm at 2400 dpi is 21732 x 29953 pixels. The height, 29952.76, has to be rounded:
    // cut down to 29952 it would give 2603.7.
    EXPECT_EQ(fF.ePametMB->text(), MB(2603.8));
    EXPECT_EQ(fF.ePametMB->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(PametExportuPdf(Seznam(), 10, 10, 10, 10, 600), int64_t(5433) * 7488 * 4);
    // a computer with less memory available sees the normal estimate in red too
    const tOmezeniPametiRastru omezeni(100 * 1000 * 1000);
    fF.ePouzitRozliseni->setCurrentText(QStringLiteral("600"));
    EXPECT_EQ(fF.ePametMB->palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST_F(ExportPdfForm, TheMarginsAreTheLargestMinimumsOfLayoutsNotPrintingToTheEdge) {
    tRozvrzeniTisku* a = Rozvrzeni(QStringLiteral("A"), 210, 297);
    tRozvrzeniTisku* b = Rozvrzeni(QStringLiteral("B"), 420, 297);
    a->MinLevy = 7 * kMm4;
    a->MinHorni = MmNaMm4(2.5);
    b->MinPravy = 12 * kMm4;
    b->MinDolni = 3 * kMm4;
    b->MinHorni = 1 * kMm4;
    fF.Nastav(Seznam(), &fProjekt, false);
    EXPECT_EQ(fF.eOkrajLevy->text(), QStringLiteral("7"));
    EXPECT_EQ(fF.eOkrajPravy->text(), QStringLiteral("12"));
    // Each side takes its own maximum over the layouts: here 2.5 mm of the first against 1 mm of
    // the second.
    EXPECT_EQ(fF.eOkrajHorni->text(), QLocale().toString(2.5));
    EXPECT_EQ(fF.eOkrajDolni->text(), QStringLiteral("5"));  // a's own 5 mm
    a->AzKeKrajum = b->AzKeKrajum = true;
    // A fresh dialog, so the zeros below cannot be left over from the margins filled in earlier.
    TExportPdfForm g;
    g.Nastav(Seznam(), &fProjekt, false);
    for (QLineEdit* e : {g.eOkrajLevy, g.eOkrajHorni, g.eOkrajPravy, g.eOkrajDolni}) EXPECT_EQ(e->text(), "0");
    EXPECT_EQ(g.eMinOkrajeX->text(), QString::fromUtf8("tisk až k hraně papíru"));
    EXPECT_TRUE(g.eMinOkrajeY->text().isEmpty());
}

TEST_F(ExportPdfForm, TwentyNamesGiveElevenInTheSubjectAndAnEllipsis) {
    for (int i = 0; i < 20; ++i) Rozvrzeni(QStringLiteral("Rozvržení číslo %1 ").arg(i, 3, 10, QLatin1Char('0')), 210, 297);
    // The length, trailing space included, is what the subject's expected size below rests on.
    ASSERT_EQ(fRozvrzeni[0]->Nazev.size(), 20);
    Rozvrzeni(QString(), 210, 297);  // an empty name is skipped
    fF.Nastav(Seznam(), &fProjekt, false);
    const QString p = fF.ePredmet->text();
    EXPECT_TRUE(p.endsWith(QStringLiteral(", ...")));
    // Eleven names of 20 characters and ten separators of 2 make 240, and the closing ", ..." adds
    // 5. The names keep their trailing space here; trimmed, they would give a shorter text.
    EXPECT_EQ(p.size(), 240 + 5);
    EXPECT_EQ(p.count(QStringLiteral("Rozvržení")), 11);
    // The empty name is left out of the subject, but its layout still counts: 20 + 1 = 21.
    EXPECT_EQ(fF.gVybraneRozvrzeni->title(), QString::fromUtf8("Vybraná rozvržení tisku - celkem 21:"));
    EXPECT_EQ(fF.eTitul->text(), QString::fromUtf8("Zahrada Novákových"));
    EXPECT_FALSE(fF.eAutor->text().isEmpty());
    EXPECT_EQ(fF.ePoradi->text(), QStringLiteral("1 / 21"));
    EXPECT_FALSE(fF.bPoradiPredchozi->isEnabled());
    fF.aPoradiNasledujiciExecute();
    EXPECT_EQ(fF.ePoradi->text(), QStringLiteral("2 / 21"));
    EXPECT_EQ(fF.eRozvrzeni->text(), fRozvrzeni[1]->Nazev);
    EXPECT_EQ(fF.eVelikost->text(), QStringLiteral("%1 x %2 mm").arg(MB(210), MB(297)));
    EXPECT_TRUE(fF.bPoradiPredchozi->isEnabled());
}

TEST_F(ExportPdfForm, WithoutPdfATheInformationIsDisabledButStillHandedOver) {
    Rozvrzeni(QStringLiteral("Plán"), 210, 297);
    fF.Nastav(Seznam(), &fProjekt, false);
    fF.eAutor->setText(QStringLiteral("  Ing. Jana Kvítková "));
    fF.eKlicovaSlova->setPlainText(QStringLiteral("zahrada, výsadba"));
    // The box starts ticked, so one click turns PDF/A off.
    fF.ePdfA->click();
    for (QWidget* w : std::initializer_list<QWidget*>{fF.eTitul, fF.eAutor, fF.ePredmet, fF.eKlicovaSlova})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // what the PDF writer cannot change is shown fixed, disabled, with the reason in its hint
    for (QWidget* w : std::initializer_list<QWidget*>{fF.eVlozitPisma, fF.eVlozitPismaJenPouzite, fF.eJpgKvalita}) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(w->toolTip().contains(QString::fromUtf8("neumí"))) << w->objectName().toStdString();
    }
    EXPECT_TRUE(fF.eVlozitPisma->isChecked());
    EXPECT_TRUE(fF.eVlozitPismaJenPouzite->isChecked());
    EXPECT_EQ(fF.eJpgKvalita->text(), QStringLiteral("94"));
    // Not a number, so the export falls back to 600 instead of refusing.
    fF.ePouzitRozliseni->setCurrentText(QStringLiteral("abc"));
    fF.eJpgPouzit->click();
    fF.aExportExecute();
    ASSERT_EQ(fF.result(), QDialog::Accepted);
    const tMoznostiExportuPdf& m = fF.Moznosti;
    EXPECT_FALSE(m.vyb_PdfA);
    // The spaces typed around the author are trimmed on the way out.
    EXPECT_EQ(m.vyb_Autor, QString::fromUtf8("Ing. Jana Kvítková"));
    EXPECT_EQ(m.vyb_Predmet, QString::fromUtf8("Plán"));
    EXPECT_EQ(m.vyb_KlicovaSlova, QString::fromUtf8("zahrada, výsadba"));
    EXPECT_EQ(m.vyb_PouzitRozliseni, 600);
    EXPECT_EQ(m.vyb_JpgKvalita, 94);
    EXPECT_TRUE(m.vyb_JpgPouzit);
    EXPECT_TRUE(m.vyb_VlozitPisma);
    EXPECT_TRUE(m.vyb_VlozitPismaJenPouzite);
    // The untouched default of 5 mm, handed over in kMm4 units although the field's name ends in
    // Mm.
    EXPECT_EQ(m.vyb_OkrajLevyMm, 5 * kMm4);
}

TEST_F(ExportPdfForm, TheShownDialogLooksRight) {
    Rozvrzeni(QString::fromUtf8("Osazovací plán"), 420, 297);
    Rozvrzeni(QString::fromUtf8("Detail jezírka"), 210, 297);
    fF.Nastav(Seznam(), &fProjekt, false);
    fF.show();
    // Lets the pending show and focus events run before the focus and the layout are checked.
    QApplication::processEvents();
    EXPECT_TRUE(fF.ePredmet->hasFocus());
    KontrolaRozvrzeni(fF);
    UlozSnimek(fF, QStringLiteral("pdf_export_form.png"));
    UlozSnimek(fF, QStringLiteral("florvane_pdf_export_form.png"));
    fF.reject();
}

TEST_F(ExportPdfForm, OneFilePerLayoutHidesTheSubjectAndDoesNotOpenTheFiles) {
    Rozvrzeni(QStringLiteral("A"), 210, 297);
    Rozvrzeni(QStringLiteral("B"), 210, 297);
    fF.Nastav(Seznam(), &fProjekt, true);
    EXPECT_FALSE(fF.ePoExportuOtevrit->isChecked());
    // The dialog is not shown here, so isVisible would be false for any field. isVisibleTo tells
    // whether the field would appear once the dialog does.
    EXPECT_FALSE(fF.ePredmet->isVisibleTo(&fF));
    EXPECT_FALSE(fF.lPredmet->isVisibleTo(&fF));
    TExportPdfForm prazdny;
    prazdny.Nastav({}, &fProjekt, false);
    EXPECT_FALSE(prazdny.bExport->isEnabled());
}

TEST_F(ExportPdfForm, AMarginThatCannotBeReadIsNamedAndKeepsTheDialogOpen) {
    Rozvrzeni(QStringLiteral("A"), 210, 297);
    fF.Nastav(Seznam(), &fProjekt, false);
    // An unfinished expression. Margins accept arithmetic, as "2*4" giving 8 shows further down.
    fF.eOkrajPravy->setText(QStringLiteral("3+"));
    fF.aExportExecute();
    EXPECT_NE(fF.result(), QDialog::Accepted);
    ASSERT_EQ(FakeUser().fWarnings.size(), 1);
    EXPECT_FALSE(FakeUser().fWarnings[0].isEmpty());
    fF.eOkrajPravy->setText(QStringLiteral("2*4"));
    fF.eOkrajDolni->setText(QStringLiteral("5000"));
    // The same dialog is exported again: the refusal left it usable, and corrected values are
    // enough.
    fF.aExportExecute();
    ASSERT_EQ(fF.result(), QDialog::Accepted);
    EXPECT_EQ(fF.Moznosti.vyb_OkrajPravyMm, 8 * kMm4);
    EXPECT_EQ(fF.Moznosti.vyb_OkrajDolniMm, 1000 * kMm4);  // clamped
    EXPECT_EQ(fF.eOkrajPravy->text(), QStringLiteral("8"));  // rewritten in its canonical form
}

TEST_F(ExportPdfForm, ConfirmedLayoutParametersTurnStornoIntoZavrit) {
    tPotvrzujiciDialogy dialogy;
    InstalujDialogyRozvrzeni(&dialogy);
    Rozvrzeni(QStringLiteral("A"), 210, 297);
    fF.Nastav(Seznam(), &fProjekt, false);
    EXPECT_EQ(fF.bStorno->text(), QStringLiteral("Storno"));
    fF.aParametryRozvrzeniExecute();
    // The installed pointer refers to a local object, so it is taken back before the test ends and
    // later tests cannot reach it.
    InstalujDialogyRozvrzeni(nullptr);
    EXPECT_EQ(fF.bStorno->text(), QString::fromUtf8("Zavřít"));
    EXPECT_TRUE(fProjekt.Zmeneno());
    EXPECT_EQ(fF.eVelikost->text(), QStringLiteral("%1 x %2 mm").arg(MB(297), MB(297)));
}

}  // namespace pdf_export_form_ns
