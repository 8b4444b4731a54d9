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
      otherType[i + 3] = 'o';
      break;
    }
  }
  hostile.push_back(otherType);
  auto hugeSize = good;
  // _size larger than the item array.
  for (std::size_t i = 0; i + 9 < hugeSize.size(); ++i) {
    if (hugeSize[i] == 9 && hugeSize[i + 1] == 2 && hugeSize[i + 2] == 0) {
      hugeSize[i + 5] = 0x7F;
      break;
    }
  }
  hostile.push_back(hugeSize);
  for (const auto& bytes : hostile) EXPECT_FALSE(BinaryListFormat::Read(bytes)) << bytes.size();
}

TEST(Base64Test, EncodesAndDecodesWithPaddingAndRejectsJunk) {
  std::vector<uint8_t> bytes{'M', 'a'};
  EXPECT_EQ(Base64::Encode(bytes), "TWE=");
  EXPECT_EQ(Base64::Decode("TWE="), bytes);
  EXPECT_EQ(Base64::Decode(""), std::vector<uint8_t>{});
  EXPECT_FALSE(Base64::Decode("TWE"));
  EXPECT_FALSE(Base64::Decode("TW!="));
}

}  // namespace
}  // namespace engine
