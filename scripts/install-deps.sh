#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; `install-deps.sh run` only
# those that building and running vedudav needs, `install-deps.sh dist` those of
# VEDUDAV.EXE and its packages (make dos, make dist). As root it installs what is missing
# with apt-get; otherwise it prints the one line to run and stops.
set -eu
# Node.js and npm run and install the DOSBox-X tests' emulator (tests/e2e/dosx). A Node.js
# build that brings its own npm conflicts with Debian's npm, so npm is asked for only when
# the command is missing.
node_packages=(nodejs)
command -v npm >/dev/null 2>&1 || node_packages+=(npm)
packages=(cmake make g++ pkg-config libncurses-dev libgtest-dev tmux g++-multilib binutils dosbox
          clang libclang-rt-14-dev python3)
# The 16-bit tool chain (toolchain/README.md): clang's clang++ for the MSP430 against g++'s
# libstdc++ headers, LLVM's own tools to join, optimise and compile the bitcode (llvm-link,
# opt, llc) of the same version, and binutils' as, ld and objcopy.
packages+=(llvm-14)
# make dist (the ZIP and the floppy image) and its tests, QEMU to boot the floppy and for
# the FreeDOS tests (tests/e2e/freedos), and the man page's check.
packages+=(zip unzip mtools qemu-system-x86 groff-base)
# Every configure looks for ncurses, whatever it builds.
run_packages=(cmake make g++ libncurses-dev)
case ${1:-} in
  '') ;;
  run) packages=("${run_packages[@]}"); node_packages=() ;;
  dist) packages=("${run_packages[@]}" clang llvm-14 g++-multilib binutils zip mtools); node_packages=() ;;
  *) echo "usage: $0 [run | dist]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}" "${node_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
