/*
 * Keeps one factory slot per 16-bit type code, so no index needs checking; the table is made on
 * first use, whatever the registration order.
 */
#include "document/ui/element_dialogs.h"

#include <QDialog>
#include <array>

namespace {

std::array<tElementDialogFactory, 65536>& Dialogy() {
    static std::array<tElementDialogFactory, 65536> d{};
    return d;
}

}  // namespace

void RegisterElementDialog(uint16_t code, tElementDialogFactory factory) {
    Dialogy()[code] = factory;
}

QDialog* CreateElementDialog(uint16_t code) {
    const tElementDialogFactory f = Dialogy()[code];
    return f ? f() : nullptr;
}
