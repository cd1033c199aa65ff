#!/usr/bin/python3
"""Reads the export back with real readers: the CSV with Python's csv module,
the vCard file with vobject. The records are the sample data, five-line
entries and records with every byte value in their texts; what each field
should hold is worked out by export_model from the record bytes, apart from
the program. Two exports of the same file must be the same, UIDs included.

usage: real_readers_test.py ADDRLIST MAKE_SAMPLE_DATA
"""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile

import vobject

sys.dont_write_bytecode = True  # no __pycache__ beside the sources
from export_model import RECORD, entries_of, extended_address, heading, label_lines


def record(fields, length=RECORD):
    """A record of blanks with bytes placed at 0-based offsets."""
    r = bytearray(b" " * length)
    for offset, value in fields.items():
        r[offset:offset + len(value)] = value
    return bytes(r)


def every_byte(start, width):
    return bytes((start + i) % 256 for i in range(width))


def extra_records():
    records = []
    # Five-line entries, with the characters that need quoting or escaping,
    # last lines that are split and one that is not.
    records.append(record({0: b"F", 1: b"SMITH, \"JR\"; C\\O".ljust(31), 94: b"FLOOR 3, SUITE 5; BACK".ljust(31),
                           125: b"PORTLAND OR 97201", 156: b"Five, lines", 243: b"\x1c", 244: b"A",
                           234: b"311299", 245: b"X;1,2\\3"}))
    records.append(record({0: b"F", 1: bytes(range(128, 159)), 32: b"LINE 2", 63: b"LINE 3",
                           94: bytes(range(159, 190)), 125: bytes(range(190, 221)), 243: b"\x1c", 244: b"D"}))
    records.append(record({0: b"F", 1: b"DR. A. \"DOC\" JONES", 32: b"C/O BIG BANK, TRUST; DEPT\\2", 63: b"",
                           94: b"1 MAIN ST", 125: b"ST. PAUL, MN 55101-1234", 243: b"\x1c", 244: b"A"}))
    records.append(record({0: b"F", 1: b"NO SECOND LINE", 63: b"ROOM 4", 125: b"SALEM, OR 97301",
                           243: b"\x1c", 244: b"A"}))
    # Blank names are found by their record number; a blank area code is
    # left out.
    records.append(record({0: b"F", 146: b"   ", 149: b"2544416", 244: b"A"}))
    records.append(record({0: b"L", 88: b"9 ELM ST", 244: b"A"}))
    # Every byte value in every text field, in records of kind F, L and
    # five-line F, the marker byte and the status set apart.
    text_fields = [(1, 25), (88, 31), (119, 16), (135, 2), (137, 9), (146, 3), (149, 7), (156, 17), (234, 6), (245, 8)]
    for start in range(0, 256, 5):
        fields = {offset: every_byte(start + offset, width) for offset, width in text_fields}
        for kind, marker, status in ((b"F", b" ", b"A"), (b"L", bytes([start % 256]), b"D"), (b"F", b"\x1c", b"A")):
            fields_of_kind = dict(fields)
            fields_of_kind.update({0: kind, 243: marker, 244: status})
            if marker == b"\x1c":
                for line in range(5):
                    fields_of_kind[1 + 31 * line] = every_byte(start + 31 * line, 31)
            records.append(record(fields_of_kind))
    # Records that are not entries, which are left out.
    records.append(record({0: b" ", 1: b"BLANK KIND", 244: b"A"}))
    records.append(record({0: b"L", 1: b"NO\x02STATUS\x03", 244: b"X"}))
    return records


def check(condition, message):
    if not condition:
        raise AssertionError(message)


CSV_KEYS = ["record", "kind", "name", "family", "given", "middle", "line2", "line3", "street", "city", "state", "zip",
            "phone", "account", "comments", "date", "uid"]


def check_csv(path, entries, headings):
    with open(path, "rb") as f:
        raw = f.read()
    check(all(b >= 32 or b in (13, 10) for b in raw), "a control byte in the CSV")
    check(raw.count(b"\n") == raw.count(b"\r\n") == len(entries) + 1, "rows end with CR LF")
    rows = list(csv.reader(io.StringIO(raw.decode("utf-8"), newline="")))
    check(rows[0] == ["Record", "Kind", "Name", "Family name", "Given name", "Middle initial", "Line 2", "Line 3",
                      "Street", "City", "State", "ZIP code", "Telephone", headings[7], headings[1], "Date", "UID"],
          f"header {rows[0]}")
    check(len(rows) == len(entries) + 1, f"{len(rows) - 1} rows for {len(entries)} entries")
    for row, e in zip(rows[1:], entries):
        check(row == [e[k] for k in CSV_KEYS], f"record {e['record']}: {row} != {[e[k] for k in CSV_KEYS]}")


def property_of(card, name):
    """The one property of that name, or None when the card has none."""
    found = card.contents.get(name.lower())
    if not found:
        return None
    check(len(found) == 1, f"{name} more than once")
    return found[0]


def value_of(card, name):
    found = property_of(card, name)
    return None if found is None else found.value


def check_vcard(path, entries):
    with open(path, "rb") as f:
        raw = f.read()
    check(all(b >= 32 or b in (13, 10) for b in raw), "a control byte in the vCard file")
    lines = raw.split(b"\r\n")
    check(lines[-1] == b"", "the file ends with CR LF")
    check(all(len(line) <= 75 for line in lines), "a line of more than 75 octets")
    check(all(not (0x80 <= line[1] <= 0xBF) for line in lines if line.startswith(b" ")),
          "a line folded inside a character")
    cards = list(vobject.readComponents(raw.decode("utf-8")))
    check(len(cards) == len(entries), f"{len(cards)} cards for {len(entries)} entries")
    for card, e in zip(cards, entries):
        where = f"record {e['record']}"
        place = "WORK" if e["kind"] == "F" else "HOME"
        check(value_of(card, "VERSION") == "3.0", where)
        check(value_of(card, "UID") == e["uid"], f"{where}: UID {value_of(card, 'UID')!r} != {e['uid']!r}")
        check(value_of(card, "FN") == e["full_name"], f"{where}: FN {value_of(card, 'FN')!r} != {e['full_name']!r}")
        n = value_of(card, "N")
        check((n.family, n.given, n.additional) == (e["family"], e["given"], e["middle"]), f"{where}: N {n!r}")
        org = value_of(card, "ORG")
        check(org == ([e["name"]] if e["kind"] == "F" and e["name"] else None), f"{where}: ORG {org!r}")
        adr = property_of(card, "ADR")
        address = (extended_address(e), e["street"], e["city"], e["state"], e["zip"])
        if any(address):
            a = adr.value
            check((a.extended, a.street, a.city, a.region, a.code) == address, f"{where}: ADR {a!r} != {address}")
            check(adr.params.get("TYPE") == [place], f"{where}: ADR {adr.params}")
        else:
            check(adr is None, f"{where}: ADR without an address")
        label = property_of(card, "LABEL")
        if e["five_line"] and label_lines(e):
            check(label.value == label_lines(e), f"{where}: LABEL {label.value!r} != {label_lines(e)!r}")
            check(label.params.get("TYPE") == [place], f"{where}: LABEL {label.params}")
        else:
            check(label is None, f"{where}: LABEL {label!r}")
        tel = property_of(card, "TEL")
        check((tel.value if tel else None) == (e["phone"] or None), f"{where}: TEL {tel!r} != {e['phone']!r}")
        if tel:
            check(tel.params.get("TYPE") == [place], f"{where}: TEL {tel.params}")
        for name, key in (("NOTE", "comments"), ("X-ACCOUNT-NUMBER", "account"), ("X-ENTRY-DATE", "date")):
            value = value_of(card, name)
            check(value == (e[key] or None), f"{where}: {name} {value!r} != {e[key]!r}")
    uids = [value_of(card, "UID") for card in cards]
    check(len(set(uids)) == len(uids), "two cards with the same UID")


def main():
    addrlist, make_sample_data = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([make_sample_data, folder], check=True, stdout=subprocess.DEVNULL)
        master = os.path.join(folder, "master.dat")
        with open(master, "rb") as f:
            data = f.read()
        data += b"".join(extra_records())
        with open(master, "wb") as f:
            f.write(data)
        entries = entries_of(data)
        check(any(e["kind"] == "L" for e in entries) and any(e["kind"] == "F" for e in entries), "both kinds")
        with open(os.path.join(folder, "context.json")) as f:
            context = json.load(f)
        with open(os.path.join(folder, context["labelFileName"]), "rb") as f:
            label_record = f.read()
        headings = {i: heading(label_record[23 * i - 22:23 * i - 2], i, name)
                    for i, name in ((1, "Comments"), (7, "Account number"))}
        for form, name in (("csv", "out.csv"), ("vcard", "out.vcf"), ("csv", "again.csv"), ("vcard", "again.vcf")):
            subprocess.run([addrlist, f"--export={form}", "context.json", name], cwd=folder, check=True)
        check_csv(os.path.join(folder, "out.csv"), entries, headings)
        check_vcard(os.path.join(folder, "out.vcf"), entries)
        for first, second in (("out.csv", "again.csv"), ("out.vcf", "again.vcf")):
            with open(os.path.join(folder, first), "rb") as a, open(os.path.join(folder, second), "rb") as b:
                check(a.read() == b.read(), f"two exports of the same file differ: {first}, {second}")
        print(f"{len(entries)} entries of {len(data) // RECORD} records read back from the CSV and the vCard file")


if __name__ == "__main__":
    main()
