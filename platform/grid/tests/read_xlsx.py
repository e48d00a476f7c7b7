"""Prints a workbook's first sheet, one line per row, cells tab-separated, each
"<type>:<value>|<number format>": type n for numbers (the value as a float),
d for dates (ISO form), s for strings, f for formulas; empty for no cell.
Strings read as spreadsheet programs show them: "_xHHHH_" is the character
HHHH, "_x005F_" an underscore (openpyxl leaves the inline strings of the
workbooks written here as they stand in the file).
The file is opened as a stream, so its name's extension does not matter."""
import datetime
import re
import sys

import openpyxl

ESCAPED_CHARACTER = re.compile(r"_x([0-9A-Fa-f]{4})_")


def as_shown(text):
    return ESCAPED_CHARACTER.sub(lambda match: chr(int(match.group(1), 16)), text)


sys.stdout.reconfigure(encoding="utf-8")
with open(sys.argv[1], "rb") as stream:
    book = openpyxl.load_workbook(stream, read_only=True)
    for row in book.worksheets[0].iter_rows():
        cells = []
        for cell in row:
            value = cell.value
            if value is None:
                cells.append("")
                continue
            if isinstance(value, datetime.datetime):
                shown = value.isoformat()
            elif isinstance(value, (int, float)) and not isinstance(value, bool):
                shown = repr(float(value))
            elif cell.data_type == "s":
                shown = as_shown(value)
            else:
                shown = str(value)
            cells.append("%s:%s|%s" % (cell.data_type, shown, cell.number_format))
        sys.stdout.write("\t".join(cells) + "\n")
