/*
 * Small tests for project commands: true from BezVyberu means the user has been warned and the
 * caller should stop.
 */
#include "document/commands/command_support.h"

#include "document/element_list.h"
#include "platform/user_interaction.h"

bool BezVyberu(const tVyber& v) {
    if (v.Count() > 0) return false;
    ShowWarning(QString::fromUtf8(kZadnyVyber));
    return true;
}

bool Je3D(iOknoProjektu* okno) {
    return okno && (okno->TypOkna() == tTypOkna::toAxonometrie || okno->TypOkna() == tTypOkna::toPerspektiva);
}
