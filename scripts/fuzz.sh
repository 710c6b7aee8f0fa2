#!/usr/bin/env bash
# Runs each fuzz target in turn, one process at a time at the lowest priority, for the given
# seconds each (default 1800), then prints executions, executions per second and features
# per target. Builds the `fuzz` preset (clang with libFuzzer, ASan and UBSan) first.
#
# Each target's corpus grows in build-fuzz/corpus/<target>/ (seeded from the shipped assets on
# the first run) with fuzz/regressions/<target>/ read beside it. An input that crashes, leaks,
# hangs (over 1 s) or runs out of memory (over 2 GB) is copied into fuzz/regressions/<target>/,
# which the ordinary tests replay; commit it with the fix.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# FUZZ_TIMEOUT (seconds, default 1) is what counts as a hang. The limit is wall-clock time: on a
# machine busy with other work a large input can pass it without hanging, so each input taken
# for a hang is replayed on its own and kept only when it is still over the limit
# (build-fuzz/fuzz/fuzz_<target> FILE prints its time). Never pause a run (SIGSTOP): its clock
# goes on and the input it was working on is taken for a hang.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-1800}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(catalog_loader translation_overlay store_reader import_all quantity_scaler timer_finder)

cmake --preset fuzz >/dev/null
nice -n 10 cmake --build --preset fuzz -j2 --target "${targets[@]/#/fuzz_}"

work=build-fuzz
# The store targets write their scratch store over and over (with fsync): keep it in memory.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
seed() {  # seed TARGET: the first corpus of a target, from the shipped files
  local target=$1 dir=$work/corpus/$1
  [ -d "$dir" ] && return
  mkdir -p "$dir"
  python3 - "$target" "$dir" <<'PY'
import json, os, struct, sys
target, out = sys.argv[1], sys.argv[2]
assets = "assets/data"
def put(name, data):
    with open(os.path.join(out, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())
recipes = json.load(open(os.path.join(assets, "recipes.json"), encoding="utf-8"))
if target == "catalog_loader":
    put("recipes.json", open(os.path.join(assets, "recipes.json"), "rb").read())
    for folder, _, names in sorted(os.walk("tests/fixtures/catalog")):
        if "recipes.json" in names:
            put("fixture-%d.json" % len(os.listdir(out)), open(os.path.join(folder, "recipes.json"), "rb").read())
elif target == "translation_overlay":
    for code in ("de", "es", "fr", "it"):
        put("recipes.%s.json" % code, open(os.path.join(assets, "recipes.%s.json" % code), "rb").read())
elif target in ("store_reader", "import_all"):
    first = recipes["recipes"][0]["id"]
    records = {
        "favorites": json.dumps([str(first), 7]),
        "ratings": json.dumps({str(first): 4, "7": 2.5}),
        "notes": json.dumps({str(first): "Weniger Salz — ½ TL"}, ensure_ascii=False),
        "collections": json.dumps([{"id": "col-1", "name": "Weekdays", "recipeIds": [str(first)]}]),
        "shopping": json.dumps([{"id": "1-0", "text": "2 eggs", "checked": True, "recipeId": None, "recipeName": "Wings"}]),
        "mealPlan": json.dumps([{"id": "mp-1", "recipeId": 12, "date": "2025-03-14", "slot": "lunch", "servings": 3}]),
        "units": json.dumps("metric"), "themeMode": json.dumps("dark"),
        "servingsOverride": json.dumps({"12": 6}), "language": json.dumps(None), "welcomeSeen": "true",
    }
    if target == "store_reader":
        store = {"hlm_" + k: v for k, v in records.items()}
        put("store", b"\x01" + json.dumps(store, ensure_ascii=False).encode())
        for i, (k, v) in enumerate(records.items()):  # records in the store's order
            put("record-" + k, bytes([i << 1]) + v.encode())
    else:
        backup = {"magic": "emberloom-cookery.backup", "schema": 1, "app": "Emberloom",
                  "createdAt": "2025-03-14T09:26:53.589Z", "data": records}
        put("backup.json", json.dumps(backup, indent=2, ensure_ascii=False))
elif target in ("quantity_scaler", "timer_finder"):
    n = 0
    for recipe in recipes["recipes"]:
        lines = recipe.get("ingredients", []) if target == "quantity_scaler" else recipe.get("steps", [])
        for line in lines:
            data = str(line).encode()
            if target == "quantity_scaler":
                data = struct.pack("<d", (1.5, 2.0, 0.5, 3.0)[n % 4]) + data
            put("line-%04d" % n, data)
            n += 1
PY
}

declare -A maxlen=([quantity_scaler]=4096 [timer_finder]=4096)
declare -A dict=([quantity_scaler]=fuzz/quantity.dict [timer_finder]=fuzz/quantity.dict)
summary=()
for target in "${targets[@]}"; do
  seed "$target"
  mkdir -p "$work/artifacts/$target" "$work/logs" "fuzz/regressions/$target"
  log=$work/logs/$target.log
  echo "== $target: ${seconds}s (log: $log)"
  status=0
  nice -n 19 "$work/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-1}" -rss_limit_mb=2048 \
    -max_len="${maxlen[$target]:-1200000}" -dict="${dict[$target]:-fuzz/json.dict}" \
    -artifact_prefix="$work/artifacts/$target/" -print_final_stats=1 \
    "$work/corpus/$target" "fuzz/regressions/$target" >"$log" 2>&1 || status=$?
  for found in "$work/artifacts/$target"/*; do
    [ -e "$found" ] || continue
    # A hang is checked again on its own: one that replays within the limit only met a busy
    # machine (or a paused fuzzer) and is no fault, so it is not kept.
    if [[ $(basename "$found") == timeout-* ]]; then
      start=$(date +%s%N)
      "$work/fuzz/fuzz_$target" -runs=1 "$found" >/dev/null 2>&1 || true
      ms=$((($(date +%s%N) - start) / 1000000))
      if ((ms < ${FUZZ_TIMEOUT:-1} * 1000)); then
        echo "   $(basename "$found") replays in $ms ms: slow only while the machine was busy; not kept"
        rm -f "$found"
        continue
      fi
    fi
    mv "$found" "fuzz/regressions/$target/"
    echo "   found: $(basename "$found") (moved into fuzz/regressions/$target/)"
  done
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  features=$(sed -n 's/.* ft: \([0-9]*\) .*/\1/p' "$log" | tail -1)
  summary+=("$(printf '%-20s %12s executions %8s exec/s %8s features  exit %s' "$target" "${execs:-?}" "${rate:-?}" "${features:-?}" "$status")")
done
printf '%s\n' "${summary[@]}"
