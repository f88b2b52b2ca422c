#!/usr/bin/env python3
"""Writes the hand-made "Textury2.dat" fixtures of this folder: the same two
definitions as the current version 628 stores them, as version 480 stored
them (8-bit Windows-1250 text) and as version 501 stored them (wrong uids,
which a reader computes again from the pictures "kostka.bmp" holding the
bytes b"kostka" and "prkna.jpg" holding b"prkna")."""
import hashlib
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

DEFS = [
    ("Dlažba", "Žulová kostka", "kostka.bmp", 0.5, 0.25, b"kostka"),
    ("Dřevo", "Prkna", "prkna.jpg", 1.2, 1.2, b"prkna"),
]


def header(version):
    return b"VT1\x1a" + struct.pack("<HHH", version, 0, 0)


def text(s, ansi):
    if ansi:
        b = s.encode("cp1250")
        return struct.pack("<i", len(b)) + b
    b = s.encode("utf-16-le")
    return struct.pack("<i", len(b) // 2) + b


def record(d, ansi, uid):
    kat, nazev, soubor, w, h, _ = d
    out = text(kat, ansi) + text(nazev, ansi) + text(soubor, ansi)
    out += struct.pack("<dd", w, h)
    out += struct.pack("<i", len(uid)) + uid
    out += struct.pack("<i", 0)  # no picture bytes in the user's list
    return out


def write(name, version, ansi, uid_of):
    body = struct.pack("<i", len(DEFS)) + b"".join(record(d, ansi, uid_of(d)) for d in DEFS)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(header(version) + body)


write("Textury2_628.dat", 628, False, lambda d: hashlib.sha1(d[5]).digest())
write("Textury2_480.dat", 480, True, lambda d: hashlib.sha1(d[5]).digest())
write("Textury2_501.dat", 501, False, lambda d: b"wrong")
