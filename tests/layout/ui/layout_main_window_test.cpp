// A landscape architect's sheet in the real main window: two print areas
// drawn in the plan, a new A3 layout from its properties dialog, two print
// areas on the sheet (one turned, at 1:100 and 1:250), a north arrow, a
// scale bar, a title text and a title block filled in its dialog, then the
// PDF export through its dialogs (its progress window gone at the end): the page has the sheet's size plus the
// margins, the texts (the title block's too) are texts and the block's
// ruling is drawn inside the sheet; the project saved and opened again still
// has its sheet, its title block and its window. A vertex dragged on a sheet
// snaps to what the sheet shows: its own visible layers and guide lines, and
// an element aligned on a sheet lands at the sheet's edge.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <numbers>

#include "canvas/ui/image_size_dialog.h"
#include "core/ui/progress_message_form.h"
#include "document/area_hatching.h"
#include "document/guide_lines.h"
#include "document/project_guide_lines.h"
#include "elements/annotation/drawn_curve.h"
#include "elements/annotation/free_text.h"
#include "elements/built/paved_area.h"
#include "elements/annotation/north_arrow.h"
#include "elements/annotation/scale_bar.h"
#include "elements/annotation/title_block.h"
#include "elements/annotation/ui/title_block_dialog.h"
#include "layout/layout_print_area.h"
#include "layout/layout_services.h"
#include "layout/plan_print_areas.h"
#include "layout/print_layout_sheet.h"
#include "layout/ui/layout_dialog_services.h"
#include "layout/ui/layout_print_dialog.h"
#include "layout/ui/layout_properties_dialog.h"
#include "layout/ui/print_area_dialogs.h"
#include "planview/ui/guide_line_dialogs.h"
#include "planview/ui/transform_dialogs.h"
#include "core/ui/colour_swatch.h"
#include "document/ui/layer_dialogs.h"
#include "layout/ui/pdf_export_form.h"
#include "support/painter_pages.h"
#include "support/dialog_test_steps.h"
#include "support/fake_user_interaction.h"
#include "support/locale_guard.h"
#include "layout_main_window_fixture.h"
#include "support/cups_pdf_printer.h"
#include "support/outside_program.h"

namespace {

using LayoutMainWindow = tRozvrzeniHlavniOknoTest;

TEST_F(LayoutMainWindow, ListSDvemaOblastmiSeveroukAMeritkemDoPdf) {
    // the plan: a garden with a path across it, two print areas over it
    for (int i = 0; i < 5; ++i) Kruh(3 + i * 6, 10, 2);
    // 30 x 20 m at 1:100 and 15 x 10 m at 1:250 both fit the sheet side by side
    tRamec* celek = OblastVPudorysu(QString::fromUtf8("Celá zahrada"), 0, 20, 30, 20);
    tRamec* detail = OblastVPudorysu(QStringLiteral("Detail"), 10, 15, 15, 10);
    ASSERT_TRUE(celek && detail);

    // a new A3 layout on its side, from the properties dialog
    bool videno = false;
    QObject vlastnik;
    PriModalnimDialogu<TRozvrzeniTiskuForm>(
        vlastnik,
        [&](TRozvrzeniTiskuForm& d) {
            d.eNazev->setText(QString::fromUtf8("Návrh zahrady"));
            d.aFormatNaSirku->click();
            d.aFormat[3]->click();  // A3 with the 20 mm reserve: 400 x 277 mm
            UlozSnimek(d, QStringLiteral("layout_properties.png"));
            d.OKClick();
        },
        videno);
    A("aRTNove")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    ASSERT_EQ(P().Rozvrzeni.Count(), 1);
    auto* rt = dynamic_cast<tRozvrzeniTisku*>(P().Rozvrzeni[0]);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->Sirka, 400 * kMm4);
    EXPECT_EQ(rt->Vyska, 277 * kMm4);
    ASSERT_TRUE(V().JeRozvrzeni());
    EXPECT_EQ(V().Prvky, &rt->Prvky);

    // two print areas on the sheet: the whole garden at 1:100, the detail turned at 1:250
    tOblastTiskuVTisku* a = OblastNaListu(0, 100);
    tOblastTiskuVTisku* b = OblastNaListu(1, 250);
    ASSERT_TRUE(a && b);
    a->X = -195;
    a->Y = 130;
    b->X = 120;
    b->Y = 100;
    b->Uhel = std::numbers::pi / 6;
    double m = 0;
    a->DejMeritkoVRozvrzeni(m);
    EXPECT_EQ(m, 100);
    b->DejMeritkoVRozvrzeni(m);
    EXPECT_EQ(m, 250);

    auto* severka = dynamic_cast<tSeverka*>(Vloz("aVlozitSeverku"));
    ASSERT_NE(severka, nullptr);
    severka->X = 170;
    severka->Y = -50;
    auto* meritko = dynamic_cast<tMeritko*>(Vloz("aVlozitMeritkoVRozvrzeni"));
    ASSERT_NE(meritko, nullptr);
    meritko->X = -180;
    meritko->Y = -110;
    auto* text = dynamic_cast<tVolnyText*>(Vloz("aVlozitText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->MaxSirka, 200);  // a new text on a sheet takes the sheet's box
    text->Text = QString::fromUtf8("Zahrada rodiny Novákových");
    text->Velikost = 8;
    text->MaxSirka = 180;  // left of the title block, inside the sheet
    text->X = -190;
    text->Y = -75;

    // the title block, filled in its dialog, in the sheet's bottom-right corner
    bool blokVideno = false;
    PriModalnimDialogu<TPopisovePoleForm>(
        vlastnik,
        [&](TPopisovePoleForm& d) {
            const auto vypln = [&](int aPole, const char* aText) {
                d.VyberText(aPole, 2);
                d.ePoleText->setPlainText(QString::fromUtf8(aText));
            };
            vypln(1, "Ing. Jana Kvítková");
            vypln(6, "Rodina Novákova");
            vypln(7, "Zahrada Na Výsluní");
            vypln(9, "Sadové úpravy");
            vypln(10, "Zahradní ateliér Bříza");
            vypln(11, "12/2026");
            vypln(16, "1 : 100");
            d.VyberText(9, 2);
            d.ePoleVelikostPisma->setText(QStringLiteral("150 %"));
            d.aFormatovaniTucne->setChecked(true);
            UlozSnimek(d, QStringLiteral("layout_title_block_dialog.png"));
            d.OKClick();
        },
        blokVideno);
    A("aVlozitPopisovePole")->trigger();
    Obnov();
    ASSERT_TRUE(blokVideno);
    auto* blok = dynamic_cast<tPopisovePole*>(V().Prvky->LastItem());
    ASSERT_NE(blok, nullptr);
    EXPECT_EQ(blok->Sirka, 200);  // the sheet's size, not the plan's
    EXPECT_EQ(blok->Vyska, 54);
    EXPECT_TRUE(blok->BunkyObj.Bunka(9, 2).Tucne);
    blok->X = -5;
    blok->Y = -80;
    // the scale bar shows the largest area's scale, the arrow turns with it
    EXPECT_EQ(rt->DejMeritkoNejvetsiOblasti(), 100);
    V().VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
    Obnov();
    UlozSnimek(*AktivniOkno, QStringLiteral("layout_window.png"));

    // the PDF export through its dialog and the file dialog
    const QString pdf = fDir.filePath(QStringLiteral("navrh.pdf"));
    bool exportVideno = false, souborVideno = false;
    PriModalnimDialogu<TExportPdfForm>(
        vlastnik,
        [&](TExportPdfForm& d) {
            d.eTitul->setText(QString::fromUtf8("Návrh zahrady"));
            // the dialog's choices reach the file: 10 mm around the sheet, the document information
            for (QLineEdit* e : {d.eOkrajLevy, d.eOkrajHorni, d.eOkrajPravy, d.eOkrajDolni})
                e->setText(QStringLiteral("10"));
            d.eAutor->setText(QString::fromUtf8("Ing. Jana Kvítková"));
            d.ePredmet->setText(QString::fromUtf8("Sadové úpravy"));
            d.eKlicovaSlova->setPlainText(QString::fromUtf8("zahrada, výsadba"));
            d.ePoExportuOtevrit->setChecked(false);
            PriModalnimDialogu<QFileDialog>(
                vlastnik,
                [&](QFileDialog& f) {
                    f.selectFile(pdf);
                    QMetaObject::invokeMethod(&f, "accept");
                },
                souborVideno);
            d.OKClick();
        },
        exportVideno);
    A("aExportPdf")->trigger();
    Obnov();
    ASSERT_TRUE(exportVideno);
    ASSERT_TRUE(souborVideno);
    ASSERT_TRUE(QFileInfo::exists(pdf)) << FakeUser().fWarnings.join(" | ").toStdString();
    ASSERT_FALSE(FakeUser().fWarnings.isEmpty());
    EXPECT_TRUE(FakeUser().fWarnings.last().startsWith(QString::fromUtf8("Export do .PDF dokončen.")));
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<THlaseniOPrubehuForm*>(w)) << "the progress window goes with the export";

    if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        const QString info = RunOutsideProgram(QStringLiteral("pdfinfo"), {pdf});
        const auto radek = [&](const QString& aVzor) {
            return QRegularExpression(aVzor, QRegularExpression::MultilineOption).match(info).hasMatch();
        };
        EXPECT_TRUE(radek(QStringLiteral("^Page size:\\s+1191 x 842 pts"))) << info.toStdString();  // 420 x 297 mm
        EXPECT_TRUE(radek(QStringLiteral("^Creator:\\s+Florvane 6\\.28$"))) << info.toStdString();
        EXPECT_TRUE(radek(QString::fromUtf8("^Title:\\s+Návrh zahrady$"))) << info.toStdString();
        EXPECT_TRUE(radek(QString::fromUtf8("^Author:\\s+Ing. Jana Kvítková$"))) << info.toStdString();
        EXPECT_TRUE(radek(QString::fromUtf8("^Subject:\\s+Sadové úpravy$"))) << info.toStdString();
        EXPECT_TRUE(radek(QString::fromUtf8("^Keywords:\\s+zahrada, výsadba$"))) << info.toStdString();
        const QString t = RunOutsideProgram(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        EXPECT_TRUE(t.contains(QString::fromUtf8("Zahrada rodiny Novákových"))) << t.toStdString();
        for (const char* slovo : {"Ing. Jana Kvítková", "Zahrada Na Výsluní", "Sadové úpravy", "Investor",
                                  "Projektoval", "1 : 100", "Zahradní ateliér Bříza"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(slovo))) << slovo << "\n" << t.toStdString();
        // the turned detail at 1:250 shows its plan: the circle at (15, 10) lands 20 mm right of and
        // 20 mm below the area's corner, turned by 30 degrees: sheet (147.3, 92.7), 8 mm in radius
        const QString obraz = fDir.filePath(QStringLiteral("navrh"));
        RunOutsideProgram(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                           QStringLiteral("-singlefile"), pdf, obraz});
        const QImage img(obraz + QStringLiteral(".png"));
        ASSERT_FALSE(img.isNull());
        const auto tmavy = [&](double xList, double yList) {
            const int px = int(std::lround((210 + xList) * 60 / 25.4)),
                      py = int(std::lround((148.5 - yList) * 60 / 25.4));
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (qGray(img.pixel(px + dx, py + dy)) < 160) return true;
            return false;
        };
        EXPECT_TRUE(tmavy(147.3 + 8, 92.7));
        EXPECT_TRUE(tmavy(147.3, 92.7 - 8));
        EXPECT_FALSE(tmavy(147.3, 92.7));
        // the title block's outline: its bottom edge and its right edge, inside the sheet
        EXPECT_TRUE(tmavy(95, -134));
        EXPECT_TRUE(tmavy(195, -107));
        EXPECT_FALSE(tmavy(197.5, -136.5));  // between the block and the sheet edge
        const QByteArray slozka = qgetenv("FLORVANE_SCREENSHOTS");
        if (!slozka.isEmpty())
            RunOutsideProgram(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf,
                                               QString::fromLocal8Bit(slozka) + QStringLiteral("/layout_pdf")});
    }

    // "Exportovat obrázek...": the save dialog (PNG first), the size dialog
    // with the sheet at 200 dpi, the options of the format, the question
    // before overwriting
    tDialogyExportuObrazku& odpovedi = tDialogyRozvrzeniUi::OdpovediObrazku();
    const QString png = fDir.filePath(QStringLiteral("navrh_list.png")),
                  jpg = fDir.filePath(QStringLiteral("navrh_list.jpg"));
    QString navrh;
    odpovedi.Soubor = [&](QString& s) {
        navrh = s;
        s = png;
        return true;
    };
    QString velikost;
    odpovedi.Rozmer = [&](TRozmerObrazkuForm& d) {
        velikost = QStringLiteral("%1x%2").arg(d.xSirka->value()).arg(d.xVyska->value());
        EXPECT_TRUE(d.ePngPruhlednePozadi->isEnabled());
        EXPECT_FALSE(d.eBezPozadi->isEnabled());
        EXPECT_FALSE(d.xJPGkvalita->isEnabled());
        d.show();
        d.xSirka->setValue(840);
        d.ePngPruhlednePozadi->setChecked(true);
        d.hide();
        return true;
    };
    FakeUser().Reset();
    A("aExportObrazku")->trigger();
    Obnov();
    EXPECT_TRUE(navrh.endsWith(QString::fromUtf8("Návrh zahrady"))) << navrh.toStdString();
    EXPECT_EQ(velikost, QStringLiteral("3150x2181"));  // the sheet of 400 x 277 mm at 200 dpi
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join(" | ").toStdString();
    {
        QImageReader cteni(png);
        EXPECT_EQ(cteni.text(QStringLiteral("Creator")), QStringLiteral("Florvane 6.28"));
        const QImage obr = cteni.read();
        ASSERT_FALSE(obr.isNull());
        EXPECT_EQ(obr.size(), QSize(840, 582));  // the height kept in proportion
        EXPECT_TRUE(obr.hasAlphaChannel());
        EXPECT_EQ(qAlpha(obr.pixel(3, 3)), 0);  // the margin, where the sheet draws nothing
        int kresba = 0;
        for (int y = 0; y < obr.height(); y += 3)
            for (int x = 0; x < obr.width(); x += 3) kresba += qAlpha(obr.pixel(x, y)) > 200;
        EXPECT_GT(kresba, 500) << "the sheet's drawing";
        UlozSnimek(obr, QStringLiteral("layout_picture.png"));
    }
    // the same file again: asked before it is overwritten; No keeps it
    const QDateTime zapsano = QFileInfo(png).lastModified();
    FakeUser().Reset();
    FakeUser().fAnswers = {0};
    A("aExportObrazku")->trigger();
    Obnov();
    ASSERT_EQ(FakeUser().fQuestions.size(), 1);
    EXPECT_TRUE(FakeUser().fQuestions[0].contains(QStringLiteral("navrh_list.png")));
    EXPECT_EQ(QFileInfo(png).lastModified(), zapsano);
    // a JPG in shades of grey at the quality asked, on white
    odpovedi.Soubor = [&](QString& s) {
        s = jpg;
        return true;
    };
    odpovedi.Rozmer = [&](TRozmerObrazkuForm& d) {
        EXPECT_FALSE(d.ePngPruhlednePozadi->isEnabled());
        EXPECT_TRUE(d.xJPGkvalita->isEnabled());
        d.show();
        d.xSirka->setValue(600);
        d.eCernobily->setChecked(true);
        d.xJPGkvalita->setValue(40);
        d.hide();
        return true;
    };
    A("aExportObrazku")->trigger();
    Obnov();
    {
        const QImage obr(jpg);
        ASSERT_FALSE(obr.isNull());
        EXPECT_EQ(obr.width(), 600);
        EXPECT_TRUE(obr.isGrayscale());
        EXPECT_GT(qGray(obr.pixel(3, 3)), 245);  // white where the sheet draws nothing
    }
    odpovedi = {};

    // saved and opened again: the sheet, its areas by their plan areas' ids and its window
    const QString soubor = fDir.filePath(QStringLiteral("zahrada.prj"));
    UlozAZavri(soubor);
    O().FileOpen0(soubor, false);
    Obnov();
    ASSERT_NE(O().AktivniProjekt(), nullptr);
    ASSERT_EQ(P().Rozvrzeni.Count(), 1);
    auto* znovu = dynamic_cast<tRozvrzeniTisku*>(P().Rozvrzeni[0]);
    ASSERT_NE(znovu, nullptr);
    EXPECT_EQ(znovu->Nazev, QString::fromUtf8("Návrh zahrady"));
    EXPECT_EQ(znovu->Prvky.Count(), 6);
    auto* blok2 = dynamic_cast<tPopisovePole*>(znovu->Prvky[5]);
    ASSERT_NE(blok2, nullptr);
    EXPECT_EQ(blok2->BunkyObj.Bunka(7, 2).Text, QString::fromUtf8("Zahrada Na Výsluní"));
    EXPECT_EQ(blok2->BunkyObj.Bunka(9, 2).Velikost, 150);
    auto* b2 = dynamic_cast<tOblastTiskuVTisku*>(znovu->Prvky[1]);
    ASSERT_NE(b2, nullptr);
    ASSERT_NE(b2->DejRamec(), nullptr);
    EXPECT_EQ(b2->DejRamec()->DejNazevRamce(), QStringLiteral("Detail"));
    bool okno = false;
    for (TZobrazeniForm* f : O().SeznamOken()) okno |= f->Pohled().JeRozvrzeni() && f->Pohled().Prvky == &znovu->Prvky;
    EXPECT_TRUE(okno);
}

TEST_F(LayoutMainWindow, PrazdnyListSeNetiskne) {
    bool videno = false;
    QObject vlastnik;
    PriModalnimDialogu<TRozvrzeniTiskuForm>(
        vlastnik, [&](TRozvrzeniTiskuForm& d) { d.OKClick(); }, videno);
    A("aRTNove")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    bool tisk = false;
    PriModalnimDialogu<TTiskPudorysuForm>(
        vlastnik, [&](TTiskPudorysuForm& d) { d.reject(); }, tisk);
    A("aTisk")->trigger();
    Obnov();
    EXPECT_FALSE(tisk);
    ASSERT_FALSE(FakeUser().fWarnings.isEmpty());
    EXPECT_TRUE(
        FakeUser().fWarnings.last().startsWith(QString::fromUtf8("Rozvržení tisku je prázdné - není co tisknout.")));
}

TEST_F(LayoutMainWindow, TiskNaPdfTiskarnuCups) {
    if (!MaPdfTiskarnuCups())
        GTEST_SKIP() << "no CUPS PDF printer here (printer-driver-cups-pdf and cups, started by scripts/test.sh)";
    // an A4 sheet on its side with the plan at 1:100 and a title block
    Kruh(5, 5, 2);
    tRamec* r = OblastVPudorysu(QStringLiteral("Zahrada"), 0, 10, 10, 10);
    ASSERT_NE(r, nullptr);
    bool videno = false;
    QObject vlastnik;
    PriModalnimDialogu<TRozvrzeniTiskuForm>(
        vlastnik,
        [&](TRozvrzeniTiskuForm& d) {
            d.eNazev->setText(QStringLiteral("Tisk"));
            d.aFormatNaSirku->click();
            d.aFormat[4]->click();
            d.OKClick();
        },
        videno);
    A("aRTNove")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    auto* rt = dynamic_cast<tRozvrzeniTisku*>(P().Rozvrzeni[0]);
    ASSERT_NE(rt, nullptr);
    ASSERT_NE(OblastNaListu(0, 100), nullptr);
    PriModalnimDialogu<TPopisovePoleForm>(
        vlastnik,
        [&](TPopisovePoleForm& d) {
            d.VyberText(7, 2);
            d.ePoleText->setPlainText(QString::fromUtf8("Předzahrádka Lípová"));
            d.OKClick();
        },
        videno);
    A("aVlozitPopisovePole")->trigger();
    Obnov();
    auto* blok = dynamic_cast<tPopisovePole*>(V().Prvky->LastItem());
    ASSERT_NE(blok, nullptr);
    blok->X = double(rt->Sirka) / kMm4 / 2 - 205;
    blok->Y = -double(rt->Vyska) / kMm4 / 2 + 59;
    ASSERT_TRUE(blok->Sel);  // the new block is selected: printing unselects it

    // printed through the print dialog to the CUPS PDF queue
    const tVystupPdfTiskarny vystup;
    bool tiskVideno = false;
    PriModalnimDialogu<TTiskPudorysuForm>(
        vlastnik,
        [&](TTiskPudorysuForm& d) {
            d.Tiskarna().setPrinterName(QStringLiteral("PDF"));
            d.Tiskarna().setPageOrientation(QPageLayout::Landscape);
            d.PrepocitejStranku();
            EXPECT_EQ(d.xCelkem->text(), QStringLiteral("1"));
            d.aTisk->click();
        },
        tiskVideno);
    A("aTisk")->trigger();
    Obnov();
    ASSERT_TRUE(tiskVideno);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join(" | ").toStdString();
    const QString novy = vystup.NovySoubor();
    ASSERT_FALSE(novy.isEmpty()) << "the CUPS PDF printer wrote nothing into " << vystup.Slozka().path().toStdString();
    const QString info = RunOutsideProgram(QStringLiteral("pdfinfo"), {novy});
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Page size:\\s+(595 x 842|842 x 595) pts"),
                                   QRegularExpression::MultilineOption)
                    .match(info)
                    .hasMatch())
        << info.toStdString();
    // the queue's converter keeps the texts as texts in embedded fonts (it drops their
    // character names, so the words themselves cannot be read back from this file)
    const QString fonty = RunOutsideProgram(QStringLiteral("pdffonts"), {novy});
    EXPECT_GE(fonty.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 3) << fonty.toStdString();
    QString t = RunOutsideProgram(QStringLiteral("pdftotext"), {novy, QStringLiteral("-")});
    t.remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_GE(t.size(), 100) << t.toStdString();
    const QByteArray slozka = qgetenv("FLORVANE_SCREENSHOTS");
    if (!slozka.isEmpty())
        RunOutsideProgram(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), novy,
                                           QString::fromLocal8Bit(slozka) + QStringLiteral("/layout_cups")});
    // one A4 page (the queue turns the landscape sheet onto the paper); on paper the
    // block is black, not in the selection colour of the screen
    const QString obraz = fDir.filePath(QStringLiteral("tisk"));
    RunOutsideProgram(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                       QStringLiteral("-singlefile"), novy, obraz});
    const QImage img(obraz + QStringLiteral(".png"));
    ASSERT_FALSE(img.isNull());
    int cervene = 0, tmave = 0;
    // (the sheet's corner marks are red on paper too: the corners are left out)
    for (int y = 20; y < img.height() - 20; ++y)
        for (int x = 20; x < img.width() - 20; ++x) {
            const QColor c = img.pixelColor(x, y);
            cervene += c.red() > 150 && c.green() < 100 && c.blue() < 100;
            tmave += qGray(c.rgb()) < 100;
        }
    EXPECT_GT(tmave, 200);
    EXPECT_LT(cervene, 20);
    QFile::remove(novy);
}

}  // namespace

namespace {

class LayoutVrstvyMainWindow : public LayoutMainWindow {
protected:
    /// The sheet to PDF through the export dialog, margins 0; its page rendered at 50 dpi.
    QImage ExportujAVykresli(const QString& aNazev) {
        const QString pdf = fDir.filePath(aNazev + QStringLiteral(".pdf"));
        QFile::remove(pdf);
        bool videno = false, soubor = false;
        QObject vlastnik;
        PriModalnimDialogu<TExportPdfForm>(
            vlastnik,
            [&](TExportPdfForm& d) {
                for (QLineEdit* e : {d.eOkrajLevy, d.eOkrajHorni, d.eOkrajPravy, d.eOkrajDolni})
                    e->setText(QStringLiteral("0"));
                d.ePoExportuOtevrit->setChecked(false);
                PriModalnimDialogu<QFileDialog>(
                    vlastnik,
                    [&](QFileDialog& f) {
                        f.selectFile(pdf);
                        QMetaObject::invokeMethod(&f, "accept");
                    },
                    soubor);
                d.OKClick();
            },
            videno);
        A("aExportPdf")->trigger();
        Obnov();
        EXPECT_TRUE(videno && soubor && QFileInfo::exists(pdf));
        return RenderPdfPage(pdf, 50);
    }
    /// The colour of the page at a point of the A4 sheet (mm from its centre, y up).
    static QRgb Barva(const QImage& aStranka, double x, double y) {
        return aStranka.pixel(int(std::lround((105 + x) * 50 / 25.4)), int(std::lround((148.5 - y) * 50 / 25.4)));
    }
    /// Something dark drawn within a millimetre of the point.
    static bool Tmavy(const QImage& aStranka, double x, double y) {
        for (double dx = -1; dx <= 1; dx += 0.5)
            for (double dy = -1; dy <= 1; dy += 0.5)
                if (qGray(Barva(aStranka, x + dx, y + dy)) < 140) return true;
        return false;
    }
};

TEST_F(LayoutVrstvyMainWindow, ViditelnostVrstevZObouDialoguBarvyOblastiASrafovaniDoPdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    while (P().Vrstvy.Count() > 1) P().Vrstvy.Delete(P().Vrstvy.Count() - 1);
    P().Vrstvy.AddNew()->Nazev = QString::fromUtf8("Keře");
    const int kere = P().Vrstvy.Count() - 1;
    // the layer manager of a dialog: every layer shown but the shrubs', or only the shrubs'
    const auto JenVrstvaKeru = [&](QObject& aVlastnik, const QString& aTitulek, bool aOstatni, bool& aVideno) {
        PriModalnimDialogu<TVrstvyForm>(
            aVlastnik,
            [&, aTitulek, aOstatni](TVrstvyForm& v) {
                EXPECT_TRUE(v.windowTitle().contains(aTitulek));
                v.aHromadneExecute(true, aOstatni);
                v.ZmenZobrazeni(kere);
                v.aOKExecute();
            },
            aVideno);
    };
    // two circles of 2 m: one in the first layer, one in the shrubs' layer
    Kruh(5, 10, 2, 0);
    Kruh(15, 10, 2, kere);
    // a paved square of the shrubs' layer, hatched solid green: plan (12, 14) to (16, 18)
    auto* dlazba = new tZpevnenaPlocha(&P());
    dlazba->X = 12;
    dlazba->Y = 14;
    dlazba->Vrstva = int16_t(kere);
    dlazba->Cara(0)->Vrcholy = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}};
    dlazba->Srafovani->Typ = tSrafovaniVPudoryseObj::kPlne;
    dlazba->Srafovani->VlastniBarva = true;
    dlazba->Srafovani->BarvaBgra = 0xFF00C000;
    bool pridano = false;
    P().PridejPrvek(&P().VsechnyPrvky, dlazba, true, pridano);
    ASSERT_TRUE(pridano);
    ASSERT_NE(OblastVPudorysu(QStringLiteral("Zahrada"), 0, 20, 20, 20), nullptr);

    // an A4 sheet whose own layers hide the shrubs, set in the layout dialog's layer manager
    bool videno = false, vrstvy = false;
    QObject vlastnik;
    PriModalnimDialogu<TRozvrzeniTiskuForm>(
        vlastnik,
        [&](TRozvrzeniTiskuForm& d) {
            d.eSirka->setText(QStringLiteral("210"));
            d.eVyska->setText(QStringLiteral("297"));
            d.eVrstvyIndividualni->click();
            EXPECT_TRUE(d.aVrstvy->isEnabled());
            JenVrstvaKeru(vlastnik, QStringLiteral("Rozvržení tisku"), true, vrstvy);
            d.aVrstvy->click();
            d.OKClick();
        },
        videno);
    A("aRTNove")->trigger();
    Obnov();
    ASSERT_TRUE(videno && vrstvy);
    auto* rt = dynamic_cast<tRozvrzeniTisku*>(P().Rozvrzeni[0]);
    ASSERT_NE(rt, nullptr);
    EXPECT_TRUE(rt->ViditelneVrstvyPouzit);
    EXPECT_TRUE(rt->ViditelneVrstvy.JeViditelna(0));
    EXPECT_FALSE(rt->ViditelneVrstvy.JeViditelna(kere));

    // the print area at 1:100: 200 x 200 mm, its corner 95 mm left of and 120 mm above the centre
    tOblastTiskuVTisku* a = OblastNaListu(0, 100);
    ASSERT_NE(a, nullptr);
    a->X = -95;
    a->Y = 120;
    V().VyvolejPrekresleni(tCastiObrazu::coPrazdnaPlocha);
    Obnov();
    // the circles' right points: (7, 10) and (17, 10) m of the plan
    const auto kruhA = [&](const QImage& s) { return Tmavy(s, -95 + 70, 120 - 100); };
    const auto kruhB = [&](const QImage& s) { return Tmavy(s, -95 + 170, 120 - 100); };
    QImage s = ExportujAVykresli(QStringLiteral("vrstvy_listu"));
    ASSERT_FALSE(s.isNull());
    EXPECT_TRUE(kruhA(s));
    EXPECT_FALSE(kruhB(s));

    // the area's own layers (only the shrubs), a red frame, a yellow background, no hatching
    P().Select(a, &V(), true);
    bool oblast = false, vrstvyOblasti = false;
    PriModalnimDialogu<TOblastTiskuForm>(
        vlastnik,
        [&](TOblastTiskuForm& d) {
            EXPECT_FALSE(d.aVrstvy->isEnabled());
            d.eVrstvyIndividualni->click();
            EXPECT_TRUE(d.aVrstvy->isEnabled());
            JenVrstvaKeru(vlastnik, QStringLiteral("Oblast tisku"), false, vrstvyOblasti);
            d.aVrstvy->click();
            d.eBarvaRamecku->SetBarvaBgra(0xFFFF0000);
            d.eBarvaRamecku->SetZmenil(true);
            d.ePozadiBarva->SetBarvaBgra(0xFFFFFF00);
            d.ePozadiBarva->SetZmenil(true);
            d.eSrafovaniIndividualni->click();
            d.eSrafovaniIndividualniHodnota->setCheckState(Qt::Unchecked);
            // the swatches keep their height in the tall dialog
            for (QWidget* b : {static_cast<QWidget*>(d.eBarvaRamecku), static_cast<QWidget*>(d.ePozadiBarva)})
                EXPECT_GE(b->height(), 21);
            UlozSnimek(d, QStringLiteral("layout_print_area_dialog.png"));
            d.OKClick();
        },
        oblast);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(oblast && vrstvyOblasti);
    EXPECT_TRUE(a->ViditelneVrstvyPouzit);
    EXPECT_EQ(a->BarvaRameckuBgra, 0xFFFF0000u);
    EXPECT_EQ(a->PozadiBarvaBgra, 0xFFFFFF00u);
    EXPECT_TRUE(a->TisknoutSrafovaniVlastni);
    EXPECT_EQ(a->TisknoutSrafovani, -1);
    P().Deselect(&V());
    s = ExportujAVykresli(QStringLiteral("vrstvy_oblasti"));
    ASSERT_FALSE(s.isNull());
    EXPECT_FALSE(kruhA(s));
    EXPECT_TRUE(kruhB(s));
    // the paved square's middle, plan (14, 16): no hatching in this area, its background
    const auto dlazbaZelena = [&](const QImage& aStranka) {
        const QRgb c = Barva(aStranka, -95 + 140, 120 - 40);
        return qGreen(c) > 150 && qRed(c) < 100 && qBlue(c) < 100;
    };
    EXPECT_FALSE(dlazbaZelena(s));
    // the background inside, the red frame line on the area's left edge
    const QRgb uvnitr = Barva(s, -95 + 100, 120 - 50);
    EXPECT_GT(qRed(uvnitr), 200);
    EXPECT_GT(qGreen(uvnitr), 200);
    EXPECT_LT(qBlue(uvnitr), 80);
    bool cervena = false;
    for (double dx = -1; dx <= 1; dx += 0.25) {
        const QRgb c = Barva(s, -95 + dx, 120 - 100);
        cervena |= qRed(c) > 180 && qGreen(c) < 100 && qBlue(c) < 100;
    }
    EXPECT_TRUE(cervena);
    // with the project's hatching again the square is green
    a->TisknoutSrafovaniVlastni = false;
    EXPECT_TRUE(dlazbaZelena(ExportujAVykresli(QStringLiteral("srafovani_projektu"))));
}

}  // namespace

namespace {

TEST_F(LayoutMainWindow, DialogRozvrzeniUkazujeMnemotechnikuPoznamkuCelouABarvyZnacek) {
    bool videno = false;
    QObject vlastnik;
    PriModalnimDialogu<TRozvrzeniTiskuForm>(
        vlastnik,
        [&](TRozvrzeniTiskuForm& d) {
            // no label shows its "&": each mnemonic focuses its field
            EXPECT_TRUE(PopiskySAmpersandem(d).isEmpty()) << PopiskySAmpersandem(d).join(", ").toStdString();
            for (QLabel* l : d.findChildren<QLabel*>())
                if (l->text() == QStringLiteral("V&pravo:")) {
                    EXPECT_EQ(l->buddy(), d.eMinPravy);
                }
            // the note under the margins gets the height of all its lines
            QLabel* pozn = nullptr;
            for (QLabel* l : d.findChildren<QLabel*>())
                if (l->text().startsWith(QStringLiteral("Zadejte"))) pozn = l;
            ASSERT_NE(pozn, nullptr);
            EXPECT_GE(pozn->height(), pozn->heightForWidth(pozn->width()));
            EXPECT_GT(pozn->height(), 2 * pozn->fontMetrics().height());
            KontrolaRozvrzeni(d);
            // the colours of the frame and the marks, from the sheet and back to it
            EXPECT_EQ(d.eRamecekBarva->BarvaBgra(), 0xFF000000u);
            EXPECT_EQ(d.ePresahZnackyBarva->BarvaBgra(), 0xFFFF0000u);
            d.eRamecekBarva->SetBarvaBgra(0xFF0000FFu);
            d.eHraniceA4Barva->SetBarvaBgra(0xFF00FF00u);
            d.OKClick();
        },
        videno);
    A("aRTNove")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    ASSERT_EQ(P().Rozvrzeni.Count(), 1);
    auto* rt = dynamic_cast<tRozvrzeniTisku*>(P().Rozvrzeni[0]);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->RamecekBarvaBgra, 0xFF0000FFu);
    EXPECT_EQ(rt->HraniceA4BarvaBgra, 0xFF00FF00u);
    EXPECT_EQ(rt->PresahZnackyBarvaBgra, 0xFFFF0000u);
}

}  // namespace

namespace {

TEST_F(LayoutMainWindow, DialogOblastiTiskuUkazujeRozmeryVysledkyAPredvolbyMeritek) {
    const tLocaleGuard cesky(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    // plan areas of 20 x 10 m and 37 x 20 m, the second typed as expressions
    ASSERT_NE(OblastVPudorysu(QStringLiteral("Dvůr"), 0, 10, 20, 10), nullptr);
    ASSERT_NE(OblastVPudorysu(QStringLiteral("Sad"), 30, 20, 37, 20), nullptr);
    bool videno = false;
    QObject vlastnik;
    PriModalnimDialogu<TRozvrzeniTiskuForm>(vlastnik, [&](TRozvrzeniTiskuForm& d) { d.OKClick(); }, videno);
    A("aRTNove")->trigger();
    Obnov();
    ASSERT_TRUE(videno);

    const auto vysledky = [](TOblastTiskuForm& d) {
        return QStringList{d.eVysledneMeritko->text(), d.eVyslednaSirkaMm->text(), d.eVyslednaVyskaMm->text()};
    };
    // a new area: nothing chosen cannot be confirmed; the list tells each plan area's kind and size
    bool oblast = false;
    PriModalnimDialogu<TOblastTiskuForm>(
        vlastnik,
        [&](TOblastTiskuForm& d) {
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Umístění oblasti pro tisk"));
            EXPECT_TRUE(PopiskySAmpersandem(d).isEmpty()) << PopiskySAmpersandem(d).join(", ").toStdString();
            ASSERT_EQ(d.eRamec->count(), 2);
            EXPECT_TRUE(d.eRamec->itemText(0).startsWith(QStringLiteral("Dvůr (")));
            EXPECT_TRUE(d.eRamec->itemText(0).endsWith(QStringLiteral(" 20,00 m x 10,00 m)"))) << d.eRamec->itemText(0).toStdString();
            d.eRamec->setCurrentIndex(-1);
            FakeUser().fErrors.clear();
            d.OKClick();
            EXPECT_TRUE(d.isVisible());
            ASSERT_FALSE(FakeUser().fErrors.isEmpty());
            EXPECT_EQ(FakeUser().fErrors.back(), QString::fromUtf8("Oblast pro tisk musí být vybrána."));

            // the entered scale: 20 x 10 m at 1:200 fills 100 x 50 mm; the scale's own field is shown
            d.eRamec->setCurrentIndex(0);
            EXPECT_EQ(d.eSirka->text(), QStringLiteral("20,000"));
            EXPECT_EQ(d.eVyska->text(), QStringLiteral("10,000"));
            d.eTypMeritka[0]->click();
            d.eMeritko->setText(QStringLiteral("200"));
            EXPECT_EQ(vysledky(d), (QStringList{QString(), QStringLiteral("100,0"), QStringLiteral("50,0")}));
            EXPECT_FALSE(d.eMeritko->isHidden());
            EXPECT_TRUE(d.eSirkaMm->isHidden());
            EXPECT_FALSE(d.eVyslednaSirkaMm->isHidden());
            EXPECT_TRUE(d.eVysledneMeritko->isHidden());
            // a preset puts its scale into the field
            ASSERT_EQ(d.aMeritka.size(), 10u);
            for (QPushButton* b : d.aMeritka) EXPECT_TRUE(b->isEnabled());
            d.aMeritka[4]->click();
            EXPECT_EQ(d.eMeritko->text(), QStringLiteral("250"));
            EXPECT_EQ(vysledky(d), (QStringList{QString(), QStringLiteral("80,0"), QStringLiteral("40,0")}));
            UlozSnimek(d, QStringLiteral("layout_print_area_scale.png"));

            // a box of 150 x 150 mm for 37 x 20 m: rounded 1:250, maximal 1:246,67; presets are off
            d.eRamec->setCurrentIndex(1);
            d.eTypMeritka[1]->click();
            d.eSirkaMm->setText(QStringLiteral("150"));
            d.eVyskaMm->setText(QStringLiteral("100+50"));
            EXPECT_EQ(vysledky(d), (QStringList{QStringLiteral("250,00"), QString(), QString()}));
            EXPECT_FALSE(d.aMeritka[0]->isEnabled());
            d.eTypMeritka[2]->click();
            EXPECT_EQ(vysledky(d), (QStringList{QStringLiteral("246,67"), QString(), QString()}));
            d.eX->setText(QStringLiteral("-80"));
            d.eY->setText(QStringLiteral("60"));
            d.OKClick();
        },
        oblast);
    A("aRTPridatOblastTisku")->trigger();
    Obnov();
    ASSERT_TRUE(oblast);
    auto* a = dynamic_cast<tOblastTiskuVTisku*>(V().Prvky->LastItem());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->TypMeritka, tTypMeritka::tmAutomatickyMaximalni);
    EXPECT_EQ(a->SirkaMm, 150);
    EXPECT_EQ(a->VyskaMm, 150);
    EXPECT_EQ(a->X, -80);
    EXPECT_EQ(a->Y, 60);
    const double scale = a->Meritko;

    // the same area again: the shown values are the stored ones; a scale of 0 is stored as 1
    P().Select(a, &V(), true);
    oblast = false;
    PriModalnimDialogu<TOblastTiskuForm>(
        vlastnik,
        [&](TOblastTiskuForm& d) {
            EXPECT_EQ(d.eRamec->currentIndex(), 1);
            EXPECT_TRUE(d.eTypMeritka[2]->isChecked());
            EXPECT_EQ(d.eSirkaMm->text(), QStringLiteral("150,000"));
            EXPECT_EQ(d.eX->text(), QStringLiteral("-80,000"));
            d.eTypMeritka[0]->click();
            d.eMeritko->clear();
            EXPECT_EQ(vysledky(d), (QStringList{QString(), QString(), QString()}));
            d.OKClick();
        },
        oblast);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(oblast);
    EXPECT_EQ(a->TypMeritka, tTypMeritka::tmZadane);
    EXPECT_EQ(a->Meritko, scale);  // an emptied scale leaves it as it was
    oblast = false;
    PriModalnimDialogu<TOblastTiskuForm>(
        vlastnik,
        [&](TOblastTiskuForm& d) {
            d.eMeritko->setText(QStringLiteral("0"));
            d.OKClick();
        },
        oblast);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    EXPECT_EQ(a->Meritko, 1);

    // two areas at once: no layer button, no results, a grey frame box where their frames differ
    tOblastTiskuVTisku* b = OblastNaListu(0, 100);
    ASSERT_NE(b, nullptr);
    a->BarvaRameckuBgra = 0;
    P().Deselect(&V());
    P().Select(a, &V(), true);
    P().Select(b, &V(), true);
    oblast = false;
    PriModalnimDialogu<TOblastTiskuForm>(
        vlastnik,
        [&](TOblastTiskuForm& d) {
            EXPECT_EQ(d.eRamecek->checkState(), Qt::PartiallyChecked);
            EXPECT_FALSE(d.aVrstvy->isEnabled());
            for (QLineEdit* e : {d.eVysledneMeritko, d.eVyslednaSirkaMm, d.eVyslednaVyskaMm}) EXPECT_TRUE(e->isHidden());
            d.OKClick();
        },
        oblast);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(oblast);
    EXPECT_EQ(a->BarvaRameckuBgra, 0u);
    EXPECT_EQ(b->BarvaRameckuBgra, 0xFF000000u);
}

TEST_F(LayoutMainWindow, NepravidelnaOblastSePosunePresSvujStred) {
    auto* n = new tRamecNepravidelny(&P());
    n->X = 5;
    n->Y = 5;
    n->Cara(0)->Vrcholy = {{-2, -1, 0}, {2, -1, 0}, {0, 3, 0}, {-2, -1, 0}};
    bool pridano = false;
    P().PridejPrvek(&P().VsechnyPrvky, n, true, pridano);
    ASSERT_TRUE(pridano);
    const double levy = n->DejLevyHorniRohRamceX();
    P().Select(n, &V(), true);
    bool videno = false;
    QObject vlastnik;
    PriModalnimDialogu<TRamecForm>(
        vlastnik,
        [&](TRamecForm& d) {
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Oblast pro tisk (nepravidelná)"));
            EXPECT_EQ(d.eSirka, nullptr);
            EXPECT_EQ(d.eX->text(), QStringLiteral("5"));
            d.eX->setText(QStringLiteral("5+10"));
            d.eNazev->setText(QStringLiteral("Terasa"));
            d.OKClick();
        },
        videno);
    A("aUpravitVlastnosti")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    EXPECT_EQ(n->X, 15);
    EXPECT_EQ(n->Nazev, QStringLiteral("Terasa"));
    EXPECT_DOUBLE_EQ(n->DejLevyHorniRohRamceX(), levy + 10);  // the whole polygon moved
}

// A vertex dragged on a sheet snaps to what the sheet shows: the drawings of
// the layers the sheet's own set shows (not of those it hides) and the
// sheet's guide lines (not the plan's), as long as the sheet's switch of
// guide-line snapping, which the main window's action shows and toggles, is on.
TEST_F(LayoutMainWindow, BodTazenyNaListuSePrichytiJenKTomuCoListUkazuje) {
    while (P().Vrstvy.Count() > 1) P().Vrstvy.Delete(P().Vrstvy.Count() - 1);
    P().Vrstvy.AddNew()->Nazev = QString::fromUtf8("Skrytá na listu");
    const int skryta = P().Vrstvy.Count() - 1;
    // the plan's own guide line, which the sheet does not show
    auto planova = std::make_unique<tVodiciCaraVodorovnaPrimka>();
    planova->NastavStred(0, -50);
    P().VodiciCaryProjektu().Cary.Add(std::move(planova));

    tRozvrzeniTisku* rt = NovyList();
    ASSERT_NE(rt, nullptr);
    QObject vlastnik;
    rt->ViditelneVrstvyPouzit = true;
    rt->ViditelneVrstvy.Clear();
    rt->ViditelneVrstvy.NastavViditelnost(0, true);

    // the sheet's guide line x = 20 through its action and dialog
    bool cara = false;
    PriModalnimDialogu<TVodiciCaraSvislaPrimkaForm>(
        vlastnik,
        [&](TVodiciCaraSvislaPrimkaForm& d) {
            d.eStredX->setText(QStringLiteral("20"));
            d.eStredY->setText(QStringLiteral("0"));
            d.eVzdalenost->setText(QStringLiteral("0"));
            d.aOkExecute();
        },
        cara);
    A("aVodiciCaryX")->trigger();
    Obnov();
    ASSERT_TRUE(cara);
    ASSERT_EQ(rt->VodiciCary.Count(), 1);
    EXPECT_EQ(P().VodiciCaryProjektu().Cary.Count(), 1);

    // two circles on the sheet, one in a layer the sheet hides, and a line to drag
    const auto naList = [&](tObjektQv* e) {
        bool ok = false;
        P().PridejPrvek(V().Prvky, e, true, ok);
        EXPECT_TRUE(ok);
    };
    auto kruh = [&](double x, double y, int aVrstva) {
        auto* k = new tKresleniKruznice(&P());
        k->X = x, k->Y = y, k->Polomer = 10, k->Vrstva = int16_t(aVrstva);
        naList(k);
    };
    kruh(-60, 40, 0);
    kruh(60, 40, skryta);
    auto* krivka = new tKresleniKrivka(&P());
    const tVrchol body[2] = {{-40, -20, 0}, {0, -20, 0}};
    krivka->OdstranCary();
    krivka->VytvorCaru(2, body, 0xF003);
    naList(krivka);
    V().Platno.PosunX = 0, V().Platno.PosunY = 0;
    V().PrepocitejPlatno(true);
    Obnov();
    const double px = 1 / V().Platno.fKX;
    ASSERT_LT(px, 0.6);  // the things to snap to lie many snapping distances apart
    for (const auto& [x, y] : {std::pair{-70.0, -60.0}, std::pair{70.0, 50.0}})
        ASSERT_TRUE(Box()->rect().contains(Pixel(x, y))) << x << " " << y;
    A("aObsluhaObdelnikovyVyber")->trigger();
    P().Select(krivka, &V(), true);
    Obnov();
    // where the line's end lands when dropped at (x, y)
    const auto tahni = [&](double x, double y) {
        const tBod z = krivka->DejAbsBodCary(0, 1);
        Tah(z.xx, z.yy, x, y);
        const tBod k = krivka->DejAbsBodCary(0, 1);
        return std::pair{k.xx, k.yy};
    };
    auto [x, y] = tahni(-60 + 3 * px, 40 + 1.5 * px);
    EXPECT_NEAR(x, -60, 1e-9);
    EXPECT_NEAR(y, 40, 1e-9);
    std::tie(x, y) = tahni(60 + 3 * px, 40 + 1.5 * px);
    EXPECT_GT(x, 60 + px) << "the sheet hides the circle's layer";
    std::tie(x, y) = tahni(0, -50 + 3 * px);
    EXPECT_GT(y, -50 + px) << "the plan's guide line is not the sheet's";
    std::tie(x, y) = tahni(20 + 3 * px, -20);
    EXPECT_NEAR(x, 20, 1e-9);
    EXPECT_NEAR(y, -20, px);

    // the switch is the sheet's: off, nothing snaps to the sheet's line
    ASSERT_TRUE(A("aVodiciCaryPrichytavat")->isChecked());
    A("aVodiciCaryPrichytavat")->trigger();
    Obnov();
    EXPECT_FALSE(rt->VodiciCary.Prichytavat);
    EXPECT_TRUE(P().VodiciCaryProjektu().Cary.Prichytavat);
    EXPECT_FALSE(A("aVodiciCaryPrichytavat")->isChecked());
    std::tie(x, y) = tahni(20 + 3 * px, 0);
    EXPECT_GT(x, 20 + px);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join('|').toStdString();
}

// "Zarovnat prvek..." in a sheet's window aligns the selection to the
// sheet's edges: left with a margin of 5 mm, and to its top.
TEST_F(LayoutMainWindow, PrvekSeZarovnaKOkrajumListu) {
    const tRozvrzeniTisku* rt = NovyList();
    ASSERT_NE(rt, nullptr);
    QObject vlastnik;
    auto* krivka = new tKresleniKrivka(&P());
    const tVrchol body[2] = {{-10, -10, 0}, {10, 10, 0}};
    krivka->OdstranCary();
    krivka->VytvorCaru(2, body, 0xF003);
    bool ok = false;
    P().PridejPrvek(V().Prvky, krivka, true, ok);
    ASSERT_TRUE(ok);
    P().Select(krivka, &V(), true);
    Obnov();
    TZarovnaniPrvkuForm::Zapomen();
    bool zarovnani = false;
    PriModalnimDialogu<TZarovnaniPrvkuForm>(
        vlastnik,
        [&](TZarovnaniPrvkuForm& d) {
            d.aDolevaNahoru->trigger();
            if (d.aProvazat->isChecked()) d.aProvazat->trigger();  // margins of their own
            d.eVodorovne->setText(QStringLiteral("5"));
            d.eSvisle->setText(QStringLiteral("0"));
            QTest::mouseClick(d.bOk, Qt::LeftButton);
        },
        zarovnani);
    A("aZarovnatPrvek")->trigger();
    Obnov();
    ASSERT_TRUE(zarovnani);
    EXPECT_NEAR(krivka->DejAbsBodCary(0, 0).xx, -rt->SirkaMm() / 2 + 5, 1e-6);
    EXPECT_NEAR(krivka->DejAbsBodCary(0, 1).yy, rt->VyskaMm() / 2, 1e-6);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join('|').toStdString();
}

// "Zobrazit prvky výkresu" shows the sheet's own switch and turns it off and on again.
TEST_F(LayoutMainWindow, ZobrazeniPrvkuVykresuSePrepinaNaListu) {
    const tRozvrzeniTisku* rt = NovyList();
    ASSERT_TRUE(rt && rt->ZobrazitPrvkyVykresu);
    QAction* prvky = A("aRTZobrazitPrvkyPudorysu");
    EXPECT_TRUE(prvky->isChecked());
    for (const bool zobrazit : {false, true}) {
        prvky->trigger();
        Obnov();
        EXPECT_EQ(rt->ZobrazitPrvkyVykresu, zobrazit);
        EXPECT_EQ(prvky->isChecked(), zobrazit);
    }
}

// A step made in a sheet's window and undone or redone from the plan's
// window is refused with the sheet named, so the user knows which window to
// go to; in the sheet's own window it undoes.
TEST_F(LayoutMainWindow, KrokListuVJinemOkneJmenujeList) {
    tProjekt& pr = P();
    bool videno = false;
    QObject vlastnik;
    PriModalnimDialogu<TRozvrzeniTiskuForm>(
        vlastnik,
        [](TRozvrzeniTiskuForm& d) {
            d.eNazev->setText(QString::fromUtf8("Osazovací plán"));
            d.OKClick();
        },
        videno);
    A("aRTNove")->trigger();
    Obnov();
    ASSERT_TRUE(videno);
    ASSERT_TRUE(V().JeRozvrzeni());
    tPrvky* list = V().Prvky;
    ASSERT_NE(dynamic_cast<tSeverka*>(Vloz("aVlozitSeverku")), nullptr);
    ASSERT_EQ(list->Count(), 1);
    const std::vector<TZobrazeniForm*> okna = O().Okna().OknaProjektu(pr);
    ASSERT_EQ(okna.size(), 2u);
    TZobrazeniForm* pudorys = okna[0]->Pohled().JeRozvrzeni() ? okna[1] : okna[0];
    TZobrazeniForm* okno_listu = pudorys == okna[0] ? okna[1] : okna[0];
    const QString jinde = QString::fromUtf8(
        "Operace, kterou se pokoušíte odvolat, byla provedena v jiném okně (rozvržení Osazovací plán). "
        "Prosím přepněte se nejprve do tohoto okna.");

    O().Okna().Aktivuj(pudorys);
    Obnov();
    FakeUser().fWarnings.clear();
    A("aUndo")->trigger();
    Obnov();
    EXPECT_EQ(FakeUser().fWarnings, QStringList{jinde});
    EXPECT_EQ(list->Count(), 1);

    O().Okna().Aktivuj(okno_listu);
    Obnov();
    FakeUser().fWarnings.clear();
    A("aUndo")->trigger();
    Obnov();
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join('|').toStdString();
    EXPECT_EQ(list->Count(), 0);

    O().Okna().Aktivuj(pudorys);
    Obnov();
    A("aRedo")->trigger();
    Obnov();
    EXPECT_EQ(FakeUser().fWarnings, QStringList{jinde});
    EXPECT_EQ(list->Count(), 0);
}

}  // namespace
