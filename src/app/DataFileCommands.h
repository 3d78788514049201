#pragma once
// The steps that the main window's data-file commands share: the check of
// freshly read measured lines, the installing of a smooth grid that was just
// read, the saves, and the small file-name rules of the file boxes. Plain C++
// over the main window's logic, so that the commands are tested through the
// scripted prompts and window runner.

#include <string>

#include "model/FileNames.h"
#include "model/MapFilesLoad.h"
#include "model/MeasuredDataPreparation.h"

namespace cambrel {

class CambrelWinLogic;
struct MapModel;

// Prepares freshly read measured lines: the line count check, the design
// point of a relativized map, the polytropic conversion, the scaling of small
// flows and the canonical order. Opens Grid and Read Smooth Lines. False when
// the lines cannot be put in order: then the read has failed (see below).
bool CheckMeasuredLines(CambrelWinLogic& w);

// The measured data were refused by their preparation: the reason is shown
// and the map stands as after a failed read (no measured data, no file name,
// the data commands closed). The data stay in memory for the editors.
void PreparationRefused(CambrelWinLogic& w, PrepareStatus status);

// What the File > Read commands say about the file to read.
struct MeasuredDataKind {
  bool polytropicInput = false;
  bool propellerMap = false;
  bool advanceRatioLines = false;
};

// The common read of a measured-data file. The kind is taken over only once
// the user has agreed to erase the data in memory.
void ReadMeasuredDataClick(CambrelWinLogic& w, const MeasuredDataKind& kind);

// The common read of a table-format map (the cycle program's map file, or
// synthesis tables); true when the tables were read into the measured map.
bool AsMeasuredData1Click(CambrelWinLogic& w, bool readingCyclanMap);

// Installs a grid just read: limit parabolas through three grid lines, the
// beta of every measured point, the speed-value review, the surge line from
// `surge` and the line peaks. True when the smooth data are in place;
// otherwise the grid is cleared and "Error while reading smooth data" was
// shown.
bool LoadSmoothData(CambrelWinLogic& w, GridSurgeLine surge);

// File > Save > Smooth Data and File > Save of cycle data.
void SaveSmoothData(CambrelWinLogic& w);
void SaveCycleData(CambrelWinLogic& w);

// Clears the measured map and forgets the names of its files and whether it
// was modified, so that nothing names them with the next map. The cycle points
// are independent of the map and survive it.
void DropMeasuredMap(MapModel& m);

// Asks for a file to read; the box starts from its previous name with the
// extension replaced. False when cancelled.
bool ChooseFileToOpen(CambrelWinLogic& w, const std::string& filter, const std::string& extension,
                      std::string& fileName);
// Asks for a file to write, starting from presetName reduced to its name and
// given the extension. False when cancelled.
bool ChooseFileToSave(CambrelWinLogic& w, const std::string& filter, const std::string& extension,
                      const std::string& presetName, std::string& fileName);

}  // namespace cambrel
