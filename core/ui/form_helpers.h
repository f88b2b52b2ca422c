#pragma once
// Small helpers of the program's forms: the icon from the action that opened
// a form, a form as wide as its table, read-only edits, the length unit of a
// label, a label whose mnemonic focuses its control, and restarting a timer.
#include <QList>
#include <QString>

class QLabel;
class QObject;
class QTableView;
class QTimer;
class QWidget;

/// When the sender is an action with an icon, the form takes that icon.
void SetFormIconFromAction(QWidget* form, QObject* sender);

/// Widens or narrows the form so that its table shows every column: the
/// column widths and grid lines, the table's frame and vertical header, and
/// a vertical scroll bar; at most the screen width - 15.
void FitFormWidthToGrid(QWidget* form, QTableView* grid);

/// Sets every edit of the list read-only or editable; read-only edits take
/// their parent's background colour, editable ones the base colour. Other
/// widgets are skipped.
void SetEditsReadOnly(const QList<QWidget*>& controls, bool readOnly);

/// Rewrites the label's caption to end with "[mm]" or "[m]".
void SetLabelLengthUnit(QLabel* label, bool millimetres);

/// A label of aText whose "&" letter focuses aBuddy (a label without a buddy
/// shows the "&" itself); for form rows whose field is a layout of controls.
QLabel* LabelFor(const QString& aText, QWidget* aBuddy, QWidget* aParent = nullptr);

/// Starts the timer's interval again; a null timer is ignored.
void RestartTimer(QTimer* timer);
