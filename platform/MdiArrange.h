#pragma once

class QMdiArea;

// The subwindows that are not minimized, stacked one above another in
// creation order, each the full width of the area and of equal height,
// above the icons of the minimized ones, which are first lined up along the bottom.
void tileHorizontally(QMdiArea *area);

// The subwindows that are not minimized, restored to their normal size and stepped down
// and right by one title-bar height each, in creation order with the active one last and
// in front, so that every title bar stays in sight.
void cascade(QMdiArea *area);

// The minimized subwindows lined up along the bottom of the area, left to
// right in creation order; the other subwindows do not move.
void arrangeIcons(QMdiArea *area);
