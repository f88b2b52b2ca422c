#!/usr/bin/env python3
"""Independent DXF peer of the DXF tests.

  oracle.py make DIR   writes sample drawings of several versions, ASCII and
                       binary, into DIR and prints their names
  oracle.py dump FILE  prints a JSON summary of a drawing: layers, blocks and
                       per entity its kind, layer and defining values
  oracle.py audit FILE reads a drawing strictly and audits it: prints the
                       fixes and errors the audit found as JSON
"""
import json
import math
import sys

import ezdxf

VERSIONS = {"R12": "R12", "2000": "R2000", "2007": "R2007", "2018": "R2018"}


def build(version):
    doc = ezdxf.new(version)
    if version == "R12":
        doc.header["$DWGCODEPAGE"] = "ANSI_1250"
    for name, colour in (("Trees", 3), ("Paths", 1), ("Hidden", -5)):
        layer = doc.layers.add(name)
        layer.dxf.color = abs(colour)
        if colour < 0:
            layer.off()
    msp = doc.modelspace()
    msp.add_line((0, 0, 0), (10, 5, 0), dxfattribs={"layer": "Paths", "color": 2})
    msp.add_circle((5, 5), 2.5, dxfattribs={"layer": "Trees"})
    msp.add_arc((20, 0), 3, 350, 10, dxfattribs={"layer": "Trees"})
    msp.add_point((1, 2, 0), dxfattribs={"layer": "Paths"})
    msp.add_solid([(0, 10), (2, 10), (0, 12), (2, 12)])
    msp.add_3dface([(30, 0, 0), (31, 0, 0), (31, 1, 1), (30, 1, 1)])
    msp.add_text("Lípa srdčitá 25%%d", dxfattribs={"height": 0.5, "insert": (3, 3), "layer": "Trees"})
    p = msp.add_polyline2d([(0, 20), (5, 20), (5, 25)], dxfattribs={"layer": "Paths"})
    p.close(True)
    blok = doc.blocks.new("STROM", base_point=(1, 1))
    blok.add_circle((1, 1), 1, dxfattribs={"layer": "0", "color": 0})
    blok.add_attdef("DRUH", (1, 2), dxfattribs={"height": 0.25})
    vnejsi = doc.blocks.new("SKUPINA")
    vnejsi.add_blockref("STROM", (0, 0), dxfattribs={"layer": "0"})
    vnejsi.add_blockref("STROM", (4, 0), dxfattribs={"layer": "0", "xscale": 2, "yscale": 2})
    ins = msp.add_blockref("STROM", (40, 0), dxfattribs={"layer": "Trees", "rotation": 90, "color": 3})
    ins.add_attrib("DRUH", "Tilia", (40, 2), dxfattribs={"height": 0.25})
    msp.add_blockref("SKUPINA", (50, 10), dxfattribs={"layer": "Paths"})
    if version != "R12":
        msp.add_lwpolyline([(0, 30, 0, 0, 1), (2, 30, 0, 0, 0), (2, 32)], format="xyseb",
                           dxfattribs={"layer": "Paths"})
        msp.add_ellipse((60, 0), major_axis=(2, 0, 0), ratio=0.5, start_param=0, end_param=math.pi)
        msp.add_mtext("První řádek\\Pdruhý", dxfattribs={"char_height": 0.4, "insert": (70, 0), "layer": "Trees"})
        msp.add_spline([(0, 40), (1, 42), (3, 41), (4, 40)], dxfattribs={"layer": "Paths"})
        msp.add_open_spline([(10, 40, 0), (11, 41, 0), (12, 40, 0), (13, 41, 0)], degree=3)
        h = msp.add_hatch(color=4)
        h.paths.add_polyline_path([(80, 0), (90, 0, 1), (90, 10), (80, 10)], is_closed=True)
        h.paths.add_polyline_path([(82, 2), (84, 2), (84, 4), (82, 4)], is_closed=True, flags=16)
        e = msp.add_hatch(color=5)
        e.set_pattern_fill("ANSI31", scale=0.5)
        ep = e.paths.add_edge_path(flags=1)
        ep.add_line((100, 0), (110, 0))
        ep.add_arc((110, 5), 5, -90, 90, ccw=True)
        ep.add_ellipse((105, 10), major_axis=(5, 0), ratio=0.5, start_angle=0, end_angle=180, ccw=True)
        ep.add_spline(control_points=[(100, 10), (99, 7), (101, 3), (100, 0)], knot_values=[0, 0, 0, 0, 1, 1, 1, 1],
                      degree=3)
        m = msp.add_mesh()
        with m.edit_data() as d:
            d.vertices = [(0, 50, 0), (1, 50, 0), (1, 51, 1), (0, 51, 1)]
            d.faces = [(0, 1, 2, 3)]
            d.edges = [(0, 1), (1, 2), (2, 3), (3, 0)]
            d.edge_crease_values = [0.0, 0.0, 0.0, 0.0]
    return doc


def make(folder):
    for short, version in VERSIONS.items():
        doc = build(version)
        for kind in ("ascii", "binary"):
            name = f"{folder}/sample_{short}_{kind}.dxf"
            if kind == "ascii":
                doc.saveas(name)
            else:
                doc.saveas(name, fmt="bin")
            print(name)


def v(p):
    return [round(float(c), 6) for c in (p[0], p[1], p[2] if len(p) > 2 else 0.0)]


def entity(e):
    d = {"type": e.dxftype(), "layer": e.dxf.get("layer", "0"), "color": e.dxf.get("color", 256)}
    t = e.dxftype()
    if t == "LINE":
        d["points"] = [v(e.dxf.start), v(e.dxf.end)]
    elif t in ("CIRCLE", "ARC"):
        d["points"] = [v(e.dxf.center)]
        d["radius"] = round(e.dxf.radius, 6)
        if t == "ARC":
            d["angles"] = [round(e.dxf.start_angle, 6), round(e.dxf.end_angle, 6)]
            d["ends"] = [v(e.start_point), v(e.end_point)]
    elif t == "POINT":
        d["points"] = [v(e.dxf.location)]
    elif t in ("SOLID", "3DFACE"):
        d["points"] = [v(e.dxf.get(f"vtx{i}", (0, 0, 0))) for i in range(4)]
    elif t == "TEXT":
        d["points"] = [v(e.dxf.insert)]
        d["text"] = e.dxf.text
    elif t == "MTEXT":
        d["points"] = [v(e.dxf.insert)]
        d["text"] = e.text
    elif t == "POLYLINE":
        d["points"] = [v(x.dxf.location) for x in e.vertices]
    elif t == "LWPOLYLINE":
        d["points"] = [v((x[0], x[1], 0)) for x in e.get_points("xy")]
        d["bulges"] = [round(x[0], 6) for x in e.get_points("b")]
    elif t == "ELLIPSE":
        d["points"] = [v(e.dxf.center), v(e.dxf.major_axis)]
        d["ratio"] = round(e.dxf.ratio, 6)
        d["params"] = [round(e.dxf.start_param, 9), round(e.dxf.end_param, 9)]
        d["ends"] = [v(e.start_point), v(e.end_point)]
    elif t == "SPLINE":
        d["points"] = [v(p) for p in e.control_points]
        d["knots"] = [round(k, 6) for k in e.knots]
        d["degree"] = e.dxf.degree
    elif t == "INSERT":
        d["points"] = [v(e.dxf.insert)]
        d["name"] = e.dxf.name
        d["attribs"] = [a.dxf.text for a in e.attribs]
    elif t == "HATCH":
        d["solid"] = bool(e.dxf.solid_fill)
        d["paths"] = [type(p).__name__ for p in e.paths]
        d["pattern_lines"] = len(e.pattern.lines) if e.pattern else 0
    elif t == "MESH":
        d["points"] = [v(p) for p in e.vertices]
        d["faces"] = len(e.faces)
        d["edges"] = len(e.edges)
    return d


def dump(name):
    try:
        doc = ezdxf.readfile(name)
    except Exception:
        from ezdxf import recover
        doc, _ = recover.readfile(name)
    out = {
        "version": doc.dxfversion,
        "layers": sorted(l.dxf.name for l in doc.layers),
        "blocks": sorted(b.name for b in doc.blocks if not b.name.startswith("*")),
        "entities": [entity(e) for e in doc.modelspace()],
    }
    json.dump(out, sys.stdout, ensure_ascii=False, indent=1)


def audit(name):
    doc = ezdxf.readfile(name)  # strict: a structure it cannot read fails here
    auditor = doc.audit()
    json.dump({"fixes": len(auditor.fixes), "errors": len(auditor.errors),
               "messages": [str(m.message) for m in list(auditor.fixes) + list(auditor.errors)]},
              sys.stdout, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2])
    elif sys.argv[1] == "audit":
        audit(sys.argv[2])
    else:
        dump(sys.argv[2])
