#!/usr/bin/env bash
# Makes the program's default sounds in assets/Sounds: spoken words with espeak-ng, effects with
# sox. The output is committed; run this again only to change a sound.
#   apt-get install espeak-ng sox
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/assets/Sounds"
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# 22.05 kHz mono 16-bit, short and small.
finish() { sox "$1" -r 22050 -c 1 -b 16 "$2" norm -3; }

# The speech synthesiser ends every word with silence; the game waits for the synchronous words,
# so that tail is cut to a hair.
trim() { sox "$1" "$2" reverse silence 1 0.01 0.3% reverse pad 0 0.05; }

say() {  # say VOICE SPEED PITCH FILE TEXT
  espeak-ng -v "$1" -s "$2" -p "$3" -w "$tmp/say.wav" "$5"
  trim "$tmp/say.wav" "$tmp/trimmed.wav"
  finish "$tmp/trimmed.wav" "$out/$4"
}

# Words of the game.
say en-gb 150 45 go.wav "Go"
say en-gb 150 45 pair.wav "Pair"
say en-gb 150 45 straight.wav "Straight"
say en-gb 150 45 fifteen.wav "Fifteen"
say en-gb 150 45 thirtyone.wav "Thirty one"
say en-gb 140 50 byebye.wav "Bye bye!"
say en-gb 130 40 elzero.wav "El Zero"
say fr-fr 150 45 French_go.wav "Go"
say fr-fr 150 45 French_fifteen.wav "Quinze"
say fr-fr 150 45 French_thirtyone.wav "Trente et un"
say fr-fr 140 50 French_byebye.wav "Au revoir!"

# Cheers: win1..win6 for the player; the computer's cheers are win6..win11, win7..win11 in its
# own voice.
cheers=("Well played!" "Nicely done!" "Yes!" "Oh, very nice!" "Bravo!" "Great hand!")
for i in "${!cheers[@]}"; do
  say en-us+m3 155 55 "win$((i + 1)).wav" "${cheers[$i]}"
done
computer_cheers=("Ha! Mine!" "Lucky me." "Thank you kindly." "Better luck next time." "That one is mine.")
for i in "${!computer_cheers[@]}"; do
  say en-gb+m7 150 35 "win$((i + 7)).wav" "${computer_cheers[$i]}"
done

# Effects.
sox -n "$tmp/click.wav" synth 0.012 square 1800 fade 0 0.012 0.008
finish "$tmp/click.wav" "$out/click.wav"
sox -n "$tmp/blip.wav" synth 0.07 sine 1320 fade 0.005 0.07 0.04
finish "$tmp/blip.wav" "$out/blip.wav"
# A riffle: many tiny card snaps, getting faster.
parts=()
for i in $(seq 0 17); do
  d=$(awk -v i="$i" 'BEGIN { printf "%.3f", 0.045 - i * 0.0018 }')
  sox -n "$tmp/s$i.wav" synth 0.008 brownnoise fade 0 0.008 0.006 pad 0 "$d"
  parts+=("$tmp/s$i.wav")
done
sox "${parts[@]}" "$tmp/shuffle.wav"
finish "$tmp/shuffle.wav" "$out/shuffle.wav"
# A card sliding onto the felt.
sox -n "$tmp/deal.wav" synth 0.16 pinknoise fade q 0.01 0.16 0.12 highpass 1200 lowpass 6000
finish "$tmp/deal.wav" "$out/deal.wav"
# Heels and the start of the game: a bright two-note chime.
sox -n "$tmp/n1.wav" synth 0.18 pluck E5 fade 0 0.18 0.12
sox -n "$tmp/n2.wav" synth 0.35 pluck B5 fade 0 0.35 0.3
sox "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/nobs.wav"
finish "$tmp/nobs.wav" "$out/nobs.wav"
# A firecracker: a sharp pop and a crackling tail.
sox -n "$tmp/pop.wav" synth 0.05 whitenoise fade 0 0.05 0.045
sox -n "$tmp/crackle.wav" synth 0.6 whitenoise tremolo 37 90 fade 0 0.6 0.55 lowpass 4000
sox "$tmp/pop.wav" "$tmp/crackle.wav" "$tmp/cracker.wav"
finish "$tmp/cracker.wav" "$out/cracker.wav"

ls -l "$out"
