#!/bin/bash
# Regenerates every WAV in wav/ from sounds.tsv.
#
# sounds.tsv: one sound a line, tab-separated: name, kind, recipe.
#   speech  the recipe is Italian text, spoken by espeak-ng's Italian voice
#   tone    the recipe is one or more argument lists for sox's synth effect,
#           joined by " | "; each list is rendered on its own and the pieces
#           are played one after the other (so a tune is a list of notes)
# Lines that are empty or begin with "#" are skipped.
#
# Every file comes out as 16-bit PCM mono at 22050 Hz with a plain 44-byte
# header, the only format the players are asked to handle.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
table="$here/sounds.tsv"
out="$here/wav"
rate=22050
speed=150

for tool in espeak-ng sox soxi; do
    command -v "$tool" >/dev/null || { echo "make-sounds: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# -R seeds sox's noise and dither with a fixed value, so that running the
# script again yields the same bytes and the committed files do not churn.
sx() { sox -R -V1 "$@"; }
format=(-r "$rate" -c 1 -b 16 -e signed-integer)

speech() {
    local name=$1 text=$2
    espeak-ng -v it -s "$speed" -w "$work/raw.wav" -- "$text"
    # Trim the voice's own lead-in and tail so the sound starts on the click.
    sx "$work/raw.wav" "${format[@]}" "$out/$name.wav" \
        silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse gain -n -1
}

tone() {
    local name=$1 recipe=$2 piece i=0
    local -a pieces=() args
    IFS='|' read -r -a pieces <<<"$recipe"
    for piece in "${pieces[@]}"; do
        read -r -a args <<<"$piece"
        sx -n "${format[@]}" "$work/piece$i.wav" synth "${args[@]}"
        i=$((i + 1))
    done
    local -a files=()
    for ((j = 0; j < i; j++)); do files+=("$work/piece$j.wav"); done
    sx "${files[@]}" "${format[@]}" "$out/$name.wav" gain -n -3
    rm -f "${files[@]}"
}

mkdir -p "$out"
rm -f "$out"/*.wav

declare -A seen=()
count=0
while IFS=$'\t' read -r name kind recipe || [[ -n $name ]]; do
    [[ -z $name || $name == \#* ]] && continue
    if [[ -n ${seen[$name]:-} ]]; then
        echo "make-sounds: $name is listed twice" >&2; exit 1
    fi
    seen[$name]=1
    case $kind in
        speech) speech "$name" "$recipe" ;;
        tone) tone "$name" "$recipe" ;;
        *) echo "make-sounds: $name has unknown kind '$kind'" >&2; exit 1 ;;
    esac
    # The players take the format for granted; catch a wrong file here.
    got="$(soxi -r "$out/$name.wav") $(soxi -c "$out/$name.wav") $(soxi -b "$out/$name.wav")"
    if [[ $got != "$rate 1 16" ]]; then
        echo "make-sounds: $name.wav came out as '$got'" >&2; exit 1
    fi
    count=$((count + 1))
done <"$table"

echo "make-sounds: $count files in $out"
