#!/usr/bin/env bash
# Makes the README's pictures in docs/screenshots. It needs the driver to be built:
#   cmake --build --preset release --target cogfield-drive
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/../.."

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
pictures=docs/screenshots
mkdir -p "$pictures"

coproc driver { build/release/cogfield-drive --data-dir "$data" --seed 1 --size 540x960; }
driver_pid=$!

# Sends one command, and leaves the driver's reply in $answer.
send() {
  echo "$*" >&"${driver[1]}"
  read -r answer <&"${driver[0]}"
  [[ $answer == '{"ok":true'* ]] || { echo "$*: $answer" >&2; exit 1; }
}

# Repeats a command until what is on the screen includes the text.
repeat_until() {
  local text=$1
  shift
  for _ in {1..1000}; do
    send look
    [[ $answer != *"$text"* ]] || return 0
    send "$@"
  done
  echo "Never saw $text" >&2
  exit 1
}

shoot_after() {
  send wait "$1"
  send shot "$pictures/$2.png"
}

# Far enough for most cards to be open.
send play 44 expert
send button Tab_Cards
shoot_after 1 cards
send button Tab_Battle
send wait 1
send button Battle

# The third round has a full field and large armies.
for _ in 1 2; do
  repeat_until Hod_Battle assist 1
  repeat_until Hod_Build wait 1
done
send assist 20
# Long enough for the purse to fill and the reroll to be ready.
shoot_after 7 build
repeat_until Hod_Battle assist 1
repeat_until FIGHT wait 0.1
shoot_after 1.9 fight
repeat_until Continue assist 1
shoot_after 1 result

# The menu comes last, so that the chest just won stands in its slot.
send button Continue
repeat_until Tab_Cards wait 1
shoot_after 3 menu

input=${driver[1]}
exec {input}>&-
wait "$driver_pid"
