#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "text/finding.h"

namespace marvolin {

// The window's figure box, 3375 × 2055 twips, in pixels at normal scaling
// (15 twips to the pixel). The window shows a picture at its own size from the
// top left, so a larger one is cut off.
inline constexpr int kFigureBoxWidth = 225;
inline constexpr int kFigureBoxHeight = 137;

// A picture scaled down to fit the figure box, its proportions kept, as a
// JPEG again; a PNG, GIF or BMP picture is made a JPEG, on white where it is
// transparent. A damaged picture is not fitted: the decoder's complaint says
// why.
struct FittedPicture {
  std::string format;                // what it was: "jpeg", "png" ...
  std::vector<unsigned char> bytes;  // empty when it could not be fitted
  int width = 0;                     // before, when known
  int height = 0;
  int fitted_width = 0;  // after
  int fitted_height = 0;
  std::optional<Finding> problem;  // why it could not be fitted, and what to do
};
FittedPicture FitIntoFigureBox(std::span<const unsigned char> picture);

// Beyond this a picture would take gigabytes to decode; no figure is drawn
// that large.
inline constexpr int kMaxFittedSide = 20000;

// Whether a picture of this size is cut off in the figure box.
bool LargerThanFigureBox(int width, int height);

}  // namespace marvolin
