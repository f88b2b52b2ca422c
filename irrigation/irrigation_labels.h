#pragma once
// The short text labels of sprinklers and pipes in the plan: the texts as the
// project's irrigation labelling asks for them, and the one routine that
// draws a label, placed out with a leader line and an underline or centred
// above its base point.
#include <QString>

class tPlatno;
struct tKota;

/// "%g" of a number as the labels write it, in the program's number format
/// (no trailing zeros, decimal comma).
QString CisloPopisku(double aHodnota);

/// Draws one label on the target: (cx, cy) is where the element is drawn and
/// A its drawing angle, (bx, by) the label's base point in plan coordinates
/// before turning. Nothing without a project's labelling settings or when
/// the text would be 1 pixel high or less.
void DrawIrrigationLabel(tPlatno& Kde, const tKota& Kota, bool VynesenaKota, double cx, double cy, double bx, double by,
                         double A, const QString& text, bool selected);
