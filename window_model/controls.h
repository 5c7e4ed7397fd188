#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "bank/bank_source.h"

namespace marvolin {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kLightBlue{192, 192, 255};

// Twips, 1440 to the inch. Positions may be fractional; they are rounded only
// when drawn.
struct Bounds {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  bool operator==(const Bounds&) const = default;
};

inline constexpr int kNoTab = -1;

struct TextBox {
  std::string text;
  Bounds bounds;
  bool visible = true;
  int tab = kNoTab;
  bool operator==(const TextBox&) const = default;
};

struct Label {
  std::string caption;
  Bounds bounds;
  bool visible = true;
  bool centred = false;
  int tab = kNoTab;
  bool operator==(const Label&) const = default;
};

struct CommandButton {
  std::string caption;
  Bounds bounds;
  Rgb colour;
  bool visible = true;
  bool enabled = true;
  int tab = kNoTab;
  bool operator==(const CommandButton&) const = default;
};

// Bounds are relative to the frame that holds the option buttons.
struct OptionButton {
  std::string caption;
  Bounds bounds;
  Rgb colour;
  bool visible = true;
  bool enabled = true;
  bool selected = false;
  int tab = kNoTab;
  bool operator==(const OptionButton&) const = default;
};

struct Frame {
  Bounds bounds;
  Rgb colour;
};

struct Shape {
  Bounds bounds;
  Rgb colour;
  bool operator==(const Shape&) const = default;
};

struct PictureBox {
  Bounds bounds;
  Rgb colour;  // Picture2 keeps the system's default background
  Image image;
  std::string description;  // the picture in words, for a screen reader
};

struct MenuItem {
  std::string caption;
};

// Everything the examinee can see of the main window, as plain data. The
// logic writes it; the window layer mirrors it onto widgets after each event.
//
// The controls keep the names of the window's design (window_model/design.cpp), an
// index for each member of a family. What each is on screen, top to bottom,
// and its caption at design time (the words are in window_model/window_texts.h):
//
//   izhod(0), autor   the menu bar: exit and the maker's message   "Изход", "Автор"
//   Command1(0), (1)  forward and back while answering             "Напред", "Назад"
//   Command2(1), (2)  forward and back in review, when the review
//                     can be paged (hidden otherwise)              "Напред", "Назад"
//   Label1(0)         the test's title, from the settings          "БОЛК по Чуждоeзиково Обучение"
//   Text2(0)          the question's text                          "Текст на задавания въпрос"
//   Text2(1) .. (5)   the options in slots A to E                  "1-ви отговор" .. "5-ти отговор"
//   Frame1            the strip that holds the option buttons      none
//   Option1(0) .. (4) the option buttons of slots A to E           "Отговор A" .. "Отговор E"
//   Label1(4)         the answered strip's caption                 "Въведен отговор: "
//   Picture1          the answered strip: red without an answer,
//                     green with one                               none
//   Text2(6)          the question with the chosen option in its
//                     gap, in phrase mode only                     "При посочен отговор се извежда цялата фраза."
//   Shape1(0), (1)    the position bar: passed, still ahead        none
//   Shape2(0), (1)    the answered bar: answered, the rest         none
//   Command2(0)       scores the test and switches to review       "Оценяване"
//   Label1(2)         the answered counter                         "Въведени отговори: "
//   Label1(3)         the guessing check's verdict, when it is on  "Тото: "
//   Label1(1)         the score                                    "Резултат: "
//   Picture2          the question's figure                        none
//   Text1(0)          the test's description; the maker's message
//                     and, in review, the explanation              the description
//   Text1(1)          a note for bank authors, never shown         "Бележка за автора: ..."
struct Controls {
  std::string caption;
  double client_width = 0;
  double client_height = 0;
  Rgb background;

  std::array<CommandButton, 2> Command1;
  std::array<CommandButton, 3> Command2;
  std::array<Label, 5> Label1;
  std::array<TextBox, 7> Text2;
  std::array<TextBox, 2> Text1;
  Frame Frame1;
  std::array<OptionButton, 5> Option1;
  PictureBox Picture1;
  PictureBox Picture2;
  std::array<Shape, 2> Shape1;
  std::array<Shape, 2> Shape2;
  std::array<MenuItem, 1> izhod;
  MenuItem autor;

  // Set by Exit: the window ends the program once the event is over.
  bool exit_requested = false;
};

}  // namespace marvolin
