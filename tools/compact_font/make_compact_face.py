#!/usr/bin/python3
"""Writes a copy of one face of an installed font collection that draws the
same, but keeps every glyph's box apart from its outline.

FreeType reads a glyph's box from the outline table even when it draws the
glyph from an embedded bitmap, which the Ming face does at the sizes our forms
use. Each read maps in the file's pages around it, so a window that shows a
hundred characters holds megabytes of outlines it never draws. In the copy,
each glyph is a one-part composite, just its box and a reference to its
outline, and these small records lie together at the start of the table; the
outlines follow, as glyphs of their own after the face's glyphs. Characters,
bitmaps, advances and layout tables are those of the face, so nothing draws
differently at any size or in any style.

The copy takes a family name of its own, so that it never stands in for the
installed face elsewhere. It leaves out the vertical metrics (forms set no
vertical text) and the glyph names.

usage: make_compact_face.py SOURCE FAMILY NEW_FAMILY OUTPUT
"""
import os
import struct
import sys

from fontTools.ttLib import TTCollection, TTFont, newTable
from fontTools.ttLib.tables.DefaultTable import DefaultTable

KEPT_AS_THEY_ARE = ["BDF ", "EBDT", "EBLC", "GDEF", "GPOS", "GSUB", "OS/2", "cmap", "gasp", "hhea"]
FAMILY_NAME_IDS = (1, 3, 4, 6, 16, 17, 18, 21, 22)
ARGS_ARE_XY_VALUES = 0x0002


def pick_face(collection, family):
    for font in collection.fonts:
        if font["name"].getDebugName(1) == family:
            return font
    sys.exit(f"no face named {family!r}")


def raw_table(tag, data):
    table = DefaultTable(tag)
    table.data = data
    return table


def glyph_data(face):
    count = face["maxp"].numGlyphs
    loca, glyf = face.reader["loca"], face.reader["glyf"]
    if face["head"].indexToLocFormat == 0:
        offsets = [2 * offset for offset in struct.unpack(f">{count + 1}H", loca[:2 * (count + 1)])]
    else:
        offsets = list(struct.unpack(f">{count + 1}I", loca[:4 * (count + 1)]))
    return [glyf[offsets[i]:offsets[i + 1]] for i in range(count)]


def split_boxes_from_outlines(glyphs):
    """The glyphs of the copy: a box record for each glyph of the face, then the
    outlines. A composite glyph stays as it is: it is small, and its parts are
    now box records that lead on to their outlines."""
    count = len(glyphs)
    boxes, outlines = [], []
    for index, data in enumerate(glyphs):
        simple = len(data) >= 10 and struct.unpack_from(">h", data)[0] >= 0
        if simple:
            boxes.append(struct.pack(">h", -1) + data[2:10] +
                         struct.pack(">HHbb", ARGS_ARE_XY_VALUES, count + index, 0, 0))
            outlines.append(data)
        else:
            boxes.append(data)
            outlines.append(b"")
    return boxes + outlines


def outline_tables(glyphs):
    padded = [data + b"\0" * (-len(data) % 4) for data in glyphs]
    offsets = [0]
    for data in padded:
        offsets.append(offsets[-1] + len(data))
    return b"".join(padded), struct.pack(f">{len(offsets)}I", *offsets)


def horizontal_metrics(face, count):
    """The face's advances and side bearings; each outline glyph repeats the side
    bearing of the glyph it belongs to."""
    metrics_count = face["hhea"].numberOfHMetrics
    raw = face.reader["hmtx"]
    own = raw[:4 * metrics_count + 2 * (count - metrics_count)]
    bearings = [struct.unpack_from(">h", raw, 4 * i + 2)[0] if i < metrics_count
                else struct.unpack_from(">h", raw, 4 * metrics_count + 2 * (i - metrics_count))[0]
                for i in range(count)]
    return own + struct.pack(f">{count}h", *bearings)


def glyph_limits(face, count):
    maxp = face["maxp"]
    table = newTable("maxp")
    for field, value in vars(maxp).items():
        if field != "tableTag":
            setattr(table, field, value)
    table.numGlyphs = 2 * count
    table.maxCompositePoints = max(maxp.maxCompositePoints, maxp.maxPoints)
    table.maxCompositeContours = max(maxp.maxCompositeContours, maxp.maxContours)
    table.maxComponentElements = max(maxp.maxComponentElements, 1)
    table.maxComponentDepth = maxp.maxComponentDepth + 1
    return table


def names(face, new_family):
    table = newTable("name")
    table.names = [record for record in face["name"].names if record.nameID not in FAMILY_NAME_IDS]
    for name_id, text in ((1, new_family), (3, new_family), (4, new_family),
                          (6, new_family.replace(" ", ""))):
        table.setName(text, name_id, 3, 1, 0x409)
        table.setName(text, name_id, 1, 0, 0)
    return table


def postscript_table(face):
    """The face's post table without glyph names (version 3)."""
    return raw_table("post", struct.pack(">I", 0x00030000) + face.reader["post"][4:32])


def head_table(face):
    head = bytearray(face.reader["head"])
    struct.pack_into(">h", head, 50, 1)  # long outline offsets
    return raw_table("head", bytes(head))


def compact_face(face, new_family):
    count = face["maxp"].numGlyphs
    glyf, loca = outline_tables(split_boxes_from_outlines(glyph_data(face)))
    copy = TTFont(recalcBBoxes=False, recalcTimestamp=False)
    copy.setGlyphOrder([f"g{index}" for index in range(2 * count)])
    for tag in KEPT_AS_THEY_ARE:
        if tag in face:
            copy[tag] = raw_table(tag, face.reader[tag])
    copy["head"] = head_table(face)
    copy["glyf"] = raw_table("glyf", glyf)
    copy["loca"] = raw_table("loca", loca)
    copy["hmtx"] = raw_table("hmtx", horizontal_metrics(face, count))
    copy["maxp"] = glyph_limits(face, count)
    copy["post"] = postscript_table(face)
    copy["name"] = names(face, new_family)
    return copy


def leave_page_cache(path):
    """Pages just written stay cached in large blocks, and a program that maps
    the file is then given a whole block (up to 2 MB) for each glyph it reads.
    Once dropped, the file comes back in the small blocks reading brings."""
    descriptor = os.open(path, os.O_RDONLY)
    try:
        os.fsync(descriptor)
        os.posix_fadvise(descriptor, 0, 0, os.POSIX_FADV_DONTNEED)
    finally:
        os.close(descriptor)


def main(source, family, new_family, output):
    face = pick_face(TTCollection(source, lazy=True), family)
    # Written aside and renamed, so a broken run never leaves a half file that
    # the build would take for done.
    part = output + ".part"
    compact_face(face, new_family).save(part)
    leave_page_cache(part)
    os.replace(part, output)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
