#!/bin/sh
# Runs a test program inside a private D-Bus session whose secret service is a fresh gnome-keyring,
# unlocked with a throw-away password, in a throw-away home. The user's own keyring is never reached.
#   with-private-keyring.sh [--prompter PROMPTER unlock|decline] TEST [ARGUMENTS]
# With --prompter, PROMPTER answers the keyring's unlock prompts (with the password, or by declining) and
# the test finds the answer in VORODOREZ_KEYRING_PROMPTS; without it, an unlock prompt can reach nobody.
set -u

if [ -z "${VORODOREZ_PRIVATE_KEYRING:-}" ]; then
    VORODOREZ_PRIVATE_KEYRING=1 exec dbus-run-session -- sh "$0" "$@"
fi
export VORODOREZ_PRIVATE_KEYRING
password="throw-away"

home=$(mktemp -d "${TMPDIR:-/tmp}/keyring-home-XXXXXX") || exit 1
mkdir -m 700 "$home/runtime"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache"
export XDG_RUNTIME_DIR="$home/runtime"

prompter=
if [ "${1:-}" = "--prompter" ] && [ $# -ge 3 ]; then
    "$2" "$3" "$password" >"$home/prompter-name" &
    prompter=$!
    export VORODOREZ_KEYRING_PROMPTS="$3"
    shift 3
    for _ in $(seq 100); do
        [ -s "$home/prompter-name" ] && break
        sleep 0.1
    done
    # The keyring sends its prompts to this bus name instead of starting a graphical prompter.
    GNOME_KEYRING_TEST_PROMPTER=$(head -n 1 "$home/prompter-name")
    export GNOME_KEYRING_TEST_PROMPTER
fi

printf '%s' "$password" | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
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
if [ -n "$prompter" ]; then
    kill "$prompter" 2>/dev/null
    wait "$prompter" 2>/dev/null
fi
rm -rf "$home"
exit "$status"
