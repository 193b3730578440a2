#!/bin/sh
# Renders the application icon's PNG sizes from its SVG: `tools/render-icon.sh`.
set -eu
cd "$(dirname "$0")/.."
sh tools/install-deps.sh librsvg2-bin
for size in 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" data/org.dorvex.Dorvex.svg -o "data/icons/$size/org.dorvex.Dorvex.png"
done
