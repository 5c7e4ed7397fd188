# Sourced by the scripts that build into a log of their own: set `log` first.
# quietly COMMAND... runs the command with its output in the log; the progress
# stays out of sight, and what the compilers say is shown in full.
quietly() {
  local status=0 part="$log.part"
  "$@" >"$part" 2>&1 || status=$?
  cat "$part" >>"$log"
  grep -v -e '^\[[0-9]*/[0-9]*\] ' -e '^ninja: ' -e '^-- ' "$part" >&2 || true
  rm -f "$part"
  return "$status"
}
