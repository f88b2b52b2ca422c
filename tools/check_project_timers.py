#!/usr/bin/env python3
"""Checks that every timer of the program waits while a sliced drawing runs.

A timer tick runs between two slices of a view's drawing; one that saves,
changes or reads a project then sees it half drawn. Every timer the program
connects (a QTimer's timeout, Clock().CreateTimer) is wrapped with
WaitingForSlicedJobs, unless it is listed in TOUCH_NO_PROJECT with what it
does instead.

Usage: check_project_timers.py SOURCE_ROOT    lists each timer not wrapped; fails on any
       check_project_timers.py --self-test    checks the statement reader against a table of cases
"""
import re
import sys

from source_checks import program_sources, read_source, run

# (file, the timer's name in its statement): what it touches instead of a project
TOUCH_NO_PROJECT = {
    ("elements/annotation/ui/picture_source_frame.cpp", "tmSchranka"): "the clipboard's state of the frame's actions",
    ("elements/plants/ui/flower_bed_dialog.cpp", "TimerListy"): "the dialog's mixed leaf colour preview",
    ("elements/plants/ui/flower_bed_dialog.cpp", "TimerKvety"): "the dialog's mixed flower colour preview",
    ("net/diagnostics/ui/computer_information_upload_form.cpp", "tmGrafikaInicializace"): "the graphics test",
    ("net/diagnostics/ui/computer_information_upload_form.cpp", "tmGrafikaKroky"): "the graphics test",
    ("irrigation/ui/sprinkler_catalogue_dialogs.cpp", "tmObnovit"): "the sprinkler catalogue's list",
    ("platform/main_thread_wait.cpp", "limit"): "the wait's time limit",
    ("platform/qt/qt_clock.cpp", "fTimer"): "the clock's timer itself (its callers wrap their work)",
    ("shell/ui/main_form.cpp", "fSpravaCache"): "the memory cache of WMS tiles",
    ("shell/ui/main_form.cpp", "fUdrzba"): "the disk caches' maintenance",
    ("geodata/ui/catalogue_dxf_element_dialog.cpp", "tmObnovitSeznamVyrobku"): "the catalogue's product list",
    ("geodata/ui/import_pdf_form.cpp", "tmObnovitNahled"): "the PDF page's preview",
    ("pricelists/ui/budget_window.cpp", "frPodklady->Timer"): "the dock action of the window",
    ("plantlook/ui/tree_model_batch_dialog.cpp", "tminfo"): "the batch's progress",
    ("plantlook/ui/tree_model_editor_form.cpp", "tmOtocNahled"): "the tree model's preview",
    ("plantlook/ui/tree_model_editor_form.cpp", "tmObnov"): "the tree model's preview",
    ("plantlook/ui/tree_model_editor_form.cpp", "tmVypocet"): "the tree model's computation",
    ("planview/ui/layer_checklist.cpp", "fKonecHledani"): "the list's type-ahead search",
    ("planview/ui/drawing_settings_dialog.cpp", "Timer"): "the dialog's colour samples",
    ("plantdb/ui/plant_databank_browser.cpp", "tmObnovitFotkyDb"): "the databank's photos",
    ("plantdb/ui/recognition_test_window.cpp", "tmNactiPolozku"): "the recognition test's next plant",
    ("plantdb/ui/recognition_test_window.cpp", "tmOdpocetCasu"): "the recognition test's clock",
    ("plantdb/ui/plant_photo_strip.cpp", "TimerFoto"): "the databank's photos",
    ("core/ui/vanishing_notice.cpp", "tmCasovac"): "the notice's fading",
}
CONNECT = re.compile(r"connect\(\s*&?([\w>.-]+)\s*,\s*&QTimer::timeout")
CREATE = re.compile(r"(\w+)\s*=\s*Clock\(\)\.CreateTimer\(")


def timers_in(text):
    """(timer name, wrapped) of every timer connection in a source text."""
    found = []
    for pattern in (CONNECT, CREATE):
        for m in pattern.finditer(text):
            end = text.find(";", m.end())
            statement = text[m.start():end if end >= 0 else len(text)]
            found.append((m.group(1), "WaitingForSlicedJobs" in statement))
    return found


def unwrapped(root):
    found = []
    for path in program_sources(root, ".cpp"):
        for timer, wrapped in timers_in(read_source(root, path)):
            if not wrapped and (path, timer) not in TOUCH_NO_PROJECT:
                found.append(f"{path}: the timer {timer} is not wrapped with WaitingForSlicedJobs")
    return found


# (source text, timers found with whether each is wrapped)
CASES = [
    ("connect(fTimer, &QTimer::timeout, this, WaitingForSlicedJobs([this] { Sleduj(); }));", [("fTimer", True)]),
    ("connect(fTimer, &QTimer::timeout, this, &TForm::Sleduj);", [("fTimer", False)]),
    ("connect(casovac, &QTimer::timeout, this, [this] {\n    Obnov();\n});", [("casovac", False)]),
    ("connect(frPodklady->Timer, &QTimer::timeout, this,\n    [this] { x(); });", [("frPodklady->Timer", False)]),
    ("fInfo = Clock().CreateTimer(WaitingForSlicedJobs([this] {\n    ObnovInfoPanel();\n}));", [("fInfo", True)]),
    ("fUdrzba = Clock().CreateTimer([this] { fDmUdrzba->ProvedUdrzbu(false); });", [("fUdrzba", False)]),
    ("connect(b, &QPushButton::clicked, this, [this] { Obnov(); });", []),
]


def self_test():
    wrong = [(t, want, timers_in(t)) for t, want in CASES if timers_in(t) != want]
    for text, want, got in wrong:
        print(f"{text!r}: expected {want}, got {got}")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(run(sys.argv, __doc__, unwrapped, self_test))
