// The pictures as a person sees them: rendered by a real browser (headless Chromium), the
// screenshot decoded, and its pixels counted. A wrong answer must show the fault's red, an
// accepted one the pieces' shades and no fault; every screenshot shows the drawing, not a
// blank or an error page. The screenshots stay in the build folder for a look.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "harness/child_run.h"
#include "casekit/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFileBytes;
using testing_support::RunProgram;

// Whatever the PNG's own layout, rgba holds four bytes per pixel, row by row from the top, so the
// counters below can step by four and width * height * 4 is its size.
struct Image {
  std::uint32_t width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// Each byte passes through uint8_t first, since a signed char of 0x80 or more would spread its
// sign over the higher bytes. Bytes 00 00 03 20 give 800.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  return (std::uint32_t(std::uint8_t(bytes[at])) << 24) | (std::uint32_t(std::uint8_t(bytes[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(bytes[at + 2])) << 8) | std::uint32_t(std::uint8_t(bytes[at + 3]));
}

// Takes the neighbour closest to a + b - c, a tie going to a, then to b. For a = 10, b = 20, c =
// 12 the estimate is 18, the distances are 8, 2 and 6, and the result is 20. The tie order is the
// PNG format's; another one would decode wrong pixels.
int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// 8-bit RGB or RGBA, not interlaced: what the browser writes.
Image DecodePng(const std::string& png) {
  if (png.size() < 8 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) throw std::runtime_error("not a PNG");
  Image image;
  int channels = 0;
  std::string compressed;
  for (std::size_t at = 8; at + 8 <= png.size();) {
    const std::uint32_t length = BigEndian(png, at);
    const std::string type = png.substr(at + 4, 4);
    if (type == "IHDR") {
      image.width = BigEndian(png, at + 8);
      image.height = BigEndian(png, at + 12);
      // The header's data starts at at + 8: width and height take four bytes each, then depth is
      // at + 16, colour type at + 17 and interlacing at + 20.
      if (png[at + 16] != 8 || png[at + 20] != 0) throw std::runtime_error("unexpected PNG format");
      channels = png[at + 17] == 6 ? 4 : png[at + 17] == 2 ? 3 : 0;
      if (channels == 0) throw std::runtime_error("unexpected PNG colour type");
    }
    // One zlib stream may be spread over several IDAT chunks, so they are joined before inflating.
    if (type == "IDAT") compressed += png.substr(at + 8, length);
    // The 12 bytes are the length, the type and the checksum around the data; the checksum is not
    // compared.
    at += 12 + length;
  }
  // Bytes of a row's pixels alone. In raw each row has one more in front, its filter number: 800
  // RGBA pixels are 3200 bytes here and 3201 there.
  const std::size_t stride = image.width * channels;
  std::vector<std::uint8_t> raw((stride + 1) * image.height);
  uLongf rawSize = raw.size();
  if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(compressed.data()), compressed.size()) != Z_OK)
    throw std::runtime_error("PNG data does not inflate");
  std::vector<std::uint8_t> pixels(stride * image.height);
  for (std::size_t y = 0; y < image.height; ++y) {
    const std::uint8_t filter = raw[y * (stride + 1)];
    for (std::size_t x = 0; x < stride; ++x) {
      const int value = raw[y * (stride + 1) + 1 + x];
      // The neighbour is the same channel of the previous pixel, hence the step of channels. It is
      // read from the decoded pixels, so rows must go downwards and bytes rightwards; beyond the
      // image's edge it counts as 0.
      const int left = x >= std::size_t(channels) ? pixels[y * stride + x - channels] : 0;
      const int up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const int upLeft = y > 0 && x >= std::size_t(channels) ? pixels[(y - 1) * stride + x - channels] : 0;
      const int predicted = filter == 1 ? left : filter == 2 ? up : filter == 3 ? (left + up) / 2 : filter == 4 ? Paeth(left, up, upLeft) : 0;
      // The sum wraps modulo 256, as the filters require: 250 + 10 is stored as 4.
      pixels[y * stride + x] = static_cast<std::uint8_t>(value + predicted);
    }
  }
  for (std::size_t i = 0; i < pixels.size(); i += channels) {
    image.rgba.insert(image.rgba.end(), {pixels[i], pixels[i + 1], pixels[i + 2], channels == 4 ? pixels[i + 3] : std::uint8_t(255)});
  }
  return image;
}

// Pixels within a small distance of the colour (anti-aliased edges excluded).
std::size_t PixelsOf(const Image& image, int r, int g, int b) {
  std::size_t count = 0;
  // Each channel is compared by itself, bounds included: 0xe0 is 224, so 214 to 234 match. Alpha
  // is not looked at.
  for (std::size_t i = 0; i < image.rgba.size(); i += 4)
    if (std::abs(image.rgba[i] - r) <= 10 && std::abs(image.rgba[i + 1] - g) <= 10 && std::abs(image.rgba[i + 2] - b) <= 10) ++count;
  return count;
}

std::size_t NearWhitePixels(const Image& image) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < image.rgba.size(); i += 4)
    if (image.rgba[i] >= 245 && image.rgba[i + 1] >= 245 && image.rgba[i + 2] >= 245) ++count;
  return count;
}

Image Screenshot(const std::string& file, const std::string& png, const std::string& profile) {
  std::vector<std::string> arguments{"--headless", "--disable-gpu", "--hide-scrollbars", "--user-data-dir=" + profile,
                                     "--screenshot=" + png, "--window-size=800,800", "file://" + file};
  if (geteuid() == 0) arguments.insert(arguments.begin(), "--no-sandbox");  // the sandbox refuses root
  // Inserted last so that it stands first, as the program's own name, ahead of --no-sandbox too.
  arguments.insert(arguments.begin(), CHROMIUM);
  testing_support::ChildOptions options(arguments);
  options.environment = testing_support::ThisEnvironment();  // a browser needs its home and more
  const auto outcome = RunProgram(CHROMIUM, options);
  if (outcome.exitCode != 0) throw std::runtime_error("chromium failed: " + outcome.console);
  return DecodePng(ReadFileBytes(png));
}

struct Look {
  const char* answer;
  const char* picture;
  bool fault;
  bool pieces;
};

TEST(PictureInBrowser, ShowsTheFaultOfAWrongAnswerAndThePiecesOfAnAcceptedOne) {
  if (std::string_view(CHROMIUM).empty()) GTEST_SKIP() << "chromium was not found when the build was configured";
  const Look looks[] = {
      {"correct.txt", "square-correct.svg", false, true},
      {"correct.txt", "square-correct.html", false, true},
      {"wrong.txt", "square-wrong.svg", true, false},
      {"wrong.txt", "square-wrong.html", true, false},
  };
  testing_support::TempDir profile;
  const fs::path shots = fs::path(SCREENSHOT_DIR);
  fs::create_directories(shots);
  for (const Look& look : looks) {
    SCOPED_TRACE(look.picture);
    // The screenshot's name keeps the picture's extension, so the SVG's and the HTML page's shots
    // do not overwrite each other.
    const std::string picture = (shots / look.picture).string();
    const auto made = RunProgram(PICTURE_BINARY, {{PICTURE_BINARY, "input.txt", look.answer, picture}, EXAMPLE_DIR});
    ASSERT_EQ(made.exitCode, 0) << made.console;
    const Image image = Screenshot(picture, picture + ".png", profile.path());
    // The pixel limits below are set for exactly this window size.
    ASSERT_EQ(image.width, 800u);
    ASSERT_EQ(image.height, 800u);
    const std::size_t all = std::size_t(image.width) * image.height;
    EXPECT_LT(NearWhitePixels(image), all * 9 / 10) << "mostly blank";
    EXPECT_GT(PixelsOf(image, 0x1f, 0x4e, 0x9c), 800u) << "the polygon's outline";
    const std::size_t faultRed = PixelsOf(image, 0xe0, 0x00, 0x00);
    if (look.fault) EXPECT_GT(faultRed, 1500u) << "the fault must be seen";
    else EXPECT_LT(faultRed, 20u);
    // Both shades are added up, so it does not matter which one a piece gets. An accepted answer
    // needs more than 640000 / 20 = 32000 such pixels.
    const std::size_t shaded = PixelsOf(image, 0xd4, 0xe9, 0xff) + PixelsOf(image, 0xff, 0xe4, 0xc1);
    if (look.pieces) EXPECT_GT(shaded, all / 20) << "the pieces' shades";
    else EXPECT_LT(shaded, 100u);
  }
}

// Pixels of the colour in the columns from `left` on (the inset's part of the drawing).
std::size_t PixelsRightOf(const Image& image, std::uint32_t left, int r, int g, int b) {
  std::size_t count = 0;
  for (std::uint32_t y = 0; y < image.height; ++y)
    for (std::uint32_t x = left; x < image.width; ++x) {
      const std::size_t i = (std::size_t(y) * image.width + x) * 4;
      if (std::abs(image.rgba[i] - r) <= 10 && std::abs(image.rgba[i + 1] - g) <= 10 && std::abs(image.rgba[i + 2] - b) <= 10) ++count;
    }
  return count;
}

// An end a ten-millionth off the edge's line: on the drawing it lies on the line; the inset
// shows the end's red ring apart from the orange line, in its purple box. An end plainly off
// gets no box.
TEST(PictureInBrowser, ShowsAFaultTooSmallToSeeMagnified) {
  if (std::string_view(CHROMIUM).empty()) GTEST_SKIP() << "chromium was not found when the build was configured";
  testing_support::TempDir work, profile;
  work.Write("input.txt", "2 4 0 0 10 0 10 10 0 10");
  const fs::path shots = fs::path(SCREENSHOT_DIR);
  fs::create_directories(shots);
  const struct {
    const char* output;
    const char* picture;
    bool inset;
  } looks[] = {{"5 0.0000001 0 10", "inset-end.svg", true}, {"5 0.0000001 0 10", "inset-end.html", true}, {"5 -2 0 10", "no-inset.svg", false}};
  for (const auto& look : looks) {
    SCOPED_TRACE(look.picture);
    work.Write("output.txt", look.output);
    const std::string picture = (shots / look.picture).string();
    const auto made = RunProgram(PICTURE_BINARY, {{PICTURE_BINARY, "input.txt", "output.txt", picture}, work.path()});
    ASSERT_EQ(made.exitCode, 0) << made.console;
    const Image image = Screenshot(picture, picture + ".png", profile.path());
    const std::size_t purple = PixelsOf(image, 0x7b, 0x2f, 0xbf);
    // Right of the drawing's own part (540 of 800 units), however the page scales the picture.
    constexpr std::uint32_t kInsetColumn = 560;
    if (look.inset) {
      EXPECT_GT(purple, 600u) << "the box and the square";
      EXPECT_GT(PixelsRightOf(image, kInsetColumn, 0xe0, 0x00, 0x00), 30u) << "the end's ring, magnified";
      EXPECT_GT(PixelsRightOf(image, kInsetColumn, 0xe0, 0x8a, 0x00), 50u) << "the edge's line, magnified";
    } else {
      EXPECT_LT(purple, 20u);
    }
  }
}

}  // namespace
