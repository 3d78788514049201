#include "drawing/core/AxisNumbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "drawing/core/PlotScale.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

// Step mantissas in thousandths of the decade above the span, in the order of
// preference on ties.
constexpr std::array<int, 10> Mantissas = {10, 20, 25, 40, 50, 100, 200, 250, 400, 500};

// Tick loops stop here whatever the arithmetic does.
constexpr int MaxIntervals = 255;

// Most labels an axis holds.
constexpr int MaxLabels = 20;

// mantissa/1000 * 10^decade, correctly rounded.
double StepOf(int mantissa, int decade) {
  if (decade >= 0) return mantissa * PowerOfTen(decade) / 1000.0;
  return mantissa / (1000.0 * PowerOfTen(-decade));
}

struct StepChoice {
  double first = 0, step = 1;
  int count = 1;
};

StepChoice CountSteps(double min, double span, double step) {
  StepChoice c;
  c.step = step;
  const double slack = 1e-9 * step;  // rounding noise must not add a tick
  c.first = std::trunc(min / step) * step;
  if (c.first > min + slack) c.first -= step;
  const double end = min + span - slack;
  int n = 0;
  while (c.first + n * step < end && n < MaxIntervals) ++n;
  c.count = std::max(n, 1);
  return c;
}

// Int(v * 10^p) / 10^p without forming an inexact 10^p for p < 0.
double CutAtDecade(double v, int p) {
  if (p >= 0) {
    const double e = PowerOfTen(p);
    return std::trunc(v * e) / e;
  }
  const double e = PowerOfTen(-p);
  return std::trunc(v / e) * e;
}

}  // namespace

void ChooseAxisStep(std::int32_t pixels, std::uint8_t& count, double& first, double min, double span, double& last,
                    double& step) {
  if (!std::isfinite(min)) min = 0;
  // A span that is zero, negative, or below the resolution of the values
  // would give no ticks or never reach the end; it is widened.
  const double smallest = std::max(1e-30, std::fabs(min) * 1e-12);
  if (!(span >= smallest)) span = smallest;
  if (span > 1e300) span = 1e300;

  int decade = -30;  // 10^decade: the first power of ten above the span
  while (PowerOfTen(decade) <= span && decade < 301) ++decade;

  const int wanted = std::min(10, pixels / 40);
  std::array<StepChoice, Mantissas.size()> choices;
  for (std::size_t i = 0; i < Mantissas.size(); ++i) choices[i] = CountSteps(min, span, StepOf(Mantissas[i], decade));

  int best = -1;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const int c = choices[i].count;
    if (c < wanted && c > 0 && (best < 0 || c > choices[best].count)) best = static_cast<int>(i);
  }
  if (best < 0) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
      const int c = choices[i].count;
      if (c >= wanted && (best < 0 || c < choices[best].count)) best = static_cast<int>(i);
    }
  }
  if (best < 0) best = 0;
  const StepChoice& chosen = choices[best];
  first = chosen.first;
  step = chosen.step;
  count = static_cast<std::uint8_t>(chosen.count);
  last = first + chosen.count * step;
}

void TrimNumberText(std::string& s, std::uint8_t& decimals) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) {
    s.clear();
  } else {
    s.erase(0, b);
    s.erase(s.find_last_not_of(' ') + 1);
  }
  if (s.rfind("0.", 0) == 0)
    s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0)
    s.erase(1, 1);
  decimals = 0;
  const auto point = s.find('.');
  if (point != std::string::npos) {
    while (s.size() > point + 1 && s.back() == '0') s.pop_back();
    decimals = static_cast<std::uint8_t>(std::min<std::size_t>(255, s.size() - point - 1));
    if (decimals == 0) s.pop_back();
  }
  if (s.empty() || s == "-0" || s == "." || s == "-") s = '0';
}

std::string AxisNumberText(double value) {
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 5);
  std::string s = res.ec == std::errc() ? std::string(buf, res.ptr) : std::string("0.00000");
  std::uint8_t decimals = 0;
  TrimNumberText(s, decimals);
  return s;
}

void AxisBaseAndExponent(double& lowest, double& highest, double& scaleDelta, std::int8_t& exponent) {
  // A base value for a span below a thousandth of the values: M cut at the
  // span's decade.
  scaleDelta = 0;
  {
    const double m = std::max(std::fabs(lowest), std::fabs(highest));
    const double sp = std::max(highest - lowest, 1e-30);
    if (0.001 * m > sp) {
      double d = 10 * sp;
      int p = 0;
      if (sp < 0.1) {
        while (d < 1 && p < 320) d *= 10, ++p;
      } else {
        while (d > 1 && p > -320) d /= 10, --p;
      }
      scaleDelta = CutAtDecade(m, p);
      if (std::fabs(highest) != m) scaleDelta = -scaleDelta;
      lowest -= scaleDelta;
      highest = lowest + sp;
    }
  }

  // The power of ten, in steps of 3; values from 0.001 up to 10000 go without.
  exponent = 0;
  {
    double m = std::max(std::fabs(lowest), std::fabs(highest));
    double sp = highest - lowest;
    if (sp != 0) {
      if (m >= 10000) {
        while (m >= 1000 && exponent < 120) m /= 1000, lowest /= 1000, sp /= 1000, exponent += 3;
      } else if (m < 0.001) {
        while (m <= 0.001 && exponent > -120) m *= 1000, lowest *= 1000, sp *= 1000, exponent -= 3;
      }
      highest = lowest + sp;
    }
  }
}

namespace {

// PrepareAxisNumbers with the step chosen for an axis of `room` units;
// `pixels` is the axis's length.
void NumbersForRoom(std::int32_t room, std::int32_t pixels, bool isYAxis, double min, double span,
                    std::int32_t pageWidth, double& lowest, double& highest, double& tickStep, double& scaleDelta,
                    std::int8_t& exponent, TickLabelArray& labels, std::uint8_t& labelCount, std::string& baseText,
                    std::string& exponentText) {
  std::uint8_t count = 0;
  ChooseAxisStep(room, count, lowest, min, span, highest, tickStep);

  AxisBaseAndExponent(lowest, highest, scaleDelta, exponent);

  baseText.clear();
  if (scaleDelta != 0) {
    baseText = AxisNumberText(scaleDelta);
    if (scaleDelta > 0) baseText += "+";
  }
  exponentText.clear();
  if (exponent > 0) exponentText = "E+" + std::to_string(exponent);
  if (exponent < 0) exponentText = 'E' + std::to_string(exponent);

  if (scaleDelta != 0 || exponent != 0) {
    double newMin = lowest, newSpan = highest - lowest;
    if (newSpan < 1e-4) {
      lowest = (lowest + highest - 1e-4) / 2;
      highest = lowest + 1e-4;
      newMin = lowest;
      newSpan = 1e-4;
    }
    ChooseAxisStep(room, count, lowest, newMin, newSpan, highest, tickStep);
  }

  // The texts of the ticks.
  const int ticks = std::min<int>(count + 1, MaxLabels);
  std::array<std::string, MaxLabels> texts;
  std::array<std::uint8_t, MaxLabels> decimals{};
  std::size_t maxLength = 0;
  int maxDecimals = 0;
  for (int i = 0; i < ticks; ++i) {
    texts[i] = AxisNumberText(lowest + i * tickStep);
    const auto point = texts[i].find('.');
    decimals[i] = static_cast<std::uint8_t>(point == std::string::npos ? 0 : texts[i].size() - point - 1);
    maxDecimals = std::max<int>(maxDecimals, decimals[i]);
    maxLength = std::max(maxLength, texts[i].size());
  }

  const std::size_t k = maxDecimals == 0 ? CommonTrailingZeros(texts.data(), ticks) : 0;

  for (int i = 1; i <= MaxLabels; ++i) labels[i] = '*';
  const auto unit = Round(0.01 * pageWidth);
  const double allWidth = static_cast<double>(unit) * count * static_cast<double>(maxLength + 2);
  for (int i = 0; i < ticks; ++i) {
    const std::string& t = texts[i];
    bool keep = true;
    if (maxDecimals == 0) {
      if (!isYAxis && t.size() > k) {
        const char c = t[t.size() - 1 - k];
        if (c >= '0' && c <= '9' && (c - '0') % 2 == 1) keep = false;
      }
    } else {
      keep = decimals[i] < maxDecimals || pixels > allWidth;
    }
    if (keep) labels[i + 1] = t;
  }
  labelCount = static_cast<std::uint8_t>(ticks);

  // An axis of fewer than four ticks shows every number. (Counting the ticks,
  // not the numbers kept: 0, 10, 20, 30, 40 keeps showing 0, 20, 40.)
  if (ticks < 4)
    for (int i = 0; i < ticks; ++i) labels[i + 1] = texts[i];

  if (!isYAxis) ThinCrowdedXNumbers(labels, ticks, unit, maxLength, pixels);
}

}  // namespace

int ShownNumbers(const TickLabelArray& labels, int ticks) {
  int n = 0;
  for (int i = 1; i <= std::min(ticks, MaxLabels); ++i)
    if (labels[i] != "*") ++n;
  return n;
}

void PrepareAxisNumbers(std::int32_t pixels, bool isYAxis, double min, double span, std::int32_t pageWidth,
                        double& lowest, double& highest, double& tickStep, double& scaleDelta, std::int8_t& exponent,
                        TickLabelArray& labels, std::uint8_t& labelCount, std::string& baseText,
                        std::string& exponentText) {
  // Numbers thinned out down to one would leave the axis unreadable: the
  // step is chosen as for a shorter axis, coarser, until two remain.
  for (std::int32_t room = pixels;; room /= 2) {
    NumbersForRoom(room, pixels, isYAxis, min, span, pageWidth, lowest, highest, tickStep, scaleDelta, exponent,
                   labels, labelCount, baseText, exponentText);
    if (ShownNumbers(labels, labelCount) >= 2 || room < 80) break;
  }
  // At the coarsest step the two ends of the axis keep their numbers.
  const int ticks = std::min<int>(labelCount, MaxLabels);
  if (ticks >= 2 && ShownNumbers(labels, ticks) < 2) {
    labels[1] = AxisNumberText(lowest);
    labels[ticks] = AxisNumberText(lowest + (ticks - 1) * tickStep);
  }
}

void ThinOverlappingNumbers(TickLabelArray& labels, int ticks, const std::function<TextBox(int)>& boxOf) {
  ticks = std::min(ticks, MaxLabels);
  for (;;) {
    std::vector<int> shown;
    for (int i = 1; i <= ticks; ++i)
      if (labels[i] != "*") shown.push_back(i);
    if (shown.size() <= 2) return;
    bool meet = false;
    for (std::size_t k = 0; k + 1 < shown.size() && !meet; ++k) meet = boxOf(shown[k]).Meets(boxOf(shown[k + 1]));
    if (!meet) return;
    for (std::size_t k = 1; k < shown.size(); k += 2) labels[shown[k]] = '*';
  }
}

std::size_t CommonTrailingZeros(const std::string* texts, int ticks) {
  std::size_t k = 0;
  for (bool more = true; more && k < 400;) {
    for (int i = 0; i < ticks && more; ++i) {
      const std::string& t = texts[i];
      if (t.size() <= k) {
        more = false;
      } else {
        const char c = t[t.size() - 1 - k];
        if (c >= '1' && c <= '9') more = false;
      }
    }
    if (more) ++k;
  }
  return k;
}

void ThinCrowdedXNumbers(TickLabelArray& labels, int ticks, std::int64_t unit, std::size_t maxLength,
                         std::int32_t pixels) {
  int n = 0;
  for (int i = 1; i <= ticks; ++i)
    if (labels[i] != "*") ++n;
  if (static_cast<double>(unit) * n * static_cast<double>(maxLength + 2) <= 0.7 * pixels) return;
  int b = 0;
  for (int i = 1; i <= ticks; ++i)
    if (labels[i] != "*" && (b == 0 || labels[i].size() < labels[b].size())) b = i;
  if (b > 0) {
    for (int i = b - 1; i >= 1; i -= 2) labels[i] = '*';
    for (int i = b + 1; i < n + 2 && i <= 19; i += 2) labels[i] = '*';
  }
}

}  // namespace cambrel
