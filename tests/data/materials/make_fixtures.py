#!/usr/bin/env python3
"""Writes the hand-made "Materialy.dat" fixtures of this folder:
Materialy_628.dat, 60 materials of every kind as version 628 stores them;
Materialy_500.dat, colours as one palette byte each (before 508);
Materialy_350.dat, no rotation stored (before 364);
Materialy_old.dat, the headerless first form (read as version 360)."""
import hashlib
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def header(version):
    return b"SMt\x1a" + struct.pack("<HHH", version, 0, 0)


def material(kind, hatch, scale, rot, rest, version):
    out = struct.pack("<BB", kind, hatch)
    if version > 3360:
        out += struct.pack("<b", scale)
    if version > 3630:
        out += struct.pack("<h", rot)
    if kind == 1:
        c1, c2 = rest
        out += struct.pack("<II", c1, c2) if version >= 5080 else struct.pack("<BB", c1, c2)
        return out
    if kind == 2:
        out += struct.pack("<h", rest[0])
    elif kind == 3:
        out += struct.pack("<i", len(rest[0])) + rest[0]
    else:
        return out
    if version > 3360:
        out += struct.pack("<hbb", rest[1], rest[2], rest[3])
    return out


def write(name, version, items, with_header=True):
    body = struct.pack("<i", len(items)) + b"".join(material(*i, version) for i in items)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write((header(version // 10) if with_header else b"") + body)


current = []
for i in range(60):
    kind = i % 4
    if kind == 0:
        current.append((0, 0, 0, 0, None))
    elif kind == 1:
        current.append((1, i % 8, (i % 19) - 9, 15 * i, (0xFF000000 | (i * 0x010305), 0 if i % 3 else 0x80FFFFFF)))
    elif kind == 2:
        current.append((2, 0, -(i % 90), -i, (i * 7, (i * 13) % 360, -(i % 100), i % 100)))
    else:
        current.append((3, 0, i % 90, 360 - i, (hashlib.sha1(bytes([i])).digest(), i, -5, 5)))
write("Materialy_628.dat", 6280, current)

write("Materialy_500.dat", 5000, [
    (1, 3, 10, 45, (4, 9)),
    (1, 0, 0, 0, (2, 0)),
    (2, 0, -10, 90, (123, 180, -50, 25)),
    (3, 0, 5, 0, (hashlib.sha1(b"kostka").digest(), 10, 20, 30)),
    (0, 0, 0, 0, None),
])
write("Materialy_350.dat", 3500, [
    (2, 0, 20, 0, (7, 90, 10, -10)),
    (1, 6, -20, 0, (5, 1)),
    (3, 0, 0, 0, (b"uid", 1, 2, 3)),
])
write("Materialy_old.dat", 3600, [
    (2, 0, 30, 0, (11, 0, 0, 0)),
    (1, 2, 0, 0, (3, 0)),
], with_header=False)
