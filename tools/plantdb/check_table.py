#!/usr/bin/env python3
"""Validates the authored plant databank table resources/plantdb/plants.tsv.

Checks every row against the column rules in resources/plantdb/README.md:
column count, required cells (the growth rate of every woody plant), allowed coded values, numeric ranges, colour
names, crown shape names, month lists, the form of the botanical
name, text lengths in code page 1250 and unique botanical names.

Usage: check_table.py [resources/plantdb directory]
Exit status 0 when the table is valid, 1 otherwise (errors on stderr).
"""

import os
import re
import sys

COLUMNS = (
    "id botanical author czech slovak group type growth evergreen native origin "
    "height width age growth_rate plants_m2 crown leaf flower fruit bark light moisture lime "
    "uses habitats scent toxicity thorny pruning soil nutrients orn_leaf "
    "orn_flower orn_fruit orn_bark assortment flowers_from crown_young "
    "young_until combine_colours winter_cover roots suckering cut_tolerance "
    "emissions salt diseases browsing uprooting regeneration transplanting "
    "brittleness medicinal allergens poison_attraction alt_from alt_to "
    "tmean_from tmean_to tmin rain_from rain_to veg_from veg_to ph_from ph_to"
).split()

WOODY_GROUPS = {"deciduous_tree", "evergreen_tree", "conifer", "shrub", "hedge",
                "climber", "rose", "fruit"}
PERENNIAL_GROUPS = {"perennial", "grass", "fern", "bulb"}

WOODY_TYPES = {"conifer", "broadleaf", "other"}
PERENNIAL_TYPES = {"perennial", "grass", "bulb", "fern", "aquatic", "other"}

# single-choice keys (cell holds one of them or is empty)
CHOICES = {
    "growth": {"tree", "shrub", "climber"},
    "growth_rate": {"fast", "medium", "slow", "very_slow"},
    "native": {"native", "naturalised", "alien", "hybrid"},
    "lime": {"needs", "tolerates", "avoids", "neutral"},
    "scent": {"fragrant", "none", "foul"},
    "toxicity": {"none", "mild", "moderate", "severe"},
    "thorny": {"yes", "no"},
    "pruning": {"none", "regular", "yearly"},
    "assortment": {"basic", "common", "rare"},
    "combine_colours": {"yes", "no"},
    "winter_cover": {"yes", "no"},
    "medicinal": {"yes", "no"},
    "veg_from": {"oak", "beech", "spruce", "krummholz"},
    "veg_to": {"oak", "beech", "spruce", "krummholz"},
}

# comma-separated sets of keys
SETS = {
    "light": ["sun", "half", "shade"],
    "moisture": ["dry", "normal", "moist", "marsh", "water"],
    "soil": ["very_light", "light", "medium", "heavy", "very_heavy"],
    "nutrients": ["poor", "medium", "rich"],
    "uses": ["solitary", "group", "clipped_hedge", "screen", "groundcover",
             "edging", "narrow_street", "wide_street", "rockery", "container",
             "roof_garden", "framework", "temporary", "barrier", "shade", "fruit",
             "cut_flower", "drying", "garden", "reclamation", "heath", "banks"],
    "habitats": ["G", "GR", "Fr1", "Fr2", "Fr3", "SH", "H", "FS", "M", "SF", "A",
                 "B", "WR1", "WR2", "W1", "W2", "W3"],
}

# coded properties: cell holds 1..max
CODED = {
    "orn_leaf": 3, "orn_flower": 3, "orn_fruit": 3, "orn_bark": 3,
    "roots": 3, "suckering": 3, "cut_tolerance": 3, "emissions": 4, "salt": 3,
    "diseases": 3, "browsing": 3, "uprooting": 3, "regeneration": 3,
    "transplanting": 3, "brittleness": 3, "allergens": 3, "poison_attraction": 3,
}

# plain integers: (min, max)
INTEGERS = {
    "height": (1, 12000), "width": (1, 5000), "age": (1, 500),
    "flowers_from": (1, 100), "young_until": (1, 200),
    "alt_from": (0, 3000), "alt_to": (0, 3000),
    "rain_from": (100, 3000), "rain_to": (100, 3000),
}
# decimal numbers: (min, max)
DECIMALS = {
    "tmean_from": (-10.0, 30.0), "tmean_to": (-10.0, 30.0), "tmin": (-50.0, 10.0),
    "ph_from": (3.0, 9.0), "ph_to": (3.0, 9.0),
}

# columns a perennial row must leave empty, and those a woody row must leave empty
WOODY_ONLY = ["growth", "width", "age", "growth_rate", "crown", "fruit", "bark", "pruning", "soil",
              "nutrients", "orn_leaf", "orn_flower", "orn_fruit", "orn_bark",
              "assortment", "flowers_from", "crown_young", "young_until",
              "winter_cover", "roots", "suckering", "cut_tolerance", "emissions",
              "salt", "diseases", "browsing", "uprooting", "regeneration",
              "transplanting", "brittleness", "medicinal", "allergens",
              "poison_attraction", "toxicity", "thorny", "light", "moisture", "lime",
              "uses", "scent", "alt_from", "alt_to", "tmean_from", "tmean_to",
              "tmin", "rain_from", "rain_to", "veg_from", "veg_to", "ph_from",
              "ph_to"]
PERENNIAL_ONLY = ["plants_m2", "habitats", "combine_colours"]

NAME_LIMITS = {"botanical": 50, "czech": 50, "slovak": 50, "author": 20, "origin": 20}

MONTH_ITEM = re.compile(r"^(\d{1,2})(?:-(\d{1,2}))?:([a-z]+(?:/[a-z]+)*)$")
RANGE = re.compile(r"^(\d+)(?:-(\d+))?$")
# genus, then species / hybrid sign / infraspecific ranks / cultivar or group
BOTANICAL = re.compile(
    r"^(× )?[A-Z][a-z]+"                       # genus (× for a graft or intergeneric hybrid)
    r"( × [a-z][a-z-]+| [a-z][a-z-]+)?"         # species, × for a hybrid species
    r"( (subsp\.|var\.|f\.) [a-z][a-z-]+)?"     # infraspecific rank
    r"( [A-Z][a-z]+ Group)?"                    # cultivar group
    r"( '[^']+(?:’[^']*)*')?$")                 # cultivar in single quotes


def palette():
    """The program's fixed 256-entry palette as (red, green, blue) triples."""
    fixed = [(0, 0, 0), (0, 0, 175), (0, 160, 0), (0, 180, 180), (160, 0, 0),
             (160, 0, 160), (175, 175, 20), (160, 160, 160), (80, 80, 80),
             (0, 0, 255), (0, 255, 0), (0, 255, 255), (255, 0, 0), (255, 0, 255),
             (255, 255, 0), (255, 255, 255)]
    levels = (0, 51, 102, 153, 204, 255)
    cube = [(r, g, b) for r in levels for g in levels for b in levels]
    greys = [(17 * i,) * 3 for i in range(16)]
    return fixed + cube + greys + [(255, 255, 255)] * 8


def nearest_palette_index(rgb, pal):
    """Smallest sum of squared differences; the lowest index wins a tie."""
    best, best_d = 0, None
    for i, p in enumerate(pal):
        d = sum((a - b) ** 2 for a, b in zip(rgb, p))
        if best_d is None or d < best_d:
            best, best_d = i, d
    return best


def load_keys(path, column):
    keys = {}
    with open(path, encoding="utf-8") as f:
        header = f.readline().rstrip("\n").split("\t")
        idx = header.index(column)
        for line in f:
            if line.strip():
                cells = line.rstrip("\n").split("\t")
                keys[cells[0]] = cells[idx]
    return keys


def months_of(text):
    """Months (1..12) named by one 'M' or 'M-N' range; N < M wraps over the new year."""
    m = RANGE.match(text)
    a = int(m.group(1))
    b = int(m.group(2)) if m.group(2) else a
    if not (1 <= a <= 12 and 1 <= b <= 12):
        raise ValueError("month out of 1..12")
    out = []
    while True:
        out.append(a)
        if a == b:
            return out
        a = a % 12 + 1


def check_month_list(text, colours, errors, where, allow_bare, allow_alternatives):
    """A bare colour name (all twelve months) or items 'M:colour' / 'M-N:colour'
    separated by single spaces; no month may be named twice."""
    if allow_bare and " " not in text and ":" not in text:
        if text not in colours:
            errors.append(f"{where}: unknown colour '{text}'")
        return
    used = set()
    for item in text.split(" "):
        m = MONTH_ITEM.match(item)
        if not m:
            errors.append(f"{where}: bad month item '{item}'")
            continue
        rng = m.group(1) + ("-" + m.group(2) if m.group(2) else "")
        try:
            months = months_of(rng)
        except ValueError as e:
            errors.append(f"{where}: {e} in '{item}'")
            continue
        if used.intersection(months):
            errors.append(f"{where}: month named twice in '{text}'")
        used.update(months)
        names = m.group(3).split("/")
        if len(names) > 1 and not allow_alternatives:
            errors.append(f"{where}: one colour a month for a woody plant ('{item}')")
        for c in names:
            if c not in colours:
                errors.append(f"{where}: unknown colour '{c}'")


def check(folder):
    errors = []
    colours = load_keys(os.path.join(folder, "colours.tsv"), "palette")
    rgbs = load_keys(os.path.join(folder, "colours.tsv"), "rgb")
    pal = palette()
    for name, idx in colours.items():
        if not idx.isdigit() or not 1 <= int(idx) <= 254:
            errors.append(f"colours.tsv: {name}: palette index must be 1..254")
            continue
        h = rgbs[name]
        if not re.fullmatch(r"#[0-9A-Fa-f]{6}", h):
            errors.append(f"colours.tsv: {name}: rgb must be #RRGGBB")
            continue
        rgb = tuple(int(h[k:k + 2], 16) for k in (1, 3, 5))
        if nearest_palette_index(rgb, pal) != int(idx):
            errors.append(f"colours.tsv: {name}: {idx} is not the palette index nearest to {h}")
    if len(set(colours.values())) != len(colours):
        errors.append("colours.tsv: two colour names share a palette index")
    crowns = load_keys(os.path.join(folder, "crown_shapes.tsv"), "points")
    for name, pts in crowns.items():
        p = pts.split(";")
        if not 1 <= len(p) <= 5:
            errors.append(f"crown_shapes.tsv: {name}: 1..5 points")
        last_y = None
        for xy in p:
            x, y = (int(v) for v in xy.split(","))
            if not (-128 <= x <= 127 and -128 <= y <= 127):
                errors.append(f"crown_shapes.tsv: {name}: point out of signed byte range")
            if last_y is not None and y < last_y:
                errors.append(f"crown_shapes.tsv: {name}: points must run from the top down")
            last_y = y

    seen = {}
    ids = {}
    path = os.path.join(folder, "plants.tsv")
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    header = lines[0].split("\t")
    if header != COLUMNS:
        errors.append("plants.tsv: header does not name the expected columns in order")
        return errors, 0
    for no, line in enumerate(lines[1:], 2):
        where = f"plants.tsv:{no}"
        cells = line.split("\t")
        if len(cells) != len(COLUMNS):
            errors.append(f"{where}: {len(cells)} cells, expected {len(COLUMNS)}")
            continue
        r = dict(zip(COLUMNS, cells))
        for c, v in r.items():
            if v != v.strip():
                errors.append(f"{where}: {c}: leading or trailing spaces")
        bot = r["botanical"]
        if not r["id"].isdigit() or not 1 <= int(r["id"]) <= 32767:
            errors.append(f"{where}: id must be an integer 1..32767")
        elif r["id"] in ids:
            errors.append(f"{where}: id {r['id']} also used in row {ids[r['id']]}")
        else:
            ids[r["id"]] = no
        where = f"{where} ({bot})"
        for c in ("botanical", "czech", "group", "type"):
            if not r[c]:
                errors.append(f"{where}: {c} is required")
        if not BOTANICAL.match(bot):
            errors.append(f"{where}: botanical name not in the form Genus species 'Cultivar'")
        if " x " in bot:
            errors.append(f"{where}: hybrid sign must be ×")
        key = bot.lower()
        if key in seen:
            errors.append(f"{where}: duplicate of row {seen[key]}")
        seen[key] = no
        for c, limit in NAME_LIMITS.items():
            text = r[c].replace("×", "x") if c == "botanical" else r[c]
            try:
                n = len(text.encode("cp1250"))
            except UnicodeEncodeError:
                errors.append(f"{where}: {c}: character outside code page 1250")
                continue
            if n > limit:
                errors.append(f"{where}: {c}: {n} bytes, at most {limit}")

        group = r["group"]
        woody = group in WOODY_GROUPS
        if not woody and group not in PERENNIAL_GROUPS:
            errors.append(f"{where}: unknown group '{group}'")
            continue
        types = WOODY_TYPES if woody else PERENNIAL_TYPES
        if r["type"] not in types:
            errors.append(f"{where}: type '{r['type']}' not allowed for {group}")
        ev = {"yes", "no"} if woody else {"yes", "no", "winter"}
        if r["evergreen"] and r["evergreen"] not in ev:
            errors.append(f"{where}: evergreen '{r['evergreen']}' not allowed")
        for c in (PERENNIAL_ONLY if woody else WOODY_ONLY):
            if r[c]:
                errors.append(f"{where}: {c} is not used by a {'woody plant' if woody else 'perennial'}")
        if woody:
            for c in ("growth", "height", "width", "growth_rate"):
                if not r[c]:
                    errors.append(f"{where}: {c} is required for a woody plant")
        else:
            if not r["height"]:
                errors.append(f"{where}: height is required for a perennial")

        for c, allowed in CHOICES.items():
            if r[c] and r[c] not in allowed:
                errors.append(f"{where}: {c} '{r[c]}' not one of {sorted(allowed)}")
        for c, allowed in SETS.items():
            if r[c]:
                items = r[c].split(",")
                for it in items:
                    if it not in allowed:
                        errors.append(f"{where}: {c}: unknown '{it}'")
                if len(set(items)) != len(items):
                    errors.append(f"{where}: {c}: repeated item")
        for c, top in CODED.items():
            if r[c] and (not r[c].isdigit() or not 1 <= int(r[c]) <= top):
                errors.append(f"{where}: {c} must be 1..{top}")

        if woody:
            for c, (lo, hi) in INTEGERS.items():
                if r[c]:
                    if not r[c].isdigit() or not lo <= int(r[c]) <= hi:
                        errors.append(f"{where}: {c} must be an integer {lo}..{hi}")
            if r["height"].isdigit() and r["growth"] == "tree" and int(r["height"]) < 150:
                errors.append(f"{where}: a tree lower than 1.5 m")
        else:
            for c in ("height", "plants_m2"):
                if r[c]:
                    m = RANGE.match(r[c])
                    if not m:
                        errors.append(f"{where}: {c} must be 'from-to' or one number")
                    else:
                        a = int(m.group(1))
                        b = int(m.group(2) or a)
                        top = 500 if c == "height" else 100
                        if not 1 <= a <= b <= top:
                            errors.append(f"{where}: {c} range {a}-{b} outside 1..{top} or reversed")
        for c, (lo, hi) in DECIMALS.items():
            if r[c]:
                try:
                    v = float(r[c])
                    if not lo <= v <= hi:
                        raise ValueError
                except ValueError:
                    errors.append(f"{where}: {c} must be a number {lo}..{hi}")
        for a, b in (("alt_from", "alt_to"), ("rain_from", "rain_to"),
                     ("tmean_from", "tmean_to"), ("ph_from", "ph_to")):
            if r[a] and r[b]:
                try:
                    if float(r[a]) > float(r[b]):
                        errors.append(f"{where}: {a} above {b}")
                except ValueError:
                    pass

        for c in ("crown", "crown_young"):
            if r[c] and r[c] not in crowns:
                errors.append(f"{where}: unknown crown shape '{r[c]}'")
        if woody and r["bark"] and r["bark"] not in colours:
            errors.append(f"{where}: unknown bark colour '{r['bark']}'")
        for c in ("leaf", "flower", "fruit"):
            if r[c]:
                check_month_list(r[c], colours, errors, f"{where}: {c}",
                                 allow_bare=(c == "leaf"), allow_alternatives=not woody)
        if not woody:
            if r["leaf"] and (" " in r["leaf"] or ":" in r["leaf"]):
                errors.append(f"{where}: a perennial has one leaf colour")
            if r["flower"]:
                names = set()
                for item in r["flower"].split(" "):
                    m = MONTH_ITEM.match(item)
                    if m:
                        names.update(m.group(3).split("/"))
                if len(names) > 5:
                    errors.append(f"{where}: at most five flower colours")
    return errors, len(lines) - 1


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources", "plantdb")
    errors, rows = check(folder)
    for e in errors:
        print(e, file=sys.stderr)
    if errors:
        print(f"{len(errors)} error(s) in {rows} rows", file=sys.stderr)
        return 1
    print(f"plants.tsv: {rows} rows valid")
    return 0


if __name__ == "__main__":
    sys.exit(main())
