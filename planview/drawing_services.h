#pragma once
// Start-up wiring of the drawing services that live above the document and
// the element folders: the plan view's part of the project's drawing (the
// drag feedback, guide lines, the drawing grid) and the area hatching fill
// that the built, annotation and plant elements call through their own
// service records.

/// Fills the plan view's entries of SluzbyKresleniProjektu().
void RegisterPlanViewServices();
/// Gives the element folders' service records that still hold no fill the
/// area hatching of the document.
void RegisterDrawingServices();
