// The game's real frames: the recorded rounds of the end-to-end tests played through the
// runner (the built package, a fresh data folder, the replayed input) with the screen drawn
// every frame, as a window shows it. Each run plays up to a stretch of a round fast, then
// measures the stretch frame by frame, alternating all raster workers and one, so both
// figures come from the same moments of play. The engine's frame profiler splits each frame
// into game logic, physics, particles, effects (render-texture paint and fluid), each
// camera's drawing and the UI; allocations are counted per frame.
//
// Every run is a child process of its own: the game keeps per-process state, and a fresh
// process is what the player starts.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameRun.h"
#include "bench/AllocationCounter.h"
#include "engine/console/Console.h"
#include "engine/input/InputRecording.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Engine.h"
#include "engine/time/FrameProfiler.h"

namespace {

namespace fs = std::filesystem;

// What the data folder holds when the game starts.
enum class Player {
  First,        // a first start: an empty folder
  TwoToys,      // level 2, two squishy toys waiting in the world list
  ToyWithPhoto  // level 2, one squishy toy with its photo, to be squeezed
};

// Frames [from, to) of a run are measured; for the squeeze they count from the frame the
// squeeze scene opened.
struct Stretch {
  const char* name;
  int from, to;
};

struct Run {
  const char* name;
  Player player;
  const char* replay;  // under tests/e2e/replays/; none for the squeeze, whose input is written here
  bool squeeze;
  std::vector<Stretch> stretches;
};

const std::vector<Run>& Runs() {
  static const std::vector<Run> runs = {
      {"idle", Player::TwoToys, "idle_world.txt", false,
       {{"ready room with the level screen", 150, 246}, {"idle world with a worker", 400, 520}}},
      {"squishy", Player::First, "squishy_round.txt", false,
       {{"soap pouring", 480, 600}, {"part colouring", 830, 910}, {"free drawing", 1000, 1130}}},
      {"squeeze", Player::ToyWithPhoto, nullptr, true, {{"squeezing", 60, 140}}},
  };
  return runs;
}

constexpr int kWarmUp = 6;  // frames drawn before a stretch, not counted

// A stretch's figures for one worker count, in milliseconds.
struct Figure {
  double median = 0, p99 = 0, mean = 0;
};
struct Result {
  std::string stretch;
  bool oneCore = false;
  int frames = 0;
  Figure frame;
  std::vector<std::pair<std::string, Figure>> parts;  // in the table's order
  double allocsMedian = 0, allocsMean = 0, allocsMax = 0;
  int errors = 0;
  std::string firstError;
};

Figure Summarise(std::vector<double> values) {
  Figure f;
  if (values.empty()) return f;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  f.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  f.p99 = values[size_t(std::max(0.0, std::ceil(0.99 * double(n)) - 1))];
  double sum = 0;
  for (double v : values) sum += v;
  f.mean = sum / double(n);
  return f;
}

// ---- the child: plays one run and writes its figures, a line each ----

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

void PrepareData(Player player, const fs::path& data) {
  fs::remove_all(data);
  fs::create_directories(data);
  if (player == Player::First) return;
  WriteText(data / "prefs.json",
            R"({"float": {}, "int": {"playerLevel": 2}, "string": {"PLAYER_PREFS_VERSION": "1.0.0"}})");
  if (player == Player::TwoToys) {
    WriteText(data / "SaveFile.json", R"({"IdlePlayersKey": {"MaxPlayerId": 1002, "playerDataDic": {
      "1001": {"diyType": 1, "analyseData": "", "prefabName": "1", "playerId": 1001, "isPutOnMap": false},
      "1002": {"diyType": 1, "analyseData": "", "prefabName": "2", "playerId": 1002, "isPutOnMap": false}}}})");
    return;
  }
  WriteText(data / "SaveFile.json", R"({
    "IdlePlayersKey": {"playerDataDic": {"1001": {"diyType": 1, "analyseData": "100100", "prefabName": "1",
        "playerId": 1001, "isPutOnMap": false, "pos": {"x": 0, "y": 0, "z": 0},
        "rot": {"x": 0, "y": 0, "z": 0, "w": 1}, "tarItemIdx": {"x": -1, "y": -1}}}, "MaxPlayerId": 1001},
    "LevelItems": {"100100": {"id": 100100, "photoPath": "vr263100100.png", "heart": 0}}})");
  eng::Texture2D photo(128, 128, eng::TextureFormat::RGBA32, false);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x)
      photo.SetPixel(x, y, (x / 16) % 2 ? eng::Color(1, 0.8f, 0.6f, 1) : eng::Color(1, 0.62f, 0.71f, 1));
  photo.Apply();
  const std::vector<uint8_t> png = photo.EncodeToPNG();
  std::ofstream(data / "vr263100100.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

// A finger on the toy's right cheek pulls sideways and holds, then the finish button.
eng::InputRecording SqueezeInput(int start) {
  eng::InputRecording r;
  const int touch = start + 60;
  r.Add({touch, 0, eng::TouchPhase::Began, 470, 480});
  for (int i = 1; i <= 20; ++i) r.Add({touch + i, 0, eng::TouchPhase::Moved, float(470 + 9 * i), float(480 - 2 * i)});
  r.Add({touch + 60, 0, eng::TouchPhase::Ended, 650, 440});
  r.Add({touch + 90, 0, eng::TouchPhase::Began, 637, 340});
  r.Add({touch + 94, 0, eng::TouchPhase::Ended, 637, 340});
  return r;
}

// The part of the split a profiler section belongs to; empty for the frame itself.
std::string PartOf(const std::string& section) {
  if (section.starts_with("texture camera ")) return "effects";
  if (section == "render" || section == "frame") return "other";
  return section;
}

struct Recorder {
  // Per measured frame: the frame's time and each part's own time, in ms, and allocations.
  std::vector<double> frame[2], allocs[2];
  std::map<std::string, std::vector<double>> parts[2];
};

void PlayRun(const Run& run, FILE* out) {
  const fs::path data = fs::temp_directory_path() / ("toys-bench-rounds-" + std::to_string(::getpid()));
  PrepareData(run.player, data);
  int errors = 0, squeezeStart = -1;
  std::string firstError;
  eng::Console::SetSink([&](eng::LogType type, std::string_view line) {
    if (type == eng::LogType::Error && errors++ == 0) firstError = std::string(line);
    constexpr std::string_view kSqueeze = "squeezing the saved toy 1001 from frame ";
    if (const size_t at = line.find(kSqueeze); at != std::string_view::npos)
      squeezeStart = std::atoi(std::string(line.substr(at + kSqueeze.size())).c_str());
  });
  {
    AppOptions options;
    options.headless = true;
    options.packagePath = TOYS_PACKAGE_PATH;
    options.dataDir = data.string();
    if (run.replay) options.replayPath = std::string(TOYS_SOURCE_DIR "/tests/e2e/replays/") + run.replay;
    if (run.squeeze) options.ravagePlayer = 1001;
    GameRun game(options, false);
    std::string problem;
    if (game.Open(problem) != 0) {
      std::fprintf(out, "failed %s\n", problem.c_str());
      return;
    }
    eng::Engine& engine = game.engine();
    eng::FrameProfiler& profiler = engine.profiler();
    eng::RasterWorkers& workers = eng::RasterWorkers::Instance();
    if (run.squeeze) {
      while (squeezeStart < 0 && game.frame() < 2000) game.RunFrame(0);
      if (squeezeStart < 0) {
        std::fprintf(out, "failed the squeeze scene did not open\n");
        return;
      }
      game.SetReplay(SqueezeInput(squeezeStart));
    }
    const int base = run.squeeze ? squeezeStart : 0;
    for (const Stretch& s : run.stretches) {
      const int from = base + s.from, to = base + s.to;
      while (game.frame() < from - kWarmUp) game.RunFrame(0);
      Recorder rec;
      const size_t frames = size_t(to - from);
      for (int c = 0; c < 2; ++c) {
        rec.frame[c].reserve(frames);
        rec.allocs[c].reserve(frames);
      }
      profiler.SetEnabled(true);
      const int errorsBefore = errors;
      while (game.frame() < to) {
        const bool counted = game.frame() >= from;
        const int c = game.frame() % 2;
        workers.SetThreadCount(c ? 1 : 0);
        engine.renderRequested = true;
        const uint64_t allocsBefore = bench::AllocationCount();
        game.RunFrame(0);
        const uint64_t allocs = bench::AllocationCount() - allocsBefore;
        if (!counted) continue;
        std::map<std::string, double> byPart;  // after the frame: its allocations are counted already
        for (int id = 0; id < profiler.sectionCount(); ++id) {
          const eng::FrameProfiler::Section& section = profiler.section(id);
          if (section.name == "frame") rec.frame[c].push_back(section.seconds * 1e3);
          byPart[PartOf(section.name)] += section.selfSeconds * 1e3;
        }
        for (const auto& [part, ms] : byPart) rec.parts[c][part].push_back(ms);
        rec.allocs[c].push_back(double(allocs));
      }
      profiler.SetEnabled(false);
      workers.SetThreadCount(0);
      for (int c = 0; c < 2; ++c) {
        const Figure f = Summarise(rec.frame[c]), a = Summarise(rec.allocs[c]);
        std::fprintf(out, "stretch %d %zu %.4f %.4f %.4f %.1f %.1f %.1f %d|%s\n", c, rec.frame[c].size(), f.median,
                     f.p99, f.mean, a.median, a.mean, *std::max_element(rec.allocs[c].begin(), rec.allocs[c].end()),
                     errors - errorsBefore, s.name);
        for (auto& [part, values] : rec.parts[c]) {
          values.resize(rec.frame[c].size(), 0.0);  // a part missing from a frame took no time there
          const Figure p = Summarise(values);
          std::fprintf(out, "part %.4f %.4f %.4f|%s\n", p.median, p.p99, p.mean, part.c_str());
        }
      }
    }
    if (errors) std::fprintf(out, "error %d|%s\n", errors, firstError.c_str());
  }
  eng::Console::SetSink({});
  fs::remove_all(data);
}

// ---- the parent: runs the child and reads its lines ----

std::map<std::string, std::vector<Result>> g_results;  // by run
std::map<std::string, std::string> g_failures;

const std::vector<Result>& ResultsOf(const Run& run) {
  auto found = g_results.find(run.name);
  if (found != g_results.end()) return found->second;
  std::vector<Result>& results = g_results[run.name];
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    g_failures[run.name] = "no pipe";
    return results;
  }
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    FILE* out = fdopen(pipeFds[1], "w");
    // What the game prints itself stays out of the benchmark's table.
    if (FILE* null = std::fopen("/dev/null", "w")) {
      dup2(fileno(null), 1);
      dup2(fileno(null), 2);
    }
    PlayRun(run, out);
    std::fclose(out);
    _exit(0);
  }
  close(pipeFds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) g_failures[run.name] = "the run did not end normally";

  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const size_t bar = line.find('|');
    const std::string head = line.substr(0, bar);
    const std::string tail = bar == std::string::npos ? "" : line.substr(bar + 1);
    std::istringstream in(head);
    std::string kind;
    in >> kind;
    if (kind == "failed") {
      g_failures[run.name] = line.substr(7);
    } else if (kind == "stretch") {
      Result r;
      int c = 0;
      in >> c >> r.frames >> r.frame.median >> r.frame.p99 >> r.frame.mean >> r.allocsMedian >> r.allocsMean >> r.allocsMax >>
          r.errors;
      r.oneCore = c == 1;
      r.stretch = tail;
      results.push_back(r);
    } else if (kind == "part" && !results.empty()) {
      Figure f;
      in >> f.median >> f.p99 >> f.mean;
      results.back().parts.emplace_back(tail, f);
    } else if (kind == "error") {
      for (Result& r : results) r.firstError = tail;
    }
  }
  return results;
}

std::string CounterName(const std::string& part) {
  std::string name;
  for (char ch : part) name += ch == ' ' ? '_' : ch;
  return name;
}

void BM_Round(benchmark::State& state, const Run* run, const Stretch* stretch, bool oneCore) {
  const Result* result = nullptr;
  for (auto _ : state) {
    for (const Result& r : ResultsOf(*run))
      if (r.stretch == stretch->name && r.oneCore == oneCore) result = &r;
    state.SetIterationTime(result ? result->frame.median / 1e3 : 0);
  }
  if (!result) {
    auto failure = g_failures.find(run->name);
    state.SkipWithError(failure != g_failures.end() ? failure->second.c_str() : "no figures");
    return;
  }
  state.counters["frames"] = result->frames;
  state.counters["p50_ms"] = result->frame.median;
  state.counters["p99_ms"] = result->frame.p99;
  for (const auto& [part, f] : result->parts) state.counters[CounterName(part) + "_ms"] = f.median;
  state.counters["allocs_per_frame"] = result->allocsMedian;
  state.counters["allocs_mean"] = result->allocsMean;
  if (result->errors) state.counters["errors"] = result->errors;
}

// The figures as one table: per stretch and worker count, the frame and each part,
// median / 99th percentile in ms (the parts' own times: a camera's leaves out the UI it
// draws, and "other" is the engine's frame around the parts).
void PrintTable() {
  static const char* kOrder[] = {"logic", "physics", "particles", "effects", "ui layout", "ui", "other"};
  double load = -1;
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf", &load) != 1) load = -1;
    std::fclose(f);
  }
  std::printf("\nRounds: median / p99 frame (ms), all raster workers (%d) and one; the parts' own times;\n"
              "allocations per frame: median (mean). Load average when done: %.1f\n",
              int(std::thread::hardware_concurrency()), load);
  std::printf("%-33s %-5s %-13s", "stretch", "cores", "frame");
  for (const char* part : kOrder) std::printf(" %-13s", part);
  std::printf(" %-11s %s\n", "allocs/f", "cameras");
  for (const Run& run : Runs()) {
    auto found = g_results.find(run.name);
    if (found == g_results.end()) continue;
    if (auto failure = g_failures.find(run.name); failure != g_failures.end())
      std::printf("%s: %s\n", run.name, failure->second.c_str());
    for (const Result& r : found->second) {
      auto cell = [](const Figure& f) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f/%.2f", f.median, f.p99);
        return std::string(text);
      };
      std::printf("%-33s %-5s %-13s", r.stretch.c_str(), r.oneCore ? "1" : "all", cell(r.frame).c_str());
      for (const char* part : kOrder) {
        Figure f;
        for (const auto& [name, figure] : r.parts)
          if (name == part) f = figure;
        std::printf(" %-13s", cell(f).c_str());
      }
      char allocs[32];
      std::snprintf(allocs, sizeof allocs, "%.0f (%.0f)", r.allocsMedian, r.allocsMean);
      std::printf(" %-11s", allocs);
      for (const auto& [name, f] : r.parts)
        if (name.starts_with("camera ")) std::printf(" %s %s;", name.substr(7).c_str(), cell(f).c_str());
      std::printf("  (%d frames)\n", r.frames);
      if (!r.firstError.empty() && !r.oneCore) std::printf("    %d errors, the first: %s\n", r.errors, r.firstError.c_str());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const Run& run : Runs())
    for (const Stretch& stretch : run.stretches)
      for (bool oneCore : {false, true})
        benchmark::RegisterBenchmark(
            (std::string("BM_Round/") + run.name + "/" + CounterName(stretch.name) + (oneCore ? "/one_core" : "/all_cores"))
                .c_str(),
            BM_Round, &run, &stretch, oneCore)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  PrintTable();
  benchmark::Shutdown();
  return 0;
}
