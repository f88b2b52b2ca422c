#pragma once
// The layer box of the main window's tool bar: one item per layer of the
// active project, drawn with its visibility and lock pictures, its colour
// marking and its name (asleep layers in grey).
#include <QComboBox>
#include <QStyledItemDelegate>
#include <cstdint>

/// The layer box. The control state fills it (with VrstvaProgramove set);
/// the window turns its two signals into the commands 1114 and 1115.
class tVrstvyComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit tVrstvyComboBox(QWidget* aRodic = nullptr);

    /// Set while the program itself fills or sets the box: no signal then.
    bool VrstvaProgramove = false;
    /// The index chosen when the list was last dropped down.
    int16_t VrstvaPriRozbaleni = -1;
    /// The layer number of the chosen item, -1 when none is chosen.
    int VybranaVrstva() const;
    /// 1 when some layer has a colour marking (a third cell in the list).
    int Tag = 0;

    void showPopup() override;
    void hidePopup() override;

Q_SIGNALS:
    /// The user chose another layer.
    void VrstvaZmenena();
    /// The list closed with the layer it had when it opened.
    void VrstvaPotvrzena();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool fZmenenoPriRozbaleni = false;
};

/// Draws one item of the layer box's list.
class tVrstvaDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
};

/// Draws an item's cells, marking and name into a rectangle: the list
/// (aSeznam) or the box's face. Used by the delegate and the face.
void NakresliPolozkuVrstvy(QPainter& p, const QRect& aObdelnik, const QString& aText, bool aSeznam, int aTag,
                           const QPalette& aPaleta, bool aVybrana);
