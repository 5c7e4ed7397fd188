#pragma once

#include <QLabel>
#include <QPixmap>
#include <unordered_map>

#include "bank/bank_source.h"

namespace marvolin {

// The question's figure, Picture2: a sunken panel on the system's base colour
// that shows the figure at its own size from its top left corner, clipped by
// the box, as the bank's pictures are fitted for it.
class FigureBox : public QLabel {
 public:
  explicit FigureBox(QWidget* parent);

  // Shows the figure, or none for an empty image. Each figure is decoded once,
  // when its question is first shown, and kept by its bytes' address.
  void Show(Image image);

 private:
  Image shown_;
  std::unordered_map<const unsigned char*, QPixmap> decoded_;
};

}  // namespace marvolin
