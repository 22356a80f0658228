// The pictures' texts as a browser lays them out: every case of the suite (its crowded shapes
// too) and a few hostile tests, drawn as SVG and as a report, in both languages, under the classic rule and, where the
// case has strict expectations, the strict one. Headless Chromium opens them in a page of
// frames; a script (support/picture_layout.js) reads every text's box and reports a text on
// another, on a mark or on a line it does not label, a title or legend line past the width,
// a vertex, edge, cut or piece without a label, a report's line past the page.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness/child_run.h"
#include "casekit/case_folders.h"
#include "casekit/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;
using testing_support::RunProgram;

struct Picture {
  std::string name;  // the file's, in the work folder
  std::string caseName;
  const char* language;
  bool strict;
};

// Hostile tests the case folders do not hold: a scene of one point, of huge and of tiny
// coordinates, a polygon crossing itself, bytes that are markup and controls.
struct Hostile {
  const char* name;
  std::string input;
  std::string output;
};
const Hostile kHostile[] = {
    {"huge-coordinates", "3 3 -1e4931 -1e4931 1e4931 -1e4931 0 1e4931", "-1e4931 -1e4931 1e4931 -1e4931 0 0 1 1"},
    {"tiny-coordinates", "2 3 0 0 1e-4000 0 0 1e-4000", "0 0 1e-4000 1e-4000"},
    {"all-vertices-equal", "3 4 5 5 5 5 5 5 5 5", "5 5 6 6 1 1 2 2"},
    {"one-vertex", "2 1 3 4", "0 0 100 100"},
    {"self-crossing-polygon", "2 4 0 0 10 10 10 0 0 10", "0 0 10 0"},
    {"markup-and-controls", "2 3 0 0 1 0 0 1", std::string("<svg>&amp;\x1b\0\"", 13)},
};

// The pictures of every case whose verdict is the check's own (not its command line's).
std::vector<Picture> DrawEveryCase(const testing_support::TempDir& work) {
  std::vector<Picture> pictures;
  std::vector<fs::path> folders;
  for (const std::string& name : testing_support::CaseFolderNames(CASES_DIR)) folders.push_back(fs::path(CASES_DIR) / name);
  for (const Hostile& h : kHostile) {
    const fs::path folder = fs::path(work.path()) / h.name;
    fs::create_directory(folder);
    work.Write(std::string(h.name) + "/input.txt", h.input);
    work.Write(std::string(h.name) + "/output.txt", h.output);
    folders.push_back(folder);
  }
  for (const fs::path& folder : folders) {
    const std::string name = folder.filename().string();
    if (fs::exists(folder / "args") || !fs::is_regular_file(folder / "input.txt") || !fs::is_regular_file(folder / "output.txt"))
      continue;
    for (const bool strict : {false, true}) {
      if (strict && !fs::exists(folder / "expected-strict")) continue;
      for (const char* language : {"ru", "en"}) {
        for (const char* ending : {".svg", ".html"}) {
          const std::string picture = name + (strict ? "-strict-" : "-") + language + ending;
          testing_support::ChildOptions options({"picture", "input.txt", "output.txt", work.File(picture)}, folder.string());
          options.environment.push_back(std::string("CHECKLIB_LANG=") + language);
          if (strict) options.environment.push_back("CUTS_RULE=strict");
          const auto outcome = RunProgram(PICTURE_BINARY, options);
          EXPECT_EQ(outcome.exitCode, 0) << picture << ": " << outcome.console;
          pictures.push_back({picture, name, language, strict});
        }
      }
    }
  }
  return pictures;
}

// One page of frames, the script inlined: the browser lays out every frame before the load
// event, and the script writes its findings into the page that --dump-dom prints once the
// virtual time has run out (the frames read from their files: --allow-file-access-from-files).
std::string Page(const std::vector<Picture>& pictures, std::size_t from, std::size_t to, const std::string& script) {
  std::ostringstream page;
  page << "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>\n";
  for (std::size_t i = from; i < to; ++i)
    page << "<iframe width=\"800\" height=\"900\" data-name=\"" << pictures[i].name << "\" src=\"" << pictures[i].name
         << "\"></iframe>\n";
  page << "<script>" << script << "</script></body></html>\n";
  return page.str();
}

std::vector<std::string> Findings(const std::string& dom) {
  const std::size_t start = dom.find("<pre id=\"results\">"), end = dom.find("</pre>", start);
  std::vector<std::string> lines;
  if (start == std::string::npos || end == std::string::npos) return lines;
  std::istringstream text(dom.substr(start, end - start));
  for (std::string line; std::getline(text, line);)
    if (line.starts_with("ok ") || line.starts_with("fault ")) lines.push_back(line);
  return lines;
}

TEST(PictureLayout, NoTextStandsOnAnotherOrPastTheWidthAndEveryThingIsLabelled) {
  if (std::string_view(CHROMIUM).empty()) GTEST_SKIP() << "chromium was not found when the build was configured";
  testing_support::TempDir work, profile;
  const std::vector<Picture> pictures = DrawEveryCase(work);
  ASSERT_GT(pictures.size(), 300u);
  const std::string script = ReadFileBytes(LAYOUT_SCRIPT);
  constexpr std::size_t kFramesAPage = 120;
  std::size_t checked = 0;
  for (std::size_t from = 0; from < pictures.size(); from += kFramesAPage) {
    const std::size_t to = std::min(pictures.size(), from + kFramesAPage);
    const std::string page = work.Write("page.html", Page(pictures, from, to, script));
    std::vector<std::string> arguments{CHROMIUM, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                                       "--disable-background-networking", "--disable-component-update", "--disable-sync",
                                       "--user-data-dir=" + profile.path(), "--allow-file-access-from-files",
                                       "--virtual-time-budget=20000", "--dump-dom", "file://" + page};
    if (geteuid() == 0) arguments.insert(arguments.begin() + 1, "--no-sandbox");  // the sandbox refuses root
    testing_support::ChildOptions options(arguments);
    options.environment = testing_support::ThisEnvironment();  // a browser needs its home and more
    const auto outcome = RunProgram(CHROMIUM, options);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.console;
    for (const std::string& line : Findings(outcome.standardOutput)) {
      if (line.starts_with("ok ")) ++checked;
      else ADD_FAILURE() << line;
    }
  }
  EXPECT_EQ(checked, pictures.size()) << "pictures the browser did not report on";
}

}  // namespace
