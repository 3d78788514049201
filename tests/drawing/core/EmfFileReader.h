#pragma once
// A small reader of enhanced metafiles for the tests: it checks what the
// format demands of every file (the header's fields, record sizes that are
// multiples of 4 and add up to the file, handles inside the header's count,
// the end record last) and hands out the records. And the conversion by
// another program.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "drawing/core/EmfFormat.h"

namespace cambrel::testemf {

struct EmfRecord {
  std::uint32_t type = 0;
  std::vector<std::uint8_t> data;  // after type and size

  std::uint32_t U32(std::size_t at) const {
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= static_cast<std::uint32_t>(data.at(at + k)) << (8 * k);
    return v;
  }
  std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
  float F32(std::size_t at) const {
    const std::uint32_t bits = U32(at);
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }
  // The UTF-16 text of `count` units at `at`, kept to its low bytes where
  // they are ASCII ('?' otherwise).
  std::string Text(std::size_t at, std::size_t count) const {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
      const unsigned c = data.at(at + 2 * i) | (data.at(at + 2 * i + 1) << 8);
      if (c == 0) break;
      out += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return out;
  }
};

struct EmfFile {
  std::int32_t bounds[4] = {};
  std::int32_t frame[4] = {};  // 0.01 mm
  std::int32_t device[2] = {}, millimetres[2] = {};
  std::uint16_t handles = 0;
  std::vector<EmfRecord> records;  // the header first

  std::vector<EmfRecord> Of(std::uint32_t type) const {
    std::vector<EmfRecord> out;
    for (const auto& r : records)
      if (r.type == type) out.push_back(r);
    return out;
  }
  // The frame in pixels of the reference device.
  double FrameWidthPixels() const { return (frame[2] - frame[0]) * device[0] / (millimetres[0] * 100.0); }
  double FrameHeightPixels() const { return (frame[3] - frame[1]) * device[1] / (millimetres[1] * 100.0); }
};

// Object-making records and the offset of their handle index.
inline bool MakesObject(std::uint32_t type) {
  return type == emf::CreatePen || type == emf::ExtCreatePen || type == emf::CreateBrushIndirect ||
         type == emf::ExtCreateFontIndirectW;
}

inline EmfFile ReadEmf(const std::vector<std::uint8_t>& bytes) {
  EmfFile f;
  EXPECT_EQ(bytes.size() % 4, 0u);
  std::size_t at = 0;
  while (at + 8 <= bytes.size()) {
    EmfRecord r;
    auto u32 = [&](std::size_t i) {
      std::uint32_t v = 0;
      for (int k = 0; k < 4; ++k) v |= static_cast<std::uint32_t>(bytes[i + k]) << (8 * k);
      return v;
    };
    r.type = u32(at);
    const std::uint32_t size = u32(at + 4);
    if (size < 8 || size % 4 != 0 || at + size > bytes.size()) {
      ADD_FAILURE() << "record " << r.type << " of size " << size << " at byte " << at;
      return f;
    }
    r.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at + 8),
                  bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
    f.records.push_back(std::move(r));
    at += size;
  }
  EXPECT_EQ(at, bytes.size()) << "records add up to the file";
  if (f.records.empty()) {
    ADD_FAILURE() << "no records";
    return f;
  }

  const EmfRecord& h = f.records.front();
  EXPECT_EQ(h.type, emf::Header);
  EXPECT_GE(h.data.size() + 8, 88u);
  for (int k = 0; k < 4; ++k) f.bounds[k] = h.I32(4 * k), f.frame[k] = h.I32(16 + 4 * k);
  EXPECT_EQ(h.U32(32), emf::Signature);
  EXPECT_EQ(h.U32(36), emf::Version);
  EXPECT_EQ(h.U32(40), bytes.size()) << "bytes";
  EXPECT_EQ(h.U32(44), f.records.size()) << "records";
  f.handles = static_cast<std::uint16_t>(h.U32(48) & 0xFFFF);
  EXPECT_EQ(h.U32(48) >> 16, 0u) << "reserved";
  const std::uint32_t descriptionChars = h.U32(52), descriptionAt = h.U32(56);
  if (descriptionChars > 0) {
    EXPECT_LE(descriptionAt + 2 * descriptionChars, bytes.size());
  }
  f.device[0] = h.I32(64), f.device[1] = h.I32(68);
  f.millimetres[0] = h.I32(72), f.millimetres[1] = h.I32(76);
  EXPECT_GT(f.device[0], 0);
  EXPECT_GT(f.millimetres[0], 0);

  // Handles: 0 is the metafile's own; every made object lies inside the count.
  for (const auto& r : f.records) {
    if (MakesObject(r.type) || r.type == emf::DeleteObject) {
      EXPECT_GE(r.U32(0), 1u);
      EXPECT_LT(r.U32(0), f.handles) << "object index beyond the header's handle count";
    }
    if (r.type == emf::SelectObject && !(r.U32(0) & 0x80000000u)) {
      EXPECT_LT(r.U32(0), f.handles);
    }
  }

  const EmfRecord& eof = f.records.back();
  EXPECT_EQ(eof.type, emf::Eof);
  if (eof.type == emf::Eof && eof.data.size() == 12) {
    EXPECT_EQ(eof.U32(0), 0u) << "palette entries";
    EXPECT_EQ(eof.U32(8), 20u) << "the end record's size, last";
  }
  return f;
}

// The file converted by emf2svg-conv (Debian emf2svg), as another program
// reads it: the SVG's text, or a failure and nothing.
inline std::string ConvertedToSvg(const std::vector<std::uint8_t>& bytes) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("cambrel-emf-test-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path emfPath = dir / "picture.emf", svgPath = dir / "picture.svg";
  {
    std::ofstream out(emfPath, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  const std::string command =
      "emf2svg-conv -i '" + emfPath.string() + "' -o '" + svgPath.string() + "' >/dev/null 2>&1";
  std::string svg;
  if (std::system(command.c_str()) == 0) {
    std::ifstream in(svgPath);
    svg.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else {
    ADD_FAILURE() << "emf2svg-conv (Debian emf2svg) must read the file";
  }
  fs::remove_all(dir);
  return svg;
}

}  // namespace cambrel::testemf
