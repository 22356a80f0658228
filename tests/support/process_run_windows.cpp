/*
 * Starts a program from UTF-8 names and waits for it to end. The arguments are converted to UTF-16
 * and quoted into the single command line Windows passes on, and the child inherits NUL as its
 * input and two capture files as its outputs. Those files are read back once it has ended.
 */
#include "tests/support/process_run_windows.h"

#include <windows.h>

#include "tests/support/capture_file_windows.h"

namespace testing_support {
namespace {

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  // UTF-16 never needs more units than UTF-8 has bytes: a two-byte character takes one unit, a
  // four-byte one two. The byte count is therefore room enough, and the resize cuts off what was
  // not used.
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
    // A quote behind one backslash gets 2 * 1 + 1 = 3 of them: two read back as one, the third
    // escapes the quote. Before other characters backslashes are literal and keep their number.
    line.append(unit == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    line += unit;
  }
  // These stand before the closing quote: left single, the last one would turn that quote into
  // text.
  line.append(2 * backslashes, L'\\');
  line += L'"';
}

std::string ReadBackAndClose(HANDLE file) {
  std::string bytes = ReadBack(file);
  CloseHandle(file);
  return bytes;
}

}  // namespace

ProgramOutcome RunProgram(const std::string& program, const std::vector<std::string>& commandLine,
                          const std::string& workingDirectory) {
  std::wstring line;
  for (const std::string& argument : commandLine) {
    if (!line.empty()) line += L' ';
    AppendQuoted(line, Wide(argument));
  }
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  const HANDLE input = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING,
                                   0, nullptr);
  const HANDLE error = CreateCaptureFile(L"out", true);
  const HANDLE output = CreateCaptureFile(L"out", true);

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input;
  startup.hStdOutput = output;
  startup.hStdError = error;
  PROCESS_INFORMATION process{};
  const std::wstring folder = Wide(workingDirectory);
  ProgramOutcome outcome;
  // CreateProcessW may write into the command line, so it needs a mutable buffer.
  if (CreateProcessW(Wide(program).c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                     folder.empty() ? nullptr : folder.c_str(), &startup, &process) != 0) {
    // Waiting before reading cannot deadlock, since files, unlike pipes, do not fill up and block
    // the child.
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    if (GetExitCodeProcess(process.hProcess, &code) != 0) outcome.exitCode = static_cast<int>(code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(input);
  outcome.standardError = ReadBackAndClose(error);
  outcome.standardOutput = ReadBackAndClose(output);
  return outcome;
}

}  // namespace testing_support
