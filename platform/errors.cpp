#include "platform/errors.h"

QString ExceptionMessage(const std::exception& e) {
    if (auto* q = dynamic_cast<const tQuvError*>(&e)) return q->Message();
    return QString::fromUtf8(e.what());
}
