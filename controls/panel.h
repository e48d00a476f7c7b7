#pragma once
// The Kx panel: one-pixel border lines on chosen sides in its own colour,
// optional rounded corners, and a plain or gradient background.
#include <QRegion>

#include "controls/sides.h"
#include "platform/gui/canvas.h"
#include "platform/gui/custom_panel.h"

enum TRoundStyleItem : uint8_t { rtTop = 1, rtBottom = 2 };
using TRoundStyle = uint8_t;
enum TVisualStyle { vsClassic, vsGradient };

class TKxCustomPanel : public platform::CustomPanel {
  Q_OBJECT
  Q_PROPERTY(uint BorderColor READ borderColor WRITE setBorderColor)
  Q_PROPERTY(TSides BorderSides READ borderSides WRITE SetBorderSides)
  Q_PROPERTY(bool Flated READ flated WRITE setFlated)

 public:
  explicit TKxCustomPanel(QWidget* parent = nullptr);

  platform::TColor borderColor() const { return borderColor_; }
  void setBorderColor(platform::TColor value);
  TSides borderSides() const { return borderSides_; }
  virtual void SetBorderSides(TSides value);
  bool flated() const { return flated_; }
  // Repaints even when unchanged; on also turns the colour white.
  void setFlated(bool value);
  TRoundStyle roundStyle() const { return roundStyle_; }
  void setRoundStyle(TRoundStyle value);
  TVisualStyle visualStyle() const { return visualStyle_; }
  void setVisualStyle(TVisualStyle value);
  platform::TColor gradientColorStart() const { return gradientStart_; }
  void setGradientColorStart(platform::TColor value);
  platform::TColor gradientColorStop() const { return gradientStop_; }
  void setGradientColorStop(platform::TColor value);
  platform::TGradientDirection gradientDirection() const { return gradientDirection_; }
  void setGradientDirection(platform::TGradientDirection value);

  // Shrinks rect by the border width (when asked) and by 1 on each border side.
  virtual void AdjustBorderRect(platform::TRect& rect, bool includeBorderWidth) const;
  platform::TRect alignClientRect() const override;

 protected:
  void paintTo(platform::Canvas& canvas) override;
  void changeEvent(QEvent* event) override;
  void captionChanged() override { update(); }
  void resizeEvent(QResizeEvent* event) override;
  // What a resize from before to the present size repaints: everything with
  // FullRepaint or a caption, else only the strips where the right and bottom
  // borders stood and now stand. A gradient follows the height, so a new
  // height repaints it whole.
  QRegion ResizeRepaintRegion(QSize before) const;

 private:
  void paintBorderAndCorners(platform::Canvas& canvas, const platform::TRect& r);
  // Stores the value and repaints the panel and its transparent children when it changed.
  template <class T>
  void changeGradient(T& field, T value);

  platform::TColor borderColor_ = 0xC68A52;
  TSides borderSides_ = TSides::all();
  bool flated_ = false;
  TRoundStyle roundStyle_ = 0;
  TVisualStyle visualStyle_ = vsClassic;
  platform::TColor gradientStart_ = 0xFFFFFF;
  platform::TColor gradientStop_ = 0xFFE3BD;
  platform::TGradientDirection gradientDirection_ = platform::gdHorizontalEnd;
};

class TKxPanel : public TKxCustomPanel {
  Q_OBJECT
 public:
  using TKxCustomPanel::TKxCustomPanel;
};
