#!/usr/bin/env bash
# Renders icons/tessaro-<size>.png from the same shapes as icons/tessaro.svg: a green tile with a
# 3 x 3 grid of cells, one of them picked out. Run it after changing the design; the PNGs are
# kept in the repository so that a build needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")/icons"
draw=(-fill '#17713a' -draw 'roundrectangle 8,8 248,248 44,44')
for row in 0 1 2; do
  for col in 0 1 2; do
    x=$((30 + col * 70)); y=$((30 + row * 70))
    colour='#f4f1e8'
    if [ "$row" = 1 ] && [ "$col" = 2 ]; then colour='#f2b632'; fi
    draw+=(-fill "$colour" -draw "roundrectangle $x,$y $((x + 56)),$((y + 56)) 10,10")
  done
done
# Drawn at 256 pixels and scaled down, so the small sizes keep soft edges.
for size in 16 32 48 64 128 256; do
  convert -size 256x256 xc:none "${draw[@]}" -filter Lanczos -resize "${size}x${size}" \
    -depth 8 -define png:exclude-chunks=date,time -strip "PNG32:tessaro-${size}.png"
done
# The Windows program's icon resource: the sizes its window, taskbar and Explorer ask for.
convert tessaro-16.png tessaro-32.png tessaro-48.png tessaro-128.png tessaro.ico
