#pragma once
// The width of the spacer column that fills a grid's room: what the other
// columns leave less a margin, and nothing once they fill the room (never a
// width below 0, which would push the columns about).
namespace cashgate {

inline int spacerWidth(int room, int used, int margin) {
  if (used >= room) return 0;
  const int left = room - used - margin;
  return left > 0 ? left : 0;
}

}  // namespace cashgate
