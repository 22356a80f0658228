// Pictures of arbitrary checks, held against the real checker. The first two bytes give the
// input file's length (little-endian), the rest is split into the input and the output file.
// Properties: every check is drawn, as SVG and as HTML, both parse as XML, and the
// drawing's data-verdict and data-comment say what a fresh process of the checker itself
// reports for the same files (its result file, or its console line on a checker failure).
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/run_harness.h"
#include "harness/child_run.h"
#include "harness/in_process_run.h"
#include "picture/capture_verdict.h"
#include "picture/collect_model.h"
#include "picture/html_writer.h"
#include "picture/svg_writer.h"
#include "picture/xml_text.h"

namespace {

struct Shown {
  std::string verdict;  // data-verdict
  std::string comment;  // data-comment, as XML reads it
};

xmlDocPtr Parsed(const std::string& markup) {
  xmlDocPtr document = xmlReadMemory(markup.data(), static_cast<int>(markup.size()), "picture", "UTF-8",
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (document == nullptr) std::abort();
  return document;
}

std::string Attribute(xmlNodePtr node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  std::string text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return text;
}

// Parses the markup as XML (aborts when it is none) and reads the drawing's marks.
Shown ShownBy(const std::string& markup, bool html) {
  xmlDocPtr document = Parsed(markup);
  xmlNodePtr svg = xmlDocGetRootElement(document);
  if (html) {  // html → body → div → svg
    for (const char* name : {"body", "div", "svg"}) {
      xmlNodePtr child = svg->children;
      while (child != nullptr && !(child->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(child->name), name) == 0))
        child = child->next;
      if (child == nullptr) std::abort();
      svg = child;
    }
  }
  Shown shown{Attribute(svg, "data-verdict"), Attribute(svg, "data-comment")};
  xmlFreeDoc(document);
  return shown;
}

// The checker's comment as an attribute of the picture reads: the picture's own text policy
// for code page 866 bytes, read back by the XML parser.
std::string AsAttribute(const std::string& cp866) {
  xmlDocPtr document = Parsed("<c v=\"" + picture::Cp866ToXml(cp866) + "\"/>");
  std::string text = Attribute(xmlDocGetRootElement(document), "v");
  xmlFreeDoc(document);
  return text;
}

struct Reported {
  std::string verdict;
  std::string comment;  // code page 866
  bool commentCut;      // the console line was cut at 255 bytes: only its start is known
};

// The mark of each result number the checker writes, and of its checker failure.
constexpr const char* kMarkOfResult[] = {"ok", "wrong-answer", "presentation-error"};
constexpr const char* kCheckerFailureMark = "checker-failure";
constexpr std::size_t kConsoleLineBytes = 255;

std::string Field(const std::string& bytes, const std::string& key) {
  const std::size_t at = bytes.find(key);
  if (at == std::string::npos) return "";
  const std::size_t end = bytes.find("\r\n", at);
  return bytes.substr(at + key.size(), end == std::string::npos ? std::string::npos : end - at - key.size());
}

// What a fresh process of the checker reports for the files: the result file when it wrote
// one; on a checker failure, the console line "ОШИБКА <comment> \r\n".
Reported ReportedByChecker(const std::string& input, const std::string& output) {
  const std::string result = fuzzing::WorkFolder() + "/picture-result";
  std::remove(result.c_str());
  testing_support::ChildOptions options({"checker", input, output, "/dev/null", result});
  options.resultFile = result;
  const testing_support::ChildOutcome fresh = testing_support::RunProgram(CHECKER_BINARY, options);
  if (fresh.exitCode == 0 && fresh.resultWritten) {
    const int number = std::atoi(Field(fresh.result, ".Result Number = ").c_str());
    if (number < 0 || number > 2) std::abort();
    return {kMarkOfResult[number], Field(fresh.result, ".Check Comments = "), false};
  }
  if (fresh.exitCode != 5) std::abort();
  const std::size_t blank = fresh.console.find(' ');
  std::string comment = blank == std::string::npos ? "" : fresh.console.substr(blank + 1);
  const bool cut = fresh.console.size() >= kConsoleLineBytes && !fresh.console.ends_with(" \r\n");
  if (!cut && comment.ends_with(" \r\n")) comment.resize(comment.size() - 3);
  // The line is cut at 255 bytes with its end: a cut may fall inside the blank and CR LF behind
  // the comment. Whatever of them is left is no part of the comment (a blank of the comment's
  // own dropped with it only shortens the prefix compared).
  if (cut && comment.ends_with(" \r")) comment.resize(comment.size() - 2);
  if (cut && comment.ends_with(' ')) comment.resize(comment.size() - 1);
  return {kCheckerFailureMark, comment, cut};
}

// To standard output: the fuzzer runs with standard error closed.
[[noreturn]] void Mismatch(const char* what, const Shown& shown, const Reported& reported) {
  std::printf("%s: the picture shows \"%s\" \"%s\", the checker reports \"%s\" \"%s\"\n", what, shown.verdict.c_str(),
              shown.comment.c_str(), reported.verdict.c_str(), AsAttribute(reported.comment).c_str());
  std::fflush(stdout);
  std::abort();
}

void ExpectSame(const char* what, const Shown& shown, const Reported& reported) {
  const std::string comment = AsAttribute(reported.comment);
  if (shown.verdict != reported.verdict) Mismatch(what, shown, reported);
  if (reported.commentCut ? !shown.comment.starts_with(comment) : shown.comment != comment)
    Mismatch(what, shown, reported);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  static const std::string input = fuzzing::WorkFolder() + "/picture-input";
  static const std::string output = fuzzing::WorkFolder() + "/picture-output";
  std::size_t inputSize = data[0] | (data[1] << 8);
  if (inputSize > size - 2) inputSize = size - 2;
  fuzzing::WriteFile(input, data + 2, inputSize);
  fuzzing::WriteFile(output, data + 2 + inputSize, size - 2 - inputSize);

  const picture::PictureModel model = picture::CollectModel(picture::RunCheck(input.c_str(), output.c_str(), nullptr));
  const Reported reported = ReportedByChecker(input, output);
  ExpectSame("SVG", ShownBy(picture::SvgDocument(model), false), reported);
  ExpectSame("HTML", ShownBy(picture::HtmlReport(model), true), reported);
  return 0;
}
