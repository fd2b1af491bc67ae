#!/bin/sh
# Runs one test on a D-Bus session of its own, whose keyring daemon keeps its keyrings in a HOME of its own: the
# test may lock a keyring or start without one and never touch the keyring the other tests share.
set -eu
sandbox="$(mktemp -d)"
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/home" "$sandbox/runtime"
chmod 700 "$sandbox/runtime"
status=0
env HOME="$sandbox/home" XDG_RUNTIME_DIR="$sandbox/runtime" XDG_DATA_HOME="$sandbox/home/.local/share" \
    XDG_CONFIG_HOME="$sandbox/home/.config" TRELWICK_PRIVATE_KEYRING=1 \
    dbus-run-session -- "$@" || status=$?
exit "$status"
