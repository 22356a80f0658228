// Pictures of arbitrary checks. The first two bytes give the input file's length
// (little-endian), the rest is split into the input and the output file. Properties: every
// check is drawn, as SVG and as HTML, both parse as XML, and the drawing's data-verdict
// names the verdict the check ended with.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "checker/decision_record.h"
#include "checker/verify_answer.h"
#include "fuzz/run_harness.h"
#include "picture/capture_verdict.h"
#include "picture/collect_model.h"
#include "picture/html_writer.h"
#include "picture/svg_writer.h"
#include "tests/support/in_process_run.h"

namespace {

// Parses the markup as XML; returns the root's data-verdict, or aborts when it is no XML.
std::string VerdictOfMarkup(const std::string& markup, bool html) {
  xmlDocPtr document = xmlReadMemory(markup.data(), static_cast<int>(markup.size()), "picture", "UTF-8",
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (document == nullptr) std::abort();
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
  xmlChar* verdict = xmlGetProp(svg, reinterpret_cast<const xmlChar*>("data-verdict"));
  std::string value = verdict != nullptr ? reinterpret_cast<const char*>(verdict) : "";
  xmlFree(verdict);
  xmlFreeDoc(document);
  return value;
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

  testing_support::ResetRunState();
  const picture::CapturedVerdict verdict = picture::RunCheck(input.c_str(), output.c_str(), "/dev/null");
  const picture::PictureModel model = picture::CollectModel(verdict);
  const std::string mark(picture::VerdictMark(verdict.kind));
  if (VerdictOfMarkup(picture::SvgDocument(model), false) != mark) std::abort();
  if (VerdictOfMarkup(picture::HtmlReport(model), true) != mark) std::abort();
  return 0;
}
