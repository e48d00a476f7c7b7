"""Prints a workbook's first sheet, one line per row, cells tab-separated, each
"<type>:<value>|<number format>": type n for numbers (the value as a float),
d for dates (ISO form), s for strings, f for formulas; empty for no cell.
The file is opened as a stream, so its name's extension does not matter."""
import datetime
import sys

import openpyxl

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
            else:
                shown = str(value)
            cells.append("%s:%s|%s" % (cell.data_type, shown, cell.number_format))
        sys.stdout.write("\t".join(cells) + "\n")
