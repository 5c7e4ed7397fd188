#include "shell/accessible_text.h"

#include <cstddef>
#include <vector>

#include "shell/option_differences.h"
#include "shell/spoken_math.h"
#include "test_window/menu_commands.h"
#include "test_window/test_face.h"
#include "text/utf8.h"
#include "window_model/window_texts.h"

namespace marvolin {
namespace {

constexpr std::string_view kSlots = "ABCDE";

// A text as one spoken line: its line breaks become blanks, and the blanks at
// its ends, which nobody hears, go.
std::string OneLine(std::string_view text) {
  std::string line;
  for (const char ch : text) {
    const bool blank = ch == '\r' || ch == '\n' || ch == '\t' || ch == ' ';
    if (blank) {
      if (!line.empty() && line.back() != ' ') {
        line += ' ';
      }
    } else {
      line += ch;
    }
  }
  while (!line.empty() && line.back() == ' ') {
    line.pop_back();
  }
  return line;
}

// Sentences joined for speech: a full stop between them unless one ends in
// its own mark.
std::string Sentences(const std::vector<std::string>& parts) {
  std::string spoken;
  for (const std::string& part : parts) {
    if (part.empty()) {
      continue;
    }
    if (!spoken.empty()) {
      const char last = spoken.back();
      spoken += last == '.' || last == '!' || last == '?' || last == ':' ? " " : ". ";
    }
    spoken += part;
  }
  return spoken;
}

// The words of a verdict, said where review shows it in green or red.
std::string_view VerdictWords(Verdict verdict) {
  return verdict == Verdict::kRight ? texts::kRight : verdict == Verdict::kWrong ? texts::kWrong : "";
}

// The slot that review shows as the right option beside a wrong mark: it
// shows the key only on a page the examinee answered.
int ShownKeySlot(const RunState& s) {
  const int marked = MarkedSlot(s);
  const int key = KeySlot(s);
  return InReview(s) && marked >= 0 && key != marked ? key : -1;
}

// In review green and red say whether the chosen option was right and where
// the right one is; while answering every button is green and it means nothing.
// A button says its mark by its state; a text box, which has none, in words.
std::string OptionMeaning(const RunState& s, std::size_t slot, bool mark_in_words) {
  if (!InReview(s)) {
    return {};
  }
  if (static_cast<int>(slot) == MarkedSlot(s)) {
    const std::string_view verdict = VerdictWords(PageVerdict(s));
    if (!mark_in_words) {
      return std::string(verdict);
    }
    return verdict.empty() ? std::string(texts::kChosen) : std::string(texts::kChosen) + ", " + std::string(verdict);
  }
  return static_cast<int>(slot) == ShownKeySlot(s) ? std::string(texts::kRightAnswer) : "";
}

// The strip is green for an answered row, in review for a rightly answered one.
std::string_view StripMeaning(const RunState& s) {
  const Verdict verdict = PageVerdict(s);
  if (!InReview(s)) {
    return verdict == Verdict::kUnanswered ? texts::kStripUnanswered : texts::kStripAnswered;
  }
  return verdict == Verdict::kUnanswered ? texts::kStripUnanswered : VerdictWords(verdict);
}

// The figure box says whether the question has a figure and, where the bank
// gives them, the author's words for it; the question box repeats both, since
// the figure box takes no focus.
Speech FigureSpeech(const Controls& c) {
  if (c.Picture2.image.empty()) {
    return {std::string(texts::kNoFigure), {}};
  }
  return {std::string(texts::kFigure), SpokenText(c.Picture2.description)};
}

// What tells each shown option from a twin that sounds the same, by slot.
using Differences = std::array<std::string, 5>;

Differences OptionDifferencesOf(const Controls& c) {
  // The options change only with the page, the words are asked for at every
  // event: the last page's are kept, by slot, and compared in place.
  thread_local std::array<std::string, 5> last_shown;
  thread_local std::array<bool, 5> last_visible{};
  thread_local Differences last_words;
  bool same = true;
  for (std::size_t s = 0; s < c.Option1.size() && same; ++s) {
    same = c.Option1[s].visible == last_visible[s] && (!last_visible[s] || c.Text2[s + 1].text == last_shown[s]);
  }
  if (same) {
    return last_words;
  }
  std::vector<std::string> shown;
  std::vector<std::size_t> slots;
  for (std::size_t s = 0; s < c.Option1.size(); ++s) {
    last_visible[s] = c.Option1[s].visible;
    last_shown[s] = last_visible[s] ? c.Text2[s + 1].text : std::string();
    if (last_visible[s]) {
      shown.push_back(c.Text2[s + 1].text);
      slots.push_back(s);
    }
  }
  const std::vector<std::string> words = OptionDifferences(shown);
  last_words = {};
  for (std::size_t i = 0; i < slots.size(); ++i) {
    last_words[slots[i]] = words[i];
  }
  return last_words;
}

// A one-line box's text as said, where signs or names in it need words.
std::string SpokenLine(const std::string& text) {
  const std::string line = OneLine(text);
  std::string spoken = SpokenText(line);
  return spoken == line ? std::string() : spoken;
}

std::string OptionWords(const Controls& c, const Differences& differences, std::size_t slot) {
  std::string words = texts::OptionWords(kSlots[slot], SpokenText(OneLine(c.Text2[slot + 1].text)));
  if (!differences[slot].empty()) {
    words += ", " + differences[slot];
  }
  return words;
}

// A code is copied down character by character: each is said on its own,
// a pause between the groups.
std::string SpelledCode(std::string_view code) {
  std::string spelled;
  for (std::size_t at = 0; at < code.size();) {
    const std::size_t length = utf8::CharLength(code, at);
    const std::string_view character = code.substr(at, length);
    at += length;
    if (character == "-") {
      spelled += ",";
    } else if (character != " ") {
      spelled += (spelled.empty() ? "" : " ") + std::string(character);
    }
  }
  return spelled;
}

std::string ScoreWords(const Controls& c, const RunState& s, const SpeechContext& context) {
  std::vector<std::string> parts = {SpokenScore(s)};
  if (!context.result_code.empty()) {
    parts.push_back(texts::ResultCodeCaption(SpelledCode(context.result_code)));
  }
  if (c.Label1[3].visible) {
    parts.push_back(std::string(texts::kLabelRoles[3]) + ": " + OneLine(c.Label1[3].caption));
  }
  return Sentences(parts);
}

std::string PositionWords(const RunState& s) { return texts::QuestionPosition(s.CurrentRow + 1, s.QuestionCount); }

bool HoldsAuthorMessage(const Controls& c) { return c.Text1[0].text == AuthorMessage(); }

std::vector<std::string> AnsweringWords(const Controls& c, const RunState& s, const Differences& differences) {
  int shown = 0;
  for (const OptionButton& button : c.Option1) {
    shown += button.visible ? 1 : 0;
  }
  std::vector<std::string> parts = {texts::OptionCount(shown)};
  const int marked = MarkedSlot(s);
  if (marked < 0) {
    parts.emplace_back(texts::kNoAnswer);
  } else {
    parts.push_back(texts::ChosenOption(OptionWords(c, differences, static_cast<std::size_t>(marked))));
    parts.push_back(SpokenText(OneLine(c.Text2[6].visible ? c.Text2[6].text : "")));
  }
  // The counter, which a sighted pupil sees on every page.
  parts.push_back(SpokenCounter(s));
  return parts;
}

std::vector<std::string> ReviewWords(const Controls& c, const RunState& s, const Differences& differences,
                                     const SpeechContext& context) {
  std::vector<std::string> parts;
  const int marked = MarkedSlot(s);
  const int right = ShownKeySlot(s);
  if (marked >= 0) {
    parts.push_back(texts::ChosenOption(OptionWords(c, differences, static_cast<std::size_t>(marked))) + ", " +
                    std::string(PageVerdict(s) == Verdict::kRight ? texts::kRight : texts::kWrong));
    if (right >= 0) {
      parts.push_back(texts::RightOption(OptionWords(c, differences, static_cast<std::size_t>(right))));
    }
  } else if (!HoldsAuthorMessage(c)) {
    // "Няма въведен отговор!", which the description box shows.
    parts.push_back(SpokenText(OneLine(c.Text1[0].text)));
  }
  // The score and the verdict stay on screen through the review: said once a
  // page, before the explanation, or first where the page opens the review.
  if (!context.evaluated_now) {
    parts.push_back(ScoreWords(c, s, context));
  }
  const std::string explanation = marked < 0 || HoldsAuthorMessage(c) ? "" : SpokenText(OneLine(c.Text1[0].text));
  if (!explanation.empty()) {
    parts.push_back(std::string(texts::kExplanationName) + ": " + explanation);
  }
  return parts;
}

// What a sighted pupil takes in at a glance of a page, beyond the question,
// which the box reads itself: how many options, the mark, the count and, in
// review, what the colours say, the score and the explanation; the figure's
// description, the longest of them, last.
std::string PageWords(const Controls& c, const RunState& s, const Differences& differences,
                      const SpeechContext& context) {
  std::vector<std::string> parts =
      InReview(s) ? ReviewWords(c, s, differences, context) : AnsweringWords(c, s, differences);
  if (!c.Picture2.image.empty()) {
    const Speech figure = FigureSpeech(c);
    parts.push_back(Sentences({figure.name, figure.description}));
  }
  return Sentences(parts);
}

std::string_view NoticeWords(Notice notice) {
  switch (notice) {
    case Notice::kNoReviewPages:
      return texts::kNoReviewPages;
    case Notice::kReviewKeepsMarks:
      return texts::kReviewKeepsMarks;
    case Notice::kKeys:
      return texts::kKeysHelp;
    case Notice::kNone:
      break;
  }
  return {};
}

std::string QuestionBoxName(const Controls& c, const RunState& s, const SpeechContext& context) {
  std::vector<std::string> parts;
  if (context.evaluated_now) {
    parts.push_back(ScoreWords(c, s, context));
  }
  parts.emplace_back(NoticeWords(context.notice));
  if (context.missing_slot >= 0 && static_cast<std::size_t>(context.missing_slot) < kSlots.size()) {
    parts.push_back(texts::NoSuchOption(kSlots[static_cast<std::size_t>(context.missing_slot)]));
  }
  if (context.page_end == PageEnd::kFirst) {
    parts.emplace_back(texts::kFirstQuestion);
  } else if (context.page_end == PageEnd::kLast) {
    parts.emplace_back(texts::kLastQuestion);
  }
  parts.push_back(PositionWords(s));
  return Sentences(parts);
}

std::string_view DescriptionBoxName(const Controls& c, const RunState& s) {
  if (HoldsAuthorMessage(c)) {
    return texts::kAuthorName;
  }
  return InReview(s) ? texts::kExplanationName : texts::kText1Names[0];
}

}  // namespace

ControlsSpeech Speak(const Controls& c, const RunState& s, const SpeechContext& context) {
  ControlsSpeech speech;
  for (std::size_t i = 0; i < speech.Command1.size(); ++i) {
    speech.Command1[i] = {c.Command1[i].caption, std::string(texts::kCommand1Roles[i])};
  }
  for (std::size_t i = 0; i < speech.Command2.size(); ++i) {
    speech.Command2[i] = {c.Command2[i].caption, std::string(texts::kCommand2Roles[i])};
  }
  for (std::size_t i = 0; i < speech.Label1.size(); ++i) {
    speech.Label1[i] = {c.Label1[i].caption, std::string(texts::kLabelRoles[i])};
  }
  for (std::size_t i = 0; i < speech.Text2.size(); ++i) {
    speech.Text2[i] = {std::string(texts::kText2Names[i]), {}, SpokenLine(c.Text2[i].text)};
  }
  for (std::size_t i = 0; i < speech.Text1.size(); ++i) {
    speech.Text1[i] = {std::string(texts::kText1Names[i]), {}};
  }
  // The title stands on top of the window; the description box, where the
  // focus starts, says it, and while it holds the test's description, which
  // keeps the page keys for itself, the way on to the question.
  speech.Text1[0].name = DescriptionBoxName(c, s);
  const bool start_text = c.Text1[0].text == texts::kDescription;
  speech.Text1[0].description =
      Sentences({OneLine(c.Label1[0].caption), start_text ? std::string(texts::kTabToQuestion) : std::string()});
  const Differences differences = OptionDifferencesOf(c);
  speech.Text2[0].name = QuestionBoxName(c, s, context);
  speech.Text2[0].description = context.page_words ? PageWords(c, s, differences, context) : std::string();
  for (std::size_t slot = 0; slot < speech.Option1.size(); ++slot) {
    const OptionButton& button = c.Option1[slot];
    std::string description = OptionMeaning(s, slot, false);
    if (!InReview(s) && button.selected) {
      // What a sighted pupil sees change with a mark: the completed phrase
      // and, at a question's first answer, the counter.
      description = Sentences({SpokenText(OneLine(c.Text2[6].visible ? c.Text2[6].text : "")),
                               context.answered_now ? SpokenCounter(s) : std::string()});
    }
    speech.Option1[slot] = {OptionWords(c, differences, slot), description};
    // In review the buttons are disabled and take no focus; the option's text
    // box, which Tab still reaches, says the same, the mark included, since a
    // text box has no state of its own to say it.
    speech.Text2[slot + 1].description = Sentences({differences[slot], OptionMeaning(s, slot, true)});
  }
  speech.Picture1 = {std::string(texts::kStripName), std::string(StripMeaning(s))};
  speech.Picture2 = FigureSpeech(c);
  speech.Frame1 = {std::string(texts::kOptionGroupName), {}};
  return speech;
}

FocusTarget FocusAfter(UserEvent event) {
  switch (event.action) {
    case UserAction::kCommand1:
    case UserAction::kCommand2:
      return FocusTarget::kQuestionBox;
    case UserAction::kAuthor:
      return FocusTarget::kDescriptionBox;
    case UserAction::kOption1:
      return FocusTarget::kMarkedOption;
    case UserAction::kExit:
      return FocusTarget::kStays;
  }
  return FocusTarget::kStays;
}

}  // namespace marvolin
