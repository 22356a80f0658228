// The Windows form of the child runner. A program starts as a judging system on Windows
// starts it: a new process with its own UTF-16 command line and working folder, standard
// output and standard error each captured into a file. Windows cannot fork, so a piece of
// the library runs in this process:
// the platform's end-of-process hook turns the exit into an exception caught here, standard
// error (the system's handle and the C runtime's descriptor 2, in binary mode) points at a
// temporary file for the run, and the working folder is changed and put
// back. Privileges cannot be dropped; a read-only file binds every user on Windows anyway.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness/capture_file_windows.h"
#include "harness/child_run.h"
#include "harness/cp866_reference.h"
#include "harness/in_process_run.h"
#include "platform/command_line.h"
#include "platform/process_exit.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

struct ChildRunEnded {
  std::uint8_t code;
};

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  std::wstring wide(utf8.size(), L'\0');
  const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                                        static_cast<int>(wide.size()));
  wide.resize(static_cast<std::size_t>(units));
  return wide;
}

// The quoting the C runtime's argument parser undoes: quotes around every argument, a
// backslash before each quote, and the backslashes in front of a quote doubled.
void AppendQuoted(std::wstring& line, const std::wstring& argument) {
  line += L'"';
  std::size_t backslashes = 0;
  for (const wchar_t unit : argument) {
    if (unit == L'\\') {
      ++backslashes;
      continue;
    }
    line.append(unit == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    line += unit;
  }
  line.append(2 * backslashes, L'\\');
  line += L'"';
}

// The variables the checker and the picture tools read as they run: a child has them only
// when the options give them, never from the test's own environment.
const wchar_t* const kReadByTheProduct[] = {L"CUTS_RULE", L"CHECKLIB_LANG", L"NO_COLOR"};
// The options give a POSIX search path: a Windows child keeps this process's, the system's.
// (The Windows build reads no locale variable: the options' LC_ALL is set and changes nothing.)
const wchar_t* const kKeptFromThisProcess[] = {L"PATH"};

// A variable's name: up to the first '=' after the first unit (the system's own entries,
// such as a drive's folder, begin with one), upper case, as the system compares names.
std::wstring NameOf(const std::wstring& entry) {
  std::wstring name = entry.substr(0, entry.find(L'=', 1));
  for (wchar_t& unit : name) unit = static_cast<wchar_t>(std::towupper(unit));
  return name;
}

bool Listed(const std::wstring& name, const auto& list) {
  return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

// The child's environment block: this process's, the product's variables taken out, then
// each NAME=value of the options set over it; sorted by name, each entry ended by a zero
// unit and the block by another.
std::wstring ChildEnvironment(const std::vector<std::string>& settings) {
  std::vector<std::wstring> entries;
  if (wchar_t* const block = GetEnvironmentStringsW(); block != nullptr) {
    for (const wchar_t* entry = block; *entry != L'\0'; entry += std::wcslen(entry) + 1)
      if (!Listed(NameOf(entry), kReadByTheProduct)) entries.emplace_back(entry);
    FreeEnvironmentStringsW(block);
  }
  for (const std::string& setting : settings) {
    const std::wstring entry = Wide(setting);
    const std::wstring name = NameOf(entry);
    if (Listed(name, kKeptFromThisProcess)) continue;
    std::erase_if(entries, [&](const std::wstring& kept) { return NameOf(kept) == name; });
    entries.push_back(entry);
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const std::wstring& a, const std::wstring& b) { return NameOf(a) < NameOf(b); });
  std::wstring block;
  for (const std::wstring& entry : entries) block.append(entry).push_back(L'\0');
  block.push_back(L'\0');
  return block;
}

std::string ReadBackAndClose(HANDLE file) {
  std::string bytes = ReadBack(file);
  CloseHandle(file);
  return bytes;
}

[[noreturn]] void ThrowChildRunEnded(std::uint8_t code) { throw ChildRunEnded{code}; }

// Puts standard error, the working folder and the library back however the run ends.
class RunScope {
 public:
  RunScope(HANDLE capture, const std::string& workingDirectory)
      : savedError_(GetStdHandle(STD_ERROR_HANDLE)), savedDescriptor_(_dup(2)), savedFolder_(fs::current_path()) {
    HANDLE copy = nullptr;
    DuplicateHandle(GetCurrentProcess(), capture, GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS);
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(copy), _O_BINARY);
    _dup2(descriptor, 2);
    _close(descriptor);
    _setmode(2, _O_BINARY);
    SetStdHandle(STD_ERROR_HANDLE, capture);
    if (!workingDirectory.empty()) fs::current_path(fs::path(std::u8string(workingDirectory.begin(), workingDirectory.end())));
  }
  ~RunScope() {
    if (savedDescriptor_ >= 0) {
      _dup2(savedDescriptor_, 2);
      _close(savedDescriptor_);
    }
    SetStdHandle(STD_ERROR_HANDLE, savedError_);
    std::error_code ignored;
    fs::current_path(savedFolder_, ignored);
    ResetRunState();
  }
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

 private:
  HANDLE savedError_;
  int savedDescriptor_;
  fs::path savedFolder_;
};

}  // namespace

ChildOutcome RunInChild(const ChildOptions& options, const std::function<void()>& body) {
  platform::SetEndProcessHook(ThrowChildRunEnded);
  const HANDLE capture = CreateCaptureFile(L"err", false);
  std::vector<const char*> argv;
  for (const std::string& argument : options.commandLine) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  ChildOutcome outcome;
  {
    RunScope scope(capture, options.workingDirectory);
    platform::RecordCommandLine(static_cast<int>(options.commandLine.size()), argv.data());
    ResetRunState();
    try {
      body();
      outcome.exitCode = 99;
    } catch (const ChildRunEnded& ended) {
      outcome.exitCode = ended.code;
    }
  }
  outcome.console = ReadBack(capture);
  CloseHandle(capture);
  return outcome;
}

ChildOutcome RunProgram(const std::string& program, const ChildOptions& options) {
  if (options.terminal || options.dropPrivileges || options.feed || options.standardInputClosed ||
      options.standardOutputClosed || options.standardErrorClosed)
    throw std::logic_error("not a way a judging system on Windows starts a checker");
  std::wstring line;
  for (const std::string& argument : options.commandLine) {
    if (!line.empty()) line += L' ';
    AppendQuoted(line, Wide(argument));
  }
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  // The named file, else NUL: a child never reads the test's own standard input.
  const bool named = !options.standardInput.empty() && options.standardInput != "/dev/null";
  const std::wstring inputName = named ? Wide(options.standardInput) : L"NUL";
  const HANDLE input = CreateFileW(inputName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                   OPEN_EXISTING, 0, nullptr);
  const HANDLE error = CreateCaptureFile(L"out", true);
  const HANDLE output = CreateCaptureFile(L"out", true);

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input;
  startup.hStdOutput = output;
  startup.hStdError = error;
  PROCESS_INFORMATION process{};
  const std::wstring folder = Wide(options.workingDirectory);
  std::wstring environment = ChildEnvironment(options.environment);
  ChildOutcome outcome;
  // Under wine a start can fail for a moment while many programs start at once (seen with
  // eight tests in parallel): a program that is there is tried again a few times, a missing one
  // fails at once.
  const std::wstring path = Wide(program);
  const bool there = GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
  DWORD failure = 0;
  for (int attempt = 0;; ++attempt) {
    if (CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT,
                       environment.data(), folder.empty() ? nullptr : folder.c_str(), &startup, &process) != 0)
      break;
    failure = GetLastError();
    if (!there || attempt == 4) {
      // As on POSIX: a program that never ran has no outcome a test could take for its own.
      CloseHandle(input);
      CloseHandle(error);
      CloseHandle(output);
      throw std::runtime_error("cannot start " + program + " (error " + std::to_string(failure) + ")");
    }
    Sleep(200 * (attempt + 1));
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  if (GetExitCodeProcess(process.hProcess, &code) != 0) outcome.exitCode = static_cast<int>(code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  CloseHandle(input);
  outcome.console = ReadBackAndClose(error);
  outcome.standardOutput = ReadBackAndClose(output);
  if (!options.resultFile.empty()) {
    const fs::path folderPath = fs::path(std::u8string(options.workingDirectory.begin(), options.workingDirectory.end()));
    const fs::path name = fs::path(std::u8string(options.resultFile.begin(), options.resultFile.end()));
    const fs::path path = name.is_absolute() || options.workingDirectory.empty() ? name : folderPath / name;
    outcome.resultWritten = fs::exists(path);
    if (outcome.resultWritten) {
      std::ifstream file(path, std::ios::binary);
      outcome.result.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
  }
  return outcome;
}

std::string Cp866(std::string_view utf8) { return Utf8ToCp866(utf8); }

}  // namespace testing_support
