#pragma once
// What the operating system hands out for an open file: a descriptor on POSIX systems, a
// handle on Windows. Only the platform's own code looks inside.

namespace platform {

#if defined(_WIN32)
using NativeFile = void*;  // a HANDLE
#else
using NativeFile = int;
#endif

}  // namespace platform
