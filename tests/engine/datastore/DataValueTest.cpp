/*
 * Checks how a stored value reads back as a number, how two values compare, and how dates pass
 * through ISO text in both directions.
 */
#include "engine/datastore/DataValue.h"

#include <gtest/gtest.h>

#include "engine/datastore/DataCodec.h"

namespace engine {
namespace {

TEST(DataValueTest, ReadsConvertWhateverNumberOrTextTheStoreGave) {
  struct Case {
    DataValue value;
    int64_t asInt;
    double asDouble;
  };
  // Both reads get -1 as their fallback, so -1 marks a failed conversion. "1.5" has no
  // whole-number reading but is a valid double, and 1e300 does not fit into int64_t.
  const Case cases[] = {
      {DataValue(0), 0, 0.0},           {DataValue(2.9), 2, 2.9},        {DataValue(-2.9), -2, -2.9},
      {DataValue("17"), 17, 17.0},      {DataValue("1.5"), -1, 1.5},     {DataValue("abc"), -1, -1.0},
      {DataValue("12abc"), -1, -1.0},   {DataValue(), -1, -1.0},         {DataValue(GeoPoint{1, 2}), -1, -1.0},
      {DataValue(1e300), -1, 1e300},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.AsInt(-1), c.asInt) << c.value.AsText();
    EXPECT_DOUBLE_EQ(c.value.AsDouble(-1.0), c.asDouble) << c.value.AsText();
  }
  EXPECT_TRUE(DataValue(3) == DataValue(3.0));
  EXPECT_FALSE(DataValue("3") == DataValue(3));
}

TEST(DataValueTest, DatesKeepMillisecondsAndReadBackFromTheServersText) {
  // The extra ticks stay below one millisecond and are lost on storing, which is why the parsed
  // text equals the stored date.
  DateTime exact = DateTime(2017, 6, 12, 23, 59, 59, 123, DateTimeKind::Utc).AddTicks(4567);
  DataValue stored(exact);
  EXPECT_EQ(DataCodec::FormatIso(*stored.AsDate()), "2017-06-12T23:59:59.123Z");
  EXPECT_EQ(DataCodec::ParseIso("2017-06-12T23:59:59.123Z"), stored.AsDate());
  EXPECT_EQ(DataCodec::ParseIso("2017-06-13T00:00:00Z"), DateTime(2017, 6, 13, 0, 0, 0, 0, DateTimeKind::Utc));
  // A fraction needs three digits or must be absent, and the Z is required.
  for (const char* bad : {"", "2017-06-13", "2017-13-01T00:00:00.000Z", "2017-06-13T00:00:00.000", "2017-06-13T00:00:00.1Z"}) {
    EXPECT_FALSE(DataCodec::ParseIso(bad)) << bad;
  }
}

}  // namespace
}  // namespace engine
