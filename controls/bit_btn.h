#pragma once
// A Kx button with a glyph from an image list or a bitmap strip, placed by
// Layout, Margin and Spacing beside its caption.
#include <QImage>

#include "controls/custom_button.h"
#include "platform/window/action_list.h"
#include "platform/window/image_list.h"

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class TKxBitBtn : public TKxButton {
  Q_OBJECT
  Q_PROPERTY(int ImageIndex READ imageIndex WRITE SetImageIndex)
  Q_PROPERTY(int DisabledIndex READ disabledIndex WRITE SetDisabledIndex)
  Q_PROPERTY(int Margin READ margin WRITE SetMargin)
  Q_PROPERTY(int NumGlyphs READ numGlyphs WRITE SetNumGlyphs)
  Q_PROPERTY(int Spacing READ spacing WRITE SetSpacing)

 public:
  explicit TKxBitBtn(QWidget* parent = nullptr);
  ~TKxBitBtn() override;

  const QImage& glyph() const { return glyph_; }
  TButtonLayout layout() const { return layout_; }
  int margin() const { return margin_; }
  int numGlyphs() const { return numGlyphs_; }
  int spacing() const { return spacing_; }
  int imageIndex() const { return imageIndex_; }
  int disabledIndex() const { return disabledIndex_; }
  platform::ImageList* images() const { return images_; }
  platform::Action* action() const { return action_; }

  virtual void SetGlyph(const QImage& glyph);
  virtual void SetLayout(TButtonLayout value);
  // Values below -1 are ignored.
  virtual void SetMargin(int value);
  virtual void SetNumGlyphs(int value);
  virtual void SetSpacing(int value);
  virtual void SetImageIndex(int value);
  virtual void SetDisabledIndex(int value);
  // A destroyed list unsets itself.
  virtual void SetImages(platform::ImageList* images);
  // The button shows the action's caption and picture index, follows its changes,
  // and runs it when clicked without an OnClick of its own. A destroyed
  // action unsets itself.
  void SetAction(platform::Action* action);

  // Where the glyph goes, including the pressed shift; empty without a glyph.
  virtual platform::TRect GetGlyphRect() const;

 protected:
  virtual QSize GetGlyphSize() const;
  platform::TRect GetCaptionRect() const override;
  void DoClick() override;
  void PaintCaption(platform::Canvas& canvas) override;
  virtual void PaintImageListGlyph(platform::Canvas& canvas, platform::TRect rect);
  virtual void PaintBitmapGlyph(platform::Canvas& canvas, platform::TRect rect);

 private:
  bool usesImageList() const;
  // Caption and glyph rectangles before the pressed shift.
  void layOut(platform::TRect& caption, platform::TRect& glyph) const;
  void setIntField(int& field, int value);
  void actionChanged();

  QImage glyph_;
  platform::ImageList* images_ = nullptr;
  int changeLink_ = 0, imagesFreeLink_ = 0;
  platform::Action* action_ = nullptr;
  int actionChangeLink_ = 0, actionFreeLink_ = 0;
  int imageIndex_ = -1, disabledIndex_ = -1;
  TButtonLayout layout_ = blGlyphLeft;
  int margin_ = 2, numGlyphs_ = 1, spacing_ = 4;
};
