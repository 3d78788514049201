#pragma once
// What the bitmap digitizer "Bitmap" does, without a window: the scale
// markers and their value entry, the blinking of the markers not yet
// defined, the two modes of the picture (scale setting, reading), the point
// table with its line commands, the guide line, and what closing leaves in
// the measured data. TBitMapForm shows the state after every command, shows
// the chart (Pictures: its mouse the tool of the current mode, drawn anew
// when due) and ticks the blinking with its timer.

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/MapAccess.h"
#include "app/BitMapModes.h"
#include "drawing/core/WindowPictures.h"
#include "app/BitMapReading.h"
#include "app/BitMapScale.h"

namespace cambrel {

struct MapModel;
class Prompter;

// The commands, each a button and, where there is one, a menu item.
enum class BitMapCommand {
  ReadMeaBtn, keybtn, PiWBtn, EtaWBtn, PiEtaBtn, NextBtn, PrevBtn, NewLineBtn, EditSpdBtn, ReadBtn, DeleteBtn,
  SurgeBtn, CloseBtn,
};
inline constexpr int BitMapCommandCount = 13;

// The value entry over the picture, for the scale marker just dropped.
struct ScaleValueEntry {
  int Point = 0;  // the marker (1..3) whose true values are being entered; 0 while the entry is hidden
  std::string Heading;                // "define origin:"
  std::array<std::string, 2> Labels;  // of the x and the y edit
  std::array<std::string, 2> Texts;   // the edits, Windows-1252
  std::array<std::string, 2> Opened;  // the edits as the entry opened
  std::array<bool, 2> Enabled{true, true};

  bool Shown() const { return Point != 0; }
};

// The captions that follow the map: the line commands its line word, the
// chart kinds and the table's titles whether it is a propeller map.
struct BitMapCaptions {
  std::string NextBtn, PrevBtn, NewLineBtn, EditSpdBtn, PiWBtn, EtaWBtn, PiEtaBtn;
  std::array<std::string, 4> TableTitles;
};

// What the window does once after a command, beside showing the state.
struct BitMapRequests {
  int FocusEdit = 0;      // the edit (1, 2) of the value entry that takes the typing
  int ScrollToRow = 0;    // a table row to bring into view
  int CurrentRow = 0;     // a table row to make current: in CurrentColumn, or in the current column when -1
  int CurrentColumn = -1;
};

class BitMapFormLogic {
 public:
  BitMapFormLogic(MapModel& model, Prompter& prompts);
  BitMapFormLogic(const BitMapFormLogic&) = delete;
  BitMapFormLogic& operator=(const BitMapFormLogic&) = delete;

  // Reads the picture file at `path` and shows it under the marks: empty
  // when it is shown, else the message that says why not.
  std::function<std::string(const std::string& path)> LoadPicture;
  // The window's one picture, the chart with its marks: its mouse goes to
  // the tool of the mode (scale setting, reading); due when a command changed
  // it, drawn at once (DrawNow) for a message that is to be read over it as
  // it now stands.
  static constexpr int Chart = 1;
  WindowPictures Pictures{Chart, Chart};

  // The opening, at every showing: everything reset, the picture asked for,
  // scale setting mode.
  void FormActivate();

  // Scale setting.
  void ReadMeaBtnClick();
  void keybtnClick();
  void ChartKindClick(ChartKind kind);
  // What the user typed into the value entry, before its commands.
  void SetEntryTexts(std::string x, std::string y);
  void OKBtnClick();
  void CancelBtnClick();
  // Values typed into the open entry and not taken with OK.
  bool EntryTyped() const { return entry_.Shown() && entry_.Texts != entry_.Opened; }
  // Escape belongs to the value entry.
  void EscapePressed();

  // Reading.
  void ReadBtnClick();
  // A table row (1..24) made current; a click on the row already current.
  void StringGrid1SelectCell(int row);
  void StringGrid1Click(int row);
  // A cell (row 1..24, column 0..3) the user edited.
  void CellEdited(int row, int column, std::string text);
  void SurgeBtnClick();
  void DeleteBtnClick();
  void NewLineBtnClick();
  void NextBtnClick();
  void PrevBtnClick();
  void EditSpdBtnClick();

  // Closing: true when the window may close, with the tag it leaves (see
  // BitMapReading::CloseQuery); `tag` is left alone when it may not.
  bool FormCloseQuery(int& tag);

  // The picture's mouse goes to the tool of the mode.
  bool InReadingMode() const { return mode_ == &readingMode_; }

  // The blinking of the markers not yet defined: whether the window's timer
  // is to run, and what one of its ticks draws over the picture.
  bool Blinking() const { return blinking_; }
  void Timer1Timer(DrawingSurface& over);

  // The marks over the picture: markers, crosses, guide line.
  void DrawMarks(DrawingSurface& s) const;

  // What the window shows.
  bool Enabled(BitMapCommand c) const { return enabled_[static_cast<std::size_t>(c)]; }
  bool GridEnabled() const { return gridEnabled_; }
  bool MarkEnabled() const { return markEnabled_; }
  bool SpeedEnabled() const { return speedEnabled_; }
  // Status panels 0 line value, 1 mode, 2 and 3 the chart values under the
  // mouse, 4 the scale's state or the picture's file.
  const std::array<std::string, 5>& Panels() const { return panels_; }
  const ScaleValueEntry& Entry() const { return entry_; }
  BitMapCaptions Captions() const;
  ChartKind Kind() const { return reading_.Kind; }
  const BitMapReading& Reading() const { return reading_; }
  const ScalePoints& Scale() const { return scale_; }
  TPoint Marker(int i) const { return markers_[static_cast<std::size_t>(i)]; }
  const std::vector<TPoint>& AllPoints() const { return allPoints_; }
  bool GuideLineVisible() const { return lineVisible_; }
  std::pair<TPoint, TPoint> GuideLineEnds() const { return {guideFrom_, guideTo_}; }

  // What the window is to do once; cleared by taking it.
  BitMapRequests TakeRequests();

 private:
  friend class ScaleSettingMode;
  friend class ReadingMode;

  void Enable(BitMapCommand c, bool on) { enabled_[static_cast<std::size_t>(c)] = on; }
  void Redraw() { Pictures.MarkDue(Chart); }
  PictureTool& Tool() { return *mode_; }
  void UpdateLineCommands();
  void AllScalePointsDefined();
  void StartBlinking() { blinking_ = true; }
  // Shows the markers hidden by the blinking: drawn over the picture, or
  // with a redraw when there is nothing to draw on.
  void StopBlinking(DrawingSurface* over);
  void StepLine(int direction);

  MapAccess m_;
  Prompter& prompts_;
  BitMapReading reading_;
  ScalePoints scale_;
  std::array<TPoint, 4> markers_ = DefaultMarkerPositions;
  std::array<bool, 4> markerShown_{true, true, true, true};  // the blink phase
  TPoint markerBefore_;  // where the marker of the value entry stood before it was dragged
  int xos_ = 0, yos_ = 0;  // where it was dropped
  ScaleValueEntry entry_;
  bool blinking_ = false;

  ScaleSettingMode scaleSettingMode_{*this};
  ReadingMode readingMode_{*this};
  PictureTool* mode_ = &scaleSettingMode_;

  std::vector<TPoint> allPoints_;  // the crosses of every point read on this picture
  bool lineVisible_ = false;
  TPoint guideFrom_, guideTo_;
  // The next row selection comes from a line change and draws no guide line.
  bool PrevNextBtnClicked_ = false;

  std::array<bool, BitMapCommandCount> enabled_;
  bool gridEnabled_ = true, markEnabled_ = true, speedEnabled_ = true;
  std::array<std::string, 5> panels_;
  BitMapRequests requests_;
};

}  // namespace cambrel
