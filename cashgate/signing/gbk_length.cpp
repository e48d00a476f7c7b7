/*
 * Limits a line edit by the GBK width of its text instead of its character count, through a
 * validator that belongs to the edit.
 */
#include "cashgate/signing/gbk_length.h"

#include <QLineEdit>
#include <QValidator>

#include "platform/core/gbk.h"

namespace cashgate {
namespace {

class GbkLengthValidator : public QValidator {
 public:
  GbkLengthValidator(int bytes, QObject* parent) : QValidator(parent), bytes_(static_cast<size_t>(bytes)) {}

  State validate(QString& input, int&) const override {
    // There is no Intermediate state, so an edit that would exceed the limit is undone at once.
    // With a limit of 6, three Chinese characters of two bytes each fit.
    return platform::gbkWidth(input.toStdString()) <= bytes_ ? Acceptable : Invalid;
  }

 private:
  size_t bytes_;
};

}  // namespace

// setValidator takes no ownership; the edit as parent deletes the validator.
void LimitGbkLength(QLineEdit* edit, int bytes) { edit->setValidator(new GbkLengthValidator(bytes, edit)); }

}  // namespace cashgate
