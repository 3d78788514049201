/*
 * Chooses which analysis pictures a map offers and turns the chosen drawing into a request for the
 * picture catalogue. ListTexts and ListCode both go through OfferedItems, so a position in the
 * displayed list finds the matching code even when items are left out.
 */
#include "shaping/core/AnalysisPictures.h"

namespace cambrel {

// The pointers refer into list, which must outlive the result and stay unchanged.
std::vector<const AnalysisItem*> OfferedItems(const std::vector<AnalysisItem>& list, const MapModel& m) {
  std::vector<const AnalysisItem*> items;
  for (const AnalysisItem& item : list) {
    if (item.CycleDataOnly && !m.CycleDataPresent) continue;
    if (item.NotForPropeller && m.PropellerMap) continue;
    items.push_back(&item);
  }
  return items;
}

std::vector<std::string> ListTexts(const std::vector<AnalysisItem>& list, const MapModel& m) {
  std::vector<std::string> texts;
  for (const AnalysisItem* item : OfferedItems(list, m))
    texts.emplace_back(m.PropellerMap ? item->PropellerText : item->Text);
  return texts;
}

// The index counts offered items, not table rows: if the second of three rows is left out, index 1
// gives the third row's code.
int ListCode(const std::vector<AnalysisItem>& list, const MapModel& m, int index) {
  const std::vector<const AnalysisItem*> items = OfferedItems(list, m);
  if (index < 0 || index >= static_cast<int>(items.size())) return -1;
  return items[static_cast<std::size_t>(index)]->Code;
}

MapPictureRequest AnalysisRequest(const AnalysisDrawing& d, const MapModel& m, const AnalysisLines& lines,
                                  bool overMach, std::uint16_t gridLineStyle, const TLogFont& font, int width,
                                  int height) {
  using Mach = AnalysisDrawing::Mach;
  MapPictureRequest r;
  // Copies just the form part of the drawing, and comes first so that it cannot overwrite the
  // settings below.
  static_cast<MapPictureForm&>(r) = d;
  r.Page = {0, 0, static_cast<double>(width), static_cast<double>(height)};
  r.LogFont = font;
  if (d.MarkLine) r.MarkedLine = lines.Line;
  if (d.Neighbours) r.FirstLine = lines.First, r.LastLine = lines.Last;
  r.LabelMode = d.LabelMode;
  r.GridMode = d.GridLineStyle ? gridLineStyle : 1;
  r.OverMach = d.OverMach == Mach::Always || (d.OverMach == Mach::Shared && overMach);
  if (d.OverMach == Mach::Always) r.XTitle = "Mach Number";
  // Comes after the Mach title so that a title given by the drawing wins.
  if (d.XTitle) r.XTitle = d.XTitle;
  r.PeakEfficiencyLine = d.PeakLine;
  r.PenColour = d.Pen;
  r.Marks.Arrow = d.Arrow;
  r.Marks.ArrowColour = d.ArrowColour;
  // Needs r.OverMach as settled above.
  if (!m.CycleDataPresent || r.OverMach) r.OverlayCode = -1;
  return r;
}

}  // namespace cambrel
