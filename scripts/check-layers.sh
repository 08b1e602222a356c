#!/usr/bin/env bash
# Checks every #include of the source tree against the layer table in docs/layers.txt: an include
# that climbs a layer, crosses from one program to another, or names a library outside the
# folders that own it is reported as FILE:LINE with the rule it breaks, and the script fails.
# It reads the sources only, so it runs before (and without) a build.
#
#   scripts/check-layers.sh [ROOT]     ROOT is the checkout (default: the one holding this script)
set -euo pipefail

root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$root"
table=docs/layers.txt
if [[ ! -f $table ]]; then
  echo "check-layers: $root/$table not found" >&2
  exit 2
fi

# The top folders the table names, and every top folder that holds code (a build tree is not
# code: it holds a CMakeCache.txt).
mapfile -t named < <(awk '$1 == "layer" || $1 == "programs" || $1 == "top" {
                            for (i = 2; i <= NF && $i !~ /^#/; ++i) print $i }' "$table")
unlisted=()
for dir in */; do
  dir=${dir%/}
  [[ -f $dir/CMakeCache.txt ]] && continue
  if [[ -n $(find "$dir" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' -o -name '*.hpp' \
             -o -name '*.cc' \) -print -quit) ]] && ! printf '%s\n' "${named[@]}" | grep -qxF "$dir"; then
    unlisted+=("$dir")
  fi
done

present=()
for dir in "${named[@]}"; do
  [[ -d $dir ]] && present+=("$dir")
done

status=0
for dir in "${unlisted[@]}"; do
  echo "$dir/: holds code but is in no layer of $table"
  status=1
done

includes=$(grep -rnHE --include='*.h' --include='*.cpp' --include='*.c' --include='*.hpp' \
             --include='*.cc' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' \
             "${present[@]}" /dev/null || true)

printf '%s\n' "$includes" | awk -v table="$table" '
  function starts(text, prefix) { return substr(text, 1, length(prefix)) == prefix }
  # FILE is PATH, or lies under the folder PATH, or starts with PATH less its final "*".
  function under(file, path) {
    if (path ~ /\*$/) return starts(file, substr(path, 1, length(path) - 1))
    return file == path || starts(file, path "/")
  }
  function report(file, line, text) {
    print file ":" line ": " text
    ++broken
  }
  # The sub-layer of a file or include path inside a folder with sub-layers: its subfolder, or
  # "" for one directly in the folder.
  function subfolder(path,    parts, n) {
    n = split(path, parts, "/")
    return n >= 3 ? parts[2] : ""
  }

  FNR == NR {
    sub(/(^|[ \t])#.*/, "")
    if (NF == 0) next
    if ($1 == "layer" || $1 == "programs") {
      ++layers
      for (i = 2; i <= NF; ++i) { rank[$i] = layers; kind[$i] = $1 }
    } else if ($1 == "top") {
      for (i = 2; i <= NF; ++i) { rank[$i] = 1000000; kind[$i] = "top" }
    } else if ($1 == "within") {
      layered[$2] = 1
      for (i = 3; i <= NF; ++i) sub_rank[$2 "/" $i] = i - 2
    } else if ($1 == "only") {
      ++onlys
      only_prefix[onlys] = $2
      only_paths[onlys] = ""
      for (i = 3; i <= NF; ++i) only_paths[onlys] = only_paths[onlys] " " $i
    } else if ($1 == "interface") {
      for (i = 3; i <= NF; ++i) face[$2 SUBSEP $i] = 1
      sealed[$2] = 1
    } else if ($1 == "allow") {
      if (NF < 4) { print table ":" FNR ": an allow line needs FILE INCLUDE REASON"; ++broken; next }
      allowed[$2 SUBSEP $3] = FNR
    } else {
      print table ":" FNR ": unknown rule \"" $1 "\""
      ++broken
    }
    next
  }

  $0 == "" { next }
  {
    # FILE:LINE:#include ...
    first = index($0, ":")
    file = substr($0, 1, first - 1)
    rest = substr($0, first + 1)
    second = index(rest, ":")
    line = substr(rest, 1, second - 1)
    text = substr(rest, second + 1)
    if (!match(text, /[<"][^>"]*[>"]/)) next
    angle = substr(text, RSTART, 1) == "<"
    inc = substr(text, RSTART + 1, RLENGTH - 2)
    shown = angle ? "<" inc ">" : "\"" inc "\""

    if ((file SUBSEP inc) in allowed) { used[file SUBSEP inc] = 1; next }

    if (angle) {
      for (k = 1; k <= onlys; ++k) {
        if (!starts(inc, only_prefix[k])) continue
        n = split(only_paths[k], paths, " ")
        ok = 0
        for (j = 1; j <= n; ++j) if (under(file, paths[j])) ok = 1
        if (!ok) report(file, line, "#include " shown ": <" only_prefix[k] "...> belongs to" only_paths[k])
      }
      next
    }

    split(file, fparts, "/")
    split(inc, iparts, "/")
    from = fparts[1]
    to = iparts[1]
    if (index(inc, "/") == 0 || !(to in rank)) next  # generated or not ours

    if (from != to && (to in sealed) && kind[from] != "top" && !((to SUBSEP inc) in face)) {
      report(file, line, "#include " shown ": outside " to "/ only its interface is included")
    } else if (rank[from] < rank[to]) {
      report(file, line, "#include " shown " climbs from " from "/ up to " to "/")
    } else if (from != to && rank[from] == rank[to] && kind[from] == "programs") {
      report(file, line, "#include " shown " crosses from the program in " from "/ to the one in " to "/")
    } else if (from == to && (from in layered)) {
      fsub = subfolder(file)
      isub = subfolder(inc)
      flisted = fsub == "" || (from "/" fsub) in sub_rank
      ilisted = isub == "" || (from "/" isub) in sub_rank
      fr = fsub == "" ? 1000000 : (flisted ? sub_rank[from "/" fsub] : 0)
      ir = isub == "" ? 1000000 : (ilisted ? sub_rank[from "/" isub] : 0)
      if (!flisted) {
        if (!((from "/" fsub) in told)) {
          report(file, line, from "/" fsub "/ is in no sub-layer of " from "/ in " table)
          told[from "/" fsub] = 1
        }
      } else if (ilisted && fr < ir) {
        report(file, line, "#include " shown " climbs from " from "/" fsub "/ up to " \
               (isub == "" ? from "/" : from "/" isub "/"))
      }
    }
  }

  END {
    for (key in allowed) {
      if (key in used) continue
      split(key, parts, SUBSEP)
      print table ":" allowed[key] ": note: " parts[1] " no longer includes " parts[2] \
            "; the exception can go" > "/dev/stderr"
    }
    if (broken > 0) {
      print "check-layers: " broken " include(s) break the layer rules of " table
      exit 1
    }
  }
' "$table" - || status=1

exit $status
