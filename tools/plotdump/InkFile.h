#pragma once
// plotdump --ink FILE: what the picture drew, in pixels of the picture as
// drawn for the PNG: a line "size W H", then one line per thing, in this
// order:
//   text KIND x0 y0 x1 y1 TEXT   KIND: heading, x-title, y-title, x-number,
//                                y-number, legend, label, info, stamp (the
//                                box of its characters, the text as drawn in
//                                Windows-1252)
//   line KIND x0 y0 x1 y1        KIND: frame, axis, grid, curve, marker,
//                                leader (a polyline as its segments, a dashed
//                                line as its whole segments, within the clip)
//   symbol x0 y0 x1 y1           the box of each symbol and marker
//   left-out "TEXT" REASON       each label the picture had no room for

#include <string>
#include <vector>

#include "drawing/core/InkLog.h"

namespace plotdump {

// The file's lines.
std::vector<std::string> InkFileLines(int width, int height, const cambrel::InkLog& log);

// False when the file cannot be written.
bool WriteInk(const std::string& file, int width, int height, const cambrel::InkLog& log);

}  // namespace plotdump
