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


// The strict rule's failures, one text each (which cut, which end, which edge or pair).
// "Точка j Разреза i не лежит на границе многоугольника"
inline constexpr auto kNotOnBoundary = Say(
    u8" не лежит на границе многоугольника",
    " is not on the polygon's boundary");
// "Разрез i имеет нулевую длину", "... пересекает сторону k", "... проходит через вершину m",
// "... проходит вне многоугольника", "... проходит по стороне k"
inline constexpr auto kCut = Say(
    u8"Разрез ",
    "Cut ");
inline constexpr auto kHasNoLength = Say(
    u8" имеет нулевую длину",
    " has zero length");
inline constexpr auto kCrossesEdge = Say(
    u8" пересекает сторону ",
    " crosses edge ");
inline constexpr auto kTouchesVertex = Say(
    u8" проходит через вершину ",
    " passes through vertex ");
inline constexpr auto kRunsOutside = Say(
    u8" проходит вне многоугольника",
    " runs outside the polygon");
inline constexpr auto kRunsAlongEdge = Say(
    u8" проходит по стороне ",
    " runs along edge ");
// "Точка e Разреза j лежит на Разрезе i", "Отрезки i и j перекрываются"
inline constexpr auto kLiesOnCut = Say(
    u8" лежит на Разрезе ",
    " lies on cut ");
inline constexpr auto kOverlap = Say(
    u8" перекрываются",
    " overlap");

// The rule's choice, when what chooses it names no rule.
// "Недопустимое значение CUTS_RULE=x (ожидалось strict, classic или пусто)"
inline constexpr auto kBadRuleVariable = Say(
    u8"Недопустимое значение CUTS_RULE=",
    "Invalid value CUTS_RULE=");
inline constexpr auto kRuleVariableRange = Say(
    u8" (ожидалось strict, classic или пусто)",
    " (expected strict, classic or empty)");
inline constexpr auto kRuleVariableTooLong = Say(
    u8"Слишком длинное значение CUTS_RULE",
    "Too long a value of CUTS_RULE");
// "Недопустимый флаг rule=x (ожидалось rule=strict или rule=classic)"
inline constexpr auto kBadRuleFlag = Say(
    u8"Недопустимый флаг ",
    "Invalid flag ");
inline constexpr auto kRuleFlagRange = Say(
    u8" (ожидалось rule=strict или rule=classic)",
    " (expected rule=strict or rule=classic)");

inline constexpr checklib::MessageEntry kAll[] = {
    Entry(kPoint), Entry(kOfCut),          Entry(kNotOnPolygon),   Entry(kCuts),
    Entry(kAnd),   Entry(kCoincide),       Entry(kCross),          Entry(kBadPieceCount),
    Entry(kPieceCountRange), Entry(kBadVertexCount), Entry(kVertexCountRange),
    Entry(kNotOnBoundary), Entry(kCut), Entry(kHasNoLength), Entry(kCrossesEdge), Entry(kTouchesVertex),
    Entry(kRunsOutside), Entry(kRunsAlongEdge), Entry(kLiesOnCut), Entry(kOverlap), Entry(kBadRuleVariable),
    Entry(kRuleVariableRange), Entry(kRuleVariableTooLong), Entry(kBadRuleFlag), Entry(kRuleFlagRange),
};

}  // namespace cuts::messages
