#!/bin/bash
# random_input.sh [RUNS [FIRST_SEED]]: 10,000 random inputs a run, under the sanitizers, a hundred runs unless told
# otherwise. Each starts from another point of the road. `make sanitize` builds what it needs.
set -eu
cd "$(dirname "$0")/../.."
runs=${1:-100}
first=${2:-1}

play() {
    local seed=$1 progress=(0 0 0 4 12 45 130 299 340) languages=(en ru) sizes=(768x1024 540x960 500x1000)
    local folder status=0
    folder=$(mktemp -d)
    printf 'until FreeBonusDialog\nwon %s\nrestart\nrandom 10000 %s\n' "${progress[seed % 9]}" "$seed" |
        "${DRIVE:-build/sanitize/bin/lumora-drive}" --data-dir "$folder" --size "${sizes[seed / 9 % 3]}" \
            --set "drive.seed=$seed" --set "language=${languages[seed % 2]}" \
            --set "ads.test=$([ $((seed % 5)) = 0 ] && echo true || echo false)" - || status=$?
    rm -rf "$folder"
    echo "seed $seed: $([ $status = 0 ] && echo passed || echo FAILED)"
    return $status
}
export -f play

seq "$first" $((first + runs - 1)) | xargs -P "${JOBS:-$(scripts/jobs)}" -I SEED bash -c 'play SEED'
