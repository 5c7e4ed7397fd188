#include "shell/accessible_text.h"

#include <cstddef>
#include <vector>

#include "bank/numbers.h"

namespace marvolin {
namespace {

// Evaluation disables its own button for good; nothing else does.
bool InReview(const Controls& c) { return !c.Command2[0].enabled; }

constexpr std::array<std::string_view, 5> kLabelRoles = {"Заглавие на теста", "Резултат", "Брой въведени отговори",
                                                         "Проверка за налучкване", "Надпис на лентата за отговор"};
constexpr std::array<std::string_view, 7> kText2Names = {"Въпрос",    "Отговор A", "Отговор B",      "Отговор C",
                                                         "Отговор D", "Отговор E", "Завършена фраза"};
constexpr std::array<std::string_view, 2> kText1Names = {"Описание", "Бележка за автора"};
constexpr std::array<std::string_view, 2> kCommand1Roles = {"Следващ въпрос", "Предишен въпрос"};
constexpr std::array<std::string_view, 3> kCommand2Roles = {"Край на отговорите и оценка", "Следващ въпрос в прегледа",
                                                            "Предишен въпрос в прегледа"};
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

// In review green and red say whether the chosen option was right and where
// the right one is; while answering every button is green and it means nothing.
std::string_view OptionMeaning(const Controls& c, const OptionButton& button) {
  if (!InReview(c)) {
    return {};
  }
  if (button.selected) {
    if (button.colour == kGreen) {
      return "избран, верен";
    }
    return button.colour == kRed ? "избран, грешен" : "избран";
  }
  return button.colour == kGreen ? "верен отговор" : "";
}

// The strip is green for an answered row, in review for a rightly answered one.
std::string_view StripMeaning(const Controls& c) {
  const bool green = c.Picture1.colour == kGreen;
  if (!InReview(c)) {
    return green ? "отговорено" : "без отговор";
  }
  if (green) {
    return "верен";
  }
  for (const OptionButton& button : c.Option1) {
    if (button.visible && button.selected) {
      return "грешен";
    }
  }
  return "без отговор";
}

// The figure box says whether the question has a figure and, where the bank
// gives them, the author's words for it; the question box repeats both, since
// the figure box takes no focus.
Speech FigureSpeech(const Controls& c) {
  if (c.Picture2.image.empty()) {
    return {"Няма чертеж", {}};
  }
  return {"Чертеж към въпроса", c.Picture2.description};
}

std::string OptionWords(const Controls& c, std::size_t slot) {
  return "Отговор " + std::string(1, kSlots[slot]) + ": " + OneLine(c.Text2[slot + 1].text);
}

std::string ScoreWords(const Controls& c) {
  std::vector<std::string> parts = {OneLine(c.Label1[1].caption)};
  if (c.Label1[3].visible) {
    parts.push_back(std::string(kLabelRoles[3]) + ": " + OneLine(c.Label1[3].caption));
  }
  return Sentences(parts);
}

std::string PositionWords(const RunState& s) {
  return "Въпрос " + DecimalText(s.CurrentRow + 1) + " от " + DecimalText(s.QuestionCount);
}

// What a sighted pupil takes in at a glance of a page, beyond the question's
// first line: the figure, how many options, the mark and, in review, what the
// colours and the explanation say.
std::string PageWords(const Controls& c, const SpeechContext& context) {
  std::vector<std::string> parts;
  if (context.Text2_wraps[0]) {
    parts.push_back(OneLine(c.Text2[0].text));
  }
  const Speech figure = FigureSpeech(c);
  if (!c.Picture2.image.empty()) {
    parts.push_back(Sentences({figure.name, figure.description}));
  }
  int shown = 0;
  int marked = -1;
  int right = -1;
  for (std::size_t s = 0; s < c.Option1.size(); ++s) {
    if (!c.Option1[s].visible) {
      continue;
    }
    ++shown;
    if (c.Option1[s].selected) {
      marked = static_cast<int>(s);
    }
    if (InReview(c) && !c.Option1[s].selected && c.Option1[s].colour == kGreen) {
      right = static_cast<int>(s);
    }
  }
  if (!InReview(c)) {
    parts.push_back(DecimalText(shown) + (shown == 1 ? " отговор" : " отговора"));
    if (marked < 0) {
      parts.emplace_back("Без отговор");
    } else {
      parts.push_back("Избран " + OptionWords(c, static_cast<std::size_t>(marked)));
      parts.push_back(OneLine(c.Text2[6].visible ? c.Text2[6].text : ""));
    }
    return Sentences(parts);
  }
  if (marked >= 0) {
    const auto slot = static_cast<std::size_t>(marked);
    parts.push_back("Избран " + OptionWords(c, slot) + (c.Option1[slot].colour == kGreen ? ", верен" : ", грешен"));
    if (right >= 0) {
      parts.push_back("Верен " + OptionWords(c, static_cast<std::size_t>(right)));
    }
    const std::string explanation = OneLine(c.Text1[0].text);
    if (!explanation.empty()) {
      parts.push_back("Обяснение: " + explanation);
    }
  } else {
    parts.push_back(OneLine(c.Text1[0].text));
  }
  return Sentences(parts);
}

}  // namespace

ControlsSpeech Speak(const Controls& c, const RunState& s, const SpeechContext& context) {
  ControlsSpeech speech;
  for (std::size_t i = 0; i < speech.Command1.size(); ++i) {
    speech.Command1[i] = {c.Command1[i].caption, std::string(kCommand1Roles[i])};
  }
  for (std::size_t i = 0; i < speech.Command2.size(); ++i) {
    speech.Command2[i] = {c.Command2[i].caption, std::string(kCommand2Roles[i])};
  }
  for (std::size_t i = 0; i < speech.Label1.size(); ++i) {
    speech.Label1[i] = {c.Label1[i].caption, std::string(kLabelRoles[i])};
  }
  for (std::size_t i = 0; i < speech.Text2.size(); ++i) {
    speech.Text2[i] = {std::string(kText2Names[i]), context.Text2_wraps[i] ? OneLine(c.Text2[i].text) : ""};
  }
  for (std::size_t i = 0; i < speech.Text1.size(); ++i) {
    speech.Text1[i] = {std::string(kText1Names[i]), context.Text1_wraps[i] ? OneLine(c.Text1[i].text) : ""};
  }
  // The title stands on top of the window; the description box, where the
  // focus starts, says it.
  speech.Text1[0].description = Sentences({OneLine(c.Label1[0].caption), speech.Text1[0].description});
  const std::string position = PositionWords(s);
  speech.Text2[0] = {context.evaluated_now ? Sentences({ScoreWords(c), position}) : position, PageWords(c, context)};
  for (std::size_t slot = 0; slot < speech.Option1.size(); ++slot) {
    const OptionButton& button = c.Option1[slot];
    const std::string_view meaning = OptionMeaning(c, button);
    std::string name = OptionWords(c, slot);
    std::string description(meaning);
    if (!InReview(c) && button.selected) {
      name += ", избран";
      if (context.answered_now) {
        description = OneLine(c.Label1[2].caption);
      }
    }
    speech.Option1[slot] = {name, description};
    // In review the buttons are disabled and take no focus; the option's text
    // box, which Tab still reaches, says the same.
    Speech& box = speech.Text2[slot + 1];
    box.description = Sentences({box.description, std::string(meaning)});
  }
  speech.Picture1 = {"Въведен отговор", std::string(StripMeaning(c))};
  speech.Picture2 = FigureSpeech(c);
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
