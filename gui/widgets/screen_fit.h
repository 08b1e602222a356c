#pragma once
// Windows on small or high-density screens (a 1366x768 screen, or a 1920x1080 one at scale 2).
//
// A window whose controls are placed by hand at a fixed size keeps them in a scroll area; a
// window with a layout shrinks. Either opens no larger than the screen's free area; where its
// size fits, it looks exactly as placed, without scroll bars.

#include <QSize>

class QScrollArea;
class QWidget;

namespace orvik::gui::widgets {

// Room left for the window manager's title bar and frame, in pixels.
inline constexpr int kWindowFrameAllowance = 40;

// Puts `content`, a widget of fixed size in its parent's layout, into a scroll area that takes its
// place there. Returns the scroll area (owned by the parent).
QScrollArea* ScrollContent(QWidget& content);

// The size a window opens with: `wanted`, bounded by the free area of the screen it opens on
// less kWindowFrameAllowance. With `scrolls`, a window too tall for the screen is made wider by
// a vertical scroll bar, so that only the height scrolls.
QSize FittedSize(const QWidget& window, QSize wanted, bool scrolls = false);

}  // namespace orvik::gui::widgets
