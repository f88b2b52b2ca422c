#pragma once
// The element type registry: a 16-bit type code names an element class in
// files, on the clipboard and in the undo history. Each subsystem registers a
// factory for each of its classes at start-up; the registry turns a code
// into a new element and gives the display names of element kinds and of
// the 101 style categories.
#include <QString>
#include <cstdint>
#include <memory>

#include "document/element_read_tag.h"

class tObjektQv;
class tProjektZaklad;

/// Creates a new element of one class for a project (nil: none).
using tElementFactory = std::unique_ptr<tObjektQv> (*)(tProjektZaklad* pr);

/// One row of the table of type codes.
struct tElementTypeInfo {
    uint16_t Kod;
    const char* Trida;      ///< class name
    const char* Zaklad;     ///< direct base class
    const char* Dialog;     ///< property dialog form, nullptr for none
    const char* Nazev;      ///< kind name (UTF-8)
};

/// The row of a code of the table, nullptr for any other code.
const tElementTypeInfo* ElementTypeInfo(uint16_t code);

/// Registers (or with nullptr removes) the factory of a code. Called at
/// start-up, before any file is read.
void RegisterElementFactory(uint16_t code, tElementFactory factory);
/// Registers the factory of a code's elements made for a read (tKeCteni);
/// a code without one reads into an element of its regular factory.
void RegisterElementReadFactory(uint16_t code, tElementFactory factory);
/// Marks a code whose elements are made and read (CreateElementForRead, Get)
/// touching nothing but the element itself and what no read changes (the
/// project's settings, the tables of the program): a large list read may
/// read them on a second thread (aAno false: no longer).
void RegisterElementReadOnAnyThread(uint16_t code, bool aAno = true);
/// Whether the code is so marked.
bool ElementReadsOnAnyThread(uint16_t code);
/// The read factory of a class with a tKeCteni constructor.
template <class T>
std::unique_ptr<tObjektQv> VytvorPrvekKeCteni(tProjektZaklad* pr) {
    return std::make_unique<T>(pr, tKeCteni{});
}
/// True when a class is registered for the code.
bool IsElementTypeRegistered(uint16_t code);

/// A new element of the class registered for the code, with the project's
/// working layer and the class's defaults. A code of the table whose class
/// is not built yet raises a text naming its kind; any other code without a
/// class raises "Neznámý prvek (kód: %d)".
std::unique_ptr<tObjektQv> CreateElementByType(uint16_t code, tProjektZaklad* pr);
/// As CreateElementByType, for an element whose Get follows at once: its
/// values are those of the record after Get (and only then).
std::unique_ptr<tObjektQv> CreateElementForRead(uint16_t code, tProjektZaklad* pr);

/// The kind name of the table; "?" for any other code.
QString ElementKindDisplayName(int16_t code);
/// The name of a style category: -1 empty, 1-83 the names, otherwise "?".
QString CategoryDisplayName(int16_t category);

/// The names of the engineering network kinds 1-7 (categories 26-31 and 67).
extern const char* const kNetworkKindNames[7];
