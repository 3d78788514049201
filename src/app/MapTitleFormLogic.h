#pragma once
// What the "Map Description" dialog asks before new measured data are typed or
// digitized, and what its OK stores in the map: the title, the map type, the
// kind of efficiency and whether the data are relativized (then the design
// point is asked for). Plain C++.

#include <string>

#include "model/MapModel.h"

namespace cambrel {

class Prompter;
class WindowRunner;

struct MapDescription {
  enum MapType { Compressor, Fan, Propeller };
  enum EfficiencyKind { Isentropic, Polytropic };
  enum Relativization { Absolute, PressureRatioQuotient, PressureRiseQuotient };

  std::string Title;  // as typed
  MapType Type = Compressor;
  EfficiencyKind Efficiency = Isentropic;
  Relativization Relative = Absolute;
};

// The efficiency and relativization choices mean nothing for a propeller map.
inline bool MapDescriptionGroupsEnabled(const MapDescription& d) { return d.Type != MapDescription::Propeller; }

// OK: an empty title is refused with "Enter a map title" (false, the dialog
// stays). Otherwise the map type, the efficiency kind, the relativization and
// the title without trailing blanks are stored; a fan map asks whether bypass
// ratios are given, and relativized data open the design-point dialog.
bool AcceptMapDescription(const MapDescription& d, MapModel& m, Prompter& prompts, WindowRunner& windows);

}  // namespace cambrel
