#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace marvolin {

// The window's figure box, 3375 × 2055 twips, in pixels at normal scaling
// (15 twips to the pixel). The window shows a picture at its own size from the
// top left, so a larger one is cut off.
inline constexpr int kFigureBoxWidth = 225;
inline constexpr int kFigureBoxHeight = 137;

// A picture scaled down to fit the figure box, its proportions kept, as a
// JPEG again; a PNG, GIF or BMP picture is made a JPEG, on white where it is
// transparent. Nothing when it cannot be read.
struct FittedPicture {
  std::string format;  // what it was: "jpeg", "png" ...
  std::vector<unsigned char> bytes;
  int width = 0;  // before
  int height = 0;
  int fitted_width = 0;  // after
  int fitted_height = 0;
};
std::optional<FittedPicture> FitIntoFigureBox(std::span<const unsigned char> jpeg);

// Whether a picture of this size is cut off in the figure box.
bool LargerThanFigureBox(int width, int height);

}  // namespace marvolin
