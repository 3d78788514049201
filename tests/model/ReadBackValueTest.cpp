#include "model/ReadBackValue.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/NumberFormat.h"

using namespace cambrel;

namespace {

// The reader of a file that holds a value as ten times itself in the map
// file's field.
float TenthOfField(float written) { return static_cast<float>(NumberOfField(written) / 10); }

}  // namespace

TEST(ValueReadingBackAs, TheLeastFloatWhoseReadingReachesTheValue) {
  for (float value : {0.8123457f, 1.5f, 3.1415927f, 0.004220199f, -2.75f}) {
    SCOPED_TRACE(value);
    const float written = ValueReadingBackAs(value, value * 10, true, TenthOfField);
    EXPECT_EQ(TenthOfField(written), value);
    EXPECT_LT(TenthOfField(std::nextafter(written, -1e30f)), value);
    // Searched from elsewhere, the same float.
    EXPECT_EQ(ValueReadingBackAs(value, value * 10.5f, true, TenthOfField), written);
  }
}

TEST(ValueReadingBackAs, AValueNoFloatReadsBackAsIsWrittenSoThatItsReadingIsWrittenAlike) {
  // Every written float reads back as a multiple of 0.25.
  auto quarters = [](float written) { return std::round(written * 4) / 4; };
  const float written = ValueReadingBackAs(1.1f, 1.1f, true, quarters);
  EXPECT_EQ(quarters(written), 1.25f);
  EXPECT_EQ(ValueReadingBackAs(quarters(written), quarters(written), true, quarters), written);
  // A falling reading: the least float whose reading is at most the value.
  auto negated = [](float written) { return -written; };
  EXPECT_EQ(ValueReadingBackAs(2.5f, 0.0f, false, negated), -2.5f);
}

TEST(ValueReadingBackAs, NoNumberOrNoFloatReachingItKeepsTheEstimate) {
  EXPECT_EQ(ValueReadingBackAs(NAN, 3.0f, true, TenthOfField), 3.0f);
  EXPECT_EQ(ValueReadingBackAs(1.0f, 3.0f, true, [](float) { return 0.0f; }), 3.0f);
}
