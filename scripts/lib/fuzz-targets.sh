# shellcheck shell=bash
# The fuzz targets of fuzz/targets.txt ("name max_len" a line), read the one
# way CMake reads them too. Sourced; defines functions only.
#
#   fuzz_targets ROOT            prints every target's name, one a line
#   fuzz_max_len ROOT TARGET     prints the longest input worth trying there

fuzz_targets() {
    awk '/^[a-z_]+ [0-9]+$/ { print $1 }' "$1/fuzz/targets.txt"
}

fuzz_max_len() {
    awk -v target="$2" '/^[a-z_]+ [0-9]+$/ && $1 == target { print $2 }' "$1/fuzz/targets.txt"
}
