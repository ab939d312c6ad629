#!/usr/bin/env bash
# Breaks the game's important rules one at a time and checks that the suite notices.
#
# Usage: tools/mutate.sh [LIST]   (LIST defaults to tools/mutate/mutations.txt)
#
# Each mutation of the list replaces one exact text in one file (see the list's head). For each
# one the script applies it, rebuilds the game and the suite incrementally in build-mutate/ (or
# BUILD_DIR, with JOBS compile jobs, 3 by default), runs the suite until its first failure, and
# puts the file back as it was. SKIP_TESTS, a ctest -E pattern, leaves out tests that fail on the
# unchanged game. A mutation the suite lets
# pass is a survivor; one whose text is no longer in its file (or is there more than once) is
# reported as such and not counted as caught. The run ends with "N of M mutations caught".
# Not for CI: it rebuilds once per mutation.
set -euo pipefail
cd "$(dirname "$0")/.."
list=${1:-tools/mutate/mutations.txt}
build_dir=${BUILD_DIR:-build-mutate}
jobs=${JOBS:-3}
scratch=$(mktemp -d)
current=""  # the file under mutation, put back on any exit

restore() {
    if [[ -n $current ]]; then
        # A fresh time on the file, so the next build compiles it again.
        cp "$scratch/original" "$current"
        current=""
    fi
}
trap 'restore; rm -rf "$scratch"' EXIT
trap 'exit 130' INT TERM

build() { cmake --build "$build_dir" -j "$jobs" >"$scratch/build.log" 2>&1; }
# SKIP_TESTS (a ctest -E pattern) leaves out tests that fail on the unchanged game.
skip=()
[[ -n ${SKIP_TESTS:-} ]] && skip=(-E "$SKIP_TESTS")
suite() { ctest --test-dir "$build_dir" -j 4 --stop-on-failure "${skip[@]}" >"$scratch/suite.log" 2>&1; }

launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
echo "Building the suite in $build_dir ..."
if ! build; then
    cat "$scratch/build.log"
    echo "The unchanged game does not build; no mutation tried." >&2
    exit 1
fi
if ! suite; then
    tail -n 20 "$scratch/suite.log"
    echo "The suite fails on the unchanged game; no mutation tried." >&2
    exit 1
fi

# Reads the list into parallel arrays: file, text found, text put in its place, list line.
files=() finds=() replaces=() places=()
file="" find="" have_find=0 number=0
while IFS= read -r line || [[ -n $line ]]; do
    number=$((number + 1))
    case $line in
        '@ '*) file=${line#@ } have_find=0 ;;
        '- '*) find=${line#- } have_find=1 ;;
        '+'*)
            if [[ -z $file || $have_find -eq 0 ]]; then
                echo "$list:$number: a '+' line without its '@' and '-' lines" >&2
                exit 2
            fi
            replacement=${line#+}
            files+=("$file") finds+=("$find") replaces+=("${replacement# }") places+=("$number")
            have_find=0
            ;;
        '' | '#'*) ;;
        *)
            echo "$list:$number: not a mutation line: $line" >&2
            exit 2
            ;;
    esac
done <"$list"

total=${#files[@]}
caught=0
survivors=() missing=()
for i in "${!files[@]}"; do
    target=${files[$i]} before=${finds[$i]} after=${replaces[$i]}
    label="$target: '$before' -> '$after' (list line ${places[$i]})"
    if [[ ! -f $target ]]; then
        missing+=("$label: no such file")
        echo "[$((i + 1))/$total] MISSING  $label"
        continue
    fi
    found=$(BEFORE=$before python3 -c 'import os,sys; print(open(sys.argv[1]).read().count(os.environ["BEFORE"]))' "$target")
    if [[ $found -ne 1 ]]; then
        why="text not found"
        [[ $found -gt 1 ]] && why="text found $found times"
        missing+=("$label: $why")
        echo "[$((i + 1))/$total] MISSING  $label: $why"
        continue
    fi
    cp "$target" "$scratch/original"
    current=$target
    BEFORE=$before AFTER=$after python3 -c '
import os, sys
path = sys.argv[1]
text = open(path).read()
open(path, "w").write(text.replace(os.environ["BEFORE"], os.environ["AFTER"], 1))' "$target"
    if ! build; then
        verdict="NO BUILD"
        missing+=("$label: the mutated game does not build")
    elif suite; then
        verdict="SURVIVED"
        survivors+=("$label")
    else
        verdict="caught"
        caught=$((caught + 1))
    fi
    restore
    echo "[$((i + 1))/$total] $verdict  $label"
done

# Leave the build folder matching the game as it stands.
build || true
if ((${#survivors[@]})); then
    echo "Survivors (the suite passed with these):"
    printf '  %s\n' "${survivors[@]}"
fi
if ((${#missing[@]})); then
    echo "Not tried:"
    printf '  %s\n' "${missing[@]}"
fi
echo "$caught of $total mutations caught"
