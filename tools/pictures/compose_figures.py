#!/usr/bin/env python3
"""Writes the SVG drawings of the built-in pictures (people sitting and
standing, garden animals) into resources/pictures/ from the figure table
below. The SVG files are the delivered sources; run this again only to
re-author them (python3 tools/pictures/compose_figures.py resources/pictures).
Units are centimetres: a drawing is exactly as tall as its figure."""
import math
import os
import sys

SKIN = ["#f1c8a8", "#e0ac85", "#c68863", "#9c6644", "#6f4a33", "#f5d5bd"]
HAIR = ["#2b211c", "#5a3a22", "#8a5a2b", "#c8a060", "#d8d0c8", "#1c1c1c", "#a0462a"]


def f(v):
    return f"{v:.1f}"


class Svg:
    def __init__(self, w, h):
        self.w, self.h, self.parts = w, h, []
        self.y0 = 0.0  # the top of the figure: the drawing starts there

    def add(self, s):
        self.parts.append(s)

    def limb(self, pts, width, colour):
        d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts)
        self.add(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{f(width)}" '
                 f'stroke-linecap="round" stroke-linejoin="round"/>')

    def poly(self, pts, colour, round_=0):
        d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + " Z"
        extra = f' stroke="{colour}" stroke-width="{f(round_)}" stroke-linejoin="round"' if round_ else ""
        self.add(f'<path d="{d}" fill="{colour}"{extra}/>')

    def path(self, d, colour, stroke=None, sw=0):
        extra = f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linecap="round" stroke-linejoin="round"' if stroke else ""
        self.add(f'<path d="{d}" fill="{colour}"{extra}/>')

    def ellipse(self, cx, cy, rx, ry, colour):
        self.add(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{colour}"/>')

    def rect(self, x, y, w, h, colour, r=0):
        self.add(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" fill="{colour}"/>')

    def text(self):
        body = "\n  ".join(self.parts)
        hh = self.h - self.y0
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(self.w)}cm" height="{f(hh)}cm" '
                f'viewBox="0 {f(self.y0)} {f(self.w)} {f(hh)}">\n  {body}\n</svg>\n')


def shade(colour, k):
    c = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    c = [max(0, min(255, int(v * k))) for v in c]
    return "#" + "".join(f"{v:02x}" for v in c)


def head(s, cx, top, hh, skin, hair, style):
    """A head hh tall with its top at `top`, a hairstyle behind and on it."""
    rx, ry = hh * 0.40, hh * 0.5
    cy = top + ry
    if style in ("long", "bun_long"):
        s.path(f"M{f(cx - rx * 1.1)},{f(cy)} Q{f(cx - rx * 1.25)},{f(cy + hh * 0.95)} {f(cx - rx * 0.2)},{f(cy + hh * 0.9)} "
               f"L{f(cx + rx * 0.2)},{f(cy + hh * 0.9)} Q{f(cx + rx * 1.25)},{f(cy + hh * 0.95)} {f(cx + rx * 1.1)},{f(cy)} Z", hair)
    if style == "ponytail":
        s.ellipse(cx + rx * 0.9, cy + hh * 0.25, rx * 0.35, hh * 0.45, hair)
    s.ellipse(cx, cy, rx, ry, skin)
    s.ellipse(cx - rx, cy + hh * 0.05, rx * 0.14, hh * 0.12, skin)
    s.ellipse(cx + rx, cy + hh * 0.05, rx * 0.14, hh * 0.12, skin)
    if style == "bald":
        s.path(f"M{f(cx - rx)},{f(cy)} Q{f(cx - rx)},{f(cy - ry * 0.2)} {f(cx - rx * 0.85)},{f(cy - ry * 0.35)} "
               f"L{f(cx - rx * 0.7)},{f(cy)} Z", hair)
        s.path(f"M{f(cx + rx)},{f(cy)} Q{f(cx + rx)},{f(cy - ry * 0.2)} {f(cx + rx * 0.85)},{f(cy - ry * 0.35)} "
               f"L{f(cx + rx * 0.7)},{f(cy)} Z", hair)
    elif style == "cap":
        s.path(f"M{f(cx - rx * 1.05)},{f(cy - ry * 0.15)} Q{f(cx)},{f(top - hh * 0.12)} {f(cx + rx * 1.05)},{f(cy - ry * 0.15)} Z", hair)
        s.rect(cx - rx * 1.1, cy - ry * 0.25, rx * 2.2, ry * 0.16, shade(hair, 0.8), ry * 0.06)
    elif style == "hat":
        s.ellipse(cx, cy - ry * 0.3, rx * 1.7, ry * 0.14, hair)
        s.path(f"M{f(cx - rx * 0.95)},{f(cy - ry * 0.3)} Q{f(cx - rx)},{f(top - hh * 0.18)} {f(cx)},{f(top - hh * 0.2)} "
               f"Q{f(cx + rx)},{f(top - hh * 0.18)} {f(cx + rx * 0.95)},{f(cy - ry * 0.3)} Z", hair)
    else:
        # short hair or the top of long hair: a cap of hair over the forehead
        s.path(f"M{f(cx - rx * 1.04)},{f(cy + hh * 0.05)} Q{f(cx - rx * 1.1)},{f(top - hh * 0.06)} {f(cx)},{f(top - hh * 0.05)} "
               f"Q{f(cx + rx * 1.1)},{f(top - hh * 0.06)} {f(cx + rx * 1.04)},{f(cy + hh * 0.05)} "
               f"Q{f(cx + rx * 0.6)},{f(cy - ry * 0.55)} {f(cx)},{f(cy - ry * 0.5)} Q{f(cx - rx * 0.6)},{f(cy - ry * 0.55)} "
               f"{f(cx - rx * 1.04)},{f(cy + hh * 0.05)} Z", hair)
        if style in ("bun", "bun_long"):
            s.ellipse(cx, top - hh * 0.05, rx * 0.45, hh * 0.16, hair)
    # a few features, readable from afar
    eye = shade(skin, 0.35)
    s.ellipse(cx - rx * 0.38, cy + hh * 0.02, rx * 0.09, hh * 0.045, eye)
    s.ellipse(cx + rx * 0.38, cy + hh * 0.02, rx * 0.09, hh * 0.045, eye)
    s.path(f"M{f(cx - rx * 0.3)},{f(cy + ry * 0.45)} Q{f(cx)},{f(cy + ry * 0.62)} {f(cx + rx * 0.3)},{f(cy + ry * 0.45)}",
           "none", shade(skin, 0.55), hh * 0.035)


def person(p):
    """A person seen from the front, standing or seated on a garden chair or on the ground."""
    h = p["h"]
    heads = p.get("heads", 7.5)
    pose = p.get("pose", "stand")
    # standing: the figure is the drawing's height; seated: the head reaches
    # the top and the seat (or the ground) sets the size of the figure
    seat_frac = {"stand": None, "chair": 0.68, "ground": 0.84}[pose]
    hh = h / heads if pose == "stand" else (h * (seat_frac - 0.025)) / (heads * 0.53 - 0.05)
    skin, hair = p["skin"], p["hair"]
    top_c, bottom_c = p["top"], p.get("bottom", "#3b4a63")
    build = p.get("build", 1.0)
    sh_w = hh * (1.9 if heads > 6 else 1.6) * build
    w = max(sh_w * 1.9, hh * 2.6)
    if pose == "chair":
        w = max(w, sh_w * 2.2)
    if p.get("arms") == "wave":
        w += hh * 0.6
    if pose == "ground":
        w = max(w, hh * 3.4)
    s = Svg(w, h)
    cx = w / 2
    top = hh * 0.12 if pose == "stand" else h * 0.025 + hh * 0.06
    neck_y = top + hh * 0.95
    sh_y = top + hh * 1.25
    arm_w = hh * 0.32 * build
    leg_w = hh * 0.45 * build
    if pose == "stand":
        crotch = h * (1 - p.get("legs", 0.46))
        hip_w = sh_w * 0.82
    else:
        crotch = top + hh * (heads * 0.53 - 0.05)
        hip_w = sh_w * 0.9
    seat_y = crotch
    chair = p.get("chair", "#8d6e4a")
    if pose == "chair":
        # the garden chair behind: back slats, seat, legs
        bw = sh_w * 1.5
        s.rect(cx - bw / 2, sh_y - hh * 0.1, hh * 0.18, seat_y - sh_y + hh * 0.2, chair, hh * 0.05)
        s.rect(cx + bw / 2 - hh * 0.18, sh_y - hh * 0.1, hh * 0.18, seat_y - sh_y + hh * 0.2, chair, hh * 0.05)
        for k in range(3):
            s.rect(cx - bw / 2, sh_y + k * hh * 0.5, bw, hh * 0.22, chair, hh * 0.05)
        s.rect(cx - bw / 2 - hh * 0.05, seat_y - hh * 0.05, hh * 0.16, h - seat_y + hh * 0.05, shade(chair, 0.8))
        s.rect(cx + bw / 2 - hh * 0.11, seat_y - hh * 0.05, hh * 0.16, h - seat_y + hh * 0.05, shade(chair, 0.8))
    # legs
    lx = hip_w * 0.28
    shoe = p.get("shoe", "#2d2a26")
    if pose == "stand":
        dress = p.get("dress")
        spread = p.get("stride", 0.0) * hh
        foot_y = h - hh * 0.12
        s.limb([(cx - lx, crotch - hh * 0.2), (cx - lx - spread * 0.5, (crotch + foot_y) / 2), (cx - lx - spread, foot_y)],
               leg_w if not dress else leg_w * 0.6, bottom_c if not dress else skin)
        s.limb([(cx + lx, crotch - hh * 0.2), (cx + lx + spread * 0.5, (crotch + foot_y) / 2), (cx + lx + spread, foot_y)],
               leg_w if not dress else leg_w * 0.6, bottom_c if not dress else skin)
        s.ellipse(cx - lx - spread - hh * 0.06, h - hh * 0.1, leg_w * 0.6, hh * 0.1, shoe)
        s.ellipse(cx + lx + spread + hh * 0.06, h - hh * 0.1, leg_w * 0.6, hh * 0.1, shoe)
    elif pose == "chair":
        knee_y = seat_y + hh * 0.35
        s.limb([(cx - lx, seat_y - hh * 0.1), (cx - lx * 1.15, knee_y)], leg_w * 1.05, bottom_c)
        s.limb([(cx + lx, seat_y - hh * 0.1), (cx + lx * 1.15, knee_y)], leg_w * 1.05, bottom_c)
        lower = skin if p.get("shorts") else bottom_c
        s.limb([(cx - lx * 1.15, knee_y), (cx - lx * 1.2, h - hh * 0.15)], leg_w * 0.85, lower)
        s.limb([(cx + lx * 1.15, knee_y), (cx + lx * 1.2, h - hh * 0.15)], leg_w * 0.85, lower)
        s.ellipse(cx - lx * 1.25, h - hh * 0.1, leg_w * 0.6, hh * 0.1, shoe)
        s.ellipse(cx + lx * 1.25, h - hh * 0.1, leg_w * 0.6, hh * 0.1, shoe)
    else:
        # sitting on the ground, legs crossed in front
        ly = max(seat_y + hh * 0.05, h - hh * 0.3)
        s.limb([(cx - hip_w * 0.9, ly), (cx + hip_w * 0.35, ly + hh * 0.05)], leg_w, bottom_c)
        s.limb([(cx + hip_w * 0.9, ly - hh * 0.05), (cx - hip_w * 0.35, ly + hh * 0.02)], leg_w, bottom_c)
        s.ellipse(cx - hip_w * 1.0, ly, hh * 0.16, hh * 0.2, shoe)
        s.ellipse(cx + hip_w * 1.0, ly - hh * 0.05, hh * 0.16, hh * 0.2, shoe)
    # trunk
    waist_y = crotch - hh * 0.35
    dress = p.get("dress") and pose == "stand"
    if dress:
        hem = crotch + (h - crotch) * 0.45
        s.poly([(cx - sh_w / 2, sh_y), (cx + sh_w / 2, sh_y), (cx + sh_w * 0.38, waist_y - hh * 0.4),
                (cx + sh_w * 0.75, hem), (cx - sh_w * 0.75, hem), (cx - sh_w * 0.38, waist_y - hh * 0.4)], top_c, hh * 0.2)
    else:
        s.poly([(cx - sh_w / 2, sh_y), (cx + sh_w / 2, sh_y), (cx + hip_w / 2, waist_y), (cx + hip_w / 2, crotch - hh * 0.05),
                (cx - hip_w / 2, crotch - hh * 0.05), (cx - hip_w / 2, waist_y)], bottom_c, hh * 0.15)
        s.poly([(cx - sh_w / 2, sh_y), (cx + sh_w / 2, sh_y), (cx + hip_w * 0.52, waist_y + hh * 0.1),
                (cx - hip_w * 0.52, waist_y + hh * 0.1)], top_c, hh * 0.22)
    s.rect(cx - hh * 0.14, neck_y - hh * 0.1, hh * 0.28, sh_y - neck_y + hh * 0.2, skin)
    s.path(f"M{f(cx - hh * 0.22)},{f(sh_y - hh * 0.05)} Q{f(cx)},{f(sh_y + hh * 0.22)} {f(cx + hh * 0.22)},{f(sh_y - hh * 0.05)} Z",
           skin)
    # arms
    arms = p.get("arms", "down")
    # sleeves a shade darker than the trunk, so that the arms read against it
    sleeve = shade(p.get("sleeve", top_c), 0.8)
    la, lb = (cx - sh_w / 2 + arm_w * 0.35, sh_y + arm_w * 0.4), (cx + sh_w / 2 - arm_w * 0.35, sh_y + arm_w * 0.4)
    hand_r = arm_w * 0.55
    if pose != "stand":
        lap = seat_y - hh * 0.05
        pts_l = [la, (cx - sh_w * 0.62, sh_y + hh * 1.1), (cx - lx * 0.5, lap)]
        pts_r = [lb, (cx + sh_w * 0.62, sh_y + hh * 1.1), (cx + lx * 0.5, lap)]
        if arms == "wave":
            pts_r = [lb, (cx + sh_w * 0.85, sh_y + hh * 0.3), (cx + sh_w * 0.95, sh_y - hh * 0.6)]
    else:
        hand_y = crotch + hh * 0.1
        pts_l = [la, (cx - sh_w * 0.6, sh_y + hh * 1.3), (cx - sh_w * 0.62, hand_y)]
        pts_r = [lb, (cx + sh_w * 0.6, sh_y + hh * 1.3), (cx + sh_w * 0.62, hand_y)]
        if arms == "wave":
            pts_r = [lb, (cx + sh_w * 0.95, sh_y + hh * 0.2), (cx + sh_w * 1.05, sh_y - hh * 0.8)]
        elif arms == "hips":
            pts_l = [la, (cx - sh_w * 0.85, sh_y + hh * 1.0), (cx - hip_w * 0.5, waist_y)]
            pts_r = [lb, (cx + sh_w * 0.85, sh_y + hh * 1.0), (cx + hip_w * 0.5, waist_y)]
        elif arms == "hold":
            pts_l = [la, (cx - sh_w * 0.6, sh_y + hh * 1.2), (cx - sh_w * 0.15, sh_y + hh * 1.5)]
            pts_r = [lb, (cx + sh_w * 0.6, sh_y + hh * 1.2), (cx + sh_w * 0.15, sh_y + hh * 1.5)]
    for pts in (pts_l, pts_r):
        s.limb(pts[:2], arm_w * 1.05, sleeve)
        s.limb(pts[1:], arm_w * 0.9, shade(skin, 0.95) if p.get("short_sleeves") else sleeve)
        s.ellipse(pts[-1][0], pts[-1][1], hand_r, hand_r * 1.1, skin)
    if p.get("bag"):
        bx, by = pts_l[-1]
        s.limb([(bx, by), (bx, by + hh * 0.35)], hh * 0.05, shade(p["bag"], 0.7))
        s.rect(bx - hh * 0.45, by + hh * 0.3, hh * 0.9, hh * 0.75, p["bag"], hh * 0.12)
    if p.get("book") and pose != "stand":
        s.rect(cx - hh * 0.45, seat_y - hh * 0.55, hh * 0.9, hh * 0.6, p["book"], hh * 0.04)
    if arms == "hold" and p.get("cup"):
        s.rect(cx - hh * 0.18, sh_y + hh * 1.2, hh * 0.36, hh * 0.42, p["cup"], hh * 0.06)
    if p.get("scarf"):
        s.rect(cx - sh_w * 0.3, sh_y - hh * 0.12, sh_w * 0.6, hh * 0.3, p["scarf"], hh * 0.12)
        s.rect(cx + sh_w * 0.05, sh_y, hh * 0.3, hh * 1.0, p["scarf"], hh * 0.1)
    head(s, cx, top, hh, skin, hair, p.get("hairstyle", "short"))
    return s


# --- animals, side view ---------------------------------------------------

def dog(h, coat, pose="stand", ear="#5b3a22"):
    if pose == "sit":
        w = h * 0.85
        s = Svg(w, h)
        u = h / 55
        s.path(f"M{f(10*u)},{f(53*u)} Q{f(4*u)},{f(30*u)} {f(20*u)},{f(20*u)} L{f(32*u)},{f(20*u)} Q{f(40*u)},{f(36*u)} {f(38*u)},{f(53*u)} Z", coat)
        s.limb([(30 * u, 30 * u), (31 * u, 53 * u)], 5 * u, shade(coat, 0.9))
        s.ellipse(36 * u, 52 * u, 4 * u, 2 * u, shade(coat, 0.8))
        s.ellipse(14 * u, 51 * u, 7 * u, 3 * u, shade(coat, 0.85))
        s.path(f"M{f(8*u)},{f(50*u)} Q{f(0*u)},{f(48*u)} {f(2*u)},{f(40*u)}", "none", coat, 3 * u)
        s.ellipse(30 * u, 12 * u, 9 * u, 8 * u, coat)
        s.path(f"M{f(33*u)},{f(9*u)} L{f(45*u)},{f(12*u)} Q{f(47*u)},{f(17*u)} {f(42*u)},{f(18*u)} L{f(33*u)},{f(18*u)} Z", coat)
        s.ellipse(45 * u, 12.5 * u, 1.8 * u, 1.4 * u, "#222")
        s.path(f"M{f(24*u)},{f(6*u)} Q{f(20*u)},{f(14*u)} {f(23*u)},{f(21*u)} Q{f(27*u)},{f(14*u)} {f(27*u)},{f(6*u)} Z", ear)
        s.ellipse(33 * u, 10 * u, 1.2 * u, 1.2 * u, "#222")
        s.y0 = 4 * u
        return s
    w = h * 1.45
    s = Svg(w, h)
    u = h / 70
    s.limb([(72 * u, 30 * u), (84 * u, 16 * u)], 3.5 * u, coat)
    for x, k in ((22, 0.8), (62, 0.8), (28, 1.0), (68, 1.0)):
        s.limb([(x * u, 36 * u), (x * u + 1 * u, 55 * u), (x * u - 0.5 * u, 67 * u)], 6 * u, shade(coat, k))
        s.ellipse(x * u + 1.5 * u, 67.5 * u, 4 * u, 2 * u, shade(coat, k * 0.8))
    s.path(f"M{f(16*u)},{f(30*u)} Q{f(18*u)},{f(20*u)} {f(40*u)},{f(22*u)} L{f(70*u)},{f(24*u)} Q{f(78*u)},{f(30*u)} {f(72*u)},{f(42*u)} "
           f"Q{f(45*u)},{f(47*u)} {f(22*u)},{f(42*u)} Q{f(14*u)},{f(38*u)} {f(16*u)},{f(30*u)} Z", coat)
    s.path(f"M{f(14*u)},{f(30*u)} L{f(10*u)},{f(14*u)} L{f(22*u)},{f(18*u)} L{f(26*u)},{f(30*u)} Z", coat)
    s.ellipse(12 * u, 11 * u, 8 * u, 7 * u, coat)
    s.path(f"M{f(8*u)},{f(8*u)} L{f(-2*u+2*u)},{f(11*u)} Q{f(0*u)},{f(16*u)} {f(6*u)},{f(16*u)} L{f(12*u)},{f(15*u)} Z", coat)
    s.ellipse(1.5 * u, 11 * u, 1.6 * u, 1.3 * u, "#222")
    s.path(f"M{f(14*u)},{f(4*u)} Q{f(20*u)},{f(10*u)} {f(17*u)},{f(19*u)} Q{f(12*u)},{f(12*u)} {f(12*u)},{f(5*u)} Z", ear)
    s.ellipse(8.5 * u, 8.5 * u, 1.1 * u, 1.1 * u, "#222")
    s.y0 = 4 * u
    return s


def horse(h, coat, mane, pony=False):
    w = h * (1.25 if not pony else 1.3)
    s = Svg(w, h)
    u = h / 220
    k = 1.0
    for x, sh in ((60, 0.8), (150, 0.8), (70, 1.0), (160, 1.0)):
        s.limb([(x * u, 120 * u), (x * u + 3 * u, 170 * u), (x * u, 212 * u)], 13 * u * k, shade(coat, sh))
        s.rect(x * u - 8 * u, 208 * u, 16 * u, 10 * u, "#3a2a20", 3 * u)
    s.path(f"M{f(175*u)},{f(95*u)} Q{f(205*u)},{f(100*u)} {f(200*u)},{f(175*u)} Q{f(190*u)},{f(130*u)} {f(172*u)},{f(110*u)} Z", mane)
    s.path(f"M{f(55*u)},{f(90*u)} Q{f(110*u)},{f(80*u)} {f(170*u)},{f(88*u)} Q{f(185*u)},{f(110*u)} {f(172*u)},{f(135*u)} "
           f"Q{f(110*u)},{f(145*u)} {f(58*u)},{f(135*u)} Q{f(45*u)},{f(112*u)} {f(55*u)},{f(90*u)} Z", coat)
    s.path(f"M{f(52*u)},{f(100*u)} L{f(30*u)},{f(40*u)} Q{f(40*u)},{f(28*u)} {f(52*u)},{f(32*u)} L{f(85*u)},{f(95*u)} Z", coat)
    s.path(f"M{f(30*u)},{f(28*u)} Q{f(20*u)},{f(26*u)} {f(6*u)},{f(60*u)} Q{f(4*u)},{f(72*u)} {f(16*u)},{f(72*u)} "
           f"Q{f(30*u)},{f(60*u)} {f(44*u)},{f(40*u)} Z", coat)
    s.path(f"M{f(50*u)},{f(34*u)} Q{f(70*u)},{f(55*u)} {f(84*u)},{f(92*u)} L{f(74*u)},{f(92*u)} Q{f(58*u)},{f(60*u)} {f(42*u)},{f(34*u)} Z", mane)
    s.path(f"M{f(36*u)},{f(26*u)} L{f(40*u)},{f(8*u)} L{f(46*u)},{f(28*u)} Z", coat)
    s.ellipse(27 * u, 40 * u, 3 * u, 3 * u, "#1e1a18")
    s.ellipse(10 * u, 66 * u, 2.5 * u, 2 * u, "#1e1a18")
    s.y0 = 9 * u
    return s


def cat(h, coat, pose="sit"):
    if pose == "sit":
        w = h * 0.8
        s = Svg(w, h)
        u = h / 24
        s.path(f"M{f(13*u)},{f(23*u)} Q{f(19*u)},{f(24*u)} {f(18*u)},{f(15*u)}", "none", coat, 1.5 * u)
        s.path(f"M{f(3*u)},{f(23.5*u)} Q{f(1*u)},{f(14*u)} {f(7*u)},{f(9*u)} L{f(10*u)},{f(9*u)} Q{f(15*u)},{f(14*u)} {f(13*u)},{f(23.5*u)} Z", coat)
        s.ellipse(8.5 * u, 6.5 * u, 4.2 * u, 3.8 * u, coat)
        s.poly([(5 * u, 5 * u), (5.2 * u, 0.4 * u), (8 * u, 3 * u)], coat)
        s.poly([(12 * u, 5 * u), (11.8 * u, 0.4 * u), (9 * u, 3 * u)], coat)
        s.ellipse(7 * u, 6.2 * u, 0.6 * u, 0.8 * u, "#c8d84a")
        s.ellipse(10 * u, 6.2 * u, 0.6 * u, 0.8 * u, "#c8d84a")
        s.ellipse(8.5 * u, 7.8 * u, 0.5 * u, 0.35 * u, "#d88a8a")
        return s
    w = h * 2.0
    s = Svg(w, h)
    u = h / 24
    s.path(f"M{f(38*u)},{f(10*u)} Q{f(46*u)},{f(6*u)} {f(44*u)},{f(1.5*u)}", "none", coat, 1.6 * u)
    for x in (12, 16, 33, 37):
        s.limb([(x * u, 13 * u), (x * u, 23 * u)], 2.2 * u, shade(coat, 0.9 if x in (16, 37) else 0.75))
    s.path(f"M{f(10*u)},{f(11*u)} Q{f(12*u)},{f(7*u)} {f(24*u)},{f(8*u)} Q{f(38*u)},{f(7*u)} {f(39*u)},{f(12*u)} "
           f"Q{f(38*u)},{f(17*u)} {f(24*u)},{f(16*u)} Q{f(10*u)},{f(17*u)} {f(10*u)},{f(11*u)} Z", coat)
    s.ellipse(7 * u, 8 * u, 4.2 * u, 3.6 * u, coat)
    s.poly([(4 * u, 6 * u), (3.6 * u, 1.5 * u), (7 * u, 4.5 * u)], coat)
    s.poly([(9 * u, 5.5 * u), (10 * u, 1.2 * u), (11 * u, 6.5 * u)], coat)
    s.ellipse(5 * u, 7.5 * u, 0.6 * u, 0.8 * u, "#c8d84a")
    s.y0 = 1.3 * u
    return s


def hen(h, plumage):
    w = h * 1.0
    s = Svg(w, h)
    u = h / 40
    s.limb([(17 * u, 30 * u), (16 * u, 39 * u)], 1.2 * u, "#e0a020")
    s.limb([(23 * u, 30 * u), (24 * u, 39 * u)], 1.2 * u, "#e0a020")
    s.path(f"M{f(28*u)},{f(22*u)} Q{f(36*u)},{f(10*u)} {f(38*u)},{f(6*u)} Q{f(40*u)},{f(18*u)} {f(34*u)},{f(28*u)} Z", shade(plumage, 0.8))
    s.ellipse(21 * u, 24 * u, 13 * u, 8.5 * u, plumage)
    s.path(f"M{f(9*u)},{f(20*u)} Q{f(8*u)},{f(10*u)} {f(12*u)},{f(7*u)} L{f(16*u)},{f(12*u)} Q{f(16*u)},{f(18*u)} {f(14*u)},{f(22*u)} Z", plumage)
    s.ellipse(11.5 * u, 7.5 * u, 4 * u, 4 * u, plumage)
    s.path(f"M{f(9*u)},{f(4.5*u)} Q{f(10*u)},{f(0.5*u)} {f(12*u)},{f(3*u)} Q{f(13.5*u)},{f(0*u)} {f(15*u)},{f(4.5*u)} Z", "#d8282a")
    s.poly([(7.6 * u, 7 * u), (4.2 * u, 8.2 * u), (7.6 * u, 9.2 * u)], "#e8a818")
    s.ellipse(9 * u, 11 * u, 1.1 * u, 1.8 * u, "#d8282a")
    s.ellipse(10.5 * u, 6.8 * u, 0.7 * u, 0.7 * u, "#222")
    s.y0 = 1.0 * u
    s.path(f"M{f(16*u)},{f(22*u)} Q{f(22*u)},{f(19*u)} {f(28*u)},{f(24*u)} Q{f(22*u)},{f(28*u)} {f(16*u)},{f(22*u)} Z", shade(plumage, 0.85))
    return s


def duck(h, body, headc):
    w = h * 1.15
    s = Svg(w, h)
    u = h / 35
    s.limb([(19 * u, 28 * u), (19 * u, 34 * u)], 1.3 * u, "#f08a24")
    s.ellipse(17.5 * u, 34.2 * u, 3 * u, 0.8 * u, "#f08a24")
    s.path(f"M{f(8*u)},{f(22*u)} Q{f(10*u)},{f(14*u)} {f(24*u)},{f(15*u)} Q{f(37*u)},{f(14*u)} {f(39*u)},{f(10*u)} "
           f"Q{f(39*u)},{f(24*u)} {f(26*u)},{f(29*u)} Q{f(10*u)},{f(31*u)} {f(8*u)},{f(22*u)} Z", body)
    s.limb([(11 * u, 18 * u), (9 * u, 10 * u)], 4.5 * u, headc)
    s.ellipse(9 * u, 6.5 * u, 4.5 * u, 4 * u, headc)
    s.path(f"M{f(5*u)},{f(6*u)} Q{f(0.5*u)},{f(6.5*u)} {f(0.3*u)},{f(8.5*u)} Q{f(3*u)},{f(9*u)} {f(5.5*u)},{f(8.5*u)} Z", "#f0b020")
    s.ellipse(7.5 * u, 5.3 * u, 0.7 * u, 0.7 * u, "#111")
    s.y0 = 2.6 * u
    s.path(f"M{f(15*u)},{f(19*u)} Q{f(25*u)},{f(16*u)} {f(33*u)},{f(20*u)} Q{f(24*u)},{f(25*u)} {f(15*u)},{f(19*u)} Z", shade(body, 0.8))
    return s


def P(**k):
    return ("person", k)


FIGURES = {
    # adults sitting on a garden chair (1.4 m with the chair)
    "AA_001": P(h=140, pose="chair", skin=SKIN[0], hair=HAIR[1], top="#c0392b", bottom="#34495e", book="#f2e6c8"),
    "AA_002": P(h=140, pose="chair", skin=SKIN[2], hair=HAIR[0], top="#f3f0e6", bottom="#556b2f", hairstyle="long",
                arms="down", chair="#7a5c3e"),
    "AA_003": P(h=170, skin=SKIN[0], hair=HAIR[2], top="#2e86c1", bottom="#2c3e50", arms="down"),
    "AA_004": P(h=170, skin=SKIN[1], hair=HAIR[0], top="#e67e22", bottom="#3d3d3d", hairstyle="ponytail", dress=False),
    "AB_001": P(h=140, pose="chair", skin=SKIN[3], hair=HAIR[5], top="#16a085", bottom="#3b3b45", arms="wave"),
    "AB_002": P(h=140, pose="chair", skin=SKIN[0], hair=HAIR[4], top="#8e6f9e", bottom="#5d6d7e", hairstyle="bun",
                book="#3a6ea5"),
    "AC_001": P(h=170, skin=SKIN[2], hair=HAIR[1], top="#27ae60", bottom="#1f3a5f", arms="hold", cup="#f5f5f5"),
    "AC_002": P(h=140, pose="chair", skin=SKIN[1], hair=HAIR[2], top="#d35400", bottom="#2d3436", hairstyle="cap",
                shorts=True, short_sleeves=True),
    "AC_003": P(h=170, skin=SKIN[5], hair=HAIR[3], top="#f7dc6f", bottom="#5b7fa6", hairstyle="long", dress=True,
                short_sleeves=True),
    "AC_004": P(h=180, skin=SKIN[1], hair=HAIR[0], top="#566573", bottom="#212f3d", build=1.1, arms="hips"),
    "AD_001": P(h=170, skin=SKIN[4], hair=HAIR[5], top="#a93226", bottom="#1c2833", bag="#6d4c41"),
    "AE_001": P(h=160, skin=SKIN[0], hair=HAIR[6], top="#5dade2", bottom="#f4f6f7", hairstyle="long", dress=True),
    "AF_001": P(h=160, skin=SKIN[2], hair=HAIR[1], top="#af7ac5", bottom="#424949", hairstyle="bun", bag="#b03a2e"),
    "AF_002": P(h=150, skin=SKIN[0], hair=HAIR[4], top="#7d6608", bottom="#4d5656", hairstyle="hat", scarf="#c0392b",
                build=1.05),
    "AG_001": P(h=170, skin=SKIN[3], hair=HAIR[0], top="#1abc9c", bottom="#2e4053", arms="wave", short_sleeves=True),
    "AG_002": P(h=170, skin=SKIN[1], hair=HAIR[2], top="#ec7063", bottom="#34495e", hairstyle="ponytail", stride=0.5),
    "AG_003": P(h=140, pose="chair", skin=SKIN[5], hair=HAIR[3], top="#48c9b0", bottom="#f0e6d2", hairstyle="long",
                short_sleeves=True, shorts=True),
    "AG_004": P(h=140, pose="chair", skin=SKIN[4], hair=HAIR[0], top="#f4d03f", bottom="#283747", hairstyle="bald"),
    "AH_001": P(h=140, pose="chair", skin=SKIN[0], hair=HAIR[1], top="#5499c7", bottom="#6e2c00", arms="down",
                chair="#9a7b5a"),
    "AH_002": P(h=140, pose="chair", skin=SKIN[2], hair=HAIR[6], top="#c39bd3", bottom="#1b4f72", hairstyle="bun_long",
                book="#27ae60"),
    "AH_003": P(h=170, skin=SKIN[0], hair=HAIR[4], top="#7f8c8d", bottom="#2c3e50", hairstyle="bald", arms="hold",
                cup="#d35400"),
    "AH_004": P(h=170, skin=SKIN[3], hair=HAIR[5], top="#e74c3c", bottom="#17202a", hairstyle="long", dress=True),
    "AH_005": P(h=140, pose="chair", skin=SKIN[1], hair=HAIR[2], top="#229954", bottom="#4a235a", hairstyle="ponytail",
                arms="wave"),
    "AI_001": P(h=170, skin=SKIN[5], hair=HAIR[3], top="#3498db", bottom="#f5f5f5", hairstyle="cap", short_sleeves=True),
    "AI_002": P(h=170, skin=SKIN[2], hair=HAIR[0], top="#f39c12", bottom="#5d4037", hairstyle="bun", bag="#2c3e50"),
    "AI_003": P(h=140, pose="chair", skin=SKIN[3], hair=HAIR[1], top="#95a5a6", bottom="#1a5276", hairstyle="hat"),
    # animals
    "ZA_001": ("dog", dict(h=70, coat="#c8964a", ear="#9a6a30")),
    "ZA_002": ("pony", dict(h=130, coat="#8a6a4a", mane="#3b2a1e")),
    "ZB_001": ("horse", dict(h=220, coat="#6b3e22", mane="#231710")),
    "ZC_001": ("dog_sit", dict(h=55, coat="#2b2b2b", ear="#1a1a1a")),
    "ZC_002": ("dog", dict(h=65, coat="#e8e0d0", ear="#9a7a5a")),
    "ZD_001": ("cat_sit", dict(h=24, coat="#9a9a9a")),
    "ZD_002": ("hen", dict(h=40, plumage="#b5652a")),
    "ZD_003": ("cat_walk", dict(h=24, coat="#d9822b")),
    "ZE_001": ("duck", dict(h=35, body="#d8cfbf", headc="#2e7d4f")),
    # children
    "AJ_001": P(h=50, pose="ground", heads=4.2, skin=SKIN[0], hair=HAIR[3], top="#f1948a", bottom="#85c1e9"),
    "AJ_002": P(h=50, pose="ground", heads=4.2, skin=SKIN[2], hair=HAIR[1], top="#82e0aa", bottom="#f7dc6f",
                hairstyle="long"),
    "AJ_003": P(h=110, heads=5.8, legs=0.42, skin=SKIN[1], hair=HAIR[2], top="#5dade2", bottom="#1f618d", arms="wave",
                short_sleeves=True),
    "AJ_004": P(h=175, skin=SKIN[0], hair=HAIR[0], top="#196f3d", bottom="#273746", build=1.05, arms="hold",
                cup="#e5e7e9"),
    "AJ_005": P(h=155, heads=7, skin=SKIN[3], hair=HAIR[0], top="#ff7f50", bottom="#2e4053", hairstyle="ponytail"),
    "AJ_006": P(h=170, skin=SKIN[5], hair=HAIR[6], top="#a569bd", bottom="#212f3c", hairstyle="long", bag="#f5b041"),
    "AJ_007": P(h=170, skin=SKIN[2], hair=HAIR[5], top="#cb4335", bottom="#17202a", hairstyle="cap", stride=0.45),
    "AJ_008": P(h=120, heads=6, legs=0.43, skin=SKIN[0], hair=HAIR[3], top="#f4d03f", bottom="#af601a",
                hairstyle="ponytail", dress=True, short_sleeves=True),
    "AJ_009": P(h=170, skin=SKIN[4], hair=HAIR[0], top="#2874a6", bottom="#d5d8dc", arms="hips", short_sleeves=True),
    "AJ_010": P(h=80, pose="chair", heads=5, skin=SKIN[1], hair=HAIR[2], top="#48c9b0", bottom="#2e86c1",
                chair="#d35454", shorts=True),
    "AJ_011": P(h=80, heads=4.6, legs=0.4, skin=SKIN[0], hair=HAIR[3], top="#f5b7b1", bottom="#f9e79f", dress=True,
                short_sleeves=True),
    "AJ_012": P(h=80, heads=4.6, legs=0.4, skin=SKIN[2], hair=HAIR[1], top="#5dade2", bottom="#1a5276", arms="wave"),
    "AJ_013": P(h=45, pose="ground", heads=4, skin=SKIN[5], hair=HAIR[3], top="#fad7a0", bottom="#aed6f1"),
    "AJ_014": P(h=155, heads=7, skin=SKIN[1], hair=HAIR[1], top="#52be80", bottom="#34495e", hairstyle="bun_long",
                dress=True),
    "AJ_015": P(h=80, heads=4.6, legs=0.4, skin=SKIN[3], hair=HAIR[0], top="#f7dc6f", bottom="#c0392b", arms="hold"),
    "AJ_016": P(h=80, heads=4.6, legs=0.4, skin=SKIN[0], hair=HAIR[6], top="#a9cce3", bottom="#f0b27a",
                hairstyle="ponytail", dress=True, short_sleeves=True),
    "AJ_017": P(h=60, heads=4.2, legs=0.38, skin=SKIN[1], hair=HAIR[3], top="#f8c471", bottom="#7fb3d5"),
    "AJ_018": P(h=40, pose="ground", heads=3.8, skin=SKIN[2], hair=HAIR[1], top="#d7bde2", bottom="#f9e79f"),
    "AJ_019": P(h=60, heads=4.2, legs=0.38, skin=SKIN[0], hair=HAIR[2], top="#abebc6", bottom="#f5b7b1", dress=True,
                short_sleeves=True),
    "AJ_020": P(h=180, skin=SKIN[3], hair=HAIR[0], top="#34495e", bottom="#1c2833", build=1.1, bag="#7b241c",
                hairstyle="hat"),
}


def draw(kind, k):
    if kind == "person":
        return person(k)
    if kind == "dog":
        return dog(k["h"], k["coat"], "stand", k["ear"])
    if kind == "dog_sit":
        return dog(k["h"], k["coat"], "sit", k["ear"])
    if kind in ("horse", "pony"):
        return horse(k["h"], k["coat"], k["mane"], kind == "pony")
    if kind == "cat_sit":
        return cat(k["h"], k["coat"], "sit")
    if kind == "cat_walk":
        return cat(k["h"], k["coat"], "walk")
    if kind == "hen":
        return hen(k["h"], k["plumage"])
    if kind == "duck":
        return duck(k["h"], k["body"], k["headc"])
    raise ValueError(kind)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "resources/pictures"
    os.makedirs(out, exist_ok=True)
    for name, (kind, k) in FIGURES.items():
        with open(os.path.join(out, name + ".svg"), "w") as fh:
            fh.write(draw(kind, k).text())


if __name__ == "__main__":
    main()
