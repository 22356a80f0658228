#include "picture/picture_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "picture/capture_verdict.h"
#include "picture/collect_model.h"
#include "picture/html_writer.h"
#include "picture/svg_writer.h"

namespace picture {
namespace {

bool EndsWith(const std::string& name, const char* ending) {
  const std::size_t length = std::strlen(ending);
  if (name.size() < length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    const char c = name[name.size() - length + i];
    if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != ending[i]) return false;
  }
  return true;
}

std::string WriteWhole(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return "cannot create " + path + ": " + std::strerror(errno);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const int writeError = errno;
  if (std::fclose(file) != 0 || !written) return "cannot write " + path + ": " + std::strerror(written ? errno : writeError);
  return "";
}

}  // namespace

PictureFormat FormatOfName(const std::string& name) {
  if (EndsWith(name, ".svg")) return PictureFormat::Svg;
  if (EndsWith(name, ".html") || EndsWith(name, ".htm")) return PictureFormat::Html;
  return PictureFormat::Unknown;
}

std::string DrawCheck(const char* inputPath, const char* outputPath, const char* answerPath, const std::string& picturePath,
                      PictureFormat format, const std::vector<std::string>& validatorFlags) {
  const PictureModel model = CollectModel(RunCheck(inputPath, outputPath, answerPath, validatorFlags));
  return WriteWhole(picturePath, format == PictureFormat::Html ? HtmlReport(model) : SvgDocument(model));
}

}  // namespace picture
