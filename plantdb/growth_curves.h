#pragma once
// Growth of a woody plant: the record's ten-point curve (percent of the final
// size at ten ages derived from the age of full size) turned into the size of
// a plant at a given age, the age at which it reaches a size, and the size
// factor of tree models.
#include <array>
#include <cstdint>

#include "plantdb/plant_record.h"

class QPainter;
class QRect;

/// The drawing settings of a project that plant sizes depend on.
struct tGrowthSettings {
    bool Realna = true;       ///< plants at their real size for their age
    int Stari = 0;            ///< years added to every plant's age
    int PomVelikost = 100;    ///< percent; fixed relative size of trees when Realna is off
};

using tGrowthAges = std::array<int16_t, 10>;

/// How fast a woody plant grows towards its final size: a pioneer tree puts
/// on most of its height while young, a slow tree or a dwarf conifer gains
/// its size evenly over its whole life.
enum class tGrowthRate : uint8_t { Fast, Medium, Slow, VerySlow };

/// The growth curve of a plant of the given rate that reaches its final
/// height `vyska` (cm) at the age `vek` (years): percent of the final size at
/// the ten ages of `DrevinaGrowthCurveAges`, never falling, 100 at full size.
tRust GrowthCurveForRate(tGrowthRate rate, int vek, int vyska);

void DrevinaGrowthCurveAges(const tDrevina& d, tGrowthAges& ages);
/// Relative size in per mille; with settings given (and not ignored) they
/// apply as the project's drawing would.
int DrevinaGrowthAtAge(const tDrevina& d, int age, bool ignoreProject, const tGrowthSettings* project);
/// Height and width in metres of the plant at an age, scaled by a known
/// actual size (cm, 0 unknown), limited in height (cm, 0 no limit).
void DrevinaSizeAtAge(const tDrevina& d, int age, int actualHeight, int actualWidth, int heightLimit,
                      int growthCoefficient, const tGrowthSettings* project, float& height, float& width);
int DrevinaAgeForSize(const tDrevina& d, int height);
int DrevinaAgeOfFullSize(const tDrevina* d);
float DrevinaSizeFactor(int height, int width);
/// The curve as a small chart; colour codes 255 leave a part out.
void DrawGrowthCurveChart(const tRust& curve, QPainter& canvas, const QRect& rect, uint8_t curveColour,
                          uint8_t axesColour, uint8_t labelColour, const tGrowthAges& ages);
