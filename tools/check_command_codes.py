#!/usr/bin/env python3
"""Checks where the program's sources name a command code by its number.

A command code is written once, as a row of the command table
(planview/command_table.cpp) or a name of its header (planview/command_codes.h),
and the main window's action and key tables name the code each action sends.
Everything else sends, dispatches and answers a command by those names; a
file listed in NAMED_STILL may still hold as many numbers as listed there (none
is left), and any other file that uses a number fails.

The command contexts looked at: WmCommand(N), PosliPrikaz(N, ...), the settings
dialogs' OtevriDialogNastaveni(..., N) and PoDialoguNastaveni(..., N), a code
compared (Kod... == N, Kod... != N), and case N: in a file that names a code.

Usage: check_command_codes.py SOURCE_ROOT    lists what is named; fails on a new file or more names
       check_command_codes.py --self-test    checks the contexts against a table of lines
"""
import re
import sys

from source_checks import program_sources, read_source, run

TABLES = {"planview/command_table.cpp", "planview/command_codes.h", "shell/main_action_table.cpp",
          "shell/main_window_keys.cpp"}
# file: how many command-context numbers it still holds
NAMED_STILL = {}
ROW = re.compile(r"^\s*\{(\d{4}),", re.M)
NAMED_CODE = re.compile(r"constexpr uint32_t k\w+ = (\d{4});")
CASE = re.compile(r"\bcase\s+(\d{4})\s*:")
CONTEXTS = [
    re.compile(r"WmCommand\(\s*(\d{4})\s*\)"),
    re.compile(r"PosliPrikaz\(\s*(\d{4})\s*,"),
    re.compile(r"(?:OtevriDialogNastaveni|PoDialoguNastaveni)\([^;]*?,\s*(\d{4})\s*[,)]"),
    re.compile(r"Kod\w*\s*[!=]=\s*(\d{4})\b"),
    CASE,
    re.compile(r"\bsipka\(\s*(\d{4})\s*,\s*(\d{4})\s*\)"),
]


def codes_of_table(root):
    """The codes of the table's rows, written there or named in its header."""
    table, names = read_source(root, "planview/command_table.cpp"), read_source(root, "planview/command_codes.h")
    return {int(c) for c in ROW.findall(table) + NAMED_CODE.findall(table) + NAMED_CODE.findall(names)}


def named_in(text, codes):
    """The command codes a source text names in a command context (case labels
    only in a text about commands: DXF group codes are numbers too)."""
    found = []
    about_commands = "Prikaz" in text or "WmCommand" in text
    for line in text.split("\n"):
        line = line.split("//")[0]
        for pattern in CONTEXTS:
            if pattern is CASE and not about_commands:
                continue
            for m in pattern.finditer(line):
                found += [int(g) for g in m.groups() if g and int(g) in codes]
    return found


def scan(root):
    codes = codes_of_table(root)
    named = {}
    for path in program_sources(root, (".h", ".cpp")):
        if path not in TABLES:
            n = named_in(read_source(root, path), codes)
            if n:
                named[path] = n
    return named


def over_the_list(root):
    return [f"{path}: names command codes {codes} by number ({len(codes)}, at most {NAMED_STILL.get(path, 0)}): "
            "use the command table's names"
            for path, codes in sorted(scan(root).items()) if len(codes) > NAMED_STILL.get(path, 0)]


# (line, codes named) with the codes 1003, 1013, 1099, 1106 and 1181 in the table
CASES = [
    ("        case Qt::Key_Home: WmCommand(1003); return true;", [1003]),
    ("        case Qt::Key_Left: return sipka(1013, 1099);", [1013, 1099]),
    ("    if (aKodPrikazu != 1106) return false;", [1106]),
    ("void NASTAVTEREN(tProjekt& P, iOknoProjektu* okno) { OtevriDialogNastaveni(P, okno, 1106); }", [1106]),
    ("    if (PosliPrikaz) PosliPrikaz(1181, 0);", [1181]),
    ("        case 1106: {  // aKodPrikazu", [1106]),
    ("        case 1106: group = 1;", []),
    ("    c.Okno.WmCommand(kPrikazTisk3D);", []),
    ("    const QSize velikost = QSize(1920, 1106);", []),
    ("    WmCommand(1004);  // not a code of the table", []),
    ("    // WmCommand(1003) in a comment", []),
]


def self_test():
    codes = {1003, 1013, 1099, 1106, 1181}
    wrong = [(line, want, named_in(line, codes)) for line, want in CASES if named_in(line, codes) != want]
    for line, want, got in wrong:
        print(f"{line!r}: expected {want}, got {got}")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(run(sys.argv, __doc__, over_the_list, self_test))
