#pragma once
// The items of the main window's layer box: a layer's name with a tail that
// carries its flags and colour marking, and the size of the dropped-down list.
#include <QString>
#include <cstdint>

/// What one item of the layer box shows.
struct tPolozkaVrstvy {
    QString Jmeno;
    bool Viditelna = true;
    bool Zamcena = false;
    bool Uspana = false;
    uint8_t Odliseni = 255;  ///< palette index of the colour marking; 255: none
};

/// The item text: the name, the character 1, three flag characters (1 for
/// true, 2 for false: visible, locked, asleep) and the marking as two
/// upper-case hexadecimal digits.
QString SlozPolozkuVrstvy(const tPolozkaVrstvy& aPolozka);
/// The reverse. A text without the character 1, or with fewer than five
/// characters after it, is all name: visible, unlocked, awake, unmarked.
tPolozkaVrstvy RozeberPolozkuVrstvy(const QString& aText);

/// Visible rows of the dropped-down list: the room below the box divided by
/// the item height, limited to 15 to 200.
int PocetRadkuSeznamuVrstev(int aSpodekPracovniPlochy, int aSpodekBoxu, int aVyskaPolozky);

/// Inputs of the dropped-down list's width, in pixels.
struct tSirkaSeznamuVrstev {
    int NejsirsiJmeno = 0;
    int VyskaPolozky = 0;
    bool Odliseni = false;  ///< the box's tag: some layer has a marking
    bool Posuvnik = false;  ///< more items than visible rows
    int SirkaPosuvniku = 0;
    int SirkaObrazku = 0;
    int SirkaBoxu = 0;
    int SirkaPracovniPlochy = 0;
};
int SirkaSeznamuVrstev(const tSirkaSeznamuVrstev& a);

/// The width of one picture cell of an item: the larger of the item height
/// and the picture width, plus one.
inline int BunkaVrstvy(int aVyskaPolozky, int aSirkaObrazku) {
    return (aVyskaPolozky > aSirkaObrazku ? aVyskaPolozky : aSirkaObrazku) + 1;
}
