/*
 * Feeds DataReader and I18nConfig byte streams built with BinaryWriter, so expected positions can
 * be counted by hand from the widths written. Failures are compared as whole message texts, where
 * pos gives the read position and the bound, and need the size that did not fit. ErrorOf turns a
 * thrown DataReaderError into that text. The fuzz test at the end drives the same reads through
 * ReadEverything with mutated and random bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "core/data/DataReader.h"
#include "core/data/I18nConfig.h"
#include "tests/core/data/BinaryWriter.h"

namespace Kel {
namespace {

using data_test::BinaryWriter;

// Returns the message of the DataReaderError the read throws, or an empty string if it throws
// nothing; other exception types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const DataReaderError& e) {
    return e.what();
  }
  return "";
}

// The header takes 11 bytes: a 4-byte count, three letters and a 4-byte version. At the end
// ReadTag answers -1 instead of throwing and does not move.
TEST(DataReaderHeader, HeaderOnlyStreamLeavesNothing) {
  auto bytes = BinaryWriter().Header().bytes;
  DataReader reader(bytes);
  EXPECT_TRUE(reader.ReadHeader());
  EXPECT_EQ(reader.remaining(), 0);
  EXPECT_EQ(reader.ReadTag(), -1);
  EXPECT_EQ(reader.position(), 11);
}

// A readable header with other content gives false, not an error, and the reader stays behind the
// last part it read.
TEST(DataReaderHeader, WrongVersionOrMagic) {
  auto v3 = BinaryWriter().Header(3).bytes;
  DataReader version(v3);
  EXPECT_FALSE(version.ReadHeader());
  EXPECT_EQ(version.position(), 11);

  auto other = BinaryWriter().String("ZEQ").Int32(2).bytes;
  DataReader magic(other);
  EXPECT_FALSE(magic.ReadHeader());
  EXPECT_EQ(magic.position(), 7);  // the version is not read

  auto longer = BinaryWriter().String("ZEPP").Int32(2).bytes;
  EXPECT_FALSE(DataReader(longer).ReadHeader());
}

// A header that is cut off or has an impossible count throws. The count is consumed before its
// bytes are checked, hence position 4 when a count of 3 has nothing behind it.
TEST(DataReaderHeader, MalformedHeadersFailAsReads) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* error;
  } cases[] = {
      {"empty", {}, "Out of struct bound pos:0/0 need size:4"},
      {"count only", BinaryWriter().Int32(3).bytes, "Out of struct bound pos:4/4 need size:3"},
      {"huge count", BinaryWriter().Int32(0x7FFFFFFF).Byte('Z').bytes, "Out of struct bound pos:4/5 need size:2147483647"},
      {"negative count", BinaryWriter().Int32(-3).bytes, "Negative count:-3"},
      {"no version", BinaryWriter().String("ZEP").Byte(2).bytes, "Out of struct bound pos:7/8 need size:4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataReader reader(c.bytes);
    EXPECT_EQ(ErrorOf([&] { reader.ReadHeader(); }), c.error);
  }
}

TEST(DataReaderValues, LittleEndianValues) {
  BinaryWriter w;
  w.Int32(-2).Int64(-3'000'000'000'000).UInt32(0xFFFFFFF0u).Float(1.5f).Bool(true).Byte(7).String("好");
  uint64_t big = 0xF000000000000001ull;
  w.Raw(&big, 8);
  DataReader r(w.bytes);
  EXPECT_EQ(r.ReadInt32(), -2);
  EXPECT_EQ(r.ReadInt64(), -3'000'000'000'000);
  EXPECT_EQ(r.ReadUInt32(), 0xFFFFFFF0u);
  EXPECT_EQ(r.ReadFloat(), 1.5f);
  EXPECT_TRUE(r.ReadBool());
  EXPECT_TRUE(r.ReadBool());  // any non-zero byte
  EXPECT_EQ(r.ReadString(), "好");
  EXPECT_EQ(r.ReadUInt64(), big);
  EXPECT_EQ(r.remaining(), 0);
}

// Reading goes on after bad bytes: 0xFF gives one replacement, the cut-off sequence 0xE4 0xBD one
// for both bytes, and 0xC0 0xAF two, since neither byte can start a character.
TEST(DataReaderValues, IllFormedUtf8BecomesReplacementCharacters) {
  BinaryWriter w;
  const uint8_t bad[] = {'a', 0xFF, 'b', 0xE4, 0xBD, 'c', 0xC0, 0xAF};
  w.Int32(sizeof bad).Raw(bad, sizeof bad);
  // The literal is split because b and c are hex digits and would otherwise be taken into the
  // escape before them.
  EXPECT_EQ(DataReader(w.bytes).ReadString(), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c\xEF\xBF\xBD\xEF\xBF\xBD");
}

// The whole size, 3 * 4 = 12, is checked first, so the failed call consumes nothing and the same
// reader can still read the two values that fit.
TEST(DataReaderBounds, ArrayPastTheBoundFailsBeforeReading) {
  auto bytes = BinaryWriter().Int32(1).Int32(2).bytes;
  DataReader reader(bytes);
  EXPECT_EQ(ErrorOf([&] { reader.ReadInt32Array(3); }), "Out of struct bound pos:0/8 need size:12");
  EXPECT_EQ(reader.position(), 0);
  EXPECT_EQ(reader.ReadInt32Array(2), (std::vector<int32_t>{1, 2}));
}

// Lengths from the caller and counts from the stream are both refused when negative. An outer
// length is checked by its smallest possible size: each inner array has at least a 4-byte count,
// so 2147483647 * 4 = 8589934588 bytes, a product that needs 64 bits.
TEST(DataReaderBounds, CountsAreRefusedBeforeAnythingIsAllocated) {
  auto bytes = BinaryWriter().Int32(-1).Int32(0).bytes;
  struct Case {
    const char* name;
    std::function<void(DataReader&)> read;
    const char* error;
  } cases[] = {
      {"negative length", [](DataReader& r) { r.ReadInt32Array(-1); }, "Negative count:-1"},
      {"negative inner count", [](DataReader& r) { r.ReadInt32Array2(1); }, "Negative count:-1"},
      {"negative string count", [](DataReader& r) { r.ReadStringArray(1); }, "Negative count:-1"},
      {"outer length beyond the bytes",
       [](DataReader& r) { r.ReadStringArray2(std::numeric_limits<int>::max()); },
       "Out of struct bound pos:0/8 need size:8589934588"},
      {"bools beyond the bytes", [](DataReader& r) { r.ReadBoolArray(9); }, "Out of struct bound pos:0/8 need size:9"},
      {"int64s beyond the bytes", [](DataReader& r) { r.ReadInt64Array(2); }, "Out of struct bound pos:0/8 need size:16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataReader reader(bytes);
    EXPECT_EQ(ErrorOf([&] { c.read(reader); }), c.error);
  }
}

// The first string ends at 6 and the second one's count at 10, the bound, so its 4 letters are
// refused although the buffer runs to 14.
TEST(DataReaderBounds, StringArrayStopsAtTheBoundEvenWhenBytesFollow) {
  auto bytes = BinaryWriter().String("ab").String("cdef").bytes;  // 6 + 8 bytes
  DataReader whole(bytes);
  DataReader bounded(whole, 10);  // the second string's count fits, its bytes do not
  EXPECT_EQ(ErrorOf([&] { bounded.ReadStringArray(2); }), "Out of struct bound pos:10/10 need size:4");
  DataReader again(bytes);
  EXPECT_EQ(again.ReadStringArray(2), (std::vector<std::string>{"ab", "cdef"}));
}

TEST(DataReaderBounds, ABoundBeyondTheBufferIsTheBuffersEnd) {
  auto bytes = BinaryWriter().Int32(5).bytes;
  DataReader reader(bytes, 1000);
  EXPECT_EQ(reader.boundPos(), 4);
  reader.ReadInt32();
  EXPECT_EQ(ErrorOf([&] { reader.ReadBool(); }), "Out of struct bound pos:4/4 need size:1");
  DataReader sub(reader, 2000);
  EXPECT_EQ(sub.boundPos(), 4);
}

// The argument is the outer length, which the stream does not hold; each inner array carries its
// own count. The flat float array has no count in the stream.
TEST(DataReaderArrays, NestedArrays) {
  BinaryWriter w;
  w.Int32(2).Int32(7).Int32(8).Int32(0);              // {7, 8}, {}
  w.Int32(1).Int64(9);                                // {9}
  w.Int32(3).Bool(true).Bool(false).Bool(true);       // {t, f, t}
  w.Int32(2).String("x").String("").Int32(1).String("y");  // {"x", ""}, {"y"}
  w.Float(0.5f).Float(-2.0f);
  DataReader r(w.bytes);
  EXPECT_EQ(r.ReadInt32Array2(2), (std::vector<std::vector<int32_t>>{{7, 8}, {}}));
  EXPECT_EQ(r.ReadInt64Array2(1), (std::vector<std::vector<int64_t>>{{9}}));
  EXPECT_EQ(r.ReadBoolArray2(1), (std::vector<std::vector<bool>>{{true, false, true}}));
  EXPECT_EQ(r.ReadStringArray2(2), (std::vector<std::vector<std::string>>{{"x", ""}, {"y"}}));
  EXPECT_EQ(r.ReadFloatArray(2), (std::vector<float>{0.5f, -2.0f}));
  EXPECT_EQ(r.remaining(), 0);
}

struct Pair {
  int32_t a = 0;
  int32_t b = 0;
};

// The size 12 precedes the body, which runs from 4 to 16; the sub-reader's bound counts from the
// start of the whole stream. The handler stops at 8, and without the jump to 16 the unread 2 would
// come back in place of 42.
TEST(DataReaderStruct, PositionEndsAtTheStructsEnd) {
  BinaryWriter w;
  w.Int32(12).Int32(1).Int32(2).Int32(99);  // a 12-byte struct whose handler reads 4
  w.Int32(42);
  DataReader r(w.bytes);
  Pair p = r.ReadStruct<Pair>([](Pair& ins, DataReader& sub) {
    ins.a = sub.ReadInt32();
    EXPECT_EQ(sub.boundPos(), 16);
  });
  EXPECT_EQ(p.a, 1);
  EXPECT_EQ(r.position(), 16);
  EXPECT_EQ(r.ReadInt32(), 42);
}

TEST(DataReaderStruct, ReadsStayInsideTheStruct) {
  struct Case {
    const char* name;
    BinaryWriter bytes;
    const char* error;
  } cases[] = {
      // The handler reads 8 bytes of a 4-byte struct; the outer stream has them.
      {"handler overruns", BinaryWriter().Int32(4).Int32(1).Int32(2), "Out of struct bound pos:8/8 need size:4"},
      {"size beyond the stream", BinaryWriter().Int32(100).Int32(1), "Out of struct bound pos:4/8 need size:100"},
      {"negative size", BinaryWriter().Int32(-4).Int32(1), "Negative count:-4"},
      {"no size", BinaryWriter().Byte(1), "Out of struct bound pos:0/1 need size:4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataReader r(c.bytes.bytes);
    EXPECT_EQ(ErrorOf([&] {
                r.ReadStruct<Pair>([](Pair& ins, DataReader& sub) {
                  ins.a = sub.ReadInt32();
                  ins.b = sub.ReadInt32();
                });
              }),
              c.error);
  }
}

// The localisation body: a row count, then eighteen string columns.
BinaryWriter I18nBody(const std::vector<std::vector<std::string>>& rows) {
  BinaryWriter w;
  w.Int32(static_cast<int32_t>(rows.size()));
  // Cells go out column by column, not row by row. Rows may list fewer than 18 cells; the rest
  // become empty strings of 4 bytes each.
  for (size_t column = 0; column < 18; ++column)
    for (const auto& row : rows) w.String(column < row.size() ? row[column] : "");
  return w;
}

TEST(I18nConfigTest, RowsByKeyInFileOrder) {
  auto body = I18nBody({{"hello", "marhaba", "nihao-t"}, {"bye", "", "", "tschuss", "bye-en"}});
  // This string directly behind the body shows that Deserialize consumes exactly its own bytes.
  body.String("after");
  DataReader reader(body.bytes);
  auto table = I18nConfig::Deserialize(reader);
  ASSERT_EQ(table->datas.size(), 2u);
  EXPECT_EQ(table->datas[0]->key, "hello");
  EXPECT_EQ(table->datas[0]->cht, "nihao-t");
  EXPECT_EQ(table->GetI18nByID("bye")->de, "tschuss");
  EXPECT_EQ(table->GetI18nByID("bye")->en, "bye-en");
  EXPECT_EQ(reader.ReadString(), "after");

  auto fallback = std::make_shared<I18nDefine>();
  EXPECT_EQ(table->GetI18nByID("missing", fallback), fallback);
  EXPECT_EQ(table->GetI18nByID("missing"), nullptr);
}

TEST(I18nConfigTest, DuplicateKeysAndShortBodiesAbandonTheTable) {
  auto duplicate = I18nBody({{"a"}, {"a"}}).bytes;
  DataReader r1(duplicate);
  EXPECT_EQ(ErrorOf([&] { I18nConfig::Deserialize(r1); }), "I18nConfig: duplicate key a");

  auto body = I18nBody({{"a"}, {"b"}}).bytes;
  // The last two cells are empty strings of 4 bytes, so cutting 6 removes one count and half of
  // the one before it.
  body.resize(body.size() - 6);
  DataReader r2(body);
  EXPECT_NE(ErrorOf([&] { I18nConfig::Deserialize(r2); }), "");
}

// Reads whatever the bytes say, the way a table reader would: a header, then tagged items.
void ReadEverything(DataReader& r) {
  if (!r.ReadHeader()) return;
  for (int guard = 0; guard < 64; ++guard) {
    int32_t tag = r.ReadTag();
    // ReadTag gives -1 at the end of the input; a negative tag in the data ends the walk too.
    if (tag < 0) return;
    // The low four bits choose the read and the higher bits hold the length plus 2. Tag 49 is 3 *
    // 16 + 1, an int64 array of 3 - 2 = 1 element.
    const int32_t n = static_cast<int32_t>(static_cast<uint32_t>(tag) >> 4) - 2;  // negative counts too
    switch (tag & 15) {
      case 0: r.ReadInt32Array(n); break;
      case 1: r.ReadInt64Array(n); break;
      case 2: r.ReadStringArray(n); break;
      case 3: r.ReadStringArray2(n); break;
      case 4: r.ReadInt32Array2(n); break;
      case 5: r.ReadBoolArray2(n); break;
      case 6: r.ReadFloatArray(n); break;
      case 7: r.ReadString(); break;
      case 8: r.ReadStruct<Pair>([](Pair& p, DataReader& sub) { ReadEverything(sub); (void)p; }); break;
      case 9: I18nConfig::Deserialize(r); break;
      default: r.ReadUInt64(); break;
    }
  }
}

// Random and mutated inputs, a fixed number of them: every one either reads or fails with
// a DataReaderError, never with anything else (a crash, a huge allocation).
TEST(DataReaderFuzz, RandomInputsFailOnlyAsBoundErrors) {
  std::mt19937 random(20240601);
  BinaryWriter seed;
  seed.Header().Int32((3 << 4) | 0).Int32(1).Int32(2).Int32(3).Int32((2 << 4) | 7).String("hi");
  seed.Int32((0 << 4) | 8).Int32(8).Int32(9).Int32(10).Int32((4 << 4) | 9).Append(I18nBody({{"k", "v"}, {"j"}}));
  constexpr int kInputs = 20000;
  int readWhole = 0;
  for (int i = 0; i < kInputs; ++i) {
    std::vector<uint8_t> bytes = seed.bytes;
    // Every fourth input is random, 0 to 95 bytes long; about half of those with room get a valid
    // header, so that they reach the tagged items. The others are the seed with one to four
    // changes.
    if (i % 4 == 0) {
      bytes.assign(random() % 96, 0);
      for (auto& b : bytes) b = static_cast<uint8_t>(random());
      if (bytes.size() >= 11 && random() % 2) {
        auto header = BinaryWriter().Header().bytes;
        std::copy(header.begin(), header.end(), bytes.begin());
      }
    } else {
      // Truncating at 0 empties the input, and the size check then prevents a remainder by zero.
      for (int m = 1 + random() % 4; m > 0 && !bytes.empty(); --m) {
        size_t at = random() % bytes.size();
        switch (random() % 4) {
          case 0: bytes[at] = static_cast<uint8_t>(random()); break;
          case 1: bytes[at] ^= static_cast<uint8_t>(1u << (random() % 8)); break;
          case 2: bytes.resize(at); break;
          // As the top byte of a count, 0xFF makes it negative and 0x7F makes it huge.
          default: bytes.insert(bytes.begin() + at, static_cast<uint8_t>(random() % 2 ? 0xFF : 0x7F)); break;
        }
      }
    }
    DataReader reader(bytes);
    try {
      ReadEverything(reader);
      ++readWhole;
    } catch (const DataReaderError&) {
    }
    ASSERT_LE(reader.position(), static_cast<int64_t>(bytes.size()));
  }
  // Guards against a run in which each input fails. A refused header also returns normally and
  // counts here.
  EXPECT_GT(readWhole, 0);
}

}  // namespace
}  // namespace Kel
