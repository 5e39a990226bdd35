#!/usr/bin/env bash
# The drawing of the layers in docs/architecture.md is the list of layers
# the build makes them from (cmake/layers.cmake): the same layers, each on
# the same floor, over the same folders, using the same layers.
#
# A layer of the list is a quillon_layer() call, read as text (every branch,
# whatever the build's options): its target, FLOOR, DIRS and USES. A layer
# of the drawing is a row of the first text block under "## Layers":
#
#   <floor>  <layer>  src/<folder>/[, src/<folder>/...]  <used layer>[, ...] | -  [what it holds]
#
# with the used layers named without their "quillon_". Each side is turned
# into lines "floor layer folders uses" and the two compared as sorted sets.
#
#   layers_test.sh SOURCE [PAGE]    (PAGE: docs/architecture.md by default)
set -uo pipefail
source_dir=$1
list=$source_dir/cmake/layers.cmake
page=${2:-$source_dir/docs/architecture.md}

# The calls, comments dropped and each on one line.
listed=$(sed 's/#.*//' "$list" | tr '\n' ' ' | grep -oE 'quillon_layer\([^)]*\)' |
  sed -E 's/^quillon_layer\(//; s/\)$//' | awk '
  {
    floor = ""; dirs = ""; uses = ""; key = ""
    for (i = 2; i <= NF; i++) {
      if ($i ~ /^(FLOOR|DIRS|USES|LIBS)$/) { key = $i; continue }
      if (key == "FLOOR") floor = $i
      else if (key == "DIRS") dirs = dirs (dirs == "" ? "" : ",") $i
      else if (key == "USES") { sub(/^quillon_/, "", $i); uses = uses (uses == "" ? "" : ",") $i }
    }
    print floor, $1, dirs, (uses == "" ? "-" : uses)
  }' | sort)

# The rows of the drawing; a line of the block that starts with a number
# but is no row is reported, lest a mistyped row pass unseen.
block=$(awk '/^## /{in_section = ($0 == "## Layers")} in_section && /^```/{if (open) exit; open = 1; next}
  in_section && open' "$page")
malformed=$(grep -E '^ *[0-9]' <<<"$block" |
  grep -vE '^ *[0-9]+(\.[0-9])? +quillon_[a-z0-9_]+ +src/[a-z0-9_/]+/(, src/[a-z0-9_/]+/)* +(-|[a-z0-9_]+(, [a-z0-9_]+)*)( .*)?$')
drawn=$(sed -nE 's#^ *([0-9]+(\.[0-9])?) +(quillon_[a-z0-9_]+) +(src/[a-z0-9_/]+/(, src/[a-z0-9_/]+/)*) +(-|[a-z0-9_]+(, [a-z0-9_]+)*)( .*)?$#\1 \3|\4|\6#p' <<<"$block" |
  awk -F'|' '{ gsub(/ |src\//, "", $2); gsub(/\/,/, ",", $2); sub(/\/$/, "", $2); gsub(/ /, "", $3); print $1, $2, $3 }' | sort)

status=0
if [ -n "$malformed" ]; then
  echo "rows of $page that are not read as a layer:"
  echo "$malformed"
  status=1
fi
if [ -z "$listed" ] || [ -z "$drawn" ]; then
  echo "no layers found (in $list: $(echo "$listed" | grep -c .), in $page: $(echo "$drawn" | grep -c .))"
  exit 1
fi
if ! differences=$(diff <(echo "$listed") <(echo "$drawn")); then
  echo "the layers of $list (<) and of the drawing in $page (>) differ (floor layer folders uses):"
  echo "$differences"
  status=1
fi
[ $status -eq 0 ] && echo "$(echo "$listed" | wc -l) layers listed and drawn alike"
exit $status
