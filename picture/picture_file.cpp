/*
 * Turns a finished check into a picture on disk and reports failures on the console.
 * DrawCheckAndEnd stores the request in a file-level variable and hands DrawSeen to the check
 * runner. DrawSeen then collects the model, renders it whole in memory as HTML or SVG, and writes
 * it out. Failure texts travel back as strings, an empty one meaning success.
 */
#include "picture/picture_file.h"

#include <checklib/shown_name.h>

#include "picture/collect_model.h"
#include "picture/html_writer.h"
#include "picture/messages.h"
#include "picture/svg_writer.h"
#include "platform/console.h"
#include "platform/folder_separators.h"
#include "platform/native_file_writing.h"

namespace picture {
namespace {

using messages::tools::kCannotCreate;
using messages::tools::kCannotWrite;

// Only the letters of `name` are folded to lower case, so `ending` must be given in lower case:
// "A.SVG" matches ".svg", comparing from index 5 - 4 = 1.
bool EndsWith(std::string_view name, std::string_view ending) {
  if (name.size() < ending.size()) return false;
  for (std::size_t i = 0; i < ending.size(); ++i) {
    const char c = name[name.size() - ending.size() + i];
    if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != ending[i]) return false;
  }
  return true;
}

// The target as a message names it: the folder by the name rule, joined as the file was.
std::string ShownTarget(const PictureTarget& target) {
  if (target.folder == nullptr) return ShownName(target.name);
  return ShownName(target.folder).append(platform::SeparatorAfterFolder(target.folder)).append(target.name);
}

// In one write, through the platform: the file is created by the name the command line gave.
std::string WriteWhole(const PictureTarget& target, const std::string& bytes, checklib::Language language) {
  platform::NativeFile file{};
  const bool opened = target.folder == nullptr ? platform::OpenForWriting(target.name, file)
                                               : platform::OpenForWritingInFolder(target.folder, target.name, file);
  if (!opened) return Fill(language, kCannotCreate, {ShownTarget(target)});
  const bool written = platform::WriteAllToFile(file, bytes.data(), bytes.size());
  // The close comes first in the condition so that it runs even after a failed write; a failed
  // close counts as a failed write too.
  if (!platform::CloseFile(file) || !written) return Fill(language, kCannotWrite, {ShownTarget(target)});
  return "";
}

// What the tool's main asked for, for where its check ends.
struct Drawing {
  PictureTarget target;
  PictureFormat format;
  checklib::Language language;
  std::string_view program;
};
// DrawSeen receives nothing but the check's result, so the request reaches it through this
// variable.
Drawing drawing{};

int DrawSeen(const CheckSeen& seen) {
  const PictureModel model = CollectModel(seen, drawing.format == PictureFormat::Html);
  // Every format other than Html is drawn as SVG, Unknown included.
  const std::string failure =
      WriteWhole(drawing.target, drawing.format == PictureFormat::Html ? HtmlReport(model) : SvgDocument(model), drawing.language);
  if (failure.empty()) return 0;
  ShowFailure(drawing.program, failure);
  return 1;
}

}  // namespace

PictureFormat FormatOfName(std::string_view name) {
  if (EndsWith(name, ".svg")) return PictureFormat::Svg;
  if (EndsWith(name, ".html") || EndsWith(name, ".htm")) return PictureFormat::Html;
  return PictureFormat::Unknown;
}

void DrawCheckAndEnd(int argc, char** argv, const CheckArguments& files, const PictureTarget& target,
                     PictureFormat format, checklib::Language language, std::string_view program) {
  // Must be set before the check starts, since DrawSeen reads it.
  drawing = {target, format, language, program};
  RunCheckThenEnd(argc, argv, files, DrawSeen);
}

std::string ShownName(std::string_view name, std::string_view fallback) {
  if (name.empty()) return std::string(fallback);
  return std::string(checklib::ShownName(name).View());
}

void ShowLine(std::string_view line) {
  platform::WriteConsole(std::string(line).append("\r\n"));
}

void ShowFailure(std::string_view program, std::string_view message) {
  ShowLine(std::string(program).append(": ").append(message));
}

}  // namespace picture
