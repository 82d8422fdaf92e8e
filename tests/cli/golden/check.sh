#!/usr/bin/env bash
# Renders the cases of cases.txt with the given orvanta-cli (through record.sh) and compares the
# transcript with expected.txt byte for byte.  Exit 0 when they are identical; otherwise prints
# the start of the difference and exits 1.
#
#   check.sh ORVANTA_CLI
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [[ $# -ne 1 ]]; then
    echo "usage: $0 ORVANTA_CLI" >&2
    exit 2
fi

actual=$(mktemp)
difference=$(mktemp)
trap 'rm -f "$difference"' EXIT

bash "$here/record.sh" "$1" "$actual"
if diff -u --label expected.txt --label actual "$here/expected.txt" "$actual" >"$difference"; then
    rm -f "$actual"
    exit 0
fi

head -n 80 "$difference"
lines=$(wc -l <"$difference")
if ((lines > 80)); then
    echo "... $((lines - 80)) more lines of difference"
fi
echo "The whole output of this run: $actual"
echo "If every change is intended, record anew: bash $here/record.sh $1"
exit 1
