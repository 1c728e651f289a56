#pragma once
// Starts the real program and collects what it printed.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace e2e {

struct RunResult {
  int exitCode;
  std::string output;
};

// `environment` goes before the program ("SDL_VIDEODRIVER=offscreen"); without it the run
// has no display.
inline RunResult RunToys(const std::string& args, const std::string& environment = "") {
  const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") + environment +
                              " " + TOYS_BINARY_DIR + "/app/toys " + args + " 2>&1";
  RunResult result{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
  int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace e2e
