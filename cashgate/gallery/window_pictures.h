#pragma once
// Window pictures laid out on a sheet, each under its caption.
#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace cashgate::sheets {

// Side by side, each under a title bar with its title.
QImage besideEachOther(const std::vector<std::pair<QString, QImage>>& pictures);
// The first picture above the second.
QImage aboveEachOther(const QImage& top, const QImage& bottom);

}  // namespace cashgate::sheets
