"""The menu, title-bar and tool pictures of QNGlyphsEx.qnfont, on 16 x 16 pixels with the baseline at 14.

src/base/font/glyph_codes.h names those that the code uses.
"""

from shapes import Shape, box, disc, frame, icon, line, lines, on_pixels, plot, polygon, ring, sine, union

POINTER = polygon("6,4 10,8 6,12")
RADIO_RING = ring(8, 8, 5, 1)
RADIO_DOT = disc(8, 8, 2.6)


def tool(name):
    return on_pixels(icon(name))


GLYPHS = {
    " ": Shape(),

    # Menus.
    "a": POINTER,
    "b": line("10,3.5 3.5,3.5 3.5,12.5 12.5,12.5 12.5,8", 1) + line("5.3,7.2 7.8,9.7 13.8,3.2", 1.7),
    "c": frame(3, 3, 13, 13, 1),
    "d": union(box(x, y, x + 2, y + 2) for x in (5, 9) for y in (3, 7, 11)),
    "e": box(4, 7, 12, 9) + box(7, 4, 9, 12),
    "f": box(4, 7, 12, 9),
    "g": POINTER.mirrored(8),
    "h": POINTER.turned(-90, 8, 8),
    "i": POINTER.turned(90, 8, 8),
    "j": RADIO_RING,
    "k": RADIO_RING + RADIO_DOT,
    "l": RADIO_DOT,

    # Title bars: close, minimise, maximise, restore, roll up.
    "m": lines("4,4 12,12", "12,4 4,12", width=1.5),
    "n": box(4, 10, 12, 12),
    "o": box(4, 4, 12, 12) - box(5, 6, 11, 11),
    "p": frame(3, 6, 10, 13, 1) + line("6.5,6 6.5,3.5 12.5,3.5 12.5,9.5 10,9.5", 1),
    "q": box(4, 4, 12, 6) + line("4.5,11.8 8,8.3 11.5,11.8", 1.5),

    # Tools.
    "\uF01E": tool("arrow-left-bold"),
    "\uF01F": tool("arrow-right-bold"),
    "\uF024": tool("eyedropper-variant"),
    "\uF027": tool("magnet"),
    "\uF05B": tool("magnify"),
    "\uF063": line(plot(lambda t: 4.2 * sine(t), 1, 15, 8), 1.4),
    "\uF064": line("1,8 4.5,3.8 11.5,12.2 15,8", 1.4),
    "\uF0C2": tool("dice-5"),
    "\uF50B": tool("eyedropper"),

    # These stand in within text of other fonts: the midline ellipsis, the password star, the decimal mark.
    "\u22EF": union(disc(x, 9, 1.1) for x in (2.5, 6.5, 10.5)),
    "\u2605": icon("star").scaled(0.55).moved(-0.6, 2),
    "\uE5A0": polygon("2,15.5 3.8,18 0.2,18"),
}

ADVANCES = {" ": 2, "\u22EF": 13, "\u2605": 12, "\uE5A0": 0}
