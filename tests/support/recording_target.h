#pragma once
// A drawing target for drawing tests: a canvas that records its calls (the
// plain recording canvas or one of its test variants), the plan square from
// -aPolovina to aPolovina in view at aPixelu pixels per plan unit, and
// curves flattened to one pixel.
#include <QStringList>

#include "canvas/drawing_target.h"
#include "document/element_root.h"
#include "support/recording_canvas.h"

template <class tCanvas = tRecordingCanvas>
struct tRecordingTarget {
    tPlatno kde;
    tCanvas cv{&kde};

    explicit tRecordingTarget(double aPixelu = 100, double aPolovina = 50) {
        kde.UniCanvas = &cv;
        kde.fKX = aPixelu;
        kde.fKY = -aPixelu;
        kde.LimX1 = kde.LimY1 = -aPolovina;
        kde.LimX2 = kde.LimY2 = aPolovina;
        // squared plan lengths of one and of three pixels
        kde.BezierNLQ1 = 1 / (aPixelu * aPixelu);
        kde.BezierNLQ0 = 9 / (aPixelu * aPixelu);
    }
    tRecordingTarget(const tRecordingTarget&) = delete;
    tRecordingTarget& operator=(const tRecordingTarget&) = delete;

    /// The calls of one drawing of the element at its own place.
    QStringList Kresli(tObjektQv& e) { return Kresli(e, e.GetX(), e.GetY()); }
    /// The calls of one drawing at (ax, ay), turned by au.
    QStringList Kresli(tObjektQv& e, double ax, double ay, double au = 0) {
        cv.fCalls.clear();
        e.Zobraz(kde, ax, ay, au);
        return cv.fCalls;
    }
};

/// The recorded lines that start with the text.
inline QStringList Zacinajici(const QStringList& l, const QString& s) {
    QStringList r;
    for (const QString& x : l)
        if (x.startsWith(s)) r << x;
    return r;
}
