// gallery <folder>: paints the Kx controls in their states and writes one PNG
// sheet per family into the folder.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "controls/gallery/gallery_support.h"
#include "controls/gallery/combo_calendar_sheets.h"
#include "controls/bit_btn.h"
#include "controls/button_edit.h"
#include "controls/colour_tags.h"
#include "controls/combo_box.h"
#include "controls/container.h"
#include "controls/control_button.h"
#include "controls/custom_button.h"
#include "controls/frame_drawing.h"
#include "controls/html_label.h"
#include "controls/kx_edit.h"
#include "controls/kx_memo.h"
#include "controls/link_state.h"
#include "controls/marquee_status.h"
#include "controls/more_image.h"
#include "controls/move_panel.h"
#include "controls/numeric_edit.h"
#include "controls/panel.h"
#include "controls/png_btn.h"
#include "controls/skin_bitmap.h"
#include "platform/gui/system_colours.h"

using platform::TRect;

using namespace gallery;

namespace {

// Draws a downward triangle in each 12 by 12 cell. The rows narrow by two pixels every second row:
// y = 2 covers x 2 to 9, y = 9 covers x 5 to 6. Colours go blue, grey, green, red and then repeat,
// so a two-cell strip has a blue first cell and a grey second one, and the colour in a picture
// tells which cell was used.
QImage stripGlyph(int cells) {
  QImage glyph(12 * cells, 12, QImage::Format_RGB32);
  // Magenta is the background the glyphs are cut out from; bitButtonSheet names the same colour as
  // the mask for its image list.
  glyph.fill(qRgb(255, 0, 255));
  const QRgb colours[] = {qRgb(0, 120, 215), qRgb(160, 160, 160), qRgb(0, 160, 0), qRgb(200, 0, 0)};
  for (int cell = 0; cell < cells; ++cell)
    for (int y = 2; y < 10; ++y)
      for (int x = 2 + (y - 2) / 2; x < 10 - (y - 2) / 2; ++x) glyph.setPixel(cell * 12 + x, y, colours[cell % 4]);
  return glyph;
}

void colourTagSheet() {
  QImage image = blank(420, 150, qRgb(255, 255, 255));
  platform::Canvas canvas(image);
  // With a clear brush the text is drawn without a filled box behind it.
  canvas.brush().style = platform::BrushStyle::Clear;
  canvas.font().color = platform::clBlack;
  DrawColorTagText(canvas, "确认<RED>退出系统</C>吗?", {8, 8, 400, 30});
  DrawColorTagText(canvas, "加载模块[<BLUE>Plugin.RZ</C>]<RED>失败</C>!原因:<BR><RED>文件不存在", {8, 30, 400, 70});
  // The string above ends inside a <RED> that is never closed, so black is set again to keep its
  // colour out of the next sample.
  canvas.font().color = platform::clBlack;
  // The lone < near the end starts no tag, which shows how such a character is drawn in plain
  // text.
  DrawColorTagText(canvas, "<B>粗体</F> <I>斜体</F> <U>下划线</F> <$00008000>八位颜色</C> 未闭合 < 标记", {8, 74, 400, 90});
  canvas.font().color = platform::clBlack;
  // The grey fill marks the 132 pixel wide rectangle, so that the picture shows where the wrapped
  // lines must stay.
  canvas.fillRect({8, 96, 140, 146}, 0xF0F0F0);
  DrawColorTagText(canvas, "一段较长的中文文字在窄矩形里<GREEN>自动换行</C>不切开汉字", {8, 96, 140, 146});
  save(image, "colour_tags");
}

void frameSheet() {
  QImage image = blank(420, 90);
  platform::Canvas canvas(image);
  DrawBevelLines(canvas, {8, 8, 58, 48}, platform::clBtnHighlight, platform::clBtnShadow, 2, TSides::all());
  DrawSideLines(canvas, {68, 8, 118, 48}, platform::clRed, platform::clBlue, {sdLeft, sdBottom});
  DrawBoxOutline(canvas, {128, 8, 178, 48}, 0x808080);
  // The box is black on its left half and white from x = 213, the middle of 188 and 238, so that
  // the inverted focus dots are seen on both backgrounds.
  canvas.fillRect({188, 8, 238, 48}, platform::clBlack);
  canvas.fillRect({213, 8, 238, 48}, platform::clWhite);
  DrawFocusDots(canvas, {188, 8, 238, 48});
  canvas.fillRect({248, 8, 264, 24}, platform::clWhite);
  DrawDropArrow(canvas, {248, 8, 264, 24}, 0, false, true);
  canvas.fillRect({270, 8, 286, 24}, platform::clWhite);
  // Pressed and disabled together: the tip moves from (278, 17) to (279, 18), and the fill is
  // clBtnShadow in place of black.
  DrawDropArrow(canvas, {270, 8, 286, 24}, 0, true, false);
  canvas.fillRect({292, 8, 308, 28}, platform::clWhite);
  DrawDropArrow(canvas, {292, 8, 308, 28}, 1, false, true);
  // A 9 by 9 skin that divides into nine blocks of 3 by 3. The red pixels at (1, 1) and (7, 7) sit
  // inside the top-left and bottom-right corner blocks, so a corner that got stretched would show
  // as a red smear.
  QImage source = blank(9, 9, qRgb(255, 255, 255));
  for (int i = 0; i < 9; ++i) {
    source.setPixel(i, 0, qRgb(0, 90, 160));
    source.setPixel(i, 8, qRgb(0, 90, 160));
    source.setPixel(0, i, qRgb(0, 90, 160));
    source.setPixel(8, i, qRgb(0, 90, 160));
  }
  source.setPixel(1, 1, qRgb(255, 0, 0));
  source.setPixel(7, 7, qRgb(255, 0, 0));
  QImage sliced;
  ScaleSkinBitmap(&source, &sliced, 60, 20, 3);
  canvas.draw(8, 60, sliced);
  // The 60 by 20 result is drawn again at 240 by 30, four times as wide and one and a half times
  // as high, to show a plain stretch beside the sliced one.
  canvas.stretchDraw({80, 56, 320, 86}, sliced);
  save(image, "frames_and_nine_slice");
}

void controlButtonSheet() {
  Sheet sheet(6, 70, 50, 12);
  const std::pair<TKxControlButtonStyle, const char*> styles[] = {
      {cbsLeft, "左"}, {cbsUp, "上"}, {cbsRight, "右"}, {cbsDown, "下"}, {cbsDropDown, "下拉"}};
  // The name is the label above the cell; the button itself gets only its style.
  for (const auto& [style, name] : styles) sheet.add<TKxControlButton>(name)->setStyle(style);
  auto* glyph = sheet.add<TKxControlButton>("图形");
  glyph->setGlyph(stripGlyph(2));
  auto* pressed = sheet.add<TKxControlButton>("按下");
  pressed->setStyle(cbsDown);
  press(pressed);
  auto* flat = sheet.add<TKxControlButton>("平面");
  flat->setStyle(cbsDropDown);
  flat->setFlat(true);
  auto* flatHot = sheet.add<TKxControlButton>("平面按下");
  flatHot->setStyle(cbsDropDown);
  flatHot->setFlat(true);
  // Neither a release nor a leave event follows these two, so the button is still both pressed and
  // hot when the sheet is saved.
  press(flatHot);
  enter(flatHot);
  auto* disabled = sheet.add<TKxControlButton>("禁用");
  disabled->setStyle(cbsRight);
  disabled->setEnabled(false);
  auto* disabledGlyph = sheet.add<TKxControlButton>("禁用图形");
  disabledGlyph->setGlyph(stripGlyph(2));
  disabledGlyph->setEnabled(false);
  sheet.save("control_buttons");
}

void buttonSheet() {
  Sheet sheet(4, 100, 52, 8);
  sheet.add<TKxButton>("普通")->setCaption("确定");
  auto* hot = sheet.add<TKxButton>("热跟踪");
  hot->setCaption("热");
  hot->setFrameHotTrack(true);
  hot->setFrameHotColor(0x0080FF);
  // Hot tracking and its colour are set before the enter event, so the button is already tracking
  // when it learns of the mouse.
  enter(hot);
  auto* pressed = sheet.add<TKxButton>("按下");
  pressed->setCaption("按下");
  press(pressed);
  auto* disabled = sheet.add<TKxButton>("禁用");
  disabled->setCaption("禁用");
  disabled->setEnabled(false);
  auto* square = sheet.add<TKxButton>("直角");
  square->setCaption("&Save");
  square->setRoundStyle(false);
  // Sets the face, flat button and frame colours by hand; the other buttons on the sheet, apart
  // from the hot one's frame colour, keep their defaults.
  auto* skinned = sheet.add<TKxButton>("皮肤颜色");
  skinned->setCaption("取消");
  skinned->setColor(0xFFF4E8);
  skinned->setFlatButtonColor(0xE0B070);
  skinned->setFrameColor(0xA06020);
  auto* left = sheet.add<TKxButton>("左对齐");
  left->setCaption("左");
  left->setAlignment(platform::TAlignment::taLeftJustify);
  auto* transparent = sheet.add<TKxButton>("透明");
  transparent->setCaption("透明");
  transparent->setTransparent(true);
  sheet.save("buttons");
}

void bitButtonSheet() {
  Sheet sheet(4, 100, 62, 9);
  const std::pair<TButtonLayout, const char*> layouts[] = {
      {blGlyphLeft, "图在左"}, {blGlyphRight, "图在右"}, {blGlyphTop, "图在上"}, {blGlyphBottom, "图在下"}};
  for (const auto& [layout, name] : layouts) {
    auto* button = sheet.add<TKxBitBtn>(name);
    // A glyph above or below the caption needs height for both, 40 pixels; side by side they fit
    // in 25.
    button->resize(80, layout == blGlyphTop || layout == blGlyphBottom ? 40 : 25);
    button->setCaption("保存");
    button->SetGlyph(stripGlyph(2));
    button->SetLayout(layout);
  }
  auto* centred = sheet.add<TKxBitBtn>("边距 -1");
  centred->setCaption("保存");
  centred->SetGlyph(stripGlyph(2));
  centred->SetMargin(-1);
  auto* centredTop = sheet.add<TKxBitBtn>("边距 -1 图在上");
  centredTop->resize(80, 40);
  centredTop->setCaption("保存");
  centredTop->SetGlyph(stripGlyph(2));
  centredTop->SetLayout(blGlyphTop);
  centredTop->SetMargin(-1);
  // The strip's second cell is grey, so the picture tells whether the disabled button took that
  // cell or greyed the first one itself.
  auto* disabled = sheet.add<TKxBitBtn>("禁用第二格");
  disabled->setCaption("保存");
  disabled->SetGlyph(stripGlyph(2));
  disabled->setEnabled(false);
  // Buttons are given the address of this list, and being static it outlives them. It also keeps
  // its pictures between calls: running the sheet twice would append four more, though index 2
  // would still be the green triangle.
  static platform::ImageList images(12, 12);
  // Cuts the four-cell strip into single 12 by 12 pictures, with magenta as the transparent
  // colour.
  for (int cell = 0; cell < 4; ++cell) images.addMasked(stripGlyph(4).copy(cell * 12, 0, 12, 12), 0xFF00FF);
  auto* listed = sheet.add<TKxBitBtn>("图像列表");
  listed->setCaption("打开");
  listed->SetImages(&images);
  listed->SetImageIndex(2);
  auto* greyed = sheet.add<TKxBitBtn>("列表禁用");
  greyed->setCaption("打开");
  // Same list and same index as the button before, so that the two cells differ by the disabled
  // state alone.
  greyed->SetImages(&images);
  greyed->SetImageIndex(2);
  greyed->setEnabled(false);
  sheet.save("bit_buttons");
}

void panelSheet() {
  Sheet sheet(3, 200, 80, 9);
  auto* classic = sheet.add<TKxPanel>("经典");
  classic->resize(185, 41);
  classic->setCaption("面板");
  auto* gradient = sheet.add<TKxPanel>("渐变圆角");
  gradient->setVisualStyle(vsGradient);
  gradient->setRoundStyle(rtTop | rtBottom);
  // Caption and rounding are set on the gradient style here; the classic panel above shows the
  // style a new panel starts with.
  gradient->setCaption("渐变");
  auto* flated = sheet.add<TKxPanel>("平面");
  flated->setFlated(true);
  flated->SetBorderSides({sdTop, sdBottom});
  flated->setCaption("上下边框");
  auto* disabled = sheet.add<TKxPanel>("禁用");
  disabled->setVisualStyle(vsGradient);
  disabled->setCaption("禁用标题");
  disabled->setEnabled(false);
  auto* child = sheet.add<TKxPanel>("子控件");
  child->setVisualStyle(vsGradient);
  child->setRoundStyle(rtTop);
  auto* inner = new TKxPanel(child);
  inner->setAlign(platform::TAlign::alClient);
  inner->setColor(0xE0FFE0);
  inner->setBevelOuter(platform::TBevelCut::bvNone);
  // sheet.add has already shown the parent, and Qt keeps a child created after that hidden until
  // it is shown itself. The same holds for framed and title below.
  inner->show();
  auto* container = sheet.add<TKxContainer>("容器");
  container->resize(185, 41);
  container->setColor(0xFFFFFF);
  // Two by two pixels with one darker pixel at the bottom right: small enough that the pattern
  // reveals how the container covers a larger area with it.
  QImage picture = blank(2, 2, qRgb(200, 220, 255));
  picture.setPixel(1, 1, qRgb(120, 160, 230));
  container->setPicture(picture);
  container->setFrameWidth(6);
  auto* framed = new TKxPanel(container);
  framed->setBevelOuter(platform::TBevelCut::bvNone);
  framed->setColor(0x40C0FF);
  // The client panel fills the container's inside in a strong colour, so that the 6 pixel frame
  // set above stands out around it.
  framed->setAlign(platform::TAlign::alClient);
  framed->show();
  auto* titleHost = sheet.add<platform::Control>("移动面板");
  titleHost->resize(185, 24);
  auto* title = new TKxMovePanel(titleHost);
  title->setColor(0x8B4513);
  title->setCaption(" 软键盘");
  title->show();
  sheet.save("panels");

  // The direction names are easily misread: by the labels next to them, gdHorizontalEnd runs from
  // top to bottom and gdVerticalEnd from left to right. The seven directions and the panel with
  // default colours fill the eight cells of the second sheet.
  const std::pair<platform::TGradientDirection, const char*> directions[] = {
      {platform::gdHorizontalEnd, "上到下（默认）"}, {platform::gdHorizontalCenter, "上下到中间"},
      {platform::gdVerticalEnd, "左到右"},           {platform::gdVerticalCenter, "左右到中间"},
      {platform::gdDiagonalDown, "左上到右下"},      {platform::gdDiagonalUp, "左下到右上"},
      {platform::gdSquareBox, "四边到中心"}};
  Sheet gradients(4, 200, 80, 8);
  for (const auto& [direction, name] : directions) {
    auto* panel = gradients.add<TKxPanel>(name);
    panel->resize(185, 50);
    panel->setVisualStyle(vsGradient);
    // All seven panels share one pair of colours, which leaves the direction as the one thing that
    // changes from cell to cell.
    panel->setGradientColorStart(0xFFFFFF);
    panel->setGradientColorStop(0xC06020);
    panel->setGradientDirection(direction);
    panel->setRoundStyle(rtTop | rtBottom);
  }
  // Sets no gradient colours, direction or rounding, so it shows what a gradient panel looks like
  // with its own defaults.
  auto* defaults = gradients.add<TKxPanel>("默认颜色");
  defaults->resize(185, 50);
  defaults->setVisualStyle(vsGradient);
  defaults->setCaption("渐变");
  gradients.save("panel_gradients");
}

void labelSheet() {
  Sheet sheet(3, 200, 100, 6);
  sheet.add<TKxHTMLLabel>("自动大小")->setCaption("确认<RED>退出系统</C>吗?");
  sheet.add<TKxHTMLLabel>("换行")->setCaption("第一行<BR><BLUE>第二行</C><BR><B>第三行</F>");
  const std::pair<TTextLayout, const char*> layouts[] = {{tlTop, "顶部"}, {tlCenter, "居中"}, {tlBottom, "底部"}};
  for (const auto& [layout, name] : layouts) {
    auto* label = sheet.add<TKxHTMLLabel>(name);
    // Automatic sizing is switched off before the resize, so that the label keeps its 180 by 50
    // box and there is spare height for the layout to place the text in.
    label->setAutoSize(false);
    label->resize(180, 50);
    // White against the grey sheet makes the edges of the box visible.
    label->setColor(0xFFFFFF);
    label->setLayout(layout);
    // The first part is made a std::string because two character pointers cannot be joined with +.
    label->setCaption(std::string("<GREEN>") + name + "</C>对齐");
  }
  auto* wrapped = sheet.add<TKxHTMLLabel>("折行");
  // The width is the one the text has to wrap at, so it is set before wrapping and caption are.
  wrapped->resize(120, 20);
  wrapped->setWordWrap(true);
  wrapped->setCaption("很长的一段提示文字会在标签宽度处<RED>折行</C>显示");
  sheet.save("html_labels");
}

void linkStateSheet() {
  Sheet sheet(4, 70, 44, 8);
  const std::pair<TLsLight, const char*> lights[] = {
      {llNone, "无"}, {llLocal, "发送"}, {llRemote, "接收"}, {llLocalRemote, "收发"}};
  // The outer loop gives the rows and the inner one the columns: with four columns, the linked
  // states fill the first row and the unlinked ones the second.
  for (bool linked : {true, false})
    for (const auto& [light, name] : lights) {
      auto* state = sheet.add<TLmLinkState>(std::string(linked ? "连接" : "断开") + name);
      state->setLinked(linked);
      state->setLsLight(light);
    }
  sheet.save("link_states");
}

// A key face strip of four cells: normal, hot, down, disabled.
QImage keyStrip() {
  // One pair per cell: the top and the bottom colour of its vertical gradient.
  const QRgb faces[][2] = {{qRgb(252, 252, 252), qRgb(222, 226, 232)},
                           {qRgb(255, 248, 225), qRgb(250, 220, 150)},
                           {qRgb(200, 215, 235), qRgb(170, 190, 220)},
                           {qRgb(235, 235, 235), qRgb(220, 220, 220)}};
  QImage strip(4 * 24, 24, QImage::Format_RGB32);
  platform::Canvas canvas(strip);
  for (int cell = 0; cell < 4; ++cell) {
    const TRect r{cell * 24, 0, cell * 24 + 24, 24};
    canvas.verticalGradient(r, platform::fromQColor(faces[cell][0]), platform::fromQColor(faces[cell][1]));
    // The brush is cleared so that rectangle() draws just the border and leaves the gradient under
    // it. It is done inside the loop, after the gradient fill, which makes it hold for that cell
    // whatever the fill does to the brush.
    canvas.brush().style = platform::BrushStyle::Clear;
    // Cell 1 is the hot face and gets a border colour of its own; the other three share the grey.
    canvas.pen().color = cell == 1 ? 0x3090E0 : 0x9A9A9A;
    canvas.rectangle(r);
  }
  return strip;
}

void keyFaceSheet() {
  Sheet sheet(4, 90, 60, 8);
  const auto key = [&](const char* name, const char* lower, const char* upper) {
    auto* face = sheet.add<TLmMoreImage>(name);
    face->resize(36, 32);
    face->setGlyph(keyStrip());
    // The strip's cells are 24 by 24 while the key is 36 by 32, so the face has to be stretched to
    // cover it.
    face->setStretch(true);
    face->setLowerStr(lower);
    face->setUpperStr(upper);
    return face;
  };
  key("字母", "a", "A");
  key("大写锁定", "a", "A")->setCapsLockState(ksDown);
  auto* digit = key("数字两行", "1", "!");
  digit->setDrawCharNum(dcnTwo);
  digit->setShiftIsUpper(true);
  // Differs from the key before in ShiftState alone, so a difference between the two pictures
  // comes from the shift key being down.
  auto* shifted = key("数字上档", "1", "!");
  shifted->setDrawCharNum(dcnTwo);
  shifted->setShiftIsUpper(true);
  shifted->setShiftState(ksDown);
  // The upper character is a lone ampersand. Text drawing that reads & as a mnemonic mark would
  // swallow it, and this cell shows whether it appears.
  auto* ampersand = key("与号", "7", "&");
  ampersand->setDrawCharNum(dcnTwo);
  ampersand->setShiftIsUpper(true);
  // key returns the control after its glyph and texts are set, so the event reaches a finished
  // key.
  enter(key("热", "q", "Q"));
  key("按下锁存", "Shift", "Shift")->setDown(true);
  key("禁用", "w", "W")->setEnabled(false);
  auto* wide = key("空格", "Space", "Space");
  wide->resize(80, 32);
  sheet.save("key_faces");
}

void marqueeSheet() {
  Sheet sheet(1, 420, 50, 4);
  const auto pane = [&](const char* name) {
    auto* marquee = sheet.add<TRzMarqueeStatus>(name);
    marquee->resize(400, 20);
    marquee->setColor(0xFFFFFF);
    // Starts the panes at rest; the two that move turn scrolling on again themselves.
    marquee->setScrolling(false);
    return marquee;
  };
  auto* scrolling = pane("从右向左，第 150 步");
  scrolling->setCaption("今日公告：交易时间调整为 9:00-15:00，请各会员单位注意。");
  scrolling->setScrolling(true);
  // The step is set last and fixes where the text stands. The program never enters its event loop,
  // so the sheet is saved without waiting for the text to move on.
  scrolling->setCurrentStep(150);
  auto* reverse = pane("从左向右，第 300 步");
  reverse->setCaption("资金划转已完成");
  // The direction is chosen before scrolling starts, so the pane runs from left to right from its
  // first step.
  reverse->setScrollType(stLeftToRight);
  reverse->setScrolling(true);
  reverse->setCurrentStep(300);
  auto* plain = pane("不滚动，凹陷边框");
  plain->setScrollType(stNone);
  plain->setFrameStyle(fsLowered);
  plain->setCaption("就绪");
  auto* blinking = pane("闪烁（红色亮时）");
  // Scrolling is ruled out here, which leaves blinking as the one effect in the cell.
  blinking->setScrollType(stNone);
  blinking->setBlinkColor(platform::clRed);
  blinking->setCaption("您有新消息");
  blinking->setBlinking(true);
  sheet.save("marquee_status");
}

// A rounded button face per cell: normal, hot, down.
QImage pngButtonBackground() {
  QImage strip(3 * 30, 25, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels. Clearing it also leaves the area outside the rounded
  // corners transparent, so the sheet shows through there.
  strip.fill(Qt::transparent);
  const QColor tops[] = {QColor(250, 250, 250), QColor(255, 246, 220), QColor(205, 222, 245)};
  const QColor bottoms[] = {QColor(215, 220, 228), QColor(250, 215, 140), QColor(160, 190, 230)};
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int cell = 0; cell < 3; ++cell) {
    // The gradient has no horizontal part, so the same coordinates serve all three cells of the
    // strip.
    QLinearGradient face(0, 0, 0, 25);
    face.setColorAt(0, tops[cell]);
    face.setColorAt(1, bottoms[cell]);
    painter.setBrush(face);
    painter.setPen(QColor(120, 135, 160));
    // The half-pixel offset puts the one-pixel outline exactly on whole pixels. For cell 1 the
    // path runs from x = 30.5 to 59.5, which covers columns 30 to 59 and does not spill into the
    // cells beside it.
    painter.drawRoundedRect(QRectF(cell * 30 + 0.5, 0.5, 29, 24), 5, 5);
  }
  return strip;
}

// A small key picture per cell: normal, hot, down.
QImage pngButtonPicture() {
  QImage strip(3 * 16, 16, QImage::Format_ARGB32);
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor colours[] = {QColor(200, 150, 30), QColor(230, 170, 20), QColor(170, 120, 20)};
  for (int cell = 0; cell < 3; ++cell) {
    painter.setPen(QPen(colours[cell], 2));
    painter.setBrush(Qt::NoBrush);
    // A ring with a shaft down to the right and a short tooth. Coordinates are relative to cell *
    // 16: in cell 1 the ring spans x 18 to 25 and the shaft ends at x = 30, which leaves room for
    // the two-pixel pen before the next cell begins at 32.
    painter.drawEllipse(QRectF(cell * 16 + 2, 3, 7, 7));
    painter.drawLine(QPointF(cell * 16 + 8, 8), QPointF(cell * 16 + 14, 14));
    painter.drawLine(QPointF(cell * 16 + 12, 12), QPointF(cell * 16 + 10, 14));
  }
  return strip;
}

void pngButtonSheet() {
  Sheet sheet(4, 100, 60, 8);
  TKxPngBtnPictures sliced;
  // Equals the corner radius in pngButtonBackground. The face is 30 pixels wide and the button 80,
  // so the sides are held at 5 to keep the rounding from being stretched along with the middle.
  sliced.BackgroundSideWidth = 5;
  const auto button = [&](const char* name, const char* caption, bool picture) {
    auto* b = sheet.add<TKxPngBtn>(name);
    b->resize(80, 25);
    b->setPictures(sliced);
    // A null QImage stands for a button without a picture; the background strip is passed in both
    // cases.
    b->setImages(picture ? pngButtonPicture() : QImage(), pngButtonBackground());
    b->setCaption(caption);
    return b;
  };
  button("普通", "登录", false);
  enter(button("热", "登录", false));
  press(button("按下", "登录", false));
  button("禁用", "登录", false)->setEnabled(false);
  button("图在左", "解锁", true);
  // The same glow and greying cases as above, now with a picture, since hot and disabled also have
  // to be shown on the picture itself.
  enter(button("图 热光晕", "解锁", true));
  button("图 禁用灰度", "解锁", true)->setEnabled(false);
  auto* latched = button("组内按下", "锁定", false);
  // The group is set before the button goes down, so that it is already a member when it latches.
  latched->setGroupIndex(1);
  latched->setDown(true);
  sheet.save("png_buttons");
}

void editSheet() {
  Sheet sheet(3, 230, 60, 9);
  const auto edit = [&](const char* name) {
    auto* e = withLabel(sheet.add<TKxEdit>(name), "名称");
    e->setText("铜 CU2601");
    // Hot and focus colours are given to all edits made here. The normal, hovered and focused
    // cells therefore have the same settings and differ just by the event sent.
    e->setFrameHotColor(0x0080FF);
    e->setFrameHotTrack(true);
    e->setFocusColor(0xE6FFFF);
    return e;
  };
  edit("普通");
  enter(edit("鼠标悬停（热框）"));
  focusIn(edit("焦点（焦点颜色）"));
  edit("禁用")->setEnabled(false);
  auto* above = sheet.add<TKxEdit>("标签在上");
  // add() puts the control right under the cell's own label. Moving it 24 pixels down makes room
  // for the bound label, which would otherwise land on that text; withLabel is not used because it
  // makes room on the left.
  above->move(above->x(), above->y() + 24);
  above->SetLabelPosition(lpAbove);
  above->setCaption("标签在上方");
  auto* sides = edit("只画下边");
  // Hot tracking is switched off first and the sides are set afterwards, so that the bottom-only
  // choice has the last word.
  sides->setFrameHotTrack(false);
  sides->setFrameSides({sdBottom});
  auto* password = edit("密码");
  password->setPasswordChar(u'*');
  auto* right = edit("右对齐");
  right->SetAlignment(platform::TAlignment::taRightJustify);
  sheet.save("edits");

  Sheet memos(2, 360, 90, 2);
  auto* memo = memos.add<TKxCustomMemo>("备注");
  // Makes room for the bound label: 6 + 40 + 300 = 346, which stays inside the 360 pixel cell.
  memo->move(memo->x() + 40, memo->y());
  memo->resize(300, 60);
  memo->setCaption("备注");
  memo->setPlainText("第一行\n第二行较长的文字\n第三行");
  auto* disabled = memos.add<TKxCustomMemo>("禁用");
  disabled->move(disabled->x() + 40, disabled->y());
  disabled->resize(300, 60);
  disabled->setCaption("禁用");
  disabled->setPlainText("只读内容");
  disabled->setEnabled(false);
  memos.save("memos");
}

// Qt draws these menus itself, in its own Chinese.
void editMenuSheet() {
  Sheet sheet(2, 200, 40, 2);
  auto* edit = withLabel(sheet.add<TKxEdit>("编辑框"), "名称");
  edit->setText("铜 CU2601");
  // Cut, Copy and Delete in Qt's edit menu are enabled only when text is selected.
  edit->selectAll();
  auto* combo = sheet.add<TKxComboBox>("组合框");
  combo->setItems({"铜", "铝"});
  combo->setItemIndex(0);
  // Paste needs text on the clipboard to be enabled. On a desktop platform, as opposed to
  // offscreen, this replaces what the user had copied.
  QGuiApplication::clipboard()->setText(QStringLiteral("铝 AL2601"));
  // The combo box's menu is opened on its inner line edit, the widget that owns the text.
  const QImage editMenu = contextMenuPicture(edit), comboMenu = contextMenuPicture(combo->lineEdit());
  // The extra width is three margins of 12: left, between the menus and right. The extra height is
  // 26 above for the headings and 8 below.
  QImage image = blank(editMenu.width() + comboMenu.width() + 36, std::max(editMenu.height(), comboMenu.height()) + 34);
  {
    // The canvas lives in a block of its own so that it is gone, and painting on the image has
    // ended, before save reads it.
    platform::Canvas canvas(image);
    canvas.brush().style = platform::BrushStyle::Clear;
    canvas.textOut(12, 8, "编辑框的右键菜单");
    canvas.draw(12, 26, editMenu);
    canvas.textOut(editMenu.width() + 24, 8, "组合框的右键菜单");
    canvas.draw(editMenu.width() + 24, 26, comboMenu);
  }
  save(image, "edit_menus");
}

void buttonEditSheet() {
  Sheet sheet(3, 230, 56, 16);
  const std::pair<TButtonKind, const char*> kinds[] = {
      {bkLookup, "查找"},   {bkDropDown, "下拉"}, {bkCalendar, "日历"}, {bkAccept, "确认"}, {bkReject, "拒绝"},
      {bkFolder, "文件夹"}, {bkFind, "搜索"},     {bkSearch, "检索"},   {bkCalc, "计算器"}};
  for (const auto& [kind, name] : kinds) {
    // name serves twice: as the label over the cell and as the bound label at the left of the
    // edit.
    auto* e = withLabel(sheet.add<TKxButtonEdit>(name), name);
    e->SetKind(TKxCustomButtonEdit::MainButton, kind);
  }
  auto* pair = withLabel(sheet.add<TKxButtonEdit>("两个按钮"), "账户");
  // The second button has to be made visible; the nine edits above show the main one alone.
  pair->SetVisible(TKxCustomButtonEdit::AltButton, true);
  pair->SetKind(TKxCustomButtonEdit::AltButton, bkCalc);
  pair->setText("1001");
  auto* locked = withLabel(sheet.add<TKxButtonEdit>("不可键入"), "日期");
  locked->SetKind(TKxCustomButtonEdit::MainButton, bkCalendar);
  locked->setAllowKeyEdit(false);
  // Typing is barred, but text can still be put in from code.
  locked->setText("2026-12-12");
  auto* disabled = withLabel(sheet.add<TKxButtonEdit>("禁用"), "禁用");
  disabled->setEnabled(false);
  auto* hot = withLabel(sheet.add<TKxButtonEdit>("焦点（按钮热色）"), "热色");
  hot->setFlatButtonColor(0xFFE3BD);
  focusIn(hot);
  auto* numeric = withLabel(sheet.add<TKxNumericEdit>("数值"), "数量");
  numeric->SetValue(1234);
  auto* fraction = withLabel(sheet.add<TKxNumericEdit>("小数"), "金额");
  // Fractions are allowed before the value arrives, so that the .5 is not at the mercy of the
  // integer setting. With the format below, -1234.5 reads -1,234.50.
  fraction->SetIntegersOnly(false);
  fraction->SetDisplayFormat("#,##0.00");
  fraction->SetValue(-1234.5);
  // From here to the end of the function this name hides gallery::blank.
  auto* blank = withLabel(sheet.add<TKxNumericEdit>("允许空"), "锁定");
  // Blank must be allowed before the text is emptied, because an empty text is the very state this
  // option permits.
  blank->setAllowBlank(true);
  blank->setText("");
  sheet.save("button_and_numeric_edits");
}

}  // namespace

int main(int argc, char** argv) {
  // Sheets are painted in this order, and the first one that throws ends the run with its name in
  // the message. A new sheet function has to be added here to be painted at all.
  return gallery::run(argc, argv,
                      {
                          {"colourTagSheet", colourTagSheet},
                          {"frameSheet", frameSheet},
                          {"controlButtonSheet", controlButtonSheet},
                          {"buttonSheet", buttonSheet},
                          {"bitButtonSheet", bitButtonSheet},
                          {"panelSheet", panelSheet},
                          {"labelSheet", labelSheet},
                          {"linkStateSheet", linkStateSheet},
                          {"keyFaceSheet", keyFaceSheet},
                          {"marqueeSheet", marqueeSheet},
                          {"pngButtonSheet", pngButtonSheet},
                          {"editSheet", editSheet},
                          {"editMenuSheet", editMenuSheet},
                          {"buttonEditSheet", buttonEditSheet},
                          {"comboBoxSheet", comboBoxSheet},
                          {"calendarSheet", calendarSheet},
                          {"dateEditSheet", dateEditSheet},
                          {"labelGridSheet", labelGridSheet},
                      });
}
