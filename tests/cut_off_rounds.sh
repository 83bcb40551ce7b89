#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Cuts a run of FILES renames on a real exFAT image (exfat-fuse) off with kill -9 at a random moment,
# ROUNDS times, and resumes it each time, back (undo --resume) and forward (run --resume) in turn.
# Every round must leave every file under its old name (back) or its new name (forward) with its
# checksum intact, and no other entry. Where a resume names an unstamped empty file as most likely
# the run's reservation, the round does what the message says (deletes it) and resumes again; the
# figures say how often. Too slow for the test suite: run it by hand, as root (loop devices).
#
#   tests/cut_off_rounds.sh BUILD_DIR [ROUNDS] [FILES]
set -euo pipefail
build=$(realpath "${1:?usage: tests/cut_off_rounds.sh BUILD_DIR [ROUNDS] [FILES]}")
rounds=${2:-30}
files=${3:-2000}
tool=$build/kodrava2

work=$(mktemp -d /tmp/kd2-rounds-XXXXXX)
card=$work/card
loop=
cleanup() {
  cd /
  if mountpoint -q "$card"; then umount "$card" || true; fi
  if [ -n "$loop" ]; then losetup -d "$loop" || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$card" "$work/home" "$work/config" "$work/state" "$work/support"
export LC_ALL=C.UTF-8 HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state KODRAVA_HOME=$work/support
"$tool" install-support-files >/dev/null

mount_image() {
  loop=$(losetup -f --show "$1")
  mount.exfat-fuse "$loop" "$card" >/dev/null
}
unmount_image() {
  cd /
  umount "$card"
  losetup -d "$loop"
  loop=
}

# The pristine image: FILES photos of random content, each of its own size.
pristine=$work/pristine.img
truncate -s 256M "$pristine"
mkfs.exfat "$pristine" >/dev/null
mount_image "$pristine"
for ((k = 1; k <= files; ++k)); do
  head -c $((1024 + RANDOM % 8192)) /dev/urandom >"$card/$(printf 'IMG_%04d.jpg' "$k")"
done
(cd "$card" && sha256sum -- * | sort -k2) >"$work/before.sums"
unmount_image

# How long a whole run takes: the kills fall anywhere within it.
cp "$pristine" "$work/round.img"
mount_image "$work/round.img"
start=$(date +%s%N)
"$tool" run "$card" --register "$work/whole.kd2" >/dev/null
whole_ms=$((($(date +%s%N) - start) / 1000000))
(cd "$card" && ls) >"$work/new.names"
unmount_image
# The checksums a whole run leaves: each content under its new name, in plan order.
paste -d' ' <(cut -d' ' -f1 "$work/before.sums") <(sed 's/^/ /' "$work/new.names") | sort -k2 >"$work/whole.sums"

passed=0 unstamped=0 removed=0 before_first=0
for ((round = 1; round <= rounds; ++round)); do
  cp "$pristine" "$work/round.img"
  mount_image "$work/round.img"
  reg=$work/round.kd2
  rm -f "$reg"
  delay_ms=$((RANDOM * 32768 + RANDOM))
  delay_ms=$((delay_ms % (whole_ms + 1)))
  "$tool" run "$card" --register "$reg" >/dev/null 2>&1 &
  pid=$!
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if ((round % 2)); then verb=undo expected=$work/before.sums; else verb=run expected=$work/whole.sums; fi
  renamed=$(cd "$card" && ls | grep -c '^Obrazok' || true)
  status=0
  out=$("$tool" "$verb" --resume "$reg" 2>&1 >/dev/null) || status=$?
  if [ "$status" = 1 ] && [[ "$out" == *"most likely the empty file kodrava2 makes"* ]]; then
    unstamped=$((unstamped + 1))
    name=$(sed -n 's/.*If you did not make it, delete \(.*\) and resume again\. Nothing was renamed\./\1/p' <<<"$out")
    rm -- "$name"
    status=0
    out=$("$tool" "$verb" --resume "$reg" 2>&1 >/dev/null) || status=$?
  fi
  [[ "$out" == *"Removed "* ]] && removed=$((removed + 1))
  # Killed before the register was whole, the run had renamed nothing: the directory is as before.
  if [ "$status" = 1 ] && [ "$renamed" = 0 ] && [[ "$out" == *"no register"* || ! -s "$reg" ]]; then
    expected=$work/before.sums
    status=0
    before_first=$((before_first + 1))
  fi
  (cd "$card" && sha256sum -- * | sort -k2) >"$work/after.sums"
  if [ "$status" = 0 ] && cmp -s "$work/after.sums" "$expected"; then
    passed=$((passed + 1))
    result=ok
  else
    result="FAILED (status $status): $out"
  fi
  echo "round $round: killed after ${delay_ms} ms with $renamed renamed, $verb --resume: $result"
  unmount_image
done
echo "whole run of $files files: ${whole_ms} ms"
echo "rounds: $rounds, passed: $passed; reservations removed: $removed; unstamped reservations named and" \
  "deleted by hand: $unstamped; killed before the first rename: $before_first"
[ "$passed" = "$rounds" ]
