#pragma once
// What one run of the case runner found: each expectation that fails is written to standard
// error at once, under the places it was checked in (the case, the protocol, the language),
// with both values shown byte for byte; the runner's exit code says whether any failed.
#include <map>
#include <string>
#include <vector>

namespace testing_support {

class CaseChecks {
 public:
  // The place of the checks made while it lives, innermost last.
  class Place {
   public:
    Place(CaseChecks& checks, std::string name) : checks_(checks) { checks_.places_.push_back(std::move(name)); }
    ~Place() { checks_.places_.pop_back(); }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

   private:
    CaseChecks& checks_;
  };

  void Fail(const std::string& what);
  void True(bool holds, const std::string& what);
  void Equal(const std::string& what, long long expected, long long found);
  void Equal(const std::string& what, const std::string& expected, const std::string& found);
  void Equal(const std::string& what, const std::map<std::string, std::string>& expected,
             const std::map<std::string, std::string>& found);

  int failures() const { return failures_; }

 private:
  std::vector<std::string> places_;
  int failures_ = 0;
};

// Bytes as a C string literal would write them: every byte outside printable ASCII escaped.
std::string Quoted(const std::string& bytes);

}  // namespace testing_support
