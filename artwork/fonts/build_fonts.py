"""Assembles the shipped fonts and their licences: build_fonts.py OUTPUT_FOLDER TEXT_FACE..."""

import shutil
import sys
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

import cursors
import glyphs
import mixer_icons
from shapes import Shape

EM = 2048
PIXEL = EM // 16  # both fonts are drawn for a height of 16 pixels

PICTURES_NOTICE = """\
QNGlyphsEx.qnfont and QNCursors.qnfont hold pictures of our own and pictures taken, some of them moved or scaled, from
Material Design Icons. Both fonts are under that font's licence, which follows.

"""

LICENCES = {
    "LICENSE-OpenSans.txt": ("", ["/usr/share/doc/fonts-open-sans/copyright", "/usr/share/common-licenses/Apache-2.0"]),
    "LICENSE-Pictures.txt": (PICTURES_NOTICE, ["/usr/share/doc/fonts-materialdesignicons-webfont/copyright"]),
}


def to_glyph(shape, baseline):
    """The shape is in pixels with y growing downwards, and its baseline lies at the given y."""
    pen = TTGlyphPen(None)
    for contour in shape.contours:
        points = [(round(x * PIXEL), round((baseline - y) * PIXEL)) for x, y in contour]
        pen.moveTo(points[0])
        for point in points[1:]:
            pen.lineTo(point)
        pen.closePath()
    return pen.glyph()


def write_font(path, family, pictures, baseline, ascent, descent, advances):
    """pictures maps characters to shapes. A character is an em wide unless advances says otherwise."""
    names = {char: f"uni{ord(char):04X}" for char in pictures}
    outlines = {".notdef": to_glyph(Shape(), baseline)}
    outlines.update({names[char]: to_glyph(shape, baseline) for char, shape in pictures.items()})
    widths = {names[char]: pixels * PIXEL for char, pixels in advances.items()}

    builder = FontBuilder(EM, isTTF=True)
    builder.setupGlyphOrder(list(outlines))
    builder.setupCharacterMap({ord(char): name for char, name in names.items()})
    builder.setupGlyf(outlines)
    builder.setupHorizontalMetrics({name: (widths.get(name, EM), getattr(glyph, "xMin", 0))
                                    for name, glyph in outlines.items()})
    builder.setupHorizontalHeader(ascent=ascent * PIXEL, descent=-descent * PIXEL)
    builder.setupNameTable({"familyName": family, "styleName": "Regular", "uniqueFontIdentifier": family,
                            "fullName": family, "psName": family, "version": "Version 1.0"})
    builder.setupOS2(usWinAscent=ascent * PIXEL, usWinDescent=descent * PIXEL, sTypoAscender=ascent * PIXEL,
                     sTypoDescender=-descent * PIXEL, ulCodePageRange1=1, fsType=0, fsSelection=0x40)
    builder.setupPost()
    builder.font.recalcTimestamp = False
    builder.updateHead(created=3_786_912_000, modified=3_786_912_000)  # fixed, so that builds are alike
    builder.save(path)


def main(folder, text_faces):
    folder.mkdir(parents=True, exist_ok=True)
    for face in text_faces:
        shutil.copyfile(face, folder / face.name)
    for name, (notice, sources) in LICENCES.items():
        (folder / name).write_bytes(notice.encode() + b"\n".join(Path(source).read_bytes() for source in sources))

    write_font(folder / "QNGlyphsEx.qnfont", "QNGlyphsEx", glyphs.GLYPHS | mixer_icons.GLYPHS,
               baseline=14, ascent=14, descent=2, advances=glyphs.ADVANCES)
    # A cursor's hot spot is the pixel one below the start of its line.
    write_font(folder / "QNCursors.qnfont", "QNCursors", cursors.CURSORS, baseline=0, ascent=1, descent=15, advances={})


if __name__ == "__main__":
    main(Path(sys.argv[1]), [Path(face) for face in sys.argv[2:]])
