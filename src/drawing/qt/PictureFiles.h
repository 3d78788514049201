#pragma once
// Pictures saved as files (PNG, PDF) are saved as every file of the program
// is (SaveFileBytes): a file is replaced whole or not at all, and a pipe or a
// device is written where it stands instead of being replaced by a file.
// False, with errno saying why, when nothing could be saved.

#include <QImage>
#include <functional>
#include <string>

class QPrinter;

namespace cambrel {

// The image encoded in the format ("PNG", "JPG", "BMP"; quality -1 for the
// encoder's own) and saved at path.
bool SaveImageFile(const QImage& image, const std::string& path, const char* format, int quality = -1);

// A PDF printed into a file: print() prints on the printer, which writes
// into a temporary file, and that file's bytes are saved at path. False when
// print() fails (errno then 0) or the save does.
bool PrintIntoFile(QPrinter& printer, const std::string& path, const std::function<bool()>& print);

}  // namespace cambrel
