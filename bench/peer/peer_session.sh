# Sourced by the peer comparisons: runs Debian's stellarium under its own Xvfb with a startup
# script, its frames timed at each buffer swap (swap_times.c, preloaded), and reads the median.
# peer_prepare TMP            builds the swap timer into TMP and makes TMP/user/scripts
# peer_run TMP NAME SCRIPT    runs SCRIPT (a file) as NAME.ssc; swap times go to TMP/NAME.swaps;
#                             prints the script's log lines, or fails when it logged none
# peer_median_ms SWAPS        median frame time over the last 8 s but one (the peer's maps
#                             appear some seconds after the view is set)
peer_defaults=/usr/share/stellarium/data/default_cfg.ini

peer_prepare() {
  command -v stellarium >/dev/null || { echo "bench: stellarium is missing (apt-get install stellarium)"; return 1; }
  gcc -O2 -shared -fPIC -o "$1/swap_times.so" "$(dirname "${BASH_SOURCE[0]}")/swap_times.c" -ldl
  mkdir -p "$1/user/scripts"
}

peer_run() {
  local tmp=$1 name=$2 script=$3
  cp "$script" "$tmp/user/scripts/$name.ssc"
  # The peer rewrites its settings at quit: every run starts from the defaults.
  sed -e 's/^fullscreen .*/fullscreen = false/' -e 's/^screen_w .*/screen_w = 1280/' \
      -e 's/^screen_h .*/screen_h = 1024/' -e 's/^location .*/location = Paris, Western Europe/' \
      "$peer_defaults" >"$tmp/user/config.ini"
  # No network: its plug-ins would fetch data.
  SWAP_TIMES_FILE=$tmp/$name.swaps LD_PRELOAD=$tmp/swap_times.so timeout 300 unshare -n \
    xvfb-run -a -s "-screen 0 1280x1024x24 +extension GLX" \
    stellarium --user-dir "$tmp/user" --startup-script "$name.ssc" >/dev/null 2>&1 || true
  grep -h "_VIEW" "$tmp/user/log.txt" || { echo "bench: the peer did not show $name"; return 1; }
}

peer_median_ms() {
  python3 - "$1" <<'PY'
import statistics, sys
t = [float(x) for x in open(sys.argv[1])]
end = t[-1]
steady = [b - a for a, b in zip(t, t[1:]) if a > end - 9 and b < end - 1]
print(f"{1000 * statistics.median(steady):.2f}")
PY
}
