#!/bin/sh
# Runs one test on a D-Bus session of its own, whose keyring daemon keeps its keyrings in a HOME of its own: the
# test may lock a keyring or start without one and never touch the keyring the other tests share.
set -eu
sandbox="$(mktemp -d)"
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/home" "$sandbox/runtime"
chmod 700 "$sandbox/runtime"
# The output goes through a file: a keyring daemon that the bus started and that outlives the session a moment
# must not hold the caller's pipe open.
status=0
env HOME="$sandbox/home" XDG_RUNTIME_DIR="$sandbox/runtime" XDG_DATA_HOME="$sandbox/home/.local/share" \
    XDG_CONFIG_HOME="$sandbox/home/.config" TRELWICK_PRIVATE_KEYRING=1 \
    dbus-run-session -- "$@" >"$sandbox/output" 2>&1 </dev/null || status=$?
cat "$sandbox/output"
exit "$status"
