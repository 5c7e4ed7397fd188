#!/usr/bin/env bash
# marvolin-bank make as a teacher runs it: the Debian package of a bank folder
# and of a GIFT file, the same bytes for the same questions, a newer version
# for changed ones, and every refusal with its words and nothing written.
#   make_test.sh TOOL PROGRAMS SOURCE_DIR
# PROGRAMS is the folder of prebuilt programs (build/<preset>/prebuilt).
set -euo pipefail
tool=$1 programs=$2 source=$3
scratch=$(mktemp -d)
mounts=()
cleanup() {
  local mount
  for mount in "${mounts[@]}"; do umount "$mount" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT
faults=0
fault() {
  echo "make_test: FAULT: $*" >&2
  faults=$((faults + 1))
}
export SOURCE_DATE_EPOCH=1766000000
# The teacher's profile, where the results secret is kept: the run's own.
export XDG_CONFIG_HOME="$scratch/profile"
make() { "$tool" make "$@" --programs "$programs"; }

# A bank folder and a GIFT file, each into its package.
out="$scratch/out"
make "$source/bank/example" --name primer --output "$out" >"$scratch/log" 2>&1 || fault "the example bank: $(cat "$scratch/log")"
deb="$out/marvolin-primer_1.0.0+20251217.193320_amd64.deb"
if [ -f "$deb" ]; then
  [ "$(dpkg-deb -f "$deb" Package)" = marvolin-primer ] || fault "Package is $(dpkg-deb -f "$deb" Package)"
  [[ "$(dpkg-deb -f "$deb" Depends)" == fonts-liberation2,*libqt6widgets6* ]] ||
    fault "Depends: $(dpkg-deb -f "$deb" Depends)"
  dpkg-deb -x "$deb" "$scratch/root"
  grep -qx 'StartupWMClass=marvolin-primer' "$scratch/root/usr/share/applications/marvolin-primer.desktop" ||
    fault "the desktop entry names another window class"
  # The program in the package holds the bank and its name.
  grep -qaF 'Примерен тест' "$scratch/root/usr/bin/marvolin-primer" || fault "the packaged program holds no bank"
  grep -qaF 'marvolin-primer' "$scratch/root/usr/bin/marvolin-primer" || fault "the packaged program has no name"
  [ -z "$(find "$out" -name '.*')" ] || fault "temporary files left in the output folder: $(find "$out" -name '.*')"
else
  fault "no package $deb: $(cat "$scratch/log")"
fi
first=$(sha256sum "$deb" | cut -d' ' -f1)
# The same questions again: the same bytes, also over a file that was there.
make "$source/bank/example" --name primer --output "$out" >/dev/null 2>&1 || fault "the second run failed"
[ "$(sha256sum "$deb" | cut -d' ' -f1)" = "$first" ] || fault "the same questions gave other bytes"
echo junk >"$deb"
make "$source/bank/example" --name primer --output "$out" >/dev/null 2>&1 || fault "the run over junk failed"
[ "$(sha256sum "$deb" | cut -d' ' -f1)" = "$first" ] || fault "a file that was there was not replaced whole"
# Changed questions: a greater version.
cp -r "$source/bank/example" "$scratch/changed"
SOURCE_DATE_EPOCH=1766000100 make "$scratch/changed" --name primer --output "$out" >/dev/null 2>&1 ||
  fault "the changed bank failed"
newer=$(find "$out" -name 'marvolin-primer_*' ! -name "$(basename "$deb")")
if [ -z "$newer" ] || ! dpkg --compare-versions "$(dpkg-deb -f "$newer" Version)" gt "$(dpkg-deb -f "$deb" Version)"; then
  fault "changed questions gave no greater version: $newer"
fi

make "$source/bank/samples/bulgarian-language.gift" --name bulgarski --output "$out" >"$scratch/log" 2>&1 ||
  fault "the GIFT file: $(cat "$scratch/log")"
ls "$out"/marvolin-bulgarski_*_amd64.deb >/dev/null 2>&1 || fault "no package of the GIFT file"
grep -q '^title: ' "$scratch/log" || fault "the GIFT file's import said nothing: $(cat "$scratch/log")"
if grep -q '/tmp/marvolin-make-' "$scratch/log"; then fault "make names its own scratch folder"; fi

# Results: the same test made twice, or on a second computer with the secret
# carried there, gives the same bytes; the program holds the folder.
[ ! -e "$XDG_CONFIG_HOME" ] || fault "a make without results wrote into the teacher's profile"
with="$scratch/with-results"
make "$source/bank/example" --name primer --output "$with" --results /srv/results/7а >"$scratch/log" 2>&1 ||
  fault "make --results: $(cat "$scratch/log")"
grep -qF "the pupils' results go to /srv/results/7а" "$scratch/log" || fault "make said not where: $(cat "$scratch/log")"
grep -qF "made the teacher's results secret" "$scratch/log" || fault "the first make with results made no secret"
secret="$XDG_CONFIG_HOME/marvolin/results-secret"
[ "$(stat -c '%a %s' "$secret" 2>/dev/null)" = "600 32" ] || fault "the secret: $(stat -c '%a %s' "$secret" 2>&1)"
results_deb="$with/$(basename "$deb")"
dpkg-deb -x "$results_deb" "$scratch/results-root"
grep -qaF '/srv/results/7а' "$scratch/results-root/usr/bin/marvolin-primer" || fault "the program holds no results folder"
[ "$(sha256sum "$results_deb" | cut -d' ' -f1)" != "$first" ] || fault "results on gave the bytes of results off"
results_first=$(sha256sum "$results_deb" | cut -d' ' -f1)
make "$source/bank/example" --name primer --output "$with" --results /srv/results/7а >"$scratch/log" 2>&1 ||
  fault "make --results again: $(cat "$scratch/log")"
[ "$(sha256sum "$results_deb" | cut -d' ' -f1)" = "$results_first" ] || fault "the same test with results gave other bytes"
if grep -qF "made the teacher's results secret" "$scratch/log"; then fault "a second secret was made"; fi
"$tool" secret --export "$scratch/stick-secret" >/dev/null 2>&1 || fault "secret --export failed"
XDG_CONFIG_HOME="$scratch/profile2" "$tool" secret --import "$scratch/stick-secret" >/dev/null 2>&1 ||
  fault "secret --import failed"
XDG_CONFIG_HOME="$scratch/profile2" make "$source/bank/example" --name primer --output "$scratch/second-computer" \
  --results /srv/results/7а >/dev/null 2>&1 || fault "make on the second computer failed"
[ "$(sha256sum "$scratch/second-computer/$(basename "$deb")" | cut -d' ' -f1)" = "$results_first" ] ||
  fault "the carried secret gave other bytes"
make "$source/bank/example" --name primer --output "$scratch/relative" --results rezultati >"$scratch/log" 2>&1 ||
  fault "a relative results folder: $(cat "$scratch/log")"
grep -qF "go to rezultati in the folder the test's program is started from" "$scratch/log" ||
  fault "a relative folder was not said so: $(cat "$scratch/log")"
# A bank folder's own results folder, unless --results gives another.
make "$source/tests/tool/fixtures/with-results" --name wr --output "$scratch/wr" >"$scratch/log" 2>&1 ||
  fault "a bank with its results folder: $(cat "$scratch/log")"
grep -qF 'the pupils'"'"' results go to \\server\share\7а' "$scratch/log" || fault "the bank's folder: $(cat "$scratch/log")"
grep -qF "is a Windows folder (a drive or a share), which the pupils' programs on Debian cannot reach" "$scratch/log" ||
  fault "a share for a Debian package was not warned of: $(cat "$scratch/log")"
make "$source/tests/tool/fixtures/with-results" --name wr --output "$scratch/wr" --results /srv/r >"$scratch/log" 2>&1 ||
  fault "--results over the bank's folder: $(cat "$scratch/log")"
grep -qF "the pupils' results go to /srv/r" "$scratch/log" || fault "--results did not win: $(cat "$scratch/log")"
status=0
make "$source/tests/tool/fixtures/bad-results" --name wr --output "$scratch/bad" >"$scratch/log" 2>&1 || status=$?
[ "$status" = 1 ] && grep -qF 'the name "CON" is one Windows keeps' "$scratch/log" ||
  fault "a bank's results folder Windows cannot hold: exit code $status: $(cat "$scratch/log")"
# A damaged secret is refused and left as it is.
mkdir -p "$scratch/profile3/marvolin"
echo damaged >"$scratch/profile3/marvolin/results-secret"
status=0
XDG_CONFIG_HOME="$scratch/profile3" make "$source/bank/example" --name primer --output "$scratch/damaged" \
  --results /srv/r >"$scratch/log" 2>&1 || status=$?
[ "$status" = 1 ] || fault "a damaged secret: exit code $status"
grep -qF "has 8 bytes, and a secret has 32" "$scratch/log" || fault "a damaged secret: $(cat "$scratch/log")"
[ "$(cat "$scratch/profile3/marvolin/results-secret")" = damaged ] || fault "a damaged secret was written over"
[ ! -e "$scratch/damaged" ] || fault "a make refused for its secret wrote files"

# A bank the checks accept only up to its size: ten pictures of 120 kB each.
python3 - "$source/bank/shipped" "$scratch/large" <<'PY'
import json, pathlib, shutil, sys
source, target = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
shutil.copytree(source, target)
bank = json.loads((target / "bank.json").read_text(encoding="utf-8"))
picture = next(q["image"] for q in bank["questions"] if q.get("image"))
jpeg = (target / picture).read_bytes()
# Comment segments after the start of image keep the picture a picture.
def comment(length):  # a COM segment of `length` bytes in all
    return b"\xff\xfe" + (length - 2).to_bytes(2, "big") + bytes(length - 4)
rest = 120 * 1024 - len(jpeg)
padding = comment(60000) + comment(rest - 60000)
for n in range(10):
    (target / f"big{n}.jpg").write_bytes(jpeg[:2] + padding + jpeg[2:])
template = bank["questions"][0]
bank["questions"] = [dict(template, image=f"big{n}.jpg", text=f"Въпрос {n}") for n in range(10)]
bank["settings"][2] = "Проверка за Тото - 0"
(target / "bank.json").write_text(json.dumps(bank, ensure_ascii=False), encoding="utf-8")
PY

# Each refusal: its exit code, its words, and no file in the output folder.
mkdir -p "$scratch/ro" "$scratch/disk"
if mount -t tmpfs -o ro,size=1m tmpfs "$scratch/ro" 2>/dev/null; then mounts+=("$scratch/ro"); fi
# A disk with 16 KiB left, whatever the size of the programs a package carries.
if mount -t tmpfs -o size=1m tmpfs "$scratch/disk" 2>/dev/null; then
  mounts+=("$scratch/disk")
  mkdir "$scratch/disk/full"
  head -c 2M /dev/zero >"$scratch/disk/filler" 2>/dev/null || true
  truncate -s -16K "$scratch/disk/filler"
fi
mkdir -p "$scratch/other-version"
cp -r "$programs"/. "$scratch/other-version/"
python3 - "$scratch/other-version/marvolin-prebuilt" <<'PY'
import sys
path = sys.argv[1]
data = bytearray(open(path, "rb").read())
at = data.find(b"MARVOLIN-BANK-AR")
data[at + 24:at + 56] = b"0.9.0".ljust(32, b"\0")
open(path, "wb").write(data)
PY
mkdir -p "$scratch/no-programs"
# Each run has a temporary folder of its own, which it must leave empty. Qt
# makes its runtime folder there when a session has none; a desktop has one.
mkdir -p "$scratch/tmp" "$scratch/runtime"
chmod 700 "$scratch/runtime"
refuse() {  # refuse WHAT RC WORDS OUTPUT ARGS...
  local what=$1 rc=$2 words=$3 output=$4 status=0
  shift 4
  TMPDIR=$scratch/tmp XDG_RUNTIME_DIR=$scratch/runtime "$tool" make "$@" --output "$output" >"$scratch/refusal.log" 2>&1 || status=$?
  [ -z "$(ls -A "$scratch/tmp")" ] || fault "$what: left in the temporary folder: $(ls -A "$scratch/tmp")"
  rm -rf "${scratch:?}/tmp/"* "$scratch/tmp/".[!.]* 2>/dev/null || true
  [ "$status" = "$rc" ] || fault "$what: exit code $status, expected $rc: $(cat "$scratch/refusal.log")"
  grep -qF -- "$words" "$scratch/refusal.log" || fault "$what: no \"$words\" in: $(cat "$scratch/refusal.log")"
  if [ -d "$output" ] && [ -n "$(ls -A "$output" 2>/dev/null | grep -v lost+found)" ]; then
    fault "$what: files were written: $(ls -A "$output")"
  fi
}
example=$source/bank/example
p=(--programs "$programs")
for name in A x geo_metria -geo гео "geo metria" ../up .hidden; do
  refuse "--name \"$name\"" 2 "--name \"$name\": use 2 to 60 characters" "$scratch/none" "$example" --name "$name" "${p[@]}"
done
refuse "a folder and --title" 2 "--title is for GIFT" "$scratch/none" "$example" --name t1 --title X "${p[@]}"
refuse "a file of no known kind" 2 "give a bank folder, a GIFT file" "$scratch/none" "$source/README.md" --name t1 "${p[@]}"
refuse "no such questions" 1 "no such folder or file" "$scratch/none" "$scratch/nothing" --name t1 "${p[@]}"
refuse "a bank with faults" 1 "question 2: has 6 options; a question needs 2 to 5" "$scratch/none" \
  "$source/tests/compiler/broken" --name t1 "${p[@]}"
refuse "a bank too large" 1 "a test may take at most 1023 kB" "$scratch/none" "$scratch/large" --name t1 "${p[@]}"
refuse "a prebuilt program of another version" 1 "of version 0.9.0, and this tool writes into version 1.0.0" \
  "$scratch/none" "$example" --name t1 --programs "$scratch/other-version"
refuse "no prebuilt program" 1 "the prebuilt test program is missing" "$scratch/none" "$example" --name t1 \
  --programs "$scratch/no-programs"
refuse "a bad --version" 2 "--version \"x1\": start with a digit" "$scratch/none" "$example" --name t1 --version x1 "${p[@]}"
refuse "a bad --maintainer" 2 "--maintainer \"me\": give a name and an e-mail address" "$scratch/none" "$example" \
  --name t1 --maintainer me "${p[@]}"
# A title in another encoding, from --title or from the file's name.
cp1251=$'\xc3\xe5\xee\xec\xe5\xf2\xf0\xe8\xff'
refuse "a --title that is not UTF-8" 1 "--title \"" "$scratch/none" "$source/bank/samples/bulgarian-language.gift" \
  --name t1 --title "$cp1251" "${p[@]}"
grep -qF ": not UTF-8 text" "$scratch/refusal.log" || fault "a --title that is not UTF-8: $(cat "$scratch/refusal.log")"
printf 'Едно? {=да ~не}\n\nДве? {=да ~не}\n\nТри? {=да ~не}\n' >"$scratch/$cp1251.gift"
refuse "a file name that is not UTF-8" 1 "the file's name, the test's title" "$scratch/none" "$scratch/$cp1251.gift" \
  --name t1 "${p[@]}"
for folder in "" 'D:\a:b' 'results/CON' 'results/nul.txt' '\\server\share\7а.' $'res\tults' 'a*b' \
  "$(printf 'x%.0s' {1..201})"; do
  refuse "--results \"$folder\"" 2 "--results: " "$scratch/none" "$example" --name t1 --results "$folder" "${p[@]}"
done
refuse "a results folder Windows cannot hold" 2 "which Windows does not allow in a folder's name" "$scratch/none" \
  "$example" --name t1 --results 'a|b' "${p[@]}"
MARVOLIN_LANGUAGE=bg refuse "a results folder, in Bulgarian" 2 "името „CON“ е запазено от Windows" "$scratch/none" \
  "$example" --name t1 --results 'D:\CON' "${p[@]}"
[ ! -e "$scratch/none" ] || fault "a refused run left its output folder behind"
if [ "${#mounts[@]}" = 2 ]; then
  refuse "a read-only output folder" 1 "may not be written to" "$scratch/ro" "$example" --name t1 "${p[@]}"
  refuse "a full disk" 1 "the disk is full" "$scratch/disk/full" "$example" --name t1 "${p[@]}"
else
  echo "make_test: this machine cannot mount a scratch file system; the read-only and full-disk cases were not run"
fi

if [ "$faults" -ne 0 ]; then
  echo "make_test: $faults faults"
  exit 1
fi
echo "make_test: passed"
