#!/bin/sh
# Looks at the Debian package in the folder $1 (tests/install/build_package.sh
# builds it) for the project version $2: its dependencies, its version as the
# program, the metainfo and the changelog give it, its documents and manual
# page; then unpacks it into a temporary root and runs the program from there
# offscreen in a temporary home: it must find its course, dictionary and help
# beside itself and end cleanly on SIGTERM.
set -eu
deb=$(ls "$1"/*.deb)
version=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/mnemorion-package.XXXXXX")
pid=""
cleanup() {
    [ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for need in espeak-ng-data xdg-utils qt6-translations-l10n libqt6widgets6 libc6 libespeak-ng1 libsdl2-mixer-2.0-0; do
    case ", $depends," in *", $need"[\ ,]*) ;; *) fail "the package does not depend on $need" ;; esac
done

root=$work/root
dpkg-deb -x "$deb" "$root"
program=$root/usr/lib/mnemorion
for f in mnemorion Wrong.wav data/Fendrel_eng_transcription.txt Help/help.html Lessons/lesson_list.txt \
         HTML/dreaming_up_examples.eng.html HTML/dreaming_up_examples.rus.html HTML/About_Product.eng.html HTML/About_Product.rus.html \
         ../../share/applications/org.example.mnemorion.desktop \
         ../../share/metainfo/org.example.mnemorion.metainfo.xml \
         ../../share/icons/hicolor/scalable/apps/org.example.mnemorion.svg \
         ../../share/icons/hicolor/48x48/apps/org.example.mnemorion.png; do
    [ -e "$program/$f" ] || fail "the package lacks $f"
done
[ -L "$root/usr/bin/mnemorion" ] || fail "usr/bin/mnemorion is not a link"

# One version: the package's (with its Debian revision), the one the about
# box shows (version_config.ini), the metainfo's release and the changelog's.
package_version=$(dpkg-deb -f "$deb" Version)
case "$package_version" in "$version"-[0-9]*) ;; *) fail "package version $package_version, project $version" ;; esac
grep -qx "Version=$version" "$program/version_config.ini" || fail "version_config.ini: $(cat "$program/version_config.ini")"
# One date: the newest changelog entry's day, in the metainfo's release and on
# the manual page.
changelog_day=$(zcat "$root/usr/share/doc/mnemorion/changelog.Debian.gz" |
    sed -n 's/^ -- .*>  [A-Z][a-z][a-z], \([0-9]* [A-Z][a-z]* [0-9]*\) .*/\1/p' | head -n 1)
release_date=$(LC_ALL=C date -d "$changelog_day" +%F) || fail "no date in the changelog"
grep -q "<release version=\"$version\" date=\"$release_date\"/>" "$root/usr/share/metainfo/org.example.mnemorion.metainfo.xml" ||
    fail "the metainfo's release is not $version of $release_date"
zcat "$root/usr/share/man/man1/mnemorion.1.gz" | head -n 1 | grep -qF " \"$release_date\" " ||
    fail "the manual page is not dated $release_date"
doc=$root/usr/share/doc/mnemorion
[ -f "$doc/copyright" ] || fail "the package lacks its copyright file"
[ "$(head -n 1 "$doc/copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "the copyright file is not machine-readable"
zcat "$doc/changelog.Debian.gz" | head -n 1 | grep -qF "mnemorion ($package_version) " ||
    fail "the changelog's newest entry is not $package_version"
# The manual page renders without a complaint and names the program folder.
man_page=$root/usr/share/man/man1/mnemorion.1.gz
[ -f "$man_page" ] || fail "the package lacks its manual page"
if command -v man >/dev/null; then
    rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man_page" 2>"$work/man.err") || fail "man -l"
    [ ! -s "$work/man.err" ] || { cat "$work/man.err"; fail "the manual page has errors"; }
    for text in "mnemorion - vocabulary trainer" "SYNOPSIS" "FILES" "ENVIRONMENT" "XDG_DATA_HOME" \
                "/usr/lib/mnemorion/Help/help.html" "Mnemorion $version"; do
        echo "$rendered" | grep -qF -- "$text" || fail "the manual page lacks \"$text\""
    done
fi

# A fresh home, as tests/run_isolated.sh makes it.
home=$work/home
mkdir -p "$home/Documents" "$work/data" "$work/config" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
    XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 \
    QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    "$root/usr/bin/mnemorion" >"$work/run.log" 2>&1 &
pid=$!

# Started: the course is copied from beside the program into the data folder.
course=$(find "$work/data" -name lesson_list.txt 2>/dev/null || true)
tries=0
while [ -z "$course" ] || [ ! -s "$course" ]; do
    kill -0 "$pid" 2>/dev/null || { cat "$work/run.log"; fail "the program ended at start"; }
    tries=$((tries + 1))
    [ "$tries" -le 300 ] || fail "no course in the data folder after 30 s"
    sleep 0.1
    course=$(find "$work/data" -name lesson_list.txt 2>/dev/null || true)
done
sleep 1  # let the window finish starting
kill -0 "$pid" 2>/dev/null || { cat "$work/run.log"; fail "the program ended"; }
[ "$(grep -c '	' "$course")" -eq 3 ] || fail "the course list does not list three lessons"
lessons=$(dirname "$course")/Lessons
for n in 1 2 3; do
    cmp -s "$lessons/everyday_english_$n.lesx" "$program/Lessons/everyday_english_$n.lesx" ||
        fail "lesson $n was not copied from the package"
done
# The running program's folder is the unpacked one, where the dictionary and
# the help lie (the program reads them from its own folder).
[ "$(readlink -f "/proc/$pid/exe")" = "$(readlink -f "$program/mnemorion")" ] ||
    fail "the program runs from $(readlink -f "/proc/$pid/exe")"

kill -TERM "$pid"
tries=0
while kill -0 "$pid" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "the program did not end within 10 s of SIGTERM"
    sleep 0.1
done
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || { cat "$work/run.log"; fail "the program ended with status $status"; }
[ -s "$(dirname "$course")/config.ini" ] || fail "config.ini was not written at the end"
echo "The package builds, starts from $root and ends cleanly."
