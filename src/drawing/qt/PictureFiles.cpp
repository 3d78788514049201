#include "drawing/qt/PictureFiles.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QPrinter>
#include <QTemporaryFile>
#include <cerrno>
#include <string_view>

#include "model/TextFile.h"

namespace cambrel {

namespace {

bool SaveBytes(const std::string& path, const QByteArray& bytes) {
  return SaveFileBytes(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

bool SaveImageFile(const QImage& image, const std::string& path, const char* format, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&buffer, format, quality)) {
    errno = EINVAL;
    return false;
  }
  return SaveBytes(path, bytes);
}

bool PrintIntoFile(QPrinter& printer, const std::string& path, const std::function<bool()>& print) {
  // The printer opens its file itself: it gets a name of its own in the
  // temporary folder, which goes on every way out.
  QTemporaryFile pdf;
  if (!pdf.open()) {
    errno = EIO;
    return false;
  }
  pdf.close();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf.fileName());
  errno = 0;
  if (!print()) {
    errno = 0;
    return false;
  }
  QFile printedFile(pdf.fileName());
  if (!printedFile.open(QIODevice::ReadOnly)) {
    errno = EIO;
    return false;
  }
  return SaveBytes(path, printedFile.readAll());
}

}  // namespace cambrel
