#!/usr/bin/env bash
# The game window on a virtual display, five times from a fresh data folder. Each run prints
#  - first frame: from exec to the end of the first present to the window;
#  - peak memory: the process's peak resident set (VmHWM);
#  - animation: the CPU the whole process uses while the loader bar plays (from 1.2 s to 2.2 s
#    after the first frame; the bar starts one second after it and plays for 1.3 s);
#  - idle: the CPU it uses over five seconds on the play page, past the loader and the
#    advertisement that follows it;
# the CPU figures as a share of one core. Then the best of the five for each.
# Goals: first frame within 150 ms, peak memory at most 60 MB, animation at most 5%, idle under 1%.
#   bench/window_perf.sh build/default/app/roomescape
#
# The moment of the first present is taken by a small library preloaded into the game, built here
# with the C compiler, that notes the time of the first call to any of SDL's present functions.
set -eu
game=$(realpath "${1:-build/default/app/roomescape}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/first_present.c" <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static int noted;

static void note(void) {
    if (noted) return;
    noted = 1;
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    const char* path = getenv("FIRST_PRESENT_FILE");
    FILE* f = path ? fopen(path, "w") : NULL;
    if (!f) return;
    fprintf(f, "%lld.%09ld\n", (long long)ts.tv_sec, ts.tv_nsec);
    fclose(f);
}

#define PASS(ret, name, params, args)                                   \
    ret name params {                                                   \
        static ret(*real) params;                                       \
        if (!real) real = (ret(*) params)dlsym(RTLD_NEXT, #name);       \
        ret r = real args;                                              \
        note();                                                         \
        return r;                                                       \
    }

typedef struct SDL_Window SDL_Window;
typedef struct SDL_Renderer SDL_Renderer;
typedef struct { int x, y, w, h; } SDL_Rect;

void SDL_RenderPresent(SDL_Renderer* r) {
    static void (*real)(SDL_Renderer*);
    if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(r);
    note();
}
PASS(int, SDL_UpdateWindowSurface, (SDL_Window* w), (w))
PASS(int, SDL_UpdateWindowSurfaceRects, (SDL_Window* w, const SDL_Rect* rs, int n), (w, rs, n))
EOF
cc -O2 -shared -fPIC -o "$work/first_present.so" "$work/first_present.c" -ldl

# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  set -eu
  game=$1 work=$2
  # CPU time of every thread of the process so far, in nanoseconds.
  cpu() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk "{ s += \$1 } END { printf \"%d\", s }"; }
  share() { awk -v a="$1" -v b="$2" -v t0="$3" -v t1="$4" "BEGIN { printf \"%.2f\", 100 * (b - a) / 1e9 / (t1 - t0) }"; }
  for run in 1 2 3 4 5; do
    data=$(mktemp -d -p "$work")
    rm -f "$work/first"
    start=$EPOCHREALTIME
    XDG_DATA_HOME=$data SDL_AUDIODRIVER=dummy FIRST_PRESENT_FILE=$work/first \
      LD_PRELOAD=$work/first_present.so "$game" & pid=$!
    for _ in $(seq 500); do [ -s "$work/first" ] && break; sleep 0.01; done
    first=$(cat "$work/first")
    now() { echo "$EPOCHREALTIME"; }
    until awk -v f="$first" -v n="$(now)" "BEGIN { exit !(n - f >= 1.2) }"; do sleep 0.005; done
    a0=$(cpu $pid); t0=$(now)
    until awk -v f="$first" -v n="$(now)" "BEGIN { exit !(n - f >= 2.2) }"; do sleep 0.005; done
    a1=$(cpu $pid); t1=$(now)
    until awk -v f="$first" -v n="$(now)" "BEGIN { exit !(n - f >= 8) }"; do sleep 0.05; done
    i0=$(cpu $pid); s0=$(now)
    sleep 5
    i1=$(cpu $pid); s1=$(now)
    peak=$(awk "/^VmHWM:/ { printf \"%.1f\", \$2 / 1024 }" /proc/$pid/status)
    kill -TERM $pid; wait $pid || true
    ms=$(awk -v s="$start" -v f="$first" "BEGIN { printf \"%.0f\", 1000 * (f - s) }")
    echo "run $run: first frame $ms ms, peak memory $peak MB, animation $(share "$a0" "$a1" "$t0" "$t1")%, idle $(share "$i0" "$i1" "$s0" "$s1")%"
  done
' _ "$game" "$work" | tee "$work/runs"
awk '
  { gsub(/[,%]/, ""); f[NR] = $5; m[NR] = $9; a[NR] = $12; i[NR] = $14 }
  function least(v,   k, b) { b = v[1]; for (k = 2; k <= NR; ++k) if (v[k] + 0 < b + 0) b = v[k]; return b }
  END { printf "best of %d: first frame %s ms, peak memory %s MB, animation %s%%, idle %s%%\n", NR, least(f), least(m), least(a), least(i) }
' "$work/runs"
