#pragma once
// The list of an element's photos: each row shows the photo reduced to its
// cell (decoded once per cell size through the photo cache; "Soubor chybí"
// in red for a missing or unreadable file) beside its file name, date and
// description. A click on a photo opens it in the image viewer.
#include <QListWidget>
#include <QStyledItemDelegate>

#include "plantdb/photo_cache.h"

/// The roles of a row: its photo's full path, the title of its viewer, and
/// the lines of its properties.
enum : int { kRoleFotkaSoubor = Qt::UserRole + 1, kRoleFotkaNadpis, kRoleFotkaVlastnosti };

class tFotkyPrvkuDelegat : public QStyledItemDelegate {
public:
    explicit tFotkyPrvkuDelegat(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    /// The rectangle of a row's photo cell.
    static QRect BunkaFotky(const QRect& aRadek);
    mutable tFotoCache fFotoCache;
};

/// The list widget with the photo rows; clicking a selected row's photo
/// opens the viewer (modal, no close handle).
class tSeznamFotekPrvku : public QListWidget {
public:
    explicit tSeznamFotekPrvku(QWidget* parent = nullptr);
    /// Adds a row.
    void PridejFotku(const QString& aText, const QString& aSoubor, const QString& aNadpis, const QStringList& aVlastnosti);
    /// Opens the row's photo in the image viewer.
    void OtevriFotku(int aRadek);
    tFotkyPrvkuDelegat* Delegat = nullptr;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};
