// The content builder's handling of code modules, kept apart from the rest of the build.
#include <filesystem>

#include "content/hotfix/ModuleSignature.h"
#include "engine/content/NameMatch.h"
#include "tools/CodeModulePacker.h"
#include "tools/ContentBuilder.h"

namespace Kel {

// Replaces each module's bytes in sources_ with the packed form and adds its signature as a
// further source, entered by index in keys_ and bundles_. A module that fails to pack, or whose
// signature name is taken, is reported and skipped while the loop goes on; a key that fails to
// load ends the whole pass.
void ContentBuilder::PackCodeModules() {
  for (const Source& source : resources_)
    if (CodeModulePacker::IsCodeModule(source.assetPath))
      Error(source.assetPath + ": code modules belong in a bundle, not in the built-in resources");

  CodeModulePacker packer;
  // The key is loaded when the first module turns up, so a build without modules does not touch
  // the key file.
  bool keyTried = false;
  const size_t count = sources_.size();  // signatures are appended behind
  for (size_t i = 0; i < count; ++i) {
    if (!CodeModulePacker::IsCodeModule(sources_[i].assetPath)) continue;
    if (!keyTried && !options_.signingKeyFile.empty()) {
      keyTried = true;
      std::string error;
      if (!packer.LoadKey(options_.signingKeyFile, error)) {
        Error(error);
        return;
      }
    }
    std::vector<uint8_t> stored, signature;
    std::string error;
    if (!packer.Pack(sources_[i].data, stored, signature, error)) {
      Error(sources_[i].assetPath + " " + error);
      continue;
    }
    sources_[i].data = std::move(stored);

    // Copying the module's source carries its folder, language and bundle over to the signature.
    Source sig = sources_[i];
    const std::filesystem::path modulePath(sources_[i].assetPath);
    const std::string stem = modulePath.stem().string();
    sig.assetPath = (modulePath.parent_path() / (ModuleSignature::EntryNameFor(stem) + ".bytes")).generic_string();
    sig.key = eng::LowerAscii(sig.folder) + "@" + eng::LowerAscii(ModuleSignature::EntryNameFor(stem));
    sig.data = std::move(signature);
    sig.meta.clear();
    bool taken = false;
    // Two sources may share a key when their languages differ; an empty language clashes with all
    // of them.
    for (size_t other : keys_[sig.key])
      taken |= sources_[other].language == sig.language || sources_[other].language.empty() || sig.language.empty();
    if (taken) {
      Error(sig.assetPath + ": the name " + sig.key + " is taken, and the module's signature needs it");
      continue;
    }
    // The move empties sig, so its key and bundle are read back through the index.
    sources_.push_back(std::move(sig));
    const size_t index = sources_.size() - 1;
    keys_[sources_[index].key].push_back(index);
    bundles_[sources_[index].bundleFile].sources.push_back(index);
  }
}

}  // namespace Kel
