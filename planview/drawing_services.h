#pragma once
// Start-up wiring of the services the plan view gives the layers below it:
// its part of the project's drawing (the drag feedback, guide lines, the
// drawing grid) and the project of a view window, which the elements ask
// for.

/// Installs the plan view's drawing aids (InstalujPomuckyKresleni) and the
/// elements' project of a window (InstalujSluzbyPrvku).
void InstalujSluzbyPudorysu();
