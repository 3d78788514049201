// Stores built-in pictures in the pixels they are shown with, as C++ source
// the program is built from (see app/BakedPictures.h):
//   bakepictures <output.cpp> <name>=<file>[@<width>x<height>] ...
// <name> is the name the program reads the picture by (its resource path),
// <file> the JPEG it is decoded from, <width>x<height> the size it is shown at
// (none: its own size). Each is decoded by the program's own DecodePicture,
// so the stored pixels are the ones a decode at run time would give.

#include <QCoreApplication>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/PictureDecoding.h"
#include "model/TextFile.h"

namespace {

struct Entry {
  QString name;
  QSize requested;
  QImage image;
};

Entry Bake(const QString& argument) {
  static const QRegularExpression form(QStringLiteral("^([^=]+)=(.+?)(?:@(\\d+)x(\\d+))?$"));
  const QRegularExpressionMatch m = form.match(argument);
  if (!m.hasMatch()) throw std::runtime_error("not <name>=<file>[@<width>x<height>]: " + argument.toStdString());
  Entry e;
  e.name = m.captured(1);
  if (m.capturedLength(3) > 0) e.requested = QSize(m.captured(3).toInt(), m.captured(4).toInt());
  e.image = cambrel::DecodePicture(m.captured(2), e.requested);
  // Shown as decoded: only pictures that come out as 32-bit RGB are stored.
  if (e.image.format() != QImage::Format_RGB32)
    throw std::runtime_error("not decoded as 32-bit RGB: " + m.captured(2).toStdString());
  return e;
}

QByteArray Source(const std::vector<Entry>& entries) {
  QByteArray out;
  out += "// Written by tools/bakepictures as the program is built.\n";
  out += "#include \"app/BakedPictures.h\"\n\nnamespace cambrel {\n\nnamespace {\n";
  char number[16];
  for (size_t i = 0; i < entries.size(); ++i) {
    const QImage& image = entries[i].image;
    out += "alignas(16) const std::uint32_t Pixels" + QByteArray::number(qulonglong(i)) + "[] = {";
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
      out += '\n';
      for (int x = 0; x < image.width(); ++x) {
        std::snprintf(number, sizeof number, "0x%08x,", row[x]);
        out += number;
      }
    }
    out += "\n};\n";
  }
  out += "}  // namespace\n\nconst BakedPictureData BakedPictureTable[] = {\n";
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    out += "    {\"" + e.name.toUtf8() + "\", " + QByteArray::number(e.requested.width()) + ", " +
           QByteArray::number(e.requested.height()) + ", " + QByteArray::number(e.image.width()) + ", " +
           QByteArray::number(e.image.height()) + ", Pixels" + QByteArray::number(qulonglong(i)) + "},\n";
  }
  out += "};\nconst int BakedPictureCount = " + QByteArray::number(qulonglong(entries.size())) +
         ";\n\n}  // namespace cambrel\n";
  return out;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: bakepictures <output.cpp> <name>=<file>[@<width>x<height>] ...\n");
    return 2;
  }
  try {
    std::vector<Entry> entries;
    for (int i = 2; i < args.size(); ++i) entries.push_back(Bake(args[i]));
    const QByteArray source = Source(entries);
    const std::string path = args[1].toStdString();
    if (!cambrel::SaveFileBytes(path, std::string_view(source.constData(), static_cast<std::size_t>(source.size()))))
      throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bakepictures: %s\n", e.what());
    return 1;
  }
  return 0;
}
