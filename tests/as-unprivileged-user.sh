#!/bin/sh
# Runs a suite as an unprivileged user when started as root, so that permission bits bind and the code
# that copes with a file it may not read or a folder it may not write is reached at all. The suite's
# temporary, home and configuration folders are handed to that user first.
#   sh as-unprivileged-user.sh SUITE [ARGUMENTS...]
set -eu
if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi
user=nobody
group=$(id -gn "$user")
for folder in "${TMPDIR:-}" "${HOME:-}" "${XDG_CONFIG_HOME:-}"; do
    if [ -n "$folder" ] && [ -d "$folder" ]; then
        chown -R "$user:$group" "$folder"
    fi
done
exec setpriv --reuid="$user" --regid="$group" --clear-groups -- "$@"
