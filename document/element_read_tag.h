#pragma once
// The tag of the constructors that make an element to read its record into.

/// The constructor argument of an element made to read its record into at
/// once: the constructor leaves out the defaults that the class's Get
/// always writes (the working layer, a plant's data, an outline's default
/// vertices), and leaves the element safe to free when the read fails.
struct tKeCteni {};
