#pragma once
// What a surface drew of texts: for each text the box it covers on the
// device, measured as the surface measures (the metrics the picture was laid
// out with), so that a check or a tool can see which texts overprint one
// another or run off the picture. A surface notes into a log only while one
// is set; the text routines of the drawing layer say which runs form one
// text, which texts are the numbers of one axis, and which value a line's
// label names.

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/core/TextBox.h"

namespace cambrel {

class DrawingSurface;

struct LoggedText {
  TextBox Box;       // device units after the surface's transform, y downwards
  std::string Text;  // the runs as drawn, joined
  bool AntiAliased = false;  // drawn by the fractional calls
  // The clip in force when it was drawn (empty: none): a text that crosses
  // it shows only in part.
  TextBox Clip;
  // A tick number of the log's axis of this serial (1, 2, ...); 0 for any
  // other text.
  int Axis = 0;
  // The value of the line or contour this text labels; NaN for any other.
  double LineValue = std::numeric_limits<double>::quiet_NaN();

  bool IsLineLabel() const { return !std::isnan(LineValue); }
};

class TextLog {
 public:
  std::vector<LoggedText> Texts;
  // The numbered axes drawn, each counted whether or not a number of it was
  // written.
  int Axes = 0;

  void Clear() { *this = TextLog(); }

  // Called by the surface for every run it draws.
  void NoteRun(const TextBox& box, std::string_view run, bool antiAliased, const TextBox& clip);

 private:
  friend class WholeText;
  friend class AxisNumberTexts;
  int depth_ = 0;       // open WholeText scopes
  bool joining_ = false;  // a text of the open scope has been begun
  int axis_ = 0;
  double value_ = std::numeric_limits<double>::quiet_NaN();
};

// While it lives, the runs drawn on the surface are one text of its log (an
// outer scope wins: a line label's scope holds the string routine's own).
// `lineValue`: the value of the line it labels. Nothing without a log.
class WholeText {
 public:
  explicit WholeText(DrawingSurface& surface, double lineValue = std::numeric_limits<double>::quiet_NaN());
  ~WholeText();
  WholeText(const WholeText&) = delete;
  WholeText& operator=(const WholeText&) = delete;

 private:
  TextLog* log_;
};

// While it lives, the texts drawn are the numbers of one new axis of the log.
class AxisNumberTexts {
 public:
  explicit AxisNumberTexts(DrawingSurface& surface);
  ~AxisNumberTexts();
  AxisNumberTexts(const AxisNumberTexts&) = delete;
  AxisNumberTexts& operator=(const AxisNumberTexts&) = delete;

 private:
  TextLog* log_;
};

}  // namespace cambrel
