#include "text/numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace marvolin {
namespace {

TEST(LenientNumber, TakesTheLongestLeadingNumber) {
  struct Case {
    std::string text;
    double value;
  };
  for (const Case& c :
       {Case{"-1", -1}, Case{"17", 17}, Case{"  42", 42}, Case{"3142", 3142}, Case{"Pyrwi", 0}, Case{"", 0},
        Case{"12abc", 12}, Case{"-", 0}, Case{" -7 ", -7}, Case{"2.5", 2.5}, Case{"x5", 0}, Case{"٣", 0}}) {
    EXPECT_DOUBLE_EQ(LenientNumber(c.text), c.value) << "'" << c.text << "'";
  }
}

// Read as one number, not summed digit by digit: "0.3" is the double nearest
// 0.3 exactly, and a fraction of many digits loses nothing on the way.
TEST(LenientNumber, IsTheNearestDouble) {
  EXPECT_EQ(LenientNumber("0.3"), 0.3);
  EXPECT_EQ(LenientNumber("-33.3"), -33.3);
  EXPECT_EQ(LenientNumber(".1"), 0.1);
  EXPECT_EQ(LenientNumber("1."), 1.0);
  EXPECT_EQ(LenientNumber("2.675x"), 2.675);
}

TEST(DecimalText, IsPlain) {
  EXPECT_EQ(DecimalText(-1), "-1");
  EXPECT_EQ(DecimalText(0), "0");
  EXPECT_EQ(DecimalText(12345), "12345");
}

TEST(RoundHalfEven, SendsHalvesToTheEvenNeighbour) {
  struct Case {
    double value;
    long long rounded;
  };
  for (const Case& c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{3.5, 4}, Case{9.5, 10}, Case{0.49, 0},
                        Case{0.51, 1}, Case{999.5, 1000}, Case{998.5, 998}, Case{10.0, 10}, Case{0.0, 0}}) {
    EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
  }
}

}  // namespace
}  // namespace marvolin
