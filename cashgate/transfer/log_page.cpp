/*
 * Keeps a styled log in a read-only text edit and works on it from a row of tool buttons. Text
 * comes in through AppendBlock and LoadFile, both of which write at the end with defaultFormat_; a
 * button click goes through toolClicked to the method for that tool. Styling without a selection
 * also changes defaultFormat_, which is how it reaches later text. SaveTo writes the document out
 * and throws on failure, and save turns that into a message box.
 */
#include "cashgate/transfer/log_page.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "cashgate/controls/message_boxes.h"
#include "cashgate/transfer/rtf_writer.h"
#include "platform/core/file_bytes.h"
#include "platform/core/gbk.h"
#include "platform/core/trim.h"
#include "platform/gui/canvas_font.h"
#include "platform/gui/save_dialog.h"
#include "platform/window/dialog_seam.h"

namespace cashgate {
namespace {

struct ToolFace {
  const char* caption;
  const char* hint;
  bool latching;
};

// Indexed by the Tool values, so the order here must be that of the enum: entry 8, the bullet, is
// Bullets. A new tool needs an entry here, an enum value and a larger buttons_ array.
constexpr ToolFace kTools[] = {
    {"保存", "保存日志", false},    {"复制", "复制到剪贴板", false}, {"B", "粗体", true},
    {"I", "斜体", true},            {"U", "下划线", true},           {"左", "左对齐", false},
    {"中", "居中", false},          {"右", "右对齐", false},         {"•", "项目符号", true},
    {"字体", "字体", false},        {"背景", "背景颜色", false},     {"清除", "清除日志", false},
};

bool isRichTextName(const std::filesystem::path& file) {
  return platform::asciiUpper(file.extension().string()) == ".RTF";
}

}  // namespace

TLogPage::TLogPage(QWidget* parent) : QWidget(parent), richLogs_(new QTextEdit(this)) {
  richLogs_->setObjectName("RichLogs");
  richLogs_->setReadOnly(true);
  // Keeps selecting possible by mouse and keyboard, which the copy and style tools depend on.
  richLogs_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  const platform::CanvasFont font;  // 宋体 9
  richLogs_->document()->setDefaultFont(font.toQFont());
  defaultFormat_.setFont(font.toQFont());

  auto* toolbar = new QHBoxLayout;
  toolbar->setContentsMargins(2, 2, 2, 2);
  toolbar->setSpacing(2);
  const QFont buttonFont = platform::CanvasFont{}.toQFont();
  for (int tag = 0; tag < static_cast<int>(buttons_.size()); ++tag) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString("ToolButton%1").arg(tag));
    button->setText(kTools[tag].caption);
    button->setToolTip(kTools[tag].hint);
    button->setCheckable(kTools[tag].latching);
    button->setAutoRaise(true);
    button->setFont(buttonFont);
    button->setFixedHeight(22);
    button->setMinimumWidth(26);
    button->setProperty("tag", tag);
    toolbar->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, tag] { toolClicked(static_cast<Tool>(tag)); });
    buttons_[static_cast<size_t>(tag)] = button;
  }
  // The three style buttons show their own effect on their captions.
  QFont bold = buttonFont, italic = buttonFont, underline = buttonFont;
  bold.setBold(true);
  italic.setItalic(true);
  underline.setUnderline(true);
  buttons_[Bold]->setFont(bold);
  buttons_[Italic]->setFont(italic);
  buttons_[Underline]->setFont(underline);
  toolbar->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(toolbar);
  layout->addWidget(richLogs_);

  // Both hooks get the real dialogs here, so a replacement must be assigned after construction.
  askFont = [this](const FontChoice& current) { return AskFontAndColour(this, current); };
  askColour = [this](const QColor& current) -> std::optional<QColor> {
    const QColor picked = QColorDialog::getColor(current, this, "背景颜色");
    if (!picked.isValid()) return std::nullopt;
    return picked;
  };
}

// The level only picks logColour_, which outlives the call: after a level 1 block, a level 2 block
// is red too. Trailing line ends are cut because insertBlock makes the break between blocks, so
// "a\r\nb\r\n" adds exactly two lines.
void TLogPage::AppendBlock(const std::string& block, int level) {
  if (level == 0) logColour_ = Qt::black;
  if (level == 1) logColour_ = Qt::red;
  QString text = QString::fromStdString(block);
  text.replace("\r\n", "\n");
  while (text.endsWith('\n')) text.chop(1);
  QTextCursor cursor(richLogs_->document());
  cursor.movePosition(QTextCursor::End);
  QTextCharFormat format = defaultFormat_;
  // Set after copying defaultFormat_, so the level's colour wins over one merged in from the font
  // dialog.
  format.setForeground(logColour_);
  // An empty document already has one empty block; starting another would leave a blank first
  // line.
  if (!richLogs_->document()->isEmpty()) cursor.insertBlock();
  cursor.insertText(text, format);
  richLogs_->ensureCursorVisible();
}

// A file that can't be read leaves the log as it was. The text takes defaultFormat_ alone, without
// the colour of the last block.
void TLogPage::LoadFile(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = platform::readFileBytes(file);
  if (!bytes) return;
  QString text = QString::fromStdString(platform::fromGbk(*bytes));
  text.replace("\r\n", "\n");
  while (text.endsWith('\n')) text.chop(1);
  QTextCursor cursor(richLogs_->document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(text, defaultFormat_);
}

// The file name's extension decides the format, in either letter case. Plain text gets its line
// feeds turned into CRLF before the GBK conversion, the reverse of what LoadFile does. Throws
// std::runtime_error when the write fails.
void TLogPage::SaveTo(const std::filesystem::path& file) const {
  std::string bytes;
  if (isRichTextName(file)) {
    bytes = DocumentToRtf(*richLogs_->document());
  } else {
    QString text = richLogs_->toPlainText();
    text.replace('\n', "\r\n");
    bytes = platform::toGbk(text.toStdString());
  }
  if (!platform::writeFileBytes(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

// A latching button has already toggled when its click arrives, so isChecked gives the state to
// apply: the first click on Bold finds it checked and sets the bold weight. Each format carries
// only the properties its tool changes, since applyFormat merges it and leaves the rest alone.
void TLogPage::toolClicked(Tool tool) {
  switch (tool) {
    case Save: save(); break;
    case Copy: richLogs_->copy(); break;
    case Bold: {
      QTextCharFormat format;
      format.setFontWeight(buttons_[Bold]->isChecked() ? QFont::Bold : QFont::Normal);
      applyFormat(format);
      break;
    }
    case Italic: {
      QTextCharFormat format;
      format.setFontItalic(buttons_[Italic]->isChecked());
      applyFormat(format);
      break;
    }
    case Underline: {
      QTextCharFormat format;
      format.setFontUnderline(buttons_[Underline]->isChecked());
      applyFormat(format);
      break;
    }
    case AlignLeft: applyAlignment(Qt::AlignLeft); break;
    case AlignCentre: applyAlignment(Qt::AlignHCenter); break;
    case AlignRight: applyAlignment(Qt::AlignRight); break;
    case Bullets: applyBullets(buttons_[Bullets]->isChecked()); break;
    case Font:
      if (const std::optional<FontChoice> choice = askFont(currentFont())) {
        QTextCharFormat format;
        format.setFont(choice->font);
        format.setForeground(choice->colour);
        applyFormat(format);
      }
      break;
    case Background: {
      const QTextCharFormat now = richLogs_->textCursor().charFormat();
      // Text without a background brush offers white as the dialog's starting colour.
      const QColor current = now.hasProperty(QTextFormat::BackgroundBrush) ? now.background().color() : Qt::white;
      if (const std::optional<QColor> colour = askColour(current)) {
        QTextCharFormat format;
        format.setBackground(*colour);
        applyFormat(format);
      }
      break;
    }
    // Only the text goes; defaultFormat_ and logColour_ still apply to the next block.
    case Clear: richLogs_->clear(); break;
  }
}

// A cancelled dialog does nothing. Errors are caught here because this runs inside a Qt click
// handler, which exceptions must not leave.
void TLogPage::save() {
  const std::optional<platform::SaveDialogAnswer> answer =
      platform::askSaveFileName(this, {"日志文件(*.log)|*.log|RTF文件(*.rtf)|*.rtf", "log", ""});
  if (!answer) return;
  try {
    SaveTo(answer->fileName);
  } catch (const std::exception& error) {
    MessageBoxTF(std::string("日志保存失败: ") + error.what(), platform::MB_ICONERROR, "系统提示");
  }
}

// With a selection only that text changes, and later blocks keep the old style. Without one the
// whole document is merged and defaultFormat_ with it. The cursor is a copy that is never set
// back, so selecting the document doesn't show in the edit.
void TLogPage::applyFormat(const QTextCharFormat& format) {
  QTextCursor cursor = richLogs_->textCursor();
  if (cursor.hasSelection()) {
    cursor.mergeCharFormat(format);
    return;
  }
  cursor.select(QTextCursor::Document);
  cursor.mergeCharFormat(format);
  defaultFormat_.merge(format);
}

void TLogPage::applyAlignment(Qt::Alignment alignment) {
  QTextBlockFormat format;
  // Merging changes the alignment alone; a block's indent and list stay.
  format.setAlignment(alignment);
  richLogs_->textCursor().mergeBlockFormat(format);
}

void TLogPage::applyBullets(bool on) {
  QTextCursor cursor = richLogs_->textCursor();
  const QTextBlock first = richLogs_->document()->findBlock(cursor.selectionStart());
  const QTextBlock last = richLogs_->document()->findBlock(cursor.selectionEnd());
  if (on) {
    QTextListFormat list;
    list.setStyle(QTextListFormat::ListDisc);
    // Judged by the first block only: if that is in a list already, nothing changes.
    if (!first.textList()) cursor.createList(list);
    return;
  }
  // The last block is handled before the break, so it is included; without a selection, first and
  // last are the same block.
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    if (QTextList* list = block.textList()) list->remove(block);
    QTextCursor at(block);
    // Read after the removal, so the format written back no longer ties the block to the list. The
    // indent is zeroed because remove leaves the list's indent on the block.
    QTextBlockFormat plain = block.blockFormat();
    plain.setIndent(0);
    at.setBlockFormat(plain);
    if (block == last) break;
  }
}

FontChoice TLogPage::currentFont() const {
  const QTextCharFormat format = richLogs_->textCursor().charFormat();
  // Properties the text doesn't set itself come from the document's default font, so the dialog
  // starts from what is on screen.
  const QFont font = format.font().resolve(richLogs_->document()->defaultFont());
  const QColor colour = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : Qt::black;
  return {font, colour};
}

}  // namespace cashgate
