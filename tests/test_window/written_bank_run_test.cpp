// The shipped bank as the test program gets it, written into its area and
// read back, against the same bank read from its folder and laid out in
// memory: over many seeds and random events, both windows show the same
// screens, down to the picture bytes, answer alike and score alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "bank/bank_layout.h"
#include "bank/bank_source.h"
#include "bank/built_in_bank.h"
#include "compiler/bank_check_words.h"
#include "compiler/bank_checks.h"
#include "shell/user_events.h"
#include "support/test_random.h"
#include "test_window/bolk_prazno.h"

namespace marvolin {
namespace {

constexpr std::uint32_t kSeeds = 300;
constexpr int kStepsPerRun = 120;

bool SamePicture(const PictureBox& a, const PictureBox& b) {
  return a.bounds == b.bounds && a.colour == b.colour && a.description == b.description &&
         std::equal(a.image.begin(), a.image.end(), b.image.begin(), b.image.end());
}

// Every control a pupil sees, compared by what it shows.
void ExpectSameScreen(const Controls& written, const Controls& folder, const std::string& where) {
  EXPECT_EQ(written.caption, folder.caption) << where;
  EXPECT_EQ(written.Command1, folder.Command1) << where;
  EXPECT_EQ(written.Command2, folder.Command2) << where;
  EXPECT_EQ(written.Label1, folder.Label1) << where;
  EXPECT_EQ(written.Text2, folder.Text2) << where;
  EXPECT_EQ(written.Text1, folder.Text1) << where;
  EXPECT_EQ(written.Option1, folder.Option1) << where;
  EXPECT_EQ(written.Shape1, folder.Shape1) << where;
  EXPECT_EQ(written.Shape2, folder.Shape2) << where;
  EXPECT_TRUE(SamePicture(written.Picture1, folder.Picture1)) << where;
  EXPECT_TRUE(SamePicture(written.Picture2, folder.Picture2)) << where;
}

UserEvent RandomEvent(std::mt19937& dice) {
  static constexpr UserEvent kEvents[] = {
      {UserAction::kCommand1, 0}, {UserAction::kCommand1, 0}, {UserAction::kCommand1, 1}, {UserAction::kOption1, 0},
      {UserAction::kOption1, 1},  {UserAction::kOption1, 2},  {UserAction::kOption1, 3},  {UserAction::kOption1, 4},
      {UserAction::kCommand2, 1}, {UserAction::kCommand2, 2}, {UserAction::kAuthor, 0},   {UserAction::kCommand2, 0},
  };
  // Evaluation is rare, so that most runs answer for a while first.
  const auto pick = std::uniform_int_distribution<std::size_t>(0, std::size(kEvents) * 8 - 1)(dice);
  return pick < std::size(kEvents) * 8 - 1 ? kEvents[pick % (std::size(kEvents) - 1)] : kEvents[std::size(kEvents) - 1];
}

TEST(WrittenBankRunTest, TheWrittenAndTheFolderBankRunAlike) {
  ASSERT_TRUE(BuiltInBankIsWhole());
  const ReadResult read = ReadBankFolder(MARVOLIN_TEST_BANK_DIR);
  ASSERT_TRUE(read.ok()) << ::testing::PrintToString(
      BankFindingLines(read.findings, Severity::kError, Language::kEnglish));
  const BankLayout layout = LayOut(read.document);
  const BankSourceView folder_source(layout);
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SeededRandom written_draws(seed);
    SeededRandom folder_draws(seed);
    BOLK_Prazno written(BuiltInBank(), written_draws);
    BOLK_Prazno folder(folder_source.Source(), folder_draws);
    written.Form_Load();
    folder.Form_Load();
    ExpectSameScreen(written.View(), folder.View(), "seed " + std::to_string(seed) + ", at the start");
    std::mt19937 dice(seed);
    for (int step = 0; step < kStepsPerRun && !::testing::Test::HasFailure(); ++step) {
      const UserEvent event = RandomEvent(dice);
      EXPECT_EQ(Deliver(written, event), Deliver(folder, event));
      ExpectSameScreen(written.View(), folder.View(),
                       "seed " + std::to_string(seed) + ", event " + std::to_string(step));
    }
    ASSERT_FALSE(::testing::Test::HasFailure()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace marvolin
