#!/usr/bin/env bash
# The tree is formatted with its own .clang-format: every C++ file of ours, as clang-format
# would leave it. Prints the files that differ and how to mend them.
#   format_check.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
cd "$source_dir" || exit 1
formatter=$(command -v clang-format) || {
  echo "FAIL: clang-format is not installed (scripts/install-deps.sh --tests installs it)" >&2
  exit 1
}
mapfile -t files < <(find . -path './build*' -prune -o -path './.git' -prune -o \
  \( -name '*.cpp' -o -name '*.h' \) -type f -print | sort)
[ "${#files[@]}" -gt 0 ] || { echo "FAIL: no C++ files found under $source_dir" >&2; exit 1; }
# One run over every file: clang-format names each file it would change in its warnings.
report=$(printf '%s\0' "${files[@]}" | xargs -0 -n 40 -P "$(nproc)" \
  "$formatter" --style=file --dry-run -Werror 2>&1 >/dev/null)
mapfile -t unformatted < <(printf '%s\n' "$report" | sed -n 's/^\(\.\/[^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u)
if [ -n "$report" ] && [ "${#unformatted[@]}" -eq 0 ]; then
  echo "FAIL: clang-format did not run cleanly:" >&2
  printf '%s\n' "$report" >&2
  exit 1
fi
# clang-format 14 and 19 space a pointer to member in a declarator apart ("T C::*name" and
# "T C::* name"), so the tree names such a type once, with a `using` alias, and each
# version formats the alias alike.
member_pointers=$(grep -n -E '::\*[[:space:]]*[A-Za-z_]' "${files[@]}" || true)
if [ -n "$member_pointers" ]; then
  echo "FAIL: a pointer to member declared in place; give its type a using alias:" >&2
  printf '%s\n' "$member_pointers" >&2
  exit 1
fi
if [ "${#unformatted[@]}" -gt 0 ]; then
  echo "FAIL: ${#unformatted[@]} of ${#files[@]} files are not formatted ($("$formatter" --version)):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "mend them with: clang-format -i FILE..." >&2
  exit 1
fi
echo "${#files[@]} files formatted as .clang-format says"
