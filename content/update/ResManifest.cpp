#include "content/update/ResManifest.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "core/paths/FileHelper.h"
#include "engine/platform/Platform.h"
#include "engine/time/Engine.h"

namespace Kel {

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool ReadText(const std::string& path, std::string& out) {
  if (FileHelper::IsAndroidStreamingAssets(path)) {
    if (!eng::Engine::HasCurrent()) return false;
    std::vector<uint8_t> bytes;
    if (!eng::Engine::Current().platform().ReadPackageFile(FileHelper::PackageAddress(path), bytes)) return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

}  // namespace

bool ResManifest::Parse(const std::string& resFullPath) {
  std::string text;
  if (!ReadText(resFullPath, text)) return false;
  return ParseText(text, resFullPath);
}

bool ResManifest::ParseText(const std::string& text, const std::string& source) {
  using Json = nlohmann::ordered_json;
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Error("ResManifest: not a manifest: ", source);
    return false;
  }
  int version = 0;
  if (auto it = root.find("version"); it != root.end()) {
    if (!it->is_number_integer()) {
      Log::Error("ResManifest: \"version\" is not an integer in ", source);
      return false;
    }
    version = it->get<int>();
  }
  ResManifest read;
  read.m_appVersionCode = version;
  if (auto files = root.find("files"); files != root.end()) {
    if (!files->is_object()) {
      Log::Error("ResManifest: \"files\" is not an object in ", source);
      return false;
    }
    for (auto it = files->begin(); it != files->end(); ++it) {
      const Json& entry = it.value();
      MetaInfo::Header header;
      const auto hash = entry.is_object() ? entry.find("hash") : entry.end();
      const auto size = entry.is_object() ? entry.find("size") : entry.end();
      const bool hashOk = entry.is_object() && hash != entry.end() && hash->is_string();
      const bool sizeOk = entry.is_object() && size != entry.end() &&
                          (size->is_string() || size->is_number_unsigned() || size->is_number_integer());
      if (!hashOk || !sizeOk) {
        Log::Error("ResManifest: bad entry \"", it.key(), "\" in ", source);
        return false;
      }
      header.hash = hash->get<std::string>();
      header.size = size->is_string() ? size->get<std::string>() : size->dump();
      read.Add(it.key(), header);
    }
  }
  *this = std::move(read);
  return true;
}

const MetaInfo::Header* ResManifest::Find(const std::string& path) const {
  auto it = m_index.find(path);
  return it == m_index.end() ? nullptr : &m_allResMd5[it->second].second;
}

void ResManifest::Add(const std::string& path, const MetaInfo::Header& header) {
  if (auto it = m_index.find(path); it != m_index.end()) {
    m_allResMd5[it->second].second = header;
    return;
  }
  m_index.emplace(path, m_allResMd5.size());
  m_allResMd5.emplace_back(path, header);
}

void ResManifest::Clear() {
  m_allResMd5.clear();
  m_index.clear();
}

std::vector<MetaInfo::MetaDiff> ResManifest::CloudDiffWithLocal(const ResManifest& cloud, const ResManifest& local) {
  std::vector<MetaInfo::MetaDiff> diffs;
  for (const auto& [path, header] : cloud.m_allResMd5) {
    const MetaInfo::Header* mine = local.Find(path);
    if (mine && mine->hash == header.hash) continue;
    diffs.push_back({path, header.hash, header.size, mine ? 0 : 1, EndsWith(path, ".zip")});
  }
  for (const auto& [path, header] : local.m_allResMd5) {
    if (cloud.Find(path)) continue;
    diffs.push_back({path, "", "0", -1, EndsWith(path, ".zip")});
  }
  return diffs;
}

MetaInfo::FileMap ResManifest::Diff(const ResManifest& bundle, const ResManifest& writable) {
  MetaInfo::FileMap out;
  for (const auto& [path, header] : bundle.m_allResMd5) {
    const MetaInfo::Header* mine = writable.Find(path);
    if (!mine || mine->hash != header.hash) out.emplace_back(path, header);
  }
  return out;
}

MetaInfo::FileMap ResManifest::DiffAll(const ResManifest& bundle, const ResManifest& writable) {
  return Diff(bundle, writable);
}

MetaInfo::FileMap ResManifest::DiffAllByFile(const ResManifest& bundle, const ResManifest& writable) {
  MetaInfo::FileMap out;
  for (const auto& entry : bundle.m_allResMd5)
    if (!writable.Find(entry.first)) out.push_back(entry);
  return out;
}

MetaInfo::FileMap ResManifest::CheckAdd(const ResManifest& bundle, const ResManifest& writable) {
  return DiffAllByFile(bundle, writable);
}

}  // namespace Kel
