/*
 * Stateless helpers that act on the widgets handed to them and keep nothing between calls. Width
 * and colours are worked out afresh from the current widgets and palettes, so a form calls a
 * helper again after a change.
 */
#include "core/ui/form_helpers.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

#include "core/dialog_text.h"

void SetFormIconFromAction(QWidget* form, QObject* sender) {
    auto* action = qobject_cast<QAction*>(sender);
    if (form && action && !action->icon().isNull()) form->setWindowIcon(action->icon());
}

void FitFormWidthToGrid(QWidget* form, QTableView* grid) {
    if (!form || !grid) return;
    // Each visible column adds one pixel for its grid line: three columns of 100 give 303.
    const int line = grid->showGrid() ? 1 : 0;
    int width = 0;
    for (int c = 0; c < grid->horizontalHeader()->count(); ++c)
        if (!grid->isColumnHidden(c)) width += grid->columnWidth(c) + line;
    if (grid->verticalHeader()->isVisible()) width += grid->verticalHeader()->width();
    // The scroll bar's size hint counts even while the bar is hidden, so rows added later do not
    // cover the last column.
    width += 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    // Whatever surrounds the table in the form (margins, side panels) stays.
    width += form->width() - grid->width();
    // The cap comes last so that it bounds the whole form, surroundings included.
    if (const QScreen* screen = form->screen()) width = std::min(width, screen->availableGeometry().width() - 15);
    form->resize(width, form->height());
}

namespace {

template <class tEdit>
bool SetReadOnly(QWidget* control, bool readOnly) {
    auto* edit = qobject_cast<tEdit*>(control);
    if (!edit) return false;
    edit->setReadOnly(readOnly);
    QPalette palette = edit->palette();
    const QWidget* parent = edit->parentWidget();
    // QPalette() is the application's default palette: an edit made editable again gets the
    // default base colour, not one set on it earlier.
    palette.setColor(QPalette::Base, readOnly && parent ? parent->palette().color(QPalette::Window)
                                                        : QPalette().color(QPalette::Base));
    edit->setPalette(palette);
    return true;
}

}  // namespace

void SetEditsReadOnly(const QList<QWidget*>& controls, bool readOnly) {
    // The || chain stops at the first type that matches; a null or other widget fails all three
    // casts.
    for (QWidget* control : controls)
        SetReadOnly<QLineEdit>(control, readOnly) || SetReadOnly<QPlainTextEdit>(control, readOnly) ||
            SetReadOnly<QTextEdit>(control, readOnly);
}

void SetLabelLengthUnit(QLabel* label, bool millimetres) {
    if (label) label->setText(LabelWithLengthUnit(label->text(), millimetres));
}

QLabel* LabelFor(const QString& aText, QWidget* aBuddy, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    l->setBuddy(aBuddy);
    return l;
}

// Starting a running timer begins its interval anew, so repeated calls keep putting the timeout
// off.
void RestartTimer(QTimer* timer) {
    if (timer) timer->start();
}
