#!/bin/bash
# run.sh LUMORA_DRIVE SCRIPT: plays a scenario in a data folder of its own, with fixed chance and date.
# A line "#options ..." in the script adds to the game's options.
set -eu
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
read -ra options <<<"$(sed -n 's/^#options //p' "$2")"
"$1" --data-dir "$folder" --set drive.seed=1 --set language=en "${options[@]}" "$2"
