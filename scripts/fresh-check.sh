#!/usr/bin/env bash
# Tries the README's two set-up commands on a truly fresh Debian 12: makes a
# minimal root with debootstrap from this machine's own mirror, puts the
# committed checkout (HEAD) into it, runs `bash scripts/test.sh`, then
# `bash scripts/run.sh` until the password window shows, prints the time each
# took, and removes the root. Run as root. A fresh root holds no fonts, no Qt
# and no compiler but what the project's scripts install, so it shows what this
# machine's own packages hide. Uncommitted changes are not part of the check.
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$(pwd)

if [ "$(id -u)" -ne 0 ]; then
  echo "fresh-check: run as root (debootstrap and chroot need it)" >&2
  exit 2
fi

needed=()
command -v debootstrap >/dev/null || needed+=(debootstrap)
command -v xwininfo >/dev/null || needed+=(x11-utils)
if [ ${#needed[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${needed[@]}"
fi

# This machine's Debian mirror: the first URI of its bookworm sources.
mirror=$(
  { grep -hE '^URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{print $2}'
    grep -hE '^deb ' /etc/apt/sources.list 2>/dev/null | awk '{for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) {print $i; break}}'
  } | grep -v -- '-security' | head -n 1 || true
)
mirror=${mirror:-http://deb.debian.org/debian}

root=$(mktemp -d /var/tmp/pavolistra-fresh-XXXXXX)
mounts=()
cleanup() {
  local status=$?
  # Every process still running in the root was started by this script.
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && kill -9 "${p#/proc/}" 2>/dev/null || true
  done
  sleep 1
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount -l "${mounts[i]}" 2>/dev/null || true
  done
  if ! grep -q " $root/" /proc/mounts; then
    rm -rf --one-file-system "$root"
  else
    echo "fresh-check: $root is still mounted; left in place" >&2
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

seconds() { date +%s; }
report() { printf 'fresh-check: %-28s %4d min %02d s\n' "$1" $(($2 / 60)) $(($2 % 60)); }

echo "fresh-check: debootstrap bookworm (minbase) from $mirror into $root"
t0=$(seconds)
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
  tail -n 30 "$root.debootstrap.log" >&2; rm -f "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
t_debootstrap=$(($(seconds) - t0))

# The machine's own apt sources (same mirror, security and updates).
rm -f "$root/etc/apt/sources.list"
cp /etc/apt/sources.list.d/*.sources "$root/etc/apt/sources.list.d/" 2>/dev/null || true
[ -f /etc/apt/sources.list ] && cp /etc/apt/sources.list "$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"

for m in proc sys dev dev/pts; do
  case $m in
    proc) mount -t proc proc "$root/proc" ;;
    sys) mount -t sysfs sysfs "$root/sys" ;;
    *) mount --bind "/$m" "$root/$m" ;;
  esac
  mounts+=("$root/$m")
done

mkdir -p "$root/root/pavolistra"
git -C "$checkout" archive HEAD | tar -x -C "$root/root/pavolistra"
echo "fresh-check: checkout at $(git -C "$checkout" rev-parse --short HEAD)"

# A clean environment, as a fresh login of root would have it.
in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c "cd /root/pavolistra && $1"
}

echo "fresh-check: bash scripts/test.sh"
t0=$(seconds)
# In the background, so that an interrupt cleans up at once.
in_root "bash scripts/test.sh" >"$root/test.log" 2>&1 &
wait $! || {
  tail -n 60 "$root/test.log" >&2; echo "fresh-check: FAILED: bash scripts/test.sh" >&2; exit 1; }
t_test=$(($(seconds) - t0))
grep -E 'tests passed|tests failed' "$root/test.log" || true

# run.sh under a virtual display of its own, watched from outside: Xvfb also
# listens on an abstract socket, which the chroot shares with this machine.
display=
for n in $(seq 70 98); do
  if [ ! -e "/tmp/.X$n-lock" ] && ! grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix; then
    display=$n
    break
  fi
done
[ -n "$display" ] || { echo "fresh-check: no free display number" >&2; exit 1; }

echo "fresh-check: bash scripts/run.sh (until the password window shows)"
t0=$(seconds)
setsid chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c "cd /root/pavolistra && exec xvfb-run -n $display -f /root/xvfb.auth -s '-screen 0 1280x1024x24' bash scripts/run.sh" \
  >"$root/run.log" 2>&1 &
runner=$!
shown=
for _ in $(seq 1 600); do
  if ! kill -0 "$runner" 2>/dev/null; then break; fi
  if [ -s "$root/root/xvfb.auth" ] &&
     DISPLAY=:$display XAUTHORITY="$root/root/xvfb.auth" xwininfo -root -tree 2>/dev/null |
       grep -q '"Pavolistra PassWord"'; then
    shown=yes
    break
  fi
  sleep 1
done
t_run=$(($(seconds) - t0))
kill -- -"$runner" 2>/dev/null || true
if [ -z "$shown" ]; then
  tail -n 40 "$root/run.log" >&2
  echo "fresh-check: FAILED: the password window of bash scripts/run.sh never showed" >&2
  exit 1
fi

report "debootstrap" "$t_debootstrap"
report "bash scripts/test.sh" "$t_test"
report "bash scripts/run.sh (to window)" "$t_run"
echo "fresh-check: passed"
