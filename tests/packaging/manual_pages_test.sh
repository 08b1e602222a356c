#!/usr/bin/env bash
# manual_pages_test.sh BUILD_DIR SOURCE_DIR
#
# Every manual page a staged install carries reads without a warning (man -l) and has a NAME
# line the manual's index takes (lexgrog); every installed program has its page and every page
# kept in packaging/man/ is installed; every program prints "NAME VERSION" for --version.
set -euo pipefail
build=$1
source=$2

stage=$(mktemp -d "${TMPDIR:-/tmp}/manual-pages.XXXXXX")
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage/usr" >/dev/null
man_dir=$stage/usr/share/man
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

status=0
fail() { echo "FAIL: $*" >&2; status=1; }

shopt -s nullglob
pages=("$man_dir"/man[1-8]/*.gz)
((${#pages[@]} > 0)) || fail "no manual page installed below $man_dir"
for page in "${pages[@]}"; do
  name=$(basename "$page" .gz)
  # Warnings of groff and man (a line that cannot be broken, an unknown macro, ...) come on
  # standard error; the page itself goes nowhere.
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "$name: $warnings"
  lexgrog "$page" >/dev/null 2>&1 || fail "$name: lexgrog finds no NAME line"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
  # A program's page shows how it is called; a page of section 5 (a backend and its
  # configuration file) has no command line to show.
  headings=(NAME DESCRIPTION "SEE ALSO")
  [[ $page == */man5/* ]] || headings+=(SYNOPSIS)
  for heading in "${headings[@]}"; do
    grep -q "^$heading" <<<"$text" || fail "$name: no $heading section"
  done
done

for program in "$stage"/usr/bin/*; do
  name=$(basename "$program")
  [[ -e $man_dir/man1/$name.1.gz ]] || fail "$name has no manual page"
  out=$("$program" --version 2>&1) || fail "$name --version failed: $out"
  [[ $out == "$name $version" ]] || fail "$name --version says '$out', not '$name $version'"
done
for kept in "$source"/packaging/man/*.[1-8]; do
  name=$(basename "$kept")
  [[ -e $man_dir/man${name##*.}/$name.gz ]] || fail "packaging/man/$name is not installed"
done

# The page of orvik-cli is made from the commands: each of them has its section there, and
# the sections every page of a program needs.
cli_text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$man_dir/man1/orvik-cli.1.gz" 2>/dev/null)
for heading in OPTIONS COMMANDS "EXIT STATUS" ENVIRONMENT FILES; do
  grep -q "^$heading" <<<"$cli_text" || fail "orvik-cli.1: no $heading section"
done
commands=$("$stage/usr/bin/orvik-cli" --help | sed -n '/^Commands:/,/^$/p' | awk 'NR > 1 && NF {print $1}')
[[ -n $commands ]] || fail "orvik-cli --help lists no command"
for command in $commands; do
  grep -q "^   $command\$" <<<"$cli_text" || fail "orvik-cli.1 has no section for $command"
done
exit $status
