/*
 * Checks the text form type_id:count,extras, with # between things in a list, and the sums and
 * products made on such things. ThingInfo counts in 32 bits, while BigThingInfo keeps its count in
 * a BigInteger that grows past 64 bits. Both are checked mostly through ToString, so parsing and
 * printing are tested together.
 */
#include <gtest/gtest.h>

#include "core/data/BigThingInfo.h"
#include "core/data/ThingInfo.h"

namespace Kel {
namespace {

// Signs and spaces around numbers are accepted but not printed back, so +2 becomes 2. Text with
// fewer than three parts gives the zero thing.
TEST(ThingInfoTest, TextFormsParseAndPrint) {
  struct Case {
    const char* text;
    int type, id, count;
    std::vector<int32_t> array;
    const char* printed;
  } cases[] = {
      {"2_105:3,7,8", 2, 105, 3, {7, 8}, "2_105:3,7,8"},
      {"1_2:3", 1, 2, 3, {}, "1_2:3"},
      {"-1_+2: 3 ", -1, 2, 3, {}, "-1_2:3"},
      {"1_2", 0, 0, 0, {}, "0_0:0"},  // fewer than three parts
      {"", 0, 0, 0, {}, "0_0:0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ThingInfo t(c.text);
    EXPECT_EQ(t.GetType(), c.type);
    EXPECT_EQ(t.GetId(), c.id);
    EXPECT_EQ(t.GetCount(), c.count);
    EXPECT_EQ(t.GetArray(), c.array);
    EXPECT_EQ(t.ToString(), c.printed);
  }
}

// The failures are a letter, an empty extra after the comma, a count beyond 32 bits and a list
// separator inside a single thing.
TEST(ThingInfoTest, PartsThatAreNotNumbersFailTheParse) {
  for (const char* text : {"1_x:3", "1_2:3,", "1_2:99999999999", "1_2:3#4"}) {
    ThingInfo t;
    EXPECT_FALSE(ThingInfo::TryParse(text, t)) << text;
  }
  EXPECT_TRUE(ThingInfo::ToThings("1_2:3#4_z:6").empty());  // not skipped: the list fails
}

TEST(ThingInfoTest, ToThingsDropsEmptyParts) {
  auto things = ThingInfo::ToThings("1_2:3#4_5:6,7#");
  ASSERT_EQ(things.size(), 2u);
  EXPECT_EQ(things[1].GetArray(), (std::vector<int32_t>{7}));
  EXPECT_EQ(ThingInfo::ToString(things), "1_2:3#4_5:6,7");
}

// 3 + 4 gives 7 in the place of the first 1_2, and the extra 9 is dropped.
TEST(ThingInfoTest, MergeAddsCountsPerTypeAndId) {
  auto merged = ThingInfo::Merge(ThingInfo::ToThings("1_2:3#1_2:4,9#5_6:1"));
  EXPECT_EQ(ThingInfo::ToString(merged), "1_2:7#5_6:1");
}

// A non-zero first extra is scaled, 5 * 4 = 20, and the count stays 3; with a zero extra the count
// is scaled instead, 3 * 4 = 12.
TEST(ThingInfoTest, MultihingScalesTheFirstExtraOrTheCount) {
  ThingInfo zeroExtra("1_2:3,0");
  EXPECT_EQ(ThingInfo::Multihing(zeroExtra, 4).ToString(), "1_2:12,0");
  ThingInfo extra("1_2:3,5");
  EXPECT_EQ(ThingInfo::Multihing(extra, 4).ToString(), "1_2:3,20");
}

TEST(ThingInfoTest, CopiesOwnTheirArrayAndSetArrayAppends) {
  ThingInfo original("1_2:3,4");
  ThingInfo copy(original);
  copy.SetArray({5, 6});
  EXPECT_EQ(copy.ToString(), "1_2:3,4,5,6");
  EXPECT_EQ(original.ToString(), "1_2:3,4");
}

// Multihing changes its argument here, so the factors add up: 4 * 10^18 still fits 64 bits, but
// times -3 it does not.
TEST(BigThingInfoTest, CountsGrowWithoutLimit) {
  BigThingInfo t("3_4:2000000000");
  BigThingInfo::Multihing(t, 2000000000);
  EXPECT_EQ(t.ToString(), "3_4:4000000000000000000");
  BigThingInfo::Multihing(t, -3);
  EXPECT_EQ(t.ToString(), "3_4:-12000000000000000000");

  auto merged = BigThingInfo::Merge(BigThingInfo::ToThings("1_1:2147483647#1_1:2147483647#1_1:-5"));
  ASSERT_EQ(merged.size(), 1u);
  EXPECT_EQ(merged[0].GetCount().ToString(), "4294967289");
  // Beyond 32 bits the text form no longer reads back.
  BigThingInfo back;
  EXPECT_FALSE(BigThingInfo::TryParse(merged[0].ToString(), back));
}

// Covers the smallest int64, whose magnitude has no positive int64, a borrow across 32 bits, and a
// zero sum that prints without a sign.
TEST(BigIntegerTest, SumsProductsAndText) {
  struct Case {
    BigInteger value;
    const char* text;
  } cases[] = {
      {BigInteger(0), "0"},
      {BigInteger(-1), "-1"},
      {BigInteger(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
      {BigInteger(std::numeric_limits<int64_t>::max()) * std::numeric_limits<int64_t>::max(),
       "85070591730234615847396907784232501249"},
      {BigInteger(1000000000) * 1000000000 + BigInteger(-1), "999999999999999999"},
      {BigInteger(5) + BigInteger(-12), "-7"},
      {BigInteger(-5) + BigInteger(5), "0"},
      {(BigInteger(1) * 4294967296LL) + BigInteger(-1), "4294967295"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.ToString(), c.text);
  EXPECT_TRUE(BigInteger(-2147483648LL).FitsInt32());
  EXPECT_FALSE(BigInteger(2147483648LL).FitsInt32());
}

}  // namespace
}  // namespace Kel
