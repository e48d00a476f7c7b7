#include "platform/gui/control.h"

#include <gtest/gtest.h>

#include "platform/gui/form.h"
#include "platform/gui/testing/widget_harness.h"

namespace platform {
namespace {

class ControlTest : public ::testing::Test, testing::WithGuiApplication {
 protected:
  Control parent;
};

TEST_F(ControlTest, ColourAndFontFollowTheParentUntilSet) {
  auto* child = new Control(&parent);
  child->setParentColor(true);
  parent.setColor(0x123456);
  CanvasFont big = parent.textFont();
  big.size = 20;
  parent.setTextFont(big);
  EXPECT_EQ(child->color(), 0x123456u);
  EXPECT_EQ(child->textFont().size, 20);

  child->setColor(0x654321);
  EXPECT_FALSE(child->parentColor());
  parent.setColor(0x111111);
  EXPECT_EQ(child->color(), 0x654321u);
  CanvasFont own = big;
  own.size = 8;
  child->setTextFont(own);
  parent.setTextFont(big);
  EXPECT_EQ(child->textFont().size, 8);
}

TEST_F(ControlTest, AlignedChildrenTakeEdgesInOrderAndTheClientTheRest) {
  parent.resize(100, 80);
  const auto make = [this](TAlign align, int w, int h) {
    auto* child = new Control(&parent);
    child->resize(w, h);
    child->setAlign(align);
    return child;
  };
  // Made in reverse order: the edges are still taken top, bottom, left, right.
  Control* client = make(TAlign::alClient, 5, 5);
  Control* right = make(TAlign::alRight, 15, 5);
  Control* left = make(TAlign::alLeft, 10, 5);
  Control* bottom = make(TAlign::alBottom, 5, 20);
  Control* top = make(TAlign::alTop, 5, 12);
  EXPECT_EQ(top->geometry(), QRect(0, 0, 100, 12));
  EXPECT_EQ(bottom->geometry(), QRect(0, 60, 100, 20));
  EXPECT_EQ(left->geometry(), QRect(0, 12, 10, 48));
  EXPECT_EQ(right->geometry(), QRect(85, 12, 15, 48));
  EXPECT_EQ(client->geometry(), QRect(10, 12, 75, 48));
  // A hidden window gets its resize when shown.
  parent.show();
  parent.resize(120, 80);
  EXPECT_EQ(client->geometry(), QRect(10, 12, 95, 48)) << "a resize re-lays the children";
}

TEST_F(ControlTest, AnAlignedChildsNewSizeReLaysItsSiblings) {
  parent.resize(100, 80);
  parent.show();
  auto* top = new Control(&parent);
  top->resize(5, 12);
  top->setAlign(TAlign::alTop);
  auto* client = new Control(&parent);
  client->setAlign(TAlign::alClient);
  top->show();
  client->show();
  ASSERT_EQ(client->geometry(), QRect(0, 12, 100, 68));
  top->resize(100, 30);
  EXPECT_EQ(top->geometry(), QRect(0, 0, 100, 30));
  EXPECT_EQ(client->geometry(), QRect(0, 30, 100, 50)) << "the client gives way to the taller top";
  top->resize(60, 30);
  EXPECT_EQ(top->width(), 100) << "a top child keeps the full width";
}

// Counts what reaches it from its parent.
class LookCounter : public Control {
 public:
  using Control::Control;
  int changes = 0;

 protected:
  void parentLookChanged() override { ++changes; }
};

// Windows put aligned panels straight on forms, as they do on panels.
TEST(ControlsOnAForm, AlignAndFollowTheFormsColourAndFont) {
  testing::ensureGuiApplication();
  Form form;
  form.resize(200, 100);
  auto* title = new LookCounter(&form);
  title->resize(10, 21);
  title->setAlign(TAlign::alTop);
  auto* body = new Control(&form);
  body->setAlign(TAlign::alClient);
  EXPECT_EQ(title->geometry(), QRect(0, 0, 200, 21));
  EXPECT_EQ(body->geometry(), QRect(0, 21, 200, 79));
  form.show();
  form.resize(300, 150);
  EXPECT_EQ(body->geometry(), QRect(0, 21, 300, 129)) << "a resize of the form re-lays them";
  title->hide();
  EXPECT_EQ(body->geometry(), QRect(0, 0, 300, 150)) << "a hidden control gives its edge back";
  title->show();

  title->setParentColor(true);
  const int before = title->changes;
  form.setColor(0x123456);
  CanvasFont big = form.textFont();
  big.size = 20;
  form.setTextFont(big);
  EXPECT_EQ(title->color(), 0x123456u);
  EXPECT_EQ(title->textFont().size, 20);
  EXPECT_EQ(title->changes, before + 2) << "told of each change, so a label can measure anew";
  EXPECT_EQ(body->textFont().size, 20) << "ParentFont is on from the start";
  EXPECT_NE(body->color(), 0x123456u) << "ParentColor is off";
}

// Fills itself with one colour; it may paint another control into its own
// picture from inside its paint, as a control that shows a picture of another does.
class SolidControl : public Control {
 public:
  SolidControl(QWidget* parent, TColor fill) : Control(parent), fill_(fill) {}
  QWidget* inner = nullptr;

 protected:
  void paintTo(Canvas& canvas) override {
    canvas.fillRect({0, 0, canvas.width(), canvas.height()}, fill_);
    if (inner) canvas.draw(30, 20, testing::render(*inner));
  }

 private:
  TColor fill_;
};

// Controls paint one after the other through one shared buffer: each shows its
// own picture, of its own size, also when one paints while another is painting.
TEST_F(ControlTest, EachControlPaintsItsOwnPictureThroughTheSharedBuffer) {
  parent.resize(120, 60);
  auto* large = new SolidControl(&parent, clRed);
  large->setGeometry(0, 0, 120, 60);
  auto* small = new SolidControl(&parent, clBlue);
  small->setGeometry(100, 40, 10, 10);
  SolidControl other(nullptr, clLime);
  other.resize(5, 5);
  large->inner = &other;

  const QImage image = testing::render(parent);
  EXPECT_EQ(testing::pixelAt(image, 32, 22), clLime) << "the control painted from inside another's paint";
  EXPECT_EQ(testing::pixelAt(image, 2, 0), clRed) << "and left the outer picture alone";
  EXPECT_EQ(testing::pixelAt(image, 50, 30), clRed);
  EXPECT_EQ(testing::pixelAt(image, 105, 45), clBlue);
  EXPECT_EQ(testing::pixelAt(image, 115, 55), clRed) << "the small control paints only its own square";
}

// Each quarter in its own colour, so a piece drawn at the wrong place shows,
// and over them every kind of drawing a control does: text, lines, a
// polygon, pictures drawn, stretched and keyed, and pixels read back.
class DrawingControl : public Control {
 public:
  using Control::Control;

 protected:
  void paintTo(Canvas& canvas) override {
    const int midX = width() / 2, midY = height() / 2;
    canvas.fillRect({0, 0, midX, midY}, clRed);
    canvas.fillRect({midX, 0, width(), midY}, clLime);
    canvas.fillRect({0, midY, midX, height()}, clBlue);
    canvas.fillRect({midX, midY, width(), height()}, clYellow);
    canvas.font().color = clBlack;
    canvas.textOut(3, 2, "Wg 交易");
    TRect box{40, 20, 78, 38};
    canvas.drawText(box, "Centre", dtCenter | dtVCenter | dtSingleLine);
    canvas.pen().color = clWhite;
    canvas.moveTo(0, height() - 1);
    canvas.lineTo(width() - 9, 3);
    canvas.brush().color = clFuchsia;
    canvas.polygon({{5, 30}, {25, 22}, {33, 38}});
    QImage picture(4, 3, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::cyan);
    picture.setPixel(1, 1, qRgb(0, 0, 0));
    canvas.draw(60, 2, picture);
    canvas.stretchDraw({64, 6, 76, 15}, picture);
    canvas.drawKeyed({50, 30, 58, 36}, picture, {0, 0, 4, 3}, 0x000000);
    canvas.verticalGradient({20, 4, 30, 14}, clNavy, clSilver);
    for (int x = 0; x < width(); x += 3)  // inverts what lies beneath, as a focus frame does
      if (const TColor under = canvas.pixel(x, midY); under != clNone) canvas.setPixel(x, midY, under ^ 0xFFFFFFu);
  }
};

// A repaint of part of a control draws that part as the whole picture has it
// and leaves what lies outside on screen as it was.
TEST_F(ControlTest, ARepaintOfPartOfAControlDrawsThatPartInPlace) {
  DrawingControl control(nullptr);
  control.resize(80, 40);
  const QImage whole = testing::render(control);

  const QRect parts[] = {
      {30, 12, 20, 14},  // across all four quarters
      {0, 0, 80, 40},    // the whole control
      {0, 0, 1, 1},      // one corner pixel
      {2, 1, 30, 12},    // through the text
      {45, 18, 35, 22},  // to the far corner, through the centred text and the pictures
      {0, 19, 80, 3},    // a sliver across the whole width
  };
  for (const QRect& part : parts) {
    QImage partial(control.size(), QImage::Format_ARGB32_Premultiplied);
    partial.fill(Qt::black);
    control.render(&partial, part.topLeft(), QRegion(part));  // the part lands where it sits
    int wrong = 0, outside = 0;
    for (int y = 0; y < control.height(); ++y)
      for (int x = 0; x < control.width(); ++x) {
        const TColor shown = testing::pixelAt(partial, x, y);
        if (part.contains(x, y)) wrong += shown != testing::pixelAt(whole, x, y);
        else outside += shown != clBlack;
      }
    EXPECT_EQ(wrong, 0) << "pixels of the part unlike the whole picture, part at " << part.x() << "," << part.y();
    EXPECT_EQ(outside, 0) << "pixels drawn outside the part at " << part.x() << "," << part.y();
  }
}

}  // namespace
}  // namespace platform
