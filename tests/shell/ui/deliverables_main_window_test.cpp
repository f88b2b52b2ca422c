// What the samples hand to a client, from the real main window: the legend,
// the budget bases, the flowering overview and the inventory of the sample
// projects sent to the spreadsheet program, read back by the system's
// spreadsheet program without recomputing (as a program that shows the stored
// values does) and compared with what the windows show; the printed plant
// list against the legend window; the budget's preview above the budget
// window and Esc closing that window; the inventory table
// of sample G and the irrigation report of sample A with the values of their
// plants and sprinklers; the irrigation report printed to the CUPS PDF queue.
// Numbers are in the program's Czech format, as the program sets it at start.
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <set>

#include "canvas/ui/report_preview.h"
#include "core/number_format.h"
#include "plantdb/plant_services.h"
#include "inventory/ui/inventory_table_form.h"
#include "layout/layout_services.h"
#include "layout/ui/legend_window.h"
#include "plantdb/plant_databank.h"
#include "plantdb/project_plant_services.h"
#include "platform/clipboard.h"
#include "platform/private_folder.h"
#include "pricelists/budget_base.h"
#include "pricelists/ui/budget_window.h"
#include "pricelists/ui/flowering_window.h"
#include "pricelists/ui/irrigation_report_window.h"
#include "running_main_window_fixture.h"
#include "shell/element_kinds.h"
#include "support/all_element_kinds.h"
#include "support/cups_pdf_printer.h"
#include "support/delivered_price_lists.h"
#include "support/dialog_test_steps.h"
#include "support/fake_plant_services.h"
#include "support/fake_shell_open.h"
#include "support/fake_user_interaction.h"
#include "support/locale_guard.h"
#include "support/outside_program.h"
#include "support/sample_project_steps.h"
#include "support/test_environment.h"

namespace {

constexpr int kUkazkaA = 0, kUkazkaB = 1, kUkazkaG = 6;

class DeliverablesMainWindow : public tBeziciHlavniOknoTest {
protected:
    void SetUp() override {
        InstalujPrvkyRozvrzeni();
        tBeziciHlavniOknoTest::SetUp();
        if (HasFatalFailure()) return;
        FakeUser().Reset();
        FakeShellOpen().Reset();
        const QString cesta = fDir.filePath(QStringLiteral("Dodane.dat"));
        ASSERT_TRUE(WriteFileBytes(cesta, ReadTestFile(BuildBasePath(QStringLiteral("Data/Dreviny.dat")))));
        fDodana = std::make_unique<tDreviny>(cesta);
        InstalujRostlinneSluzbyProjektu(fDodana.get());
        FakeRostliny().fBanka = fDodana.get();
        InstalujSluzbyRostlin(&FakeRostliny());
        fCeniky = std::make_unique<tDodaneCeniky>(fDir.path());
    }
    void TearDown() override {
        tBeziciHlavniOknoTest::TearDown();
        fCeniky.reset();
        InstalujSluzbyRostlin(nullptr);
        FakeRostliny().fBanka = nullptr;
        InstalujRostlinneSluzbyProjektu(nullptr);
        fDodana.reset();
        FakeShellOpen().Reset();
    }
    template <class D>
    void PriDialogu(std::function<void(D&)> aKrok, bool& aVideno) {
        PriModalnimDialogu<D>(fCasovace, std::move(aKrok), aVideno);
    }
    void Ukazka(int aIndex) {
        ASSERT_TRUE(OtevriUkazku(*A("aOtevritUkazku"), aIndex));
        Obnov();
        ASSERT_NE(O().AktivniProjekt(), nullptr);
        ASSERT_GT(P().VsechnyPrvky.Count(), 10)
            << FakeUser().fWarnings.join(" | ").toStdString() << FakeUser().fErrors.join(" | ").toStdString();
    }
    /// The workbook the last export handed to the desktop: in the user's own
    /// folder of tables, named after what it holds.
    QString PosledniTabulka(const char* aNazev) {
        EXPECT_FALSE(FakeShellOpen().fOpened.isEmpty());
        if (FakeShellOpen().fOpened.isEmpty()) return {};
        const QFileInfo f(FakeShellOpen().fOpened.last().toLocalFile());
        EXPECT_EQ(f.absolutePath() + QLatin1Char('/'), SoukromaSlozka(QStringLiteral("Tabulky")));
        EXPECT_TRUE(f.fileName().startsWith(QString::fromUtf8(aNazev) + QLatin1Char(' ')))
            << f.fileName().toStdString();
        EXPECT_EQ(f.permissions() & (QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
        return f.absoluteFilePath();
    }

    tLocaleGuard fCesky{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    tVsechnyDruhyPrvku fDruhy{&InstalujVsechnyDruhyPrvku};  // the samples hold every kind
    std::unique_ptr<tDreviny> fDodana;
    std::unique_ptr<tDodaneCeniky> fCeniky;
    QObject fCasovace;
};

/// A number as the spreadsheet's text shows it (full stop) or as the program
/// writes it (Czech comma, no-break spaces between thousands).
double Cislo(QString t) {
    t.remove(QChar(0x00A0)).remove(QChar(u' ')).remove(QStringLiteral("Kč"));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

/// Cells of a row without the empty ones at its end.
QStringList Oriznuty(QStringList r) {
    while (!r.isEmpty() && r.back().isEmpty()) r.removeLast();
    return r;
}

}  // namespace

TEST_F(DeliverablesMainWindow, TheSamplesTablesReadInTheSpreadsheetProgramAsTheirWindowsShowThem) {
    // Sample B: the legend window and its sheet
    Ukazka(kUkazkaB);
    std::vector<QStringList> legenda;
    const QString pdfSeznam = fDir.filePath(QStringLiteral("seznam.pdf"));
    bool okno = false;
    PriDialogu<TLegendaZobrazForm>(
        [&](TLegendaZobrazForm& w) {
            for (int r = 0; r < w.Mrizka->rowCount(); ++r) {
                QStringList bunky;
                for (int c = 0; c < 5; ++c) bunky << (w.Mrizka->item(r, c) ? w.Mrizka->item(r, c)->text() : QString());
                legenda.push_back(bunky);
            }
            w.resize(760, 520);
            UlozSnimek(w, QStringLiteral("deliverables_legend_window.png"));
            // the printed plant list, saved as PDF from its preview
            bool nahled = false, soubor = false;
            PriDialogu<TNahledSestavyForm>(
                [&](TNahledSestavyForm& n) {
                    PriDialoguSouboru(fCasovace, pdfSeznam, soubor);
                    EXPECT_TRUE(n.UlozitPdf());
                    n.accept();
                },
                nahled);
            w.aTisk->trigger();
            EXPECT_TRUE(soubor);
            w.aExcel->trigger();
            w.aZavrit->trigger();
        },
        okno);
    A("aSeznamRostlin")->trigger();
    Obnov();
    ASSERT_TRUE(okno);
    ASSERT_GE(legenda.size(), 3u);
    const QString xlsLegenda = PosledniTabulka("Legenda");
    // the plant list: each row's numbers as the window has them, and the grand total
    int vsech = 0, novych = 0, stavajicich = 0;
    for (const QStringList& r : legenda) vsech += r[4].toInt(), novych += r[2].toInt(), stavajicich += r[3].toInt();
    const auto pocet = [](const QString& v) { return v.isEmpty() ? QStringLiteral("-") : v; };
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        const QString t =
            RunOutsideProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfSeznam, QStringLiteral("-")});
        for (const QStringList& r : legenda) {
            const QString lat = r[1].section(QLatin1Char('\n'), 0, 0);
            const QRegularExpression radek(QStringLiteral("^\\s*%1\\s+%2\\s+%3\\s+%4\\s+%5\\s*$")
                                               .arg(QRegularExpression::escape(r[0]), QRegularExpression::escape(lat),
                                                    pocet(r[2]), pocet(r[3]), r[4]),
                                           QRegularExpression::MultilineOption);
            EXPECT_TRUE(radek.match(t).hasMatch()) << lat.toStdString() << "\n" << t.toStdString();
        }
        EXPECT_TRUE(
            QRegularExpression(
                QString::fromUtf8("Celkový součet:\\s+%1\\s+%2\\s+%3\\s*$").arg(novych).arg(stavajicich).arg(vsech),
                QRegularExpression::MultilineOption)
                .match(t)
                .hasMatch())
            << t.toStdString();
    }

    // the budget bases of sample B: the window's copy is what it shows
    A("aPodkladyProRozpocet")->trigger();
    Obnov();
    TPodkladyProRozpocetForm* rozpocet = OknoPodkladuProjektu(&P());
    ASSERT_NE(rozpocet, nullptr);
    rozpocet->resize(900, 520);
    UlozSnimek(*rozpocet, QStringLiteral("deliverables_budget_window.png"));
    TfrPodkladyProRozpocetFrame& fr = *rozpocet->frPodklady;
    fr.aKopirovat->trigger();
    const QStringList podklady = Clipboard().Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GE(podklady.size(), 3);
    FakeShellOpen().fOpened.clear();
    fr.aExcel->trigger();
    const QString xlsRozpocet = PosledniTabulka("Podklady pro rozpočet");
    // the report's preview comes above the budget window, which stays on top
    bool nahled = false;
    PriDialogu<TNahledSestavyForm>(
        [&](TNahledSestavyForm& n) {
            EXPECT_EQ(n.parentWidget(), rozpocet);
            EXPECT_TRUE(n.windowFlags() & Qt::WindowStaysOnTopHint);
            n.accept();
        },
        nahled);
    rozpocet->activateWindow();
    QApplication::setActiveWindow(rozpocet);
    fr.aTiskFR->trigger();
    EXPECT_TRUE(nahled);
    // Esc closes it wherever its focus is
    fr.eTree->setFocus();
    QTest::keyClick(fr.eTree, Qt::Key_Escape);
    Obnov();
    EXPECT_EQ(OknoPodkladuProjektu(&P()), nullptr);

    // the flowering overview of sample B
    std::vector<std::vector<QString>> kveteni;
    bool prehled = false;
    PriDialogu<TPrehledKveteniForm>(
        [&](TPrehledKveteniForm& w) {
            const tPrehledKveteniTabulka t = w.Prehled->DejTabulkuExportu(&w.Nastaveni);
            for (const auto& r : t.Radky) {
                std::vector<QString> bunky;
                for (const tPrehledKveteniBunka& c : r) bunky.push_back(c.Text);
                kveteni.push_back(bunky);
            }
            EXPECT_EQ(w.GrPrehledKveteni->rowCount(), int(t.Radky.size()));
            w.aExcelExecute();
            w.reject();
        },
        prehled);
    A("aPrehledKveteni")->trigger();
    Obnov();
    ASSERT_TRUE(prehled);
    ASSERT_FALSE(kveteni.empty());
    const QString xlsKveteni = PosledniTabulka("Přehled kvetení");

    // Sample G: the inventory table
    Ukazka(kUkazkaG);
    std::vector<QStringList> inventarizace;
    bool inv = false;
    PriDialogu<TInventarizaceZobrazForm>(
        [&](TInventarizaceZobrazForm& w) {
            const QAbstractItemModel& m = *w.Grid->model();
            for (int r = 0; r < m.rowCount(); ++r) {
                QStringList bunky;
                for (int c = 0; c < m.columnCount(); ++c) bunky << m.data(m.index(r, c), Qt::DisplayRole).toString();
                inventarizace.push_back(bunky);
            }
            w.resize(1200, 420);
            UlozSnimek(w, QStringLiteral("deliverables_inventory_window.png"));
            w.aExcel->trigger();
            w.aZavrit->trigger();
        },
        inv);
    A("aInventarizaceZobraz")->trigger();
    Obnov();
    ASSERT_TRUE(inv);
    const QString xlsInventarizace = PosledniTabulka("Inventarizace");

    // the inventory as a surveyor reads it: the six existing trees with their
    // measured sizes and assessed values, every number in one (Czech) format
    ASSERT_EQ(inventarizace.size(), 6u);
    const QRegularExpression cesky(QStringLiteral("^\\d+,\\d\\d$"));
    for (const QStringList& r : inventarizace) {
        SCOPED_TRACE(r.join(QLatin1Char('|')).toStdString());
        ASSERT_EQ(r.size(), 27);
        EXPECT_TRUE(cesky.match(r[3]).hasMatch());
        EXPECT_TRUE(cesky.match(r[4]).hasMatch());
        EXPECT_NE(r[3], QStringLiteral("0,00"));
        EXPECT_NE(r[4], QStringLiteral("0,00"));
        EXPECT_NE(r[11], QStringLiteral("- ? -"));
        EXPECT_NE(r[12], QStringLiteral("- ? -"));
        EXPECT_FALSE(r[11].isEmpty());
        EXPECT_FALSE(r[12].isEmpty());
        EXPECT_FALSE(r[7].contains(QLatin1Char('.')));  // the trunk's diameter
        EXPECT_EQ(r[26], QStringLiteral("Ne"));
    }
    const auto strom = [&](const char* kod) {
        for (const QStringList& r : inventarizace)
            if (r[0] == QLatin1String(kod)) return r;
        ADD_FAILURE() << kod;
        return QStringList(27, QString());
    };
    EXPECT_EQ(strom("T01").mid(1, 12),
              QStringList({QStringLiteral("Tilia cordata"), QString::fromUtf8("lípa srdčitá"), QStringLiteral("17,50"),
                           QStringLiteral("11,00"), QStringLiteral("40"), QStringLiteral("210"), QStringLiteral("0,67"),
                           QStringLiteral("3,5"), QStringLiteral("11"), QStringLiteral("4"), QStringLiteral("2,5"),
                           QStringLiteral("2")}));
    EXPECT_EQ(strom("T06")[15], QStringLiteral("A, B"));
    EXPECT_EQ(strom("T03")[16], QString::fromUtf8("snížená"));

    // the four workbooks in one start of the spreadsheet program
    QString chyba;
    const std::vector<std::vector<QStringList>> sesity =
        SpreadsheetsCells({xlsLegenda, xlsRozpocet, xlsKveteni, xlsInventarizace}, fDir.path(), chyba);
    if (sesity.empty()) GTEST_SKIP() << chyba.toStdString();
    ASSERT_EQ(sesity.size(), 4u);

    // legend: number, names, new, existing and the total of each row as the window has them
    const std::vector<QStringList>& l = sesity[0];
    ASSERT_EQ(l.size(), legenda.size() + 1);
    EXPECT_EQ(l[0].value(5), QStringLiteral("Celkem"));
    int celkem = 0;
    for (size_t r = 0; r < legenda.size(); ++r) {
        SCOPED_TRACE(r);
        const QStringList& c = l[r + 1];
        ASSERT_GE(c.size(), 6);
        EXPECT_EQ(c[0], legenda[r][0]);
        EXPECT_TRUE(legenda[r][1].contains(c[1])) << c[1].toStdString() << " / " << legenda[r][1].toStdString();
        EXPECT_EQ(c[3].toInt(), legenda[r][2].toInt());
        EXPECT_EQ(c[4].toInt(), legenda[r][3].toInt());
        EXPECT_EQ(c[5].toInt(), legenda[r][4].toInt());
        EXPECT_GT(c[5].toInt(), 0);
        celkem += c[5].toInt();
    }
    EXPECT_GT(celkem, 0);

    // budget: every row as the window copies it, the row prices and weights, and the sums
    const std::vector<QStringList>& b = sesity[1];
    const int radku = int(podklady.size()) - 1;
    ASSERT_GE(int(b.size()), radku + 3) << "header, rows, an empty row, the sums";
    double cena = 0, hmotnost = 0;
    for (int r = 1; r <= radku; ++r) {
        SCOPED_TRACE(podklady[r].toStdString());
        const QStringList okna = podklady[r].split(QLatin1Char('\t'));
        const QStringList& c = b[size_t(r)];
        ASSERT_GE(c.size(), 6);
        EXPECT_EQ(c[1], okna.value(1));
        EXPECT_NEAR(Cislo(c[5]), Cislo(okna.value(5)), 1e-9);
        if (c.size() > 8 && !c[7].isEmpty()) {
            EXPECT_NEAR(Cislo(c[7]), Cislo(okna.value(7)), 1e-6);
            EXPECT_NEAR(Cislo(c[8]), Cislo(c[5]) * Cislo(c[7]), 1e-6);
            EXPECT_NEAR(Cislo(c[8]), Cislo(okna.value(8)), 1e-6);
            cena += Cislo(c[8]);
            if (c.size() > 10) hmotnost += Cislo(c[10]);
        }
    }
    const QStringList soucet = b[size_t(radku + 2)];
    ASSERT_GE(soucet.size(), 9);
    EXPECT_EQ(soucet[1], QString::fromUtf8("Součet"));
    EXPECT_GT(Cislo(soucet[8]), 0);
    EXPECT_NEAR(Cislo(soucet[8]), cena, 1e-6);
    if (soucet.size() > 10) {
        EXPECT_NEAR(Cislo(soucet[10]), hmotnost, 1e-6);
    }

    // flowering overview: every cell of the table the window shows
    const std::vector<QStringList>& k = sesity[2];
    ASSERT_EQ(k.size(), kveteni.size() + 1);
    for (size_t r = 0; r < kveteni.size(); ++r) {
        SCOPED_TRACE(r);
        QStringList okna;
        for (const QString& t : kveteni[r]) okna << t;
        EXPECT_EQ(Oriznuty(k[r + 1]), Oriznuty(okna));
    }

    // inventory: the sheet's 27 cells of every row are the window's; a size,
    // age, trunk or position of one number is a number there (shown with a
    // full stop, where a text would keep the window's comma)
    const std::vector<QStringList>& i = sesity[3];
    ASSERT_EQ(i.size(), inventarizace.size() + 1);
    EXPECT_EQ(i[0].value(3), QString::fromUtf8("Výška [m]"));
    const std::set<int> ciselne = {3, 4, 5, 6, 7, 8, 9, 22, 23, 24, 25};
    int cisel = 0;
    for (size_t r = 0; r < inventarizace.size(); ++r) {
        SCOPED_TRACE(r);
        const QStringList list = Oriznuty(i[r + 1]), okno = Oriznuty(inventarizace[r]);
        ASSERT_EQ(list.size(), okno.size());
        for (int s = 0; s < okno.size(); ++s) {
            bool jednoCislo = false;
            QString(okno[s]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&jednoCislo);
            if (ciselne.count(s) && jednoCislo) {
                EXPECT_NEAR(Cislo(list[s]), Cislo(okno[s]), 1e-9) << s;
                EXPECT_FALSE(list[s].contains(QLatin1Char(','))) << s << " " << list[s].toStdString();
                ++cisel;
            } else {
                EXPECT_EQ(list[s], okno[s]) << s;
            }
        }
    }
    EXPECT_GE(cisel, 6 * int(inventarizace.size()));
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DeliverablesMainWindow, TheIrrigationReportOfSampleAFillsItsColumnsAndPrintsItsPages) {
    Ukazka(kUkazkaA);
    const bool cups = MaPdfTiskarnuCups();
    const tVystupPdfTiskarny vystup;
    auto text = [](QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); };
    bool okno = false, nahled = false, tisk = false;
    int stranek = 0;
    PriDialogu<TrZavlahyRep>(
        [&](TrZavlahyRep& w) {
            // sprinklers by section, maker and model, priced from the catalogue
            QTableWidget* p = w.grPostrikovace;
            ASSERT_EQ(p->rowCount(), 2);
            for (int r = 0; r < 2; ++r) {
                SCOPED_TRACE(r);
                const bool travnik = text(p, r, 2) == QString::fromUtf8("Trávník");
                EXPECT_EQ(text(p, r, 2), QString::fromUtf8(travnik ? "Trávník" : "Záhon"));
                EXPECT_EQ(text(p, r, 3), QString::number(travnik ? 3 : 2));
                EXPECT_EQ(text(p, r, 4), QString::fromUtf8(travnik ? "Vodník" : "Deštník"));
                EXPECT_EQ(text(p, r, 5),
                          QString::fromUtf8(travnik ? "VR-10 výsuvný 10 cm s tryskou 12" : "DB-1 bublinkovač"));
                EXPECT_EQ(text(p, r, 6), QString::fromUtf8(travnik ? "189,00" : "39,00"));
                EXPECT_EQ(text(p, r, 7), QString::fromUtf8(travnik ? "567,00" : "78,00"));
            }
            // the pipes and the sections
            QTableWidget* t = w.grPotrubi;
            ASSERT_EQ(t->rowCount(), 2);
            QStringList sekce;
            for (int r = 0; r < 2; ++r) {
                sekce << text(t, r, 2);
                EXPECT_GT(Cislo(text(t, r, 4)), 0) << r;
                EXPECT_FALSE(text(t, r, 4).contains(QLatin1Char('.'))) << r;
            }
            sekce.sort();
            EXPECT_EQ(sekce, QStringList({QString::fromUtf8("Trávník"), QString::fromUtf8("Záhon")}));
            QTableWidget* s = w.grSekce;
            ASSERT_EQ(s->rowCount(), 2);
            for (int r = 0; r < 2; ++r) {
                EXPECT_FALSE(text(s, r, 4).isEmpty()) << r;
                EXPECT_GT(Cislo(text(s, r, 3)), 0) << r;
            }
            w.resize(720, 420);
            w.Stranky->setCurrentIndex(0);
            UlozSnimek(w, QStringLiteral("deliverables_irrigation_window.png"));
            // "Tisk": the preview with its pages, printed to the PDF queue
            PriDialogu<TNahledSestavyForm>(
                [&](TNahledSestavyForm& n) {
                    stranek = n.PocetStranek();
                    UlozSnimek(n, QStringLiteral("deliverables_irrigation_preview.png"));
                    if (cups) {
                        PriDialogu<QPrintDialog>(
                            [&](QPrintDialog& d) {
                                for (QComboBox* c : d.findChildren<QComboBox*>()) {
                                    const int i = c->findText(QStringLiteral("PDF"));
                                    if (i >= 0) c->setCurrentIndex(i);
                                }
                                d.printer()->setPrinterName(QStringLiteral("PDF"));
                                d.accept();
                            },
                            tisk);
                        EXPECT_TRUE(n.Tisk());
                    }
                    n.accept();
                },
                nahled);
            for (QPushButton* b : w.findChildren<QPushButton*>())
                if (b->objectName() == QStringLiteral("aPostrikovaceTisk")) b->click();
            w.reject();
        },
        okno);
    A("aSeznamZavlah")->trigger();
    Obnov();
    ASSERT_TRUE(okno);
    ASSERT_TRUE(nahled);
    EXPECT_GE(stranek, 1);
    EXPECT_TRUE(FakeUser().fWarnings.isEmpty()) << FakeUser().fWarnings.join(" | ").toStdString();
    if (!cups)
        GTEST_SKIP() << "no CUPS PDF printer here (printer-driver-cups-pdf and cups, started by scripts/test.sh)";
    ASSERT_TRUE(tisk);
    const QString novy = vystup.NovySoubor();
    ASSERT_FALSE(novy.isEmpty()) << "the CUPS PDF printer wrote nothing into " << vystup.Slozka().path().toStdString();
    const QString info = RunOutsideProgram(QStringLiteral("pdfinfo"), {novy});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(info);
    ASSERT_TRUE(m.hasMatch()) << info.toStdString();
    EXPECT_EQ(m.captured(1).toInt(), stranek) << info.toStdString();
    // the page carries the drawn tables, not an empty sheet
    const QString obraz = fDir.filePath(QStringLiteral("zavlahy"));
    RunOutsideProgram(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                                   QStringLiteral("-singlefile"), novy, obraz});
    const QImage img(obraz + QStringLiteral(".png"));
    ASSERT_FALSE(img.isNull());
    int tmave = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) tmave += qGray(img.pixel(x, y)) < 128;
    EXPECT_GT(tmave, 200);
    const QString snimky = qEnvironmentVariable("FLORVANE_SCREENSHOTS");
    if (!snimky.isEmpty()) QFile::copy(obraz + QStringLiteral(".png"), snimky + QStringLiteral("/irrigation_cups.png"));
    QFile::remove(novy);
}
