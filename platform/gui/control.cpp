#include "platform/gui/control.h"

#include <QEnterEvent>
#include <QPainter>
#include <QTimer>

#include <sys/mman.h>

#include <cstddef>

#include "platform/gui/form.h"

namespace platform {

namespace {

// One repaint paints many controls, each only the part Qt exposes, one after
// the other through one buffer mapped from the system. A small buffer is kept:
// a scrolling notice repaints a sliver of a few controls 33 times a second,
// and mapping, faulting in and unmapping memory for each would cost more than
// the painting. A large one (a whole window's) is given back once the event
// loop is idle again: it never stays resident in the idle program, and
// malloc's heap never grows by one.
class PaintBuffer {
 public:
  // An image of the size over the buffer; a null image while a paint holds it.
  QImage take(QSize size) {
    if (taken_) return {};
    const std::size_t bytes = static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()) * 4;
    if (bytes > size_) {
      unmap();
      // The paint writes every byte: its pages are made in one go rather
      // than one fault at a time.
      void* mapped = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
      if (mapped == MAP_FAILED) return {};
      storage_ = static_cast<uchar*>(mapped);
      size_ = bytes;
    }
    if (size_ > kKeptBytes && !releaseQueued_) {
      releaseQueued_ = true;
      QTimer::singleShot(0, [this] { release(); });
    }
    taken_ = true;
    return QImage(storage_, size.width(), size.height(), size.width() * 4, QImage::Format_ARGB32_Premultiplied);
  }
  void giveBack() { taken_ = false; }

 private:
  // A status bar's width by its height, with room to spare.
  static constexpr std::size_t kKeptBytes = 128 * 1024;

  void release() {
    releaseQueued_ = false;
    if (!taken_) unmap();
  }
  void unmap() {
    if (storage_) ::munmap(storage_, size_);
    storage_ = nullptr;
    size_ = 0;
  }

  uchar* storage_ = nullptr;
  std::size_t size_ = 0;
  bool taken_ = false;
  bool releaseQueued_ = false;
};

PaintBuffer& paintBuffer() {
  static PaintBuffer buffer;  // the main thread's: widgets paint on no other
  return buffer;
}

}  // namespace

Control::Control(QWidget* parent) : QWidget(parent) {}

Control* Control::parentControl() const { return qobject_cast<Control*>(parentWidget()); }

TColor Control::color() const {
  if (parentColor_) {
    if (const Control* parent = parentControl()) return parent->color();
    if (const Form* form = qobject_cast<const Form*>(parentWidget())) return form->color();
  }
  return color_;
}

void Control::setColor(TColor color) {
  const bool changed = color != color_ || parentColor_;
  color_ = color;
  parentColor_ = false;
  if (!changed) return;
  update();
  passLookToChildren(*this);
}

void Control::setParentColor(bool on) {
  if (on == parentColor_) return;
  parentColor_ = on;
  parentLookChanged();
  passLookToChildren(*this);
}

CanvasFont Control::textFont() const {
  if (parentFont_) {
    if (const Control* parent = parentControl()) return parent->textFont();
    if (const Form* form = qobject_cast<const Form*>(parentWidget())) return form->textFont();
  }
  return font_;
}

void Control::setTextFont(const CanvasFont& font) {
  font_ = font;
  parentFont_ = false;
  // A control that measures its text (a label sizing itself, a marquee's pass) measures anew.
  parentLookChanged();
  passLookToChildren(*this);
}

void Control::setParentFont(bool on) {
  if (on == parentFont_) return;
  parentFont_ = on;
  parentLookChanged();
  passLookToChildren(*this);
}

void Control::passLookToChildren(QWidget& parent) {
  for (QWidget* widget : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (auto* child = qobject_cast<Control*>(widget)) {
      if (child->parentColor_ || child->parentFont_) {
        child->parentLookChanged();
        passLookToChildren(*child);
      }
    } else if (auto* follower = dynamic_cast<ParentColorFollower*>(widget)) {
      if (const auto colour = parentControlColor(*widget)) follower->parentColorChanged(*colour);
    }
  }
}

std::optional<TColor> parentControlColor(const QWidget& widget) {
  if (const auto* parent = qobject_cast<const Control*>(widget.parentWidget())) return parent->color();
  if (const auto* form = qobject_cast<const Form*>(widget.parentWidget())) return form->color();
  return std::nullopt;
}

void Control::setCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  captionChanged();
}

void Control::setAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  realignParentOf(*this);
}

TRect Control::alignClientRect() const { return TRect{0, 0, width(), height()}; }

void Control::realign() {
  if (aligning_) return;
  aligning_ = true;
  alignChildControls(*this, alignClientRect());
  aligning_ = false;
}

void alignChildControls(QWidget& parent, TRect client) {
  TRect free = client;
  const auto children = parent.findChildren<Control*>(Qt::FindDirectChildrenOnly);
  for (TAlign pass : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
    for (Control* child : children) {
      if (child->align() != pass || child->isHidden()) continue;
      const int w = child->width(), h = child->height();
      switch (pass) {
        case TAlign::alTop:
          child->setGeometry(free.left, free.top, free.width(), h);
          free.top += h;
          break;
        case TAlign::alBottom:
          child->setGeometry(free.left, free.bottom - h, free.width(), h);
          free.bottom -= h;
          break;
        case TAlign::alLeft:
          child->setGeometry(free.left, free.top, w, free.height());
          free.left += w;
          break;
        case TAlign::alRight:
          child->setGeometry(free.right - w, free.top, w, free.height());
          free.right -= w;
          break;
        default:
          child->setGeometry(free.toQRect());
          break;
      }
    }
  }
}

void realignParentOf(QWidget& widget) {
  if (auto* control = qobject_cast<Control*>(widget.parentWidget())) control->realign();
  else if (auto* form = qobject_cast<Form*>(widget.parentWidget())) form->realign();
}

bool Control::canFocus() const { return isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus; }

QImage Control::renderImage() {
  QImage image(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
  renderInto(image, image.rect());
  return image;
}

void Control::renderInto(QImage& image, const QRect& area) {
  Canvas canvas(image, area.topLeft(), size());
  canvas.limitTo(area);
  canvas.font() = textFont();
  paintTo(canvas);
}

bool Control::event(QEvent* event) {
  // Only shown children take part in alignment, so showing or hiding one re-lays its siblings.
  if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) && align_ != TAlign::alNone)
    realignParentOf(*this);
  return QWidget::event(event);
}

void Control::paintEvent(QPaintEvent* event) {
  // Only the exposed part is drawn and shown: a small child that repaints
  // often (a scrolling notice) exposes a sliver of a window-sized parent.
  const QRect area = event->rect() & QRect(0, 0, std::max(1, width()), std::max(1, height()));
  if (area.isEmpty()) return;
  QImage image = paintBuffer().take(area.size());
  if (image.isNull()) {  // a control painted from within another's paint, or no memory mapped
    QImage own(area.size(), QImage::Format_ARGB32_Premultiplied);
    renderInto(own, area);
    QPainter(this).drawImage(area.topLeft(), own);
    return;
  }
  struct GiveBack {
    ~GiveBack() { paintBuffer().giveBack(); }
  } giveBack;
  renderInto(image, area);
  QPainter(this).drawImage(area.topLeft(), image);
}

void Control::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  realign();
  // An aligned control that changed its own size moves its siblings (and is held to its edge).
  if (align_ != TAlign::alNone) realignParentOf(*this);
}

void Control::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  mouseEnterNotify();
}

void Control::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  mouseLeaveNotify();
}

unsigned alignmentFlag(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taRightJustify:
      return dtRight;
    case TAlignment::taCenter:
      return dtCenter;
    default:
      return dtLeft;
  }
}

bool inheritsClassName(const QObject* object, std::string_view name) {
  if (!object) return false;
  const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
    const QString unqualified = QString::fromLatin1(meta->className()).section(QStringLiteral("::"), -1);
    if (unqualified.compare(wanted, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

bool isAccelerator(QChar key, const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] == u'&') {
      ++i;
      continue;
    }
    return text[i + 1].toUpper() == key.toUpper();
  }
  return false;
}

}  // namespace platform
