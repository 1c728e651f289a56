#include "app/AppOptions.h"

#include <charconv>
#include <string_view>

std::optional<AppOptions> AppOptions::Parse(int argc, char** argv, std::string& error) {
  AppOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&](std::string_view name) -> const char* {
      if (i + 1 >= argc) {
        error = std::string(name) + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames") {
      const char* v = value(arg);
      if (!v) return std::nullopt;
      std::string_view text(v);
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), options.frames);
      if (ec != std::errc() || end != text.data() + text.size() || options.frames < 0) {
        error = "--frames needs a whole number";
        return std::nullopt;
      }
    } else if (arg == "--data") {
      const char* v = value(arg);
      if (!v) return std::nullopt;
      options.dataDir = v;
    } else if (arg == "--package") {
      const char* v = value(arg);
      if (!v) return std::nullopt;
      options.packagePath = v;
    } else {
      error = "unknown option " + std::string(arg);
      return std::nullopt;
    }
  }
  return options;
}
