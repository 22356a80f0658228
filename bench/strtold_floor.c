/* The floor of reading real numbers: the C library's strtold over the output and answer
 * files, number by number in step, each pair compared within 1e-6 (relative beyond 1), as
 * compare-reals does. Both files are read whole into memory first, so that only the
 * conversion is timed against the checker's reading.
 *   strtold_floor <input file> <output file> <answer file> */
#include <fcntl.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

static char* ReadWhole(const char* path) {
  int fd = open(path, O_RDONLY);
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0) return NULL;
  char* text = malloc((size_t)st.st_size + 1);
  size_t done = 0;
  while (text != NULL && done < (size_t)st.st_size) {
    ssize_t count = read(fd, text + done, (size_t)st.st_size - done);
    if (count <= 0) break;
    done += (size_t)count;
  }
  if (text != NULL) text[done] = '\0';
  close(fd);
  return text;
}

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  char* output = ReadWhole(argv[2]);
  char* answer = ReadWhole(argv[3]);
  if (output == NULL || answer == NULL) return 3;
  const char* o = output;
  const char* a = answer;
  for (unsigned long position = 1;; ++position) {
    char* oEnd;
    char* aEnd;
    const long double expected = strtold(a, &aEnd);
    const long double found = strtold(o, &oEnd);
    if (aEnd == a || oEnd == o) return aEnd == a && oEnd == o ? 0 : 1;
    const long double scale = fabsl(expected) > 1 ? fabsl(expected) : 1;
    if (fabsl(found - expected) > 1e-6L * scale) {
      printf("number %lu differs\n", position);
      return 1;
    }
    a = aEnd;
    o = oEnd;
  }
}
