#pragma once
// Small maps for the data-editor tests, with values exact in binary, and a
// prompter that fails a test instead of looping when a value dialog keeps
// asking without a scripted answer.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "model/MapModel.h"
#include "model/Prompts.h"

namespace cambrel::test {

// Compressor lines 1..n: speed 0.5 + 0.125 i; points j = 1..points from the
// choke end: flow 8 + 2i - 0.5j, pressure ratio 1 + 0.5i + 0.125j, efficiency
// 0.75 + 0.03125j; the surge point is the last one.
inline std::unique_ptr<MapModel> CompressorMap(int lines, int points = 4) {
  auto model = NewMapModel();
  MapModel& m = *model;
  ClearMeasuredData(m);
  m.MapTitle = "Test map";
  m.MapTypeIndicator = 1;
  m.NumSpeedLines = static_cast<std::uint8_t>(lines);
  for (std::size_t i = 1; i <= static_cast<std::size_t>(lines); ++i) {
    m.SpeedValues[i] = static_cast<float>(0.5 + 0.125 * static_cast<double>(i));
    m.PointsPerSpeedLine[i] = static_cast<std::uint8_t>(points);
    m.SurgePointIndex[i] = static_cast<std::uint8_t>(points);
    for (std::size_t j = 1; j <= static_cast<std::size_t>(points); ++j) {
      const double di = static_cast<double>(i), dj = static_cast<double>(j);
      m.MeasuredMassFlow[i][j] = static_cast<float>(8 + 2 * di - 0.5 * dj);
      m.MeasuredPressureRatio[i][j] = static_cast<float>(1 + 0.5 * di + 0.125 * dj);
      m.MeasuredEfficiency[i][j] = static_cast<float>(0.75 + 0.03125 * dj);
      m.MeasuredPressureRatio2[i][j] = static_cast<float>(1 + 0.25 * di + 0.0625 * dj);
      m.MeasuredEfficiency2[i][j] = static_cast<float>(0.5 + 0.0625 * dj);
      m.MeasuredBypassRatio[i][j] = static_cast<float>(4 + 0.25 * dj);
    }
  }
  m.MeasuredDataPresent = lines >= 3;
  return model;
}

inline std::unique_ptr<MapModel> FanMap(int lines, bool bypass) {
  auto model = CompressorMap(lines);
  model->SecondaryDataPresent = true;
  model->BypassRatioGiven = bypass;
  model->MapTypeIndicator = 11;
  return model;
}

inline std::unique_ptr<MapModel> PropellerMap(int lines, bool advanceRatioLines) {
  auto model = CompressorMap(lines);
  model->PropellerMap = true;
  model->AdvanceRatioLines = advanceRatioLines;
  model->MapTypeIndicator = 21;
  for (auto& s : model->SurgePointIndex) s = 0;
  return model;
}

// Cycle points k = 1..n: flow 10 + k, pressure ratio 2.5, efficiency 0.8125,
// speed 0.875, named "P<k>".
inline void AddCyclePoints(MapModel& m, int n) {
  m.CyclePointCount = static_cast<std::uint8_t>(n);
  m.CycleDataPresent = n > 0;
  m.CycleTitle = "Cycle";
  for (std::size_t k = 1; k <= static_cast<std::size_t>(n); ++k) {
    m.CycleMassFlow[k] = static_cast<float>(10 + k);
    m.CyclePressureRatio[k] = 2.5f;
    m.CycleEfficiency[k] = 0.8125f;
    m.CycleSpeed[k] = 0.875f;
    m.CyclePointNames[k] = 'P' + std::to_string(k);
  }
}

// Throws on an input box beyond the scripted ones: a dialog that insists on a
// value would otherwise ask for ever.
class TestPrompts : public ScriptedPrompts {
 public:
  // Script input boxes through these two.
  void Type(std::string text) {
    ++pending_;
    InputNext(std::move(text));
  }
  void CancelInput() {
    ++pending_;
    CancelNextInput();
  }
  bool Input(const std::string& caption, const std::string& prompt, std::string& value) override {
    if (pending_ == 0) throw std::runtime_error("unscripted input box: " + caption);
    --pending_;
    LastDefault = value;
    if (OnInput) OnInput();
    return ScriptedPrompts::Input(caption, prompt, value);
  }
  // Runs as an input box opens, to look at the window behind it.
  std::function<void()> OnInput;
  // The text the last input box started with.
  std::string LastDefault;

 private:
  int pending_ = 0;
};

}  // namespace cambrel::test
