#pragma once
// Qt's own texts (file dialogs, standard buttons, context menus of edits)
// in the program's language: Czech, or Slovak when the interface or the
// configuration's report language is Slovak (the start picks it). The
// translations come with the system's Qt.
class QTranslator;

/// Loads "qtbase_cs" (aJazykSestavy 1: "qtbase_sk") from Qt's translation
/// folder into aPreklad and installs it in the application. False when the
/// file is missing (Qt then speaks English; nothing else changes).
bool NactiPrekladyQt(int aJazykSestavy, QTranslator& aPreklad);
