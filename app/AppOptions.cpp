/*
 * Turns the command line into one AppOptions value, or into a one-sentence reason for refusing it.
 * Parse walks the arguments once from left to right; its lambdas share the loop's index, so an
 * option that needs a value also consumes the argument after it. The first bad argument ends the
 * parse, and a repeated option keeps its last value. The rule that joins two options is checked
 * after the walk, as they may come in either order.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <string_view>

const char* AppOptions::Usage() {
  return "usage: toys [--headless] [--frames N] [--data DIR] [--package FILE] [--screenshot FILE]\n"
         "            [--record FILE | --replay FILE] [--until-scene NAME] [--offline] [--ravage ID]";
}

std::optional<AppOptions> AppOptions::Parse(int argc, char** argv, std::string& error) {
  AppOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&](std::string_view name) -> const char* {
      if (i + 1 >= argc) {
        error = std::string(name) + " needs a value";
        return nullptr;
      }
      // Steps the outer loop past the value too. `arg` still views the option itself, so a later
      // message names the option, not its value.
      return argv[++i];
    };
    auto text = [&](std::string& out) {
      const char* v = value(arg);
      if (!v) return false;
      out = v;
      return true;
    };
    auto number = [&](int& out, const char* what) {
      const char* v = value(arg);
      if (!v) return false;
      std::string_view digits(v);
      auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
      // The whole text must be a number from 0 up: "12x" stops before its end, "-3" is below zero,
      // and a number too large for int sets `ec`.
      if (ec != std::errc() || end != digits.data() + digits.size() || out < 0) {
        error = std::string(arg) + " needs " + what;
        return false;
      }
      return true;
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--offline") {
      options.offline = true;
    } else if (arg == "--frames") {
      if (!number(options.frames, "a whole number")) return std::nullopt;
    } else if (arg == "--ravage") {
      if (!number(options.ravagePlayer, "a saved toy's id")) return std::nullopt;
    } else if (arg == "--data") {
      if (!text(options.dataDir)) return std::nullopt;
    } else if (arg == "--package") {
      if (!text(options.packagePath)) return std::nullopt;
    } else if (arg == "--screenshot") {
      if (!text(options.screenshotPath)) return std::nullopt;
    } else if (arg == "--record") {
      if (!text(options.recordPath)) return std::nullopt;
    } else if (arg == "--replay") {
      if (!text(options.replayPath)) return std::nullopt;
    } else if (arg == "--until-scene") {
      if (!text(options.untilScene)) return std::nullopt;
    } else {
      error = "unknown option " + std::string(arg);
      return std::nullopt;
    }
  }
  if (!options.recordPath.empty() && !options.replayPath.empty()) {
    error = "--record and --replay cannot go together";
    return std::nullopt;
  }
  return options;
}
