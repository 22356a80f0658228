// Under the strict rule the order of the cuts never changes the verdict of a well-formed
// answer. Each input is read as a small polygon and K - 1 cuts whose ends mostly lie on it
// (at a vertex, or a quarter step along an edge), written out as the test and the answer;
// the answer is judged as written and with its cuts reversed, and the two exit codes must
// be the same accepted or wrong answer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "checker/verify_answer.h"
#include "checklib/command_line_setup.h"
#include "checklib/native_protocol.h"
#include "fuzz/run_harness.h"

namespace {

struct Bytes {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  int Next(int range) { return at < size ? data[at++] % range : 0; }
};

struct Vertex {
  int x, y;  // in quarters
};

// Every coordinate here is a non-negative number of quarters.
std::string Quarters(int value) {
  char text[32];
  std::snprintf(text, sizeof text, "%d.%02d", value / 4, value % 4 * 25);
  return text;
}

// An end: at a vertex or a quarter step along an edge; now and then anywhere, to reach the
// failures of the ends too.
std::string End(Bytes& bytes, const std::vector<Vertex>& polygon) {
  const int n = static_cast<int>(polygon.size());
  const int kind = bytes.Next(8);
  Vertex p{};
  if (kind == 0) {
    p = {bytes.Next(64), bytes.Next(64)};
  } else {
    const int edge = bytes.Next(n);
    const Vertex u = polygon[static_cast<std::size_t>(edge)];
    const Vertex v = polygon[static_cast<std::size_t>((edge + 1) % n)];
    const int step = kind == 1 ? 0 : bytes.Next(5);
    p = {u.x + (v.x - u.x) * step / 4, u.y + (v.y - u.y) * step / 4};
  }
  return Quarters(p.x) + " " + Quarters(p.y);
}

void Check() {
  checklib::InitCheckLibrary();
  checker::VerifyUnderRule(checker::CutRule::Strict);
}

int Judge(const std::string& input, const std::string& output) {
  const std::string& folder = fuzzing::WorkFolder();
  fuzzing::WriteFile(folder + "/input", reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  fuzzing::WriteFile(folder + "/output", reinterpret_cast<const std::uint8_t*>(output.data()), output.size());
  return fuzzing::RunCheck({"checker", folder + "/input", folder + "/output", folder + "/input"}, Check);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes bytes{data, size};
  const int n = 3 + bytes.Next(6);
  const int k = 2 + bytes.Next(4);
  std::vector<Vertex> polygon;
  std::string input = std::to_string(k) + " " + std::to_string(n) + "\n";
  // Coordinates on a grid of whole units, so that the quarter steps along edges are exact.
  for (int i = 0; i < n; ++i) {
    polygon.push_back({4 * bytes.Next(16), 4 * bytes.Next(16)});
    input += Quarters(polygon.back().x) + " " + Quarters(polygon.back().y) + "\n";
  }
  std::vector<std::string> cuts;
  for (int i = 0; i < k - 1; ++i) cuts.push_back(End(bytes, polygon) + " " + End(bytes, polygon));
  std::string written, reversed;
  for (const std::string& cut : cuts) written += cut + "\n";
  for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) reversed += *it + "\n";

  const int first = Judge(input, written);
  const int second = Judge(input, reversed);
  if (first != second || (first != 0 && first != 1)) {
    std::fprintf(stderr, "in this process: exit code %d as written, %d reversed\n%s--\n%s--\n%s", first, second,
                 input.c_str(), written.c_str(), reversed.c_str());
    std::abort();
  }
  return 0;
}
