// What every gallery program shares: where sheets are written, a sheet of
// labelled cells on a shown window, and the events that put a control into
// its hot, pressed or focused state.
#pragma once

#include <QApplication>
#include <QImage>
#include <string>
#include <utility>
#include <vector>

#include "controls/container.h"
#include "controls/html_label.h"

namespace gallery {

// Writes the image as <output folder>/<name>.png and prints the path.
void save(const QImage& image, const char* name);

QImage blank(int w, int h, QRgb colour = qRgb(240, 240, 240));

// A grid of labelled cells on a shown window, so focus, hover and presses act as on screen.
class Sheet {
 public:
  Sheet(int columns, int cellWidth, int cellHeight, int cells);

  template <class T>
  T* add(const std::string& label) {
    const int x = (count_ % columns_) * cellWidth_ + 6, y = (count_ / columns_) * cellHeight_ + 4;
    ++count_;
    auto* caption = new TKxHTMLLabel(&host_);
    caption->setCaption(label);
    caption->move(x, y);
    auto* control = new T(&host_);
    control->move(x, y + caption->height() + 2);
    caption->show();
    control->show();
    return control;
  }

  QWidget* host() { return &host_; }
  void save(const char* name);

 private:
  TKxContainer host_;
  int columns_, cellWidth_, cellHeight_, count_ = 0;
};

// The right-click menu of a shown widget, as it opens; it is closed again.
QImage contextMenuPicture(QWidget* widget);

void enter(QWidget* widget);
void press(QWidget* widget);
void focusIn(QWidget* widget);

// Moves the control right to leave room for its bound label on the left.
template <class T>
T* withLabel(T* control, const char* caption) {
  control->move(control->x() + 50, control->y());
  control->setCaption(caption);
  return control;
}

using SheetList = std::vector<std::pair<const char*, void (*)()>>;

// The body of a gallery program: "<program> <output folder>" paints every sheet.
int run(int argc, char** argv, const SheetList& sheets);

}  // namespace gallery
