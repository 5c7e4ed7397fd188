#include "window/accessible_text.h"

#include <cstddef>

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

// The author's words for the figure; without them only that there is one.
std::string_view FigureMeaning(const PictureBox& figure) {
  if (figure.image.empty()) {
    return "няма чертеж";
  }
  return figure.description.empty() ? std::string_view("има чертеж") : std::string_view(figure.description);
}

}  // namespace

ControlsSpeech Speak(const Controls& c) {
  ControlsSpeech speech;
  for (std::size_t i = 0; i < speech.Command1.size(); ++i) {
    speech.Command1[i] = {c.Command1[i].caption, kCommand1Roles[i]};
  }
  for (std::size_t i = 0; i < speech.Command2.size(); ++i) {
    speech.Command2[i] = {c.Command2[i].caption, kCommand2Roles[i]};
  }
  for (std::size_t i = 0; i < speech.Label1.size(); ++i) {
    speech.Label1[i] = {c.Label1[i].caption, kLabelRoles[i]};
  }
  for (std::size_t i = 0; i < speech.Text2.size(); ++i) {
    speech.Text2[i] = {kText2Names[i], {}};
  }
  for (std::size_t i = 0; i < speech.Text1.size(); ++i) {
    speech.Text1[i] = {kText1Names[i], {}};
  }
  for (std::size_t s = 0; s < speech.Option1.size(); ++s) {
    speech.Option1[s] = {c.Option1[s].caption, OptionMeaning(c, c.Option1[s])};
    // In review the buttons are disabled and take no focus; the option's text
    // box, which Tab still reaches, says the same.
    speech.Text2[s + 1].description = speech.Option1[s].description;
  }
  speech.Picture1 = {"Въведен отговор", StripMeaning(c)};
  speech.Picture2 = {"Чертеж към въпроса", FigureMeaning(c.Picture2)};
  // The question box is where a pupil reads the question; the figure's words
  // are heard there too, without a Tab to the figure.
  if (!c.Picture2.image.empty()) {
    speech.Text2[0].description = c.Picture2.description;
  }
  return speech;
}

}  // namespace marvolin
