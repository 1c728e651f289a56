#include "content/update/Unzip.h"

#include <sys/stat.h>
#include <zip.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "core/paths/SafePath.h"
#include "core/runloop/Runloop.h"
#include "content/update/UnzipEvent.h"
#include "core/paths/ErrorDomain.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/ZipEntryReader.h"
#include "engine/threads/ThreadPool.h"
#include "engine/time/Engine.h"

namespace fs = std::filesystem;

namespace Kel {

namespace {

std::string ZipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

std::string Slashed(std::string text) {
  for (char& c : text)
    if (c == '\\') c = '/';
  return text;
}

}  // namespace

Unzip::Unzip(std::string srcZipPath, std::string destPath)
    : m_srcZipPath(std::move(srcZipPath)), m_destPath(std::move(destPath)) {}

Unzip::~Unzip() { Close(); }

std::shared_ptr<Unzip> Unzip::Create(const std::string& srcZipPath, const std::string& destPath) {
  std::string dest = destPath;
  if (!dest.empty() && dest.back() != '/' && dest.back() != '\\') dest += '/';
  if (!dest.empty()) {
    std::error_code ec;
    fs::create_directories(dest, ec);
  }
  return std::shared_ptr<Unzip>(new Unzip(srcZipPath, dest));
}

void Unzip::AddIgnoreEntry(const std::string& fileName) {
  if (!m_ignoreFile) m_ignoreFile.emplace();
  m_ignoreFile->insert(Slashed(fileName));
}

void Unzip::RecordError(const std::string& description) {
  auto error = std::make_shared<Error>(-1, description);
  error->SetDomain(ErrorDomain::Unzip);
  m_error = std::move(error);
}

bool Unzip::Open() {
  Close();
  int code = 0;
  m_zipFile = zip_open(m_srcZipPath.c_str(), ZIP_RDONLY, &code);
  if (!m_zipFile) {
    RecordError("cannot open archive " + m_srcZipPath + ": " + ZipErrorText(code));
    return false;
  }
  return true;
}

bool Unzip::OpenWithStream(std::istream& stream) {
  Close();
  m_memory.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(m_memory.data(), m_memory.size(), 0, &error);
  if (source) {
    m_zipFile = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!m_zipFile) zip_source_free(source);
  }
  if (!m_zipFile) RecordError(std::string("cannot open archive from stream: ") + zip_error_strerror(&error));
  zip_error_fini(&error);
  return m_zipFile != nullptr;
}

void Unzip::Close() {
  if (m_zipFile) {
    zip_discard(m_zipFile);
    m_zipFile = nullptr;
  }
  m_memory.clear();
  m_iterator = -1;
}

int Unzip::EntryCount() const {
  return m_zipFile ? static_cast<int>(zip_get_num_entries(m_zipFile, 0)) : 0;
}

bool Unzip::IsIgnored(const std::string& name) const {
  if (!m_ignoreFile) return false;
  for (const std::string& prefix : *m_ignoreFile)
    if (name.compare(0, prefix.size(), prefix) == 0) return true;
  return false;
}

bool Unzip::IsUnsafeEntry(uint64_t index) const {
  const char* raw = zip_get_name(m_zipFile, index, ZIP_FL_ENC_RAW);
  if (!raw || !SafePath::IsConfinedRelative(raw)) return true;
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  return zip_file_get_external_attributes(m_zipFile, index, 0, &opsys, &attributes) == 0 &&
         opsys == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

std::string Unzip::FindUnsafeEntry() const {
  const zip_int64_t count = zip_get_num_entries(m_zipFile, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* raw = zip_get_name(m_zipFile, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    if (raw && IsIgnored(raw)) continue;
    if (IsUnsafeEntry(static_cast<uint64_t>(i))) return raw ? raw : "";
  }
  return {};
}

bool Unzip::UnzipIndex(uint64_t index) {
  const char* raw = zip_get_name(m_zipFile, index, ZIP_FL_ENC_RAW);
  if (!raw) {
    RecordError("cannot read entry " + std::to_string(index) + " of " + m_srcZipPath);
    return false;
  }
  const std::string name = raw;
  const std::string target = m_destPath + name;
  std::error_code ec;
  if (!name.empty() && name.back() == '/') {
    fs::create_directories(target, ec);
    if (ec) {
      RecordError("cannot create folder " + target + ": " + ec.message());
      return false;
    }
    return true;
  }

  // Most tools write no folder entries: the folder of a file comes with the file. The name
  // was checked to stay inside the target, and so does every folder above it.
  const fs::path folder = fs::path(target).parent_path();
  fs::create_directories(folder, ec);
  if (ec) {
    RecordError("cannot create folder " + folder.string() + ": " + ec.message());
    return false;
  }

  // Content arrives from the update server: an entry may write no more than its directory
  // claims, and the claim must fit the archive, so a small download cannot fill the disk.
  std::error_code sizeError;
  const uint64_t archiveBytes = m_memory.empty() ? fs::file_size(m_srcZipPath, sizeError) : m_memory.size();
  uint64_t claimed = 0;
  std::string sizeFailure;
  if (sizeError || !eng::ZipEntryReader::CheckClaimedSize(m_zipFile, index, archiveBytes, claimed, sizeFailure)) {
    RecordError("entry " + name + ": " + (sizeError ? sizeError.message() : sizeFailure));
    return false;
  }
  zip_file_t* entry = zip_fopen_index(m_zipFile, index, 0);
  if (!entry) {
    RecordError("cannot open entry " + name + ": " + zip_strerror(m_zipFile));
    return false;
  }
  const std::string temp = target + ".unzipping";
  FILE* out = std::fopen(temp.c_str(), "wb");
  if (!out) {
    RecordError("cannot write " + target + ": " + std::strerror(errno));
    zip_fclose(entry);
    return false;
  }
  char buffer[kBlockSize];
  bool ok = true;
  std::string failure;
  uint64_t written = 0;
  while (true) {
    const zip_int64_t n = zip_fread(entry, buffer, sizeof buffer);
    if (n < 0) {
      ok = false;
      failure = "damaged entry " + name + ": " + zip_file_strerror(entry);
      break;
    }
    if (n == 0) break;
    written += static_cast<uint64_t>(n);
    if (written > claimed) {
      ok = false;
      failure = "damaged entry " + name + ": longer than the " + std::to_string(claimed) + " bytes it claims";
      break;
    }
    if (std::fwrite(buffer, 1, static_cast<size_t>(n), out) != static_cast<size_t>(n)) {
      ok = false;
      failure = "cannot write " + target + ": " + std::strerror(errno);
      break;
    }
  }
  zip_fclose(entry);
  if (std::fclose(out) != 0 && ok) {
    ok = false;
    failure = "cannot write " + target + ": " + std::strerror(errno);
  }
  // Flushed before the rename, so a power cut leaves the old file or the whole new one.
  if (ok && !eng::AtomicFile::Commit(temp, target, &failure)) ok = false;
  if (!ok) {
    fs::remove(temp, ec);
    RecordError(failure);
  }
  return ok;
}

void Unzip::Start(const std::string& ignoreFileName, FinishCallback finishCallback,
                  ProgressCallback progressCallback) {
  AddIgnoreEntry(ignoreFileName);
  m_onUnzipFinish = std::move(finishCallback);
  m_onUnzipProgress = std::move(progressCallback);
  Open();
  Runloop::Instance();  // the worker reports back through it
  eng::Engine::Current().threadPool().Post([self = shared_from_this()] { self->RunWorker(); });
}

void Unzip::RunWorker() {
  auto self = shared_from_this();
  if (!m_zipFile) {
    UnzipEvent::Post(self, UnzipEvent::UnzipFinish, 0, 0, m_error);
    return;
  }
  const int count = EntryCount();
  if (const std::string unsafe = FindUnsafeEntry(); !unsafe.empty()) {
    RecordError("refusing archive " + m_srcZipPath + ": entry \"" + unsafe + "\" would leave " + m_destPath);
    UnzipEvent::Post(self, UnzipEvent::UnzipFinish, 0, count, m_error);
    return;
  }
  for (int n = 1; n <= count; ++n) {
    const int percent = static_cast<int>(std::ceil(static_cast<double>(n) / count * 100.0));
    if (percent != m_progress) {
      m_progress = percent;
      UnzipEvent::Post(self, UnzipEvent::UnzipProgress, n, count, nullptr);
    }
    const char* raw = zip_get_name(m_zipFile, static_cast<zip_uint64_t>(n - 1), ZIP_FL_ENC_RAW);
    if (raw && IsIgnored(raw)) continue;
    UnzipIndex(static_cast<uint64_t>(n - 1));
  }
  UnzipEvent::Post(self, UnzipEvent::UnzipFinish, count, count, m_error);
}

void Unzip::BeginUnzip() { m_iterator = -1; }

bool Unzip::HasNextEntry() {
  if (!m_zipFile) return false;
  ++m_iterator;
  return m_iterator < EntryCount();
}

bool Unzip::UnzipNextEntry() {
  if (!m_zipFile || m_iterator < 0 || m_iterator >= EntryCount()) return false;
  const auto index = static_cast<uint64_t>(m_iterator);
  const char* raw = zip_get_name(m_zipFile, index, ZIP_FL_ENC_RAW);
  if (raw && IsIgnored(raw)) return true;
  if (IsUnsafeEntry(index)) {
    RecordError(std::string("refusing entry \"") + (raw ? raw : "") + "\" of " + m_srcZipPath);
    return false;
  }
  return UnzipIndex(index);
}

bool Unzip::UnzipEntry(const std::string& entryName) {
  if (!m_zipFile) return false;
  const zip_int64_t index = zip_name_locate(m_zipFile, entryName.c_str(), ZIP_FL_ENC_RAW);
  if (index < 0) {
    RecordError("no entry " + entryName + " in " + m_srcZipPath);
    return false;
  }
  if (IsUnsafeEntry(static_cast<uint64_t>(index))) {
    RecordError("refusing entry \"" + entryName + "\" of " + m_srcZipPath);
    return false;
  }
  return UnzipIndex(static_cast<uint64_t>(index));
}

void Unzip::EndUnzip() { m_iterator = -1; }

void Unzip::UnZipSync() {
  BeginUnzip();
  if (HasNextEntry()) UnzipNextEntry();
}

void Unzip::Operate(UnzipEvent& unzipEvent) {
  if (unzipEvent.EventType() == UnzipEvent::UnzipProgress) {
    if (m_onUnzipProgress) m_onUnzipProgress(*this, unzipEvent.CurCount(), unzipEvent.TotalCount());
    return;
  }
  Close();
  if (m_onUnzipFinish) m_onUnzipFinish(*this, unzipEvent.GetError());
}

}  // namespace Kel
