// The UI root's reload after a content update, and the behaviour binder's attached entities.
#include <gtest/gtest.h>

#include "content/data/DataJson.h"
#include "content/data/DataSqlite.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "tests/ui/UIFrameworkFixture.h"
#include "world/config/Item.h"

namespace uitest {
namespace {

using UIRootTest = UIFrameworkTest;

TEST_F(UIRootTest, TheRowRegistryOfTheReloadReadsTheBuiltInTextResources) {
  Kel::DataJson::Close();
  eng::Resources::Add("Settings/items", std::make_shared<eng::TextAsset>("items", R"({"a": {"id": 7, "value": "Cup"}})"));
  bool reloaded = false;
  root->Reload([&] { reloaded = true; });
  for (int i = 0; i < 3 && !reloaded; ++i) Frame();
  ASSERT_TRUE(reloaded);
  ASSERT_NE(Kel::DataJson::DS(), nullptr);
  auto rows = Kel::DataJson::DS()->GetData<Kel::Item>("items");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->id(), 7);
  EXPECT_EQ(rows[0]->value(), "Cup");
  Kel::DataJson::Close();
  Kel::DataSqlite::Close();
  eng::Resources::Clear();
}

}  // namespace
}  // namespace uitest
