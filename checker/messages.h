#pragma once
// The texts of the cut checks, in code page 866.
#include <checklib/cp866.h>

namespace cuts::messages {

using checklib::Cp866;

// "Точка j Разреза i не лежит на многоугольнике"
inline constexpr auto kPoint = Cp866(u8"Точка ");
inline constexpr auto kOfCut = Cp866(u8" Разреза ");
inline constexpr auto kNotOnPolygon = Cp866(u8" не лежит на многоугольнике");

// "Отрезки i и j совпадают" / "... пересекаются"
inline constexpr auto kCuts = Cp866(u8"Отрезки ");
inline constexpr auto kAnd = Cp866(u8" и ");
inline constexpr auto kCoincide = Cp866(u8" совпадают");
inline constexpr auto kCross = Cp866(u8" пересекаются");

// Tests beyond the checker's limits.
inline constexpr auto kBadPieceCount = Cp866(u8"Недопустимое число частей K = ");
inline constexpr auto kPieceCountRange = Cp866(u8" (ожидалось от -32767 до 51, кроме 0)");
inline constexpr auto kBadVertexCount = Cp866(u8"Недопустимое число вершин N = ");
inline constexpr auto kVertexCountRange = Cp866(u8" (ожидалось от 0 до 50)");

inline constexpr checklib::MessageEntry kAll[] = {
    Entry(kPoint), Entry(kOfCut),          Entry(kNotOnPolygon),   Entry(kCuts),
    Entry(kAnd),   Entry(kCoincide),       Entry(kCross),          Entry(kBadPieceCount),
    Entry(kPieceCountRange), Entry(kBadVertexCount), Entry(kVertexCountRange),
};

}  // namespace cuts::messages
