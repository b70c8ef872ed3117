# Shared by the DOS benchmarks (sourced, not run): reads `[BUILD_DIR] [--runs N]` into
# build_dir and runs (default build and 3), sets up the DOS end-to-end harness on that
# build (DOS_RUNNER, where set, names another runner that includes it: DOSBox-X's) and
# puts VEDUDAV.EXE on its drive C:. BENCH is the benchmarks' folder.
BENCH=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build_dir=build
runs=3
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=${2:?--runs needs a number}; shift 2 ;;
    -*) echo "usage: $0 [BUILD_DIR] [--runs N]" >&2; exit 2 ;;
    *) build_dir=$1; shift ;;
  esac
done
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "--runs wants a positive number" >&2; exit 2; }

. "${DOS_RUNNER:-$BENCH/../tests/e2e/dos/dosbox_run.sh}" "$build_dir"
cp "$EXE" "$WORK/c/"

# Median "N N N...": the middle figure, or the mean of the two middle ones.
Median() {
  tr ' ' '\n' <<<"$1" | grep . | sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
