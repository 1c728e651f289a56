// Unpacking a 64 MB archive (64 deflated entries of 1 MB) on a pool worker, reported through
// the run loop as the update does it.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "content/update/Unzip.h"
#include "core/runloop/Runloop.h"
#include "engine/time/Engine.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEntries = 64;
constexpr size_t kEntrySize = 1u << 20;

// Bytes that compress about as well as packed game content: runs of repeated words mixed
// with noise.
std::string EntryBytes(int index) {
  // The seed depends on the index, so entries differ from each other but are the same in every
  // run.
  std::string bytes(kEntrySize, '\0');
  uint32_t seed = 977u * static_cast<uint32_t>(index + 1);
  for (size_t i = 0; i < bytes.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    // Every third run of 64 bytes is noise: bytes 0 to 63 are noise, 64 to 191 cycle through the
    // letters a to w, and 192 starts noise again.
    bytes[i] = (i / 64) % 3 == 0 ? static_cast<char>(seed >> 24) : static_cast<char>('a' + (i % 23));
  }
  return bytes;
}

bool MakeArchive(const std::string& path) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) return false;
  // libzip does not copy these buffers and reads them only in zip_close, so they must outlive that
  // call. The last argument of zip_source_buffer, 0, leaves their ownership here.
  std::vector<std::string> contents;
  contents.reserve(kEntries);
  zip_dir_add(archive, "bundles", ZIP_FL_ENC_UTF_8);
  for (int i = 0; i < kEntries; ++i) {
    contents.push_back(EntryBytes(i));
    zip_source_t* source = zip_source_buffer(archive, contents.back().data(), contents.back().size(), 0);
    const std::string name = "bundles/part" + std::to_string(i) + ".qv";
    if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      zip_discard(archive);
      return false;
    }
  }
  // Compressing and writing happen in this call, so a full disk shows up only here.
  return zip_close(archive) == 0;
}

void BM_Unzip64MB(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / ("kel-bench-unzip-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string archive = (folder / "content.zip").string();
  if (!MakeArchive(archive)) {
    state.SkipWithError("cannot write the archive");
    return;
  }
  eng::Engine engine;
  // Made on this thread before a worker can post to it.
  Kel::Runloop::Instance();
  bool failed = false;
  for (auto _ : state) {
    // Deleting the previous output is not part of the measured work.
    state.PauseTiming();
    fs::remove_all(folder / "out");
    state.ResumeTiming();
    bool done = false;
    auto job = Kel::Unzip::Create(archive, (folder / "out").string());
    job->Start(
        "meta.json",
        [&](Kel::Unzip&, const std::shared_ptr<Kel::Error>& error) {
          done = true;
          failed = failed || error != nullptr;
        },
        nullptr);
    // The result arrives through the run loop, so frames must keep running here or done would
    // never become true.
    while (!done) {
      engine.RunFrame(1.0 / 60);
      std::this_thread::yield();
    }
  }
  if (failed) state.SkipWithError("unpacking failed");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kEntries * kEntrySize));
  fs::remove_all(folder);
}

}  // namespace

// A fixed count, as each iteration writes 64 MB to disk.
BENCHMARK(BM_Unzip64MB)->Unit(benchmark::kMillisecond)->Iterations(5);
