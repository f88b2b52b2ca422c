#!/usr/bin/env bash
# Makes the user guide's pictures (resources/help/obrazky) with the program
# itself: runs the main-window tests that save their windows as the user sees
# them (FLORVANE_SCREENSHOTS) and keeps the ones the guide shows, under the
# guide's names. The pictures are kept in the sources; run this again when a
# window the guide shows changes.
# Usage (from the project's root, after a debug build): tools/help/take_screenshots.sh [build/debug]
set -euo pipefail
build=${1:-build/debug}
tests=$build/tests
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
run() {  # test executable, gtest filter
  FLORVANE_SCREENSHOTS=$dir QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
    "$tests/$1" --gtest_filter="$2" >/dev/null || echo "$1: some tests failed (their pictures are still looked at)" >&2
}
run test_shell_ui 'tUvodANastaveniTest.*:TerrainMainWindowTest.*:FenceAndPathDialogsMainWindowTest.Inserted*:PlantDatabankFilterMainWindow.*:BudgetMainWindow.From*:IrrigationGardenTest.*:InventoryMainWindowTest.Imported*:*AttachedDxfMainWindowTest.ASurvey*'
run test_layout_ui 'LayoutMainWindow.List*:ExportPdfForm.TheShownDialogLooksRight:LegendMainWindow.ThePhotoPanel*'
xvfb-run -a -s "-screen 0 1920x1080x24" env FLORVANE_SCREENSHOTS="$dir" LP_NUM_THREADS=2 ASAN_OPTIONS=detect_leaks=0 \
  "$tests/test_shell_ui_gl" --gtest_filter='*UkazkoveProjekty.OpensFromTheWelcomeScreen*:SavedViewsMainWindow.APerspective*' >/dev/null
out=resources/help/obrazky
mkdir -p "$out"
while read -r from to; do
  [ -f "$dir/$from" ] || { echo "no picture $from" >&2; exit 1; }
  cp "$dir/$from" "$out/$to"
done <<'LIST'
sample_A_plan.png hlavni_okno.png
welcome_screen.png uvodni_obrazovka.png
florvane_fence_dialog_main_window.png okno_vlastnosti_plotu.png
databank_browser_filtered.png databanka.png
legend_window_photos.png seznam_rostlin.png
terrain_window.png teren.png
layout_window.png rozvrzeni_tisku.png
pdf_export_form.png export_pdf.png
attached_dxf_window_nase.png podklady_dxf.png
budget_window.png podklady_pro_rozpocet.png
irrigation_garden.png zavlahy.png
inventory_table.png inventarizace.png
settings_pgRuzne.png nastaveni.png
saved_views_window.png pohledy.png
LIST
echo "pictures in $out"
