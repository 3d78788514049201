#pragma once
// A plot state that records a whole picture onto a metafile page, and the
// counts the picture tests ask of the recording.

#include <algorithm>
#include <string>

#include "diagrams/MapPictureArgs.h"
#include "drawing/core/PlotState.h"
#include "drawing/core/RecordingSurface.h"
#include "model/AxisTexts.h"

namespace cambrel::recordedpage {

// The reference marker's colour in the tests, found in the recording as the
// brush of the marker.
inline constexpr TColor MarkerColour = 0x123456;

struct RecordedPage {
  TPlotState ps;
  RecordingSurface canvas;
  TAxisTexts texts;
  RecordedPage() {
    using namespace std::string_literals;
    ps.RecordPlotCommands = true;
    ps.MetafilePageWidth = 28000, ps.MetafilePageHeight = 20000;
    texts.FlowAxisText = "Flow"s;
    texts.PressureRatioAxisText = "PR"s;
    texts.ExitFlowAxisText = "Exit"s;
    texts.EfficiencyAxisText = "Eff"s;
    texts.WorkAxisText = "Work"s;
  }
  void Page(MapPictureArgs& a) const { a.Right = ps.MetafilePageWidth, a.Bottom = ps.MetafilePageHeight; }
  long Count(const std::string& part) const {
    return std::count_if(ps.PlotCommandList.begin(), ps.PlotCommandList.end(),
                         [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
  long Markers() const { return Count("BC:" + std::to_string(MarkerColour)); }
};

}  // namespace cambrel::recordedpage
