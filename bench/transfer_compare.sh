#!/usr/bin/env bash
# A 20 MB download from the tests' loopback HTTP server: the program's background worker,
# its foreground download and its progress-dialog download (under wine), each against curl
# fetching the same address (best of the rounds; ratio = program time / curl time).
# Usage: bench/transfer_compare.sh [rounds]   (after tools/build.sh win and the bench target
#        caelix_transfer_bench: cmake --build build/win --target caelix_transfer_bench)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-5}
work=$(mktemp -d)
trap 'python3 "$root/tests/support/loopback_servers.py" stop "$work/servers.txt" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
/usr/bin/python3 "$root/tests/support/loopback_servers.py" start "$work/servers.txt" "$work/files"
port=$(cut -d' ' -f1 "$work/servers.txt")
url="http://127.0.0.1:$port/bytes/20971520"

best=
for _ in $(seq "$rounds"); do
  t=$(curl -s -o /dev/null -w '%{time_total}' "$url")
  best=$(python3 -c "import sys; a=sys.argv[1]; b=float(sys.argv[2]); print(b if not a else min(float(a), b))" "$best" "$t")
done
echo "curl $best"

out=$(cd "$root/build/win/tests" && timeout 600 bash "$root/tools/wine-session.sh" "$root/build/win/wineprefix" \
      "$root/tools/wine-run.sh" "$root/build/win/caelix_transfer_bench.exe" "Z:$root/build/win/tests" "$port" "$rounds")
echo "$out"
echo "$out" | while read -r name seconds; do
  python3 -c "import sys; print('%s / curl: %.2f' % (sys.argv[1], float(sys.argv[2]) / float(sys.argv[3])))" "$name" "$seconds" "$best"
done
