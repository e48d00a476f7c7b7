#include "controls/bound_label.h"

#include <QEvent>
#include <QFontMetrics>

TBoundLabel::TBoundLabel(QWidget* owner, LeftPlacement leftPlacement)
    : platform::Control(owner->parentWidget()),
      owner_(owner),
      leftPlacement_(leftPlacement),
      accelerator_(new QShortcut(this)) {
  setObjectName(QStringLiteral("SubLabel"));
  // Alt with the accelerator reaches the window's shortcuts before any edit could type it.
  accelerator_->setContext(Qt::WindowShortcut);
  connect(accelerator_, &QShortcut::activated, this, [this] { focusOwner(); });
  ownerName_ = owner->objectName().toStdString();
  setCaption(ownerName_);
  connect(owner, &QObject::objectNameChanged, this, [this](const QString& name) {
    // Forms name a control after making it; the caption keeps up until it is set to something else.
    if (caption() == ownerName_) setCaption(name.toStdString());
    ownerName_ = name.toStdString();
  });
  owner->installEventFilter(this);
  setParentColor(true);
  autoSize();
  followVisibility();
}

void TBoundLabel::place(TLabelPosition position, int spacing) {
  position_ = position;
  spacing_ = spacing;
  if (!owner_) return;
  const QRect o = owner_->geometry();
  if (position == lpAbove) {
    move(o.x(), o.y() - height() - spacing);
  } else {
    const int top = leftPlacement_ == LeftPlacement::TopPlus4 ? o.y() + 4 : o.y() + (o.height() - height()) / 2;
    move(o.x() - width() - spacing, top);
  }
}

void TBoundLabel::setLabelVisible(bool value) {
  labelVisible_ = value;
  followVisibility();
}

void TBoundLabel::setLabelFont(const platform::CanvasFont& font) {
  setTextFont(font);
  autoSize();
}

void TBoundLabel::setTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  update();
}

// Hiding the label through LabelVisible used to be undone by showing the
// control; it now shows only when both want it. Without a parent it would
// open as a window of its own, so it waits for the control's parent.
void TBoundLabel::followVisibility() {
  const bool show = labelVisible_ && owner_ && !owner_->isHidden() && parentWidget();
  setVisible(show);
}

void TBoundLabel::autoSize() {
  const QFontMetrics metrics(textFont().toQFont());
  // Measured as shown: "&x" shows x underlined, "&&" one ampersand.
  const QString text = QString::fromStdString(caption());
  const int shownWidth = metrics.size(Qt::TextSingleLine | Qt::TextShowMnemonic, text).width();
  resize(std::max(1, shownWidth), textFont().lineHeight());
  replace();
}

bool TBoundLabel::focusOwner() {
  if (!owner_ || !isEnabled() || !owner_->isEnabled() || !owner_->isVisible() || owner_->focusPolicy() == Qt::NoFocus)
    return false;
  owner_->setFocus(Qt::ShortcutFocusReason);
  return true;
}

bool TBoundLabel::dialogChar(QChar key) { return platform::isAccelerator(key, caption()) && focusOwner(); }

void TBoundLabel::captionChanged() {
  accelerator_->setKey(QKeySequence::mnemonic(QString::fromStdString(caption())));
  autoSize();
  update();
}

void TBoundLabel::parentLookChanged() {
  autoSize();
  update();
}

bool TBoundLabel::eventFilter(QObject* watched, QEvent* event) {
  if (watched != owner_) return false;
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
      replace();
      break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      followVisibility();
      break;
    case QEvent::EnabledChange:
      setEnabled(owner_->isEnabled());
      break;
    case QEvent::ParentChange:
      setParent(owner_->parentWidget());
      replace();
      followVisibility();
      break;
    default:
      break;
  }
  return false;
}

void TBoundLabel::paintTo(platform::Canvas& canvas) {
  platform::TRect whole{0, 0, width(), height()};
  if (!transparent_) canvas.fillRect(whole, color());
  canvas.brush().style = platform::BrushStyle::Clear;
  if (!isEnabled()) canvas.font().color = platform::clGrayText;
  canvas.drawText(whole, caption(), platform::dtLeft | platform::dtSingleLine);
}
