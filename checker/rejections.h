#pragma once
// The wrong answers of the cut checks: each records which test failed and on what in the
// decision record, then ends the run through Finish with the comment naming them.
#include <string_view>

#include "checker/decision_record.h"

namespace checker {

// "Точка <end> Разреза <cut><why>"
[[noreturn]] void RejectEnd(int end, int cut, std::string_view why);

// "Разрез <cut><why>[<number>]": `number` (an edge or a vertex, 0: none) is recorded and shown.
[[noreturn]] void RejectCut(Failure failure, int cut, std::string_view why, int number);

// "Отрезки <i> и <j><why>"
[[noreturn]] void RejectPair(Failure failure, int i, int j, std::string_view why);

// "Точка <end> Разреза <cut> лежит на Разрезе <other>"
[[noreturn]] void RejectEndOnCut(int end, int cut, int other);

}  // namespace checker
