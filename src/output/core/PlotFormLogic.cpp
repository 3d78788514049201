/*
 * Runs the window of the picture collection: it keeps the chosen entry, the drawing settings and
 * the readout mode, and turns user actions into changes of these. Handlers that change the picture
 * mark its box as due instead of drawing. PaintPicture draws from the current state and keeps the
 * outcome in Drawn, and Redrawn carries that over to the window's fields. Fresh drops the box's
 * axis ranges so that the next picture finds its own. FormActivate builds the tree that node
 * numbers refer to, so it has to come before any choice.
 */
#include "output/core/PlotFormLogic.h"

#include <algorithm>
#include <cmath>

#include "drawing/core/PictureLabels.h"
#include "drawing/core/GDITransforms.h"
#include "model/BetaGrid.h"
#include "model/EfficiencyConversion.h"
#include "model/Rounding.h"
#include "model/SurgeLineOnGrid.h"
#include "output/core/MapCharacteristicaFile.h"

namespace cambrel {

namespace {

constexpr TColor FrozenReferenceColour = 255;        // red, $BBGGRR
constexpr TColor MovableReferenceColour = 0xFF00FF;  // magenta
constexpr TColor SymbolYellow = 0xFFFF;
constexpr TColor BandColour = 0xFF0000;  // blue

int Rounded(double v) { return static_cast<int>(Round(v)); }

}  // namespace

void SetReferenceEfficiency(MapModel& m) {
  // RefSpeed and RefBeta must be set before this, because the efficiency is interpolated in the
  // grid at that point.
  SetReferenceEfficiency(m, InterpolateInGrid(m, m.GridEfficiency, m.RefSpeed, m.RefBeta), m.RefPressureRatio);
}

PlotFormLogic::PlotFormLogic(const WindowContext& context)
    : m_(context.Model),
      prompts_(context.Prompts),
      windows_(context.Windows),
      ps_(context.Plot),
      gdi_(context.GDI),
      texts_(context.AxisTexts),
      zoom_(Pictures, PictureBox, RubberBand{ClickWithinBothWays, BandColour, 1}, PictureCursor::Default) {
  // A callback rather than a fixed tool lets the answer follow Reading. It holds `this`, as the
  // one below does, so the object must stay where it was built.
  Pictures.UseTool(PictureBox, [this]() -> PictureTool& { return Tool(); });
  // A click returns to automatic ranges too.
  zoom_.Released = [this](BandRelease::Kind kind) {
    // Any other kind of release leaves the ranges alone.
    if (kind != BandRelease::Kind::Click) return;
    Fresh();
    Pictures.MarkDue(PictureBox);
  };
}

void PlotFormLogic::FormActivate() {
  GDIPlot = false;
  // The entry chosen last time, where the catalogue of this map holds it at
  // its place; otherwise the first entry.
  const auto node = static_cast<std::size_t>(SelectedNode);
  // A copy, because the tree is replaced on the next line. A negative SelectedNode becomes a huge
  // index here, fails the bound and gives an empty node, which is not kept.
  const PictureTreeNode last = node < Tree.Nodes.size() ? Tree.Nodes[node] : PictureTreeNode{};
  Tree = BuildPictureTree(m_);
  const bool kept = last.Type >= 0 && node < Tree.Nodes.size() && Tree.Nodes[node].Caption == last.Caption &&
                    Tree.Nodes[node].Type == last.Type;
  // Node 0 is the "Map" folder, so 1 is its first entry.
  if (!kept) SelectedNode = 1;
  OpenFolder = std::max(Tree.Nodes[static_cast<std::size_t>(SelectedNode)].Parent, 0);
  InfoBoxMovable.fill(false);
  // The pictures whose info box can be moved; InsideInfoBox answers false for all others.
  for (int type : {0, 7, 8, 9, 10, 30, 31}) InfoBoxMovable[static_cast<std::size_t>(type)] = true;
  Drawn.NumbersEnabled = false;
  m_->ReferenceMarkerColor = m_->ReferenceFrozen ? FrozenReferenceColour : MovableReferenceColour;
  CycleDataEnabled = CycleDataChecked = m_->CycleDataPresent;
  Settings.CycleData = CycleDataChecked;
  Settings.markPa = 1;
  Fresh();
  Drawn.SecondaryButtonVisible = m_->SecondaryDataPresent;
  Settings.plot_type = 1;
  ShowReferenceAsTicked();
  m_->RelativizedOutput = false;
  m_->SymbolFillColor = SymbolYellow;
  if (m_->NumSpeedLines > 0) SurgeLineFromGrid(m_, 1, m_->NumSpeedLines);
  Reading = false;
  PolytropicDown = false;
  m_->PolytropicInput = false;
  ReadPanelVisible = false;
  Settings.FromLine = 1;
  // Without speed lines the range is still 1 to 1, not 1 to 0.
  Settings.ToLine = std::max<int>(m_->NumSpeedLines, 1);
  // The picture is the entry's, over Mach number or flow as the entry says,
  // whatever another window left in the plot state.
  TreeView1Click(SelectedNode);
}

// Both flags live in the model and would otherwise stay set after the window has closed.
void PlotFormLogic::FormCloseQuery() {
  m_->RelativizedOutput = false;
  m_->PolytropicInput = false;
}

void PlotFormLogic::TreeView1Click(int node) {
  if (node < 0 || node >= static_cast<int>(Tree.Nodes.size())) return;
  SelectedNode = node;
  const int type = PictureTypeOfNode(Tree, node);
  Settings.CurrentPicture = type;
  // A folder leaves CurrentPicture at -1 and marks nothing due. Code that uses it as an index has
  // to test for that, as InsideInfoBox does.
  if (type < 0) return;
  const PictureChoice choice = ChoosePicture(type);
  Settings.CurrentPicture = choice.CurrentPicture;
  ps_.PlotOverMachNumber = choice.PlotOverMachNumber;
  Fresh();
  ReadPanelVisible = false;
  SpinEditsEnabled = Settings.CurrentPicture >= 7;
  // SecMapBtnClick reaches 3 only for picture 0 with a bypass ratio, so a new choice goes back to
  // 1; a 2 is kept.
  if (Settings.plot_type == 3) Settings.plot_type = 1;
  RelativizeEnabled = RelativizeAllowed(Tree.Nodes[static_cast<std::size_t>(node)].Caption);
  // The flag must not outlast the entry that allowed it, since the user could not untick a
  // disabled box.
  if (!RelativizeEnabled) m_->RelativizedOutput = false;
  Pictures.MarkDue(PictureBox);
}

void PlotFormLogic::TreeView1Expanding(int node) {
  if (node >= 0 && node < static_cast<int>(Tree.Nodes.size()) && Tree.Nodes[static_cast<std::size_t>(node)].Type < 0)
    OpenFolder = node;
}

void PlotFormLogic::SecMapBtnClick() {
  int next = Settings.plot_type + 1;
  // The button goes round 1, 2, 3, 1 for picture 0 with a bypass ratio, and 1, 2, 1 otherwise.
  const int last = Settings.CurrentPicture == 0 && m_->BypassRatioGiven ? 3 : 2;
  if (next > last) next = 1;
  Settings.plot_type = static_cast<std::uint8_t>(next);
  Pictures.MarkDue(PictureBox);
}

void PlotFormLogic::PolytropicBtnClick(bool down) {
  PolytropicDown = down;
  m_->PolytropicInput = down;
  // Relative efficiencies follow the efficiency shown.
  if (m_->RelativizedOutput) SetReferenceEfficiency(m_);
  Pictures.MarkDue(PictureBox);
}

void PlotFormLogic::RelativizeCheckBoxClick(bool checked) {
  m_->RelativizedOutput = checked;
  // The dialog opens only if there is no positive reference speed yet; written as !(x > 0), the
  // test also catches a value that is not a number. Any result but 0 takes the tick back.
  if (checked && !(m_->RefSpeed > 0) && windows_.ShowModal(FormId::ReferenceInput, Placement::OverMainWindow) != 0)
    m_->RelativizedOutput = false;
  ShowReferenceAsTicked();
  // Comes after the dialog, since it reads the reference point that may have been entered there.
  if (m_->RelativizedOutput) SetReferenceEfficiency(m_);
  Fresh();
  Pictures.MarkDue(PictureBox);
}

void PlotFormLogic::Reference1Click() {
  if (windows_.ShowModal(FormId::ReferenceInput, Placement::OverMainWindow) > 0) m_->RelativizedOutput = false;
  ShowReferenceAsTicked();
  // Choosing the same entry again resets the ranges and settles anew whether relative values are
  // allowed.
  TreeView1Click(SelectedNode);
  Pictures.MarkDue(PictureBox);
}

void PlotFormLogic::ScalesDone() {
  // The ranges are read from the plot state, so they must have been put there before this call.
  // Automatic ones drop the box's own ranges, others are requested for the next drawing.
  const PlotRange ranges{ps_.min_x, ps_.max_x, ps_.min_y, ps_.max_y};
  if (ranges.Automatic())
    Fresh();
  else
    Pictures.Request(PictureBox, ranges);
  Pictures.MarkDue(PictureBox);
}

void PlotFormLogic::SetGrid(int style) {
  // The axes stay as they are.
  ps_.GridLineStyle = static_cast<std::uint16_t>(style);
  Pictures.MarkDue(PictureBox);
}

void PlotFormLogic::CycleData1Click() {
  // FormActivate enables this only for a map with cycle data.
  if (!CycleDataEnabled) return;
  CycleDataChecked = !CycleDataChecked;
  Settings.CycleData = CycleDataChecked;
  Pictures.MarkDue(PictureBox);
}

void PlotFormLogic::reArrangeBtnClick() {
  Settings.markPa = Settings.markPa == 1 ? 2 : 1;
  Pictures.MarkDue(PictureBox);
}

void PlotFormLogic::CheckBox1Click(bool checked) {
  Settings.ShowReferencePoint = checked;
  ShowReferenceAsTicked();
  Pictures.MarkDue(PictureBox);
}

// Writes the tick into the model again, whatever a dialog has left in the flag.
void PlotFormLogic::ShowReferenceAsTicked() { m_->ShowReferencePoint = Settings.ShowReferencePoint; }

void PlotFormLogic::TextonAxes1Click() {
  windows_.ShowModal(FormId::EditTextOnAxes, Placement::OverMainWindow);
  Pictures.MarkDue(PictureBox);
}

void PlotFormLogic::Special1Click() {
  windows_.ShowModal(FormId::SpecialPlotForm, Placement::OverMainWindow);
  Pictures.MarkDue(PictureBox);
}

void PlotFormLogic::SpinEdit1Change(int from, int to, int refCircle) {
  Settings.FromLine = from;
  Settings.ToLine = to;
  Settings.RefCircle = refCircle;
  // Other speed lines or another reference circle can need other axes, so the old ranges are
  // dropped.
  Fresh();
  Pictures.MarkDue(PictureBox);
}

void PlotFormLogic::ReadBtnClick() {
  Reading = !Reading;
  XNumber.clear(), YNumber.clear(), ContourNumber.clear(), SpeedNumber.clear(), BetaNumber.clear();
  if (Reading) {
    pick_.Begin();
    ReadPanelVisible = true;
    XLabel = Drawn.XText;
    YLabel = Drawn.YText;
    // Starting must not mark the picture due: Redrawn sets Reading to false, so a redraw would end
    // the mode at once. Only leaving it goes on to the redraw below.
    return;
  }
  ReadPanelVisible = false;
  Pictures.MarkDue(PictureBox);
}

PictureTool& PlotFormLogic::Tool() {
  if (Reading) return pick_;
  return boxOrZoom_;
}

void PlotFormLogic::Fresh() { Pictures.Reset(PictureBox); }

void PlotFormLogic::PrepareDrawing() const {
  Settings.initializePic = Pictures.Automatic(PictureBox);
  Pictures.PrepareDrawing(PictureBox, ps_);
}

void PlotFormLogic::PaintPicture(DrawingSurface& canvas, int width, int height) const {
  // Puts the box's ranges into ps_, which the drawing then uses and may change; it has to come
  // before DrawPicture.
  PrepareDrawing();
  CollectionTarget target{m_, ps_, gdi_, texts_, &polytropic_};
  Drawn = DrawPicture(canvas, target, Settings, RectF{0, 0, static_cast<double>(width), static_cast<double>(height)});
  // Keeps the scale of this very picture, so that PickMove and an export can restore it even if
  // ps_ has been used for something else since.
  Pictures.Store(PictureBox, ps_);
  // The readout keeps off the texts of the picture, its labels too, which
  // it writes last.
  AfterLabels(canvas, [this, width, height] {
    ReadPanelHeight = Drawn.WithContours ? ReadPanelHighHeight : ReadPanelLowHeight;
    // Yorigin is the lower edge of the plot, and y grows downwards: with Yorigin = 500 and Ypixels
    // = 400 the top is at 100.
    const TextBox plot{static_cast<double>(ps_.Xorigin), static_cast<double>(ps_.Yorigin - ps_.Ypixels),
                       static_cast<double>(ps_.Xorigin + ps_.Xpixels), static_cast<double>(ps_.Yorigin)};
    ReadoutPlace(ps_.TextBoxes, plot, width, height, ReadPanelWidth, ReadPanelHeight, ReadPanelLeft, ReadPanelTop);
  });
}

PictureToExport PlotFormLogic::Picture() const {
  PictureToExport p;
  p.AntiAliased = PictureIsAntiAliased(m_, Settings);
  // The function holds `this` and reads the settings when it is called, not now, so this object
  // must still exist then.
  p.Draw = [this](DrawingSurface& surface, const RectF& page) {
    // The ranges of the screen's picture, or automatic ones where it has not
    // drawn them yet; the screen's box keeps its own.
    Settings.initializePic = Pictures.Automatic(PictureBox);
    if (!Settings.initializePic) Pictures.Restore(PictureBox, ps_);
    CollectionTarget target{m_, ps_, gdi_, texts_, &polytropic_};
    // The result is not put into Drawn and the scale is not stored, so the pick grid and readout
    // of the screen's picture stay valid.
    DrawPicture(surface, target, Settings, page);
  };
  return p;
}

bool PlotFormLogic::StoreCharacteristicaClick() {
  // The values as the picture last computed them.
  return StoreMapCharacteristics(m_, Drawn.Characteristics.value_or(TMapCharacteristics{}), "", prompts_);
}

void PlotFormLogic::Redrawn() {
  GDIPlot = Drawn.GDIPlot;
  ContourLabel = Drawn.ContourText;
  PickEnabled = Drawn.Pickable;
  // The box unticks: the next pictures are absolute, without the message.
  if (Drawn.RelativeRefused) m_->RelativizedOutput = false;
  ReadPanelVisible = false;
  // Any redraw ends pick mode.
  Reading = false;
}

bool PlotFormLogic::PickMove(int x, int y) {
  if (!Reading || x < 5) return false;
  TPlotScale scale;
  // Restored into a local scale, because ps_ may by now belong to another drawing, such as an
  // export.
  Pictures.Restore(PictureBox, scale);
  double wx = 0, wy = 0;
  GDIFromPixelX(scale, x, wx);
  GDIFromPixelY(scale, y, wy);
  const char sep = ps_.DecimalSeparator;
  XNumber = ReadoutNumber(wx, sep);
  YNumber = ReadoutNumber(wy, sep);
  // Without contours there is no value to look up; the two axis numbers alone count as a readout.
  if (!Drawn.WithContours) return true;
  const PickedValues p = PickMapValues(m_, Drawn.Pick, x, y);
  if (p.Valid) {
    ContourNumber = ReadoutNumber(p.Value, sep);
    BetaNumber = ReadoutNumber(p.Beta, sep);
    SpeedNumber = ReadoutNumber(p.Speed, sep);
  } else {
    // Emptied so that the numbers of the last cell do not stay beside the new axis values.
    ContourNumber.clear(), BetaNumber.clear(), SpeedNumber.clear();
  }
  return true;
}

InfoBoxPixels PlotFormLogic::InfoBoxPlace() const {
  const PictureScaleSlot& s = DrawnScale();
  const InfoBoxArea& r = Settings.InfoBox.InfoBoxRect;
  InfoBoxPixels b;
  // The box is kept in fractions of the plot area, so it moves and scales with the picture: with
  // Xorigin_ = 100, Xpixels_ = 400, LeftRel = 0.25 and RightRel = 0.75 it starts at 200 and is 200
  // wide.
  b.Left = s.Xorigin_ + Rounded(s.Xpixels_ * r.LeftRel);
  b.Top = (s.Yorigin_ - s.Ypixels_) + Rounded(s.Ypixels_ * r.TopRel);
  b.Width = Rounded((r.RightRel - r.LeftRel) * s.Xpixels_);
  b.Height = Rounded((r.BottomRel - r.TopRel) * s.Ypixels_);
  return b;
}

bool PlotFormLogic::InsideInfoBox(int x, int y) const {
  const int type = Settings.CurrentPicture;
  if (Settings.InfoBox.InfoBoxShown == 0 || type < 0 || type >= static_cast<int>(InfoBoxMovable.size()) ||
      !InfoBoxMovable[static_cast<std::size_t>(type)])
    return false;
  const InfoBoxPixels b = InfoBoxPlace();
  // A point exactly on the border counts as outside.
  return b.Left < x && x < b.Left + b.Width && b.Top < y && y < b.Top + b.Height;
}

void PlotFormLogic::PlaceInfoBox(const InfoBoxPixels& box) {
  const PictureScaleSlot& s = DrawnScale();
  InfoBoxArea& r = Settings.InfoBox.InfoBoxRect;
  const double width = s.Xpixels_, height = s.Ypixels_;
  // The reverse of InfoBoxPlace: a Left of 200 gives (200 - 100) / 400 = 0.25. With a plot area of
  // no size the old fractions stay, as the division would have no usable result.
  if (width != 0 && height != 0) {
    r.LeftRel = (box.Left - s.Xorigin_) / width;
    r.TopRel = (box.Top - (s.Yorigin_ - s.Ypixels_)) / height;
    r.RightRel = r.LeftRel + box.Width / width;
    r.BottomRel = r.TopRel + box.Height / height;
  }
  Pictures.MarkDue(PictureBox);
}

}  // namespace cambrel
