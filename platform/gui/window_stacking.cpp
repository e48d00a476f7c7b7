#include "platform/gui/window_stacking.h"

#include <xcb/xcb.h>

#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/gui/x11_display.h"

namespace platform {

namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
using TreeReply = std::unique_ptr<xcb_query_tree_reply_t, FreeReply>;

TreeReply queryTree(xcb_connection_t* connection, xcb_window_t window) {
  return TreeReply(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
}

// The root's child that holds the window: the window itself, or the frame a
// window manager put it in. 0 when it cannot be told.
xcb_window_t rootChild(xcb_connection_t* connection, xcb_window_t window) {
  for (int depth = 0; depth < 16 && window; ++depth) {
    const TreeReply tree = queryTree(connection, window);
    if (!tree) return 0;
    if (tree->parent == tree->root) return window;
    window = tree->parent;
  }
  return 0;
}

}  // namespace

std::vector<QWidget*> bottomToTop(std::vector<QWidget*> windows) {
  xcb_connection_t* connection = x11Connection();
  if (!connection || windows.empty()) return windows;
  const TreeReply root = queryTree(connection, static_cast<xcb_window_t>(windows.front()->winId()));
  if (!root) return windows;
  const TreeReply top = queryTree(connection, root->root);
  if (!top) return windows;
  const xcb_window_t* children = xcb_query_tree_children(top.get());
  const int count = xcb_query_tree_children_length(top.get());
  // Where each window stands among the root's children, bottom first; one
  // that cannot be told goes below the rest.
  std::vector<std::pair<int, QWidget*>> placed;
  for (QWidget* window : windows) {
    const xcb_window_t child = rootChild(connection, static_cast<xcb_window_t>(window->winId()));
    const int at = static_cast<int>(std::find(children, children + count, child) - children);
    placed.emplace_back(at < count ? at : -1, window);
  }
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < placed.size(); ++i) windows[i] = placed[i].second;
  return windows;
}

}  // namespace platform
