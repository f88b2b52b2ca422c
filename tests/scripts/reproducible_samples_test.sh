#!/bin/bash
# The delivered plant bank, the sprinkler catalogue and the sample archive
# made from them are the same byte for byte when generated twice (in two time
# zones), and the resource source the archive is compiled into does not
# change with the archive's modification time: a fresh clone then takes the
# compiled resource from the compiler cache.
#
#   reproducible_samples_test.sh <plantdb_generator> <plant tables>
#       <irrigation_catalogue_generator> <sprinkler table>
#       <sample_generator> <sample descriptions> <rcc> [rcc options...]
set -euo pipefail
[ $# -ge 7 ] || { echo "usage: $0 <plantdb_generator> <plant tables> <irrigation_catalogue_generator> <sprinkler table> <sample_generator> <descriptions> <rcc> [options...]" >&2; exit 2; }
banka_gen=$1 tabulky=$2 zavlahy_gen=$3 postrikovace=$4 ukazky_gen=$5 popisy=$6 rcc=$7
shift 7
export ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

stejne() {  # what, first file, second file
    if ! cmp -s "$2" "$3"; then
        echo "FAIL: $1 differs between two runs: $(cmp "$2" "$3" 2>&1 | head -1)" >&2
        exit 1
    fi
}

# The two runs are made in two time zones, as on two builders' machines.
for i in 1 2; do
    mkdir -p "$tmp/$i"
    zona=UTC0
    [ "$i" = 2 ] && zona=JST-9
    TZ=$zona "$banka_gen" "$tabulky" "$tmp/$i" > /dev/null
    TZ=$zona "$zavlahy_gen" "$postrikovace" "$tmp/$i/Zavlahy1.dat"
    TZ=$zona "$ukazky_gen" "$popisy" "$tmp/$i/Dreviny.dat" "$tmp/$i/Ukazky.zip"
done
for f in "$tmp"/1/*.dat "$tmp/1/Ukazky.zip"; do stejne "$(basename "$f")" "$f" "$tmp/2/$(basename "$f")"; done

# The same archive at two modification times gives the same resource source.
cd "$tmp/1"
printf '<RCC><qresource prefix="/rcdata"><file alias="Ukazky">Ukazky.zip</file></qresource></RCC>\n' > ukazky.qrc
touch -d @1767225600 Ukazky.zip
"$rcc" "$@" --name ukazky --output qrc_a.cpp ukazky.qrc
touch -d @1798761600 Ukazky.zip
"$rcc" "$@" --name ukazky --output qrc_b.cpp ukazky.qrc
stejne "the compiled sample resource" qrc_a.cpp qrc_b.cpp
echo "OK: plant bank, sample archive and its resource source are reproducible"
