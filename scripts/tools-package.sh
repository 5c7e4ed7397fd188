#!/usr/bin/env bash
# Writes the Debian package of the teachers' tools, marvolin-tools: the bank
# tool and the prebuilt test programs it writes tests into (with --windows the
# Windows ones too), with their documents. A teacher who installs it makes
# tests with `marvolin-bank make` and needs nothing else.
#
#   scripts/tools-package.sh [--windows] [--output FOLDER]
#   scripts/tools-package.sh --windows-setup [--output FOLDER]
#
# --windows-setup writes the tools' Windows setup instead,
# marvolin-tools-setup.exe (scripts/tools-setup.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

[ "${1:-}" != --windows-setup ] || { shift; exec scripts/tools-setup.sh "$@"; }
windows="" output=$PWD
while [ $# -gt 0 ]; do
  case "$1" in
    --windows) windows=yes; shift ;;
    --output) output=$2; shift 2 ;;
    *) echo "usage: scripts/tools-package.sh [--windows | --windows-setup] [--output FOLDER]" >&2; exit 64 ;;
  esac
done
root=$(scripts/tools.sh ${windows:+--windows})
version=$("$root/usr/bin/marvolin-bank" --version)
stage=build/tools/package
rm -rf "$stage"
cp -a "$root" "$stage"
doc=$stage/usr/share/doc/marvolin-tools
mkdir -p "$doc" "$stage/usr/share/man/man1" "$stage/DEBIAN"
install -m 0644 docs/bank-format.md docs/gift-import.md docs/windows.md docs/results.md docs/bank-format.bg.md \
  docs/gift-import.bg.md docs/windows.bg.md docs/results.bg.md "$doc/"
gzip -9n <tool/bank_tool/marvolin-bank.1 >"$stage/usr/share/man/man1/marvolin-bank.1.gz"
gzip -9n <editor/marvolin-editor.1 >"$stage/usr/share/man/man1/marvolin-editor.1.gz"
# Dated by the newest commit, so that the same tree gives the same package.
epoch=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
printf 'marvolin-tools (%s) unstable; urgency=medium\n\n  * The teachers'"'"' tools of Marvolin %s.\n\n -- Marvolin <info@marvolin.bg>  %s\n' \
  "$version" "$version" "$(LC_ALL=C date -u -d "@$epoch" -R)" | gzip -9n >"$doc/changelog.gz"
cat >"$doc/copyright" <<COPYRIGHT
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: marvolin
Source: https://www.marvolin.bg

Files: *
Copyright: $(date -u -d "@$epoch" +%Y) Marvolin (www.marvolin.bg)
License: GPL-3.0-or-later

License: GPL-3.0-or-later
 On Debian systems, the complete text of the GNU General Public License
 version 3 can be found in /usr/share/common-licenses/GPL-3.
COPYRIGHT
chmod 0644 "$doc/copyright"
find "$stage/usr/lib/marvolin/prebuilt" -type f ! -name marvolin-prebuilt -exec chmod 0644 {} +

# The libraries of the tool and of the prebuilt program, which a test's
# package depends on in its turn.
mkdir -p "$stage.debian/debian"
printf 'Source: marvolin\n\nPackage: marvolin-tools\nArchitecture: any\n' >"$stage.debian/debian/control"
depends=$(cd "$stage.debian" && dpkg-shlibdeps -O "-e$PWD/../../../$stage/usr/bin/marvolin-bank" \
  "-e$PWD/../../../$stage/usr/bin/marvolin-editor" "-e$PWD/../../../$stage/usr/lib/marvolin/prebuilt/marvolin-prebuilt" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
rm -rf "$stage.debian"
size=$(du -sk --exclude=DEBIAN "$stage" | cut -f1)
cat >"$stage/DEBIAN/control" <<CONTROL
Package: marvolin-tools
Version: $version
Architecture: amd64
Maintainer: Marvolin <info@marvolin.bg>
Installed-Size: $size
Depends: $depends
Section: education
Priority: optional
Homepage: https://www.marvolin.bg
Description: Marvolin tools for teachers - make single-answer tests
 The editor marvolin-editor ("Марволин – редактор на тестове") and the bank
 tool marvolin-bank make the programs of a closed, single-answer,
 multiple-choice test from a teacher's questions (a bank folder, or a GIFT,
 Aiken or Moodle XML file) in a second and with no compiler: the Debian
 package for the pupils' computers and the Windows program with its setup.
 It also checks a bank, and imports and exports GIFT and Moodle XML.
CONTROL
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
find "$stage" -exec touch -h -d "@$epoch" {} +
mkdir -p "$output"
deb="$output/marvolin-tools_${version}_amd64.deb"
SOURCE_DATE_EPOCH=$epoch dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "Written: $deb"
