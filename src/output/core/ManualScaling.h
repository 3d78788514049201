#pragma once
// Manual scaling of the smoothed map: every speed value by one factor, and per
// speed line the corrected flow, the efficiency and either the pressure rise
// (pressure ratio - 1) or the specific work by factors of their own. The grid
// and the surge line are scaled in place; measured data and the reference
// point stay as they are.

#include <array>
#include <string>
#include <vector>

#include "model/MapModel.h"

namespace cambrel {

// What the last factor of a line scales (the items of the form's choice).
enum class ScaledQuantity { PressureRatio, SpecificWork };
// Which stream's efficiency or pressure ratio is scaled on a map with
// secondary data (the items of the two stream choices).
enum class ScaledStreams { Primary, Secondary, Both };

struct LineScaling {
  double Flow = 1;
  double Efficiency = 1;
  double PressureOrWork = 1;  // on the pressure rise, or on the specific work
};

struct MapScaling {
  double Speed = 1;
  std::array<LineScaling, 61> Lines{};  // speed lines 1..NumSpeedLines
  ScaledQuantity Quantity = ScaledQuantity::PressureRatio;
  // Work scaling always takes both streams; these hold for pressure-ratio
  // scaling of a map with secondary data.
  ScaledStreams Efficiency = ScaledStreams::Both;
  ScaledStreams PressureRatio = ScaledStreams::Both;
};

inline constexpr const char* SpeedFactorError = "Error in speed scaling factor";
inline constexpr const char* FactorTableError = "Error in scaling factors";
inline constexpr const char* AllFactorsOneQuestion =
    "All scaling factors in the table are equal to 1.\r"
    "You can transfer the scaling factors from the edit boxes to the table on the left \r"
    "by clicking on the arrow(s) left to the edit boxes.\r"
    "You can also edit the values in the table.\r"
    "Cancel manual map scaling ?";
inline constexpr const char* MapScaledMessage = " Map is scaled ";
inline constexpr const char* ScalingRefusal = "The map cannot be scaled with these factors.";

// The factors of the speed edit and of the table's rows (flow, efficiency,
// pressure rise or work texts of lines 1..rows.size()) into s. Every factor
// must be a number above 0; otherwise the message of the failure is returned
// (SpeedFactorError, FactorTableError) and s is unchanged. "" when read.
std::string ReadScalingFactors(const std::string& speedText, const std::vector<std::array<std::string, 3>>& rows,
                               MapScaling& s);

// The keys the factor table and the four factor edits take: digits,
// Backspace, Tab, a point or a comma whatever the system's separator (the
// factors are read with either: "1,1" is 1.1), and the exponent and signs of
// a number such as "1e-3". A factor is read whole when the table is scaled or
// a copy button pressed; a text that is no number is refused there with its
// message.
bool ScalingFactorKeyAccepted(char32_t key);

// Whether scaling with s changes more than the dependents of lines 1..lines.
bool AnyFactorDiffersFromOne(const MapScaling& s, int lines);

// The factor a copy button writes into its column: the edit's number. False
// when the text is no number or the number is not above 0.
bool CopyButtonFactor(const std::string& text, double& factor);
// The message of a copy button whose factor is refused; column 1 flow,
// 2 efficiency, 3 pressure ratio or work.
std::string CopyButtonError(int column);

// Scales the map with s, unless that would make a possible flow, pressure
// ratio or efficiency of the grid or the surge line impossible, a speed value
// infinite, a grid flow nearer 0 than 1e-20 (which the mass-flow window would
// raise when it closes), or the grid one that its smooth-line file would not
// give back:
// then the map stays as it was, bit for bit, and the message of the refusal
// is returned (ScalingRefusal and the line and value that would leave the
// range, or why the saved grid could not be read again; or SpeedFactorError);
// "" when scaled. Every node
// takes its Mach number along with its flow. Pressure-ratio scaling recomputes the specific work of both streams
// from pressure ratio and efficiency, work scaling the pressure ratio from
// work and efficiency (and the efficiency back from both, to the precision
// kept); either way every node's torque is its work / speed and the surge
// line's work and pressure ratio follow the same rule. Missing efficiencies
// stay missing. The nodes' dependents follow as in the smoothing windows,
// which take grids of 2 to 60 beta lines: another grid throws
// std::out_of_range, the map unchanged.
[[nodiscard]] std::string ScaleMap(MapModel& m, const MapScaling& s);

}  // namespace cambrel
