#pragma once
// The parts of GDIDiagram: its arguments as one call record, and the frame,
// curves, point numbers and labels that read them.

#include <array>
#include <cstdint>
#include <string>

#include "drawing/core/GDIDiagram.h"
#include "drawing/core/GDIState.h"
#include "model/MapTypes.h"

namespace cambrel {

struct GDIDiagramCall {
  GDIGraphics& g;
  const GDIDiagramArgs& a;
  const TMapMatrix& X;
  const TMapMatrix& Y;
  TextArray LineLabels;  // the diagram's own copy: labels may get blanks around them
  std::uint8_t FirstLine = 0, LastLine = 0;  // within 0..60
  std::uint8_t GroupCount = 1;               // without the 100 of the first-line-only mode
  std::uint16_t LabelMode = 0;
  double XSpan = 0;
  // The data line each line was drawn as (InkDataLine), by line; 0: none.
  std::array<int, MaxLines + 1> DataLines{};
};

// Axes, grid and headings (unless overlay), then the lines with their
// markers and point numbers, then the labels.
void GDIDrawFrame(GDIDiagramCall& d, bool symbolsByGroup, bool overlay);

// The line labels of lines FirstLine..LastLine in label mode 1, 2 or 4.
void GDILabelLines(GDIDiagramCall& d, std::uint16_t mode);

// Device point of [line][point].
TRealPoint GDIDevicePoint(const GDIDiagramCall& d, int line, int point);

}  // namespace cambrel
