#include "platform/errors.h"

#include <new>
#include <system_error>

#include "platform/error_causes.h"

namespace {

/// A cause as a sentence of its own.
QString Veta(QString aPricina) {
    if (!aPricina.isEmpty()) aPricina[0] = aPricina[0].toUpper();
    return aPricina + QLatin1Char('.');
}

}  // namespace

QString ExceptionMessage(const std::exception& e) {
    if (auto* q = dynamic_cast<const tQuvError*>(&e)) return q->Message();
    // the library's own texts of these are English
    if (dynamic_cast<const std::bad_alloc*>(&e)) return QString::fromUtf8("Nedostatek paměti.");
    if (auto* s = dynamic_cast<const std::system_error*>(&e);
        s && (s->code().category() == std::generic_category() || s->code().category() == std::system_category()))
        return Veta(PricinaSystemoveChyby(s->code().value()));
    return QString::fromUtf8(e.what());
}
