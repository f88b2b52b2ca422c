/*
 * Supplies icons and cursors from SVG pictures in the Qt resources. Action icons are looked up on
 * first request and cached by name. View icons sit in one shared array that NactiIkonyOken fills
 * and IkonaOkna only reads, while a cursor is rendered anew on each call.
 */
#include "core/ui/program_icons.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <array>

#include "core/program_cursors.h"

namespace {

// Standard freedesktop icon names that our actions use;
// resources/icons holds our own drawing of each under the same name.
const char* const kStandardni[] = {
    "document-new", "document-open", "document-save", "document-save-as", "document-close", "document-print",
    "document-print-preview", "document-properties", "application-exit", "edit-undo", "edit-redo", "edit-cut",
    "edit-copy", "edit-paste", "edit-delete", "edit-find", "edit-select-all", "edit-clear", "zoom-in", "zoom-out",
    "view-refresh", "preferences-system", "help-contents", "help-about", "object-flip-horizontal",
    "object-flip-vertical",
};

QString SouborIkony(const QString& aIkona) { return QStringLiteral(":/icons/%1.svg").arg(aIkona); }

// Created on the first call, so no QIcon is built during static initialisation.
std::array<QIcon, 5>& IkonyOken() {
    static std::array<QIcon, 5> ikony;
    return ikony;
}

}  // namespace

bool JeStandardniIkona(const QString& aIkona) {
    for (const char* s : kStandardni)
        if (aIkona == QLatin1StringView(s)) return true;
    return false;
}

QIcon IkonaAkce(const QString& aIkona) {
    if (aIkona.isEmpty()) return {};
    // Names without a picture are cached too, as empty icons, so their file lookup is not
    // repeated.
    static QHash<QString, QIcon> cache;
    auto it = cache.constFind(aIkona);
    if (it != cache.constEnd()) return *it;
    const QString soubor = SouborIkony(aIkona);
    QIcon vlastni = QFile::exists(soubor) ? QIcon(soubor) : QIcon();
    // Our own drawing is the fallback that fromTheme returns when the theme lacks the name.
    QIcon ikona = JeStandardniIkona(aIkona) ? QIcon::fromTheme(aIkona, vlastni) : vlastni;
    cache.insert(aIkona, ikona);
    return ikona;
}

QString JmenoIkonyOkna(tTypOkna aTyp) {
    switch (aTyp) {
    case tTypOkna::toPudorys: return QStringLiteral("IkonaPudorys");
    case tTypOkna::toRozvrzeniTisku: return QStringLiteral("IkonaTisk");
    case tTypOkna::toTeren: return QStringLiteral("IkonaTeren");
    case tTypOkna::toAxonometrie: return QStringLiteral("IkonaAxonometrie");
    case tTypOkna::toPerspektiva: return QStringLiteral("IkonaPerspektiva");
    }
    return {};
}

void NactiIkonyOken() {
    // Relies on the five view kinds having the values 0 to 4, since the number is also the array
    // index.
    for (int i = 0; i < 5; ++i) {
        const QString soubor = SouborIkony(JmenoIkonyOkna(tTypOkna(i)));
        IkonyOken()[size_t(i)] = QFile::exists(soubor) ? QIcon(soubor) : QIcon();
    }
}

QIcon IkonaOkna(tTypOkna aTyp) {
    // A negative value turns into a huge size_t, so the one comparison rejects both ends.
    const auto i = size_t(aTyp);
    return i < IkonyOken().size() ? IkonyOken()[i] : QIcon();
}

QCursor KurzorProgramu(int aId) {
    const tKurzorProgramu* k = NajdiKurzorProgramu(aId);
    if (!k) return QCursor(Qt::ArrowCursor);
    QSvgRenderer svg(QStringLiteral(":/cursors/%1.svg").arg(QLatin1StringView(k->Jmeno)));
    if (!svg.isValid()) return QCursor(Qt::ArrowCursor);
    QPixmap obraz(32, 32);
    // A new QPixmap has undefined contents, so it must be cleared before the SVG is drawn over it.
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    svg.render(&p);
    // Painting has to end before the pixmap is handed to the cursor.
    p.end();
    return QCursor(obraz, k->HotX, k->HotY);
}
