#pragma once
// Map files the window tests load as the program does: the example map, and
// maps of our own that show a fault of a picture (tests/data/shaping).

#include <memory>
#include <stdexcept>
#include <string>

#include "model/MapFilesLoad.h"
#include "model/MapModel.h"
#include "model/Prompts.h"

namespace cambrel::shapingmaps {

inline std::string ShapingData(const std::string& name) { return std::string(CAMBREL_TEST_DATA) + "/shaping/" + name; }
inline std::string ExampleMap() { return std::string(CAMBREL_TEST_DATA) + "/../../examples/axi5.MEA"; }
// Fourteen speed lines close together, with smooth lines beside it.
inline std::string DenseMap() { return ShapingData("dense-labels.MEA"); }

// The measured data of `mea`, and with smoothLines the smooth-line file
// beside it, as the program's automatic load leaves them.
inline std::unique_ptr<MapModel> LoadedMap(const std::string& mea, bool smoothLines) {
  auto m = NewMapModel();
  ScriptedPrompts prompts;
  const MapFilesLoad load = smoothLines ? LoadMapFiles(*m, mea, prompts) : LoadMeasuredFile(*m, mea, prompts);
  if (load.ErrorCode != 0) throw std::runtime_error("cannot load " + load.FailedFile);
  return m;
}

}  // namespace cambrel::shapingmaps
