#!/usr/bin/env bash
# Has the test program given as the argument save one sample in every format, and reads the files back with sox.
set -euo pipefail

# A folder of its own, since the same test may be running elsewhere at the same time.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
wine "$1" --gtest_filter=WaveWriter.SavesEveryFormat --gtest_brief=1

expected='48000 2: 0 16384 -32768 8192 -4096 1024'
for format in int16 int24 float32 float64; do
    file=out/waves/$format.wav
    found="$(sox --i -r "$file") $(sox --i -c "$file"): $(sox -D "$file" -t s16 - | od -An -td2 | xargs)"
    [[ $found == "$expected" ]] || { echo "$file holds '$found', not '$expected'"; exit 1; }
done
