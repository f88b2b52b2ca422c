/*
 * Shows a warning at once on the main thread; on other threads puts it in a mutex-guarded list,
 * which the collector empties in one step.
 */
#include "plantlook/tree_model_warnings.h"

#include <mutex>

#include "platform/errors.h"
#include "platform/main_thread_dispatcher.h"
#include "platform/user_interaction.h"

namespace {
std::mutex gZamekUpozorneni;
QStringList gOdlozenaUpozorneni;
}  // namespace

void UpozorneniModeluStromu(const QString& aText) {
    if (IsMainThread()) {
        ShowWarning(aText);
        return;
    }
    std::lock_guard<std::mutex> z(gZamekUpozorneni);
    // A text already waiting isn't added again, but it can be queued anew after a collection.
    if (!gOdlozenaUpozorneni.contains(aText)) gOdlozenaUpozorneni.append(aText);
}

void UpozorneniModeluStromuAPreruseni(const QString& aText) {
    UpozorneniModeluStromu(aText);
    throw tAbort();
}

QStringList VyzvedniUpozorneniModeluStromu() {
    std::lock_guard<std::mutex> z(gZamekUpozorneni);
    QStringList l;
    l.swap(gOdlozenaUpozorneni);
    return l;
}
