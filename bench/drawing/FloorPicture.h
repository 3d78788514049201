#pragma once
// The floor of a picture: what a diagram draws, collected once, and drawn
// again by QPainter directly in the cheapest correct way: the segments of all
// curves and grid lines of one pen in one drawLines call (a polyline with a pen
// two pixels wide or more strokes its joins several times slower), every
// marker blitted from one cached image, the same texts. A diagram benchmark
// measured against it shows what the drawing layer costs on top of the
// painting itself.

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <functional>
#include <vector>

#include "../FloorRatio.h"
#include "drawing/core/DrawingSurface.h"

namespace cambrel {

class FloorPicture {
 public:
  // Records what `draw` draws onto a surface that measures texts as the Qt
  // surface does on `device`. Antialiased: the anti-aliased layer's floor.
  FloorPicture(QImage& device, bool antialiased, const std::function<void(DrawingSurface&)>& draw);

  void Paint(QPainter& painter) const;

  std::size_t PenCount() const { return lines_.size(); }
  std::size_t MarkerCount() const { return markers_.size(); }

 private:
  friend class FloorCollector;
  struct Lines {
    QPen pen;
    std::vector<QLineF> lines;
  };
  struct Text {
    QFont font;
    QColor colour;
    QPointF at;
    double angle = 0, ascent = 0;
    QString text;
  };
  bool antialiased_ = false;
  std::vector<Lines> lines_;
  std::vector<QPointF> markers_;  // top-left corners of the marker image
  QImage marker_;
  std::vector<Text> texts_;
};

}  // namespace cambrel
