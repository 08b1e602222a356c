#!/usr/bin/env bash
# Brings the eight translation files of orvik-utilities in step with the program's texts: every
# caption of the .ui files, every text of the English string table and every marked fixed text
# (ORVIK_TRANSLATE_NOOP, core/operator/translatable.h). New texts appear in every file as
# unfinished, for a translator to fill in (Qt Linguist, or by hand); texts the program no longer
# has stay in the files marked "vanished", so a translation comes back with its text.
#
#   scripts/update-translations.sh                  update gui/resources/translations/*.ts
#   scripts/update-translations.sh --extract-to F   write the texts alone to F (the test's list)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

lupdate=${LUPDATE:-}
if [[ -z $lupdate ]]; then
  for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" \
                   "$(command -v lupdate || true)"; do
    if [[ -n $candidate && -x $candidate ]]; then lupdate=$candidate; break; fi
  done
fi
if [[ -z $lupdate ]]; then
  echo "update-translations: lupdate not found (Debian: qt6-l10n-tools); set LUPDATE" >&2
  exit 1
fi

extract_to=
if [[ ${1:-} == --extract-to ]]; then
  [[ -n ${2:-} ]] || { echo "usage: $0 [--extract-to FILE]" >&2; exit 2; }
  extract_to=$2
elif [[ $# -gt 0 ]]; then
  echo "usage: $0 [--extract-to FILE]" >&2
  exit 2
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The string table's texts, as sources the tool reads.
"${CXX:-c++}" -std=c++20 -I"$root" -o "$scratch/string_table_sources" \
  scripts/translations/string_table_sources.cpp core/operator/string_table.cpp
"$scratch/string_table_sources" > "$scratch/string_table_texts.cpp"

sources=(core gui cli sane "$scratch/string_table_texts.cpp")
options=(-silent -locations none -extensions cpp,h,ui -source-language en
         -tr-function-alias QT_TRANSLATE_NOOP+=ORVIK_TRANSLATE_NOOP)

if [[ -n $extract_to ]]; then
  "$lupdate" "${options[@]}" -no-obsolete "${sources[@]}" -ts "$scratch/texts.ts"
  mkdir -p "$(dirname "$extract_to")"
  mv "$scratch/texts.ts" "$extract_to"
  exit 0
fi

# Suffix of the file name and the language of its texts.
languages=(DE:de_DE FRA:fr_FR CSY:cs_CZ PLK:pl_PL PTB:pt_BR RUS:ru_RU CHS:zh_CN JPN:ja_JP)
for entry in "${languages[@]}"; do
  suffix=${entry%%:*}
  language=${entry#*:}
  file=gui/resources/translations/orvik-utilities$suffix.ts
  "$lupdate" "${options[@]}" -target-language "$language" "${sources[@]}" -ts "$file"
  echo "updated $file"
done
