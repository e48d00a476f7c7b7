#pragma once
// The pictures of the notification window: the title strip, its close mark,
// the header band and the message picture shown when Message.ini names none.
#include <QImage>

namespace shell {

QImage ToastTitleStrip();
QImage ToastCloseMark();
QImage ToastHeader();
QImage ToastMessagePicture();

}  // namespace shell
