#!/usr/bin/env bash
# The page's three figures (README.md, "In the browser"), measured, not
# tested: the site's transfer size gzipped for a first visit, the
# WebAssembly engine against the native engine per forecast on the same
# generated presses, and press to both panes written in headless chromium;
# then a large paste into Edit1 for each size in $SKORVIK_BENCH_PASTE_MIB
# (default "1 10" mebibytes, web/tests/large_paste_timing.py).
#
#   scripts/web/bench.sh [work folder]        (default: build-web)
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../lib/failure.sh"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
work=${1:-$root/build-web}

"$here/build.sh" "$work" >/dev/null
cmake -S "$root" -B "$work/tests" -G Ninja -DSKORVIK_ENGINE_ONLY=ON -DBUILD_TESTING=OFF \
    -DSKORVIK_WEB_TESTS=ON -DSKORVIK_WEB_DIR="$work" >/dev/null
cmake --build "$work/tests" --target reference_press >/dev/null

echo "machine: $(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) cores; node $(node --version)"
echo "git: $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown)"
echo
echo "site, each file as sent and gzipped (-9), bytes:"
total=0
total_gzipped=0
while IFS= read -r file; do
    size=$(stat -c %s "$work/site/$file")
    gzipped=$(gzip -9 -c "$work/site/$file" | wc -c)
    printf '  %-28s %7d %7d\n' "$file" "$size" "$gzipped"
    total=$((total + size))
    total_gzipped=$((total_gzipped + gzipped))
done < <(cd "$work/site" && find . -type f -printf '%P\n' | sort)
printf '  %-28s %7d %7d\n' "total (first visit)" "$total" "$total_gzipped"
echo
echo "engine per press (two forecasts), 24,000 generated presses, 5 rounds:"
node --no-experimental-fetch "$root/web/tests/exactness_test.js" "$work/site" \
    "$work/tests/web/tests/reference_press" "$work/bench" 24000 --bench 5 2>&1 | sed 's/^/  /'
echo
SKORVIK_SITE_DIR=$work/site SKORVIK_LAYOUT_JSON=$work/wasm/web/layout.json \
    SKORVIK_SCREENSHOT_DIR=$work/bench PYTHONDONTWRITEBYTECODE=1 \
    /usr/bin/python3 "$root/web/tests/press_timing.py" 30
for mebibytes in ${SKORVIK_BENCH_PASTE_MIB:-1 10}; do
    SKORVIK_SITE_DIR=$work/site SKORVIK_LAYOUT_JSON=$work/wasm/web/layout.json \
        SKORVIK_SCREENSHOT_DIR=$work/bench PYTHONDONTWRITEBYTECODE=1 \
        /usr/bin/python3 "$root/web/tests/large_paste_timing.py" "$mebibytes"
done
