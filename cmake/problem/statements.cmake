# The statements as PDFs, <build>/problems/<name>/statements/<code>.pdf, for the judges that
# show a PDF (CMS, BOCA): each problem.<code>.tex that problemtools renders, set by pdflatex
# with problemtools' two macros, and the samples behind it.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
set(folder ${PROBLEM_ROOT}/statements)
problem_fresh(${folder})
if(NOT PROBLEM_PDFLATEX)
  file(WRITE ${folder}/made "")
  return()
endif()
set(scratch ${folder}/tex)
problem_copy_statements(${scratch})
problem_tests(tests)
set(samples "")
set(count 0)
foreach(test ${tests})
  if(test MATCHES "^sample\\|(.*)$")
    math(EXPR count "${count} + 1")
    file(COPY_FILE ${CMAKE_MATCH_1}.in ${scratch}/sample-${count}.in)
    file(COPY_FILE ${CMAKE_MATCH_1}.ans ${scratch}/sample-${count}.ans)
    list(APPEND samples ${count})
  endif()
endforeach()

set(words_en "Sample|Input|Output")
set(words_ru "{\\fontencoding{T2A}\\selectfont Пример}|{\\fontencoding{T2A}\\selectfont Входные данные}|{\\fontencoding{T2A}\\selectfont Выходные данные}")
problem_statement_languages(languages)
foreach(language ${languages})
  string(REPLACE "|" ";" language "${language}")
  list(GET language 0 code)
  string(REPLACE "|" ";" words "${words_${code}}")
  list(GET words 0 sample_word)
  list(GET words 1 input_word)
  list(GET words 2 output_word)
  # The encodings problemtools' class loads: Latin text in T1, Cyrillic in OT2 (which the
  # statements choose themselves) or T2A.
  set(tex "\\documentclass[a4paper,11pt]{article}\n\\usepackage[OT2,T2A,T1]{fontenc}\n\\usepackage[utf8]{inputenc}\n"
    "\\usepackage{amsmath,amssymb,graphicx,verbatim}\n"
    "\\newcommand{\\problemname}[1]{\\begin{center}\\LARGE\\bfseries #1\\end{center}}\n"
    "\\newcommand{\\illustration}[3]{\\begin{figure}[h]\\centering\\includegraphics[width=#1\\linewidth]{#2}\\par\\small #3\\end{figure}}\n"
    "\\begin{document}\n\\input{problem.${code}}\n")
  foreach(sample ${samples})
    string(APPEND tex "\\section*{${sample_word} ${sample}}\n\\textbf{${input_word}}\n\\verbatiminput{sample-${sample}.in}\n"
      "\\textbf{${output_word}}\n\\verbatiminput{sample-${sample}.ans}\n")
  endforeach()
  string(APPEND tex "\\end{document}\n")
  file(WRITE ${scratch}/statement-${code}.tex ${tex})
  execute_process(COMMAND ${PROBLEM_PDFLATEX} -interaction=nonstopmode -halt-on-error statement-${code}.tex
    WORKING_DIRECTORY ${scratch} OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT EXISTS ${scratch}/statement-${code}.pdf)
    message(FATAL_ERROR "${PROBLEM_NAME}: pdflatex failed on problem.${code}.tex:\n${log}")
  endif()
  file(COPY_FILE ${scratch}/statement-${code}.pdf ${folder}/${code}.pdf)
endforeach()
file(REMOVE_RECURSE ${scratch})
file(WRITE ${folder}/made "")
