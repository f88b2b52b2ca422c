// The manufacturer information windows: each key (any letter case) gives
// its manufacturer's window with its caption, text, links and logo; an
// unknown key gives none; the web link opens its http(s) page, the e-mail
// link a mailto address, a blank link nothing, a link of another kind
// nothing; Esc and "Zavřít" close the window, which then frees itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "canvas/ui/manufacturer_info_form.h"
#include "support/fake_shell_open.h"
#include "support/test_environment.h"

namespace {

TEST(ManufacturerInfoForm, EachManufacturerHasItsWindow) {
    struct tPripad {
        const char* klic;
        const char* titulek;
        const char* web;
    };
    const tPripad pripady[] = {
        {"kaldor", "Informace o výrobci - Kaldor s.r.o.", "https://www.kaldor.example/"},
        {"BRISKO", "Informace o výrobci - Brisko", "https://www.brisko.example/"},
        {"Velmaro", "Informace o výrobci - Velmaro", "https://www.velmaro.example/"},
    };
    for (const tPripad& p : pripady) {
        TInformaceOVyrobciForm* f = VytvorFormularSInformacemi(p.klic);
        ASSERT_NE(f, nullptr) << p.klic;
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(p.titulek));
        EXPECT_EQ(f->eWeb->text(), p.web);
        EXPECT_TRUE(f->eEmail->text().contains('@'));
        EXPECT_FALSE(f->eInfo->toPlainText().isEmpty());
        EXPECT_TRUE(f->eInfo->isReadOnly());
        EXPECT_FALSE(f->imgLogo->pixmap().isNull());
        EXPECT_EQ(f->minimumSize(), QSize(450, 200));
        EXPECT_EQ(f->parent(), nullptr);
        delete f;
    }
    EXPECT_EQ(VytvorFormularSInformacemi("NIKDO"), nullptr);
}

TEST(ManufacturerInfoForm, LinksOpenThroughTheShell) {
    FakeShellOpen().Reset();
    std::unique_ptr<TInformaceOVyrobciForm> f(VytvorFormularSInformacemi("KALDOR"));
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    f->show();
    QTest::mouseClick(f->eWeb, Qt::LeftButton);
    QTest::mouseClick(f->eEmail, Qt::LeftButton);
    ASSERT_EQ(FakeShellOpen().fOpened.size(), 2);
    EXPECT_EQ(FakeShellOpen().fOpened[0], QUrl("https://www.kaldor.example/"));
    EXPECT_EQ(FakeShellOpen().fOpened[1], QUrl("mailto:info@kaldor.example"));

    // a manufacturer's logo is only a picture
    QTest::mouseClick(f->imgLogo, Qt::LeftButton);
    EXPECT_EQ(FakeShellOpen().fOpened.size(), 2);

    for (const char* spatny : {"   ", "file:///etc/passwd", "javascript:alert(1)", "ftp://x.example/"}) {
        f->eWeb->setText(spatny);
        f->eWebClick();
    }
    f->eEmail->setText("  ");
    f->eEmailClick();
    EXPECT_EQ(FakeShellOpen().fOpened.size(), 2);

    // the base window's logo acts as its web link
    TInformaceOVyrobciForm zaklad;
    zaklad.eWeb->setText(" http://www.example.org/ ");
    zaklad.show();
    QTest::mouseClick(zaklad.imgLogo, Qt::LeftButton);
    ASSERT_EQ(FakeShellOpen().fOpened.size(), 3);
    EXPECT_EQ(FakeShellOpen().fOpened[2], QUrl("http://www.example.org/"));
}

TEST(ManufacturerInfoForm, EscAndCloseFreeTheWindow) {
    for (bool esc : {true, false}) {
        QPointer<TInformaceOVyrobciForm> f = VytvorFormularSInformacemi("VELMARO");
        ASSERT_TRUE(f);
        QTimer::singleShot(0, [f, esc] {
            if (!f) return;
            if (esc)
                QTest::keyClick(f.data(), Qt::Key_Escape);
            else
                QTest::mouseClick(f->btnZavrit, Qt::LeftButton);
        });
        f->exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.isNull()) << esc;
    }
}

TEST(ManufacturerInfoForm, Screenshot) {
    std::unique_ptr<TInformaceOVyrobciForm> f(VytvorFormularSInformacemi("KALDOR"));
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    f->show();
    QApplication::processEvents();
    const QImage img = f->grab().toImage();
    EXPECT_FALSE(img.isNull());
    if (qEnvironmentVariableIsSet("FLORVANE_SCREENSHOTS"))
        img.save(qEnvironmentVariable("FLORVANE_SCREENSHOTS") + "/manufacturer_info_kaldor.png");
}

}  // namespace
