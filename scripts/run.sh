#!/usr/bin/env bash
# Installs what is missing, builds what the programs need (the programs, the controls, the tools and the
# sample courses; not the tests or the benchmarks), installs the sample course SAMPLE1 and registers the
# controls into a settings file of the demo's own, with the demo's worked class first among the recently
# used classes, and starts the planner on SAMPLE1 in the demo's folder, where the class lies (or the
# program named, from build/bin: scripts/run-editor.sh starts the objectives editor TRD on the same demo).
set -euo pipefail
program="${1:-Larkspan}"
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target Larkspan TRD CVTab CVCell CVTree lk-regsvr lk_install_course \
    lk_sample_courses
bin="$PWD/build/bin"
run="$PWD/build/run"
export LARKSPAN_SETTINGS="${LARKSPAN_SETTINGS:-$run/settings.ini}"
# The demo works on copies of the course and of a worked class: opening a class writes links into the
# course database, and working in it writes the class file.
if [ ! -d "$run/SAMPLE1" ]; then
    mkdir -p "$run"
    cp -r build/course/SAMPLE1 "$run/"
    cp build/course/fixtures/sample1.lkc "$run/"
fi
"$bin/lk_install_course" "$LARKSPAN_SETTINGS" SAMPLE1 "$run/SAMPLE1" "$run/sample1.lkc"
"$bin/lk-regsvr" "$bin"/*.ocx
# The Open and Save dialogs start in the folder the program starts in.
cd "$run"
exec "$bin/$program" SAMPLE1
