#include "content/hotfix/HotfixApp.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/hotfix/CodeModule.h"
#include "content/hotfix/HotfixSettings.h"
#include "content/hotfix/ModuleSignature.h"
#include "core/paths/FileDecode.h"
#include "engine/console/Console.h"
#include "engine/content/TextAsset.h"

namespace Kel {
namespace {

std::span<const uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The text asset's bytes through a handle that is given back at once; empty when missing.
std::string ReadEntry(const std::string& bundle, const std::string& name) {
  std::shared_ptr<Asset> handle = AssetBundleManager::LoadResource<eng::TextAsset>(bundle, name);
  if (!handle) return {};
  std::string bytes;
  if (auto* text = dynamic_cast<eng::TextAsset*>(handle->asset())) bytes = text->text();
  handle->Release();
  return bytes;
}

}  // namespace

HotfixApp::~HotfixApp() = default;

void HotfixApp::Load(const std::string& rABPath, const std::string& rHotfixModuleName) {
  if (asset) asset->Release();
  asset = AssetBundleManager::LoadResource<eng::TextAsset>(rABPath, rHotfixModuleName);
  auto* text = asset ? dynamic_cast<eng::TextAsset*>(asset->asset()) : nullptr;
  if (!text || text->size() == 0) {
    eng::Console::Error(text ? "Load DLL error" + text->text() : std::string("Load DLL error"));
    return;
  }
  const std::string what = rABPath + "/" + rHotfixModuleName;
  const std::string signature = ReadEntry(rABPath, ModuleSignature::EntryNameFor(rHotfixModuleName));
  if (signature.empty()) {
    eng::Console::Error("Hotfix: " + what + " refused: its bundle has no signature entry " +
                        ModuleSignature::EntryNameFor(rHotfixModuleName));
    return;
  }
  if (!CheckSignature(BytesOf(text->text()), BytesOf(signature), what)) return;
  std::vector<uint8_t> plain = FileHelper::FileDecode(BytesOf(text->text()));
  if (plain.size() == 1 && plain[0] == 0) {
    eng::Console::Error("Hotfix: " + what + " cannot be deciphered (its length is not a whole number of blocks); not loaded");
    return;
  }
  eng::Console::Warning("====>>>DLLHashCode: " +
                        std::to_string(std::hash<std::string_view>()(
                            std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()))));
  InitVerified(std::move(plain), {});
}

void HotfixApp::Dispose() {
  if (!asset) return;
  asset->Release();
  asset = nullptr;
}

void HotfixApp::InitApp(const std::string&, const std::string&) {}

void HotfixApp::InitApp(std::span<const uint8_t> rDLLBytes, std::span<const uint8_t> rPDBBytes,
                        std::span<const uint8_t> rSignature) {
  if (!CheckSignature(rDLLBytes, rSignature, "the given module")) return;
  InitVerified(std::vector<uint8_t>(rDLLBytes.begin(), rDLLBytes.end()), rPDBBytes);
}

void HotfixApp::InitVerified(std::vector<uint8_t>, std::span<const uint8_t>) {}

std::shared_ptr<HotfixObject> HotfixApp::Instantiate(const std::string&, const HotfixArgs&) { return nullptr; }

std::any HotfixApp::Invoke(HotfixObject*, const std::string&, const HotfixArgs&) { return {}; }

std::any HotfixApp::InvokeParent(HotfixObject*, const std::string&, const std::string&, const HotfixArgs&) {
  return {};
}

std::any HotfixApp::InvokeStatic(const std::string&, const std::string&, const HotfixArgs&) { return {}; }

std::optional<std::vector<std::string>> HotfixApp::GetTypes() { return std::nullopt; }

std::shared_ptr<const CodeModule> HotfixApp::LoadModule(std::span<const uint8_t> plain, std::string_view what) {
  std::string error;
  auto module = CodeModule::LoadFromBytes(plain, error);
  if (!module) eng::Console::Error("Hotfix: " + std::string(what) + " does not load: " + error);
  return module;
}

bool HotfixApp::CheckSignature(std::span<const uint8_t> stored, std::span<const uint8_t> signature,
                               std::string_view what) {
  std::string error;
  if (ModuleSignature::Verify(stored, signature, HotfixSettings::ModulePublicKey(), error)) return true;
  eng::Console::Error("Hotfix: " + std::string(what) + " refused: " + error);
  return false;
}

bool HotfixApp::ReadFile(const std::string& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

void HotfixApp::ReportNotA(const std::string& typeName, const std::type_info& wanted) {
  eng::Console::Error("Hotfix: an instance of " + typeName + " is not a " + wanted.name());
}

std::string HotfixApp::HashText() const { return std::to_string(std::hash<const void*>()(this)); }

}  // namespace Kel
