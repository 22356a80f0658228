/* The floor of a checker's start-up: open and stat the three files, read their first
 * block, write a small result file, exit. A checker cannot do less per run. Built as a
 * static PIE, like the released checker.
 *   floor <input file> <output file> <answer file> <result file> */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static char block[65536];

int main(int argc, char** argv) {
  if (argc < 5) return 2;
  for (int i = 1; i <= 3; ++i) {
    int fd = open(argv[i], O_RDONLY);
    if (fd < 0) continue;
    struct stat st;
    fstat(fd, &st);
    if (read(fd, block, sizeof block) < 0) return 3;
    close(fd);
  }
  static const char result[] = ".Result Number = 0\r\n.Result Description = ok\r\n.Check Comments = \r\n";
  int out = open(argv[4], O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (out < 0 || write(out, result, sizeof result - 1) < 0) return 4;
  close(out);
  return 0;
}
