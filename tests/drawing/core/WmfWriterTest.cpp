/*
 * Draws through WmfWriter, turns the result into bytes with Finish and checks them word by word;
 * also exercises SaveMetafile on real files. Read verifies the frame of the file (headers,
 * checksum, record sizes) and splits it into records, and Of then picks the records of one
 * function for a test to compare. One test takes the longer path: drawing calls are recorded in a
 * TPlotState, replayed into a metafile, saved, and converted by the external program wmf2svg. The
 * saving test works in a temporary directory and supplies its own answer about write permission.
 */
#include "drawing/core/WmfWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <unistd.h>

#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "drawing/core/PlotReplay.h"
#include "drawing/core/RecordingSurface.h"
#include "drawing/core/Symbols.h"
#include "drawing/core/WmfFormat.h"

using namespace cambrel;

namespace {

// One record without its leading size and function words. The params keep the order of the file,
// which for coordinates is mostly the reverse of the call: y before x, bottom before left.
struct WmfRecord {
  std::uint16_t function;
  std::vector<std::uint16_t> params;
};

// A reader of what the writer promises: placeable header with its checksum,
// the metafile header, and records whose sizes add up to the file.
struct WmfFile {
  // Left, top, right, bottom, as in words 3 to 6 of the placeable header.
  std::uint16_t bbox[4] = {};
  std::uint16_t inch = 0;
  std::uint16_t objects = 0;
  std::uint32_t maxRecord = 0;
  std::vector<WmfRecord> records;

  // Copies the matching records in file order, so back() is the one written last. A function that
  // does not occur gives an empty vector, so check the size before indexing.
  std::vector<WmfRecord> Of(std::uint16_t function) const {
    std::vector<WmfRecord> out;
    for (const auto& r : records)
      if (r.function == function) out.push_back(r);
    return out;
  }
};

// Uses EXPECT checks because the ASSERT macros need a function returning void. Reading therefore
// goes on after a failed check, and at() throws on a file that is too short instead of reading
// past its end.
WmfFile Read(const std::vector<std::uint8_t>& bytes) {
  WmfFile f;
  EXPECT_EQ(bytes.size() % 2, 0u);
  // The index counts 16-bit words, low byte first: the bytes D7 CD read as 0xCDD7.
  auto w = [&](std::size_t i) -> std::uint16_t { return bytes.at(2 * i) | (bytes.at(2 * i + 1) << 8); };
  EXPECT_EQ(w(0) | (w(1) << 16), wmf::PlaceableKey);
  std::uint16_t sum = 0;
  // The checksum in word 10 is the exclusive or of the ten words before it.
  for (int i = 0; i < 10; ++i) sum ^= w(i);
  EXPECT_EQ(w(10), sum) << "placeable header checksum";
  for (int i = 0; i < 4; ++i) f.bbox[i] = w(3 + i);
  f.inch = w(7);

  const std::size_t h = 11;  // the metafile header starts after 22 bytes
  EXPECT_EQ(w(h), 1);
  EXPECT_EQ(w(h + 1), 9);
  EXPECT_EQ(w(h + 2), 0x0300);
  // The size counts from the metafile header on, so the 11 words of the placeable header are taken
  // off the file length.
  const std::uint32_t size = w(h + 3) | (w(h + 4) << 16);
  EXPECT_EQ(size, bytes.size() / 2 - h) << "file size in words";
  f.objects = w(h + 5);
  f.maxRecord = w(h + 6) | (w(h + 7) << 16);

  // The metafile header is nine words long, which puts the first record at word 20.
  std::size_t at = h + 9;
  std::uint32_t largest = 0;
  while (at < bytes.size() / 2) {
    const std::uint32_t n = w(at) | (w(at + 1) << 16);
    EXPECT_GE(n, 3u);
    // The loop must stop here: a record size of 0 would leave the position where it is and never
    // end, and a size past the end would make at() throw.
    if (n < 3 || at + n > bytes.size() / 2) {
      ADD_FAILURE() << "record size " << n << " at word " << at;
      break;
    }
    largest = std::max(largest, n);
    WmfRecord r{w(at + 2), {}};
    for (std::size_t i = 3; i < n; ++i) r.params.push_back(w(at + i));
    f.records.push_back(r);
    at += n;
  }
  EXPECT_EQ(at, bytes.size() / 2);
  EXPECT_EQ(largest, f.maxRecord);
  EXPECT_FALSE(f.records.empty());
  // The failed EXPECT above does not return, and back() on an empty vector is undefined.
  if (!f.records.empty()) {
    EXPECT_EQ(f.records.back().function, wmf::Eof);
    EXPECT_TRUE(f.records.back().params.empty());
  }
  return f;
}

// Params are held unsigned although coordinates and heights are signed: 0xFF88 becomes -120.
std::int16_t S(std::uint16_t v) { return static_cast<std::int16_t>(v); }

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(WmfWriter, HeaderAndPageMapping) {
  WmfWriter w(29700, 21000);
  const WmfFile f = Read(w.Finish());
  EXPECT_EQ(f.bbox[0], 0);
  EXPECT_EQ(f.bbox[2], 29700);
  EXPECT_EQ(f.bbox[3], 21000);
  EXPECT_EQ(f.inch, 2540);  // 0.01 mm
  ASSERT_EQ(f.Of(wmf::SetMapMode).size(), 1u);
  EXPECT_EQ(f.Of(wmf::SetMapMode)[0].params[0], wmf::MapModeAnisotropic);
  ASSERT_EQ(f.Of(wmf::SetWindowExt).size(), 1u);
  // Height before width, the reverse of the constructor's arguments.
  EXPECT_EQ(f.Of(wmf::SetWindowExt)[0].params, (std::vector<std::uint16_t>{21000, 29700}));
}

TEST(WmfWriter, LinesPensAndObjects) {
  WmfWriter w(10000, 10000);
  // Red is the low byte of the colour, so the pen record below carries 0x00FF in its first colour
  // word and 0 in its second.
  w.SetPenColor(0x0000FF);
  w.SetPenWidth(25);
  w.MoveTo(100, 200);
  w.LineTo(300, 400);
  w.LineTo(500, 400);  // continues from where the last line ended
  w.SetPenStyle(PenStyle::Dash);
  w.MoveTo(0, 0);
  w.LineTo(10, 0);
  const WmfFile f = Read(w.Finish());

  const auto moves = f.Of(wmf::MoveTo), lines = f.Of(wmf::LineTo);
  ASSERT_EQ(moves.size(), 2u);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(moves[0].params, (std::vector<std::uint16_t>{200, 100}));  // y before x
  EXPECT_EQ(lines[1].params, (std::vector<std::uint16_t>{400, 500}));

  const auto pens = f.Of(wmf::CreatePenIndirect);
  ASSERT_EQ(pens.size(), 3u);  // the invisible page frame's, red, red dashed
  // Style, width, an unused second width, then the colour as low and high word.
  EXPECT_EQ(pens[1].params, (std::vector<std::uint16_t>{wmf::PenSolid, 25, 0, 0x00FF, 0}));
  EXPECT_EQ(pens[2].params[0], wmf::PenDash);
  // Every replaced pen is deleted, so the object table stays small.
  EXPECT_LE(f.objects, 3);
  // Three pens are made and two deleted: each change of pen removes the one before, and no delete
  // is written for the last.
  EXPECT_EQ(f.Of(wmf::DeleteObject).size(), 2u);
}

TEST(WmfWriter, LinesAreClippedToSixteenBitCoordinates) {
  WmfWriter w(10000, 10000);
  w.MoveTo(1000, 1000);
  // The end at x = 129000 is beyond a signed 16-bit word, whose limit is 32767. The line is cut at
  // x = 32000, and being horizontal it keeps y = 1000.
  w.LineTo(1000 + 128000, 1000);
  w.LineTo(1000, 2000);
  const WmfFile f = Read(w.Finish());
  const auto lines = f.Of(wmf::LineTo), moves = f.Of(wmf::MoveTo);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(S(lines[0].params[1]), 32000);
  EXPECT_EQ(S(lines[0].params[0]), 1000);
  // The second line starts where the first really ended, clipped again.
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(S(moves[1].params[1]), 32000);
  // The writer must remember the unclipped end (129000, 1000). From there to (1000, 2000) the line
  // crosses x = 32000 after 97000 of 128000 units, at y of about 1758. That is not where the first
  // clipped line stopped, so a second MoveTo is needed.
  EXPECT_GT(S(moves[1].params[0]), 1000);
}

TEST(WmfWriter, FiguresTextAndFonts) {
  WmfWriter w(10000, 10000);
  w.SetBrushStyle(BrushStyle::Solid);
  w.SetBrushColor(0x00FFFF);
  w.Rectangle(10, 20, 30, 40);
  w.Ellipse(1, 2, 3, 4);
  const TPoint tri[] = {{0, 0}, {10, 0}, {5, 8}};
  w.Polygon(tri);
  w.Pie(0, 0, 100, 100, 100, 50, 50, 0);
  w.RoundRect(0, 0, 100, 50, 10, 8);
  TLogFont f;
  f.FaceName = "Symbol";
  f.Height = 120;
  f.Escapement = 900;
  w.SetFont(f);
  w.SetBackgroundMode(BackgroundMode::Opaque);
  w.TextOut(100, 200, "Yab");
  const WmfFile file = Read(w.Finish());

  // The corners come out as bottom, right, top, left. Taking back() picks the rectangle drawn by
  // this test, whatever was written before it.
  EXPECT_EQ(file.Of(wmf::Rectangle).back().params, (std::vector<std::uint16_t>{40, 30, 20, 10}));
  EXPECT_EQ(file.Of(wmf::Ellipse)[0].params, (std::vector<std::uint16_t>{4, 3, 2, 1}));
  // A polygon is the exception to the reversed order: the point count comes first, then x before y
  // for each point.
  EXPECT_EQ(file.Of(wmf::Polygon)[0].params, (std::vector<std::uint16_t>{3, 0, 0, 10, 0, 5, 8}));
  // The call's eight numbers exactly reversed: the two radial end points first, then the bounding
  // box.
  EXPECT_EQ(file.Of(wmf::Pie)[0].params, (std::vector<std::uint16_t>{0, 50, 50, 100, 100, 100, 0, 0}));
  EXPECT_EQ(file.Of(wmf::RoundRect)[0].params, (std::vector<std::uint16_t>{8, 10, 50, 100, 0, 0}));
  EXPECT_EQ(file.Of(wmf::CreateBrushIndirect).back().params, (std::vector<std::uint16_t>{wmf::BrushSolid, 0xFFFF, 0, 0}));

  const auto fonts = file.Of(wmf::CreateFontIndirect);
  ASSERT_EQ(fonts.size(), 1u);
  const auto& p = fonts[0].params;
  // A positive Height in the font is written negative, which in a Windows font record means the em
  // height and not the cell height.
  EXPECT_EQ(S(p[0]), -120);  // em height
  EXPECT_EQ(p[2], 900);      // escapement
  EXPECT_EQ(p[4], 400);
  // Two byte-sized fields share this word, and the character set is the high one.
  EXPECT_EQ(p[6] >> 8, wmf::SymbolCharset);
  std::string face;
  // The face name starts at word 9 with two characters to a word, low byte first. Going through
  // c_str() below drops the terminating zero and any padding after it.
  for (std::size_t i = 9; i < p.size(); ++i) face += {static_cast<char>(p[i] & 0xFF), static_cast<char>(p[i] >> 8)};
  EXPECT_EQ(std::string(face.c_str()), "Symbol");

  const auto texts = file.Of(wmf::TextOut);
  ASSERT_EQ(texts.size(), 1u);
  // The length of 3 counts characters, not words: "Yab" fills one word and the low half of the
  // next. The position follows the text, y first.
  EXPECT_EQ(texts[0].params, (std::vector<std::uint16_t>{3, 'Y' | ('a' << 8), 'b', 200, 100}));
  EXPECT_EQ(file.Of(wmf::SetBkMode).back().params[0], wmf::BkOpaque);
}

TEST(WmfWriter, ClipRectangleIsSavedAndRestored) {
  WmfWriter w(10000, 10000);
  w.SetClipRect(10, 20, 300, 400);
  w.MoveTo(0, 0);
  w.LineTo(500, 500);
  w.ResetClip();
  // Restoring the device context also brings back the objects that were selected at the save, so
  // this line needs a new pen. The three pens counted below are the page frame's, the clipped
  // line's and this one's.
  w.LineTo(600, 500);
  const WmfFile f = Read(w.Finish());
  EXPECT_EQ(f.Of(wmf::SaveDc).size(), 1u);
  EXPECT_EQ(f.Of(wmf::RestoreDc).size(), 1u);
  EXPECT_EQ(f.Of(wmf::IntersectClipRect)[0].params, (std::vector<std::uint16_t>{400, 300, 20, 10}));
  // After the restore the pen is made anew before the next line.
  EXPECT_EQ(f.Of(wmf::CreatePenIndirect).size(), 3u);
}

TEST(WmfWriter, ExportedPictureOpensInOtherPrograms) {
  // A picture recorded as a diagram records it, replayed into a metafile file.
  TPlotState ps;
  // Set before the drawing calls, since the replay has only what they recorded in ps.
  ps.RecordPlotCommands = true;
  ps.MetafilePageWidth = 29700, ps.MetafilePageHeight = 21000;
  ps.PenScale = 30;
  RecordingSurface canvas;
  DrawLine(canvas, ps, 2000, 18000, 27000, 3000);
  DrawSymbol(canvas, ps, 0x00FFFF, 1, 20, 5000, 5000);
  DrawSymbol(canvas, ps, 0x00FF00, 2, 20, 8000, 5000);
  // The marked part at the end is set in another font, so the words before it become a text
  // element of their own in the SVG, trailing blank included.
  WriteString(canvas, ps, TLogFont(), 11, 600, 3000, 2000, 0, 0, "Pressure Ratio #$Y#");
  ASSERT_TRUE(ReplayPlotToMetafile(ps));

  const auto dir = std::filesystem::temp_directory_path() / ("cambrel-wmf-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto wmfPath = dir / "picture.wmf", svgPath = dir / "picture.svg";
  // A picture left by an earlier run with the same process number could otherwise satisfy the
  // searches below.
  std::filesystem::remove(svgPath);
  ASSERT_TRUE(SaveMetafile(ps.PlotMetafile, wmfPath.string()));
  // The result is not needed; the call is made for the checks inside Read.
  Read(ps.PlotMetafile);

  const std::string command = "wmf2svg -o '" + svgPath.string() + "' '" + wmfPath.string() + "' 2>/dev/null";
  // The status is also nonzero when the shell cannot find wmf2svg, so this test needs the program
  // installed.
  ASSERT_EQ(std::system(command.c_str()), 0) << "wmf2svg (Debian libwmf-bin) must read the file";
  const std::string svg = ReadAll(svgPath);
  EXPECT_NE(svg.find("<line"), std::string::npos);
  EXPECT_NE(svg.find("<rect"), std::string::npos);
  EXPECT_NE(svg.find("<polygon"), std::string::npos);
  EXPECT_NE(svg.find(">Pressure Ratio </text>"), std::string::npos);
  EXPECT_NE(svg.find("font-family:Symbol"), std::string::npos);
  // The page fills the picture: 297 x 210 mm keep their proportions.
  EXPECT_NE(svg.find("width=\"724\" height=\"512\""), std::string::npos);
  std::filesystem::remove_all(dir);
}

namespace {

// Answers for the file system: every file is read-only.
struct ReadOnlyFiles : WritePermission {
  // The answer is an errno value. A nonzero one refuses the save, and the caller then finds it in
  // errno.
  int MayReplace(const std::string&) const override { return EACCES; }
};

std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts links as entries of their own and leaves out the dot entries, so a forgotten temporary
// file raises the count by one.
std::size_t EntryCount(const std::filesystem::path& dir) {
  return static_cast<std::size_t>(
      std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()));
}

}  // namespace

TEST(WmfWriter, SavingRefusesReadOnlyFilesAndFollowsLinks) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("cambrel-wmf-save-test-" + std::to_string(::getpid()));
  // The entry counts below are exact, so nothing from an earlier run may remain.
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "map.wmf", link = dir / "link.wmf";
  const std::vector<std::uint8_t> oldBytes = {0xD7, 0xCD, 0x00, 0x0A}, newBytes = {0x01, 0x00, 0x09, 0x00, 0xFF, 0x80};
  ASSERT_TRUE(SaveMetafile(oldBytes, file.string()));

  // Cleared first, so that EACCES afterwards can only come from this save.
  errno = 0;
  EXPECT_FALSE(SaveMetafile(newBytes, file.string(), ReadOnlyFiles{}));
  EXPECT_EQ(errno, EACCES);
  // The length is given because the third byte is zero and would otherwise end the string after
  // two.
  EXPECT_EQ(ReadBytes(file), std::string("\xD7\xCD\x00\x0A", 4));
  EXPECT_EQ(EntryCount(dir), 1u) << "no temporary file is left beside the target";

  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  // Gives the target mode 0640, to see below that replacing the contents keeps the permissions.
  fs::permissions(file, mode);
  // The link holds only the bare name map.wmf, which is resolved in the link's own directory and
  // not in the working directory.
  fs::create_symlink(file.filename(), link);
  ASSERT_TRUE(SaveMetafile(newBytes, link.string()));
  // symlink_status looks at the link itself; status below follows it to the file.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_EQ(ReadBytes(file), std::string("\x01\x00\x09\x00\xFF\x80", 6));
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask, mode);
  // Just map.wmf and link.wmf: saving through the link leaves no temporary file either.
  EXPECT_EQ(EntryCount(dir), 2u);
  fs::remove_all(dir);
}
