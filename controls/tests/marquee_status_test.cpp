/*
 * Tests the scrolling and blinking of TRzMarqueeStatus without waiting for real time. Some tests
 * call ScrollTimer by hand to count steps, others advance a set of fake timers to check intervals,
 * and the drawing tests set a step directly and search the rendered image for text. The fixture
 * fixes the size at 100 by 20 without a frame, which is where the 100 in the expected pass lengths
 * comes from.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "controls/marquee_status.h"
#include "platform/gui/testing/widget_harness.h"

using platform::testing::pixelAt;

namespace {

class MarqueeTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  // Without a frame the text has the full 100 pixels to cross, so the expected sums need no
  // allowance for borders.
  MarqueeTest() {
    marquee.resize(100, 20);
    marquee.setFrameStyle(fsNone);
  }
  // Ticks until the end-of-pass event or the limit; the tick count at which it fired, or 0.
  int ticksToPassEnd(int limit) {
    // Takes over OnScrollEnd, so a test that uses this helper cannot also rely on a handler of its
    // own.
    int ended = 0;
    marquee.OnScrollEnd = [&] { ++ended; };
    for (int tick = 1; tick <= limit; ++tick) {
      marquee.ScrollTimer();
      if (ended) return tick;
    }
    return 0;
  }
  // Declared before the marquee so that the fake timers are in place when its constructor runs,
  // since it scrolls from the start, and are destroyed after it.
  platform::testing::FakeTimers timers;
  TRzMarqueeStatus marquee;
};

TEST_F(MarqueeTest, TimerRunsOnlyWhileScrollingWithADirection) {
  EXPECT_TRUE(marquee.timerActive()) << "scrolling right to left from the start";
  struct Step {
    const char* what;
    bool scrolling;
    TRzScrollType type;
    bool active;
  };
  // The steps build on each other: the timer has to start when a direction arrives while scrolling
  // is already on, and to stop when the direction goes although scrolling stays on.
  const Step steps[] = {
      {"stopped", false, stRightToLeft, false},
      {"a direction set while stopped", false, stLeftToRight, false},
      {"no direction", false, stNone, false},
      {"scrolling without a direction", true, stNone, false},
      {"a direction while scrolling", true, stLeftToRight, true},
      {"direction taken away", true, stNone, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    marquee.setScrolling(s.scrolling);
    marquee.setScrollType(s.type);
    EXPECT_EQ(marquee.timerActive(), s.active);
  }
}

TEST_F(MarqueeTest, TimerTicksAtTheScrollDelay) {
  marquee.setScrollDelay(30);
  // 90 ms at a delay of 30 ms makes 3 ticks, each moving one step.
  timers.advance(90);
  EXPECT_EQ(marquee.currentStep(), 3);
  // A delay of 0 stops the timer but not the scrolling, so the next non-zero delay starts it again
  // without another setScrolling.
  marquee.setScrollDelay(0);
  EXPECT_FALSE(marquee.timerActive()) << "a timer without an interval never ticks";
  marquee.setScrollDelay(10);
  EXPECT_TRUE(marquee.timerActive());
}

TEST_F(MarqueeTest, APassIsTheCaptionWidthPlusThePaneWidth) {
  marquee.setCaption("新闻：今日交易提示");
  const int textWidth =
      QFontMetrics(marquee.textFont().toQFont()).horizontalAdvance(QString::fromStdString(marquee.caption()));
  // Guards the sums below: with a caption of almost no width they would say little about the
  // text's share of the pass.
  ASSERT_GT(textWidth, 50);
  EXPECT_EQ(marquee.steps(), textWidth + 100);
  EXPECT_EQ(ticksToPassEnd(1000), textWidth + 100);
  EXPECT_EQ(marquee.currentStep(), 0) << "the next pass starts over";
}

TEST_F(MarqueeTest, AFontChangeMeasuresThePassAnew) {
  marquee.setCaption("ABC");
  const platform::CanvasFont large{"宋体", 30, platform::clBlack, 0};
  // The caption is set first, so the step count has to be worked out again by the font setter
  // alone.
  marquee.setTextFont(large);
  const int textWidth = QFontMetrics(large.toQFont()).horizontalAdvance("ABC");
  EXPECT_EQ(marquee.steps(), textWidth + 100);
}

TEST_F(MarqueeTest, EmptyCaptionPassesTheWidthRoundedUpToWholeSteps) {
  marquee.setScrollSize(3);
  // 100 pixels at 3 a step take 33.3 steps, rounded up to 34. The second call shows that the next
  // pass is as long as the first.
  EXPECT_EQ(ticksToPassEnd(1000), 34);
  EXPECT_EQ(ticksToPassEnd(1000), 34);
  marquee.setScrollSize(0);
  // A size of 0 would never finish a pass, so it is raised to 1.
  EXPECT_EQ(marquee.scrollSize(), 1);
}

TEST_F(MarqueeTest, HandlerMayPutTheNextCaptionIn) {
  marquee.setCaption("甲");
  const int first = marquee.steps();
  marquee.OnScrollEnd = [&] { marquee.setCaption("乙乙乙乙乙乙"); };
  // Runs exactly one pass, so the handler fires on the last tick and swaps the caption in the
  // middle of ScrollTimer. The new pass must start at 0 with the longer caption's step count.
  for (int tick = 0; tick < first; ++tick) marquee.ScrollTimer();
  EXPECT_EQ(marquee.currentStep(), 0);
  EXPECT_GT(marquee.steps(), first);
}

TEST_F(MarqueeTest, StoppingPutsTheTextBackAtTheRightEdge) {
  for (int tick = 0; tick < 40; ++tick) marquee.ScrollTimer();
  EXPECT_EQ(marquee.currentStep(), 40);
  marquee.setScrolling(false);
  EXPECT_EQ(marquee.currentStep(), 0);
  marquee.setScrolling(true);
  marquee.ScrollTimer();
  EXPECT_EQ(marquee.currentStep(), 1);
}

// The first column of text from the left, or -1.
int firstDarkColumn(const QImage& image) {
  // Goes column by column, so the first hit is the leftmost one. Only pure black counts; paler
  // edge pixels of a glyph are passed over.
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (pixelAt(image, x, y) == platform::clBlack) return x;
  return -1;
}

TEST_F(MarqueeTest, TextEntersAtTheRightAndMovesLeft) {
  marquee.setColor(platform::clWhite);
  marquee.setTextFont({"宋体", 9, platform::clBlack, 0});
  marquee.setCaption("ABC");
  EXPECT_EQ(firstDarkColumn(marquee.renderImage()), -1) << "nothing shows before the first step";
  for (int step : {30, 60}) {
    marquee.setCurrentStep(step);
    const QImage image = marquee.renderImage();
    const int column = firstDarkColumn(image);
    // At step 30 the text starts at x 70 and at step 60 at x 40. The 4 pixels of slack allow for
    // the blank space before the first glyph's dark part.
    EXPECT_GE(column, 100 - step) << step;
    EXPECT_LE(column, 100 - step + 4) << step;
    platform::testing::writeSnapshot(image, "marquee_step_" + std::to_string(step));
  }
  marquee.setScrollType(stLeftToRight);
  marquee.setCurrentStep(0);
  EXPECT_EQ(firstDarkColumn(marquee.renderImage()), -1) << "left to right starts off the left edge";
}

TEST_F(MarqueeTest, BlinkingAlternatesTheCaptionColour) {
  marquee.setTextFont({"宋体", 9, platform::clBlack, 0});
  marquee.setBlinkColor(platform::clRed);
  marquee.setBlinkIntervalOn(100);
  marquee.setBlinkIntervalOff(1000);
  // With scrolling off, the timers advanced below drive only the blinking.
  marquee.setScrolling(false);
  marquee.setBlinking(true);
  EXPECT_EQ(marquee.captionColor(), platform::clRed);
  timers.advance(100);
  EXPECT_EQ(marquee.captionColor(), platform::clBlack);
  // 999 ms and then 1 ms pin the off time at exactly 1000 ms, apart from the on time of 100 ms.
  timers.advance(999);
  EXPECT_EQ(marquee.captionColor(), platform::clBlack);
  timers.advance(1);
  EXPECT_EQ(marquee.captionColor(), platform::clRed);
  // Blinking stops while the blink colour is showing, so the normal colour has to be put back at
  // once.
  marquee.setBlinking(false);
  EXPECT_EQ(marquee.captionColor(), platform::clBlack);
}

}  // namespace
