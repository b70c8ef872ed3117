# The two commands: `make run` builds and starts vedudav, `make test` builds and runs
# every test. Both install what is missing first (scripts/install-deps.sh), each only the
# packages of its own target. Each build tree is one preset of CMakePresets.json,
# configured anew every time (quick when nothing changed); the variables below move a
# tree elsewhere. `make help` lists the targets.
BUILD ?= build
RUN_BUILD ?= build-run
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# The build trees' own makes are make's children: without this each would announce
# every directory it enters.
MAKEFLAGS += --no-print-directory

.PHONY: all help build run test deps configure clean dos run-dos test-asan test-fuzz fuzz

# A plain `make`: both programs and the DOS packages in $(BUILD), asking only for the
# DOS build's packages (the tests too where the tree already has them).
all: dist-configure
	cmake --build $(BUILD) -j $(JOBS)

help:
	@echo 'make             build vedudav, VEDUDAV.EXE and its packages in build/'
	@echo 'make run         build vedudav alone (build-run/) and start it in this terminal'
	@echo 'make test        build everything (build/) and run every test, then the sanitizer'
	@echo '                 and fuzzing builds; the last lines name any skipped test'
	@echo 'make build       build everything in build/: vedudav, VEDUDAV.EXE, packages, tests'
	@echo 'make dos         build build/dos/VEDUDAV.EXE, the DOS program'
	@echo 'make run-dos     build VEDUDAV.EXE and start it in a DOSBox window'
	@echo 'make dist        pack VEDUDAV.EXE into build/dist/VEDUDAV.ZIP and VEDUDAV.IMG'
	@echo 'make install     install vedudav, its man page, LICENSE and README.md'
	@echo '                 (PREFIX=/usr/local, DESTDIR=)'
	@echo 'make uninstall   remove what the last make install installed'
	@echo 'make test-asan   the tests under AddressSanitizer and UBSan (build-asan/)'
	@echo 'make test-fuzz   the fuzz targets for FUZZ_SECONDS each (build-fuzz/)'
	@echo 'make fuzz        the fuzz targets for ten minutes each, from fresh seeds'
	@echo 'make readme-sizes  rewrite the size table of docs/DOS.md from this build'
	@echo 'make readme-screenshot  take the README'"'"'s screenshot anew (needs tmux)'
	@echo 'make clean       remove every build tree'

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
	@./$(RUN_BUILD)/vedudav

test: build
	ctest --preset default --test-dir $(BUILD) -j $(JOBS)
	$(MAKE) test-asan
	$(MAKE) test-fuzz
	@scripts/skipped-tests $(BUILD)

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
	$(MAKE) test-fuzz FUZZ_SECONDS=600 FUZZ_SEED=0

# VEDUDAV.EXE, the real-mode DOS program: $(BUILD)/dos/VEDUDAV.EXE. It and its packages
# need only the DOS build's packages, and the dist preset configures $(BUILD) for them
# (without the tests, unless the tree already has them); run-dos starts it in DOSBox (a
# window, so only where a display is available), with the report written next to it.
.PHONY: dist-deps dist-configure
dist-deps:
	@scripts/install-deps.sh dist

dist-configure: dist-deps
	cmake --preset dist -B $(BUILD)

dos: dist-configure
	cmake --build $(BUILD) --target vedudav_dos -j $(JOBS)

# The size table of docs/DOS.md, rewritten from this build (a test compares them).
.PHONY: readme-sizes
readme-sizes: dos
	scripts/readme-sizes $(BUILD)/dos docs/DOS.md

# The README's screenshot of the main window, taken anew from a run of vedudav in tmux
# (a test compares them).
.PHONY: readme-screenshot
readme-screenshot: run-build
	scripts/readme-screenshot $(RUN_BUILD) README.md

run-dos: dos
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "run-dos needs a display for the DOSBox window; $(BUILD)/dos/VEDUDAV.EXE is built"; exit 1; fi
	@command -v dosbox >/dev/null || { echo "run-dos needs DOSBox: apt-get install dosbox"; exit 1; }
	dosbox -c "mount c \"$(abspath $(BUILD))/dos\"" -c "c:" -c "VEDUDAV.EXE"

clean:
	rm -rf $(BUILD) $(RUN_BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)

# Handing the programs out. `make dist` packs VEDUDAV.EXE for DOS users into $(BUILD)/dist/:
# VEDUDAV.ZIP (the program, README.TXT, APPINFO/VEDUDAV.LSM) and VEDUDAV.IMG (a 1.44 MB
# floppy); the same tree gives the same bytes. `make install` builds vedudav alone, in
# the tree of `make run`, and installs it stripped, with its man page, LICENSE and
# README.md, under $(DESTDIR)$(PREFIX); `make uninstall` removes what that tree's
# install_manifest.txt lists.
PREFIX ?= /usr/local

.PHONY: dist install uninstall

# The build keeps $(BUILD)/dist in step with VEDUDAV.EXE; `make dist` packs anew in any case,
# so that a SOURCE_DATE_EPOCH given here takes effect.
DIST ?= $(BUILD)/dist
dist: dos
	packaging/make_dist.sh $(BUILD)/dos/VEDUDAV.EXE $(DIST)

install: run-build
	DESTDIR="$(DESTDIR)" cmake --install $(RUN_BUILD) --strip --prefix "$(PREFIX)"

# The manifest holds each file the last install put in place, by its path under the
# prefix, without DESTDIR; the directories stay.
MANIFEST = $(RUN_BUILD)/install_manifest.txt
uninstall:
	@[ -f "$(MANIFEST)" ] || { echo "make uninstall: $(MANIFEST) is missing: nothing was installed from $(RUN_BUILD)"; exit 1; }
	sed 's|^|$(DESTDIR)|' "$(MANIFEST)" | xargs -d '\n' rm -f --
