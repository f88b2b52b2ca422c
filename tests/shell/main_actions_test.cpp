// The main window's action widgets: one QAction per table row with its
// shortcuts and picture; the ten main menus in order with their items; a
// command action sends its code through the window's sender and leaves the
// check mark to the control state; self-toggling actions set their own mark;
// paste asks the clipboard when it runs; passed-on keys; panel switches keep
// their tool bars in step; drags are accepted over the window; the view
// icons, cursors and the desktop registration's icon come from the
// compiled-in pictures.
#include "shell/ui/main_actions.h"

#include <gtest/gtest.h>

#include "core/file_association.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "core/program_cursors.h"
#include "core/ui/program_icons.h"
#include "shell/layer_box_items.h"
#include "shell/ui/desktop_integration.h"
#include "shell/ui/layer_box.h"

namespace {

// Members are built in declaration order: okno must exist before akce takes its address, and
// poslano exists by the time the constructor body hooks the sender. Each pair in poslano is a
// command code and its parameter, in sending order, so a test can compare the whole sequence at
// once.
struct tTestOkno {
    QMainWindow okno;
    tMainActions* akce = new tMainActions(&okno);
    std::vector<std::pair<int32_t, int32_t>> poslano;
    tTestOkno() {
        // The lambda keeps this, so an instance has to stay where it was built; in a copy or a
        // moved object the sender would still write to the old poslano.
        akce->PosliPrikaz = [this](int32_t k, int32_t p) { poslano.emplace_back(k, p); };
    }
};

}  // namespace

TEST(MainActions, EveryRowBecomesAnActionWithItsShortcutsAndPicture) {
    tTestOkno o;
    // The set lives across all rows of the table, which makes row order decide who owns a key. If
    // two rows both list the same key, the earlier row is expected to have it and the later one to
    // have its list without it. Qt does not trigger either action when two enabled ones claim one
    // shortcut.
    QSet<QKeySequence> videne;
    for (const tAkceHlavnihoOkna& r : AkceHlavnihoOkna()) {
        SCOPED_TRACE(r.Jmeno);
        QAction* a = o.akce->Akce(QString::fromLatin1(r.Jmeno));
        ASSERT_NE(a, nullptr);
        // A shared key stays with the first action, so that it runs at all.
        QList<QKeySequence> cekane;
        for (const QKeySequence& k : ZkratkyAkce(r))
            if (!videne.contains(k)) {
                videne.insert(k);
                cekane.append(k);
            }
        // This compares lists, so the order of the shortcuts counts too; the first one is what
        // shortcut() returns and what a menu shows.
        EXPECT_EQ(a->shortcuts(), cekane);
        EXPECT_EQ(a->isCheckable(), r.Zaskrtavaci);
        // An empty picture name means the row has no icon. The name must still be a valid string,
        // as its first character is read here.
        if (*r.Ikona) {
            EXPECT_FALSE(a->icon().isNull());
            EXPECT_FALSE(IkonaAkce(QString::fromLatin1(r.Ikona)).pixmap(24, 24).isNull());
        }
    }
    EXPECT_TRUE(o.akce->Akce(u"aDatabankaRostlin")->shortcuts().isEmpty());
    // Before a title is set, the text is the bare frame "CD-ROM " plus "..."; NastavTitulekAtlasu
    // puts the title between the two parts.
    EXPECT_EQ(o.akce->Akce(u"aAtlasJehlicnanu")->text(), QStringLiteral("CD-ROM ..."));
    o.akce->NastavTitulekAtlasu(QStringLiteral("Atlas jehličnanů"));
    EXPECT_EQ(o.akce->Akce(u"aAtlasJehlicnanu")->text(), QStringLiteral("CD-ROM Atlas jehličnanů..."));
    EXPECT_EQ(o.akce->Akce(u"aVybratStejneRostliny")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    EXPECT_FALSE(o.akce->Akce(u"aPrepinaciPanel")->isVisible());
    EXPECT_FALSE(o.akce->Akce(u"aPrepinaciPanel")->isEnabled());
}

TEST(MainActions, MainMenusInOrderWithTheirItems) {
    tTestOkno o;
    const QList<QAction*> menu = o.okno.menuBar()->actions();
    // The check is fatal because the lines below index the list, up to menu[8].
    ASSERT_EQ(menu.size(), 10);
    EXPECT_EQ(menu[0]->text(), QStringLiteral("&Soubor"));
    EXPECT_EQ(menu[1]->text(), QStringLiteral("Úpr&avy"));
    EXPECT_EQ(menu[8]->text(), QStringLiteral("&Okno"));
    QMenu* soubor = menu[0]->menu();
    EXPECT_EQ(soubor->actions().value(0), o.akce->Akce(u"aNovyProjekt"));
    // The third entry of the first menu is a submenu, so it is reached through the entry's menu()
    // and compared with the stored pointer, not looked up by action name.
    EXPECT_EQ(soubor->actions().value(2)->menu(), o.akce->mZnovuOtevrit);
    EXPECT_EQ(o.akce->RecFile.size(), 5u);
    EXPECT_EQ(soubor->actions().last(), o.akce->Akce(u"aKonec"));
    ASSERT_NE(o.akce->Jazyky, nullptr);
    // Popups are reachable from their actions.
    EXPECT_EQ(o.akce->Nabidka(u"qPlot")->actions().size(), 5);
    EXPECT_NE(o.akce->Tlacitko(u"btObsluha")->menu(), nullptr);
    EXPECT_EQ(o.akce->Tlacitko(u"btnPohledy")->defaultAction(), o.akce->Akce(u"aPohledyPudorys"));
    EXPECT_NE(o.akce->eVrstvy, nullptr);
}

TEST(MainActions, CommandActionsSendTheirCodeAndLeaveTheMark) {
    tTestOkno o;
    o.akce->Proved(u"aUlozit");
    // The one command here with a parameter: the action sends 1182 with -5, while the others send
    // 0.
    o.akce->Proved(u"aCislovaniRostlinOtocitDopravaMalo");
    QAction* body = o.akce->Akce(u"aTerenZobrazitBody");
    // setChecked emits toggled but not triggered, so preparing the mark adds nothing to poslano;
    // 1058 appears once in the expected list, from Proved alone. Triggering a checkable QAction
    // flips its mark by itself, so the mark still being set after Proved shows that the flip was
    // undone or avoided.
    body->setChecked(true);
    o.akce->Proved(u"aTerenZobrazitBody");
    EXPECT_TRUE(body->isChecked());
    QAction* prvky = o.akce->Akce(u"aRTZobrazitPrvkyPudorysu");
    o.akce->Proved(u"aRTZobrazitPrvkyPudorysu");
    EXPECT_TRUE(prvky->isChecked());
    // The same rule from the other side: running the action sends 1148 and leaves an unset mark
    // unset.
    QAction* presun = o.akce->Akce(u"aVynutitPresun");
    o.akce->Proved(u"aVynutitPresun");
    EXPECT_FALSE(presun->isChecked());
    const std::vector<std::pair<int32_t, int32_t>> cekane{{1020, 0}, {1182, -5}, {1058, 0}, {1055, 0}, {1148, 0}};
    EXPECT_EQ(o.poslano, cekane);
}

TEST(MainActions, PasteAsksTheClipboardAndCommentNeedsEnabled) {
    tTestOkno o;
    tObsahSchranky s;
    s.Text = true;
    // The lambda returns s by reference capture, so changing s between two runs changes what the
    // next paste sees without installing the function again.
    o.akce->ObsahSchranky = [&] { return s; };
    o.akce->Proved(u"aVlozit");
    // Text stays true here, so the clipboard now offers both kinds. The first run sent 2055 for
    // text alone, this one sends 2054: a picture goes before text.
    s.Obrazek = true;
    o.akce->Proved(u"aVlozit");
    o.akce->ShiftDrzen = [] { return true; };
    o.akce->Proved(u"aVlozitText");
    // A disabled action does not run at all.
    o.akce->Akce(u"aKomentarKPrvku")->setEnabled(false);
    // Enabled, this action sends 1217, as ControlsRunTheirActionOrCommand shows; the missing
    // fourth entry below is the proof that it was held back.
    o.akce->Proved(u"aKomentarKPrvku");
    const std::vector<std::pair<int32_t, int32_t>> cekane{{2055, 0}, {2054, 0}, {2066, 0}};
    EXPECT_EQ(o.poslano, cekane);
}

TEST(MainActions, DirectActionsRunTheirHandler) {
    tTestOkno o;
    int nove = 0, obsah = 0;
    // A handler is registered by action name and takes the place of a command code: the counters
    // go up while poslano stays empty.
    o.akce->NastavObsluhu(QStringLiteral("aNovyProjekt"), [&] { ++nove; });
    o.akce->NastavObsluhu(QStringLiteral("NapovedaObsah"), [&] { ++obsah; });
    o.akce->Proved(u"aNovyProjekt");
    o.akce->Proved(u"NapovedaObsah");
    o.akce->Proved(u"aOtevrit");  // no handler: nothing
    EXPECT_EQ(nove, 1);
    EXPECT_EQ(obsah, 1);
    EXPECT_TRUE(o.poslano.empty());
}

TEST(MainActions, PassedOnKeys) {
    tTestOkno o;
    // F9 serves two actions, and visibility picks between them. With a3DOff hidden it sends 1042;
    // after the two are swapped below, the same key sends 1051.
    o.akce->Akce(u"a3DOff")->setVisible(false);
    // The return value tells whether the key was used. The keypad plus is taken even with Ctrl and
    // Shift held, whereas F9 with Ctrl is refused and sends nothing.
    EXPECT_TRUE(o.akce->ZpracujKlavesu(Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_TRUE(o.akce->ZpracujKlavesu(Qt::Key_Minus, Qt::KeypadModifier));
    EXPECT_FALSE(o.akce->ZpracujKlavesu(Qt::Key_F9, Qt::ControlModifier));
    EXPECT_TRUE(o.akce->ZpracujKlavesu(Qt::Key_F9, Qt::NoModifier));
    o.akce->Akce(u"a3DOn")->setVisible(false);
    o.akce->Akce(u"a3DOff")->setVisible(true);
    EXPECT_TRUE(o.akce->ZpracujKlavesu(Qt::Key_F9, Qt::NoModifier));
    EXPECT_TRUE(o.akce->ZpracujKlavesu(Qt::Key_F4, Qt::NoModifier));
    EXPECT_FALSE(o.akce->ZpracujKlavesu(Qt::Key_Plus, Qt::NoModifier));  // the main keyboard's +
    const std::vector<std::pair<int32_t, int32_t>> cekane{{1046, 0}, {1045, 0}, {1042, 0}, {1051, 0}, {1096, 0}};
    EXPECT_EQ(o.poslano, cekane);
    // A key that a child leaves unused reaches the window.
    o.poslano.clear();
    QWidget* dite = new QWidget(&o.okno);
    o.okno.setCentralWidget(dite);
    // A plain QWidget ignores key presses, so Qt hands them on to the parent, here the main
    // window. F8 alone gives 1095; with Alt it gives nothing, hence a single entry.
    QTest::keyClick(dite, Qt::Key_F8);
    QTest::keyClick(dite, Qt::Key_F8, Qt::AltModifier);
    EXPECT_EQ(o.poslano, (std::vector<std::pair<int32_t, int32_t>>{{1095, 0}}));
}

TEST(MainActions, ControlsRunTheirActionOrCommand) {
    tTestOkno o;
    // A QLabel does nothing of its own on a click. What runs is decided by the name passed to
    // PripojOvladaci, not by the label's type or text.
    QLabel meritko, mesic, komentar, info;
    o.akce->PripojOvladaci(&meritko, QStringLiteral("xMeritko"));
    o.akce->PripojOvladaci(&mesic, QStringLiteral("xMesic"));
    o.akce->PripojOvladaci(&komentar, QStringLiteral("pKomentar"));
    o.akce->PripojOvladaci(&info, QStringLiteral("eInfo1"));
    QTest::mouseClick(&meritko, Qt::LeftButton);
    QTest::mouseClick(&mesic, Qt::LeftButton);
    QTest::mouseClick(&info, Qt::LeftButton);
    QTest::mouseClick(&komentar, Qt::LeftButton);  // a plain click does nothing there
    o.akce->Akce(u"aKomentarKPrvku")->setEnabled(false);
    QTest::mouseDClick(&komentar, Qt::LeftButton);  // disabled: nothing
    o.akce->Akce(u"aKomentarKPrvku")->setEnabled(true);
    QTest::mouseDClick(&komentar, Qt::LeftButton);
    const std::vector<std::pair<int32_t, int32_t>> cekane{{1007, 0}, {1048, 0}, {1027, 0}, {1217, 0}};
    EXPECT_EQ(o.poslano, cekane);
}

TEST(MainActions, SimpleEnabledRulesApplied) {
    tTestOkno o;
    o.akce->Akce(u"aVlozit")->setEnabled(false);
    // An empty state stands for no open view: saving goes off, while starting a new project stays
    // possible.
    o.akce->UplatniPravidlaPovoleni({});
    EXPECT_FALSE(o.akce->Akce(u"aUlozit")->isEnabled());
    EXPECT_TRUE(o.akce->Akce(u"aNovyProjekt")->isEnabled());
    EXPECT_FALSE(o.akce->Akce(u"aVlozit")->isEnabled());  // its own rule: untouched
    // Now a layout view is described, and the rules turn actions back on one by one: aOdstranit is
    // allowed but aZarovnatDoleva is not, and aPrepinaciPanel stays off whatever the view.
    o.akce->UplatniPravidlaPovoleni({true, kRozvrzeni, true, false});
    EXPECT_TRUE(o.akce->Akce(u"aNahled")->isEnabled());
    EXPECT_TRUE(o.akce->Akce(u"aOdstranit")->isEnabled());
    EXPECT_FALSE(o.akce->Akce(u"aZarovnatDoleva")->isEnabled());
    EXPECT_FALSE(o.akce->Akce(u"aPrepinaciPanel")->isEnabled());
}

TEST(MainActions, DragsAreAcceptedOverTheWindow) {
    tTestOkno o;
    EXPECT_TRUE(o.okno.acceptDrops());
    QMimeData data;
    data.setText(QStringLiteral("x"));
    // Qt creates drop events in the ignored state, so an accepted one proves that the window's
    // handling took it. The event only borrows data, which therefore has to outlive it.
    QDragEnterEvent vstup(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&o.okno, &vstup);
    EXPECT_TRUE(vstup.isAccepted());
    EXPECT_FALSE(o.okno.windowIcon().isNull());
}

TEST(MainActions, PanelSwitchesKeepTheirToolBars) {
    tTestOkno o;
    // isVisible() is true only when the parents are shown as well, so without this call the tool
    // bar checks below would fail even with the right switch state.
    o.okno.show();
    QAction* panel = o.akce->Akce(u"PanelVrstvy");
    QToolBar* tb = o.akce->Lista(u"tbVrstvy");
    EXPECT_TRUE(panel->isChecked());
    EXPECT_TRUE(tb->isVisible());
    panel->trigger();
    EXPECT_FALSE(tb->isVisible());
    panel->trigger();
    EXPECT_TRUE(tb->isVisible());
    // The opposite direction: hiding the bar itself, without going through the action, must clear
    // the action's mark.
    tb->close();
    tb->hide();
    EXPECT_FALSE(panel->isChecked());
}

TEST(ProgramPictures, ViewIconsAndCursors) {
    // The window icons are loaded here before IkonaOkna is asked for them.
    NactiIkonyOken();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(IkonaOkna(tTypOkna(i)).pixmap(16, 16).isNull()) << i;
    int pocet = 0;
    const tKurzorProgramu* k = KurzoryProgramu(pocet);
    // Fatal, since the loop below uses pocet to index the seven names in jmena.
    ASSERT_EQ(pocet, 7);
    const char* jmena[] = {"KRIZ", "KRIZPLUS", "KRIZPRESUN", "PRESUNAKT", "OTOCAKT", "RUKA", "SELECTKRIZPLUS"};
    for (int i = 0; i < pocet; ++i) {
        // Identifiers start at 1 and follow the table order, so entry 0 has Id 1 and entry 6 has
        // Id 7. Adding or moving a cursor means updating jmena as well.
        EXPECT_EQ(k[i].Id, i + 1);
        EXPECT_STREQ(k[i].Jmeno, jmena[i]);
        const QCursor c = KurzorProgramu(k[i].Id);
        // The bitmap shape tells a loaded picture from the arrow that KurzorProgramu returns for
        // an unknown identifier.
        EXPECT_EQ(c.shape(), Qt::BitmapCursor) << k[i].Jmeno;
        EXPECT_EQ(c.hotSpot(), QPoint(k[i].HotX, k[i].HotY));
        // The hot spot lies on the drawing or within 3 pixels of it (the
        // cross-hair leaves its centre open).
        const QImage obraz = c.pixmap().toImage();
        bool kresleno = false;
        // Looks at the 7 by 7 square around the hot spot; one pixel that is not fully transparent
        // is enough. For a hot spot at 16, 16 that means columns and rows 13 to 19.
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) kresleno |= qAlpha(obraz.pixel(k[i].HotX + dx, k[i].HotY + dy)) > 0;
        EXPECT_TRUE(kresleno) << k[i].Jmeno;
    }
    // 0 and 8 are the nearest values outside the range 1 to 7; both fall back to the arrow.
    EXPECT_EQ(KurzorProgramu(0).shape(), Qt::ArrowCursor);
    EXPECT_EQ(KurzorProgramu(8).shape(), Qt::ArrowCursor);
}

TEST(ProgramPictures, DesktopRegistrationWritesTheIconsOnce) {
    QTemporaryDir dir;
    ASSERT_TRUE(RegistrujPriponuProjektuV(dir.path(), QStringLiteral("/opt/florvane/bin/quv")));
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/icons/hicolor/scalable/apps/florvane.svg")));
    // The icon file is named after the MIME type application/x-quv with the slash turned into a
    // dash, which is how desktops look up an icon for a type.
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/icons/hicolor/scalable/mimetypes/application-x-quv.svg")));
    QFile desktop(dir.path() + QStringLiteral("/applications/quv.desktop"));
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    EXPECT_TRUE(desktop.readAll().contains("Icon=florvane\n"));
    // The result says whether anything was written. A second call with the same folder and program
    // finds everything in place and returns false.
    EXPECT_FALSE(RegistrujPriponuProjektuV(dir.path(), QStringLiteral("/opt/florvane/bin/quv")));
}

TEST(ProgramPictures, TheShippedDesktopFilesFollowTheProgramWhenItMoves) {
    QTemporaryDir dir;
    // A file that cannot be opened reads as empty, so a missing file shows up as a failed content
    // check.
    auto cti = [&](const char* soubor) {
        QFile f(dir.path() + QString::fromLatin1(soubor));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    ASSERT_TRUE(RegistrujPriponuProjektuV(dir.path(), QStringLiteral("/opt/florvane/bin/quv")));
    const QByteArray zaznam = cti("/applications/quv.desktop");
    // the shipped entry, only its command made absolute
    for (const char* radek : {"\nCategories=Graphics;Engineering;\n", "\nComment=", "\nIcon=florvane\n",
                              "\nMimeType=application/x-quv;\n", "\nExec=\"/opt/florvane/bin/quv\" %f\n"})
        EXPECT_TRUE(zaznam.contains(radek)) << radek;
    EXPECT_EQ(zaznam, DesktopEntryForProgram(DodanyDesktopovySoubor(), QStringLiteral("/opt/florvane/bin/quv")));
    // the project type is known by its first bytes, so a text ".prj" beside a shapefile stays text
    const QByteArray typ = cti("/mime/packages/quv.xml");
    EXPECT_EQ(typ, DodanyTypSouboru());
    // The doubled backslash is C++ escaping: the XML holds the characters \x1a, and the MIME
    // database turns them into one byte. The type thus matches files whose first four bytes are P,
    // R, J and 0x1A.
    EXPECT_TRUE(typ.contains("<match type=\"string\" value=\"PRJ\\x1a\" offset=\"0\"/>"));
    EXPECT_FALSE(typ.contains("<glob"));

    // installed again after a move: the entry starts the program where it is now
    ASSERT_TRUE(RegistrujPriponuProjektuV(dir.path(), QStringLiteral("/home/u/Florvane 2/bin/quv")));
    // The new path contains a space, so the quotes in Exec matter: without them the launcher would
    // split the command at "Florvane". %f is where the launcher puts the opened file.
    EXPECT_TRUE(cti("/applications/quv.desktop").contains("\nExec=\"/home/u/Florvane 2/bin/quv\" %f\n"));
    EXPECT_FALSE(cti("/applications/quv.desktop").contains("/opt/florvane"));
    // a file type the user changed is kept
    {
        // The inner block closes the file before the next registration, so that call reads the
        // finished content and not a half-buffered write.
        QFile f(dir.path() + QStringLiteral("/mime/packages/quv.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<mine/>");
    }
    // The desktop entry is already current and the altered type file is left alone, so nothing is
    // written and the result is false.
    EXPECT_FALSE(RegistrujPriponuProjektuV(dir.path(), QStringLiteral("/home/u/Florvane 2/bin/quv")));
    EXPECT_EQ(cti("/mime/packages/quv.xml"), QByteArray("<mine/>"));
}

// Not a check: with FLORVANE_SCREENSHOT set to a folder, saves the main
// window with its menus and tool bars, and a sheet of every picture, there.
TEST(ProgramPictures, Screenshot) {
    const QString kam = qEnvironmentVariable("FLORVANE_SCREENSHOT");
    if (kam.isEmpty()) GTEST_SKIP();
    tTestOkno o;
    o.okno.resize(1280, 800);
    // A plan view's columns, as the control state shows them.
    for (const char* n : {"IkonyTerenVlevo", "IkonyRozvrzeniTiskuVlevo", "Ikony4", "Ikony7", "Ikony8"})
        o.akce->Lista(QString::fromLatin1(n))->hide();
    auto* box = o.akce->eVrstvy;
    // The flag is up only while the box is filled by code and is dropped before the window is
    // shown.
    box->VrstvaProgramove = true;
    box->Tag = 1;
    box->addItem(SlozPolozkuVrstvy({QStringLiteral("Stromy a keře"), true, false, false, 12}), 3);
    box->VrstvaProgramove = false;
    o.okno.show();
    // popup() returns at once, where exec() would wait for the user and stall the run.
    o.okno.menuBar()->actions()[0]->menu()->popup(o.okno.mapToGlobal(QPoint(0, 20)));
    // Showing, layout and painting arrive as queued events, and handling them can queue more,
    // hence several rounds before the picture is taken.
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    o.okno.grab().save(kam + QStringLiteral("/main_window.png"));
    // An open menu is a window of its own and is not part of the main window's grab, so it is
    // saved separately.
    o.okno.menuBar()->actions()[0]->menu()->grab().save(kam + QStringLiteral("/menu_soubor.png"));
    for (int i : {1, 2, 5}) {
        QMenu* m = o.okno.menuBar()->actions()[i]->menu();
        m->popup(QPoint(100, 100));
        QCoreApplication::processEvents();
        m->grab().save(kam + QStringLiteral("/menu_%1.png").arg(i));
        m->hide();
    }
    for (const char* n : {"qZahradniStavby", "mObsluhaLeveTlacitko"}) {
        QMenu* m = o.akce->Nabidka(QString::fromLatin1(n));
        m->popup(QPoint(100, 100));
        QCoreApplication::processEvents();
        m->grab().save(kam + QStringLiteral("/popup_%1.png").arg(QString::fromLatin1(n)));
        m->hide();
    }
    const QStringList ikony = QDir(QStringLiteral(":/icons")).entryList();
    const int sloupcu = 12;
    // Each tile is 56 pixels square, twelve to a row, and the 7 makes room for the cursors after
    // the icons. The row count rounds up: 30 icons give (30 + 7 + 11) / 12 = 4 rows, enough for 37
    // tiles, and a height of 224.
    QImage arch(sloupcu * 56, int((ikony.size() + 7 + sloupcu - 1) / sloupcu) * 56, QImage::Format_ARGB32);
    arch.fill(Qt::white);
    QPainter p(&arch);
    int i = 0;
    for (const QString& n : ikony) {
        // A 48 pixel picture with a margin of 4 fills the 56 pixel tile. Tile 13 falls in column
        // 1, row 1, so it is drawn at 60, 60.
        p.drawPixmap((i % sloupcu) * 56 + 4, (i / sloupcu) * 56 + 4,
                     QIcon(QStringLiteral(":/icons/") + n).pixmap(48, 48));
        ++i;
    }
    // i carries on from the icon loop, so the first cursor takes the tile right after the last
    // icon.
    for (int id = 1; id <= 7; ++id, ++i) {
        const QCursor c = KurzorProgramu(id);
        const QPoint o0((i % sloupcu) * 56 + 8, (i / sloupcu) * 56 + 8);
        p.fillRect(QRect(o0, QSize(32, 32)), QColor(200, 220, 200));
        p.drawPixmap(o0, c.pixmap());
    }
    // The painter has to finish with the image before it is saved; the same holds for k below.
    p.end();
    arch.save(kam + QStringLiteral("/pictures.png"));
    // The cursors four times enlarged, the hot spot marked in red.
    QImage kurzory(7 * 140, 140, QImage::Format_ARGB32);
    kurzory.fill(QColor(200, 220, 200));
    QPainter k(&kurzory);
    for (int id = 1; id <= 7; ++id) {
        const QCursor c = KurzorProgramu(id);
        // Each 140 pixel cell holds a 128 pixel picture with a margin of 6. Four times enlarged
        // means a 32 pixel cursor; another size would still be stretched to 128, and the red mark
        // would no longer line up.
        k.drawPixmap(QRect((id - 1) * 140 + 6, 6, 128, 128), c.pixmap());
        // The mark covers one enlarged source pixel. For cursor 2 with a hot spot at 16, 16 it
        // starts at x = 140 + 6 + 64 = 210 and y = 6 + 64 = 70.
        k.fillRect(QRect((id - 1) * 140 + 6 + c.hotSpot().x() * 4, 6 + c.hotSpot().y() * 4, 4, 4), Qt::red);
    }
    k.end();
    kurzory.save(kam + QStringLiteral("/cursors.png"));
}
