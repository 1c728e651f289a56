/*
 * Checks how zip archives are unpacked into a folder, both as a job with callbacks and step by
 * step on the calling thread. Run starts a job, pumps frames until it finishes and returns what
 * the callbacks reported, which the tests compare with the files on disk. An archive containing a
 * name that leads out of the folder is refused as a whole. An entry that is damaged or cannot be
 * written is reported, and the other entries are still unpacked.
 */
#include "content/update/Unzip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/paths/ErrorDomain.h"
#include "tests/content/ContentTestSupport.h"
#include "tests/content/ZipFixture.h"
#include "tests/engine/platform/CraftedZip.h"

namespace Kel {
namespace {

namespace fs = std::filesystem;
using test::Folder;
using test::MakeArchive;
using test::ReadText;
using test::WriteText;
using test::ZipEntry;

// Finishes are counted and not just flagged, so a job that finishes twice is noticed. The error
// stays null on success.
struct Outcome {
  int finishes = 0;
  std::shared_ptr<Error> error;
  std::vector<std::pair<int, int>> progress;
};

class UnzipTest : public test::ContentTest {
 protected:
  // The callbacks write to a local by reference, so the job has to be done before this returns.
  // Settling after the first finish also lets a wrong second one arrive and be counted.
  Outcome Run(const std::string& dest, const std::string& ignore = "meta.json") {
    Outcome out;
    auto job = Unzip::Create(archive, dest);
    job->Start(
        ignore,
        [&](Unzip&, const std::shared_ptr<Error>& error) {
          ++out.finishes;
          out.error = error;
        },
        [&](Unzip&, int cur, int total) { out.progress.emplace_back(cur, total); });
    EXPECT_TRUE(Pump([&] { return out.finishes > 0; }));
    Settle();
    EXPECT_EQ(out.finishes, 1);
    return out;
  }

  std::string archive = folder / "pack.zip";
  std::string dest = folder / "data/pack";
};

TEST_F(UnzipTest, UnpacksInOrderWithProgressPerEntry) {
  MakeArchive(archive, {Folder("sub/"), {"sub/a.txt", "A"}, {"b.txt", "B"}});
  // The old content is longer than the new "B", so writing over it without truncating would leave
  // a tail behind.
  WriteText(dest + "/b.txt", "an older and longer b");
  Outcome out = Run(dest);  // no trailing separator: one is added
  EXPECT_EQ(out.error, nullptr);
  // The folder entry counts as a step too, which makes three.
  EXPECT_EQ(out.progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
  EXPECT_EQ(ReadText(dest + "/sub/a.txt"), "A");
  EXPECT_EQ(ReadText(dest + "/b.txt"), "B");
  for (const auto& e : fs::recursive_directory_iterator(folder / "data"))
    EXPECT_EQ(e.path().string().find(".unzipping"), std::string::npos) << e.path();
}

TEST_F(UnzipTest, IgnoredNamesArePrefixesOfTheWholeEntryName) {
  // "meta.json.bak" begins with the ignored name and is skipped as well, whereas "sub/meta.json"
  // does not begin with it and is unpacked.
  MakeArchive(archive, {{"meta.json", "m"}, {"meta.json.bak", "b"}, Folder("sub/"), {"sub/meta.json", "s"}});
  Outcome out = Run(dest + "/");
  EXPECT_EQ(out.error, nullptr);
  EXPECT_FALSE(fs::exists(dest + "/meta.json"));
  EXPECT_FALSE(fs::exists(dest + "/meta.json.bak"));
  EXPECT_EQ(ReadText(dest + "/sub/meta.json"), "s");
  EXPECT_EQ(out.progress.size(), 4u);  // ignored entries still count
}

TEST_F(UnzipTest, ArchivesWithNamesThatLeaveTheFolderAreRefusedWhole) {
  // A parent folder, an absolute path, backslash separators, a climb hidden behind a normal
  // folder, and a symbolic link that points outside.
  const std::vector<ZipEntry> bad = {
      {"../evil.txt", "x"},
      {"/tmp/abs.txt", "x"},
      {"a\\..\\..\\evil.txt", "x"},
      {"ok/../../evil.txt", "x"},
      test::Link("link", "/etc/passwd"),
  };
  for (const ZipEntry& entry : bad) {
    SCOPED_TRACE(entry.name);
    // Clears the previous round's output, so the checks below speak only of the current entry.
    fs::remove_all(folder / "data");
    // The good entry comes first, so it would already be on disk if names were checked only while
    // unpacking.
    MakeArchive(archive, {{"good.txt", "g"}, entry});
    Outcome out = Run(dest);
    ASSERT_NE(out.error, nullptr);
    EXPECT_EQ(out.error->Domain(), ErrorDomain::Unzip);
    EXPECT_NE(out.error->Description().find(entry.name), std::string::npos);
    EXPECT_FALSE(fs::exists(dest + "/good.txt"));  // nothing at all is written
    EXPECT_FALSE(fs::exists(folder / "data/evil.txt"));
    EXPECT_FALSE(fs::exists(folder / "evil.txt"));
    EXPECT_FALSE(fs::exists(dest + "/link"));
  }
}

// As most tools write them: no folder entries at all.
TEST_F(UnzipTest, FoldersOfFileEntriesAreCreated) {
  MakeArchive(archive, {{"a/b/c.txt", "c"}, {"a/d.txt", "d"}, {"e.txt", "e"}});
  Outcome out = Run(dest);
  EXPECT_EQ(out.error, nullptr);
  EXPECT_EQ(ReadText(dest + "/a/b/c.txt"), "c");
  EXPECT_EQ(ReadText(dest + "/a/d.txt"), "d");
  EXPECT_EQ(ReadText(dest + "/e.txt"), "e");
}

TEST_F(UnzipTest, EntryThatCannotBeWrittenIsReportedAndTheRestStillLands) {
  // A file already where the entry needs a folder.
  WriteText(dest + "/taken", "a file");
  // The entry that can be written comes second, which shows that the job goes on after a failure.
  MakeArchive(archive, {{"taken/x.txt", "x"}, {"y.txt", "y"}});
  Outcome out = Run(dest);
  ASSERT_NE(out.error, nullptr);
  EXPECT_NE(out.error->Description().find("taken"), std::string::npos);
  EXPECT_EQ(ReadText(dest + "/y.txt"), "y");
  EXPECT_EQ(ReadText(dest + "/taken"), "a file");
}

TEST_F(UnzipTest, MissingOrDamagedArchiveFinishesOnceWithAnError) {
  // No archive has been written yet at this point, so the job ends without any progress.
  Outcome missing = Run(dest);
  ASSERT_NE(missing.error, nullptr);
  EXPECT_TRUE(missing.progress.empty());

  const std::string payload(5000, 'p');
  MakeArchive(archive, {{"big.txt", payload}, {"small.txt", "s"}});
  std::string bytes = ReadText(archive);
  // The payload can be found as it is because the archive stores it uncompressed. Changing one
  // byte breaks the entry's checksum but leaves the archive's structure readable.
  bytes[bytes.find(payload) + 100] = 'q';
  WriteText(archive, bytes);
  WriteText(dest + "/big.txt", "previous");
  Outcome damaged = Run(dest);
  ASSERT_NE(damaged.error, nullptr);
  EXPECT_EQ(ReadText(dest + "/big.txt"), "previous");  // the old file stays whole
  EXPECT_EQ(ReadText(dest + "/small.txt"), "s");
}

TEST_F(UnzipTest, AnEntryWhoseClaimedSizeDoesNotMatchItsBytesWritesNothing) {
  constexpr uint32_t kHelloCrc = 0x3610a686u;  // CRC-32 of "hello"
  // The fields are name, stored bytes, method (0 stored, 8 deflated), claimed size and checksum.
  // The checksum is right for "hello" in each case, so only the size is wrong: 0xC0000000 is 3
  // GiB, and 3 is less than the five bytes present.
  const struct {
    const char* what;
    plat_test::CraftedEntry entry;
  } cases[] = {
      {"stored, claims 3 GiB", {"big.txt", "hello", 0, 0xC0000000u, kHelloCrc}},
      {"deflated, claims 3 GiB", {"big.txt", plat_test::DeflateStored("hello"), 8, 0xC0000000u, kHelloCrc}},
      {"stored, claims less than it holds", {"big.txt", "hello", 0, 3, kHelloCrc}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteText(archive, plat_test::CraftZip({c.entry}));
    Outcome out = Run(dest);
    ASSERT_NE(out.error, nullptr);
    EXPECT_FALSE(fs::exists(dest + "/big.txt"));
    // The partly written file under its temporary name must be gone too.
    EXPECT_FALSE(fs::exists(dest + "/big.txt.unzipping"));
  }
}

TEST_F(UnzipTest, StepByStepOnTheCallersThread) {
  MakeArchive(archive, {Folder("d/"), {"d/one.txt", "1"}, {"two.txt", "2"}});
  auto job = Unzip::Create(archive, dest);
  ASSERT_TRUE(job->Open());
  EXPECT_EQ(job->EntryCount(), 3);
  EXPECT_TRUE(job->UnzipEntry("two.txt"));
  EXPECT_EQ(ReadText(dest + "/two.txt"), "2");
  EXPECT_FALSE(job->UnzipEntry("nope.txt"));

  // Iteration starts at the first entry whatever was unpacked by name before, so two.txt is
  // written again and three entries are seen.
  job->BeginUnzip();
  int seen = 0;
  while (job->HasNextEntry()) {
    EXPECT_TRUE(job->UnzipNextEntry());
    ++seen;
  }
  job->EndUnzip();
  EXPECT_EQ(seen, 3);
  EXPECT_EQ(ReadText(dest + "/d/one.txt"), "1");
  job->Close();

  std::istringstream stream(ReadText(archive));
  auto fromMemory = Unzip::Create(archive, folder / "mem");
  // The content comes from the stream here and not from the archive on disk.
  ASSERT_TRUE(fromMemory->OpenWithStream(stream));
  fromMemory->UnZipSync();  // the first entry only
  // The first entry is the folder d/, so the folder exists while two.txt does not.
  EXPECT_TRUE(fs::is_directory(folder / "mem/d"));
  EXPECT_FALSE(fs::exists(folder / "mem/two.txt"));
}

}  // namespace
}  // namespace Kel
