#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# viewer/bench/pdf_probe.sh PROBE... : the PDF of statements of 1 MiB and 16 MiB (the worked
# statement repeated), made by each viewer_pdf_probe named, ROUNDS times (1 unless told) in
# turn. One line each: size, probe, seconds, longest freeze (ms), resident MiB with the file
# open, peak MiB during the save, PDF MiB. Offscreen unless DISPLAY is set.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
rounds=${ROUNDS:-1}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen

for mib in 1 16; do
  python3 - "$here/../../e2e/fixtures/Справка.txt" "$tmp/s$mib.txt" "$mib" <<'PY'
import sys
unit = open(sys.argv[1], "rb").read()
size = int(sys.argv[3]) * 1024 * 1024
open(sys.argv[2], "wb").write((unit * (size // len(unit) + 1))[:size])
PY
done

for ((round = 1; round <= rounds; ++round)); do
  for mib in 1 16; do
    for probe in "$@"; do
      printf '%s MiB %s ' "$mib" "$probe"
      LC_ALL=C "$probe" "$tmp/s$mib.txt" "$tmp/out.pdf"
      rm -f "$tmp/out.pdf"
    done
  done
done
