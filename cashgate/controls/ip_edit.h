#pragma once
// An IPv4 address edit: four fields of 0 to 255 between dots. It keeps the
// four values as the fields last reported them, the packed address it last
// showed, and the dotted text of both.
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace cashgate {

class IpField;

class TIPEdit : public QWidget {
  Q_OBJECT
 public:
  explicit TIPEdit(QWidget* parent = nullptr);

  // Every field shows nothing.
  bool Blank() const;
  // Field n (0 to 3); any other index reads 0 and writes nothing.
  uint8_t Field(int index) const;
  void SetField(int index, uint8_t value);
  uint8_t Field0() const { return Field(0); }
  uint8_t Field1() const { return Field(1); }
  uint8_t Field2() const { return Field(2); }
  uint8_t Field3() const { return Field(3); }
  void SetField0(uint8_t value) { SetField(0, value); }
  void SetField1(uint8_t value) { SetField(1, value); }
  void SetField2(uint8_t value) { SetField(2, value); }
  void SetField3(uint8_t value) { SetField(3, value); }

  // The address shown, field 0 in the high byte (blank fields count 0).
  uint32_t IP() const;
  // Shows the address unless it is the one shown last.
  void SetIP(uint32_t value);
  // Shows the four stored fields and remembers the packed address.
  void SetAddress();
  // Empties every field; the stored values become 0.
  void Clear();

  // The stored fields as "a.b.c.d".
  std::string GetIPText() const;
  // Parts up to each of the first three dots, then the rest, stored field by
  // field. A part that is no number, or is not 0 to 255, throws
  // platform::ConvertError; the fields before it stay stored.
  void SetIPText(const std::string& text);

  // A field's text changed (typed, or shown by SetAddress).
  std::function<void()> OnChange;
  // The focus came into the control, or left it.
  std::function<void()> OnEnter;
  std::function<void()> OnExit;
  // The user left a field with a new value.
  std::function<void(uint8_t field, uint8_t value)> OnFieldChange;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int fieldIndex(QObject* object) const;
  bool ownsFocus() const;
  void fieldLeft(int index);
  void placeFields();

  std::array<IpField*, 4> fields_{};
  std::array<uint8_t, 4> values_{};
  uint32_t address_ = 0;
  bool focusInside_ = false;
};

}  // namespace cashgate
