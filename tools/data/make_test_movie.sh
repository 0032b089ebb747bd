#!/usr/bin/env bash
# Writes data/colour-bars.mov, the QuickTime movie the movie tests and the tour read (committed; run this
# again only to change it): 24 frames of 112 x 64 colour bars at 2 frames a second, JPEG in a
# QuickTime form. Each frame shows the seven bars (white, yellow, cyan, green, magenta, red,
# blue, 16 columns each) moved one bar to the left of the frame before.
# Needs gst-launch-1.0 (Debian's gstreamer1.0-tools and gstreamer1.0-plugins-good).
set -euo pipefail
cd "$(dirname "$0")/../.."
gst-launch-1.0 -q videotestsrc num-buffers=24 pattern=smpte horizontal-speed=16 \
  ! video/x-raw,format=I420,width=112,height=64,framerate=2/1 ! jpegenc quality=80 \
  ! qtmux ! filesink location=data/colour-bars.mov
