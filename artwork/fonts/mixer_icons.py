"""The icons that the name editor offers, by number, on a grid of 24 x 24. Icon n is the character U+F400 + n."""

import math

from shapes import (arc, box, disc, frame, icon, line, lines, on_pixels, plot, polygon, ring, sine, spline, union)


def bars(heights, left=3, step=4, width=2, bottom=21):
    return union(box(left + i * step, bottom - h, left + i * step + width, bottom) for i, h in enumerate(heights))


def waveform(heights):
    return union(box(2.2 + i * 3, 12 - h, 4 + i * 3, 12 + h) for i, h in enumerate(heights))


def graph(function):
    return line(plot(function), 1.7)


def speakers(layout, lit):
    """A room from above: the speakers at the places named in lit are solid."""
    places = {"fl": (4, 4), "c": (12, 4), "fr": (20, 4), "sl": (4, 12), "sub": (12, 12), "sr": (20, 12),
              "rl": (4, 20), "rr": (20, 20)}
    return union(box(x - 3, y - 3, x + 3, y + 3) if name in lit.split() else frame(x - 2.5, y - 2.5, x + 2.5, y + 2.5, 1)
                 for name, (x, y) in places.items() if name in layout.split())


QUAD = "fl fr rl rr"
FIVE_ONE = QUAD + " c sub"
SEVEN_ONE = FIVE_ONE + " sl sr"
LEFT_RING, RIGHT_RING = ring(8, 12, 6.5, 1.7), ring(16, 12, 6.5, 1.7)
CYMBAL = polygon(spline("2,9 9,7 12,4 15,7 22,9"))
STAND = lines("12,9 12,18", "7,22 12,17.5 17,22", width=1.6)
BONGO = disc(6.5, 7, 5, 1.8) + polygon("1.5,9.5 6.5,10.5 11.5,9.5 9.5,19 3.5,19")
NECK = box(11, 2, 13, 11) + box(10.2, -2.5, 13.8, 2)
GUITAR_BODY = polygon(spline("12,9.5 17,9.5 16.5,14 15,15.5 18.5,18 18,25 12,25")[:-1]
                      + spline("12,25 6,25 5.5,18 9,15.5 7.5,14 7,9.5 12,9.5")[:-1])

ICONS = {
    0: icon("checkbox-blank-circle-outline"),  # none

    # Content.
    70: icon("music-note"),
    71: box(2, 15, 8, 18) + box(7, 10, 13, 13) + box(12, 5, 18, 8) + box(17, 12, 22, 15),  # melodic score
    72: union(box(x, 7, x + 4, 17) if x in (2, 12.6) else frame(x, 7, x + 4, 17, 1) for x in (2, 7.3, 12.6, 18)),  # steps
    73: line("4,18 10,7 15,14 20,6", 1.5) + disc(4, 18, 2.2) + disc(10, 7, 2.2) + disc(15, 14, 2.2) + disc(20, 6, 2.2),
    74: line(spline("4,18 12,18 12,6 20,6"), 1.7) + disc(4, 18, 2.4) + disc(20, 6, 2.4),  # automation
    75: waveform([2, 6, 9, 4, 7, 3, 1]),  # audio
    116: icon("crown"),  # master

    # Instruments.
    1: (GUITAR_BODY - disc(12, 16, 1.9) - box(9.5, 20.5, 14.5, 21.7) + NECK).turned(45).scaled(0.92, 12, 12),
    2: icon("guitar-electric"),
    3: icon("violin"),
    90: (ring(12, 18, 6.5, 1.7) + box(11, 11, 13, 16) + box(9.5, 19, 14.5, 20.5) + NECK).turned(45).scaled(0.92, 12, 12),
    8: polygon(spline("1,9 15,9 19,8.5 22,5") + spline("22,15 19,11.5 15,11 1,11")) + bars([4, 4, 4], 7, 3, 1.6, 9)
    + line(spline("7,11 4,12 4,16 10,16 16,16 16,12 13,11"), 1.5),  # trumpet
    120: icon("saxophone"),
    4: ring(12, 11, 9, 1.4, 3.5) + line([(3.7, 11)] + arc(12, 17.5, 8.3, 180, 0, 3) + [(20.3, 11)], 1.4)
    + lines("8,14 8,20", "16,14 16,20", "4,2 11,10", "21,3 14,10", width=1.4),  # snare
    5: ring(12, 11, 9) + disc(12, 11, 2.5) + lines("12,12 12,21", "7,18 4,22", "17,18 20,22", width=1.6),  # kick
    7: BONGO + BONGO.mirrored(),
    128: ring(12, 12, 8.5) + union(disc(12, 4.5, 2.6).turned(angle) for angle in range(0, 360, 60)),  # tambourine
    129: (disc(12, 7, 5, 6.5) - box(7.6, 6.3, 16.4, 7.7) + box(10.8, 13, 13.2, 24)).turned(35),  # shaker
    111: box(2, 5, 22, 19) - box(4, 7, 12, 11) - disc(15, 9, 1.5) - disc(19, 9, 1.5) - bars([4] * 4, 4, 4.4, 2.8, 17),
    123: icon("apps"),  # pads
    6: CYMBAL.turned(-15, 12, 8) + STAND,
    239: CYMBAL.moved(0, -1) + CYMBAL.turned(180, 12, 9) + box(11.2, 1, 12.8, 5) + STAND,  # hi-hat
    80: disc(12, 14, 6.5) - ring(12, 14, 2.8, 1) + lines("3,22 3,3 21,3 21,22", "9.5,3 9.5,8.5", "14.5,3 14.5,8.5", width=1.5),
    79: lines("6,20 21,20 12,5 4,18", "12,1 12,5", "11,15 22,9", width=1.6),  # triangle
    78: icon("bell"),
    121: polygon("8,7 16,7 19,20 5,20") + line("10,7 10,3.5 14,3.5 14,7", 1.5) + disc(12, 20.5, 2),  # cowbell
    89: box(2, 3, 22, 5) + union(box(4 + i * 3.5, 6, 6 + i * 3.5, 22 - i * 2.5) for i in range(5)),  # chimes
    81: union(box(2 + i * 4.2, 3 + i * 1.3, 5.2 + i * 4.2, 21 - i * 1.3) for i in range(5)),  # glockenspiel
    12: frame(2, 4, 22, 20, 1.5) + bars([9] * 3, 5.8, 4.7, 3, 14) + bars([6] * 3, 6.8, 4.7, 1, 19),  # piano
    9: bars([9, 13, 17, 13, 9], 2.6, 4, 2.8, 18) + box(2, 19, 22, 22),  # organ
    10: union(box(3 + i * 3.8, 3, 5.8 + i * 3.8, 22 - i * 2.8) for i in range(5)) + box(2, 6, 22, 8),  # pan flute
    91: (box(10, -1, 14, 25) - union(disc(12, y, 1.1) for y in (3, 11, 14.5, 18, 21.5))).turned(45),  # flute
    112: polygon(arc(8.5, 14, 6.5, -10, 270) + [(22, 7.5), (22, 11)]) - disc(8.5, 14, 2.4),  # whistle
    11: line("5,2 5,21 11,21 20,6") + line(spline("5,4 10,2 14,8 20,6")) + lines("9,4 9,21", "12,6 12,19", "15,7 15,14", width=0.9),

    # Notation.
    13: line(spline("12.5,16.5 9.5,15 11,11 17,12 17,18.5 7,19 6,11.5 14.5,6.5 14.5,1 10,2 11.5,11 14,21 11,23.5 9,21"), 1.5),
    14: line(spline("6,9 5.5,4 15,3.5 15.5,14 5,21"), 2.2) + disc(7, 9, 2.3) + disc(19, 7, 1.4) + disc(19, 12, 1.4),
    15: line([(8.5, 2)] + arc(12, 11, 3.5, 180, 0) + [(15.5, 2)]) + box(11, 14, 13, 21) + disc(12, 21, 1.8),  # diapason
    109: line(plot(lambda t: 1.6 * sine(3.5 * t), 2, 22, 6), 1.6).turned(-90)
    + union(disc(15, y, 3.5, 2.3) for y in (6, 12, 18)),  # arpeggiato

    # Synthesis.
    16: line("2,17 12,7 12,17 22,7 22,17", 1.7),  # saw
    17: line("2,12 2,6 12,6 12,18 22,18 22,12", 1.7),  # pulse
    122: graph(lambda t: 7 * sine(3 * t) * math.sin(math.pi * t)),  # wobble
    18: waveform([9, 7, 5, 3.5, 2.5, 1.5, 1]),  # sample
    19: union(polygon([(x, 4), (x + 6, 12), (x, 20)]) for x in (2, 9, 16)),  # sliced loop
    20: icon("voice"),
    21: icon("human-male"),
    22: icon("human-female"),
    23: box(4, 7, 20, 21) - disc(8.5, 11.5, 1.8) - disc(15.5, 11.5, 1.8) - bars([3] * 4, 7, 2.8, 1.6, 19)
    + box(11.2, 3, 12.8, 7) + disc(12, 3, 1.7),  # vocoder
    83: bars([18, 12, 8, 6, 4]),  # additive
    84: polygon(spline("2,7 11,7 14,4 17,10 21,20") + [(2, 20)]),  # subtractive
    85: graph(lambda t: 7 * sine(t + 2 * t ** 3)),  # FM
    86: line("2,19 6,6 18,6 22,19", 1.7),  # sustaining
    87: line([(2, 19)] + spline("5,4 7,17 14,19 22,19"), 1.7),  # plucked
    127: line(spline("3,19 11,19 13,6 18,6"), 1.7) + polygon("17,2 22,6 17,10"),  # glide

    # Effects.
    26: icon("auto-fix"),
    82: icon("arrow-compress"),
    114: line(spline("2,8 14,8 17,10 21,20")),  # low-pass
    115: line(spline("2,8 14,8 17,10 21,20")).mirrored(),
    117: icon("tune-vertical"),
    119: disc(4.5, 12, 2.5) + union(line(arc(4.5, 12, radius, -38, 38), 1.7) for radius in (6, 10.5, 15)),  # reverb
    25: icon("movie"),
    24: icon("pine-tree"),

    # Gear.
    27: lines("9,2 9,7", "15,2 15,7", "12,17 12,22") + polygon("6,7 18,7 18,14 14.5,18 9.5,18 6,14"),  # plug-in
    96: ring(12, 12, 10, 1.7) + box(10.5, 3, 13.5, 6.5) + union(disc(17, 12, 1.4).turned(a) for a in range(0, 181, 45)),
    28: icon("headphones"),
    29: icon("speaker"),
    30: icon("microphone"),
    31: (disc(12, 1, 1.5, 2) + box(10.7, 3.5, 13.3, 10) + box(9, 10.8, 15, 20) + box(11, 20, 13, 25)).turned(45),  # jack
    32: icon("disk"),
    88: icon("album"),
    124: icon("tablet"),
    36: disc(12, 12, 7) - line("12,12 8,7.5", 1.8) + line(arc(12, 12, 9.5, 130, 410), 1.3),  # knob
    35: disc(12, 6, 3.8) + box(11, 9, 13, 17) + box(4, 17, 20, 21) + box(6, 15, 9, 17),  # joystick

    # Things.
    104: icon("settings"),
    95: icon("wrench"),
    103: icon("content-cut"),
    102: icon("magnify"),
    105: icon("battery"),
    107: icon("magnet"),
    92: icon("lock"),
    110: icon("folder"),
    93: icon("link-variant"),
    106: icon("package-variant-closed"),
    113: icon("file-music"),
    94: icon("vector-polyline"),
    99: icon("clock"),
    125: icon("puzzle"),
    45: icon("star"),

    # Remarks.
    37: icon("comment-text"),
    100: icon("pencil"),
    41: icon("help"),
    42: icon("exclamation"),
    43: icon("thumb-up"),
    44: icon("thumb-down"),
    108: icon("emoticon-devil"),
    97: icon("emoticon-happy"),
    98: icon("emoticon-sad"),
    101: icon("block-helper").scaled(0.85, 12, 12),
    38: icon("eye"),
    76: icon("flip-to-front"),
    77: icon("flip-to-back"),
    126: icon("fire"),

    # One to nine.
    **{58 + number: icon(f"numeric-{number}-box") for number in range(1, 10)},

    # Routing.
    39: icon("subdirectory-arrow-right"),
    40: icon("subdirectory-arrow-left"),
    68: icon("call-split"),
    69: icon("call-merge"),
    118: icon("share"),
    33: icon("import"),
    34: icon("export"),

    # Channels.
    55: ring(12, 12, 6.5, 1.7),
    56: LEFT_RING + RIGHT_RING,
    57: disc(8, 12, 6.5) + RIGHT_RING,
    58: LEFT_RING + disc(16, 12, 6.5),
    53: speakers(QUAD, "fl fr"),
    54: speakers(QUAD, "rl rr"),
    46: speakers(FIVE_ONE, "fl fr"),
    47: speakers(FIVE_ONE, "rl rr"),
    48: speakers(FIVE_ONE, "c sub"),
    49: speakers(SEVEN_ONE, "fl fr"),
    50: speakers(SEVEN_ONE, "sl sr"),
    51: speakers(SEVEN_ONE, "rl rr"),
    52: speakers(SEVEN_ONE, "c sub"),
}

GLYPHS = {chr(0xF400 + number): on_pixels(shape) for number, shape in ICONS.items()}
