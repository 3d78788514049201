#pragma once
// Automatic axis ranges of the pictures over the speed lines, from the grid:
// efficiency, pressure ratio and specific work. Every range starts at
// (1e30, -1e30), so a range that found nothing is empty (Min > Max).

#include <cstdint>

#include "model/MapModel.h"

namespace cambrel {

// The efficiency range of lines first..last (both streams with secondary
// data): the smallest efficiency of all points, the largest of the points of
// valid pressure ratio. Over several lines the range never starts below 0.4.
void LinesValueRange(const MapModel& m, bool relativized, std::uint8_t first, std::uint8_t last, double& min,
                     double& max);

// The smallest pressure ratio of line first and the largest of line last
// (both streams with secondary data); no other line is read.
void PressureRatioRange(const MapModel& m, std::uint8_t first, std::uint8_t last, double& min, double& max);

// The range of the specific work of lines a and b (both streams with
// secondary data).
void WorkRange(const MapModel& m, std::uint8_t a, std::uint8_t b, double& min, double& max);

}  // namespace cambrel
