#pragma once
// Constants of the enhanced metafile format (EMF, plain GDI records): record
// types and the values of the modes, styles and stock objects they carry.
// Every record starts with its type and its size in bytes (a multiple of 4),
// both 32-bit little-endian.

#include <cstddef>
#include <cstdint>

namespace cambrel::emf {

inline constexpr std::uint32_t Signature = 0x464D4520;  // " EMF"
inline constexpr std::uint32_t Version = 0x00010000;
// The header with both of its extensions (pixel format, micrometres).
inline constexpr std::size_t HeaderBytes = 108;

// Record types.
inline constexpr std::uint32_t Header = 1;
inline constexpr std::uint32_t Polygon = 3;
inline constexpr std::uint32_t Polyline = 4;
inline constexpr std::uint32_t SetWindowExtEx = 9;
inline constexpr std::uint32_t SetWindowOrgEx = 10;
inline constexpr std::uint32_t SetViewportExtEx = 11;
inline constexpr std::uint32_t SetViewportOrgEx = 12;
inline constexpr std::uint32_t Eof = 14;
inline constexpr std::uint32_t SetMapMode = 17;
inline constexpr std::uint32_t SetBkMode = 18;
inline constexpr std::uint32_t SetPolyFillMode = 19;
inline constexpr std::uint32_t SetRop2 = 20;
inline constexpr std::uint32_t SetTextAlign = 22;
inline constexpr std::uint32_t SetTextColor = 24;
inline constexpr std::uint32_t SetBkColor = 25;
inline constexpr std::uint32_t MoveToEx = 27;
inline constexpr std::uint32_t IntersectClipRect = 30;
inline constexpr std::uint32_t SaveDc = 33;
inline constexpr std::uint32_t RestoreDc = 34;
inline constexpr std::uint32_t SelectObject = 37;
inline constexpr std::uint32_t CreatePen = 38;
inline constexpr std::uint32_t CreateBrushIndirect = 39;
inline constexpr std::uint32_t DeleteObject = 40;
inline constexpr std::uint32_t Ellipse = 42;
inline constexpr std::uint32_t Rectangle = 43;
inline constexpr std::uint32_t RoundRect = 44;
inline constexpr std::uint32_t Pie = 47;
inline constexpr std::uint32_t LineTo = 54;
inline constexpr std::uint32_t ExtCreateFontIndirectW = 82;
inline constexpr std::uint32_t ExtTextOutW = 84;
inline constexpr std::uint32_t ExtCreatePen = 95;

// Modes and styles.
inline constexpr std::uint32_t MapModeAnisotropic = 8;
inline constexpr std::uint32_t BkTransparent = 1;
inline constexpr std::uint32_t BkOpaque = 2;
inline constexpr std::uint32_t PolyFillAlternate = 1;
inline constexpr std::uint32_t Rop2NotXorPen = 10;
inline constexpr std::uint32_t Rop2CopyPen = 13;
inline constexpr std::uint32_t TextAlignTopLeft = 0;
inline constexpr std::uint32_t GraphicsModeCompatible = 1;
inline constexpr std::uint32_t PenSolid = 0;
inline constexpr std::uint32_t PenDash = 1;
inline constexpr std::uint32_t PenDot = 2;
inline constexpr std::uint32_t PenNull = 5;
// Pens drawn with any width keep their dashes only when geometric.
inline constexpr std::uint32_t PenGeometric = 0x00010000;
inline constexpr std::uint32_t PenEndCapFlat = 0x00000200;
inline constexpr std::uint32_t PenJoinRound = 0x00000000;
inline constexpr std::uint32_t BrushSolid = 0;
inline constexpr std::uint32_t BrushNull = 1;
inline constexpr std::uint8_t DefaultCharset = 1;
inline constexpr std::uint8_t OutTtPrecision = 4;
inline constexpr std::uint8_t ClipLhAngles = 0x10;
inline constexpr std::uint8_t ProofQuality = 2;
inline constexpr std::uint8_t PitchAndFamily = 4;
// The font record's LogFontPanose: the logical font (92 bytes) followed by
// the full name, style, version fields and panose, 320 bytes in all.
inline constexpr std::size_t LogFontBytes = 92;
inline constexpr std::size_t LogFontPanoseBytes = 320;

}  // namespace cambrel::emf
