#pragma once
// A picture recorded for its floor: the recording surface, laid out as the
// Qt surface lays the picture out on an image of the given size (texts
// measured in the fonts Qt draws them with, the device's width), and
// remembering where the picture asked for sharp axis lines, which the
// recording itself does not keep.

#include <QImage>
#include <cstddef>
#include <vector>

#include "drawing/core/RecordingSurface.h"
#include "drawing/core/TextMeasurer.h"

namespace cambrel {

// Measures texts as the Qt surface does on an image.
class QtImageTextMeasurer : public TextMeasurer {
 public:
  TextSize Measure(const TLogFont& font, std::string_view text) const override;
  TextSizeF MeasureF(const TLogFont& font, double em, std::string_view text) const override;

 private:
  QImage device_{1, 1, QImage::Format_RGB32};
};

namespace detail {
// Made before the recording surface that measures with it.
struct FloorMeasurer {
  QtImageTextMeasurer measurer;
};
}  // namespace detail

class FloorRecording : private detail::FloorMeasurer, public RecordingSurface {
 public:
  FloorRecording(int width, int height) : RecordingSurface(measurer), width_(width), height_(height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Sharp axis lines turned on or off before the call of index `call`.
  struct SharpMark {
    std::size_t call = 0;
    bool on = false;
  };
  const std::vector<SharpMark>& SharpMarks() const { return marks_; }

 protected:
  int DeviceWidth() const override { return width_; }
  void DoSetSharpAxisLines(bool on) override { marks_.push_back({Size(), on}); }

 private:
  int width_, height_;
  std::vector<SharpMark> marks_;
};

}  // namespace cambrel
