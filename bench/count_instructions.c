/* Runs a program to its end one instruction at a time under ptrace and counts the CPUID
 * and SYSCALL instructions it executes (x86-64 Linux only). A virtual machine traps every
 * CPUID, so their count is a cost of start-up that instruction counts under valgrind miss
 * (valgrind answers CPUID itself). The program's own output goes where this one's goes.
 *   count_instructions <program> [arguments...]
 * Prints: "<cpuid count> <syscall count> <instructions>". */
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <sys/ptrace.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const pid_t child = fork();
  if (child < 0) return 3;
  if (child == 0) {
    ptrace(PTRACE_TRACEME, 0, NULL, NULL);
    execv(argv[1], argv + 1);
    _exit(127);
  }
  int status;
  if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return 3;  // at the exec
  unsigned long cpuid = 0, syscalls = 0, steps = 0;
  int signal = 0;  /* one the program was sent, passed on with the next step */
  for (;;) {
    struct user_regs_struct regs;
    if (ptrace(PTRACE_GETREGS, child, NULL, &regs) == 0) {
      const uint16_t opcode = (uint16_t)ptrace(PTRACE_PEEKTEXT, child, (void*)regs.rip, NULL);
      if (opcode == 0xA20F) ++cpuid;
      if (opcode == 0x050F) ++syscalls;
    }
    ++steps;
    if (ptrace(PTRACE_SINGLESTEP, child, NULL, (void*)(intptr_t)signal) != 0) return 3;
    if (waitpid(child, &status, 0) != child) return 3;
    if (WIFEXITED(status) || WIFSIGNALED(status)) break;
    signal = WIFSTOPPED(status) && WSTOPSIG(status) != SIGTRAP ? WSTOPSIG(status) : 0;
  }
  fprintf(stderr, "%lu %lu %lu\n", cpuid, syscalls, steps);
  return 0;
}
