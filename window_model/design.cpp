/*
 * Builds the window's starting state as plain data: captions, places in twips, colours, visibility
 * and tab numbers. DesignControls fills a fresh Controls and returns it by value, so callers share
 * nothing. Fields it does not set keep their defaults, such as exit_requested being false. The
 * braces follow the order of the structs' fields; visible and enabled are neighbouring bools, so
 * swapping them would still compile.
 */
#include "window_model/design.h"

#include <string>

#include "build_settings.h"
#include "window_model/window_texts.h"

namespace marvolin {
namespace {

constexpr Rgb kOptionGreen{0, 255, 0};
constexpr Rgb kReviewButtonColour{128, 128, 255};

// Centred is fixed at false here; the title label sets it afterwards.
Label MakeLabel(std::string caption, Bounds bounds, bool visible, int tab) {
  return Label{std::move(caption), bounds, visible, false, tab};
}

TextBox MakeText(std::string text, Bounds bounds, bool visible, int tab) {
  return TextBox{std::move(text), bounds, visible, tab};
}

}  // namespace

Controls DesignControls() {
  Controls c;
  c.caption = texts::WindowCaption(kMakerAddress);
  // At 15 twips to the pixel the client area is 727 by 463.
  c.client_width = 10905;
  c.client_height = 6945;
  c.background = {192, 192, 255};

  c.Command1[0] = {std::string(texts::kForwardCaption), {240, 120, 1575, 285}, {255, 128, 0}, true, true, 14};
  c.Command1[1] = {std::string(texts::kBackCaption), {9000, 120, 1575, 285}, {192, 64, 0}, true, true, 15};
  // The top of 4400 differs from the 4395 of the labels beside it, but both round to pixel 293.
  c.Command2[0] = {std::string(texts::kEvaluateCaption), {120, 4400, 1575, 285}, kReviewButtonColour, true, true, 21};
  // The review pair overlaps the answering pair, 360 to 1935 against 240 to 1815 for forward, so
  // it starts hidden.
  c.Command2[1] = {std::string(texts::kForwardCaption), {360, 120, 1575, 285}, kReviewButtonColour, false, true, 22};
  c.Command2[2] = {std::string(texts::kBackCaption), {9120, 120, 1575, 285}, kReviewButtonColour, false, true, 23};

  c.Label1[0] = MakeLabel(std::string(texts::kTitleCaption), {3000, 0, 5655, 375}, true, 2);
  c.Label1[0].centred = true;
  c.Label1[1] = MakeLabel(std::string(texts::kScoreCaption), {7560, 4395, 3135, 285}, true, 20);
  c.Label1[2] = MakeLabel(std::string(texts::kAnsweredCaption), {1800, 4395, 3015, 285}, true, 24);
  c.Label1[3] = MakeLabel(std::string(texts::kGuessingCaption), {4920, 4395, 1815, 285}, false, 26);
  c.Label1[4] = MakeLabel(std::string(texts::kStripCaption), {240, 2880, 2055, 315}, true, 30);

  c.Text2[0] = MakeText(std::string(texts::kQuestionPlaceholder), {120, 480, 10635, 765}, true, 3);
  // Text2[0] holds the question, so the options are shifted by one against Option1: slot E is
  // Text2[5] but Option1[4].
  c.Text2[1] = MakeText(std::string(texts::kOptionPlaceholders[0]), {120, 1320, 2500, 1005}, false, 4);
  c.Text2[2] = MakeText(std::string(texts::kOptionPlaceholders[1]), {2640, 1320, 2500, 1005}, false, 5);
  c.Text2[3] = MakeText(std::string(texts::kOptionPlaceholders[2]), {5160, 1320, 2500, 1005}, false, 6);
  c.Text2[4] = MakeText(std::string(texts::kOptionPlaceholders[3]), {7680, 1320, 2500, 1005}, false, 7);
  c.Text2[5] = MakeText(std::string(texts::kOptionPlaceholders[4]), {10320, 1320, 540, 1005}, false, 29);
  c.Text2[6] = MakeText(std::string(texts::kPhrasePlaceholder), {120, 3120, 10635, 525}, true, 8);
  c.Text1[0] = MakeText(std::string(texts::kDescription), {3600, 4800, 7215, 2055}, true, 0);
  // The bottom edge, 6360 + 1815 = 8175, lies below the client height of 6945.
  c.Text1[1] = MakeText(std::string(texts::kAuthorsNote), {4200, 6360, 6735, 1815}, false, 1);

  c.Frame1 = {{120, 2400, 10695, 495}, kReviewButtonColour};
  // Relative to Frame1 at 120, 2400: 360, 120 here is 480, 2520 in the window.
  c.Option1[0] = {std::string(texts::kOptionCaptions[0]), {360, 120, 1800, 285}, kOptionGreen, false, true, false, 10};
  c.Option1[1] = {std::string(texts::kOptionCaptions[1]), {2760, 120, 1800, 285}, kOptionGreen, false, true, false, 11};
  c.Option1[2] = {std::string(texts::kOptionCaptions[2]), {5280, 120, 1800, 285}, kOptionGreen, false, true, false, 12};
  c.Option1[3] = {std::string(texts::kOptionCaptions[3]), {7800, 120, 1800, 285}, kOptionGreen, false, true, false, 13};
  c.Option1[4] = {std::string(texts::kOptionCaptions[4]), {9960, 120, 600, 285}, kOptionGreen, false, true, false, 33};

  c.Picture1 = {{2400, 2880, 6135, 200}, {255, 0, 0}, {}, {}};
  c.Picture2 = {{120, 4800, 3375, 2055}, {}, {}, {}};

  // The first part ends at 255 and the second starts at 240, so they overlap by 15 twips, one
  // pixel, and leave no gap.
  c.Shape1[0] = {{120, 3700, 135, 255}, {0, 255, 0}};
  c.Shape1[1] = {{240, 3700, 9855, 255}, {0, 255, 255}};
  c.Shape2[0] = {{120, 4000, 135, 255}, {255, 128, 0}};
  c.Shape2[1] = {{240, 4000, 9855, 255}, {255, 255, 0}};

  c.izhod[0] = {std::string(texts::kExitMenu)};
  c.autor = {std::string(texts::kAuthorMenu)};
  return c;
}

}  // namespace marvolin
