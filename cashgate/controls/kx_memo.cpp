/*
 * Keeps a memo's text within a byte limit: each text change and each new limit measures the whole
 * text in GBK bytes and cuts off what lies past it.
 */
#include "cashgate/controls/kx_memo.h"

#include <QTextCursor>

#include "platform/core/gbk.h"

namespace cashgate {

TKxMemo::TKxMemo(QWidget* parent) : TKxCustomMemo(parent) {
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setTabChangesFocus(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(this, &QPlainTextEdit::textChanged, this, [this] { keepToMaxLength(); });
}

void TKxMemo::setMaxLength(int value) {
  maxLength_ = value;
  keepToMaxLength();
}

void TKxMemo::keepToMaxLength() {
  if (maxLength_ <= 0) return;
  const std::string all = text();
  if (platform::gbkWidth(all) <= static_cast<size_t>(maxLength_)) return;
  const QString kept = QString::fromStdString(platform::gbkCut(all, static_cast<size_t>(maxLength_)));
  // Blocked signals keep setPlainText from emitting textChanged, which would run this method again
  // from within itself.
  const QSignalBlocker quiet(this);
  setPlainText(kept);
  moveCursor(QTextCursor::End);
}

}  // namespace cashgate
