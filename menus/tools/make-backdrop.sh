#!/usr/bin/env bash
# Draws the launcher's backdrop (1200 x 832 pixels) with ImageMagick:
# a sky, a sun, clouds, a sum in coloured figures, meadows, a tree and a school.
# Its lower and right edges have the launcher's own background colour, so the two meet unseen.
set -euo pipefail
out="${1:-$(dirname "$0")/../designs/sfondo.png}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

convert -size 1200x640 gradient:'#0b2466-#8fd3f4' "$tmp/cielo.png"
convert -size 1200x832 xc:'#c0ffc0' "$tmp/cielo.png" -geometry +0+0 -composite \
  -fill '#fff3b0' -draw 'circle 880,125 880,37' \
  -fill '#ffd84a' -draw 'circle 880,125 880,57' \
  -fill white -draw 'ellipse 520,120 70,32 0,360' -draw 'ellipse 580,100 60,40 0,360' \
              -draw 'ellipse 640,125 65,28 0,360' \
              -draw 'ellipse 660,245 50,20 0,360' -draw 'ellipse 705,233 45,28 0,360' \
              -draw 'ellipse 750,247 50,19 0,360' \
  -fill '#5cbf6a' -draw 'ellipse 260,800 720,250 0,360' \
  -fill '#86db86' -draw 'ellipse 980,860 700,300 0,360' \
  -fill '#c0ffc0' -draw 'ellipse 600,930 1000,170 0,360' \
  -fill '#7a4a21' -draw 'rectangle 158,520 182,640' \
  -fill '#2f8f3a' -draw 'circle 170,500 170,440' -draw 'circle 130,530 130,490' -draw 'circle 212,530 212,490' \
  -fill '#e5533d' -draw 'circle 150,505 150,497' -draw 'circle 195,520 195,512' -draw 'circle 172,470 172,462' \
  -fill '#f4e3c1' -stroke '#8a6d3b' -strokewidth 2 -draw 'rectangle 760,470 980,620' \
  -fill '#c0392b' -draw 'polygon 740,472 1000,472 870,385' \
  -fill '#8b5a2b' -draw 'rectangle 852,560 888,620' \
  -fill '#9fd8ff' -stroke white -strokewidth 3 \
    -draw 'rectangle 782,495 822,530' -draw 'rectangle 918,495 958,530' \
    -draw 'rectangle 782,555 822,590' -draw 'rectangle 918,555 958,590' \
  -stroke '#555555' -strokewidth 3 -draw 'line 870,388 870,330' -stroke none \
  -fill '#009246' -draw 'rectangle 872,332 886,346' \
  -fill white -draw 'rectangle 886,332 900,346' \
  -fill '#ce2b37' -draw 'rectangle 900,332 914,346' \
  -font Helvetica-Bold -pointsize 84 -stroke white -strokewidth 3 \
  -fill '#ffd93d' -annotate +470+380 '1' \
  -fill '#ffffff' -annotate +535+372 '+' \
  -fill '#ff6b6b' -annotate +600+380 '2' \
  -fill '#ffffff' -annotate +665+372 '=' \
  -fill '#4d96ff' -annotate +735+380 '3' \
  -pointsize 72 \
  -fill '#ff9f1c' -annotate +380+745 'A' \
  -fill '#c77dff' -annotate +460+765 'B' \
  -fill '#4d96ff' -annotate +540+745 'C' \
  -stroke none "$tmp/disegno.png"
# The right edge fades into that colour too.
convert -size 832x100 gradient:'rgba(192,255,192,0)-#c0ffc0' -rotate -90 "$tmp/sfumatura.png"
convert "$tmp/disegno.png" "$tmp/sfumatura.png" -geometry +1100+0 -composite \
  -type TrueColor -depth 8 -define png:compression-level=9 "$out"
