// The dialog of one attached DXF drawing and the list window of a project's
// drawings: a file loaded in the dialog and then cancelled leaves the
// drawing as it was; the user's layer ticks follow the layer names across a
// reload of another file; OK writes the placement, the display and the
// layers; the list window pastes a record it copied itself at once and asks
// before it attaches the file of a record from elsewhere; a path that names
// no plain file is never opened.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "core/clipboard_streams.h"
#include "core/number_format.h"
#include "core/stream.h"
#include "document/element_core_state.h"
#include "document/project.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_lines.h"
#include "core/jtsk_conversion.h"
#include "geodata/position_services.h"
#include "geodata/ui/attached_dxf_dialog.h"
#include "geodata/ui/attached_dxf_window.h"
#include "platform/clipboard.h"
#include "support/fake_user_interaction.h"

namespace {

/// A drawing with one line on each named layer, written by our writer.
QString VykresSVrstvami(const QTemporaryDir& slozka, const QString& aJmeno, const QStringList& aVrstvy) {
    tDxf d;
    // The standard values already hold the layer 0, so a file written for two names is read back
    // with three layers. The counts in the tests below include it.
    d.CreateStandardValues();
    int x = 0;
    for (const QString& n : aVrstvy) {
        auto l = std::make_unique<tDxfLayer>(&d.Layers, &d);
        l->Name = n;
        // The plain pointer is taken before the move, because l is empty afterwards and the line
        // below still needs its layer.
        tDxfLayer* vrstva = l.get();
        d.Layers.Add(std::move(l));
        auto e = std::make_unique<tDxfLine>(&d.Entities, &d);
        e->Layer = vrstva;
        // Each line stands upright, 100 long, at x = 0, 100, 200 and so on. A file with a single
        // layer therefore has no width at all, which the test of the extremes relies on.
        e->St = {double(x), 0, 0};
        e->En = {double(x), 100, 0};
        x += 100;
        d.Entities.Add(std::move(e));
    }
    const QString soubor = slozka.filePath(aJmeno);
    d.SaveToFile(soubor, tDxfVersion::Dxf2004);
    return soubor;
}

class AttachedDxfDialog : public ::testing::Test {
protected:
    void SetUp() override { FakeUser().Reset(); }
    void TearDown() override { FakeUser().Reset(); }
    /// The dialog of the drawing whose file choice gives aSoubor.
    std::unique_ptr<ToPripojeneDXFForm> Dialog(tDxf& d, bool aNovy, const QString& aVolba = {}) {
        auto f = std::make_unique<ToPripojeneDXFForm>();
        // The replaced file choice keeps a modal file dialog from opening. An empty aVolba returns
        // false, which stands for a user who cancels the choice. The path is captured by value, as
        // the function is called long after Dialog has returned.
        f->VyberSoubor = [aVolba](QString& s) {
            s = aVolba;
            return !aVolba.isEmpty();
        };
        // The dialog works directly on the caller's drawing, so the tests declare the tDxf before
        // the dialog and it is destroyed after it.
        f->Nastav2(&d, aNovy, &fP);
        return f;
    }
    QTemporaryDir fSlozka;
    tProjekt fP;
};

}  // namespace

TEST_F(AttachedDxfDialog, CancelAfterLoadingAnotherFileLeavesTheDrawingWithItsOwn) {
    const QString vlastni = VykresSVrstvami(fSlozka, QStringLiteral("zamereni.dxf"), {"Stromy", "Vrstevnice"});
    const QString jiny = VykresSVrstvami(fSlozka, QStringLiteral("jiny.dxf"), {"Kanalizace"});
    tDxf d;
    d.pFile.Soubor = vlastni;
    d.NeedLoadedFile();
    // One layer is hidden first, so that the state to restore differs from a freshly loaded file,
    // where each layer would be visible.
    d.Layers.SetVisibilityByName(QStringLiteral("Vrstevnice"), false);
    // The string is taken while the file is loaded and compared again after Cancel has unloaded
    // it, so the visibility must outlive the layers themselves.
    const QString viditelnost = d.GetVisibilityString();

    auto f = Dialog(d, false, jiny);
    ASSERT_EQ(f->eHladiny->count(), 3) << "with the layer 0";
    // The file goes into d at once, not at OK. Its two layers are Kanalizace and 0, so Cancel has
    // a real change to undo.
    f->aNajitSoubor->trigger();
    EXPECT_EQ(d.Layers.Count(), 2) << "the other file is loaded into the drawing";
    EXPECT_EQ(f->eSoubor->text(), jiny);
    f->reject();

    EXPECT_EQ(d.pFile.Soubor, vlastni);
    EXPECT_FALSE(d.Loaded()) << "Cancel unloads what the dialog loaded";
    EXPECT_EQ(d.GetVisibilityString(), viditelnost);
    // Loading the own file again must apply the kept visibility: Vrstevnice comes back hidden and
    // Stromy visible, although all the layers were read anew.
    d.NeedLoadedFile();
    ASSERT_EQ(d.Layers.Count(), 3);
    EXPECT_FALSE(d.Layers.GetItem(d.Layers.GetLayerNr(QStringLiteral("Vrstevnice")))->Visible2D);
    EXPECT_TRUE(d.Layers.GetItem(d.Layers.GetLayerNr(QStringLiteral("Stromy")))->Visible2D);
}

TEST_F(AttachedDxfDialog, TicksFollowLayerNamesAcrossAReloadOfAnotherFile) {
    // The second file has the same layers in another order and one more.
    const QString prvni = VykresSVrstvami(fSlozka, QStringLiteral("a.dxf"), {"Budovy", "Stromy", "Vrstevnice"});
    // The order matters: Stromy and Vrstevnice are the second and third names of the first file,
    // but Zahrada and Budovy take those places here. Ticks carried over by position in the file
    // would hide the wrong layers.
    const QString druhy = VykresSVrstvami(fSlozka, QStringLiteral("b.dxf"), {"Vrstevnice", "Zahrada", "Budovy", "Stromy"});
    tDxf d;
    auto f = Dialog(d, true, prvni);
    f->aNajitSoubor->trigger();
    ASSERT_EQ(f->eHladiny->count(), 4);
    f->ZaskrtniHladinu(QStringLiteral("Stromy"), false);
    f->ZaskrtniHladinu(QStringLiteral("Vrstevnice"), false);
    // The choice is replaced between the two loads, so the same action now delivers the second
    // file to the same dialog.
    f->VyberSoubor = [druhy](QString& s) {
        s = druhy;
        return true;
    };
    f->aNajitSoubor->trigger();
    ASSERT_EQ(f->eHladiny->count(), 5);
    // Zahrada was not in the first file, so no tick is remembered for it and it starts ticked.
    EXPECT_EQ(f->ZaskrtnuteHladiny(), (QStringList{"0", "Budovy", "Zahrada"})) << "sorted by name";
    f->Pages->setCurrentIndex(1);  // a page change keeps them too
    // The list was sorted until now; the toggle turns that off, and the rows must follow the file
    // while the ticks stay with their names.
    f->aHladinyAbecedne->toggle();
    QStringList vPoradiSouboru;
    // The expected order is read from the drawing instead of being written out, so the test does
    // not depend on where the layer 0 comes in the file.
    for (int i = 0; i < d.Layers.Count(); ++i)
        if (d.Layers.GetItem(i)->Name != QStringLiteral("Stromy") && d.Layers.GetItem(i)->Name != QStringLiteral("Vrstevnice"))
            vPoradiSouboru << d.Layers.GetItem(i)->Name;
    EXPECT_EQ(f->ZaskrtnuteHladiny(), vPoradiSouboru);
    f->btnOk->click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(d.pFile.Soubor, druhy);
    QStringList viditelne;
    // After OK the ticks must have reached Visible2D of the layers in the drawing, not just the
    // rows of the dialog.
    for (int i = 0; i < d.Layers.Count(); ++i)
        if (d.Layers.GetItem(i)->Visible2D) viditelne << d.Layers.GetItem(i)->Name;
    EXPECT_EQ(viditelne, vPoradiSouboru);
}

TEST_F(AttachedDxfDialog, OkWritesPlacementAndDisplayAndATinyDivisorBecomesOne) {
    const QString soubor = VykresSVrstvami(fSlozka, QStringLiteral("s.dxf"), {"Stromy"});
    tDxf d;
    auto f = Dialog(d, true, soubor);
    f->aNajitSoubor->trigger();
    // A new drawing gets the file name without its extension as its comment, so s.dxf gives "s".
    // OK stores it, as the last check shows.
    EXPECT_EQ(f->eKomentar->text(), QStringLiteral("s"));
    EXPECT_EQ(f->eX2->text(), QStringLiteral("*")) << "a single x: no extremes";
    // The one line runs from y = 0 to y = 100, so the upper extreme is 100, formatted with the
    // user's own number format.
    EXPECT_EQ(f->eY2->text(), FormatFloatValue(QStringLiteral("%.2n"), 100, UserNumberFormat()));
    f->eJine->click();
    // A divisor this close to zero would enlarge the drawing a billion times. OK still accepts the
    // dialog and stores 1 in its place.
    f->eDelitel->setText(QStringLiteral("1e-9"));
    // The field takes an expression, not just a number: 2*5 is stored as 10.
    f->ePosunX->setText(QStringLiteral("2*5"));
    f->ePosunY->setText(QStringLiteral("-3"));
    f->eRotace->setText(QStringLiteral("30"));
    f->eZobrazit3D->setChecked(true);
    f->ePotlacitBarvy2D_1->setChecked(true);
    // The row of the combo box is the stored value itself, so row 6 must give 6. Reordering the
    // rows would change what is saved.
    f->eMinTloustkaCary2D->setCurrentIndex(6);
    f->btnOk->click();
    // The collected error texts go into the failure message, so an OK that was refused says why.
    ASSERT_EQ(f->result(), QDialog::Accepted) << FakeUser().fErrors.join(QLatin1Char('|')).toStdString();
    const tDxfZobrazeni& z = d.pZobrazeni;
    EXPECT_EQ(z.Delitel, 1);
    EXPECT_EQ(z.PosunX, 10);
    EXPECT_EQ(z.PosunY, -3);
    EXPECT_EQ(z.Rotace, 30);
    EXPECT_TRUE(z.Zobrazovat3D);
    EXPECT_TRUE(z.PotlacitBarvy2D);
    EXPECT_EQ(z.MinTloustkaCary2D, 6);
    EXPECT_EQ(d.pFile.Komentar, QStringLiteral("s"));
}

TEST_F(AttachedDxfDialog, OkAfterTypingAnotherPathThanTheFileLoadedHereKeepsNoneOfItsContent) {
    const QString nacteny = VykresSVrstvami(fSlozka, QStringLiteral("b.dxf"), {"Kanalizace"});
    const QString napsany = VykresSVrstvami(fSlozka, QStringLiteral("c.dxf"), {"Stromy", "Vrstevnice"});
    tDxf d;
    auto f = Dialog(d, true, nacteny);
    f->aNajitSoubor->trigger();
    ASSERT_TRUE(d.Loaded());
    // Setting the text does not go through the file choice, so at OK the path names c.dxf although
    // b.dxf was the file loaded.
    f->eSoubor->setText(napsany);
    f->btnOk->click();
    ASSERT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(d.pFile.Soubor, napsany);
    EXPECT_FALSE(d.Loaded()) << "the drawing reads the typed file when it is drawn, not the one loaded";
    d.NeedLoadedFile();
    // Three layers prove the typed file was read: c.dxf has two names and the layer 0, while b.dxf
    // would give two.
    EXPECT_EQ(d.Layers.Count(), 3);
    EXPECT_GE(d.Layers.GetLayerNr(QStringLiteral("Vrstevnice")), 0);
}

TEST_F(AttachedDxfDialog, AShiftThatLooksLikeSJtskSetsTheSitesGpsPositionAndChangesTheProject) {
    InstalujPrevodyGeodat();
    const QString soubor = VykresSVrstvami(fSlozka, QStringLiteral("s.dxf"), {"Stromy"});
    tDxf d;
    auto f = Dialog(d, true, soubor);
    f->aNajitSoubor->trigger();
    // The point has positive coordinates, while the shift typed below is the same pair with minus
    // signs. The dialog has to turn the signs before it converts.
    const JtskPoint b{740000, 1045000};  // in Prague
    f->ePosunX->setText(QStringLiteral("-740000"));
    f->ePosunY->setText(QStringLiteral("-1045000"));
    ASSERT_TRUE(f->aZmenitPoziciPozemku->isEnabled());
    // The flag is cleared here so that the check at the end can be met only by the action itself.
    fP.SetZmeneno(false);
    // The action asks before it moves the site; the answer 1 is the yes.
    FakeUser().fAnswers = {1};
    f->aZmenitPoziciPozemku->trigger();
    EXPECT_TRUE(FakeUser().fErrors.isEmpty()) << FakeUser().fErrors.join(QLatin1Char('|')).toStdString();
    double sirka = 0, delka = 0;
    // The expected position comes from the conversion itself, which proves that the right point
    // was passed on. The latitude of 50.08 further down is a check that does not depend on that
    // conversion.
    ASSERT_TRUE(JtskToWgs(b, sirka, delka));
    EXPECT_NEAR(fP.Vykres.GpsPoziceSirka, sirka, 1e-6);
    EXPECT_NEAR(fP.Vykres.GpsPoziceDelka, delka, 1e-6);
    EXPECT_NEAR(fP.Vykres.GpsPoziceSirka, 50.08, 0.05);
    EXPECT_TRUE(fP.Zmeneno());
    OdinstalujPrevodyGeodat();
}

TEST_F(AttachedDxfDialog, CancellingTheFirstFileChoiceOfANewDrawingCancelsTheDialog) {
    tDxf d;
    auto f = Dialog(d, true);
    f->show();
    // The rounds let queued events run. Their number is limited, so a dialog that stays open fails
    // the next check instead of hanging the test.
    for (int i = 0; i < 5 && f->isVisible(); ++i) QApplication::processEvents();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Rejected);
}

TEST_F(AttachedDxfDialog, APathThatIsNoPlainFileIsNeverOpened) {
    const QString roura = fSlozka.filePath(QStringLiteral("roura.dxf"));
    ASSERT_EQ(mkfifo(roura.toLocal8Bit().constData(), 0600), 0);
    for (const QString& cesta : {roura, fSlozka.path(), fSlozka.filePath(QStringLiteral("chybi.dxf"))}) {
        SCOPED_TRACE(cesta.toStdString());
        // Each path gets a fresh drawing, because a drawing remembers that its loading failed: the
        // first call throws, the second returns quietly.
        tDxf d;
        d.pFile.Soubor = cesta;
        // a pipe would block the open for ever
        EXPECT_THROW(d.NeedLoadedFile(), std::exception);
        EXPECT_TRUE(d.ErrorLoading());
        EXPECT_NO_THROW(d.NeedLoadedFile()) << "reported once";
    }
}

TEST_F(AttachedDxfDialog, TheListPastesItsOwnCopyAtOnceAndAsksForAForeignOne) {
    const QString soubor = VykresSVrstvami(fSlozka, QStringLiteral("z.dxf"), {"Stromy"});
    auto d = std::make_unique<tDxf>();
    d->pFile.Soubor = soubor;
    d->pFile.Komentar = QStringLiteral("Zaměření");
    d->pZobrazeni.PosunX = 12;
    fP.PripojeneDXF.Add(std::move(d));
    TPripojeneDxfFrmForm w;
    w.Nastav(&fP, nullptr);
    // The cell shows the path in lower case. The random name of the temporary folder may hold
    // capitals, so the expected text is lowered too.
    EXPECT_EQ(w.Grid->item(0, 0)->text(), QStringLiteral("Zaměření (%1)").arg(soubor.toLower()));
    EXPECT_EQ(w.Grid->item(0, 1)->text(), QStringLiteral("Ano"));
    EXPECT_EQ(w.Grid->item(0, 2)->text(), QStringLiteral("Ne"));

    w.Grid->selectRow(0);
    w.aKopirovat->trigger();
    EXPECT_TRUE(w.aVlozit->isEnabled()) << "the listener saw the copy";
    w.aVlozit->trigger();
    ASSERT_EQ(fP.PripojeneDXF.Count(), 2);
    EXPECT_TRUE(FakeUser().fQuestions.isEmpty());
    // The shift of 12 shows that the record carries the placement as well as the path.
    EXPECT_EQ(fP.PripojeneDXF.GetItem(1)->pZobrazeni.PosunX, 12);
    EXPECT_FALSE(dynamic_cast<tDxf*>(fP.PripojeneDXF.GetItem(1))->Loaded()) << "the paste opens no file";

    // Another program's record naming a file of its choice.
    tDxf cizi;
    cizi.pFile.Soubor = QStringLiteral("/etc/passwd");
    tMemoryStream s;
    cizi.Put(s);
    // The record goes to the clipboard in the same format but not through aKopirovat, so only its
    // origin tells it from the window's own copy.
    CopyStreamToClipboard(ClipboardFormat(QString::fromUtf8(kFormatSchrankyPodkladDxf)), s);
    FakeUser().fAnswers = {0};
    w.aVlozit->trigger();
    ASSERT_EQ(FakeUser().fQuestions.size(), 1);
    // The question must name the path, as that is what the user has to decide on.
    EXPECT_TRUE(FakeUser().fQuestions[0].contains(QStringLiteral("\"/etc/passwd\"")));
    EXPECT_EQ(fP.PripojeneDXF.Count(), 2) << "not attached without the user's yes";
    FakeUser().fAnswers = {1};
    // The same record is still on the clipboard. The earlier no is not remembered, and this time
    // the yes attaches it, which makes three drawings.
    w.aVlozit->trigger();
    EXPECT_EQ(fP.PripojeneDXF.Count(), 3);

    // A damaged record adds nothing.
    CopyBytesToClipboard(ClipboardFormat(QString::fromUtf8(kFormatSchrankyPodkladDxf)), "\x01\x02", 2);
    // Two bytes cannot hold a record. The paste reports one error and the count stays at three.
    w.aVlozit->trigger();
    EXPECT_EQ(fP.PripojeneDXF.Count(), 3);
    EXPECT_EQ(FakeUser().fErrors.size(), 1);
    EXPECT_TRUE(w.Zmeneno);
}

TEST_F(AttachedDxfDialog, AllOnLeavesTheListUnchangedWhenEverythingIsShown) {
    fP.PripojeneDXF.Add(std::make_unique<tDxf>());
    TPripojeneDxfFrmForm w;
    w.Nastav(&fP, nullptr);
    // A new drawing is already shown in 2D, so the action finds nothing to switch and must not
    // mark the list as changed.
    w.aZobrazitVse2D->trigger();
    EXPECT_FALSE(w.Zmeneno);
    w.aNezobrazitNic2D->trigger();
    EXPECT_TRUE(w.Zmeneno);
    EXPECT_FALSE(fP.PripojeneDXF.GetItem(0)->pZobrazeni.Zobrazovat2D);

    // an empty row: the actions on a drawing do nothing
    tProjekt prazdny;
    TPripojeneDxfFrmForm p;
    p.Nastav(&prazdny, nullptr);
    // A project without drawings still has one row in the grid, so the row count is not the number
    // of drawings and the actions have to be disabled.
    EXPECT_EQ(p.Grid->rowCount(), 1);
    EXPECT_FALSE(p.aOdstranit->isEnabled() || p.aNastavit->isEnabled() || p.aZobrazit2D->isEnabled());
}

TEST_F(AttachedDxfDialog, ABlockThatWouldInsertItselfIsListedWithWhatWasNotRead) {
    const QString soubor = fSlozka.filePath(QStringLiteral("kruh.dxf"));
    {
        // The inner scope closes the file, so its whole content is on the disk before the dialog
        // reads it.
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Block A holds a line and an INSERT of A itself, and the entities insert A once more.
        // Expanding this without a check would never end.
        f.write(
            "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nA\n0\nLINE\n11\n1\n0\nINSERT\n2\nA\n0\nENDBLK\n0\nENDSEC\n"
            "0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nA\n0\nENDSEC\n0\nEOF\n");
    }
    tDxf d;
    auto f = Dialog(d, true, soubor);
    f->aNajitSoubor->trigger();
    // The file has two INSERT entities, but just one is counted as left out.
    EXPECT_EQ(f->xNezname->toPlainText(), QStringLiteral("INSERT: 1× vynecháno (blok by vkládal sám sebe nebo by "
                                                         "bloky byly vnořeny hlouběji než 100 úrovní)"));
}
