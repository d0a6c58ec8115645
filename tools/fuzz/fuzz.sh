#!/bin/bash
# fuzz.sh [SECONDS [READER...]]: runs libFuzzer on the readers of outside data, side by side, ten minutes each
# unless told otherwise. It needs clang-19 and libclang-rt-19-dev.
#
# At the end it names every reader that crashed, timed out, ran out of memory, leaked, was slow on an input or
# ended in any other way than a clean finish, with the input that did it, kept in build/fuzz/found/, and then exits non-zero. Mend the
# fault, and keep the input under cases/, where the tests replay it. Each reader's log is build/fuzz/READER.log.
set -eu
cd "$(dirname "$0")/../.."
seconds=${1:-600}
readers=${*:2}
found=build/fuzz/found

cmake --preset fuzz >/dev/null
ninja -C build/fuzz -j"${JOBS:-$(scripts/jobs)}" lumora-fuzz

# What a run leaves in found/ is told apart from what earlier runs left there by this mark.
mkdir -p "$found"
started=$(mktemp build/fuzz/started.XXXXXX)
trap 'rm -f "$started"' EXIT

declare -A runs
for reader in ${readers:-$(ls tools/fuzz/cases)}; do
    if [ ! -d "tools/fuzz/cases/$reader" ]; then
        echo "fuzz.sh: there is no reader '$reader'" >&2
        exit 2
    fi
    mkdir -p "build/fuzz/corpus/$reader"
    # Each input is bounded to 2 GB and 20 s, and reported if it takes over 10 s or leaks. It is written to
    # READER.input before it is read, for a reader that dies before libFuzzer can keep what did it.
    LUMORA_READER=$reader LUMORA_FUZZ_INPUT=build/fuzz/$reader.input build/fuzz/tests/lumora-fuzz \
        "build/fuzz/corpus/$reader" "tools/fuzz/cases/$reader" -max_total_time="$seconds" -timeout=20 \
        -dict=tools/fuzz/words.dict -print_final_stats=1 -artifact_prefix="$found/$reader-" \
        >"build/fuzz/$reader.log" 2>&1 &
    runs[$reader]=$!
done

# How each way of failing shows in a reader's log, as WORDS=PATTERN, the first that matches telling it. Undefined
# behaviour is reported with a summary, and no error line of its own.
endings=(
    'timed out=ERROR: libFuzzer: timeout'
    'ran out of memory=ERROR: libFuzzer: (out-of-memory|malloc)'
    'leaked memory=ERROR: LeakSanitizer'
    'exited by itself=ERROR: libFuzzer: fuzz target exited'
    'crashed=ERROR: (AddressSanitizer|libFuzzer: deadly signal)|SUMMARY: UndefinedBehaviorSanitizer'
    'was interrupted=libFuzzer: run interrupted'
)

# What went wrong with a reader, or nothing for a clean finish.
ending() {
    local log=$1 code=$2 kept=$3 each
    for each in "${endings[@]}"; do
        if grep -qE "${each#*=}" "$log"; then
            echo "${each%%=*}"
            return
        fi
    done
    if [ "$code" -ne 0 ]; then
        echo "exited"
    elif [ -n "$kept" ]; then
        echo "took over 10 s on an input"
    elif ! grep -q '^Done ' "$log"; then
        echo "stopped before its end"
    fi
}

failed=()
for reader in $(printf '%s\n' "${!runs[@]}" | sort); do
    code=0
    wait "${runs[$reader]}" || code=$?
    log=build/fuzz/$reader.log
    kept=$(find "$found" -maxdepth 1 -name "$reader-*" -newer "$started" | sort | paste -sd ' ')
    what=$(ending "$log" "$code" "$kept")
    # The figures of the run: inputs tried, edges covered, seconds.
    figures=$(grep -oE '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb): *[0-9]+' \
        "$log" | sed 's/^stat:://; s/: */=/' | tr '\n' ' ')
    coverage=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1)
    if [ -n "$what" ] && [ -z "$kept" ] && [ -s "build/fuzz/$reader.input" ]; then
        kept=$found/$reader-died-$(sha1sum "build/fuzz/$reader.input" | cut -c1-40)
        cp "build/fuzz/$reader.input" "$kept"
    fi
    if [ -z "$what" ]; then
        echo "$reader: clean; $coverage; $figures"
    else
        failed+=("$reader")
        echo "$reader: $what (status $code); ${kept:-no input kept}; see $log"
        grep -m1 -E '^SUMMARY|ERROR: ' "$log" | sed 's/^/    /' || true
    fi
done

if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzz.sh: ${#failed[@]} reader(s) failed: ${failed[*]}" >&2
    exit 1
fi
