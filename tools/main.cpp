// toys-content: builds the installed package from the content sources.
//   toys-content [--assets DIR] [--out FILE] [--platform NAME] [--version N] [--signing-key FILE]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/ContentBuilder.h"

// Exit codes tell the caller what happened: 2 for a bad command line, 1 for a failed build, 0 for
// success. Options are read left to right, so a repeated one takes its last value.
int main(int argc, char** argv) {
  Kel::ContentBuildOptions options;
  options.assetsFolder = "assets";
  options.packageFile = "build/package/toys.zip";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // False for the last argument, so an option that lacks its value falls through to the usage
    // message.
    const bool hasValue = i + 1 < argc;
    if (arg == "--assets" && hasValue) {
      options.assetsFolder = argv[++i];
    } else if (arg == "--out" && hasValue) {
      options.packageFile = argv[++i];
    } else if (arg == "--platform" && hasValue) {
      options.platform = argv[++i];
    } else if (arg == "--signing-key" && hasValue) {
      options.signingKeyFile = argv[++i];
    } else if (arg == "--version" && hasValue) {
      char* end = nullptr;
      const long version = std::strtol(argv[++i], &end, 10);
      // Text left after the digits, as in "12a", leaves end off the terminator and is refused. The
      // upper bound is the largest 32-bit int, so the cast below keeps the value.
      if (!end || *end != '\0' || version < 0 || version > 0x7fffffff) {
        std::fprintf(stderr, "toys-content: --version needs a whole number\n");
        return 2;
      }
      options.contentVersion = static_cast<int>(version);
    } else {
      std::fprintf(stderr,
                   "usage: toys-content [--assets DIR] [--out FILE] [--platform NAME] [--version N]"
                   " [--signing-key FILE]\n");
      return 2;
    }
  }
  Kel::ContentBuilder builder(options);
  if (!builder.Build()) {
    for (const std::string& error : builder.errors()) std::fprintf(stderr, "toys-content: %s\n", error.c_str());
    return 1;
  }
  std::printf("toys-content: %s: %d bundles, %zu files\n", options.packageFile.string().c_str(), builder.bundleCount(),
              builder.files().size());
  return 0;
}
