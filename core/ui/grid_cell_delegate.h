#pragma once
// The cells of the editing dialogs' tables drawn as the program's grids draw
// theirs: the state colours (a selected cell in the highlight colours, the
// others in the window colours), then the cell's own content; by default
// its text, right-aligned when the item asks for it, else left-aligned.
#include <QStyledItemDelegate>
#include <functional>

class QAbstractItemView;

class tBunkyMrizky : public QStyledItemDelegate {
public:
    /// Draws a cell's content with the painter prepared for its state.
    using tKresli = std::function<void(QPainter&, const QRect&, const QModelIndex&)>;
    /// aJenSFokusem: selected cells show as such only while the grid has the focus.
    tBunkyMrizky(QAbstractItemView* aGrid, bool aJenSFokusem, tKresli aKresli = {});
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;

private:
    QAbstractItemView* fGrid;
    bool fJenSFokusem;
    tKresli fKresli;
};
