#!/usr/bin/env bash
# Proves that a QtTest program's functions do not lean on one another: each function runs alone in a
# process of its own, then all of them run together in reverse order. Any failure fails the whole run.
set -uo pipefail
program="$1"
mapfile -t functions < <("$program" -functions | sed -e 's/()$//' -e '/^$/d')
if ((${#functions[@]} == 0)); then
  echo "$program lists no test functions" >&2
  exit 1
fi

failed=()
for function in "${functions[@]}"; do
  if ! output="$("$program" -silent "$function" 2>&1)"; then
    printf '%s\n' "$output"
    failed+=("$function")
  fi
done

reversed=()
for ((i = ${#functions[@]} - 1; i >= 0; --i)); do
  reversed+=("${functions[i]}")
done
if ! output="$("$program" -silent "${reversed[@]}" 2>&1)"; then
  printf '%s\n' "$output"
  failed+=("(all in reverse order)")
fi

if ((${#failed[@]} > 0)); then
  echo "failed on their own or out of order: ${failed[*]}" >&2
  exit 1
fi
echo "${#functions[@]} functions pass alone and in reverse order"
