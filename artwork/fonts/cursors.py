"""The faces of the cursors of QNCursors.qnfont, in pixels. The hot spot is the pixel from (0, 0) to (1, 1).

A cursor is drawn with a dark outline of one pixel around its face.
"""

from shapes import arc, box, disc, frame, line, lines, polygon, ring, spline, union

ARROW = polygon("0,0 10,10 5.6,10 8,15.2 6,16.1 3.6,10.8 0,14")
LEFT_RIGHT = polygon("-8,0.5 -3,-4 -3,-1 4,-1 4,-4 9,0.5 4,5 4,2 -3,2 -3,5")
BAR = box(0, -6, 1, 7)
START_EDGE = BAR + polygon("-7,0.5 -2,-3.5 -2,4.5") + box(3, -1, 7, 2)
SPLIT = box(-1, -7, 2, 8) + polygon("-8,0.5 -3,-3.5 -3,4.5") + polygon("9,0.5 4,-3.5 4,4.5")
FORBIDDEN = ring(0.5, 0.5, 8, 2.4) + line("-4.2,-4.2 5.2,5.2", 2.4)
HAND = polygon(arc(1, 1.2, 1.5, 180, 360) + spline("2.5,5.5 5,5 7,6 11,6.5 11,13 9,15 9,17")
               + spline("1,17 0.5,15 -2,12.5 -5,8.5 -3,7 -0.5,10")) - box(4, 8, 5, 12) - box(7, 8, 8, 12)
SMALL_UP_DOWN = polygon("14,10 17.5,14 10.5,14") + polygon("14,20 17.5,16 10.5,16")


def turned(shape, angle):
    return shape.turned(angle, 0.5, 0.5)


CURSORS = {
    "Z": ARROW,
    "u": disc(0.5, 0.5, 2.5),  # pen and touch
    "U": HAND,
    "A": union(turned(box(2, 0, 8, 1), angle) for angle in (0, 90, 180, 270)),  # cross
    "P": polygon("0.5,0 6,6 2,6 2,15 -1,15 -1,6 -5,6"),  # up arrow
    "v": polygon("-5,-7 6,-7 6,-4 1.8,0.5 6,5 6,8 -5,8 -5,5 -0.8,0.5 -5,-4") - polygon("-2.5,-4 3.5,-4 0.5,-0.8"),  # busy
    "l": FORBIDDEN,

    # Sizing and moving.
    "G": LEFT_RIGHT,
    "H": turned(LEFT_RIGHT, 90),
    "O": turned(LEFT_RIGHT, 45),
    "N": turned(LEFT_RIGHT, -45),
    "M": union(turned(polygon("-9,0.5 -5,-3 -5,0 0,0 0,1 -5,1 -5,4"), angle) for angle in (0, 90, 180, 270))
    + box(0, 0, 1, 1),
    "I": SPLIT,
    "J": turned(SPLIT, 90),

    # The left, right, top and bottom edges of a scroll bar's knob.
    "C": START_EDGE,
    "D": turned(START_EDGE, 180),
    "E": turned(START_EDGE, 90),
    "F": turned(START_EDGE, 270),

    # The arrow with a badge: drag, drag several, no drop, collapse, step a value, add, menu.
    "n": ARROW + frame(10, 13, 18, 20, 1),
    "s": ARROW + frame(10, 15, 17, 21, 1) + line("13,12.5 19.5,12.5 19.5,18", 1),
    "q": ARROW + FORBIDDEN.scaled(0.6).moved(14.2, 16.2),
    "W": ARROW + lines("10.5,16 14,12.5 17.5,16", "10.5,20 14,16.5 17.5,20", width=1.5),
    "R": ARROW + SMALL_UP_DOWN,
    "Q": ARROW + box(10, 15, 18, 17) + box(13, 12, 15, 20),
    "t": ARROW + union(box(10, y, 18, y + 1) for y in (13, 16, 19)),

    # Drawing and zooming.
    "V": polygon("0,0 4.5,1.2 14,10.7 10.7,14 1.2,4.5"),
    "m": ring(0.5, 0.5, 6, 1.8) + line("4,4 10,10", 2.6),
}
