"""What the export must hold for each record, worked out from the record
bytes and the code page 437 table, apart from the program: the model that
the tests of the export's readers compare what they read with.
"""
import re
import uuid

RECORD = 255

# Code page 437 as the screen shows it: the pictures of bytes 1 to 31 and
# 127, which Python's codec maps to control characters, and byte 0 blank.
CONTROL_GLYPHS = (" \u263A\u263B\u2665\u2666\u2663\u2660\u2022\u25D8\u25CB\u25D9\u2642\u2640\u266A\u266B\u263C"
                  "\u25BA\u25C4\u2195\u203C\u00B6\u00A7\u25AC\u21A8\u2191\u2193\u2192\u2190\u221F\u2194\u25B2\u25BC")
GLYPHS = [CONTROL_GLYPHS[b] if b < 32 else "\u2302" if b == 127 else bytes([b]).decode("cp437") for b in range(256)]


# The last line of a five-line entry that is split: "CITY, ST 12345(-6789)".
CITY_LINE = re.compile(rb"(.*), ([A-Z]{2}) ([0-9]{5}(?:-[0-9]{4})?)", re.S)

DEFAULT_LABELS = {1: b"Comments.......(17).", 7: b"Account-No......(8)."}


def trimmed(raw):
    """A field without the blanks (bytes 32 and 0) that pad it."""
    return raw.rstrip(b" \x00")


def glyphs(raw):
    return "".join(GLYPHS[b] for b in raw)


def text(raw):
    """A field as the export writes it: trimmed, glyphs."""
    return glyphs(trimmed(raw))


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
    if all_blank(area):
        return number[:3] + b"-" + number[3:]
    return area + b"-" + number[:3] + b"-" + number[3:]


def date_text(d):
    return b"" if all_blank(d) else d[0:2] + b"/" + d[2:4] + b"/" + d[4:6]


def fnv1a(raw):
    """The 64-bit FNV-1a hash."""
    h = 0xCBF29CE484222325
    for b in raw:
        h = ((h ^ b) * 0x100000001B3) % 2**64
    return h


def uid(n, r):
    """The UUID (version 8) of positions 2 to 26 and the record number (doc/export.md)."""
    h = fnv1a(r[1:26])
    high = (h & 0xFFFFFFFFFFFF0000) | 0x8000 | ((h >> 4) & 0xFFF)
    u = uuid.UUID(int=high << 64 | 1 << 63 | n)
    assert u.version == 8 and u.variant == uuid.RFC_4122
    return str(u)


def heading(label, i, name):
    """The CSV heading of label i (raw 20 bytes): without its padding."""
    t = trimmed(label)
    if t == DEFAULT_LABELS[i]:
        return name
    width = re.fullmatch(rb"(.*)\([0-9]+\)\.?", t, re.S)
    if width:
        t = width.group(1)
    leader = re.search(rb"[. ]*\Z", t)
    if width or leader.group().count(b".") >= 2:
        t = t[:leader.start()]
    return glyphs(t) or name


def expected_entry(n, r):
    """The texts of record n (bytes r), or None when it is no counted entry."""
    kind, status = r[0:1], r[244:245]
    if kind not in (b"L", b"F") or status not in (b"A", b"D"):
        return None
    five_line = kind == b"F" and r[243] == 28
    key = r[1:26]
    e = {"record": str(n), "kind": kind.decode(), "family": "", "given": "", "middle": "", "five_line": five_line,
         "line2": "", "line3": "", "last_line": "", "uid": uid(n, r)}
    if kind == b"L":
        p1, p2, p3 = name_pieces(key)
        e["name"] = text(p1 + b" " + p2 + b" " + p3)
        e["family"], e["given"], e["middle"] = text(p1), text(p2), text(p3)
        e["full_name"] = " ".join(piece for piece in (e["given"], e["middle"], e["family"]) if piece)
    else:
        e["name"] = text(r[1:32] if five_line else key)
        e["full_name"] = e["name"]
    e["full_name"] = e["full_name"] or f"Entry {n}"
    if five_line:
        last_line = trimmed(r[125:156])
        e.update(street=text(r[94:125]), city=glyphs(last_line), state="", zip="", phone="",
                 line2=text(r[32:63]), line3=text(r[63:94]), last_line=glyphs(last_line))
        pieces = CITY_LINE.fullmatch(last_line)
        if pieces and trimmed(pieces.group(1)):
            e.update(city=text(pieces.group(1)), state=glyphs(pieces.group(2)), zip=glyphs(pieces.group(3)))
    else:
        e.update(street=text(r[88:119]), city=text(r[119:135]), state=text(r[135:137]), zip=text(zip_text(r[137:146])),
                 phone=text(phone_text(r[146:149], r[149:156])))
    e.update(account=text(r[245:253]), comments=text(r[156:173]), date=text(date_text(r[234:240])))
    return e


def extended_address(e):
    """The extended part of the card's address: lines 2 and 3."""
    return "\n".join(line for line in (e["line2"], e["line3"]) if line)


def label_lines(e):
    """The lines of a five-line entry's label, as they stand."""
    return "\n".join(line for line in (e["name"], e["line2"], e["line3"], e["street"], e["last_line"]) if line)


def entries_of(data):
    """The counted entries of a master file's bytes, in file order."""
    records = [data[i:i + RECORD] for i in range(0, len(data), RECORD)]
    return [e for e in (expected_entry(n, r) for n, r in enumerate(records, 1)) if e is not None]
