"""Prints a workbook's first sheet, one line per row, cells tab-separated:
"n:<value>|<number format>" for numbers, "s:<text>" for texts, empty for none.
The file is opened as a stream, so its name's extension does not matter."""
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
            elif isinstance(value, (int, float)) and not isinstance(value, bool):
                cells.append("n:%r|%s" % (float(value), cell.number_format))
            else:
                cells.append("s:" + str(value))
        sys.stdout.write("\t".join(cells) + "\n")
