/*
 * Plays random runs of the window against a model of it and compares the two after every event.
 * One seed decides a whole run: it feeds the dice behind the bank and the examinee's events, and
 * two equal random sources, one for the window and one for the model. The examinee picks each
 * event from the model alone; the event then goes to the window, and to the model if the model
 * calls it live. State, display and the readings of test_face.h are then checked in that order,
 * because the later checks index rows whose number the first one has proved. The first failure
 * ends the run and the test, with the seed and the events delivered in the message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "build_settings.h"
#include "shell/user_events.h"
#include "support/fixture_bank.h"
#include "support/random_bank.h"
#include "support/test_random.h"
#include "test_window/run_model.h"
#include "test_window/test_face.h"
#include "window_model/window_texts.h"

namespace marvolin::testing {
namespace {

constexpr std::uint32_t kSeeds = 300;

// Turns an int row or slot into an index. A negative value would become a huge index, so a caller
// must rule out -1 first.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// A window over a generated bank, started with draws from the seed.
class SeededWindow {
 public:
  SeededWindow(const BankDocument& document, std::uint32_t seed)
      : bank_(document), random_(seed), window_(bank_.Source(), random_) {
    // Form_Load runs here, so window() hands out a window that has already been started.
    window_.Form_Load();
  }
  BOLK_Prazno& window() { return window_; }

 private:
  // Members are built in the order declared, and window_ takes bank_.Source() and random_, so both
  // must stay above it.
  FixtureBank bank_;
  SeededRandom random_;
  BOLK_Prazno window_;
};

std::string Name(UserEvent event) {
  const std::string index = std::to_string(event.index);
  switch (event.action) {
    case UserAction::kCommand1:
      return "Command1(" + index + ")";
    case UserAction::kOption1:
      return "Option1(" + index + ")";
    case UserAction::kCommand2:
      return "Command2(" + index + ")";
    case UserAction::kExit:
      return "Exit";
    case UserAction::kAuthor:
      return "Author";
  }
  // Reached only by a value outside the listed actions. With no default label in the switch, a
  // compiler can still warn when a new action is left out.
  return "?";
}

// The examinee: often a sweep over all rows first, then anything at all,
// pressing hidden and disabled controls as readily as live ones. It looks at
// the screen only through the model.
class Examinee {
 public:
  // The dice are rolled in the order the members are declared, sweeping_ before length_. Swapping
  // those members, or adding a roll, changes the run that a known seed replays.
  Examinee(Dice& dice, const RunModel& model)
      : dice_(dice), model_(model), sweeping_(dice.OneIn(2)), length_(dice.Roll(40, 160)) {
    if (dice.OneIn(6)) {
      // One run in six exits early, 1 to 8 events before its end. With a length of 100 and a roll
      // of 3, event 97 is the exit and three more events still reach the closed window.
      exit_at_ = length_ - dice.Roll(1, 8);
    }
  }

  // Only events after the sweep are counted, so a sweep is never cut short and a long bank just
  // makes the run longer.
  [[nodiscard]] bool Done() const { return !sweeping_ && count_ >= length_; }

  UserEvent Next() {
    if (sweeping_) {
      return Sweep();
    }
    // Counted before the comparison, so the first event is number 1 and an exit_at_ of -1 never
    // matches.
    ++count_;
    if (count_ == exit_at_) {
      return {UserAction::kExit, 0};
    }
    return model_.Evaluated() ? InReview() : InAnswering();
  }

 private:
  // Gives two events for most rows: an option, then Command1(0) to go on. About one row in 25 gets
  // no option and stays open. It relies on Command1(0) moving one row forward and on the model
  // having applied the last event before the next call.
  UserEvent Sweep() {
    const int row = model_.Row();
    if (!answered_here_ && !dice_.OneIn(25)) {
      answered_here_ = true;
      const int q = model_.QuestionAtRow();
      int slot = dice_.Roll(0, model_.Options(q) - 1);
      const int key = model_.KeySlot(q);
      // Half of the picks go to the key, so right answers are common: with four options the chance
      // is 1/2 + 1/2 * 1/4, or 62.5%, before the copying below. A key slot of -1 means there is
      // none to pick.
      if (key >= 0 && dice_.OneIn(2)) {
        slot = key;
      }
      // Question 1 and the last question: often the answer given to the
      // other one, so that the guessing check sees agreement too.
      const int other = SlotShowing(q, model_.GuessPair()[q == 0 ? 1 : 0]);
      // The dice are rolled last, only when there is something to copy. Moving that test forward
      // would use up rolls on other rows and change every later event of the seed.
      if ((q == 0 || q == model_.N() - 1) && other >= 0 && dice_.OneIn(2)) {
        slot = other;
      }
      return {UserAction::kOption1, static_cast<std::int16_t>(slot)};
    }
    answered_here_ = false;
    // The row was read before this press takes effect. On the last row Command1(0) is still sent,
    // and free play begins with the event after it.
    if (row == model_.N() - 1) {
      sweeping_ = false;
    }
    return {UserAction::kCommand1, 0};
  }

  // Compares whole texts and gives the first slot that matches. The result is -1 when no option of
  // q has this text, which Sweep takes as nothing to copy.
  [[nodiscard]] int SlotShowing(int q, const std::string& text) const {
    for (int s = 0; s < model_.Options(q); ++s) {
      if (model_.SlotText(q, s) == text) {
        return s;
      }
    }
    return -1;
  }

  // Indexes just outside the controls: Command1 has 0 and 1, Option1 has 0 to 4, Command2 has 0 to
  // 2. The roll's upper bound must follow the length of the table.
  UserEvent Odd() {
    static constexpr UserEvent kOdd[] = {{UserAction::kCommand1, 2},
                                         {UserAction::kCommand1, -1},
                                         {UserAction::kOption1, 5},
                                         {UserAction::kOption1, -1},
                                         {UserAction::kCommand2, 3}};
    return kOdd[dice_.Roll(0, 4)];
  }

  // Rolls over all five slots whatever the question has, so with three options slots 3 and 4 press
  // hidden buttons.
  UserEvent Option() { return {UserAction::kOption1, static_cast<std::int16_t>(dice_.Roll(0, 4))}; }

  // One roll from 1 to 100 is cut into shares: 25 for Command1(0), 12 for Command1(1), 45 for an
  // option, 3 for the evaluation, 6 for the hidden Command2 buttons, 5 for the author and 4 for
  // odd indexes. Each bound is a running total, so changing one share moves the next one too.
  UserEvent InAnswering() {
    const int roll = dice_.Roll(1, 100);
    if (roll <= 25) {
      return {UserAction::kCommand1, 0};
    }
    if (roll <= 37) {
      return {UserAction::kCommand1, 1};
    }
    if (roll <= 82) {
      return Option();
    }
    // The evaluation cannot be undone within a run, so it gets only 3 in 100, about one press in
    // 33 events. A larger share would leave few events for answering.
    if (roll <= 85) {
      return {UserAction::kCommand2, 0};
    }
    if (roll <= 91) {
      return {UserAction::kCommand2, static_cast<std::int16_t>(dice_.Roll(1, 2))};
    }
    if (roll <= 96) {
      return {UserAction::kAuthor, 0};
    }
    return Odd();
  }

  // The shares are 35, 25, 15, 8, 5, 8 and 4. The options, Command1 and Command2(0), together 28
  // in 100, are disabled or hidden in review, which tries whether late presses can still change an
  // answer.
  UserEvent InReview() {
    const int roll = dice_.Roll(1, 100);
    if (roll <= 35) {
      return {UserAction::kCommand2, 1};
    }
    if (roll <= 60) {
      return {UserAction::kCommand2, 2};
    }
    if (roll <= 75) {
      return Option();
    }
    if (roll <= 83) {
      return {UserAction::kCommand1, static_cast<std::int16_t>(dice_.Roll(0, 1))};
    }
    if (roll <= 88) {
      return {UserAction::kCommand2, 0};
    }
    if (roll <= 96) {
      return {UserAction::kAuthor, 0};
    }
    return Odd();
  }

  // Both are references, so the dice and the model must outlive the examinee. The model moves on
  // between two calls of Next, which is how the examinee sees the current row.
  Dice& dice_;
  const RunModel& model_;
  bool sweeping_;
  // True between the option pressed on a row and the step to the next row.
  bool answered_here_ = false;
  int length_;
  int count_ = 0;
  int exit_at_ = -1;
};

// Sorts the digits and compares them with "12..n", so a missing, repeated or extra digit fails:
// for n = 3 "312" passes and "113" does not. One character stands for each option, so n must stay
// below 10.
bool IsPermutationOfDigits(const std::string& order, int n) {
  std::string sorted = order;
  std::sort(sorted.begin(), sorted.end());
  std::string digits;
  for (int d = 1; d <= n; ++d) {
    digits += static_cast<char>('0' + d);
  }
  return sorted == digits;
}

// The invariants of the run state, whatever happened.
void CheckShape(const RunState& state, const RunModel& model) {
  const int n = model.N();
  // The sizes are asserted, not just expected, because the loops below index these rows. An
  // assertion leaves only this function, so PlayOneRun asks for a fatal failure before it goes on.
  ASSERT_EQ(state.QuestionCount, n);
  for (const int list : {kMarkedSlot, kQuestionOrder, kOptionOrder, kVerdict, kKeySlot}) {
    ASSERT_EQ(state.List2[At(list)].RowCount(), n) << "List2(" << list << ")";
  }
  ASSERT_EQ(state.List2[kGuessPair].RowCount(), 2);
  std::vector<int> order;
  for (const std::string& row : state.List2[kQuestionOrder].Rows()) {
    order.push_back(std::atoi(row.c_str()));
    // atoi reads any text without a number as 0. Writing the number back and comparing catches
    // such a row, and also one like "01".
    EXPECT_EQ(std::to_string(order.back()), row);
  }
  // The question with index 0 stands on the last row, however the others are shuffled.
  EXPECT_EQ(state.List2[kQuestionOrder].Row(n - 1), "0");
  std::sort(order.begin(), order.end());
  for (int i = 0; i < n; ++i) {
    ASSERT_EQ(order[At(i)], i) << "List2(1) is not a permutation of 0 .. N-1";
  }
  // This list is indexed by question, while the marks and verdicts below are indexed by row.
  // Mixing the two up would compare the digits with another question's option count.
  for (int q = 0; q < n; ++q) {
    EXPECT_TRUE(IsPermutationOfDigits(state.List2[kOptionOrder].Row(q), model.Options(q)))
        << "List2(2) row " << q << " '" << state.List2[kOptionOrder].Row(q) << "' for " << model.Options(q)
        << " options";
  }
  int answered = 0;
  for (int r = 0; r < n; ++r) {
    // "-1" stands for an open row in both lists, and they must agree. The recount then holds
    // AnsweredCount to the rows themselves.
    const bool open = state.List2[kVerdict].Row(r) == "-1";
    EXPECT_EQ(state.List2[kMarkedSlot].Row(r) == "-1", open) << "row " << r;
    answered += open ? 0 : 1;
  }
  EXPECT_EQ(state.AnsweredCount, answered);
  EXPECT_GE(state.CurrentRow, 0);
  EXPECT_LT(state.CurrentRow, n);
}

// The run state against what the examinee did.
void CheckRecords(const RunState& state, const RunModel& model) {
  EXPECT_EQ(state.CurrentRow, model.Row());
  EXPECT_EQ(state.AnsweredCount, model.AnsweredCount());
  for (int r = 0; r < model.N(); ++r) {
    EXPECT_EQ(state.List2[kQuestionOrder].Row(r), std::to_string(model.QuestionOrder()[At(r)])) << "row " << r;
    EXPECT_EQ(state.List2[kOptionOrder].Row(r), model.OptionOrders()[At(r)]) << "question index " << r;
    EXPECT_EQ(state.List2[kMarkedSlot].Row(r), std::to_string(model.MarkedSlot(r))) << "row " << r;
    const char* verdict = !model.Answered(r) ? "-1" : model.Right(r) ? "1" : "0";
    EXPECT_EQ(state.List2[kVerdict].Row(r), verdict) << "row " << r;
    // The key slot is recorded only for a row that was on the screen before the evaluation. The
    // other rows keep -1, even when review shows them later.
    const int key_slot = model.ShownInAnswering(r) ? model.KeySlot(model.QuestionOrder()[At(r)]) : -1;
    EXPECT_EQ(state.List2[kKeySlot].Row(r), std::to_string(key_slot)) << "row " << r;
  }
  EXPECT_EQ(state.List2[kGuessPair].Rows(), model.GuessPair());
}

std::string Explanation(const QuestionEntry& question) {
  std::string text;
  // Every line ends in a line break, the last one too, and no lines give an empty text.
  for (const std::string& line : question.explanation) {
    text += line + "\r\n";
  }
  return text;
}

// What the window shows of the current row and of the run.
void CheckDisplay(const Controls& view, const RunState& state, const RunModel& model) {
  const int n = model.N();
  const int q = model.QuestionAtRow();
  const QuestionEntry& question = model.Question(q);
  const int options = model.Options(q);
  const std::string author = "За повече информация посетете " + std::string(kMakerAddress) + ".";

  EXPECT_EQ(view.Label1[2].caption,
            "Въведени отговори: " + std::to_string(state.AnsweredCount) + "/" + std::to_string(n));
  EXPECT_EQ(view.Text2[0].text, question.text);
  int visible = 0;
  for (int s = 0; s < 5; ++s) {
    const OptionButton& button = view.Option1[At(s)];
    // Text2[0] holds the question, so the text of option slot s is in Text2[s + 1]. A button and
    // its text must appear and vanish together.
    EXPECT_EQ(view.Text2[At(s + 1)].visible, button.visible) << "slot " << s;
    visible += button.visible ? 1 : 0;
    // Only the slots in use have their text compared. A hidden slot may hold anything.
    if (s < options) {
      EXPECT_EQ(view.Text2[At(s + 1)].text, model.SlotText(q, s)) << "slot " << s;
    }
    // On an open row the model's slot is -1, which equals no s, so every button must be
    // unselected.
    EXPECT_EQ(button.selected, model.MarkedSlot(model.Row()) == s) << "slot " << s;
    EXPECT_EQ(button.enabled, !model.Evaluated()) << "slot " << s;
  }
  EXPECT_EQ(visible, options);
  const std::vector<unsigned char> image(view.Picture2.image.begin(), view.Picture2.image.end());
  EXPECT_EQ(image, question.image);
  EXPECT_EQ(view.exit_requested, model.Exited());

  const bool answered = model.Answered(model.Row());
  if (!model.Evaluated()) {
    // Before the evaluation green means only that the row has an answer, right or wrong, so the
    // colour gives nothing away.
    EXPECT_EQ(view.Picture1.colour, answered ? kGreen : kRed);
    EXPECT_TRUE(view.Command1[0].visible && view.Command1[1].visible);
    EXPECT_TRUE(view.Command2[0].enabled);
    EXPECT_FALSE(view.Command2[1].visible || view.Command2[2].visible);
    EXPECT_EQ(view.Label1[1].caption, "Резултат: ");
    EXPECT_FALSE(view.Label1[3].visible);
    EXPECT_EQ(view.Text1[0].text, model.AuthorShown() ? author : std::string(texts::kDescription));
    // The rest holds only after the evaluation, when the score, the guessing check and the key are
    // shown.
    return;
  }

  EXPECT_FALSE(view.Command1[0].visible || view.Command1[1].visible);
  EXPECT_TRUE(view.Command2[0].visible);
  EXPECT_FALSE(view.Command2[0].enabled);
  EXPECT_EQ(view.Command2[1].visible, model.Flag(SettingsRow::kReviewPaging) == 1);
  EXPECT_EQ(view.Command2[2].visible, model.Flag(SettingsRow::kReviewPaging) == 1);

  int right = 0;
  for (const std::string& verdict : state.List2[kVerdict].Rows()) {
    right += verdict == "1" ? 1 : 0;
  }
  EXPECT_EQ(right, model.RightCount());
  // The percentage is cut, not rounded: 2 right of 3 gives 200 / 3 = 66%.
  EXPECT_EQ(view.Label1[1].caption, "Резултат: " + std::to_string(right) + "/" + std::to_string(n) + " = " +
                                        std::to_string(right * 100 / n) + "%");
  const StringList& pair = state.List2[kGuessPair];
  // An open row anywhere comes first, and only a full run has its pair compared. The caption must
  // be right even when the setting hides the label.
  const char* guess = state.AnsweredCount < n      ? "Частично!"
                      : pair.Row(0) == pair.Row(1) ? "Проверка - Да"
                                                   : "Вероятно!";
  EXPECT_EQ(view.Label1[3].caption, guess);
  EXPECT_EQ(view.Label1[3].visible, model.Flag(SettingsRow::kGuessingCheck) > 0);

  // The review page.
  const int marked = model.MarkedSlot(model.Row());
  for (int s = 0; s < 5; ++s) {
    Rgb colour = kLightBlue;
    // With slot 1 marked and the key in slot 3, slot 1 is red, slot 3 green and the rest light
    // blue. A right mark takes the first branch and is the only green one. An open row stays light
    // blue throughout, so its key is not shown.
    if (answered && s == marked) {
      colour = model.Right(model.Row()) ? kGreen : kRed;
    } else if (answered && s == model.KeySlot(q)) {
      colour = kGreen;
    }
    EXPECT_EQ(view.Option1[At(s)].colour, colour) << "slot " << s;
  }
  EXPECT_EQ(view.Picture1.colour, model.Right(model.Row()) ? kGreen : kRed);
  const std::string description = !answered ? "Няма въведен отговор!"
                                  : model.Flag(SettingsRow::kExplanations) > 0 ? Explanation(question)
                                                                               : "";
  // The author text, once shown, takes the place of the explanation and of the notice for an open
  // row.
  EXPECT_EQ(view.Text1[0].text, model.AuthorShown() ? author : description);
}

// The window read by meaning, against what the examinee did.
void CheckFace(const Controls& view, const RunState& state, const RunModel& model) {
  const int row = model.Row();
  const Verdict verdict = !model.Answered(row) ? Verdict::kUnanswered
                          : model.Right(row)   ? Verdict::kRight
                                               : Verdict::kWrong;
  // These readings are worked out from the run state alone, so this checks the helpers of
  // test_face.h as well as the window.
  EXPECT_EQ(InReview(state), model.Evaluated());
  EXPECT_EQ(PageVerdict(state), verdict);
  EXPECT_EQ(MarkedSlot(state), model.MarkedSlot(row));
  EXPECT_EQ(KeySlot(state), model.ShownInAnswering(row) ? model.KeySlot(model.QuestionAtRow()) : -1);
  const Score score = ScoreOf(state);
  EXPECT_EQ(score.right, model.RightCount());
  EXPECT_EQ(score.total, model.N());
  EXPECT_EQ(score.percent, model.RightCount() * 100 / model.N());
  if (model.Evaluated()) {
    EXPECT_EQ(view.Label1[1].caption, "Резултат: " + ScoreText(score));
  }
}

// Replays one seed; returns the events delivered, for the failure message.
std::vector<std::string> PlayOneRun(std::uint32_t seed) {
  // The same dice make the bank first and the events afterwards, so a change in how many rolls
  // RandomBank takes also changes the events of every seed.
  Dice dice(seed);
  const BankDocument document = RandomBank(dice);
  SCOPED_TRACE(DescribeBank(document));
  SeededWindow seeded(document, seed);
  BOLK_Prazno& window = seeded.window();
  RunModel model(document);
  std::vector<std::string> log;

  // Comes before model.Start, as it asks the model only for the number of questions and options.
  // If the lists have the wrong size, the checks below must not index them.
  CheckShape(window.State(), model);
  if (::testing::Test::HasFatalFailure()) {
    return log;
  }
  // A second source with the window's seed. The model must take its draws in the same order as
  // Form_Load did, or the orders compared below drift apart.
  SeededRandom draws(seed);
  model.Start(draws);
  EXPECT_EQ(window.State().ShufflePrime, model.Stride());
  CheckRecords(window.State(), model);
  CheckDisplay(window.View(), window.State(), model);
  CheckFace(window.View(), window.State(), model);

  Examinee examinee(dice, model);
  // Filled at the evaluation and read only after it.
  RunState frozen;
  while (!examinee.Done() && !::testing::Test::HasFailure()) {
    const UserEvent event = examinee.Next();
    // Asked before the event is delivered and applied, because Apply may change what is live.
    const bool live = model.Live(event);
    const bool ran = Deliver(window, event);
    log.push_back(Name(event) + (ran ? "" : " (ignored)"));
    EXPECT_EQ(ran, live) << Name(event);
    if (live) {
      model.Apply(event);
      // A live Command2(0) is the evaluation. The copy is taken after delivery and kept as the
      // measure for every later event.
      if (event.action == UserAction::kCommand2 && event.index == 0) {
        frozen = window.State();
      }
    }
    CheckShape(window.State(), model);
    if (::testing::Test::HasFatalFailure()) {
      break;
    }
    CheckRecords(window.State(), model);
    CheckDisplay(window.View(), window.State(), model);
    CheckFace(window.View(), window.State(), model);
    // The window lets go of its bank on exit, and not before.
    EXPECT_EQ(window.Bank() == nullptr, model.Exited());
    if (model.Evaluated()) {
      // Nothing after the evaluation may change an answer.
      for (const int list : {kMarkedSlot, kVerdict, kGuessPair}) {
        EXPECT_EQ(window.State().List2[At(list)], frozen.List2[At(list)]) << "List2(" << list << ")";
      }
      EXPECT_EQ(window.State().AnsweredCount, frozen.AnsweredCount);
    }
  }
  return log;
}

std::string Joined(const std::vector<std::string>& events) {
  std::string text;
  for (std::size_t i = 0; i < events.size(); ++i) {
    text += (i == 0 ? "" : ", ") + events[i];
  }
  return text;
}

// Both ends are played.
struct SeedRange {
  std::uint32_t first = 1;
  std::uint32_t last = kSeeds;
};

// "N" or "FIRST-LAST", whole numbers; nothing when the text is neither.
std::optional<SeedRange> ParseSeeds(std::string_view text) {
  const auto number = [](std::string_view digits) -> std::optional<std::uint32_t> {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars takes no sign or space for an unsigned number and stops at the first character
    // that is no digit. The test on end therefore refuses "1..9", and the error refuses a number
    // above 4294967295.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
      return std::nullopt;
    }
    return value;
  };
  const std::size_t dash = text.find('-');
  // Without a dash, substr takes the whole text and the one number serves as both ends. "-4" has
  // an empty first part and is refused, and so is "1-2-3", whose second part is "2-3".
  const auto first = number(text.substr(0, dash));
  const auto last = dash == std::string_view::npos ? first : number(text.substr(dash + 1));
  if (!first || !last || *first > *last) {
    return std::nullopt;
  }
  return SeedRange{*first, *last};
}

// The fixed seeds of CI by default; MARVOLIN_WHOLE_RUN_SEEDS=1-100000 for a
// soak run, MARVOLIN_WHOLE_RUN_SEED=<seed> to replay one.
std::optional<SeedRange> SeedsToPlay() {
  // The single seed wins when both variables are set. A variable that is set but cannot be read
  // gives nothing, so the test fails instead of quietly playing the default seeds.
  if (const char* replay = std::getenv("MARVOLIN_WHOLE_RUN_SEED")) {
    return ParseSeeds(replay);
  }
  if (const char* range = std::getenv("MARVOLIN_WHOLE_RUN_SEEDS")) {
    return ParseSeeds(range);
  }
  return SeedRange{};
}

TEST(WholeRun, SeedsAreOneNumberOrARange) {
  const auto range = [](std::string_view text) {
    const auto seeds = ParseSeeds(text);
    return seeds ? std::to_string(seeds->first) + ".." + std::to_string(seeds->last) : "none";
  };
  EXPECT_EQ(range("17"), "17..17");
  EXPECT_EQ(range("1-100000"), "1..100000");
  EXPECT_EQ(range("5-5"), "5..5");
  EXPECT_EQ(range("9-3"), "none");
  EXPECT_EQ(range("1-"), "none");
  EXPECT_EQ(range("-4"), "none");
  EXPECT_EQ(range("1..9"), "none");
  EXPECT_EQ(range(""), "none");
  EXPECT_EQ(range("99999999999"), "none");
}

TEST(WholeRun, RandomBanksAndEventsKeepTheRunConsistent) {
  const std::optional<SeedRange> seeds = SeedsToPlay();
  ASSERT_TRUE(seeds) << "MARVOLIN_WHOLE_RUN_SEED takes one seed, MARVOLIN_WHOLE_RUN_SEEDS a range such as 1-100000";
  // Counted in 64 bits, because a 32-bit counter would wrap to 0 after 4294967295 and never pass a
  // range that ends there.
  for (std::uint64_t seed = seeds->first; seed <= seeds->last; ++seed) {
    const auto played = static_cast<std::uint32_t>(seed);
    SCOPED_TRACE("seed " + std::to_string(played) + ", replay with MARVOLIN_WHOLE_RUN_SEED=" + std::to_string(played));
    const std::vector<std::string> events = PlayOneRun(played);
    if (HasFailure()) {
      ADD_FAILURE() << "events delivered: " << Joined(events);
      // The failure stays set for the whole test, so later seeds would stop before their first
      // event.
      break;
    }
  }
}

}  // namespace
}  // namespace marvolin::testing
