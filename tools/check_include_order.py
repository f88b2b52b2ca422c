#!/usr/bin/env python3
"""Checks that every #include of the program's sources goes down the layer order.

Model folders, lowest first (folders on one line share a layer and may
include each other):

    platform (the interfaces)
    core
    canvas
    document
    the feature folders, each a rank of its own, lowest first:
        net, plantdb, plantlook, plantsurvey, irrigation, pricelists,
        elements/*, terrain, layout, dxf, geodata, inventory, view3d
    planview
    shell

A feature folder may include only the feature folders ranked below it, so two
of them never include each other. Above every model folder come the ui folders
(<folder>/ui/, and platform/qt/ as the ui folder of platform), and above them
app/. A ui folder may include its own model folder and lower ones, and its own
ui folder and the ui folders of lower layers; app/ may include anything.

The model files of elements/ see their project only through its base: none
of them includes document/project.h. The project's components (undo, clipboard,
guide lines, snapping, plant numbers) have headers of their own, which
document/project.h only declares, so that a change of one rebuilds only the
files that use it.

Usage: check_include_order.py SOURCE_ROOT    lists each include going up; fails on any
       check_include_order.py --self-test    checks the rule against a table of cases
"""
import os
import re
import sys

from source_checks import program_sources, run

MODEL_LAYERS = [
    ["platform"],
    ["core"],
    ["canvas"],
    ["document"],
    # the feature folders, one rank each: a folder looks only down this list
    ["net"],
    ["plantdb"],
    ["plantlook"],
    ["plantsurvey"],
    ["irrigation"],
    ["pricelists"],
    ["elements"],
    ["terrain"],
    ["layout"],
    ["dxf"],
    ["geodata"],
    ["inventory"],
    ["view3d"],
    ["planview"],
    ["shell"],
]
LAYER_OF_FOLDER = {folder: rank for rank, folders in enumerate(MODEL_LAYERS) for folder in folders}
APP = "app"
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def place(path):
    """(is_ui, model layer, 'app'?) of a source path relative to the root, or None outside the program."""
    parts = path.replace("\\", "/").split("/")
    top = parts[0]
    if top == APP:
        return ("app", None)
    if top not in LAYER_OF_FOLDER:
        return None
    rank = LAYER_OF_FOLDER[top]
    is_ui = "ui" in parts[1:-1] or (top == "platform" and len(parts) > 2 and parts[1] == "qt")
    return ("ui" if is_ui else "model", rank)


# Includes refused whatever the layers say: (folder of the including file, included file).
# Every file of elements/, its dialogs included, sees its project only as
# tProjektZaklad, the element dialogs' iProjektDialoguPrvku and the installed services.
FORBIDDEN = [
    ("elements/", "document/project.h"),
]
# The headers of the project's components, which document/project.h only declares.
COMPONENTS = [
    "document/project_undo.h",
    "document/project_clipboard.h",
    "document/project_guide_lines.h",
    "document/project_snapping.h",
    "document/project_plant_numbers.h",
]
FORBIDDEN += [("document/project.h", c) for c in COMPONENTS]


def allowed(including, included):
    """True when the file `including` may include `included` (paths relative to the root)."""
    including, included = including.replace("\\", "/"), included.replace("\\", "/")
    if any(including.startswith(folder) and included == name for folder, name in FORBIDDEN):
        return False
    a, b = place(including), place(included)
    if a is None or b is None:
        return True
    kind_a, rank_a = a
    kind_b, rank_b = b
    if kind_a == "app":
        return True
    if kind_b == "app":
        return False
    if kind_a == "model":
        return kind_b == "model" and rank_b <= rank_a
    # a ui folder: models of its own layer and below, ui folders of its own layer and below
    return rank_b <= rank_a


def resolve(root, including, name):
    """The included file relative to the root: as written from the root, else beside the including file."""
    if os.path.isfile(os.path.join(root, name)):
        return os.path.normpath(name)
    beside = os.path.normpath(os.path.join(os.path.dirname(including), name))
    if os.path.isfile(os.path.join(root, beside)):
        return beside
    return None  # generated (moc) or not ours


def upward_includes(root):
    found = []
    for including in program_sources(root, SOURCE_SUFFIXES):
        with open(os.path.join(root, including), encoding="utf-8", errors="replace") as src:
            for number, line in enumerate(src, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                included = resolve(root, including, m.group(1))
                if included and not allowed(including, included):
                    if included == "document/project.h":
                        why = "which elements see only as tProjektZaklad"
                    elif included in COMPONENTS:
                        why = "a component of the project, which document/project.h only declares"
                    else:
                        why = "which is above it"
                    found.append(f"{including}:{number}: includes {included}, {why}")
    if found:
        found.append(f"{len(found)} include(s) go up the layer order")
    return found


# (including file, included file, allowed)
CASES = [
    ("core/stream.cpp", "platform/errors.h", True),
    ("core/stream.cpp", "canvas/uni_canvas.h", False),
    ("canvas/drawing_target.cpp", "document/project.h", False),
    ("document/project.cpp", "elements/plants/single_plant.h", False),
    ("elements/plants/single_plant.cpp", "plantdb/plant_data.h", True),
    ("elements/plants/single_plant.cpp", "elements/built/path.h", True),
    ("elements/built/path.cpp", "planview/view.h", False),
    ("planview/view.cpp", "shell/config.h", False),
    ("shell/startup.cpp", "planview/view.h", True),
    ("document/project.cpp", "document/ui/element_dialogs.h", False),
    ("shell/config.cpp", "core/ui/track_bar.h", False),
    ("planview/ui/view_window.cpp", "planview/view.h", True),
    # elements see the project as tProjektZaklad, never as tProjekt
    ("elements/built/garden_wall.cpp", "document/project.h", False),
    ("elements/plants/woody_plant_3d.h", "document/project.h", False),
    ("elements/built/garden_wall.cpp", "document/project_base.h", True),
    # and so do their dialogs, through the dialog base's view of the project
    ("elements/plants/ui/plant_dialog.cpp", "document/project.h", False),
    ("elements/built/ui/wall_object_dialog.h", "document/project.h", False),
    ("elements/plants/ui/plant_dialog.cpp", "document/ui/element_dialog_project.h", True),
    ("terrain/ui/cross_section_dialogs.cpp", "document/project.h", True),
    ("terrain/terrain_model.cpp", "document/project.h", True),
    # the project only declares its components; their users include them
    ("document/project.h", "document/project_undo.h", False),
    ("document/project.h", "document/project_plant_numbers.h", False),
    ("document/project.h", "document/project_settings.h", True),
    ("document/project.cpp", "document/project_undo.h", True),
    ("planview/snapping_service.cpp", "document/project_snapping.h", True),
    ("planview/ui/view_window.cpp", "document/ui/element_dialogs.h", True),
    ("planview/ui/view_window.cpp", "core/ui/vanishing_notice.h", True),
    ("planview/ui/view_window.cpp", "shell/ui/main_form.h", False),
    ("planview/ui/view_window.cpp", "shell/config.h", False),
    ("document/ui/element_dialogs.cpp", "planview/ui/view_window.h", False),
    ("elements/plants/ui/plant_dialog.cpp", "elements/built/ui/path_dialog.h", True),
    ("platform/qt/qt_clock.cpp", "platform/clock.h", True),
    ("platform/qt/qt_clock.cpp", "core/ui/track_bar.h", False),
    ("platform/clock.cpp", "platform/qt/qt_clock.h", False),
    ("core/ui/track_bar.cpp", "platform/qt/qt_clock.h", True),
    ("shell/ui/program.cpp", "platform/qt/qt_clock.h", True),
    ("app/main.cpp", "shell/ui/program.h", True),
    ("shell/ui/program.cpp", "app/main.h", False),
    ("tests/core/stream_test.cpp", "shell/ui/main_form.h", True),
    # the feature folders' ranks: down is allowed, up and sideways-back are not
    ("elements/plants/woody_plant_3d.cpp", "plantlook/tree_model_drawing.h", True),
    ("plantlook/tree_growth.cpp", "elements/plants/single_plant.h", False),
    ("plantlook/tree_growth.cpp", "plantdb/plant_record.h", True),
    ("plantdb/plant_data.cpp", "plantlook/tree_model_definition.h", False),
    ("plantdb/ui/plant_record_editor.cpp", "plantlook/ui/tree_model_editor_form.h", False),
    ("plantlook/ui/record_editor_looks_ui.cpp", "plantdb/ui/record_editor_looks.h", True),
    ("elements/plants/ui/plant_dialog.cpp", "plantsurvey/ui/interventions_frame.h", True),
    ("plantsurvey/ui/interventions_frame.cpp", "elements/plants/ui/plant_dialog.h", False),
    ("elements/plants/ui/plant_dialog.cpp", "pricelists/ui/price_frame.h", True),
    ("pricelists/budget_base.cpp", "elements/plants/single_plant.h", False),
    ("pricelists/irrigation_report.h", "irrigation/irrigation_summaries.h", True),
    ("irrigation/irrigation_summaries.cpp", "pricelists/budget_base.h", False),
    ("dxf/dxf_export.cpp", "terrain/terrain_model.h", True),
    ("dxf/dxf_export.cpp", "geodata/gis_export.h", False),
    ("geodata/catalogue_dxf_element.cpp", "dxf/dxf_catalogue.h", True),
    ("inventory/inventory_import.cpp", "geodata/spreadsheet_reader.h", True),
    ("geodata/surveyed_points.cpp", "inventory/inventory_table.h", False),
    ("view3d/project_3d_drawing.cpp", "layout/print_layout_sheet.h", True),
    ("layout/print_layout_sheet.cpp", "view3d/view_in_layout.h", False),
    ("elements/plants/plant_labels.cpp", "net/cache/thumbnail_cache.h", True),
    ("net/cache/thumbnail_cache.cpp", "plantdb/plant_record.h", False),
    ("elements/plants/ui/plant_dialog.cpp", "view3d/ui/view_dialogs.h", False),
    ("view3d/ui/view_dialogs.cpp", "elements/plants/ui/plant_dialog.h", True),
    ("planview/view.cpp", "view3d/project_3d_drawing.h", True),
    ("view3d/project_3d_drawing.cpp", "planview/view.h", False),
]


def self_test():
    wrong = [c for c in CASES if allowed(c[0], c[1]) != c[2]]
    for including, included, expected in wrong:
        print(f"{including} -> {included}: expected {'allowed' if expected else 'refused'}")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(run(sys.argv, __doc__, upward_includes, self_test))
