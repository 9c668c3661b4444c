#!/bin/sh
# Runs a test program inside a private D-Bus session whose secret service is a fresh gnome-keyring,
# unlocked with a throw-away password, in a throw-away home. The user's own keyring is never reached.
set -u

if [ -z "${VORODOREZ_PRIVATE_KEYRING:-}" ]; then
    VORODOREZ_PRIVATE_KEYRING=1 exec dbus-run-session -- sh "$0" "$@"
fi
export VORODOREZ_PRIVATE_KEYRING

home=$(mktemp -d "${TMPDIR:-/tmp}/keyring-home-XXXXXX") || exit 1
mkdir -m 700 "$home/runtime"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache"
export XDG_RUNTIME_DIR="$home/runtime"

printf '%s' "throw-away" | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
keyring=$!

# The keyring takes a moment to claim its name on the bus.
ready=0
for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'; then
        ready=1
        break
    fi
    sleep 0.1
done

status=1
if [ "$ready" = 1 ]; then
    "$@"
    status=$?
else
    echo "gnome-keyring-daemon did not start its secret service" >&2
fi

kill "$keyring" 2>/dev/null
wait "$keyring" 2>/dev/null
rm -rf "$home"
exit "$status"
