#pragma once
// Text measurement for back ends that have no font engine of their own (the
// metafile writer, the recording surface). The Qt painter measures with its
// real fonts instead.

#include <string_view>

#include "drawing/core/DrawingSurface.h"

namespace cambrel {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width and cell height of the text in the font, unturned, in device units.
  virtual TextSize Measure(const TLogFont& font, std::string_view text) const = 0;
  // The same at the em height `em`, with fractions (the font's height is not
  // used). By default measured at a large height and scaled.
  virtual TextSizeF MeasureF(const TLogFont& font, double em, std::string_view text) const;
};

// Every character is Advance x the em height wide; the cell is one em high.
// Tests use it so that expected positions are easy to compute.
class FixedAdvanceMeasurer : public TextMeasurer {
 public:
  explicit FixedAdvanceMeasurer(double advance = 0.5) : advance_(advance) {}
  TextSize Measure(const TLogFont& font, std::string_view text) const override;
  TextSizeF MeasureF(const TLogFont& font, double em, std::string_view text) const override;

 private:
  double advance_;
};

// The advance widths of Arial (taken from the metric-compatible Liberation
// Sans); Symbol-font text is measured with the widths of the Greek letters its
// codes stand for.
class ArialMeasurer : public TextMeasurer {
 public:
  TextSize Measure(const TLogFont& font, std::string_view text) const override;
  TextSizeF MeasureF(const TLogFont& font, double em, std::string_view text) const override;
};

// A shared instance for callers that need no other.
const TextMeasurer& DefaultTextMeasurer();

}  // namespace cambrel
