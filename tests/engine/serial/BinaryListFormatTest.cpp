/*
 * Checks that text and date lists survive being written and read back, that bytes of another shape
 * are refused, and that Base64 is strict about its padding. Read gives an optional that holds one
 * of the two list types, so the tests make sure it is set before they take the list out. Bad input
 * comes from damaging what Write produced, or from RepeatedReferenceList, which lays out a stream
 * by hand.
 */
#include "engine/serial/BinaryListFormat.h"

#include <gtest/gtest.h>

#include "engine/serial/Base64.h"

namespace engine {
namespace {

TEST(BinaryListFormatTest, TextListsRoundTripInOrderIncludingEmptyAndJapaneseEntries) {
  BinaryListFormat::TextList list{"abc123", "", "東京都", "😀"};
  auto bytes = BinaryListFormat::Write(list);
  EXPECT_EQ(bytes.size(), 256u);  // the stream buffer's zero tail is part of what is stored
  auto read = BinaryListFormat::Read(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(std::get<BinaryListFormat::TextList>(*read), list);
}

TEST(BinaryListFormatTest, DateTimeListsKeepTheirPackedValues) {
  // The last value has its top bit set and so is negative when signed. It has to come back bit for
  // bit, not clamped to a valid time.
  BinaryListFormat::DateTimeList list{0, 636349824000000000LL, static_cast<int64_t>(0x8000000000000000ULL | 5)};
  auto read = BinaryListFormat::Read(BinaryListFormat::Write(list));
  ASSERT_TRUE(read);
  EXPECT_EQ(std::get<BinaryListFormat::DateTimeList>(*read), list);
}

TEST(BinaryListFormatTest, EmptyListsRoundTrip) {
  auto texts = BinaryListFormat::Read(BinaryListFormat::Write(BinaryListFormat::TextList{}));
  ASSERT_TRUE(texts);
  EXPECT_TRUE(std::get<BinaryListFormat::TextList>(*texts).empty());
  auto times = BinaryListFormat::Read(BinaryListFormat::Write(BinaryListFormat::DateTimeList{}));
  ASSERT_TRUE(times);
  EXPECT_TRUE(std::get<BinaryListFormat::DateTimeList>(*times).empty());
}

TEST(BinaryListFormatTest, LargeListsGrowTheBufferByDoubling) {
  BinaryListFormat::TextList list(100, "0123456789");
  auto bytes = BinaryListFormat::Write(list);
  // Each text needs at least 11 bytes, one for its length and ten for its characters, so 100 of
  // them pass 1024 and the buffer doubles from 256 to 2048.
  EXPECT_EQ(bytes.size(), 2048u);
  EXPECT_EQ(std::get<BinaryListFormat::TextList>(*BinaryListFormat::Read(bytes)).size(), 100u);
}

TEST(BinaryListFormatTest, AnythingButTheTwoListShapesReadsAsNothing) {
  auto good = BinaryListFormat::Write(BinaryListFormat::TextList{"a", "b"});
  std::vector<std::vector<uint8_t>> hostile;
  hostile.push_back({});
  hostile.push_back({0, 1, 0, 0});
  hostile.emplace_back(good.begin(), good.begin() + 40);  // cut short
  auto otherType = good;
  // Change "String" in the type name to "Strong": another class.
  for (std::size_t i = 0; i + 6 < otherType.size(); ++i) {
    if (std::string(otherType.begin() + i, otherType.begin() + i + 6) == "String") {
      // A letter is exchanged and none added, so the length before the name still fits and only
      // the name itself is wrong.
      otherType[i + 3] = 'o';
      break;
    }
  }
  hostile.push_back(otherType);
  auto hugeSize = good;
  // _size larger than the item array.
  for (std::size_t i = 0; i + 9 < hugeSize.size(); ++i) {
    // Finds the reference to object 2, a 9 and a four-byte id with its low byte first. The size
    // follows at i + 5, so writing 0x7F there claims 127 items where the array has 2.
    if (hugeSize[i] == 9 && hugeSize[i + 1] == 2 && hugeSize[i + 2] == 0) {
      hugeSize[i + 5] = 0x7F;
      break;
    }
  }
  hostile.push_back(hugeSize);
  for (const auto& bytes : hostile) EXPECT_FALSE(BinaryListFormat::Read(bytes)) << bytes.size();
}

// A text list whose items are one string and then `references` references to it.
std::vector<uint8_t> RepeatedReferenceList(const std::string& text, int references) {
  std::vector<uint8_t> b;
  // Writes the low byte first; -1 becomes four bytes of 0xFF.
  auto i32 = [&](int32_t v) {
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(v >> (8 * k)));
  };
  auto str = [&](const std::string& s) {
    uint32_t n = static_cast<uint32_t>(s.size());
    do {
      // Lengths go out seven bits at a time, lowest first, with the top bit set while more follow:
      // 65536 becomes 0x80, 0x80, 0x04. The loop runs at least once, so an empty text still gets
      // its zero byte.
      uint8_t x = n & 0x7F;
      n >>= 7;
      b.push_back(n ? (x | 0x80) : x);
    } while (n);
    b.insert(b.end(), s.begin(), s.end());
  };
  // The text itself is an item as well, so the list is one longer than the number of references.
  int32_t count = references + 1;
  b.push_back(0);
  i32(1);
  i32(-1);
  i32(1);
  i32(0);
  b.push_back(4);
  i32(1);
  str("System.Collections.Generic.List`1[[System.String, mscorlib]]");
  i32(3);
  str("_items");
  str("_size");
  str("_version");
  // Ends with the 9 that opens the _items reference. The object id 2 and the values of _size and
  // _version follow in the order the names were given.
  b.insert(b.end(), {6, 0, 0, 8, 8, 9});
  i32(2);
  i32(count);
  i32(count);
  b.push_back(17);
  // The array's id has to be the 2 that _items refers to, or the list would point at nothing.
  i32(2);
  i32(count);
  b.push_back(6);
  // This id is the one each reference in the loop names.
  i32(3);
  str(text);
  for (int k = 0; k < references; ++k) {
    // A reference costs five bytes however long its text is, so 100,000 of them are half a
    // megabyte of input that stands for gigabytes.
    b.push_back(9);
    i32(3);
  }
  b.push_back(11);
  return b;
}

TEST(BinaryListFormatTest, ReferencesToAnEarlierTextAreReadButCannotBlowUpTheList) {
  auto small = BinaryListFormat::Read(RepeatedReferenceList("id", 3));
  ASSERT_TRUE(small);
  EXPECT_EQ(std::get<BinaryListFormat::TextList>(*small), (BinaryListFormat::TextList{"id", "id", "id", "id"}));
  // 64 KiB repeated 100,000 times would ask for 6 GiB.
  EXPECT_FALSE(BinaryListFormat::Read(RepeatedReferenceList(std::string(65536, 'x'), 100000)));
}

TEST(BinaryListFormatTest, AnEmptyTextThatEndsACutListReadsAsNothing) {
  auto bytes = BinaryListFormat::Write(BinaryListFormat::TextList{"a", ""});
  // Drop the stream's zero tail and the end record: the last empty text's length is the last byte.
  while (bytes.back() == 0) bytes.pop_back();
  // The end record is not zero, so the loop above stops at it and cannot eat the length byte of
  // the empty text.
  ASSERT_EQ(bytes.back(), 11);
  bytes.pop_back();
  ASSERT_EQ(bytes.back(), 0);
  EXPECT_FALSE(BinaryListFormat::Read(bytes));
}

TEST(Base64Test, EncodesAndDecodesWithPaddingAndRejectsJunk) {
  std::vector<uint8_t> bytes{'M', 'a'};
  EXPECT_EQ(Base64::Encode(bytes), "TWE=");
  EXPECT_EQ(Base64::Decode("TWE="), bytes);
  // Empty input is a valid, empty result, unlike the failures below: a length that is no multiple
  // of four, and a character outside the alphabet.
  EXPECT_EQ(Base64::Decode(""), std::vector<uint8_t>{});
  EXPECT_FALSE(Base64::Decode("TWE"));
  EXPECT_FALSE(Base64::Decode("TW!="));
}

TEST(Base64Test, PaddingOnlyClosesTheLastQuantum) {
  // Padding with no data, data after padding inside a group, a single digit, which holds only six
  // bits, further groups after a padded one, and too much padding.
  for (const char* text : {"====", "QQ=A", "Q===", "=QQQ", "QQ==QUFB", "QUE=QUFB", "QQ======"}) {
    EXPECT_FALSE(Base64::Decode(text)) << text;
  }
  EXPECT_EQ(Base64::Decode("QQ=="), (std::vector<uint8_t>{'A'}));
  EXPECT_EQ(Base64::Decode("QUE="), (std::vector<uint8_t>{'A', 'A'}));
  // The first group gives three bytes and the padded one a single byte more.
  EXPECT_EQ(Base64::Decode("QUFBQQ=="), (std::vector<uint8_t>{'A', 'A', 'A', 'A'}));
}

}  // namespace
}  // namespace engine
