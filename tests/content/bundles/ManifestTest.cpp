// The text listing "Manifest.txt".
#include <gtest/gtest.h>

#include "content/bundles/Manifest.h"
#include "engine/console/Console.h"

namespace bundles_test {
namespace {

using Kel::Manifest;

TEST(ManifestTest, BundleLinesStartBlocksOfAssetPaths) {
  Manifest m;
  // The colon marks a bundle line. The space after it, the tab before a path and the blank line
  // carry no meaning: the second path has no tab and still belongs to "ui.qv".
  m.Load("ui.qv: \n\tAssets/UI/a.png\n\nAssets/UI/b.png");
  EXPECT_EQ(m.allBundles, std::vector<std::string>{"ui.qv"});
  EXPECT_EQ(m.allAssets, (std::vector<std::string>{"Assets/UI/a.png", "Assets/UI/b.png"}));
  EXPECT_EQ(m.GetBundleName("Assets/UI/a.png"), "ui.qv");
  EXPECT_EQ(m.GetBundleName("assets/ui/B.PNG"), "ui.qv") << "paths without regard to case";
  EXPECT_EQ(Manifest::GetAssetName("Assets/UI/a.png"), "a.png");
  EXPECT_EQ(Manifest::GetAssetName("plain"), "plain");
  EXPECT_TRUE(m.ContainsBundle("UI.qv"));
  EXPECT_FALSE(m.ContainsAsset("Assets/UI/c.png"));
  EXPECT_EQ(m.GetBundleName("Assets/UI/c.png"), "");
  EXPECT_EQ(m.GetBundleAssets("ui.qv"), m.allAssets);
}

TEST(ManifestTest, LineEndingsOfEveryKindAndTextAfterTheColon) {
  Manifest m;
  // The text mixes "\r\n", a lone "\r" and "\n". The "1234" after the colon is dropped, and one or
  // two leading tabs make no difference.
  m.Load("a.qv:1234\r\n\tx/1.txt\r\n\t\ty/2.txt\rb.qv:\n\t3.txt\n");
  EXPECT_EQ(m.allBundles, (std::vector<std::string>{"a.qv", "b.qv"}));
  EXPECT_EQ(m.GetBundleAssets("a.qv"), (std::vector<std::string>{"x/1.txt", "y/2.txt"}));
  EXPECT_EQ(m.GetBundleName("3.txt"), "b.qv");
}

TEST(ManifestTest, ARepeatedBundleIsReportedAndKeepsBothBlocks) {
  eng::ConsoleCapture console;
  Manifest m;
  m.Load("a.qv:\n1.txt\nb.qv:\n2.txt\na.qv:\n3.txt\n1.txt\n");
  EXPECT_TRUE(console.Contains("发现重复的包名字，需要检查：a.qv"));
  EXPECT_EQ(m.allBundles.size(), 3u) << "the repeated line is listed again";
  // Both blocks are joined in file order and "1.txt" is kept twice, so a caller must be ready for
  // duplicates.
  EXPECT_EQ(m.GetBundleAssets("a.qv"), (std::vector<std::string>{"1.txt", "3.txt", "1.txt"}));
  EXPECT_EQ(m.GetBundleName("1.txt"), "a.qv") << "the last occurrence wins, here the same name";
}

TEST(ManifestTest, AssetsBeforeAnyBundleAndBundlesThatLeaveTheFolderAreSkipped) {
  eng::ConsoleCapture console;
  Manifest m;
  // A refused bundle line takes its block with it: "secret.txt" and "x.txt" are dropped and do not
  // fall to "ok.qv" before them. Reading goes on normally at "next.qv".
  m.Load("orphan.txt\nok.qv:\n1.txt\n../../etc.qv:\nsecret.txt\n/abs.qv:\nx.txt\nnext.qv:\n2.txt\n");
  EXPECT_TRUE(console.Contains("orphan.txt comes before any bundle line"));
  EXPECT_TRUE(console.Contains("\"../../etc.qv\" is not a plain relative name"));
  EXPECT_EQ(m.allBundles, (std::vector<std::string>{"ok.qv", "next.qv"}));
  EXPECT_EQ(m.allAssets, (std::vector<std::string>{"1.txt", "2.txt"}));
  EXPECT_FALSE(m.ContainsAsset("secret.txt"));
  EXPECT_FALSE(m.ContainsAsset("orphan.txt"));
  for (const char* name : {"a.qv", "sub/a.qv"}) EXPECT_TRUE(Manifest::IsPlainRelativeName(name)) << name;
  // Refused are the empty name, a leading slash, a backslash, and any empty, "." or ".." part
  // between slashes.
  for (const char* name : {"", "/a.qv", "a/../b.qv", "..", "a\\b.qv", "a//b.qv", "./a.qv"})
    EXPECT_FALSE(Manifest::IsPlainRelativeName(name)) << name;
}

// A second Load starts from nothing, so neither the bundles nor the assets of the first text can
// still be found.
TEST(ManifestTest, LoadingAgainReplacesTheListing) {
  Manifest m;
  m.Load("a.qv:\n1.txt\n");
  m.Load("b.qv:\n2.txt\n");
  EXPECT_FALSE(m.ContainsAsset("1.txt"));
  EXPECT_FALSE(m.ContainsBundle("a.qv"));
  EXPECT_EQ(m.GetBundleName("2.txt"), "b.qv");
}

}  // namespace
}  // namespace bundles_test
