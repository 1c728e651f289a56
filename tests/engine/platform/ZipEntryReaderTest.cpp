/*
 * Feeds hand-built archives, whose headers can disagree with their content, to PackageFile and to
 * ZipEntryReader directly. Both must accept honest entries and refuse those whose sizes cannot be
 * true, with an error that contains "claims".
 */
#include "engine/platform/ZipEntryReader.h"

#include <gtest/gtest.h>
#include <zip.h>

#include "engine/console/Console.h"
#include "engine/platform/PackageFile.h"
#include "tests/engine/platform/CraftedZip.h"
#include "tests/engine/platform/TestFolder.h"

namespace eng {
namespace {

using plat_test::CraftedEntry;
using plat_test::CraftZip;
using plat_test::DeflateStored;
using plat_test::TestFolder;

// 3 * 2^30 bytes: it fits the 32-bit size field but would turn negative in a signed 32-bit
// integer.
constexpr uint32_t kThreeGiB = 0xC0000000u;
constexpr uint32_t kHelloCrc = 0x3610a686u;  // CRC-32 of "hello"

// A few bytes whose directory claims gigabytes must be refused before anything is allocated
// for them, by the package reader and by the shared entry reader alike.
TEST(ZipEntryReaderTest, ClaimedSizesMustFitTheStoredBytes) {
  struct Case {
    const char* what;
    CraftedEntry entry;
    bool readable;
  };
  // The honest rows show that the check does not refuse valid input; the deflated one stores 10
  // bytes for 5, because DeflateStored adds a 5-byte block header. The last row is off by a single
  // byte, 6 claimed against 5 stored.
  const Case cases[] = {
      {"stored, honest", {"assets/a.txt", "hello", 0, 5, kHelloCrc}, true},
      {"deflated, honest", {"assets/a.txt", DeflateStored("hello"), 8, 5, kHelloCrc}, true},
      {"stored, claims 3 GiB", {"assets/a.txt", "hello", 0, kThreeGiB, kHelloCrc}, false},
      {"deflated, claims 3 GiB", {"assets/a.txt", DeflateStored("hello"), 8, kThreeGiB, kHelloCrc}, false},
      {"stored, claims more than it holds", {"assets/a.txt", "hello", 0, 6, kHelloCrc}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestFolder folder;
    const std::string package = folder / "toys.zip";
    TestFolder::WriteText(package, CraftZip({c.entry}));
    // Confirms that the archive really is tiny: 127 bytes with "hello" stored, 132 with it
    // deflated.
    ASSERT_LT(std::filesystem::file_size(package), 200u);

    ConsoleCapture capture;
    PackageFile file(package);
    std::vector<uint8_t> bytes;
    EXPECT_EQ(file.Read("a.txt", bytes), c.readable);
    if (c.readable) EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "hello");
    else EXPECT_TRUE(capture.Contains("claims")) << "refused for its claim, not after reading";

    // The second half bypasses PackageFile and hands the reader a libzip archive opened here.
    int code = 0;
    zip* archive = zip_open(package.c_str(), ZIP_RDONLY, &code);
    ASSERT_NE(archive, nullptr);
    std::string error;
    bytes.clear();
    // Index 0 is the only entry. The file's size is passed along as the limit that stored sizes
    // are held against.
    EXPECT_EQ(ZipEntryReader::Read(archive, 0, std::filesystem::file_size(package), bytes, error), c.readable)
        << error;
    // Closes the archive without writing anything back.
    zip_discard(archive);
  }
}

TEST(ZipEntryReaderTest, AStoredSizeBeyondTheArchiveIsRefused) {
  TestFolder folder;
  const std::string package = folder / "toys.zip";
  // This archive is honest; only the size passed to the reader below is false.
  TestFolder::WriteText(package, CraftZip({{"assets/a.txt", "hello", 0, 5, kHelloCrc}}));
  int code = 0;
  zip* archive = zip_open(package.c_str(), ZIP_RDONLY, &code);
  ASSERT_NE(archive, nullptr);
  std::vector<uint8_t> bytes;
  std::string error;
  // As if the archive were shorter than the entry says it is.
  EXPECT_FALSE(ZipEntryReader::Read(archive, 0, 4, bytes, error));
  // The entry stores 5 bytes while the archive is said to have 4, so the stored size itself is
  // refused even though it agrees with the claimed one.
  EXPECT_NE(error.find("claims"), std::string::npos);
  zip_discard(archive);
}

}  // namespace
}  // namespace eng
