#pragma once
// One set of colour and frame settings handed to every registered Kx control
// by property name: a control without a property of that name is passed over.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "controls/sides.h"
#include "platform/core/colour.h"

class TKxFrameController : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool ChangeSides READ changeSides WRITE setChangeSides)
  Q_PROPERTY(uint Color READ color WRITE setColor)
  Q_PROPERTY(uint DisabledColor READ disabledColor WRITE setDisabledColor)
  Q_PROPERTY(uint FlatButtonColor READ flatButtonColor WRITE setFlatButtonColor)
  Q_PROPERTY(uint FocusColor READ focusColor WRITE setFocusColor)
  Q_PROPERTY(uint FrameColor READ frameColor WRITE setFrameColor)
  Q_PROPERTY(uint FrameHotColor READ frameHotColor WRITE setFrameHotColor)
  Q_PROPERTY(bool FrameHotTrack READ frameHotTrack WRITE setFrameHotTrack)
  Q_PROPERTY(TSides FrameSides READ frameSides WRITE setFrameSides)
  Q_PROPERTY(bool ParentColor READ parentColor WRITE setParentColor)

 public:
  // What UpdateControl hands out: 0 everything, else one setting.
  enum Code { All = 0, ColorCode, FocusColorCode, DisabledColorCode, ParentColorCode, FlatButtonColorCode,
              FrameColorCode, FrameHotColorCode, FrameHotTrackCode, FrameSidesCode };

  explicit TKxFrameController(QObject* owner = nullptr);

  // A new control receives everything at once, even under the update lock.
  void AddControl(QWidget* control);
  void RemoveControl(QWidget* control);
  void BeginSettingsChange();
  // Unlocks; at zero (never below) everything goes to every control.
  void EndSettingsChange();
  void PushAll() { PushToControls(All); }
  void Assign(const TKxFrameController& source);
  // While loading, FrameHotTrack leaves FrameSides alone; Loaded hands everything out.
  void setLoading(bool loading) { loading_ = loading; }
  void Loaded();

  virtual void UpdateControl(QWidget* control, int code);
  virtual void PushToControls(int code);

  bool changeSides() const { return changeSides_; }
  void setChangeSides(bool value);
  platform::TColor color() const { return color_; }
  virtual void setColor(platform::TColor value);
  bool parentColor() const { return parentColor_; }
  virtual void setParentColor(bool value);
  platform::TColor flatButtonColor() const { return flatButtonColor_; }
  virtual void setFlatButtonColor(platform::TColor value);
  platform::TColor disabledColor() const { return disabledColor_; }
  virtual void setDisabledColor(platform::TColor value);
  platform::TColor focusColor() const { return focusColor_; }
  virtual void setFocusColor(platform::TColor value);
  platform::TColor frameColor() const { return frameColor_; }
  virtual void setFrameColor(platform::TColor value);
  platform::TColor frameHotColor() const { return frameHotColor_; }
  virtual void setFrameHotColor(platform::TColor value);
  bool frameHotTrack() const { return frameHotTrack_; }
  virtual void setFrameHotTrack(bool value);
  TSides frameSides() const { return frameSides_; }
  virtual void setFrameSides(TSides value);

  int controlCount() const { return static_cast<int>(controls_.size()); }

 private:
  void setColourSetting(platform::TColor& field, platform::TColor value, int code);

  std::vector<QPointer<QWidget>> controls_;
  int lockCount_ = 0;
  bool loading_ = false;
  bool changeSides_ = true;
  platform::TColor color_ = platform::clWindow;
  platform::TColor disabledColor_ = platform::clBtnFace;
  platform::TColor flatButtonColor_ = platform::clBtnFace;
  platform::TColor focusColor_ = platform::clWindow;
  platform::TColor frameColor_ = platform::clBtnShadow;
  platform::TColor frameHotColor_ = platform::clBtnShadow;
  bool frameHotTrack_ = false;
  TSides frameSides_ = TSides::all();
  bool parentColor_ = false;
  // Nothing changes it; the controls still receive it as "FlatButtons".
  const bool flatButtons_ = true;
};
