/*
 * Supplies the numbers a metafile is built from, each typed to the width of the field it goes
 * into. The first group marks and sizes the two headers, the second tells playback what a record
 * does, and the third fills parameter words inside records. The format fixes the values, so
 * changing one makes files that other programs misread.
 */
#pragma once
// Constants of the Windows metafile format: record function numbers and the
// values of the drawing modes and object styles they carry.

#include <cstdint>

namespace cambrel::wmf {

// Wider than a word, so the file holds it as two, the low one first: 0xCDD7, then 0x9AC6.
inline constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
inline constexpr std::size_t PlaceableHeaderBytes = 22;
// Counted in words, unlike the header above: 9 words are 18 bytes, so the records start at byte 22
// + 18 = 40.
inline constexpr std::size_t HeaderWords = 9;

// Record functions.
inline constexpr std::uint16_t Eof = 0x0000;
inline constexpr std::uint16_t SaveDc = 0x001E;
inline constexpr std::uint16_t SetBkMode = 0x0102;
inline constexpr std::uint16_t SetMapMode = 0x0103;
inline constexpr std::uint16_t SetRop2 = 0x0104;
inline constexpr std::uint16_t SetPolyFillMode = 0x0106;
inline constexpr std::uint16_t RestoreDc = 0x0127;
inline constexpr std::uint16_t SelectObject = 0x012D;
inline constexpr std::uint16_t SetTextAlign = 0x012E;
inline constexpr std::uint16_t DeleteObject = 0x01F0;
inline constexpr std::uint16_t SetBkColor = 0x0201;
inline constexpr std::uint16_t SetTextColor = 0x0209;
inline constexpr std::uint16_t SetWindowOrg = 0x020B;
inline constexpr std::uint16_t SetWindowExt = 0x020C;
inline constexpr std::uint16_t LineTo = 0x0213;
inline constexpr std::uint16_t MoveTo = 0x0214;
inline constexpr std::uint16_t CreatePenIndirect = 0x02FA;
inline constexpr std::uint16_t CreateFontIndirect = 0x02FB;
inline constexpr std::uint16_t CreateBrushIndirect = 0x02FC;
inline constexpr std::uint16_t Polygon = 0x0324;
inline constexpr std::uint16_t Polyline = 0x0325;
inline constexpr std::uint16_t IntersectClipRect = 0x0416;
inline constexpr std::uint16_t Ellipse = 0x0418;
// In fixed-size drawing records the high byte gives the number of parameter words: 4 here, 6 for
// 0x061C, 8 for 0x081A.
inline constexpr std::uint16_t Rectangle = 0x041B;
inline constexpr std::uint16_t TextOut = 0x0521;
inline constexpr std::uint16_t RoundRect = 0x061C;
inline constexpr std::uint16_t Pie = 0x081A;

// Modes and styles.
inline constexpr std::uint16_t MapModeAnisotropic = 8;
inline constexpr std::uint16_t BkTransparent = 1;
inline constexpr std::uint16_t BkOpaque = 2;
inline constexpr std::uint16_t Rop2NotXorPen = 10;
inline constexpr std::uint16_t Rop2CopyPen = 13;
inline constexpr std::uint16_t PolyFillAlternate = 1;
inline constexpr std::uint16_t TextAlignTopLeft = 0;
inline constexpr std::uint16_t PenSolid = 0;
inline constexpr std::uint16_t PenDash = 1;
inline constexpr std::uint16_t PenDot = 2;
inline constexpr std::uint16_t PenNull = 5;
inline constexpr std::uint16_t BrushSolid = 0;
inline constexpr std::uint16_t BrushNull = 1;
// From here on bytes, since the font record packs them two to a word.
inline constexpr std::uint8_t DefaultCharset = 1;
inline constexpr std::uint8_t SymbolCharset = 2;
inline constexpr std::uint8_t OutTtPrecision = 4;
inline constexpr std::uint8_t ClipLhAngles = 0x10;
inline constexpr std::uint8_t ProofQuality = 2;
inline constexpr std::uint8_t PitchAndFamily = 4;

}  // namespace cambrel::wmf
