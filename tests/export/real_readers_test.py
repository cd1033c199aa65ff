#!/usr/bin/python3
"""Reads the export back with real readers: the CSV with Python's csv module,
the vCard file with vobject. The records are the sample data, five-line
entries and records with every byte value in their texts; what each field
should hold is worked out here from the record bytes and the code page 437
table, apart from the program.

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

RECORD = 255

# Code page 437 as the screen shows it: the pictures of bytes 1 to 31 and
# 127, which Python's codec maps to control characters, and byte 0 blank.
CONTROL_GLYPHS = (" \u263A\u263B\u2665\u2666\u2663\u2660\u2022\u25D8\u25CB\u25D9\u2642\u2640\u266A\u266B\u263C"
                  "\u25BA\u25C4\u2195\u203C\u00B6\u00A7\u25AC\u21A8\u2191\u2193\u2192\u2190\u221F\u2194\u25B2\u25BC")
GLYPHS = [CONTROL_GLYPHS[b] if b < 32 else "\u2302" if b == 127 else bytes([b]).decode("cp437") for b in range(256)]


def text(raw):
    """A field as the export writes it: trailing blanks (bytes 32 and 0) trimmed, glyphs."""
    return "".join(GLYPHS[b] for b in raw.rstrip(b" \x00"))


def mark_shown_as(c):
    """What a name mark shows as, or None for a plain code."""
    if c == 0:
        return ord(".")
    if c == 1:
        return ord("?")
    if 2 <= c <= 12:
        return c + 63
    if c == 60:
        return 225
    if c == 61:
        return 135
    if 166 <= c <= 255 and c != 225:
        return c - 90
    return None


def name_pieces(key):
    marks = [i for i, c in enumerate(key) if mark_shown_as(c) is not None][:2]
    if not marks:
        return key, b"", b""
    first = key[:marks[0]] + bytes([mark_shown_as(key[marks[0]])])
    if len(marks) == 1:
        return first, b"", b""
    second = key[marks[0] + 1:marks[1]] + bytes([mark_shown_as(key[marks[1]])])
    third = key[marks[1] + 1:marks[1] + 2]
    return first, second, third


def all_blank(raw):
    return all(b == 32 for b in raw)


def zip_text(z):
    if all_blank(z):
        return b""
    if all(48 <= b <= 57 for b in z[:5]) and not all_blank(z[5:]):
        return z[:5] + b"-" + z[5:]
    return z


def phone_text(area, number):
    if all_blank(area) and all_blank(number):
        return b""
    return area + b"-" + number[:3] + b"-" + number[3:]


def date_text(d):
    return b"" if all_blank(d) else d[0:2] + b"/" + d[2:4] + b"/" + d[4:6]


def expected_entry(n, r):
    """The fields of record n (bytes r), or None when it is no counted entry."""
    kind, status = r[0:1], r[244:245]
    if kind not in (b"L", b"F") or status not in (b"A", b"D"):
        return None
    five_line = kind == b"F" and r[243] == 28
    key = r[1:26]
    e = {"record": str(n), "kind": kind.decode(), "family": "", "given": "", "middle": ""}
    if kind == b"L":
        p1, p2, p3 = name_pieces(key)
        e["name"] = text(p1 + b" " + p2 + b" " + p3)
        e["family"], e["given"], e["middle"] = text(p1), text(p2), text(p3)
    else:
        e["name"] = text(r[1:32] if five_line else key)
    if five_line:
        e.update(street=text(r[94:125]), city=text(r[125:156]), state="", zip="", phone="")
    else:
        e.update(street=text(r[88:119]), city=text(r[119:135]), state=text(r[135:137]), zip=text(zip_text(r[137:146])),
                 phone=text(phone_text(r[146:149], r[149:156])))
    e.update(account=text(r[245:253]), comments=text(r[156:173]), date=text(date_text(r[234:240])))
    return e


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
    # Five-line entries, one with the characters that need quoting or escaping.
    records.append(record({0: b"F", 1: b"SMITH, \"JR\"; C\\O".ljust(31), 94: b"FLOOR 3, SUITE 5; BACK".ljust(31),
                           125: b"PORTLAND OR 97201", 156: b"Five, lines", 243: b"\x1c", 244: b"A",
                           234: b"311299", 245: b"X;1,2\\3"}))
    records.append(record({0: b"F", 1: bytes(range(128, 159)), 32: b"LINE 2", 63: b"LINE 3",
                           94: bytes(range(159, 190)), 125: bytes(range(190, 221)), 243: b"\x1c", 244: b"D"}))
    # Every byte value in every text field, in records of kind F, L and
    # five-line F, the marker byte and the status set apart.
    text_fields = [(1, 25), (88, 31), (119, 16), (135, 2), (137, 9), (146, 3), (149, 7), (156, 17), (234, 6), (245, 8)]
    for start in range(0, 256, 5):
        fields = {offset: every_byte(start + offset, width) for offset, width in text_fields}
        for kind, marker, status in ((b"F", b" ", b"A"), (b"L", bytes([start % 256]), b"D"), (b"F", b"\x1c", b"A")):
            fields_of_kind = dict(fields)
            fields_of_kind.update({0: kind, 243: marker, 244: status})
            if marker == b"\x1c":
                fields_of_kind[1] = every_byte(start, 31)
                fields_of_kind[94] = every_byte(start + 31, 31)
                fields_of_kind[125] = every_byte(start + 62, 31)
            records.append(record(fields_of_kind))
    # Records that are not entries, which are left out.
    records.append(record({0: b" ", 1: b"BLANK KIND", 244: b"A"}))
    records.append(record({0: b"L", 1: b"NO\x02STATUS\x03", 244: b"X"}))
    return records


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def check_csv(path, entries, labels):
    with open(path, "rb") as f:
        raw = f.read()
    check(all(b >= 32 or b in (13, 10) for b in raw), "a control byte in the CSV")
    check(raw.count(b"\n") == raw.count(b"\r\n") == len(entries) + 1, "rows end with CR LF")
    rows = list(csv.reader(io.StringIO(raw.decode("utf-8"), newline="")))
    check(rows[0] == ["Record", "Kind", "Name", "Family name", "Given name", "Middle initial", "Street", "City",
                      "State", "ZIP code", "Telephone", labels[7], labels[1], "Date"], f"header {rows[0]}")
    check(len(rows) == len(entries) + 1, f"{len(rows) - 1} rows for {len(entries)} entries")
    keys = ["record", "kind", "name", "family", "given", "middle", "street", "city", "state", "zip", "phone",
            "account", "comments", "date"]
    for row, e in zip(rows[1:], entries):
        check(row == [e[k] for k in keys], f"record {e['record']}: {row} != {[e[k] for k in keys]}")


def value_of(card, name):
    """The value of a property, or None when the card has none."""
    found = card.contents.get(name.lower())
    if not found:
        return None
    check(len(found) == 1, f"{name} more than once")
    return found[0].value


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
        check(value_of(card, "VERSION") == "3.0", where)
        check(value_of(card, "FN") == e["name"], f"{where}: FN {value_of(card, 'FN')!r} != {e['name']!r}")
        n = value_of(card, "N")
        check((n.family, n.given, n.additional) == (e["family"], e["given"], e["middle"]), f"{where}: N {n!r}")
        org = value_of(card, "ORG")
        check(org == ([e["name"]] if e["kind"] == "F" else None), f"{where}: ORG {org!r}")
        adr = value_of(card, "ADR")
        address = (e["street"], e["city"], e["state"], e["zip"])
        if any(address):
            check((adr.street, adr.city, adr.region, adr.code) == address, f"{where}: ADR {adr!r} != {address}")
        else:
            check(adr is None, f"{where}: ADR without an address")
        for name, key in (("TEL", "phone"), ("NOTE", "comments"), ("X-ACCOUNT-NUMBER", "account"),
                          ("X-ENTRY-DATE", "date")):
            value = value_of(card, name)
            check(value == (e[key] or None), f"{where}: {name} {value!r} != {e[key]!r}")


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
        records = [data[i:i + RECORD] for i in range(0, len(data), RECORD)]
        entries = [e for e in (expected_entry(n, r) for n, r in enumerate(records, 1)) if e is not None]
        check(any(e["kind"] == "L" for e in entries) and any(e["kind"] == "F" for e in entries), "both kinds")
        with open(os.path.join(folder, "context.json")) as f:
            context = json.load(f)
        with open(os.path.join(folder, context["labelFileName"]), "rb") as f:
            label_record = f.read()
        labels = {i: text(label_record[23 * i - 22:23 * i - 2]) or default for i, default in
                  ((1, "Comments"), (7, "Account number"))}
        for form, name in (("csv", "out.csv"), ("vcard", "out.vcf")):
            subprocess.run([addrlist, f"--export={form}", "context.json", name], cwd=folder, check=True)
        check_csv(os.path.join(folder, "out.csv"), entries, labels)
        check_vcard(os.path.join(folder, "out.vcf"), entries)
        print(f"{len(entries)} entries of {len(records)} records read back from the CSV and the vCard file")


if __name__ == "__main__":
    main()
