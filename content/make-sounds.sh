#!/bin/sh
# Synthesises the five game sounds with sox and encodes them with lame into
# web/assets/sounds/. Needs Debian's sox and lame. Everything is made here from
# oscillators and noise; no recorded samples. sox -R seeds its noise and
# dither so a rerun gives the same bytes.
set -eu
cd "$(dirname "$0")"
OUT=../web/assets/sounds
RATE=22050
EIGHTH=0.25
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"

# Frequency of a MIDI note number.
hz() { awk -v n="$1" 'BEGIN { printf "%.3f", 440 * 2 ^ ((n - 69) / 12) }'; }
secs() { awk -v n="$1" -v e="$EIGHTH" 'BEGIN { printf "%.3f", n * e }'; }
gen() { sox -R -n -r $RATE -c 1 -b 16 "$@"; }

# One voice from "note:eighths" tokens ("r" is a rest); $1 kind, $2 out file.
voice() {
  kind=$1 out=$2; shift 2; i=0; parts=""
  for tok in "$@"; do
    n=${tok%%:*} d=$(secs "${tok##*:}") f="$TMP/$out.$i.wav"; i=$((i + 1))
    if [ "$n" = r ]; then gen "$f" trim 0 "$d"
    elif [ "$kind" = lead ]; then
      gen "$f" synth "$d" pluck "$(hz "$n")" synth "$d" triangle mix "$(hz "$n")" fade 0.005 "$d" 0.06 gain -6
    else
      gen "$f" synth "$d" triangle "$(hz "$n")" fade 0.01 "$d" 0.08 gain -9
    fi
    parts="$parts $f"
  done
  sox -R $parts "$TMP/$out.wav"
}

# Peak-normalise to -1.5 dBFS so every clip has the same headroom, then encode.
finish() {
  sox -R "$1" "$TMP/norm.wav" gain -n -1.5
  lame --quiet -m m -b 48 --noreplaygain "$TMP/norm.wav" "$OUT/$2.mp3"
}

# ana_ses: a bright 22-second menu tune in C major that resolves and stops.
voice lead melody \
  72:2 76:1 79:1 81:2 79:2  77:1 76:1 74:2 76:2 72:2  74:2 77:1 81:1 83:2 81:2  79:1 77:1 76:2 74:4 \
  72:2 76:1 79:1 81:2 79:2  77:1 76:1 74:2 76:1 77:1 79:2  81:1 79:1 77:1 76:1 74:2 79:2  84:2 79:2 76:2 72:2 \
  81:1 83:1 84:2 83:1 81:1 79:2  77:1 76:1 74:1 79:1 84:4  r:8
bass() { echo "$1:2 $(($1 + 7)):2 $(($1 + 12)):2 $(($1 + 7)):2"; }
# shellcheck disable=SC2046
voice bass bassline $(for root in 48 53 50 43 48 53 43 48 45 43; do bass $root; done) 48:8
gen "$TMP/hat.wav" synth 0.04 whitenoise gain -24 highpass 7000 fade 0 0.04 0.03 pad 0.21
sox -R $(for _ in $(seq 80); do echo "$TMP/hat.wav"; done) "$TMP/hats.wav"
gen "$TMP/chord.wav" synth 2 pluck 523.25 synth 2 pluck mix 659.26 synth 2 pluck mix 783.99 fade 0 2 1.5 gain -4 pad 20
sox -R -m "$TMP/melody.wav" "$TMP/bassline.wav" "$TMP/hats.wav" "$TMP/chord.wav" "$TMP/ana.wav"
finish "$TMP/ana.wav" ana_ses

# basla_ses: a rising run into a held major chord.
voice lead run 67:1 72:1 76:1 79:1 84:5
gen "$TMP/drum.wav" synth 0.12 brownnoise lowpass 400 fade 0 0.12 0.1 gain -8 pad 1.0
sox -R -m "$TMP/run.wav" "$TMP/drum.wav" "$TMP/basla.wav"
finish "$TMP/basla.wav" basla_ses

# ayar_ses: a short soft tick.
gen "$TMP/click.wav" synth 0.05 sine 1400 synth 0.05 brownnoise mix fade 0 0.05 0.045 gain -8
finish "$TMP/click.wav" ayar_ses

# dogru_ses: a quick sparkling arpeggio up to C7 with a bell ring.
voice lead up 84:0.3 88:0.3 91:0.3 96:3
gen "$TMP/bell.wav" synth 1.1 sine 2093 synth 1.1 sine mix 3136 fade 0 1.1 1.0 gain -10 pad 0.22
sox -R -m "$TMP/up.wav" "$TMP/bell.wav" "$TMP/dogru.wav"
finish "$TMP/dogru.wav" dogru_ses

# timeout: five piercing square beeps a second apart, rising, then a buzzer
# at the moment the time runs out; square waves cut through crowd noise.
for i in 0 1 2 3 4; do
  gen "$TMP/beep$i.wav" synth 0.18 square "$(hz $((81 + i)))" fade 0.005 0.18 0.02 pad 0 0.82
done
gen "$TMP/buzz.wav" synth 0.9 square 220 synth 0.9 sawtooth mix 233 fade 0.01 0.9 0.2
sox -R "$TMP"/beep0.wav "$TMP"/beep1.wav "$TMP"/beep2.wav "$TMP"/beep3.wav "$TMP"/beep4.wav "$TMP/buzz.wav" "$TMP/timeout.wav"
finish "$TMP/timeout.wav" timeout

ls -l "$OUT"
