#!/bin/sh
# png_size.sh FILE: the width and height of a PNG file, as WIDTHxHEIGHT, from its header chunk
# (big-endian words at bytes 16 and 20).
set -e
set -- $(od -An -tu1 -j16 -N8 "$1")
echo "$(($1 * 16777216 + $2 * 65536 + $3 * 256 + $4))x$(($5 * 16777216 + $6 * 65536 + $7 * 256 + $8))"
