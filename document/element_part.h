#pragma once
// A part that an element always has (a path's surface material, an area's
// hatching), held inside the element: it comes with the element's own memory
// instead of one more allocation for each element, and it is used through
// the same pointer-like calls as a part of its own would be.
#include <utility>

template <class T>
class tCastPrvku {
public:
    template <class... tArgs>
    explicit tCastPrvku(tArgs&&... aArgs) : fCast(std::forward<tArgs>(aArgs)...) {}
    // A part belongs to one element: copying one element into another goes
    // through the part's own Assign.
    tCastPrvku(const tCastPrvku&) = delete;
    tCastPrvku& operator=(const tCastPrvku&) = delete;

    T* operator->() { return &fCast; }
    const T* operator->() const { return &fCast; }
    T& operator*() { return fCast; }
    const T& operator*() const { return fCast; }
    T* get() { return &fCast; }
    const T* get() const { return &fCast; }
    /// Always there.
    explicit operator bool() const { return true; }

private:
    T fCast;
};
