#!/usr/bin/env bash
# ansible_test_sanity.sh COLLECTIONS_ROOT
#
# ansible-test sanity over the orvik.scanner collection, with ansible-core's own ansible-test and
# the checkers Debian packages (pylint, python3-voluptuous, yamllint, pycodestyle), offline.
# Exit status 77 (skipped) names what is missing when they are not installed.
set -euo pipefail
root=$1
here=$(cd "$(dirname "$0")" && pwd)

# ansible-test runs with the Python its own script names.
ansible_test=$(command -v ansible-test || true)
if [[ -z $ansible_test ]]; then
  echo "SKIP: ansible-test is not installed (Debian: ansible-core)"
  exit 77
fi
read -ra python < <(sed -n '1s/^#! *//p' "$ansible_test")
missing=()
for module in pylint voluptuous yamllint pycodestyle; do
  "${python[@]}" -c "import $module" 2>/dev/null || missing+=("$module")
done
if ((${#missing[@]} > 0)); then
  echo "SKIP: the Python of ansible-test lacks ${missing[*]} (Debian: pylint python3-voluptuous" \
       "yamllint pycodestyle)"
  exit 77
fi
version=$("${python[@]}" -c 'import sys; print("%d.%d" % sys.version_info[:2])')

# ansible-test wants the collection at .../ansible_collections/NAMESPACE/NAME, under git, and
# keeps its environments below HOME: all of it in a scratch folder.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/ansible_collections/orvik" "$work/home"
cp -r "$root/ansible_collections/orvik/scanner" "$work/ansible_collections/orvik/"
collection=$work/ansible_collections/orvik/scanner
find "$collection" -name __pycache__ -prune -exec rm -rf {} +
(cd "$collection" && git init -q && git add -A)
cd "$collection"
HOME=$work/home "${python[@]}" "$here/ansible_test_offline.py" sanity --local \
  --python "$version" --color no
