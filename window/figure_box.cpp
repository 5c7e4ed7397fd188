#include "window/figure_box.h"

#include <QImage>

namespace marvolin {

FigureBox::FigureBox(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  // The system's default background, the one a text box shows, not the
  // window's colour around it.
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void FigureBox::Show(Image image) {
  if (image.data() == shown_.data() && image.size() == shown_.size()) {
    return;
  }
  shown_ = image;
  if (image.empty()) {
    clear();
    return;
  }
  auto figure = decoded_.find(image.data());
  if (figure == decoded_.end()) {
    const QImage decoded = QImage::fromData(image.data(), static_cast<int>(image.size()), "JPG");
    figure = decoded_.emplace(image.data(), QPixmap::fromImage(decoded)).first;
  }
  setPixmap(figure->second);
}

}  // namespace marvolin
