/*
 * Checks the JSON-backed tables against a map of texts held in memory. SetUp closes what an
 * earlier case left open, because Init keeps an existing registry, and then hands DataJson a
 * reader that counts each request and answers nullopt for an unknown path. The table "items" is
 * asked for as "Settings/items", and rows parsed by the first GetData are served again without
 * another read.
 */
#include <gtest/gtest.h>

#include <map>

#include "content/data/DataJson.h"
#include "engine/console/Console.h"
#include "world/config/Item.h"

namespace Kel {
namespace {

class DataSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataJson::Close();
    DataJson::Init([this](const std::string& path) -> std::optional<std::string> {
      ++reads[path];
      auto it = resources.find(path);
      if (it == resources.end()) return std::nullopt;
      return it->second;
    });
  }
  void TearDown() override { DataJson::Close(); }

  std::map<std::string, std::string> resources = {
      {"Settings/items",
       R"({"b": {"id": 2, "type": 6, "value": "Model_2"}, "a": {"id": 1, "materials": "icon_1"}})"},
      {"Settings/broken", "{not json"},
  };
  std::map<std::string, int> reads;
};

TEST_F(DataSourceTest, RowsInTheObjectsOrderReadOnce) {
  DataSource* ds = DataJson::DS();
  ASSERT_TRUE(ds);
  // GetSource only looks at what is already loaded: it is empty here and gives two rows after
  // GetData.
  EXPECT_FALSE(ds->GetSource<Item>("items").has_value());
  auto rows = ds->GetData<Item>("items");
  ASSERT_EQ(rows.size(), 2u);
  // Row "b" stands first in the text, so rows are not sorted by key.
  EXPECT_EQ(rows[0]->id(), 2);
  EXPECT_EQ(rows[0]->value(), "Model_2");
  EXPECT_EQ(rows[1]->materials(), "icon_1");
  EXPECT_EQ(ds->GetData<Item>("items")[0], rows[0]);
  EXPECT_EQ(reads["Settings/items"], 1);
  EXPECT_EQ(ds->GetSource<Item>("items")->size(), 2u);

  DataJson::Init({});  // a second Init keeps the registry
  EXPECT_EQ(DataJson::DS(), ds);
}

TEST_F(DataSourceTest, MissingOrBrokenResourcesGiveEmptyLists) {
  eng::ConsoleCapture capture;
  EXPECT_TRUE(DataJson::DS()->GetData<Item>("nothing").empty());
  EXPECT_TRUE(DataJson::DS()->GetData<Item>("broken").empty());
  EXPECT_TRUE(capture.Contains("Json data is not an object: Settings/broken"));
  EXPECT_TRUE(capture.Contains("Json open data path: Settings/nothing cost :"));
  DataJson::Close();
  EXPECT_EQ(DataJson::DS(), nullptr);
}

}  // namespace
}  // namespace Kel
