#!/usr/bin/env bash
# Usage: installed-server.sh BUILD_DIR SERVER_NAME GAME_NAME
set -euo pipefail
build=$1 server=$2 game=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --component server --prefix "$prefix/server" >/dev/null
[ ! -e "$prefix/server/bin/$game" ] || { echo "the server's component holds the game" >&2; exit 1; }
[ -f "$prefix/server/share/plumaroo/web/actions/brag/levelup.jpg" ] || { echo "the server's pictures are not installed" >&2; exit 1; }
cmake --install "$build" --prefix "$prefix/all" >/dev/null
[ -x "$prefix/all/bin/$game" ] && [ -d "$prefix/all/share/plumaroo/bundles" ] || { echo "the game is not installed" >&2; exit 1; }

# Started from elsewhere, it finds its rules and word lists beside itself.
cd /
"$prefix/server/bin/$server" --listen 127.0.0.1:0 --data "$prefix/data" --sandbox >"$prefix/log" 2>&1 &
pid=$!
for _ in $(seq 100); do
    if grep -q "listening on" "$prefix/log"; then
        kill "$pid"
        wait "$pid" || true
        exit 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
cat "$prefix/log" >&2
kill "$pid" 2>/dev/null || true
exit 1
