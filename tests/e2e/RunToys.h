#pragma once
// Starts the real program, collects what it printed, and reads what it wrote.
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/Texture2D.h"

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

// The arguments of a headless run on the built package over the data folder `data`.
inline std::string Headless(const std::filesystem::path& data) {
  return std::string("--headless --package ") + TOYS_PACKAGE_PATH + " --data " + data.string();
}

// The whole file; empty when it cannot be read.
inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The image of a PNG file (a screenshot, a saved photo); false when it cannot be read.
inline bool LoadPng(const std::filesystem::path& png, eng::Texture2D& image) {
  const std::string bytes = ReadText(png);
  return image.LoadImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// The preferences of a player past the first level, in the data folder `data`: the game
// scene waits in the ready room instead of starting the first toy by itself.
inline void WriteReturningPlayer(const std::filesystem::path& data) {
  std::filesystem::create_directories(data);
  std::ofstream(data / "prefs.json")
      << R"({"float": {}, "int": {"playerLevel": 2}, "string": {"PLAYER_PREFS_VERSION": "1.0.0"}})";
}

}  // namespace e2e
