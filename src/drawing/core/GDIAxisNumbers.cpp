#include "drawing/core/GDIAxisNumbers.h"

#include <algorithm>
#include <array>

#include "model/NumberFormat.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

constexpr int MaxLabels = 20;
constexpr double SmallestSpan = 1e-4;

int DecimalsOf(const std::string& text, char separator) {
  const auto p = text.find(separator);
  return p == std::string::npos ? 0 : static_cast<int>(text.size() - p - 1);
}

}  // namespace

std::string GDIAxisNumberText(double value, char separator) {
  std::string t = FormatGeneral(value, 6, separator);
  if (t.find("E-") != std::string::npos) t = "0";
  return t;
}

namespace {

// GDIPrepareAxisNumbers with the step chosen for an axis of `room` units;
// `pixels` is the axis's length.
void NumbersForRoom(std::int32_t room, std::int32_t pixels, bool isYAxis, double min, double span,
                    std::int32_t pageWidth, char separator, double& lowest, double& highest, double& step,
                    double& scaleDelta, std::int8_t& exponent, TickLabelArray& labels, std::uint8_t& labelCount,
                    std::string& baseText, std::string& exponentText, std::uint8_t& intervalCount) {
  std::uint8_t count = 0;
  GDIChooseAxisStep(room, count, lowest, min, span, highest, step);
  AxisBaseAndExponent(lowest, highest, scaleDelta, exponent);

  baseText.clear();
  if (scaleDelta != 0) {
    baseText = GDIAxisNumberText(scaleDelta, separator);
    if (scaleDelta > 0) baseText += "+";
  }
  exponentText.clear();
  if (exponent != 0) exponentText = "E+" + FormatGeneral(exponent, 6, separator);

  if (scaleDelta != 0 || exponent != 0) {
    double newMin = lowest, newSpan = highest - lowest;
    if (newSpan < SmallestSpan) {
      lowest = (lowest + highest - SmallestSpan) / 2;
      highest = lowest + SmallestSpan;
      newMin = lowest;
      newSpan = SmallestSpan;
    }
    GDIChooseAxisStep(room, count, lowest, newMin, newSpan, highest, step);
  }
  intervalCount = count;

  const int ticks = std::min<int>(count + 1, MaxLabels);
  std::array<std::string, MaxLabels> texts;
  std::size_t maxLength = 0;
  int maxDecimals = 0;
  for (int i = 0; i < ticks; ++i) {
    texts[i] = GDIAxisNumberText(lowest + i * step, separator);
    maxDecimals = std::max(maxDecimals, DecimalsOf(texts[i], separator));
    maxLength = std::max(maxLength, texts[i].size());
  }

  const std::size_t k = maxDecimals == 0 ? CommonTrailingZeros(texts.data(), ticks) : 0;

  for (int i = 1; i <= MaxLabels; ++i) labels[i] = '*';
  for (int i = 0; i < ticks; ++i) {
    const std::string& t = texts[i];
    bool keep = true;
    if (maxDecimals == 0 && !isYAxis && t.size() > k) {
      // Integer x numbers whose last significant digit is odd are left out.
      const char c = t[t.size() - 1 - k];
      if (c >= '0' && c <= '9' && (c - '0') % 2 == 1) keep = false;
    }
    if (keep) labels[i + 1] = t;
  }
  labelCount = static_cast<std::uint8_t>(ticks);

  // An axis of fewer than four ticks shows every number (counted as on the
  // canvas axes, by ticks).
  if (ticks < 4)
    for (int i = 0; i < ticks; ++i) labels[i + 1] = texts[i];

  if (!isYAxis) ThinCrowdedXNumbers(labels, ticks, Round(0.01 * pageWidth), maxLength, pixels);
}

}  // namespace

void GDIPrepareAxisNumbers(std::int32_t pixels, bool isYAxis, double min, double span, std::int32_t pageWidth,
                           char separator, double& lowest, double& highest, double& step, double& scaleDelta,
                           std::int8_t& exponent, TickLabelArray& labels, std::uint8_t& labelCount,
                           std::string& baseText, std::string& exponentText, std::uint8_t& intervalCount) {
  if (!(span >= SmallestSpan)) span = SmallestSpan;
  // Numbers thinned out down to one would leave the axis unreadable: the
  // step is chosen as for a shorter axis, coarser, until two remain.
  for (std::int32_t room = pixels;; room /= 2) {
    NumbersForRoom(room, pixels, isYAxis, min, span, pageWidth, separator, lowest, highest, step, scaleDelta, exponent,
                   labels, labelCount, baseText, exponentText, intervalCount);
    if (ShownNumbers(labels, labelCount) >= 2 || room < 80) break;
  }
  // At the coarsest step the two ends of the axis keep their numbers.
  const int ticks = std::min<int>(labelCount, MaxLabels);
  if (ticks >= 2 && ShownNumbers(labels, ticks) < 2) {
    labels[1] = GDIAxisNumberText(lowest, separator);
    labels[ticks] = GDIAxisNumberText(lowest + (ticks - 1) * step, separator);
  }
}

}  // namespace cambrel
