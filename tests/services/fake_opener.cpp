// Stands in for xdg-open (and for sh, to catch a shell) in the browser tests: appends what
// it was started with to $KESTROVE_OPENER_LOG as one entry:
//   <program name> <parent pid> <argument count>\n  then per argument  <length>:<bytes>\n
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  const char* logPath = std::getenv("KESTROVE_OPENER_LOG");
  if (!logPath) return 2;
  const char* slash = std::strrchr(argv[0], '/');
  std::string entry = std::string(slash ? slash + 1 : argv[0]) + " " + std::to_string(getppid()) +
                      " " + std::to_string(argc - 1) + "\n";
  for (int i = 1; i < argc; ++i) {
    entry += std::to_string(std::strlen(argv[i])) + ":" + argv[i] + "\n";
  }
  const int fd = open(logPath, O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (fd < 0) return 3;
  flock(fd, LOCK_EX);
  const bool ok = write(fd, entry.data(), entry.size()) == static_cast<ssize_t>(entry.size());
  close(fd);
  return ok ? 0 : 4;
}
