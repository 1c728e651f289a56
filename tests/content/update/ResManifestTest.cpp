/*
 * Checks how resource manifests are compared and parsed, along with the MD5 digests and the test
 * for confined relative paths. Comparison tests build manifests in memory with Make. Parsing tests
 * write JSON to the fixture's folder or into a package, then look at what the manifest holds after
 * good and bad input. Order matters in most of these checks, since manifests and their differences
 * keep the order in which files were listed.
 */
#include "content/update/ResManifest.h"

#include <gtest/gtest.h>

#include "content/update/Md5.h"
#include "core/paths/SafePath.h"
#include "tests/content/ContentTestSupport.h"

namespace Kel {
namespace {

using test::WriteText;

// Each tuple is path, hash and size, with the size kept as text as it is in the JSON. Entries are
// added in list order, which the comparison results depend on.
ResManifest Make(int version, const std::vector<std::tuple<std::string, std::string, std::string>>& files) {
  ResManifest m;
  m.SetAppVersionCode(version);
  for (const auto& [path, hash, size] : files) m.Add(path, {hash, size});
  return m;
}

TEST(ResManifestTest, CloudDiffWithLocal) {
  const ResManifest cloud = Make(2, {{"same.qv", "AA", "1"},
                                     {"changed.qv", "ab12", "20"},
                                     {"pack/a.zip", "cc", "30"},
                                     {"new.qv", "dd", "40"}});
  const ResManifest local = Make(1, {{"gone.qv", "ee", "5"},
                                     {"changed.qv", "AB12", "20"},
                                     {"same.qv", "AA", "1"},
                                     {"pack/old.ZIP", "ff", "6"}});
  // Cloud files come first in cloud order, followed by files found only locally in local order.
  // State 0 means changed, 1 new in the cloud and -1 gone from it; a gone file has an empty hash
  // and size "0". same.qv matches on both sides and is not listed.
  const auto diffs = ResManifest::CloudDiffWithLocal(cloud, local);
  struct Want {
    const char* url;
    const char* hash;
    const char* size;
    int state;
    bool isZip;
  };
  const Want want[] = {
      {"changed.qv", "ab12", "20", 0, false},  // hashes are compared as exact text
      {"pack/a.zip", "cc", "30", 1, true},
      {"new.qv", "dd", "40", 1, false},
      {"gone.qv", "", "0", -1, false},
      {"pack/old.ZIP", "", "0", -1, false},  // the ending test counts case
  };
  // Has to be an ASSERT, because the loop indexes want by the size of diffs.
  ASSERT_EQ(diffs.size(), std::size(want));
  for (size_t i = 0; i < diffs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(diffs[i].url, want[i].url);
    EXPECT_EQ(diffs[i].hash, want[i].hash);
    EXPECT_EQ(diffs[i].size, want[i].size);
    EXPECT_EQ(diffs[i].state, want[i].state);
    EXPECT_EQ(diffs[i].isZip, want[i].isZip);
  }
  EXPECT_TRUE(ResManifest::CloudDiffWithLocal(cloud, cloud).empty());
}

TEST(ResManifestTest, BundleComparisonsKeepTheBundlesOrder) {
  // The order c, a, b is deliberately unsorted, so a result sorted by name would give b before c
  // and fail.
  const ResManifest bundle = Make(1, {{"c", "1", "1"}, {"a", "2", "1"}, {"b", "3", "1"}});
  const ResManifest writable = Make(1, {{"a", "2", "1"}, {"b", "x", "1"}});
  auto keys = [](const MetaInfo::FileMap& map) {
    std::vector<std::string> out;
    for (const auto& e : map) out.push_back(e.first);
    return out;
  };
  EXPECT_EQ(keys(ResManifest::Diff(bundle, writable)), (std::vector<std::string>{"c", "b"}));
  EXPECT_EQ(keys(ResManifest::DiffAll(bundle, writable)), (std::vector<std::string>{"c", "b"}));
  // These two look only for missing paths. b exists on both sides with different hashes ("3" and
  // "x"), so Diff and DiffAll list it while DiffAllByFile and CheckAdd do not.
  EXPECT_EQ(keys(ResManifest::DiffAllByFile(bundle, writable)), (std::vector<std::string>{"c"}));
  EXPECT_EQ(keys(ResManifest::CheckAdd(bundle, writable)), (std::vector<std::string>{"c"}));
}

class ResManifestFileTest : public test::ContentTest {};

TEST_F(ResManifestFileTest, ParseReplacesAndBadInputLeavesTheManifestAlone) {
  const std::string path = folder / "meta.json";
  WriteText(path, R"({"version": 7, "files": {"z/b.qv": {"hash": "h1", "size": "10"}, "a.qv": {"hash": "h2", "size": "3"}}})");
  ResManifest m;
  ASSERT_TRUE(m.Parse(path));
  EXPECT_EQ(m.AppVersionCode(), 7);
  ASSERT_EQ(m.AllResMd5().size(), 2u);
  EXPECT_EQ(m.AllResMd5()[0].first, "z/b.qv");  // the file's order
  EXPECT_EQ(m.AllResMd5()[1].second, (MetaInfo::Header{"h2", "3"}));

  WriteText(path, R"({"version": 8, "files": {"only.qv": {"hash": "h3", "size": "1"}}})");
  ASSERT_TRUE(m.Parse(path));
  ASSERT_EQ(m.AllResMd5().size(), 1u);  // replaced entirely
  EXPECT_EQ(m.Find("z/b.qv"), nullptr);

  // In turn: no JSON, an array at the top, a version given as text, files given as an array, a
  // hash given as a number, and an entry without a size.
  const char* bad[] = {"not json", "[1,2]", R"({"version": "8"})", R"({"files": []})",
                       R"({"files": {"a": {"hash": 1, "size": "1"}}})", R"({"files": {"a": {"hash": "x"}}})"};
  for (const char* text : bad) {
    WriteText(path, text);
    EXPECT_FALSE(m.Parse(path)) << text;
    // Version 8 and only.qv come from the last good parse, so a parse that stored values before it
    // had checked all of them would show up here.
    EXPECT_EQ(m.AppVersionCode(), 8) << text;
    EXPECT_NE(m.Find("only.qv"), nullptr) << text;
  }
  EXPECT_FALSE(m.Parse(folder / "absent.json"));
  EXPECT_EQ(m.AppVersionCode(), 8);
}

TEST_F(ResManifestFileTest, ParsesAManifestInsideThePackage) {
  core_test::MakeZip(package, {{"assets/meta.json", R"({"version": 3, "files": {"x": {"hash": "h", "size": "2"}}})"}});
  ResManifest m;
  // The part before "!/" names the zip file and the part after it the entry inside.
  ASSERT_TRUE(m.Parse("jar:file://" + package + "!/assets/meta.json"));
  EXPECT_EQ(m.AppVersionCode(), 3);
  EXPECT_NE(m.Find("x"), nullptr);
}

TEST(Md5Test, KnownDigests) {
  // The 80-character text is longer than one 64-byte MD5 block, so it also covers carrying state
  // from block to block.
  const std::pair<std::string, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, digest] : cases) EXPECT_EQ(Md5::OfBytes(text.data(), text.size()), digest) << text;

  // Fed in uneven pieces, the same digest.
  const std::string long_text(1000, 'x');
  Md5 pieces;
  // 37 does not divide 64, so pieces straddle the block borders. 1000 = 27 * 37 + 1, which makes
  // the last piece a single byte.
  for (size_t at = 0; at < long_text.size(); at += 37) pieces.Update(long_text.data() + at, std::min<size_t>(37, long_text.size() - at));
  EXPECT_EQ(pieces.FinishHex(), Md5::OfBytes(long_text.data(), long_text.size()));
}

TEST(SafePathTest, OnlyPlainRelativeNames) {
  // Two dots inside a name are fine, as in "a..b/c", but a ".." part is refused even where the
  // path would stay inside, as in "a/..". Backslashes are refused anywhere.
  const std::pair<const char*, bool> cases[] = {
      {"a.qv", true},          {"Settings/config.db", true}, {"a/b/", true},       {"a..b/c", true},
      {"", false},             {"/etc/passwd", false},       {"../x", false},      {"a/../../x", false},
      {"a/..", false},         {"..", false},                {"a\\b", false},      {"a/\\..\\x", false},
  };
  for (const auto& [name, ok] : cases) EXPECT_EQ(SafePath::IsConfinedRelative(name), ok) << name;
  // The explicit length keeps the zero byte in the string; built from the pointer alone it would
  // end at "a", a plain name.
  EXPECT_FALSE(SafePath::IsConfinedRelative(std::string("a\0b", 3)));
}

}  // namespace
}  // namespace Kel
