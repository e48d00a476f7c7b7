#pragma once
// A label whose caption is colour-tag markup. Sizing and vertical layout
// measure with the markup renderer's own line rules, so what is painted fits.
#include <string>

#include "platform/gui/control.h"

enum TTextLayout { tlTop, tlCenter, tlBottom };

class TKxHTMLLabel : public platform::Control {
  Q_OBJECT
  Q_PROPERTY(bool Transparent READ transparent WRITE setTransparent)
  Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
  Q_PROPERTY(bool WordWrap READ wordWrap WRITE setWordWrap)

 public:
  explicit TKxHTMLLabel(QWidget* parent = nullptr);

  bool transparent() const { return transparent_; }
  void setTransparent(bool value);
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool value);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool value);
  TTextLayout layout() const { return layout_; }
  void setLayout(TTextLayout value);
  // The caption without tags, <BR> as CR LF.
  const std::string& plainText() const { return plainText_; }

 protected:
  void paintTo(platform::Canvas& canvas) override;
  void captionChanged() override;
  void parentLookChanged() override;

 private:
  void adjustSize();

  bool transparent_ = false, autoSize_ = true, wordWrap_ = false;
  TTextLayout layout_ = tlTop;
  std::string plainText_;
};
