// Draws the program's own pictures: the splash picture, the two backgrounds
// of the main window (a stylised compressor map, as measured and as smoothed),
// and the output window's picture (the smooth map leaving as tables) with its
// two lock glyphs. Run it when the pictures are to change and commit them:
//   makepictures <main window's directory> [<output window's directory>]

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "drawing/qt/PictureFiles.h"

namespace {

// A map in unit coordinates: flow and pressure ratio in 0..1 of the plot.
struct SpeedLine {
  double speed;
};

// Relative speeds of the drawn lines. The outer two, 0.55 and 1.05, reappear as literals in every
// sweep over speed (0.55 + 0.5 * k / 30), so the beta lines and the surge line end on the outer
// speed lines only while both agree.
constexpr double Speeds[] = {0.55, 0.65, 0.75, 0.85, 0.95, 1.05};

// Point t (0 choke side, 1 surge side) of a speed line, in unit coordinates.
QPointF MapPoint(double n, double t) {
  // Choke flow grows with speed: 0.90 at n = 1 and about 0.97 at n = 1.05, so the fastest line
  // still fits the unit square.
  double choke = 0.08 + 0.82 * std::pow(n, 1.6);
  double flow = choke - 0.10 * std::pow(n, 1.2) * t * t - 0.02 * t;
  double low = 0.04 + 0.30 * n * n;
  double high = 0.10 + 0.66 * std::pow(n, 2.1);
  // Rises from low at t = 0 to high at t = 1 and flattens towards surge: at n = 1, t = 0.5 gives
  // 0.34 + 0.42 * 0.713, about 0.64. Keep t within 0..1, as a t above 1 raises a negative base to
  // a fractional power, which is NaN.
  double pr = low + (high - low) * (1 - std::pow(1 - t, 1.8));
  return {flow, pr};
}

struct Plot {
  QRectF area;
  QPointF operator()(QPointF u) const {
    // Qt's y axis points down, so pressure ratio is measured up from the bottom edge. With left
    // 120, bottom 705.2, width 800 and height 639.6, the unit point (0.90, 0.34) lands at about
    // (840, 487.7).
    return {area.left() + u.x() * area.width(), area.bottom() - u.y() * area.height()};
  }
};

void Axes(QPainter& p, const Plot& plot, const QColor& ink, double scale) {
  p.setPen(QPen(ink, 2 * scale));
  p.drawLine(plot.area.bottomLeft(), plot.area.bottomRight());
  p.drawLine(plot.area.bottomLeft(), plot.area.topLeft());
  p.setPen(QPen(ink, 1 * scale));
  for (int i = 1; i <= 10; ++i) {
    double x = plot.area.left() + i * plot.area.width() / 10;
    double y = plot.area.bottom() - i * plot.area.height() / 10;
    p.drawLine(QPointF(x, plot.area.bottom()), QPointF(x, plot.area.bottom() + 6 * scale));
    p.drawLine(QPointF(plot.area.left() - 6 * scale, y), QPointF(plot.area.left(), y));
  }
}

// Runs from choke to surge through steps + 1 points; the cast keeps k / steps from being an
// integer division.
QPainterPath SpeedLinePath(const Plot& plot, double n, int steps = 40) {
  QPainterPath path(plot(MapPoint(n, 0)));
  for (int k = 1; k <= steps; ++k) path.lineTo(plot(MapPoint(n, double(k) / steps)));
  return path;
}

void Background(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(r, g);
}

void Caption(QPainter& p, const QRectF& r, const QString& title, const QString& subtitle, const QColor& ink) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(int(r.height() * 0.055));
  f.setBold(true);
  p.setFont(f);
  p.setPen(ink);
  p.drawText(r.adjusted(r.width() * 0.16, r.height() * 0.08, 0, 0), Qt::AlignLeft | Qt::AlignTop, title);
  f.setPixelSize(int(r.height() * 0.03));
  f.setBold(false);
  p.setFont(f);
  p.drawText(r.adjusted(r.width() * 0.16, r.height() * 0.15, 0, 0), Qt::AlignLeft | Qt::AlignTop, subtitle);
}

void AxisTitles(QPainter& p, const Plot& plot, const QColor& ink, int pixel) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(pixel);
  p.setFont(f);
  p.setPen(ink);
  p.drawText(QRectF(plot.area.left(), plot.area.bottom() + pixel, plot.area.width(), pixel * 1.5), Qt::AlignCenter,
             QStringLiteral("Corrected Mass Flow"));
  // The origin moves to the middle of the left axis before the turn, so the text rectangle can be
  // centred on zero. Without save and restore, later drawing would come out turned.
  p.save();
  p.translate(plot.area.left() - pixel * 1.6, plot.area.center().y());
  p.rotate(-90);
  p.drawText(QRectF(-plot.area.height() / 2, -pixel, plot.area.height(), pixel * 1.5), Qt::AlignCenter,
             QStringLiteral("Pressure Ratio"));
  p.restore();
}

// Dotted beta lines (betaSteps + 1 of them) across the smooth speed lines.
void SmoothGrid(QPainter& p, const Plot& plot, int betaSteps, double scale) {
  p.setPen(QPen(QColor(120, 140, 170), 1 * scale, Qt::DotLine));
  for (int b = 0; b <= betaSteps; ++b) {
    const double beta = double(b) / betaSteps;
    QPainterPath path(plot(MapPoint(0.55, beta)));
    for (int k = 1; k <= 30; ++k) path.lineTo(plot(MapPoint(0.55 + 0.5 * k / 30.0, beta)));
    p.drawPath(path);
  }
  // Solid speed lines go on after the dotted ones to stay on top. drawPath also fills with the
  // current brush, so callers must have none set.
  p.setPen(QPen(QColor(20, 60, 130), 2.5 * scale));
  for (double n : Speeds) p.drawPath(SpeedLinePath(plot, n));
}

QImage Rough(int w, int h) {
  // A new QImage has undefined pixels; Background covers the whole rectangle first, so nothing of
  // them remains.
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QRectF r(0, 0, w, h);
  Background(p, r, QColor(246, 243, 235), QColor(226, 222, 210));
  Plot plot{QRectF(w * 0.12, h * 0.08, w * 0.80, h * 0.78)};
  const QColor ink(70, 70, 80);
  Axes(p, plot, ink, w / 1000.0);
  AxisTitles(p, plot, ink, h / 40);
  // A fixed seed repeats the same scatter at each run, so the picture doesn't change by itself.
  QRandomGenerator rng(8311);
  const QColor colours[] = {QColor(190, 60, 50), QColor(40, 110, 170), QColor(60, 140, 70),
                            QColor(160, 90, 170), QColor(210, 130, 40), QColor(60, 60, 60)};
  int c = 0;
  for (double n : Speeds) {
    QColor col = colours[c++ % 6];
    QPolygonF pts;
    for (int k = 0; k <= 8; ++k) {
      QPointF u = MapPoint(n, k / 8.0);
      // Scatter of at most 0.006 in flow and 0.009 in pressure ratio either way, added in unit
      // coordinates before plotting; at 1000 x 820 that is about 5 and 6 pixels.
      u += QPointF((rng.generateDouble() - 0.5) * 0.012, (rng.generateDouble() - 0.5) * 0.018);
      pts << plot(u);
    }
    p.setPen(QPen(col, 1.5 * w / 1000.0, Qt::DashLine));
    p.drawPolyline(pts);
    p.setPen(QPen(col, 2 * w / 1000.0));
    p.setBrush(QColor(255, 235, 120));
    for (QPointF q : pts) p.drawEllipse(q, 5 * w / 1000.0, 5 * w / 1000.0);
    p.setBrush(Qt::NoBrush);
  }
  Caption(p, r, QStringLiteral("Cambrel"), QStringLiteral("measured speed lines - no smooth map yet"), ink);
  return img;
}

QImage Smooth(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QRectF r(0, 0, w, h);
  Background(p, r, QColor(235, 243, 250), QColor(208, 222, 236));
  Plot plot{QRectF(w * 0.12, h * 0.08, w * 0.80, h * 0.78)};
  const QColor ink(30, 50, 80);
  Axes(p, plot, ink, w / 1000.0);
  AxisTitles(p, plot, ink, h / 40);
  // Efficiency islands round the peak.
  QPointF peak = plot(MapPoint(0.80, 0.62));
  // Largest ellipse first, otherwise it would hide the smaller ones. At 1000 x 820 the half axes
  // shrink from 275 x 73.8 at k = 5 to 55 x 14.8 at k = 1, while the hue goes from 0.30 to 0.50.
  for (int k = 5; k >= 1; --k) {
    QColor fill = QColor::fromHsvF(0.55 - k * 0.05, 0.35, 0.98);
    p.setPen(QPen(QColor(90, 120, 160), 1 * w / 1000.0));
    p.setBrush(fill);
    p.save();
    p.translate(peak);
    p.rotate(-36);
    p.drawEllipse(QPointF(0, 0), k * 0.055 * w, k * 0.018 * h);
    p.restore();
  }
  // Needed before SmoothGrid: with the last island's brush still set, drawPath would fill the open
  // curves as areas.
  p.setBrush(Qt::NoBrush);
  SmoothGrid(p, plot, 10, w / 1000.0);
  // Surge line.
  QPainterPath surge(plot(MapPoint(0.55, 1.0)));
  for (int k = 1; k <= 30; ++k) surge.lineTo(plot(MapPoint(0.55 + 0.5 * k / 30.0, 1.0)));
  p.setPen(QPen(QColor(190, 40, 40), 3.5 * w / 1000.0));
  p.drawPath(surge);
  Caption(p, r, QStringLiteral("Cambrel"), QStringLiteral("smooth map on the beta-line grid"), ink);
  return img;
}

QImage Splash(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QRectF r(0, 0, w, h);
  Background(p, r, QColor(28, 52, 92), QColor(196, 214, 232));
  Plot plot{QRectF(w * 0.08, h * 0.30, w * 0.55, h * 0.50)};
  // Pen widths and the font sizes below are fixed pixels, not scaled as in the other large
  // pictures, so they suit the size main asks for, 418 x 293.
  p.setPen(QPen(QColor(230, 238, 248), 1.5));
  for (double n : Speeds) p.drawPath(SpeedLinePath(plot, n));
  QPainterPath surge(plot(MapPoint(0.55, 1.0)));
  for (int k = 1; k <= 30; ++k) surge.lineTo(plot(MapPoint(0.55 + 0.5 * k / 30.0, 1.0)));
  p.setPen(QPen(QColor(255, 120, 100), 2.5));
  p.drawPath(surge);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(42);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, h * 0.06, w * 0.94, 50), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Cambrel"));
  f.setPixelSize(16);
  f.setBold(false);
  p.setFont(f);
  p.drawText(QRectF(0, h * 0.06 + 46, w * 0.94, 22), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("Version 8.3"));
  p.setPen(QColor(20, 40, 70));
  p.drawText(QRectF(0, h * 0.52, w * 0.94, 60), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("Compressor maps\nfor performance programs"));
  return img;
}

// The smooth map on the left, the tables it becomes on the right.
QImage Output(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QRectF r(0, 0, w, h);
  Background(p, r, QColor(238, 242, 246), QColor(214, 222, 232));
  Plot plot{QRectF(w * 0.10, h * 0.22, w * 0.46, h * 0.56)};
  const QColor ink(30, 50, 80);
  Axes(p, plot, ink, w / 1000.0);
  SmoothGrid(p, plot, 8, w / 1000.0);
  // An arrow from the map to the tables.
  const double y = h * 0.50;
  p.setPen(QPen(QColor(190, 40, 40), 5 * w / 1000.0));
  p.drawLine(QPointF(w * 0.59, y), QPointF(w * 0.66, y));
  p.setBrush(QColor(190, 40, 40));
  p.drawPolygon(QPolygonF({QPointF(w * 0.66, y - h * 0.025), QPointF(w * 0.69, y), QPointF(w * 0.66, y + h * 0.025)}));
  p.setBrush(Qt::NoBrush);
  // Three sheets of table text, one behind the other.
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setPixelSize(std::max(8, h / 70));
  p.setFont(mono);
  // From the rearmost sheet to the front one, each white page covering part of the one before.
  // Only sheet 0, the front one, gets text; the others are left after their outline.
  for (int sheet = 2; sheet >= 0; --sheet) {
    QRectF page(w * (0.71 + 0.02 * sheet), h * (0.18 + 0.03 * sheet), w * 0.24, h * 0.56);
    p.setPen(QPen(QColor(150, 160, 175), 1));
    p.setBrush(Qt::white);
    p.drawRect(page);
    p.setBrush(Qt::NoBrush);
    if (sheet > 0) continue;
    p.setPen(ink);
    const char* rows[] = {"99 Map", "Mass Flow", "  6.021  1.000", "  5.875  0.750", "Efficiency",
                          "  0.812  0.843", "  0.844  0.875", "Pressure Ratio", "  1.250  1.500", "  2.000  2.500",
                          "Surge Line", "  2.003  5.250"};
    // This is a baseline, as drawText with a point places text by its baseline. With a 10 pixel
    // font the twelve rows step by 15, taking 165 pixels from first to last.
    double line = page.top() + mono.pixelSize() * 1.6;
    for (const char* row : rows) {
      p.drawText(QPointF(page.left() + mono.pixelSize(), line), QString::fromLatin1(row));
      line += mono.pixelSize() * 1.5;
    }
  }
  Caption(p, r, QStringLiteral("Output"), QStringLiteral("the smooth map as performance tables"), ink);
  return img;
}

// A padlock of 20 x 20 pixels, its shackle open or shut.
QImage Lock(bool shut) {
  QImage img(20, 20, QImage::Format_RGB32);
  img.fill(QColor(240, 240, 240));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(90, 90, 100), 2));
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so 180 * 16
  // is the upper half. Open shifts the shackle 4 pixels right and 1 up, off the body's centre.
  if (shut)
    p.drawArc(QRectF(5, 2, 10, 12), 0, 180 * 16);
  else
    p.drawArc(QRectF(9, 1, 10, 12), 0, 180 * 16);
  const QColor body = shut ? QColor(200, 150, 30) : QColor(110, 170, 90);
  p.setPen(QPen(body.darker(140), 1));
  p.setBrush(body);
  p.drawRoundedRect(QRectF(3.5, 8.5, 13, 10), 1.5, 1.5);
  p.setBrush(QColor(40, 40, 40));
  p.drawEllipse(QPointF(10, 13), 1.5, 1.5);
  return img;
}

bool Save(const QImage& img, const QString& path) {
  // Cleared so that the message below can't show an error left by an earlier call.
  errno = 0;
  // The format follows the ending, compared with case: .BMP in capitals gives BMP, anything else
  // JPG.
  if (cambrel::SaveImageFile(img, path.toStdString(), path.endsWith(QStringLiteral(".BMP")) ? "BMP" : "JPG", 88))
    return true;
  std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), std::strerror(errno));
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Must come before QGuiApplication, which picks its platform plugin while it is constructed;
  // offscreen needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Counted after the application is built, since Qt takes its own options out of argc and argv.
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: makepictures <main window's directory> [<output window's directory>]\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  const QString output = argc == 3 ? QString::fromLocal8Bit(argv[2]) : dir;
  bool ok = Save(Rough(1000, 820), dir + QStringLiteral("/CambrelRoughText.jpg"));
  // The &= doesn't short-circuit, so a failed picture doesn't keep the later ones from being drawn
  // and saved; one failure is enough for exit code 1.
  ok &= Save(Smooth(1000, 820), dir + QStringLiteral("/CambrelSmoothText.jpg"));
  ok &= Save(Splash(418, 293), dir + QStringLiteral("/CambrelSplash.jpg"));
  ok &= Save(Output(819, 720), output + QStringLiteral("/RoVavavor183.jpg"));
  ok &= Save(Lock(false), output + QStringLiteral("/LOCKOPEN.BMP"));
  ok &= Save(Lock(true), output + QStringLiteral("/LOCKSHUT.BMP"));
  return ok ? 0 : 1;
}
