#!/usr/bin/env bash
# Synthesises one sound effect with sox: make_sound.sh <name> <output.wav>
# Every sox run takes -R so that noise and dither repeat: each build writes the same bytes.
set -euo pipefail

name=$1
out=$2
sox=${SOX:-sox}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Layers stay in floating point with headroom; only the finished clip becomes 16-bit, undithered.
work=(-r 44100 -c 1 -e floating-point -b 32)
fmt=(-r 44100 -c 1 -e signed-integer -b 16)
tone() { # tone <file> <seconds> <synth args...>
  local file=$1 len=$2
  shift 2
  "$sox" -R -D -n "${work[@]}" "$tmp/$file" synth "$len" "$@" gain -6
}
mix() { # mix <output> <-v level input ...>; padded for the reverb tail
  local target=$1
  shift
  "$sox" -R -D -m "$@" "${work[@]}" "$target" gain -6 pad 0 0.4
}
finish() { # finish <effects...>: the mixed layers to the output clip
  "$sox" -V1 -R -D "$tmp/m.wav" "${fmt[@]}" "$out" "$@"
}

case $name in
  btndown)
    # A soft tick: a short falling tone over a faint, filtered click.
    tone a.wav 0.05 sine 1600-700 fade q 0.001 0.05 0.045
    tone b.wav 0.012 whitenoise gain -6 highpass 2500 fade q 0.0005 0.012 0.011 pad 0 0.038
    mix "$tmp/m.wav" -v 1 "$tmp/a.wav" -v 0.25 "$tmp/b.wav"
    finish trim 0 0.05 norm -6
    ;;
  eliminate)
    # A light rising bloop; it plays on every tap, so it stays short and quiet.
    tone a.wav 0.09 sine 420-940 fade h 0.004 0.09 0.07
    tone b.wav 0.09 triangle 840-1880 fade h 0.004 0.09 0.075
    mix "$tmp/m.wav" -v 1 "$tmp/a.wav" -v 0.18 "$tmp/b.wav"
    finish lowpass 6000 trim 0 0.09 norm -5
    ;;
  minebomb)
    # A round boom: low-passed noise, a falling thump, a short mid-band crack that small
    # speakers can carry, and a room tail.
    tone n.wav 0.9 brownnoise lowpass 1100 fade p 0.004 0.9 0.84
    tone t.wav 0.9 sine 120-34 fade q 0.002 0.45 0.42
    tone c.wav 0.9 pinknoise gain -6 highpass 250 lowpass 2600 fade p 0.002 0.35 0.32
    mix "$tmp/m.wav" -v 0.8 "$tmp/n.wav" -v 1 "$tmp/t.wav" -v 0.7 "$tmp/c.wav"
    finish reverb 35 50 60 trim 0 1.0 fade q 0 1.0 0.3 norm -2
    ;;
  victory)
    # A bright rising arpeggio in C major, each note a bell-like sine over its quieter octave.
    parts=()
    for note in "523.25 1046.50 0" "659.25 1318.51 0.11" "783.99 1567.98 0.22" "1046.50 2093.00 0.33"; do
      read -r f octave delay <<<"$note"
      tone "f$delay.wav" 0.5 sine "$f" fade q 0.004 0.5 0.46 pad "$delay" 0
      tone "o$delay.wav" 0.5 sine "$octave" fade q 0.004 0.3 0.28 pad "$delay" 0.2
      parts+=(-v 0.4 "$tmp/f$delay.wav" -v 0.12 "$tmp/o$delay.wav")
    done
    mix "$tmp/m.wav" "${parts[@]}"
    finish reverb 25 50 40 trim 0 1.0 fade q 0 1.0 0.25 norm -4
    ;;
  fail)
    # A gentle falling figure, G E C, on a soft low-passed triangle.
    parts=()
    for note in "392.00 0" "329.63 0.18" "261.63 0.36"; do
      read -r f delay <<<"$note"
      tone "s$delay.wav" 0.42 triangle "$f" fade q 0.01 0.42 0.34 lowpass 2000 pad "$delay" 0
      parts+=(-v 0.5 "$tmp/s$delay.wav")
    done
    mix "$tmp/m.wav" "${parts[@]}"
    finish reverb 20 50 40 trim 0 1.0 fade q 0 1.0 0.3 norm -6
    ;;
  *)
    echo "make_sound.sh: unknown sound '$name'" >&2
    exit 1
    ;;
esac
