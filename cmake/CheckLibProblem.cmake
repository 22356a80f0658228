# checklib_add_problem(<name> TITLE <text> CHECKER <checker>
#                      TIME_LIMIT <seconds> MEMORY_LIMIT <MiB> [OUTPUT_LIMIT <MiB>]
#                      STATEMENTS <folder> SAMPLES <folder> [SECRETS <folder>] [TESTS_DEPENDS <file>...]
#                      SOLUTION <source> [WRONG_SOLUTIONS <source>...]
#                      [RULE <rule>] [LANGUAGE <en|ru>]
#                      [INPUT_VALIDATOR <executable>] [VISUALIZER <executable>]
#                      [EJUDGE_SHORT_NAME <text>] [CASES])
# A problem, built into the upload each judge's own import takes as it stands, under
# <build>/problems/<name>/ (docs/judges.md says what each judge does with it):
#   kattis/<name>/            the Kattis-format package (problemtools, Kattis)     target <name>-kattis
#   domjudge/<name>.zip       the same package zipped, its root at the zip's root  target <name>-domjudge
#   boca/<name>.zip           BOCA's problem zip                                    target <name>-boca
#   cms/<name>/, cms/<name>.zip  a task folder for CMS's italy_yaml loader         target <name>-cms
#   ejudge/<name>/, ejudge/serve-problem.cfg  ejudge's problem folder and its
#                             [problem] section for serve.cfg                       target <name>-ejudge
# and <name>-uploads makes them all, every build does (each judge's target makes them all too:
# one command writes them, a few seconds' work).
#
# <name> is the problem's short name, [a-z][a-z0-9]*: what problemtools, BOCA's basename,
# CMS's task name and ejudge's internal name all take. CHECKER is the <name> given to
# checklib_add_checker: the Kattis package carries <checker>-kattis's one-file source, the
# other judges its built executables. RULE names a rule of a checker that has several: the
# Kattis package passes `rule=<rule>` among its validator flags, and every other judge gets
# the executables made by checklib_add_checker(<checker> ... SUFFIX -<rule>), the rule fixed
# in them. LANGUAGE is what the checker says in every upload (the lang= flag, ejudge's
# checker_env); CMS and BOCA pass no choice to a checker, so the executables must have been
# built speaking it; without LANGUAGE, the language they were built with.
#
# STATEMENTS holds problemtools' problem.<language>.tex and whatever they input; a file
# ending in .in is configured (@PROBLEM_RULE@, @PROBLEM_LANGUAGE@) and copied without it.
# SAMPLES and SECRETS hold tests as <test>.in (the input) and <test>.ans (an answer the checker
# accepts); TESTS_DEPENDS names what makes them when a build step generates them. The
# solutions are single source files (the reference one accepted, the wrong ones each
# rejected); INPUT_VALIDATOR and VISUALIZER are executables of this build whose one-file
# sources (add_single_file, called in another folder than this: a parallel Makefile build
# would run that rule in both targets at once) the Kattis package carries, in
# input_validators/ and output_visualizer/ (problemtools' verifyproblem refuses a package
# without an input validator). The statements DOMjudge, CMS and BOCA show are
# PDFs made from the TeX ones by pdflatex. Each judge's limits come from TIME_LIMIT,
# MEMORY_LIMIT and OUTPUT_LIMIT (8 MiB unless given). A Windows build makes none: the judges
# run on Linux. With CASES every test is also a case of checklib_add_cases, its answer as the
# team's output and accepted under every protocol, as tests <name>.tests.<protocol>.<group>-<test>
# (tests a build step makes, TESTS_DEPENDS's, are not there to be read at configure time).
include_guard(GLOBAL)

set_property(GLOBAL PROPERTY CHECKLIB_PROBLEM_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/problem)

function(checklib_add_problem name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "CASES"
    "TITLE;CHECKER;TIME_LIMIT;MEMORY_LIMIT;OUTPUT_LIMIT;STATEMENTS;SAMPLES;SECRETS;SOLUTION;RULE;LANGUAGE;INPUT_VALIDATOR;VISUALIZER;EJUDGE_SHORT_NAME"
    "TESTS_DEPENDS;WRONG_SOLUTIONS")
  set(where "checklib_add_problem(${name})")
  # The judges run on Linux, and a Windows build's one-file sources and executables are
  # Windows's: none of them would judge there.
  if(WIN32)
    message(STATUS "${where}: a Windows build makes no uploads; the judges run on Linux")
    return()
  endif()
  # The languages a statement may be in, as CMS's loader names their PDFs.
  set(statement_languages "en|english" "ru|russian")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "${where}: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT name MATCHES "^[a-z][a-z0-9]*$")
    message(FATAL_ERROR "${where}: the name must be a small letter and small letters or digits")
  endif()
  foreach(required TITLE CHECKER TIME_LIMIT MEMORY_LIMIT STATEMENTS SAMPLES SOLUTION)
    if(NOT DEFINED arg_${required})
      message(FATAL_ERROR "${where}: ${required} is required")
    endif()
  endforeach()
  if(NOT arg_TIME_LIMIT MATCHES "^[0-9]+(\\.[0-9]+)?$" OR arg_TIME_LIMIT MATCHES "^0*(\\.0*)?$")
    message(FATAL_ERROR "${where}: TIME_LIMIT ${arg_TIME_LIMIT} is no positive number of seconds")
  endif()
  if(NOT DEFINED arg_OUTPUT_LIMIT)
    set(arg_OUTPUT_LIMIT 8)
  endif()
  foreach(limit MEMORY_LIMIT OUTPUT_LIMIT)
    if(NOT arg_${limit} MATCHES "^[1-9][0-9]*$")
      message(FATAL_ERROR "${where}: ${limit} ${arg_${limit}} is no positive whole number of MiB")
    endif()
  endforeach()
  foreach(folder STATEMENTS SAMPLES SECRETS)
    if(DEFINED arg_${folder})
      cmake_path(ABSOLUTE_PATH arg_${folder} BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    endif()
  endforeach()
  set(solutions "")
  foreach(solution ${arg_SOLUTION} ${arg_WRONG_SOLUTIONS})
    cmake_path(ABSOLUTE_PATH solution BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    list(APPEND solutions ${solution})
  endforeach()
  list(POP_FRONT solutions solution)

  # The checker's executables for this problem's rule, and the language they speak.
  set(rule_suffix "")
  set(validator_flags "")
  if(DEFINED arg_RULE)
    set(rule_suffix -${arg_RULE})
    set(validator_flags "rule=${arg_RULE}")
  endif()
  set(kattis_checker ${arg_CHECKER}-kattis)
  foreach(judge cms ejudge boca)
    set(${judge}_checker ${arg_CHECKER}-${judge}${rule_suffix})
  endforeach()
  foreach(executable ${kattis_checker} ${cms_checker} ${ejudge_checker} ${boca_checker})
    if(NOT TARGET ${executable})
      message(FATAL_ERROR "${where}: no executable ${executable}: CHECKER names what checklib_add_checker made"
        " (and RULE a SUFFIX -<rule> it was given)")
    endif()
  endforeach()
  get_target_property(built_language ${cms_checker} CHECKLIB_LANGUAGE)
  if(NOT DEFINED arg_LANGUAGE)
    set(arg_LANGUAGE ${built_language})
  endif()
  foreach(executable ${cms_checker} ${boca_checker})
    get_target_property(speaks ${executable} CHECKLIB_LANGUAGE)
    if(NOT speaks STREQUAL arg_LANGUAGE)
      message(FATAL_ERROR "${where}: LANGUAGE ${arg_LANGUAGE}, but ${executable} speaks ${speaks}, and neither"
        " CMS nor BOCA lets a problem choose: build the checker speaking ${arg_LANGUAGE}"
        " (-DCHECKLIB_DEFAULT_LANG=${arg_LANGUAGE}, or checklib_add_checker's LANGUAGE)")
    endif()
  endforeach()
  string(STRIP "${validator_flags} lang=${arg_LANGUAGE}" validator_flags)

  # Each test as a case the checker must accept under every protocol, by the one case runner.
  if(arg_CASES)
    set(cases ${CMAKE_CURRENT_BINARY_DIR}/${name}-cases)
    file(REMOVE_RECURSE ${cases})
    foreach(group SAMPLES SECRETS)
      if(NOT DEFINED arg_${group})
        continue()
      endif()
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${arg_${group}}" NORMALIZE made)
      if(made)
        message(FATAL_ERROR "${where}: CASES reads the tests at configure time; ${arg_${group}} is made by the build")
      endif()
      string(TOLOWER ${group} prefix)
      file(GLOB answers CONFIGURE_DEPENDS ${arg_${group}}/*.ans)
      foreach(answer ${answers})
        cmake_path(GET answer STEM test)
        set(case ${cases}/${prefix}-${test})
        configure_file(${arg_${group}}/${test}.in ${case}/input.txt COPYONLY)
        configure_file(${answer} ${case}/output.txt COPYONLY)
        configure_file(${answer} ${case}/answer.txt COPYONLY)
        file(WRITE ${case}/verdict "accepted\n")
      endforeach()
    endforeach()
    checklib_add_cases(${arg_CHECKER} ${cases} SUFFIX "${rule_suffix}" PREFIX ${name}.tests)
  endif()

  # What each step reads, written once with the executables' paths.
  set(root ${CMAKE_BINARY_DIR}/problems/${name})
  set(description ${root}/problem.cmake)
  set(text "# ${name}, as checklib_add_problem describes it to the steps that write its uploads.\n")
  foreach(pair "NAME|${name}" "TITLE|${arg_TITLE}" "ROOT|${root}" "TIME_LIMIT|${arg_TIME_LIMIT}"
      "MEMORY_LIMIT|${arg_MEMORY_LIMIT}" "OUTPUT_LIMIT|${arg_OUTPUT_LIMIT}" "STATEMENTS|${arg_STATEMENTS}"
      "SAMPLES|${arg_SAMPLES}" "SECRETS|${arg_SECRETS}" "SOLUTION|${solution}" "WRONG_SOLUTIONS|${solutions}"
      "RULE|${arg_RULE}" "LANGUAGE|${arg_LANGUAGE}" "VALIDATOR_FLAGS|${validator_flags}"
      "KATTIS_CHECKER|${CMAKE_BINARY_DIR}/single-file/${kattis_checker}.cpp"
      "CMS_CHECKER|$<TARGET_FILE:${cms_checker}>" "EJUDGE_CHECKER|$<TARGET_FILE:${ejudge_checker}>"
      "BOCA_CHECKER|$<TARGET_FILE:${boca_checker}>" "EJUDGE_SHORT_NAME|${arg_EJUDGE_SHORT_NAME}"
      "STATEMENT_LANGUAGES|${statement_languages}")
    string(FIND "${pair}" "|" bar)
    string(SUBSTRING "${pair}" 0 ${bar} key)
    math(EXPR bar "${bar} + 1")
    string(SUBSTRING "${pair}" ${bar} -1 value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(APPEND text "set(PROBLEM_${key} \"${value}\")\n")
  endforeach()
  set(programs "")
  set(program_targets "")
  foreach(kind INPUT_VALIDATOR VISUALIZER)
    if(DEFINED arg_${kind})
      string(APPEND text "set(PROBLEM_${kind} \"${CMAKE_BINARY_DIR}/single-file/${arg_${kind}}.cpp\")\n")
      list(APPEND programs ${CMAKE_BINARY_DIR}/single-file/${arg_${kind}}.cpp)
      list(APPEND program_targets single-file-${arg_${kind}})
    endif()
  endforeach()
  find_program(CHECKLIB_PDFLATEX pdflatex)
  find_program(CHECKLIB_PYTHON3 python3)
  find_program(CHECKLIB_ZIP zip)
  foreach(tool PDFLATEX PYTHON3 ZIP)
    if(CHECKLIB_${tool})
      string(APPEND text "set(PROBLEM_${tool} \"${CHECKLIB_${tool}}\")\n")
    endif()
  endforeach()
  file(GENERATE OUTPUT ${description} CONTENT "${text}")

  get_property(scripts GLOBAL PROPERTY CHECKLIB_PROBLEM_SCRIPTS)
  set(inputs ${description} ${solutions} ${solution} ${arg_TESTS_DEPENDS})
  foreach(folder STATEMENTS SAMPLES SECRETS)
    # A folder the build makes is TESTS_DEPENDS's to track: globbed, it would change under it.
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${arg_${folder}}" NORMALIZE made)
    if(DEFINED arg_${folder} AND NOT made)
      file(GLOB_RECURSE files CONFIGURE_DEPENDS ${arg_${folder}}/*)
      list(APPEND inputs ${files})
    endif()
  endforeach()
  file(GLOB_RECURSE script_files CONFIGURE_DEPENDS ${scripts}/*)
  list(APPEND inputs ${script_files})

  # One step per judge, each writing its upload whole, from nothing, the statements' PDFs
  # first (for DOMjudge, CMS and BOCA), all in one command: targets that shared a generated
  # file would each run its rule, side by side, in a parallel Makefile build.
  if(NOT CHECKLIB_PDFLATEX)
    message(WARNING "${where}: no pdflatex, so the CMS task and the BOCA zip get no statement"
      " (CMS then imports it only with -S)")
  endif()
  set(steps statements kattis domjudge cms ejudge boca)
  set(outputs ${root}/statements/made ${root}/kattis/${name}/problem.yaml ${root}/domjudge/${name}.zip
    ${root}/cms/${name}.zip ${root}/ejudge/serve-problem.cfg ${root}/boca/${name}.zip)
  set(executables ${CMAKE_BINARY_DIR}/single-file/${kattis_checker}.cpp ${programs}
    ${cms_checker} ${ejudge_checker} ${boca_checker})
  set(after single-file-${kattis_checker} ${program_targets} ${cms_checker} ${ejudge_checker} ${boca_checker})
  set(commands "")
  foreach(step ${steps})
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -DPROBLEM=${description} -P ${scripts}/${step}.cmake)
  endforeach()
  add_custom_command(OUTPUT ${outputs} ${commands}
    DEPENDS ${inputs} ${executables}
    COMMENT "${name}: every judge's upload in ${root}"
    VERBATIM)
  add_custom_target(${name}-uploads ALL DEPENDS ${outputs})
  add_dependencies(${name}-uploads ${after})
  # A target per judge, for the command that names the upload it wants.
  foreach(step ${steps})
    if(NOT step STREQUAL "statements")
      add_custom_target(${name}-${step})
      add_dependencies(${name}-${step} ${name}-uploads)
    endif()
  endforeach()
  # For whoever checks the uploads (the library's own suite): the problems and their solutions.
  set_property(GLOBAL APPEND PROPERTY CHECKLIB_PROBLEMS ${name})
  set_property(GLOBAL PROPERTY CHECKLIB_PROBLEM_SOLUTIONS_${name} ${solution} ${solutions})
endfunction()
