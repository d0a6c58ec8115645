#!/bin/bash
# fuzz.sh [SECONDS [READER...]]: runs libFuzzer on the readers of outside data, side by side, ten minutes each
# unless told otherwise. It needs clang-19 and libclang-rt-19-dev. What it finds is left in build/fuzz/found/:
# mend the fault, and keep the file under cases/, where the tests replay it.
set -eu
cd "$(dirname "$0")/../.."
seconds=${1:-600}
readers=${*:2}

cmake --preset fuzz >/dev/null
ninja -C build/fuzz -j"${JOBS:-$(scripts/jobs)}" lumora-fuzz

runs=()
for reader in ${readers:-$(ls tools/fuzz/cases)}; do
    mkdir -p "build/fuzz/corpus/$reader" build/fuzz/found
    LUMORA_READER=$reader build/fuzz/tests/lumora-fuzz "build/fuzz/corpus/$reader" "tools/fuzz/cases/$reader" \
        -max_total_time="$seconds" -timeout=20 -dict=tools/fuzz/words.dict \
        -artifact_prefix="build/fuzz/found/$reader-" >"build/fuzz/$reader.log" 2>&1 &
    runs+=($!)
done

status=0
for run in "${runs[@]}"; do
    wait "$run" || status=1
done
grep -E '^Done|SUMMARY' build/fuzz/*.log
exit $status
