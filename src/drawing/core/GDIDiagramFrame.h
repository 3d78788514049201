#pragma once
// The parts of GDIDiagram: its arguments as one call record, and the frame,
// curves, point numbers and labels that read them.

#include <cstdint>
#include <string>

#include "drawing/core/GDIState.h"
#include "model/MapTypes.h"

namespace cambrel {

struct GDIDiagramCall {
  GDIGraphics& g;
  const TMapMatrix& X;
  const TMapMatrix& Y;
  const NumberofPoints& PointCount;
  const Parameter_Values& LineValues;
  TextArray LineLabels;  // the diagram's own copy: labels may get blanks around them
  std::uint8_t FirstLine, LastLine;
  std::uint8_t GroupCount;
  double XMin, XSpan, YMin;
  const std::string &Title1, &Title2, &Title3, &XTitle, &YTitle;
  std::int32_t LineColor;
  std::uint16_t SymbolKind, LabelMode, GridMode, DrawMode;
  bool StraightLines, NumberPoints, DrawCurves;
};

// Axes, grid and headings (unless overlay), then the lines with their
// markers and point numbers, then the labels.
void GDIDrawFrame(GDIDiagramCall& d, bool symbolsByGroup, bool overlay);

// The line labels of lines FirstLine..LastLine in label mode 1, 2 or 4.
void GDILabelLines(GDIDiagramCall& d, std::uint16_t mode);

// Device point of [line][point].
TRealPoint GDIDevicePoint(const GDIDiagramCall& d, int line, int point);

}  // namespace cambrel
