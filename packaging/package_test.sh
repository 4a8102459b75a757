#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# package_test.sh CPACK_CONFIG PROGRAM=APP_ID...
# Builds the Debian package into a temporary folder, unpacks it with dpkg-deb -x and checks
# what users get: the control fields, every program, its desktop entry and its icons, that
# every program starts offscreen from the unpacked tree and is still running a second later,
# and under Xvfb completes the startup notification its desktop entry promises; the guides,
# the AppStream metadata, the hardening and lintian.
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
app='' listener='' xvfb=''
cleanup() {
  local pid
  for pid in "$app" "$listener" "$xvfb"; do
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  done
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

# A launcher that reads StartupNotify=true shows a busy cursor until the program says it has
# started; each program does so when its window appears (Qt's xcb platform sends the remove
# message for DESKTOP_STARTUP_ID). Watched on the root window of a private Xvfb.
. "$here/../e2e/xvfb.sh"
if start_xvfb "$tmp" >"$tmp/xvfb-start.log" 2>&1; then
  for i in "${!programs[@]}"; do
    program=${programs[$i]} app_id=${app_ids[$i]}
    desktop="$root/usr/share/applications/$app_id.desktop"
    if [ ! -x "$root/usr/bin/$program" ] || [ ! -f "$desktop" ]; then continue; fi
    grep -qx 'StartupNotify=true' "$desktop" || fail "$program: its entry lacks StartupNotify=true"
    id="kvadriga-package-test-$program-$$_TIME0"
    "$here/startup_notice.py" "$id" 60 >"$tmp/notice.log" 2>&1 &
    listener=$!
    for _ in $(seq 100); do
      grep -qx ready "$tmp/notice.log" && break
      kill -0 "$listener" 2>/dev/null || break
      sleep 0.1
    done
    args=()
    [ "$program" = kvadriga-viewer ] && args=("$tmp/statement.txt")
    DESKTOP_STARTUP_ID=$id "$root/usr/bin/$program" "${args[@]}" >"$tmp/$program.log" 2>&1 &
    app=$!
    if wait "$listener"; then
      echo "package: $program completes the startup notification"
    else
      fail "$program: no startup notification 'remove: ID=$id': $(cat "$tmp/notice.log" "$tmp/$program.log")"
    fi
    listener=
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    app=
  done
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=
else
  fail "Xvfb did not start: $(cat "$tmp/xvfb-start.log")"
fi

# Nothing but what users need: no test programs, no static libraries, no headers.
unexpected=$(cd "$root" && find . -type f ! -path './usr/bin/*' ! -path './usr/share/applications/*' \
  ! -path './usr/share/icons/hicolor/*' ! -path './usr/share/doc/*' ! -path './usr/share/man/*' \
  ! -path './usr/share/metainfo/*' ! -path './usr/share/lintian/overrides/kvadriga')
[ -z "$unexpected" ] || fail "files users do not need: $unexpected"
for f in "$root"/usr/bin/*; do
  name=$(basename "$f")
  [[ " ${programs[*]} " == *" $name "* ]] || fail "unexpected program usr/bin/$name"
done

# cmake --install puts the very same files in the same places below its prefix.
if DESTDIR="$tmp/installed" cmake --install "$(dirname "$config")" --prefix /usr --strip \
  >"$tmp/install.log" 2>&1; then
  difference=$(diff <(cd "$root" && find . ! -type d | sort) <(cd "$tmp/installed" && find . ! -type d | sort)) ||
    fail "cmake --install and the package differ (< package, > cmake --install): $difference"
else
  fail "cmake --install failed: $(cat "$tmp/install.log")"
fi

# The documentation Debian asks for.
doc="$root/usr/share/doc/kvadriga"
for f in copyright changelog.gz; do
  [ -f "$doc/$f" ] || fail "no usr/share/doc/kvadriga/$f"
done
# gzip -9n: deflate at the best compression (XFL 2), no file name (FLG bit 3) and no time.
gzip_9n() {
  local header
  header=$(od -An -tx1 -N10 "$1" | tr -d ' \n')
  [[ "$header" =~ ^1f8b08(..)00000000(..) ]] || return 1
  (((0x${BASH_REMATCH[1]} & 0x08) == 0)) && [ "${BASH_REMATCH[2]}" = 02 ]
}
# Debian policy 12.3: a file of the documentation over 4 kB is compressed with gzip -9n
# (pictures are compressed already). The Russian guides are all there, each plain or gzipped
# by that rule.
while IFS= read -r f; do
  case "$f" in
  *.gz) gzip_9n "$f" || fail "${f#"$root"/} is not compressed with gzip -9n" ;;
  */copyright | *.png | *.svg | *.jpg) ;;
  *) [ "$(stat -c %s "$f")" -le 4096 ] || fail "${f#"$root"/} is over 4 kB and not gzipped" ;;
  esac
done < <(find "$doc" -type f)
for guide in "$here"/../docs/ru/*.md; do
  name=$(basename "$guide")
  if [ "$(stat -c %s "$guide")" -gt 4096 ]; then name=$name.gz; fi
  [ -f "$doc/$name" ] || fail "no usr/share/doc/kvadriga/$name"
done
# Every link of an installed guide that is not a web address names a file the package ships,
# relative to the guide's installed place: the pictures it shows and the other guides.
for f in "$doc"/*.md "$doc"/*.md.gz; do
  [ -f "$f" ] || continue
  while IFS= read -r target; do
    target=${target%%#*}
    [ -n "$target" ] || continue
    [[ "$target" =~ ^[a-z]+: ]] && continue
    [ -f "$doc/$target" ] || fail "${f#"$doc"/} links $target, which the package does not ship"
  done < <(zcat -f "$f" | grep -oE '\]\([^) ]+\)' | sed 's/^](//; s/)$//')
done
echo "package: guides checked"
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
# names validates as installed with nothing to report, offline and with the network checks of
# its addresses: it names none that could fail to answer, so both give the same.
for i in "${!programs[@]}"; do
  program=${programs[$i]} app_id=${app_ids[$i]}
  grep -qx 'NoDisplay=true' "$root/usr/share/applications/$app_id.desktop" 2>/dev/null && continue
  [ -f "$root/usr/share/metainfo/$app_id.metainfo.xml" ] ||
    fail "$program: no usr/share/metainfo/$app_id.metainfo.xml"
done
if command -v appstreamcli >/dev/null; then
  for net in --no-net ""; do
    out=$(appstreamcli validate-tree $net --pedantic --no-color "$root" 2>&1) ||
      fail "appstreamcli validate-tree $net: $out"
    ! grep -E '^[EWIP]: ' <<<"$out" >&2 || fail "appstreamcli validate-tree $net reports the lines above"
  done
  echo "package: AppStream validates with and without its network checks"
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
