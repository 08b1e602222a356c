#!/bin/sh
# Remakes the program's pictures from their SVG sources (librsvg2-bin's rsvg-convert): each
# gui/resources/images/NAME.svg becomes NAME.png beside it, opaque 24-bit at the size the
# SVG gives. Run after editing a picture and commit both files.
set -eu
cd "$(dirname "$0")/../gui/resources/images"
for svg in *.svg; do
  rsvg-convert --background-color='#f4f6f8' "$svg" -o "${svg%.svg}.png"
  echo "made ${svg%.svg}.png"
done
