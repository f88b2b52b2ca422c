#pragma once
// Registers the plant elements (single plant, perennial, group planting,
// row planting, flower bed) in the element type registry; called once at start-up.

void InstalujPrvkyRostlin();
