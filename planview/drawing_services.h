#pragma once
// Start-up wiring of the drawing services that live above the document and
// the element folders: the plan view's part of the project's drawing (the
// drag feedback, guide lines, the drawing grid).

/// Fills the plan view's entries of SluzbyKresleniProjektu().
void RegisterPlanViewServices();
