#!/usr/bin/env bash
# A teacher's fresh Debian machine: a minimal Debian root made with mmdebstrap
# from this machine's own apt sources, into which only the teachers' tools'
# package goes, with what apt brings for it. There, `marvolin-bank make` of a
# GIFT file writes the pupils' Debian package (and the Windows program when
# the tools carry it) and starts nothing but the tool, dpkg-deb and its
# archivers: no compiler is there, and none is started.
set -euo pipefail
cd "$(dirname "$0")/../.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
faults=0
fault() {
  echo "fresh_machine_test: FAULT: $*" >&2
  faults=$((faults + 1))
}

windows=""
[ "${1:-}" != --windows ] || windows=--windows
scripts/tools-package.sh $windows --output "$scratch" >"$scratch/tools.log" 2>&1 ||
  { echo "fresh_machine_test: the tools' package was not made: $(tail -n 20 "$scratch/tools.log")" >&2; exit 1; }
tools=$(ls "$scratch"/marvolin-tools_*_amd64.deb)

# This machine's own sources of binary packages, in whichever form apt has them.
sources="$scratch/sources"
: >"$sources"
for file in /etc/apt/sources.list.d/*.sources; do
  [ -f "$file" ] && awk 'BEGIN { RS = ""; ORS = "\n\n" } /Types:[ ]*deb( |\n)/' "$file" >>"$sources"
done
if [ ! -s "$sources" ] && [ -f /etc/apt/sources.list ]; then
  grep -E '^deb ' /etc/apt/sources.list >"$sources" || true
fi
[ -s "$sources" ] || { echo "fresh_machine_test: this machine has no apt sources to make a Debian root from" >&2; exit 1; }
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
root="$scratch/root"
mmdebstrap --quiet --mode=root --variant=apt --include=strace "$suite" "$root" - <"$sources" >"$scratch/mmdebstrap.log" 2>&1 ||
  { echo "fresh_machine_test: mmdebstrap failed: $(tail -n 20 "$scratch/mmdebstrap.log")" >&2; exit 1; }
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
cp "$tools" "$root/tmp/marvolin-tools.deb"
cp bank/samples/bulgarian-language.gift "$root/tmp/questions.gift"
if ! { in_root apt-get update -qq && DEBIAN_FRONTEND=noninteractive in_root apt-get install -y -qq --no-install-recommends \
  /tmp/marvolin-tools.deb; } >"$scratch/install.log" 2>&1; then
  echo "fresh_machine_test: the tools' package does not install: $(tail -n 20 "$scratch/install.log")" >&2
  exit 1
fi

for compiler in cc c++ gcc g++ clang cmake ninja make ld; do
  ! in_root sh -c "command -v $compiler" >/dev/null || fault "the fresh root has $compiler, which the tools must not need"
done
if ! in_root sh -c "cd /tmp && strace -f -qq -e trace=execve -o /tmp/started marvolin-bank make questions.gift \
  --name bulgarski --debian $windows --output made" >"$scratch/make.log" 2>&1; then
  fault "make failed in the fresh root: $(cat "$scratch/make.log")"
fi
started=$(grep -o 'execve("[^"]*", [^)]*) = 0' "$root/tmp/started" | sed 's/^execve("\([^"]*\)".*/\1/' | xargs -n1 basename |
  sort -u | tr '\n' ' ')
for program in $started; do
  case "$program" in
    marvolin-bank | dpkg-deb | gzip | tar | xz) ;;
    *) fault "make started $program" ;;
  esac
done
deb=$(ls "$root"/tmp/made/marvolin-bulgarski_*_amd64.deb 2>/dev/null || true)
[ -n "$deb" ] && [ "$(dpkg-deb -f "$deb" Package)" = marvolin-bulgarski ] || fault "no package marvolin-bulgarski was made"
if [ -n "$windows" ]; then
  for file in marvolin-bulgarski.exe marvolin-bulgarski-setup.exe; do
    [ -s "$root/tmp/made/$file" ] || fault "no $file was made"
  done
fi

if [ "$faults" -ne 0 ]; then
  echo "fresh_machine_test: FAILED with $faults faults" >&2
  exit 1
fi
echo "fresh_machine_test: passed (started: $started; tools' package $(stat -c %s "$tools") bytes)"
