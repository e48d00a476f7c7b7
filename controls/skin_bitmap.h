#pragma once
// Nine-slice scaling of skin bitmaps: corners keep their size, edges stretch
// along their length and the centre both ways, all nearest-neighbour.
#include <QImage>
#include <string>

// Does nothing when either image is missing; dst becomes width × height.
void ScaleSkinBitmap(const QImage* src, QImage* dst, int width, int height, int corner);
// A missing file leaves dst as it was; a file that is not a picture raises
// platform::ImageFileError.
void LoadScaledSkinBitmap(const std::string& fileName, QImage* dst, int width, int height, int corner);
