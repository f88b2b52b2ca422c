/*
 * The layout and label checks walk the child widgets of a window, one raising test expectations
 * and the other returning its findings for the caller to judge. Screenshots depend on an
 * environment variable, and the file dialog step builds on the header's polling timer.
 */
#include "support/dialog_test_steps.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QTextDocument>
#include <QWidget>
#include <gtest/gtest.h>

void KontrolaRozvrzeni(QWidget& aOkno) {
    const QRect okno = aOkno.rect();
    for (QWidget* w : aOkno.findChildren<QWidget*>()) {
        // Children that are windows of their own are skipped, since their place is not bound to
        // this rectangle.
        if (!w->isVisible() || w->window() != &aOkno) continue;
        const QRect r(w->mapTo(&aOkno, QPoint(0, 0)), w->size());
        EXPECT_TRUE(okno.contains(r)) << w->metaObject()->className() << " " << w->objectName().toStdString();
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && !l->text().isEmpty()) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        }
    }
}

QStringList PopiskySAmpersandem(QWidget& aOkno) {
    QStringList v;
    for (QLabel* l : aOkno.findChildren<QLabel*>()) {
        if (l->buddy() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())) continue;
        QString t = l->text();
        // Escaped pairs go first, so "A && B" passes while "&Name" is still caught.
        t.replace(QStringLiteral("&&"), QString());
        if (t.contains(QLatin1Char('&')))
            v << QStringLiteral("%1: %2").arg(QString::fromLatin1(aOkno.metaObject()->className()), l->text());
    }
    return v;
}

void UlozSnimek(QWidget& aOkno, const QString& aSoubor) {
    // Tested here as well, so that the window is not rendered when no picture is wanted.
    if (!qEnvironmentVariableIsEmpty("FLORVANE_SCREENSHOTS")) UlozSnimek(aOkno.grab().toImage(), aSoubor);
}

void UlozSnimek(const QImage& aObrazek, const QString& aSoubor) {
    const QString slozka = qEnvironmentVariable("FLORVANE_SCREENSHOTS");
    if (slozka.isEmpty()) return;
    QDir().mkpath(slozka);
    aObrazek.save(slozka + QLatin1Char('/') + aSoubor);
}

void PriDialoguSouboru(QObject& aVlastnik, const QString& aSoubor, bool& aVideno) {
    PriModalnimDialogu<QFileDialog>(
        aVlastnik,
        [aSoubor](QFileDialog& f) {
            f.selectFile(aSoubor);
            // Invoked by name because accept() is protected in QFileDialog.
            QMetaObject::invokeMethod(&f, "accept");
        },
        aVideno);
}
