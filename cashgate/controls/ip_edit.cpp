/*
 * Joins four one-number fields into one address editor. Typing changes only the field's text; the
 * byte is stored in values_ when the focus leaves that field, whereas the setters store bytes
 * first and then write the texts. IP and Blank therefore answer from the fields, Field and
 * GetIPText from the stored bytes. An event filter on the fields turns their separate focus
 * changes into one enter and one exit for the whole control, and the dots between them are
 * painted, not widgets.
 */
#include "cashgate/controls/ip_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <algorithm>

#include "cashgate/controls/ip_field.h"
#include "platform/core/format.h"
#include "platform/core/text_to_number.h"
#include "platform/gui/canvas_font.h"
#include "platform/gui/system_colours.h"

namespace cashgate {
namespace {

constexpr int kEdge = 2;  // the sunken client edge
constexpr int kDotWidth = 6;

}  // namespace

TIPEdit::TIPEdit(QWidget* parent) : QWidget(parent) {
  // The control keeps its own font whatever the window's.
  QFont font = platform::CanvasFont{}.toQFont();
  setFont(font);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::StrongFocus);
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    fields_[i] = new IpField(this);
    fields_[i]->setFont(font);
    fields_[i]->setText("0");
    fields_[i]->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Tab comes in at the first field and leaves from any.
    fields_[i]->setFocusPolicy(i == 0 ? Qt::StrongFocus : Qt::ClickFocus);
    fields_[i]->installEventFilter(this);
  }
  // A second pass, because next points to a field that the first pass has not made yet.
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    fields_[i]->previous = i > 0 ? fields_[i - 1] : nullptr;
    fields_[i]->next = i + 1 < fields_.size() ? fields_[i + 1] : nullptr;
    // Connected after the first texts, so making the control raises no change.
    connect(fields_[i], &QLineEdit::textChanged, this, [this] {
      if (OnChange) OnChange();
    });
  }
  setFocusProxy(fields_[0]);
  resize(152, 25);
}

bool TIPEdit::Blank() const {
  return std::all_of(fields_.begin(), fields_.end(), [](const IpField* f) { return f->text().isEmpty(); });
}

uint8_t TIPEdit::Field(int index) const { return index >= 0 && index < 4 ? values_[static_cast<std::size_t>(index)] : 0; }

void TIPEdit::SetField(int index, uint8_t value) {
  if (index < 0 || index >= 4 || values_[static_cast<std::size_t>(index)] == value) return;
  values_[static_cast<std::size_t>(index)] = value;
  SetAddress();
}

uint32_t TIPEdit::IP() const {
  uint32_t ip = 0;
  for (const IpField* field : fields_) ip = (ip << 8) | static_cast<uint32_t>(field->value());
  return ip;
}

void TIPEdit::SetIP(uint32_t value) {
  if (value == address_) return;
  for (int i = 0; i < 4; ++i) values_[static_cast<std::size_t>(i)] = static_cast<uint8_t>(value >> (24 - 8 * i));
  SetAddress();
}

void TIPEdit::SetAddress() {
  address_ = 0;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const QString shown = QString::number(values_[i]);
    // A field that already shows its number is left alone, which keeps its cursor and selection.
    // Each one rewritten raises OnChange, so SetIP can raise it up to four times. After Clear,
    // SetField(2, 5) fills the blanks too and shows 0.0.5.0.
    if (fields_[i]->text() != shown) fields_[i]->setText(shown);
    address_ = (address_ << 8) | values_[i];
  }
}

void TIPEdit::Clear() {
  values_ = {};
  address_ = 0;
  for (IpField* field : fields_) field->clear();
}

std::string TIPEdit::GetIPText() const {
  return platform::Format("%d.%d.%d.%d", values_[0], values_[1], values_[2], values_[3]);
}

void TIPEdit::SetIPText(const std::string& text) {
  std::string rest = text;
  for (int i = 0; i < 4; ++i) {
    std::string part;
    if (i < 3) {
      const std::size_t dot = rest.find('.');
      part = rest.substr(0, dot);
      rest = dot == std::string::npos ? std::string() : rest.substr(dot + 1);
    } else {
      part = rest;
    }
    const int32_t value = platform::StrToInt(part);
    if (value < 0 || value > 255) throw platform::ConvertError("'" + part + "' is not a value from 0 to 255");
    SetField(i, static_cast<uint8_t>(value));
  }
}

int TIPEdit::fieldIndex(QObject* object) const {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (fields_[i] == object) return static_cast<int>(i);
  }
  return -1;
}

bool TIPEdit::ownsFocus() const {
  const QWidget* focus = QApplication::focusWidget();
  return focus && fieldIndex(const_cast<QWidget*>(focus)) >= 0;
}

void TIPEdit::fieldLeft(int index) {
  IpField* field = fields_[static_cast<std::size_t>(index)];
  // The field's check keeps it within a byte.
  const auto value = static_cast<uint8_t>(field->value());
  // "007" shows as the 7 it stores.
  if (!field->text().isEmpty() && field->text() != QString::number(value)) field->setText(QString::number(value));
  // Leaving a field without a new number ends here, so OnFieldChange is raised for entered values
  // and not for ones the setters stored.
  if (values_[static_cast<std::size_t>(index)] == value) return;
  values_[static_cast<std::size_t>(index)] = value;
  if (OnFieldChange) OnFieldChange(static_cast<uint8_t>(index), value);
}

bool TIPEdit::eventFilter(QObject* watched, QEvent* event) {
  const int index = fieldIndex(watched);
  if (index >= 0 && event->type() == QEvent::FocusIn && !focusInside_) {
    focusInside_ = true;
    if (OnEnter) OnEnter();
  } else if (index >= 0 && event->type() == QEvent::FocusOut) {
    // The byte is stored before OnExit, so a handler there reads the final address. Focus has
    // already moved when this event arrives, so going from one field to the next finds ownsFocus
    // true and stays inside.
    fieldLeft(index);
    if (focusInside_ && !ownsFocus()) {
      focusInside_ = false;
      if (OnExit) OnExit();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TIPEdit::placeFields() {
  // At the default width of 152, 130 pixels remain: 32 each and 2 over, so the widths are 33, 33,
  // 32 and 32 and the last field ends at 150, just before the edge.
  const int inner = width() - 2 * kEdge - 3 * kDotWidth;
  const int height = this->height() - 2 * kEdge;
  int x = kEdge;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const int w = inner / 4 + (static_cast<int>(i) < inner % 4 ? 1 : 0);
    fields_[i]->setGeometry(x, kEdge, w, height);
    x += w + kDotWidth;
  }
}

void TIPEdit::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeFields();
}

void TIPEdit::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) update();
  QWidget::changeEvent(event);
}

void TIPEdit::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect r = rect().adjusted(0, 0, -1, -1);
  painter.fillRect(rect(), platform::toQColor(isEnabled() ? platform::clWindow : platform::clBtnFace));
  // The classic sunken edge: shadow over highlight, then dark shadow over light.
  auto edge = [&](QRect box, platform::TColor topLeft, platform::TColor bottomRight) {
    painter.setPen(platform::toQColor(topLeft));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(platform::toQColor(bottomRight));
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
  };
  edge(r, platform::clBtnShadow, platform::clBtnHighlight);
  edge(r.adjusted(1, 1, -1, -1), platform::cl3DDkShadow, platform::cl3DLight);
  painter.setPen(platform::toQColor(isEnabled() ? platform::clWindowText : platform::clGrayText));
  for (std::size_t i = 0; i + 1 < fields_.size(); ++i) {
    // The gap placeFields left: right() is the last pixel inside the field, so one more starts the
    // dot's six.
    const QRect dot(fields_[i]->geometry().right() + 1, kEdge, kDotWidth, height() - 2 * kEdge);
    painter.drawText(dot, Qt::AlignCenter, QStringLiteral("."));
  }
}

}  // namespace cashgate
