#pragma once
// The flags a Kattis-format judge passes behind its arguments (the problem's validator_flags),
// read the same way by the judge's checker and by its output visualizer: `lang=en` or
// `lang=ru` chooses the language over CHECKLIB_LANG, the last one winning; every other flag
// (`rule=`, the judge's own) is left to whoever reads it. A `lang=` naming no language ends
// the run as a checker failure that quotes it. Allocates nothing.
namespace protocols {

// The flags from argument `firstFlag` to the last.
void ReadLanguageFlags(int firstFlag);

}  // namespace protocols
