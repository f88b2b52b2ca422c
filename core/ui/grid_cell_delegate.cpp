/*
 * Paints a table cell in two steps: colours go into the painter by state, then fKresli or the
 * default text drawing uses them.
 */
#include "core/ui/grid_cell_delegate.h"

#include <QAbstractItemView>
#include <QPainter>

#include "core/ui/grid_cells.h"

tBunkyMrizky::tBunkyMrizky(QAbstractItemView* aGrid, bool aJenSFokusem, tKresli aKresli)
    : QStyledItemDelegate(aGrid), fGrid(aGrid), fJenSFokusem(aJenSFokusem), fKresli(std::move(aKresli)) {}

void tBunkyMrizky::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const {
    const bool vybrana = (o.state & QStyle::State_Selected) && (!fJenSFokusem || fGrid->hasFocus());
    // The view shares one painter among its cells; without save and restore, colours or settings
    // of fKresli would leak into the next cell.
    p->save();
    PrepareGridCellColors(*p, fGrid, vybrana ? tGridCellState::Selected : tGridCellState::Normal);
    p->fillRect(o.rect, p->brush());
    if (fKresli) {
        fKresli(*p, o.rect, i);
    } else {
        const bool vpravo = i.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight;
        DrawCellTextAligned(*p, o.rect, vpravo ? 1 : 0, i.data().toString());
    }
    p->restore();
}
