#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Licence lines: every source file of the project names its licence in an SPDX line near its top.
#   tools/spdx.sh          lists the files without one (exit 1 when there are any)
#   tools/spdx.sh --add    adds the line to them
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
tag='SPDX-License-Identifier:'
id="$tag GPL-3.0-or-later"
# AppStream metadata is under the permissive licence its format asks for.
metadata_id="$tag FSFAP"

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "spdx: not a git checkout; nothing to list"
  exit 77
fi

missing=()
while IFS= read -r f; do
  head -n 5 "$f" | grep -q "$tag" || missing+=("$f")
done < <(git ls-files -- '*.cpp' '*.h' '*.ui' '*.qrc' '*.cmake' '*CMakeLists.txt' '*.sh' '*.py' \
  '*.desktop' '*.1' '*.xml.in' dev .ci/run)

if [ "${1:-}" != --add ]; then
  [ ${#missing[@]} -eq 0 ] && exit 0
  printf 'no licence line: %s\n' "${missing[@]}"
  exit 1
fi

for f in "${missing[@]}"; do
  first=$(head -n 1 "$f")
  case "$f" in
  *.cpp | *.h) sed -i "1i // $id" "$f" ;;
  *.xml.in) sed -i "1a <!-- $metadata_id -->" "$f" ;;
  *.ui | *.qrc)
    if [[ $first == '<?xml'* ]]; then sed -i "1a <!-- $id -->" "$f"; else sed -i "1i <!-- $id -->" "$f"; fi
    ;;
  *.1) sed -i "1i .\\\\\" $id" "$f" ;;
  *)
    if [[ $first == '#!'* ]]; then sed -i "1a # $id" "$f"; else sed -i "1i # $id" "$f"; fi
    ;;
  esac
done
