/*
 * Checks, on tables of hand-worked numbers, how right answers out of a total become a grade from 2
 * to 6, and how a time written with its zone becomes seconds since 1970. GradeOf takes the scale
 * as an argument: a default GradeScale is linear, 2 + 4 × right/total, and a threshold scale is
 * put to ValidScale first.
 */
#include "results/grade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/attempt_time.h"

namespace marvolin::results {
namespace {

TEST(Grade, LinearScaleShowsTwoDecimalsAndRoundsTheShownNumberHalfUp) {
  struct Case {
    const char* name;
    int right;
    int total;
    int hundredths;
    int whole;
  };
  const std::vector<Case> cases = {
      {"all wrong", 0, 20, 200, 2},
      {"all right", 20, 20, 600, 6},
      {"exactly 3.50 goes up", 3, 8, 350, 4},
      {"3.75 goes to 4", 7, 16, 375, 4},
      {"3.49 stays 3", 149, 400, 349, 3},
      {"4.48 stays 4", 31, 50, 448, 4},
      {"a third: 3.333 shown 3.33", 1, 3, 333, 3},
      {"two thirds: 4.666 shown 4.67", 2, 3, 467, 5},
      {"5.50 goes up to 6", 7, 8, 550, 6},
      {"one question, right", 1, 1, 600, 6},
      // 2 + 4 × 109/291 = 3.4982..., shown as 3.50: the book says 4, as the shown number does
      {"shown 3.50 from 3.498", 109, 291, 350, 4},
  };
  for (const Case& c : cases) {
    const Grade grade = GradeOf(c.right, c.total, GradeScale{});
    EXPECT_EQ(grade.hundredths, c.hundredths) << c.name;
    EXPECT_EQ(grade.whole, c.whole) << c.name;
    EXPECT_TRUE(grade.has_decimals) << c.name;
  }
}

TEST(Grade, ThresholdsCountExactSharesNotRoundedPercents) {
  // The four percents are the lowest shares for 3, 4, 5 and 6: 179/200 is 89.5 %, under 90, so it
  // gets 5.
  const GradeScale scale{GradeScale::Kind::kThresholds, {50, 65, 80, 90}};
  ASSERT_TRUE(ValidScale(scale));
  struct Case {
    int right;
    int total;
    int whole;
  };
  // 13/20 is exactly 65 %; 129/200 = 64.5 % is not, though it rounds to 65
  const std::vector<Case> cases = {{0, 20, 2},    {9, 20, 2},  {10, 20, 3},   {13, 20, 4},
                                   {129, 200, 3}, {18, 20, 6}, {179, 200, 5}, {20, 20, 6}};
  for (const Case& c : cases) {
    const Grade grade = GradeOf(c.right, c.total, scale);
    EXPECT_EQ(grade.whole, c.whole) << c.right << "/" << c.total;
    EXPECT_EQ(grade.hundredths, c.whole * 100);
    EXPECT_FALSE(grade.has_decimals);
  }
  // Thresholds that fall (40 after 50) or pass 100 are refused.
  EXPECT_FALSE(ValidScale({GradeScale::Kind::kThresholds, {50, 40, 80, 90}}));
  EXPECT_FALSE(ValidScale({GradeScale::Kind::kThresholds, {50, 60, 80, 101}}));
}

TEST(Grade, ANonsenseScoreStaysWithinTheScale) {
  // A total of 0 gives the lowest grade instead of a division by zero; shares over 1 or below 0
  // are held to 6.00 and 2.00.
  EXPECT_EQ(GradeOf(0, 0, GradeScale{}).whole, 2);
  EXPECT_EQ(GradeOf(25, 20, GradeScale{}).hundredths, 600);
  EXPECT_EQ(GradeOf(-3, 20, GradeScale{}).hundredths, 200);
}

TEST(AttemptTime, ReadsTheZoneAndRefusesWhatIsNotATime) {
  EXPECT_EQ(UtcSeconds("1970-01-01T00:00:00Z"), 0);
  EXPECT_EQ(UtcSeconds("1970-01-01T02:00:00+02:00"), 0);
  // 09:15 at +02:00 is 07:15 UTC: 20820 days × 86400 + 26100 s = 1798874100. A negative offset is
  // added instead, so the next time falls on 1 March, 01:29:59 UTC.
  EXPECT_EQ(UtcSeconds("2027-01-02T09:15:00+02:00"), 1798874100);
  EXPECT_EQ(UtcSeconds("2024-02-29T23:59:59-01:30"), 1709256599);
  for (const char* bad :
       {"", "2027-01-02 09:15:00+02:00", "2027-02-29T09:15:00Z", "2027-13-02T09:15:00Z", "2027-01-02T24:00:00Z",
        "2027-01-02T09:15:00", "2027-01-02T09:15:00+0200", "2027-01-02T09:15:00+02:00x", "２027-01-02T09:15:00Z"}) {
    EXPECT_EQ(UtcSeconds(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace marvolin::results
