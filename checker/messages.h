#pragma once
// The texts of the cut checks, each in Russian (code page 866) and English, each listed in
// kAll by its declaration (checklib/message_list.h).
#include <checklib/cp866.h>
#include <checklib/language.h>
#include <checklib/message_list.h>

namespace checker::messages {

CHECKLIB_TEXT_LIST_BEGIN;

using checklib::Cp866;
using checklib::Say;

// "Точка j Разреза i не лежит на многоугольнике"
CHECKLIB_TEXT(kPoint, Say(
    u8"Точка ",
    "Point "));
CHECKLIB_TEXT(kOfCut, Say(
    u8" Разреза ",
    " of cut "));
CHECKLIB_TEXT(kNotOnPolygon, Say(
    u8" не лежит на многоугольнике",
    " does not lie on the polygon"));

// "Отрезки i и j совпадают" / "... пересекаются"
CHECKLIB_TEXT(kCuts, Say(
    u8"Отрезки ",
    "Cuts "));
CHECKLIB_TEXT(kAnd, Say(
    u8" и ",
    " and "));
CHECKLIB_TEXT(kCoincide, Say(
    u8" совпадают",
    " coincide"));
CHECKLIB_TEXT(kCross, Say(
    u8" пересекаются",
    " cross"));

// Tests beyond the checker's limits.
CHECKLIB_TEXT(kBadPieceCount, Say(
    u8"Недопустимое число частей K = ",
    "Invalid number of pieces K = "));
CHECKLIB_TEXT(kPieceCountRange, Say(
    u8" (ожидалось от -32767 до 51, кроме 0)",
    " (expected -32767 to 51, except 0)"));
CHECKLIB_TEXT(kBadVertexCount, Say(
    u8"Недопустимое число вершин N = ",
    "Invalid number of vertices N = "));
CHECKLIB_TEXT(kVertexCountRange, Say(
    u8" (ожидалось от 0 до 50)",
    " (expected 0 to 50)"));


// The strict rule's failures, one text each (which cut, which end, which edge or pair).
// "Точка j Разреза i не лежит на границе многоугольника"
CHECKLIB_TEXT(kNotOnBoundary, Say(
    u8" не лежит на границе многоугольника",
    " is not on the polygon's boundary"));
// "Разрез i имеет нулевую длину", "... пересекает сторону k", "... проходит через вершину m",
// "... проходит вне многоугольника", "... проходит по стороне k"
CHECKLIB_TEXT(kCut, Say(
    u8"Разрез ",
    "Cut "));
CHECKLIB_TEXT(kHasNoLength, Say(
    u8" имеет нулевую длину",
    " has zero length"));
CHECKLIB_TEXT(kCrossesEdge, Say(
    u8" пересекает сторону ",
    " crosses edge "));
CHECKLIB_TEXT(kTouchesVertex, Say(
    u8" проходит через вершину ",
    " passes through vertex "));
CHECKLIB_TEXT(kRunsOutside, Say(
    u8" проходит вне многоугольника",
    " runs outside the polygon"));
CHECKLIB_TEXT(kRunsAlongEdge, Say(
    u8" проходит по стороне ",
    " runs along edge "));
// "Точка e Разреза j лежит на Разрезе i", "Отрезки i и j перекрываются"
CHECKLIB_TEXT(kLiesOnCut, Say(
    u8" лежит на Разрезе ",
    " lies on cut "));
CHECKLIB_TEXT(kOverlap, Say(
    u8" перекрываются",
    " overlap"));

// The rule's choice, when what chooses it names no rule.
// "Недопустимое значение CUTS_RULE=x (ожидалось strict, classic или пусто)"
CHECKLIB_TEXT(kBadRuleVariable, Say(
    u8"Недопустимое значение CUTS_RULE=",
    "Invalid value CUTS_RULE="));
CHECKLIB_TEXT(kRuleVariableRange, Say(
    u8" (ожидалось strict, classic или пусто)",
    " (expected strict, classic or empty)"));
CHECKLIB_TEXT(kRuleVariableTooLong, Say(
    u8"Слишком длинное значение CUTS_RULE",
    "Too long a value of CUTS_RULE"));
// "Недопустимый флаг rule=x (ожидалось rule=strict или rule=classic)"
CHECKLIB_TEXT(kBadRuleFlag, Say(
    u8"Недопустимый флаг ",
    "Invalid flag "));
CHECKLIB_TEXT(kRuleFlagRange, Say(
    u8" (ожидалось rule=strict или rule=classic)",
    " (expected rule=strict or rule=classic)"));

// Every text above, for the checks that walk them all.
CHECKLIB_TEXT_LIST_END(kAll);

}  // namespace checker::messages
