#pragma once
// What the two metafile writers (WmfWriter, EmfWriter) keep alike: the GDI
// objects a file makes and selects (pen, brush, font) in the slots of its
// handle table, made anew only after an attribute they carry changed and
// deleted once another takes their place; the device state saved for a clip
// and restored when the clip ends, which selects the objects of the save
// again; the pen mode; a rectangle filled without an outline (the page). Each
// writer gives the records of its format.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "drawing/core/DrawingSurface.h"

namespace cambrel {

// A format's record types and raster operations of that bookkeeping.
struct MetafileStateRecords {
  std::uint32_t SelectObject, DeleteObject, SaveDc, RestoreDc, SetRop2, Rectangle;
  std::int32_t Rop2NotXorPen, Rop2CopyPen;
};

class MetafileSurface : public DrawingSurface {
 protected:
  enum ObjectKind { PenObject, BrushObject, FontObject, ObjectKinds };

  // reservedSlots: the handle-table entries the file holds before its own
  // objects.
  MetafileSurface(const MetafileStateRecords& records, int reservedSlots);

  // One record: its type and its values, in the format's units.
  virtual void Record(std::uint32_t type, std::initializer_list<std::int32_t> values) = 0;
  // The record that makes a brush in `slot`: solid in `colour`, or null.
  virtual void CreateBrush(int slot, bool solid, TColor colour) = 0;
  // The record that makes a pen in `slot` that draws nothing.
  virtual void CreateNullPen(int slot) = 0;

  // The lowest free slot, as GDI hands them out to the records that make
  // objects.
  int NewObjectSlot();
  // Selects the object just made in `slot`; the one it replaces is deleted,
  // unless the saved state holds it until the restore.
  void SelectNew(ObjectKind kind, int slot);
  // The pen mode, when it changed.
  void EnsurePenMode();
  // A brush of the surface's style and colour, when they changed.
  void EnsureBrush();
  // A rectangle (its values in the order of the format's record) filled
  // solid in `colour` or not at all, without an outline, in a pen and brush
  // made for it; the next figure makes its own again.
  void FillWithoutOutline(bool solid, TColor colour, std::initializer_list<std::int32_t> rectangle);
  // Before a clip rectangle: the state of an active clip restored, the state
  // saved.
  void BeginClip();
  // The state of an active clip restored.
  void EndClip();
  std::size_t HandleCount() const { return slotUsed_.size(); }

  void AttributeChanged(Attribute a) override;
  void DoResetClip() override { EndClip(); }

  bool dirty_[ObjectKinds] = {true, true, true};
  bool textStateDirty_ = true;
  // The writer knows where the file's current position stands; a restore
  // of the saved state forgets it.
  bool filePosKnown_ = false;

 private:
  void RestoreDcState();

  MetafileStateRecords records_;
  int reservedSlots_;
  std::vector<bool> slotUsed_;
  int selected_[ObjectKinds] = {-1, -1, -1};
  int savedSelected_[ObjectKinds] = {-1, -1, -1};
  bool penModeDirty_ = true;
  bool clipActive_ = false;
};

// Liang-Barsky: the part of (x1, y1)-(x2, y2) inside the square box from
// low to high both ways; false when none is.
bool ClipLineToBox(double& x1, double& y1, double& x2, double& y2, double low, double high);

}  // namespace cambrel
