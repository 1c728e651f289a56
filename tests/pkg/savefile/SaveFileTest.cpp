/*
 * Exercises a JSON key-value save file, the images stored beside it and the default file of an
 * engine, all on a real temporary folder. Values are saved through one object and read back
 * through a new one or straight from disk, so the checks concern what was written and not what is
 * in memory. Batches gather several saves into one write. Damaged files and interrupted writes are
 * staged by hand, and a forked child is killed while saving to show that the file stays whole.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/console/Console.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Engine.h"
#include "engine/platform/AtomicFile.h"
#include "pkg/savefile/SaveFile.h"
#include "pkg/savefile/SaveFiles.h"
#include "pkg/savefile/SaveImages.h"

namespace pkg::savefile {
namespace {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Gives each test an empty folder of its own and removes it afterwards.
class SaveFileTest : public ::testing::Test {
 protected:
  SaveFileTest() {
    static std::atomic<int> counter{0};
    // The process id keeps test processes running at the same time apart, and the counter
    // separates tests within one process.
    folder = fs::temp_directory_path() / ("toys-savefile-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // An earlier process with the same id may have died without cleaning up, so the folder is
    // emptied first.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~SaveFileTest() override {
    // The error_code overload reports a failed removal without throwing, which in a destructor
    // would end the process.
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  fs::path file() const { return folder / "SaveFile.json"; }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // next line reads it.
  static void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder;
};

TEST_F(SaveFileTest, ValuesOutliveTheFileObject) {
  {
    SaveFile save(file());
    EXPECT_FALSE(save.KeyExists("LevelItems"));
    EXPECT_FALSE(save.Load("LevelItems").has_value());
    EXPECT_TRUE(save.Save("LevelItems", Json{{"3", {{"id", 3}, {"photoPath", "vr2633.png"}, {"heart", 0}}}}));
    EXPECT_TRUE(save.Save("DataInt", Json{{"playerLevel", 3}}));
    EXPECT_TRUE(save.Save("DataInt", Json{{"playerLevel", 4}}));
    EXPECT_TRUE(save.Save("gone", 1));
    EXPECT_TRUE(save.DeleteKey("gone"));
    EXPECT_FALSE(save.DeleteKey("gone"));
    // Four saves and one successful delete make 5 writes. Deleting a key that is already gone
    // writes nothing.
    EXPECT_EQ(save.writeCount(), 5);
  }
  SaveFile again(file());
  // Keys keep the order of their first save; saving DataInt a second time replaces its value in
  // place.
  EXPECT_EQ(again.Keys(), (std::vector<std::string>{"LevelItems", "DataInt"}));
  EXPECT_EQ(again.Load("DataInt")->at("playerLevel"), 4);
  // Records keep their fields in the order written.
  EXPECT_EQ(again.Load("LevelItems")->at("3").dump(), R"({"id":3,"photoPath":"vr2633.png","heart":0})");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"SaveFile.json"}) << "no temporary file stays behind";
}

TEST_F(SaveFileTest, ABatchWritesItsKeysOnce) {
  SaveFile save(file());
  {
    SaveFile::Batch outer(save);
    save.Save("IdlePlayersKey", Json::object());
    {
      SaveFile::Batch inner(save);
      save.Save("IdleBuildingsKey", Json::object());
    }
    EXPECT_EQ(save.writeCount(), 0) << "an inner batch leaves the write to the outer one";
    EXPECT_FALSE(fs::exists(file()));
    // The outer batch is still open, so this save is held back with the other two and the closing
    // brace writes all three together.
    save.Save("ClearItemsKey", Json::object());
  }
  EXPECT_EQ(save.writeCount(), 1);
  // A new object reads the file from disk, which shows that the single write held all three keys.
  EXPECT_EQ(SaveFile(file()).Keys().size(), 3u);
  {
    SaveFile::Batch nothing(save);
  }
  EXPECT_EQ(save.writeCount(), 1) << "a batch without changes writes nothing";
}

TEST_F(SaveFileTest, ADamagedFileIsKeptAsideAndReadAsEmpty) {
  const std::string damaged = R"({"DataInt": {"playerLevel": 7)";  // cut short
  Write(file(), damaged);
  eng::ConsoleCapture console;
  {
    SaveFile save(file());
    EXPECT_TRUE(save.Keys().empty());
    EXPECT_EQ(save.damagedCopy(), folder / "SaveFile.json.damaged");
    EXPECT_TRUE(console.Contains("is damaged"));
    EXPECT_EQ(Read(folder / "SaveFile.json.damaged"), damaged);
    // Saving works after the damage and starts from the empty state. The copy is read again below
    // to show that this write did not touch it.
    EXPECT_TRUE(save.Save("DataInt", Json{{"playerLevel", 1}}));
  }
  EXPECT_EQ(Read(folder / "SaveFile.json.damaged"), damaged) << "the empty state never replaces the damaged file";

  // A second damage later: the first copy stays as it is.
  Write(file(), "[1, 2]");
  // The new content is valid JSON but an array, and a save file must hold an object, so it counts
  // as damaged too. The first copy's name is taken, so this one gets the suffix -2.
  SaveFile second(file());
  EXPECT_TRUE(second.Keys().empty());
  EXPECT_EQ(second.damagedCopy(), folder / "SaveFile.json.damaged-2");
  EXPECT_EQ(Read(folder / "SaveFile.json.damaged"), damaged);
  EXPECT_EQ(Read(folder / "SaveFile.json.damaged-2"), "[1, 2]");
}

TEST_F(SaveFileTest, LeftoversOfInterruptedWritesAreRemovedAtOpening) {
  Write(eng::AtomicFile::TemporaryFor(file()), "{\"half");
  // Another temporary name for the same save file, with numbers of its own. Cleaning goes by the
  // save file's name, so this goes while other.tmp-1 stays.
  Write(folder / "SaveFile.json.tmp-99-1", "{\"half");
  Write(folder / "other.tmp-1", "not ours");
  SaveFile save(file());
  // Opening does not create the save file either; it first appears with a write.
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"other.tmp-1"});
}

// A child process saves in a loop and is killed at some moment of it; the file it leaves
// must be whole: every key of a batch from the same commit, the key saved after the batch
// from that commit or the one before.
TEST_F(SaveFileTest, AKillInTheMiddleOfSavesLeavesAWholeFile) {
  const std::vector<std::string> keys = {"LevelItems", "DataInt", "DataString", "IdlePlayersKey", "IdleBuildingsKey"};
  for (int round = 0; round < 10; ++round) {
    // The child uses this pipe to say that its first commit is done, so the parent never kills it
    // before there is a file to check.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      SaveFile save(file());
      // Counting continues from the previous round's file, so numbers keep rising over all ten
      // rounds and values left from earlier rounds can be told apart.
      int n = save.KeyExists("counter") ? save.Load("counter")->get<int>() : 0;
      const std::string padding(20000, 'x');  // a file of some size, so a write takes a while
      // The loop has no exit, so the child can never fall through into the parent's checks; the
      // kill ends it.
      for (bool told = false;; told = true) {
        ++n;
        {
          SaveFile::Batch batch(save);
          for (const auto& key : keys) save.Save(key, Json{{"n", n}, {"padding", padding}});
          save.Save("counter", n);
        }
        save.Save("after", n);
        // Told only after the first "after" save. A previous kill may have left "after" one
        // behind, and that save brings it level again, so it can never lag by two.
        if (!told) (void)!::write(ready[1], "r", 1);
      }
    }
    ::close(ready[1]);
    char byte = 0;
    // The parent has closed its own write end, so if the child dies early this read returns 0 and
    // fails the assertion instead of waiting for ever.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    // The delay grows from 200 to 4700 microseconds over the rounds, so the kills fall at
    // different moments of the save loop.
    std::this_thread::sleep_for(std::chrono::microseconds(200 + 500 * round));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Makes sure the child was ended by a signal and did not exit by itself.
    ASSERT_TRUE(WIFSIGNALED(status));

    // Parsing without exceptions returns a discarded value for broken text, so a torn file fails
    // the next assertion with its round number.
    const Json whole = Json::parse(Read(file()), nullptr, false);
    ASSERT_FALSE(whole.is_discarded()) << "round " << round;
    const int counter = whole.at("counter").get<int>();
    for (const auto& key : keys) EXPECT_EQ(whole.at(key).at("n"), counter) << key << " round " << round;
    if (whole.contains("after")) {
      const int after = whole.at("after").get<int>();
      // The batch and "after" are two separate writes. A kill between them leaves counter = 8 with
      // after = 7, which is allowed; after = 6 would mean a lost commit.
      EXPECT_TRUE(after == counter || after == counter - 1) << after << " vs " << counter;
    }
    SaveFile reopened(file());  // opens clean, leftovers of the kill gone
    EXPECT_TRUE(reopened.damagedCopy().empty());
    for (const auto& name : FolderEntries()) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
  }
}

TEST_F(SaveFileTest, PathsStayInsideTheDataFolder) {
  eng::ConsoleCapture console;
  // The absolute path matters because joining it to a folder with std::filesystem discards the
  // folder. The third path enters a, then climbs two levels and so ends outside.
  for (const char* bad : {"../outside.png", "/etc/passwd", "a/../../b.png", ""}) {
    SaveSettings settings{folder, bad};
    EXPECT_TRUE(settings.FullPath().empty()) << bad;
  }
  EXPECT_EQ((SaveSettings{folder, "vr2631001.png"}.FullPath()), folder / "vr2631001.png");
  EXPECT_EQ((SaveSettings{folder, "photos/a.png"}.FullPath()), folder / "photos/a.png");
}

TEST_F(SaveFileTest, ImagesRoundTripAsPngFiles) {
  eng::Engine engine(eng::Engine::Options{nullptr, folder / "persistent"});
  eng::Texture2D photo(4, 2, eng::TextureFormat::RGBA32, false);
  // Opposite corners are marked, so an image stored upside down or mirrored would not have red at
  // (0,0).
  photo.SetPixel(0, 0, eng::Color(1, 0, 0, 1));
  photo.SetPixel(3, 1, eng::Color(0, 0, 1, 0.5f));
  photo.Apply();
  const SaveSettings settings = SaveSettings::InDataFolder("vr2631001.png");
  EXPECT_EQ(settings.folder, folder / "persistent");
  EXPECT_FALSE(SaveImages::FileExists(settings));
  EXPECT_EQ(SaveImages::LoadImage(settings), nullptr);
  ASSERT_TRUE(SaveImages::SaveImage(photo, settings));
  EXPECT_TRUE(SaveImages::FileExists(settings));
  auto loaded = SaveImages::LoadImage(settings);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->width(), 4);
  EXPECT_EQ(loaded->height(), 2);
  EXPECT_EQ(loaded->GetPixel(0, 0), eng::Color(1, 0, 0, 1));
  // Alpha is stored in 8 bits, where 0.5 becomes 127 or 128 of 255, about 0.498 or 0.502, so it
  // cannot be compared exactly.
  EXPECT_NEAR(loaded->GetPixel(3, 1).a, 0.5f, 0.01f);

  {
    std::ofstream(settings.FullPath(), std::ios::binary) << "not a png";
  }
  eng::ConsoleCapture console;
  // An unreadable image gives null just as a missing one does; the console message tells the two
  // apart.
  EXPECT_EQ(SaveImages::LoadImage(settings), nullptr);
  EXPECT_TRUE(console.Contains("cannot be read"));
  EXPECT_TRUE(SaveImages::DeleteFile(settings));
  EXPECT_FALSE(SaveImages::DeleteFile(settings));
}

TEST_F(SaveFileTest, TheDefaultFileBelongsToItsEngine) {
  {
    eng::Engine engine(eng::Engine::Options{nullptr, folder / "a"});
    SaveFiles::Default().Save("DataInt", Json::object());
    EXPECT_EQ(&SaveFiles::Default(), &SaveFiles::Default());
    EXPECT_EQ(SaveFiles::Default().path(), folder / "a" / "SaveFile.json");
  }
  // The first engine is gone by now. The new one has its own folder, so its default file starts
  // without the key while the old file stays on disk.
  eng::Engine engine(eng::Engine::Options{nullptr, folder / "b"});
  EXPECT_FALSE(SaveFiles::Default().KeyExists("DataInt"));
  EXPECT_TRUE(fs::exists(folder / "a" / "SaveFile.json"));
}

}  // namespace
}  // namespace pkg::savefile
