#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# package_test.sh CPACK_CONFIG PROGRAM=APP_ID...
# Builds the Debian package into a temporary folder, unpacks it with dpkg-deb -x and checks
# what users get: the control fields, every program, its desktop entry and its icons, and that
# every program starts offscreen from the unpacked tree and is still running a second later.
set -euo pipefail
config=$1
shift
programs=() app_ids=()
for entry in "$@"; do
  programs+=("${entry%%=*}")
  app_ids+=("${entry#*=}")
done
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

tmp=$(mktemp -d)
app=
cleanup() {
  if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
failures=0
fail() {
  echo "package: $*" >&2
  failures=$((failures + 1))
}

if ! cpack --config "$config" -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log" >&2
  echo "package: cpack failed" >&2
  exit 1
fi
debs=("$tmp"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "package: expected one .deb, found: ${debs[*]}" >&2
  exit 1
fi
deb=${debs[0]}
echo "package: $(basename "$deb")"

# Control fields: a maintainer, and dependencies that dpkg-shlibdeps found in the programs.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kvadriga ] || fail "Package is '$(field Package)'"
[[ "$(field Maintainer)" =~ ^.+\ \<[^@\ ]+@[^@\ ]+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
depends=$(field Depends)
depends_names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/[[:space:]]//g')
for dep in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-translations-l10n fonts-liberation2; do
  grep -qxF -- "$dep" <<<"$depends_names" || fail "Depends lacks $dep: $depends"
done

root="$tmp/root"
dpkg-deb -x "$deb" "$root"

png_size() { # width x height from the PNG header
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*2^24+$2*2^16+$3*2^8+$4, $5*2^24+$6*2^16+$7*2^8+$8 }'
}

for i in "${!programs[@]}"; do
  program=${programs[$i]} app_id=${app_ids[$i]}
  exe="$root/usr/bin/$program"
  desktop="$root/usr/share/applications/$app_id.desktop"
  svg="$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  png="$root/usr/share/icons/hicolor/48x48/apps/$app_id.png"

  if [ ! -x "$exe" ]; then
    fail "$program: no executable usr/bin/$program"
    continue
  fi
  [ -f "$desktop" ] || fail "$program: no usr/share/applications/$app_id.desktop"
  [ -f "$desktop" ] && { "$here/check_desktop_entry.sh" "$desktop" "$program" "$app_id" >/dev/null ||
    fail "$program: the unpacked desktop entry does not pass"; }
  if [ -f "$svg" ]; then
    grep -q '<svg' "$svg" || fail "$program: $svg is not an SVG picture"
  else
    fail "$program: no scalable icon $app_id.svg"
  fi
  if [ -f "$png" ]; then
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
      fail "$program: $app_id.png is not a PNG picture"
    [ "$(png_size "$png")" = 48x48 ] || fail "$program: $app_id.png is $(png_size "$png"), not 48x48"
  else
    fail "$program: no 48x48 icon $app_id.png"
  fi

  # --help and --version need no display; an unknown option is refused with exit code 2.
  no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
  out=$("${no_display[@]}" "$exe" --version 2>&1) || fail "$program --version failed: $out"
  [[ "$out" =~ ^$program\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$program --version printed '$out'"
  out=$("${no_display[@]}" "$exe" --help 2>&1) || fail "$program --help failed: $out"
  [[ "$out" == "Использование: $program "* ]] || fail "$program --help printed '$out'"
  status=0
  "${no_display[@]}" "$exe" --no-such-option >/dev/null 2>&1 || status=$?
  [ "$status" -eq 2 ] || fail "$program --no-such-option ended with $status, not 2"

  # It starts from the unpacked tree and is still running a second later.
  # The viewer is started on a file, as unsold starts it.
  args=()
  if [ "$program" = kvadriga-viewer ]; then
    printf '\xd1\xef\xf0\xe0\xe2\xea\xe0\r\n' >"$tmp/statement.txt"
    args=("$tmp/statement.txt")
  fi
  QT_QPA_PLATFORM=offscreen "$exe" "${args[@]}" >"$tmp/$program.log" 2>&1 &
  app=$!
  sleep 1
  if kill -0 "$app" 2>/dev/null; then
    kill "$app"
    wait "$app" 2>/dev/null || true
    echo "package: $program starts"
  else
    status=0
    wait "$app" || status=$?
    fail "$program: ended within a second with status $status: $(cat "$tmp/$program.log")"
  fi
  app=
done

# Nothing but what users need: no test programs, no static libraries, no headers.
unexpected=$(cd "$root" && find . -type f ! -path './usr/bin/*' ! -path './usr/share/applications/*' \
  ! -path './usr/share/icons/hicolor/*' ! -path './usr/share/doc/*' ! -path './usr/share/man/*' \
  ! -path './usr/share/metainfo/*' ! -path './usr/share/lintian/overrides/kvadriga')
[ -z "$unexpected" ] || fail "files users do not need: $unexpected"
for f in "$root"/usr/bin/*; do
  name=$(basename "$f")
  [[ " ${programs[*]} " == *" $name "* ]] || fail "unexpected program usr/bin/$name"
done

# The documentation Debian asks for.
for f in copyright changelog.gz README.md procedures.md unsold.md moments.md; do
  [ -f "$root/usr/share/doc/kvadriga/$f" ] || fail "no usr/share/doc/kvadriga/$f"
done
head -n 1 "$root/usr/share/doc/kvadriga/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not machine-readable"

# Every program is built with the hardening flags. hardening-check confirms PIE, the stack
# protector, relro and bind-now in the binaries. Its fortify test cannot: these programs call
# only memcpy, memmove and memset, with sizes the compiler cannot see, so no checked variant
# appears even when _FORTIFY_SOURCE is on; the build's compile flags are checked for it instead.
# Stack-clash and control-flow protection are not among Debian 12's default flags.
if command -v hardening-check >/dev/null; then
  for program in "${programs[@]}"; do
    exe="$root/usr/bin/$program"
    [ -x "$exe" ] || continue
    out=$(hardening-check --nofortify --nocfprotection "$exe" 2>&1) ||
      fail "$program: hardening-check: $out"
  done
  build_dir=$(dirname "$config")
  flags=$(cat "$build_dir/build.ninja" "$build_dir"/*/CMakeFiles/*.dir/flags.make 2>/dev/null |
    grep -E '^\s*(CXX_)?FLAGS\s*=' || true)
  for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Werror=format-security; do
    grep -qF -- "$flag" <<<"$flags" || fail "the build does not compile with $flag"
  done
  echo "package: hardening confirmed"
else
  fail "hardening-check not found (package devscripts)"
fi

# AppStream: a metainfo file per program shown in the menus, which with the desktop entries it
# names validates as installed, offline, with nothing to report.
for i in "${!programs[@]}"; do
  program=${programs[$i]} app_id=${app_ids[$i]}
  grep -qx 'NoDisplay=true' "$root/usr/share/applications/$app_id.desktop" 2>/dev/null && continue
  [ -f "$root/usr/share/metainfo/$app_id.metainfo.xml" ] ||
    fail "$program: no usr/share/metainfo/$app_id.metainfo.xml"
done
if command -v appstreamcli >/dev/null; then
  out=$(appstreamcli validate-tree --no-net --pedantic --no-color "$root" 2>&1) ||
    fail "appstreamcli validate-tree: $out"
  ! grep -E '^[EWIP]: ' <<<"$out" >&2 || fail "appstreamcli reports the lines above"
else
  fail "appstreamcli not found (package appstream)"
fi

# lintian: no error and no warning; the tags of lower levels are only shown.
if command -v lintian >/dev/null; then
  lintian_out=$(lintian --display-info --pedantic --suppress-tags-from-file /dev/null "$deb" 2>&1 || true)
  [ -z "$lintian_out" ] || echo "$lintian_out"
  if grep -E '^[EW]: ' <<<"$lintian_out" >&2; then
    fail "lintian reports the errors or warnings above"
  else
    echo "package: lintian clean"
  fi
else
  fail "lintian not found"
fi

[ "$failures" -eq 0 ] || exit 1
echo "package: ok"
