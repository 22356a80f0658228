#pragma once
// The texts of the cut checks, each in Russian (code page 866) and English.
#include <checklib/cp866.h>
#include <checklib/language.h>

namespace cuts::messages {

using checklib::Cp866;
using checklib::Say;

// "Точка j Разреза i не лежит на многоугольнике"
inline constexpr auto kPoint = Say(
    u8"Точка ",
    "Point ");
inline constexpr auto kOfCut = Say(
    u8" Разреза ",
    " of cut ");
inline constexpr auto kNotOnPolygon = Say(
    u8" не лежит на многоугольнике",
    " does not lie on the polygon");

// "Отрезки i и j совпадают" / "... пересекаются"
inline constexpr auto kCuts = Say(
    u8"Отрезки ",
    "Cuts ");
inline constexpr auto kAnd = Say(
    u8" и ",
    " and ");
inline constexpr auto kCoincide = Say(
    u8" совпадают",
    " coincide");
inline constexpr auto kCross = Say(
    u8" пересекаются",
    " cross");

// Tests beyond the checker's limits.
inline constexpr auto kBadPieceCount = Say(
    u8"Недопустимое число частей K = ",
    "Invalid number of pieces K = ");
inline constexpr auto kPieceCountRange = Say(
    u8" (ожидалось от -32767 до 51, кроме 0)",
    " (expected -32767 to 51, except 0)");
inline constexpr auto kBadVertexCount = Say(
    u8"Недопустимое число вершин N = ",
    "Invalid number of vertices N = ");
inline constexpr auto kVertexCountRange = Say(
    u8" (ожидалось от 0 до 50)",
    " (expected 0 to 50)");

inline constexpr checklib::MessageEntry kAll[] = {
    Entry(kPoint), Entry(kOfCut),          Entry(kNotOnPolygon),   Entry(kCuts),
    Entry(kAnd),   Entry(kCoincide),       Entry(kCross),          Entry(kBadPieceCount),
    Entry(kPieceCountRange), Entry(kBadVertexCount), Entry(kVertexCountRange),
};

}  // namespace cuts::messages
