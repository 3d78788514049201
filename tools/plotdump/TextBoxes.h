#pragma once
// plotdump --text-boxes FILE: where the picture put its texts, in pixels of
// the picture as drawn for the PNG: a line "size W H", then one line per
// text, "x0 y0 x1 y1 text" (the box of its characters, the text as drawn in
// Windows-1252), in the order drawn.

#include <string>

#include "drawing/core/InkLog.h"

namespace plotdump {

// False when the file cannot be written.
bool WriteTextBoxes(const std::string& file, int width, int height, const cambrel::InkLog& log);

}  // namespace plotdump
