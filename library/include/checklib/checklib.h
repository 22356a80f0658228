#pragma once
// The checking library: everything a checker needs, in one include.
//
//   RunChecker (run_checker.h)     the start: arithmetic, command line, streams, verification
//   InitCheckLibrary, NativeProtocol (native_protocol.h, from the protocols)  the native start
//   ReadChoice, LanguageFromEnvironment (run_choice.h)  a run's own choice from an environment variable
//   inputFile, outputFile, answerFile (check_stream.h)  the three files, as streams
//   NextChar, ReadToken, StreamError (char_stream.h)    characters, tokens, whose fault
//   ReadInt16, ReadInt32, ReadInt64, ReadExtended (numbers.h)  numbers
//   ReadInt32(stream, "n", 1, 100000), ReadSequence, ReadWord, ReadLine (named_reads.h)
//                                  reads that name what they read and check its bounds
//   Extended, Fabs, ExtendedFromInt32, ... (extended.h) the 80-bit real and its arithmetic
//   ExtendedFromDecimal (extended_text.h)  constants and printed values read back
//   Finish, VerdictOk, ... (finish.h, verdict_codes.h)  the verdict; never returns
//   Verdict, Reporter (verdict.h)  how the verdict is shown, for judge protocols
//   Text, Join, Cp866 (text.h, cp866.h)  fixed 255-byte texts and code page 866 messages
//   ShownName (shown_name.h)       a file's name as every message shows it
//   Say, UseLanguage (language.h)  messages in Russian and English, the run's language
//   Fill (fill.h), RealText (real_text.h)  messages with arguments, reals as shown
//
// Nothing in the library throws, and nothing allocates from the heap but the C library's
// locale look-up when the native console line is shown (the result file's path allocates
// nothing). Every error in a file ends the run inside the library (a presentation error in
// the output file, a checker failure naming the file in the others); no routine returns an
// error to its caller. Real numbers are the 80-bit x87 extended format, as Extended: long
// double on x87 targets, computed in software with the same results elsewhere. A checker's own arithmetic should be compiled without
// contraction into fused operations (-ffp-contract=off, which the CMake target passes on).
#include "checklib/char_set.h"
#include "checklib/char_stream.h"
#include "checklib/check_stream.h"
#include "checklib/command_line_setup.h"
#include "checklib/cp866.h"
#include "checklib/extended.h"
#include "checklib/extended_text.h"
#include "checklib/fill.h"
#include "checklib/finish.h"
#include "checklib/language.h"
#include "checklib/named_reads.h"
#include "checklib/native_protocol.h"
#include "checklib/numbers.h"
#include "checklib/real_text.h"
#include "checklib/run_checker.h"
#include "checklib/run_choice.h"
#include "checklib/shown_name.h"
#include "checklib/text.h"
#include "checklib/verdict.h"
#include "checklib/verdict_codes.h"
