// Form helpers: labels get exactly one length unit; read-only edits take
// their parent's background; a form fits its table's columns; the icon of
// the opening action becomes the form's.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "core/ui/form_helpers.h"

// Each test builds real widgets, calls the helpers on them and reads the outcome back from widget
// properties, sharing no state with the other tests. Children made with new belong to the form or
// parent on the stack and are freed with it. Null pointers and widgets of the wrong kind are
// passed on purpose, because the helpers have to pass over them.
TEST(FormHelpers, LabelsAndEdits) {
    QLabel label(QStringLiteral("Šířka [m]:"));
    SetLabelLengthUnit(&label, true);
    EXPECT_EQ(label.text(), QStringLiteral("Šířka [mm]:"));
    SetLabelLengthUnit(nullptr, true);

    QWidget parent;
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, QColor(1, 2, 3));
    parent.setPalette(palette);
    auto* edit = new QLineEdit(&parent);
    auto* button = new QPushButton(&parent);
    // The button and the null entry only have to be survived; the checks look at the edit alone.
    SetEditsReadOnly({edit, button, nullptr}, true);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(1, 2, 3));
    SetEditsReadOnly({edit}, false);
    EXPECT_FALSE(edit->isReadOnly());
    // A default QPalette is the application's, so allowing edits again must drop the parent's
    // colour.
    EXPECT_EQ(edit->palette().color(QPalette::Base), QPalette().color(QPalette::Base));
}

TEST(FormHelpers, FormFitsItsTable) {
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* grid = new QTableView;
    layout->addWidget(grid);
    QStandardItemModel model(3, 4);
    grid->setModel(&model);
    for (int c = 0; c < 4; ++c) grid->setColumnWidth(c, 50 + 10 * c);
    form.resize(100, 200);
    form.show();
    FitFormWidthToGrid(&form, grid);
    // The columns add up to 260, and 4 more make 264, while the form starts only 100 wide and has
    // to grow.
    const int columns = 50 + 60 + 70 + 80 + 4;
    EXPECT_GE(form.width(), columns + grid->verticalHeader()->width());
    EXPECT_LT(form.width(), columns + grid->verticalHeader()->width() + 100);
}

TEST(FormHelpers, IconFromActionAndTimer) {
    QWidget form;
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    QAction action(QIcon(picture), QStringLiteral("Open"));
    SetFormIconFromAction(&form, &action);
    EXPECT_FALSE(form.windowIcon().isNull());
    QWidget other;
    SetFormIconFromAction(&other, &form);  // not an action
    // A window without its own icon reports the application's, so equal keys mean that nothing was
    // set.
    EXPECT_EQ(other.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());

    QTimer timer;
    timer.setInterval(60000);
    RestartTimer(&timer);
    EXPECT_TRUE(timer.isActive());
    RestartTimer(nullptr);
}
