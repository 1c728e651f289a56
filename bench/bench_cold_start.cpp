// Cold start: from starting the program (headless, fresh data folder, the built package) to
// the start scene being active, as the program reports it.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program until it says the start scene is active; the seconds that took, or a
// negative number when it never said so.
double TimeToStartScene(const std::filesystem::path& data) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  const std::string program = std::string(TOYS_BINARY_DIR) + "/app/toys";
  std::vector<std::string> args = {program,     "--headless", "--package", TOYS_PACKAGE_PATH, "--data",
                                   data.string(), "--until-scene", "start", "--frames", "600"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  double seconds = -1;
  if (spawned == 0) {
    std::string output;
    char buffer[4096];
    ssize_t n;
    while (seconds < 0 && (n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
      output.append(buffer, static_cast<size_t>(n));
      if (output.find("toys: scene start active") != std::string::npos)
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    while (read(pipeFds[0], buffer, sizeof buffer) > 0) {
    }
    int status = 0;
    waitpid(pid, &status, 0);
  }
  close(pipeFds[0]);
  return seconds;
}

void BM_ColdStartToStartScene(benchmark::State& state) {
  int run = 0;
  for (auto _ : state) {
    const auto data = std::filesystem::temp_directory_path() /
                      ("toys-cold-" + std::to_string(getpid()) + "-" + std::to_string(run++));
    std::filesystem::remove_all(data);
    const double seconds = TimeToStartScene(data);
    std::filesystem::remove_all(data);
    if (seconds < 0) {
      state.SkipWithError("the program never reached the start scene");
      break;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_ColdStartToStartScene)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
