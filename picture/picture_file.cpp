#include "picture/picture_file.h"

#include <cstdio>
#include <cstring>

#include "picture/capture_verdict.h"
#include "picture/collect_model.h"
#include "picture/html_writer.h"
#include "picture/svg_writer.h"
#include "platform/console.h"

namespace picture {
namespace {

constexpr auto kCannotCreate = checklib::Say(u8"не удаётся создать {}", "cannot create {}");
constexpr auto kCannotWrite = checklib::Say(u8"не удаётся записать {}", "cannot write {}");

bool EndsWith(const std::string& name, const char* ending) {
  const std::size_t length = std::strlen(ending);
  if (name.size() < length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    const char c = name[name.size() - length + i];
    if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != ending[i]) return false;
  }
  return true;
}

std::string WriteWhole(const std::string& path, const std::string& bytes, checklib::Language language) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return Fill(language, kCannotCreate, {path});
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0 || !written) return Fill(language, kCannotWrite, {path});
  return "";
}

}  // namespace

PictureFormat FormatOfName(const std::string& name) {
  if (EndsWith(name, ".svg")) return PictureFormat::Svg;
  if (EndsWith(name, ".html") || EndsWith(name, ".htm")) return PictureFormat::Html;
  return PictureFormat::Unknown;
}

std::string DrawCheck(const char* inputPath, const char* outputPath, const char* answerPath, const std::string& picturePath,
                      PictureFormat format, checklib::Language language, const std::vector<std::string>& validatorFlags) {
  const PictureModel model = CollectModel(RunCheck(inputPath, outputPath, answerPath, validatorFlags), format == PictureFormat::Html);
  return WriteWhole(picturePath, format == PictureFormat::Html ? HtmlReport(model) : SvgDocument(model), language);
}

void ShowLine(std::string_view line) {
  platform::WriteConsole(std::string(line).append("\r\n"));
}

void ShowFailure(std::string_view program, std::string_view message) {
  ShowLine(std::string(program).append(": ").append(message));
}

}  // namespace picture
