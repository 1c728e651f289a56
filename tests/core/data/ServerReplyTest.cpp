/*
 * Parses server replies from JSON text and checks what happens to members that are missing, empty
 * or of the wrong kind. An absent text, object or list stays an empty optional, while an absent
 * number reads as 0. Text that is not a JSON object gives no reply at all, so the tests assert the
 * outer optional before they look inside.
 */
#include <gtest/gtest.h>

#include "core/data/AdMsg.h"
#include "core/data/SwitchInfo.h"
#include "core/data/VersionUpdateModel.h"
#include "engine/console/Console.h"

namespace Kel {
namespace {

TEST(ServerReplyTest, VersionReplyWithoutADescriptionLeavesItNull) {
  auto reply = VersionUpdateModel::FromJson(R"({"code":200,"data":{"id":3,"gamekey_id":9,"whitelist_show":1,
      "version":12,"pkg_url":"https://example.invalid/pkg","meta_url":"https://example.invalid/meta",
      "created_at":"2024-01-01","updated_at":"2024-01-02","pkg_desc":"new"}})");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->code(), 200);
  ASSERT_TRUE(reply->data());
  const UpdateModelData& d = *reply->data();
  EXPECT_EQ(d.id(), 3);
  EXPECT_EQ(d.gamekey_id(), 9);
  EXPECT_EQ(d.whitelist_show(), 1);
  EXPECT_EQ(d.version(), 12);
  EXPECT_EQ(d.pkg_url(), "https://example.invalid/pkg");
  EXPECT_EQ(d.meta_url(), "https://example.invalid/meta");
  EXPECT_EQ(d.created_at(), "2024-01-01");
  EXPECT_EQ(d.updated_at(), "2024-01-02");
  EXPECT_EQ(d.pkg_desc(), "new");
  EXPECT_FALSE(d.meta_desc().has_value());
}

// One bad member does not spoil the reply: 2.5 is no integer, so version stays 0, and an array is
// no text, so meta_url stays empty. Text that is not JSON, or whose root is an array, fails as a
// whole.
TEST(ServerReplyTest, MembersOfTheWrongKindKeepTheirDefaults) {
  // Must exist before the parse, as the message naming the refused member is written during it.
  eng::ConsoleCapture capture;
  auto reply = VersionUpdateModel::FromJson(R"({"code":"200","data":{"version":2.5,"meta_url":["x"]}})");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->code(), 200);  // a decimal text reads as its number
  EXPECT_EQ(reply->data()->version(), 0);
  EXPECT_FALSE(reply->data()->meta_url().has_value());
  EXPECT_TRUE(capture.Contains("\"version\""));
  EXPECT_FALSE(VersionUpdateModel::FromJson("<html>").has_value());
  EXPECT_FALSE(VersionUpdateModel::FromJson("[1]").has_value());
}

TEST(ServerReplyTest, AdPacingReply) {
  auto reply = AdMsg::FromJson(R"({"code":200,"msg":"ok","data":{"ad_start_lv":3,"ad_min_lv_gap":2,"ad_min_sec_gap":45}})");
  ASSERT_TRUE(reply && reply->data);
  EXPECT_EQ(reply->msg, "ok");
  EXPECT_EQ(reply->data->ad_start_lv, 3);
  EXPECT_EQ(reply->data->ad_min_lv_gap, 2);
  EXPECT_EQ(reply->data->ad_min_sec_gap, 45);
  auto bare = AdMsg::FromJson(R"({"code":500})");
  ASSERT_TRUE(bare);
  EXPECT_FALSE(bare->data.has_value());
  EXPECT_FALSE(bare->msg.has_value());
}

// Callers can tell a list the server sent empty from one it did not send. Inside an entry that
// difference is lost for numbers: a missing status reads as 0, like a sent 0.
TEST(ServerReplyTest, SwitchListEmptyIsEmptyAndAbsentIsNull) {
  auto empty = SwitchInfo::FromJson(R"({"code":200,"data":{"list":[]}})");
  ASSERT_TRUE(empty && empty->data && empty->data->list);
  EXPECT_TRUE(empty->data->list->empty());

  auto absent = SwitchInfo::FromJson(R"({"code":200,"data":{}})");
  ASSERT_TRUE(absent && absent->data);
  EXPECT_FALSE(absent->data->list.has_value());

  auto full = SwitchInfo::FromJson(
      R"({"code":200,"data":{"list":[{"id":1,"type_enum":3,"desc":"valid","status":1,"proj":"toys"},{"type_enum":2}]}})");
  ASSERT_TRUE(full && full->data && full->data->list);
  ASSERT_EQ(full->data->list->size(), 2u);
  EXPECT_EQ((*full->data->list)[0].type_enum, 3);
  EXPECT_EQ((*full->data->list)[0].status, 1);
  EXPECT_EQ((*full->data->list)[0].proj, "toys");
  EXPECT_EQ((*full->data->list)[1].status, 0);
  EXPECT_FALSE((*full->data->list)[1].desc.has_value());
}

}  // namespace
}  // namespace Kel
