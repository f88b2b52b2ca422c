#include "support/dialog_test_steps.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

void KontrolaRozvrzeni(QWidget& aOkno) {
    const QRect okno = aOkno.rect();
    for (QWidget* w : aOkno.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != &aOkno) continue;
        const QRect r(w->mapTo(&aOkno, QPoint(0, 0)), w->size());
        EXPECT_TRUE(okno.contains(r)) << w->metaObject()->className() << " " << w->objectName().toStdString();
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && !l->text().isEmpty()) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
        }
    }
}

void UlozSnimek(QWidget& aOkno, const QString& aSoubor) {
    const QString slozka = qEnvironmentVariable("FLORVANE_SCREENSHOTS");
    if (slozka.isEmpty()) return;
    QDir().mkpath(slozka);
    aOkno.grab().save(slozka + QLatin1Char('/') + aSoubor);
}

void PriDialoguSouboru(QObject& aVlastnik, const QString& aSoubor, bool& aVideno) {
    PriModalnimDialogu<QFileDialog>(
        aVlastnik,
        [aSoubor](QFileDialog& f) {
            f.selectFile(aSoubor);
            QMetaObject::invokeMethod(&f, "accept");
        },
        aVideno);
}
