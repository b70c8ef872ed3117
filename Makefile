# The two commands: `make run` builds and starts vedudav, `make test` builds and runs
# every test. Both install what is missing first (scripts/install-deps.sh). Each build
# tree is one preset of CMakePresets.json, configured anew every time (quick when nothing
# changed); the variables below move a tree elsewhere.
BUILD ?= build
RUN_BUILD ?= build-run
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test deps configure clean dos run-dos test-asan test-fuzz fuzz

all: build

deps:
	@scripts/install-deps.sh

# Everything, warnings as errors: vedudav, VEDUDAV.EXE, its packages and the tests.
configure: deps
	cmake --preset default -B $(BUILD)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only what vedudav itself needs: its packages, a tree of its own, and the one target.
.PHONY: run-deps run-build
run-deps:
	@scripts/install-deps.sh run

run-build: run-deps
	cmake --preset run -B $(RUN_BUILD)
	cmake --build $(RUN_BUILD) -j $(JOBS) --target vedudav

run: run-build
	./$(RUN_BUILD)/vedudav

test: build
	ctest --preset default --test-dir $(BUILD) -j $(JOBS)
	$(MAKE) --no-print-directory test-asan
	$(MAKE) --no-print-directory test-fuzz

# The tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer, where any
# report fails the test (the end-to-end tests of the real programs run in $(BUILD) only).
# g++'s flow warnings are unreliable under the sanitizers, so they do not fail this build.
test-asan: deps
	cmake --preset asan -B $(ASAN_BUILD)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --preset asan --test-dir $(ASAN_BUILD) -j $(JOBS)

# The libFuzzer targets of fuzz/ (clang++), each for FUZZ_SECONDS, side by side, from a
# fixed seed so that a test run repeats; `make fuzz` runs them for ten minutes each from
# fresh seeds.
FUZZ_SECONDS ?= 60
FUZZ_SEED ?= 1
test-fuzz: deps
	cmake --preset fuzz -B $(FUZZ_BUILD)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target vedudav_fuzzers
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_SEED)

fuzz:
	$(MAKE) --no-print-directory test-fuzz FUZZ_SECONDS=600 FUZZ_SEED=0

# VEDUDAV.EXE, the real-mode DOS program: $(BUILD)/dos/VEDUDAV.EXE; run-dos starts it in
# DOSBox (a window, so only where a display is available), with the report written next
# to it.
dos: configure
	cmake --build $(BUILD) --target vedudav_dos -j $(JOBS)

# The same program for the 8086 and up, built by the 16-bit tool chain of toolchain/:
# $(BUILD)/dos16/VEDUDAV.EXE.
.PHONY: dos16
dos16: configure
	cmake --build $(BUILD) --target vedudav_dos16 -j $(JOBS)

# The README's table of VEDUDAV.EXE's sizes, rewritten from this build (a test compares them).
.PHONY: readme-sizes
readme-sizes: dos
	scripts/readme-sizes $(BUILD)/dos README.md

run-dos: dos
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "run-dos needs a display for the DOSBox window; $(BUILD)/dos/VEDUDAV.EXE is built"; exit 1; fi
	dosbox -c "mount c \"$(abspath $(BUILD))/dos\"" -c "c:" -c "VEDUDAV.EXE"

clean:
	rm -rf $(BUILD) $(RUN_BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)

# Handing the programs out. `make dist` packs VEDUDAV.EXE for DOS users into $(BUILD)/dist/:
# VEDUDAV.ZIP (the program, README.TXT, APPINFO/VEDUDAV.LSM) and VEDUDAV.IMG (a 1.44 MB
# floppy); the same tree gives the same bytes. `make install` builds vedudav alone, in
# the tree of `make run`, and installs it stripped, with its man page, under
# $(DESTDIR)$(PREFIX); `make uninstall` removes those two files again.
PREFIX ?= /usr/local

.PHONY: dist install uninstall

# The build keeps $(BUILD)/dist in step with VEDUDAV.EXE; `make dist` packs anew in any case,
# so that a SOURCE_DATE_EPOCH given here takes effect.
DIST ?= $(BUILD)/dist
dist: dos
	packaging/make_dist.sh $(BUILD)/dos/VEDUDAV.EXE $(DIST)

install: run-build
	DESTDIR="$(DESTDIR)" cmake --install $(RUN_BUILD) --strip --prefix "$(PREFIX)"

# The paths of a plain GNUInstallDirs layout, which is what the run preset configures.
uninstall:
	rm -f "$(DESTDIR)$(PREFIX)/bin/vedudav" "$(DESTDIR)$(PREFIX)/share/man/man1/vedudav.1"
