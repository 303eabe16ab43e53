# Reads a CSV file with Python's own csv module (strict about quoting) and
# prints its records as JSON, so that a test can check what a spreadsheet
# program would read.
import csv
import json
import sys

# Texts of several megabytes are among what is checked.
csv.field_size_limit(64 * 1024 * 1024)
with open(sys.argv[1], newline="", encoding="utf-8-sig") as f:
    records = list(csv.reader(f, strict=True))
json.dump(records, sys.stdout)
