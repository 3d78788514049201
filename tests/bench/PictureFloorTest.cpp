// The floor of the picture benchmarks paints what the picture paints: the
// 60 x 60 bench map of both drawing benchmarks, on the canvas layer (markers
// on every point, the fine grid) and the anti-aliased layer (curves on the
// coarse grid; markers on every point on the fine grid), compared pixel by
// pixel with the Qt surface's picture.
#include <QtTest>

#include "drawing/BenchDiagrams.h"
#include "floor/PictureFloor.h"

using namespace cambrel;

class PictureFloorTest : public QObject {
  Q_OBJECT

 private slots:
  void TheFloorPaintsThePicturesPixels() {
    const auto canvasMap = benchdiagrams::SixtyBySixty();
    const benchdiagrams::GDIMap gdiMap;
    struct Case {
      const char* name;
      std::function<void(DrawingSurface&)> draw;
    };
    const Case cases[] = {
        {"canvas diagram, markers, fine grid",
         [&](DrawingSurface& s) {
           TPlotState ps;
           benchdiagrams::DrawDiagram(s, ps, *canvasMap);
         }},
        {"anti-aliased curves, coarse grid", [&](DrawingSurface& s) { benchdiagrams::DrawGDIDiagram(s, gdiMap, 0, 1); }},
        {"anti-aliased markers, fine grid", [&](DrawingSurface& s) { benchdiagrams::DrawGDIDiagram(s, gdiMap, 101, 2); }},
    };
    for (const Case& c : cases) {
      const QImage picture = PictureImage(benchdiagrams::Width, benchdiagrams::Height, false, c.draw);
      const PictureFloor floor = FloorOf(benchdiagrams::Width, benchdiagrams::Height, false, c.draw);
      const PixelDifference d = ComparePixels(floor.Image(), picture);
      QVERIFY2(d.pixels == 0, qPrintable(QStringLiteral("%1: %2 pixels differ, by up to %3")
                                             .arg(c.name)
                                             .arg(d.pixels)
                                             .arg(d.largest)));
    }
  }
};

QTEST_MAIN(PictureFloorTest)
#include "PictureFloorTest.moc"
