#!/usr/bin/env bash
# The folders' include graph, read off the #include "folder/file.h" lines of the C++ files: a
# folder (a subfolder counts as one of its own) includes another when one of its files names a
# header there. Prints the folders top first, each with the folders it includes and how many
# lines do, and exits 0 when the includes run one way: no folder reaches itself again through
# the folders it includes. Otherwise it prints one cycle with the files that make each of its
# steps, and exits 1.
#
#   bash scripts/include_graph.sh [DIR]      DIR: the tree to read (default: this repository)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "${1:-$here}"

find . \( -name 'build*' -o -name '.git' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print |
  sed 's|^\./||' | LC_ALL=C sort |
  awk '
    function folder(path) { return path ~ /\// ? substr(path, 1, match(path, /\/[^\/]*$/) - 1) : "." }
    # One file name a line; each file is read here, so the whole graph is in one awk.
    {
      file = $0
      from = folder(file)
      nodes[from] = 1
      while ((getline text < file) > 0) {
        if (text !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
        header = text
        sub(/^[^"]*"/, "", header)
        sub(/".*$/, "", header)
        if (header !~ /\//) continue  # beside the file itself
        to = folder(header)
        if (to == from) continue
        nodes[to] = 1
        if (!((from, to) in lines)) out[from] = out[from] " " to
        lines[from, to]++
        if (index(" " files[from, to] " ", " " file " ") == 0)
          files[from, to] = files[from, to] (files[from, to] == "" ? "" : " ") file
      }
      close(file)
    }
    # Depth first from every folder: a folder met again while it is still being walked closes
    # a cycle.
    function walk(n,    i, k, list, m) {
      state[n] = 1
      path[++depth] = n
      k = split(out[n], list, " ")
      for (i = 1; i <= k && !cycle; i++) {
        m = list[i]
        if (state[m] == 1) { cycle = m; cycleEnd = depth; return }
        if (state[m] == 0) walk(m)
      }
      if (cycle) return
      depth--
      state[n] = 2
      order = n (order == "" ? "" : " ") order
    }
    function height(n,    i, k, list, h) {
      if (n in heights) return heights[n]
      h = 0
      k = split(out[n], list, " ")
      for (i = 1; i <= k; i++) if (height(list[i]) + 1 > h) h = heights[list[i]] + 1
      heights[n] = h
      return h
    }
    function above(a, b) { return heights[a] > heights[b] || (heights[a] == heights[b] && a < b) }
    END {
      count = 0
      for (n in nodes) { state[n] = 0; names[++count] = n }
      # A fixed order of the walk, so that a run prints the same as the last one.
      for (i = 2; i <= count; i++)
        for (j = i; j > 1 && names[j - 1] > names[j]; j--) { t = names[j]; names[j] = names[j - 1]; names[j - 1] = t }
      for (i = 1; i <= count && !cycle; i++) if (state[names[i]] == 0) walk(names[i])
      if (cycle) {
        for (i = cycleEnd; path[i] != cycle; i--) ;
        start = i
        text = ""
        for (i = start; i <= cycleEnd; i++) text = text path[i] "/ -> "
        print "the includes run in a cycle: " text cycle "/"
        for (i = start; i <= cycleEnd; i++) {
          a = path[i]; b = i < cycleEnd ? path[i + 1] : cycle
          print "  " a "/ -> " b "/: " files[a, b]
        }
        exit 1
      }
      # Top first: a folder stands one step above the highest folder it includes.
      k = split(order, sorted, " ")
      for (i = 1; i <= k; i++) height(sorted[i])
      for (a = 2; a <= k; a++)
        for (b = a; b > 1 && above(sorted[b], sorted[b - 1]); b--) { t = sorted[b]; sorted[b] = sorted[b - 1]; sorted[b - 1] = t }
      print "folders, top first, each with the folders it includes (#include lines):"
      for (i = 1; i <= k; i++) {
        n = sorted[i]
        line = ""
        m = split(out[n], list, " ")
        for (a = 2; a <= m; a++)
          for (b = a; b > 1 && list[b - 1] > list[b]; b--) { t = list[b]; list[b] = list[b - 1]; list[b - 1] = t }
        for (j = 1; j <= m; j++) line = line (j > 1 ? ", " : "") list[j] "/ " lines[n, list[j]]
        printf "  %-20s %s\n", n "/", line == "" ? "(nothing)" : line
      }
      print "the includes run one way: " k " folders, no cycle"
    }'
