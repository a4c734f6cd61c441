#!/usr/bin/env python3
"""Writes data/Poblacions.txt and data/TipusVia.txt from the reference extracts.

Usage: make_seed_files.py [SOURCE_FOLDER] [TARGET_FOLDER]
  SOURCE_FOLDER holds poblacions-source.csv and tipusvia-source.csv
  (default: ../shared/data beside the repository); TARGET_FOLDER is the
  repository's data/ folder (default).

Both files are written in Windows-1252 with CR LF line ends, one record per
line, fields separated by ";", without a header and without quotes:

  Poblacions.txt  key;province;INE code;town;postcode
                  the key is the town in upper case, "-" and the postcode
                  ("BARCELONA-08001"), unique over the file
  TipusVia.txt    key;name
"""

import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))


def write_lines(path, records):
    for fields in records:
        for field in fields:
            if ";" in field or '"' in field or "\r" in field or "\n" in field:
                raise SystemExit(f"{path}: field {field!r} cannot stand in a seed line")
    text = "".join(";".join(fields) + "\r\n" for fields in records)
    with open(path, "wb") as out:
        out.write(text.encode("cp1252"))  # fails on a character outside the code page
    print(f"{path}: {len(records)} lines")


def poblacions(source):
    with open(source, encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f))
    rows.sort(key=lambda r: (r["codigo_postal"], r["codigo_ine_municipio"], r["codigo_unidad_poblacional"]))
    records, seen = [], set()
    for r in rows:
        town, postcode = r["poblacion"], r["codigo_postal"]
        key = town.upper() + "-" + postcode
        # A village that straddles two municipalities is listed under both with
        # the same postcode: it is one town of the list, kept under the first.
        if key in seen:
            continue
        seen.add(key)
        ine = r["codigo_ine_municipio"] + r["codigo_unidad_poblacional"]
        records.append([key, r["provincia"], ine, town, postcode])
    return records


def tipus_via(source):
    with open(source, encoding="utf-8", newline="") as f:
        return [[r["id"], r["nom"]] for r in csv.DictReader(f)]


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(REPO), "shared", "data")
    target = sys.argv[2] if len(sys.argv) > 2 else os.path.join(REPO, "data")
    write_lines(os.path.join(target, "Poblacions.txt"), poblacions(os.path.join(source, "poblacions-source.csv")))
    write_lines(os.path.join(target, "TipusVia.txt"), tipus_via(os.path.join(source, "tipusvia-source.csv")))


if __name__ == "__main__":
    main()
