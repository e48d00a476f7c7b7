#pragma once
// The widget base of the skinned controls: the control model they were
// written for, on top of a QWidget. Colour and font may follow the parent,
// children may be aligned inside an overridable client rectangle, painting
// goes through a Canvas on an off-screen image, and dialog keys and
// accelerators arrive as calls a control may answer.
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gui/canvas.h"
#include "platform/gui/geometry.h"

namespace platform {

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// The drawText flag for a horizontal alignment.
unsigned alignmentFlag(TAlignment alignment);

class Control : public QWidget {
  Q_OBJECT
  Q_PROPERTY(uint Color READ color WRITE setColor)
  Q_PROPERTY(bool ParentColor READ parentColor WRITE setParentColor)
  Q_PROPERTY(bool ParentFont READ parentFont WRITE setParentFont)
  Q_PROPERTY(int Tag READ tag WRITE setTag)
  Q_PROPERTY(int Width READ width WRITE setWidth)
  Q_PROPERTY(int Height READ height WRITE setHeight)

 public:
  explicit Control(QWidget* parent = nullptr);

  // The parent's colour while ParentColor is on.
  TColor color() const;
  // Also switches ParentColor off.
  void setColor(TColor color);
  bool parentColor() const { return parentColor_; }
  void setParentColor(bool on);

  // The parent's font while ParentFont is on.
  CanvasFont textFont() const;
  // Also switches ParentFont off.
  void setTextFont(const CanvasFont& font);
  bool parentFont() const { return parentFont_; }
  void setParentFont(bool on);

  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // The size as set by name ("Width", "Height").
  void setWidth(int width) { resize(width, height()); }
  void setHeight(int height) { resize(width(), height); }

  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& caption);

  TAlign align() const { return align_; }
  void setAlign(TAlign align);
  // Lays out the aligned children inside alignClientRect.
  void realign();
  // Tells parent's child controls that follow its colour or font that they changed.
  static void passLookToChildren(QWidget& parent);
  // Where aligned children go; the whole client area unless a control says otherwise.
  virtual TRect alignClientRect() const;

  // Enabled and visible, so it may take the focus.
  bool canFocus() const;

  // A dialog key (Enter or Escape) the form offers every control until one takes it.
  virtual bool dialogKey(int key) { return false; }
  // A character the focused control did not use; true when it was this control's accelerator.
  virtual bool dialogChar(QChar key) { return false; }

  // Paints the control into an image of its size, as it would show on screen.
  QImage renderImage();

 protected:
  // Paints the whole control; the canvas starts transparent and holds the control's font.
  virtual void paintTo(Canvas& canvas) {}
  virtual void mouseEnterNotify() {}
  virtual void mouseLeaveNotify() {}
  virtual void captionChanged() { update(); }
  // Colour or font reached this control from its parent, or its own font was set.
  virtual void parentLookChanged() { update(); }

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // Paints the area of the control into image, which holds just that area.
  void renderInto(QImage& image, const QRect& area);
  Control* parentControl() const;

  TColor color_ = clBtnFace;
  bool parentColor_ = false;
  CanvasFont font_;
  bool parentFont_ = true;
  int tag_ = 0;
  std::string caption_;
  TAlign align_ = TAlign::alNone;
  bool aligning_ = false;  // the children's new sizes must not start another pass
};

// A widget that is not a Control (the skinned editors sit on Qt's own) and
// still takes its parent Control's colour while its ParentColor is on.
class ParentColorFollower {
 public:
  // The parent's colour or font changed; the colour is the parent's now.
  virtual void parentColorChanged(TColor color) = 0;

 protected:
  ~ParentColorFollower() = default;
};

// The colour of the widget's parent when that parent is a Control or a Form.
std::optional<TColor> parentControlColor(const QWidget& widget);

// Lays out parent's aligned child controls inside client: the edges first, in
// the order top, bottom, left, right; client-aligned children fill the rest.
void alignChildControls(QWidget& parent, TRect client);
// Lays out the aligned children of widget's parent, a Control or a Form.
void realignParentOf(QWidget& widget);

// True when the object's class or one of its ancestors has this class name,
// letter case ignored; a class inside a namespace answers to its last part.
bool inheritsClassName(const QObject* object, std::string_view name);

// True when the caption marks key as its accelerator ("&S" for S, letter case ignored).
bool isAccelerator(QChar key, const std::string& caption);

}  // namespace platform
