#pragma once
// Pixel comparisons with reference pictures stored beside their fixtures.
// Run a test with FLORVANE_UPDATE_REFERENCES=1 to (re)write the references
// from what the code draws now; otherwise a reference is only read.
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

/// Passes when image has the reference's size and no pixel channel (alpha
/// included) differs from it by more than tolerance (0 to 255). reference is
/// a path under tests/data, or an absolute path. On a failure the drawn image
/// is saved under the build tree's tests/failed/ for a look. budget: how
/// many pixels may differ by more than tolerance (rasterisers differ on
/// edges).
testing::AssertionResult MatchesReference(const QImage& image, const QString& reference, int tolerance,
                                          int budget = 0);
/// The same between two pictures drawn now; a failure saves both under
/// tests/failed/ as name + "_a.png" and "_b.png".
testing::AssertionResult ImagesMatch(const QImage& a, const QImage& b, const QString& name, int tolerance,
                                     int budget = 0);
/// The picture at a quarter of its size, smoothed: noise drawn anew for every picture (the speckles
/// of shaded tree crowns) averages out, the outlines of what is drawn stay.
QImage SmoothedQuarter(const QImage& image);
